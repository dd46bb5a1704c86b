#include "framework/COleDropSource.h"
#include "framework/CWnd.h"


IMPLEMENT_DYNAMIC(COleDropSource, CCmdTarget)

BEGIN_INTERFACE_MAP(COleDropSource, CCmdTarget)
    INTERFACE_PART(COleDropSource, IID_IDropSource, DropSource)
END_INTERFACE_MAP()

COleDropSource::COleDropSource() : m_bDragStarted(FALSE), m_dwButtonCancel(0), m_dwButtonDrop(0) {}

COleDropSource::~COleDropSource() = default;

LPDROPSOURCE COleDropSource::GetDropSource()
{
    return static_cast<LPDROPSOURCE>(GetInterface(&IID_IDropSource));
}

void COleDropSource::OnFinalRelease() {}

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
    METHOD_PROLOGUE(COleDropSource, DropSource)
    return pThis->ExternalQueryInterface(&riid, ppv);
}

ULONG COleDropSource::XDropSource::AddRef()
{
    METHOD_PROLOGUE(COleDropSource, DropSource)
    return pThis->ExternalAddRef();
}

ULONG COleDropSource::XDropSource::Release()
{
    METHOD_PROLOGUE(COleDropSource, DropSource)
    return pThis->ExternalRelease();
}

HRESULT COleDropSource::XDropSource::QueryContinueDrag(BOOL fEscapePressed, DWORD grfKeyState)
{
    METHOD_PROLOGUE(COleDropSource, DropSource)
    return pThis->QueryContinueDrag(fEscapePressed, grfKeyState);
}

HRESULT COleDropSource::XDropSource::GiveFeedback(DWORD dwEffect)
{
    METHOD_PROLOGUE(COleDropSource, DropSource)
    return pThis->GiveFeedback(dwEffect);
}
