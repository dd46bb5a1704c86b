// Least bodies of the number edit control (shapes/controls/CFONumberEditControl.h):
// what the calculator edit needs of it, the value and its display; the
// character filter and the focus handling come with the control itself.
#include "shapes/controls/CFONumberEditControl.h"

IMPLEMENT_DYNAMIC(CFONumberEditControl, CFOEditControl)

CFONumberEditControl::CFONumberEditControl(CFODrawShape* pShape)
    : CFOEditControl(pShape), m_dValue(0.0), m_nDecimals(2), m_nSigned(1), m_strNumber("0.00")
{
}

CFONumberEditControl::~CFONumberEditControl() = default;

void CFONumberEditControl::SetNumber(double dValue)
{
    m_dValue = dValue;
    Update();
}

CString CFONumberEditControl::ConvertNumberToText(double dValue) const
{
    CString strFormat;
    strFormat.Format("%%.%df", m_nDecimals);
    CString strText;
    strText.Format(strFormat, dValue);
    return strText;
}

void CFONumberEditControl::Update()
{
    m_strNumber = ConvertNumberToText(m_dValue);
    SetWindowText(m_strNumber);
}
