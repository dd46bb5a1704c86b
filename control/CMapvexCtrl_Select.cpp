#include "control/CMapvexCtrl.h"

#include "control/FOPAutoSelect.h"

long CMapvexCtrl::GetTotalSelect()
{
    return FOPAutoSelect::GetTotalSelect(GetAutoTarget());
}

long CMapvexCtrl::GetSelectionCount()
{
    return FOPAutoSelect::GetTotalSelect(GetAutoTarget());
}

void CMapvexCtrl::ClearSelectionHandles()
{
    FOPAutoSelect::ClearSelectionHandles(GetAutoTarget());
}

void CMapvexCtrl::RestoreSelectionHandles()
{
    FOPAutoSelect::RestoreSelectionHandles(GetAutoTarget());
}

void CMapvexCtrl::UpdateSelection()
{
    FOPAutoSelect::UpdateSelection(GetAutoTarget());
}

long CMapvexCtrl::HitTest(long xPoint, long yPoint)
{
    return FOPAutoSelect::HitTest(GetAutoTarget(), xPoint, yPoint);
}

long CMapvexCtrl::HitTestPort(long xPoint, long yPoint)
{
    return FOPAutoSelect::HitTestPort(GetAutoTarget(), xPoint, yPoint);
}

long CMapvexCtrl::GetCompsCount()
{
    return FOPAutoSelect::GetCompsCount(GetAutoTarget());
}

void CMapvexCtrl::ChangeSelectionBoolProp(BOOL bValue, long nPropID)
{
    FOPAutoSelect::ChangeBoolProp(GetAutoTarget(), bValue, nPropID);
}

void CMapvexCtrl::ChangeSelectionStringProp(LPCTSTR strValue, long nPropID)
{
    FOPAutoSelect::ChangeStringProp(GetAutoTarget(), strValue, nPropID);
}

void CMapvexCtrl::ChangeSelectionIntProp(long nValue, long nPropID)
{
    FOPAutoSelect::ChangeIntProp(GetAutoTarget(), nValue, nPropID);
}

void CMapvexCtrl::ChangeSelectionUINTProp(long nValue, long nPropID)
{
    FOPAutoSelect::ChangeUINTProp(GetAutoTarget(), nValue, nPropID);
}

void CMapvexCtrl::ChangeSelectionFloatProp(float fValue, long nPropID)
{
    FOPAutoSelect::ChangeFloatProp(GetAutoTarget(), fValue, nPropID);
}

void CMapvexCtrl::ChangeSelectionDoubleProp(double dValue, long nPropID)
{
    FOPAutoSelect::ChangeDoubleProp(GetAutoTarget(), dValue, nPropID);
}

void CMapvexCtrl::ChangeSelectionDateTimeProp(double dtValue, long nPropID)
{
    FOPAutoSelect::ChangeDateTimeProp(GetAutoTarget(), dtValue, nPropID);
}

void CMapvexCtrl::ChangeSelectionColorProp(long crValue, long nPropID)
{
    FOPAutoSelect::ChangeColorProp(GetAutoTarget(), crValue, nPropID);
}

void CMapvexCtrl::ChangeSelectionDWordProp(long dwValue, long nPropID)
{
    FOPAutoSelect::ChangeDWordProp(GetAutoTarget(), dwValue, nPropID);
}

long CMapvexCtrl::GetCurrentSelectShape()
{
    return FOPAutoSelect::GetCurrentSelectShape(GetAutoTarget());
}

long CMapvexCtrl::FindShapeByCaption(LPCTSTR lpszCaption)
{
    return FOPAutoSelect::FindShapeByCaption(GetAutoTarget(), lpszCaption);
}

long CMapvexCtrl::FindShapeByName(LPCTSTR lpszName)
{
    return FOPAutoSelect::FindShapeByName(GetAutoTarget(), lpszName);
}

void CMapvexCtrl::SetPrimarySelectionColor(long crColor)
{
    FOPAutoSelect::SetSelectionColor(GetAutoTarget(), crColor, TRUE);
}

void CMapvexCtrl::SetSecondarySelectionColor(long crColor)
{
    FOPAutoSelect::SetSelectionColor(GetAutoTarget(), crColor, FALSE);
}

void CMapvexCtrl::AddToSelection(long shape)
{
    FOPAutoSelect::AddToSelection(GetAutoTarget(), shape);
}

void CMapvexCtrl::SetWithLabelEditing(long shape, BOOL allow)
{
    FOPAutoSelect::SetWithLabelEditing(GetAutoTarget(), shape, allow);
}

void CMapvexCtrl::SetShapeWithLabelEditing(long shape, BOOL bEnable)
{
    FOPAutoSelect::SetWithLabelEditing(GetAutoTarget(), shape, bEnable);
}

BOOL CMapvexCtrl::GetShapeWithLabelEditing(long shape)
{
    return FOPAutoSelect::GetWithLabelEditing(GetAutoTarget(), shape);
}

long CMapvexCtrl::GetSelection(long index)
{
    return FOPAutoSelect::GetSelection(GetAutoTarget(), index);
}

long CMapvexCtrl::GetShapeAt(long index)
{
    return FOPAutoSelect::GetShapeAt(GetAutoTarget(), index);
}

void CMapvexCtrl::RemoveCurShapeToSelection(long shape)
{
    FOPAutoSelect::RemoveFromSelection(GetAutoTarget(), shape);
}

BOOL CMapvexCtrl::IsShapeSelected(long shape)
{
    return FOPAutoSelect::IsShapeSelected(GetAutoTarget(), shape);
}

void CMapvexCtrl::SelectShape(long shape)
{
    FOPAutoSelect::SelectShape(GetAutoTarget(), shape);
}

long CMapvexCtrl::GetBackShapeAt(long index)
{
    return FOPAutoSelect::GetBackShapeAt(GetAutoTarget(), index);
}

long CMapvexCtrl::FindShapeWithNameFromBack(LPCTSTR Name)
{
    return FOPAutoSelect::FindShapeWithNameFromBack(GetAutoTarget(), Name);
}

void CMapvexCtrl::EnterEditingBack()
{
    FOPAutoSelect::EnterEditingBack(GetAutoTarget());
}

void CMapvexCtrl::EndEditingBack()
{
    FOPAutoSelect::EndEditingBack(GetAutoTarget());
}

BOOL CMapvexCtrl::FindShapeWithinDataModel(long shape)
{
    return FOPAutoSelect::FindShapeWithinDataModel(GetAutoTarget(), shape);
}

long CMapvexCtrl::GetSelectedLinkCount()
{
    return FOPAutoSelect::GetSelectedLinkCount(GetAutoTarget());
}

long CMapvexCtrl::GetSelectedLinkAt(long index)
{
    return FOPAutoSelect::GetSelectedLinkAt(GetAutoTarget(), index);
}

long CMapvexCtrl::GetFocusShape()
{
    return FOPAutoSelect::GetFocusShape(GetAutoTarget());
}

long CMapvexCtrl::GetEFormFocusShape()
{
    return FOPAutoSelect::GetFocusShape(GetAutoTarget());
}

void CMapvexCtrl::SetFocusOnShape(long shape)
{
    FOPAutoSelect::SetFocusOnShape(GetAutoTarget(), shape);
}

long CMapvexCtrl::FindShapeWithKey1(LPCTSTR strKey)
{
    return FOPAutoSelect::FindShapeWithKey(GetAutoTarget(), strKey, 1);
}

long CMapvexCtrl::FindShapeWithKey2(LPCTSTR strKey)
{
    return FOPAutoSelect::FindShapeWithKey(GetAutoTarget(), strKey, 2);
}

long CMapvexCtrl::FindShapeWithKey3(LPCTSTR strKey)
{
    return FOPAutoSelect::FindShapeWithKey(GetAutoTarget(), strKey, 3);
}

long CMapvexCtrl::FindShapeWithKeyInComp1(long compshape, LPCTSTR strKey)
{
    return FOPAutoSelect::FindShapeWithKeyInComp(GetAutoTarget(), compshape, strKey, 1);
}

long CMapvexCtrl::FindShapeWithKeyInComp2(long compshape, LPCTSTR strKey)
{
    return FOPAutoSelect::FindShapeWithKeyInComp(GetAutoTarget(), compshape, strKey, 2);
}

long CMapvexCtrl::FindShapeWithKeyInComp3(long compshape, LPCTSTR strKey)
{
    return FOPAutoSelect::FindShapeWithKeyInComp(GetAutoTarget(), compshape, strKey, 3);
}

void CMapvexCtrl::RemoveAllFromSelection(BOOL bRedraw)
{
    FOPAutoSelect::RemoveAllFromSelection(GetAutoTarget(), bRedraw);
}

void CMapvexCtrl::SelectNewShape(long shape)
{
    FOPAutoSelect::SelectNewShape(GetAutoTarget(), shape);
}
