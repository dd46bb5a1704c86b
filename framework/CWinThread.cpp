#include "framework/CWinThread.h"

#include "framework/CWinApp.h"
#include "framework/CWnd.h"
#include "framework/HandleMap.h"
#include "framework/ThreadState.h"

#include <process.h>

IMPLEMENT_DYNAMIC(CWinThread, CCmdTarget)

CWinThread::CWinThread() : CWinThread(nullptr, nullptr) {}

CWinThread::CWinThread(AFX_THREADPROC pfnThreadProc, LPVOID pParam)
    : m_pMainWnd(nullptr), m_pActiveWnd(nullptr), m_bAutoDelete(TRUE), m_hThread(nullptr), m_nThreadID(0),
      m_pThreadParams(pParam), m_pfnThreadProc(pfnThreadProc), m_ptCursorLast{-1, -1}, m_nMsgLast(0)
{
}

CWinThread::~CWinThread()
{
    if (m_hThread)
        ::CloseHandle(m_hThread);
    mvx::ThreadState& st = mvx::GetThreadState();
    if (st.pCurrentWinThread == this)
        st.pCurrentWinThread = nullptr;
}

struct MvxThreadStart
{
    static unsigned __stdcall Entry(void* p)
    {
        CWinThread* t = static_cast<CWinThread*>(p);
        mvx::GetThreadState().pCurrentWinThread = t;
        UINT code;
        if (t->m_pfnThreadProc) {
            code = t->m_pfnThreadProc(t->m_pThreadParams);
        } else if (!t->InitInstance()) {
            code = static_cast<UINT>(t->ExitInstance());
        } else {
            code = static_cast<UINT>(t->Run());
        }
        AfxEndThread(code, TRUE);
        return code;
    }
};

BOOL CWinThread::CreateThread(DWORD dwCreateFlags, UINT nStackSize, LPSECURITY_ATTRIBUTES lpSecurityAttrs)
{
    if (m_hThread)
        return FALSE;
    unsigned id = 0;
    // Suspended until the handle is stored: the thread may end (and delete
    // this object) as soon as it runs.
    uintptr_t h = _beginthreadex(lpSecurityAttrs, nStackSize, &MvxThreadStart::Entry, this, CREATE_SUSPENDED, &id);
    if (!h)
        return FALSE;
    m_hThread = reinterpret_cast<HANDLE>(h);
    m_nThreadID = id;
    if (!(dwCreateFlags & CREATE_SUSPENDED))
        ::ResumeThread(m_hThread);
    return TRUE;
}

CWnd* CWinThread::GetMainWnd()
{
    return m_pActiveWnd ? m_pActiveWnd : m_pMainWnd;
}

BOOL CWinThread::InitInstance()
{
    return FALSE;
}

int CWinThread::ExitInstance()
{
    return static_cast<int>(mvx::GetThreadState().msgCur.wParam);
}

BOOL CWinThread::IsIdleMessage(MSG* pMsg)
{
    // Mouse moves that do not move and the caret's blink do not end idle
    // time.
    if (pMsg->message == WM_MOUSEMOVE || pMsg->message == WM_NCMOUSEMOVE) {
        if (m_ptCursorLast.x == pMsg->pt.x && m_ptCursorLast.y == pMsg->pt.y && pMsg->message == m_nMsgLast)
            return FALSE;
        m_ptCursorLast = pMsg->pt;
        m_nMsgLast = pMsg->message;
        return TRUE;
    }
    return pMsg->message != WM_PAINT && pMsg->message != 0x0118;
}

BOOL CWinThread::PumpMessage()
{
    MSG& msg = mvx::GetThreadState().msgCur;
    if (!::GetMessageA(&msg, nullptr, 0, 0))
        return FALSE;
    if (!PreTranslateMessage(&msg)) {
        ::TranslateMessage(&msg);
        ::DispatchMessageA(&msg);
    }
    return TRUE;
}

BOOL CWinThread::PreTranslateMessage(MSG* pMsg)
{
    CWnd* main = GetMainWnd();
    // Tested here, not through GetSafeHwnd: a member call on a null main
    // window would let the compiler drop the test below.
    if (CWnd::WalkPreTranslateTree(main ? main->m_hWnd : nullptr, pMsg))
        return TRUE;
    // A window outside the main window's tree still lets the main window
    // see the message.
    if (main && main->m_hWnd && pMsg->hwnd) {
        HWND top = pMsg->hwnd;
        while (::GetParent(top) && (::GetWindowLongPtrA(top, GWL_STYLE) & WS_CHILD))
            top = ::GetParent(top);
        if (top != main->m_hWnd)
            return main->PreTranslateMessage(pMsg);
    }
    return FALSE;
}

BOOL CWinThread::ProcessMessageFilter(int, LPMSG)
{
    return FALSE;
}

BOOL CWinThread::OnIdle(LONG lCount)
{
    if (lCount <= 0) {
        CWnd* main = GetMainWnd();
        if (main && main->m_hWnd && ::IsWindowVisible(main->m_hWnd) && !::IsIconic(main->m_hWnd)) {
            AfxCallWndProc(main, main->m_hWnd, WM_IDLEUPDATECMDUI, TRUE, 0);
            main->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE, TRUE);
        }
    }
    if (lCount >= 0)
        mvx::DeleteTempMaps();
    return lCount < 0;
}

int CWinThread::Run()
{
    BOOL idle = TRUE;
    LONG idleCount = 0;
    MSG peek;
    for (;;) {
        while (idle && !::PeekMessageA(&peek, nullptr, 0, 0, PM_NOREMOVE)) {
            if (!OnIdle(idleCount++))
                idle = FALSE;
        }
        do {
            if (!PumpMessage())
                return ExitInstance();
            if (IsIdleMessage(&mvx::GetThreadState().msgCur)) {
                idle = TRUE;
                idleCount = 0;
            }
        } while (::PeekMessageA(&peek, nullptr, 0, 0, PM_NOREMOVE));
    }
}

void CWinThread::Delete()
{
    if (m_bAutoDelete)
        delete this;
}

CWinThread* AfxGetThread()
{
    CWinThread* t = mvx::GetThreadState().pCurrentWinThread;
    return t ? t : AfxGetApp();
}

CWnd* AfxGetMainWnd()
{
    CWinThread* t = AfxGetThread();
    return t ? t->GetMainWnd() : nullptr;
}

CWinThread* AfxBeginThread(AFX_THREADPROC pfnThreadProc, LPVOID pParam, int nPriority, UINT nStackSize,
                           DWORD dwCreateFlags, LPSECURITY_ATTRIBUTES lpSecurityAttrs)
{
    if (!pfnThreadProc)
        return nullptr;
    CWinThread* t = new CWinThread(pfnThreadProc, pParam);
    if (!t->CreateThread(dwCreateFlags | CREATE_SUSPENDED, nStackSize, lpSecurityAttrs)) {
        t->Delete();
        return nullptr;
    }
    t->SetThreadPriority(nPriority);
    if (!(dwCreateFlags & CREATE_SUSPENDED))
        t->ResumeThread();
    return t;
}

CWinThread* AfxBeginThread(CRuntimeClass* pThreadClass, int nPriority, UINT nStackSize, DWORD dwCreateFlags,
                           LPSECURITY_ATTRIBUTES lpSecurityAttrs)
{
    if (!pThreadClass || !pThreadClass->IsDerivedFrom(RUNTIME_CLASS(CWinThread)))
        return nullptr;
    CWinThread* t = static_cast<CWinThread*>(pThreadClass->CreateObject());
    if (!t)
        return nullptr;
    if (!t->CreateThread(dwCreateFlags | CREATE_SUSPENDED, nStackSize, lpSecurityAttrs)) {
        t->Delete();
        return nullptr;
    }
    t->SetThreadPriority(nPriority);
    if (!(dwCreateFlags & CREATE_SUSPENDED))
        t->ResumeThread();
    return t;
}

void AfxEndThread(UINT nExitCode, BOOL bDelete)
{
    mvx::ThreadState& st = mvx::GetThreadState();
    CWinThread* t = st.pCurrentWinThread;
    if (t && bDelete)
        t->Delete();
    st.pCurrentWinThread = nullptr;
    mvx::ReleaseThreadMaps();
    _endthreadex(nExitCode);
}
