#pragma once
// Rectangle in doubles with corner radii.

#include "geometry/FOPFloat.h"
#include "geometry/FOPRectF.h"
#include "geometry/FOPSizeF.h"

class MVX_API FOPRoundedRect
{
public:
    FOPRoundedRect() : rx(0.0), ry(0.0) {}
    FOPRoundedRect(const FOPRectF& r, double dRadiusX, double dRadiusY) : rect(r), rx(dRadiusX), ry(dRadiusY) {}
    FOPRoundedRect(double l, double t, double r, double b, double dRadiusX, double dRadiusY)
        : rect(l, t, r, b), rx(dRadiusX), ry(dRadiusY)
    {
    }

    // TRUE when the rectangle has no width or height, or a radius is 0.
    BOOL IsEmpty() const { return rect.left == rect.right || rect.top == rect.bottom || rx == 0.0 || ry == 0.0; }

    // Scales about o. The new width and height are the old ones cut to whole
    // units, then scaled.
    void Scale(double sx, double sy, const FOPFloat& o);
    void Scale(const FOPSizeF& s, const FOPFloat& o) { Scale(s.cx, s.cy, o); }
    void Scale(const FOPSizeF& s, FOPRectF::FOP_POINT anchor) { Scale(s.cx, s.cy, rect.RectPoint(anchor)); }

    FOPRectF rect;
    double rx;
    double ry;
};
