#include "canvas/CFOOleDropSourceEx.h"

#include "canvas/CFODragDropHelper.h"
#include "canvas/CFOViewDropSource.h"
#include "framework/AfxModuleState.h"

IMPLEMENT_DYNAMIC(CFOOleDropSourceEx, COleDropSource)
IMPLEMENT_DYNAMIC(CFODropSource, CFOOleDropSourceEx)
IMPLEMENT_DYNAMIC(CFOViewDropSource, COleDropSource)

namespace {

constexpr UINT kDragCursor = 28271;
constexpr UINT kViewDragCursor = 29187;
// The shell's drag window takes its cursor through this message.
constexpr UINT kDragWindowSetCursor = WM_USER + 2;

void LoadDragCursors(HCURSOR (&cursors)[3], UINT nId)
{
    for (HCURSOR& h : cursors) {
        if (h)
            ::DestroyCursor(h);
        h = static_cast<HCURSOR>(::LoadImageA(AfxGetResourceHandle(), MAKEINTRESOURCEA(nId), IMAGE_CURSOR, 0, 0, 0));
    }
}

void FreeDragCursors(HCURSOR (&cursors)[3])
{
    for (HCURSOR& h : cursors) {
        if (h)
            ::DestroyCursor(h);
        h = nullptr;
    }
}

} // namespace

CFOOleDropSourceEx::CFOOleDropSourceEx() = default;

CFOOleDropSourceEx::~CFOOleDropSourceEx() = default;

BOOL CFOOleDropSourceEx::OnBeginDrag(CWnd* pWnd)
{
    const BOOL bResult = COleDropSource::OnBeginDrag(pWnd);
    if (m_bDragStarted) {
        m_nDragResult = 1;
    } else {
        const int nKey = (m_dwButtonDrop & MK_LBUTTON) ? VK_LBUTTON : VK_RBUTTON;
        m_nDragResult = ::GetKeyState(nKey) < 0 ? 2 : 4;
    }
    return bResult;
}

SCODE CFOOleDropSourceEx::QueryContinueDrag(BOOL bEscapePressed, DWORD dwKeyState)
{
    const SCODE sc = COleDropSource::QueryContinueDrag(bEscapePressed, dwKeyState);
    if (!(dwKeyState & m_dwButtonDrop))
        m_nDragResult |= 4;
    if (sc == DRAGDROP_S_CANCEL)
        m_nDragResult |= 2;
    return sc;
}

SCODE CFOOleDropSourceEx::GiveFeedback(DROPEFFECT dropEffect)
{
    const SCODE sc = COleDropSource::GiveFeedback(dropEffect);
    if (!m_bDragStarted || !m_pIDataObj)
        return sc;
    if (!CFODragDropHelper::GetGlobalDataDWord(m_pIDataObj, "IsShowingLayered")) {
        m_bSetCursor = TRUE;
        return sc;
    }
    // The layered drag window draws the effect itself; the system cursor
    // is set once.
    if (m_bSetCursor) {
        if (HCURSOR h = ::LoadCursorA(nullptr, MAKEINTRESOURCEA(kDragCursor)))
            ::SetCursor(h);
        m_bSetCursor = FALSE;
    }
    SetDragImageCursor(dropEffect);
    return S_OK;
}

BOOL CFOOleDropSourceEx::SetDragImageCursor(DROPEFFECT dwEffect)
{
    const HWND hWnd = reinterpret_cast<HWND>(
        static_cast<ULONG_PTR>(CFODragDropHelper::GetGlobalDataDWord(m_pIDataObj, "DragWindow")));
    if (!hWnd)
        return FALSE;
    WPARAM wCode = 0;
    switch (dwEffect & ~DROPEFFECT_SCROLL) {
    case DROPEFFECT_NONE:
        wCode = 1;
        break;
    case DROPEFFECT_COPY:
        wCode = 3;
        break;
    case DROPEFFECT_MOVE:
        wCode = 2;
        break;
    case DROPEFFECT_LINK:
        wCode = 4;
        break;
    default:
        break;
    }
    ::SendMessageA(hWnd, kDragWindowSetCursor, wCode, 0);
    return FALSE;
}

CFODropSource::CFODropSource() = default;

CFODropSource::~CFODropSource()
{
    DestroyCursors();
}

void CFODropSource::DestroyCursors()
{
    FreeDragCursors(m_hCursors);
}

BOOL CFODropSource::OnBeginDrag(CWnd* pWnd)
{
    LoadDragCursors(m_hCursors, kDragCursor);
    m_bDragBegun = TRUE;
    return CFOOleDropSourceEx::OnBeginDrag(pWnd);
}

SCODE CFODropSource::QueryContinueDrag(BOOL bEscapePressed, DWORD dwKeyState)
{
    m_bEscapePressed = bEscapePressed;
    return CFOOleDropSourceEx::QueryContinueDrag(bEscapePressed, dwKeyState);
}

SCODE CFODropSource::GiveFeedback(DROPEFFECT dropEffect)
{
    return COleDropSource::GiveFeedback(dropEffect);
}

CFOViewDropSource::CFOViewDropSource() = default;

CFOViewDropSource::~CFOViewDropSource()
{
    DestroyCursors();
}

void CFOViewDropSource::DestroyCursors()
{
    FreeDragCursors(m_hCursors);
}

BOOL CFOViewDropSource::OnBeginDrag(CWnd* pWnd)
{
    LoadDragCursors(m_hCursors, kViewDragCursor);
    m_bDragBegun = TRUE;
    return COleDropSource::OnBeginDrag(pWnd);
}

SCODE CFOViewDropSource::QueryContinueDrag(BOOL bEscapePressed, DWORD dwKeyState)
{
    m_bEscapePressed = bEscapePressed;
    return COleDropSource::QueryContinueDrag(bEscapePressed, dwKeyState);
}

SCODE CFOViewDropSource::GiveFeedback(DROPEFFECT dropEffect)
{
    if (dropEffect == DROPEFFECT_COPY && m_hCursors[2]) {
        ::SetCursor(m_hCursors[2]);
        return S_OK;
    }
    if (dropEffect == DROPEFFECT_MOVE && m_hCursors[1]) {
        ::SetCursor(m_hCursors[1]);
        return S_OK;
    }
    return DRAGDROP_S_USEDEFAULTCURSORS;
}
