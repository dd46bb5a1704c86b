#pragma once
// Static drawing and plane-geometry routines of the library. The class has
// no data; its routines are spread over CFODrawHelper_<Topic>.cpp sources.

#include "framework/Framework.h"

class CPoint;
class CRect;
class FOPPoint;
class FOPRect;
template <class TYPE, class ARG_TYPE> class CArray;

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
    // Chains follow the poly-bezier rule: a start point, then two control
    // points and an end point per segment. The ellipse routines use the
    // factor 0.2761423749154 of the full width and height.

    // 13 points, clockwise on the screen from the left middle.
    static void EllipseToBezier(const FOPRect& rect, POINT* points);
    // 7 points: the upper half when top is not 0, else the lower half.
    static void RectSimToBezier(const FOPRect& rect, POINT* points, int top);
    // 4 points of one quarter: 0 top-left, 1 top-right, 2 bottom-right,
    // 3 bottom-left; any other value writes nothing.
    static void RectCornerToBezier(const FOPRect& rect, POINT* points, int quarter);
    // 13 points of a rectangle with rounded corners.
    static void RoundRectToBezier(CRect& rect, CPoint& radius, CPoint* points);
    // The four points of a diamond around centre.
    static void GetVectorPts(FOPPoint* points, FOPPoint centre, int size);
    // Appends the flattened chain; fewer than 4 points do nothing.
    static void ConvertBezierPolygon(CArray<CPoint, CPoint>& result, POINT* points, int count);
    // Appends the flattened cubic; the start point only into an empty result.
    static void SplitCurvePoints(CArray<CPoint, CPoint>& result, double x0, double y0, double x1, double y1,
                                 double x2, double y2, double x3, double y3);
    // Flattens a cubic given in 16.16 fixed point into *cursor, advancing
    // it; the start point is not written.
    static void BezierLine(CPoint** cursor, int x0, int y0, int x1, int y1, int x2, int y2, int x3, int y3);
    // Start point and the flattened chain of 3k + 1 points; returns the
    // number written. The caller provides room.
    static int MakeSpline(CPoint* result, CPoint* points, int count);
    // The curve's guide polyline, widened by 10.
    static CRect GetBezierBoundrect(const CPoint& p0, const CPoint& p1, const CPoint& p2, const CPoint& p3);
    static int HitTestBeizer(const CPoint& p0, const CPoint& p1, const CPoint& p2, const CPoint& p3,
                             float tolerance, const CPoint& point);
    // The crossing of the line with the guide polyline nearest to lineStart;
    // FALSE and (0, 0) when there is none.
    static int GetBezierNearestIntersectionLine(const CPoint& p0, const CPoint& p1, const CPoint& p2,
                                                const CPoint& p3, const CPoint& lineStart,
                                                const CPoint& lineEnd, CPoint& result);
    // Replaces result by the points of an elliptic arc, one per sixteenth
    // of a degree (5760 a turn), counter-clockwise on the screen.
    static void MakeArc(CArray<CPoint, CPoint>& result, const FOPRect& rect, double start, double sweep);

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
