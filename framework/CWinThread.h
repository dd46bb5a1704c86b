#pragma once
// A thread of the module: a worker running one function, or a thread with
// its own message loop. The application object is the main thread's.

#include "framework/Framework.h"
#include "framework/CCmdTarget.h"

class CWnd;

typedef UINT(__cdecl* AFX_THREADPROC)(LPVOID);

class MVX_API CWinThread : public CCmdTarget
{
    DECLARE_DYNAMIC(CWinThread)
public:
    CWinThread();
    CWinThread(AFX_THREADPROC pfnThreadProc, LPVOID pParam);
    virtual ~CWinThread();

    CWnd* m_pMainWnd;
    CWnd* m_pActiveWnd;
    // The object deletes itself when its thread ends.
    BOOL m_bAutoDelete;
    HANDLE m_hThread;
    DWORD m_nThreadID;
    LPVOID m_pThreadParams;
    AFX_THREADPROC m_pfnThreadProc;

    operator HANDLE() const { return m_hThread; }

    BOOL CreateThread(DWORD dwCreateFlags = 0, UINT nStackSize = 0, LPSECURITY_ATTRIBUTES lpSecurityAttrs = nullptr);
    int GetThreadPriority() { return ::GetThreadPriority(m_hThread); }
    BOOL SetThreadPriority(int nPriority) { return ::SetThreadPriority(m_hThread, nPriority); }
    DWORD SuspendThread() { return ::SuspendThread(m_hThread); }
    DWORD ResumeThread() { return ::ResumeThread(m_hThread); }
    BOOL PostThreadMessage(UINT message, WPARAM wParam, LPARAM lParam)
    {
        return ::PostThreadMessageA(m_nThreadID, message, wParam, lParam);
    }

    // The active window when one is set, else the main window.
    virtual CWnd* GetMainWnd();

    virtual BOOL InitInstance();
    virtual int ExitInstance();
    // The message loop: idle work while the queue is empty, then messages
    // until WM_QUIT; answers ExitInstance's result.
    virtual int Run();
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    // A message of a dialog box or menu loop (code, as a message filter
    // hook gets it); TRUE when it was handled. Nothing by default.
    virtual BOOL ProcessMessageFilter(int code, LPMSG lpMsg);
    // One message from the queue; FALSE on WM_QUIT.
    virtual BOOL PumpMessage();
    // Idle work for the lCount-th call since the last message; TRUE asks
    // for more calls.
    virtual BOOL OnIdle(LONG lCount);
    virtual BOOL IsIdleMessage(MSG* pMsg);
    // Deletes the object when it deletes itself.
    virtual void Delete();

private:
    friend struct MvxThreadStart;
    POINT m_ptCursorLast;
    UINT m_nMsgLast;
};

// The thread object of the calling thread; the application object on a
// thread the module did not start.
MVX_API CWinThread* AfxGetThread();
MVX_API CWnd* AfxGetMainWnd();
MVX_API CWinThread* AfxBeginThread(AFX_THREADPROC pfnThreadProc, LPVOID pParam, int nPriority = THREAD_PRIORITY_NORMAL,
                                   UINT nStackSize = 0, DWORD dwCreateFlags = 0,
                                   LPSECURITY_ATTRIBUTES lpSecurityAttrs = nullptr);
MVX_API CWinThread* AfxBeginThread(CRuntimeClass* pThreadClass, int nPriority = THREAD_PRIORITY_NORMAL,
                                   UINT nStackSize = 0, DWORD dwCreateFlags = 0,
                                   LPSECURITY_ATTRIBUTES lpSecurityAttrs = nullptr);
// Ends the calling thread, which the module started.
MVX_API void AfxEndThread(UINT nExitCode, BOOL bDelete = TRUE);
