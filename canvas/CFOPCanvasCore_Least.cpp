// The canvas's exclusive-or feedback in its simplest sound form, without
// the tools.
#include "canvas/CFOPCanvasCore.h"

#include "framework/CDC.h"
#include "model/CFODataModel.h"
#include "shapes/core/CFODrawShape.h"

#include <cmath>

// ---- Exclusive-or feedback on the canvas window

namespace {

void XorDeviceRect(CFOPCanvasCore& c, CRect rc)
{
    CWnd* pWnd = c.CanvasWnd();
    if (!pWnd || !::IsWindow(pWnd->GetSafeHwnd()))
        return;
    c.DocToClient(rc);
    rc.NormalizeRect();
    HDC hdc = ::GetDC(pWnd->GetSafeHwnd());
    const int nOld = ::SetROP2(hdc, R2_NOT);
    HGDIOBJ hOldBrush = ::SelectObject(hdc, ::GetStockObject(NULL_BRUSH));
    ::Rectangle(hdc, rc.left, rc.top, rc.right, rc.bottom);
    ::SelectObject(hdc, hOldBrush);
    ::SetROP2(hdc, nOld);
    ::ReleaseDC(pWnd->GetSafeHwnd(), hdc);
}

} // namespace

void CFOPCanvasCore::OnDrawTrackGlueRect(const FOPRect& rc)
{
    m_nFeedbackDrawn++;
    XorDeviceRect(*this, CRect(rc));
}
