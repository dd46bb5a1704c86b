// Least forms of the path's point editing that the canvas's point commands
// use, until the path shape completes them: points named by their flat index
// over every stored point, a closed polygon repeating its first point last.
#include "shapes/lines/CFOPathShape.h"

#include <cmath>

#include "geometry/FOPPolygon.h"

namespace {

BOOL IsControlAt(const FOPSimplePolygon& poly, int i)
{
    return i >= 0 && i < poly.GetPointCount() && poly.IsFlagSupport() && poly.IsControl(i);
}

BOOL IsClosedPoly(const FOPSimplePolygon& poly)
{
    return poly.GetPointCount() >= 3 && poly.IsClosed();
}

BOOL HasControls(const FOPSimplePolygon& poly)
{
    for (int i = 0; i < poly.GetPointCount(); i++)
        if (IsControlAt(poly, i))
            return TRUE;
    return FALSE;
}

// A curve starts at i when the next point is a control point and the end
// point lies within the polygon.
BOOL IsCurveAt(const FOPSimplePolygon& poly, int i)
{
    return i + 3 < poly.GetPointCount() && IsControlAt(poly, i + 1);
}

FOPPoint CubicAt(const FOPPoint& a, const FOPPoint& b, const FOPPoint& c, const FOPPoint& d, double t)
{
    const double u = 1.0 - t;
    const double x = u * u * u * a.x + 3 * u * u * t * b.x + 3 * u * t * t * c.x + t * t * t * d.x;
    const double y = u * u * u * a.y + 3 * u * u * t * b.y + 3 * u * t * t * c.y + t * t * t * d.y;
    return FOPPoint(long(std::floor(x + 0.5)), long(std::floor(y + 0.5)));
}

// Squared distance of p from the piece a-b, and where along it p falls:
// below 0 before a, above 1 past b.
double PieceDistance(const FOPPoint& p, const FOPPoint& a, const FOPPoint& b, double& t)
{
    const double dx = double(b.x) - a.x, dy = double(b.y) - a.y;
    const double wx = double(p.x) - a.x, wy = double(p.y) - a.y;
    const double len = dx * dx + dy * dy;
    t = len > 0 ? (wx * dx + wy * dy) / len : 0.0;
    const double c = t < 0 ? 0 : (t > 1 ? 1 : t);
    const double ex = wx - c * dx, ey = wy - c * dy;
    return ex * ex + ey * ey;
}

// The segment starting at i as a polyline (ten pieces for a curve).
void SegmentPieces(const FOPSimplePolygon& poly, int i, FOPPoint* out, int& n)
{
    if (IsCurveAt(poly, i)) {
        for (int k = 0; k <= 10; k++)
            out[k] = CubicAt(poly[i], poly[i + 1], poly[i + 2], poly[i + 3], k / 10.0);
        n = 11;
    } else {
        out[0] = poly[i];
        out[1] = poly[i + 1];
        n = 2;
    }
}

int SegmentLength(const FOPSimplePolygon& poly, int i)
{
    return IsCurveAt(poly, i) ? 3 : 1;
}

// SetPointAt writes in place: setting the flag first gives the polygon a
// point block of its own, so that copies sharing it stay as they were.
void SetPoint(FOPSimplePolygon& poly, int i, const FOPPoint& p)
{
    poly.SetPolyFlags(i, poly.GetPolyFlags(i));
    poly.SetPointAt(i, p);
}

// The closing point copies the first point and its flag.
void ReClose(FOPSimplePolygon& poly)
{
    const int n = poly.GetPointCount();
    if (n < 2)
        return;
    poly.SetPolyFlags(n - 1, poly.GetPolyFlags(0));
    poly.SetPointAt(n - 1, poly[0]);
}

} // namespace

int CFOPathShape::SearchPoint(const int& nIndex, int& nPoly, int& nPoint) const
{
    if (nIndex < 0)
        return 0;
    int nBase = 0;
    for (int k = 0; k < m_compPoly.Count(); k++) {
        const int n = m_compPoly[k].GetPointCount();
        if (nIndex < nBase + n) {
            nPoly = k;
            nPoint = nIndex - nBase;
            return 1;
        }
        nBase += n;
    }
    return 0;
}

void CFOPathShape::ReSortKind()
{
    int nKind = int(m_nShapeKind);
    if (nKind == 11)
        nKind = 3;
    else if (nKind == 10)
        nKind = 2;
    BOOL bControls = FALSE;
    for (int k = 0; k < m_compPoly.Count() && !bControls; k++)
        bControls = HasControls(m_compPoly[k]);
    if (bControls) {
        if (nKind == 1 || nKind == 3)
            nKind = 4;
        else if (nKind == 2)
            nKind = 5;
    } else {
        if (nKind == 4 || nKind == 6)
            nKind = 3;
        else if (nKind == 5 || nKind == 7)
            nKind = 2;
    }
    const BOOL bTwoPoints = m_compPoly.Count() == 1 && m_compPoly[0].GetPointCount() == 2;
    if (nKind == 1 && !bTwoPoints)
        nKind = 3;
    else if (nKind == 3 && bTwoPoints)
        nKind = 1;
    m_nShapeKind = FOPShapeKind(nKind);
}

int CFOPathShape::GetSegmentType(const int& nPoly, const int& nPoint) const
{
    if (nPoly < 0 || nPoly >= m_compPoly.Count())
        return 0;
    const FOPSimplePolygon& poly = m_compPoly[nPoly];
    if (nPoint < 0 || nPoint >= poly.GetPointCount())
        return 0;
    return IsControlAt(poly, nPoint + 1) ? 2 : 1;
}

int CFOPathShape::GetSubPathCount() const
{
    return int(m_compPoly.Count());
}

int CFOPathShape::GetPointCountSubpath(const int& nPoly) const
{
    if (nPoly < 0 || nPoly >= m_compPoly.Count())
        return 0;
    return m_compPoly[nPoly].GetPointCount();
}

int CFOPathShape::IsChangeSegmentKindPossible(const int& nPoly, const int& nPoint) const
{
    if (nPoly < 0 || nPoly >= m_compPoly.Count())
        return 0;
    const FOPSimplePolygon& poly = m_compPoly[nPoly];
    return nPoint >= 0 && nPoint < poly.GetPointCount() - 1 && !IsControlAt(poly, nPoint);
}

void CFOPathShape::DoConvertSegmentNew(const int& nPoly, const int& nPoint, fopPathType nType, int bNoSmooth)
{
    if (nPoly < 0 || nPoly >= m_compPoly.Count())
        return;
    const int n = m_compPoly[nPoly].GetPointCount();
    if (nPoint < 0 || nPoint >= n - 1 || IsControlAt(m_compPoly[nPoly], nPoint))
        return;
    FOPSimplePolygon& poly = m_compPoly[nPoly];
    const BOOL bCurve = IsCurveAt(poly, nPoint);
    if ((bCurve && nType == fopPathTypeCurve) || (!bCurve && nType == fopPathTypeLine))
        return;
    int nEnd;
    if (bCurve) {
        poly.Remove(nPoint + 1, 2);
        nEnd = nPoint + 1;
    } else {
        const FOPPoint a = poly[nPoint], b = poly[nPoint + 1];
        const FOPPoint t((b.x - a.x) / 3, (b.y - a.y) / 3);
        poly.Insert(nPoint + 1, FOPPoint(a.x + t.x, a.y + t.y), FOP_POLY_CONTROL);
        poly.Insert(nPoint + 2, FOPPoint(a.x + 2 * t.x, a.y + 2 * t.y), FOP_POLY_CONTROL);
        nEnd = nPoint + 3;
    }
    if (!bNoSmooth) {
        const int m = poly.GetPointCount();
        const BOOL bClosed = IsClosedPoly(poly);
        for (int s : {nPoint, nEnd}) {
            if (!poly.IsSmooth(s))
                continue;
            int nPrev = s - 1, nNext = s + 1;
            if (s == 0)
                nPrev = bClosed ? m - 2 : -1;
            if (s == m - 1)
                nNext = bClosed ? 1 : -1;
            if (nPrev < 0 || nNext < 0)
                continue;
            const BOOL bPrev = IsControlAt(poly, nPrev), bNext = IsControlAt(poly, nNext);
            if (bPrev && bNext)
                poly.CalcTangent(s, nPrev, nNext);
            else if (bPrev || bNext)
                poly.CalcSmoothJoin(s, nPrev, nNext);
        }
    }
    OnlyUpdate();
}

int CFOPathShape::GetValidInsertPoint(CPoint& ptResult, const int& nIndex, const int& nPoly,
                                      const int& nPoint) const
{
    if (!IsValidInsertPoint(nIndex, nPoly, nPoint) || nPoly < 0 || nPoly >= m_compPoly.Count())
        return 0;
    const FOPSimplePolygon& poly = m_compPoly[nPoly];
    if (nPoint < 0 || nPoint >= poly.GetPointCount())
        return 0;
    const FOPPoint p = poly[nPoint];
    if (nIndex == GetPointCount() - 1 || nPoint == poly.GetPointCount() - 1) {
        ptResult = CPoint((2 * p.x + 50) / 2, (2 * p.y + 20) / 2);
        return 1;
    }
    if (IsCurveAt(poly, nPoint)) {
        const FOPPoint c = CubicAt(p, poly[nPoint + 1], poly[nPoint + 2], poly[nPoint + 3], 0.5);
        ptResult = CPoint(c.x, c.y);
        return 1;
    }
    const FOPPoint q = poly[nPoint + 1];
    ptResult = CPoint((p.x + q.x) / 2, (p.y + q.y) / 2);
    return 1;
}

int CFOPathShape::IsValidInsertPoint(const int& nIndex, const int&, const int&) const
{
    return nIndex >= 0 && nIndex < GetPointCount() ? 1 : 0;
}

int CFOPathShape::IsDeletePointPossible(const int& nIndex) const
{
    int nPoly = -1, nPoint = -1;
    if (!SearchPoint(nIndex, nPoly, nPoint))
        return 1;
    const FOPSimplePolygon& poly = m_compPoly[nPoly];
    const int n = poly.GetPointCount();
    if (n < 3)
        return 0;
    if (n > 4)
        return 1;
    return HasControls(poly) ? 0 : 1;
}

int CFOPathShape::IsDeletePointPossible(const int& nPoly, const int& nPoint) const
{
    if (nPoly < 0 || nPoly >= m_compPoly.Count())
        return 0;
    const FOPSimplePolygon& poly = m_compPoly[nPoly];
    const int n = poly.GetPointCount();
    if (nPoint < 0 || nPoint >= n || n < 3 || (n < 4 && IsClosedPoly(poly)))
        return 0;
    if (n > 4)
        return 1;
    return HasControls(poly) ? 0 : 1;
}

int CFOPathShape::GetHandleCount() const
{
    int nCount = 0;
    for (int k = 0; k < m_compPoly.Count(); k++) {
        const FOPSimplePolygon& poly = m_compPoly[k];
        const int n = poly.GetPointCount() - (IsClosedPoly(poly) ? 1 : 0);
        for (int i = 0; i < n; i++)
            nCount += IsControlAt(poly, i) ? 0 : 1;
    }
    return nCount;
}

int CFOPathShape::DoInsertPointNew(const FOPPoint& pt, int bNewSubPath, int bUseExisting, int& bFlag)
{
    const int nAnchorsBefore = GetHandleCount();
    if (bNewSubPath) {
        FOPSimplePolygon poly;
        for (int i = 0; i < 3; i++)
            poly.Insert(FOP_POLY_APPEND, pt, FOP_POLY_NORMAL);
        m_compPoly.Insert(poly, FOP_CONTAINER_APPEND);
        bFlag = 1;
        ReSortKind();
        OnlyUpdate();
        return nAnchorsBefore;
    }
    // The nearest segment; the first of equally near ones wins.
    double dBest = 2147483647.0;
    int nBestPoly = -1, nBestStart = -1, nWhere = 0; // -1 before point 0, 1 after the last
    for (int k = 0; k < m_compPoly.Count(); k++) {
        const FOPSimplePolygon& poly = m_compPoly[k];
        const int n = poly.GetPointCount();
        const BOOL bOpen = !IsClosedPoly(poly);
        for (int i = 0; i < n - 1; i += SegmentLength(poly, i)) {
            FOPPoint pieces[11];
            int nPieces = 0;
            SegmentPieces(poly, i, pieces, nPieces);
            for (int j = 0; j + 1 < nPieces; j++) {
                double t = 0;
                const double d = PieceDistance(pt, pieces[j], pieces[j + 1], t);
                if (d >= dBest)
                    continue;
                dBest = d;
                nBestPoly = k;
                nBestStart = i;
                nWhere = 0;
                const BOOL bFirstPiece = i == 0 && j == 0;
                const BOOL bLastPiece = i + SegmentLength(poly, i) == n - 1 && j + 2 == nPieces;
                if (bOpen && bFirstPiece && t < 0)
                    nWhere = -1;
                else if (bOpen && bLastPiece && t > 1)
                    nWhere = 1;
            }
        }
    }
    if (nBestPoly < 0)
        return 65535;
    FOPSimplePolygon& poly = m_compPoly[nBestPoly];
    const FOPPoint p = bUseExisting ? poly[nBestStart] : pt;
    int nAt;
    if (nWhere < 0) {
        poly.Insert(0, p, FOP_POLY_NORMAL);
        nAt = 0;
        bFlag = 0;
    } else if (nWhere > 0) {
        poly.Insert(FOP_POLY_APPEND, p, FOP_POLY_NORMAL);
        nAt = poly.GetPointCount() - 1;
        bFlag = 1;
    } else if (IsCurveAt(poly, nBestStart)) {
        // S, c1, c2, E becomes S, c1, c', N, c, c2, E.
        const FOPPoint s = poly[nBestStart], e = poly[nBestStart + 3];
        const FOPPoint c1(p.x + (s.x - p.x) / 3, p.y + (s.y - p.y) / 3);
        const FOPPoint c2(p.x + (e.x - p.x) / 3, p.y + (e.y - p.y) / 3);
        nAt = nBestStart + 3;
        poly.Insert(nAt - 1, c1, FOP_POLY_CONTROL);
        poly.Insert(nAt, p, FOP_POLY_SMOOTH);
        poly.Insert(nAt + 1, c2, FOP_POLY_CONTROL);
        nAt = nBestStart + 3;
        poly.CalcTangent(nAt, nAt - 1, nAt + 1);
        bFlag = 1;
    } else {
        nAt = nBestStart + 1;
        poly.Insert(nAt, p, FOP_POLY_NORMAL);
        bFlag = 1;
    }
    int nAnchor = 0;
    for (int k = 0; k < nBestPoly; k++) {
        const FOPSimplePolygon& before = m_compPoly[k];
        const int n = before.GetPointCount() - (IsClosedPoly(before) ? 1 : 0);
        for (int i = 0; i < n; i++)
            nAnchor += IsControlAt(before, i) ? 0 : 1;
    }
    for (int i = 0; i < nAt; i++)
        nAnchor += IsControlAt(m_compPoly[nBestPoly], i) ? 0 : 1;
    ReSortKind();
    OnlyUpdate();
    return nAnchor;
}

int CFOPathShape::DoDeletePointNew(int nIndex)
{
    int s = -1, p = -1;
    if (SearchPoint(nIndex, s, p) && m_compPoly[s].GetPointCount() > 1) {
        FOPSimplePolygon& poly = m_compPoly[s];
        const int n = poly.GetPointCount();
        const BOOL bClosed = IsClosedPoly(poly);
        if (bClosed && p == n - 1)
            p = 0;
        if (IsControlAt(poly, p)) {
            // The curve the control point belongs to becomes a line.
            const int nStart = IsControlAt(poly, p - 1) ? p - 2 : p - 1;
            if (nStart >= 0 && IsCurveAt(poly, nStart))
                poly.Remove(nStart + 1, 2);
        } else {
            const BOOL bBefore = p > 0 ? IsControlAt(poly, p - 1) : (bClosed && IsControlAt(poly, n - 2));
            const BOOL bAfter = IsControlAt(poly, p + 1);
            if (bBefore && bAfter) {
                if (p == 0) {
                    SetPoint(poly, n - 2, poly[2]);
                    poly.Remove(0, 3);
                } else {
                    poly.Remove(p - 1, 3);
                }
            } else if (bBefore) {
                if (p == 0) {
                    poly.Remove(n - 3, 2);
                    poly.Remove(0, 1);
                } else {
                    poly.Remove(p - 2, 3);
                }
            } else if (bAfter) {
                poly.Remove(p, 3);
            } else {
                poly.Remove(p, 1);
            }
            if (bClosed)
                ReClose(poly);
        }
        const int nLeft = poly.GetPointCount();
        if (nLeft < 2 || (bClosed && nLeft < 3))
            m_compPoly.Remove(s);
    }
    ReSortKind();
    OnlyUpdate();
    return m_compPoly.Count() > 0 ? 1 : 0;
}

int CFOPathShape::IsRipPointPossible(const int& nIndex) const
{
    if (m_compPoly.Count() != 1 || m_compPoly[0].GetPointCount() < 3)
        return 0;
    const FOPSimplePolygon& poly = m_compPoly[0];
    if (nIndex < 0 || nIndex >= poly.GetPointCount() || IsControlAt(poly, nIndex))
        return 0;
    if (IsClosedPoly(poly))
        return 1;
    return nIndex >= 1 && nIndex < poly.GetPointCount() - 1 ? 1 : 0;
}

CFODrawShape* CFOPathShape::DoRipPointNew(int nIndex, int& nNewIndex)
{
    int s = -1, p = -1;
    CFODrawShape* pNew = nullptr;
    if (SearchPoint(nIndex, s, p) && s == 0 && m_compPoly[0].GetPointCount() >= 2 &&
        !IsControlAt(m_compPoly[0], p)) {
        const FOPSimplePolygon old = m_compPoly[0];
        const int n = old.GetPointCount();
        if (IsClosedPoly(old)) {
            if (p == n - 1)
                p = 0;
            FOPSimplePolygon rotated;
            for (int i = 0; i < n - 1; i++) {
                const int j = (p + i) % (n - 1);
                rotated.Insert(FOP_POLY_APPEND, old[j], old.GetPolyFlags(j));
            }
            rotated.Insert(FOP_POLY_APPEND, rotated[0], rotated.GetPolyFlags(0));
            nNewIndex = 0;
            for (int i = 0; i < n - 1 - p && p > 0; i++)
                nNewIndex += IsControlAt(old, i) ? 0 : 1;
            m_compPoly.Replace(rotated, 0);
            switch (int(m_nShapeKind)) {
            case 2: m_nShapeKind = FOP_KIND_FLAT_OPEN; break;
            case 5: m_nShapeKind = FOP_KIND_PATH_OPEN; break;
            case 7: m_nShapeKind = FOPShapeKind(6); break;
            case 9: m_nShapeKind = FOPShapeKind(8); break;
            case 10: m_nShapeKind = FOP_KIND_FREE_OPEN; break;
            default: break;
            }
        } else if (n >= 3 && p > 0 && p < n - 1) {
            FOPSimplePolygon head, tail;
            for (int i = 0; i < n; i++) {
                if (i <= p)
                    head.Insert(FOP_POLY_APPEND, old[i], old.GetPolyFlags(i));
                if (i >= p)
                    tail.Insert(FOP_POLY_APPEND, old[i], old.GetPolyFlags(i));
            }
            FOPSimpleCompositePolygon rest = m_compPoly;
            rest.Replace(tail, 0);
            m_compPoly.Replace(head, 0);
            CFOPathShape* pPath = new CFOPathShape(*this);
            pPath->CreateNoUpdate(FOP_KIND_PATH_OPEN, rest);
            pPath->ReSortKind();
            pPath->OnlyUpdate();
            nNewIndex = 0;
            pNew = pPath;
        }
    }
    ReSortKind();
    OnlyUpdate();
    return pNew;
}
