#include "model/CFOCloneThread.h"

#include "model/CFODataModel.h"

IMPLEMENT_DYNAMIC(CFOCloneThread, CWinThread)

BEGIN_MESSAGE_MAP(CFOCloneThread, CWinThread)
END_MESSAGE_MAP()

namespace {

const char kRefreshClass[] = "MvxCloneRefresh";
const UINT kRefreshMsg = WM_APP + 0x4C;

void RegisterRefreshClass(WNDPROC pfn)
{
    WNDCLASSA wc = {};
    if (::GetClassInfoA(::GetModuleHandleA(nullptr), kRefreshClass, &wc))
        return;
    wc.lpfnWndProc = pfn;
    wc.hInstance = ::GetModuleHandleA(nullptr);
    wc.lpszClassName = kRefreshClass;
    ::RegisterClassA(&wc);
}

} // namespace

CFOCloneThread::CFOCloneThread(CFODataModel* pModel)
    : m_nReserved(0), m_bRunning(1), m_pModel(pModel), m_hRefreshWnd(nullptr),
      m_nModelThreadId(::GetCurrentThreadId())
{
    RegisterRefreshClass(RefreshProc);
    m_hRefreshWnd = ::CreateWindowExA(0, kRefreshClass, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                      ::GetModuleHandleA(nullptr), nullptr);
    if (m_hRefreshWnd)
        ::SetWindowLongPtrA(m_hRefreshWnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

CFOCloneThread::~CFOCloneThread()
{
    // The window's pointer is taken by exchange: a refresh still queued
    // then finds none. Only the model's thread may destroy the window.
    HWND hWnd = m_hRefreshWnd;
    if (!hWnd)
        return;
    ::SetWindowLongPtrA(hWnd, GWLP_USERDATA, 0);
    if (::GetCurrentThreadId() == m_nModelThreadId)
        ::DestroyWindow(hWnd);
    else
        ::PostMessageA(hWnd, WM_CLOSE, 0, 0);
}

LRESULT CALLBACK CFOCloneThread::RefreshProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    if (nMsg == kRefreshMsg) {
        CFOCloneThread* pThread =
            reinterpret_cast<CFOCloneThread*>(::SetWindowLongPtrA(hWnd, GWLP_USERDATA, 0));
        if (pThread) {
            pThread->m_hRefreshWnd = nullptr;
            pThread->SplitMe();
        }
        ::DestroyWindow(hWnd);
        return 0;
    }
    return ::DefWindowProcA(hWnd, nMsg, wParam, lParam);
}

BOOL CFOCloneThread::InitInstance()
{
    m_bAutoDelete = TRUE;
    if (::GetCurrentThreadId() == m_nModelThreadId) {
        SplitMe();
        return TRUE;
    }
    // The model takes no locks: its clones are refreshed on its own thread.
    // The object lives on while its message loop runs, so the pointer
    // stays good until the refresh has run.
    if (!m_hRefreshWnd || !::PostMessageA(m_hRefreshWnd, kRefreshMsg, 0, 0))
        m_bRunning = 0;
    return TRUE;
}

int CFOCloneThread::ExitInstance()
{
    return CWinThread::ExitInstance();
}

void CFOCloneThread::SplitMe()
{
    if (m_pModel) {
        m_pModel->UpdateAllClones();
        m_pModel->EndClone();
    }
    m_bRunning = 0;
}
