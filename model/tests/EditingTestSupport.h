#pragma once
// Shapes and small helpers of the editing tests (z-order, transforms,
// anchors, snapping, port points): rectangles of the basic shapes put into
// a model, rectangles compared as tuples, and outlines written for the
// geometry check.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <tuple>
#include <vector>

#include "geometry/FOPRect.h"
#include "model/CFODataModel.h"
#include "shapes/basic/CFORectShape.h"
#include "shapes/core/CFODrawShape.h"

namespace editing_test {

typedef CFOTypedShapeObList<CFODrawShape*> ShapeList;
typedef std::tuple<long, long, long, long> Box;

inline Box BoxOf(const FOPRect& rc)
{
    return Box(rc.left, rc.top, rc.right, rc.bottom);
}
inline Box BoxOf(const CRect& rc)
{
    return Box(rc.left, rc.top, rc.right, rc.bottom);
}

// A rectangle shape over (l, t, r, b), in the model on top; the model holds
// its one reference.
inline CFORectShape* AddRect(CFODataModel& model, long l, long t, long r, long b)
{
    CFORectShape* p = new CFORectShape;
    p->AddRef();
    p->Create(FOPRect(l, t, r, b));
    model.AddShape(p);
    p->Release();
    return p;
}

// A shape list written in place: Shapes({a, b}).
class Shapes : public ShapeList
{
public:
    Shapes(std::initializer_list<CFODrawShape*> shapes)
    {
        for (CFODrawShape* p : shapes)
            AddTail(p);
    }
};

inline std::vector<CFODrawShape*> Order(CFODataModel& model)
{
    std::vector<CFODrawShape*> v;
    for (long i = 0; i < model.GetShapes()->GetCount(); ++i)
        v.push_back(model.GetShapeAt(i));
    return v;
}

// Outlines of the shapes, one line each: a name, then x,y pairs.
class OutlineWriter
{
public:
    explicit OutlineWriter(const char* pszFile) : m_strPath(std::string("artifacts/") + pszFile)
    {
        CreateDirectoryA("artifacts", nullptr);
        m_pFile = std::fopen(m_strPath.c_str(), "w");
    }
    ~OutlineWriter()
    {
        if (m_pFile)
            std::fclose(m_pFile);
    }
    void Write(const char* pszName, CFODrawShape* p)
    {
        if (!m_pFile)
            return;
        std::fprintf(m_pFile, "%s", pszName);
        for (int i = 0; i < p->GetPointCount(); ++i) {
            const CPoint pt = p->GetPointAt(i);
            std::fprintf(m_pFile, " %ld,%ld", long(pt.x), long(pt.y));
        }
        std::fprintf(m_pFile, "\n");
    }
    bool IsOpen() const { return m_pFile != nullptr; }

private:
    std::string m_strPath;
    std::FILE* m_pFile = nullptr;
};

} // namespace editing_test
