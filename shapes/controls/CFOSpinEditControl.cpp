#include "shapes/controls/CFOSpinEditControl.h"

#include "framework/MessageMap.h"
#include "shapes/controls/CFOChildItem.h"

#include <climits>
#include <cstdlib>

namespace {

// The text as the platform's atol reads it; out-of-range values saturate.
int ReadInteger(const CString& strText)
{
    const long n = std::strtol(strText, nullptr, 10);
    return n > INT_MAX ? INT_MAX : (n < INT_MIN ? INT_MIN : int(n));
}

} // namespace

IMPLEMENT_DYNAMIC(CFOSpinEditControl, CFOEditControl)

BEGIN_MESSAGE_MAP(CFOSpinEditControl, CFOEditControl)
    ON_WM_MOUSELEAVE()
END_MESSAGE_MAP()

// Until the owner sets a range the whole integer range applies.
CFOSpinEditControl::CFOSpinEditControl(CFODrawShape* pShape)
    : CFOEditControl(pShape), m_bMinOn(1), m_bMaxOn(1), m_bEmptyStart(1), m_pUpArrow(new CFOUpArrowItem(this)),
      m_pDownArrow(new CFODownArrowItem(this)), m_nMinimum(INT_MIN), m_nMaximum(INT_MAX), m_nPressValue(0),
      m_bMouseInside(0)
{
    AddNewItem(m_pUpArrow);
    AddNewItem(m_pDownArrow);
}

void CFOSpinEditControl::SetRange(const int& nMin, const int& nMax)
{
    m_nMinimum = nMin;
    m_nMaximum = nMax;
}

void CFOSpinEditControl::DoInit(const FOPRect& rcPos)
{
    const RECT rcWhole = rcPos;
    const RECT rcArea = {rcPos.right - 22, rcPos.top + 1, rcPos.right - 1, rcPos.bottom - 1};
    RECT c;
    ::IntersectRect(&c, &rcWhole, &rcArea);
    const long m = c.top + (c.bottom - c.top) / 2;
    m_pUpArrow->SetRect(FOPRect(c.left, c.top, c.right, m));
    m_pDownArrow->SetRect(FOPRect(c.left, m, c.right, c.bottom));
    m_pUpArrow->SetTransparent(TRUE);
    m_pDownArrow->SetTransparent(TRUE);
}

BOOL CFOSpinEditControl::DoLButtonDown(UINT nFlags, CPoint point, UINT nHitFlags)
{
    CString strText;
    GetCurrentText(strText);
    m_nPressValue = ReadInteger(strText);
    return CFOControlBase::DoLButtonDown(nFlags, point, nHitFlags);
}

BOOL CFOSpinEditControl::DoLButtonUp(UINT nFlags, CPoint point, UINT nHitFlags)
{
    CFOEditControl::DoLButtonUp(nFlags, point, nHitFlags);
    return TRUE;
}

BOOL CFOSpinEditControl::DoMouseMove(UINT nFlags, CPoint point, UINT nHitFlags)
{
    m_bMouseInside = TRUE;
    return CFOControlBase::DoMouseMove(nFlags, point, nHitFlags);
}

void CFOSpinEditControl::DoClickEvent(CFOChildItem* pItem)
{
    if (!IsControlActive())
        return;
    SetControlActive(TRUE);
    CString strText;
    GetCurrentText(strText);
    long long nValue;
    if (m_bEmptyStart && strText.IsEmpty()) {
        nValue = m_nPressValue;
    } else {
        nValue = ReadInteger(strText);
        if (pItem == m_pUpArrow) {
            if (m_bMaxOn && nValue >= m_nMaximum) {
                if (m_bMinOn)
                    nValue = m_nMinimum;
            } else {
                nValue++;
            }
        } else if (pItem == m_pDownArrow) {
            if (m_bMinOn && nValue <= m_nMinimum) {
                if (m_bMaxOn)
                    nValue = m_nMaximum;
            } else {
                nValue--;
            }
        }
    }
    if (m_bMinOn && nValue < m_nMinimum)
        nValue = m_nMinimum;
    if (m_bMaxOn && nValue > m_nMaximum)
        nValue = m_nMaximum;
    // Without limits a step still stays within the integer range.
    if (nValue > INT_MAX)
        nValue = INT_MAX;
    if (nValue < INT_MIN)
        nValue = INT_MIN;
    CString strValue;
    strValue.Format("%ld", long(nValue));
    SetWindowText(strValue);
    SetModify(TRUE);
    SendMessage(EM_SETSEL, 0, -1);
    SendMessage(EM_SCROLLCARET);
    CFOEditControl::DoClickEvent(pItem);
}

void CFOSpinEditControl::OnMouseLeave()
{
    m_bMouseInside = FALSE;
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
}
