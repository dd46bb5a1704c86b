#pragma once
// The in-shape editor of decimal numbers: an edit field that keeps its value
// as a double and shows it with a fixed number of decimals.

#include "shapes/controls/CFOEditControl.h"

class MVX_API CFONumberEditControl : public CFOEditControl
{
    DECLARE_DYNAMIC(CFONumberEditControl)

public:
    explicit CFONumberEditControl(CFODrawShape* pShape);
    ~CFONumberEditControl() override;

    // Stores the value and shows it.
    void SetNumber(double dValue);
    // The value as last read or set.
    double GetNumber() const { return m_dValue; }
    CString ConvertNumberToText(double dValue) const;
    // Formats the value into the number text and the window text.
    void Update();

protected:
    double m_dValue;
    int m_nDecimals;
    int m_nSigned;
    CString m_strNumber;
};
