// What one shape answers about a point or a rectangle: hits, rubber-band
// membership, nearness for snapping and picking, the gap to another shape,
// whether an open end can be joined, and the points a hosted meter uses.
// A shape answers only for itself; the model walks the shapes.
#include "shapes/core/CFODrawShape.h"

#include "canvas/CFOPCanvasCore.h"
#include "geometry/FOPContainer.h"
#include "geometry/FOPSimpleCompositePolygon.h"
#include "shapes/core/CFODrawShapeSet.h"
#include "shapes/core/CFOTypedShapeObList.h"
#include "render/CFODrawHelper.h"

#include <cmath>

namespace
{
// Edges included; neither rectangle is normalised.
BOOL HitTestTouching(const CRect& a, const CRect& b)
{
    return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

CRect HitTestInflated(const FOPRect& r, int d)
{
    return CRect(r.left - d, r.top - d, r.right + d, r.bottom + d);
}

// A snap rectangle as the single-precision box the node distance uses.
struct HitTestBox
{
    float x0 = 0, y0 = 0, w = 0, h = 0;
};

HitTestBox HitTestBoxOf(CFODrawShape* pShape)
{
    HitTestBox b;
    if (!pShape)
        return b;
    const FOPRect r = pShape->GetSnapRect();
    b.w = float(r.right - r.left);
    b.h = float(r.bottom - r.top);
    b.x0 = float((r.left + r.right) / 2) - b.w / 2;
    b.y0 = float((r.top + r.bottom) / 2) - b.h / 2;
    return b;
}
} // namespace

BOOL CFODrawShape::HitOnIt(const CPoint& pt, int nTolerance)
{
    const CRect r(GetVisibleSnapRect());
    if (IsShapeClosed() && !IsPolyObject() && ::PtInRect(&r, pt))
        return TRUE;
    const BOOL bArea = GetShapeArea()->PickInArea(pt, nTolerance) != 0;
    const BOOL bExt = GetShapeExtArea()->PickInArea(pt, nTolerance) != 0;
    const BOOL bLabel = HitLabelTextPos(pt) != 0;
    return bArea || bExt || bLabel;
}

BOOL CFODrawShape::HitOnEnd(const CPoint& pt)
{
    if (m_nPointCount <= 0)
        return FALSE;
    for (const int i : {0, m_nPointCount - 1}) {
        const CPoint p = GetPointAt(i);
        const CRect r(p.x - 8, p.y - 8, p.x + 8, p.y + 8);
        if (::PtInRect(&r, pt))
            return TRUE;
    }
    return FALSE;
}

CRect CFODrawShape::FOPGenHitRectXX(const CPoint& pt, const int&)
{
    const int h = int(GetSnapLen() * 0.5);
    return CRect(pt.x - h, pt.y - h, pt.x + h, pt.y + h);
}

int CFODrawShape::GetShapesWithinRect(CFOTypedShapeObList<CFODrawShape*>* pList, const CRect& rc, int bFlagA, int bFlagB)
{
    const CRect s(GetSnapRect());
    const BOOL bWithin = (bFlagA != 0) == (bFlagB != 0);
    if (bWithin ? CFOPCanvasCore::IsRectWithin(s, rc) : HitTestTouching(s, rc))
        pList->AddTail(this);
    return int(pList->GetCount());
}

int CFODrawShape::GetShapesWithinEllipse(CFOTypedShapeObList<CFODrawShape*>* pList, const CRect& rc, int bFlagA, int bFlagB)
{
    CRect e(rc);
    e.NormalizeRect();
    const CRect s(GetSnapRect());
    HRGN hRgn = ::CreateEllipticRgnIndirect(&e);
    BOOL bIn;
    if ((bFlagA != 0) == (bFlagB != 0))
        bIn = CFODrawHelper::RectInEllipse(FOPRect(s), FOPRect(e));
    else
        bIn = hRgn && ::RectInRegion(hRgn, &s);
    if (hRgn)
        ::DeleteObject(hRgn);
    if (bIn)
        pList->AddTail(this);
    return int(pList->GetCount());
}

float CFODrawShape::GetNodeDistance(CFODrawShape* pShape1, CFODrawShape* pShape2)
{
    const HitTestBox a = HitTestBoxOf(pShape1);
    const HitTestBox b = HitTestBoxOf(pShape2);
    const float aRight = a.x0 + a.w, aBottom = a.y0 + a.h;
    const float bRight = b.x0 + b.w, bBottom = b.y0 + b.h;
    const bool bLeft = aRight < b.x0, bRightOf = a.x0 > bRight;
    const bool bAbove = aBottom < b.y0, bBelow = a.y0 > bBottom;
    float dx = 0, dy = 0;
    if (bLeft)
        dx = b.x0 - aRight;
    else if (bRightOf)
        dx = a.x0 - bRight;
    if (bAbove)
        dy = b.y0 - aBottom;
    else if (bBelow)
        dy = a.y0 - bBottom;
    const bool bX = bLeft || bRightOf, bY = bAbove || bBelow;
    if (bX && bY)
        return float(std::sqrt(double(dx) * dx + double(dy) * dy));
    if (bX)
        return float(int(std::fabs(dx)));
    if (bY)
        return float(int(std::fabs(dy)));
    return 0.1f;
}

void CFODrawShape::AddToPrepare(FOPContainer* pContainer)
{
    pContainer->Insert(this, long(65535));
}

void CFODrawShape::FindShapesWithLayerID(CFOTypedShapeObList<CFODrawShape*>* pList, const UINT& nLayer)
{
    if (GetLayer() == nLayer)
        pList->AddTail(this);
}

void CFODrawShape::PickNearestPoint(CFODrawShapeSet& set, const CPoint& pt, const int& nMargin)
{
    if (CFODrawHelper::FOPtInRect(pt, HitTestInflated(GetSnapRect(), nMargin)))
        set.AddTail(this);
}

void CFODrawShape::GetNearestPtShape(CFODrawShapeSet& set, const CPoint& pt, CFODrawShape* pExclude)
{
    const CRect rcHit = FOPGenHitRectXX(pt, 0);
    const CRect rcSnap = HitTestInflated(GetSnapRect(), GetSnapLen());
    if (IsVisible() && (!pExclude || pExclude != this) && HitTestTouching(rcHit, rcSnap))
        set.AddTail(this);
}

void CFODrawShape::GetNearestPtShapeExt(CFODrawShapeSet& set, const CPoint& pt, int&, CFODrawShape* pExclude)
{
    GetNearestPtShape(set, pt, pExclude);
}

void CFODrawShape::PickNearestPort(CFODrawShapeSet& set, CPoint pt, int nMargin)
{
    if (HitTestTouching(FOPGenHitRectXX(pt, 0), HitTestInflated(GetBoundRect(), nMargin)))
        set.AddTail(this);
}

BOOL CFODrawShape::IsConnectPossible(const int& nIndex, const CPoint&, CPoint& ptFirst, CPoint& ptLast,
                                     FOPSimplePolygon& poly)
{
    if (IsShapeClosed() || m_nPointCount <= 0)
        return FALSE;
    FOPSimpleCompositePolygon comp;
    GetPathSimplePolygon(comp);
    if (comp.Count() != 1)
        return FALSE;
    poly = comp[0];
    const int n = poly.GetPointCount();
    if (n <= 0)
        return FALSE;
    const CPoint F = GetPointAt(0);
    const CPoint L = GetPointAt(m_nPointCount - 1);
    ptFirst = F;
    ptLast = L;
    const double d1 = CFODrawHelper::Distance(F, CPoint(poly[0].x, poly[0].y));
    const double d2 = CFODrawHelper::Distance(F, CPoint(poly[n - 1].x, poly[n - 1].y));
    if (nIndex == 0) {
        poly[d1 < d2 ? 0 : n - 1] = FOPPoint(F);
        return TRUE;
    }
    if (nIndex == m_nPointCount - 1) {
        poly[d1 < d2 ? n - 1 : 0] = FOPPoint(L);
        return TRUE;
    }
    return FALSE;
}

int CFODrawShape::IsConnectPossible(const CPoint& pt)
{
    if (IsShapeClosed())
        return FALSE;
    FOPSimpleCompositePolygon comp;
    GetPathSimplePolygon(comp);
    if (comp.Count() != 1)
        return FALSE;
    return comp[0].IsConnectPossible(pt) ? TRUE : FALSE;
}

BOOL CFODrawShape::IsConnectPossibleExt(const CPoint& pt, int& nIndex)
{
    nIndex = 0;
    if (IsShapeClosed() || m_nPointCount <= 0)
        return FALSE;
    nIndex = pt == GetPointAt(0) ? 0 : m_nPointCount - 1;
    return IsConnectPossible(pt);
}

BOOL CFODrawShape::IsClosePossible(const int& nIndex, const CPoint& ptOffset, CPoint& ptOut)
{
    if (IsShapeClosed() || m_nPointCount <= 0)
        return FALSE;
    FOPSimpleCompositePolygon comp;
    GetPathSimplePolygon(comp);
    if (comp.Count() != 1)
        return FALSE;
    const CPoint F = GetPointAt(0);
    const CPoint L = GetPointAt(m_nPointCount - 1);
    if (nIndex == 0 && F + ptOffset == L) {
        ptOut = L;
        return TRUE;
    }
    if (nIndex == m_nPointCount - 1 && L + ptOffset == F) {
        ptOut = F;
        return TRUE;
    }
    return FALSE;
}

CPoint CFODrawShape::GetMeterStartPoint(CObject*)
{
    return m_nPointCount > 0 ? GetPointAt(0) : CPoint(0, 0);
}

CPoint CFODrawShape::GetMeterEndPoint(CObject*)
{
    return m_nPointCount > 0 ? GetPointAt(m_nPointCount - 1) : CPoint(0, 0);
}

CRect CFODrawShape::GetMeterRect(CObject*)
{
    return CRect(GetSimpleDrawRect());
}

CPoint CFODrawShape::GetMeterMainPoint(CObject*)
{
    const CRect s(GetSnapRect());
    int k = 8;
    if (!GetPropIntValue(k, 1935))
        k = 8;
    return CFODrawHelper::GetControlPoint(s, k >= 0 && k < 9 ? k : 8);
}

CPoint CFODrawShape::GetMeterNumberMainPoint(CObject*)
{
    const FOPRect r = GetDrawRect();
    return CPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

double CFODrawShape::CalcDistance(int i, int j)
{
    if (i < 0 || i >= m_nPointCount || j < 0 || j >= m_nPointCount)
        return 0.0;
    const double dx = double(m_lpShapePoints[i].x) - m_lpShapePoints[j].x;
    const double dy = double(m_lpShapePoints[i].y) - m_lpShapePoints[j].y;
    return std::sqrt(dx * dx + dy * dy);
}

BOOL CFODrawShape::IsRect() const
{
    if (m_nPointCount != 4)
        return FALSE;
    const POINT* p = m_lpShapePoints;
    return p[0].x == p[3].x && p[0].y == p[1].y && p[1].x == p[2].x && p[2].y == p[3].y;
}

int CFODrawShape::MoreNear(double dValue) const
{
    return CFODrawHelper::RoundValue(dValue);
}
