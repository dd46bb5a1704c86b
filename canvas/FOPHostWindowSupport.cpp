#include "canvas/FOPHostWindowSupport.h"

#include "framework/CWinApp.h"
#include "resources/CanvasRes.h"

namespace {

const char* const kTopMostClass = "foxMyAfxFrameOrView";

LRESULT CALLBACK TopMostProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    if (nMsg == WM_COMMAND) {
        ::DestroyWindow(hWnd);
        return 0;
    }
    return ::DefWindowProcA(hWnd, nMsg, wParam, lParam);
}

} // namespace

BOOL FOPRegisterTopMostClass(LPCTSTR lpszClassName)
{
    const HINSTANCE hInst = AfxGetInstanceHandle();
    WNDCLASSA wc = {};
    if (::GetClassInfoA(hInst, lpszClassName, &wc))
        return TRUE;
    wc = WNDCLASSA();
    wc.style = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS;
    wc.lpfnWndProc = TopMostProc;
    wc.hInstance = hInst;
    wc.hCursor = ::LoadCursorA(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_WINDOW + 1));
    wc.lpszClassName = lpszClassName;
    if (!::RegisterClassA(&wc)) {
        AfxMessageBox("Register is not OK\n");
        return FALSE;
    }
    return TRUE;
}

BOOL FOPCreateTopMostWnd(CWnd* pWnd, const CRect& rect, CWnd* pParent, LPCTSTR lpszTitle)
{
    CString strTitle;
    strTitle.LoadString(IDS_FO_TOPMOST_TITLE);
    if (!FOPRegisterTopMostClass(kTopMostClass))
        return FALSE;
    const BOOL bOk = pWnd->CreateEx(WS_EX_DLGMODALFRAME | WS_EX_TOPMOST, kTopMostClass,
                                    lpszTitle ? lpszTitle : static_cast<LPCTSTR>(strTitle),
                                    WS_POPUP | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CAPTION | WS_SYSMENU, rect.left,
                                    rect.top, rect.Width(), rect.Height(), nullptr, nullptr, nullptr);
    if (pParent && pParent->GetSafeHwnd())
        ::SendMessageA(pParent->GetSafeHwnd(), WM_NCACTIVATE, TRUE, 0);
    return bOk;
}

BOOL FOPTakeDlgCtrlPlace(UINT nID, CWnd* pParent, DWORD& dwStyle, DWORD& dwExStyle, CRect& rc)
{
    if (!pParent || !pParent->GetSafeHwnd())
        return FALSE;
    const HWND hCtrl = ::GetDlgItem(pParent->GetSafeHwnd(), int(nID));
    if (!hCtrl)
        return FALSE;
    dwStyle = DWORD(::GetWindowLongA(hCtrl, GWL_STYLE)) | WS_BORDER;
    dwExStyle = DWORD(::GetWindowLongA(hCtrl, GWL_EXSTYLE));
    ::GetWindowRect(hCtrl, &rc);
    ::MapWindowPoints(nullptr, pParent->GetSafeHwnd(), reinterpret_cast<POINT*>(&rc), 2);
    ::DestroyWindow(hCtrl);
    return TRUE;
}

BOOL FOPOpenWindowHelp(const HELPINFO* pHelpInfo, UINT nHelpID)
{
    if (!pHelpInfo || pHelpInfo->iContextType != HELPINFO_WINDOW || !nHelpID)
        return FALSE;
    if (CWinApp* pApp = AfxGetApp())
        pApp->WinHelp(nHelpID, HELP_CONTEXT);
    return TRUE;
}
