// The editing commands' selection-fit update and page setup, in their
// simplest sound form until the editing commands are built.
#include "canvas/CFOPCanvasCore.h"

#include "framework/CCmdUI.h"

void CFOPCanvasCore::OnFOPUpdateFoZoomFitselect(CCmdUI* pCmdUI)
{
    if (pCmdUI)
        pCmdUI->Enable(!m_listSelectShapes.IsEmpty());
}

int CFOPCanvasCore::OnFOPPageSetup()
{
    // Least form: no page setup dialog yet, so nothing is confirmed.
    return FALSE;
}
