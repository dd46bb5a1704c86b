#pragma once
// The new-template dialog. Least form until the template dialog is built:
// the common save dialog over template files; after OK m_strPath holds the
// full path of the new ".tfm" file and m_strName its title. The
// description is left as the caller put it.

#include "framework/CString.h"
#include "framework/CWnd.h"

class MVX_API CFOPNewTemplateDlg
{
public:
    explicit CFOPNewTemplateDlg(CWnd* pParent = nullptr) : m_pParent(pParent) {}
    virtual ~CFOPNewTemplateDlg() {}
    // IDOK with a path chosen, IDCANCEL otherwise.
    virtual INT_PTR DoModal();

    CString m_strName;
    CString m_strDescription;
    CString m_strPath;

protected:
    CWnd* m_pParent;
};
