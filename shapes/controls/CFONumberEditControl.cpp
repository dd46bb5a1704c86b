#include "shapes/controls/CFONumberEditControl.h"

#include "framework/MessageMap.h"

#include <cstdlib>

IMPLEMENT_DYNAMIC(CFONumberEditControl, CFOEditControl)

BEGIN_MESSAGE_MAP(CFONumberEditControl, CFOEditControl)
    ON_WM_RBUTTONDOWN()
    ON_WM_CHAR()
    ON_CONTROL_REFLECT_EX(EN_KILLFOCUS, &CFONumberEditControl::OnKillFocus)
    ON_CONTROL_REFLECT(EN_SETFOCUS, &CFONumberEditControl::OnSetfocus)
END_MESSAGE_MAP()

CFONumberEditControl::CFONumberEditControl(CFODrawShape* pShape)
    : CFOEditControl(pShape), m_dValue(0.0), m_nDecimals(2), m_bSigned(1)
{
    m_strNumberText = ConvertNumberToText(m_dValue);
}

CFONumberEditControl::~CFONumberEditControl() = default;

void CFONumberEditControl::WhenInit(double dValue, int nDecimals, int bSigned)
{
    ChangeState(dValue, nDecimals, bSigned);
}

void CFONumberEditControl::ChangeState(double dValue, int nDecimals, int bSigned)
{
    m_dValue = dValue;
    m_nDecimals = nDecimals;
    m_bSigned = bSigned;
    m_strNumberText = ConvertNumberToText(m_dValue);
}

void CFONumberEditControl::SetNumber(double dValue)
{
    m_dValue = dValue;
    Update();
}

CString CFONumberEditControl::GetNumberText() const
{
    CString str;
    if (m_hWnd)
        CWnd::GetWindowText(str);
    return str;
}

CString CFONumberEditControl::ConvertNumberToText(double dValue) const
{
    // Decimals below 0 format as no decimals, as the C runtime reads "%.-1f"
    // differently on each platform.
    CString strFormat, str;
    strFormat.Format("%%.%df", m_nDecimals > 0 ? m_nDecimals : 0);
    str.Format(strFormat, dValue);
    return str;
}

double CFONumberEditControl::ConvertTextToNumber(const CString& strText)
{
    return std::atof(strText);
}

void CFONumberEditControl::SetEditCtrlText(const CString& strText)
{
    SetWindowText(strText);
}

void CFONumberEditControl::GetEditCtrlText()
{
    CString str;
    GetWindowText(str);
    m_dValue = ConvertTextToNumber(str);
    m_strNumberText = ConvertNumberToText(m_dValue);
}

void CFONumberEditControl::Update()
{
    m_strNumberText = ConvertNumberToText(m_dValue);
    SetWindowText(m_strNumberText);
}

int CFONumberEditControl::DoValidateChar(UINT nChar)
{
    const BOOL bDigit = nChar >= '0' && nChar <= '9';
    const BOOL bMinus = nChar == '-' && m_bSigned == 1;
    const BOOL bPoint = nChar == '.' && m_nDecimals >= 1;
    if (!(nChar < 32 || bDigit || bMinus || bPoint))
        return 0;
    CString strText;
    GetWindowText(strText);
    if (strText.IsEmpty())
        return 1;
    int nCaret = 0, nEnd = 0;
    GetSel(nCaret, nEnd);
    const int nPoint = strText.Find('.');
    if (bPoint && (nPoint >= 0 || nCaret == 0))
        return 0;
    if (bMinus && (strText.Find('-') >= 0 || nCaret != 0))
        return 0;
    if (nPoint >= 0 && nChar != VK_BACK) {
        const int nAfter = strText.GetLength() - nPoint - 1;
        if (nCaret - nPoint > m_nDecimals)
            return 0;
        if (nCaret > nPoint && nCaret < strText.GetLength() && nAfter >= m_nDecimals)
            return 0;
    }
    return 1;
}

void CFONumberEditControl::OnRButtonDown(UINT, CPoint) {}

void CFONumberEditControl::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (DoValidateChar(nChar))
        CFOEditControl::OnChar(nChar, nRepCnt, nFlags);
    else
        ::MessageBeep(MB_OK);
}

BOOL CFONumberEditControl::OnKillFocus()
{
    GetEditCtrlText();
    Update();
    return FALSE;
}

void CFONumberEditControl::OnSetfocus()
{
    CString str;
    GetWindowText(str);
    m_dValue = ConvertTextToNumber(str);
    Update();
}
