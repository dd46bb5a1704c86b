// Help lines, snap points and the mirror axis under the left button: the
// press that picks them or starts a new line from a ruler strip, the drag
// with its exclusive-or feedback, and the release that places the guide.
// Help lines are moved in place without an undo step.
#include "canvas/CFOPCanvasCore.h"

#include "canvas/CFOPHelpLine.h"
#include "canvas/CFOPLineHandle.h"
#include "model/CFODataModel.h"
#include "render/CFODrawHelper.h"
#include "render/CFOWndDC.h"
#include "render/FOGlobalData.h"

namespace {

constexpr UINT kHlCursorVert = 29166;
constexpr UINT kHlCursorHorz = 29167;
constexpr UINT kHlCursorSnap = 28230;
constexpr UINT kHlCursorMirror = 28354;
constexpr int kHlMirrorFirst = 200;
constexpr int kHlMirrorSecond = 201;

// A device length along both axes in logical units.
CSize HlLogicalSize(CFOPCanvasCore& c, int cx, int cy)
{
    CSize sz(cx, cy);
    c.FODPtoLP(&sz);
    return sz;
}

// The feedback of a help-line state at a device point; drawn twice it
// vanishes.
void HlDrawFeedback(CFOPCanvasCore& c, int nState, const CPoint& pt)
{
    switch (nState) {
    case 27:
    case 28:
        c.OnDrawTrackHorzHelpLine(pt);
        break;
    case 30:
    case 31:
        c.OnDrawTrackVertHelpLine(pt);
        break;
    case 33:
    case 34:
        c.OnDrawMoveHorzTrackHelpLine(pt);
        break;
    case 35:
    case 36:
        c.OnDrawMoveSnapPoint(pt);
        break;
    case 44:
    case 45:
        c.OnDrawMoveVertTrackHelpLine(pt);
        break;
    default:
        break;
    }
}

// The mirror axis outline at an offset from its place, as the drag steps
// draw it.
void HlDrawMirrorOutline(CFOPCanvasCore& c, const CSize& offset, BOOL bWhole)
{
    CFOPLineHandle* pLine = c.m_pMirrorLine;
    if (!pLine || !c.HasCanvasWindow())
        return;
    CFOWndDC dc(&c, 1);
    c.PrepareTrackLineDC(&dc);
    CSize szHalf(3 * c.GetHandleSize().cx, 3 * c.GetHandleSize().cy);
    dc.DPtoLP(&szHalf);
    const CPoint pt(offset.cx, offset.cy);
    if (bWhole)
        pLine->DrawTrack(&dc, pt, szHalf);
    else if (c.DragHandleKind == kHlMirrorFirst)
        pLine->DrawTrackStart(&dc, pt, szHalf);
    else
        pLine->DrawTrackEnd(&dc, pt, szHalf);
    c.ClearTrackLineDC(&dc);
    c.m_nFeedbackDrawn++;
}

void HlEndToSelect(CFOPCanvasCore& c)
{
    c.CurrentDrawType = 0;
    c.ConstrainDrawing = 0;
    c.ResetToSelectMode();
    c.FOSetSystemCursor(IDC_ARROW);
}

} // namespace

// ---- Picks

int CFOPCanvasCore::PickInHelpLine(UINT nFlags, CPoint ptDevice, int nMode)
{
    CFODataModel* pModel = m_pCurrentModel;
    if (!gfxData.m_bHelpLine || !IsRulerVisible() || !pModel || !pModel->IsDesignMode() ||
        !pModel->IsHlpLineVisible())
        return 0;
    CPoint q = ptDevice;
    FODPtoLP(&q, 1);
    // One tolerance for both axes.
    const long d = HlLogicalSize(*this, 3, 3).cx;
    const int nTol = int(d);

    if (CFOPHelpLine* pLine = pModel->HitTestHelpLine(q, nTol)) {
        m_pCurHelpLine = pLine;
        int nState = 35;
        UINT nCursor = kHlCursorSnap;
        if (pLine->GetKind() == FOP_VERT_LINE) {
            nState = 44;
            nCursor = kHlCursorVert;
        } else if (pLine->GetKind() == FOP_HORZ_LINE) {
            nState = 33;
            nCursor = kHlCursorHorz;
        }
        SetCurrentDrawingCursor(nCursor);
        if (!pLine->IsLock())
            ActionState = nState;
        return 1;
    }

    // The logical point shown at the client's top-left corner.
    CPoint o(0, 0);
    FODPtoLP(&o, 1);
    const long dx = d, dy = d;
    const BOOL bTop = o.y - dy <= q.y && q.y <= o.y + dy + 3;
    const BOOL bLeft = o.x - dx <= q.x && q.x <= o.x + dx + 3;
    if (!bTop && !bLeft)
        return 0;
    if (o.x - 5 * dx <= q.x && q.x <= o.x + 5 * dx + 1 && o.y - 5 * dy <= q.y && q.y <= o.y + 5 * dy + 1) {
        // The corner where the two strips meet makes a snap point at once.
        CFOPHelpLine* pPoint = new CFOPHelpLine(FOP_GUIDE_POINT, q);
        const long nBefore = pModel->GetCountHelpLines();
        pModel->AddNewHelpLine(pPoint);
        if (pModel->GetCountHelpLines() == nBefore) {
            // The model keeps only what it took.
            delete pPoint;
            return 1;
        }
        m_pCurHelpLine = pPoint;
        SetCurrentDrawingCursor(kHlCursorSnap);
        ActionState = 35;
        return 1;
    }
    if (bTop) {
        SetCurrentDrawingCursor(kHlCursorHorz);
        ActionState = 27;
    } else {
        SetCurrentDrawingCursor(kHlCursorVert);
        ActionState = 30;
    }
    return 1;
}

int CFOPCanvasCore::PickInMirrorLine(UINT nFlags, CPoint ptDevice, UINT button)
{
    CFODataModel* pModel = m_pCurrentModel;
    CFOPLineHandle* pLine = m_pMirrorLine;
    if (!IsMirrorFreeMode() || !pModel || !pModel->IsDesignMode() || !pLine)
        return 0;
    CPoint q = ptDevice;
    FODPtoLP(&q, 1);
    const CSize tol = HlLogicalSize(*this, 3 * GetHandleSize().cx, 3 * GetHandleSize().cy);
    auto isNear = [&](const FOPPoint& p) {
        return q.x >= p.x - tol.cx && q.x <= p.x + tol.cx && q.y >= p.y - tol.cy && q.y <= p.y + tol.cy;
    };
    int nState = 0;
    if (isNear(pLine->GetRef1Pos())) {
        nState = 41;
        DragHandleKind = kHlMirrorFirst;
    } else if (isNear(pLine->GetRef2Pos())) {
        nState = 41;
        DragHandleKind = kHlMirrorSecond;
    } else if (pLine->IsHit(FOPPoint(q), pModel->m_nPickDistance)) {
        nState = 38;
    } else {
        return 0;
    }
    PressLogPoint = q;
    SetCurrentDrawingCursor(kHlCursorMirror);
    ActionState = nState;
    return 1;
}

// ---- Mouse move

void CFOPCanvasCore::MoveStepHelpLine(UINT nFlags, const CPoint& ptDevice, const CPoint& ptLogical)
{
    int s = ActionState;
    if (s < 27 || s > 45)
        return;
    switch (s) {
    case 27:
    case 30:
    case 33:
    case 35:
    case 44: {
        PrepareMouseCapture();
        CPoint dp = PressLogPoint;
        FOLPtoDP(&dp, 1);
        PressPoint = dp;
        HlDrawFeedback(*this, s, dp);
        ActionState = s = s + 1;
        break;
    }
    case 38:
    case 41:
        PrepareMouseCapture();
        LastTrackOffset = CSize(0, 0);
        FOSetCursor(kHlCursorMirror);
        // The outline at rest, so that the first step has one to erase.
        HlDrawMirrorOutline(*this, LastTrackOffset, s == 38);
        ActionState = s = s + 1;
        break;
    default:
        break;
    }

    switch (s) {
    case 28:
    case 31:
    case 34:
    case 36:
    case 45:
        FOSetCursor(m_nDrawingCursorId);
        HlDrawFeedback(*this, s, LastMousePoint);
        HlDrawFeedback(*this, s, ptDevice);
        ChangeMousePosString(int(ptLogical.x), int(ptLogical.y));
        break;
    case 39:
        DoMoveMirrorLine(ptDevice);
        ChangeMousePosString(int(ptLogical.x), int(ptLogical.y));
        break;
    case 42:
        DoMoveMirrorPoint(ptDevice);
        ChangeMousePosString(int(ptLogical.x), int(ptLogical.y));
        break;
    default:
        break;
    }
}

// ---- Release

void CFOPCanvasCore::UpStepHelpLine(UINT nFlags, const CPoint& ptDevice, const CPoint& ptLogical)
{
    const int s = ActionState;
    CFODataModel* pModel = m_pCurrentModel;
    switch (s) {
    case 28:
    case 31: {
        StopMouseCapture();
        HlDrawFeedback(*this, s, LastMousePoint);
        CRect rc(PressLogPoint, ptLogical);
        rc.NormalizeRect();
        if (pModel) {
            CFOPHelpLine* pLine = new CFOPHelpLine(s == 28 ? FOP_HORZ_LINE : FOP_VERT_LINE, rc.BottomRight());
            const long nBefore = pModel->GetCountHelpLines();
            pModel->AddNewHelpLine(pLine);
            if (pModel->GetCountHelpLines() == nBefore)
                delete pLine;
        }
        HlEndToSelect(*this);
        DeferredRedraw = TRUE;
        break;
    }
    case 34:
    case 36:
    case 45:
        StopMouseCapture();
        HlDrawFeedback(*this, s, LastMousePoint);
        if (m_pCurHelpLine)
            m_pCurHelpLine->SetPos(ptLogical);
        m_pCurHelpLine = nullptr;
        HlEndToSelect(*this);
        FOPInvalidate(FALSE, FALSE, FALSE);
        if (s == 36)
            DeferredRedraw = TRUE;
        break;
    case 33:
    case 44:
        // A click on a line without a move ends as a click in select mode.
        DoFinishAction();
        m_listSelectShapes.SetPropsDirty();
        break;
    case 39:
    case 42: {
        StopMouseCapture();
        if (s == 42 && GlueSpotShown) {
            OnDrawTrackGluespot(GlueSpotMark);
            GlueSpotShown = 0;
        }
        CRect rcAll(0, 0, 0, 0);
        if (CFOPLineHandle* pLine = m_pMirrorLine) {
            const FOPRect r0 = pLine->GetSnapRect();
            const CPoint off(LastTrackOffset.cx, LastTrackOffset.cy);
            if (s == 39)
                pLine->Translate(off);
            else
                pLine->OffsetPoint(off, DragHandleKind == kHlMirrorFirst ? 1 : 0);
            const FOPRect r1 = pLine->GetSnapRect();
            rcAll = CFODrawHelper::GetMaxRectExt(CRect(r0.left, r0.top, r0.right, r0.bottom),
                                                 CRect(r1.left, r1.top, r1.right, r1.bottom));
        }
        if (s == 42)
            DragHandleKind = 0;
        LastTrackOffset = CSize(0, 0);
        HlEndToSelect(*this);
        if (!rcAll.IsRectEmpty())
            InvalidateRectExtend(rcAll);
        break;
    }
    default:
        // The armed states 27, 30, 35, 38 and 41 stay armed: the next move
        // starts the drag.
        break;
    }
}
