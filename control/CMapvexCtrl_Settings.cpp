#include "control/CMapvexCtrl.h"

#include "control/FOPAutoSettings.h"

BOOL CMapvexCtrl::GetShowGrid()
{
    return FOPAutoSettings::GetShowGrid(GetAutoTarget());
}

void CMapvexCtrl::SetShowGrid(BOOL bGrid)
{
    FOPAutoSettings::SetShowGrid(GetAutoTarget(), bGrid);
}

BOOL CMapvexCtrl::GetDesignMode()
{
    return FOPAutoSettings::GetDesignMode(GetAutoTarget());
}

void CMapvexCtrl::SetDesignMode(BOOL bMode)
{
    FOPAutoSettings::SetDesignMode(GetAutoTarget(), bMode);
}

BOOL CMapvexCtrl::GetSnapToGrid()
{
    return FOPAutoSettings::GetSnapToGrid(GetAutoTarget());
}

void CMapvexCtrl::SetSnapToGrid(BOOL bSnap)
{
    FOPAutoSettings::SetSnapToGrid(GetAutoTarget(), bSnap);
}

BOOL CMapvexCtrl::GetGlueToHandle()
{
    return FOPAutoSettings::IsPickNearest(GetAutoTarget());
}

void CMapvexCtrl::SetGlueToHandle(BOOL bGlue)
{
    FOPAutoSettings::SetGlueToHandle(GetAutoTarget(), bGlue);
}

BOOL CMapvexCtrl::GetShowPageBreakLine()
{
    return FOPAutoSettings::GetShowPageBreakLine(GetAutoTarget());
}

void CMapvexCtrl::SetShowPageBreakLine(BOOL bShow)
{
    FOPAutoSettings::SetShowPageBreakLine(GetAutoTarget(), bShow);
}

void CMapvexCtrl::SetModelModifiedFlag(BOOL bFlag)
{
    FOPAutoSettings::SetModifiedFlag(GetAutoTarget(), bFlag);
}

BOOL CMapvexCtrl::GetModifiedFlag()
{
    return FOPAutoSettings::IsModified(GetAutoTarget());
}

void CMapvexCtrl::SetPagePosition(long xLeft, long yTop, long xRight, long yBottom)
{
    FOPAutoSettings::SetPagePosition(GetAutoTarget(), xLeft, yTop, xRight, yBottom);
}

void CMapvexCtrl::ChangePositionWithPages(long nHorzPages, long nVertPages)
{
    FOPAutoSettings::ChangePositionWithPages(GetAutoTarget(), nHorzPages, nVertPages);
}

void CMapvexCtrl::SetLockWithPages(BOOL bLock)
{
    FOPAutoSettings::SetLockWithPages(GetAutoTarget(), bLock);
}

long CMapvexCtrl::GetGridColor()
{
    return FOPAutoSettings::GetGridColor(GetAutoTarget());
}

void CMapvexCtrl::SetGridColor(long crColor)
{
    FOPAutoSettings::SetGridColor(GetAutoTarget(), crColor);
}

long CMapvexCtrl::GetGridX()
{
    return FOPAutoSettings::GetGridX(GetAutoTarget());
}

void CMapvexCtrl::SetGridX(long nValue)
{
    FOPAutoSettings::SetGridX(GetAutoTarget(), nValue);
}

long CMapvexCtrl::GetGridY()
{
    return FOPAutoSettings::GetGridY(GetAutoTarget());
}

void CMapvexCtrl::SetGridY(long nValue)
{
    FOPAutoSettings::SetGridY(GetAutoTarget(), nValue);
}

long CMapvexCtrl::GetBkColor()
{
    return FOPAutoSettings::GetBkColor(GetAutoTarget());
}

void CMapvexCtrl::SetBkColor(long crColor)
{
    FOPAutoSettings::SetBkColor(GetAutoTarget(), crColor);
}

long CMapvexCtrl::GetPageBkColor()
{
    return FOPAutoSettings::GetPageBkColor(GetAutoTarget());
}

void CMapvexCtrl::SetPageBkColor(long crColor)
{
    FOPAutoSettings::SetPageBkColor(GetAutoTarget(), crColor);
}

long CMapvexCtrl::GetBrushType()
{
    return FOPAutoSettings::GetBrushType(GetAutoTarget());
}

void CMapvexCtrl::SetBrushType(short nType)
{
    FOPAutoSettings::SetBrushType(GetAutoTarget(), nType);
}

long CMapvexCtrl::GetPatternColor()
{
    return FOPAutoSettings::GetPatternColor(GetAutoTarget());
}

void CMapvexCtrl::SetPatternColor(long crColor)
{
    FOPAutoSettings::SetPatternColor(GetAutoTarget(), crColor);
}

BOOL CMapvexCtrl::IsFormMode()
{
    return FOPAutoSettings::IsFormMode(GetAutoTarget());
}

void CMapvexCtrl::SetFormMode(BOOL bForm)
{
    FOPAutoSettings::SetFormMode(GetAutoTarget(), bForm);
}

BOOL CMapvexCtrl::CanPaste()
{
    return FOPAutoSettings::CanPaste(GetAutoTarget());
}

long CMapvexCtrl::GetGridStyle()
{
    return FOPAutoSettings::GetGridStyle(GetAutoTarget());
}

void CMapvexCtrl::SetGridLineType(short nType)
{
    FOPAutoSettings::SetGridLineType(GetAutoTarget(), nType);
}

void CMapvexCtrl::ChangeModelBoolProp(BOOL bValue, long nPropID)
{
    FOPAutoSettings::ChangeModelBoolProp(GetAutoTarget(), bValue, nPropID);
}

void CMapvexCtrl::ChangeModelStringProp(LPCTSTR strValue, long nPropID)
{
    FOPAutoSettings::ChangeModelStringProp(GetAutoTarget(), strValue, nPropID);
}

void CMapvexCtrl::ChangeModelIntProp(long nValue, long nPropID)
{
    FOPAutoSettings::ChangeModelIntProp(GetAutoTarget(), nValue, nPropID);
}

void CMapvexCtrl::ChangeModelUINTProp(long nValue, long nPropID)
{
    FOPAutoSettings::ChangeModelUINTProp(GetAutoTarget(), nValue, nPropID);
}

void CMapvexCtrl::ChangeModelFloatProp(float fValue, long nPropID)
{
    FOPAutoSettings::ChangeModelFloatProp(GetAutoTarget(), fValue, nPropID);
}

void CMapvexCtrl::ChangeModelDoubleProp(double dValue, long nPropID)
{
    FOPAutoSettings::ChangeModelDoubleProp(GetAutoTarget(), dValue, nPropID);
}

void CMapvexCtrl::ChangeModelDateTimeProp(double dtValue, long nPropID)
{
    FOPAutoSettings::ChangeModelDateTimeProp(GetAutoTarget(), dtValue, nPropID);
}

void CMapvexCtrl::ChangeModelColorProp(long crValue, long nPropID)
{
    FOPAutoSettings::ChangeModelColorProp(GetAutoTarget(), crValue, nPropID);
}

void CMapvexCtrl::ChangeModelDWordProp(long dwValue, short nPropID)
{
    FOPAutoSettings::ChangeModelDWordProp(GetAutoTarget(), dwValue, nPropID);
}

void CMapvexCtrl::ChangeSingleShapeBoolProp(long shape, BOOL bValue, long nPropID)
{
    FOPAutoSettings::ChangeShapeBoolProp(GetAutoTarget(), shape, bValue, nPropID);
}

void CMapvexCtrl::ChangeSingleShapeStringProp(long shape, LPCTSTR strValue, long nPropID)
{
    FOPAutoSettings::ChangeShapeStringProp(GetAutoTarget(), shape, strValue, nPropID);
}

void CMapvexCtrl::ChangeSingleShapeIntProp(long shape, long nValue, long nPropID)
{
    FOPAutoSettings::ChangeShapeIntProp(GetAutoTarget(), shape, nValue, nPropID);
}

void CMapvexCtrl::ChangeSingleShapeUINTProp(long shape, long nValue, long nPropID)
{
    FOPAutoSettings::ChangeShapeUINTProp(GetAutoTarget(), shape, nValue, nPropID);
}

void CMapvexCtrl::ChangeSingleShapeFloatProp(long shape, float fValue, long nPropID)
{
    FOPAutoSettings::ChangeShapeFloatProp(GetAutoTarget(), shape, fValue, nPropID);
}

void CMapvexCtrl::ChangeSingleShapeDoubleProp(long shape, double dValue, long nPropID)
{
    FOPAutoSettings::ChangeShapeDoubleProp(GetAutoTarget(), shape, dValue, nPropID);
}

void CMapvexCtrl::ChangeSingleShapeDateTimeProp(long shape, double dtValue, long nPropID)
{
    FOPAutoSettings::ChangeShapeDateTimeProp(GetAutoTarget(), shape, dtValue, nPropID);
}

void CMapvexCtrl::ChangeSingleShapeColorProp(long shape, long crValue, long nPropID)
{
    FOPAutoSettings::ChangeShapeColorProp(GetAutoTarget(), shape, crValue, nPropID);
}

void CMapvexCtrl::ChangeSingleShapeDWordProp(long shape, long dwValue, long nPropID)
{
    FOPAutoSettings::ChangeShapeDWordProp(GetAutoTarget(), shape, dwValue, nPropID);
}

void CMapvexCtrl::AddUserData(long shape, long dwData)
{
    FOPAutoSettings::AddUserData(GetAutoTarget(), shape, dwData);
}

long CMapvexCtrl::GetUserData(long shape)
{
    return FOPAutoSettings::GetUserData(GetAutoTarget(), shape);
}

BOOL CMapvexCtrl::IsEditSpots()
{
    return FOPAutoSettings::IsEditSpots(GetAutoTarget());
}

void CMapvexCtrl::EnableDisappearHandle(BOOL bEnable)
{
    FOPAutoSettings::EnableDisappearHandle(GetAutoTarget(), bEnable);
}

BOOL CMapvexCtrl::IsEnablePickNearest()
{
    return FOPAutoSettings::IsPickNearest(GetAutoTarget());
}

void CMapvexCtrl::EnablePickNearest(BOOL bEnable)
{
    FOPAutoSettings::EnablePickNearest(GetAutoTarget(), bEnable);
}

BOOL CMapvexCtrl::IsAngleSnapEnabled()
{
    return FOPAutoSettings::IsAngleSnapEnabled(GetAutoTarget());
}

void CMapvexCtrl::EnableAngleSnap(BOOL bEnable)
{
    FOPAutoSettings::EnableAngleSnap(GetAutoTarget(), bEnable);
}

void CMapvexCtrl::SetSnapAngle(long nWink)
{
    FOPAutoSettings::SetSnapAngle(GetAutoTarget(), nWink);
}

long CMapvexCtrl::GetSnapAngle()
{
    return FOPAutoSettings::GetSnapAngle(GetAutoTarget());
}

void CMapvexCtrl::SetHlpLineVisible(BOOL bVisible)
{
    FOPAutoSettings::SetHlpLineVisible(GetAutoTarget(), bVisible);
}

void CMapvexCtrl::DoRemoveHlpLine()
{
    FOPAutoSettings::DoRemoveHlpLine(GetAutoTarget());
}

BOOL CMapvexCtrl::IsHlpLineVisible()
{
    return FOPAutoSettings::IsHlpLineVisible(GetAutoTarget());
}

BOOL CMapvexCtrl::IsEnableSnapToHelpLine()
{
    return FOPAutoSettings::GetFlag(GetAutoTarget(), FOPAutoSettings::SnapToHelpLine);
}

void CMapvexCtrl::EnableSnapToHelpLine(BOOL bEnable)
{
    FOPAutoSettings::SetFlag(GetAutoTarget(), FOPAutoSettings::SnapToHelpLine, bEnable);
}

BOOL CMapvexCtrl::IsEnableSnapToControlHandle()
{
    return FOPAutoSettings::GetFlag(GetAutoTarget(), FOPAutoSettings::SnapToControlHandle);
}

void CMapvexCtrl::EnableSnapToControlHandle(BOOL bEnable)
{
    FOPAutoSettings::SetFlag(GetAutoTarget(), FOPAutoSettings::SnapToControlHandle, bEnable);
}

BOOL CMapvexCtrl::IsEnableSnapToSpot()
{
    return FOPAutoSettings::GetFlag(GetAutoTarget(), FOPAutoSettings::SnapToSpot);
}

void CMapvexCtrl::EnableSnapToSpot(BOOL bEnable)
{
    FOPAutoSettings::SetFlag(GetAutoTarget(), FOPAutoSettings::SnapToSpot, bEnable);
}

BOOL CMapvexCtrl::IsEnableSnapToIntersectPoint()
{
    return FOPAutoSettings::GetFlag(GetAutoTarget(), FOPAutoSettings::SnapToIntersectPoint);
}

void CMapvexCtrl::EnableSnapToIntersectPoint(BOOL bEnable)
{
    FOPAutoSettings::SetFlag(GetAutoTarget(), FOPAutoSettings::SnapToIntersectPoint, bEnable);
}

BOOL CMapvexCtrl::IsCenterDrawAllowed()
{
    return FOPAutoSettings::IsCenterDrawAllowed(GetAutoTarget());
}

void CMapvexCtrl::EnableCenterDraw(BOOL bEnable)
{
    FOPAutoSettings::EnableCenterDraw(GetAutoTarget(), bEnable);
}

void CMapvexCtrl::FlashShape(long shape, short times)
{
    FOPAutoSettings::FlashShape(GetAutoTarget(), shape, times);
}

void CMapvexCtrl::ChangeRulerUnit(short unit)
{
    FOPAutoSettings::ChangeRulerUnit(GetAutoTarget(), unit);
}

long CMapvexCtrl::GetBackgroundShapeCount()
{
    return FOPAutoSettings::GetBackgroundShapeCount(GetAutoTarget());
}

void CMapvexCtrl::AddShapeToBack(long shape)
{
    FOPAutoSettings::AddShapeToBack(GetAutoTarget(), shape);
}

void CMapvexCtrl::RemoveAllShapesFromBack()
{
    FOPAutoSettings::RemoveAllShapesFromBack(GetAutoTarget());
}

void CMapvexCtrl::EnableToolboxEditProp(BOOL bEnable)
{
    FOPAutoSettings::Nothing(GetAutoTarget());
}

void CMapvexCtrl::EnableUniqueCaption(BOOL bEnable)
{
    FOPAutoSettings::EnableUniqueCaption(GetAutoTarget(), bEnable);
}

void CMapvexCtrl::EnableUniqueName(BOOL bEnable)
{
    FOPAutoSettings::EnableUniqueName(GetAutoTarget(), bEnable);
}

BOOL CMapvexCtrl::IsModelModified()
{
    return FOPAutoSettings::IsModified(GetAutoTarget());
}

BOOL CMapvexCtrl::IsEnableSnapDynGrid()
{
    return FOPAutoSettings::GetFlag(GetAutoTarget(), FOPAutoSettings::SnapDynGrid);
}

void CMapvexCtrl::EnableSnapDynGrid(BOOL bEnable)
{
    FOPAutoSettings::ToggleFlag(GetAutoTarget(), FOPAutoSettings::SnapDynGrid);
}

void CMapvexCtrl::EnableSnapAidLine(BOOL bEnable)
{
    FOPAutoSettings::ToggleFlag(GetAutoTarget(), FOPAutoSettings::SnapAidLine);
}

BOOL CMapvexCtrl::IsEnableSnapAidLine()
{
    return FOPAutoSettings::GetFlag(GetAutoTarget(), FOPAutoSettings::SnapAidLine);
}

void CMapvexCtrl::SetPointLimitWithPage(BOOL bWithIn)
{
    FOPAutoSettings::SetPointLimitWithPage(GetAutoTarget(), bWithIn);
}

void CMapvexCtrl::SetAllowHoleLink(short bEnable)
{
    FOPAutoSettings::SetAllowHoleLink(GetAutoTarget(), bEnable);
}

double CMapvexCtrl::GetGaugeCurrentValue(long gaugeshape)
{
    return FOPAutoSettings::GetGaugeCurrentValue(GetAutoTarget(), gaugeshape);
}

void CMapvexCtrl::SetGaugeCurrentValue(long gaugeshape, double newvalue)
{
    FOPAutoSettings::SetGaugeCurrentValue(GetAutoTarget(), gaugeshape, newvalue);
}

void CMapvexCtrl::LockCanvasUpdate(BOOL bLock)
{
    FOPAutoSettings::LockUpdate(GetAutoTarget(), bLock);
}

BOOL CMapvexCtrl::IsLockUpdate()
{
    return FOPAutoSettings::IsLockUpdate(GetAutoTarget());
}
