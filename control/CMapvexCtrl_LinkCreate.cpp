#include "control/CMapvexCtrl.h"

#include "control/FOPAutoLinkCreate.h"

long CMapvexCtrl::AddLinkShapeNoUndo(long FromNode, long ToNode, short LinkType, short arrowtype)
{
    return FOPAutoLinkCreate::AddLinkShapeNoUndo(GetAutoTarget(), FromNode, ToNode, LinkType, arrowtype);
}

long CMapvexCtrl::LinkTwoField(long FromPort, long ToPort)
{
    return FOPAutoLinkCreate::LinkTwoField(GetAutoTarget(), FromPort, ToPort);
}

long CMapvexCtrl::ConnectPortsEntry(long portFirst, long portSecond)
{
    return FOPAutoLinkCreate::ConnectWithTwoPorts(GetAutoTarget(), portFirst, portSecond);
}

long CMapvexCtrl::ConnectShapesEntry(long shapefirst, long shapesecond)
{
    return FOPAutoLinkCreate::ConnectTwoShapes(GetAutoTarget(), shapefirst, shapesecond);
}

void CMapvexCtrl::ConnectSelectionEntry()
{
    FOPAutoLinkCreate::ConnectSelectShapes(GetAutoTarget());
}

void CMapvexCtrl::GenCreateLinkEntry()
{
    FOPAutoLinkCreate::DoGenCreateLink(GetAutoTarget());
}

void CMapvexCtrl::MAddLinkShape(short nLinkType, long FromPort, long ToPort, short arrowtype)
{
    FOPAutoLinkCreate::MAddLinkShape(GetAutoTarget(), m_arPoints, nLinkType, FromPort, ToPort, arrowtype);
}

void CMapvexCtrl::InitLinkTypeAndArrow(short nLinkType, short nArrowType)
{
    FOPAutoLinkCreate::InitLinkTypeAndArrow(GetAutoTarget(), nLinkType, nArrowType);
}
