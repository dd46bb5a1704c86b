// Least bodies of the path shapes' point and segment look-ups
// (shapes/lines/CFOPathShape.h, CFOPNewPathShape.h) until the line shapes
// build their own. A segment starts at every point that is followed by
// another; it is a bezier when the next point is a control point and three
// points follow, as the outline's mark search reads it.
#include "shapes/lines/CFOPNewPathShape.h"

#include "canvas/CFOPHandle.h"

namespace {

BOOL IsControlAt(const FOPSimplePolygon& poly, int i)
{
    return poly.IsFlagSupport() && poly.IsControl(i);
}

// Number of points of the segment starting at i: 4, 2, or 0 for none.
int SegmentLength(const FOPSimplePolygon& poly, int i)
{
    const int nLast = poly.GetPointCount() - 1;
    if (i < 0 || i >= nLast)
        return 0;
    return i + 3 <= nLast && IsControlAt(poly, i + 1) ? 4 : 2;
}

} // namespace

void CFOPathShape::GetControlInformation(const int& nIndex, int& bPointFlag, int& nPoly, int& nPoint,
                                         int nMode) const
{
    if (nIndex < 0)
        return;
    int nBase = 0;
    for (int k = 0; k < m_compPoly.Count(); k++) {
        const FOPSimplePolygon& poly = m_compPoly[k];
        const int n = poly.GetPointCount();
        if (nIndex < nBase + n) {
            const int i = nIndex - nBase;
            int nNumber = i;
            if (nMode == 0) {
                nNumber = 0;
                for (int j = 0; j < i; j++)
                    nNumber += !IsControlAt(poly, j);
            }
            nPoly = k;
            nPoint = nNumber;
            if (!IsControlAt(poly, i))
                bPointFlag = 1;
            return;
        }
        nBase += n;
    }
}

void CFOPathShape::ReverseSearchPointExt(int& nIndex, const int& nPoly, const int& nPoint) const
{
    int nBase = 0;
    for (int k = 0; k < nPoly && k < m_compPoly.Count(); k++)
        nBase += m_compPoly[k].GetPointCount();
    nIndex = nBase + nPoint;
}

void CFOPathShape::GetSegmentPoint(CArray<CPoint, CPoint>& arPoints, const int& nPoly, const int& nPoint)
{
    arPoints.RemoveAll();
    if (nPoly < 0 || nPoly >= m_compPoly.Count())
        return;
    const int n = SegmentLength(m_compPoly[nPoly], nPoint);
    int nFlat = 0;
    ReverseSearchPointExt(nFlat, nPoly, nPoint);
    if (nFlat + n > GetPointCount())
        return;
    for (int i = 0; i < n; i++)
        arPoints.Add(GetPointAt(nFlat + i));
}

BOOL CFOPathShape::IsOldClosed() const
{
    return IsClosedKind() && m_compPoly.Count() == 1 && m_compPoly[0].GetPointCount() > 2 &&
           m_compPoly[0].IsClosed();
}

void CFOPathShape::GetSegmentStarts(CArray<CPoint, CPoint>& arStarts) const
{
    arStarts.RemoveAll();
    for (int k = 0; k < m_compPoly.Count(); k++) {
        const FOPSimplePolygon& poly = m_compPoly[k];
        for (int i = 0; SegmentLength(poly, i) > 0; i += SegmentLength(poly, i) - 1)
            arStarts.Add(CPoint(k, i));
    }
}

void CFOPathShape::GetPointSpotLocation(CFOPHandleList& list)
{
    const int nFirst = list.GetHandleCount();
    CFODrawShape::GetPointSpotLocation(list);
    // The grips follow the outline's points one to one.
    int nFlat = nFirst;
    for (int k = 0; k < m_compPoly.Count(); k++) {
        const FOPSimplePolygon& poly = m_compPoly[k];
        const int n = poly.GetPointCount();
        const BOOL bWrap = IsClosedKind();
        for (int i = 0; i < n; i++, nFlat++) {
            CFOPHandle* p = list.GetHandle(nFlat);
            if (!p)
                return;
            p->SetPolyNum(k);
            p->SetPointNum(i);
            p->SetObj(this);
            if (IsControlAt(poly, i))
                continue;
            const int nPrev = i > 0 ? i - 1 : (bWrap && n > 1 ? n - 1 : -1);
            const int nNext = i + 1 < n ? i + 1 : (bWrap && n > 1 ? 0 : -1);
            const BOOL bPrev = nPrev >= 0 && IsControlAt(poly, nPrev);
            const BOOL bNext = nNext >= 0 && IsControlAt(poly, nNext);
            const int nBase = nFlat - nFirst - i;
            const FOPPoint ptPrev = bPrev ? FOPPoint(GetPointAt(nBase + nPrev)) : FOPPoint(0, 0);
            const FOPPoint ptNext = bNext ? FOPPoint(GetPointAt(nBase + nNext)) : FOPPoint(0, 0);
            if (bPrev && bNext)
                p->SetControlPoints(2, ptPrev, ptNext);
            else
                p->SetControlPoints(bPrev || bNext ? 1 : 0, bPrev ? ptPrev : ptNext, FOPPoint(0, 0));
        }
    }
}

void CFOPNewPathShape::GetAllSegmentCenters(CFOPHandleList& list)
{
    CArray<CPoint, CPoint> starts, seg;
    GetSegmentStarts(starts);
    for (int s = 0; s < starts.GetSize(); s++) {
        const int nPoly = starts[s].x, nPoint = starts[s].y;
        GetSegmentPoint(seg, nPoly, nPoint);
        FOPPoint c;
        if (seg.GetSize() == 4) {
            // The cubic at t = 1/2.
            c = FOPPoint((seg[0].x + 3 * seg[1].x + 3 * seg[2].x + seg[3].x) / 8,
                         (seg[0].y + 3 * seg[1].y + 3 * seg[2].y + seg[3].y) / 8);
        } else if (seg.GetSize() == 2) {
            c = FOPPoint((seg[0].x + seg[1].x) / 2, (seg[0].y + seg[1].y) / 2);
        } else {
            continue;
        }
        CFOPHandle* p = new CFOPHandle(c, FOPHdlKind(9));
        p->SetPolyNum(nPoly);
        p->SetPointNum(nPoint);
        p->SetObj(this);
        list.AddHandle(p, FALSE);
    }
}

BOOL CFOPathShape::IsValidControlPoint(const int& nIndex) const
{
    int bPoint = 0, nPoly = -1, nPoint = -1;
    GetControlInformation(nIndex, bPoint, nPoly, nPoint, 1);
    return nPoly >= 0 && nPoint >= 0 && !bPoint;
}
