// Least forms of the path's smoothness members the canvas's point-kind
// commands use, until the path shape completes them: property 1319 holds
// smooth editing, and a vertex's kind is its polygon flag.
#include "shapes/lines/CFOPathShape.h"

BOOL CFOPathShape::IsSmoothEdit() const
{
    int bSmooth = FALSE;
    return GetPropBoolValue(bSmooth, 1319) && bSmooth ? TRUE : FALSE;
}

int CFOPathShape::GetSmoothFlag(const int& nPoly, const int& nPoint) const
{
    if (nPoly < 0 || nPoly >= m_compPoly.Count())
        return FOP_POLY_NORMAL;
    const FOPSimplePolygon& poly = m_compPoly[nPoly];
    // A polygon without flags holds corner points only.
    if (nPoint < 0 || nPoint >= poly.GetPointCount() || !poly.IsFlagSupport())
        return FOP_POLY_NORMAL;
    return poly.GetPolyFlags(nPoint);
}

void CFOPathShape::ReSetSmooth(const int& nPoly, const int& nPoint, FOPSimplePolyFlags nFlag)
{
    if (nPoly < 0 || nPoly >= m_compPoly.Count())
        return;
    const FOPSimplePolygon& cpoly = m_compPoly[nPoly];
    // A control point stays one; only the joins of the outline change.
    if (nPoint < 0 || nPoint >= cpoly.GetPointCount() || !cpoly.IsFlagSupport() || cpoly.IsControl(nPoint))
        return;
    FOPSimplePolygon& poly = m_compPoly[nPoly];
    poly.SetPolyFlags(nPoint, nFlag);
}

int CFOPathShape::DoGetInitPropValue(FO_VALUE& value, const int& nPropId) const
{
    if (nPropId != 1319)
        return CFODrawShape::DoGetInitPropValue(value, nPropId);
    value.m_nValueType = FO_VALUE::FO_TYPE_BOOL;
    value.m_bValue = FALSE;
    value.m_bDefaultFound = TRUE;
    return 1;
}
