#pragma once
// One cubic run of a curve polygon in whole units; straight pieces are
// given as (P0, P0, P1, P1).

#include "geometry/FOPFloat.h"
#include "geometry/FOPPoint.h"

class FOPSimplePolygon;

class MVX_API FOPBezierRun
{
public:
    FOPBezierRun() {}
    FOPBezierRun(const FOPPoint& p0, const FOPPoint& c1, const FOPPoint& c2, const FOPPoint& p3)
        : m_pt0(p0), m_ptC1(c1), m_ptC2(c2), m_pt3(p3)
    {
    }
    // Each coordinate truncated toward zero.
    FOPBezierRun(const FOPFloat& p0, const FOPFloat& c1, const FOPFloat& c2, const FOPFloat& p3);

    // Length by halving (in whole units) until the control polygon is
    // within tolerance of the chord.
    float GetLength(float tolerance) const;

    FOPPoint m_pt0;
    FOPPoint m_ptC1;
    FOPPoint m_ptC2;
    FOPPoint m_pt3;
};

// The run of poly in which the fraction f of the total length falls, with
// the length of all runs before it and its own length. Callers pass
// 0 <= f <= 1 and total > 0; when no run reaches f the last run walked is
// returned, before then counting the runs ahead of it (an empty run and
// length 0 for an empty polygon).
MVX_API FOPBezierRun FindRunAtPercent(const FOPSimplePolygon& poly, float f, float& before, float& runLength,
                                      float total);
