// Least form of cancelling a gesture, until the canvas's cancel path is
// built: a press that has not moved ends as a click, the rubber band of a
// selection or a drawing tool is erased, and the canvas returns to select
// mode without capture, snap mark, tracking list or open text editor.
#include "canvas/CFOPCanvasCore.h"

namespace {

BOOL IsPressedState(int n)
{
    switch (n) {
    case 1: case 8: case 10: case 12: case 14: case 16: case 21: case 33: case 44: case 114: case 116:
    case 118: case 120: case 122: case 124: case 139: case 142: case 147: case 149: case 151: case 153:
    case 155:
        return TRUE;
    default:
        return FALSE;
    }
}

// States whose feedback is the tool band drawn at the last mouse point.
BOOL IsBandState(int n)
{
    switch (n) {
    case 20: case 25: case 50: case 53: case 56: case 59: case 62: case 65: case 89: case 96: case 99:
    case 102: case 105: case 159: case 163:
        return TRUE;
    default:
        return FALSE;
    }
}

} // namespace

void CFOPCanvasCore::DoCancelMouseAction()
{
    const int nState = ActionState;
    if (IsPressedState(nState)) {
        DoFinishAction();
    } else {
        if (nState == 2 || nState == 5)
            OnDrawTrackSelect(LastMousePoint);
        else if (IsBandState(nState))
            DrawToolBand(nState, LastMousePoint);
        EraseGlueSpot();
        DoEndTracking();
        CurrentDrawType = 0;
        ConstrainDrawing = 0;
        FOSetSystemCursor(IDC_ARROW);
        RestoreSelectionHandles();
        m_listTrackShapes.RemoveAll();
    }
    StopMouseCapture();
    ResetToSelectMode();
    CurrentDrawType = 0;
    ConstrainDrawing = 0;
    FinishAllBox(0, CPoint(0, 0));
}
