#pragma once
// The template chooser. Least form until the template dialog is built: the
// common open dialog over template files; after OK m_strTemplateFile holds
// the chosen path.

#include "framework/CString.h"
#include "framework/CWnd.h"

class MVX_API CFOPOpenTemplateDlg
{
public:
    explicit CFOPOpenTemplateDlg(CWnd* pParent = nullptr) : m_pParent(pParent) {}
    virtual ~CFOPOpenTemplateDlg() {}
    // IDOK with a path chosen, IDCANCEL otherwise.
    virtual INT_PTR DoModal();

    CString m_strTemplateFile;

protected:
    CWnd* m_pParent;
};
