#pragma once
// Fixtures of the composite tests: plain boxes and nodes with ports over a
// rectangle, composites made from them, links between ports, references
// held for a test's lifetime, and archive bytes.

#include <gtest/gtest.h>

#include "framework/CArchive.h"
#include "tests/ArchiveTestBytes.h"
#include "framework/CException.h"
#include "framework/CMemFile.h"
#include "geometry/FOPSimplePolygon.h"
#include "shapes/composite/CFOCompositeShape.h"
#include "shapes/composite/FOCompositeGlobals.h"
#include "shapes/links/CFOLinkShape.h"
#include "shapes/ports/CFOPortShape.h"

#include <ostream>
#include <vector>

inline void PrintTo(const CRect& r, std::ostream* os)
{
    *os << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}

inline void PrintTo(const CPoint& p, std::ostream* os)
{
    *os << "(" << p.x << ", " << p.y << ")";
}

inline FOPSimplePolygon RectPoly(const CRect& rc)
{
    FOPSimplePolygon poly;
    poly.SetPointCount(4);
    poly[0] = FOPPoint(rc.left, rc.top);
    poly[1] = FOPPoint(rc.right, rc.top);
    poly[2] = FOPPoint(rc.right, rc.bottom);
    poly[3] = FOPPoint(rc.left, rc.bottom);
    return poly;
}

// A plain shape over a rectangle; new ones count no reference.
inline CFODrawShape* NewBox(const CRect& rc, const char* name = "")
{
    CFODrawShape* p = new CFODrawShape;
    p->CFODrawShape::Create(RectPoly(rc));
    p->UpdateComp();
    p->SetObjectName(name);
    return p;
}

// A shape with the given number of ports along its top edge.
inline CFODrawPortsShape* NewNode(const CRect& rc, int nPorts = 0, const char* name = "")
{
    CFODrawPortsShape* p = new CFODrawPortsShape;
    p->CFODrawShape::Create(RectPoly(rc));
    p->UpdateComp();
    for (int i = 0; i < nPorts; i++)
        p->CreateDefaultPort(double(i + 1) / double(nPorts + 1), 0.0);
    p->SetObjectName(name);
    return p;
}

// A composite over the rectangle with the given children (each one linked
// in with AddShape).
inline CFOCompositeShape* NewComposite(std::initializer_list<CFODrawShape*> children,
                                       const CRect& rc = CRect(0, 0, 100, 100))
{
    CFOCompositeShape* p = new CFOCompositeShape;
    p->Create(FOPRect(rc), CString());
    for (CFODrawShape* c : children)
        p->AddShape(c);
    return p;
}

// A reference of the test on a heap shape.
template <class T> struct Hold
{
    T* p;
    explicit Hold(T* q) : p(q) { p->AddRef(); }
    ~Hold() { p->Release(); }
    T* operator->() const { return p; }
    operator T*() const { return p; }
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;
};

// A straight link from one port to another; the ports hold it.
inline CFOLinkShape* Connect(CFOPortShape* pFrom, CFOPortShape* pTo)
{
    CFOLinkShape* pLink = new CFOLinkShape;
    const CPoint a = pFrom->GetLinkPoint(), b = pTo->GetLinkPoint();
    pLink->Create(FOPRect(a.x, a.y, b.x, b.y));
    pLink->AddRef();
    pFrom->AddSourceLink(pLink);
    pTo->AddDestinationLink(pLink);
    pLink->SetFromPort(pFrom);
    pLink->SetToPort(pTo);
    pLink->Release();
    return pLink;
}

inline std::vector<CFODrawShape*> Children(const CFOCompositeShape* p)
{
    std::vector<CFODrawShape*> v;
    for (POSITION pos = p->GetCompList()->GetHeadPosition(); pos;)
        v.push_back(p->GetCompList()->GetNext(pos));
    return v;
}

inline std::vector<CFODrawShape*> Items(const CFOShapeList& list)
{
    std::vector<CFODrawShape*> v;
    for (POSITION pos = list.GetHeadPosition(); pos;)
        v.push_back(list.GetNext(pos));
    return v;
}

// The object names of a shape list, in order.
inline std::vector<CString> Names(const std::vector<CFODrawShape*>& v)
{
    std::vector<CString> names;
    for (CFODrawShape* p : v)
        names.push_back(p->GetObjectName());
    return names;
}
