#include "control/FOPAutoLinkQuery.h"

#include "canvas/CFOPCanvasCore.h"
#include "control/CFOScriptView.h"
#include "control/CMapvexCtrl.h"
#include "control/CMapvexView.h"
#include "model/CFODataModel.h"
#include "render/FOGlobalData.h"
#include "shapes/composite/CFOCompositeShape.h"
#include "shapes/composite/CFOGroupShape.h"
#include "shapes/controls/CFOListCtrlShape.h"
#include "shapes/controls/CFOListItem.h"
#include "shapes/controls/CFOListPortShape.h"
#include "shapes/controls/CFOPEFormBaseShape.h"
#include "shapes/links/CFOLinkShape.h"
#include "shapes/ports/CFODrawPortsShape.h"
#include "shapes/ports/CFOPortShape.h"
#include "shapes/special/CFOStaticShape.h"

namespace {

template <class T> T* LqAs(long h)
{
    return dynamic_cast<T*>(FOPAutoTarget::Shape(h));
}

// The index-th entry of the list that is a T, as a handle; 0 out of range.
template <class T, class List> long LqNthOf(const List& list, long nIndex)
{
    if (nIndex < 0)
        return 0;
    long n = 0;
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        T* p = dynamic_cast<T*>(list.GetNext(pos));
        if (p && n++ == nIndex)
            return FOPAutoTarget::Handle(p);
    }
    return 0;
}

// Builds the node list; FALSE for a handle that is no ports shape.
BOOL LqBuild(long node, int nList, CFOShapeList& list)
{
    CFODrawPortsShape* s = LqAs<CFODrawPortsShape>(node);
    if (!s)
        return FALSE;
    switch (nList) {
    case FOPAutoLinkQuery::AllLinks:
        s->GetAllLinks(&list);
        break;
    case FOPAutoLinkQuery::FromLinks:
        s->GetAllFromLinks(&list);
        break;
    case FOPAutoLinkQuery::ToLinks:
        s->GetAllToLinks(&list);
        break;
    case FOPAutoLinkQuery::LinkShapes:
        s->GetAllLinkShapes(&list);
        break;
    case FOPAutoLinkQuery::LinkFromShapes:
        s->GetAllLinkFromShapes(&list);
        break;
    case FOPAutoLinkQuery::LinkToShapes:
        s->GetAllLinkToShapes(&list);
        break;
    case FOPAutoLinkQuery::WalkAll:
        s->GetShapesLinked(&list);
        break;
    case FOPAutoLinkQuery::WalkFrom:
        s->GetShapesLinkedFrom(&list);
        break;
    default:
        s->GetShapesLinkedTo(&list);
        break;
    }
    return TRUE;
}

} // namespace

long FOPAutoLinkQuery::GetLinkCount(const FOPAutoTarget& t)
{
    if (!t.HasModel())
        return 0;
    CFODrawShapeSet* shapes = t.pModel->GetShapes();
    long n = 0;
    for (long i = 0; i < shapes->GetCount(); i++)
        if (dynamic_cast<CFOLinkShape*>(shapes->GetAt(i)))
            ++n;
    return n;
}

long FOPAutoLinkQuery::GetLinkAt(const FOPAutoTarget& t, long nIndex)
{
    if (!t.HasModel() || nIndex < 0)
        return 0;
    CFODrawShapeSet* shapes = t.pModel->GetShapes();
    long n = 0;
    for (long i = 0; i < shapes->GetCount(); i++)
        if (CFOLinkShape* link = dynamic_cast<CFOLinkShape*>(shapes->GetAt(i)); link && n++ == nIndex)
            return FOPAutoTarget::Handle(link);
    return 0;
}

long FOPAutoLinkQuery::NodeCount(const FOPAutoTarget&, long node, int nList)
{
    CFOShapeList list;
    return LqBuild(node, nList, list) ? list.GetCount() : 0;
}

long FOPAutoLinkQuery::NodeAt(const FOPAutoTarget&, long node, long nIndex, int nList)
{
    CFOShapeList list;
    if (!LqBuild(node, nList, list))
        return 0;
    if (nList == AllLinks || nList == FromLinks || nList == ToLinks)
        return LqNthOf<CFOLinkShape>(list, nIndex);
    return LqNthOf<CFODrawPortsShape>(list, nIndex);
}

long FOPAutoLinkQuery::GetPortCount(const FOPAutoTarget&, long shape)
{
    CFODrawPortsShape* s = LqAs<CFODrawPortsShape>(shape);
    return s ? s->GetPortsCount() : 0;
}

long FOPAutoLinkQuery::PortOfShapeAt(CFODrawShape* pShape, int nIndex)
{
    CFODrawPortsShape* s = dynamic_cast<CFODrawPortsShape*>(pShape);
    return s ? LqNthOf<CFOPortShape>(*s->Ports(), nIndex) : 0;
}

long FOPAutoLinkQuery::LinkOfPortAt(CFODrawShape* pPort, int nIndex)
{
    CFOPortShape* p = dynamic_cast<CFOPortShape*>(pPort);
    return p ? LqNthOf<CFOLinkShape>(*p->GetLinksList(), nIndex) : 0;
}

long FOPAutoLinkQuery::ChildOfCompositeAt(CFODrawShape* pShape, int nIndex)
{
    CFOCompositeShape* s = dynamic_cast<CFOCompositeShape*>(pShape);
    return s ? LqNthOf<CFODrawShape>(*s->GetCompList(), nIndex) : 0;
}

long FOPAutoLinkQuery::GetPortAt(const FOPAutoTarget&, long shape, long nIndex)
{
    return PortOfShapeAt(FOPAutoTarget::Shape(shape), static_cast<int>(nIndex));
}

long FOPAutoLinkQuery::GetPortLinkCount(const FOPAutoTarget&, long port)
{
    CFOPortShape* p = LqAs<CFOPortShape>(port);
    return p ? p->GetLinkCount() : 0;
}

long FOPAutoLinkQuery::GetPortLinkAt(const FOPAutoTarget&, long port, long nIndex)
{
    return LinkOfPortAt(FOPAutoTarget::Shape(port), static_cast<int>(nIndex));
}

long FOPAutoLinkQuery::LinkEnd(const FOPAutoTarget&, long link, BOOL bFrom, BOOL bShape)
{
    CFOLinkShape* l = LqAs<CFOLinkShape>(link);
    if (!l)
        return 0;
    CFOPortShape* port = bFrom ? l->FromPort() : l->ToPort();
    if (!bShape)
        return FOPAutoTarget::Handle(port);
    return port ? FOPAutoTarget::Handle(port->GetParentComp()) : 0;
}

long FOPAutoLinkQuery::GetPortParent(const FOPAutoTarget&, long port)
{
    CFOPortShape* p = LqAs<CFOPortShape>(port);
    return p ? FOPAutoTarget::Handle(p->GetParentComp()) : 0;
}

long FOPAutoLinkQuery::GetCenterPort(const FOPAutoTarget&, long shape)
{
    CFODrawPortsShape* s = LqAs<CFODrawPortsShape>(shape);
    return s ? FOPAutoTarget::Handle(s->GetCenterPort()) : 0;
}

long FOPAutoLinkQuery::AddDefaultPort(const FOPAutoTarget&, long shape, double xScale, double yScale)
{
    CFODrawPortsShape* s = LqAs<CFODrawPortsShape>(shape);
    return s ? FOPAutoTarget::Handle(s->CreateDefaultPort(xScale, yScale)) : 0;
}

void FOPAutoLinkQuery::RemoveAllPorts(const FOPAutoTarget&, long shape)
{
    if (CFODrawPortsShape* s = LqAs<CFODrawPortsShape>(shape))
        s->RemoveAllPorts();
}

long FOPAutoLinkQuery::GetChildCount(const FOPAutoTarget&, long shape)
{
    CFOCompositeShape* s = LqAs<CFOCompositeShape>(shape);
    return s ? s->GetCompCount() : 0;
}

long FOPAutoLinkQuery::GetChildAt(const FOPAutoTarget&, long shape, long nIndex)
{
    return ChildOfCompositeAt(FOPAutoTarget::Shape(shape), static_cast<int>(nIndex));
}

long FOPAutoLinkQuery::FindPortFromIndex(const FOPAutoTarget&, long shape, short nIndex, BOOL bLeftPort)
{
    CFOListCtrlShape* s = LqAs<CFOListCtrlShape>(shape);
    return s ? FOPAutoTarget::Handle(s->FindPortFromIndex(nIndex, bLeftPort)) : 0;
}

long FOPAutoLinkQuery::GetFieldCount(const FOPAutoTarget&, long shape)
{
    CFOListCtrlShape* s = LqAs<CFOListCtrlShape>(shape);
    return s ? s->GetItemCount() : 0;
}

BSTR FOPAutoLinkQuery::GetFieldCaption(const FOPAutoTarget&, long shape, short nIndex)
{
    CFOListCtrlShape* s = LqAs<CFOListCtrlShape>(shape);
    CFOListItem* item = s ? s->FindItem(nIndex) : nullptr;
    return (item ? item->GetText() : CString()).AllocSysString();
}

BOOL FOPAutoLinkQuery::IsKind(const FOPAutoTarget&, long shape, int nKind)
{
    CFODrawShape* s = FOPAutoTarget::Shape(shape);
    switch (nKind) {
    case KindStatic:
        return dynamic_cast<CFOStaticShape*>(s) != nullptr;
    case KindPorts:
        return dynamic_cast<CFODrawPortsShape*>(s) != nullptr;
    case KindLink:
        return dynamic_cast<CFOLinkShape*>(s) != nullptr;
    case KindComposite:
        return dynamic_cast<CFOCompositeShape*>(s) != nullptr;
    case KindGroup:
        return dynamic_cast<CFOGroupShape*>(s) != nullptr;
    case KindPort:
        return dynamic_cast<CFOPortShape*>(s) != nullptr;
    default:
        return dynamic_cast<CFOPEFormBaseShape*>(s) != nullptr;
    }
}

BOOL FOPAutoLinkQuery::IsKindShape(const FOPAutoTarget&, long shape, long nType)
{
    CFODrawShape* s = FOPAutoTarget::Shape(shape);
    return s && static_cast<long>(s->GetType()) == nType;
}

long FOPAutoLinkQuery::GetShapeType(const FOPAutoTarget&, long shape)
{
    CFODrawShape* s = FOPAutoTarget::Shape(shape);
    return s ? static_cast<long>(s->GetType()) : 0;
}

long FOPAutoLinkQuery::GetShapeID(const FOPAutoTarget&, long shape)
{
    CFODrawShape* s = FOPAutoTarget::Shape(shape);
    return s ? s->GetShapeID() : 0;
}

void FOPAutoLinkQuery::SetShapeID(const FOPAutoTarget&, long shape, long nId)
{
    if (CFODrawShape* s = FOPAutoTarget::Shape(shape))
        s->SetShapeID(nId);
}

BOOL FOPAutoLinkQuery::GetShowPort(const FOPAutoTarget& t)
{
    return t.HasModel() && t.pModel->IsPortShow();
}

void FOPAutoLinkQuery::SetShowPort(const FOPAutoTarget& t, BOOL bShow)
{
    if (!t.HasModel())
        return;
    if (t.pCtrl) {
        if (CMapvexView* view = t.pCtrl->GetActiveView())
            view->ShowPort(bShow);
        else
            t.pModel->ShowPort(bShow);
        t.pCtrl->FireDoSetShowPort();
        return;
    }
    if (CFOScriptView* view = dynamic_cast<CFOScriptView*>(t.pView))
        view->ShowPort(bShow);
    else
        t.pModel->ShowPort(bShow);
}

void FOPAutoLinkQuery::ShowPortPinName(const FOPAutoTarget&, BOOL bShow)
{
    gfxData.m_bShowPortPinName = bShow;
}
