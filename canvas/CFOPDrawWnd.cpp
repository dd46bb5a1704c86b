#include "canvas/CFOPDrawWnd.h"

#include "canvas/CFOPCanvasShell.h"
#include "canvas/FOPOwnScrollBars.h"
#include "framework/CDC.h"
#include "framework/CPrintInfo.h"
#include "framework/CScrollBar.h"
#include "model/CFODataModel.h"
#include "render/CFOWndDC.h"
#include "render/FOGlobalData.h"
#include "uikit/CFOPMenuTheme.h"


IMPLEMENT_DYNCREATE(CFOPDrawWnd, CWnd)

int CFOPDrawWnd::m_nWndCtrlID = 2561;

using WndBars = FOPOwnScrollBars<CFOPDrawWnd>;

CFOPDrawWnd::CFOPDrawWnd()
    : m_pPreviewTemplate(nullptr), m_bPreviewShown(FALSE), m_pMenuTheme(nullptr),
      m_nHScrollHeight(::GetSystemMetrics(SM_CYHSCROLL)), m_nVScrollWidth(::GetSystemMetrics(SM_CXVSCROLL)),
      m_bInitialized(FALSE)
{
    SetCanvasWnd(this);
}

CFOPDrawWnd::~CFOPDrawWnd()
{
    WndBars::DeleteBars(*this);
    delete m_pCanvasShell;
    m_pCanvasShell = nullptr;
    delete m_pMenuTheme;
    m_pMenuTheme = nullptr;
    SetCanvasWnd(nullptr);
}

int CFOPDrawWnd::GetNextScrollBarID()
{
    return m_nWndCtrlID++;
}

int CFOPDrawWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    delete m_pMenuTheme;
    m_pMenuTheme = new CFOPMenuTheme(FALSE);
    m_pMenuTheme->InstallWnd(this);
    static const UINT kStrips[] = {29342, 29343, 28458, 29345};
    for (UINT id : kStrips)
        m_pMenuTheme->InsertToolBarRes(id, TRUE);
    return OnFOPCreate(lpCreateStruct);
}

void CFOPDrawWnd::OnClose()
{
    delete m_pMenuTheme;
    m_pMenuTheme = nullptr;
}

CFOPCanvasShell* CFOPDrawWnd::CreateCanvasShell()
{
    return new CFOPCanvasShell;
}

void CFOPDrawWnd::OnInitialUpdate()
{
    if (m_bInitialized)
        return;
    if (!m_pCanvasShell) {
        m_pCanvasShell = CreateCanvasShell();
        if (m_pCanvasShell)
            m_pCanvasShell->Create(GetCurrentModel(), this);
    }
    OnFOPInitialUpdate();
    WndBars::InitialBars(*this);
    m_bInitialized = TRUE;
}

void CFOPDrawWnd::OnPaint()
{
    CPaintDC dc(this);
    OnPrepareDC(&dc, nullptr);
    Draw(&dc);
}

BOOL CFOPDrawWnd::OnEraseBkgnd(CDC*)
{
    // The canvas paints every pixel.
    return TRUE;
}

void CFOPDrawWnd::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    OnFOPSize(nType, cx, cy);
}

void CFOPDrawWnd::Invalidate(BOOL bErase, BOOL)
{
    if (IsLockUpdate() || !m_pCurrentModel || !HasCanvasWindow())
        return;
    if (MouseMarkShown && m_pCurrentModel->IsDesignMode()) {
        CFOWndDC dc(this, 0);
        DrawRulerMousePos(&dc, m_ptRulerMousePos);
        MouseMarkShown = FALSE;
    }
    CSize d8(8, 8);
    FODPtoLP(&d8);
    const int n = m_pCurrentModel->IsDesignMode() ? GetOutLength() : int(d8.cx);
    m_pCurrentModel->m_nPortRange = (3 * n) / 2;
    m_pCurrentModel->m_nHandleSize = d8.cx < 3 ? 2 : int(d8.cx);
    gfxData.m_nPointTolerance = n / 2;

    CRect rc;
    GetClientRect(&rc);
    FODPtoLP(static_cast<RECT*>(&rc));
    rc.NormalizeRect();
    rc.right += 1;
    rc.bottom += 1;
    CRect rcClip = rc;
    const CRect rcPending(m_pCurrentModel->m_rcVisibleBound);
    if (!rcPending.IsRectNull() && !rcClip.IntersectRect(rc, rcPending))
        return;
    CRect rcDevice = rcClip;
    FOLPtoDP(static_cast<RECT*>(&rcDevice));
    InvalidDeviceRect = rcDevice;
    if (IsEnableMemory()) {
        FOPRect rcLog(rcClip);
        DoDrawBufferObjectsOnlyForInvalid(rcLog);
    } else
        DoGenShape(rcClip);
    ::InvalidateRect(m_hWnd, &InvalidDeviceRect, bErase);
}

CSize CFOPDrawWnd::GetCanvasOriginOffset()
{
    return CSize(10, 10);
}

CPoint CFOPDrawWnd::SetContainerOrigin(int x, int y)
{
    const CPoint old = CFOPCanvasCore::SetContainerOrigin(x, y);
    MappingChanged = 1;
    UpdateScrollBarPos();
    return old;
}

int CFOPDrawWnd::OnMouseWheel(UINT nFlags, short nDelta, short x, short y)
{
    return WndBars::OnMouseWheel(*this, nFlags, nDelta, x, y, TRUE);
}

void CFOPDrawWnd::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo)
{
    if (!pDC)
        return;
    if (!pInfo) {
        PrepareDrawDC(pDC, TRUE);
        return;
    }
    WndBars::PreparePrintDC(*this, pDC, pInfo);
    pInfo->m_bContinuePrinting = pInfo->GetMaxPage() != 0xFFFF || pInfo->m_nCurPage == 1;
}

void CFOPDrawWnd::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint)
{
    OnFOPUpdate(pSender, long(lHint), pHint);
}

DROPEFFECT CFOPDrawWnd::OnDragEnter(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point)
{
    return OnFOPDragEnter(pDataObject, dwKeyState, point);
}

void CFOPDrawWnd::OnDragLeave()
{
    OnFOPDragLeave();
}

DROPEFFECT CFOPDrawWnd::OnDragOver(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point)
{
    return OnFOPDragOver(pDataObject, dwKeyState, point);
}

BOOL CFOPDrawWnd::OnDrop(COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point)
{
    return OnFOPDrop(pDataObject, dropEffect, point) != 0;
}

void CFOPDrawWnd::OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView)
{
    OnFOPActivateView(bActivate, pActivateView, pDeactiveView);
}

void CFOPDrawWnd::OnEditMenuCommand(UINT nID)
{
    OnFOPEditMenuCommand(nID);
}

CScrollBar* CFOPDrawWnd::GetScrollBarCtrl(int nBar) const
{
    return WndBars::GetScrollBarCtrl(*this, nBar);
}

BOOL CFOPDrawWnd::OnScrollBy(CSize sizeScroll, BOOL bDoScroll)
{
    return WndBars::OnScrollBy(*this, sizeScroll, bDoScroll);
}
