// Taking a gesture back: the exclusive-or feedback of the current state is
// drawn once more (which erases it), the capture and the tracking go, and
// the canvas returns to select mode. The same happens when the host window
// loses the capture or the focus to another window, or is told to cancel
// its modes: feedback left on the screen then would stay there for good.
#include "canvas/CFOPCanvasCore.h"

#include "framework/CDC.h"
#include "render/CFOWndDC.h"
#include "shapes/core/CFODrawShape.h"

namespace {

// The states of a drag of shapes, handles, spots or anchors.
BOOL IsShapeDragState(int s)
{
    return s == 9 || s == 113 || s == 115 || s == 117 || s == 119 || (s >= 121 && s <= 125) ||
           (s >= 128 && s <= 135) || s == 155 || s == 156;
}

// Pressed states before their first move: a cancel ends them as a release
// without a drag would.
BOOL IsPressedState(int s)
{
    switch (s) {
    case 1:
    case 8:
    case 10:
    case 12:
    case 14:
    case 16:
    case 21:
    case 33:
    case 44:
    case 114:
    case 116:
    case 118:
    case 120:
    case 122:
    case 124:
    case 139:
    case 142:
    case 147:
    case 149:
    case 151:
    case 153:
    case 155:
        return TRUE;
    default:
        return FALSE;
    }
}

// Tools armed and waiting for their first press, and the states without a
// gesture: nothing of theirs is on the screen but the hover marks, and an
// interruption must not disarm them.
BOOL IsIdleState(int s)
{
    switch (s) {
    case 0:
    case 3:
    case 6:
    case 7:
    case 18:
    case 23:
    case 46:
    case 47:
    case 48:
    case 51:
    case 54:
    case 57:
    case 60:
    case 63:
    case 66:
    case 73:
    case 80:
    case 87:
    case 90:
    case 92:
    case 94:
    case 97:
    case 100:
    case 103:
    case 106:
    case 109:
    case 110:
    case 136:
    case 137:
    case 138:
    case 141:
    case 144:
    case 157:
        return TRUE;
    default:
        return FALSE;
    }
}

// hWnd is the host window or lies inside it (an in-place editor, an
// in-shape control).
BOOL IsOwnWindow(const CFOPCanvasCore& c, HWND hWnd)
{
    CWnd* pWnd = c.CanvasWnd();
    const HWND hHost = pWnd ? pWnd->GetSafeHwnd() : nullptr;
    return hWnd && hHost && (hWnd == hHost || ::IsChild(hHost, hWnd));
}

} // namespace

void CFOPCanvasCore::ClearMouseTracking()
{
    const int s = ActionState;
    auto withDC = [this](auto fn) {
        if (HasCanvasWindow()) {
            CFOWndDC dc(this, 1);
            fn(&dc);
        }
    };
    auto redrawCurveArea = [this]() {
        if (ClickPoints.GetSize() > 0)
            InvalidateRectExtend(TrackBoundsRect);
    };

    if (IsShapeDragState(s)) {
        StopMouseCapture();
        withDC([this](CDC* pDC) { DoClearTracking(pDC); });
        EraseGlueSpot();
        // Ending the tracking empties the list; the shapes still need their
        // points back.
        CFOCanvasShapeList tracked;
        tracked.AddTail(&m_listTrackShapes);
        DoEndTracking();
        RestoreSelectionHandles();
        for (POSITION pos = tracked.GetHeadPosition(); pos;)
            if (CFODrawShape* p = tracked.GetNext(pos))
                p->TrackUpdatePoints();
        ConstrainDrawing = 0;
        CurrentDrawType = 0;
        ResetToSelectMode();
        FOSetSystemCursor(IDC_ARROW);
        m_listTrackShapes.RemoveAll();
    } else {
        switch (s) {
        case 2:
        case 5:
            OnDrawTrackSelect(LastMousePoint);
            break;
        case 11:
            withDC([this](CDC* pDC) { DoClearMirrorTracking(pDC); });
            break;
        case 13:
            withDC([this](CDC* pDC) { DoClearShearTracking(pDC); });
            break;
        case 15:
            withDC([this](CDC* pDC) { DoClearDistortTracking(pDC); });
            break;
        case 17:
            withDC([this](CDC* pDC) { DoClearBendTracking(pDC); });
            break;
        case 22:
            withDC([this](CDC* pDC) { DoClearSizeTracking(pDC); });
            break;
        case 111:
        case 127:
            withDC([this](CDC* pDC) { DoClearTracking(pDC); });
            break;
        case 140:
            withDC([this](CDC* pDC) { DoClearRotateTracking(pDC); });
            break;
        case 154:
            withDC([this](CDC* pDC) { DoClearVisioTracking(pDC); });
            break;
        case 20:
            OnDrawTrackEllipse(LastMousePoint);
            break;
        case 25:
        case 53:
            OnDrawTrackRect(LastMousePoint);
            break;
        case 50:
            OnDrawTrackRoundRect(LastMousePoint);
            break;
        case 56:
            OnDrawTrackLine(LastMousePoint);
            break;
        case 59:
            OnDrawTrackDimLine(LastMousePoint);
            break;
        case 62:
            OnDrawTrackCapLine(LastMousePoint);
            break;
        case 65:
            OnDrawTrackArcLine(LastMousePoint);
            break;
        case 68:
        case 70:
        case 72:
            OnDrawTrackArc2(LastMousePoint);
            break;
        case 75:
        case 77:
        case 79:
            OnDrawTrackPie(LastMousePoint);
            break;
        case 82:
        case 84:
        case 86:
            OnDrawTrackChord(LastMousePoint);
            break;
        case 89:
            OnDrawBezierTrackLine(LastMousePoint);
            redrawCurveArea();
            break;
        case 91:
            OnDrawTrackPolyLine(FreehandLastPoint);
            break;
        case 93:
            OnDrawTrackPolygon(FreehandLastPoint);
            break;
        case 96:
            OnDrawTrackPolyLine(LastMousePoint);
            break;
        case 99:
            OnDrawTrackPolygon(LastMousePoint);
            break;
        case 102:
            OnDrawTrackBezier(LastMousePoint);
            redrawCurveArea();
            break;
        case 105:
            OnDrawTrackCloseBezier(LastMousePoint);
            redrawCurveArea();
            break;
        case 159:
            OnDrawTrackSplineLine(LastMousePoint);
            break;
        case 163:
            OnDrawTrackSplineLine2(LastMousePoint);
            break;
        case 146:
            OnDrawTrackOnlyDrop(LastMousePoint);
            DropFeedbackFirstDraw = 0;
            break;
        case 145:
            OnDrawTrackOnlyDrop(LastMousePoint);
            DropFeedbackFirstDraw = 0;
            CurrentDrawType = 0;
            ConstrainDrawing = 0;
            ResetToSelectMode();
            FOSetSystemCursor(IDC_ARROW);
            break;
        case 28:
            OnDrawTrackHorzHelpLine(LastMousePoint);
            break;
        case 31:
            OnDrawTrackVertHelpLine(LastMousePoint);
            break;
        case 34:
            OnDrawMoveHorzTrackHelpLine(LastMousePoint);
            break;
        case 36:
            OnDrawMoveSnapPoint(LastMousePoint);
            break;
        case 45:
            OnDrawMoveVertTrackHelpLine(LastMousePoint);
            break;
        case 148:
            OnDrawTrackVertTableLine(LastMousePoint);
            break;
        case 150:
            OnDrawTrackHorzTableLine(LastMousePoint);
            break;
        case 152:
            OnDrawTrackTable(LastMousePoint);
            break;
        default:
            break;
        }
    }

    EraseGlueSpot();
    DoEndTracking();
    CurrentDrawType = 0;
    ConstrainDrawing = 0;
    FOSetSystemCursor(IDC_ARROW);
    RestoreSelectionHandles();
    m_listTrackShapes.RemoveAll();
}

void CFOPCanvasCore::DoCancelMouseAction()
{
    const BOOL bWas = CancellingGesture;
    CancellingGesture = TRUE;
    if (IsPressedState(ActionState))
        DoFinishAction();
    else
        ClearMouseTracking();
    StopMouseCapture();
    ResetToSelectMode();
    FinishAllBox(0, CPoint(0, 0));
    CancellingGesture = bWas;
}

void CFOPCanvasCore::CancelGestureOnLostInput()
{
    if (CancellingGesture || InMouseHandler)
        return;
    const BOOL bWas = CancellingGesture;
    CancellingGesture = TRUE;
    // The hover marks are exclusive-or figures as well.
    Highlit(nullptr);
    HighlitLink(nullptr, CPoint(0, 0));
    HighlitPort(nullptr);
    HighitNull();
    if (IsIdleState(ActionState))
        EraseGlueSpot();
    else
        DoCancelMouseAction();
    CancellingGesture = bWas;
}

void CFOPCanvasCore::OnFOPCancelMode()
{
    CancelGestureOnLostInput();
}

void CFOPCanvasCore::OnFOPCaptureChanged(CWnd* pNewCapture)
{
    // Letting the capture go is part of every release; a window of the
    // canvas's own taking it over is no interruption either.
    if (ReleasingCapture || IsOwnWindow(*this, pNewCapture ? pNewCapture->GetSafeHwnd() : nullptr))
        return;
    CancelGestureOnLostInput();
}
