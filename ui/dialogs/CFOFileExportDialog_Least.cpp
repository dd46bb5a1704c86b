#include "ui/dialogs/CFOFileExportDialog.h"

CFOFileExportDialog::CFOFileExportDialog(const CString& strTitle, const CString& strFilter,
                                         const CString& strFileName)
    : CFileDialog(FALSE, nullptr, strFileName, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, strFilter),
      m_strTitle(strTitle)
{
    m_ofn.lpstrTitle = m_strTitle;
}
