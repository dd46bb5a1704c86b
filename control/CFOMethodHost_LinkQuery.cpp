#include "control/CFOMethodHost.h"

#include "control/FOPAutoLinkQuery.h"

long CFOMethodHost::GetModelLinkCount()
{
    return FOPAutoLinkQuery::GetLinkCount(GetAutoTarget());
}

long CFOMethodHost::GetLinkAt(long nIndex)
{
    return FOPAutoLinkQuery::GetLinkAt(GetAutoTarget(), nIndex);
}

long CFOMethodHost::GetShapeLinksCount(long node)
{
    return FOPAutoLinkQuery::NodeCount(GetAutoTarget(), node, FOPAutoLinkQuery::AllLinks);
}

long CFOMethodHost::GetShapeFromLinksCount(long shape)
{
    return FOPAutoLinkQuery::NodeCount(GetAutoTarget(), shape, FOPAutoLinkQuery::FromLinks);
}

long CFOMethodHost::GetShapeToLinksCount(long shape)
{
    return FOPAutoLinkQuery::NodeCount(GetAutoTarget(), shape, FOPAutoLinkQuery::ToLinks);
}

long CFOMethodHost::GetDirectLinkedShapeCount(long node)
{
    return FOPAutoLinkQuery::NodeCount(GetAutoTarget(), node, FOPAutoLinkQuery::LinkShapes);
}

long CFOMethodHost::GetDirectLinkedFromShapeCount(long node)
{
    return FOPAutoLinkQuery::NodeCount(GetAutoTarget(), node, FOPAutoLinkQuery::LinkFromShapes);
}

long CFOMethodHost::GetDirectLinkedToShapeCount(long node)
{
    return FOPAutoLinkQuery::NodeCount(GetAutoTarget(), node, FOPAutoLinkQuery::LinkToShapes);
}

long CFOMethodHost::GetAllLinkedShapeCount(long node)
{
    return FOPAutoLinkQuery::NodeCount(GetAutoTarget(), node, FOPAutoLinkQuery::WalkAll);
}

long CFOMethodHost::GetAllLinkedFromShapeCount(long node)
{
    return FOPAutoLinkQuery::NodeCount(GetAutoTarget(), node, FOPAutoLinkQuery::WalkFrom);
}

long CFOMethodHost::GetAllLinkedToShapeCount(long node)
{
    return FOPAutoLinkQuery::NodeCount(GetAutoTarget(), node, FOPAutoLinkQuery::WalkTo);
}

long CFOMethodHost::GetShapeLinksAtIndex(long node, long index)
{
    return FOPAutoLinkQuery::NodeAt(GetAutoTarget(), node, index, FOPAutoLinkQuery::AllLinks);
}

long CFOMethodHost::GetShapeFromLinksAtIndex(long node, long index)
{
    return FOPAutoLinkQuery::NodeAt(GetAutoTarget(), node, index, FOPAutoLinkQuery::FromLinks);
}

long CFOMethodHost::GetShapeToLinksAtIndex(long node, long index)
{
    return FOPAutoLinkQuery::NodeAt(GetAutoTarget(), node, index, FOPAutoLinkQuery::ToLinks);
}

long CFOMethodHost::GetDirectLinkedShapeAt(long node, long index)
{
    return FOPAutoLinkQuery::NodeAt(GetAutoTarget(), node, index, FOPAutoLinkQuery::LinkShapes);
}

long CFOMethodHost::GetDirectLinkedFromShapeAt(long node, long index)
{
    return FOPAutoLinkQuery::NodeAt(GetAutoTarget(), node, index, FOPAutoLinkQuery::LinkFromShapes);
}

long CFOMethodHost::GetDirectLinkedToShapeAt(long node, long index)
{
    return FOPAutoLinkQuery::NodeAt(GetAutoTarget(), node, index, FOPAutoLinkQuery::LinkToShapes);
}

long CFOMethodHost::GetAllLinkedShapeAt(long node, long index)
{
    return FOPAutoLinkQuery::NodeAt(GetAutoTarget(), node, index, FOPAutoLinkQuery::WalkAll);
}

long CFOMethodHost::GetAllLinkedFromShapeAt(long node, long index)
{
    return FOPAutoLinkQuery::NodeAt(GetAutoTarget(), node, index, FOPAutoLinkQuery::WalkFrom);
}

long CFOMethodHost::GetAllLinkedToShapeAt(long node, long index)
{
    return FOPAutoLinkQuery::NodeAt(GetAutoTarget(), node, index, FOPAutoLinkQuery::WalkTo);
}

long CFOMethodHost::GetPortsShapePortCount(long portsshape)
{
    return FOPAutoLinkQuery::GetPortCount(GetAutoTarget(), portsshape);
}

long CFOMethodHost::GetPortsShapePortShapeAt(long portsshape, long index)
{
    return FOPAutoLinkQuery::GetPortAt(GetAutoTarget(), portsshape, index);
}

long CFOMethodHost::GetPortLinkCount(long portshape)
{
    return FOPAutoLinkQuery::GetPortLinkCount(GetAutoTarget(), portshape);
}

long CFOMethodHost::GetPortLinkShapeAt(long portshape, long index)
{
    return FOPAutoLinkQuery::GetPortLinkAt(GetAutoTarget(), portshape, index);
}

long CFOMethodHost::GetLinkFromShape(long link)
{
    return FOPAutoLinkQuery::LinkEnd(GetAutoTarget(), link, TRUE, TRUE);
}

long CFOMethodHost::GetLinkToShape(long link)
{
    return FOPAutoLinkQuery::LinkEnd(GetAutoTarget(), link, FALSE, TRUE);
}

long CFOMethodHost::GetLinkFromPort(long link)
{
    return FOPAutoLinkQuery::LinkEnd(GetAutoTarget(), link, TRUE, FALSE);
}

long CFOMethodHost::GetLinkToPort(long link)
{
    return FOPAutoLinkQuery::LinkEnd(GetAutoTarget(), link, FALSE, FALSE);
}

long CFOMethodHost::GetPortParentShape(long portshape)
{
    return FOPAutoLinkQuery::GetPortParent(GetAutoTarget(), portshape);
}

long CFOMethodHost::GetShapeCenterPort(long shape)
{
    return FOPAutoLinkQuery::GetCenterPort(GetAutoTarget(), shape);
}

long CFOMethodHost::AddDefaultPort(long portsshape, double xScale, double yScale)
{
    return FOPAutoLinkQuery::AddDefaultPort(GetAutoTarget(), portsshape, xScale, yScale);
}

void CFOMethodHost::RemoveAllPorts(long portsshape)
{
    FOPAutoLinkQuery::RemoveAllPorts(GetAutoTarget(), portsshape);
}

long CFOMethodHost::GetCompositeShapeChildCount(long shapecomposite)
{
    return FOPAutoLinkQuery::GetChildCount(GetAutoTarget(), shapecomposite);
}

long CFOMethodHost::GetCompositeShapeAt(long compositeshape, long index)
{
    return FOPAutoLinkQuery::GetChildAt(GetAutoTarget(), compositeshape, index);
}

long CFOMethodHost::FindPortFromIndex(long listshape, short index, BOOL bLeftPort)
{
    return FOPAutoLinkQuery::FindPortFromIndex(GetAutoTarget(), listshape, index, bLeftPort);
}

long CFOMethodHost::GetFieldCountOfListCtrl(long listshape)
{
    return FOPAutoLinkQuery::GetFieldCount(GetAutoTarget(), listshape);
}

BSTR CFOMethodHost::GetFieldCaption(long listshape, short index)
{
    return FOPAutoLinkQuery::GetFieldCaption(GetAutoTarget(), listshape, index);
}

BOOL CFOMethodHost::IsStaticShape(long shape)
{
    return FOPAutoLinkQuery::IsKind(GetAutoTarget(), shape, FOPAutoLinkQuery::KindStatic);
}

BOOL CFOMethodHost::IsShapeLinked(long shape)
{
    return FOPAutoLinkQuery::IsKind(GetAutoTarget(), shape, FOPAutoLinkQuery::KindPorts);
}

BOOL CFOMethodHost::IsLinkShape(long shape)
{
    return FOPAutoLinkQuery::IsKind(GetAutoTarget(), shape, FOPAutoLinkQuery::KindLink);
}

BOOL CFOMethodHost::IsCompositeShape(long shape)
{
    return FOPAutoLinkQuery::IsKind(GetAutoTarget(), shape, FOPAutoLinkQuery::KindComposite);
}

BOOL CFOMethodHost::IsGroupShape(long shape)
{
    return FOPAutoLinkQuery::IsKind(GetAutoTarget(), shape, FOPAutoLinkQuery::KindGroup);
}

BOOL CFOMethodHost::IsKindShape(long shape, long Type)
{
    return FOPAutoLinkQuery::IsKindShape(GetAutoTarget(), shape, Type);
}

BOOL CFOMethodHost::IsPortShape(long shape)
{
    return FOPAutoLinkQuery::IsKind(GetAutoTarget(), shape, FOPAutoLinkQuery::KindPort);
}

BOOL CFOMethodHost::IsEFormShape(long shape)
{
    return FOPAutoLinkQuery::IsKind(GetAutoTarget(), shape, FOPAutoLinkQuery::KindForm);
}

long CFOMethodHost::GetShapeType(long shape)
{
    return FOPAutoLinkQuery::GetShapeType(GetAutoTarget(), shape);
}

long CFOMethodHost::GetShapeIdOf(long shape)
{
    return FOPAutoLinkQuery::GetShapeID(GetAutoTarget(), shape);
}

void CFOMethodHost::SetShapeIdOf(long shape, long nId)
{
    FOPAutoLinkQuery::SetShapeID(GetAutoTarget(), shape, nId);
}

BOOL CFOMethodHost::GetShowPort()
{
    return FOPAutoLinkQuery::GetShowPort(GetAutoTarget());
}

void CFOMethodHost::SetShowPort(BOOL bShow)
{
    FOPAutoLinkQuery::SetShowPort(GetAutoTarget(), bShow);
}

void CFOMethodHost::ShowPortPinName(BOOL bShow)
{
    FOPAutoLinkQuery::ShowPortPinName(GetAutoTarget(), bShow);
}
