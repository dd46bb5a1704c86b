#pragma once
// Readable forms of curve and integer polygons for test comparisons:
// "x,y:f" per point, joined by spaces.
#include "geometry/FOPPolygon.h"
#include "geometry/FOPSimplePolygon.h"

#include <cstdio>
#include <string>

// The first n points, or all of them.
inline std::string DumpCurve(const FOPSimplePolygon& p, int n = -1)
{
    std::string s;
    for (int i = 0; i < p.GetPointCount() && i != n; ++i) {
        if (i)
            s += ' ';
        s += std::to_string(p[i].x) + ',' + std::to_string(p[i].y) + ':' + std::to_string(int(p.flagAt(i)));
    }
    return s;
}

inline std::string DumpPoints(const FOPPolygon& p)
{
    std::string s;
    for (int i = 0; i < p.GetSize(); ++i) {
        if (i)
            s += ' ';
        s += std::to_string(p.GetPoint(i).x) + ',' + std::to_string(p.GetPoint(i).y);
    }
    return s;
}

// A curve polygon from "x,y:f" text, as DumpCurve writes it.
inline FOPSimplePolygon ParseCurve(const std::string& text)
{
    FOPSimplePolygon p;
    int i = 0;
    size_t pos = 0;
    while (pos < text.size()) {
        long x = 0, y = 0;
        int f = 0, used = 0;
        if (sscanf(text.c_str() + pos, " %ld,%ld:%d%n", &x, &y, &f, &used) != 3)
            break;
        p[i] = FOPPoint(x, y);
        p.SetPolyFlags(i, FOPSimplePolyFlags(f));
        ++i;
        pos += used;
    }
    return p;
}
