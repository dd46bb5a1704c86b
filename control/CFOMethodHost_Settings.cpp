#include "control/CFOMethodHost.h"

#include "control/FOPAutoSettings.h"

BOOL CFOMethodHost::GetShowGrid()
{
    return FOPAutoSettings::GetShowGrid(GetAutoTarget());
}

void CFOMethodHost::SetShowGrid(BOOL bGrid)
{
    FOPAutoSettings::SetShowGrid(GetAutoTarget(), bGrid);
}

BOOL CFOMethodHost::GetDesignMode()
{
    return FOPAutoSettings::GetDesignMode(GetAutoTarget());
}

void CFOMethodHost::SetDesignMode(BOOL bMode)
{
    FOPAutoSettings::SetDesignMode(GetAutoTarget(), bMode);
}

BOOL CFOMethodHost::GetSnapToGrid()
{
    return FOPAutoSettings::GetSnapToGrid(GetAutoTarget());
}

void CFOMethodHost::SetSnapToGrid(BOOL bSnap)
{
    FOPAutoSettings::SetSnapToGrid(GetAutoTarget(), bSnap);
}

BOOL CFOMethodHost::GetGlueToHandle()
{
    return FOPAutoSettings::IsPickNearest(GetAutoTarget());
}

void CFOMethodHost::SetGlueToHandle(BOOL bGlue)
{
    FOPAutoSettings::SetGlueToHandle(GetAutoTarget(), bGlue);
}

BOOL CFOMethodHost::GetShowPageBreakLine()
{
    return FOPAutoSettings::GetShowPageBreakLine(GetAutoTarget());
}

void CFOMethodHost::SetShowPageBreakLine(BOOL bShow)
{
    FOPAutoSettings::SetShowPageBreakLine(GetAutoTarget(), bShow);
}

void CFOMethodHost::SetModelModifiedFlag(BOOL bFlag)
{
    FOPAutoSettings::SetModifiedFlag(GetAutoTarget(), bFlag);
}

BOOL CFOMethodHost::GetModifiedFlag()
{
    return FOPAutoSettings::IsModified(GetAutoTarget());
}

void CFOMethodHost::SetPagePosition(long xLeft, long yTop, long xRight, long yBottom)
{
    FOPAutoSettings::SetPagePosition(GetAutoTarget(), xLeft, yTop, xRight, yBottom);
}

void CFOMethodHost::ChangePositionWithPages(long nHorzPages, long nVertPages)
{
    FOPAutoSettings::ChangePositionWithPages(GetAutoTarget(), nHorzPages, nVertPages);
}

void CFOMethodHost::SetLockWithPages(BOOL bLock)
{
    FOPAutoSettings::SetLockWithPages(GetAutoTarget(), bLock);
}

long CFOMethodHost::GetGridColor()
{
    return FOPAutoSettings::GetGridColor(GetAutoTarget());
}

void CFOMethodHost::SetGridColor(long crColor)
{
    FOPAutoSettings::SetGridColor(GetAutoTarget(), crColor);
}

long CFOMethodHost::GetGridX()
{
    return FOPAutoSettings::GetGridX(GetAutoTarget());
}

void CFOMethodHost::SetGridX(long nValue)
{
    FOPAutoSettings::SetGridX(GetAutoTarget(), nValue);
}

long CFOMethodHost::GetGridY()
{
    return FOPAutoSettings::GetGridY(GetAutoTarget());
}

void CFOMethodHost::SetGridY(long nValue)
{
    FOPAutoSettings::SetGridY(GetAutoTarget(), nValue);
}

long CFOMethodHost::GetBkColor()
{
    return FOPAutoSettings::GetBkColor(GetAutoTarget());
}

void CFOMethodHost::SetBkColor(long crColor)
{
    FOPAutoSettings::SetBkColor(GetAutoTarget(), crColor);
}

long CFOMethodHost::GetPageBkColor()
{
    return FOPAutoSettings::GetPageBkColor(GetAutoTarget());
}

void CFOMethodHost::SetPageBkColor(long crColor)
{
    FOPAutoSettings::SetPageBkColor(GetAutoTarget(), crColor);
}

long CFOMethodHost::GetBrushType()
{
    return FOPAutoSettings::GetBrushType(GetAutoTarget());
}

void CFOMethodHost::SetBrushType(short nType)
{
    FOPAutoSettings::SetBrushType(GetAutoTarget(), nType);
}

long CFOMethodHost::GetPatternColor()
{
    return FOPAutoSettings::GetPatternColor(GetAutoTarget());
}

void CFOMethodHost::SetPatternColor(long crColor)
{
    FOPAutoSettings::SetPatternColor(GetAutoTarget(), crColor);
}

BOOL CFOMethodHost::IsFormMode()
{
    return FOPAutoSettings::IsFormMode(GetAutoTarget());
}

void CFOMethodHost::SetFormMode(BOOL bForm)
{
    FOPAutoSettings::SetFormMode(GetAutoTarget(), bForm);
}

BOOL CFOMethodHost::CanPaste()
{
    return FOPAutoSettings::CanPaste(GetAutoTarget());
}

long CFOMethodHost::GetGridStyle()
{
    return FOPAutoSettings::GetGridStyle(GetAutoTarget());
}

void CFOMethodHost::SetGridLineType(short nType)
{
    FOPAutoSettings::SetGridLineType(GetAutoTarget(), nType);
}

void CFOMethodHost::ChangeModelBoolProp(BOOL bValue, long nPropID)
{
    FOPAutoSettings::ChangeModelBoolProp(GetAutoTarget(), bValue, nPropID);
}

void CFOMethodHost::ChangeModelStringProp(LPCTSTR strValue, long nPropID)
{
    FOPAutoSettings::ChangeModelStringProp(GetAutoTarget(), strValue, nPropID);
}

void CFOMethodHost::ChangeModelIntProp(long nValue, long nPropID)
{
    FOPAutoSettings::ChangeModelIntProp(GetAutoTarget(), nValue, nPropID);
}

void CFOMethodHost::ChangeModelUINTProp(long nValue, long nPropID)
{
    FOPAutoSettings::ChangeModelUINTProp(GetAutoTarget(), nValue, nPropID);
}

void CFOMethodHost::ChangeModelFloatProp(float fValue, long nPropID)
{
    FOPAutoSettings::ChangeModelFloatProp(GetAutoTarget(), fValue, nPropID);
}

void CFOMethodHost::ChangeModelDoubleProp(double dValue, long nPropID)
{
    FOPAutoSettings::ChangeModelDoubleProp(GetAutoTarget(), dValue, nPropID);
}

void CFOMethodHost::ChangeModelDateTimeProp(double dtValue, long nPropID)
{
    FOPAutoSettings::ChangeModelDateTimeProp(GetAutoTarget(), dtValue, nPropID);
}

void CFOMethodHost::ChangeModelColorProp(long crValue, long nPropID)
{
    FOPAutoSettings::ChangeModelColorProp(GetAutoTarget(), crValue, nPropID);
}

void CFOMethodHost::ChangeModelDWordProp(long dwValue, short nPropID)
{
    FOPAutoSettings::ChangeModelDWordProp(GetAutoTarget(), dwValue, nPropID);
}

void CFOMethodHost::ChangeSingleShapeBoolProp(long shape, BOOL bValue, long nPropID)
{
    FOPAutoSettings::ChangeShapeBoolProp(GetAutoTarget(), shape, bValue, nPropID);
}

void CFOMethodHost::ChangeSingleShapeStringProp(long shape, LPCTSTR strValue, long nPropID)
{
    FOPAutoSettings::ChangeShapeStringProp(GetAutoTarget(), shape, strValue, nPropID);
}

void CFOMethodHost::ChangeSingleShapeIntProp(long shape, long nValue, long nPropID)
{
    FOPAutoSettings::ChangeShapeIntProp(GetAutoTarget(), shape, nValue, nPropID);
}

void CFOMethodHost::ChangeSingleShapeUINTProp(long shape, long nValue, long nPropID)
{
    FOPAutoSettings::ChangeShapeUINTProp(GetAutoTarget(), shape, nValue, nPropID);
}

void CFOMethodHost::ChangeSingleShapeFloatProp(long shape, float fValue, long nPropID)
{
    FOPAutoSettings::ChangeShapeFloatProp(GetAutoTarget(), shape, fValue, nPropID);
}

void CFOMethodHost::ChangeSingleShapeDoubleProp(long shape, double dValue, long nPropID)
{
    FOPAutoSettings::ChangeShapeDoubleProp(GetAutoTarget(), shape, dValue, nPropID);
}

void CFOMethodHost::ChangeSingleShapeDateTimeProp(long shape, double dtValue, long nPropID)
{
    FOPAutoSettings::ChangeShapeDateTimeProp(GetAutoTarget(), shape, dtValue, nPropID);
}

void CFOMethodHost::ChangeSingleShapeColorProp(long shape, long crValue, long nPropID)
{
    FOPAutoSettings::ChangeShapeColorProp(GetAutoTarget(), shape, crValue, nPropID);
}

void CFOMethodHost::ChangeSingleShapeDWordProp(long shape, long dwValue, long nPropID)
{
    FOPAutoSettings::ChangeShapeDWordProp(GetAutoTarget(), shape, dwValue, nPropID);
}

void CFOMethodHost::AddUserData(long shape, long dwData)
{
    FOPAutoSettings::AddUserData(GetAutoTarget(), shape, dwData);
}

long CFOMethodHost::GetUserData(long shape)
{
    return FOPAutoSettings::GetUserData(GetAutoTarget(), shape);
}

BOOL CFOMethodHost::IsEditSpots()
{
    return FOPAutoSettings::IsEditSpots(GetAutoTarget());
}

void CFOMethodHost::EnableDisappearHandle(BOOL bEnable)
{
    FOPAutoSettings::EnableDisappearHandle(GetAutoTarget(), bEnable);
}

BOOL CFOMethodHost::IsEnablePickNearest()
{
    return FOPAutoSettings::IsPickNearest(GetAutoTarget());
}

void CFOMethodHost::EnablePickNearest(BOOL bEnable)
{
    FOPAutoSettings::EnablePickNearest(GetAutoTarget(), bEnable);
}

BOOL CFOMethodHost::IsAngleSnapEnabled()
{
    return FOPAutoSettings::IsAngleSnapEnabled(GetAutoTarget());
}

void CFOMethodHost::EnableAngleSnap(BOOL bEnable)
{
    FOPAutoSettings::EnableAngleSnap(GetAutoTarget(), bEnable);
}

void CFOMethodHost::SetSnapAngle(long nWink)
{
    FOPAutoSettings::SetSnapAngle(GetAutoTarget(), nWink);
}

long CFOMethodHost::GetSnapAngle()
{
    return FOPAutoSettings::GetSnapAngle(GetAutoTarget());
}

void CFOMethodHost::SetHlpLineVisible(BOOL bVisible)
{
    FOPAutoSettings::SetHlpLineVisible(GetAutoTarget(), bVisible);
}

void CFOMethodHost::DoRemoveHlpLine()
{
    FOPAutoSettings::DoRemoveHlpLine(GetAutoTarget());
}

BOOL CFOMethodHost::IsHlpLineVisible()
{
    return FOPAutoSettings::IsHlpLineVisible(GetAutoTarget());
}

BOOL CFOMethodHost::IsEnableSnapToHelpLine()
{
    return FOPAutoSettings::GetFlag(GetAutoTarget(), FOPAutoSettings::SnapToHelpLine);
}

void CFOMethodHost::EnableSnapToHelpLine(BOOL bEnable)
{
    FOPAutoSettings::SetFlag(GetAutoTarget(), FOPAutoSettings::SnapToHelpLine, bEnable);
}

BOOL CFOMethodHost::IsEnableSnapToControlHandle()
{
    return FOPAutoSettings::GetFlag(GetAutoTarget(), FOPAutoSettings::SnapToControlHandle);
}

void CFOMethodHost::EnableSnapToControlHandle(BOOL bEnable)
{
    FOPAutoSettings::SetFlag(GetAutoTarget(), FOPAutoSettings::SnapToControlHandle, bEnable);
}

BOOL CFOMethodHost::IsEnableSnapToSpot()
{
    return FOPAutoSettings::GetFlag(GetAutoTarget(), FOPAutoSettings::SnapToSpot);
}

void CFOMethodHost::EnableSnapToSpot(BOOL bEnable)
{
    FOPAutoSettings::SetFlag(GetAutoTarget(), FOPAutoSettings::SnapToSpot, bEnable);
}

BOOL CFOMethodHost::IsEnableSnapToIntersectPoint()
{
    return FOPAutoSettings::GetFlag(GetAutoTarget(), FOPAutoSettings::SnapToIntersectPoint);
}

void CFOMethodHost::EnableSnapToIntersectPoint(BOOL bEnable)
{
    FOPAutoSettings::SetFlag(GetAutoTarget(), FOPAutoSettings::SnapToIntersectPoint, bEnable);
}

BOOL CFOMethodHost::IsCenterDrawAllowed()
{
    return FOPAutoSettings::IsCenterDrawAllowed(GetAutoTarget());
}

void CFOMethodHost::EnableCenterDraw(BOOL bEnable)
{
    FOPAutoSettings::EnableCenterDraw(GetAutoTarget(), bEnable);
}

void CFOMethodHost::FlashShape(long shape, short times)
{
    FOPAutoSettings::FlashShape(GetAutoTarget(), shape, times);
}

void CFOMethodHost::ChangeRulerUnit(short unit)
{
    FOPAutoSettings::ChangeRulerUnit(GetAutoTarget(), unit);
}

long CFOMethodHost::GetBackgroundShapeCount()
{
    return FOPAutoSettings::GetBackgroundShapeCount(GetAutoTarget());
}

void CFOMethodHost::AddShapeToBack(long shape)
{
    FOPAutoSettings::AddShapeToBack(GetAutoTarget(), shape);
}

void CFOMethodHost::RemoveAllShapesFromBack()
{
    FOPAutoSettings::RemoveAllShapesFromBack(GetAutoTarget());
}

void CFOMethodHost::EnableUniqueCaption(BOOL bEnable)
{
    FOPAutoSettings::EnableUniqueCaption(GetAutoTarget(), bEnable);
}

void CFOMethodHost::EnableUniqueName(BOOL bEnable)
{
    FOPAutoSettings::EnableUniqueName(GetAutoTarget(), bEnable);
}

BOOL CFOMethodHost::IsModelModified()
{
    return FOPAutoSettings::IsModified(GetAutoTarget());
}

BOOL CFOMethodHost::IsEnableSnapDynGrid()
{
    return FOPAutoSettings::GetFlag(GetAutoTarget(), FOPAutoSettings::SnapDynGrid);
}

void CFOMethodHost::EnableSnapDynGrid(BOOL bEnable)
{
    FOPAutoSettings::ToggleFlag(GetAutoTarget(), FOPAutoSettings::SnapDynGrid);
}

void CFOMethodHost::EnableSnapAidLine(BOOL bEnable)
{
    FOPAutoSettings::ToggleFlag(GetAutoTarget(), FOPAutoSettings::SnapAidLine);
}

BOOL CFOMethodHost::IsEnableSnapAidLine()
{
    return FOPAutoSettings::GetFlag(GetAutoTarget(), FOPAutoSettings::SnapAidLine);
}

void CFOMethodHost::SetPointLimitWithPage(BOOL bWithIn)
{
    FOPAutoSettings::SetPointLimitWithPage(GetAutoTarget(), bWithIn);
}

void CFOMethodHost::SetAllowHoleLink(BOOL bEnable)
{
    FOPAutoSettings::SetAllowHoleLink(GetAutoTarget(), bEnable);
}

double CFOMethodHost::GetGaugeCurrentValue(long gaugeshape)
{
    return FOPAutoSettings::GetGaugeCurrentValue(GetAutoTarget(), gaugeshape);
}

void CFOMethodHost::SetGaugeCurrentValue(long gaugeshape, double newvalue)
{
    FOPAutoSettings::SetGaugeCurrentValue(GetAutoTarget(), gaugeshape, newvalue);
}

void CFOMethodHost::LockCanvasUpdate(BOOL bLock)
{
    FOPAutoSettings::LockUpdate(GetAutoTarget(), bLock);
}

BOOL CFOMethodHost::IsLockUpdate()
{
    return FOPAutoSettings::IsLockUpdate(GetAutoTarget());
}
