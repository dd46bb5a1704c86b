#pragma once
// The module's application object: its names and paths, the wait cursor,
// message boxes and the profile. The module makes one; AfxGetApp finds it.
//
// Profile: without a registry key the values live in the INI file named by
// m_pszProfileName (the module's name with .INI, which the platform looks
// for in the Windows folder unless the name carries a path). After
// SetRegistryKey they live under HKEY_CURRENT_USER\Software\<key>\<profile
// name>\<section>, the profile name then being the application's name.

#include "framework/Framework.h"
#include "framework/CString.h"
#include "framework/CWinThread.h"

class CWnd;

class MVX_API CWinApp : public CWinThread
{
    DECLARE_DYNAMIC(CWinApp)
public:
    // Without a name the application's title string is used, else the
    // module's file title.
    explicit CWinApp(LPCTSTR lpszAppName = nullptr);
    virtual ~CWinApp();

    // Owned by the application object (heap copies, freed with free()); a
    // caller that replaces one frees the old text and stores a _strdup copy.
    LPCTSTR m_pszAppName;
    LPCTSTR m_pszExeName;
    LPCTSTR m_pszHelpFilePath;
    LPCTSTR m_pszProfileName;
    LPCTSTR m_pszRegistryKey;
    HINSTANCE m_hInstance;

    BOOL InitInstance() override;
    int ExitInstance() override;

    // Counted: the arrow comes back with the last EndWaitCursor.
    void BeginWaitCursor() { DoWaitCursor(1); }
    void EndWaitCursor() { DoWaitCursor(-1); }
    // 1 adds a level, -1 removes one, 0 shows the wait cursor again when a
    // level is open (after something else changed the cursor).
    virtual void DoWaitCursor(int nCode);

    void SetRegistryKey(LPCTSTR lpszRegistryKey);
    void SetRegistryKey(UINT nIDRegistryKey);
    // The key of the application or of one section (created when missing),
    // or null without a registry key; the caller closes it.
    HKEY GetAppRegistryKey();
    HKEY GetSectionKey(LPCTSTR lpszSection);

    UINT GetProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nDefault);
    BOOL WriteProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nValue);
    CString GetProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszDefault = nullptr);
    // A null entry removes the whole section, a null value the entry.
    BOOL WriteProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszValue);

    // Every message box of the module goes through here.
    virtual int DoMessageBox(LPCTSTR lpszPrompt, UINT nType, UINT nIDPrompt);

protected:
    int m_nWaitCursorCount;
    HCURSOR m_hcurWaitCursorRestore;

private:
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;
};

MVX_API CWinApp* AfxGetApp();
MVX_API LPCTSTR AfxGetAppName();
MVX_API int AfxMessageBox(LPCTSTR lpszText, UINT nType = MB_OK, UINT nIDHelp = 0);
// The prompt is the module's string resource nIDPrompt; nIDHelp -1 means
// the prompt's id.
MVX_API int AfxMessageBox(UINT nIDPrompt, UINT nType = MB_OK, UINT nIDHelp = static_cast<UINT>(-1));
