#include "control/CMapvexCtrl.h"

#include "canvas/CFOPCanvasCore.h"
#include "control/CControlDocTemplate.h"
#include "control/CGISViewerDoc.h"
#include "control/CGISViewerView.h"
#include "control/CMainFrame.h"
#include "control/CMapvexView.h"
#include "control/MapvexIds.h"
#include "control/TVxCanvasRef.h"
#include "control/TVxComWindow.h"
#include "framework/CDC.h"
#include "framework/CFrameWnd.h"
#include "framework/CGdiObject.h"
#include "framework/CWinThread.h"
#include "model/CFODataModel.h"
#include "render/CFOPGDIPlusCache.h"
#include "resources/MapvexCtrlRes.h"

#include <gdiplus.h>

IMPLEMENT_DYNCREATE(CMapvexCtrl, CActiveXDocControl)
IMPLEMENT_OLECREATE_EX(CMapvexCtrl, MAPVEX_CTRL_PROGID, 0x4d56581a, 0x5c0e, 0x4b7a, 0x8e, 0x31, 0x6a, 0x2c, 0x9f, 0x0b,
                       0x00, 0x02)
IMPLEMENT_OLETYPELIB(CMapvexCtrl, LIBID_MAPVEXLib, MAPVEX_TLB_MAJOR, MAPVEX_TLB_MINOR)

BEGIN_MESSAGE_MAP(CMapvexCtrl, CActiveXDocControl)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_SETFOCUS()
    ON_WM_LBUTTONDOWN()
    ON_WM_KEYDOWN()
    ON_WM_KEYUP()
    ON_WM_MOUSEACTIVATE()
END_MESSAGE_MAP()

namespace {

// GDI+ for the process: started with the first live control, shut down
// after the last. A counter of this module decides, so nothing another
// process or module does can keep it from starting.
struct MapvexGdiPlusRecord
{
    BOOL bStarted = FALSE;
    ULONG_PTR token = 0;
    long nInstances = 0;
};

MapvexGdiPlusRecord& MapvexGdiPlus()
{
    static MapvexGdiPlusRecord record;
    return record;
}

void AddMapvexInstance()
{
    MapvexGdiPlusRecord& rec = MapvexGdiPlus();
    if (!rec.bStarted && rec.nInstances == 0) {
        Gdiplus::GdiplusStartupInput input;  // version 1, no debug callback, no suppressions
        if (Gdiplus::GdiplusStartup(&rec.token, &input, nullptr) == Gdiplus::Ok)
            rec.bStarted = TRUE;
    }
    ++rec.nInstances;
}

void RemoveMapvexInstance()
{
    MapvexGdiPlusRecord& rec = MapvexGdiPlus();
    if (rec.nInstances > 0)
        --rec.nInstances;
    if (rec.nInstances == 0 && rec.bStarted) {
        // Cached GDI+ objects must not outlive GDI+.
        CFOPGDIPlusPenCache::DestroyInstance();
        CFOPGDIPlusBrushCache::DestroyInstance();
        CFOPGDIPlusFontCache::DestroyInstance();
        Gdiplus::GdiplusShutdown(rec.token);
        rec.token = 0;
        rec.bStarted = FALSE;
    }
}

// Activate when visible, set client site first, inside-out, cannot link
// inside, recompose on resize.
const DWORD kMapvexCtrlMiscStatus = 0x20191;
const DWORD kMapvexPropVersion = MAKELONG(0, 10);
const long kDefaultCanvasWidth = 3000;
const long kDefaultCanvasHeight = 1500;

} // namespace

CMapvexCtrl::CMapvexCtrl()
    : m_pActivePage(nullptr), m_pActiveWindow(nullptr), m_pCanvasRef(nullptr), m_nCanvasWidth(kDefaultCanvasWidth),
      m_nCanvasHeight(kDefaultCanvasHeight)
{
    InitializeIIDs(&DIID__DMapvex, &DIID__DMapvexEvents);
    SetDocTemplate(new CControlDocTemplate(FOP_CONTROL_TEMPLATE_ID, RUNTIME_CLASS(CGISViewerDoc),
                                           RUNTIME_CLASS(CMainFrame), RUNTIME_CLASS(CGISViewerView)));
    m_strAppName.LoadString(IDS_MAPVEX);
    AddMapvexInstance();
}

CMapvexCtrl::~CMapvexCtrl()
{
    m_arPoints.RemoveAll();
    RemoveMapvexInstance();
    if (m_pActiveWindow) {
        m_pActiveWindow->DetachWindowControl();
        m_pActiveWindow->ExternalRelease();
        m_pActiveWindow = nullptr;
    }
    delete m_pCanvasRef;
    m_pCanvasRef = nullptr;
}

BOOL CMapvexCtrl::IsGdiPlusStarted()
{
    return MapvexGdiPlus().bStarted;
}

long CMapvexCtrl::GetLiveInstanceCount()
{
    return MapvexGdiPlus().nInstances;
}

void CMapvexCtrl::GetClassID(LPCLSID pclsid)
{
    *pclsid = CLSID_MapvexCtrl;
}

DWORD CMapvexCtrl::GetMiscStatus()
{
    return kMapvexCtrlMiscStatus;
}

void CMapvexCtrl::GetUserType(CString& name)
{
    if (!name.LoadString(IDS_MAPVEX))
        COleControl::GetUserType(name);
}

LPCLSID CMapvexCtrl::GetPropPageIDs(ULONG& cPropPages)
{
    static CLSID pages[] = {CLSID_MapvexPropPage};
    cPropPages = 1;
    return pages;
}

CMapvexView* CMapvexCtrl::GetActiveView() const
{
    CFrameWnd* frame = GetFrame();
    return frame ? dynamic_cast<CMapvexView*>(frame->GetActiveView()) : nullptr;
}

CFOPCanvasCore* CMapvexCtrl::GetActiveCanvas() const
{
    CMapvexView* view = GetActiveView();
    return view ? static_cast<CFOPCanvasCore*>(view) : nullptr;
}

CFODataModel* CMapvexCtrl::GetActiveModel() const
{
    CFOPCanvasCore* canvas = GetActiveCanvas();
    return canvas ? canvas->GetCurrentModel() : nullptr;
}

FOPAutoTarget CMapvexCtrl::GetAutoTarget() const
{
    FOPAutoTarget target;
    target.pView = GetActiveView();
    target.pCanvas = GetActiveCanvas();
    target.pModel = GetActiveModel();
    target.pCtrl = const_cast<CMapvexCtrl*>(this);
    return target;
}

// ---- Window ----------------------------------------------------------------

BOOL CMapvexCtrl::PreCreateWindow(CREATESTRUCT& cs)
{
    cs.dwExStyle &= ~static_cast<DWORD>(WS_EX_NOPARENTNOTIFY);
    cs.style |= WS_CLIPCHILDREN;
    return CActiveXDocControl::PreCreateWindow(cs);
}

int CMapvexCtrl::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CActiveXDocControl::OnCreate(lpCreateStruct) == -1)
        return -1;
    FireDoInitialUpdate();
    ModifyStyle(WS_CAPTION | WS_THICKFRAME | WS_BORDER, 0);
    ModifyStyleEx(WS_EX_WINDOWEDGE, 0);
    ModifyStyleEx(WS_EX_CLIENTEDGE, 0, SWP_FRAMECHANGED);
    ModifyStyleEx(WS_EX_CLIENTEDGE, 0, SWP_FRAMECHANGED);
    ModifyStyle(WS_THICKFRAME, 0);
    Invalidate(TRUE);
    SetFocus();
    return 0;
}

void CMapvexCtrl::OnSize(UINT nType, int cx, int cy)
{
    CActiveXDocControl::OnSize(nType, cx, cy);
    if (m_pFrameWnd && m_pFrameWnd->GetSafeHwnd())
        m_pFrameWnd->MoveWindow(0, 0, cx, cy, TRUE);
    FireDoSizeCanvas(short(nType), cx, cy);
}

void CMapvexCtrl::OnDraw(CDC* pDC, const CRect& rcBounds, const CRect&)
{
    CRect rc(rcBounds);
    pDC->FrameRect(&rc, CBrush::FromHandle(static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH))));
    pDC->Draw3dRect(&rc, RGB(0x80, 0x80, 0x80), RGB(0xFF, 0xFF, 0xFF));
    rc.DeflateRect(1, 1);
    pDC->Draw3dRect(&rc, RGB(0, 0, 0), ::GetSysColor(COLOR_BTNFACE));
}

void CMapvexCtrl::OnSetFocus(CWnd* pOldWnd)
{
    COleControl::OnSetFocus(pOldWnd);
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CMapvexCtrl::OnLButtonDown(UINT, CPoint)
{
    HWND focus = ::GetFocus();
    if (focus != m_hWnd && !::IsChild(m_hWnd, focus)) {
        if (m_bInPlaceActive && !m_bUIActive)
            OnActivateInPlace(TRUE, nullptr);
        if (CMapvexView* view = GetActiveView())
            view->SetFocus();
    }
    // The view keeps the focus it was given.
    CWnd::Default();
}

void CMapvexCtrl::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (CMapvexView* view = GetActiveView())
        view->OnKeyDown(nChar, nRepCnt, nFlags);
    Default();
}

void CMapvexCtrl::OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (CMapvexView* view = GetActiveView())
        view->OnKeyUp(nChar, nRepCnt, nFlags);
    Default();
}

int CMapvexCtrl::OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message)
{
    // A control inside a multiple-document child of the container makes
    // that child active first.
    for (HWND wnd = ::GetParent(m_hWnd); wnd; wnd = ::GetParent(wnd)) {
        HWND parent = ::GetParent(wnd);
        char name[32] = {};
        if (parent && ::GetClassNameA(parent, name, sizeof name) && lstrcmpiA(name, "MDIClient") == 0) {
            ::SendMessageA(wnd, WM_CHILDACTIVATE, 0, 0);
            break;
        }
    }
    return COleControl::OnMouseActivate(pDesktopWnd, nHitTest, message);
}

UINT CMapvexCtrl::AdjustDlgCode(UINT nCode)
{
    return nCode | DLGC_WANTARROWS | DLGC_WANTTAB | DLGC_WANTCHARS;
}

BOOL CMapvexCtrl::PreTranslateMessage(MSG* pMsg)
{
    if (CMapvexView* view = GetActiveView()) {
        // A key for the view or the control window reaches the view when the
        // container dispatches it; handing it over here as well would run
        // the view's handler twice.
        const bool dispatchedToView = pMsg->hwnd == m_hWnd || pMsg->hwnd == view->GetSafeHwnd();
        const UINT repeat = LOWORD(pMsg->lParam);
        const UINT flags = HIWORD(pMsg->lParam);
        if (pMsg->message == WM_KEYDOWN && !dispatchedToView)
            view->OnKeyDown(static_cast<UINT>(pMsg->wParam), repeat, flags);
        else if (pMsg->message == WM_KEYUP && !dispatchedToView)
            view->OnKeyUp(static_cast<UINT>(pMsg->wParam), repeat, flags);
        if (view->PreTranslateMessage(pMsg))
            return TRUE;
    }
    return CWnd::PreTranslateMessage(pMsg);
}

BOOL CMapvexCtrl::OnDoVerb(LONG iVerb, LPMSG lpMsg, HWND hWndParent, LPCRECT lpRect)
{
    if (iVerb == OLEIVERB_PRIMARY && lpMsg &&
        (lpMsg->message == WM_LBUTTONDOWN || lpMsg->message == WM_LBUTTONDBLCLK))
        return TRUE;
    return CActiveXDocControl::OnDoVerb(iVerb, lpMsg, hWndParent, lpRect);
}

// ---- Container window ----------------------------------------------------------

namespace {

HWND WindowOfOleSite(IUnknown* pSite)
{
    HWND hwnd = nullptr;
    IOleWindow* window = nullptr;
    if (pSite && SUCCEEDED(pSite->QueryInterface(IID_IOleWindow, reinterpret_cast<void**>(&window))) && window) {
        window->GetWindow(&hwnd);
        window->Release();
    }
    return hwnd;
}

HWND MainWindowOfThisThread()
{
    CWnd* main = AfxGetMainWnd();
    return main ? main->GetSafeHwnd() : nullptr;
}

} // namespace

HWND CMapvexCtrl::GetContainerWindow()
{
    HWND hwnd = nullptr;
    if (m_pInPlaceSite)
        m_pInPlaceSite->GetWindow(&hwnd);
    else
        hwnd = WindowOfOleSite(m_pClientSite);
    return hwnd ? hwnd : MainWindowOfThisThread();
}

HWND CMapvexCtrl::GetClientSiteWindow()
{
    HWND hwnd = WindowOfOleSite(m_pClientSite);
    return hwnd ? hwnd : MainWindowOfThisThread();
}

// ---- Printing hooks -------------------------------------------------------------

void CMapvexCtrl::OnPrint(CDC* pDC, CPrintInfo* pInfo)
{
    if (CMapvexView* view = GetActiveView())
        view->OnPrint(pDC, pInfo);
}

void CMapvexCtrl::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo)
{
    if (CMapvexView* view = GetActiveView())
        view->OnPrepareDC(pDC, pInfo);
    FireDoOnPrepareDC();
}

BOOL CMapvexCtrl::OnPreparePrinting(CPrintInfo* pInfo)
{
    CMapvexView* view = GetActiveView();
    return view ? view->OnPreparePrinting(pInfo) : FALSE;
}

void CMapvexCtrl::OnBeginPrinting(CDC*, CPrintInfo*)
{
}

void CMapvexCtrl::OnEndPrinting(CDC*, CPrintInfo*)
{
    if (CFODataModel* model = GetActiveModel())
        model->ResetAppPrinter();
}

// ---- Persistence ----------------------------------------------------------------

void CMapvexCtrl::DoPropExchange(CPropExchange* pPX)
{
    ExchangeVersion(pPX, kMapvexPropVersion);
    COleControl::DoPropExchange(pPX);
    PX_Long(pPX, "CanvasWidth", m_nCanvasWidth, kDefaultCanvasWidth);
    PX_Long(pPX, "CanvasHeight", m_nCanvasHeight, kDefaultCanvasHeight);
    InvalidateControl(nullptr, TRUE);
}

void CMapvexCtrl::OnResetState()
{
    COleControl::OnResetState();
}

void CMapvexCtrl::SetCanvasWidth(long nWidth)
{
    m_nCanvasWidth = nWidth;
    InvalidateControl();
    if (CFODataModel* model = GetActiveModel())
        model->SetModifiedFlag(TRUE);
    SetModifiedFlag();
}

void CMapvexCtrl::SetCanvasHeight(long nHeight)
{
    m_nCanvasHeight = nHeight;
    InvalidateControl();
    if (CFODataModel* model = GetActiveModel())
        model->SetModifiedFlag(TRUE);
    SetModifiedFlag();
}

long CMapvexCtrl::GetHandle()
{
    return HandleToLong(GetSafeHwnd());
}
