// The page object: the model's properties by id, its user properties and
// property changes made as undo steps.
#include "control/TVxComModel.h"

#include "model/CFODataModel.h"

void TVxComModel::ChangeModelBoolProp(BOOL bValue, long nPropID)
{
    if (CFODataModel* m = GetModel())
        m->ChangeModelBoolProp(bValue, nPropID);
}

void TVxComModel::ChangeModelStringProp(LPCTSTR strValue, long nPropID)
{
    if (CFODataModel* m = GetModel())
        m->ChangeModelStringProp(CString(strValue), nPropID);
}

void TVxComModel::ChangeModelIntProp(long nValue, long nPropID)
{
    if (CFODataModel* m = GetModel())
        m->ChangeModelIntProp(nValue, nPropID);
}

void TVxComModel::ChangeModelUINTProp(long nValue, long nPropID)
{
    if (CFODataModel* m = GetModel())
        m->ChangeModelUINTProp(nValue, nPropID);
}

void TVxComModel::ChangeModelFloatProp(float fValue, long nPropID)
{
    if (CFODataModel* m = GetModel())
        m->ChangeModelFloatProp(fValue, nPropID);
}

void TVxComModel::ChangeModelDoubleProp(double dValue, long nPropID)
{
    if (CFODataModel* m = GetModel())
        m->ChangeModelDoubleProp(dValue, nPropID);
}

void TVxComModel::ChangeModelDateTimeProp(DATE dtValue, long nPropID)
{
    if (CFODataModel* m = GetModel())
        m->ChangeModelDateTimeProp(dtValue, nPropID);
}

void TVxComModel::ChangeModelColorProp(long crValue, long nPropID)
{
    if (CFODataModel* m = GetModel())
        m->ChangeModelColorProp(COLORREF(crValue), nPropID);
}

void TVxComModel::ChangeModelDWordProp(long dwValue, long nPropID)
{
    if (CFODataModel* m = GetModel())
        m->ChangeModelDWordProp(dwValue, nPropID);
}

BOOL TVxComModel::AddBoolUserProperty(long nPropID, BOOL bValue, LPCTSTR strPropName)
{
    CFODataModel* m = GetModel();
    return m ? BOOL(m->AddBoolUserProperty(nPropID, bValue, CString(strPropName))) : FALSE;
}

BOOL TVxComModel::AddStringUserProperty(long nPropID, LPCTSTR strValue, LPCTSTR strPropName)
{
    CFODataModel* m = GetModel();
    return m ? BOOL(m->AddStringUserProperty(nPropID, CString(strValue), CString(strPropName))) : FALSE;
}

BOOL TVxComModel::AddIntUserProperty(long nPropID, long nValue, LPCTSTR strPropName)
{
    CFODataModel* m = GetModel();
    return m ? BOOL(m->AddIntUserProperty(nPropID, nValue, CString(strPropName))) : FALSE;
}

BOOL TVxComModel::AddFloatUserProperty(long nPropID, float fValue, LPCTSTR strPropName)
{
    CFODataModel* m = GetModel();
    return m ? BOOL(m->AddFloatUserProperty(nPropID, fValue, CString(strPropName))) : FALSE;
}

BOOL TVxComModel::AddDoubleUserProperty(long nPropID, double dValue, LPCTSTR strPropName)
{
    CFODataModel* m = GetModel();
    return m ? BOOL(m->AddDoubleUserProperty(nPropID, dValue, CString(strPropName))) : FALSE;
}

BOOL TVxComModel::AddDateUserProperty(long nPropID, DATE dtTime, LPCTSTR strPropName)
{
    CFODataModel* m = GetModel();
    return m ? BOOL(m->AddDateUserProperty(nPropID, dtTime, CString(strPropName))) : FALSE;
}

BOOL TVxComModel::AddColorUserProperty(long nPropID, long crColor, LPCTSTR strPropName)
{
    CFODataModel* m = GetModel();
    return m ? BOOL(m->AddColorUserProperty(nPropID, COLORREF(crColor), CString(strPropName))) : FALSE;
}

BOOL TVxComModel::AddDWordUserProperty(long nPropID, long dwData, LPCTSTR strPropName)
{
    CFODataModel* m = GetModel();
    return m ? BOOL(m->AddDWordUserProperty(nPropID, dwData, CString(strPropName))) : FALSE;
}

BOOL TVxComModel::PutPropBoolValue(long nPropID, BOOL Value)
{
    CFODataModel* m = GetModel();
    return m ? BOOL(m->PutPropBoolValue(nPropID, Value)) : FALSE;
}

BOOL TVxComModel::PutPropStringValue(long nPropID, LPCTSTR Value)
{
    CFODataModel* m = GetModel();
    return m ? BOOL(m->PutPropStringValue(nPropID, CString(Value))) : FALSE;
}

BOOL TVxComModel::PutPropIntValue(long nPropID, long Value)
{
    CFODataModel* m = GetModel();
    return m ? BOOL(m->PutPropIntValue(nPropID, Value)) : FALSE;
}

BOOL TVxComModel::PutPropFloatValue(long nPropID, float Value)
{
    CFODataModel* m = GetModel();
    return m ? BOOL(m->PutPropFloatValue(nPropID, Value)) : FALSE;
}

BOOL TVxComModel::PutPropDoubleValue(long nPropID, double Value)
{
    CFODataModel* m = GetModel();
    return m ? BOOL(m->PutPropDoubleValue(nPropID, Value)) : FALSE;
}

BOOL TVxComModel::PutPropDateValue(long nPropID, DATE Value)
{
    CFODataModel* m = GetModel();
    return m ? BOOL(m->PutPropDateValue(nPropID, Value)) : FALSE;
}

BOOL TVxComModel::PutPropColorValue(long nPropID, long Value)
{
    CFODataModel* m = GetModel();
    return m ? BOOL(m->PutPropColorValue(nPropID, COLORREF(Value))) : FALSE;
}

BOOL TVxComModel::PutPropDWordValue(long nPropID, long Value)
{
    CFODataModel* m = GetModel();
    return m ? BOOL(m->PutPropDWordValue(nPropID, Value)) : FALSE;
}

// A property the model does not have reads as the empty value of its type.
BOOL TVxComModel::GetPropBoolValue(long nPropID)
{
    CFODataModel* m = GetModel();
    int bValue = FALSE;
    return m && m->GetPropBoolValue(bValue, int(nPropID)) ? BOOL(bValue != 0) : FALSE;
}

BSTR TVxComModel::GetPropStringValue(long nPropID)
{
    CFODataModel* m = GetModel();
    CString str;
    if (!m || !m->GetPropStringValue(str, int(nPropID)))
        str.Empty();
    return PageText(str);
}

long TVxComModel::GetPropIntValue(long nPropID)
{
    CFODataModel* m = GetModel();
    int nValue = 0;
    return m && m->GetPropIntValue(nValue, int(nPropID)) ? long(nValue) : 0;
}

float TVxComModel::GetPropFloatValue(long nPropID)
{
    CFODataModel* m = GetModel();
    float fValue = 0.0f;
    return m && m->GetPropFloatValue(fValue, int(nPropID)) ? fValue : 0.0f;
}

double TVxComModel::GetPropDoubleValue(long nPropID)
{
    CFODataModel* m = GetModel();
    double dValue = 0.0;
    return m && m->GetPropDoubleValue(dValue, int(nPropID)) ? dValue : 0.0;
}

COleDateTime TVxComModel::GetPropDateValue(long nPropID)
{
    CFODataModel* m = GetModel();
    COleDateTime dt;
    if (m && m->GetPropDateValue(dt, int(nPropID)))
        return dt;
    return COleDateTime(0.0);
}

long TVxComModel::GetPropColorValue(long nPropID)
{
    CFODataModel* m = GetModel();
    unsigned long crValue = 0;
    return m && m->GetPropColorValue(crValue, int(nPropID)) ? long(crValue) : 0;
}

long TVxComModel::GetPropDWordValue(long nPropID)
{
    CFODataModel* m = GetModel();
    long nValue = 0;
    return m && m->GetPropDWordValue(nValue, int(nPropID)) ? nValue : 0;
}
