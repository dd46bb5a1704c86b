#pragma once
// The rename dialog ("Rename"): one name, filled by the caller before
// DoModal and read back after OK. Least form until the dialog is built
// (CFORenameDlg_Least.cpp): it shows no window and answers OK with the name
// it holds.

#include "framework/CString.h"
#include "framework/CWnd.h"

class MVX_API CFORenameDlg
{
public:
    explicit CFORenameDlg(CWnd* pParent = nullptr) : m_pParent(pParent) {}
    virtual ~CFORenameDlg() {}
    virtual INT_PTR DoModal();

    CString m_strName;

protected:
    CWnd* m_pParent;
};
