#pragma once
// The balloon tool-tip window of a canvas or another window. Least form
// (CFOToolTipsWnd_Least.cpp): a hidden pop-up window with its size table
// and the window whose tips it shows; it shows no tips yet.

#include "framework/CWnd.h"

class MVX_API CFOToolTipsWnd : public CWnd
{
public:
    CFOToolTipsWnd();
    ~CFOToolTipsWnd() override;

    using CWnd::Create;
    // FALSE when the window cannot be made.
    virtual int Create(CWnd* pParentWnd, int nStyle);
    // Entries 0 to 8 of the size table; other indices are ignored.
    void SetSize(unsigned long nIndex, unsigned long nValue);
    unsigned long GetSize(unsigned long nIndex) const { return nIndex < 9 ? m_arSizes[nIndex] : 0; }
    void SetParentWindow(CWnd* pWnd) { m_pParentWnd = pWnd; }
    CWnd* GetParentWindow() const { return m_pParentWnd; }
    // Hides and stops every tip.
    void StopAll();

protected:
    unsigned long m_arSizes[9];
    CWnd* m_pParentWnd = nullptr;
    int m_nStyle = 0;
};
