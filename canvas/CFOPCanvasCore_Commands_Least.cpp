// The editing commands' zoom history walk, selection-fit update, editor
// re-placing and page setup, in their simplest sound form until the
// editing commands are built.
#include "canvas/CFOPCanvasCore.h"

#include "framework/CCmdUI.h"

// ---- The zoom history

void CFOPCanvasCore::ZoomPrev()
{
    if (!m_pZoomList->IsPreviousPossible())
        return;
    SetCurrentZoomMode(1);
    FinishAllBox(0, CPoint(0, 0));
    const FO_ZOOM_VALUE v = m_pZoomList->GetPreviousZoomRect();
    m_dZoomXScale = v.dXScale;
    m_dZoomYScale = v.dYScale;
    DoUpdateRulerPosition();
    MappingChanged = 1;
    SetLogCenter(v.ptCenter);
}

void CFOPCanvasCore::ZoomNext()
{
    if (!m_pZoomList->IsNextPossible())
        return;
    SetCurrentZoomMode(1);
    FinishAllBox(0, CPoint(0, 0));
    const FO_ZOOM_VALUE v = m_pZoomList->GetNextZoomRect();
    m_dZoomXScale = v.dXScale;
    m_dZoomYScale = v.dYScale;
    DoUpdateRulerPosition();
    MappingChanged = 1;
    SetLogCenter(v.ptCenter);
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
