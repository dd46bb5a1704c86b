#include "control/CMapvexCtrl.h"

#include "control/FOPAutoGeometry.h"

void CMapvexCtrl::MoveShape(long shape, long nxOffset, long nyOffset)
{
    FOPAutoGeometry::MoveShape(GetAutoTarget(), shape, nxOffset, nyOffset);
}

void CMapvexCtrl::ResizeShape(long shape, double dScaleX, double dScaleY, double dOX, double dOY)
{
    FOPAutoGeometry::ResizeShape(GetAutoTarget(), shape, dScaleX, dScaleY, dOX, dOY);
}

void CMapvexCtrl::RotateShape(long shape, long nAngle, double dOX, double dOY)
{
    FOPAutoGeometry::RotateShape(GetAutoTarget(), shape, nAngle, dOX, dOY);
}

void CMapvexCtrl::PositionShape(long shape, long xLeft, long yTop, long xRight, long yBottom)
{
    FOPAutoGeometry::PositionShape(GetAutoTarget(), shape, xLeft, yTop, xRight, yBottom);
}

long CMapvexCtrl::GetBoundXPos(long shape)
{
    return FOPAutoGeometry::RectPart(GetAutoTarget(), shape, FALSE, 0);
}

long CMapvexCtrl::GetBoundYPos(long shape)
{
    return FOPAutoGeometry::RectPart(GetAutoTarget(), shape, FALSE, 1);
}

long CMapvexCtrl::GetBoundWidth(long shape)
{
    return FOPAutoGeometry::RectPart(GetAutoTarget(), shape, FALSE, 2);
}

long CMapvexCtrl::GetBoundHeight(long shape)
{
    return FOPAutoGeometry::RectPart(GetAutoTarget(), shape, FALSE, 3);
}

long CMapvexCtrl::GetSnapXPos(long shape)
{
    return FOPAutoGeometry::RectPart(GetAutoTarget(), shape, TRUE, 0);
}

long CMapvexCtrl::GetSnapYPos(long shape)
{
    return FOPAutoGeometry::RectPart(GetAutoTarget(), shape, TRUE, 1);
}

long CMapvexCtrl::GetSnapWidth(long shape)
{
    return FOPAutoGeometry::RectPart(GetAutoTarget(), shape, TRUE, 2);
}

long CMapvexCtrl::GetSnapHeight(long shape)
{
    return FOPAutoGeometry::RectPart(GetAutoTarget(), shape, TRUE, 3);
}

void CMapvexCtrl::SetInitRotateAngle(long shape, long angle)
{
    FOPAutoGeometry::SetInitRotateAngle(GetAutoTarget(), shape, angle);
}

void CMapvexCtrl::UpdateShapeComp(long shape)
{
    FOPAutoGeometry::UpdateComp(GetAutoTarget(), shape);
}

void CMapvexCtrl::UpdateShapeGeo(long shape)
{
    FOPAutoGeometry::UpdateComp(GetAutoTarget(), shape);
}

void CMapvexCtrl::SetWithLabelShow(long shape, BOOL allow)
{
    FOPAutoGeometry::SetWithLabelShow(GetAutoTarget(), shape, allow);
}

void CMapvexCtrl::SetShapeWithLabelShow(long shape, BOOL bShow)
{
    FOPAutoGeometry::SetWithLabelShow(GetAutoTarget(), shape, bShow);
}

BOOL CMapvexCtrl::GetShapeWithLabelShow(long shape)
{
    return FOPAutoGeometry::GetWithLabelShow(GetAutoTarget(), shape);
}

void CMapvexCtrl::SetShapeShowLabelAtFirst(long shape, BOOL bShow)
{
    FOPAutoGeometry::SetShowLabelAtFirst(GetAutoTarget(), shape, bShow);
}

BOOL CMapvexCtrl::GetShapeShowLabelAtFirst(long shape)
{
    return FOPAutoGeometry::GetShowLabelAtFirst(GetAutoTarget(), shape);
}

long CMapvexCtrl::GetShapePointCount(long shape)
{
    return FOPAutoGeometry::GetPointCount(GetAutoTarget(), shape);
}

long CMapvexCtrl::GetShapePointXAt(long shape, long index)
{
    return FOPAutoGeometry::GetPointXY(GetAutoTarget(), shape, index, TRUE);
}

long CMapvexCtrl::GetShapePointYAt(long shape, long index)
{
    return FOPAutoGeometry::GetPointXY(GetAutoTarget(), shape, index, FALSE);
}

void CMapvexCtrl::AddShapePoint(long shape, long x, long y)
{
    FOPAutoGeometry::AddPoint(GetAutoTarget(), shape, x, y);
}

void CMapvexCtrl::RemoveShapePoint(long shape, long index)
{
    FOPAutoGeometry::RemovePoint(GetAutoTarget(), shape, index);
}

void CMapvexCtrl::InsertShapePoint(long shape, long index, long x, long y)
{
    FOPAutoGeometry::InsertPoint(GetAutoTarget(), shape, index, x, y);
}

void CMapvexCtrl::SetShapePointAt(long shape, long index, long x, long y)
{
    FOPAutoGeometry::SetPointAt(GetAutoTarget(), shape, index, x, y);
}

long CMapvexCtrl::FODPtoLPX(long xInput)
{
    return FOPAutoGeometry::DPtoLP(GetAutoTarget(), xInput, TRUE);
}

long CMapvexCtrl::FODPtoLPY(long yInput)
{
    return FOPAutoGeometry::DPtoLP(GetAutoTarget(), yInput, FALSE);
}

long CMapvexCtrl::FOLPtoDPX(short xInput)
{
    return FOPAutoGeometry::LPtoDP(GetAutoTarget(), xInput, TRUE);
}

long CMapvexCtrl::FOLPtoDPY(long yInput)
{
    return FOPAutoGeometry::LPtoDP(GetAutoTarget(), yInput, FALSE);
}

void CMapvexCtrl::MoveShapeTo(long shape, long xPos, long yPos)
{
    FOPAutoGeometry::MoveShapeTo(GetAutoTarget(), shape, xPos, yPos);
}

void CMapvexCtrl::SetShapeDimension(long shape, long Width, long Height)
{
    FOPAutoGeometry::SetShapeDimension(GetAutoTarget(), shape, Width, Height);
}

void CMapvexCtrl::RotateFromCenter(long shape, short angle)
{
    FOPAutoGeometry::RotateFromCenter(GetAutoTarget(), shape, angle);
}

void CMapvexCtrl::MoveCenterTo(long shape, long xNew, long yNew)
{
    FOPAutoGeometry::MoveCenterTo(GetAutoTarget(), shape, xNew, yNew);
}

void CMapvexCtrl::ScaleFromCenter(long shape, double dX, double dY)
{
    FOPAutoGeometry::ScaleFromCenter(GetAutoTarget(), shape, dX, dY);
}

BSTR CMapvexCtrl::GetShapeCurrentText(long shape)
{
    return FOPAutoGeometry::GetCurrentText(GetAutoTarget(), shape);
}

void CMapvexCtrl::SetShapeCurrentText(long shape, LPCTSTR sText)
{
    FOPAutoGeometry::SetFormText(GetAutoTarget(), shape, sText);
}

BSTR CMapvexCtrl::GetRunTimeInputText()
{
    return FOPAutoGeometry::GetRunTimeInputText(GetAutoTarget());
}

void CMapvexCtrl::StartRichTextEdit(long shape)
{
    FOPAutoGeometry::StartRichTextEdit(GetAutoTarget(), shape);
}

void CMapvexCtrl::EndTextBoxEdit()
{
    FOPAutoGeometry::EndTextBoxEdit(GetAutoTarget());
}

void CMapvexCtrl::EndEditBoxEdit()
{
    FOPAutoGeometry::Nothing(GetAutoTarget());
}

void CMapvexCtrl::EndComboBoxEdit()
{
    FOPAutoGeometry::EndComboBoxEdit(GetAutoTarget());
}

void CMapvexCtrl::ShowBarCodeLabel(long barcodeshape, BOOL bVisible)
{
    FOPAutoGeometry::Nothing(GetAutoTarget());
}
