#include "geometry/FOPComplexGeometry.h"

#include <cmath>

#include "render/CFODrawHelper.h"

IMPLEMENT_DYNAMIC(FOPComplexGeometry, CObject)

FOPComplexGeometry::FOPComplexGeometry(const FOPFloat& start, int closed)
    : m_ptStart(start), m_ptCurrent(start), m_bClosed(closed)
{
}

FOPComplexGeometry::~FOPComplexGeometry()
{
    Clear();
}

void FOPComplexGeometry::Serialize(CArchive&)
{
}

void FOPComplexGeometry::MoveTo(const FOPFloat& p)
{
    m_ptStart = p;
    m_ptCurrent = p;
}

void FOPComplexGeometry::LineTo(const FOPFloat& p)
{
    if (!HasStart())
        return;
    m_arSegments.Add(new FOPLineSegment(p));
    m_ptCurrent = p;
}

void FOPComplexGeometry::BezierTo(const FOPFloat& c1, const FOPFloat& c2, const FOPFloat& p)
{
    if (!HasStart())
        return;
    m_arSegments.Add(new FOPBezierSegment(c1, c2, p));
    m_ptCurrent = p;
}

void FOPComplexGeometry::ArcTo(const FOPFloat& end, FOPSizeF radii, int sweep, int large, double rotation)
{
    if (!HasStart())
        return;
    if (radii.cx < 0.0)
        radii.cx = 0.0;
    if (radii.cy < 0.0)
        radii.cy = 0.0;
    m_arSegments.Add(new FOPArcSegment(end, radii, sweep, large, rotation));
    m_ptCurrent = end;
}

void FOPComplexGeometry::ArcTo(const FOPFloat& through, const FOPFloat& end)
{
    CPoint p0 = FOPPoint(m_ptCurrent), p1 = FOPPoint(through), p2 = FOPPoint(end);
    const FOPPoint a(p0), b(p1), e(p2);
    if (a.DistanceTo(b) < 1e-10 || a.DistanceTo(e) < 1e-10 || b.DistanceTo(e) < 1e-10)
        return;
    // Collinear points find no centre; the arc is then built about (0, 0).
    CPoint c(0, 0);
    CFODrawHelper::FindCenterPoint(&c, &p0, &p2, &p1);
    const FOPPoint centre(c);
    const double r = CFODrawHelper::Distance(c, p2);
    const int between = CFODrawHelper::IsAngleBetween(centre.AngleTo(b), centre.AngleTo(a), centre.AngleTo(e), true);
    const double sweep = CFODrawHelper::dogetSweep(centre.AngleTo(a), centre.AngleTo(e), between);
    const int large = fabs(sweep) >= 3.141592653589793 ? 1 : 0;
    ArcTo(end, FOPSizeF(r, r), between ? 0 : 1, large, 0.0);
}

FOPFloat FOPComplexGeometry::GetSegEnd(const CFOBaseSegment* seg)
{
    if (seg->IsKindOf(RUNTIME_CLASS(FOPLineSegment)))
        return static_cast<const FOPLineSegment*>(seg)->m_ptEnd;
    if (seg->IsKindOf(RUNTIME_CLASS(FOPBezierSegment)))
        return static_cast<const FOPBezierSegment*>(seg)->m_ptEnd;
    if (seg->IsKindOf(RUNTIME_CLASS(FOPArcSegment)))
        return static_cast<const FOPArcSegment*>(seg)->m_ptEnd;
    return FOPFloat(0.0, 0.0);
}

FOPFloat FOPComplexGeometry::GetSegStart(int i) const
{
    return i <= 0 ? m_ptStart : GetSegEnd(GetSegAt(i - 1));
}

void FOPComplexGeometry::SetSegEnd(const int& i, const FOPFloat& p)
{
    CFOBaseSegment* seg = GetSegAt(i);
    if (seg->IsKindOf(RUNTIME_CLASS(FOPLineSegment)))
        static_cast<FOPLineSegment*>(seg)->m_ptEnd = p;
    else if (seg->IsKindOf(RUNTIME_CLASS(FOPBezierSegment)))
        static_cast<FOPBezierSegment*>(seg)->m_ptEnd = p;
    else if (seg->IsKindOf(RUNTIME_CLASS(FOPArcSegment)))
        static_cast<FOPArcSegment*>(seg)->SetEndPoint(GetSegStart(i), p);
}

void FOPComplexGeometry::Clear()
{
    m_ptStart = FOPFloat(-1.0, -1.0);
    m_bClosed = 1;
    for (int i = 0; i < m_arSegments.GetSize(); i++)
        delete m_arSegments.GetAt(i);
    m_arSegments.RemoveAll();
}
