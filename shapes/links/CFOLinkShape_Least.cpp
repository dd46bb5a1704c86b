// Least bodies of the link's lay-on and branch members
// (shapes/links/CFOLinkShape.h) until the link subsystem builds its own.
#include "shapes/links/CFOLinkShape.h"

#include <algorithm>
#include <cmath>

#include "render/CFODrawHelper.h"
#include "shapes/ports/CFOPortShape.h"

CFODrawShape* CFOLinkShape::ThirdNode() const
{
    return m_pThirdPort ? m_pThirdPort->GetParentComp() : nullptr;
}

BOOL CFOLinkShape::IsShapeClosed() const
{
    return FALSE;
}

void CFOLinkShape::DoUpdateLayPercent(CFOLinkShape* pOther, const CPoint& pt)
{
    if (!pOther)
        return;
    const int n = pOther->GetPointCount();
    const LPPOINT pts = pOther->GetPoints();
    if (n < 2 || !pts)
        return;
    double dTotal = 0.0, dAt = 0.0, dBest = -1.0;
    for (int i = 0; i + 1 < n; ++i) {
        CPoint foot;
        CFODrawHelper::GetNearestPointOnLine(pts[i], pts[i + 1], pt, foot);
        const double d = CFODrawHelper::Distance(foot, pt);
        if (dBest < 0.0 || d < dBest) {
            dBest = d;
            dAt = dTotal + CFODrawHelper::Distance(pts[i], foot);
        }
        dTotal += CFODrawHelper::Distance(pts[i], pts[i + 1]);
    }
    m_dLayPercent = dTotal > 0.0 ? dAt / dTotal : 0.0;
}

int CFOLinkShape::GetNearestIntersectionPoint(const CPoint& a, const CPoint& b, CPoint& ptResult)
{
    const int n = GetPointCount();
    const LPPOINT pts = GetPoints();
    int bFound = 0;
    double dBest = 0.0;
    for (int i = 0; pts && i + 1 < n; ++i) {
        CPoint pt;
        if (!CFODrawHelper::IntersectionLine(a, b, pts[i], pts[i + 1], pt))
            continue;
        const double d = CFODrawHelper::Distance(a, pt);
        if (!bFound || d < dBest) {
            bFound = 1;
            dBest = d;
            ptResult = pt;
        }
    }
    return bFound;
}

// Least form: the ends go onto their ports' link points, the inner points
// stay. A link laid on another link starts at its junction there.
int CFOLinkShape::RelayoutPoints()
{
    const int n = GetPointCount();
    if (n < 2)
        return FALSE;
    int bMoved = FALSE;
    CFOPortShape* pFrom = GetThirdLink() ? nullptr : GetFromPort();
    if (pFrom) {
        const CPoint pt = pFrom->GetLinkPoint();
        if (GetPointAt(0) != pt) {
            SetPointAt(0, pt);
            bMoved = TRUE;
        }
    }
    if (CFOPortShape* pTo = GetToPort()) {
        const CPoint pt = pTo->GetLinkPoint();
        if (GetPointAt(n - 1) != pt) {
            SetPointAt(n - 1, pt);
            bMoved = TRUE;
        }
    }
    if (bMoved) {
        TrackUpdatePoints();
        UpdatePosition();
    }
    return bMoved;
}

// ---- Creation from points and line jumps
#include "geometry/CFOLineBridge.h"
#include "geometry/CFOLineConnect.h"

void CFOLinkShape::Create(CArray<CPoint, CPoint>* pPoints, CFOPortShape* pFrom, CFOPortShape* pTo)
{
    CArray<CPoint, CPoint> pts;
    if (pPoints)
        pts.Copy(*pPoints);
    if (pts.GetSize() == 1)
        pts.Add(pts[0]);
    if (pts.GetSize() == 0) {
        pts.Add(CPoint(0, 0));
        pts.Add(CPoint(0, 0));
    }
    SetPoints(pts);
    const CRect rc = CFODrawHelper::GetBoundRect(pts.GetData(), int(pts.GetSize()));
    CFODrawShape::Create(FOPRect(rc));
    SetPoints(pts);
    TrackUpdatePoints();
    SetFromPort(pFrom);
    SetToPort(pTo);
    if (pFrom)
        pFrom->AddLinkShape(this);
    if (pTo)
        pTo->AddLinkShape(this);
}

void CFOLinkShape::UpdateSegmentBridges(CFOLineConnect* pSegment, CFOLinkShape* pOwner)
{
    if (!pSegment || pOwner == this)
        return;
    const int n = GetPointCount();
    const LPPOINT pts = GetPoints();
    const CPoint a(pSegment->start.x, pSegment->start.y), b(pSegment->end.x, pSegment->end.y);
    for (int i = 0; pts && i + 1 < n; ++i) {
        CPoint pt;
        if (CFODrawHelper::IntersectionLine(a, b, pts[i], pts[i + 1], pt))
            pSegment->AddBridge(new CFOLineBridge(nullptr, float(CFODrawHelper::Distance(a, pt))));
    }
}


// ---- Track-point moves of the drag outlines

void CFOLinkShape::TrackOnlyLinkPoints(CPoint ptOffset, CPoint)
{
    if (ptOffset.x == 0 && ptOffset.y == 0)
        return;
    if (IsXPosProtect())
        ptOffset.x = 0;
    if (IsYPosProtect())
        ptOffset.y = 0;
    const int n = std::min(GetTrackPointCount(), GetPointCount());
    for (int i = 0; i < n; i++)
        TrackSetPointAt(i, GetPointAt(i) + ptOffset);
}

void CFOLinkShape::TrackOtherPoints(CPoint ptOffset, CPoint)
{
    if (ptOffset.x == 0 && ptOffset.y == 0)
        return;
    const int n = GetTrackPointCount();
    for (int i = 0; i < n; i++)
        TrackSetPointAt(i, TrackGetPointAt(i) + ptOffset);
}

void CFOLinkShape::TrackUpdateOtherPoints()
{
    CFODrawShape::TrackUpdatePoints();
}

BOOL CFOLinkShape::TrackLinkOffsetPoint(int nIndex, CPoint ptOffset)
{
    if (nIndex < 0 || nIndex >= GetTrackPointCount() || nIndex >= GetPointCount())
        return FALSE;
    TrackSetPointAt(nIndex, GetPointAt(nIndex) + ptOffset);
    return TRUE;
}

BOOL CFOLinkShape::IsPortPoint(int nIndex) const
{
    const int n = GetPointCount();
    return n > 0 && (nIndex == 0 || nIndex == n - 1);
}
