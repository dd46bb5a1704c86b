#include "control/CMapvexView.h"

#include "control/FOPAutoLinkCreate.h"

CFOLinkShape* CMapvexView::AddLinkShapeNoUndo(CFODrawPortsShape* pFrom, CFODrawPortsShape* pTo, const int& nLinkType,
                                       const int& nArrow)
{
    return FOPAutoLinkCreate::NoUndoLink(this, FALSE, pFrom, pTo, nLinkType, nArrow);
}

CFOLinkShape* CMapvexView::AddLinkShape(CFOListPortShape* pFrom, CFOListPortShape* pTo)
{
    return FOPAutoLinkCreate::FieldLink(this, pFrom, pTo);
}

CFOLinkShape* CMapvexView::ConnectWithTwoPorts(CFOPortShape* pFrom, CFOPortShape* pTo)
{
    return FOPAutoLinkCreate::PortsLink(this, nullptr, pFrom, pTo, 3);
}

CFOLinkShape* CMapvexView::ConnectTwoShapes(CFODrawPortsShape* pFirst, CFODrawPortsShape* pSecond)
{
    return FOPAutoLinkCreate::ShapesLink(this, pFirst, pSecond);
}

void CMapvexView::ConnectSelectShapes()
{
    FOPAutoLinkCreate::SelectionLinks(this);
}

void CMapvexView::DoGenCreateLink()
{
    FOPAutoLinkCreate::DemoLink(this, FALSE);
}
