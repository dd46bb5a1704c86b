// What the in-place editors and the system tell the canvas while an editor
// is open: the form control edit box's Enter, every change of the text edit
// box, the commands the editors see first, the colours their windows are
// painted with, and the system's colour and palette changes.
#include "canvas/CFOPCanvasCore.h"

#include "framework/CDC.h"
#include "framework/CWnd.h"
#include "render/FOGlobalData.h"
#include "shapes/controls/CFOControlBase.h"
#include "shapes/controls/CFOEditBoxShape.h"
#include "shapes/controls/CFONewDrawEdit.h"
#include "shapes/controls/CFOPEFormBaseShape.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/special/CFOStaticShape.h"
#include "shapes/table/FOTableKinds.h"

namespace {

const int kMultiLineProp = 1503;

HWND WindowOf(CWnd* pWnd)
{
    return pWnd ? pWnd->GetSafeHwnd() : nullptr;
}

// The background brush of the focused control's shape, or null.
HBRUSH FocusBackBrush(CFODrawShape* pShape, CDC* pDC)
{
    if (CFOPEFormBaseShape* pForm = dynamic_cast<CFOPEFormBaseShape*>(pShape))
        return pForm->GetBackBrush(pDC);
    if (CFOEditBoxShape* pBox = dynamic_cast<CFOEditBoxShape*>(pShape))
        return pBox->GetBackBrush(pDC);
    return nullptr;
}

// The canvas's palette realized in the foreground on the window.
void RealizeOn(CWnd* pWnd, CPalette& pal)
{
    const HWND hWnd = WindowOf(pWnd);
    if (!hWnd || !::IsWindow(hWnd))
        return;
    // A window DC, not a paint context: realizing must not validate a
    // repaint that is still due.
    HDC hdc = ::GetDC(hWnd);
    if (!hdc)
        return;
    HPALETTE hOld = ::SelectPalette(hdc, static_cast<HPALETTE>(pal.GetSafeHandle()), FALSE);
    ::RealizePalette(hdc);
    ::SelectPalette(hdc, hOld, FALSE);
    ::ReleaseDC(hWnd, hdc);
}

} // namespace

void CFOPCanvasCore::OnFOPEditBoxTextNotify(NMHDR*, LRESULT*)
{
    OnFinishEditBox(0, CPoint(0, 0));
}

void CFOPCanvasCore::OnFOPTextEditChange()
{
    CFODrawShape* pShape = m_pEditShape;
    CWnd* pWnd = CanvasWnd();
    if (!pShape || !pWnd || !::IsWindow(pWnd->GetSafeHwnd()))
        return;
    CClientDC dc(pWnd);
    // Pasted text may hold line breaks a single-line label would show as
    // one line.
    if (PastingIntoTextBox && dynamic_cast<CFOStaticShape*>(pShape)) {
        pShape->PutPropBoolValue(kMultiLineProp, FALSE);
        PastingIntoTextBox = 0;
    }
    pShape->SetParentWnd(this);
    pShape->AdjustTextBoxSize(&dc);
    // A table redraws its own cell.
    if (!dynamic_cast<CFOPTableShape*>(pShape))
        InvalidateRectExtend(pShape->GetSnapRect());
}

BOOL CFOPCanvasCore::OnFOPCommand(WPARAM wParam, LPARAM lParam)
{
    if (m_pEditShape)
        if (CFONewDrawEdit* pEdit = m_pEditShape->GetCurrentControl())
            static_cast<CFOControlBase*>(pEdit)->OnCommand(UINT(wParam), lParam);
    if (CFOControlBase* pControl = GetFocusControl())
        pControl->OnCommand(UINT(wParam), lParam);
    return TRUE;
}

HBRUSH CFOPCanvasCore::OnFOPCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    const HWND hWnd = WindowOf(pWnd);
    HBRUSH hBrush = nullptr;
    if (pDC && hWnd) {
        CFOControlBase* pFocusControl = GetFocusControl();
        const HWND hFocus = pFocusControl ? WindowOf(pFocusControl->GetWndPtr()) : nullptr;
        if (nCtlColor == CTLCOLOR_EDIT) {
            CFONewDrawEdit* pEdit = m_pEditShape ? m_pEditShape->GetCurrentControl() : nullptr;
            if (pEdit && pEdit->GetSafeHwnd() == hWnd)
                hBrush = m_pEditShape->GetTextBoxBackBrush(pDC);
            else if (dynamic_cast<CFOEditBoxShape*>(m_pFocusShape) && hFocus == hWnd)
                hBrush = FocusBackBrush(m_pFocusShape, pDC);
        } else if (nCtlColor == CTLCOLOR_LISTBOX && hFocus == hWnd) {
            hBrush = FocusBackBrush(m_pFocusShape, pDC);
        }
    }
    if (hBrush)
        return hBrush;
    int nColor = -1;
    switch (nCtlColor) {
    case CTLCOLOR_MSGBOX:
    case CTLCOLOR_BTN:
    case CTLCOLOR_DLG:
    case CTLCOLOR_STATIC:
        nColor = COLOR_BTNFACE;
        break;
    case CTLCOLOR_EDIT:
    case CTLCOLOR_LISTBOX:
        nColor = COLOR_WINDOW;
        break;
    default:
        return nullptr;
    }
    if (pDC) {
        pDC->SetTextColor(::GetSysColor(COLOR_WINDOWTEXT));
        pDC->SetBkColor(::GetSysColor(nColor));
    }
    return ::GetSysColorBrush(nColor);
}

void CFOPCanvasCore::OnFOPSysColorChange()
{
    gfxData.OnSysColorChange();
    FOPInvalidate(0, 0, FALSE);
}

BOOL CFOPCanvasCore::OnFOPQueryNewPalette()
{
    if (!m_palBuffer.GetSafeHandle())
        return FALSE;
    RealizeOn(CanvasWnd(), m_palBuffer);
    return TRUE;
}

void CFOPCanvasCore::OnFOPPaletteChanged(CWnd* pFocusWnd)
{
    CWnd* pCanvas = CanvasWnd();
    if (!m_palBuffer.GetSafeHandle() || (pFocusWnd && WindowOf(pFocusWnd) == WindowOf(pCanvas)))
        return;
    RealizeOn(pCanvas, m_palBuffer);
}
