#pragma once
// The regular-polygon dialog (the "Insert" template of the table dialog):
// the number of corners, the star ratio in percent, two header flags the
// polygon does not use and the star flag. Least form until the dialog is
// built: it shows no window and answers OK with the values it holds.

#include "framework/CWnd.h"

class MVX_API CFOMultiPolySetDlg
{
public:
    explicit CFOMultiPolySetDlg(CWnd* pParent = nullptr) : m_pParent(pParent) {}
    virtual ~CFOMultiPolySetDlg() {}
    virtual INT_PTR DoModal();

    // 3 to 20.
    int m_nSides = 5;
    // -100 to 100.
    int m_nRatio = 50;
    int m_bColHeader = 0;
    int m_bRowHeader = 0;
    int m_bStart = 1;

protected:
    CWnd* m_pParent;
};
