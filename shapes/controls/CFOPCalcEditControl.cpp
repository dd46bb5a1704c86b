#include "shapes/controls/CFOPCalcEditControl.h"

#include "framework/MessageMap.h"
#include "shapes/controls/CFOChildItem.h"
#include "shapes/controls/FOEditShared.h"

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <mbstring.h>

namespace {

BOOL IsAllDigits(const CString& str)
{
    for (int i = 0; i < str.GetLength(); i++)
        if (str[i] < '0' || str[i] > '9')
            return FALSE;
    return TRUE;
}

} // namespace

IMPLEMENT_DYNAMIC(CFOPCalcEditControl, CFONumberEditControl)

BEGIN_MESSAGE_MAP(CFOPCalcEditControl, CFONumberEditControl)
    ON_MESSAGE(FO_WM_CALC_SETTEXT, &CFOPCalcEditControl::OnCalcSetText)
END_MESSAGE_MAP()

CFOPCalcEditControl::CFOPCalcEditControl(CFODrawShape* pShape)
    : CFONumberEditControl(pShape), m_pButton(new CFOButtonItem(this))
{
    AddNewItem(m_pButton);
}

void CFOPCalcEditControl::DoInit(const FOPRect& rcPos)
{
    m_pButton->SetRect(FOGetDropButtonRect(rcPos));
    m_pButton->SetText("..");
}

LRESULT CFOPCalcEditControl::OnCalcSetText(WPARAM, LPARAM lParam)
{
    const char* lpszText = reinterpret_cast<const char*>(lParam);
    if (!lpszText)
        return 0;
    double dValue = 0.0;
    int bNegative = FALSE;
    if (!DoParseValue(lpszText, dValue, bNegative))
        return 0;
    SetNumber(bNegative ? -dValue : dValue);
    return 1;
}

BOOL CFOPCalcEditControl::DoParseValue(const char* lpszText, double& dValue, int& bNegative)
{
    bNegative = FALSE;
    CString strText = lpszText ? lpszText : "";
    if (strText.IsEmpty()) {
        dValue = 0.0;
        return TRUE;
    }
    strText.TrimLeft();
    strText.TrimRight();
    const int nOpen = strText.Find('(');
    if (nOpen >= 0) {
        if (strText.Find(')', nOpen + 1) < 0)
            return FALSE;
        bNegative = TRUE;
    } else if (strText.Find(')') >= 0) {
        return FALSE;
    }
    int nFirst = 0, nLast = 0;
    if (!DoFindFirstAndLastDigits(strText, nFirst, nLast))
        return FALSE;
    const CString strPrefix = strText.Left(nFirst);
    const CString strSuffix = strText.Mid(nLast + 1);
    const CString strNumber = strText.Mid(nFirst, nLast - nFirst + 1);
    if (strPrefix.Find('-') >= 0 || strSuffix.Find('-') >= 0)
        bNegative = TRUE;
    const int nPoint = DoFindDecimalSeparator(strNumber, '.');
    CString strInteger = nPoint < 0 ? strNumber : strNumber.Left(nPoint);
    const CString strFraction = nPoint < 0 ? CString() : strNumber.Mid(nPoint + 1);
    strInteger.Remove(',');
    if (!IsAllDigits(strInteger) || !IsAllDigits(strFraction))
        return FALSE;
    CString strValue = strInteger;
    if (!strFraction.IsEmpty()) {
        const lconv* pLocale = std::localeconv();
        strValue += pLocale && pLocale->decimal_point ? pLocale->decimal_point : ".";
        strValue += strFraction;
    }
    const double d = std::strtod(strValue, nullptr);
    // Hundreds of digits overflow to infinity, which no field can show.
    if (!std::isfinite(d))
        return FALSE;
    dValue = d;
    return TRUE;
}

BOOL CFOPCalcEditControl::DoFindFirstAndLastDigits(const char* lpszText, int& nFirst, int& nLast)
{
    if (!lpszText)
        return FALSE;
    const int nLength = int(std::strlen(lpszText));
    // Only single-byte characters are digits; a trail byte never counts.
    nLast = -1;
    for (int i = 0; i < nLength; i++) {
        const unsigned char c = static_cast<unsigned char>(lpszText[i]);
        if (::IsDBCSLeadByte(c) && i + 1 < nLength) {
            i++;
            continue;
        }
        if (_ismbcdigit(c))
            nLast = i;
    }
    if (nLast < 0)
        return FALSE;
    nFirst = nLast;
    BOOL bPoint = FALSE;
    for (int i = nLast - 1; i >= 0; i--) {
        const char c = lpszText[i];
        if (c >= '0' && c <= '9') {
            nFirst = i;
        } else if (c == '.' && !bPoint) {
            bPoint = TRUE;
            nFirst = i;
        } else if (c == ',') {
            nFirst = i;
        } else {
            break;
        }
    }
    return TRUE;
}

int CFOPCalcEditControl::DoFindDecimalSeparator(const char* lpszText, char chSeparator)
{
    if (!lpszText)
        return -1;
    const char* p = std::strrchr(lpszText, chSeparator);
    return p ? int(p - lpszText) : -1;
}
