#include "control/CFOMethodHost.h"

#include "control/FOPAutoGeometry.h"

void CFOMethodHost::MoveShape(long shape, long nxOffset, long nyOffset)
{
    FOPAutoGeometry::MoveShape(GetAutoTarget(), shape, nxOffset, nyOffset);
}

void CFOMethodHost::ResizeShape(long shape, double dScaleX, double dScaleY, double dOX, double dOY)
{
    FOPAutoGeometry::ResizeShape(GetAutoTarget(), shape, dScaleX, dScaleY, dOX, dOY);
}

void CFOMethodHost::RotateShape(long shape, long nAngle, double dOX, double dOY)
{
    FOPAutoGeometry::RotateShape(GetAutoTarget(), shape, nAngle, dOX, dOY);
}

void CFOMethodHost::PositionShape(long shape, long xLeft, long yTop, long xRight, long yBottom)
{
    FOPAutoGeometry::PositionShape(GetAutoTarget(), shape, xLeft, yTop, xRight, yBottom);
}

long CFOMethodHost::GetBoundXPos(long shape)
{
    return FOPAutoGeometry::RectPart(GetAutoTarget(), shape, FALSE, 0);
}

long CFOMethodHost::GetBoundYPos(long shape)
{
    return FOPAutoGeometry::RectPart(GetAutoTarget(), shape, FALSE, 1);
}

long CFOMethodHost::GetBoundWidth(long shape)
{
    return FOPAutoGeometry::RectPart(GetAutoTarget(), shape, FALSE, 2);
}

long CFOMethodHost::GetBoundHeight(long shape)
{
    return FOPAutoGeometry::RectPart(GetAutoTarget(), shape, FALSE, 3);
}

long CFOMethodHost::GetSnapXPos(long shape)
{
    return FOPAutoGeometry::RectPart(GetAutoTarget(), shape, TRUE, 0);
}

long CFOMethodHost::GetSnapYPos(long shape)
{
    return FOPAutoGeometry::RectPart(GetAutoTarget(), shape, TRUE, 1);
}

long CFOMethodHost::GetSnapWidth(long shape)
{
    return FOPAutoGeometry::RectPart(GetAutoTarget(), shape, TRUE, 2);
}

long CFOMethodHost::GetSnapHeight(long shape)
{
    return FOPAutoGeometry::RectPart(GetAutoTarget(), shape, TRUE, 3);
}

void CFOMethodHost::SetInitRotateAngle(long shape, long angle)
{
    FOPAutoGeometry::SetInitRotateAngle(GetAutoTarget(), shape, angle);
}

void CFOMethodHost::UpdateShapeComp(long shape)
{
    FOPAutoGeometry::UpdateComp(GetAutoTarget(), shape);
}

void CFOMethodHost::UpdateShapeGeo(long shape)
{
    FOPAutoGeometry::UpdateComp(GetAutoTarget(), shape);
}

void CFOMethodHost::SetWithLabelShow(long shape, BOOL allow)
{
    FOPAutoGeometry::SetWithLabelShow(GetAutoTarget(), shape, allow);
}

void CFOMethodHost::SetShapeWithLabelShow(long shape, BOOL bShow)
{
    FOPAutoGeometry::SetWithLabelShow(GetAutoTarget(), shape, bShow);
}

BOOL CFOMethodHost::GetShapeWithLabelShow(long shape)
{
    return FOPAutoGeometry::GetWithLabelShow(GetAutoTarget(), shape);
}

void CFOMethodHost::SetShapeShowLabelAtFirst(long shape, BOOL bShow)
{
    FOPAutoGeometry::SetShowLabelAtFirst(GetAutoTarget(), shape, bShow);
}

BOOL CFOMethodHost::GetShapeShowLabelAtFirst(long shape)
{
    return FOPAutoGeometry::GetShowLabelAtFirst(GetAutoTarget(), shape);
}

long CFOMethodHost::GetShapePointCount(long shape)
{
    return FOPAutoGeometry::GetPointCount(GetAutoTarget(), shape);
}

long CFOMethodHost::GetShapePointXAt(long shape, long index)
{
    return FOPAutoGeometry::GetPointXY(GetAutoTarget(), shape, index, TRUE);
}

long CFOMethodHost::GetShapePointYAt(long shape, long index)
{
    return FOPAutoGeometry::GetPointXY(GetAutoTarget(), shape, index, FALSE);
}

void CFOMethodHost::AddShapePoint(long shape, long x, long y)
{
    FOPAutoGeometry::AddPoint(GetAutoTarget(), shape, x, y);
}

void CFOMethodHost::RemoveShapePoint(long shape, long index)
{
    FOPAutoGeometry::RemovePoint(GetAutoTarget(), shape, index);
}

void CFOMethodHost::InsertShapePoint(long shape, long index, long x, long y)
{
    FOPAutoGeometry::InsertPoint(GetAutoTarget(), shape, index, x, y);
}

void CFOMethodHost::SetShapePointAt(long shape, long index, long x, long y)
{
    FOPAutoGeometry::SetPointAt(GetAutoTarget(), shape, index, x, y);
}

long CFOMethodHost::FODPtoLPX(long xInput)
{
    return FOPAutoGeometry::DPtoLP(GetAutoTarget(), xInput, TRUE);
}

long CFOMethodHost::FODPtoLPY(long yInput)
{
    return FOPAutoGeometry::DPtoLP(GetAutoTarget(), yInput, FALSE);
}

long CFOMethodHost::FOLPtoDPX(short xInput)
{
    return FOPAutoGeometry::LPtoDP(GetAutoTarget(), xInput, TRUE);
}

long CFOMethodHost::FOLPtoDPY(long yInput)
{
    return FOPAutoGeometry::LPtoDP(GetAutoTarget(), yInput, FALSE);
}

void CFOMethodHost::MoveShapeTo(long shape, long xPos, long yPos)
{
    FOPAutoGeometry::MoveShapeTo(GetAutoTarget(), shape, xPos, yPos);
}

void CFOMethodHost::SetShapeDimension(long shape, long Width, long Height)
{
    FOPAutoGeometry::SetShapeDimension(GetAutoTarget(), shape, Width, Height);
}

void CFOMethodHost::RotateFromCenter(long shape, short angle)
{
    FOPAutoGeometry::RotateFromCenter(GetAutoTarget(), shape, angle);
}

void CFOMethodHost::MoveCenterTo(long shape, long xNew, long yNew)
{
    FOPAutoGeometry::MoveCenterTo(GetAutoTarget(), shape, xNew, yNew);
}

void CFOMethodHost::ScaleFromCenter(long shape, double dX, double dY)
{
    FOPAutoGeometry::ScaleFromCenter(GetAutoTarget(), shape, dX, dY);
}

BSTR CFOMethodHost::GetShapeCurrentText(long shape)
{
    return FOPAutoGeometry::GetCurrentText(GetAutoTarget(), shape);
}

void CFOMethodHost::SetShapeCurrentText(long shape, LPCTSTR sText)
{
    FOPAutoGeometry::SetCurrentTextValue(GetAutoTarget(), shape, sText);
}

BSTR CFOMethodHost::GetRunTimeInputText()
{
    return FOPAutoGeometry::GetRunTimeInputText(GetAutoTarget());
}

double CFOMethodHost::GetShapeCurrentValue(long shape)
{
    return FOPAutoGeometry::GetCurrentValue(GetAutoTarget(), shape);
}

void CFOMethodHost::SetShapeCurrentValue(long shape, double dValue)
{
    FOPAutoGeometry::SetCurrentValue(GetAutoTarget(), shape, dValue);
}
