#include "uikit/CFOPMenuBaseWnd.h"

#include "framework/CWnd.h"
#include "framework/ThreadState.h"

IMPLEMENT_DYNAMIC(CFOPMenuBaseWnd, CObject)
IMPLEMENT_DYNAMIC(CFOPWindowMap, CMapPtrToPtr)

CFOPWindowMap& FOPWindowMap()
{
    static CFOPWindowMap map;
    return map;
}

namespace
{
CFOPMenuBaseWnd* NewestHook(HWND hWnd)
{
    void* hook = nullptr;
    return FOPWindowMap().Lookup(hWnd, hook) ? static_cast<CFOPMenuBaseWnd*>(hook) : nullptr;
}

LRESULT CALLBACK FOPHookedWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    CFOPMenuBaseWnd* hook = NewestHook(hWnd);
    if (!hook)
        return 0;
    if (message == WM_NCDESTROY)
    {
        const WNDPROC chain = hook->m_pHook->pfnChain;
        while (CFOPMenuBaseWnd* h = NewestHook(hWnd))
            h->InstallWnd(static_cast<HWND>(nullptr));
        return ::CallWindowProcA(chain, hWnd, message, wParam, lParam);
    }
    MSG& current = mvx::GetThreadState().lastSentMsg;
    const MSG saved = current;
    current.hwnd = hWnd;
    current.message = message;
    current.wParam = wParam;
    current.lParam = lParam;
    const LRESULT result = hook->WindowProc(message, wParam, lParam);
    current = saved;
    return result;
}
} // namespace

CFOPMenuBaseWnd::CFOPMenuBaseWnd() : m_bUnicode(0), m_pHook(new FOPMenuHookRecord{nullptr, nullptr, nullptr}) {}

CFOPMenuBaseWnd::~CFOPMenuBaseWnd()
{
    if (m_pHook->hWnd)
        InstallWnd(static_cast<HWND>(nullptr));
    delete m_pHook;
}

int CFOPMenuBaseWnd::InstallWnd(HWND hWnd)
{
    if (hWnd)
    {
        // Hooked twice on one window would make its chain a loop.
        if (m_pHook->hWnd)
            InstallWnd(static_cast<HWND>(nullptr));
        m_bUnicode = ::IsWindowUnicode(hWnd);
        CFOPMenuBaseWnd* previous = NewestHook(hWnd);
        m_pHook->pNext = previous;
        FOPWindowMap().SetAt(hWnd, this);
        if (previous)
            m_pHook->pfnChain = previous->m_pHook->pfnChain;
        else
        {
            m_pHook->pfnChain = reinterpret_cast<WNDPROC>(m_bUnicode ? ::GetWindowLongPtrW(hWnd, GWLP_WNDPROC)
                                                                     : ::GetWindowLongPtrA(hWnd, GWLP_WNDPROC));
            ::SetWindowLongPtrA(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&FOPHookedWndProc));
        }
        m_pHook->hWnd = hWnd;
        return TRUE;
    }
    HWND own = m_pHook->hWnd;
    if (!own)
        return TRUE;
    CFOPMenuBaseWnd* newest = NewestHook(own);
    if (newest == this)
    {
        if (m_pHook->pNext)
            FOPWindowMap().SetAt(own, m_pHook->pNext);
        else
        {
            FOPWindowMap().RemoveKey(own);
            const auto chain = reinterpret_cast<LONG_PTR>(m_pHook->pfnChain);
            if (m_bUnicode)
                ::SetWindowLongPtrW(own, GWLP_WNDPROC, chain);
            else
                ::SetWindowLongPtrA(own, GWLP_WNDPROC, chain);
        }
    }
    else
        for (CFOPMenuBaseWnd* h = newest; h; h = h->m_pHook->pNext)
            if (h->m_pHook->pNext == this)
            {
                h->m_pHook->pNext = m_pHook->pNext;
                break;
            }
    m_pHook->pNext = nullptr;
    m_pHook->pfnChain = nullptr;
    m_pHook->hWnd = nullptr;
    return TRUE;
}

int CFOPMenuBaseWnd::InstallWnd(CWnd* pWnd)
{
    return InstallWnd(pWnd ? pWnd->m_hWnd : static_cast<HWND>(nullptr));
}

LRESULT CFOPMenuBaseWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (m_pHook->pNext)
        return m_pHook->pNext->WindowProc(message, wParam, lParam);
    if (!m_pHook->pfnChain)
        return 0;
    return ::CallWindowProcA(m_pHook->pfnChain, m_pHook->hWnd, message, wParam, lParam);
}

LRESULT CFOPMenuBaseWnd::Default()
{
    // The base procedure: called from an override, the virtual one would
    // come back to its caller.
    const MSG& m = mvx::GetThreadState().lastSentMsg;
    return CFOPMenuBaseWnd::WindowProc(m.message, m.wParam, m.lParam);
}
