#include "control/CFOMethodHost.h"

#include "control/FOPAutoProps.h"

BOOL CFOMethodHost::GetShapeBoolProp(long shape, long nPropID)
{
    return FOPAutoProps::GetShapeBool(GetAutoTarget(), shape, nPropID);
}

BSTR CFOMethodHost::GetShapeStringProp(long shape, long nPropID)
{
    return FOPAutoProps::GetShapeString(GetAutoTarget(), shape, nPropID);
}

long CFOMethodHost::GetShapeIntProp(long shape, long nPropID)
{
    return FOPAutoProps::GetShapeInt(GetAutoTarget(), shape, nPropID);
}

short CFOMethodHost::GetShapeUINTProp(long shape, long nPropID)
{
    return FOPAutoProps::GetShapeUInt(GetAutoTarget(), shape, nPropID);
}

float CFOMethodHost::GetShapeFloatProp(long shape, long nPropID)
{
    return FOPAutoProps::GetShapeFloat(GetAutoTarget(), shape, nPropID);
}

double CFOMethodHost::GetShapeDoubleProp(long shape, long nPropID)
{
    return FOPAutoProps::GetShapeDouble(GetAutoTarget(), shape, nPropID);
}

COleDateTime CFOMethodHost::GetShapeDateTimeProp(long shape, long nPropID)
{
    return FOPAutoProps::GetShapeDate(GetAutoTarget(), shape, nPropID);
}

long CFOMethodHost::GetShapeColorProp(long shape, long nPropID)
{
    return FOPAutoProps::GetShapeColor(GetAutoTarget(), shape, nPropID);
}

long CFOMethodHost::GetShapeDwordProp(long shape, long nPropID)
{
    return FOPAutoProps::GetShapeDWord(GetAutoTarget(), shape, nPropID);
}

long CFOMethodHost::GetShapeColorProp2(long shape, long nPropID)
{
    return FOPAutoProps::GetShapeColor(GetAutoTarget(), shape, nPropID);
}

BOOL CFOMethodHost::GetModelBoolProp(long nPropID)
{
    return FOPAutoProps::GetModelBool(GetAutoTarget(), nPropID);
}

BSTR CFOMethodHost::GetModelStringProp(long nPropID)
{
    return FOPAutoProps::GetModelString(GetAutoTarget(), nPropID);
}

long CFOMethodHost::GetModelIntProp(long nPropID)
{
    return FOPAutoProps::GetModelInt(GetAutoTarget(), nPropID);
}

float CFOMethodHost::GetModelFloatProp(long nPropID)
{
    return FOPAutoProps::GetModelFloat(GetAutoTarget(), nPropID);
}

double CFOMethodHost::GetModelDoubleProp(long nPropID)
{
    return FOPAutoProps::GetModelDouble(GetAutoTarget(), nPropID);
}

COleDateTime CFOMethodHost::GetModelDateTimeProp(long nPropID)
{
    return FOPAutoProps::GetModelDate(GetAutoTarget(), nPropID);
}

long CFOMethodHost::GetModelColorProp(float nPropID)
{
    return FOPAutoProps::GetModelColor(GetAutoTarget(), static_cast<long>(nPropID));
}

long CFOMethodHost::GetModelDWordProp(long nPropID)
{
    return FOPAutoProps::GetModelDWord(GetAutoTarget(), nPropID);
}

BOOL CFOMethodHost::AddBoolUserProperty(long shape, long nPropID, BOOL bValue)
{
    return FOPAutoProps::AddUserProperty(GetAutoTarget(), shape, nPropID, FOPAutoProps::BoolValue(bValue));
}

BOOL CFOMethodHost::AddStringUserProperty(long shape, long nPropID, LPCTSTR strValue)
{
    return FOPAutoProps::AddUserProperty(GetAutoTarget(), shape, nPropID, FOPAutoProps::StringValue(strValue));
}

BOOL CFOMethodHost::AddIntUserProperty(long shape, long nPropID, long nValue)
{
    return FOPAutoProps::AddUserProperty(GetAutoTarget(), shape, nPropID, FOPAutoProps::IntValue(nValue));
}

BOOL CFOMethodHost::AddFloatUserProperty(long shape, long nPropID, float fValue)
{
    return FOPAutoProps::AddUserProperty(GetAutoTarget(), shape, nPropID, FOPAutoProps::FloatValue(fValue));
}

BOOL CFOMethodHost::AddDoubleUserProperty(long shape, long nPropID, double dValue)
{
    return FOPAutoProps::AddUserProperty(GetAutoTarget(), shape, nPropID, FOPAutoProps::DoubleValue(dValue));
}

BOOL CFOMethodHost::AddDateUserProperty(long shape, long nPropID, double dtTime)
{
    return FOPAutoProps::AddUserProperty(GetAutoTarget(), shape, nPropID, FOPAutoProps::DateValue(dtTime));
}

BOOL CFOMethodHost::AddColorUserProperty(long shape, long nPropID, long crColor)
{
    return FOPAutoProps::AddUserProperty(GetAutoTarget(), shape, nPropID, FOPAutoProps::ColorValue(crColor));
}

BOOL CFOMethodHost::AddDWordUserProperty(long shape, long nPropID, long dwData)
{
    return FOPAutoProps::AddUserProperty(GetAutoTarget(), shape, nPropID, FOPAutoProps::DWordValue(dwData));
}

void CFOMethodHost::ChangeShapeBoolWithoutUndo(long shape, long nPropID, BOOL bValue)
{
    FOPAutoProps::ChangeWithoutUndo(GetAutoTarget(), shape, nPropID, FOPAutoProps::BoolValue(bValue));
}

void CFOMethodHost::ChangeShapeStringWithoutUndo(long shape, long nPropID, LPCTSTR strValue)
{
    FOPAutoProps::ChangeWithoutUndo(GetAutoTarget(), shape, nPropID, FOPAutoProps::StringValue(strValue));
}

void CFOMethodHost::ChangeShapeIntWithoutUndo(long shape, long nPropID, long nValue)
{
    FOPAutoProps::ChangeWithoutUndo(GetAutoTarget(), shape, nPropID, FOPAutoProps::IntValue(nValue));
}

void CFOMethodHost::ChangeShapeFloatWithoutUndo(long shape, long nPropID, float fValue)
{
    FOPAutoProps::ChangeWithoutUndo(GetAutoTarget(), shape, nPropID, FOPAutoProps::FloatValue(fValue));
}

void CFOMethodHost::ChangeShapeDoubleWithoutUndo(long shape, long nPropID, double dValue)
{
    FOPAutoProps::ChangeWithoutUndo(GetAutoTarget(), shape, nPropID, FOPAutoProps::DoubleValue(dValue));
}

void CFOMethodHost::ChangeShapeDWordWithoutUndo(long shape, long nPropID, long dwValue)
{
    FOPAutoProps::ChangeWithoutUndo(GetAutoTarget(), shape, nPropID, FOPAutoProps::DWordValue(dwValue));
}

void CFOMethodHost::ChangeShapeColorWithoutUndo(long shape, long nPropID, long crColor)
{
    FOPAutoProps::ChangeWithoutUndo(GetAutoTarget(), shape, nPropID, FOPAutoProps::ColorValue(crColor));
}

void CFOMethodHost::ChangeShapeDateWithoutUndo(long shape, long nPropID, double dtValue)
{
    FOPAutoProps::ChangeWithoutUndo(GetAutoTarget(), shape, nPropID, FOPAutoProps::DateValue(dtValue));
}
