#include "geometry/FOPAryPoints.h"

#include "render/CFODrawHelper.h"

namespace {
// Moves q by len along d, scaled to unit length; sign -1 moves against d.
void MoveAlong(FOPPoint& q, const FOPPoint& d, int len, int sign)
{
    const double l = d.ManhattanLength();
    if (len == 0 || l == 0.0)
        return;
    q.x += sign * CFODrawHelper::RoundValue(double(d.x) / l * len);
    q.y += sign * CFODrawHelper::RoundValue(double(d.y) / l * len);
}
}

FOPAryPoints::FOPAryPoints() : m_pPoints(nullptr), m_nSize(0) {}

FOPAryPoints::FOPAryPoints(int n) : m_pPoints(nullptr), m_nSize(0)
{
    Alloc(n);
}

FOPAryPoints::FOPAryPoints(const FOPPoint& p) : m_pPoints(nullptr), m_nSize(0)
{
    CopyFrom(&p, 1, 1);
}

FOPAryPoints::FOPAryPoints(const FOPPoint& a, const FOPPoint& b) : m_pPoints(nullptr), m_nSize(0)
{
    const POINT pts[] = {a, b};
    CopyFrom(pts, 2, 2);
}

FOPAryPoints::FOPAryPoints(const FOPPoint& a, const FOPPoint& b, const FOPPoint& c)
    : m_pPoints(nullptr), m_nSize(0)
{
    const POINT pts[] = {a, b, c};
    CopyFrom(pts, 3, 3);
}

FOPAryPoints::FOPAryPoints(const FOPPoint& a, const FOPPoint& b, const FOPPoint& c, const FOPPoint& d)
    : m_pPoints(nullptr), m_nSize(0)
{
    const POINT pts[] = {a, b, c, d};
    CopyFrom(pts, 4, 4);
}

FOPAryPoints::FOPAryPoints(const FOPPoint& a, const FOPPoint& b, const FOPPoint& c, const FOPPoint& d,
                           const FOPPoint& e)
    : m_pPoints(nullptr), m_nSize(0)
{
    const POINT pts[] = {a, b, c, d, e};
    CopyFrom(pts, 5, 5);
}

FOPAryPoints::FOPAryPoints(POINT* pts, int n) : m_pPoints(nullptr), m_nSize(0)
{
    CopyFrom(pts, n, n);
}

FOPAryPoints::FOPAryPoints(POINT* pts, int n, int size) : m_pPoints(nullptr), m_nSize(0)
{
    CopyFrom(pts, n, size);
}

FOPAryPoints::FOPAryPoints(CArray<CPoint, CPoint>* a) : m_pPoints(nullptr), m_nSize(0)
{
    const int n = a ? int(a->GetSize()) : 0;
    CopyFrom(n ? a->GetData() : nullptr, n, n);
}

FOPAryPoints::FOPAryPoints(CArray<CPoint, CPoint>* a, int size) : m_pPoints(nullptr), m_nSize(0)
{
    const int n = a ? int(a->GetSize()) : 0;
    CopyFrom(n ? a->GetData() : nullptr, n, size);
}

FOPAryPoints::FOPAryPoints(const FOPAryPoints& o) : m_pPoints(nullptr), m_nSize(0)
{
    CopyFrom(o.m_pPoints, o.m_nSize, o.m_nSize);
}

FOPAryPoints::~FOPAryPoints()
{
    Clean();
}

FOPAryPoints FOPAryPoints::operator=(const FOPAryPoints& o)
{
    if (&o != this)
        CopyFrom(o.m_pPoints, o.m_nSize, o.m_nSize);
    return *this;
}

void FOPAryPoints::Clean()
{
    delete[] m_pPoints;
    m_pPoints = nullptr;
    m_nSize = 0;
}

void FOPAryPoints::Alloc(int n)
{
    Clean();
    if (n > 0) {
        m_pPoints = new FOPPoint[n];
        m_nSize = n;
    }
}

void FOPAryPoints::CopyFrom(const POINT* pts, int n, int size)
{
    Alloc(size);
    if (!pts)
        return;
    const int m = n < m_nSize ? n : m_nSize;
    for (int i = 0; i < m; i++)
        m_pPoints[i] = pts[i];
}

FOPPoint FOPAryPoints::get(int i) const
{
    return i >= 0 && i < m_nSize ? m_pPoints[i] : FOPPoint();
}

void FOPAryPoints::set(int i, const FOPPoint& p)
{
    if (i >= 0 && i < m_nSize)
        m_pPoints[i] = p;
}

void FOPAryPoints::set2(int i, const POINT& p)
{
    if (i >= 0 && i < m_nSize)
        m_pPoints[i] = p;
}

void FOPAryPoints::Rotate(FOPPoint c, double a)
{
    for (int i = 0; i < m_nSize; i++)
        m_pPoints[i].Rotate(c, a);
}

void FOPAryPoints::Scale(FOPPoint c, FOPPoint f)
{
    for (int i = 0; i < m_nSize; i++)
        m_pPoints[i].Scale(c, f);
}

FOPPoint FOPAryPoints::GetClosest(const FOPPoint& p, double* dist, int* index) const
{
    double best = 1e10;
    int bestIndex = -1;
    for (int i = 0; i < m_nSize; i++) {
        const double d = m_pPoints[i].DistanceTo(p);
        if (d < best) {
            best = d;
            bestIndex = i;
        }
    }
    if (bestIndex < 0)
        return FOPPoint();
    if (dist)
        *dist = best;
    if (index)
        *index = bestIndex;
    return m_pPoints[bestIndex];
}

// Fewer than two points have no segment to move along: nothing changes.
void FOPAryPoints::GetStartArrowCutLength(FOPPoint& q, const int& len) const
{
    if (m_nSize >= 2)
        MoveAlong(q, m_pPoints[1] - m_pPoints[0], len, 1);
}

void FOPAryPoints::GetEndArrowCutLength(FOPPoint& q, const int& len) const
{
    if (m_nSize >= 2)
        MoveAlong(q, m_pPoints[m_nSize - 1] - m_pPoints[m_nSize - 2], len, -1);
}

void FOPAryPoints::ShortStartArrow(const int& len)
{
    if (m_nSize >= 2)
        GetStartArrowCutLength(m_pPoints[0], len);
}

void FOPAryPoints::ShortEndArrow(const int& len)
{
    if (m_nSize >= 2)
        GetEndArrowCutLength(m_pPoints[m_nSize - 1], len);
}
