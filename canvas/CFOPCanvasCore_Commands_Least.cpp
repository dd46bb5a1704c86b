// The editing commands' editor re-placing and page setup, in their
// simplest sound form until the editing commands are built.
#include "canvas/CFOPCanvasCore.h"

void CFOPCanvasCore::UpdateEditText()
{
    // Least form: the in-place editor re-places itself on its next paint.
}

int CFOPCanvasCore::OnFOPPageSetup()
{
    // Least form: no page setup dialog yet, so nothing is confirmed.
    return FALSE;
}
