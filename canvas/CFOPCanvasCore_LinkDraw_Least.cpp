// Least bodies of the link services the link drawing calls, until the
// interactive link creation completes them in place: giving the gesture up
// and the orthogonal layout of the points (which leaves them as drawn).
#include "canvas/CFOPCanvasCore.h"

void CFOPCanvasCore::DoEndLinkShape()
{
    StopMouseCapture();
    if (ClickPoints.GetSize() > 0) {
        OnDrawTrackLinkLine(LastMousePoint, UINT(CurrentDrawType));
        EraseGlueSpot();
        ClickPoints.RemoveAll();
    }
    HighlitPort(nullptr);
    HoldShape(PickedShape, nullptr);
    // Constraint and type cleared, select mode, arrow cursor, and the link
    // and its ports let go.
    EndToolToSelect();
}

int CFOPCanvasCore::TrackMakeUpRight(CArray<CPoint, CPoint>& arPoints)
{
    return 0;
}
