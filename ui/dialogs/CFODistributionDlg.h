#pragma once
// The distribution dialog: how the selected shapes are spread horizontally
// and vertically. Least form until the dialog is built: it shows no window
// and answers OK with the choices it holds.

#include "framework/CWnd.h"

class MVX_API CFODistributionDlg
{
public:
    explicit CFODistributionDlg(CWnd* pParent = nullptr) : m_pParent(pParent) {}
    virtual ~CFODistributionDlg() {}
    virtual INT_PTR DoModal();

    // 0 none, 1 left, 2 centre, 3 spacing, 4 right.
    int m_nHorzChoice = 0;
    // 0 none, 1 top, 2 centre, 3 spacing, 4 bottom.
    int m_nVertChoice = 0;

protected:
    CWnd* m_pParent;
};
