// Page sizing by dragging a handle of the model's form shape while nothing
// is selected: the form shape follows the page, the drag scales it, and
// the release sets the new page size as one undoable action.
#include "canvas/CFOPCanvasCore.h"

#include "model/CFODataModel.h"
#include "render/CFOWndDC.h"
#include "shapes/core/CFODrawShape.h"

namespace {

// The form shape's corners onto the page rectangle.
void PsSyncFormShape(CFOPCanvasCore& c, CFODrawShape* pForm)
{
    const CRect rc = c.GetFormRect();
    if (pForm->GetPointCount() < 4)
        return;
    pForm->SetPointAt(0, CPoint(rc.left, rc.top));
    pForm->SetPointAt(1, CPoint(rc.right, rc.top));
    pForm->SetPointAt(2, CPoint(rc.right, rc.bottom));
    pForm->SetPointAt(3, CPoint(rc.left, rc.bottom));
    pForm->UpdateComp();
}

} // namespace

int CFOPCanvasCore::LimitFormSizePoint(const POINT* pRef, POINT* pPoints, int nCount)
{
    return 1;
}

void CFOPCanvasCore::MoveStepPageSizing(UINT nFlags, const CPoint& ptDevice, const CPoint& ptLogical)
{
    CFODataModel* pModel = m_pCurrentModel;
    CFODrawShape* pForm = pModel ? pModel->GetSizeFormShape() : nullptr;
    if (ActionState == 22) {
        DoXFormSizing(ptDevice, nFlags);
        ChangeMousePosString(int(ptLogical.x), int(ptLogical.y));
        MoveAutoScroll = TRUE;
        return;
    }
    if (ActionState != 21 || !pForm)
        return;
    PsSyncFormShape(*this, pForm);
    pForm->SetType(pModel->HasTitleBar() ? 102 : 101);

    CRect rcForm(pForm->GetSnapRect());
    rcForm.NormalizeRect();
    PressLogPoint = GetHitCursorPoint(rcForm, SpotDragIndex);
    LimitFormSizePoint(&PressLogPoint, &PressLogPoint, 1);
    LimitFormSizePoint(&PressLogPoint, &PressPoint, 1);

    m_listTrackShapes.RemoveAll();
    m_listTrackShapes.AddTail(pForm);
    EditSpotShape = pForm;
    DragStartSize = rcForm.Size();
    SizeHandle = FO_CONTROL_HANDLE(8);
    DragStartPoint = ptDevice;
    DoFormSizing(nFlags, ptDevice);
}

void CFOPCanvasCore::UpStepPageSizing(UINT nFlags, const CPoint& ptDevice, const CPoint& ptLogical)
{
    if (ActionState == 21) {
        DoFinishAction();
        return;
    }
    if (ActionState != 22)
        return;
    CFODataModel* pModel = m_pCurrentModel;
    if (HasCanvasWindow()) {
        CFOWndDC dc(this, 1);
        DoClearSizeTracking(&dc);
    }
    CFOCanvasShapeList tracked;
    tracked.AddTail(&m_listTrackShapes);
    DoEndTracking();
    StopMouseCapture();
    DoEndFormSizeEvent(&tracked);

    if (CFODrawShape* pForm = pModel ? pModel->GetSizeFormShape() : nullptr) {
        pModel->ScaleShape(pForm, SizeScaleX, SizeScaleY, SizeHandle);
        // The page's corners are the shape's points; its bounding rectangle
        // reaches one unit past them and would grow the page on every drag.
        CArray<CPoint, CPoint> pts;
        pForm->GetPoints(pts);
        long nRight = LONG_MIN, nBottom = LONG_MIN;
        for (int i = 0; i < pts.GetSize(); i++) {
            nRight = pts[i].x > nRight ? pts[i].x : nRight;
            nBottom = pts[i].y > nBottom ? pts[i].y : nBottom;
        }
        if (pts.GetSize() > 0)
            DoFormScaleAction(int(nRight), int(nBottom), SizeHandle);
    }

    RestoreSelectionHandles();
    ConstrainDrawing = 0;
    CurrentDrawType = 0;
    ResetToSelectMode();
    FOSetSystemCursor(IDC_ARROW);
    m_listTrackShapes.RemoveAll();
    EditSpotShape = nullptr;
}
