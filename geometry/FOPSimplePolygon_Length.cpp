// Length, points, slopes and text along the outline of a curve polygon.

#include "geometry/FOPSimplePolygon.h"

#include <cfloat>
#include <cmath>

#include "framework/CDC.h"
#include "geometry/FOPBezierRun.h"
#include "geometry/FOPPolygon.h"
#include "render/CFODrawHelper.h"

namespace {

// Derivative of the cubic at t, one coordinate.
float CubicSlope(float p0, float p1, float p2, float p3, float t)
{
    return ((p3 - 3.0f * p2 + 3.0f * p1 - p0) * t * 3.0f + (p2 - 2.0f * p1 + p0) * 6.0f) * t + (p1 - p0) * 3.0f;
}

float CubicSlopeX(const FOPBezierRun& r, float t)
{
    return CubicSlope(float(r.m_pt0.x), float(r.m_ptC1.x), float(r.m_ptC2.x), float(r.m_pt3.x), t);
}

float CubicSlopeY(const FOPBezierRun& r, float t)
{
    return CubicSlope(float(r.m_pt0.y), float(r.m_ptC1.y), float(r.m_ptC2.y), float(r.m_pt3.y), t);
}

// The run holding fraction f and the parameter within it. The rounded total
// can exceed what the runs add up to near the end, and a run may be empty:
// t is kept within the run so the answer stays on the outline.
FOPBezierRun RunAt(const FOPSimplePolygon& poly, float f, float total, float& t)
{
    float before = 0.0f;
    float len = 0.0f;
    const FOPBezierRun run = FindRunAtPercent(poly, f, before, len, total);
    t = len > 0.0f ? (total * f - before) / len : 0.0f;
    if (!(t >= 0.0f))
        t = 0.0f;
    else if (t > 1.0f)
        t = 1.0f;
    return run;
}

}  // namespace

long FOPSimplePolygon::GetTotalLength() const
{
    return FOPCreatePolygon(*this, nullptr, 0).CalcTotalLength(1);
}

FOPPoint FOPSimplePolygon::GetPointAtPercent(float fPercent) const
{
    if (!(fPercent >= 0.0f && fPercent <= 1.0f) || GetPointCount() < 1)
        return FOPPoint(0, 0);
    const float total = float(GetTotalLength());
    if (total <= 0.0f)
        return (*this)[0];

    float t;
    const FOPBezierRun r = RunAt(*this, fPercent, total, t);
    const double u = 1.0 - t;
    const double a = u * u * u, b = 3.0 * u * u * t, c = 3.0 * u * t * t, d = double(t) * t * t;
    return FOPPoint(FOPFloat(a * r.m_pt0.x + b * r.m_ptC1.x + c * r.m_ptC2.x + d * r.m_pt3.x,
                             a * r.m_pt0.y + b * r.m_ptC1.y + c * r.m_ptC2.y + d * r.m_pt3.y));
}

float FOPSimplePolygon::GetSlopeAtPercent(float fPercent) const
{
    if (!(fPercent >= 0.0f && fPercent <= 1.0f) || GetPointCount() < 2)
        return 0.0f;
    const float total = float(GetTotalLength());
    if (total <= 0.0f)
        return 0.0f;

    float t;
    const FOPBezierRun r = RunAt(*this, fPercent, total, t);
    const float dx = CubicSlopeX(r, t);
    const float dy = CubicSlopeY(r, t);
    if (dx == 0.0f)
        return FLT_MAX;
    return dy / dx;
}

int FOPSimplePolygon::GetAngleAtPercent(const FOPPoint& p0, const FOPPoint& p1, const FOPPoint& p2,
                                        const FOPPoint& p3, float fPercent, long nLength) const
{
    if (!(fPercent >= 0.0f && fPercent <= 1.0f))
        return 0;
    float span = float(CFODrawHelper::Distance(p0, p1)) + float(CFODrawHelper::Distance(p1, p2));
    span += float(CFODrawHelper::Distance(p2, p3));
    // A cubic collapsed to a point has no length to divide by.
    const float t = span > 0.0f ? float(nLength * fPercent) / span : 0.0f;

    const FOPBezierRun r(p0, p1, p2, p3);
    const float dx = CubicSlopeX(r, t);
    const float dy = CubicSlopeY(r, t);
    if (dx == 0.0f)
        return dy <= 0.0f ? -90 : 90;

    // Truncated in double: a steep slope does not fit an int.
    const double s = std::trunc(double(dy / dx));
    const int a = int(-(std::atan(-s) * 57.29577951308232));
    if (dx > 0.0f)
        return a;
    return dy >= 0.0f ? 180 + a : -180 + a;
}

void FOPSimplePolygon::DrawPathText(CDC* pDC, const CString& strText)
{
    const int n = strText.GetLength();
    if (pDC == nullptr || n == 0 || GetPointCount() < 1)
        return;

    FOPPolygon flat = FOPCreatePolygon(*this, nullptr, 0);
    const double total = double(flat.CalcTotalLength(1));
    const long step = 2 * CFODrawHelper::FGetTextExtent(pDC, strText, 1).cx;

    LPCTSTR text = strText;
    long pos = step;
    for (int i = 0; i < n; ++i, pos += step) {
        int seg = 0;
        // An outline of length 0 puts every character on its one point.
        const double percent = total > 0.0 ? double(pos) / total * 100.0 : 0.0;
        const CPoint pt = flat.GetPolyPointByPercent(seg, percent);
        pDC->TextOut(pt.x, pt.y, text + i, 1);
    }
}
