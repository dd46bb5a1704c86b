// The editing commands' zoom history walk, selection-fit update, editor
// re-placing and page setup, in their simplest sound form until the
// editing commands are built.
#include "canvas/CFOPCanvasCore.h"

#include "framework/CCmdUI.h"

// ---- The zoom history

namespace {

// Steps the history back or forth and shows that zoom: its scales about
// its logical centre.
void ShowZoomEntry(CFOPCanvasCore& c, BOOL bPrevious)
{
    c.SetCurrentZoomMode(1);
    c.FinishAllBox(0, CPoint(0, 0));
    CFOPZoomList* pList = c.GetZoomList();
    const FO_ZOOM_VALUE v = bPrevious ? pList->GetPreviousZoomRect() : pList->GetNextZoomRect();
    c.m_dZoomXScale = v.dXScale;
    c.m_dZoomYScale = v.dYScale;
    c.DoUpdateRulerPosition();
    c.MappingChanged = 1;
    c.SetLogCenter(v.ptCenter);
}

} // namespace

void CFOPCanvasCore::ZoomPrev()
{
    if (m_pZoomList->IsPreviousPossible())
        ShowZoomEntry(*this, TRUE);
}

void CFOPCanvasCore::ZoomNext()
{
    if (m_pZoomList->IsNextPossible())
        ShowZoomEntry(*this, FALSE);
}

void CFOPCanvasCore::OnFOPUpdateFoZoomFitselect(CCmdUI* pCmdUI)
{
    if (pCmdUI)
        pCmdUI->Enable(!m_listSelectShapes.IsEmpty());
}

void CFOPCanvasCore::UpdateEditText()
{
    // Least form: the in-place editor re-places itself on its next paint.
}

int CFOPCanvasCore::OnFOPPageSetup()
{
    // Least form: no page setup dialog yet, so nothing is confirmed.
    return FALSE;
}
