#include "uikit/CFOPMenuDialog.h"

#include "uikit/CFOPMenuTheme.h"

IMPLEMENT_DYNCREATE(CFOPMenuDialog, CDialog)

BEGIN_MESSAGE_MAP(CFOPMenuDialog, CDialog)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CFOPMenuDialog::CFOPMenuDialog() : m_pMenuTheme(nullptr), m_nTemplateID(0) {}

CFOPMenuDialog::CFOPMenuDialog(UINT nIDTemplate, CWnd* pParentWnd, UINT)
    : CDialog(nIDTemplate, pParentWnd), m_pMenuTheme(nullptr), m_nTemplateID(nIDTemplate)
{
}

CFOPMenuDialog::CFOPMenuDialog(LPCTSTR lpszTemplateName, CWnd* pParentWnd, UINT)
    : CDialog(lpszTemplateName, pParentWnd), m_pMenuTheme(nullptr), m_nTemplateID(0)
{
}

CFOPMenuDialog::~CFOPMenuDialog()
{
    delete m_pMenuTheme;
}

BOOL CFOPMenuDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    delete m_pMenuTheme;
    m_pMenuTheme = new CFOPMenuTheme(0);
    m_pMenuTheme->InstallWnd(this);
    return TRUE;
}

BOOL CFOPMenuDialog::SetMenuImageRes(UINT nID)
{
    return m_pMenuTheme ? m_pMenuTheme->InsertToolBarRes(nID, TRUE) : FALSE;
}

void CFOPMenuDialog::OnDestroy()
{
    delete m_pMenuTheme;
    m_pMenuTheme = nullptr;
    CWnd::OnDestroy();
}
