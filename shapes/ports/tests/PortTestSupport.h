#pragma once
// Fixtures of the port tests: nodes (shapes with ports over a rectangle of
// points) and links between their ports, each held by the test for its
// lifetime, and archive bytes.

#include <gtest/gtest.h>

#include "framework/CArchive.h"
#include "tests/ArchiveTestBytes.h"
#include "framework/CException.h"
#include "framework/CMemFile.h"
#include "geometry/FOPSimplePolygon.h"
#include "shapes/links/CFOLinkShape.h"
#include "shapes/ports/CFODrawPortsShape.h"
#include "shapes/ports/CFOPortShape.h"

#include <vector>

class Node : public CFODrawPortsShape
{
public:
    explicit Node(const CRect& rc = CRect(0, 0, 100, 100))
    {
        FOPSimplePolygon poly;
        poly.SetPointCount(4);
        poly[0] = FOPPoint(rc.left, rc.top);
        poly[1] = FOPPoint(rc.right, rc.top);
        poly[2] = FOPPoint(rc.right, rc.bottom);
        poly[3] = FOPPoint(rc.left, rc.bottom);
        CFODrawShape::Create(poly);
        UpdateComp();
    }
    int GetRotateAngle() const override { return m_nTestAngle; }
    int m_nTestAngle = 0;
};

// A reference of the test on a heap shape.
template <class T> struct Hold
{
    T* p;
    template <class... A> explicit Hold(A... a) : p(new T(a...)) { p->AddRef(); }
    ~Hold() { p->Release(); }
    T* operator->() const { return p; }
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;
};

// A straight link from one port to another; the ports hold it.
inline CFOLinkShape* Connect(CFOPortShape* pFrom, CFOPortShape* pTo)
{
    CFOLinkShape* pLink = new CFOLinkShape;
    const CPoint a = pFrom ? pFrom->GetLinkPoint() : CPoint(0, 0), b = pTo ? pTo->GetLinkPoint() : CPoint(10, 10);
    pLink->Create(FOPRect(a.x, a.y, b.x, b.y));
    pLink->AddRef();
    if (pFrom)
        pFrom->AddSourceLink(pLink);
    if (pTo)
        pTo->AddDestinationLink(pLink);
    pLink->Release();
    return pLink;
}

inline std::vector<CFODrawShape*> Items(const CFOShapeList& list)
{
    std::vector<CFODrawShape*> v;
    for (POSITION pos = list.GetHeadPosition(); pos;)
        v.push_back(list.GetNext(pos));
    return v;
}
