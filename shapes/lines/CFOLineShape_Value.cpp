// The line as a value control: a drag on the line sets the value and, with
// value rotation on, turns the line about its rotation centre like a needle.
// m_nDragFlag marks a drag under way; it is never stored or copied.
#include "shapes/lines/CFOLineShape.h"

#include "canvas/CFOPCanvasCore.h"
#include "geometry/CFOArea.h"
#include "render/CFODrawHelper.h"
#include "render/FOGlobalData.h"
#include "shapes/lines/FOLineSupport.h"

#include <cmath>

double CFOLineShape::ValueAtPoint(const CPoint& point)
{
    double dMin = 0.0, dMax = 100.0;
    GetPropDoubleValue(dMin, 1105);
    GetPropDoubleValue(dMax, 1106);
    double v = GetValueAtPoint(FOPFloat(double(point.x), double(point.y)));
    if (v < dMin)
        v = dMin;
    if (v > dMax) {
        v = dMax;
    } else if (v != dMin) {
        int bStep = FALSE;
        double dStep = 1.0;
        GetPropBoolValue(bStep, 1531);
        GetPropDoubleValue(dStep, 1532);
        if (bStep && dStep > 0.0)
            v = std::trunc(v / dStep) * dStep;
    }
    return v;
}

void CFOLineShape::ApplyValueAt(const CPoint& point)
{
    const double v = ValueAtPoint(point);
    if (std::trunc(v) != m_dCurrentValue)
        SetSimpleValue(v);
}

void CFOLineShape::OnLButtonDown(UINT nFlags, CPoint point)
{
    CFODrawShape::OnLButtonDown(nFlags, point);
    if (!ReadBool(1539, TRUE) || !gfxData.m_bRunMode || !ReadBool(P_ID_VALUE_ROTATE, FALSE))
        return;
    if (!m_lpShapePoints || m_nPointCount <= 0)
        return;
    CFOArea area;
    area.BuildArea(m_lpShapePoints, m_nPointCount, CFOArea::OpenLines);
    if (area.PickInArea(point, 10))
        m_nDragFlag = TRUE;
}

void CFOLineShape::OnMouseMove(UINT nFlags, CPoint point)
{
    CFODrawShape::OnMouseMove(nFlags, point);
    if (m_nDragFlag)
        ApplyValueAt(point);
}

void CFOLineShape::OnLButtonUp(UINT nFlags, CPoint point)
{
    CFODrawShape::OnLButtonUp(nFlags, point);
    m_nDragFlag = FALSE;
    if (ReadBool(1539, TRUE))
        ApplyValueAt(point);
}

void CFOLineShape::OnCancelMode()
{
    if (!m_nDragFlag)
        return;
    m_nDragFlag = FALSE;
    UpdateControl();
}

void CFOLineShape::SetSimpleValue(const double& dValue)
{
    if (!m_nDragFlag) {
        CFODrawShape::SetSimpleValue(dValue);
        return;
    }
    if (dValue == m_dCurrentValue)
        return;
    m_dCurrentValue = dValue;
    CFOPCanvasCore* pCanvas = GetParentWnd();
    const int nRange = ReadInt(P_ID_VALUE_ROTATE_RANGE, 0);
    if (ReadBool(P_ID_VALUE_ROTATE, FALSE) && nRange != 0 && pCanvas) {
        double dMin = 0.0, dMax = 100.0;
        GetPropDoubleValue(dMin, 1105);
        GetPropDoubleValue(dMax, 1106);
        double dSpan = dMax - dMin;
        if (dSpan == 0.0)
            dSpan = 1.0;
        const double dFactor = nRange / dSpan;
        const double c = dValue < dMin ? dMin : dValue > dMax ? dMax : dValue;
        const int nAngle = CFODrawHelper::RoundValue(c * dFactor);
        if (nAngle != m_nRotateAngle) {
            const int nOld = m_nRotateAngle;
            const CRect rcOld(GetBoundRect());
            m_nRotateAngle = nAngle;
            double cx = 0.0, cy = 0.0;
            GetRotateCenter(cx, cy);
            RotateShape(nAngle - nOld, cx, cy);
            const CRect rcNew(GetBoundRect());
            const CRect rc = CFODrawHelper::GetMaxRectExt(rcOld, rcNew);
            const BOOL bLock = pCanvas->IsLockUpdate();
            pCanvas->LockUpdate(FALSE);
            pCanvas->InvalidateRectExtend(rc);
            pCanvas->LockUpdate(bLock);
        }
    }
    if (pCanvas)
        pCanvas->DoEventDragSlider(this, m_dCurrentValue);
}
