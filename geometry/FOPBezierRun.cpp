#include "geometry/FOPBezierRun.h"

#include <cmath>

namespace {
FOPPoint TruncPoint(const FOPFloat& f)
{
    return FOPPoint(long(f.x), long(f.y));
}

double Dist(const FOPPoint& a, const FOPPoint& b)
{
    const double dx = double(a.x) - b.x, dy = double(a.y) - b.y;
    return sqrt(dx * dx + dy * dy);
}

// Truncation keeps the halves in whole units; the depth bound stops
// degenerate runs whose halves no longer shrink.
void Measure(const FOPPoint& p0, const FOPPoint& p1, const FOPPoint& p2, const FOPPoint& p3, float tol,
             float& acc, int depth)
{
    const float poly = float(Dist(p0, p1)) + float(Dist(p1, p2)) + float(Dist(p2, p3));
    const float chord = float(Dist(p3, p0));
    if (poly - chord <= tol || depth >= 32) {
        acc += poly;
        return;
    }
    const FOPPoint m01((p0.x + p1.x) / 2, (p0.y + p1.y) / 2);
    const FOPPoint m23((p2.x + p3.x) / 2, (p2.y + p3.y) / 2);
    const double m12x = (double(p1.x) + p2.x) / 2.0;
    const long m12y = (p1.y + p2.y) / 2;
    const FOPPoint m012(long((m01.x + m12x) / 2.0), (m01.y + m12y) / 2);
    const FOPPoint m123(long((m12x + m23.x) / 2.0), (m12y + m23.y) / 2);
    const FOPPoint mid((m012.x + m123.x) / 2, (m012.y + m123.y) / 2);
    Measure(p0, m01, m012, mid, tol, acc, depth + 1);
    Measure(mid, m123, m23, p3, tol, acc, depth + 1);
}
} // namespace

FOPBezierRun::FOPBezierRun(const FOPFloat& p0, const FOPFloat& c1, const FOPFloat& c2, const FOPFloat& p3)
    : m_pt0(TruncPoint(p0)), m_ptC1(TruncPoint(c1)), m_ptC2(TruncPoint(c2)), m_pt3(TruncPoint(p3))
{
}

float FOPBezierRun::GetLength(float tolerance) const
{
    float acc = 0.0f;
    Measure(m_pt0, m_ptC1, m_ptC2, m_pt3, tolerance, acc, 0);
    return acc;
}
