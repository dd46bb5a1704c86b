// Least form of the path's joining of new lines: each operation tries the
// outlines from the last to the first and stops at the first that takes
// the line; the shape's points then follow the outline.
#include "geometry/FOPSimplePolygon.h"
#include "shapes/lines/CFOPathShape.h"

namespace {

template <class F> BOOL JoinInto(FOPSimpleCompositePolygon& comp, F join)
{
    for (int i = comp.Count() - 1; i >= 0; i--)
        if (join(comp[i]))
            return TRUE;
    return FALSE;
}

} // namespace

BOOL CFOPathShape::IsClosePossible(const CPoint& a, const CPoint& b) const
{
    for (int i = 0; i < m_compPoly.Count(); i++)
        if (m_compPoly[i].IsClosePossible(a, b))
            return TRUE;
    return FALSE;
}

BOOL CFOPathShape::ConnectLines(CArray<CPoint, CPoint>* pPoints)
{
    if (!pPoints || !JoinInto(m_compPoly, [&](FOPSimplePolygon& p) { return p.ConnectLines(pPoints) != 0; }))
        return FALSE;
    OnlyUpdate();
    return TRUE;
}

BOOL CFOPathShape::ConnectArcLine(const CPoint& a, const CPoint& b, long nBulge)
{
    if (!JoinInto(m_compPoly, [&](FOPSimplePolygon& p) { return p.ConnectArcLine(a, b, nBulge) != 0; }))
        return FALSE;
    OnlyUpdate();
    return TRUE;
}

BOOL CFOPathShape::ConnectBezierLine(CArray<CPoint, CPoint>* pPoints)
{
    if (!pPoints || !JoinInto(m_compPoly, [&](FOPSimplePolygon& p) { return p.ConnectBezierLine(pPoints) != 0; }))
        return FALSE;
    OnlyUpdate();
    return TRUE;
}

BOOL CFOPathShape::ConnectPolygon(const FOPSimplePolygon& poly)
{
    if (!JoinInto(m_compPoly, [&](FOPSimplePolygon& p) { return p.ConnectPolygon(poly) != 0; }))
        return FALSE;
    OnlyUpdate();
    return TRUE;
}

void CFOPathShape::DoCloseShapeNew(const int& bClose, const int& nMode)
{
    if (!bClose)
        return;
    for (int i = 0; i < m_compPoly.Count(); i++) {
        FOPSimplePolygon& p = m_compPoly[i];
        if (p.GetPointCount() >= 3 && !p.IsClosed())
            p.Close();
    }
    m_nShapeKind = FOP_KIND_PATH_CLOSED;
    OnlyUpdate();
}
