#pragma once
// Open and save dialogs over the common dialog box functions. Filters are
// written "Text files (*.txt)|*.txt|All files (*.*)|*.*||".

#include "framework/Framework.h"
#include "framework/CWnd.h"
#include "framework/CString.h"

#include <commdlg.h>


class MVX_API CFileDialog : public CWnd
{
    DECLARE_DYNAMIC(CFileDialog)
public:
    CFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt = nullptr, LPCTSTR lpszFileName = nullptr,
                DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCTSTR lpszFilter = nullptr,
                CWnd* pParentWnd = nullptr);

    // May be changed before DoModal; with OFN_ALLOWMULTISELECT give
    // lpstrFile a buffer large enough for every name.
    OPENFILENAMEA m_ofn;

    // IDOK or IDCANCEL; 0 when the dialog failed (CommDlgExtendedError says why).
    virtual INT_PTR DoModal();

    CString GetPathName() const;
    CString GetFileName() const;
    CString GetFileExt() const;
    CString GetFileTitle() const;
    BOOL GetReadOnlyPref() const { return (m_ofn.Flags & OFN_READONLY) != 0; }

    // Walk the chosen files (one or many); each is a full path.
    POSITION GetStartPosition() const;
    CString GetNextPathName(POSITION& pos) const;

protected:
    BOOL m_bOpenFileDialog;
    CString m_strFilter;
    CString m_strDefExt;
    CWnd* m_pParentWnd;
    char m_szFileName[MAX_PATH];
    char m_szFileTitle[MAX_PATH];
};
