// Bends: a horizontal (or vertical) band laid around a circle, the position
// along the band becoming an angle about the centre. The anchors of a curve
// polygon carry the control points beside them.

#include "render/CFODrawHelper.h"

#include <cmath>
#include <initializer_list>

#include "geometry/FOPPoint.h"
#include "geometry/FOPRect.h"
#include "geometry/FOPSimplePolygon.h"

namespace {

double NoBend(double& sine, double& cosine)
{
    sine = 0.0;
    cosine = 1.0;
    return 0.0;
}

// Runs fn(anchor, preceding control, following control) over the anchors
// of poly. A control point that has a point after it precedes that point;
// a control point right after an anchor follows it.
template <class F>
void WalkAnchors(FOPSimplePolygon& poly, F fn)
{
    const int n = poly.GetPointCount();
    if (n <= 0)
        return;
    FOPPoint* pts = &poly[0];
    const bool flags = poly.IsFlagSupport() != 0;
    auto isControl = [&](int i) { return flags && poly.IsControl(i); };
    int i = 0;
    while (i < n) {
        FOPPoint* prev = nullptr;
        FOPPoint* anchor;
        if (isControl(i) && i + 1 < n) {
            prev = &pts[i];
            anchor = &pts[i + 1];
            i += 2;
        } else {
            anchor = &pts[i];
            ++i;
        }
        FOPPoint* next = nullptr;
        if (i < n && isControl(i))
            next = &pts[i++];
        fn(*anchor, prev, next);
    }
}

} // namespace

double CFODrawHelper::GetBendAngle(FOPPoint& p, const FOPPoint& c, const FOPPoint& r, int vertical)
{
    if (vertical == 0) {
        if (r.x == 0)
            return 0.0;
        const double a = double(c.x - p.x) / double(r.x);
        p.x = c.x;
        return a;
    }
    if (r.y == 0)
        return 0.0;
    const double a = double(p.y - c.y) / double(r.y);
    p.y = c.y;
    return a;
}

double CFODrawHelper::DoBendRotateXPoint(FOPPoint& p, FOPPoint* pPrevCtrl, FOPPoint* pNextCtrl, const FOPPoint& c,
                                         const FOPPoint& r, double& sine, double& cosine, int vertical)
{
    // The angle divides by one radius, the controls' scale by the other.
    if (r.x == 0 || r.y == 0)
        return NoBend(sine, cosine);
    const FOPPoint p0 = p;
    const double a = GetBendAngle(p, c, r, vertical);
    const double s = std::sin(a), k = std::cos(a);
    RotatePoint(p, c, s, k);
    for (FOPPoint* q : {pPrevCtrl, pNextCtrl}) {
        if (q == nullptr)
            continue;
        if (vertical == 0)
            q->x = c.x + RoundValue(double(q->x - p0.x) * double(c.y - q->y) / double(r.y));
        else
            q->y = c.y + RoundValue(double(q->y - p0.y) * double(c.x - q->x) / double(r.x));
        RotatePoint(*q, c, s, k);
    }
    sine = s;
    cosine = k;
    return a;
}

double CFODrawHelper::DoBendSlantXPoint(FOPPoint& p, FOPPoint* pPrevCtrl, FOPPoint* pNextCtrl, const FOPPoint& c,
                                        const FOPPoint& r, double& sine, double& cosine, int vertical)
{
    if ((vertical == 0 ? r.x : r.y) == 0)
        return NoBend(sine, cosine);
    const FOPPoint p0 = p;
    FOPPoint* pts[3] = {&p, pPrevCtrl, pNextCtrl};
    long offsets[3] = {0, 0, 0};
    // Onto the reference line one radius from the centre, remembering how
    // far across the band each point lay.
    const long e = vertical == 0 ? c.y - r.y : c.x - r.x;
    for (int i = 0; i < 3; ++i) {
        if (pts[i] == nullptr)
            continue;
        long& across = vertical == 0 ? pts[i]->y : pts[i]->x;
        offsets[i] = across - e;
        across = e;
    }
    const double a = GetBendAngle(p, c, r, vertical);
    const double s = std::sin(a), k = std::cos(a);
    RotatePoint(p, c, s, k);
    for (int i = 1; i < 3; ++i) {
        FOPPoint* q = pts[i];
        if (q == nullptr)
            continue;
        if (vertical == 0)
            q->x += c.x - p0.x;
        else
            q->y += c.y - p0.y;
        RotatePoint(*q, c, s, k);
    }
    for (int i = 0; i < 3; ++i) {
        if (pts[i] != nullptr)
            (vertical == 0 ? pts[i]->y : pts[i]->x) += offsets[i];
    }
    sine = s;
    cosine = k;
    return a;
}

double CFODrawHelper::DoBendStretchXPoint(FOPPoint& p, FOPPoint* pPrevCtrl, FOPPoint* pNextCtrl, const FOPPoint& c,
                                          const FOPPoint& r, double& sine, double& cosine, int vertical,
                                          FOPRect bound)
{
    const FOPPoint p0 = p;
    DoBendSlantXPoint(p, pPrevCtrl, pNextCtrl, c, r, sine, cosine, vertical);
    // A band of no height has no relative height: the slant stands.
    if (vertical == 0 && bound.bottom != bound.top) {
        const double rel = double(p0.y - bound.top) / double(bound.bottom - bound.top);
        p.y = p0.y + RoundValue(rel * double(p.y - p0.y));
    }
    return 0.0;
}

void CFODrawHelper::DoBendRotatePoly(FOPSimplePolygon& poly, const FOPPoint& c, const FOPPoint& r, int vertical)
{
    double s, k;
    WalkAnchors(poly, [&](FOPPoint& p, FOPPoint* prev, FOPPoint* next) {
        DoBendRotateXPoint(p, prev, next, c, r, s, k, vertical);
    });
}

void CFODrawHelper::DoBendSlantPoly(FOPSimplePolygon& poly, const FOPPoint& c, const FOPPoint& r, int vertical)
{
    double s, k;
    WalkAnchors(poly, [&](FOPPoint& p, FOPPoint* prev, FOPPoint* next) {
        DoBendSlantXPoint(p, prev, next, c, r, s, k, vertical);
    });
}

void CFODrawHelper::DoBendStretchPoly(FOPSimplePolygon& poly, const FOPPoint& c, const FOPPoint& r, int vertical,
                                      const FOPRect& bound)
{
    double s, k;
    WalkAnchors(poly, [&](FOPPoint& p, FOPPoint* prev, FOPPoint* next) {
        DoBendStretchXPoint(p, prev, next, c, r, s, k, vertical, bound);
    });
}
