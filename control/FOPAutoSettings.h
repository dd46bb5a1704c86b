#pragma once
// The settings entries of the two automation surfaces: design mode, grid,
// snapping, help lines, page size and position, colours and brush, the
// modified flag, property changes of the model and of single shapes, user
// data, the background shape, gauge values and the canvas's update lock.

#include "control/FOPAutoTarget.h"

#include <windows.h>

class FOPAutoSettings
{
public:
    // The model's snap and aid flags that the entries read and set alike.
    enum Flag { SnapToHelpLine, SnapToControlHandle, SnapToSpot, SnapToIntersectPoint, SnapDynGrid, SnapAidLine };

    static BOOL GetShowGrid(const FOPAutoTarget& t);
    static void SetShowGrid(const FOPAutoTarget& t, BOOL bGrid);
    static BOOL GetDesignMode(const FOPAutoTarget& t);
    static void SetDesignMode(const FOPAutoTarget& t, BOOL bMode);
    static BOOL GetSnapToGrid(const FOPAutoTarget& t);
    static void SetSnapToGrid(const FOPAutoTarget& t, BOOL bSnap);
    static BOOL IsPickNearest(const FOPAutoTarget& t);
    static void SetGlueToHandle(const FOPAutoTarget& t, BOOL bGlue);
    static void EnablePickNearest(const FOPAutoTarget& t, BOOL bEnable);
    static BOOL GetShowPageBreakLine(const FOPAutoTarget& t);
    static void SetShowPageBreakLine(const FOPAutoTarget& t, BOOL bShow);
    static void SetModifiedFlag(const FOPAutoTarget& t, BOOL bFlag);
    static BOOL IsModified(const FOPAutoTarget& t);
    static void SetPagePosition(const FOPAutoTarget& t, long xLeft, long yTop, long xRight, long yBottom);
    static void ChangePositionWithPages(const FOPAutoTarget& t, long nHorz, long nVert);
    static void SetLockWithPages(const FOPAutoTarget& t, BOOL bLock);
    static long GetGridColor(const FOPAutoTarget& t);
    static void SetGridColor(const FOPAutoTarget& t, long crColor);
    static long GetGridX(const FOPAutoTarget& t);
    static void SetGridX(const FOPAutoTarget& t, long nValue);
    static long GetGridY(const FOPAutoTarget& t);
    static void SetGridY(const FOPAutoTarget& t, long nValue);
    static long GetBkColor(const FOPAutoTarget& t);
    static void SetBkColor(const FOPAutoTarget& t, long crColor);
    static long GetPageBkColor(const FOPAutoTarget& t);
    static void SetPageBkColor(const FOPAutoTarget& t, long crColor);
    static long GetBrushType(const FOPAutoTarget& t);
    static void SetBrushType(const FOPAutoTarget& t, short nType);
    static long GetPatternColor(const FOPAutoTarget& t);
    static void SetPatternColor(const FOPAutoTarget& t, long crColor);
    static BOOL IsFormMode(const FOPAutoTarget& t);
    static void SetFormMode(const FOPAutoTarget& t, BOOL bForm);
    static BOOL CanPaste(const FOPAutoTarget& t);
    static long GetGridStyle(const FOPAutoTarget& t);
    static void SetGridLineType(const FOPAutoTarget& t, short nType);

    static void ChangeModelBoolProp(const FOPAutoTarget& t, BOOL bValue, long nPropID);
    static void ChangeModelStringProp(const FOPAutoTarget& t, LPCTSTR pszValue, long nPropID);
    static void ChangeModelIntProp(const FOPAutoTarget& t, long nValue, long nPropID);
    static void ChangeModelUINTProp(const FOPAutoTarget& t, long nValue, long nPropID);
    static void ChangeModelFloatProp(const FOPAutoTarget& t, float fValue, long nPropID);
    static void ChangeModelDoubleProp(const FOPAutoTarget& t, double dValue, long nPropID);
    static void ChangeModelDateTimeProp(const FOPAutoTarget& t, double dtValue, long nPropID);
    static void ChangeModelColorProp(const FOPAutoTarget& t, long crValue, long nPropID);
    static void ChangeModelDWordProp(const FOPAutoTarget& t, long dwValue, short nPropID);

    static void ChangeShapeBoolProp(const FOPAutoTarget& t, long shape, BOOL bValue, long nPropID);
    static void ChangeShapeStringProp(const FOPAutoTarget& t, long shape, LPCTSTR pszValue, long nPropID);
    static void ChangeShapeIntProp(const FOPAutoTarget& t, long shape, long nValue, long nPropID);
    static void ChangeShapeUINTProp(const FOPAutoTarget& t, long shape, long nValue, long nPropID);
    static void ChangeShapeFloatProp(const FOPAutoTarget& t, long shape, float fValue, long nPropID);
    static void ChangeShapeDoubleProp(const FOPAutoTarget& t, long shape, double dValue, long nPropID);
    static void ChangeShapeDateTimeProp(const FOPAutoTarget& t, long shape, double dtValue, long nPropID);
    static void ChangeShapeColorProp(const FOPAutoTarget& t, long shape, long crValue, long nPropID);
    static void ChangeShapeDWordProp(const FOPAutoTarget& t, long shape, long dwValue, long nPropID);

    static void AddUserData(const FOPAutoTarget& t, long shape, long nData);
    static long GetUserData(const FOPAutoTarget& t, long shape);
    static BOOL IsEditSpots(const FOPAutoTarget& t);
    static void EnableDisappearHandle(const FOPAutoTarget& t, BOOL bEnable);
    static BOOL IsAngleSnapEnabled(const FOPAutoTarget& t);
    static void EnableAngleSnap(const FOPAutoTarget& t, BOOL bEnable);
    static void SetSnapAngle(const FOPAutoTarget& t, long nAngle);
    static long GetSnapAngle(const FOPAutoTarget& t);
    static void SetHlpLineVisible(const FOPAutoTarget& t, BOOL bVisible);
    static void DoRemoveHlpLine(const FOPAutoTarget& t);
    static BOOL IsHlpLineVisible(const FOPAutoTarget& t);
    static BOOL GetFlag(const FOPAutoTarget& t, Flag nFlag);
    static void SetFlag(const FOPAutoTarget& t, Flag nFlag, BOOL bValue);
    // Negates the flag; two calls give it back.
    static void ToggleFlag(const FOPAutoTarget& t, Flag nFlag);
    static BOOL IsCenterDrawAllowed(const FOPAutoTarget& t);
    static void EnableCenterDraw(const FOPAutoTarget& t, BOOL bEnable);
    static void FlashShape(const FOPAutoTarget& t, long shape, short nTimes);
    static void ChangeRulerUnit(const FOPAutoTarget& t, short nUnit);
    static long GetBackgroundShapeCount(const FOPAutoTarget& t);
    static void AddShapeToBack(const FOPAutoTarget& t, long shape);
    static void RemoveAllShapesFromBack(const FOPAutoTarget& t);
    static void EnableUniqueCaption(const FOPAutoTarget& t, BOOL bEnable);
    static void EnableUniqueName(const FOPAutoTarget& t, BOOL bEnable);
    static void SetPointLimitWithPage(const FOPAutoTarget& t, BOOL bWithin);
    static void SetAllowHoleLink(const FOPAutoTarget& t, BOOL bEnable);
    // The control answers 0.0 and changes nothing; the host reads and
    // writes the gauge's value.
    static double GetGaugeCurrentValue(const FOPAutoTarget& t, long shape);
    static void SetGaugeCurrentValue(const FOPAutoTarget& t, long shape, double dValue);
    static void LockUpdate(const FOPAutoTarget& t, BOOL bLock);
    static BOOL IsLockUpdate(const FOPAutoTarget& t);
    static void Nothing(const FOPAutoTarget&) {}
};
