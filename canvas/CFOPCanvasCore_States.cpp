// The tool state's return to select mode and the mouse capture of the host
// window that every drag holds from its first move to its release.
#include "canvas/CFOPCanvasCore.h"

#include "model/CFODataModel.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/ports/CFOPortShape.h"

int CFOPCanvasCore::HasCapture()
{
    const HWND hWnd = m_pCanvasWnd ? m_pCanvasWnd->GetSafeHwnd() : nullptr;
    return hWnd && ::GetCapture() == hWnd ? 1 : 0;
}

int CFOPCanvasCore::PrepareMouseCapture()
{
    const HWND hWnd = m_pCanvasWnd ? m_pCanvasWnd->GetSafeHwnd() : nullptr;
    if (!hWnd || !::IsWindow(hWnd))
        return 0;
    // Held already: the focus is not taken again.
    if (!HasCapture()) {
        ::SetCapture(hWnd);
        ::SetFocus(hWnd);
    }
    return HasCapture();
}

void CFOPCanvasCore::ResetToSelectMode()
{
    DoEndTracking();
    CurrentDrawType = 0;
    ConstrainDrawing = 0;
    m_pLastTipShape = nullptr;
    FOSetSystemCursor(IDC_ARROW);
    RestoreSelectionHandles();
    m_listTrackShapes.RemoveAll();
    // The outline of a template or click-to-place tool goes with the tool.
    if (CFODrawShape* pDrop = DropFeedbackShape) {
        DropFeedbackShape = nullptr;
        pDrop->Release();
    }
    // Forgetting the stored snap point while its mark is shown would leave
    // the mark on the screen for good.
    EraseGlueSpot();
    GlueSpotMark = CPoint(-3421, -3421);
    GlueSnapInfo = FOPGlueSnapInfo();
    ActionState = 0;
    m_bDragDropAllow = FALSE;
    // The pick caches of the mouse handlers.
    HoldShape(PressHitShape, nullptr);
    HoldShape(HoverLinkShape, nullptr);
    HoldShape(LastHitLink, nullptr);
    HoldPort(HoverPort, nullptr);
    DropSubGraph = nullptr;
    DblClkHitShape = nullptr;
    HitMainShape = nullptr;
    // A shape left in its focus look would keep its quick-action handles.
    if (m_pAddiShape)
        m_pAddiShape->SetFocusMode(FALSE);
    m_pAddiShape = nullptr;
    // The port markers stay allocated; only their owners go.
    for (CFOPortShape* pMarker : {LinkStartPort, LinkEndPort})
        if (pMarker) {
            pMarker->SetMainShape(nullptr);
            pMarker->SetParentComp(nullptr);
        }
    if (m_pCurrentModel && m_pCurrentModel->m_bDragSnapshot)
        EndDrag(TRUE);
}

void CFOPCanvasCore::RestoreActionState(const int& nRecalculate)
{
    if (m_listSelectShapes.IsEmpty())
        return;
    m_bShearFree = FALSE;
    m_bBendFree = FALSE;
    m_bRotateFree = SavedRotateFree;
    m_pLastTipShape = nullptr;
    // The two mirror-line drags keep their line.
    if (ActionState != 41 && ActionState != 38 && m_bMirrorFree) {
        m_bMirrorFree = FALSE;
        HideMirrorLine();
    }
    if (!nRecalculate)
        return;
    DoCorrectTabOrder();
    m_ptRotateCenter = CPoint(-1, -1);
    if (m_listSelectShapes.GetCount() > 1) {
        const CRect rc = GetTotalSelectSnapRect();
        const long cx = (rc.left + rc.right) / 2, cy = (rc.top + rc.bottom) / 2;
        m_ptRotateCenter = CPoint(cx, long(double(rc.top) - double(GetOutLength())));
        const CPoint pts[8] = {{rc.left, rc.top},     {cx, rc.top},     {rc.right, rc.top}, {rc.right, cy},
                               {rc.right, rc.bottom}, {cx, rc.bottom}, {rc.left, rc.bottom}, {rc.left, cy}};
        m_arMultiSelPoints.RemoveAll();
        for (const CPoint& pt : pts)
            m_arMultiSelPoints.Add(pt);
    }
    ClearAllAdditionalHandle();
    if (m_pCurrentModel && m_pCurrentModel->IsFormMode())
        UpdateFormBorders();
    UpdateShapes(&m_listSelectShapes, CPoint(0, 0));
}
