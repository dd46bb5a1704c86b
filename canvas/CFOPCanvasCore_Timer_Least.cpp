// The canvas window's timers in their simplest sound form until the
// interaction handlers are built: only the view glide (9433) is served.
#include "canvas/CFOPCanvasCore.h"

#include "render/CFODrawHelper.h"

void CFOPCanvasCore::OnFOPTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != 9433)
        return;
    AnimationDistance += AnimationStepLength;
    double D = CFODrawHelper::Distance(AnimationStartCenter, AnimationEndCenter);
    if (D < 1.0)
        D = 1.0;
    double cx, cy, fx, fy;
    if (AnimationStep < AnimationSteps) {
        cx = AnimationStartCenter.x + (AnimationEndCenter.x - AnimationStartCenter.x) * AnimationDistance / D;
        cy = AnimationStartCenter.y + (AnimationEndCenter.y - AnimationStartCenter.y) * AnimationDistance / D;
        fx = AnimationStartZoomX + AnimationStep * AnimationZoomStepX;
        fy = AnimationStartZoomY + AnimationStep * AnimationZoomStepY;
    } else {
        if (m_pCanvasWnd && m_pCanvasWnd->GetSafeHwnd())
            ::KillTimer(m_pCanvasWnd->GetSafeHwnd(), 9433);
        AnimationDistance = 0.0;
        AnimationTimer = 0;
        cx = AnimationEndCenter.x;
        cy = AnimationEndCenter.y;
        fx = AnimationStartZoomX + AnimationSteps * AnimationZoomStepX;
        fy = AnimationStartZoomY + AnimationSteps * AnimationZoomStepY;
    }
    if (m_bAnimateZoom)
        SetLogZoomValue(fx, fy);
    SetLogCenter(CFODrawHelper::RoundValue(cx), CFODrawHelper::RoundValue(cy));
    AnimationStep++;
}
