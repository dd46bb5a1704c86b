#include "ui/dialogs/CFOPNewTemplateDlg.h"

#include "framework/CFileDialog.h"

INT_PTR CFOPNewTemplateDlg::DoModal()
{
    CFileDialog dlg(FALSE, "tfm", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                    "Template files (*.tfm)|*.tfm|All files (*.*)|*.*||", m_pParent);
    if (dlg.DoModal() != IDOK)
        return IDCANCEL;
    m_strPath = dlg.GetPathName();
    m_strName = dlg.GetFileTitle();
    return m_strPath.IsEmpty() ? IDCANCEL : IDOK;
}
