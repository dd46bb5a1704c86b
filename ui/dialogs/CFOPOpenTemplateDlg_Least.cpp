#include "ui/dialogs/CFOPOpenTemplateDlg.h"

#include "framework/CFileDialog.h"

INT_PTR CFOPOpenTemplateDlg::DoModal()
{
    CFileDialog dlg(TRUE, "tmf", nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST,
                    "Template files (*.tmf;*.tfm)|*.tmf;*.tfm|All files (*.*)|*.*||", m_pParent);
    if (dlg.DoModal() != IDOK)
        return IDCANCEL;
    m_strTemplateFile = dlg.GetPathName();
    return m_strTemplateFile.IsEmpty() ? IDCANCEL : IDOK;
}
