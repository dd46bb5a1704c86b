// Smooth curves through or near placed points: the Hermite curve, the
// interpolating spline for few points, the cubic B-spline (unit weights) and
// the natural cubic spline y(x).
#include "render/CFODrawHelper.h"
#include "render/FOPHermite.h"
#include "framework/CArray.h"
#include "framework/CRect.h"
#include "geometry/FOPSimplePolygon.h"
#include "geometry/FOXXSpline.h"

#include <vector>

namespace {

struct Vec
{
    double x, y;
};


Vec Sub(const POINT& a, const POINT& b)
{
    return {double(a.x) - b.x, double(a.y) - b.y};
}

const int kBSplineOrder = 4;
const int kBSplineSamples = 100;

} // namespace

void CFODrawHelper::GenSplinePoints(POINT* points, int count, POINT*& result, int& resultCount)
{
    resultCount = 0;
    result = nullptr;
    if (points == nullptr || count < 1)
        return;
    CRect bound = GetBoundRect(points, count);
    if (bound.Width() == 0 || bound.Height() == 0) {
        result = new POINT[2];
        result[0].x = bound.left;
        result[0].y = bound.top;
        result[1].x = bound.right;
        result[1].y = bound.bottom;
        resultCount = 2;
        return;
    }
    if (count == 2) {
        result = new POINT[2];
        result[0] = points[0];
        result[1] = points[1];
        resultCount = 2;
        return;
    }

    const double step = 0.09090909090909091;
    result = new POINT[11 * count - 10];
    int n = 0;
    result[n++] = points[0];
    Vec startTangent = Sub(points[1], points[0]);
    for (int i = 1; i < count; ++i) {
        Vec endTangent;
        if (i == count - 1) {
            endTangent = Sub(points[i], points[i - 1]);
        } else {
            Vec d = Sub(points[i + 1], points[i - 1]);
            endTangent = {d.x / 2, d.y / 2};
        }
        double t = 0;
        for (int j = 0; j < 10; ++j) {
            t += step;
            result[n++] = FOPHermitePoint(points[i - 1], points[i], startTangent, endTangent, t);
        }
        result[n++] = points[i];
        startTangent = endTangent;
    }
    resultCount = n;
}

void CFODrawHelper::GenSplinePointsCAD(POINT* points, int count, POINT*& result, int& resultCount)
{
    resultCount = 0;
    if (points == nullptr || count < 2)
        return;
    if (count > 3) {
        CArray<CPoint, CPoint> samples;
        DoGenSpline(points, count, samples, 0);
        if (samples.GetSize() == 0)
            return;
        result = new POINT[samples.GetSize()];
        for (int i = 0; i < samples.GetSize(); ++i)
            result[i] = samples[i];
        resultCount = samples.GetSize();
        return;
    }
    FOXXSpline spline;
    for (int i = 0; i < count; ++i)
        spline.m_aControlPts.Add(CPoint(points[i].x, points[i].y));
    spline.Generate();
    if (spline.m_aFitPts.GetSize() == 0)
        return;
    result = new POINT[spline.m_aFitPts.GetSize()];
    for (int i = 0; i < spline.m_aFitPts.GetSize(); ++i)
        result[i] = spline.m_aFitPts[i];
    resultCount = spline.m_aFitPts.GetSize();
}

void CFODrawHelper::DoGenSpline(POINT* points, int count, CArray<CPoint, CPoint>& result, const int& periodic)
{
    if (points == nullptr || count < 1)
        return;
    // Everything below is indexed from 1, as the knot recurrences read.
    const int n = count, c = kBSplineOrder, nc = n + c;
    std::vector<double> knot(nc + 1, 0.0), basis(nc + 1, 0.0);
    knot[1] = 0;
    for (int i = 2; i <= nc; ++i) {
        if (periodic)
            knot[i] = i - 1;
        else
            knot[i] = (i > c && i < n + 2) ? knot[i - 1] + 1 : knot[i - 1];
    }

    const double tEnd = knot[nc];
    const double step = tEnd / (kBSplineSamples - 1);
    double t = 0;
    CPoint last(points[0].x, points[0].y);
    for (int s = 0; s < kBSplineSamples; ++s, t += step) {
        if (tEnd - t < 5e-6)
            t = tEnd;
        for (int i = 1; i <= nc - 1; ++i)
            basis[i] = (knot[i] <= t && t < knot[i + 1]) ? 1.0 : 0.0;
        for (int k = 2; k <= c; ++k) {
            for (int i = 1; i <= nc - k; ++i) {
                double d = basis[i] != 0 ? (t - knot[i]) * basis[i] / (knot[i + k - 1] - knot[i]) : 0.0;
                double e = basis[i + 1] != 0 ? (knot[i + k] - t) * basis[i + 1] / (knot[i + k] - knot[i + 1]) : 0.0;
                basis[i] = d + e;
            }
        }
        if (t == tEnd)
            basis[n] = 1.0;

        double sum = 0;
        for (int i = 1; i <= n; ++i)
            sum += basis[i];  // unit weights
        if (sum == 0) {
            // Only the first sample of the periodic form has no support
            // (the curve is only reached as t grows); repeat the nearest
            // point instead of giving the origin.
            result.Add(last);
            continue;
        }
        double x = 0, y = 0;
        for (int i = 1; i <= n; ++i) {
            double r = basis[i] / sum;
            x += r * points[i - 1].x;
            y += r * points[i - 1].y;
        }
        last = CPoint(RoundValue(x), RoundValue(y));
        result.Add(last);
    }
}

void CFODrawHelper::FOPCubicSpline(FOPSimplePolygon& source, int intervals, int steps, FOPSimplePolygon& result)
{
    const int n = intervals;
    if (n < 1 || steps < 1 || source.GetPointCount() < n + 1)
        return;
    std::vector<double> x(n + 1), y(n + 1), h(n + 2, 0.0), y2(n + 1, 0.0), u(n + 1, 0.0), m(n + 1, 0.0);
    for (int i = 0; i <= n; ++i) {
        x[i] = source[i].x;
        y[i] = source[i].y;
    }
    for (int i = 1; i <= n; ++i)
        h[i] = x[i] - x[i - 1];

    for (int i = 1; i <= n; ++i) {
        double sig = i < n ? h[i] / (h[i] + h[i + 1]) : 0.0;
        double p = sig * y2[i - 1] + 2;
        y2[i] = (sig - 1) / p;
        double term = i < n ? 6 * ((y[i + 1] - y[i]) / h[i + 1] - (y[i] - y[i - 1]) / h[i]) / (h[i] + h[i + 1]) : 0.0;
        u[i] = (term - sig * u[i - 1]) / p;
    }
    m[n] = u[n];
    for (int i = n - 1; i >= 0; --i)
        m[i] = y2[i] * m[i + 1] + u[i];

    for (int i = 0; i < n; ++i) {
        const double H = h[i + 1];
        const long xi = source[i].x;
        const long xstep = (source[i + 1].x - xi) / steps;
        const double b = (y[i + 1] - y[i]) / H - (2 * m[i] + m[i + 1]) * H / 6;
        const double c = m[i] / 2;
        const double d = (m[i + 1] - m[i]) / (6 * H);
        long X = xi;
        for (int j = 0; j < steps; ++j, X += xstep) {
            double s = double(X - xi);
            double Y = ((d * s + c) * s + b) * s + y[i];
            result[i * steps + j] = FOPPoint(X, long(Y));
        }
    }
    result[n * steps] = source[n];
}
