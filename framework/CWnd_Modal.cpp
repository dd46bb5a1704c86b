// The modal message loop of CWnd.
#include "framework/CWnd.h"

#include "framework/CWinThread.h"

namespace {

// One message through the thread's pre-translation, or through the window
// tree when the module has no thread object here.
BOOL PumpOne()
{
    if (CWinThread* thread = AfxGetThread())
        return thread->PumpMessage();
    MSG msg;
    if (!::GetMessageA(&msg, nullptr, 0, 0))
        return FALSE;
    if (!CWnd::WalkPreTranslateTree(nullptr, &msg)) {
        ::TranslateMessage(&msg);
        ::DispatchMessageA(&msg);
    }
    return TRUE;
}

} // namespace

int CWnd::RunModalLoop(DWORD)
{
    m_nFlags |= WF_MODALLOOP | WF_CONTINUEMODAL;
    if (!(GetStyle() & WS_VISIBLE))
        ::ShowWindow(m_hWnd, SW_SHOWNORMAL);
    HWND self = m_hWnd;
    BOOL idle = TRUE;
    LONG idleCount = 0;
    MSG peek;
    for (;;) {
        while (idle && !::PeekMessageA(&peek, nullptr, 0, 0, PM_NOREMOVE)) {
            if (HWND parent = ::GetParent(self))
                ::SendMessageA(parent, WM_ENTERIDLE, MSGF_DIALOGBOX, reinterpret_cast<LPARAM>(self));
            if (!::SendMessageA(self, WM_KICKIDLE, MSGF_DIALOGBOX, idleCount++))
                idle = FALSE;
        }
        do {
            if (!ContinueModal())
                goto done;
            if (!PumpOne()) {
                // WM_QUIT belongs to the outer loop.
                ::PostQuitMessage(0);
                m_nFlags &= ~WF_MODALLOOP;
                return -1;
            }
            if (!ContinueModal())
                goto done;
            if (peek.message != WM_PAINT && peek.message != 0x0118) {
                idle = TRUE;
                idleCount = 0;
            }
        } while (::PeekMessageA(&peek, nullptr, 0, 0, PM_NOREMOVE));
    }
done:
    m_nFlags &= ~WF_MODALLOOP;
    return m_nModalResult;
}

BOOL CWnd::ContinueModal()
{
    return (m_nFlags & WF_CONTINUEMODAL) != 0;
}

void CWnd::EndModalLoop(int nResult)
{
    m_nModalResult = nResult;
    if (m_nFlags & WF_CONTINUEMODAL) {
        m_nFlags &= ~WF_CONTINUEMODAL;
        // Wakes the loop should it wait in GetMessage.
        ::PostMessageA(m_hWnd, WM_NULL, 0, 0);
    }
}
