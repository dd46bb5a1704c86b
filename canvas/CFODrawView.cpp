// Construction, creation, initial update and activation, painting, cursors,
// help and drag and drop of the drawing view.
#include "canvas/CFODrawView.h"

#include "canvas/FOPHostWindowSupport.h"
#include "canvas/CFOPCanvasShell.h"
#include "canvas/CFOPRulerBar.h"
#include "framework/CDC.h"
#include "framework/CDocument.h"
#include "framework/CWinApp.h"
#include "model/CFODataModel.h"
#include "render/FOGlobalData.h"

#include <new>

IMPLEMENT_DYNCREATE(CFODrawView, CScrollView)

UINT FOPGetCoreMessage()
{
    static const UINT nMsg = ::RegisterWindowMessageA("FOP_WM_COREMSG");
    return nMsg;
}

CFODrawView::CFODrawView() : m_pCanvasShell(nullptr), m_bHideScrollBars(FALSE)
{
    SetCanvasWnd(this);
    m_bCenter = TRUE;
}

CFODrawView::~CFODrawView()
{
    delete m_pCanvasShell;
    m_pCanvasShell = nullptr;
    SetCanvasWnd(nullptr);
}

BOOL CFODrawView::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                         CWnd* pParentWnd, UINT nID, CCreateContext* pContext)
{
    const BOOL bResult = CScrollView::Create(lpszClassName, lpszWindowName, dwStyle, rect, pParentWnd, nID, pContext);
    CreateHostRulers();
    return bResult;
}

BOOL CFODrawView::PreCreateWindow(CREATESTRUCT& cs)
{
    return CView::PreCreateWindow(cs);
}

int CFODrawView::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CScrollView::OnCreate(lpCreateStruct) == -1)
        return -1;
    return OnFOPCreate(lpCreateStruct);
}

void CFODrawView::OnDestroy()
{
    OnFOPDestroy();
    CScrollView::OnDestroy();
    DeactivateOleOnDestroy();
}

CFOPCanvasShell* CFODrawView::CreateCanvasShell()
{
    return new (std::nothrow) CFOPCanvasShell;
}

void CFODrawView::HideAllScrollBars()
{
    m_bHideScrollBars = TRUE;
    if (GetSafeHwnd()) {
        CRect rc;
        GetClientRect(&rc);
        SendMessage(WM_SIZE, SIZE_MAXIMIZED, MAKELPARAM(rc.Width(), rc.Height()));
        EnableScrollBarCtrl(SB_BOTH, FALSE);
    }
}

CRect CFODrawView::GetInitialPosition()
{
    CRect rc;
    GetTrueClientRectangle(rc);
    CPoint pt = rc.CenterPoint();
    FODPtoLP(&pt, 1);
    return CRect(pt.x - 140, pt.y - 140, pt.x + 140, pt.y + 140);
}

void CFODrawView::SetViewMode(const int& nMode)
{
    m_bCenter = nMode;
    ZoomToFitPageWidth();
}

void CFODrawView::Invalidate(BOOL bErase, BOOL bUpdateNow)
{
    FOPInvalidate(bErase, bUpdateNow, TRUE);
}

void CFODrawView::InvalidateRect(const CRect& rc, BOOL bErase, BOOL bUpdateNow)
{
    FOPInvalidateRect(rc, bErase, bUpdateNow);
}

// ---- View notifications

void CFODrawView::OnInitialUpdate()
{
    CScrollView::OnInitialUpdate();
    if (!m_pCanvasShell) {
        m_pCanvasShell = CreateCanvasShell();
        if (m_pCanvasShell)
            m_pCanvasShell->Create(GetCurrentModel(), this);
    }
    OnFOPInitialUpdate();
    ActivateActiveXItems();
    FOPInvalidate(TRUE, FALSE, TRUE);
}

void CFODrawView::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint)
{
    OnFOPUpdate(pSender, long(lHint), pHint);
}

void CFODrawView::OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView)
{
    CScrollView::OnActivateView(bActivate, pActivateView, pDeactiveView);
    if (bActivate != m_bActive)
        OnUpdate(nullptr, 0, nullptr);
    OnFOPActivateView(bActivate, pActivateView, pDeactiveView);
}

void CFODrawView::OnDraw(CDC* pDC)
{
    Draw(pDC);
}

BOOL CFODrawView::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

// ---- Cursors

void CFODrawView::FOSetCursor(UINT nCursorId)
{
    if (HCURSOR hCursor = ::LoadCursorA(AfxGetResourceHandle(), MAKEINTRESOURCEA(nCursorId))) {
        CurrentCursor = hCursor;
        OnSetCursor(this, HTCLIENT, 0);
    }
}

void CFODrawView::FOSetSystemCursor(LPCSTR lpszCursorName)
{
    if (HCURSOR hCursor = ::LoadCursorA(nullptr, lpszCursorName)) {
        CurrentCursor = hCursor;
        OnSetCursor(this, HTCLIENT, 0);
    }
}

BOOL CFODrawView::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    if (nHitTest == HTCLIENT)
        return OnFOPSetCursor(pWnd, HTCLIENT, message);
    return CScrollView::OnSetCursor(pWnd, nHitTest, message);
}

// ---- Help

UINT CFODrawView::OnGetContextHelpID(BOOL)
{
    return 0;
}

LRESULT CFODrawView::OnHelpHitTest(WPARAM, LPARAM)
{
    return OnGetContextHelpID(TRUE);
}

BOOL CFODrawView::OnHelpInfo(HELPINFO* pHelpInfo)
{
    // The context id is only asked for a window help request.
    if (!pHelpInfo || pHelpInfo->iContextType != HELPINFO_WINDOW)
        return FALSE;
    return FOPOpenWindowHelp(pHelpInfo, OnGetContextHelpID(TRUE));
}

// ---- Scroll position, document and drop target for the canvas

CSize CFODrawView::GetFOPScrollPosition()
{
    const CPoint pt = GetDeviceScrollPosition();
    return CSize(pt.x, pt.y);
}

COleDropTarget* CFODrawView::GetDropTargetPointer()
{
    return m_pDropTarget;
}

// ---- OLE drag and drop

DROPEFFECT CFODrawView::OnDragEnter(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point)
{
    return OnFOPDragEnter(pDataObject, dwKeyState, point);
}

DROPEFFECT CFODrawView::OnDragOver(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point)
{
    return OnFOPDragOver(pDataObject, dwKeyState, point);
}

void CFODrawView::OnDragLeave()
{
    OnFOPDragLeave();
}

BOOL CFODrawView::OnDrop(COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point)
{
    return OnFOPDrop(pDataObject, dropEffect, point);
}

void CFODrawView::OnEditMenuCommand(UINT nID)
{
    OnFOPEditMenuCommand(nID);
}
