#include "control/FOPAutoProps.h"

#include "control/CMapvexCtrl.h"
#include "framework/CWinApp.h"
#include "model/CFODataModel.h"
#include "resources/AutomationRes.h"
#include "shapes/composite/CFOCompositeShape.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/core/CFOUserProperties.h"

namespace {

// A typed value of the type code, read from the shape: its start value
// when the shape has no such property or no shape is given.
FO_VALUE ShapeValue(long shape, long nPropID, int nType)
{
    FO_VALUE value;
    value.m_nValueType = nType;
    if (CFODrawShape* s = FOPAutoTarget::Shape(shape))
        s->GetPropValue(value, nPropID);
    return value;
}

FO_VALUE ModelValue(const FOPAutoTarget& t, long nPropID, int nType)
{
    FO_VALUE value;
    value.m_nValueType = nType;
    if (t.HasModel())
        t.pModel->GetPropValueExt(value, nPropID);
    return value;
}

BSTR NewBstr(const CString& s)
{
    return s.AllocSysString();
}

} // namespace

BOOL FOPAutoProps::GetShapeBool(const FOPAutoTarget&, long shape, long nPropID)
{
    return FOPAutoTarget::Shape(shape) ? ShapeValue(shape, nPropID, FO_VALUE::FO_TYPE_BOOL).m_bValue : FALSE;
}

BSTR FOPAutoProps::GetShapeString(const FOPAutoTarget&, long shape, long nPropID)
{
    return NewBstr(ShapeValue(shape, nPropID, FO_VALUE::FO_TYPE_STRING).m_strValue);
}

long FOPAutoProps::GetShapeInt(const FOPAutoTarget&, long shape, long nPropID)
{
    return ShapeValue(shape, nPropID, FO_VALUE::FO_TYPE_INT).m_nValue;
}

short FOPAutoProps::GetShapeUInt(const FOPAutoTarget&, long shape, long nPropID)
{
    return static_cast<short>(ShapeValue(shape, nPropID, FO_VALUE::FO_TYPE_INT).m_nValue & 0xffff);
}

float FOPAutoProps::GetShapeFloat(const FOPAutoTarget&, long shape, long nPropID)
{
    return ShapeValue(shape, nPropID, FO_VALUE::FO_TYPE_FLOAT).m_fValue;
}

double FOPAutoProps::GetShapeDouble(const FOPAutoTarget&, long shape, long nPropID)
{
    return ShapeValue(shape, nPropID, FO_VALUE::FO_TYPE_DOUBLE).m_dValue;
}

COleDateTime FOPAutoProps::GetShapeDate(const FOPAutoTarget&, long shape, long nPropID)
{
    if (!FOPAutoTarget::Shape(shape))
        return COleDateTime(0.0);
    return ShapeValue(shape, nPropID, FO_VALUE::FO_TYPE_DATETIME).m_dtValue;
}

long FOPAutoProps::GetShapeColor(const FOPAutoTarget&, long shape, long nPropID)
{
    return static_cast<long>(ShapeValue(shape, nPropID, FO_VALUE::FO_TYPE_COLOR).m_crValue);
}

long FOPAutoProps::GetShapeDWord(const FOPAutoTarget&, long shape, long nPropID)
{
    return static_cast<long>(ShapeValue(shape, nPropID, FO_VALUE::FO_TYPE_DWORD).m_dwValue);
}

BOOL FOPAutoProps::GetModelBool(const FOPAutoTarget& t, long nPropID)
{
    return t.HasModel() ? ModelValue(t, nPropID, FO_VALUE::FO_TYPE_BOOL).m_bValue : FALSE;
}

BSTR FOPAutoProps::GetModelString(const FOPAutoTarget& t, long nPropID)
{
    return NewBstr(ModelValue(t, nPropID, FO_VALUE::FO_TYPE_STRING).m_strValue);
}

long FOPAutoProps::GetModelInt(const FOPAutoTarget& t, long nPropID)
{
    return ModelValue(t, nPropID, FO_VALUE::FO_TYPE_INT).m_nValue;
}

float FOPAutoProps::GetModelFloat(const FOPAutoTarget& t, long nPropID)
{
    return ModelValue(t, nPropID, FO_VALUE::FO_TYPE_FLOAT).m_fValue;
}

double FOPAutoProps::GetModelDouble(const FOPAutoTarget& t, long nPropID)
{
    return ModelValue(t, nPropID, FO_VALUE::FO_TYPE_DOUBLE).m_dValue;
}

COleDateTime FOPAutoProps::GetModelDate(const FOPAutoTarget& t, long nPropID)
{
    return t.HasModel() ? ModelValue(t, nPropID, FO_VALUE::FO_TYPE_DATETIME).m_dtValue : COleDateTime(0.0);
}

long FOPAutoProps::GetModelColor(const FOPAutoTarget& t, long nPropID)
{
    return static_cast<long>(ModelValue(t, nPropID, FO_VALUE::FO_TYPE_COLOR).m_crValue);
}

long FOPAutoProps::GetModelDWord(const FOPAutoTarget& t, long nPropID)
{
    return static_cast<long>(ModelValue(t, nPropID, FO_VALUE::FO_TYPE_DWORD).m_dwValue);
}

FO_VALUE FOPAutoProps::BoolValue(BOOL b)
{
    FO_VALUE v;
    v.m_nValueType = FO_VALUE::FO_TYPE_BOOL;
    v.m_bValue = b ? TRUE : FALSE;
    return v;
}

FO_VALUE FOPAutoProps::StringValue(LPCTSTR psz)
{
    FO_VALUE v;
    v.m_nValueType = FO_VALUE::FO_TYPE_STRING;
    v.m_strValue = psz ? psz : "";
    return v;
}

FO_VALUE FOPAutoProps::IntValue(long n)
{
    FO_VALUE v;
    v.m_nValueType = FO_VALUE::FO_TYPE_INT;
    v.m_nValue = static_cast<int>(n);
    return v;
}

FO_VALUE FOPAutoProps::FloatValue(float f)
{
    FO_VALUE v;
    v.m_nValueType = FO_VALUE::FO_TYPE_FLOAT;
    v.m_fValue = f;
    return v;
}

FO_VALUE FOPAutoProps::DoubleValue(double d)
{
    FO_VALUE v;
    v.m_nValueType = FO_VALUE::FO_TYPE_DOUBLE;
    v.m_dValue = d;
    return v;
}

FO_VALUE FOPAutoProps::DWordValue(long dw)
{
    FO_VALUE v;
    v.m_nValueType = FO_VALUE::FO_TYPE_DWORD;
    v.m_dwValue = static_cast<DWORD>(dw);
    return v;
}

FO_VALUE FOPAutoProps::DateValue(DATE dt)
{
    FO_VALUE v;
    v.m_nValueType = FO_VALUE::FO_TYPE_DATETIME;
    v.m_dtValue = COleDateTime(dt);
    return v;
}

FO_VALUE FOPAutoProps::ColorValue(long cr)
{
    FO_VALUE v;
    v.m_nValueType = FO_VALUE::FO_TYPE_COLOR;
    v.m_crValue = static_cast<COLORREF>(cr);
    return v;
}

BOOL FOPAutoProps::AddUserProperty(const FOPAutoTarget& t, long shape, long nPropID, const FO_VALUE& value)
{
    if (nPropID <= 10000) {
        if (t.pCtrl)
            AfxMessageBox("Property ID value must be larger than 10000.", MB_OK);
        else
            AfxMessageBox(IDS_FO_USERPROP_ID_LOW, MB_ICONINFORMATION);
        return FALSE;
    }
    CFODrawShape* s = FOPAutoTarget::Shape(shape);
    if (!s)
        return FALSE;
    FO_VALUE probe;
    if (s->GetPropValue(probe, nPropID)) {
        if (t.pCtrl)
            AfxMessageBox("This property ID value is already been used!", MB_OK);
        return FALSE;
    }
    // Made under the id itself: a user property takes a value only under
    // its own kind id.
    CFOUserProperties prop(static_cast<int>(nPropID));
    prop.PutValue(nPropID, value);
    s->AddNewProperty(prop);
    return TRUE;
}

// The control hands a composite's change to the group as a whole.
void FOPAutoProps::ChangeWithoutUndo(const FOPAutoTarget& t, long shape, long nPropID, const FO_VALUE& value)
{
    CFODrawShape* s = FOPAutoTarget::Shape(shape);
    if (!s)
        return;
    if (t.pCtrl) {
        if (CFOCompositeShape* comp = dynamic_cast<CFOCompositeShape*>(s)) {
            comp->PutGroupPropValue(nPropID, value);
            return;
        }
    }
    s->PutPropValue(nPropID, value);
    s->DoEndPropChange();
}
