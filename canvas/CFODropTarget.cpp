#include "canvas/CFODropTarget.h"

#include "canvas/CFOPCanvasCore.h"
#include "render/CFOWndDC.h"
#include "ui/windows/CFOToolBoxPageWnd.h"

IMPLEMENT_DYNAMIC(CFODropTarget, COleDropTarget)
IMPLEMENT_DYNAMIC(CFOToolBoxDropTarget, COleDropTarget)

namespace {

// The band along the inside of the client area that scrolls, and how far
// outside the mouse may stray before the drag counts as gone.
constexpr int kScrollBand = 20;
constexpr int kLeaveMargin = 10;

} // namespace

int CFODropTarget::Register(CFOPCanvasCore* pCanvas)
{
    if (!pCanvas || !pCanvas->CanvasWnd())
        return FALSE;
    m_pCanvas = pCanvas;
    m_bAutoScrolling = FALSE;
    m_bLeftWindow = FALSE;
    return COleDropTarget::Register(pCanvas->CanvasWnd());
}

void CFODropTarget::ClearCanvasTracking()
{
    if (!m_pCanvas->CanvasWnd() || !::IsWindow(m_pCanvas->CanvasWnd()->GetSafeHwnd()))
        return;
    CFOWndDC dc(m_pCanvas, 1);
    m_pCanvas->DoClearTracking(&dc);
}

DROPEFFECT CFODropTarget::OnDragEnter(CWnd*, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point)
{
    m_bAutoScrolling = FALSE;
    m_bLeftWindow = FALSE;
    return m_pCanvas ? m_pCanvas->OnFOPDragEnter(pDataObject, dwKeyState, point) : DROPEFFECT_NONE;
}

DROPEFFECT CFODropTarget::OnDragOver(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point)
{
    if (!m_pCanvas)
        return DROPEFFECT_NONE;
    const DROPEFFECT effect = m_pCanvas->OnFOPDragOver(pDataObject, dwKeyState, point);
    CWnd* pHost = m_pCanvas->CanvasWnd();
    if (!pHost || !::IsWindow(pHost->GetSafeHwnd()))
        return effect;
    CRect rc;
    ::GetClientRect(pHost->GetSafeHwnd(), &rc);
    if (rc.PtInRect(point)) {
        const BOOL bInner = point.x > rc.left + kScrollBand && point.x < rc.right - kScrollBand &&
                            point.y > rc.top + kScrollBand && point.y < rc.bottom - kScrollBand;
        if (!bInner && !m_bAutoScrolling && m_pCanvas->StartDragAutoTimer()) {
            m_bAutoScrolling = TRUE;
            m_bLeftWindow = FALSE;
        }
    } else if (m_pCanvas->StopAutoTimer()) {
        m_bAutoScrolling = FALSE;
        m_bLeftWindow = FALSE;
    }
    if (m_bAutoScrolling) {
        CRect rcOut = rc;
        rcOut.InflateRect(kLeaveMargin, kLeaveMargin);
        if (!rcOut.PtInRect(point))
            m_bLeftWindow = TRUE;
    }
    return effect;
}

void CFODropTarget::OnDragLeave(CWnd*)
{
    if (!m_pCanvas)
        return;
    m_pCanvas->OnFOPDragLeave();
    if (m_bLeftWindow && m_pCanvas->StopAutoTimer()) {
        ClearCanvasTracking();
        m_bAutoScrolling = FALSE;
        m_bLeftWindow = FALSE;
    }
}

DROPEFFECT CFODropTarget::OnDropEx(CWnd*, COleDataObject* pDataObject, DROPEFFECT dropDefault, DROPEFFECT,
                                   CPoint point)
{
    if (!m_pCanvas)
        return DROPEFFECT_NONE;
    const int bDropped = m_pCanvas->OnFOPDrop(pDataObject, dropDefault, point);
    if (m_pCanvas->StopAutoTimer()) {
        ClearCanvasTracking();
        if (m_pCanvas->DragScrolled)
            m_pCanvas->FOPInvalidate(FALSE, FALSE, TRUE);
        m_bAutoScrolling = FALSE;
        m_bLeftWindow = FALSE;
    }
    return bDropped ? dropDefault : DROPEFFECT_NONE;
}

BOOL CFOToolBoxDropTarget::Register(CFOToolBoxPageWnd* pPageWnd)
{
    m_pPageWnd = pPageWnd;
    return pPageWnd ? COleDropTarget::Register(pPageWnd) : FALSE;
}

DROPEFFECT CFOToolBoxDropTarget::OnDragEnter(CWnd*, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point)
{
    return m_pPageWnd ? m_pPageWnd->OnDragEnter(pDataObject, dwKeyState, point) : DROPEFFECT_NONE;
}

DROPEFFECT CFOToolBoxDropTarget::OnDragOver(CWnd*, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point)
{
    return m_pPageWnd ? m_pPageWnd->OnDragOver(pDataObject, dwKeyState, point) : DROPEFFECT_NONE;
}

void CFOToolBoxDropTarget::OnDragLeave(CWnd*)
{
    if (m_pPageWnd)
        m_pPageWnd->OnDragLeave();
}

DROPEFFECT CFOToolBoxDropTarget::OnDropEx(CWnd*, COleDataObject* pDataObject, DROPEFFECT dropDefault, DROPEFFECT,
                                          CPoint point)
{
    return m_pPageWnd && m_pPageWnd->OnDrop(pDataObject, dropDefault, point) ? dropDefault : DROPEFFECT_NONE;
}
