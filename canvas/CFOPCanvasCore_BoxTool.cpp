// The drawing tools whose shape is given by its frame: ellipse and circle,
// the rectangle-like shapes (images, tables and text included), the rounded
// rectangle and composite shapes. A tool is armed by its command, pressed
// (OnFOPLButtonDown), dragged with a rubber band and released; in CAD
// drawing mode the release does nothing and the second click ends the
// shape (RectToolSecondClick), which shares the creation below.
#include "canvas/CFOPCanvasCore.h"

#include "model/CFODataModel.h"
#include "render/CFODrawHelper.h"
#include "render/FOGlobalData.h"
#include "shapes/controls/CFONewDrawEdit.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/special/CFOStaticShape.h"

namespace {

// The cross-hair every tool shows in CAD drawing mode.
const UINT kCadToolCursor = 29442;
const UINT kEllipseCursor = 28322;
const UINT kBoxCursor = 28293;
const UINT kTextCursor = 28309;
const UINT kCustomShapeCursor = 28459;

const UINT kImageType = 22;
const UINT kTableType = 42;
const UINT kCircleType = 274;

BOOL IsBoxConstrained(UINT nFlags, int nConstrain)
{
    return (nFlags & MK_SHIFT) || nConstrain;
}

// The armed state of the family a pressed or dragging state belongs to.
int BoxArmedState(int nState)
{
    if (nState >= 18 && nState <= 20)
        return 18;
    if (nState >= 23 && nState <= 25)
        return 23;
    if (nState >= 48 && nState <= 50)
        return 48;
    if (nState >= 51 && nState <= 53)
        return 51;
    return -1;
}

} // namespace

// ---- Tool commands

void CFOPCanvasCore::ArmDrawingTool(int nState, int nType, UINT nCursorId)
{
    ResetToSelectMode();
    CurrentDrawType = nType;
    SetCurrentDrawingCursor(gfxData.m_bCADDrawing ? kCadToolCursor : nCursorId);
    ActionState = nState;
    ConstrainDrawing = 0;
}

void CFOPCanvasCore::OnFOPFoDrawEllipse()
{
    ArmDrawingTool(18, 23, kEllipseCursor);
}

void CFOPCanvasCore::OnFOPFoDrawRectangle()
{
    ArmDrawingTool(23, 30, kBoxCursor);
}

void CFOPCanvasCore::OnFOPFoDrawFrame()
{
    ArmDrawingTool(23, 258, kBoxCursor);
}

void CFOPCanvasCore::OnFOPFoDrawButton()
{
    ArmDrawingTool(23, 32, kBoxCursor);
}

void CFOPCanvasCore::OnFOPFoDrawArrowLine()
{
    ArmDrawingTool(23, 363, kBoxCursor);
}

void CFOPCanvasCore::OnFOPFoDrawStatic()
{
    ArmDrawingTool(23, int(FO_COMP_STATIC), kTextCursor);
}

void CFOPCanvasCore::OnFOPFoUprightRect()
{
    ArmDrawingTool(23, 361, kBoxCursor);
}

void CFOPCanvasCore::OnFOPFoDrawRichedit()
{
    ArmDrawingTool(23, 211, kBoxCursor);
}

void CFOPCanvasCore::OnFOPFoDrawRoundRect()
{
    ArmDrawingTool(48, 40, kBoxCursor);
}

// ---- Snap mark and the armed state

void CFOPCanvasCore::ShowGlueSpotAt(const CPoint& ptLogical)
{
    if (GlueSpotShown)
        OnDrawTrackGluespot(GlueSpotMark);
    OnDrawTrackGluespot(ptLogical);
    GlueSpotMark = ptLogical;
    GlueSpotShown = 1;
}

void CFOPCanvasCore::DrawToolArmedMove(const CPoint& ptLogical)
{
    CFODataModel* pModel = m_pCurrentModel;
    if (m_bPickNearest && pModel) {
        CPoint ptSnap;
        if (pModel->PickNearestPoint(m_listSelectShapes, ptSnap, ptLogical, TRUE)) {
            ShowGlueSpotAt(ptSnap);
            FOSetCursor(CFOPCanvasCore::SnapCursorId);
            return;
        }
        EraseGlueSpot();
    }
    FOSetCursor(m_nDrawingCursorId);
}

// ---- Mouse move

void CFOPCanvasCore::MoveStepBoxTool(UINT nFlags, const CPoint& ptDevice, const CPoint& ptLogical)
{
    CFODataModel* pModel = m_pCurrentModel;
    switch (ActionState) {
    case 18:
    case 23:
    case 48:
    case 51:
        DrawToolArmedMove(ptLogical);
        return;
    case 26:
        FOSetCursor(m_nDrawingCursorId);
        return;
    case 19:
    case 24:
    case 49:
    case 52: {
        PrepareMouseCapture();
        CPoint ptSnap;
        if (m_bPickNearest && pModel && pModel->PickNearestPoint(m_listSelectShapes, ptSnap, PressLogPoint, TRUE))
            PressLogPoint = ptSnap;
        else if (pModel && pModel->IsGrid())
            PressLogPoint = FindCloseGridPoint(PressLogPoint);
        CPoint ptStart = PressLogPoint;
        LimitDrawShapeTrackPoint(&ptStart, &PressLogPoint, 1);
        CPoint dp = PressLogPoint;
        FOLPtoDP(&dp, 1);
        PressPoint = dp;
        // The CAD press drew the band at the first click already; a second
        // figure there would stay on screen.
        if (!gfxData.m_bCADDrawing)
            BandAt(ActionState, PressPoint);
        ActionState += 1;
        break;
    }
    case 20:
    case 25:
    case 50:
    case 53:
        break;
    default:
        return;
    }

    // Dragging.
    CPoint dp = ptDevice;
    CPoint lp = ptLogical;
    CPoint ptSnap;
    if (m_bPickNearest && pModel && pModel->PickNearestPoint(m_listSelectShapes, ptSnap, lp, TRUE)) {
        lp = ptSnap;
        dp = lp;
        FOLPtoDP(&dp, 1);
        FOSetCursor(CFOPCanvasCore::SnapCursorId);
        ShowGlueSpotAt(ptSnap);
    } else {
        EraseGlueSpot();
        FOSetCursor(m_nDrawingCursorId);
        if (pModel && pModel->IsGrid() && (nFlags & MK_CONTROL)) {
            lp = FindCloseGridPoint(lp);
            dp = lp;
            FOLPtoDP(&dp, 1);
        }
    }
    DrawToolBand(ActionState, LastMousePoint);
    if (IsBoxConstrained(nFlags, ConstrainDrawing))
        OffsetSamePoint(&dp);
    BandAt(ActionState, dp);
    ChangeMousePosString(ptLogical.x, ptLogical.y);
    MoveAutoScroll = TRUE;
}

// ---- Release

void CFOPCanvasCore::UpStepBoxTool(UINT nFlags, const CPoint& ptDevice, const CPoint& ptLogical)
{
    const int nState = ActionState;
    const int nArmed = BoxArmedState(nState);
    // The armed states wait for a press; in CAD drawing mode the second
    // click ends the shape, not the release.
    if (nArmed < 0 || nState == nArmed || gfxData.m_bCADDrawing)
        return;

    StopMouseCapture();
    if (nState == nArmed + 1) {
        // A click: the model gives the empty frame the type's default size.
        CPoint lp = ptLogical;
        if (nArmed == 23) {
            const CPoint ptStart = PressLogPoint;
            LimitDrawShapeTrackPoint(&ptStart, &lp, 1);
        }
        CRect rc(lp, lp);
        rc.NormalizeRect();
        BoxToolCreate(nArmed, rc, TRUE, TRUE);
        return;
    }

    DrawToolBand(nState, LastMousePoint);
    EraseGlueSpot();
    CPoint p = ptDevice;
    if (IsBoxConstrained(nFlags, ConstrainDrawing))
        OffsetSamePoint(&p);
    BoxToolCreate(nArmed, BoxToolDragRect(nArmed, PressLogPoint, p), FALSE, TRUE);
}

// ---- The frame and the shape

CRect CFOPCanvasCore::BoxToolDragRect(int nArmed, const CPoint& ptStart, const CPoint& ptEndDevice)
{
    CPoint start = ptStart;
    CPoint end = ptEndDevice;
    FODPtoLP(&end, 1);
    SnapClickPoint(end, 0, FALSE);
    LimitDrawShapeTrackPoint(&start, &end, 1);

    CRect rc(start, end);
    rc.NormalizeRect();
    if (nArmed == 18 && UINT(CurrentDrawType) == kCircleType) {
        // A circle about the press point through the release point.
        const long r = CFODrawHelper::RoundValue(CFODrawHelper::Distance(start, end));
        rc.SetRect(start.x - r, start.y - r, start.x + r, start.y + r);
        return rc;
    }
    if (IsCreate1stPointAsCenter()) {
        // The side away from the press point stays; the other is mirrored.
        if (start.x < end.x)
            rc.left = 2 * rc.left - rc.right;
        else
            rc.right = 2 * rc.right - rc.left;
        if (start.y < end.y)
            rc.top = 2 * rc.top - rc.bottom;
        else
            rc.bottom = 2 * rc.bottom - rc.top;
    }
    return rc;
}

void CFOPCanvasCore::OpenNewTextEditor(CFODrawShape* pShape)
{
    CFOStaticShape* pText = dynamic_cast<CFOStaticShape*>(pShape);
    if (!pText)
        return;
    HoldShape(m_pEditShape, pText);
    pText->DoStartShowEdit(this, CPoint(0, 0));
    CFONewDrawEdit* pEdit = pText->GetCurrentControl();
    if (!pEdit || !::IsWindow(pEdit->GetSafeHwnd()))
        return;
    m_hEditWnd = pEdit->GetSafeHwnd();
    const int nLen = ::GetWindowTextLengthA(m_hEditWnd);
    ::SendMessageA(m_hEditWnd, EM_SETSEL, WPARAM(nLen), LPARAM(nLen));
}

void CFOPCanvasCore::BoxToolCreate(int nArmed, const CRect& rcFrame, BOOL bClick, BOOL bOpenEditor)
{
    CFODataModel* pModel = m_pCurrentModel;
    CRect rc = rcFrame;
    const UINT nType = UINT(CurrentDrawType);
    BOOL bContinue = gfxData.m_bContinueDraw;
    switch (pModel ? nArmed : -1) {
    case 18:
    case 48:
        DoAfterAddShape(pModel->AddShapeByType(nType, rc, CString()));
        break;
    case 23:
        if (nType == kImageType) {
            CString strPath;
            if (DoImageFileDialog(strPath)) {
                const int nDot = strPath.ReverseFind('.');
                const CString strExt = nDot >= 0 ? strPath.Mid(nDot + 1) : CString();
                UINT nImage = nType;
                if (strExt.CompareNoCase("wmf") == 0)
                    nImage = 33;
                else if (strExt.CompareNoCase("emf") == 0)
                    nImage = 35;
                else if (strExt.CompareNoCase("bmp") == 0)
                    nImage = kImageType;
                DoAfterAddShape(pModel->AddShapeByType(nImage, rc, strPath));
            }
            // After a drag the image tool always ends.
            if (!bClick)
                bContinue = FALSE;
        } else if (nType == kTableType) {
            int nRows = 3, nCols = 5, bRowHeader = 0, bColHeader = 0, bStart = 1;
            if (DoTableSetDialog(nRows, nCols, bRowHeader, bColHeader, bStart)) {
                DoAfterAddShape(pModel->AddTabelShape(nType, rc, nRows, nCols, bRowHeader, bColHeader, bStart));
                if (bClick)
                    EndDrag(1);
            }
        } else {
            CFODrawShape* pShape = pModel->AddShapeByType(nType, rc, NewShapeText);
            DoAfterAddShape(pShape);
            if (bOpenEditor)
                OpenNewTextEditor(pShape);
        }
        break;
    case 51:
        if (m_nCustomShapeId != 0 || !m_strCustomShapeFile.IsEmpty())
            DoAfterAddShape(pModel->AddCompositeShapeByType(nType, rc, &CustomShapePorts, m_strCustomShapeFile,
                                                            UINT(m_nCustomShapeId)));
        if (bClick)
            EraseGlueSpot();
        break;
    default:
        break;
    }

    if (bContinue) {
        ActionState = nArmed;
        if (nArmed == 51) {
            ConstrainDrawing = 0;
            SetCurrentDrawingCursor(kCustomShapeCursor);
        }
    } else {
        EndToolToSelect();
    }
}
