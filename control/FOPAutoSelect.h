#pragma once
// The selection, search and hit-test entries of the two automation
// surfaces. Shapes come and go as handles of the handle table; a handle
// that names no live shape of the right kind counts as none.

#include "control/FOPAutoTarget.h"

#include <windows.h>

class FOPAutoSelect
{
public:
    static long GetTotalSelect(const FOPAutoTarget& t);
    static void ClearSelectionHandles(const FOPAutoTarget& t);
    static void RestoreSelectionHandles(const FOPAutoTarget& t);
    static void UpdateSelection(const FOPAutoTarget& t);
    static long HitTest(const FOPAutoTarget& t, long x, long y);
    static long HitTestPort(const FOPAutoTarget& t, long x, long y);
    static long GetCompsCount(const FOPAutoTarget& t);
    static void ChangeBoolProp(const FOPAutoTarget& t, BOOL bValue, long nPropID);
    static void ChangeStringProp(const FOPAutoTarget& t, LPCTSTR pszValue, long nPropID);
    static void ChangeIntProp(const FOPAutoTarget& t, long nValue, long nPropID);
    static void ChangeUINTProp(const FOPAutoTarget& t, long nValue, long nPropID);
    static void ChangeFloatProp(const FOPAutoTarget& t, float fValue, long nPropID);
    static void ChangeDoubleProp(const FOPAutoTarget& t, double dValue, long nPropID);
    static void ChangeDateTimeProp(const FOPAutoTarget& t, double dtValue, long nPropID);
    static void ChangeColorProp(const FOPAutoTarget& t, long crValue, long nPropID);
    static void ChangeDWordProp(const FOPAutoTarget& t, long dwValue, long nPropID);
    static long GetCurrentSelectShape(const FOPAutoTarget& t);
    static long FindShapeByCaption(const FOPAutoTarget& t, LPCTSTR pszCaption);
    static long FindShapeByName(const FOPAutoTarget& t, LPCTSTR pszName);
    static void SetSelectionColor(const FOPAutoTarget& t, long crColor, BOOL bPrimary);
    static void AddToSelection(const FOPAutoTarget& t, long shape);
    static void SetWithLabelEditing(const FOPAutoTarget& t, long shape, BOOL bAllow);
    static BOOL GetWithLabelEditing(const FOPAutoTarget& t, long shape);
    static long GetSelection(const FOPAutoTarget& t, long nIndex);
    static long GetShapeAt(const FOPAutoTarget& t, long nIndex);
    static void RemoveFromSelection(const FOPAutoTarget& t, long shape);
    static BOOL IsShapeSelected(const FOPAutoTarget& t, long shape);
    static void SelectShape(const FOPAutoTarget& t, long shape);
    static long GetBackShapeAt(const FOPAutoTarget& t, long nIndex);
    static long FindShapeWithNameFromBack(const FOPAutoTarget& t, LPCTSTR pszName);
    static void EnterEditingBack(const FOPAutoTarget& t);
    static void EndEditingBack(const FOPAutoTarget& t);
    static BOOL FindShapeWithinDataModel(const FOPAutoTarget& t, long shape);
    static long GetSelectedLinkCount(const FOPAutoTarget& t);
    static long GetSelectedLinkAt(const FOPAutoTarget& t, long nIndex);
    static long GetFocusShape(const FOPAutoTarget& t);
    static void SetFocusOnShape(const FOPAutoTarget& t, long shape);
    // nKey: 1, 2 or 3.
    static long FindShapeWithKey(const FOPAutoTarget& t, LPCTSTR pszKey, int nKey);
    static long FindShapeWithKeyInComp(const FOPAutoTarget& t, long compshape, LPCTSTR pszKey, int nKey);
    static void RemoveAllFromSelection(const FOPAutoTarget& t, BOOL bRedraw);
    static void SelectNewShape(const FOPAutoTarget& t, long shape);
    static long FindShapeByID(const FOPAutoTarget& t, long nID);
};
