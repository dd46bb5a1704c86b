#include "canvas/CFOPDrawWnd.h"

#include "framework/CDC.h"
#include "framework/CPrintInfo.h"
#include "framework/CScrollBar.h"
#include "model/CFODataModel.h"
#include "render/CFOWndDC.h"
#include "render/FOGlobalData.h"
#include "uikit/CFOPMenuTheme.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CFOPDrawWnd, CWnd)

int CFOPDrawWnd::m_nWndCtrlID = 2561;

CFOPDrawWnd::CFOPDrawWnd()
    : m_pPreviewTemplate(nullptr), m_bPreviewShown(FALSE), m_pMenuTheme(nullptr), m_bInitialized(FALSE)
{
    SetCanvasWnd(this);
}

CFOPDrawWnd::~CFOPDrawWnd()
{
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

void CFOPDrawWnd::OnInitialUpdate()
{
    if (m_bInitialized)
        return;
    OnFOPInitialUpdate();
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
    if (!(nFlags & MK_CONTROL))
        return CFOPCanvasCore::OnMouseWheel(nFlags, nDelta, x, y);
    if (nDelta / 120 == 0)
        return TRUE;
    CPoint pt(x, y);
    if (m_hWnd)
        ScreenToClient(&pt);
    BegDrag();
    if (nDelta > 0)
        ZoomIn2(pt);
    else
        ZoomOut2(pt);
    return TRUE;
}

BOOL CFOPDrawWnd::OnMouseWheel(UINT nFlags, short zDelta, CPoint pt)
{
    return OnMouseWheel(nFlags, zDelta, static_cast<short>(pt.x), static_cast<short>(pt.y));
}

void CFOPDrawWnd::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo)
{
    if (!pDC)
        return;
    if (!pInfo) {
        PrepareDrawDC(pDC, TRUE);
        return;
    }
    // The page's top-left (less the printer margins) at the context's origin.
    const CPoint saved = m_ptLogOrigin;
    const CRect r = GetCurrentPrintPosition(int(pInfo->m_nCurPage));
    const CRect m = GetPrinterMargin();
    m_ptLogOrigin = CPoint(r.left - m.left, r.top - GetCanvasAxisDirection() * m.top);
    PrepareDrawDC(pDC, FALSE);
    m_ptLogOrigin = saved;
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
    if (!m_hWnd || (nBar != SB_HORZ && nBar != SB_VERT))
        return nullptr;
    HWND hBar = ::GetDlgItem(m_hWnd, nBar == SB_HORZ ? 0xEA00 : 0xEA10);
    return hBar ? dynamic_cast<CScrollBar*>(CWnd::FromHandlePermanent(hBar)) : nullptr;
}

BOOL CFOPDrawWnd::OnScrollBy(CSize sizeScroll, BOOL bDoScroll)
{
    if (!m_hWnd)
        return FALSE;
    const DWORD dwStyle = DWORD(::GetWindowLongA(m_hWnd, GWL_STYLE));
    auto counts = [&](int nBar, DWORD dwFlag) {
        if (CScrollBar* pBar = GetScrollBarCtrl(nBar))
            return ::IsWindowEnabled(pBar->GetSafeHwnd()) != FALSE;
        return (dwStyle & dwFlag) != 0;
    };
    const bool bHorz = counts(SB_HORZ, WS_HSCROLL), bVert = counts(SB_VERT, WS_VSCROLL);
    int x = GetScrollPos(SB_HORZ), y = GetScrollPos(SB_VERT);
    const int xOrig = x, yOrig = y;
    if (bHorz)
        x = std::min(std::max(x + int(sizeScroll.cx), 0), GetScrollLimit(SB_HORZ));
    if (bVert)
        y = std::min(std::max(y + int(sizeScroll.cy), 0), GetScrollLimit(SB_VERT));
    if (x == xOrig && y == yOrig)
        return FALSE;
    if (bDoScroll) {
        if (x != xOrig)
            SetScrollPos(SB_HORZ, x);
        if (y != yOrig)
            SetScrollPos(SB_VERT, y);
    }
    return TRUE;
}
