#pragma once
// One edge of an outline, start and end, as collected by the rectangle
// tests of curve polygons.

#include "geometry/FOPPoint.h"

struct FOP_LineObject
{
    FOP_LineObject() {}
    FOP_LineObject(const FOPPoint& start, const FOPPoint& end) : ptStart(start), ptEnd(end) {}

    FOPPoint ptStart;
    FOPPoint ptEnd;
};
