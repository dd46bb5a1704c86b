#include "framework/CDialogBar.h"

#include "framework/CFrameWnd.h"

IMPLEMENT_DYNAMIC(CDialogBar, CControlBar)

BEGIN_MESSAGE_MAP(CDialogBar, CControlBar)
END_MESSAGE_MAP()

namespace {

INT_PTR CALLBACK BarDlgProc(HWND, UINT message, WPARAM, LPARAM)
{
    return message == WM_INITDIALOG;
}

} // namespace

CDialogBar::CDialogBar() : m_sizeDefault(0, 0)
{
    // The template's controls sit flush with the bar's edges.
    m_cxLeftBorder = m_cxRightBorder = m_cyTopBorder = m_cyBottomBorder = 0;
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
    if (!pParentWnd || !pParentWnd->m_hWnd || m_hWnd || !lpszTemplateName)
        return FALSE;
    HINSTANCE inst = AfxFindResourceHandle(lpszTemplateName, MAKEINTRESOURCEA(5));
    HWND h = ::CreateDialogParamA(inst, lpszTemplateName, pParentWnd->m_hWnd, BarDlgProc, 0);
    if (!h)
        return FALSE;
    if (!SubclassWindow(h)) {
        ::DestroyWindow(h);
        return FALSE;
    }
    m_dwStyle = nStyle & CBRS_ALL;
    // A child of the frame at its edge, known by its bar id.
    ModifyStyle(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME, WS_CHILD | WS_CLIPSIBLINGS);
    ::SetParent(m_hWnd, pParentWnd->m_hWnd);
    SetDlgCtrlID(static_cast<int>(nID));
    CRect r;
    GetWindowRect(&r);
    m_sizeDefault = CSize(r.Width(), r.Height());
    // The window was made before it was ours: join the frame's bars here.
    if (pParentWnd->IsKindOf(RUNTIME_CLASS(CFrameWnd))) {
        m_pDockSite = static_cast<CFrameWnd*>(pParentWnd);
        m_pDockSite->AddControlBar(this);
    }
    if (m_dwStyle & CBRS_TOOLTIPS)
        EnableToolTips(TRUE);
    ShowWindow(SW_SHOWNA);
    return TRUE;
}

CSize CDialogBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz)
{
    // Stretched along its edge, the template's thickness across it.
    if (bStretch)
        return bHorz ? CSize(32767, m_sizeDefault.cy) : CSize(m_sizeDefault.cx, 32767);
    return m_sizeDefault;
}

void CDialogBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler)
{
    UpdateDialogControls(pTarget, bDisableIfNoHndler);
}
