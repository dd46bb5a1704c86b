#include "control/CMapvexCtrl.h"

#include "control/FOPAutoLinkQuery.h"

long CMapvexCtrl::GetModelLinkCount()
{
    return FOPAutoLinkQuery::GetLinkCount(GetAutoTarget());
}

long CMapvexCtrl::GetLinkAt(long nIndex)
{
    return FOPAutoLinkQuery::GetLinkAt(GetAutoTarget(), nIndex);
}

long CMapvexCtrl::GetShapeLinksCount(long node)
{
    return FOPAutoLinkQuery::NodeCount(GetAutoTarget(), node, FOPAutoLinkQuery::AllLinks);
}

long CMapvexCtrl::GetShapeFromLinksCount(long shape)
{
    return FOPAutoLinkQuery::NodeCount(GetAutoTarget(), shape, FOPAutoLinkQuery::FromLinks);
}

long CMapvexCtrl::GetShapeToLinksCount(long shape)
{
    return FOPAutoLinkQuery::NodeCount(GetAutoTarget(), shape, FOPAutoLinkQuery::ToLinks);
}

long CMapvexCtrl::GetDirectLinkedShapeCount(long node)
{
    return FOPAutoLinkQuery::NodeCount(GetAutoTarget(), node, FOPAutoLinkQuery::LinkShapes);
}

long CMapvexCtrl::GetDirectLinkedFromShapeCount(long node)
{
    return FOPAutoLinkQuery::NodeCount(GetAutoTarget(), node, FOPAutoLinkQuery::LinkFromShapes);
}

long CMapvexCtrl::GetDirectLinkedToShapeCount(long node)
{
    return FOPAutoLinkQuery::NodeCount(GetAutoTarget(), node, FOPAutoLinkQuery::LinkToShapes);
}

long CMapvexCtrl::GetAllLinkedShapeCount(long node)
{
    return FOPAutoLinkQuery::NodeCount(GetAutoTarget(), node, FOPAutoLinkQuery::WalkAll);
}

long CMapvexCtrl::GetAllLinkedFromShapeCount(long node)
{
    return FOPAutoLinkQuery::NodeCount(GetAutoTarget(), node, FOPAutoLinkQuery::WalkFrom);
}

long CMapvexCtrl::GetAllLinkedToShapeCount(long node)
{
    return FOPAutoLinkQuery::NodeCount(GetAutoTarget(), node, FOPAutoLinkQuery::WalkTo);
}

long CMapvexCtrl::GetShapeLinksAtIndex(long node, long index)
{
    return FOPAutoLinkQuery::NodeAt(GetAutoTarget(), node, index, FOPAutoLinkQuery::AllLinks);
}

long CMapvexCtrl::GetShapeFromLinksAtIndex(long node, long index)
{
    return FOPAutoLinkQuery::NodeAt(GetAutoTarget(), node, index, FOPAutoLinkQuery::FromLinks);
}

long CMapvexCtrl::GetShapeToLinksAtIndex(long node, long index)
{
    return FOPAutoLinkQuery::NodeAt(GetAutoTarget(), node, index, FOPAutoLinkQuery::ToLinks);
}

long CMapvexCtrl::GetDirectLinkedShapeAt(long node, long index)
{
    return FOPAutoLinkQuery::NodeAt(GetAutoTarget(), node, index, FOPAutoLinkQuery::LinkShapes);
}

long CMapvexCtrl::GetDirectLinkedFromShapeAt(long node, long index)
{
    return FOPAutoLinkQuery::NodeAt(GetAutoTarget(), node, index, FOPAutoLinkQuery::LinkFromShapes);
}

long CMapvexCtrl::GetDirectLinkedToShapeAt(long node, long index)
{
    return FOPAutoLinkQuery::NodeAt(GetAutoTarget(), node, index, FOPAutoLinkQuery::LinkToShapes);
}

long CMapvexCtrl::GetAllLinkedShapeAt(long node, long index)
{
    return FOPAutoLinkQuery::NodeAt(GetAutoTarget(), node, index, FOPAutoLinkQuery::WalkAll);
}

long CMapvexCtrl::GetAllLinkedFromShapeAt(long node, long index)
{
    return FOPAutoLinkQuery::NodeAt(GetAutoTarget(), node, index, FOPAutoLinkQuery::WalkFrom);
}

long CMapvexCtrl::GetAllLinkedToShapeAt(long node, long index)
{
    return FOPAutoLinkQuery::NodeAt(GetAutoTarget(), node, index, FOPAutoLinkQuery::WalkTo);
}

long CMapvexCtrl::GetPortsShapePortCount(long portsshape)
{
    return FOPAutoLinkQuery::GetPortCount(GetAutoTarget(), portsshape);
}

long CMapvexCtrl::GetPortsShapePortShapeAt(long portsshape, long index)
{
    return FOPAutoLinkQuery::GetPortAt(GetAutoTarget(), portsshape, index);
}

long CMapvexCtrl::GetPortLinkCount(long portshape)
{
    return FOPAutoLinkQuery::GetPortLinkCount(GetAutoTarget(), portshape);
}

long CMapvexCtrl::GetPortLinkShapeAt(long portshape, long index)
{
    return FOPAutoLinkQuery::GetPortLinkAt(GetAutoTarget(), portshape, index);
}

long CMapvexCtrl::GetLinkFromShape(long link)
{
    return FOPAutoLinkQuery::LinkEnd(GetAutoTarget(), link, TRUE, TRUE);
}

long CMapvexCtrl::GetLinkToShape(long link)
{
    return FOPAutoLinkQuery::LinkEnd(GetAutoTarget(), link, FALSE, TRUE);
}

long CMapvexCtrl::GetPortParentShape(long portshape)
{
    return FOPAutoLinkQuery::GetPortParent(GetAutoTarget(), portshape);
}

long CMapvexCtrl::GetShapeCenterPort(long shape)
{
    return FOPAutoLinkQuery::GetCenterPort(GetAutoTarget(), shape);
}

long CMapvexCtrl::AddDefaultPort(long portsshape, double xScale, double yScale)
{
    return FOPAutoLinkQuery::AddDefaultPort(GetAutoTarget(), portsshape, xScale, yScale);
}

void CMapvexCtrl::RemoveAllPorts(long portsshape)
{
    FOPAutoLinkQuery::RemoveAllPorts(GetAutoTarget(), portsshape);
}

long CMapvexCtrl::GetCompositeShapeChildCount(long shapecomposite)
{
    return FOPAutoLinkQuery::GetChildCount(GetAutoTarget(), shapecomposite);
}

long CMapvexCtrl::GetCompositeShapeAt(long compositeshape, long index)
{
    return FOPAutoLinkQuery::GetChildAt(GetAutoTarget(), compositeshape, index);
}

long CMapvexCtrl::FindPortFromIndex(long listshape, short index, BOOL bLeftPort)
{
    return FOPAutoLinkQuery::FindPortFromIndex(GetAutoTarget(), listshape, index, bLeftPort);
}

long CMapvexCtrl::GetFieldCountOfListCtrl(long listshape)
{
    return FOPAutoLinkQuery::GetFieldCount(GetAutoTarget(), listshape);
}

BSTR CMapvexCtrl::GetFieldCaption(long listshape, short index)
{
    return FOPAutoLinkQuery::GetFieldCaption(GetAutoTarget(), listshape, index);
}

BOOL CMapvexCtrl::IsStaticShape(long shape)
{
    return FOPAutoLinkQuery::IsKind(GetAutoTarget(), shape, FOPAutoLinkQuery::KindStatic);
}

BOOL CMapvexCtrl::IsShapeLinked(long shape)
{
    return FOPAutoLinkQuery::IsKind(GetAutoTarget(), shape, FOPAutoLinkQuery::KindPorts);
}

BOOL CMapvexCtrl::IsLinkShape(long shape)
{
    return FOPAutoLinkQuery::IsKind(GetAutoTarget(), shape, FOPAutoLinkQuery::KindLink);
}

BOOL CMapvexCtrl::IsCompositeShape(long shape)
{
    return FOPAutoLinkQuery::IsKind(GetAutoTarget(), shape, FOPAutoLinkQuery::KindComposite);
}

BOOL CMapvexCtrl::IsGroupShape(long shape)
{
    return FOPAutoLinkQuery::IsKind(GetAutoTarget(), shape, FOPAutoLinkQuery::KindGroup);
}

BOOL CMapvexCtrl::IsKindShape(long shape, long Type)
{
    return FOPAutoLinkQuery::IsKindShape(GetAutoTarget(), shape, Type);
}

BOOL CMapvexCtrl::IsPortShape(long shape)
{
    return FOPAutoLinkQuery::IsKind(GetAutoTarget(), shape, FOPAutoLinkQuery::KindPort);
}

BOOL CMapvexCtrl::IsEFormShape(long shape)
{
    return FOPAutoLinkQuery::IsKind(GetAutoTarget(), shape, FOPAutoLinkQuery::KindForm);
}

long CMapvexCtrl::GetShapeType(long shape)
{
    return FOPAutoLinkQuery::GetShapeType(GetAutoTarget(), shape);
}

BOOL CMapvexCtrl::GetShowPort()
{
    return FOPAutoLinkQuery::GetShowPort(GetAutoTarget());
}

void CMapvexCtrl::SetShowPort(BOOL bShow)
{
    FOPAutoLinkQuery::SetShowPort(GetAutoTarget(), bShow);
}

void CMapvexCtrl::ShowPortPinName(BOOL bShow)
{
    FOPAutoLinkQuery::ShowPortPinName(GetAutoTarget(), bShow);
}
