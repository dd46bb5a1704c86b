#include "control/CFOMethodHost.h"

#include "control/FOPAutoSelect.h"

long CFOMethodHost::GetTotalSelect()
{
    return FOPAutoSelect::GetTotalSelect(GetAutoTarget());
}

long CFOMethodHost::GetSelectionCount()
{
    return FOPAutoSelect::GetTotalSelect(GetAutoTarget());
}

void CFOMethodHost::ClearSelectionHandles()
{
    FOPAutoSelect::ClearSelectionHandles(GetAutoTarget());
}

void CFOMethodHost::RestoreSelectionHandles()
{
    FOPAutoSelect::RestoreSelectionHandles(GetAutoTarget());
}

void CFOMethodHost::UpdateSelection()
{
    FOPAutoSelect::UpdateSelection(GetAutoTarget());
}

long CFOMethodHost::HitTest(long xPoint, long yPoint)
{
    return FOPAutoSelect::HitTest(GetAutoTarget(), xPoint, yPoint);
}

long CFOMethodHost::HitTestPort(long xPoint, long yPoint)
{
    return FOPAutoSelect::HitTestPort(GetAutoTarget(), xPoint, yPoint);
}

long CFOMethodHost::GetCompsCount()
{
    return FOPAutoSelect::GetCompsCount(GetAutoTarget());
}

void CFOMethodHost::ChangeSelectionBoolProp(BOOL bValue, long nPropID)
{
    FOPAutoSelect::ChangeBoolProp(GetAutoTarget(), bValue, nPropID);
}

void CFOMethodHost::ChangeSelectionStringProp(LPCTSTR strValue, long nPropID)
{
    FOPAutoSelect::ChangeStringProp(GetAutoTarget(), strValue, nPropID);
}

void CFOMethodHost::ChangeSelectionIntProp(long nValue, long nPropID)
{
    FOPAutoSelect::ChangeIntProp(GetAutoTarget(), nValue, nPropID);
}

void CFOMethodHost::ChangeSelectionUINTProp(long nValue, long nPropID)
{
    FOPAutoSelect::ChangeUINTProp(GetAutoTarget(), nValue, nPropID);
}

void CFOMethodHost::ChangeSelectionFloatProp(float fValue, long nPropID)
{
    FOPAutoSelect::ChangeFloatProp(GetAutoTarget(), fValue, nPropID);
}

void CFOMethodHost::ChangeSelectionDoubleProp(double dValue, long nPropID)
{
    FOPAutoSelect::ChangeDoubleProp(GetAutoTarget(), dValue, nPropID);
}

void CFOMethodHost::ChangeSelectionDateTimeProp(double dtValue, long nPropID)
{
    FOPAutoSelect::ChangeDateTimeProp(GetAutoTarget(), dtValue, nPropID);
}

void CFOMethodHost::ChangeSelectionColorProp(long crValue, long nPropID)
{
    FOPAutoSelect::ChangeColorProp(GetAutoTarget(), crValue, nPropID);
}

void CFOMethodHost::ChangeSelectionDWordProp(long dwValue, long nPropID)
{
    FOPAutoSelect::ChangeDWordProp(GetAutoTarget(), dwValue, nPropID);
}

long CFOMethodHost::GetCurrentSelectShape()
{
    return FOPAutoSelect::GetCurrentSelectShape(GetAutoTarget());
}

long CFOMethodHost::FindShapeByCaption(LPCTSTR lpszCaption)
{
    return FOPAutoSelect::FindShapeByCaption(GetAutoTarget(), lpszCaption);
}

long CFOMethodHost::FindShapeByName(LPCTSTR lpszName)
{
    return FOPAutoSelect::FindShapeByName(GetAutoTarget(), lpszName);
}

void CFOMethodHost::SetPrimarySelectionColor(long crColor)
{
    FOPAutoSelect::SetSelectionColor(GetAutoTarget(), crColor, TRUE);
}

void CFOMethodHost::SetSecondarySelectionColor(long crColor)
{
    FOPAutoSelect::SetSelectionColor(GetAutoTarget(), crColor, FALSE);
}

void CFOMethodHost::AddToSelection(long shape)
{
    FOPAutoSelect::AddToSelection(GetAutoTarget(), shape);
}

void CFOMethodHost::SetWithLabelEditing(long shape, BOOL allow)
{
    FOPAutoSelect::SetWithLabelEditing(GetAutoTarget(), shape, allow);
}

void CFOMethodHost::SetShapeWithLabelEditing(long shape, BOOL bEnable)
{
    FOPAutoSelect::SetWithLabelEditing(GetAutoTarget(), shape, bEnable);
}

BOOL CFOMethodHost::GetShapeWithLabelEditing(long shape)
{
    return FOPAutoSelect::GetWithLabelEditing(GetAutoTarget(), shape);
}

long CFOMethodHost::GetSelection(long index)
{
    return FOPAutoSelect::GetSelection(GetAutoTarget(), index);
}

long CFOMethodHost::GetShapeAt(long index)
{
    return FOPAutoSelect::GetShapeAt(GetAutoTarget(), index);
}

void CFOMethodHost::RemoveCurShapeToSelection(long shape)
{
    FOPAutoSelect::RemoveFromSelection(GetAutoTarget(), shape);
}

BOOL CFOMethodHost::IsShapeSelected(long shape)
{
    return FOPAutoSelect::IsShapeSelected(GetAutoTarget(), shape);
}

void CFOMethodHost::SelectShape(long shape)
{
    FOPAutoSelect::SelectShape(GetAutoTarget(), shape);
}

long CFOMethodHost::GetBackShapeAt(long index)
{
    return FOPAutoSelect::GetBackShapeAt(GetAutoTarget(), index);
}

long CFOMethodHost::FindShapeWithNameFromBack(LPCTSTR Name)
{
    return FOPAutoSelect::FindShapeWithNameFromBack(GetAutoTarget(), Name);
}

void CFOMethodHost::EnterEditingBack()
{
    FOPAutoSelect::EnterEditingBack(GetAutoTarget());
}

void CFOMethodHost::EndEditingBack()
{
    FOPAutoSelect::EndEditingBack(GetAutoTarget());
}

BOOL CFOMethodHost::FindShapeWithinDataModel(long shape)
{
    return FOPAutoSelect::FindShapeWithinDataModel(GetAutoTarget(), shape);
}

long CFOMethodHost::GetSelectedLinkCount()
{
    return FOPAutoSelect::GetSelectedLinkCount(GetAutoTarget());
}

long CFOMethodHost::GetSelectedLinkAt(long index)
{
    return FOPAutoSelect::GetSelectedLinkAt(GetAutoTarget(), index);
}

long CFOMethodHost::GetFocusShape()
{
    return FOPAutoSelect::GetFocusShape(GetAutoTarget());
}

long CFOMethodHost::GetEFormFocusShape()
{
    return FOPAutoSelect::GetFocusShape(GetAutoTarget());
}

void CFOMethodHost::SetFocusOnShape(long shape)
{
    FOPAutoSelect::SetFocusOnShape(GetAutoTarget(), shape);
}

long CFOMethodHost::FindShapeWithKey1(LPCTSTR strKey)
{
    return FOPAutoSelect::FindShapeWithKey(GetAutoTarget(), strKey, 1);
}

long CFOMethodHost::FindShapeWithKey2(LPCTSTR strKey)
{
    return FOPAutoSelect::FindShapeWithKey(GetAutoTarget(), strKey, 2);
}

long CFOMethodHost::FindShapeWithKey3(LPCTSTR strKey)
{
    return FOPAutoSelect::FindShapeWithKey(GetAutoTarget(), strKey, 3);
}

long CFOMethodHost::FindShapeWithKeyInComp1(long compshape, LPCTSTR strKey)
{
    return FOPAutoSelect::FindShapeWithKeyInComp(GetAutoTarget(), compshape, strKey, 1);
}

long CFOMethodHost::FindShapeWithKeyInComp2(long compshape, LPCTSTR strKey)
{
    return FOPAutoSelect::FindShapeWithKeyInComp(GetAutoTarget(), compshape, strKey, 2);
}

long CFOMethodHost::FindShapeWithKeyInComp3(long compshape, LPCTSTR strKey)
{
    return FOPAutoSelect::FindShapeWithKeyInComp(GetAutoTarget(), compshape, strKey, 3);
}

void CFOMethodHost::RemoveAllFromSelection(BOOL bRedraw)
{
    FOPAutoSelect::RemoveAllFromSelection(GetAutoTarget(), bRedraw);
}

void CFOMethodHost::SelectNewShape(long shape)
{
    FOPAutoSelect::SelectNewShape(GetAutoTarget(), shape);
}

long CFOMethodHost::FindShapeByID(long nID)
{
    return FOPAutoSelect::FindShapeByID(GetAutoTarget(), nID);
}
