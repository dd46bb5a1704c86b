#include "geometry/FOPSplineGeometry.h"

#include "geometry/FOPPoint.h"
#include "render/CFODrawHelper.h"

IMPLEMENT_DYNAMIC(FOPSplineGeometry, CFOBaseSegment)

namespace {
constexpr double kSixth = 0.16666666666666666;

// Vector times a double, each coordinate truncated toward zero.
FOPPoint Mul(const FOPPoint& v, double f)
{
    return FOPPoint(long(v.x * f), long(v.y * f));
}

FOPPoint Div(const FOPPoint& v, double d)
{
    return FOPPoint(long(v.x / d), long(v.y / d));
}

double Clamp(double v)
{
    return v < -1.0 ? -1.0 : (v > 1.0 ? 1.0 : v);
}

double ChordOrOne(const FOPPoint& a, const FOPPoint& b)
{
    const double d = CFODrawHelper::XDistance(FOPFloat(a.x, a.y), FOPFloat(b.x, b.y));
    return d <= 1.1920928955078125e-07 ? 1.0 : d;
}
} // namespace

FOPSplineGeometry::FOPSplineGeometry() : m_bClosed(1)
{
}

FOPSplineGeometry::FOPSplineGeometry(const CArray<FOPFloat, FOPFloat>& pts, FOP_SPLINE_TYPE type, int closed,
                                     double tension, double continuity, double bias)
    : m_bClosed(1)
{
    SetPoints(pts, type, closed, tension, continuity, bias);
}

FOPSplineGeometry::FOPSplineGeometry(POINT* pts, int n, FOP_SPLINE_TYPE type, int closed, double tension,
                                     double continuity, double bias)
    : m_bClosed(1)
{
    SetPoints(pts, n, type, closed, tension, continuity, bias);
}

FOPSplineGeometry::~FOPSplineGeometry()
{
}

void FOPSplineGeometry::Serialize(CArchive&)
{
}

void FOPSplineGeometry::Clear()
{
    m_arPoints.RemoveAll();
    m_bClosed = 1;
}

void FOPSplineGeometry::SetPoints(POINT* pts, int n, FOP_SPLINE_TYPE type, int closed, double tension,
                                  double continuity, double bias)
{
    CArray<FOPFloat, FOPFloat> tmp;
    if (pts && n > 0) {
        tmp.SetSize(n);
        for (int i = 0; i < n; i++)
            tmp[i] = FOPFloat(pts[i].x, pts[i].y);
    }
    SetPoints(tmp, type, closed, tension, continuity, bias);
}

void FOPSplineGeometry::SetPoints(const CArray<FOPFloat, FOPFloat>& P, FOP_SPLINE_TYPE type, int closed,
                                  double tension, double continuity, double bias)
{
    Clear();
    const double t = Clamp(tension), c = Clamp(continuity), b = Clamp(bias);
    m_bClosed = closed;
    const int n = int(P.GetSize());
    if (n < 3)
        return;

    m_arPoints.SetSize(3 * n - 2);
    m_arPoints[0] = P[0];
    for (int i = 0; i <= n - 2; i++) {
        const int prev = i > 0 ? i - 1 : (closed ? n - 2 : 0);
        const int next = i < n - 2 ? i + 2 : (closed ? 1 : n - 1);
        const FOPPoint A(P[prev]), B(P[i]), C(P[i + 1]), D(P[next]);
        FOPPoint c1, c2;
        if (type == 0) {
            c1 = B + Mul(Mul(Mul(Mul(B - A, 1 + c), 1 + b) + Mul(Mul(C - B, 1 - c), 1 - b), 1 - t), kSixth);
            c2 = C - Mul(Mul(Mul(Mul(C - B, 1 + c), 1 - b) + Mul(Mul(D - C, 1 - c), 1 + b), 1 - t), kSixth);
        } else {
            const double dPrev = ChordOrOne(A, B), dCur = ChordOrOne(B, C), dNext = ChordOrOne(C, D);
            c1 = B + Mul(Div(Mul(B - A, dCur), dPrev) + (C - B), kSixth);
            c2 = C - Mul((C - B) + Div(Mul(D - C, dCur), dNext), kSixth);
        }
        m_arPoints[3 * i + 1] = FOPFloat(c1.x, c1.y);
        m_arPoints[3 * i + 2] = FOPFloat(c2.x, c2.y);
        m_arPoints[3 * i + 3] = FOPFloat(C.x, C.y);
    }
}
