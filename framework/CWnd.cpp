#include "framework/CWnd.h"

#include "framework/CWinApp.h"

#include "framework/CDC.h"
#include "framework/CException.h"
#include "framework/COleDropTarget.h"
#include "framework/CWinThread.h"
#include "framework/HandleMap.h"
#include "framework/ThreadState.h"

namespace {

void ReleaseWnd(CWnd* p)
{
    p->m_hWnd = nullptr;
}

using WndMap = mvx::HandleMap<CWnd, ReleaseWnd>;

// The former window procedure travels with the window too, so that a window
// whose object is gone still gets its own processing.
const char kSuperProp[] = "MvxSuperProc";

WNDPROC WndProcOf(HWND h)
{
    return reinterpret_cast<WNDPROC>(::GetWindowLongPtrA(h, GWLP_WNDPROC));
}

bool IsImeWindow(HWND h)
{
    char name[32];
    if (!::GetClassNameA(h, name, sizeof name))
        return false;
    return lstrcmpiA(name, "IME") == 0 || lstrcmpiA(name, "MSCTFIME UI") == 0;
}

LRESULT CALLBACK CbtFilterHook(int code, WPARAM wParam, LPARAM lParam)
{
    mvx::ThreadState& st = mvx::GetThreadState();
    if (code == HCBT_CREATEWND && st.pWndInit) {
        HWND hWnd = reinterpret_cast<HWND>(wParam);
        if (!IsImeWindow(hWnd)) {
            CWnd* p = st.pWndInit;
            st.pWndInit = nullptr;
            // Attached before WM_NCCREATE: the object sees every message.
            mvx::SubclassCreated(p, hWnd);
        }
    }
    return ::CallNextHookEx(st.hHookCbt, code, wParam, lParam);
}

} // namespace

void mvx::HookWindowCreate(CWnd* pWnd)
{
    mvx::ThreadState& st = mvx::GetThreadState();
    if (!st.hHookCbt)
        st.hHookCbt = ::SetWindowsHookExA(WH_CBT, CbtFilterHook, nullptr, ::GetCurrentThreadId());
    st.pWndInit = pWnd;
}

// TRUE when the hook took the object.
BOOL mvx::UnhookWindowCreate(CWnd* pWnd)
{
    mvx::ThreadState& st = mvx::GetThreadState();
    BOOL taken = st.pWndInit != pWnd;
    if (st.pWndInit == pWnd)
        st.pWndInit = nullptr;
    if (st.hHookCbt && !st.pWndInit) {
        ::UnhookWindowsHookEx(st.hHookCbt);
        st.hHookCbt = nullptr;
    }
    return taken;
}

BOOL mvx::SubclassCreated(CWnd* pWnd, HWND hWnd)
{
    return pWnd->SubclassHandle(hWnd);
}

IMPLEMENT_DYNCREATE(CWnd, CCmdTarget)

// Windows of the platform's own insert-after values; never in a map.
const CWnd CWnd::wndTop;
const CWnd CWnd::wndBottom;
const CWnd CWnd::wndTopMost;
const CWnd CWnd::wndNoTopMost;

namespace {
// The statics are built empty and given their values once; HWND_TOP is null
// already.
struct InsertAfterInit {
    InsertAfterInit()
    {
        const_cast<CWnd&>(CWnd::wndBottom).m_hWnd = HWND_BOTTOM;
        const_cast<CWnd&>(CWnd::wndTopMost).m_hWnd = HWND_TOPMOST;
        const_cast<CWnd&>(CWnd::wndNoTopMost).m_hWnd = HWND_NOTOPMOST;
    }
} g_insertAfterInit;
} // namespace

CWnd::CWnd()
    : m_hWnd(nullptr), m_nFlags(0), m_pDropTarget(nullptr), m_nModalResult(0), m_pfnSuper(nullptr),
      m_hWndOwner(nullptr)
{
}

CWnd::~CWnd()
{
    if (m_hWnd && ::IsWindow(m_hWnd) && FromHandlePermanent(m_hWnd) == this && WndProcOf(m_hWnd) == AfxWndProc)
        CWnd::DestroyWindow();
    else
        Detach();
}

HWND CWnd::GetSafeHwnd() const
{
    return mvx::IsNullThis(this) ? nullptr : m_hWnd;
}

CWnd* PASCAL CWnd::FromHandle(HWND hWnd)
{
    WndMap* map = WndMap::ForThread();
    if (!map)
        return nullptr;
    return map->FromHandle(hWnd, [hWnd] {
        CWnd* p = new CWnd;
        p->m_hWnd = hWnd;
        return p;
    });
}

CWnd* PASCAL CWnd::FromHandlePermanent(HWND hWnd)
{
    WndMap* map = WndMap::ForThread();
    return map ? map->LookupPermanent(hWnd) : nullptr;
}

void PASCAL CWnd::DeleteTempMap()
{
    if (WndMap* map = WndMap::ForThread())
        map->DeleteTemp();
}

BOOL CWnd::Attach(HWND hWndNew)
{
    ASSERT(m_hWnd == nullptr);
    if (!hWndNew)
        return FALSE;
    m_hWnd = hWndNew;
    if (WndMap* map = WndMap::ForThread())
        map->SetPermanent(hWndNew, this);
    return TRUE;
}

HWND CWnd::Detach()
{
    HWND h = m_hWnd;
    if (h)
        if (WndMap* map = WndMap::ForThread())
            map->Remove(h, this);
    m_hWnd = nullptr;
    return h;
}

BOOL CWnd::SubclassHandle(HWND hWnd)
{
    if (!Attach(hWnd))
        return FALSE;
    PreSubclassWindow();
    WNDPROC old = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtrA(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&AfxWndProc)));
    if (old != AfxWndProc) {
        m_pfnSuper = old;
        ::SetPropA(hWnd, kSuperProp, reinterpret_cast<HANDLE>(old));
    }
    return TRUE;
}

BOOL CWnd::SubclassWindow(HWND hWnd)
{
    if (!hWnd || !::IsWindow(hWnd) || m_hWnd || FromHandlePermanent(hWnd))
        return FALSE;
    return SubclassHandle(hWnd);
}

BOOL CWnd::SubclassDlgItem(UINT nID, CWnd* pParent)
{
    HWND h = pParent ? ::GetDlgItem(pParent->m_hWnd, static_cast<int>(nID)) : nullptr;
    return h ? SubclassWindow(h) : FALSE;
}

HWND CWnd::UnsubclassWindow()
{
    if (!m_hWnd)
        return nullptr;
    if (m_pfnSuper && WndProcOf(m_hWnd) == AfxWndProc) {
        ::SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
        ::RemovePropA(m_hWnd, kSuperProp);
    }
    m_pfnSuper = nullptr;
    return Detach();
}

void CWnd::PreSubclassWindow() {}

BOOL CWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    if (!cs.lpszClass)
        cs.lpszClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursorA(nullptr, IDC_ARROW));
    return cs.lpszClass != nullptr;
}

void CWnd::PostNcDestroy() {}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, int x, int y,
                    int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu, LPVOID lpParam)
{
    if (m_hWnd)
        return FALSE;
    CREATESTRUCTA cs = {};
    cs.dwExStyle = dwExStyle;
    cs.lpszClass = lpszClassName;
    cs.lpszName = lpszWindowName;
    cs.style = static_cast<LONG>(dwStyle);
    cs.x = x;
    cs.y = y;
    cs.cx = nWidth;
    cs.cy = nHeight;
    cs.hwndParent = hWndParent;
    cs.hMenu = nIDorHMenu;
    cs.hInstance = AfxGetInstanceHandle();
    cs.lpCreateParams = lpParam;
    if (!PreCreateWindow(cs)) {
        PostNcDestroy();
        return FALSE;
    }

    mvx::ThreadState& st = mvx::GetThreadState();
    CWnd* outer = st.pWndCreating;
    st.pWndCreating = this;
    mvx::HookWindowCreate(this);
    HWND hWnd = ::CreateWindowExA(cs.dwExStyle, cs.lpszClass, cs.lpszName, static_cast<DWORD>(cs.style), cs.x,
                                  cs.y, cs.cx, cs.cy, cs.hwndParent, cs.hMenu, cs.hInstance, cs.lpCreateParams);
    BOOL taken = mvx::UnhookWindowCreate(this);
    st.pWndCreating = outer;
    if (!taken) {
        // The hook never saw the window: take it now if it exists at all.
        if (hWnd && !m_hWnd && SubclassHandle(hWnd))
            return TRUE;
        PostNcDestroy();
        return FALSE;
    }
    // A window whose WM_CREATE failed has been destroyed (and detached).
    return hWnd != nullptr;
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                    CWnd* pParentWnd, UINT nID, LPVOID lpParam)
{
    return CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, rect.left, rect.top, rect.right - rect.left,
                    rect.bottom - rect.top, pParentWnd->GetSafeHwnd(),
                    reinterpret_cast<HMENU>(static_cast<UINT_PTR>(nID)), lpParam);
}

BOOL CWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                  UINT nID, CCreateContext* pContext)
{
    return CreateEx(0, lpszClassName, lpszWindowName, dwStyle | WS_CHILD, rect, pParentWnd, nID,
                    static_cast<LPVOID>(pContext));
}

BOOL CWnd::DestroyWindow()
{
    if (!m_hWnd)
        return FALSE;
    HWND h = m_hWnd;
    const bool routed = FromHandlePermanent(h) == this && WndProcOf(h) == AfxWndProc;
    BOOL result = ::DestroyWindow(h);
    // A routed window was detached by WM_NCDESTROY and its object may be
    // gone; an attached one is let go here.
    if (!routed && m_hWnd == h)
        Detach();
    return result;
}

void CWnd::OnNcDestroy()
{
    if (CWinThread* thread = AfxGetThread()) {
        if (thread->m_pMainWnd == this)
            thread->m_pMainWnd = nullptr;
        if (thread->m_pActiveWnd == this)
            thread->m_pActiveWnd = nullptr;
    }
    mvx::ThreadState& st = mvx::GetThreadState();
    if (st.hWndToolOwner == m_hWnd)
        CancelToolTips();
    if (st.hWndToolTip == m_hWnd)
        st.hWndToolTip = nullptr;
    // A registration left on a dead window would keep the target locked and
    // answer for whatever window gets the handle next.
    if (m_pDropTarget) {
        m_pDropTarget->Revoke();
        m_pDropTarget = nullptr;
    }

    Default();
    if (m_pfnSuper && WndProcOf(m_hWnd) == AfxWndProc)
        ::SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
    ::RemovePropA(m_hWnd, kSuperProp);
    Detach();
    PostNcDestroy();
}

LRESULT CALLBACK AfxWndProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
    if (!pWnd) {
        WNDPROC super = reinterpret_cast<WNDPROC>(::GetPropA(hWnd, kSuperProp));
        if (nMsg == WM_NCDESTROY)
            ::RemovePropA(hWnd, kSuperProp);
        return super ? ::CallWindowProcA(super, hWnd, nMsg, wParam, lParam)
                     : ::DefWindowProcA(hWnd, nMsg, wParam, lParam);
    }
    LRESULT r = AfxCallWndProc(pWnd, hWnd, nMsg, wParam, lParam);
    if (nMsg == WM_NCDESTROY) {
        // A handler that did not chain to CWnd::OnNcDestroy leaves the
        // object attached to a dead handle.
        if (CWnd* still = CWnd::FromHandlePermanent(hWnd))
            still->Detach();
    }
    return r;
}

LRESULT PASCAL AfxCallWndProc(CWnd* pWnd, HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    mvx::ThreadState& st = mvx::GetThreadState();
    MSG previous = st.lastSentMsg;
    st.lastSentMsg.hwnd = hWnd;
    st.lastSentMsg.message = nMsg;
    st.lastSentMsg.wParam = wParam;
    st.lastSentMsg.lParam = lParam;
    LRESULT result = 0;
    try {
        result = pWnd->WindowProc(nMsg, wParam, lParam);
    } catch (CException* e) {
        // A handler's failure ends that message only; creation fails. The
        // application reports failures of its own thread's windows.
        TRACE("AfxCallWndProc: exception in message 0x%04X\n", nMsg);
        CWinApp* app = AfxGetApp();
        if (app && AfxGetThread() == app) {
            result = app->ProcessWndProcException(e, &st.lastSentMsg);
        } else {
            result = nMsg == WM_CREATE ? -1 : 0;
            if (nMsg == WM_PAINT)
                ::ValidateRect(hWnd, nullptr);
        }
        e->Delete();
    }
    st.lastSentMsg = previous;
    return result;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (!OnWndMsg(message, wParam, lParam, &result))
        result = DefWindowProc(message, wParam, lParam);
    return result;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (m_pfnSuper)
        return ::CallWindowProcA(m_pfnSuper, m_hWnd, message, wParam, lParam);
    return ::DefWindowProcA(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::Default()
{
    const MSG& m = mvx::GetThreadState().lastSentMsg;
    return DefWindowProc(m.message, m.wParam, m.lParam);
}

const MSG* PASCAL CWnd::GetCurrentMessage()
{
    MSG& m = mvx::GetThreadState().lastSentMsg;
    m.time = static_cast<DWORD>(::GetMessageTime());
    DWORD pos = ::GetMessagePos();
    m.pt.x = static_cast<short>(LOWORD(pos));
    m.pt.y = static_cast<short>(HIWORD(pos));
    return &m;
}

BOOL CWnd::PreTranslateMessage(MSG* pMsg)
{
    if (mvx::GetThreadState().bToolTips)
        FilterToolTipMessage(pMsg);
    return FALSE;
}

BOOL PASCAL CWnd::WalkPreTranslateTree(HWND hWndStop, MSG* pMsg)
{
    for (HWND h = pMsg->hwnd; h; h = ::GetParent(h)) {
        if (CWnd* p = FromHandlePermanent(h))
            if (p->PreTranslateMessage(pMsg))
                return TRUE;
        if (h == hWndStop)
            break;
    }
    return FALSE;
}

void CWnd::ScreenToClient(LPRECT lpRect) const
{
    ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<LPPOINT>(lpRect), 2);
}

void CWnd::ClientToScreen(LPRECT lpRect) const
{
    ::MapWindowPoints(m_hWnd, nullptr, reinterpret_cast<LPPOINT>(lpRect), 2);
}

CDC* CWnd::GetDC()
{
    return CDC::FromHandle(::GetDC(m_hWnd));
}

CDC* CWnd::GetWindowDC()
{
    return CDC::FromHandle(::GetWindowDC(m_hWnd));
}

CDC* CWnd::GetDCEx(CRgn* prgnClip, DWORD flags)
{
    return CDC::FromHandle(::GetDCEx(m_hWnd, static_cast<HRGN>(prgnClip->GetSafeHandle()), flags));
}

int CWnd::ReleaseDC(CDC* pDC)
{
    return ::ReleaseDC(m_hWnd, pDC->GetSafeHdc());
}

CDC* CWnd::BeginPaint(LPPAINTSTRUCT lpPaint)
{
    return CDC::FromHandle(::BeginPaint(m_hWnd, lpPaint));
}

void CWnd::InvalidateRgn(CRgn* pRgn, BOOL bErase)
{
    ::InvalidateRgn(m_hWnd, static_cast<HRGN>(pRgn->GetSafeHandle()), bErase);
}

BOOL CWnd::RedrawWindow(LPCRECT lpRectUpdate, CRgn* prgnUpdate, UINT flags)
{
    return ::RedrawWindow(m_hWnd, lpRectUpdate, static_cast<HRGN>(prgnUpdate->GetSafeHandle()), flags);
}

BOOL CWnd::CreateCaret(CBitmap* pBitmap)
{
    return ::CreateCaret(m_hWnd, static_cast<HBITMAP>(pBitmap->GetSafeHandle()), 0, 0);
}

CWnd* CWnd::GetParent() const
{
    return CWnd::FromHandle(::GetParent(m_hWnd));
}

CWnd* CWnd::SetParent(CWnd* pWndNewParent)
{
    return FromHandle(::SetParent(m_hWnd, pWndNewParent->GetSafeHwnd()));
}

void CWnd::GetWindowText(CString& rString) const
{
    int n = ::GetWindowTextLengthA(m_hWnd);
    n = ::GetWindowTextA(m_hWnd, rString.GetBuffer(n), n + 1);
    rString.ReleaseBuffer(n);
}

int CWnd::GetDlgItemText(int nID, CString& rString) const
{
    rString.Empty();
    HWND h = ::GetDlgItem(m_hWnd, nID);
    if (!h)
        return 0;
    int n = ::GetWindowTextLengthA(h);
    n = ::GetWindowTextA(h, rString.GetBuffer(n), n + 1);
    rString.ReleaseBuffer(n);
    return n;
}
