#include "framework/CDialogBar.h"

#include "framework/CFrameWnd.h"

IMPLEMENT_DYNAMIC(CDialogBar, CWnd)

BEGIN_MESSAGE_MAP(CDialogBar, CWnd)
    ON_MESSAGE(WM_SIZEPARENT, &CDialogBar::OnSizeParent)
    ON_MESSAGE(WM_IDLEUPDATECMDUI, &CDialogBar::OnIdleUpdateCmdUI)
END_MESSAGE_MAP()

namespace {

INT_PTR CALLBACK BarDlgProc(HWND, UINT message, WPARAM, LPARAM)
{
    return message == WM_INITDIALOG;
}

} // namespace

CDialogBar::CDialogBar() : m_sizeDefault(0, 0), m_dwStyle(0), m_bAutoDelete(FALSE) {}

void CDialogBar::PostNcDestroy()
{
    if (m_bAutoDelete)
        delete this;
}

CDialogBar::~CDialogBar()
{
    if (m_hWnd)
        DestroyWindow();
}

BOOL CDialogBar::Create(CWnd* pParentWnd, UINT nIDTemplate, UINT nStyle, UINT nID)
{
    return Create(pParentWnd, MAKEINTRESOURCEA(nIDTemplate), nStyle, nID);
}

BOOL CDialogBar::Create(CWnd* pParentWnd, LPCTSTR lpszTemplateName, UINT nStyle, UINT nID)
{
    if (!pParentWnd || !pParentWnd->m_hWnd || m_hWnd)
        return FALSE;
    m_dwStyle = nStyle;
    HINSTANCE inst = AfxFindResourceHandle(lpszTemplateName, MAKEINTRESOURCEA(5));
    HWND h = ::CreateDialogParamA(inst, lpszTemplateName, pParentWnd->m_hWnd, BarDlgProc, 0);
    if (!h)
        return FALSE;
    if (!SubclassWindow(h)) {
        ::DestroyWindow(h);
        return FALSE;
    }
    // A child of the frame at its edge, known by its bar id.
    ModifyStyle(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME, WS_CHILD | WS_CLIPSIBLINGS);
    ::SetParent(m_hWnd, pParentWnd->m_hWnd);
    SetDlgCtrlID(static_cast<int>(nID));
    CRect r;
    GetWindowRect(&r);
    m_sizeDefault = CSize(r.Width(), r.Height());
    ShowWindow(SW_SHOWNA);
    return TRUE;
}

BOOL CDialogBar::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The controls' commands are the frame's (and its view's) to handle.
    CWnd* owner = GetParent();
    if (owner && HIWORD(wParam) == BN_CLICKED) {
        owner->SendMessage(WM_COMMAND, MAKEWPARAM(LOWORD(wParam), 0), 0);
        return TRUE;
    }
    return CWnd::OnCommand(wParam, lParam);
}

LRESULT CDialogBar::OnSizeParent(WPARAM, LPARAM lParam)
{
    AFX_SIZEPARENTPARAMS* layout = reinterpret_cast<AFX_SIZEPARENTPARAMS*>(lParam);
    if (!IsWindowVisible())
        return 0;
    CRect r = layout->rect;
    int h = m_sizeDefault.cy;
    if (m_dwStyle & CBRS_ALIGN_BOTTOM) {
        r.top = r.bottom - h;
        layout->rect.bottom -= h;
    } else {
        r.bottom = r.top + h;
        layout->rect.top += h;
    }
    layout->sizeTotal.cy += h;
    if (layout->sizeTotal.cx < r.Width())
        layout->sizeTotal.cx = r.Width();
    if (layout->hDWP)
        AfxRepositionWindow(layout, m_hWnd, &r);
    return 0;
}

LRESULT CDialogBar::OnIdleUpdateCmdUI(WPARAM wParam, LPARAM)
{
    // The frame that owns the bar decides about its buttons.
    CWnd* target = GetParent();
    if (target && IsWindowVisible())
        UpdateDialogControls(target, static_cast<BOOL>(wParam));
    return 0;
}
