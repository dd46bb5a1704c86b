#pragma once
// The segment of a polyline at an arc length from its first point. Least
// form (FOPFindSegmentAtLength_Least.cpp) until the link routing is built.

#include "framework/CArray.h"
#include "framework/CRect.h"

// The first segment whose running length reaches dLength: its end points in
// a and b and the length left into it in *pRemaining. When the polyline is
// shorter, a and b hold its last segment and *pRemaining is not written.
MVX_API void FOPFindSegmentAtLength(CArray<CPoint, CPoint>* pPoints, POINT* a, POINT* b, double* pRemaining,
                                    double dLength);
