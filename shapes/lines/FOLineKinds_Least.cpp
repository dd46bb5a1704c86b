// Least bodies of the line kinds (shapes/lines/FOLineKinds.h) until the line
// shapes build their own.
#include "shapes/lines/FOLineKinds.h"

#define FO_LEAST_LINE_KIND_BODY(Class, Base, nType)                                                             \
    IMPLEMENT_SERIAL(Class, Base, 1 | VERSIONABLE_SCHEMA)                                                       \
    Class::Class()                                                                                              \
    {                                                                                                           \
        SetType(nType);                                                                                         \
    }

FO_LEAST_LINE_KIND_BODY(CFOPExtLineShape, CFOLineShape, 204)
FO_LEAST_LINE_KIND_BODY(CFOPNewPolyLineShape, CFOLineShape, 353)
FO_LEAST_LINE_KIND_BODY(CFOPLiquidLineShape, CFOLineShape, 269)
FO_LEAST_LINE_KIND_BODY(CFOPMovePathShape, CFOLineShape, 285)
FO_LEAST_LINE_KIND_BODY(CFOPNewPipeShape, CFOLineShape, 293)
FO_LEAST_LINE_KIND_BODY(CFODimLineShape, CFOLineShape, 41)
FO_LEAST_LINE_KIND_BODY(CFOPHorzDimLineShape, CFODimLineShape, 201)
FO_LEAST_LINE_KIND_BODY(CFOPVertDimLineShape, CFODimLineShape, 202)
FO_LEAST_LINE_KIND_BODY(CFOPRadiusDimLineShape, CFODimLineShape, 203)

void CFODimLineShape::Create(const CPoint& ptStart, const CPoint& ptEnd, long nWidth)
{
    const POINT pts[2] = {{ptStart.x, ptStart.y}, {ptEnd.x, ptEnd.y}};
    CFOLineShape::Create(pts, 2);
    m_nDimWidth = nWidth;
}

CString CFOPMovePathShape::GetLinkPathShape() const
{
    CString strKey;
    GetPropStringValue(strKey, 1933);
    return strKey;
}

void CFOPMovePathShape::SetLinkPathShape(const CString& strKey)
{
    const char* psz = strKey;
    PutPropStringValue(1933, psz);
}
