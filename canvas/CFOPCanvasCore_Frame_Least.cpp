// Least bodies of the interaction services the mouse frame and the
// selection operations call, until the parts that own them complete them:
// the auto-scroll timer is started and stopped (its tick is not served
// yet), the tracking refresh re-reads the tracked shapes, an editor left
// open under an armed tool takes its text and closes, and deletion is one
// remove action.
#include "canvas/CFOPCanvasCore.h"

#include "framework/CDC.h"
#include "model/CFODataModel.h"
#include "model/FOAddRemoveActions.h"
#include "render/CFOWndDC.h"
#include "render/FOGlobalData.h"
#include "shapes/controls/CFONewDrawEdit.h"
#include "shapes/core/CFODrawShape.h"

namespace {

const UINT_PTR kAutoScrollTimer = 9092;

HWND HostWindow(const CFOPCanvasCore& c)
{
    CWnd* pWnd = c.CanvasWnd();
    const HWND h = pWnd ? pWnd->GetSafeHwnd() : nullptr;
    return h && ::IsWindow(h) ? h : nullptr;
}

} // namespace

void CFOPCanvasCore::StartAutoTimer()
{
    if (m_nAutoScrollTimer)
        return;
    if (const HWND h = HostWindow(*this))
        m_nAutoScrollTimer = ::SetTimer(h, kAutoScrollTimer, 80, nullptr) ? 1 : 0;
}

BOOL CFOPCanvasCore::StopAutoTimer()
{
    if (!m_nAutoScrollTimer)
        return FALSE;
    m_nAutoScrollTimer = 0;
    if (const HWND h = HostWindow(*this))
        ::KillTimer(h, kAutoScrollTimer);
    return TRUE;
}

BOOL CFOPCanvasCore::DoHitAutoScroll(const CPoint& ptDevice)
{
    if (!gfxData.m_bAutoScrolling)
        return FALSE;
    const HWND h = HostWindow(*this);
    if (!h)
        return FALSE;
    CRect rc;
    ::GetClientRect(h, &rc);
    if (!rc.PtInRect(ptDevice))
        return FALSE;
    const int nMargin = 20;
    return ptDevice.x < rc.left + nMargin || ptDevice.y < rc.top + nMargin || ptDevice.x >= rc.right - nMargin ||
           ptDevice.y >= rc.bottom - nMargin;
}

void CFOPCanvasCore::UpdateTrackState()
{
    m_ShapeActorManager.UpdateShapes();
}

