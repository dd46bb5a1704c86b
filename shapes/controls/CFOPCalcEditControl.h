#pragma once
// A number edit with a small push button at its right end: the owner shape
// opens its calculator pop-up on a click, and the calculator sends its
// result back as text (message 1437).

#include "shapes/controls/CFONumberEditControl.h"

class CFOButtonItem;

// The calculator's result, a text in lParam.
#define FO_WM_CALC_SETTEXT 1437

class MVX_API CFOPCalcEditControl : public CFONumberEditControl
{
    DECLARE_DYNAMIC(CFOPCalcEditControl)

public:
    explicit CFOPCalcEditControl(CFODrawShape* pShape);

    void DoInit(const FOPRect& rcPos) override;

    // 1 when the text was a number and became the control's number, 0
    // when nothing changed.
    afx_msg LRESULT OnCalcSetText(WPARAM wParam, LPARAM lParam);

    // Reads a number written with an optional sign or parentheses for a
    // negative value, thousands separators "," and a decimal point ".".
    BOOL DoParseValue(const char* lpszText, double& dValue, int& bNegative);
    // The digits of the number: last is the last digit; first walks back
    // from it over digits, one decimal point and any thousands separators.
    BOOL DoFindFirstAndLastDigits(const char* lpszText, int& nFirst, int& nLast);
    // The index of the last separator in the text, or -1.
    int DoFindDecimalSeparator(const char* lpszText, char chSeparator);

    CFOButtonItem* GetButton() const { return m_pButton; }

protected:
    DECLARE_MESSAGE_MAP()

    CFOButtonItem* m_pButton;
};
