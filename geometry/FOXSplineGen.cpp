#include "geometry/FOXSplineGen.h"

FOXSplineGen::FOXSplineGen(const FOXSplineGen& o) : m_fStep(o.m_fStep)
{
    m_arPoints.Copy(o.m_arPoints);
}

FOXSplineGen& FOXSplineGen::operator=(const FOXSplineGen& o)
{
    if (this != &o) {
        m_arPoints.Copy(o.m_arPoints);
        m_fStep = o.m_fStep;
    }
    return *this;
}

void FOXSplineGen::AddSplinePoint(const FOXvec3& p)
{
    m_arPoints.Add(p);
    m_fStep = float(1.0 / double(m_arPoints.GetSize()));
}

FOXvec3 FOXSplineGen::Eq(float t, const FOXvec3& p1, const FOXvec3& p2, const FOXvec3& p3, const FOXvec3& p4)
{
    const float t2 = t * t, t3 = t2 * t;
    const float b1 = 0.5f * (2 * t2 - t3 - t);
    const float b2 = 0.5f * (3 * t3 - 5 * t2 + 2);
    const float b3 = 0.5f * (4 * t2 - 3 * t3 + t);
    const float b4 = 0.5f * (t3 - t2);
    return p1 * b1 + p2 * b2 + p3 * b3 + p4 * b4;
}

FOXvec3 FOXSplineGen::GetInterpolatedSplinePoint(float t)
{
    const int n = GetNumPoints();
    if (n == 0)
        return FOXvec3();
    const int p = int(t / m_fStep);
    auto clamp = [n](int k) { return k < 0 ? 0 : (k >= n - 1 ? n - 1 : k); };
    const float lt = (t - m_fStep * p) / m_fStep;
    return Eq(lt, m_arPoints[clamp(p - 1)], m_arPoints[clamp(p)], m_arPoints[clamp(p + 1)], m_arPoints[clamp(p + 2)]);
}
