// Least bodies of services the select-mode gestures and the cursor choice
// call, until the parts of the canvas that own them complete them in
// place: the hand tool's command.
#include "canvas/CFOPCanvasCore.h"

#include "model/CFODataModel.h"
#include "shapes/core/CFODrawShape.h"

void CFOPCanvasCore::OnFOPFoCmdAutoPan()
{
    // Whether the tool was armed is taken before the reset, which may clear
    // the state itself.
    const BOOL bArmed = ActionState == 106;
    RestoreActionState(0);
    if (bArmed) {
        ConstrainDrawing = 0;
        CurrentDrawType = 0;
        ResetToSelectMode();
        FOSetSystemCursor(IDC_ARROW);
        return;
    }
    ActionState = 106;
    FOSetCursor(28356);
}
