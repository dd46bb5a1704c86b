// The control's view: creation, binding to the document's model and to the
// control, the model's display defaults, activation and the frame repaint.
#include "control/CMapvexView.h"

#include "canvas/CFOPreviewView.h"
#include "control/CMapvexCtrl.h"
#include "control/CMapvexDataModel.h"
#include "framework/AfxModuleState.h"
#include "framework/CFrameWnd.h"
#include "model/CFODataModel.h"
#include "model/CFODoc.h"
#include "model/CFOFormProperties.h"
#include "resources/FrameworkRes.h"
#include "uikit/CFOPFrameWnd.h"
#include "uikit/CFOPMenuTheme.h"

namespace {

const COLORREF kControlBkColor = RGB(255, 255, 255);
const int kControlGridLineType = 3;
const UINT kStatusBarId = 59393;

struct TitleSearch
{
    const char* pszTitle;
    HWND hFound;
};

BOOL CALLBACK FindTitle(HWND hWnd, LPARAM lParam)
{
    TitleSearch* pSearch = reinterpret_cast<TitleSearch*>(lParam);
    char szText[64] = {};
    ::GetWindowTextA(hWnd, szText, sizeof(szText));
    if (lstrcmpA(szText, pSearch->pszTitle) == 0) {
        pSearch->hFound = hWnd;
        return FALSE;
    }
    return TRUE;
}

// The first descendant window of that title; the bars may sit in dock bars.
HWND FindDescendant(HWND hParent, const char* pszTitle)
{
    TitleSearch search = {pszTitle, nullptr};
    ::EnumChildWindows(hParent, &FindTitle, reinterpret_cast<LPARAM>(&search));
    return search.hFound;
}

void UpdateAndInvalidate(HWND hWnd)
{
    if (!hWnd || !::IsWindow(hWnd))
        return;
    ::UpdateWindow(hWnd);
    ::InvalidateRect(hWnd, nullptr, TRUE);
}

} // namespace

IMPLEMENT_DYNCREATE(CMapvexView, CFODrawView)

BEGIN_MESSAGE_MAP(CMapvexView, CFODrawView)
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_LBUTTONDBLCLK()
ON_WM_MOUSEMOVE()
ON_WM_RBUTTONDOWN()
ON_WM_RBUTTONUP()
ON_WM_RBUTTONDBLCLK()
ON_WM_CONTEXTMENU()
ON_WM_SIZE()
ON_COMMAND(ID_FILE_PRINT_PREVIEW, &CMapvexView::OnFilePrintPreview)
END_MESSAGE_MAP()

CMapvexView::CMapvexView() : m_pControl(nullptr), m_pMenuTheme(nullptr), m_bRepaintBars(1)
{
}

CMapvexView::~CMapvexView()
{
    delete m_pMenuTheme;
}

void CMapvexView::OnFilePrintPreview()
{
    // Messages reach the view in the caller's module state; the preview needs the control's
    // (its application and frame).
    AFX_MANAGE_STATE(AfxGetStaticModuleState())
    FOPrintPreview(this);
}

void CMapvexView::OnInitialUpdate()
{
    if (CFODoc* pDoc = dynamic_cast<CFODoc*>(GetDocument()))
        if (CFODataModel* pModel = pDoc->GetDataModel())
            SetCurrentModel(pModel);
    CFODrawView::OnInitialUpdate();

    // The frame is a child of the control's window. The view's own frame
    // is asked, not the thread's main window: a container may hold several
    // controls, each with its frame.
    if (CFrameWnd* pFrame = GetParentFrame())
        if (HWND hParent = ::GetParent(pFrame->GetSafeHwnd()))
            if (CMapvexCtrl* pCtrl = dynamic_cast<CMapvexCtrl*>(CWnd::FromHandlePermanent(hParent)))
                m_pControl = pCtrl;
    // The model fires the control's events too.
    if (CMapvexDataModel* pModel = dynamic_cast<CMapvexDataModel*>(GetCurrentModel()))
        pModel->SetControl(m_pControl);

    delete m_pMenuTheme;
    m_pMenuTheme = new CFOPMenuTheme(0);
    m_pMenuTheme->InstallWnd(this);
}

void CMapvexView::DoChangeModel(CFODataModel* pModel)
{
    CFODrawView::DoChangeModel(pModel);
    if (!pModel || !pModel->GetDefaultProperty())
        return;
    // The form's setters release its cached brush and report 2050 and 2014.
    pModel->SetBkColor(kControlBkColor);
    pModel->SetGridLineType(kControlGridLineType);
}

void CMapvexView::OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView)
{
    const BOOL bWasActive = m_bActive;
    CFODrawView::OnActivateView(bActivate, pActivateView, pDeactiveView);
    if (!bActivate != !bWasActive)
        RepaintHostFrame();
}

CWnd* CMapvexView::GetMenuParentWnd(CFOPCanvasCore* pCanvas)
{
    return pCanvas ? pCanvas->CanvasWnd() : nullptr;
}

CFOPFrameWnd* CMapvexView::GetHostMainFrame() const
{
    return dynamic_cast<CFOPFrameWnd*>(GetParentFrame());
}

void CMapvexView::RepaintHostFrame()
{
    CFOPFrameWnd* pFrame = GetHostMainFrame();
    if (!pFrame || !pFrame->IsWindowVisible())
        return;
    const HWND hFrame = pFrame->GetSafeHwnd();
    UpdateAndInvalidate(FindDescendant(hFrame, "Standard"));
    UpdateAndInvalidate(FindDescendant(hFrame, "Format"));
    UpdateAndInvalidate(::GetDlgItem(hFrame, kStatusBarId));
    UpdateAndInvalidate(hFrame);
}
