// The editing commands' selection-fit update, editor re-placing and page
// setup, in their simplest sound form until the editing commands are
// built.
#include "canvas/CFOPCanvasCore.h"

#include "framework/CCmdUI.h"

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
