// The interaction tools' services that the canvas state calls, in their
// simplest sound form until the tools are built: the tool state returns to
// selection, the in-place combo box closes by destroying its window, the
// glue-spot mark is a small exclusive-or square and menu events do nothing.
#include "canvas/CFOPCanvasCore.h"

#include "shapes/core/CFODrawShape.h"

void CFOPCanvasCore::RestoreActionState(const int& nState)
{
    // An armed drawing tool stays armed.
    if (CurrentDrawType == 0)
        ActionState = 0;
}

void CFOPCanvasCore::OnFinishComboBox(UINT nFlags, CPoint pt)
{
    if (m_hComboWnd && ::IsWindow(m_hComboWnd))
        ::DestroyWindow(m_hComboWnd);
    m_hComboWnd = nullptr;
}

void CFOPCanvasCore::OnDrawTrackGluespot(const CPoint& pt)
{
    if (!m_pCanvasWnd || !::IsWindow(m_pCanvasWnd->GetSafeHwnd()))
        return;
    const HWND hWnd = m_pCanvasWnd->GetSafeHwnd();
    HDC hdc = ::GetDC(hWnd);
    const int nOld = ::SetROP2(hdc, R2_NOT);
    HGDIOBJ hOldBrush = ::SelectObject(hdc, ::GetStockObject(NULL_BRUSH));
    ::Rectangle(hdc, pt.x - 4, pt.y - 4, pt.x + 5, pt.y + 5);
    ::SelectObject(hdc, hOldBrush);
    ::SetROP2(hdc, nOld);
    ::ReleaseDC(hWnd, hdc);
}

void CFOPCanvasCore::DoEventAtRightClickUpMenu(CFODrawShape* pShape, const int& nIndex, const CString& strText) {}
