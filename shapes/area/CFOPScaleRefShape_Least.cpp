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
