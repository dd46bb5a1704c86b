#include "canvas/CFOPCanvasShell.h"

#include "canvas/CFOPCanvasCore.h"

BEGIN_MESSAGE_MAP(CFOPCanvasShell, CFOPMsgShell)
END_MESSAGE_MAP()

CFOPCanvasShell::CFOPCanvasShell() : m_pCanvas(nullptr), m_pModel(nullptr) {}

CFOPCanvasShell::~CFOPCanvasShell() {}

int CFOPCanvasShell::Create(CFODataModel* pModel, CFOPCanvasCore* pCanvas)
{
    m_pCanvas = pCanvas;
    m_pModel = pModel;
    m_hWnd = nullptr;
    CWnd* pWnd = pCanvas ? pCanvas->CanvasWnd() : nullptr;
    if (!pWnd || !pWnd->GetSafeHwnd())
        return 0;
    return Install(pWnd);
}

CFODataModel* CFOPCanvasShell::GetCurrentModel()
{
    if (!m_pModel && m_pCanvas)
        m_pModel = m_pCanvas->GetCurrentModel();
    return m_pModel;
}

BOOL CFOPCanvasShell::IsShellMessage(UINT message)
{
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_MBUTTONDBLCLK:
    case WM_MOUSEMOVE:
    case WM_MOUSEWHEEL:
    case WM_SETCURSOR:
    case WM_CONTEXTMENU:
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_CHAR:
    case WM_COMMAND:
    case WM_TIMER:
    case WM_CTLCOLOR:
        return TRUE;
    default:
        return FALSE;
    }
}

BOOL CFOPCanvasShell::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    return CFOPMsgShell::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CFOPCanvasShell::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (!IsShellMessage(message))
        return FALSE;
    return CFOPMsgShell::OnWndMsg(message, wParam, lParam, pResult);
}
