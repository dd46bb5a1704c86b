// Snapping a point, or the rectangle of the shapes being moved, onto help
// lines, the page border, spots, control handles, outlines and the centres
// and corners of nearby shapes; and picking the shape a link end could
// connect to. Candidates come from the spatial index; searches give up above
// 200 candidates and the move engine keeps the 30 nearest. Tolerances
// derive from the port range: t = range / 6, T = range / 3.
#include "model/CFODataModel.h"

#include "model/FOModelEditHelpers.h"

#include <climits>
#include <cstdlib>
#include <vector>

#include "geometry/FOPSimpleCompositePolygon.h"
#include "render/CFODrawHelper.h"
#include "render/FOGlobalData.h"
#include "shapes/composite/CFOCompositeShape.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/links/CFOLinkShape.h"
#include "shapes/ports/CFODrawPortsShape.h"
#include "shapes/core/CFOCompList.h"

namespace {

typedef CFOTypedShapeObList<CFODrawShape*> ShapeList;
typedef CArray<FOP_LineObject, FOP_LineObject> LineArray;

constexpr int kNearestKept = 30;

bool InList(const ShapeList& list, CFODrawShape* p)
{
    return list.Find(p) != nullptr;
}

bool IsLink(CFODrawShape* p)
{
    return dynamic_cast<CFOLinkShape*>(p) != nullptr;
}

bool IsLine(CFODrawShape* p)
{
    return FOIsKindOfClassName(p, "CFOLineShape");
}

// A best offset along one axis: the first within reach is taken, a later one
// only when strictly nearer.
struct BestOffset
{
    bool bSet = false;
    long d = 0;
    bool Offer(long v, long nReach)
    {
        if (std::labs(v) > nReach)
            return false;
        if (bSet && std::labs(v) >= std::labs(d))
            return false;
        bSet = true;
        d = v;
        return true;
    }
};

} // namespace

// ---- Nearest-first picks

CFODrawShape* CFODataModel::FOPTakeNearestShape(const CPoint& pt, CFODrawShapeSet& set)
{
    long nBest = -1;
    double dBest = 0.0;
    for (long i = 0; i < set.GetCount(); ++i) {
        CFODrawShape* p = fo_edit::ShapeAt(set, i);
        if (!p)
            continue;
        const double d = CFODrawHelper::Distance(fo_edit::ToPoint(p->GetCenterPoint()), pt);
        if (nBest < 0 || d < dBest) {
            nBest = i;
            dBest = d;
        }
    }
    if (nBest < 0)
        return nullptr;
    CFODrawShape* p = fo_edit::ShapeAt(set, nBest);
    // The caller's list holds it; the set's reference goes.
    p->AddRef();
    set.RemoveAt(nBest);
    p->Release();
    return p;
}

void CFODataModel::FOPSortNearestShapes(const CPoint& pt, CFODrawShapeSet& set)
{
    if (set.GetCount() <= 1)
        return;
    CFODrawShapeSet work(set);
    set.RemoveAll();
    for (int i = 0; i < kNearestKept && !work.IsEmpty(); ++i) {
        CFODrawShape* p = nullptr;
        long nBest = -1;
        double dBest = 0.0;
        for (long j = 0; j < work.GetCount(); ++j) {
            CFODrawShape* q = fo_edit::ShapeAt(work, j);
            if (!q)
                continue;
            const double d = CFODrawHelper::Distance(fo_edit::ToPoint(q->GetCenterPoint()), pt);
            if (nBest < 0 || d < dBest) {
                nBest = j;
                dBest = d;
                p = q;
            }
        }
        if (!p)
            break;
        set.AddTail(p);
        work.RemoveAt(nBest);
    }
}

int CFODataModel::FOPTakeNearestPoint(const CPoint& pt, CArray<CPoint, CPoint>& points, CPoint& ptOut)
{
    const int n = int(points.GetSize());
    if (n == 0)
        return 0;
    int nBest = 0;
    double dBest = CFODrawHelper::Distance(points[0], pt);
    for (int i = 1; i < n; ++i) {
        const double d = CFODrawHelper::Distance(points[i], pt);
        if (d < dBest) {
            nBest = i;
            dBest = d;
        }
    }
    ptOut = points[nBest];
    points.RemoveAt(nBest);
    return 1;
}

void CFODataModel::FOPSortNearestPoints(const CPoint& pt, CArray<CPoint, CPoint>& points)
{
    if (points.GetSize() <= 1)
        return;
    CArray<CPoint, CPoint> work;
    work.Copy(points);
    points.RemoveAll();
    CPoint q;
    for (int i = 0; i < kNearestKept && FOPTakeNearestPoint(pt, work, q); ++i)
        points.Add(q);
}

// ---- Rectangle line comparisons

int CFODataModel::FOPCompareTwoRectX(const FOPRect& a, const FOPRect& b)
{
    const long la[3] = {a.left, (a.left + a.right) / 2, a.right};
    const long lb[3] = {b.left, (b.left + b.right) / 2, b.right};
    long nBest = LONG_MAX, x = lb[0];
    for (long va : la)
        for (long vb : lb)
            if (std::labs(va - vb) < nBest) {
                nBest = std::labs(va - vb);
                x = vb;
            }
    return int(x);
}

int CFODataModel::FOPCompareTwoRectY(const FOPRect& a, const FOPRect& b)
{
    const long la[3] = {a.top, (a.top + a.bottom) / 2, a.bottom};
    const long lb[3] = {b.top, (b.top + b.bottom) / 2, b.bottom};
    long nBest = LONG_MAX, y = lb[0];
    for (long va : la)
        for (long vb : lb)
            if (std::labs(va - vb) < nBest) {
                nBest = std::labs(va - vb);
                y = vb;
            }
    return int(y);
}

void CFODataModel::FOPCompareTwoRect(const FOPRect& a, const FOPRect& b, CPoint& ptA, CPoint& ptB)
{
    ptA = CPoint(0, 0);
    ptB = CPoint(0, 0);
    // The last pair at the smallest distance wins.
    auto axis = [](const long la[3], const long lb[3], long& outA, long& outB) {
        long nBest = LONG_MAX;
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                if (std::labs(la[i] - lb[j]) <= nBest) {
                    nBest = std::labs(la[i] - lb[j]);
                    outA = la[i];
                    outB = lb[j];
                }
    };
    const long ax[3] = {a.right, (a.left + a.right) / 2, a.left};
    const long bx[3] = {b.right, (b.left + b.right) / 2, b.left};
    long pa = 0, pb = 0;
    axis(ax, bx, pa, pb);
    ptA.x = pa;
    ptB.x = pb;
    const long ay[3] = {a.bottom, (a.top + a.bottom) / 2, a.top};
    const long by[3] = {b.bottom, (b.top + b.bottom) / 2, b.top};
    axis(ay, by, pa, pb);
    ptA.y = pa;
    ptB.y = pb;
}

// ---- Point snapping

int CFODataModel::DoSnap(CFODrawShapeSet& set, CPoint& pt, const CPoint& ptRef)
{
    if (SnapToHelpLines(pt))
        return 1;
    if (SnapPageBorder(pt))
        return 1;
    const BOOL bSpot = IsEnableSnapToSpot(), bHandle = IsEnableSnapToControlHandle();
    if (bSpot || bHandle) {
        for (long i = set.GetCount() - 1; i >= 0; --i) {
            CFODrawShape* p = fo_edit::ShapeAt(set, i);
            if (!p)
                continue;
            CPoint ptResult = pt;
            if (bSpot && p->SnapToSpots(ptResult, ptRef)) {
                pt = ptResult;
                return 1;
            }
            ptResult = pt;
            if (bHandle && p->SnapToControlHandle(ptResult, ptRef)) {
                pt = ptResult;
                return 1;
            }
        }
    }
    return SnapToIntersectLines(set, pt, ptRef);
}

int CFODataModel::CheckSnap(CFODrawShapeSet& set, const FOPPoint& pt, long& dx, long& dy)
{
    CPoint ptCopy(pt.x, pt.y);
    if (!DoSnap(set, ptCopy, CPoint(pt.x, pt.y)))
        return 0;
    dx = ptCopy.x - pt.x;
    dy = ptCopy.y - pt.y;
    return 1;
}

int CFODataModel::SnapToIntersectLines(CFODrawShapeSet& set, CPoint& pt, const CPoint& ptRef)
{
    pt = ptRef;
    if (!IsEnableSnapToIntersectPoint())
        return 0;
    const int T = m_nPortRange / 3;
    const FOPRect rcSquare(ptRef.x - T, ptRef.y - T, ptRef.x + T, ptRef.y + T);
    LineArray lines;
    for (long i = set.GetCount() - 1; i >= 0; --i) {
        CFODrawShape* p = fo_edit::ShapeAt(set, i);
        if (!p)
            continue;
        FOPSimpleCompositePolygon poly;
        if (CFOCompositeShape* pComp = dynamic_cast<CFOCompositeShape*>(p))
            pComp->GetPathSimplePolygon2(poly);
        else
            p->GetPathSimplePolygon(poly);
        CFODrawHelper::RectHitSimplePolygonNew(poly, rcSquare, lines);
    }
    for (int i = 0; i < lines.GetSize(); ++i) {
        const FOP_LineObject& l = lines[i];
        if (CFODrawHelper::GetDistanceFromPointToSegment(FOPPoint(ptRef.x, ptRef.y), l.ptStart, l.ptEnd) > 10.0)
            continue;
        CFODrawHelper::GetNearestPointOnLine(fo_edit::ToPoint(l.ptStart), fo_edit::ToPoint(l.ptEnd), ptRef, pt);
        return 1;
    }
    return 0;
}

int CFODataModel::FOSnapInterestPoint(const LineArray& lines, const FOP_LineObject& line, const CPoint& pt,
                                      CPoint& ptOut, const int& nDist)
{
    ptOut = pt;
    long nBestX = INT_MAX, nBestY = INT_MAX;
    bool bFound = false;
    CPoint ptBest = pt;
    for (int i = 0; i < lines.GetSize(); ++i) {
        const FOP_LineObject& l = lines[i];
        if (l.ptStart.x == line.ptStart.x && l.ptStart.y == line.ptStart.y && l.ptEnd.x == line.ptEnd.x &&
            l.ptEnd.y == line.ptEnd.y)
            continue;
        CPoint ptCross;
        if (!CFODrawHelper::IntersectionLine(fo_edit::ToPoint(l.ptStart), fo_edit::ToPoint(l.ptEnd),
                                             fo_edit::ToPoint(line.ptStart), fo_edit::ToPoint(line.ptEnd), ptCross))
            continue;
        const long dx = std::labs(long(pt.x - ptCross.x)), dy = std::labs(long(pt.y - ptCross.y));
        if (dx > nDist || dy > nDist)
            continue;
        if (dx < nBestX && dy < nBestY) {
            nBestX = dx;
            nBestY = dy;
            ptBest = ptCross;
            bFound = true;
        }
    }
    ptOut = ptBest;
    return bFound ? 1 : 0;
}

namespace {

bool AnySnapSwitch(CFODataModel* m, bool bWithDynGrid)
{
    return m->IsEnableSnapToControlHandle() || m->IsEnableSnapToSpot() || m->IsEnableSnapToIntersectPoint() ||
           m->IsEnableSnapToHelpLine() || m->IsEnableSnapToPageBorder() || (bWithDynGrid && m->IsEnableSnapDynGrid());
}

} // namespace

int CFODataModel::PickNearestPoint(const ShapeList& listMoving, CPoint& ptOut, const CPoint& pt, int bFlag)
{
    ptOut = pt;
    if (m_Shapes.IsEmpty() || !gfxData.m_bSnap || !AnySnapSwitch(this, true))
        return 0;
    CFODrawShapeSet found;
    if (ShapesAtPt(&found, pt, 3 * m_nPortRange) > fo_edit::kMaxCandidates)
        return 0;
    const int t = m_nPortRange / 6, T = m_nPortRange / 3;
    CFODrawShapeSet snapSet;
    std::vector<CFODrawShape*> aligners;
    for (long i = found.GetCount() - 1; i >= 0; --i) {
        CFODrawShape* p = fo_edit::ShapeAt(found, i);
        if (!p || !p->IsVisible())
            continue;
        // With the flag the moving shapes are targets like any other.
        if (!bFlag && InList(listMoving, p))
            continue;
        aligners.push_back(p);
        p->PickNearestPoint(snapSet, pt, t);
    }
    if (DoSnap(snapSet, ptOut, pt))
        return 1;
    ptOut = pt;
    if (!IsEnableSnapDynGrid())
        return 0;
    BestOffset bx, by;
    for (CFODrawShape* p : aligners) {
        if (IsLine(p) || IsLink(p))
            continue;
        const CPoint c = fo_edit::CentreOf(CRect(p->GetSimpleDrawRect()));
        bx.Offer(c.x - pt.x, T);
        by.Offer(c.y - pt.y, T);
    }
    if (bx.d == 0 && by.d == 0)
        return 0;
    ptOut = CPoint(pt.x + bx.d, pt.y + by.d);
    return 1;
}

int CFODataModel::PickNearestRect(const ShapeList& listMoving, const FOPRect& rect, long& dx, long& dy, int bFlag)
{
    if (!AnySnapSwitch(this, false))
        return 0;
    CFODrawShapeSet inside, candidates;
    ShapesInRect(&inside, CRect(rect));
    for (long i = inside.GetCount() - 1; i >= 0; --i) {
        CFODrawShape* p = fo_edit::ShapeAt(inside, i);
        if (!p || !p->IsVisible() || (!bFlag && InList(listMoving, p)))
            continue;
        candidates.AddHead(p);
    }
    dx = dy = 0;
    if (candidates.IsEmpty())
        return 0;
    const FOPPoint pts[5] = {FOPPoint(rect.left, rect.top), FOPPoint(rect.right, rect.top),
                             FOPPoint(rect.left, rect.bottom), FOPPoint(rect.right, rect.bottom),
                             FOPPoint((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2)};
    int nResult = 0;
    for (const FOPPoint& p : pts) {
        long x = 0, y = 0;
        if (CheckSnap(candidates, p, x, y)) {
            dx = x;
            dy = y;
            nResult = 1;
        }
    }
    return nResult;
}

int CFODataModel::PickNearestPointOnlyForMove(const ShapeList& listMoving, const FOPPoint& pt, const FOPPoint& ptMove,
                                              const FOPRect& rect, CPoint& ptOffset, CPoint& ptSnap,
                                              CPoint& ptGuideX, CPoint& ptGuideY, int& bGuideX, int& bGuideY,
                                              int bFlag)
{
    if (m_Shapes.IsEmpty() || !gfxData.m_bSnap || !AnySnapSwitch(this, true))
        return 0;
    CRect R = GetTotalSnapRect(listMoving);
    R.OffsetRect(ptMove.x, ptMove.y);
    if (R.IsRectEmpty())
        return 0;
    CRect B(rect);
    B.OffsetRect(ptMove.x, ptMove.y);
    const CPoint ptsR[5] = {CPoint(R.left, R.top), CPoint(R.right, R.top), CPoint(R.right, R.bottom),
                            CPoint(R.left, R.bottom), fo_edit::CentreOf(R)};
    const CRect P(GetPagePosition());
    CFODrawShapeSet bands, candidates;
    ShapesOutRect(&bands, CRect(P.left, R.top, P.right, R.bottom));
    {
        CFODrawShapeSet vert;
        ShapesOutRect(&vert, CRect(R.left, P.top, R.right, P.bottom));
        bands.AddTail(&vert);
    }
    for (long i = 0; i < bands.GetCount(); ++i) {
        CFODrawShape* p = fo_edit::ShapeAt(bands, i);
        if (p && (bFlag || !p->IsShapeSelected()))
            candidates.AddTail(p);
    }
    if (candidates.GetCount() > fo_edit::kMaxCandidates)
        return 0;
    FOPSortNearestShapes(fo_edit::CentreOf(R), candidates);

    const int t = m_nPortRange / 6, T = m_nPortRange / 3;
    const BOOL bHandle = IsEnableSnapToControlHandle(), bSpot = IsEnableSnapToSpot();
    const BOOL bDyn = IsEnableSnapDynGrid();
    CPoint ptRef(pt.x, pt.y), ptResult(pt.x, pt.y);
    BestOffset bx, by;
    for (long i = 0; i < candidates.GetCount(); ++i) {
        CFODrawShape* p = fo_edit::ShapeAt(candidates, i);
        if (!p || !p->IsVisible() || (!bFlag && InList(listMoving, p)))
            continue;
        const CRect S(p->GetSimpleDrawRect());
        if (!IsLine(p) && !IsLink(p) && (bHandle || bSpot)) {
            CRect G = S;
            G.InflateRect(t, t);
            if (fo_edit::Touches(G, B)) {
                CPoint ptA, ptB;
                FOPCompareTwoRect(FOPRect(G), FOPRect(B), ptA, ptB);
                ptRef = ptResult = ptB;
                CPoint ptTry = ptResult;
                if (bHandle && p->SnapToControlHandle(ptTry, ptRef)) {
                    ptSnap = ptTry;
                    ptOffset = CPoint(ptTry.x - ptRef.x, ptTry.y - ptRef.y);
                    return 1;
                }
                ptTry = ptResult;
                if (bSpot && p->SnapToSpots(ptTry, ptRef)) {
                    ptSnap = ptTry;
                    ptOffset = CPoint(ptTry.x - ptRef.x, ptTry.y - ptRef.y);
                    return 1;
                }
            }
        }
        if (bDyn) {
            const CPoint c = fo_edit::CentreOf(S);
            if (bx.Offer(c.x - ptRef.x, T)) {
                ptGuideX = c;
                bGuideX = TRUE;
            }
            if (by.Offer(c.y - ptRef.y, T)) {
                ptGuideY = c;
                bGuideY = TRUE;
            }
        }
    }
    if ((bx.bSet || by.bSet) && !(bx.d == 0 && by.d == 0)) {
        ptSnap = CPoint(ptResult.x + bx.d, ptResult.y + by.d);
        ptOffset = CPoint(ptSnap.x - ptRef.x, ptSnap.y - ptRef.y);
        return 1;
    }
    if (bDyn) {
        for (long i = 0; i < candidates.GetCount(); ++i) {
            CFODrawShape* p = fo_edit::ShapeAt(candidates, i);
            for (const CPoint& ptR : ptsR) {
                ptRef = ptResult = ptR;
                if (!p || !p->IsVisible() || InList(listMoving, p) || !dynamic_cast<CFODrawPortsShape*>(p))
                    continue;
                const CRect rc(p->GetSnapRect());
                const CPoint corners[4] = {CPoint(rc.left, rc.top), CPoint(rc.right, rc.top),
                                           CPoint(rc.right, rc.bottom), CPoint(rc.left, rc.bottom)};
                for (const CPoint& k : corners) {
                    const bool bX = std::labs(long(k.x - ptRef.x)) <= T, bY = std::labs(long(k.y - ptRef.y)) <= T;
                    if (!bX && !bY)
                        continue;
                    long ox = 0, oy = 0;
                    if (bX) {
                        ptGuideX = k;
                        bGuideX = TRUE;
                        ox = k.x - ptRef.x;
                    }
                    if (bY) {
                        ptGuideY = k;
                        bGuideY = TRUE;
                        oy = k.y - ptRef.y;
                    }
                    ptSnap = CPoint(ptRef.x + ox, ptRef.y + oy);
                    ptOffset = CPoint(ox, oy);
                    return 1;
                }
            }
        }
    }
    const CPoint cornersB[4] = {CPoint(B.left, B.top), CPoint(B.right, B.top), CPoint(B.right, B.bottom),
                                CPoint(B.left, B.bottom)};
    for (int nPass = 0; nPass < 2; ++nPass)
        for (const CPoint& k : cornersB) {
            CPoint s = k;
            if (nPass == 0 ? SnapToHelpLines(s) : SnapPageBorder(s)) {
                ptSnap = s;
                ptOffset = CPoint(s.x - k.x, s.y - k.y);
                return 1;
            }
        }
    return 0;
}

// ---- The shape a link end could connect to

CFODrawShape* CFODataModel::GetNearestPtShape(const CPoint& pt, CFODrawShape* pExclude)
{
    CFODrawShapeSet found, snapSet;
    ShapesAtPt(&found, pt, m_nPortRange / 3);
    for (long i = found.GetCount() - 1; i >= 0; --i) {
        CFODrawShape* p = fo_edit::ShapeAt(found, i);
        if (!p || IsLink(p) || FOIsKindOfClassName(p, "CFOPAdvAnchorShape"))
            continue;
        p->GetNearestPtShape(snapSet, pt, pExclude);
    }
    for (long i = snapSet.GetCount() - 1; i >= 0; --i) {
        CFODrawShape* p = fo_edit::ShapeAt(snapSet, i);
        if (p && p->IsConnectPossible(pt))
            return p;
    }
    return nullptr;
}

CFODrawShape* CFODataModel::GetNearestPtShapeExt(const CPoint& pt, int& nIndex, CFODrawShape* pExclude)
{
    CFODrawShapeSet found, snapSet;
    ShapesAtPt(&found, pt, m_nPortRange / 6);
    for (long i = found.GetCount() - 1; i >= 0; --i) {
        CFODrawShape* p = fo_edit::ShapeAt(found, i);
        if (!p || IsLink(p) || FOIsKindOfClassName(p, "CFOPAdvAnchorShape"))
            continue;
        p->GetNearestPtShapeExt(snapSet, pt, nIndex, pExclude);
    }
    for (long i = snapSet.GetCount() - 1; i >= 0; --i) {
        CFODrawShape* p = fo_edit::ShapeAt(snapSet, i);
        if (p && p->IsConnectPossibleExt(pt, nIndex))
            return p;
    }
    return nullptr;
}
