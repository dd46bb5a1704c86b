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
    ActionState = 0;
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
    if (GlueSpotShown) {
        OnDrawTrackGluespot(GlueSpotMark);
        GlueSpotShown = 0;
    }
    GlueSpotMark = CPoint(-3421, -3421);
    if (LinkStartPort)
        LinkStartPort->SetMainShape(nullptr);
    if (LinkEndPort)
        LinkEndPort->SetMainShape(nullptr);
    DblClkHitShape = nullptr;
    HitMainShape = nullptr;
    if (m_pCurrentModel && m_pCurrentModel->m_bDragSnapshot)
        EndDrag(TRUE);
}
