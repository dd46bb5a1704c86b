// Least bodies of the composite's values, states, animation and transforms
// until those operations are built: states and values are taken as the
// drawing shape takes them, and transforms move the children with the
// composite's own points.
#include "shapes/composite/CFOCompositeShape.h"

#include "render/CFODrawHelper.h"

void CFOCompositeShape::HandleStateChange(const CString& strState)
{
    DoStateChange(strState);
}

void CFOCompositeShape::SetSecondValue(const double& dValue)
{
    m_dSecondValue = dValue;
}

void CFOCompositeShape::ResetHandleDataX()
{
    ResetHandleData();
}

void CFOCompositeShape::PutGroupPropValue(const int& nPropId, const FO_VALUE& value)
{
    PutPropValue(nPropId, value);
}

BOOL CFOCompositeShape::GetGroupPropValue(FO_VALUE& value, const int& nPropId)
{
    return GetPropValue(value, nPropId);
}

BOOL CFOCompositeShape::DoCycleAnimate()
{
    return FALSE;
}

void CFOCompositeShape::OffsetAllPoints(const CPoint& ptOffset)
{
    if (IsMoveProtect() || IsLock())
        return;
    for (POSITION pos = m_listComp.GetHeadPosition(); pos;)
        if (CFODrawShape* p = m_listComp.GetNext(pos))
            p->OffsetAllPoints(ptOffset);
    CFODrawPortsShape::OffsetAllPoints(ptOffset);
}

void CFOCompositeShape::OffsetAllPointsDrag(const CPoint& ptOffset)
{
    OffsetAllPoints(ptOffset);
}

void CFOCompositeShape::ScaleShape(double sx, double sy, double rx, double ry)
{
    if (IsLock())
        return;
    for (POSITION pos = m_listComp.GetHeadPosition(); pos;)
        if (CFODrawShape* p = m_listComp.GetNext(pos))
            p->ScaleShape(sx, sy, rx, ry);
    CFODrawPortsShape::ScaleShape(sx, sy, rx, ry);
}

void CFOCompositeShape::RotateShape(int nAngle, double cx, double cy)
{
    if (IsLock())
        return;
    for (POSITION pos = m_listComp.GetHeadPosition(); pos;)
        if (CFODrawShape* p = m_listComp.GetNext(pos))
            p->RotateShape(nAngle, cx, cy);
    CFODrawPortsShape::RotateShape(nAngle, cx, cy);
}

void CFOCompositeShape::PositionShape(const CRect& rc)
{
    if (m_listComp.IsEmpty()) {
        CFODrawPortsShape::PositionShape(rc);
        return;
    }
    RePositionShape(GetSnapRect(), FOPRect(rc));
}

void CFOCompositeShape::RePositionShape(const FOPRect& rcOld, const FOPRect& rcNew)
{
    const CRect o(rcOld), n(rcNew);
    if (n.IsRectEmpty() || o.IsRectEmpty())
        return;
    const double sx = double(n.Width()) / double(o.Width()), sy = double(n.Height()) / double(o.Height());
    if (sx != 1.0 || sy != 1.0)
        ScaleShape(sx, sy, o.left, o.top);
    const CRect now(GetSnapRect());
    const CPoint d(n.left - now.left, n.top - now.top);
    if (d != CPoint(0, 0))
        OffsetAllPoints(d);
    UpdatePosition();
    UpdateHardWay();
}
