// The shape object: geometry and transformation.
#include "control/TVxComShape.h"

#include "geometry/FOPFraction.h"
#include "shapes/core/CFODrawShape.h"

void TVxComShape::Move(long lX, long lY)
{
    if (CFODrawShape* p = GetShape())
        p->OffsetAllPoints(int(lX), int(lY));
}

void TVxComShape::Rotate(long lAngle)
{
    if (CFODrawShape* p = GetShape())
        p->RotateFromCenter(int(lAngle));
}

void TVxComShape::RotateAroundPoint(long lAngle, long lX, long lY)
{
    if (CFODrawShape* p = GetShape())
        p->RotateShape(int(lAngle), double(lX), double(lY));
}

void TVxComShape::PositionShape(long Left, long Top, long Right, long Bottom)
{
    if (CFODrawShape* p = GetShape())
        p->PositionShape(CRect(Left, Top, Right, Bottom));
}

long TVxComShape::GetBoundRectTop()
{
    CFODrawShape* p = GetShape();
    return p ? long(p->GetBoundRect().top) : 0;
}

long TVxComShape::GetBoundRectLeft()
{
    CFODrawShape* p = GetShape();
    return p ? long(p->GetBoundRect().left) : 0;
}

long TVxComShape::GetBoundRectRight()
{
    CFODrawShape* p = GetShape();
    return p ? long(p->GetBoundRect().right) : 0;
}

long TVxComShape::GetBoundRectBottom()
{
    CFODrawShape* p = GetShape();
    return p ? long(p->GetBoundRect().bottom) : 0;
}

long TVxComShape::GetInitRotate()
{
    CFODrawShape* p = GetShape();
    return p ? long(p->GetInitRotate()) : 0;
}

void TVxComShape::SetInitRotate(long nAngle)
{
    if (CFODrawShape* p = GetShape())
        p->SetInitRotate(int(nAngle));
}

void TVxComShape::GetRotateCenter(double dCenterX, double dCenterY)
{
    if (CFODrawShape* p = GetShape())
        p->GetRotateCenter(dCenterX, dCenterY);
}

void TVxComShape::SetDimensions(long newW, long newH)
{
    if (CFODrawShape* p = GetShape())
        p->SetDimensions(int(newW), int(newH));
}

void TVxComShape::SetW(long newW)
{
    if (CFODrawShape* p = GetShape())
        p->SetW(int(newW));
}

void TVxComShape::SetH(short newH)
{
    if (CFODrawShape* p = GetShape())
        p->SetH(int(newH));
}

void TVxComShape::SetX(long newX)
{
    if (CFODrawShape* p = GetShape())
        p->SetX(int(newX));
}

void TVxComShape::SetY(long newY)
{
    if (CFODrawShape* p = GetShape())
        p->SetY(int(newY));
}

void TVxComShape::OffsetOrigin(long offsetX, long offsetY)
{
    if (CFODrawShape* p = GetShape())
        p->OffsetOrigin(int(offsetX), int(offsetY));
}

void TVxComShape::MoveTo(long newX, long newY)
{
    if (CFODrawShape* p = GetShape())
        p->MoveTo(int(newX), int(newY));
}

void TVxComShape::MoveCenterTo(long newCenterX, long newCenterY)
{
    if (CFODrawShape* p = GetShape())
        p->MoveCenterTo(int(newCenterX), int(newCenterY));
}

void TVxComShape::SetScale(double sx, long sy)
{
    if (CFODrawShape* p = GetShape())
        p->SetScale(sx, double(sy));
}

void TVxComShape::ScaleShape(double dX, double dY, double dOX, double dOY)
{
    if (CFODrawShape* p = GetShape())
        p->ScaleShape(CPoint(int(dOX), int(dOY)), FOPFraction(dX), FOPFraction(dY));
}

void TVxComShape::ScaleFromCenter(double dX, double dY)
{
    if (CFODrawShape* p = GetShape())
        p->ScaleFromCenter(dX, dY);
}

void TVxComShape::ScaleVisioShape(long, long, long, long, long, long, long, long)
{
}

void TVxComShape::RotateShape(double nAngle, double dOX, double dOY)
{
    if (CFODrawShape* p = GetShape())
        p->RotateShape(int(nAngle), dOX, dOY);
}

void TVxComShape::RotateFromCenter(long nAngle)
{
    if (CFODrawShape* p = GetShape())
        p->RotateFromCenter(int(nAngle));
}

void TVxComShape::SkewXShape(double nAngle, double dOX, double dOY)
{
    if (CFODrawShape* p = GetShape())
        p->SkewXShape(int(nAngle), dOX, dOY);
}

void TVxComShape::SkewYShape(long nAngle, long dOX, long dOY)
{
    if (CFODrawShape* p = GetShape())
        p->SkewYShape(int(nAngle), double(dOX), double(dOY));
}

void TVxComShape::MoveShape(long ptOffsetX, long ptOffsetY)
{
    if (CFODrawShape* p = GetShape())
        p->MoveShape(int(ptOffsetX), int(ptOffsetY));
}

void TVxComShape::Mirror(long rRef1X, long rRef1Y, long rRef2X, long rRef2Y)
{
    if (CFODrawShape* p = GetShape())
        p->Mirror(CPoint(rRef1X, rRef1Y), CPoint(rRef2X, rRef2Y));
}

long TVxComShape::GetRotateAngle()
{
    CFODrawShape* p = GetShape();
    return p ? long(p->GetRotateAngle()) : 0;
}
