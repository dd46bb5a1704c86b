#include "shapes/area/CFOPScaleRefShape.h"

IMPLEMENT_SERIAL(CFOPScaleRefShape, CFORectShape, 1 | VERSIONABLE_SCHEMA)

CFOPScaleRefShape::CFOPScaleRefShape() {}

CString CFOPScaleRefShape::GetLinkPathShape() const
{
    CString strKey;
    GetPropStringValue(strKey, 1933);
    return strKey;
}

void CFOPScaleRefShape::SetLinkPathShape(const CString& strKey)
{
    const char* psz = strKey;
    PutPropStringValue(1933, psz);
}

void CFOPScaleRefShape::DoAddCustProp()
{
    CFORectShape::DoAddCustProp();
    const int ids[2] = {1537, 1538}, defaults[2] = {1, 0};
    for (int i = 0; i < 2; i++) {
        FOP_CUST_PROP rec;
        rec.m_nId = ids[i];
        rec.m_varValue.m_nValueType = FO_VALUE::FO_TYPE_INT;
        rec.m_varValue.m_nValue = defaults[i];
        m_arCustProp.Add(rec);
    }
}
