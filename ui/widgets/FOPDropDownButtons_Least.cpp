// Least bodies of the picker buttons (ui/widgets/FOPDropDownButtons.h) until
// the pickers build their palettes.
#include "ui/widgets/FOPDropDownButtons.h"

#include "framework/CDC.h"
#include "framework/CDataExchange.h"
#include "framework/CGdiObject.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(FOPDropDownButtonBase, CButton)
IMPLEMENT_DYNAMIC(FOPDropDownColorPickerButton, FOPDropDownButtonBase)
IMPLEMENT_DYNAMIC(FOPDropDownLineWidthButton, FOPDropDownButtonBase)
IMPLEMENT_DYNAMIC(FOPDropDownArrowButton, FOPDropDownButtonBase)
IMPLEMENT_DYNAMIC(FOPDropDownLineTypeButton, FOPDropDownButtonBase)

void FOPDropDownButtonBase::PreSubclassWindow()
{
    CButton::PreSubclassWindow();
    ModifyStyle(BS_TYPEMASK, BS_OWNERDRAW);
}

void FOPDropDownButtonBase::Repaint()
{
    if (m_hWnd)
        Invalidate();
}

void FOPDropDownButtonBase::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    CDC* pDC = CDC::FromHandle(lpDrawItemStruct->hDC);
    CRect rc(lpDrawItemStruct->rcItem);
    const BOOL bDown = (lpDrawItemStruct->itemState & ODS_SELECTED) != 0;
    pDC->FillSolidRect(&rc, ::GetSysColor(COLOR_BTNFACE));
    pDC->DrawEdge(&rc, bDown ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
    // The drop-down arrow at the right, the value in the rest.
    const int nArrow = std::min<int>(rc.Height(), 12);
    CRect rcValue(rc.left + 4, rc.top + 4, rc.right - nArrow - 6, rc.bottom - 4);
    if (rcValue.right > rcValue.left && rcValue.bottom > rcValue.top)
        DrawValue(pDC, rcValue);
    const int cx = rc.right - 4 - nArrow / 2, cy = rc.CenterPoint().y;
    POINT tri[3] = {{cx - 3, cy - 1}, {cx + 4, cy - 1}, {cx, cy + 3}};
    CBrush brush(::GetSysColor(COLOR_BTNTEXT));
    CBrush* pOld = pDC->SelectObject(&brush);
    pDC->Polygon(tri, 3);
    pDC->SelectObject(pOld);
    if (lpDrawItemStruct->itemState & ODS_FOCUS) {
        CRect rcFocus(rc);
        rcFocus.DeflateRect(2, 2);
        pDC->DrawFocusRect(&rcFocus);
    }
}

void FOPDropDownColorPickerButton::SetColor(COLORREF cr)
{
    m_crColor = cr;
    Repaint();
}

void FOPDropDownColorPickerButton::DrawValue(CDC* pDC, const CRect& rcValue)
{
    pDC->FillSolidRect(&rcValue, m_crColor);
    pDC->Draw3dRect(&rcValue, RGB(0, 0, 0), RGB(0, 0, 0));
}

void FOPDropDownLineWidthButton::SetLineWidth(int nWidth)
{
    m_nWidth = nWidth;
    Repaint();
}

void FOPDropDownLineWidthButton::DrawValue(CDC* pDC, const CRect& rcValue)
{
    const int nHeight = std::clamp(m_nWidth, 1, std::max<int>(1, rcValue.Height()));
    const int y = rcValue.CenterPoint().y - nHeight / 2;
    pDC->FillSolidRect(rcValue.left, y, rcValue.Width(), nHeight, ::GetSysColor(COLOR_BTNTEXT));
}

void FOPDropDownLineTypeButton::SetLineType(int nType)
{
    m_nType = nType;
    Repaint();
}

void FOPDropDownLineTypeButton::DrawValue(CDC* pDC, const CRect& rcValue)
{
    // The platform's dashes, one pixel wide.
    const int nStyle = m_nType >= PS_DASH && m_nType <= PS_DASHDOTDOT ? m_nType : PS_SOLID;
    CPen pen(nStyle, 1, ::GetSysColor(COLOR_BTNTEXT));
    CPen* pOld = pDC->SelectObject(&pen);
    const int y = rcValue.CenterPoint().y;
    pDC->MoveTo(rcValue.left, y);
    pDC->LineTo(rcValue.right, y);
    pDC->SelectObject(pOld);
}

void FOPArrowDrawPanel::Draw(CDC* pDC, const CRect& rc, int nType)
{
    const int y = rc.CenterPoint().y;
    const COLORREF cr = ::GetSysColor(COLOR_BTNTEXT);
    pDC->FillSolidRect(rc.left, y, rc.Width(), 1, cr);
    if (nType <= 0)
        return;
    const int nTip = m_nDrawOption ? rc.right - 1 : rc.left;
    const int nBack = m_nDrawOption ? nTip - 6 : nTip + 6;
    POINT tri[3] = {{nTip, y}, {nBack, y - 3}, {nBack, y + 3}};
    CBrush brush(cr);
    CBrush* pOld = pDC->SelectObject(&brush);
    pDC->Polygon(tri, 3);
    pDC->SelectObject(pOld);
}

void FOPDropDownArrowButton::SetArrow(int nType)
{
    m_nArrow = nType;
    Repaint();
}

void FOPDropDownArrowButton::DrawValue(CDC* pDC, const CRect& rcValue)
{
    m_panel.Draw(pDC, rcValue, m_nArrow);
}

namespace {

// The picker of class T with that id in the exchange's window, or null.
template <class T> T* PickerOf(CDataExchange* pDX, int nIDC)
{
    HWND hWnd = pDX->PrepareCtrl(nIDC);
    return hWnd ? dynamic_cast<T*>(CWnd::FromHandlePermanent(hWnd)) : nullptr;
}

template <class T, class V, V (T::*Get)() const, void (T::*Set)(V)>
void Exchange(CDataExchange* pDX, int nIDC, V& value)
{
    T* p = PickerOf<T>(pDX, nIDC);
    if (!p)
        return;
    if (pDX->m_bSaveAndValidate)
        value = (p->*Get)();
    else
        (p->*Set)(value);
}

} // namespace

void DDX_ColorDropDown(CDataExchange* pDX, int nIDC, COLORREF& crValue)
{
    Exchange<FOPDropDownColorPickerButton, COLORREF, &FOPDropDownColorPickerButton::GetColor,
             &FOPDropDownColorPickerButton::SetColor>(pDX, nIDC, crValue);
}

void DDX_LineWidthDropDown(CDataExchange* pDX, int nIDC, int& nValue)
{
    Exchange<FOPDropDownLineWidthButton, int, &FOPDropDownLineWidthButton::GetLineWidth,
             &FOPDropDownLineWidthButton::SetLineWidth>(pDX, nIDC, nValue);
}

void DDX_ArrowDropDown(CDataExchange* pDX, int nIDC, int& nValue)
{
    Exchange<FOPDropDownArrowButton, int, &FOPDropDownArrowButton::GetArrow, &FOPDropDownArrowButton::SetArrow>(
        pDX, nIDC, nValue);
}

void DDX_LineTypeDropDown(CDataExchange* pDX, int nIDC, int& nValue)
{
    Exchange<FOPDropDownLineTypeButton, int, &FOPDropDownLineTypeButton::GetLineType,
             &FOPDropDownLineTypeButton::SetLineType>(pDX, nIDC, nValue);
}
