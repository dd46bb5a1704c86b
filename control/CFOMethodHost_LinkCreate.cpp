#include "control/CFOMethodHost.h"

#include "control/FOPAutoLinkCreate.h"

long CFOMethodHost::AddLinkShapeNoUndo(long FromNode, long ToNode, short LinkType, short arrowtype)
{
    return FOPAutoLinkCreate::AddLinkShapeNoUndo(GetAutoTarget(), FromNode, ToNode, LinkType, arrowtype);
}

long CFOMethodHost::LinkTwoField(long FromPort, long ToPort)
{
    return FOPAutoLinkCreate::LinkTwoField(GetAutoTarget(), FromPort, ToPort);
}

long CFOMethodHost::ConnectPortsEntry(long portFirst, long portSecond)
{
    return FOPAutoLinkCreate::ConnectWithTwoPorts(GetAutoTarget(), portFirst, portSecond);
}

long CFOMethodHost::ConnectShapesEntry(long shapefirst, long shapesecond)
{
    return FOPAutoLinkCreate::ConnectTwoShapes(GetAutoTarget(), shapefirst, shapesecond);
}

void CFOMethodHost::ConnectSelectionEntry()
{
    FOPAutoLinkCreate::ConnectSelectShapes(GetAutoTarget());
}

void CFOMethodHost::GenCreateLinkEntry()
{
    FOPAutoLinkCreate::DoGenCreateLink(GetAutoTarget());
}

void CFOMethodHost::MAddLinkShape(short nLinkType, long FromPort, long ToPort, short arrowtype)
{
    FOPAutoLinkCreate::MAddLinkShape(GetAutoTarget(), m_arPoints, nLinkType, FromPort, ToPort, arrowtype);
}

void CFOMethodHost::InitLinkTypeAndArrow(short nLinkType, short nArrowType)
{
    FOPAutoLinkCreate::InitLinkTypeAndArrow(GetAutoTarget(), nLinkType, nArrowType);
}
