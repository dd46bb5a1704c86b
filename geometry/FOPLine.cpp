// FOPLine: lengths, angles, distances and crossings of an integer segment.
#include "geometry/FOPLine.h"
#include "framework/CArchive.h"
#include "render/CFODrawHelper.h"
#include "geometry/FOPMath.h"

#include <cmath>

IMPLEMENT_SERIAL(FOPLine, CObject, 1)

namespace {

double Cross(double ax, double ay, double bx, double by)
{
    return ax * by - ay * bx;
}

FOPPoint Diff(const FOPPoint& a, const FOPPoint& b)
{
    return FOPPoint(a.x - b.x, a.y - b.y);
}

FOPPoint Sum(const FOPPoint& a, const FOPPoint& b)
{
    return FOPPoint(a.x + b.x, a.y + b.y);
}

} // namespace

FOPLine::FOPLine() : index(0)
{
}

FOPLine::FOPLine(const FOPPoint& a, const FOPPoint& b) : start(a), end(b), index(0)
{
}

FOPLine::FOPLine(FOPPoint a, FOPPoint b, int nIndex) : start(a), end(b), index(nIndex)
{
}

FOPLine::FOPLine(const FOPPoint& p, double dAngle, double dLength) : start(p), index(0)
{
    end = Sum(p, FOPPoint(FOPFloat::createPolar(dLength, dAngle)));
}

FOPLine::FOPLine(const FOPLine& other) : CObject(), start(other.start), end(other.end), index(other.index)
{
}

FOPLine& FOPLine::operator=(const FOPLine& other)
{
    start = other.start;
    end = other.end;
    index = other.index;
    return *this;
}

FOPLine::~FOPLine()
{
}

void FOPLine::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << LONG(start.x) << LONG(start.y) << LONG(end.x) << LONG(end.y) << LONG(index);
    } else {
        // Read everything first: a short record leaves the line as it was.
        LONG v[5];
        for (LONG& x : v)
            ar >> x;
        start = FOPPoint(v[0], v[1]);
        end = FOPPoint(v[2], v[3]);
        index = int(v[4]);
    }
}

void FOPLine::CreateWithAngle(FOPPoint p, int nAngle)
{
    start = p;
    double t = 2 * nAngle * 0.008726646259971648;
    end = FOPPoint(p.x - CFODrawHelper::RoundValue(200 * cos(t)), p.y + CFODrawHelper::RoundValue(200 * sin(t)));
    index = 0;
}

FOPPoint FOPLine::GetMiddlepoint() const
{
    return CFODrawHelper::GetCenterPoint(start, end);
}

double FOPLine::GetLength() const
{
    return hypot(double(start.x) - end.x, double(start.y) - end.y);
}

BOOL FOPLine::IsNull() const
{
    return fabs(double(start.x) - end.x) < 1e-5 && fabs(double(start.y) - end.y) < 1e-5;
}

FOPPoint FOPLine::GetPointAt(double t) const
{
    return FOPPoint(start.x + CFODrawHelper::RoundValue(dx() * t), start.y + CFODrawHelper::RoundValue(dy() * t));
}

double FOPLine::GetAngle1() const
{
    return start.AngleTo(end);
}

double FOPLine::GetAngle2() const
{
    return end.AngleTo(start);
}

double FOPLine::GetAngle(const FOPLine& other) const
{
    long long dot = (long long)other.dx() * dx() + (long long)other.dy() * dy();
    double c = double(dot) / (GetLength() * other.GetLength());
    if (c >= -1 && c <= 1)
        return acos(c) * 57.29577951308232;
    return 0;
}

void FOPLine::SetAngle(double a)
{
    end = Sum(start, FOPPoint(FOPFloat::createPolar(GetLength(), a)));
}

FOPLine FOPLine::UnitVector() const
{
    double len = sqrt(double(dx()) * dx() + double(dy()) * dy());
    if (len == 0)
        return FOPLine(start, start);  // no direction: a step of nothing
    return FOPLine(start, FOPPoint(CFODrawHelper::RoundValue(start.x + dx() / len),
                                   CFODrawHelper::RoundValue(start.y + dy() / len)));
}

void FOPLine::SetLength(int n)
{
    FOPLine u = UnitVector();
    end = FOPPoint(start.x + u.dx() * n, start.y + u.dy() * n);
}

void FOPLine::Move(FOPPoint d)
{
    start += d;
    end += d;
}

void FOPLine::Rotate(FOPPoint c, double a)
{
    start.Rotate(c, a);
    end.Rotate(c, a);
}

void FOPLine::Scale(FOPPoint c, FOPPoint f)
{
    start.Scale(c, f);
    end.Scale(c, f);
}

void FOPLine::Mirror(FOPPoint a, FOPPoint b)
{
    start.Mirror(a, b);
    end.Mirror(a, b);
}

void FOPLine::Reverse()
{
    FOPPoint t = start;
    start = end;
    end = t;
}

FOPPoint FOPLine::GetNearestEndpoint(const FOPPoint& p, double* pDist) const
{
    double d1 = start.DistanceTo(p), d2 = end.DistanceTo(p);
    if (d2 >= d1) {
        if (pDist)
            *pDist = d1;
        return start;
    }
    if (pDist)
        *pDist = d2;
    return end;
}

FOPPoint FOPLine::GetNearestCenter(const FOPPoint& p, double* pDist) const
{
    FOPPoint m = GetMiddlepoint();
    if (pDist)
        *pDist = m.DistanceTo(p);
    return m;
}

FOPPoint FOPLine::NearestPoint(const FOPPoint& p) const
{
    if (start == end)
        return start;
    double ddx = dx(), ddy = dy();
    double t = ((double(p.x) - start.x) * ddx + (double(p.y) - start.y) * ddy) / (ddx * ddx + ddy * ddy);
    if (t < 0)
        return start;
    if (t > 1)
        return end;
    return FOPPoint(CFODrawHelper::RoundValue(start.x + t * ddx), CFODrawHelper::RoundValue(start.y + t * ddy));
}

double FOPLine::GetDistanceToPoint(const FOPPoint& p) const
{
    double d = p.DistanceTo(start);
    if (d < 0.0001)
        return d;
    d = p.DistanceTo(end);
    if (d < 0.0001)
        return d;
    FOPPoint v = Diff(end, start), w = Diff(start, end);
    double lv = v.ManhattanLength(), lw = w.ManhattanLength();
    if (lv < 1e-6 || lw < 1e-6)
        return 1e10;
    FOPPoint ps = Diff(p, start), pe = Diff(p, end);
    double t1 = FOPPoint::DotP(v, ps) / (lv * lv);
    double t2 = FOPPoint::DotP(w, pe) / (lw * lw);
    FOPPoint proj1(long(v.x * t1), long(v.y * t1)), proj2(long(w.x * t2), long(w.y * t2));
    if (proj1.ManhattanLength() <= lv && proj2.ManhattanLength() <= lw)
        return fabs(Cross(ps.x, ps.y, v.x, v.y)) / lv;
    double dist = 0;
    GetNearestEndpoint(p, &dist);
    return dist;
}

double FOPLine::GetDistance(const double& x, const double& y) const
{
    if (start == end)
        return hypot(start.x - x, start.y - y);
    double ddx = dx(), ddy = dy();
    double l2 = ddx * ddx + ddy * ddy;
    double r = ((x - start.x) * ddx + (y - start.y) * ddy) / l2;
    double s = ((x - start.x) * ddy - (y - start.y) * ddx) / l2;
    if (r >= 0 && r <= 1)
        return sqrt(l2) * s;
    double d = r < 0 ? hypot(start.x - x, start.y - y) : hypot(end.x - x, end.y - y);
    return s < 0 ? -d : d;
}

double FOPLine::GetDistance(const FOPPoint& p) const
{
    return GetDistance(double(p.x), double(p.y));
}

FOPFloat FOPLine::getVectorFromEndpointTo(const FOPFloat& p) const
{
    // The nearer end, start on a tie.
    FOPFloat s(start.x, start.y), e(end.x, end.y);
    FOPFloat c = p.getDistanceTo(e) < p.getDistanceTo(s) ? e : s;
    return FOPFloat(p.x - c.x, p.y - c.y);
}

FOPPoint FOPLine::GetVectorTo(const FOPPoint& p, bool bSegment) const
{
    FOPFloat d(dx(), dy()), v(double(p.x) - start.x, double(p.y) - start.y);
    if (d.getMagnitude() < 1e-6)
        return FOPPoint(-1, -1);
    double t = FOPFloat::getDotProduct(v, d) / FOPFloat::getDotProduct(d, d);
    if (bSegment && (t < 0 || t > 1)) {
        FOPFloat w = getVectorFromEndpointTo(FOPFloat(p.x, p.y));
        if (w.getMagnitude() >= 1e300)
            return FOPPoint(-1, -1);
        return FOPPoint(w);
    }
    FOPPoint foot(start.x + long(d.x * t), start.y + long(d.y * t));
    return Diff(p, foot);
}

BOOL FOPLine::getLeftSideOfPoint(const FOPPoint& p) const
{
    double a1 = GetAngle1();
    double a2 = FOPFloat(start.x, start.y).getAngleTo(FOPFloat(p.x, p.y));
    return CFODrawHelper::GetAngleDifference(a1, a2) < kPi ? TRUE : FALSE;
}

FOPLine* FOPLine::CreateParallelLine(const FOPPoint& p, double d, int n) const
{
    if (n < 1)
        return nullptr;
    double a = GetAngle1() + 1.5707963267948966, b = a + kPi;
    // Only the first pass that finds a candidate counts.
    for (int k = 1; k <= n; ++k) {
        double r = k * d;
        FOPPoint o1, o2;
        o1.SetPolar(r, a);
        o2.SetPolar(r, b);
        FOPLine l1(Sum(start, o1), Sum(end, o1)), l2(Sum(start, o2), Sum(end, o2));
        double d1 = l1.GetDistanceToPoint(p), d2 = l2.GetDistanceToPoint(p);
        if ((d1 < d2 ? d1 : d2) < 1e10)
            return d1 < d2 ? new FOPLine(l1.start, l1.end) : new FOPLine(l2.start, l2.end);
    }
    return nullptr;
}

BOOL FOPLine::IntersectionWithOut(const FOPLine& other, double& x, double& y) const
{
    double x1 = other.start.x, y1 = other.start.y, x2 = other.end.x, y2 = other.end.y;
    double x3 = start.x, y3 = start.y, x4 = end.x, y4 = end.y;
    double den = (x4 - x3) * (y2 - y1) - (y4 - y3) * (x2 - x1);
    if (den == 0)
        return FALSE;
    x = (((y3 - y1) * (x2 - x1) + (y2 - y1) * x1) * (x4 - x3) - (y4 - y3) * (x2 - x1) * x3) / den;
    y = -(((x3 - x1) * (y2 - y1) + (x2 - x1) * y1) * (y4 - y3) - (x4 - x3) * (y2 - y1) * y3) / den;
    return TRUE;
}

BOOL FOPLine::IntersectionWithOut(const FOPLine& other, FOPPoint& p) const
{
    double x, y;
    if (!IntersectionWithOut(other, x, y))
        return FALSE;
    p = FOPPoint(CFODrawHelper::RoundValue(x), CFODrawHelper::RoundValue(y));
    return TRUE;
}

BOOL FOPLine::Intersection(const FOPLine& other, double& x, double& y) const
{
    double ax = double(end.x - start.x), ay = double(end.y - start.y);
    double bx = double(other.start.x - other.end.x), by = double(other.start.y - other.end.y);
    double cx = double(start.x - other.start.x), cy = double(start.y - other.start.y);
    double den = bx * ay - by * ax;
    if (den == 0)
        return FALSE;
    double nt = cx * by - cy * bx, nu = cy * ax - cx * ay;
    if (den > 0) {
        if (nt < 0 || nt > den || nu < 0 || nu > den)
            return FALSE;
    } else {
        if (nt > 0 || nt < den || nu > 0 || nu < den)
            return FALSE;
    }
    double t = nt / den;
    x = start.x + t * ax;
    y = start.y + t * ay;
    return TRUE;
}

BOOL FOPLine::Intersection(const FOPLine& other, FOPPoint& p) const
{
    double x, y;
    if (!Intersection(other, x, y))
        return FALSE;
    p = FOPPoint(CFODrawHelper::RoundValue(x), CFODrawHelper::RoundValue(y));
    return TRUE;
}

BOOL FOPLine::IsIntersection(const FOPLine& other) const
{
    FOPPoint ba = Diff(end, start), cd = Diff(other.start, other.end), ca = Diff(other.start, start);
    double den = Cross(ba.x, ba.y, cd.x, cd.y);
    if (fabs(den) <= 1e-6)
        return FALSE;
    double t = Cross(ca.x, ca.y, cd.x, cd.y) / den;
    double u = Cross(ba.x, ba.y, ca.x, ca.y) / den;
    return t >= 0 && t <= 1 && u >= 0 && u <= 1 ? TRUE : FALSE;
}

int FOPLine::GetLineIntersect(FOPRect r, FOPFloat* pts) const
{
    const float left = float(r.left), top = float(r.top), right = float(r.right), bottom = float(r.bottom);
    bool vertical = start.x == end.x;
    double m = vertical ? 0 : double(end.y - start.y) / double(end.x - start.x);
    int n = 0;
    // A horizontal line has no abscissa on the top and bottom sides.
    auto horizontalSide = [&](float y) {
        bool between = start.y <= end.y ? (start.y <= y && y <= end.y) : (end.y <= y && y <= start.y);
        if (!between)
            return;
        if (!vertical && m == 0)
            return;
        double x = vertical ? double(start.x) : ((start.x * m - start.y) + y) / m;
        if (left <= x && x <= right)
            pts[n++] = FOPFloat(x, y);
    };
    auto verticalSide = [&](float x) {
        if (!((!vertical && start.x <= x && x <= end.x) || (end.x <= x && x <= start.x)))
            return;
        double y = (x - start.x) * m + start.y;
        if (top <= y && y <= bottom)
            pts[n++] = FOPFloat(x, y);
    };
    horizontalSide(top);
    horizontalSide(bottom);
    verticalSide(left);
    verticalSide(right);
    return n;
}

BOOL FOPLine::Intersection(const FOPRect& r, FOPLine& out) const
{
    BOOL inS = r.HitTest(start), inE = r.HitTest(end);
    if (inS && inE) {
        out.start = start;
        out.end = end;
        return TRUE;
    }
    const FOPLine sides[4] = {FOPLine(r.TopLeft(), r.TopRight()), FOPLine(r.TopRight(), r.BottomRight()),
                              FOPLine(r.BottomRight(), r.BottomLeft()), FOPLine(r.BottomLeft(), r.TopLeft())};
    // A crossing through a corner is found on both of its sides; it counts
    // once, so that an inside end still completes the part.
    FOPPoint hits[2];
    int found = 0;
    for (int i = 0; i < 4 && found < 2; ++i) {
        if (Intersection(sides[i], hits[found]) && !(found == 1 && hits[1] == hits[0]))
            ++found;
    }
    if (found == 0)
        return FALSE;
    out.start = hits[0];
    if (found == 2)
        out.end = hits[1];
    else if (!(start == hits[0]) && inS)
        out.end = start;
    else if (end == hits[0])
        out.end = hits[0];
    else if (inE)
        out.end = end;
    else
        out.end = hits[0];
    return TRUE;
}
