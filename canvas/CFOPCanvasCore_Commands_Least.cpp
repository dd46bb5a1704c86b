// The editing commands' selection-fit update and editor re-placing, in
// their simplest sound form until the editing commands are built.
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
