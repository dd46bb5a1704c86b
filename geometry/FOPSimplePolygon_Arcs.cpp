// Arc commands of curve polygons and their conversions from point lists,
// spline geometry and complex geometry.

#include "geometry/FOPSimplePolygon.h"

#include <cmath>

#include "framework/CArray.h"
#include "geometry/CFOArea.h"
#include "geometry/CFOMatrix.h"
#include "geometry/FOPComplexGeometry.h"
#include "geometry/FOPPolygon.h"
#include "geometry/FOPSplineGeometry.h"
#include "render/CFODrawHelper.h"
#include "geometry/FOPMath.h"

namespace {
constexpr double kDegPerRad = 57.29577951308232;

// Maps the points onto rc through the shape matrix: B's top-left stays,
// the size scales to rc's, then the whole moves to rc.
void FitInto(FOPSimplePolygon& poly, const FOPRect& rc)
{
    const FOPRect B = poly.GetBoundRect();
    const double sx = B.right != B.left ? double(rc.right - rc.left) / double(B.right - B.left) : 1.0;
    const double sy = B.bottom != B.top ? double(rc.bottom - rc.top) / double(B.bottom - B.top) : 1.0;
    CFOMatrix mx;
    mx.Move(-B.left, -B.top);
    mx.Resize(sx, sy);
    mx.Move(B.left, B.top);
    mx.Move(rc.left - B.left, rc.top - B.top);
    for (int i = 0; i < poly.GetPointCount(); i++) {
        CPoint p = poly[i];
        mx.ChangeValue(p);
        poly.SetPointAt(i, p);
    }
}

FOPSimplePolygon Reversed(const FOPSimplePolygon& poly)
{
    const int n = poly.GetPointCount();
    CArray<CPoint, CPoint> pts;
    CArray<BYTE, BYTE> flags;
    pts.SetSize(n);
    flags.SetSize(n);
    for (int i = 0; i < n; i++) {
        pts[i] = poly[n - 1 - i];
        flags[i] = poly.flagAt(n - 1 - i);
    }
    return FOPSimplePolygon(pts.GetData(), flags.GetData(), n, 0);
}

void SetBezierFlags(BYTE* flags, int n)
{
    for (int j = 0; j < (n - 1) / 3; j++) {
        flags[3 * j] = FOP_POLY_SMOOTH;
        flags[3 * j + 1] = FOP_POLY_CONTROL;
        flags[3 * j + 2] = FOP_POLY_CONTROL;
    }
}
} // namespace

FOPSimplePolygon::FOPSimplePolygon(const FOPRect& rc, POINT* pts, const int& n, const int& bBezier)
    : FOPSimplePolygon(n > 0 ? n + 1 : 1, 16)
{
    if (!pts || n < 1)
        return;
    CArray<BYTE, BYTE> flags;
    flags.SetSize(n);
    for (int i = 0; i < n; i++)
        flags[i] = FOP_POLY_NORMAL;
    if (bBezier)
        SetBezierFlags(flags.GetData(), n);
    *this = FOPSimplePolygon(pts, flags.GetData(), n, 0);
    if (!((*this)[0] == (*this)[n - 1]))
        Insert(0xFFFF, FOPPoint(pts[0]), FOP_POLY_NORMAL);
    FitInto(*this, rc);
}

FOPSimplePolygon::FOPSimplePolygon(const FOPRect& rc, POINT* pts, unsigned char* flags, const int& n,
                                   const int& bClose)
    : FOPSimplePolygon(n > 0 ? n + 1 : 1, 16)
{
    if (!pts || n < 1)
        return;
    *this = FOPSimplePolygon(pts, flags, n, 0);
    const bool bAppended = bClose && !((*this)[0] == (*this)[n - 1]);
    if (bAppended)
        Insert(0xFFFF, FOPPoint(pts[0]), FOP_POLY_NORMAL);
    FitInto(*this, rc);
    if (bAppended)
        SetPointAt(GetPointCount() - 1, (*this)[0]);
}

FOPSimplePolygon::FOPSimplePolygon(const FOPSplineGeometry& spline) : FOPSimplePolygon(16, 16)
{
    const CArray<FOPFloat, FOPFloat>& pts = spline.GetPoints();
    const int n = int(pts.GetSize());
    CArray<FOPFloat, FOPFloat> samples, piece;
    for (int j = 0; n >= 2 && j < (n - 1) / 3; j++) {
        CFODrawHelper::fopCreateBezierPoints(pts[3 * j], FOPBezierSegment(pts[3 * j + 1], pts[3 * j + 2], pts[3 * j + 3]),
                                             piece);
        samples.Append(piece);
    }
    const int m = int(samples.GetSize());
    if (m == 0)
        return;
    CArray<CPoint, CPoint> out;
    out.SetSize(m);
    for (int i = 0; i < m; i++)
        out[i] = FOPPoint(samples[i]);
    if (spline.IsClosed())
        out.Add(out[0]);
    *this = FOPSimplePolygon(out.GetData(), nullptr, int(out.GetSize()), 0);
}

FOPSimplePolygon::FOPSimplePolygon(const FOPComplexGeometry& geometry) : FOPSimplePolygon(16, 16)
{
    FOPFloat P = geometry.GetStartPoint();
    // Without a start point there is no outline.
    if (P == FOPPoint(-1, -1))
        return;
    CArray<FOPFloat, FOPFloat> pts;
    CArray<BYTE, BYTE> flags;
    auto put = [&](const FOPFloat& p, BYTE f) {
        pts.Add(p);
        flags.Add(f);
    };
    put(P, FOP_POLY_NORMAL);
    for (int i = 0; i < geometry.GetSegCount(); i++) {
        const CFOBaseSegment* seg = geometry.GetSegAt(i);
        if (seg->IsKindOf(RUNTIME_CLASS(FOPLineSegment))) {
            P = static_cast<const FOPLineSegment*>(seg)->m_ptEnd;
            put(P, FOP_POLY_NORMAL);
        } else if (seg->IsKindOf(RUNTIME_CLASS(FOPBezierSegment))) {
            const FOPBezierSegment* b = static_cast<const FOPBezierSegment*>(seg);
            put(b->m_ptControl1, FOP_POLY_CONTROL);
            put(b->m_ptControl2, FOP_POLY_CONTROL);
            P = b->m_ptEnd;
            put(P, FOP_POLY_NORMAL);
        } else if (seg->IsKindOf(RUNTIME_CLASS(FOPArcSegment))) {
            const FOPArcSegment* a = static_cast<const FOPArcSegment*>(seg);
            int large = 0;
            double rx = 0.0, ry = 0.0;
            const FOPPoint c(a->GetArcCenter(P, large, rx, ry));
            if (rx == 0.0 || ry == 0.0)
                break;
            const double a0 =
                FOPNormalizeDegrees(FOPNormalizeRadians(FOPAtan2(P.x - c.x, c.y - P.y)) * kDegPerRad);
            const double sS = c.AngleTo(FOPPoint(P)), sE = c.AngleTo(FOPPoint(a->m_ptEnd));
            const double sweep = -CFODrawHelper::dogetSweep(sS, sE, a->m_nSweep == 0 ? 1 : 0) * kDegPerRad;
            FOPFloat out[12];
            const int k = ConvertArcToCurve(rx, ry, a0, sweep, P, out);
            for (int j = 0; j < k; j++)
                put(out[j], j % 3 == 2 ? FOP_POLY_NORMAL : FOP_POLY_CONTROL);
            if (k > 0)
                P = out[k - 1];
        }
    }
    const int n = int(pts.GetSize());
    CArray<CPoint, CPoint> ipts;
    ipts.SetSize(n);
    for (int i = 0; i < n; i++)
        ipts[i] = FOPPoint(pts[i]);
    if (geometry.IsClosed() && !(ipts[n - 1] == ipts[0])) {
        ipts.Add(ipts[0]);
        flags.Add(FOP_POLY_NORMAL);
    }
    *this = FOPSimplePolygon(ipts.GetData(), flags.GetData(), int(ipts.GetSize()), 0);
}

int FOPSimplePolygon::ConvertArcToCurve(double rx, double ry, double fStart, double fSweep, const FOPFloat& ptStart,
                                        FOPFloat* pOut) const
{
    if (fSweep == 0.0 || !pOut)
        return 0;
    if (fSweep > 360.0)
        fSweep = 360.0;
    else if (fSweep < -360.0)
        fSweep = -360.0;
    const int n = int(ceil(fabs(fSweep) * 0.011111111111111112));
    const double delta = fSweep / n * kPi / 180.0;
    double a = fStart * kPi / 180.0;
    const FOPFloat centre(ptStart.x - rx * cos(a), ptStart.y + ry * sin(a));
    const double h = 4.0 / 3.0 * tan(delta / 4.0);
    FOPFloat P = ptStart;
    for (int i = 0; i < n; i++) {
        const double b = a + delta;
        const FOPFloat E(centre.x + rx * cos(b), centre.y - ry * sin(b));
        pOut[3 * i] = FOPFloat(P.x - h * rx * sin(a), P.y - h * ry * cos(a));
        pOut[3 * i + 1] = FOPFloat(E.x + h * rx * sin(b), E.y + h * ry * cos(b));
        pOut[3 * i + 2] = E;
        P = E;
        a = b;
    }
    return 3 * n;
}

void FOPSimplePolygon::ArcTo(double fRx, double fRy, double fStart, double fSweep)
{
    if (fRx == 0.0 || fRy == 0.0)
        return;
    FOPFloat out[12];
    const int n = ConvertArcToCurve(fRx, fRy, fStart, fSweep, FOPFloat(m_ptCurrent.x, m_ptCurrent.y), out);
    auto tr = [](const FOPFloat& f) { return FOPPoint(long(f.x), long(f.y)); };
    for (int i = 0; i + 2 < n; i += 3)
        BezierTo(tr(out[i]), tr(out[i + 1]), tr(out[i + 2]));
}

void FOPSimplePolygon::ArcTo(const FOPRect& rc, int nStart, int nSweep)
{
    if (rc.IsEmpty())
        return;
    FOPPoint pts[12];
    int n = 0;
    const FOPPoint start = CFODrawHelper::GenCurvesOfArc(rc, nStart / 10.0, nSweep / 10.0, pts, &n);
    LineTo(start);
    for (int i = 0; i + 2 < n; i += 3)
        BezierTo(pts[i], pts[i + 1], pts[i + 2]);
}

void FOPSimplePolygon::ArcTo(const FOPPoint& ptCenter, const FOPPoint& ptEnd)
{
    FOPPoint P = m_ptCurrent, E = ptEnd, mid;
    if (E == P)
        return;
    // P turned about the centre by half the way from P to E.
    FOPPoint ref = P;
    if (!CFODrawHelper::ComputeArcMiddlePoint(P, E, ptCenter, ref, &E, &E, &mid))
        return;
    FOPSimplePolygon arc;
    FOPPoint centre;
    CFODrawHelper::GenPolyArcWith3Points(&P, &E, &mid, &arc, centre);
    const int n = arc.GetPointCount();
    if (n == 0)
        return;
    if (P.DistanceTo(arc[0]) < E.DistanceTo(arc[0])) {
        arc[0] = P;
        arc[n - 1] = E;
    } else {
        arc[0] = E;
        arc[n - 1] = P;
    }
    // A lone start point would take the arc reversed in front of itself
    // (its first and last point are the same); it takes the arc from P
    // to E instead, so that drawing goes on from E.
    if (GetPointCount() <= 1) {
        if (arc[0] != P)
            arc = Reversed(arc);
        *this = arc;
    } else {
        ConnectPolygon(arc);
    }
    if (GetPointCount() > 0)
        m_ptCurrent = (*this)[GetPointCount() - 1];
}

void FOPSimplePolygon::ArcTo(const FOPPoint& ptEnd, const double& fRadius)
{
    const FOPPoint P = m_ptCurrent;
    if (ptEnd == P)
        return;
    const double r = fRadius;
    const double t = atan2(double(ptEnd.y - P.y), double(ptEnd.x - P.x));
    const double t2 = atan2(double(P.y - ptEnd.y), double(P.x - ptEnd.x));
    CPoint q1 = FOPPoint(FOPFloat(ptEnd.x + r * sin(t), ptEnd.y - r * cos(t)));
    CFODrawHelper::MirrorPointX(q1, P, ptEnd);
    const FOPPoint q2(FOPFloat(P.x + r * sin(t2), P.y - r * cos(t2)));
    ArcTo(CFODrawHelper::GetCenterPoint(FOPPoint(q1), q2), ptEnd);
}

void FOPSimplePolygon::AppendCircle(const FOPPoint& p1, const FOPPoint& p2, const FOPPoint& p3)
{
    CPoint a(p1), b(p2), c3(p3), c(0, 0);
    FOPSimplePolygon outline;
    if (CFODrawHelper::FindCenterPoint(&c, &a, &b, &c3)) {
        const int r = CFODrawHelper::RoundValue(CFODrawHelper::Distance(c, a));
        const FOPRect sq(FOPPoint(c), r);
        outline = FOPSimplePolygon(sq, sq.right - sq.left, sq.bottom - sq.top);
    } else {
        const FOPRect rc(p1, p2);
        outline = FOPSimplePolygon(rc, rc.GetWidth(), rc.GetHeight());
    }
    // A closed circle never joins an end; it follows the outline instead.
    if (GetPointCount() == 0)
        *this = outline;
    else if (!ConnectPolygon(outline))
        Insert(0xFFFF, outline);
}

void FOPSimplePolygon::AppendArc(const FOPRect& rc, const FOPPoint& ptStart, const FOPPoint& ptEnd, int bReverse,
                                 FOPSimplePolygon& out)
{
    FOPRect r = rc;
    FOPPoint s = ptStart, e = ptEnd;
    const bool bx = r.left > r.right, by = r.top > r.bottom;
    if (bx)
        r.SwapLeftRight();
    if (by)
        r.SwapTopBottom();
    if (bx != by) {
        const FOPPoint t = s;
        s = e;
        e = t;
    }
    const FOPPolygon arc(r, s, e, 1);
    const int n = arc.GetSize();
    for (int i = 0; i < n; i++)
        out.Insert(0xFFFF, arc[bReverse ? n - 1 - i : i], FOP_POLY_NORMAL);
}
