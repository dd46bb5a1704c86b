#pragma once
// The in-shape edit of the number edit shape: it accepts only the
// characters of a decimal number, keeps the value as a double and shows it
// with a fixed number of decimals whenever it gains or loses the focus.

#include "shapes/controls/CFOEditControl.h"

class MVX_API CFONumberEditControl : public CFOEditControl
{
    DECLARE_DYNAMIC(CFONumberEditControl)

public:
    explicit CFONumberEditControl(CFODrawShape* pShape);
    ~CFONumberEditControl() override;

    // As ChangeState; the shape calls it right after construction.
    void WhenInit(double dValue, int nDecimals, int bSigned);
    // Stores the three and formats the number text; the window keeps its text.
    void ChangeState(double dValue, int nDecimals, int bSigned);
    void SetNumber(double dValue);
    // The value as last read or set.
    double GetNumber() const { return m_dValue; }
    // The window text.
    CString GetNumberText() const;
    CString ConvertNumberToText(double dValue) const;
    static double ConvertTextToNumber(const CString& strText);
    void SetEditCtrlText(const CString& strText);
    // Reads the window text into the value and formats the number text.
    void GetEditCtrlText();
    // Shows the formatted value.
    void Update();
    // 1 when the character may be typed at the caret, else 0.
    int DoValidateChar(UINT nChar);

    int GetDecimals() const { return m_nDecimals; }
    int GetSigned() const { return m_bSigned; }
    CString GetFormattedText() const { return m_strNumberText; }

protected:
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg BOOL OnKillFocus();
    afx_msg void OnSetfocus();
    DECLARE_MESSAGE_MAP()

    double m_dValue;
    int m_nDecimals;
    int m_bSigned;
    CString m_strNumberText;
};
