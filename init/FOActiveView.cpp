// The active view and document of the application's main frame.
#include "render/FOGlobalData.h"

#include "framework/CFrameWnd.h"
#include "framework/CMDIChildWnd.h"
#include "framework/CMDIFrameWnd.h"
#include "framework/CWinApp.h"

namespace {

CFrameWnd* MainFrame()
{
    CWinApp* pApp = AfxGetApp();
    CWnd* pMain = pApp ? pApp->m_pMainWnd : nullptr;
    if (!pMain || !pMain->IsKindOf(RUNTIME_CLASS(CFrameWnd)))
        return nullptr;
    return static_cast<CFrameWnd*>(pMain);
}

} // namespace

CView* FOGetActiveView()
{
    CFrameWnd* pFrame = MainFrame();
    if (!pFrame)
        return nullptr;
    if (CView* pView = pFrame->GetActiveView())
        return pView;
    CFrameWnd* pActive = pFrame->GetActiveFrame();
    return pActive ? pActive->GetActiveView() : nullptr;
}

CDocument* FOGetActiveDocument()
{
    CFrameWnd* pFrame = MainFrame();
    if (!pFrame)
        return nullptr;
    if (pFrame->IsKindOf(RUNTIME_CLASS(CMDIFrameWnd))) {
        CMDIChildWnd* pChild = static_cast<CMDIFrameWnd*>(pFrame)->MDIGetActive();
        return pChild ? pChild->GetActiveDocument() : nullptr;
    }
    return pFrame->GetActiveDocument();
}
