#pragma once
// Static drawing and plane-geometry routines of the library. The class has
// no data; its routines are spread over CFODrawHelper_<Topic>.cpp sources.

#include "framework/Framework.h"

class MVX_API CFODrawHelper
{
public:
    // ---- Rounding and overflow-safe arithmetic

    // ---- Numbers, angles and distances

    // ---- GDI holders, device contexts and drawing surfaces

    // ---- Line and segment intersections

    // ---- Points on lines, nearest points and line distances

    // ---- Parallel curves, fillets, areas and distances to curves

    // ---- Rectangles and bounds

    // ---- Point transforms

    // ---- Bezier conversion and flattening

    // ---- Circles, arcs and ellipses

    // ---- Polygon hit tests and rectangle clipping

    // ---- Gradient fills

    // ---- Alpha painting, glass buttons and drop shadows

    // ---- Bitmaps, icons, screenshots and OLE pictures

    // ---- Colour arithmetic

    // ---- Control parts and decorations

    // ---- Path and polygon drawing

    // ---- Text and fonts

    // ---- Paper sizes, units and device resolution

    // ---- Files, folders and system utilities

    // ---- String utilities
};
