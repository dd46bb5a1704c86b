// Bounds, hit tests, transforms and joining of curve polygons.

#include "geometry/FOPSimplePolygon.h"
#include "geometry/FOPBounds.h"

#include <cmath>
#include <cstdlib>

#include "canvas/CFOPMarkList.h"
#include "framework/CArray.h"
#include "geometry/CFOArea.h"
#include "geometry/FOPLongInt.h"
#include "render/CFODrawHelper.h"
#include "geometry/FOPPolygon.h"

namespace {

struct P64
{
    long long x;
    long long y;
};

P64 Wide(const FOPPoint& p)
{
    return {p.x, p.y};
}

FOPPoint Narrow(const P64& p)
{
    return FOPPoint(long(p.x), long(p.y));
}

// |a * b - c * d| < m, exact.
bool CrossBelow(long long a, long long b, long long c, long long d, long long m)
{
    const long long lim = 0x7FFFFFFFLL;
    if (llabs(a) <= lim && llabs(b) <= lim && llabs(c) <= lim && llabs(d) <= lim) {
        const long long v = a * b - c * d;
        return llabs(v) < m;
    }
    FOPLongInt l{double(a)};
    l *= FOPLongInt{double(b)};
    FOPLongInt r{double(c)};
    r *= FOPLongInt{double(d)};
    l -= r;
    FOPLongInt neg(0L);
    neg -= l;
    return l < FOPLongInt{double(m)} && neg < FOPLongInt{double(m)};
}

bool Within(long long v, long long a, long long b)
{
    return a <= b ? a <= v && v <= b : b <= v && v <= a;
}

bool IsFlat(const P64* p)
{
    const long long dx = p[3].x - p[0].x, dy = p[3].y - p[0].y;
    const long long m = llabs(dx) > llabs(dy) ? llabs(dx) : llabs(dy);
    for (int k = 1; k <= 2; k++) {
        if (!CrossBelow(dx, p[k].y - p[0].y, dy, p[k].x - p[0].x, m))
            return false;
        if (p[0].x != p[3].x && !Within(p[k].x, p[0].x, p[3].x))
            return false;
        if (p[0].y != p[3].y && !Within(p[k].y, p[0].y, p[3].y))
            return false;
    }
    return true;
}

void Grow(FOPRect& r, const FOPPoint& p)
{
    FOPGrowBounds(r, p);
}

bool Inside(const FOPRect& r, const P64& p)
{
    return r.left <= p.x && p.x <= r.right && r.top <= p.y && p.y <= r.bottom;
}

void CurveExtent(FOPRect& r, const P64* p, int depth)
{
    if (Inside(r, p[0]) && Inside(r, p[1]) && Inside(r, p[2]) && Inside(r, p[3]))
        return;
    if (depth > 0 && !IsFlat(p)) {
        const P64 a = {(p[0].x + p[1].x) / 2, (p[0].y + p[1].y) / 2};
        const P64 b = {(p[0].x + 2 * p[1].x + p[2].x) / 4, (p[0].y + 2 * p[1].y + p[2].y) / 4};
        const P64 m = {(p[0].x + 3 * p[1].x + 3 * p[2].x + p[3].x) / 8, (p[0].y + 3 * p[1].y + 3 * p[2].y + p[3].y) / 8};
        const P64 c = {(p[1].x + 2 * p[2].x + p[3].x) / 4, (p[1].y + 2 * p[2].y + p[3].y) / 4};
        const P64 d = {(p[2].x + p[3].x) / 2, (p[2].y + p[3].y) / 2};
        const P64 first[4] = {p[0], a, b, m};
        const P64 second[4] = {m, c, d, p[3]};
        CurveExtent(r, first, depth - 1);
        CurveExtent(r, second, depth - 1);
        return;
    }
    Grow(r, Narrow(p[3]));
}

bool Match(const FOPPoint& a, const FOPPoint& b)
{
    return CFODrawHelper::CheckTwoPoints(a, b) != 0;
}

// Direction of d about the centre of a w-by-v ellipse, in hundredths of a
// degree: the ellipse is stretched to a circle first.
int EllipseAngle(CPoint d, long w, long v, bool bPlainScale)
{
    if (bPlainScale) {
        if (w == 0)
            d.x = 0;
        if (v == 0)
            d.y = 0;
        if (w >= v && v != 0)
            d.y = d.y * w / v;
        else if (w < v && w != 0)
            d.x = d.x * v / w;
    } else if (w >= v) {
        d.y = CFODrawHelper::MulDivLargeValue(d.y, w, v);
    } else {
        d.x = CFODrawHelper::MulDivLargeValue(d.x, v, w);
    }
    return CFODrawHelper::NormAngle360(CFODrawHelper::GetAngle(d));
}

int TenthsFromHundredths(int a)
{
    const int t = 1800 - a / 10;
    return t < 0 ? t + 3600 : t;
}
} // namespace

FOPSimplePolygon::FOPSimplePolygon(const CPoint& a, const CPoint& b, const CPoint& c) : FOPSimplePolygon(17, 16)
{
    // The half width is a distance: the side c lies on does not matter.
    const double h = fabs(CFODrawHelper::GetPointToLineDistance(a, b, c.x, c.y));
    const double len = CFODrawHelper::Distance(a, b);
    const double theta = -CFODrawHelper::AngleFromPoint(b, a);
    const FOPPoint m(long((a.x + b.x) * 0.5), long((a.y + b.y) * 0.5));
    const long rh = CFODrawHelper::RoundValue(h);
    const FOPRect rc(CFODrawHelper::RoundValue(m.x - len / 2), m.y - rh, CFODrawHelper::RoundValue(m.x + len / 2),
                     m.y + rh);
    *this = FOPSimplePolygon(rc, CFODrawHelper::RoundValue(len / 2), rh);
    if (GetPointCount() > 0)
        (*this)[GetPointCount() - 1] = (*this)[0];
    Rotate(m, int(theta));
}

FOPRect FOPSimplePolygon::GetBoundRect() const
{
    const int n = GetPointCount();
    if (n == 0)
        return FOPRect();
    const FOPPoint* p = GetConstPointAry();
    FOPRect r(p[0], p[0]);
    bool bCurves = false;
    for (int i = 1; i < n; i++) {
        if (IsControl(i))
            bCurves = true;
        else
            Grow(r, p[i]);
    }
    if (!bCurves)
        return r;
    const int nLast = n - 1;
    for (int i = 0; i < nLast;) {
        if (i + 3 <= nLast && IsControl(i + 1)) {
            const P64 q[4] = {Wide(p[i]), Wide(p[i + 1]), Wide(p[i + 2]), Wide(p[i + 3])};
            CurveExtent(r, q, 8);
            i += 3;
        } else {
            Grow(r, p[i + 1]);
            i += 1;
        }
    }
    return r;
}

int FOPSimplePolygon::HitTest(const CPoint& pt, int& nIndex, int nTol) const
{
    const int nLast = GetPointCount() - 1;
    const FOPPoint* p = GetConstPointAry();
    CFOArea area;
    for (int i = 0; i < nLast;) {
        POINT seg[4];
        if (i + 3 <= nLast && IsControl(i + 1)) {
            for (int k = 0; k < 4; k++)
                seg[k] = p[i + k];
            area.BuildArea(seg, 4, CFOArea::OpenBeziers);
            if (area.PickInArea(pt, nTol)) {
                nIndex = i;
                return TRUE;
            }
            i += 3;
        } else {
            seg[0] = p[i];
            seg[1] = p[i + 1];
            area.BuildArea(seg, 2, CFOArea::OpenLines);
            if (area.PickInArea(pt, 10)) {
                nIndex = i;
                return TRUE;
            }
            i += 1;
        }
    }
    return FALSE;
}

int FOPSimplePolygon::HitTestRect(FOPRect& rc, CFOPathShape* pShape, int nIndex, CFOPMarkList& marks) const
{
    if (rc.right < rc.left)
        rc.SwapLeftRight();
    if (rc.bottom < rc.top)
        rc.SwapTopBottom();
    const int nLast = GetPointCount() - 1;
    if (nLast < 0)
        return FALSE;
    const FOPPoint* p = GetConstPointAry();
    CFOArea area;
    for (int i = 0; i < nLast;) {
        POINT seg[4];
        const int first = i;
        if (i + 3 <= nLast && IsControl(i + 1)) {
            for (int k = 0; k < 4; k++)
                seg[k] = p[i + k];
            area.BuildArea(seg, 4, CFOArea::OpenBeziers);
            i += 3;
        } else {
            seg[0] = p[i];
            seg[1] = p[i + 1];
            area.BuildArea(seg, 2, CFOArea::OpenLines);
            i += 1;
        }
        if (rc.ContainsRect(area.GetBoundingRect()))
            marks.InsertEntry(CFOPMark(nIndex, first, pShape));
    }
    return TRUE;
}

int FOPSimplePolygon::IsClockwise() const
{
    const int n = GetPointCount();
    if (n < 2)
        return TRUE;
    const FOPPoint* p = GetConstPointAry();
    double sum = 0.0;
    for (int i = 0; i < n; i++) {
        const FOPPoint& a = p[i];
        const FOPPoint& b = p[(i + 1) % n];
        sum += double((long long)a.x * b.y - (long long)b.x * a.y);
    }
    return sum < 0.0;
}

void FOPSimplePolygon::Move(long dx, long dy)
{
    if (dx == 0 && dy == 0)
        return;
    CorrectRefCount();
    FOPPoint* p = m_pData->m_pPoints;
    for (int i = 0; i < m_pData->m_nPoints; i++)
        p[i].Move(dx, dy);
}

void FOPSimplePolygon::Translate(const FOPPoint& d)
{
    CorrectRefCount();
    FOPPoint* p = m_pData->m_pPoints;
    for (int i = 0; i < m_pData->m_nPoints; i++)
        p[i].Move(d.x, d.y);
}

void FOPSimplePolygon::Rotate(const FOPPoint& c, double s, double k)
{
    CorrectRefCount();
    FOPPoint* p = m_pData->m_pPoints;
    for (int i = 0; i < m_pData->m_nPoints; i++) {
        const double dx = double(p[i].x) - c.x, dy = double(p[i].y) - c.y;
        p[i].x = long(c.x + floor(dx * k + dy * s + 0.5));
        p[i].y = long(c.y - floor(dx * s - dy * k + 0.5));
    }
}

void FOPSimplePolygon::Rotate(const FOPPoint& c, int nAngle)
{
    nAngle %= 3600;
    if (nAngle == 0)
        return;
    const double a = nAngle * 0.0017453292519943296;
    Rotate(c, sin(a), cos(a));
}

void FOPSimplePolygon::Scale(double fx, double fy)
{
    CorrectRefCount();
    FOPPoint* p = m_pData->m_pPoints;
    for (int i = 0; i < m_pData->m_nPoints; i++) {
        p[i].x = long(p[i].x * fx);
        p[i].y = long(p[i].y * fy);
    }
}

void FOPSimplePolygon::SlantX(long nY, double s, double k)
{
    CorrectRefCount();
    FOPPoint* p = m_pData->m_pPoints;
    for (int i = 0; i < m_pData->m_nPoints; i++) {
        const double dy = double(p[i].y) - nY;
        p[i].x = p[i].x + long(dy * s);
        p[i].y = nY + long(dy * k);
    }
}

void FOPSimplePolygon::SlantY(long nX, double s, double k)
{
    CorrectRefCount();
    FOPPoint* p = m_pData->m_pPoints;
    for (int i = 0; i < m_pData->m_nPoints; i++) {
        const double dx = double(p[i].x) - nX;
        p[i].x = nX + long(dx * k);
        p[i].y = p[i].y - long(dx * s);
    }
}

void FOPSimplePolygon::Distort(const FOPRect& rc, const FOPSimplePolygon& quad)
{
    const long w = rc.GetWidth(), h = rc.GetHeight();
    if (w == 0 || h == 0 || quad.GetPointCount() < 4)
        return;
    CorrectRefCount();
    const FOPPoint q0 = quad[0], q1 = quad[1], q2 = quad[2], q3 = quad[3];
    FOPPoint* p = m_pData->m_pPoints;
    for (int i = 0; i < m_pData->m_nPoints; i++) {
        const double u = double(p[i].x - rc.left) / w, v = double(p[i].y - rc.top) / h;
        const double x = (q0.x * (1 - u) + q1.x * u) * (1 - v) + (q3.x * (1 - u) + q2.x * u) * v;
        const double y = (q0.y * (1 - v) + q3.y * v) * (1 - u) + (q1.y * (1 - v) + q2.y * v) * u;
        p[i] = FOPPoint(long(x), long(y));
    }
}

void FOPSimplePolygon::RotateSmall()
{
    const int n = GetPointCount();
    if (n < 2)
        return;
    const FOPPoint* c = GetConstPointAry();
    int best = 0;
    for (int i = 1; i < n; i++)
        if (c[i].x < c[best].x || (c[i].x == c[best].x && c[i].y <= c[best].y))
            best = i;
    if (best == 0)
        return;
    CorrectRefCount();
    FOPPoint* p = m_pData->m_pPoints;
    CArray<FOPPoint, const FOPPoint&> tmp;
    tmp.SetSize(n);
    for (int i = 0; i < n; i++)
        tmp[i] = p[(best + i) % n];
    for (int i = 0; i < n; i++)
        p[i] = tmp[i];
}

int FOPSimplePolygon::ConnectPolygon(const FOPSimplePolygon& other)
{
    const int n = GetPointCount(), m = other.GetPointCount();
    if (n < 1 || m < 1)
        return FALSE;
    const FOPPoint S = (*this)[0], E = (*this)[n - 1], s = other[0], e = other[m - 1];
    if ((n > 1 && Match(S, E)) || Match(s, e))
        return FALSE;

    // Points and flags of other, forward or backward, without the joint.
    CArray<CPoint, CPoint> pts;
    CArray<BYTE, BYTE> flags;
    auto put = [&](const FOPPoint& p, BYTE f) {
        pts.Add(p);
        flags.Add(f);
    };
    auto own = [&](int from, int to) {
        for (int i = from; i < to; i++)
            put((*this)[i], flagAt(i));
    };
    auto theirs = [&](bool bReverse, int skipFirst, int skipLast) {
        for (int k = skipFirst; k < m - skipLast; k++) {
            const int i = bReverse ? m - 1 - k : k;
            put(other[i], other.flagAt(i));
        }
    };
    if (Match(S, s)) {
        theirs(true, 0, 1);
        own(0, n);
    } else if (Match(S, e)) {
        theirs(false, 0, 1);
        own(0, n);
    } else if (Match(E, s)) {
        own(0, n - 1);
        theirs(false, 0, 0);
    } else if (Match(E, e)) {
        own(0, n - 1);
        theirs(true, 0, 0);
    } else {
        return FALSE;
    }
    const FOPPoint cur = m_ptCurrent;
    *this = FOPSimplePolygon(pts.GetData(), flags.GetData(), int(pts.GetSize()), 0);
    m_ptCurrent = cur;
    return TRUE;
}

int FOPSimplePolygon::ConnectLine(const FOPPoint& a, const FOPPoint& b)
{
    const int n = GetPointCount();
    if (n < 1 || Match(a, b))
        return FALSE;
    const FOPPoint S = (*this)[0], E = (*this)[n - 1];
    if (n > 1 && Match(S, E))
        return FALSE;
    if (Match(S, a))
        Insert(0, b, FOP_POLY_NORMAL);
    else if (Match(S, b))
        Insert(0, a, FOP_POLY_NORMAL);
    else if (Match(E, a))
        Insert(FOP_POLY_APPEND, b, FOP_POLY_NORMAL);
    else if (Match(E, b))
        Insert(FOP_POLY_APPEND, a, FOP_POLY_NORMAL);
    else
        return FALSE;
    return TRUE;
}

int FOPSimplePolygon::ConnectLines(CArray<CPoint, CPoint>* pts)
{
    if (!pts)
        return FALSE;
    return ConnectLines(pts->GetData(), int(pts->GetSize()));
}

int FOPSimplePolygon::ConnectLines(POINT* pts, int n)
{
    if (!pts || n < 1)
        return FALSE;
    return ConnectPolygon(FOPSimplePolygon(pts, nullptr, n, 0));
}

int FOPSimplePolygon::ConnectBezierLine(CArray<CPoint, CPoint>* pts)
{
    if (!pts)
        return FALSE;
    return ConnectBezierLine(pts->GetData(), int(pts->GetSize()));
}

int FOPSimplePolygon::ConnectBezierLine(POINT* pts, int n)
{
    if (!pts || n < 1)
        return FALSE;
    CArray<BYTE, BYTE> flags;
    flags.SetSize(n);
    FOPSetBezierChainFlags(flags.GetData(), n);
    return ConnectPolygon(FOPSimplePolygon(pts, flags.GetData(), n, 0));
}

int FOPSimplePolygon::ConnectArcLine(const CPoint& a, const CPoint& b, long nHeight)
{
    const long h = nHeight == 0 ? 20 : nHeight;
    const double t1 = atan2(double(a.y - b.y), double(a.x - b.x));
    const double t2 = atan2(double(b.y - a.y), double(b.x - a.x));
    CPoint q1(a.x + long(h * sin(t1)), a.y - long(h * cos(t1)));
    CFODrawHelper::MirrorPointX(q1, a, b);
    const CPoint q2(b.x + long(h * sin(t2)), b.y - long(h * cos(t2)));
    const CPoint apex((q1.x + q2.x) / 2, (q1.y + q2.y) / 2);

    CPoint unused(0, 0);
    const CRect R = CFODrawHelper::GenArcCenter(unused, a, b, apex);
    const CPoint c((R.left + R.right) / 2, (R.top + R.bottom) / 2);
    const long w = R.right - R.left, v = R.bottom - R.top;
    const int aA = EllipseAngle(CPoint(a.x - c.x, a.y - c.y), w, v, true);
    const int aB = EllipseAngle(CPoint(b.x - c.x, b.y - c.y), w, v, false);

    FOPSimplePolygon arc(FOPPoint(c), -(w / 2), v / 2, TenthsFromHundredths(aA), TenthsFromHundredths(aB), 0);
    const int na = arc.GetPointCount();
    if (na == 0)
        return FALSE;
    arc[0] = FOPPoint(a);
    arc[na - 1] = FOPPoint(b);
    return ConnectPolygon(arc);
}

int FOPSimplePolygon::ConnectArc2Line(const CRect& rc, const CPoint& a, const CPoint& b)
{
    const CPoint c((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
    const long w = rc.right - rc.left, v = rc.bottom - rc.top;
    const int aA = EllipseAngle(CPoint(a.x - c.x, a.y - c.y), w, v, true);
    const int aB = EllipseAngle(CPoint(b.x - c.x, b.y - c.y), w, v, false);
    FOPSimplePolygon arc(FOPPoint(c), -(w / 2), v / 2, TenthsFromHundredths(aB), TenthsFromHundredths(aA), 0);
    if (aA == aB && arc.GetPointCount() > 0) {
        POINT line[2] = {c, arc[0]};
        arc = FOPSimplePolygon(line, nullptr, 2, 0);
    }
    return ConnectPolygon(arc);
}

int FOPSimplePolygon::IsConnectPossible(const CPoint& pt) const
{
    const int n = GetPointCount();
    if (n < 1)
        return FALSE;
    return Match((*this)[0], FOPPoint(pt)) || Match((*this)[n - 1], FOPPoint(pt));
}

int FOPSimplePolygon::IsClosePossible(const CPoint& a, const CPoint& b) const
{
    const int n = GetPointCount();
    if (n < 3)
        return FALSE;
    const FOPPoint S = (*this)[0], E = (*this)[n - 1];
    if (Match(S, FOPPoint(a)))
        return Match(E, FOPPoint(b));
    if (Match(E, FOPPoint(a)))
        return Match(S, FOPPoint(b));
    return FALSE;
}
