#pragma once
// The modeless status dialog of a print job, and the abort procedure that
// keeps it answering while the spooler is busy.

#include "framework/CDialog.h"

class MVX_API CPrintingDialog : public CDialog
{
public:
    // Created at once from the framework's printing-status template; the
    // thread's job starts not cancelled.
    explicit CPrintingDialog(CWnd* pParent);
    ~CPrintingDialog() override;
    // The application's name as the title, centred.
    BOOL OnInitDialog() override;
    // Cancels the job; the dialog stays until the job has ended.
    void OnCancel() override;

    // Fills in the document, printer and port, and shows the dialog.
    void ShowJob(LPCTSTR pszDocName, LPCTSTR pszPrinter, LPCTSTR pszPort);
    // The page being printed.
    void ShowPage(UINT nPage);
};

// The abort procedure of a job with a printing dialog: passes the thread's
// messages on; FALSE once the user has cancelled.
MVX_API BOOL CALLBACK AfxPrintAbortProc(HDC hDC, int nCode);
