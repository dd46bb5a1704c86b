#include "framework/CMiniFrameWnd.h"

#include "framework/FrameworkMessages.h"

IMPLEMENT_DYNCREATE(CMiniFrameWnd, CFrameWnd)

BEGIN_MESSAGE_MAP(CMiniFrameWnd, CFrameWnd)
    ON_WM_NCACTIVATE()
    ON_WM_NCLBUTTONDOWN()
    ON_MESSAGE(WM_FLOATSTATUS, &CMiniFrameWnd::OnFloatStatus)
END_MESSAGE_MAP()

CMiniFrameWnd::CMiniFrameWnd() : m_bSysTracking(FALSE), m_bInSys(FALSE), m_bActive(FALSE) {}

CMiniFrameWnd::~CMiniFrameWnd() = default;

BOOL CMiniFrameWnd::Create(LPCTSTR lpClassName, LPCTSTR lpWindowName, DWORD dwStyle, const RECT& rect,
                           CWnd* pParentWnd, UINT nID)
{
    return CreateEx(0, lpClassName, lpWindowName, dwStyle, rect, pParentWnd, nID);
}

BOOL CMiniFrameWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpClassName, LPCTSTR lpWindowName, DWORD dwStyle,
                             const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    m_strTitle = lpWindowName ? lpWindowName : "";
    int x = rect.left, y = rect.top, cx = rect.right - rect.left, cy = rect.bottom - rect.top;
    if (rect.left == CW_USEDEFAULT) {
        x = y = 0;
        cx = cy = 0;
    }
    HWND parent = pParentWnd ? pParentWnd->GetSafeHwnd() : nullptr;
    // A popup takes no id; a child mini frame does.
    HMENU id = (dwStyle & WS_CHILD) ? reinterpret_cast<HMENU>(static_cast<UINT_PTR>(nID)) : nullptr;
    return CWnd::CreateEx(dwExStyle, lpClassName, lpWindowName, dwStyle, x, y, cx, cy, parent, id, nullptr);
}

BOOL CMiniFrameWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    if (!cs.lpszClass)
        cs.lpszClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursorA(nullptr, IDC_ARROW),
                                           reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
    // The small caption is the system's tool-window caption; the mini
    // frame styles choose the border.
    cs.dwExStyle |= WS_EX_TOOLWINDOW;
    if (cs.style & MFS_THICKFRAME)
        cs.style |= WS_THICKFRAME;
    if (cs.style & MFS_4THICKFRAME)
        cs.style &= ~static_cast<LONG>(WS_THICKFRAME);
    return TRUE;
}

void PASCAL CMiniFrameWnd::CalcBorders(LPRECT lpClientRect, DWORD dwStyle, DWORD dwExStyle)
{
    ::AdjustWindowRectEx(lpClientRect, dwStyle & (WS_THICKFRAME | WS_CAPTION | WS_BORDER | WS_DLGFRAME), FALSE,
                         dwExStyle | WS_EX_TOOLWINDOW);
}

void CMiniFrameWnd::CalcWindowRect(LPRECT lpClientRect, UINT)
{
    CalcBorders(lpClientRect, GetStyle(), GetExStyle());
}

BOOL CMiniFrameWnd::OnNcActivate(BOOL bActive)
{
    // A synchronised caption follows its owner, not the focus.
    if ((GetStyle() & MFS_SYNCACTIVE) && !bActive && (m_nFlags & WF_KEEPMINIACTIVE))
        return FALSE;
    m_bActive = bActive;
    return static_cast<BOOL>(DefWindowProc(WM_NCACTIVATE, bActive, 0));
}

void CMiniFrameWnd::OnNcLButtonDown(UINT, CPoint)
{
    // The system moves and sizes the frame by its caption and border.
    Default();
}

LRESULT CMiniFrameWnd::OnFloatStatus(WPARAM wParam, LPARAM)
{
    // The frame that owns this one hides, shows, enables or activates.
    if ((wParam & FS_HIDE) && (GetStyle() & WS_VISIBLE)) {
        ShowWindow(SW_HIDE);
        m_nFlags |= WF_TEMPHIDE;
    } else if ((wParam & FS_SHOW) && (m_nFlags & WF_TEMPHIDE)) {
        m_nFlags &= ~static_cast<UINT>(WF_TEMPHIDE);
        ShowWindow(SW_SHOWNA);
    }
    if (wParam & (FS_ENABLE | FS_DISABLE))
        ::EnableWindow(m_hWnd, (wParam & FS_ENABLE) != 0);
    if ((wParam & (FS_ACTIVATE | FS_DEACTIVATE)) && (GetStyle() & MFS_SYNCACTIVE))
        OnNcActivate((wParam & FS_ACTIVATE) != 0);
    return TRUE;
}
