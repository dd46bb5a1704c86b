// Least form of the active-view look-up: the framework has no frame window
// class yet, so no main window can be a frame and there is no view. The
// global layer completes it once frames and views exist.
#include "render/FOGlobalData.h"

#include "framework/CWinApp.h"

CView* FOGetActiveView()
{
    CWinApp* pApp = AfxGetApp();
    if (!pApp || !pApp->m_pMainWnd)
        return nullptr;
    return nullptr;
}

// Least form likewise: without frames there is no active document.
CDocument* FOGetActiveDocument()
{
    return nullptr;
}
