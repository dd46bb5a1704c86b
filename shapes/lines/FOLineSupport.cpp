#include "shapes/lines/FOLineSupport.h"

#include "framework/CArchive.h"
#include "framework/CDC.h"
#include "geometry/CFOArea.h"
#include "geometry/FOPAryPoints.h"
#include "geometry/FOPSimpleCompositePolygon.h"
#include "geometry/FOPSimplePolygon.h"
#include "render/CFODrawHelper.h"
#include "render/CFOPVisualProxy.h"
#include "render/FOPGdiObjectCache.h"
#include "shapes/core/CFOSmartPtr.h"
#include "shapes/core/DrawShapeMapping.h"
#include "shapes/lines/CFOBaseEndObject.h"
#include "shapes/special/CFOPSubGraphShape.h"

#include <cstdlib>
#include <vector>

using namespace DrawShapeMapping;

// Point copies are handed to the renderer as POINT arrays.
static_assert(sizeof(FOPPoint) == sizeof(POINT), "FOPPoint arrays pass as POINT arrays");

// ---- End objects

void FOSizeLineEnd(CFOBaseEndObject* pObj, int nArrowWidth, int nArrowLength, const CFODrawShape& shape)
{
    if (!pObj)
        return;
    const int nLineWidth = shape.GetLineWidth();
    pObj->SetArrowWidth(nArrowWidth + nLineWidth);
    pObj->SetArrowLength(nArrowLength + 2 * nLineWidth);
    pObj->SetLineColor(shape.GetLineColor());
    pObj->SetTransparentValue(BYTE(shape.GetTransparentValue()));
    pObj->SetLineWidth(nLineWidth);
    pObj->SetBkColor(shape.GetBkColor());
}

// ---- Up-right routing

BOOL FOIsZhiLine(const POINT* pts, int nCount)
{
    for (int i = 1; i < nCount; i++)
        if (pts[i].x != pts[i - 1].x && pts[i].y != pts[i - 1].y)
            return FALSE;
    return TRUE;
}

CPoint FOLineHandlePoint(const CRect& rc, int nHandle)
{
    const int cx = (rc.left + rc.right) / 2;
    const int cy = (rc.top + rc.bottom) / 2;
    switch (nHandle) {
    case 0: return CPoint(rc.left, rc.top);
    case 1: return CPoint(cx, rc.top);
    case 2: return CPoint(rc.right, rc.top);
    case 3: return CPoint(rc.right, cy);
    case 4: return CPoint(rc.right, rc.bottom);
    case 5: return CPoint(cx, rc.bottom);
    case 6: return CPoint(rc.left, rc.bottom);
    case 7: return CPoint(rc.left, cy);
    default: return CPoint(cx, cy);
    }
}

namespace {
// A zone pair (x zone, y zone), each 0 to 4, or a direction.
struct Zone
{
    int x = 0, y = 0;
    bool operator==(const Zone& o) const { return x == o.x && y == o.y; }
};

const int kZoneHandle[5][5] = {
    {0, 0, 1, 2, 2}, {0, 0, 1, 2, 2}, {7, 7, 8, 3, 3}, {6, 6, 5, 4, 4}, {6, 6, 5, 4, 4},
};

int Side(const Zone& a, const Zone& b, const Zone& p)
{
    return (p.y - a.y) * (b.x - a.x) > (b.y - a.y) * (p.x - a.x) ? 1 : -1;
}

BOOL RaysCross(const Zone& a, const Zone& da, const Zone& b, const Zone& db)
{
    const Zone a2{a.x + 10 * da.x, a.y + 10 * da.y};
    const Zone b2{b.x + 10 * db.x, b.y + 10 * db.y};
    return Side(a, a2, b) != Side(a, a2, b2) && Side(b, b2, a) != Side(b, b2, a2);
}

int Clamp4(int v)
{
    return v < 0 ? 0 : v > 4 ? 4 : v;
}

int StartZone(long a, long b, int d)
{
    return a < b ? 1 : a > b ? 3 : 2 + d;
}

int EndZone(long a, long b, int d)
{
    return a < b ? 3 : a > b ? 1 : 2 + d;
}
} // namespace

void FOUpRightRoute(const CPoint& S, const CPoint& E, const std::function<CPoint(const CRect&, int)>& pfnCorner,
                    CArray<CPoint, CPoint>& arRoute)
{
    const long dx = E.x - S.x, dy = E.y - S.y;
    Zone s, e;
    if (std::labs(dx) <= std::labs(dy)) {
        s = dy > 0 ? Zone{0, 1} : Zone{0, -1};
        e = Zone{-s.x, -s.y};
    } else {
        s = dx >= 1 ? Zone{1, 0} : Zone{-1, 0};
        e = Zone{-s.x, -s.y};
    }
    const Zone zs{StartZone(S.x, E.x, s.x), StartZone(S.y, E.y, s.y)};
    const Zone ze{EndZone(S.x, E.x, e.x), EndZone(S.y, E.y, e.y)};

    Zone list[6];
    list[0] = zs;
    list[1] = Zone{zs.x + s.x, zs.y + s.y};
    list[4] = Zone{ze.x + e.x, ze.y + e.y};
    list[5] = ze;
    const Zone approach = list[4];
    int nCur = 1;

    if (list[1].x != list[4].x && list[1].y != list[4].y) {
        Zone c = s;
        BOOL bMoved = TRUE;
        // Each pass moves a zone or advances the entry: the walk ends.
        for (int nGuard = 0; nCur >= 1 && nCur <= 4 && nGuard < 64; nGuard++) {
            const BOOL bCross = RaysCross(list[nCur], c, list[4], e);
            const BOOL bSame = c == e;
            const BOOL bOpposite = c.x == -e.x && c.y == -e.y;
            if (!(bMoved && (bCross || bSame))) {
                if (bSame || bOpposite) {
                    const Zone& cur = list[nCur];
                    const Zone& a = list[4];
                    int t;
                    if (c.x > 0)
                        t = cur.y < a.y ? 1 : -1;
                    else if (c.x < 0)
                        t = cur.y < a.y ? -1 : 1;
                    else if (c.y > 0)
                        t = cur.x < a.x ? 1 : -1;
                    else
                        t = cur.x < a.x ? -1 : 1;
                    c = Zone{t * c.y, t * c.x};
                } else {
                    c = e;
                }
                list[nCur + 1] = list[nCur];
                nCur++;
            }
            Zone& cur = list[nCur];
            const Zone old = cur;
            cur.y = Clamp4(cur.y + c.y);
            cur.x = Clamp4(cur.x + c.x);
            bMoved = !(cur == old);
            if (cur.y == list[4].y || cur.x == list[4].x)
                break;
        }
    }

    // Start zone, the path entries, then end approach and end zone.
    int nEntries;
    if (nCur <= 2) {
        list[nCur + 1] = approach;
        list[nCur + 2] = ze;
        nEntries = nCur + 3;
    } else {
        nEntries = 6;
    }

    CRect R(S, E);
    R.NormalizeRect();
    arRoute.RemoveAll();
    arRoute.Add(S);
    for (int k = 1; k < nEntries - 1; k++) {
        const Zone& prev = list[k - 1];
        const Zone& next = list[k + 1];
        if (prev.x == next.x || prev.y == next.y)
            continue;
        const Zone& z = list[k];
        const BOOL bOutX = z.x == 0 || z.x == 4;
        const BOOL bOutY = z.y == 0 || z.y == 4;
        CRect rc = R;
        if (bOutX)
            rc.InflateRect(kUpRightMargin, 0);
        if (bOutY)
            rc.InflateRect(0, kUpRightMargin);
        const CPoint pt = pfnCorner(rc, kZoneHandle[z.y][z.x]);
        BOOL bSeen = FALSE;
        for (int j = 0; j < arRoute.GetSize() && !bSeen; j++)
            bSeen = arRoute[j] == pt;
        if (!bSeen)
            arRoute.Add(pt);
    }
    arRoute.Add(E);
}

// ---- Vertex moves

FOLineVertexMove FOLineMoveVertex(const CFOMatrix& m, const FOPFloat* pExact, int nCount, int i, CPoint ptOffset,
                                  BOOL bUpRight)
{
    FOLineVertexMove mv;
    CPoint P = ToCanvas(m, pExact[i]);
    if (!bUpRight) {
        mv.ptVertex = P + ptOffset;
        return mv;
    }
    const int nLast = nCount - 1;
    long ox = ptOffset.x, oy = ptOffset.y;
    const CPoint F = ToCanvas(m, pExact[0]);
    const CPoint L = ToCanvas(m, pExact[nLast]);
    CPoint Q;
    if (i >= 1)
        Q = ToCanvas(m, pExact[i - 1]);
    if (i == 1) {
        if (P.x == Q.x)
            ox = 0;
        if (P.y == Q.y)
            oy = 0;
    }
    if (i + 1 == nLast) {
        const CPoint N = ToCanvas(m, pExact[i + 1]);
        if (P.x == N.x)
            ox = 0;
        if (P.y == N.y)
            oy = 0;
    }
    if (i >= 2) {
        long qx = ox, qy = oy;
        BOOL bLastHeld = FALSE;
        if (i == nLast) {
            if (L.x == Q.x) {
                qy = 0;
                bLastHeld = TRUE;
            }
            if (L.y == Q.y) {
                qx = 0;
                bLastHeld = TRUE;
            }
        }
        if (i == 2) {
            if (F.x == Q.x)
                qx = 0;
            if (F.y == Q.y)
                qy = 0;
        } else if (!bLastHeld) {
            const CPoint C = ToCanvas(m, pExact[i - 2]);
            if (C.x == Q.x)
                qx = 0;
            if (C.y == Q.y)
                qy = 0;
        }
        mv.ptPrev = Q + CPoint(qx, qy);
        mv.bMovePrev = TRUE;
    }
    mv.ptVertex = P + CPoint(ox, oy);
    return mv;
}

void FOLineOffsetVertex(const CFOMatrix& m, FOPFloat* pExact, POINT* pPoints, int nCount, int nIndex, CPoint ptOffset,
                        BOOL bUpRight)
{
    const FOLineVertexMove mv = FOLineMoveVertex(m, pExact, nCount, nIndex, ptOffset, bUpRight);
    if (mv.bMovePrev)
        pExact[nIndex - 1] = FOPFloat(ToLocal(m, mv.ptPrev));
    pExact[nIndex] = FOPFloat(ToLocal(m, mv.ptVertex));
    for (int i = 0; i < nCount; i++)
        pPoints[i] = ToCanvas(m, pExact[i]);
}

void FOLineTrackVertex(const CFOMatrix& m, const FOPFloat* pExact, int nCount, POINT* pTrack, int nIndex,
                       CPoint ptOffset, BOOL bUpRight)
{
    const FOLineVertexMove mv = FOLineMoveVertex(m, pExact, nCount, nIndex, ptOffset, bUpRight);
    if (mv.bMovePrev)
        pTrack[nIndex - 1] = mv.ptPrev;
    pTrack[nIndex] = mv.ptVertex;
}

void FOLineRouteShape(CFODrawShape& shape, const std::function<CPoint(const CRect&, int)>& pfnCorner)
{
    LPPOINT pts = shape.GetPoints();
    const int n = shape.GetPointCount();
    if (!pts || n <= 0)
        return;
    CArray<CPoint, CPoint> arRoute;
    FOUpRightRoute(pts[0], pts[n - 1], pfnCorner, arRoute);
    // Every point again, exact points included.
    shape.SetPoints(arRoute);
}

// ---- Area and drawing

void FOLinePathPolygon(const POINT* pts, int nCount, FOPSimpleCompositePolygon& poly)
{
    poly.Clear();
    FOPSimplePolygon line(16, 16);
    for (int i = 0; i < nCount; i++)
        line.Insert(i, FOPPoint(pts[i].x, pts[i].y));
    poly.Insert(line, 65535);
}

BOOL FOLineGeometry(CFODrawShape& shape, CFOArea* pArea, BOOL bGroupRect, FOPRect& rcBound)
{
    const CFODrawShape* pMain = shape.GetMainShape();
    if (bGroupRect && pMain && !pMain->IsKindOf(RUNTIME_CLASS(CFOPSubGraphShape))) {
        if (!pArea)
            return FALSE;
        rcBound = shape.GetSimpleDrawRect();
        pArea->BuildRect(rcBound);
    } else {
        if (!pArea || !shape.GetPoints() || shape.GetPointCount() <= 0)
            return FALSE;
        FOBuildLineArea(shape, pArea);
        rcBound = pArea->GetBoundingRect();
    }
    rcBound.right += 1;
    rcBound.bottom += 1;
    return TRUE;
}

void FOPlaceLineEnds(CFODrawShape& shape, const POINT* pts, int nCount)
{
    if (!pts || nCount < 2)
        return;
    if (CFOBaseEndObject* pStart = shape.GetLineStartObject())
        pStart->SetLineEndPoints(CPoint(pts[0]), CPoint(pts[1]));
    if (CFOBaseEndObject* pEnd = shape.GetLineEndObject())
        pEnd->SetLineEndPoints(CPoint(pts[nCount - 1]), CPoint(pts[nCount - 2]));
}

void FOBuildLineArea(CFODrawShape& shape, CFOArea* pArea)
{
    LPPOINT pts = shape.GetPoints();
    const int n = shape.GetPointCount();
    if (!pArea || !pts || n <= 0)
        return;
    pArea->BuildArea(pts, n, CFOArea::OpenLines);
    FOPlaceLineEnds(shape, pts, n);
    if (n < 2)
        return;
    for (CFOBaseEndObject* pObj : {shape.GetLineStartObject(), shape.GetLineEndObject()}) {
        if (!pObj)
            continue;
        CFOArea mark;
        pObj->BuildArea(&mark);
        pArea->CombineArea(mark);
    }
}

void FODrawLineBody(CFODrawShape& shape, CDC* pDC, BOOL b3d)
{
    LPPOINT pts = shape.GetPoints();
    const int n = shape.GetPointCount();
    if (!pts || n <= 0)
        return;
    CFOBaseEndObject* pStart = shape.GetLineStartObject();
    CFOBaseEndObject* pEnd = shape.GetLineEndObject();
    FOPAryPoints copy(pts, n);
    if (b3d) {
        if (pStart)
            copy.ShortStartArrow(pStart->GetArrowLength());
        if (pEnd)
            copy.ShortEndArrow(pEnd->GetArrowLength());
        int nAlpha = 255;
        if (!shape.GetPropIntValue(nAlpha, 1717))
            nAlpha = 255;
        VxDraw()->PrepareTransparent(BYTE(nAlpha & 0xFF));
    } else if (n >= 2) {
        if (pStart)
            shape.GetStartArrowCutLength(copy.GetPoints()[0], pStart->GetArrowLength());
        if (pEnd)
            shape.GetEndArrowCutLength(copy.GetPoints()[n - 1], pEnd->GetArrowLength());
    }
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    VxDraw()->DoDrawPolyLine(pDC, copy.GetPoints(), n);
    pDC->SetBkMode(nOldMode);
    FOPlaceLineEnds(shape, pts, n);
    if (n < 2)
        return;
    if (pStart)
        pStart->OnDrawLine(pDC);
    if (pEnd)
        pEnd->OnDrawLine(pDC);
}

void FODrawLineShadow(CFODrawShape& shape, CDC* pDC)
{
    LPPOINT pts = shape.GetPoints();
    const int n = shape.GetPointCount();
    if (!pts || n <= 0)
        return;
    const CPoint d(shape.GetShadowOffsetX(), shape.GetShadowOffsetY());
    std::vector<POINT> moved(pts, pts + n);
    for (POINT& p : moved) {
        p.x += d.x;
        p.y += d.y;
    }
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    VxDraw()->DoDrawPolyLine(pDC, moved.data(), n);
    pDC->SetBkMode(nOldMode);
    FOPlaceLineEnds(shape, moved.data(), n);
    if (n >= 2) {
        if (CFOBaseEndObject* pStart = shape.GetLineStartObject())
            pStart->OnDraw(pDC);
        if (CFOBaseEndObject* pEnd = shape.GetLineEndObject())
            pEnd->OnDraw(pDC);
    }
    // The marks sit on the shape's own ends again for hit tests and drawing.
    FOPlaceLineEnds(shape, pts, n);
}

CPen* FOLineShadowPen(int nWidth, COLORREF crShadow)
{
    FOPenInfo info;
    info.m_nPenStyle = PS_SOLID;
    info.m_nPenWidth = nWidth;
    info.m_crPen = crShadow;
    CFOSmartPtr<CFOPenObject> sp(new CFOPenObject);
    sp->SetPenInfo(info);
    return CFOPenCache::GetInstance()->FindPen(sp)->GetPen();
}

void FODrawLineTrack(CFODrawShape& shape, CDC* pDC)
{
    LPPOINT pts = shape.TrackGetPoints();
    const int n = shape.GetTrackPointCount();
    if (!pts || n <= 0)
        return;
    VxDraw()->GDIPolyline(pDC, pts, n);
    FOPlaceLineEnds(shape, pts, n);
    if (n < 2)
        return;
    if (CFOBaseEndObject* pStart = shape.GetLineStartObject())
        pStart->OnDrawTrack(pDC);
    if (CFOBaseEndObject* pEnd = shape.GetLineEndObject())
        pEnd->OnDrawTrack(pDC);
}

// ---- Record

void FOSerializeLineEnds(CArchive& ar, int nVersion, CFOBaseEndObject*& pStart, CFOBaseEndObject*& pEnd,
                         CObject* (*pfnRead)(CArchive&))
{
    if (ar.IsStoring()) {
        ar.WriteObject(pStart);
        ar.WriteObject(pEnd);
        return;
    }
    if (nVersion < 19) {
        int nUnused = 0;
        ar >> nUnused;
    }
    CFOBaseEndObject* pNewStart = static_cast<CFOBaseEndObject*>(pfnRead(ar));
    if (pNewStart != pStart) {
        delete pStart;
        pStart = pNewStart;
    }
    CFOBaseEndObject* pNewEnd = static_cast<CFOBaseEndObject*>(pfnRead(ar));
    if (pNewEnd != pEnd) {
        delete pEnd;
        pEnd = pNewEnd;
    }
}
