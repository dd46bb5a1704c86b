#include "framework/COleDropSource.h"
#include "framework/CWnd.h"


IMPLEMENT_DYNAMIC(COleDropSource, CObject)

COleDropSource::COleDropSource()
    : m_bDragStarted(FALSE), m_dwButtonCancel(0), m_dwButtonDrop(0)
{
    m_xDropSource.m_pThis = this;
}

COleDropSource::~COleDropSource() = default;

namespace {

// The client point of a mouse message, signed.
POINT MessagePoint(LPARAM lParam)
{
    return {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
}

bool IsButtonMessage(UINT message)
{
    return (message >= WM_LBUTTONDOWN && message <= WM_MBUTTONDBLCLK) ||
           (message >= WM_XBUTTONDOWN && message <= WM_XBUTTONDBLCLK);
}

} // namespace

BOOL COleDropSource::OnBeginDrag(CWnd* pWnd)
{
    m_bDragStarted = FALSE;
    HWND hWnd = pWnd->GetSafeHwnd();
    if (hWnd)
        ::SetCapture(hWnd);

    const DWORD delay = ::GetProfileIntA("windows", "DragDelay", DD_DEFDRAGDELAY);
    const DWORD start = ::GetTickCount();
    for (;;) {
        if (hWnd && ::GetCapture() != hWnd)
            break;
        // Messages in the order they came, so a button or Escape queued
        // before a move decides first.
        MSG msg;
        if (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) {
                ::PostQuitMessage(static_cast<int>(msg.wParam));
                break;
            }
            if (msg.message == WM_MOUSEMOVE) {
                // The point the message carries, not the cursor now: moves
                // queued before the wait count where they happened.
                POINT pt = MessagePoint(msg.lParam);
                if (msg.hwnd)
                    ::ClientToScreen(msg.hwnd, &pt);
                else
                    pt = msg.pt;
                if (!m_rectStartDrag.PtInRect(pt)) {
                    m_bDragStarted = TRUE;
                    break;
                }
            } else if (IsButtonMessage(msg.message)) {
                break;
            } else if (msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE) {
                break;
            } else if (msg.message < WM_KEYFIRST || msg.message > WM_KEYLAST) {
                // Other keys are swallowed while the press is undecided;
                // everything else (painting, timers) goes on.
                ::DispatchMessageA(&msg);
            }
            continue;
        }
        DWORD elapsed = ::GetTickCount() - start;
        if (elapsed >= delay) {
            m_bDragStarted = TRUE;
            break;
        }
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, delay - elapsed, QS_ALLINPUT);
    }

    if (hWnd && ::GetCapture() == hWnd)
        ::ReleaseCapture();
    return m_bDragStarted;
}

SCODE COleDropSource::QueryContinueDrag(BOOL bEscapePressed, DWORD dwKeyState)
{
    if (bEscapePressed || (dwKeyState & m_dwButtonCancel))
        return DRAGDROP_S_CANCEL;
    if (!(dwKeyState & m_dwButtonDrop))
        return DRAGDROP_S_DROP;
    return S_OK;
}

SCODE COleDropSource::GiveFeedback(DROPEFFECT)
{
    return DRAGDROP_S_USEDEFAULTCURSORS;
}

HRESULT COleDropSource::XDropSource::QueryInterface(REFIID riid, void** ppv)
{
    if (!ppv)
        return E_POINTER;
    if (riid == IID_IUnknown || riid == IID_IDropSource) {
        *ppv = static_cast<IDropSource*>(this);
        return S_OK;
    }
    *ppv = nullptr;
    return E_NOINTERFACE;
}

// The drop source lives for one drag on its caller's stack or in its
// caller's hands; the platform's references do not decide its lifetime.
ULONG COleDropSource::XDropSource::AddRef()
{
    return 1;
}

ULONG COleDropSource::XDropSource::Release()
{
    return 1;
}

HRESULT COleDropSource::XDropSource::QueryContinueDrag(BOOL fEscapePressed, DWORD grfKeyState)
{
    return m_pThis->QueryContinueDrag(fEscapePressed, grfKeyState);
}

HRESULT COleDropSource::XDropSource::GiveFeedback(DWORD dwEffect)
{
    return m_pThis->GiveFeedback(dwEffect);
}
