// Select-mode gestures that do not start on a shape: hovering, the rubber
// band that selects what it covers, the zoom rectangle and panning by
// dragging. The band is exclusive-or feedback: every step erases it at
// LastMousePoint before it draws it again.
#include "canvas/CFOPCanvasCore.h"

#include <cstdlib>

#include "model/CFODataModel.h"
#include "render/FOGlobalData.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/lines/CFOPathShape.h"

namespace {

constexpr UINT kBandExportCursor = 28281;
constexpr UINT kBandZoomCursor = 28371;
constexpr UINT kBandZoomArmedCursor = 28372;
constexpr UINT kBandPanArmedCursor = 28356;

// A pan step of at most this many logical units on both axes is jitter.
constexpr long kBandPanThreshold = 3;

} // namespace

void CFOPCanvasCore::MoveStepSelectBand(UINT nFlags, const CPoint& ptDevice, const CPoint& ptLogical)
{
    switch (ActionState) {
    case 0:
    case 138: {
        if (!PickMirrorLineCursor(nFlags, ptDevice))
            PickCursor(nFlags, ptDevice);
        ChangeMousePosString(ptLogical.x, ptLogical.y);
        if (!m_listSelectShapes.IsEmpty()) {
            CRect rc = GetTotalSelectSnapRect();
            rc.NormalizeRect();
            ChangeShapesTopLeftString(rc.left, rc.top);
            ChangeShapesSizeString(rc.Width(), rc.Height(), 0);
        } else {
            ChangeShapesTopLeftString(0, 0);
            ChangeShapesSizeString(0, 0, 0);
        }
        if (ExportPartMode)
            FOSetCursor(kBandExportCursor);
        return;
    }
    case 1:
        PrepareMouseCapture();
        OnDrawTrackSelect(PressPoint);
        ActionState = 2;
        [[fallthrough]];
    case 2: {
        if (ExportPartMode)
            FOSetCursor(kBandExportCursor);
        OnDrawTrackSelect(LastMousePoint);
        CPoint pt = ptDevice;
        if (nFlags & MK_SHIFT)
            OffsetSamePoint(&pt);
        OnDrawTrackSelect(pt);
        ChangeMousePosString(ptLogical.x, ptLogical.y);
        MoveAutoScroll = TRUE;
        return;
    }
    case 4:
        PrepareMouseCapture();
        OnDrawTrackSelect(PressPoint);
        FOSetCursor(kBandZoomCursor);
        ActionState = 5;
        ChangeMousePosString(ptLogical.x, ptLogical.y);
        [[fallthrough]];
    case 5: {
        OnDrawTrackSelect(LastMousePoint);
        CPoint pt = ptDevice;
        if (nFlags & MK_SHIFT)
            OffsetSamePoint(&pt);
        OnDrawTrackSelect(pt);
        MoveAutoScroll = TRUE;
        return;
    }
    case 107:
    case 108: {
        CPoint pts[2] = {LastMousePoint, ptDevice};
        FODPtoLP(pts, 2);
        const CPoint step(pts[0].x - pts[1].x, pts[0].y - pts[1].y);
        ActionState = 108;
        if (std::labs(step.x) > kBandPanThreshold || std::labs(step.y) > kBandPanThreshold) {
            MoveView(step.x, step.y);
            FOPInvalidate(FALSE, TRUE, TRUE);
        }
        PanActive = TRUE;
        ChangeMousePosString(ptLogical.x, ptLogical.y);
        LastMousePoint = ptDevice;
        return;
    }
    default:
        // 3 and 106 wait for their press; 6 and 7 belong to the OLE drop
        // target; nothing sets 110.
        return;
    }
}

void CFOPCanvasCore::UpStepSelectBand(UINT nFlags, const CPoint& ptDevice, const CPoint& ptLogical)
{
    CFODataModel* pModel = m_pCurrentModel;
    switch (ActionState) {
    case 1:
        // A click on empty canvas: the press emptied the selection, so the
        // handles of what was selected must go from the screen.
        DoFinishAction();
        if (!PressSelection.IsEmpty() && pModel) {
            m_bHandlesDirty = TRUE;
            InvalidateRectExtend(pModel->GetMaxBoundsRect(PressSelection, 1));
        }
        return;
    case 2: {
        StopMouseCapture();
        CPoint pt = ptDevice;
        if (nFlags & MK_SHIFT)
            OffsetSamePoint(&pt);
        CPoint ptEnd = pt;
        FODPtoLP(&ptEnd, 1);
        CRect rcBand(PressLogPoint, ptEnd);
        OnDrawTrackSelect(LastMousePoint);
        // Only a scrolled view needs the whole repaint; otherwise the old
        // and new selections' areas are enough.
        const BOOL bScrolled = AutoScrolled;
        if (ExportPartMode) {
            rcBand.NormalizeRect();
            DoPartCanvasExportFile(FOPRect(rcBand));
            ExportPartMode = FALSE;
        } else {
            CFOCanvasShapeList list;
            const BOOL bCtrl = (nFlags & MK_CONTROL) != 0;
            if (pModel) {
                if (m_bSelectEllipse)
                    pModel->GetShapesWithinEllipse(&list, rcBand, bCtrl ? 0 : 1, m_bSelectWithIn);
                else
                    pModel->GetShapesWithinRect(&list, rcBand, bCtrl ? 0 : 1, m_bSelectWithIn);
            }
            const BOOL bOldLock = LockUpdate(TRUE);
            if (CFOPathShape* pPath = dynamic_cast<CFOPathShape*>(SinglePathShape)) {
                if (m_bEditSpotMode) {
                    CRect rcNorm = rcBand;
                    rcNorm.NormalizeRect();
                    FOPRect rcMarks(rcNorm);
                    pPath->GetMarksInRect(m_listPathMarks, rcMarks);
                }
                BOOL bMarked = FALSE;
                for (int i = 0; i < m_listPathMarks.GetCount() && !bMarked; i++)
                    bMarked = m_listPathMarks.GetMark(i)->GetObj() == pPath;
                if (bMarked && !list.Find(pPath))
                    list.AddTail(pPath);
            }
            if (bCtrl)
                SelectMultiShpaes3(list, bScrolled);
            else
                SelectMultiShpaes2(list, bScrolled);
            LockUpdate(bOldLock);
            if (!bScrolled) {
                if (pModel && pModel->IsFormMode())
                    UpdateFormBorders();
                m_bHandlesDirty = TRUE;
                list.AddTail(&PressSelection);
                if (!list.IsEmpty())
                    UpdateVisibleShapes(&list, CPoint(0, 0));
                PressSelection.RemoveAll();
            }
        }
        if (bScrolled) {
            AutoScrolled = FALSE;
            FOPInvalidate(FALSE, FALSE, FALSE);
        }
        CurrentDrawType = 0;
        ConstrainDrawing = 0;
        ResetToSelectMode();
        FOSetSystemCursor(IDC_ARROW);
        return;
    }
    case 4:
        // A click with the zoom tool and no drag: nothing to zoom to, the
        // tool stays armed.
        StopMouseCapture();
        ActionState = 3;
        FOSetCursor(kBandZoomArmedCursor);
        return;
    case 5: {
        StopMouseCapture();
        CPoint pt = ptDevice;
        if (nFlags & MK_SHIFT)
            OffsetSamePoint(&pt);
        CRect rc(PressPoint, pt);
        FODPtoLP(&rc);
        rc.NormalizeRect();
        OnDrawTrackSelect(LastMousePoint);
        // A band without width or height has no scale to zoom to.
        if (rc.Width() > 0 && rc.Height() > 0)
            DoZoomRect(rc);
        if (AutoScrolled) {
            AutoScrolled = FALSE;
            FOPInvalidate(FALSE, FALSE, FALSE);
        }
        ActionState = 3;
        FOSetCursor(kBandZoomArmedCursor);
        return;
    }
    case 107:
    case 108:
        StopMouseCapture();
        if (!gfxData.m_bContinuePan && !KeepPanArmed) {
            ConstrainDrawing = 0;
            CurrentDrawType = 0;
            ResetToSelectMode();
            FOSetSystemCursor(IDC_ARROW);
        } else {
            ActionState = 106;
            FOSetCursor(kBandPanArmedCursor);
        }
        PanActive = FALSE;
        return;
    default:
        return;
    }
}
