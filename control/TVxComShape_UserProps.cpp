// The shape object: user and shape properties.
#include "control/TVxComShape.h"

#include "shapes/core/CFODrawShape.h"

BOOL TVxComShape::AddBoolUserProperty(long nPropID, BOOL bValue, LPCTSTR strPropName)
{
    CFODrawShape* p = GetShape();
    return p ? BOOL(p->AddBoolUserProperty(nPropID, bValue, CString(strPropName))) : FALSE;
}

BOOL TVxComShape::AddStringUserProperty(long nPropID, LPCTSTR strValue, LPCTSTR strPropName)
{
    CFODrawShape* p = GetShape();
    return p ? BOOL(p->AddStringUserProperty(nPropID, strValue, CString(strPropName))) : FALSE;
}

BOOL TVxComShape::AddIntUserProperty(long nPropID, long nValue, LPCTSTR strPropName)
{
    CFODrawShape* p = GetShape();
    return p ? BOOL(p->AddIntUserProperty(nPropID, nValue, CString(strPropName))) : FALSE;
}

BOOL TVxComShape::AddFloatUserProperty(long nPropID, float fValue, LPCTSTR strPropName)
{
    CFODrawShape* p = GetShape();
    return p ? BOOL(p->AddFloatUserProperty(nPropID, fValue, CString(strPropName))) : FALSE;
}

BOOL TVxComShape::AddDoubleUserProperty(long nPropID, double dValue, LPCTSTR strPropName)
{
    CFODrawShape* p = GetShape();
    return p ? BOOL(p->AddDoubleUserProperty(nPropID, dValue, CString(strPropName))) : FALSE;
}

BOOL TVxComShape::AddDateUserProperty(long nPropID, DATE dtTime, LPCTSTR strPropName)
{
    CFODrawShape* p = GetShape();
    return p ? BOOL(p->AddDateUserProperty(nPropID, dtTime, CString(strPropName))) : FALSE;
}

BOOL TVxComShape::AddColorUserProperty(long nPropID, long crColor, LPCTSTR strPropName)
{
    CFODrawShape* p = GetShape();
    return p ? BOOL(p->AddColorUserProperty(nPropID, static_cast<unsigned long>(crColor), CString(strPropName))) : FALSE;
}

BOOL TVxComShape::AddDWordUserProperty(long nPropID, long dwData, LPCTSTR strPropName)
{
    CFODrawShape* p = GetShape();
    return p ? BOOL(p->AddDWordUserProperty(nPropID, static_cast<unsigned long>(dwData), CString(strPropName))) : FALSE;
}

BOOL TVxComShape::PutPropBoolValue(long nPropID, BOOL Value)
{
    CFODrawShape* p = GetShape();
    return p ? BOOL(p->PutPropBoolValue(int(nPropID), Value)) : FALSE;
}

BOOL TVxComShape::PutPropStringValue(long nPropID, LPCTSTR Value)
{
    CFODrawShape* p = GetShape();
    return p ? BOOL(p->PutPropStringValue(int(nPropID), Value)) : FALSE;
}

BOOL TVxComShape::PutPropIntValue(long nPropID, long Value)
{
    CFODrawShape* p = GetShape();
    return p ? BOOL(p->PutPropIntValue(int(nPropID), int(Value))) : FALSE;
}

BOOL TVxComShape::PutPropFloatValue(long nPropID, float Value)
{
    CFODrawShape* p = GetShape();
    return p ? BOOL(p->PutPropFloatValue(int(nPropID), Value)) : FALSE;
}

BOOL TVxComShape::PutPropDoubleValue(long nPropID, double Value)
{
    CFODrawShape* p = GetShape();
    return p ? BOOL(p->PutPropDoubleValue(int(nPropID), Value)) : FALSE;
}

BOOL TVxComShape::PutPropDateValue(long nPropID, DATE Value)
{
    CFODrawShape* p = GetShape();
    return p ? BOOL(p->PutPropDateValue(int(nPropID), COleDateTime(Value))) : FALSE;
}

BOOL TVxComShape::PutPropColorValue(long nPropID, long Value)
{
    CFODrawShape* p = GetShape();
    return p ? BOOL(p->PutPropColorValue(int(nPropID), static_cast<unsigned long>(Value))) : FALSE;
}

BOOL TVxComShape::PutPropDWordValue(long nPropID, long Value)
{
    CFODrawShape* p = GetShape();
    return p ? BOOL(p->PutPropDWordValue(int(nPropID), int(Value))) : FALSE;
}

BOOL TVxComShape::GetPropBoolValue(long nPropID)
{
    CFODrawShape* p = GetShape();
    return p ? BOOL(PropBool(p, nPropID)) : FALSE;
}

BSTR TVxComShape::GetPropStringValue(long nPropID)
{
    CFODrawShape* p = GetShape();
    return TextOf(p ? PropString(p, nPropID) : CString());
}

long TVxComShape::GetPropIntValue(long nPropID)
{
    CFODrawShape* p = GetShape();
    return p ? long(PropInt(p, nPropID)) : 0;
}

float TVxComShape::GetPropFloatValue(long nPropID)
{
    CFODrawShape* p = GetShape();
    return p ? float(PropFloat(p, nPropID)) : 0.0f;
}

double TVxComShape::GetPropDoubleValue(long nPropID)
{
    CFODrawShape* p = GetShape();
    return p ? double(PropDouble(p, nPropID)) : 0.0;
}

DATE TVxComShape::GetPropDateValue(long nPropID)
{
    CFODrawShape* p = GetShape();
    return p ? DATE(PropDate(p, nPropID)) : 0.0;
}

long TVxComShape::GetPropColorValue(long nPropID)
{
    CFODrawShape* p = GetShape();
    return p ? long(PropColor(p, nPropID)) : 0;
}

long TVxComShape::GetPropDWordValue(long nPropID)
{
    CFODrawShape* p = GetShape();
    return p ? long(PropDWord(p, nPropID)) : 0;
}
