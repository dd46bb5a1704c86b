#include "control/CFOScriptView.h"

#include "control/FOPAutoLinkCreate.h"

CFOLinkShape* CFOScriptView::AddLinkShapeNoUndo(CFODrawPortsShape* pFrom, CFODrawPortsShape* pTo, const int& nLinkType,
                                       const int& nArrow)
{
    return FOPAutoLinkCreate::NoUndoLink(this, TRUE, pFrom, pTo, nLinkType, nArrow);
}

CFOLinkShape* CFOScriptView::AddLinkShape(CFOListPortShape* pFrom, CFOListPortShape* pTo)
{
    return FOPAutoLinkCreate::FieldLink(this, pFrom, pTo);
}

CFOLinkShape* CFOScriptView::ConnectWithTwoPorts(CFOPortShape* pFrom, CFOPortShape* pTo, UINT, int nArrow)
{
    if (!pFrom || !pTo)
        return nullptr;
    return FOPAutoLinkCreate::PortsLink(this, DoGenHoleLinkShape(), pFrom, pTo, nArrow);
}

CFOLinkShape* CFOScriptView::ConnectTwoShapes(CFODrawPortsShape* pFirst, CFODrawPortsShape* pSecond)
{
    return FOPAutoLinkCreate::ShapesLink(this, pFirst, pSecond);
}

void CFOScriptView::ConnectSelectShapes()
{
    FOPAutoLinkCreate::SelectionLinks(this);
}

void CFOScriptView::DoGenCreateLink()
{
    FOPAutoLinkCreate::DemoLink(this, TRUE);
}
