#pragma once
// Axis-parallel ellipse in doubles, given by its centre and radii.

#include "geometry/FOPFloat.h"
#include "geometry/FOPRect.h"
#include "geometry/FOPRectF.h"
#include "geometry/FOPSizeF.h"

class MVX_API FOPEllipse
{
public:
    FOPEllipse() : rx(0.0), ry(0.0) {}
    FOPEllipse(const FOPFloat& c, double dRadiusX, double dRadiusY) : center(c), rx(dRadiusX), ry(dRadiusY) {}
    // Radii half the size.
    FOPEllipse(const FOPFloat& c, const FOPSizeF& s) : center(c), rx(s.cx * 0.5), ry(s.cy * 0.5) {}
    // The ellipse inscribed in r.
    explicit FOPEllipse(const FOPRectF& r);

    // TRUE when a radius is not positive.
    BOOL IsNull() const { return rx <= 0.0 || ry <= 0.0; }

    operator FOPRectF() const { return FOPRectF(center.x - rx, center.y - ry, center.x + rx, center.y + ry); }
    // Each side truncated toward zero.
    operator FOPRect() const;

    // The point in the direction angle (radians) from the centre; yUp
    // non-zero measures the angle toward -y (up on the screen).
    FOPFloat GetPoint(double angle, int yUp) const;

    // Scales about o.
    void Scale(double sx, double sy, const FOPFloat& o);
    void Scale(const FOPSizeF& s, const FOPFloat& o) { Scale(s.cx, s.cy, o); }
    // Scales about a reference point of the bounding rectangle.
    void Scale(const FOPSizeF& s, FOPRectF::FOP_POINT anchor);

    FOPFloat center;
    double rx;
    double ry;
};
