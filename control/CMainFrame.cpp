#include "control/CMainFrame.h"

#include "resources/CanvasRes.h"
#include "resources/FrameworkRes.h"

#include <shellapi.h>

IMPLEMENT_DYNCREATE(CMainFrame, CFOPFrameWnd)

namespace {

const UINT kMainFrameIndicators[] = {
    ID_SEPARATOR,
    ID_FO_INDICATOR_MOUSEPOS,
    ID_FO_INDICATOR_POSITION,
    ID_FO_INDICATOR_SIZE,
    ID_INDICATOR_CAPS,
    ID_INDICATOR_NUM,
    ID_INDICATOR_SCRL,
};

// Bitmaps with their command lists that give the menus their images.
const UINT kMainFrameMenuImages[] = {IDR_MAPVEX_STANDARD, 29342, 29343, 28458, 29344, 29345};

const char* const kMainFrameZoomItems[] = {"10", "20", "40", "80", "100", "200", "300", "400", "600", "800"};

const DWORD kMainFrameBarCtrlStyle = 0xC0;
const DWORD kMainFrameBarStyle = 0x50002804;
const DWORD kMainFrameStatusStyle = 0x50008200;

const char kMainFrameSupportMail[] = "mailto:support@mapvex.example?subject=Mapvex%20control";

} // namespace

UINT CMainFrame::GetToolBarWndNotifyMessage()
{
    static const UINT msg = ::RegisterWindowMessageA("WM_CFOPTOOLBARWNDNOTIFY");
    return msg;
}

static const UINT s_toolBarWndNotify = CMainFrame::GetToolBarWndNotifyMessage();

BEGIN_MESSAGE_MAP(CMainFrame, CFOPFrameWnd)
    ON_WM_CREATE()
    ON_COMMAND(ID_MAPVEX_HELP_MAIL, &CMainFrame::OnHelpMail)
    ON_REGISTERED_MESSAGE(s_toolBarWndNotify, &CMainFrame::OnToolBarWndNotify)
END_MESSAGE_MAP()

CMainFrame::CMainFrame() : m_hZoomCombo(nullptr)
{
    ShowMenuImage();
}

CMainFrame::~CMainFrame()
{
}

BOOL CMainFrame::PreCreateWindow(CREATESTRUCT& cs)
{
    return CFOPFrameWnd::PreCreateWindow(cs) ? TRUE : FALSE;
}

int CMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CFOPFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (!m_wndToolBar.CreateEx(this, kMainFrameBarCtrlStyle, kMainFrameBarStyle, AFX_IDW_TOOLBAR) ||
        !m_wndToolBar.LoadToolBar(IDR_MAPVEX_STANDARD))
        return -1;
    if (!m_wndStatusBar.Create(this, kMainFrameStatusStyle, AFX_IDW_STATUS_BAR) ||
        !m_wndStatusBar.SetIndicators(kMainFrameIndicators, sizeof kMainFrameIndicators / sizeof kMainFrameIndicators[0]))
        return -1;
    if (!m_wndFormatBar.CreateEx(this, kMainFrameBarCtrlStyle, kMainFrameBarStyle, AFX_IDW_TOOLBAR) ||
        !m_wndFormatBar.LoadToolBar(IDR_MAPVEX_FORMAT))
        return -1;

    for (UINT id : kMainFrameMenuImages)
        SetMenuImageRes(id);

    m_wndToolBar.SetWindowText("Standard");
    m_wndFormatBar.SetWindowText("Format");
    m_wndToolBar.EnableDocking(CBRS_ALIGN_ANY);
    m_wndFormatBar.EnableDocking(CBRS_ALIGN_ANY);
    EnableDocking(CBRS_ALIGN_ANY);

    const FOPComboBoxData zoom = {IDC_MAPVEX_ZOOM_COMBO, 0x200222, 60, 40, 200};
    m_wndFormatBar.ChangeToComboButton(ID_MAPVEX_ZOOM_COMBO_CMD, zoom);

    DockControlBar(&m_wndToolBar);
    DockControlBarLeftOf(&m_wndFormatBar, &m_wndToolBar);
    return 0;
}

void CMainFrame::SetStatusText(LPCTSTR lpszText)
{
    if (m_wndStatusBar.GetSafeHwnd())
        m_wndStatusBar.SetPaneText(0, lpszText ? lpszText : "");
}

void CMainFrame::OnHelpMail()
{
    ::ShellExecuteA(GetSafeHwnd(), "open", kMainFrameSupportMail, nullptr, nullptr, SW_SHOWNORMAL);
}

LRESULT CMainFrame::OnToolBarWndNotify(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) != IDC_MAPVEX_ZOOM_COMBO)
        return 0;
    m_hZoomCombo = reinterpret_cast<HWND>(lParam);
    if (HIWORD(wParam) == FOP_TOOLBAR_COMBO_FILL && ::IsWindow(m_hZoomCombo)) {
        ::SendMessageA(m_hZoomCombo, CB_RESETCONTENT, 0, 0);
        for (const char* item : kMainFrameZoomItems)
            ::SendMessageA(m_hZoomCombo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
        ::SendMessageA(m_hZoomCombo, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("100"));
    }
    return 0;
}
