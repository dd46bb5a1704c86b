#pragma once
// Fixtures of the model's link tests: nodes with ports over a rectangle,
// links between ports, composites of them, and a model the shapes are put
// into directly.

#include "geometry/FOPSimplePolygon.h"
#include "model/CFODataModel.h"
#include "shapes/composite/CFOCompositeShape.h"
#include "shapes/links/CFOLinkShape.h"
#include "shapes/ports/CFODrawPortsShape.h"
#include "shapes/ports/CFOPortShape.h"

#include <initializer_list>

inline FOPSimplePolygon LinkFixtureRect(const CRect& rc)
{
    FOPSimplePolygon poly;
    poly.SetPointCount(4);
    poly[0] = FOPPoint(rc.left, rc.top);
    poly[1] = FOPPoint(rc.right, rc.top);
    poly[2] = FOPPoint(rc.right, rc.bottom);
    poly[3] = FOPPoint(rc.left, rc.bottom);
    return poly;
}

// A shape with ports at the given points; new ones count no reference.
inline CFODrawPortsShape* NewPortsNode(const CRect& rc, std::initializer_list<CPoint> ports = {},
                                       const char* name = "")
{
    CFODrawPortsShape* p = new CFODrawPortsShape;
    p->CFODrawShape::Create(LinkFixtureRect(rc));
    p->UpdateComp();
    for (const CPoint& pt : ports)
        p->CreatePort(pt);
    p->SetObjectName(name);
    return p;
}

// A straight link between two ports, registered at both.
inline CFOLinkShape* NewLinkBetween(CFOPortShape* pFrom, CFOPortShape* pTo)
{
    CFOLinkShape* pLink = new CFOLinkShape;
    const CPoint a = pFrom->GetLinkPoint(), b = pTo->GetLinkPoint();
    pLink->Create(FOPRect(a.x, a.y, b.x, b.y));
    pLink->SetFromPort(pFrom);
    pLink->SetToPort(pTo);
    pFrom->AddLinkShape(pLink);
    pTo->AddLinkShape(pLink);
    return pLink;
}

inline CFOCompositeShape* NewCompositeOf(std::initializer_list<CFODrawShape*> children,
                                         const CRect& rc = CRect(0, 0, 100, 100))
{
    CFOCompositeShape* p = new CFOCompositeShape;
    p->Create(FOPRect(rc), CString());
    for (CFODrawShape* c : children)
        p->AddShape(c);
    return p;
}

// Appends the shapes to the model in order, the last on top.
inline void PutShapes(CFODataModel& model, std::initializer_list<CFODrawShape*> shapes)
{
    CFOTypedShapeObList<CFODrawShape*> list;
    for (CFODrawShape* p : shapes)
        list.AddTail(p);
    model.AddShapes(list);
}

// The ports a link lists, counted.
inline int CountLinkAt(CFOPortShape* pPort, CFOLinkShape* pLink)
{
    int n = 0;
    CFOTypedShapeObList<CFODrawShape*>* pList = pPort->GetLinksList();
    for (POSITION pos = pList->GetHeadPosition(); pos;)
        if (pList->GetNext(pos) == pLink)
            ++n;
    return n;
}

inline int CountLayLinkAt(CFOPortShape* pPort, CFOLinkShape* pLink)
{
    int n = 0;
    CFOTypedShapeObList<CFODrawShape*>* pList = pPort->GetLayLinks();
    for (POSITION pos = pList->GetHeadPosition(); pos;)
        if (pList->GetNext(pos) == pLink)
            ++n;
    return n;
}

// The model with its working list in view.
class LinkProbeModel : public CFODataModel
{
public:
    FOPContainer* Prepared() { return &m_PrepareList; }
};

inline CFODrawShape* ModelShapeAt(CFODataModel& model, long i)
{
    return static_cast<CFODrawShape*>(model.GetShapes()->GetAt(i));
}
