// Segments between two path points: evaluation, splitting, length and area.
#include "geometry/FOPathSegment.h"

#include <cmath>

#include "geometry/CFOArea.h"
#include "geometry/FOPathPoint.h"
#include "render/CFODrawHelper.h"

namespace {

// Whole-unit distance; squares in doubles so that long runs do not overflow.
double PointDistance(const CPoint& a, const CPoint& b)
{
    const double dx = double(b.x) - a.x, dy = double(b.y) - a.y;
    return std::sqrt(dx * dx + dy * dy);
}

FOPathPoint* CopyOf(const FOPathPoint* p)
{
    return p != nullptr ? p->Copy() : nullptr;
}

// Depth of the length subdivision: pieces shrink by half per level, so
// this is far finer than any whole unit even for an error of 0.
constexpr int kMaxLengthDepth = 16;
constexpr int kMaxBisections = 60;

struct DPoint
{
    double x, y;
};

double DDistance(const DPoint& a, const DPoint& b)
{
    return std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y));
}

// The subdivision behind the length works in doubles: halving in whole
// units adds up rounding noise, over 10 % of the length once the pieces
// are a few units long.
double CurveLength(const DPoint* q, int degree, double error, int depth)
{
    const double chord = DDistance(q[0], q[degree]);
    double poly = 0.0;
    for (int i = 1; i <= degree; ++i)
        poly += DDistance(q[i - 1], q[i]);
    if (poly - chord > error && depth < kMaxLengthDepth) {
        DPoint w[4] = {}, left[4] = {}, right[4] = {};
        for (int i = 0; i <= degree; ++i)
            w[i] = q[i];
        left[0] = w[0];
        right[degree] = w[degree];
        for (int k = 1; k <= degree; ++k) {
            for (int i = 0; i <= degree - k; ++i)
                w[i] = DPoint{(w[i].x + w[i + 1].x) * 0.5, (w[i].y + w[i + 1].y) * 0.5};
            left[k] = w[0];
            right[degree - k] = w[degree - k];
        }
        return CurveLength(left, degree, error, depth + 1) + CurveLength(right, degree, error, depth + 1);
    }
    if (degree == 3)
        return (poly + chord) * 0.5;
    return (2.0 * chord + poly) * 0.3333333333333333;
}

} // namespace

// The de Casteljau split at t of the curve q[0 .. degree], each product
// rounded to whole units; left and right receive the halves' points.
void FOPathSegment::SplitCurve(const CPoint* q, int degree, double t, CPoint* left, CPoint* right)
{
    CPoint w[4];
    for (int i = 0; i <= degree; ++i)
        w[i] = q[i];
    left[0] = w[0];
    right[degree] = w[degree];
    for (int k = 1; k <= degree; ++k) {
        for (int i = 0; i <= degree - k; ++i) {
            w[i] = CPoint(CFODrawHelper::RoundValue(w[i].x * (1.0 - t)) + CFODrawHelper::RoundValue(w[i + 1].x * t),
                          CFODrawHelper::RoundValue(w[i].y * (1.0 - t)) + CFODrawHelper::RoundValue(w[i + 1].y * t));
        }
        left[k] = w[0];
        right[degree - k] = w[degree - k];
    }
}

FOPathSegment::FOPathSegment(FOPathPoint* a, FOPathPoint* b)
    : m_pFirst(a), m_pSecond(b), m_pPath(nullptr), m_bOwnFirst(false), m_bOwnSecond(false)
{
}

FOPathSegment::FOPathSegment(const CPoint& p0, const CPoint& p1)
    : m_pFirst(new FOPathPoint(p0, 0)), m_pSecond(new FOPathPoint(p1, 0)), m_pPath(nullptr), m_bOwnFirst(true),
      m_bOwnSecond(true)
{
}

FOPathSegment::FOPathSegment(const CPoint& p0, const CPoint& c, const CPoint& p1) : FOPathSegment(p0, p1)
{
    m_pFirst->SetControlPoint2(c);
}

FOPathSegment::FOPathSegment(const CPoint& p0, const CPoint& c1, const CPoint& c2, const CPoint& p1)
    : FOPathSegment(p0, p1)
{
    m_pFirst->SetControlPoint2(c1);
    m_pSecond->SetControlPoint1(c2);
}

FOPathSegment::FOPathSegment(const FOPathSegment& other)
    : m_pFirst(nullptr), m_pSecond(nullptr), m_pPath(nullptr), m_bOwnFirst(false), m_bOwnSecond(false)
{
    SetFirst(CopyOf(other.m_pFirst));
    SetSecond(CopyOf(other.m_pSecond));
}

FOPathSegment& FOPathSegment::operator=(const FOPathSegment& other)
{
    if (this == &other)
        return *this;
    m_pPath = nullptr;
    SetFirst(CopyOf(other.m_pFirst));
    SetSecond(CopyOf(other.m_pSecond));
    return *this;
}

FOPathSegment::~FOPathSegment()
{
    if (m_bOwnFirst)
        delete m_pFirst;
    if (m_bOwnSecond)
        delete m_pSecond;
}

void FOPathSegment::SetFirst(FOPathPoint* p)
{
    if (m_bOwnFirst && m_pFirst != p)
        delete m_pFirst;
    m_pFirst = p;
    m_bOwnFirst = p != nullptr;
}

void FOPathSegment::SetSecond(FOPathPoint* p)
{
    if (m_bOwnSecond && m_pSecond != p)
        delete m_pSecond;
    m_pSecond = p;
    m_bOwnSecond = p != nullptr;
}

bool FOPathSegment::operator==(const FOPathSegment& other) const
{
    if (!IsValid() || !other.IsValid())
        return !IsValid() && !other.IsValid();
    return *m_pFirst == *other.m_pFirst && *m_pSecond == *other.m_pSecond;
}

int FOPathSegment::Degree() const
{
    if (!IsValid())
        return -1;
    const bool c2 = m_pFirst->GetActiveControlState2() != 0;
    const bool c1 = m_pSecond->GetActiveControlState1() != 0;
    if (c2 && c1)
        return 3;
    if (c2)
        return m_pSecond->GetArcState() != 0 ? 4 : 2;
    return c1 ? 2 : 1;
}

void FOPathSegment::GetControlPoints(CArray<CPoint, CPoint>& out) const
{
    out.RemoveAll();
    if (!IsValid())
        return;
    out.Add(m_pFirst->GetPoint());
    if (m_pSecond->GetArcState() != 0) {
        out.Add(m_pSecond->GetControlPoint1());
    } else {
        if (m_pFirst->GetActiveControlState2())
            out.Add(m_pFirst->GetControlPoint2());
        if (m_pSecond->GetActiveControlState1())
            out.Add(m_pSecond->GetControlPoint1());
    }
    out.Add(m_pSecond->GetPoint());
}

int FOPathSegment::GetControlCount() const
{
    if (!IsValid())
        return 0;
    if (m_pSecond->GetArcState() != 0)
        return 3;
    return 2 + (m_pFirst->GetActiveControlState2() ? 1 : 0) + (m_pSecond->GetActiveControlState1() ? 1 : 0);
}

CRect FOPathSegment::GetControlPointRect() const
{
    if (!IsValid())
        return CRect(0, 0, 0, 0);
    CArray<CPoint, CPoint> pts;
    GetControlPoints(pts);
    CRect r = CFODrawHelper::GetBoundRect(&pts);
    if (Degree() == 1) {
        if (r.Height() == 0)
            ++r.bottom;
        if (r.Width() == 0)
            ++r.right;
    }
    return r;
}

CPoint FOPathSegment::GetCenterPoint() const
{
    if (GetControlCount() != 2)
        return CPoint(-1, -1);
    const CPoint& a = m_pFirst->GetPoint();
    const CPoint& b = m_pSecond->GetPoint();
    return CPoint(CFODrawHelper::RoundValue((a.x + double(b.x)) * 0.5),
                  CFODrawHelper::RoundValue((a.y + double(b.y)) * 0.5));
}

CPoint FOPathSegment::QuadControl() const
{
    return m_pFirst->GetActiveControlState2() ? m_pFirst->GetControlPoint2() : m_pSecond->GetControlPoint1();
}

int FOPathSegment::CurvePoints(CPoint* q) const
{
    const int degree = Degree();
    if (degree != 2 && degree != 3)
        return 0;
    q[0] = m_pFirst->GetPoint();
    if (degree == 2) {
        q[1] = QuadControl();
    } else {
        q[1] = m_pFirst->GetControlPoint2();
        q[2] = m_pSecond->GetControlPoint1();
    }
    q[degree] = m_pSecond->GetPoint();
    return degree;
}

void FOPathSegment::ComputeLength(double t, CPoint* a, CPoint* b, CPoint* c, CPoint* d, CPoint* e) const
{
    CPoint q[4], left[4], right[4];
    const int degree = CurvePoints(q);
    if (degree == 0)
        return;
    SplitCurve(q, degree, t, left, right);
    if (degree == 3) {
        if (a)
            *a = left[1];
        if (b)
            *b = left[2];
        if (c)
            *c = left[3];
        if (d)
            *d = right[1];
        if (e)
            *e = right[2];
    } else {
        if (b)
            *b = left[1];
        if (c)
            *c = left[2];
        if (d)
            *d = right[1];
    }
}

CPoint FOPathSegment::GetPointAt(double t) const
{
    switch (Degree()) {
    case 1:
    case 4: {
        const CPoint& p0 = m_pFirst->GetPoint();
        const CPoint& p1 = m_pSecond->GetPoint();
        return CPoint(p0.x + CFODrawHelper::RoundValue((double(p1.x) - p0.x) * t),
                      p0.y + CFODrawHelper::RoundValue((double(p1.y) - p0.y) * t));
    }
    case 2:
    case 3: {
        CPoint c;
        ComputeLength(t, nullptr, nullptr, &c, nullptr, nullptr);
        return c;
    }
    default:
        return CPoint(0, 0);
    }
}

void FOPathSegment::SplitAt(double t, FOPathSegment& first, FOPathSegment& second) const
{
    const int degree = Degree();
    if (degree < 0)
        return;
    const CPoint p0 = m_pFirst->GetPoint();
    const CPoint p1 = m_pSecond->GetPoint();
    if (degree == 1 || degree == 4) {
        const CPoint m = GetPointAt(t);
        first = FOPathSegment(p0, m);
        second = FOPathSegment(m, p1);
    } else if (degree == 2) {
        CPoint b, c, d;
        ComputeLength(t, nullptr, &b, &c, &d, nullptr);
        first = FOPathSegment(p0, b, c);
        second = FOPathSegment(c, d, p1);
    } else {
        CPoint a, b, c, d, e;
        ComputeLength(t, &a, &b, &c, &d, &e);
        first = FOPathSegment(p0, a, b, c);
        second = FOPathSegment(c, d, e, p1);
    }
}

FOPathSegment FOPathSegment::ConvertToCubic() const
{
    if (!IsValid())
        return FOPathSegment(nullptr, nullptr);
    FOPathSegment out(nullptr, nullptr);
    out.SetFirst(m_pFirst->Copy());
    out.SetSecond(m_pSecond->Copy());
    const CPoint p0 = m_pFirst->GetPoint();
    const CPoint p1 = m_pSecond->GetPoint();
    auto along = [](const CPoint& from, const CPoint& to, double f) {
        return CPoint(from.x + CFODrawHelper::RoundValue(f * (double(to.x) - from.x)),
                      from.y + CFODrawHelper::RoundValue(f * (double(to.y) - from.y)));
    };
    switch (Degree()) {
    case 1:
    case 4:
        out.m_pFirst->SetControlPoint2(along(p0, p1, 0.3));
        out.m_pSecond->SetControlPoint1(along(p1, p0, 0.3));
        break;
    case 2: {
        const CPoint q = QuadControl();
        out.m_pFirst->SetControlPoint2(along(p0, q, 0.6666666666666666));
        out.m_pSecond->SetControlPoint1(along(q, p1, 0.3333333333333333));
        break;
    }
    default:
        break;
    }
    return out;
}

double FOPathSegment::ChordLength() const
{
    return PointDistance(m_pFirst->GetPoint(), m_pSecond->GetPoint());
}

double FOPathSegment::DistanceFromChord(const CPoint& p) const
{
    const CPoint& p0 = m_pFirst->GetPoint();
    const CPoint& p1 = m_pSecond->GetPoint();
    const double dx = double(p1.x) - p0.x, dy = double(p1.y) - p0.y;
    const double vx = double(p.x) - p0.x, vy = double(p.y) - p0.y;
    const double dd = dx * dx + dy * dy;
    // Coincident ends: the chord is a point and the distance that to p.
    const double s = dd != 0.0 ? (dx * vx + dy * vy) / dd : 0.0;
    const double fx = CFODrawHelper::RoundValue(dx * s) - vx;
    const double fy = CFODrawHelper::RoundValue(dy * s) - vy;
    const double len = std::sqrt(fx * fx + fy * fy);
    return dx * vy - vx * dy > 0 ? len : -len;
}

double FOPathSegment::GetLength(double error) const
{
    const int degree = Degree();
    if (degree < 0)
        return 0.0;
    if (degree == 1)
        return ChordLength();
    CPoint q[4];
    if (degree == 4) {
        // The arc run halves into two lines.
        q[0] = m_pFirst->GetPoint();
        q[1] = m_pSecond->GetControlPoint1();
        q[2] = m_pSecond->GetPoint();
        const double chord = ChordLength();
        const double poly = PointDistance(q[0], q[1]) + PointDistance(q[1], q[2]);
        if (poly - chord > error) {
            const CPoint m = GetPointAt(0.5);
            return PointDistance(q[0], m) + PointDistance(m, q[2]);
        }
        return (2.0 * chord + poly) * 0.3333333333333333;
    }
    CurvePoints(q);
    DPoint d[4];
    for (int i = 0; i <= degree; ++i)
        d[i] = DPoint{double(q[i].x), double(q[i].y)};
    return CurveLength(d, degree, error, 0);
}

double FOPathSegment::LengthAt(double t, double error) const
{
    if (t == 0.0)
        return 0.0;
    if (t == 1.0)
        return GetLength(error);
    FOPathSegment a(nullptr, nullptr), b(nullptr, nullptr);
    SplitAt(t, a, b);
    return a.GetLength(error);
}

double FOPathSegment::ParamAtLength(double length, double tolerance) const
{
    const int degree = Degree();
    if (degree < 0 || length <= 0.0)
        return 0.0;
    if (degree == 1) {
        const double chord = ChordLength();
        return chord > 0.0 ? length / chord : 0.0;
    }
    // Beyond the end no parameter reaches it.
    if (length >= GetLength(0.005))
        return 1.0;
    double lo = 0.0, hi = 1.0, t = 0.5;
    for (int i = 0; i < kMaxBisections; ++i) {
        const double l = LengthAt(t, 0.005);
        if (std::fabs(l - length) / length <= tolerance)
            return t;
        if (l < length)
            lo = t;
        else
            hi = t;
        t = (lo + hi) * 0.5;
    }
    return t;
}

void FOPathSegment::GetArea(CFOArea& area)
{
    if (!IsValid())
        return;
    area.Clear();
    CArray<CPoint, CPoint> pts;
    GetControlPoints(pts);
    const int n = int(pts.GetSize());
    area.BuildArea(pts.GetData(), n, n == 2 ? CFOArea::OpenLines : CFOArea::OpenBeziers);
}
