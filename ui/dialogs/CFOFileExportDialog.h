#pragma once
// The save dialog of the export commands: hide read-only, prompt before
// overwriting, no default extension. Least form (CFOFileExportDialog_Least.cpp)
// until the settings dialogs are built.

#include "framework/CFileDialog.h"

class MVX_API CFOFileExportDialog : public CFileDialog
{
public:
    // The filter as "description|pattern|...".
    CFOFileExportDialog(const CString& strTitle, const CString& strFilter, const CString& strFileName);

protected:
    CString m_strTitle;
};
