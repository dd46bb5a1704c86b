#pragma once
// The insert-table dialog ("Insert"): rows, columns, the row and column
// headers and the start flag. Least form until the dialog is built: it
// shows no window and answers OK with the values it holds, so that a caller
// fills them before and reads them after.

#include "framework/CWnd.h"

class MVX_API CFOTableSetDlg
{
public:
    explicit CFOTableSetDlg(CWnd* pParent = nullptr) : m_pParent(pParent) {}
    virtual ~CFOTableSetDlg() {}
    virtual INT_PTR DoModal();

    // 1 to 20.
    int m_nRows = 3;
    // 1 to 40.
    int m_nCols = 5;
    int m_bColHeader = 0;
    int m_bRowHeader = 0;
    int m_bStart = 1;

protected:
    CWnd* m_pParent;
};
