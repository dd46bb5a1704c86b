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

#include <commdlg.h>

class CWnd;
class CDC;
class CPrintDialog;
class CException;
class CDocManager;
class CDocTemplate;
class CDocument;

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

    // Printer selection. The application owns m_hDevMode and m_hDevNames
    // (global memory, freed with the application); null until a printer
    // is chosen or the default one is asked for.
    HGLOBAL m_hDevMode;
    HGLOBAL m_hDevNames;
    // Preview pages (1 or 2); 0 leaves the choice to the view.
    int m_nNumPreviewPages;

    // Takes hDevNames and hDevMode as the current printer, freeing the
    // handles held before when bFreeOld is set.
    void SelectPrinter(HANDLE hDevNames, HANDLE hDevMode, BOOL bFreeOld = TRUE);
    // The default printer's handles (still the application's) in pPrintDlg;
    // FALSE when there is no printer.
    BOOL GetPrinterDeviceDefaults(PRINTDLGA* pPrintDlg);
    // A printer context for the current printer attached to dc; the caller
    // deletes it.
    BOOL CreatePrinterDC(CDC& dc);
    // Shows pPD over the current printer and keeps what the user chose.
    virtual INT_PTR DoPrintDialog(CPrintDialog* pPD);
    void OnFilePrintSetup();
    // With bForceDefaults, or without a printer yet, asks the spooler for
    // the default printer.
    void UpdatePrinterSelection(BOOL bForceDefaults);

    // Documents. The manager is made with the first template; the
    // application deletes it, and it deletes its templates.
    CDocManager* m_pDocManager;
    void AddDocTemplate(CDocTemplate* pTemplate);
    POSITION GetFirstDocTemplatePosition() const;
    CDocTemplate* GetNextDocTemplate(POSITION& pos) const;
    int GetOpenDocumentCount();
    virtual CDocument* OpenDocumentFile(LPCTSTR lpszFileName);
    BOOL DoPromptFileName(CString& fileName, UINT nIDSTitle, DWORD lFlags, BOOL bOpenFileDialog,
                          CDocTemplate* pTemplate);
    // Commands an application maps to ID_FILE_NEW and ID_FILE_OPEN.
    void OnFileNew();
    void OnFileOpen();
    virtual BOOL SaveAllModified();
    void CloseAllDocuments(BOOL bEndSession);
    // Idle work of the main thread: the main window's command states and
    // the documents' idle work first, the temporary objects next.
    BOOL OnIdle(LONG lCount) override;
    // Help for a context (HID_BASE_COMMAND + command id and the like) from
    // the help file.
    virtual void WinHelp(DWORD_PTR dwData, UINT nCmd = HELP_CONTEXT);

    // Reports an exception that escaped a window's message handler: the
    // command-failure text for a menu command, the internal-failure text
    // otherwise; a failed creation answers -1, a failed paint validates.
    virtual LRESULT ProcessWndProcException(CException* e, const MSG* pMsg);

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
