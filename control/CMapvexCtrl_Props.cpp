#include "control/CMapvexCtrl.h"

#include "control/FOPAutoProps.h"

BOOL CMapvexCtrl::GetShapeBoolProp(long shape, long nPropID)
{
    return FOPAutoProps::GetShapeBool(GetAutoTarget(), shape, nPropID);
}

BSTR CMapvexCtrl::GetShapeStringProp(long shape, long nPropID)
{
    return FOPAutoProps::GetShapeString(GetAutoTarget(), shape, nPropID);
}

long CMapvexCtrl::GetShapeIntProp(long shape, long nPropID)
{
    return FOPAutoProps::GetShapeInt(GetAutoTarget(), shape, nPropID);
}

short CMapvexCtrl::GetShapeUINTProp(long shape, long nPropID)
{
    return FOPAutoProps::GetShapeUInt(GetAutoTarget(), shape, nPropID);
}

float CMapvexCtrl::GetShapeFloatProp(long shape, long nPropID)
{
    return FOPAutoProps::GetShapeFloat(GetAutoTarget(), shape, nPropID);
}

double CMapvexCtrl::GetShapeDoubleProp(long shape, long nPropID)
{
    return FOPAutoProps::GetShapeDouble(GetAutoTarget(), shape, nPropID);
}

COleDateTime CMapvexCtrl::GetShapeDateTimeProp(long shape, long nPropID)
{
    return FOPAutoProps::GetShapeDate(GetAutoTarget(), shape, nPropID);
}

long CMapvexCtrl::GetShapeColorProp(long shape, long nPropID)
{
    return FOPAutoProps::GetShapeColor(GetAutoTarget(), shape, nPropID);
}

long CMapvexCtrl::GetShapeDwordProp(long shape, long nPropID)
{
    return FOPAutoProps::GetShapeDWord(GetAutoTarget(), shape, nPropID);
}

BOOL CMapvexCtrl::GetModelBoolProp(long nPropID)
{
    return FOPAutoProps::GetModelBool(GetAutoTarget(), nPropID);
}

BSTR CMapvexCtrl::GetModelStringProp(long nPropID)
{
    return FOPAutoProps::GetModelString(GetAutoTarget(), nPropID);
}

long CMapvexCtrl::GetModelIntProp(long nPropID)
{
    return FOPAutoProps::GetModelInt(GetAutoTarget(), nPropID);
}

float CMapvexCtrl::GetModelFloatProp(long nPropID)
{
    return FOPAutoProps::GetModelFloat(GetAutoTarget(), nPropID);
}

double CMapvexCtrl::GetModelDoubleProp(long nPropID)
{
    return FOPAutoProps::GetModelDouble(GetAutoTarget(), nPropID);
}

COleDateTime CMapvexCtrl::GetModelDateTimeProp(long nPropID)
{
    return FOPAutoProps::GetModelDate(GetAutoTarget(), nPropID);
}

long CMapvexCtrl::GetModelColorProp(float nPropID)
{
    return FOPAutoProps::GetModelColor(GetAutoTarget(), static_cast<long>(nPropID));
}

long CMapvexCtrl::GetModelDWordProp(long nPropID)
{
    return FOPAutoProps::GetModelDWord(GetAutoTarget(), nPropID);
}

BOOL CMapvexCtrl::AddBoolUserProperty(long shape, long nPropID, BOOL bValue)
{
    return FOPAutoProps::AddUserProperty(GetAutoTarget(), shape, nPropID, FOPAutoProps::BoolValue(bValue));
}

BOOL CMapvexCtrl::AddStringUserProperty(long shape, long nPropID, LPCTSTR strValue)
{
    return FOPAutoProps::AddUserProperty(GetAutoTarget(), shape, nPropID, FOPAutoProps::StringValue(strValue));
}

BOOL CMapvexCtrl::AddIntUserProperty(long shape, long nPropID, long nValue)
{
    return FOPAutoProps::AddUserProperty(GetAutoTarget(), shape, nPropID, FOPAutoProps::IntValue(nValue));
}

BOOL CMapvexCtrl::AddFloatUserProperty(long shape, long nPropID, float fValue)
{
    return FOPAutoProps::AddUserProperty(GetAutoTarget(), shape, nPropID, FOPAutoProps::FloatValue(fValue));
}

BOOL CMapvexCtrl::AddDoubleUserProperty(long shape, long nPropID, double dValue)
{
    return FOPAutoProps::AddUserProperty(GetAutoTarget(), shape, nPropID, FOPAutoProps::DoubleValue(dValue));
}

BOOL CMapvexCtrl::AddDateUserProperty(long shape, long nPropID, double dtTime)
{
    return FOPAutoProps::AddUserProperty(GetAutoTarget(), shape, nPropID, FOPAutoProps::DateValue(dtTime));
}

BOOL CMapvexCtrl::AddColorUserProperty(long shape, long nPropID, long crColor)
{
    return FOPAutoProps::AddUserProperty(GetAutoTarget(), shape, nPropID, FOPAutoProps::ColorValue(crColor));
}

BOOL CMapvexCtrl::AddDWordUserProperty(long shape, long nPropID, long dwData)
{
    return FOPAutoProps::AddUserProperty(GetAutoTarget(), shape, nPropID, FOPAutoProps::DWordValue(dwData));
}

void CMapvexCtrl::ChangeShapeBoolWithoutUndo(long shape, long nPropID, BOOL bValue)
{
    FOPAutoProps::ChangeWithoutUndo(GetAutoTarget(), shape, nPropID, FOPAutoProps::BoolValue(bValue));
}

void CMapvexCtrl::ChangeShapeStringWithoutUndo(long shape, long nPropID, LPCTSTR strValue)
{
    FOPAutoProps::ChangeWithoutUndo(GetAutoTarget(), shape, nPropID, FOPAutoProps::StringValue(strValue));
}

void CMapvexCtrl::ChangeShapeIntWithoutUndo(long shape, long nPropID, long nValue)
{
    FOPAutoProps::ChangeWithoutUndo(GetAutoTarget(), shape, nPropID, FOPAutoProps::IntValue(nValue));
}

void CMapvexCtrl::ChangeShapeFloatWithoutUndo(long shape, long nPropID, float fValue)
{
    FOPAutoProps::ChangeWithoutUndo(GetAutoTarget(), shape, nPropID, FOPAutoProps::FloatValue(fValue));
}

void CMapvexCtrl::ChangeShapeDoubleWithoutUndo(long shape, long nPropID, double dValue)
{
    FOPAutoProps::ChangeWithoutUndo(GetAutoTarget(), shape, nPropID, FOPAutoProps::DoubleValue(dValue));
}

void CMapvexCtrl::ChangeShapeDWordWithoutUndo(long shape, long nPropID, long dwValue)
{
    FOPAutoProps::ChangeWithoutUndo(GetAutoTarget(), shape, nPropID, FOPAutoProps::DWordValue(dwValue));
}

void CMapvexCtrl::ChangeShapeColorWithoutUndo(long shape, long nPropID, long crColor)
{
    FOPAutoProps::ChangeWithoutUndo(GetAutoTarget(), shape, nPropID, FOPAutoProps::ColorValue(crColor));
}

void CMapvexCtrl::ChangeShapeDateWithoutUndo(long shape, long nPropID, double dtValue)
{
    FOPAutoProps::ChangeWithoutUndo(GetAutoTarget(), shape, nPropID, FOPAutoProps::DateValue(dtValue));
}
