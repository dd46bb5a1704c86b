#pragma once
// Static drawing and plane-geometry routines of the library. The class has
// no data; its routines are spread over CFODrawHelper_<Topic>.cpp sources.

#include "framework/CObject.h"
#include "framework/CRect.h"
#include "framework/CString.h"
#include "render/FO_RECT_POINT.h"

class CDC;
class CBitmap;
class FOPPoint;
class FOPRect;
class FOPFloat;
// Types of the rectangle, transform, circle and polygon-hit sections.
class FOPSize;
struct tagFOFLOAT;
class FOPFraction;
class FOPLine;
class FOPPolygon;
class FOPPolyPolygon;
template <class TYPE, class ARG_TYPE> class CArray;

class MVX_API CFODrawHelper : public CObject
{
public:
    CFODrawHelper() {}
    virtual ~CFODrawHelper() {}

    // ---- Rounding and overflow-safe arithmetic

    // The library's one rule for turning a computed double into a logical
    // coordinate: half away from zero.
    static int RoundValue(double v)
    {
        return v > 0.0 ? int(v + 0.5) : -int(-v + 0.5);
    }
    // a * b / c rounded half away from zero, without overflow; 0x7FFFFFFF
    // for c == 0.
    static long MulDivLargeValue(long a, long b, long c);

    // ---- Numbers, angles and distances
    // Units differ by routine: radians, degrees, whole degrees, tenths and
    // hundredths of a degree. "Plane sense" turns from +x toward +y,
    // "screen-up sense" from +x toward -y.

    static CString SVG_NumToString(const int& value);

    static double RadiansToDegrees(double radians);
    static double Convert_deg2rad(double degrees);
    static double DegreesToRadians(double degrees);
    static double Convert_rad2deg(double radians);
    static double T_FORadToDeg(double radians);

    // Squares formed in 32 bits: coordinate differences within +-46340.
    static double Distance(CPoint a, CPoint b);
    static double XDistance(FOPFloat a, FOPFloat b);
    static double GetQuickDistance(const FOPPoint& a, const FOPPoint& b);
    // 1 when the points lie closer than the library-wide point tolerance.
    static int CheckTwoPoints(const FOPPoint& a, const FOPPoint& b);
    static FOPPoint GetCenterPoint(const FOPPoint& a, const FOPPoint& b);
    static FOPFloat XGetCenterPoint(const FOPFloat& a, const FOPFloat& b);

    // 0 equal within the tolerance, 1 a greater, -1 a smaller, 2 neither.
    static int IsTwoDoubleEq(double a, double b, double tolerance);
    static bool IsBetween(double value, double bound1, double bound2, double margin);

    static int T_FONormalizeAngle(int degrees);
    static int NormAngle360(int hundredths);
    static int NormAngle180(int hundredths);
    static int GetAngleSector(int hundredths);

    static int T_FOGetAngle(const POINT& p1, const POINT& p2);
    static double AngleFromPoint(CPoint p1, CPoint p2);
    static double XAngleFromPoint(FOPFloat p1, FOPFloat p2);
    static int GetAngle(const CPoint& v);
    static int XGetAngle(const FOPFloat& v);
    static float GetAngle(float x, float y);
    static double getAbsAngle(double x1, double y1, double x2, double y2);
    static double ComputeLineAngle(CPoint p1, CPoint p2);
    static double Slope(CPoint p1, CPoint p2);
    static int GetDirection(const CPoint& p1, const CPoint& p2);
    static int FOChangePoint(POINT a, POINT b, POINT c);

    static double CalcAngleBetweenTowLine(CPoint a1, CPoint a2, CPoint b1, CPoint b2);
    static double GetAngleFrom3Pt(const FOPPoint& a, const FOPPoint& b, const FOPPoint& c);
    static double getAngleDifference(double from, double to, bool upward);
    static bool checkAngleLiesOnAngleBetween(double start, double end, double angle);

    // ---- GDI holders, device contexts and drawing surfaces

    // DIB sections made without a reference DC; null for cx <= 0 or cy == 0.
    // A positive height gives bottom-up rows.
    static HBITMAP Create32Bitmap(const CSize& size, void** bits);
    static HBITMAP Create24Bitmap(const CSize& size, void** bits);
    static HBITMAP CreateVirDevBitmap(CDC* dc, long cx, long cy, int mono);
    // The caller deletes the returned DC.
    static CDC* CreateBitmapDC(CDC* dc, CBitmap& bitmap);
    static CDC* CreateBitmapDC(CDC* dc, UINT resourceId, CSize* size);
    static HGDIOBJ FSelectObject(CDC* dc, HGDIOBJ obj);
    static int FSelectClipRgn(CDC* dc, HRGN rgn, int mode);

    static void FillRectFast(CDC* dc, const FOPRect& rect, const COLORREF& colour);
    static void FillRectFast2(CDC* dc, int x, int y, int cx, int cy, COLORREF colour);
    static void PaintRect(CDC* dc, const CRect& rect, const COLORREF& colour);
    static void PaintRect(CDC* dc, int x, int y, int cx, int cy, COLORREF colour);
    static void PaintEllipse(CDC* dc, int x, int y, int cx, int cy, COLORREF colour);
    static void PaintPolygon(CDC* dc, POINT* points, int count, COLORREF colour);
    static void DrawLine(CDC* dc, CPoint from, CPoint to);
    static void DoDrawLine(CDC* dc, const CPoint& from, const CPoint& to);

    // ---- Line and segment intersections

    // ---- Points on lines, nearest points and line distances

    // ---- Parallel curves, fillets, areas and distances to curves

    // ---- Rectangles and bounds
    // Rectangles are used as given unless a routine says it normalises.

    // All four edges inclusive, unlike the platform's test.
    static int FOPtInRect(CPoint point, CRect rect);
    static int Intersection(CRect a, CRect b);
    // Touching edges intersect; 0 when either rectangle is not normalised.
    static int IntersectsRect(const CRect& a, const CRect& b);
    // An axis-parallel rectangle of 4 points (or 5, closed) whose first edge
    // is horizontal.
    static int IsRect(const POINT* points, int count);
    // Right and bottom are the greatest coordinates themselves; (0, 0, 0, 0)
    // when there are no points.
    static CRect GetBoundRect(const POINT* points, int count);
    static CRect GetBoundRectExt(const POINT* points, int count);
    static CRect GetBoundRect(const CArray<CPoint, CPoint>* points);
    // Bounds truncated toward zero.
    static CRect GetBoundRect(const tagFOFLOAT* points, int count);
    static CRect XGetBoundRect(const tagFOFLOAT* points, int count);
    static FOPRect GetMultiRects(const FOPRect* rects, int count);
    // Union that ignores empty rectangles and single points.
    static CRect GetMaxRectExt(CRect a, CRect b);
    static void Union(FOPRect& rect, const FOPPoint& point);
    static int CalcAreaOf(CRect rect);
    static CPoint GetPoint(const CRect& rect, FO_RECT_POINT which);
    // Appends the closed outline (five points) to the list.
    static void ConvertRectToPts(const FOPRect& rect, CArray<CPoint, CPoint>& points);
    static void ConvertRectToPts2(const FOPRect& rect, CPoint* points);
    // Divide by the fraction, exactly.
    static void ScaleRect(FOPRect& rect, FOPFraction f);
    static void ScaleSize(FOPSize& size, FOPFraction f);
    static void ScalePoint(FOPPoint& point, FOPFraction f);
    // Points given in percent of the rectangle become absolute, in place.
    static void ReLimitPositionPoints(const CRect& rect, POINT* points, int count);

    // ---- Point transforms
    // Rotations take the sine and cosine and turn counter-clockwise on the
    // screen (y downward).

    static void MovePoint(FOPPoint& point, const FOPSize& size);
    // A fraction with denominator 0 counts as numerator / 1.
    static void ResizePoint(FOPPoint& point, const FOPPoint& ref, const FOPFraction& fx, const FOPFraction& fy);
    static void RotatePoint(FOPPoint& point, const FOPPoint& centre, double sine, double cosine);
    // Reflection at the line through a and b; exact for axis-parallel and
    // diagonal lines, to a hundredth of a degree otherwise.
    static void MirrorPoint(FOPPoint& point, const FOPPoint& a, const FOPPoint& b);
    static void ShearPoint(FOPPoint& point, const FOPPoint& ref, double tangent, int vertical);
    static void RotatePointX(CPoint& point, const CPoint& centre, double sine, double cosine);
    static void MirrorPointX(CPoint& point, const CPoint& a, const CPoint& b);

    // ---- Bezier conversion and flattening

    // ---- Circles, arcs and ellipses
    // The ellipse of a rectangle is the one inscribed in it. Each routine
    // keeps its own angle unit and sense.

    // Degrees, screen-up sense, integer half-axes.
    static FOPPoint GetPointOnEllipse(FOPRect rect, double angle);
    // Sixteenths of a degree, screen-up sense.
    static FOPPoint GetPointOnCircle(const FOPRect& rect, double angle);
    // Degrees, plane sense: where the ray from the centre meets the ellipse.
    static FOPFloat GetPointAtAngle(double angle, const FOPRect& rect);
    // 600 units make a full turn, plane sense.
    static CPoint GetCPointorValue(double value, const FOPRect& rect);
    // Hundredths of a degree, screen-up sense.
    static void CalcTouchPoint(const FOPRect& rect, long angle, FOPPoint& out);
    static void XCalcTouchPoint(const FOPRect& rect, long angle, FOPFloat& out);
    static CPoint FindDuiYingPoint(const CPoint& o, const CPoint& p, const CPoint& q);

    static int PtInEllipse(const FOPRect& rect, const FOPPoint& point);
    static int RectInEllipse(const FOPRect& rect, const FOPRect& ellipse);
    // False for collinear points.
    static bool getCenterWithThreePoint(const FOPPoint& p1, const FOPPoint& p2, const FOPPoint& p3, FOPPoint& out);
    // For a chord running in +x the centre lies towards +y.
    static FOPPoint getCenterWithTwoPointRadius(const FOPPoint& a, const FOPPoint& b, const double& radius);
    // The circle through three points as a centre and its bounding square.
    static CRect GenArcCenter(CPoint& centre, const CPoint& a, const CPoint& b, const CPoint& c);
    static FOPPoint FO_ArcCenter1(FOPPoint p1, FOPPoint p2, double radius, int order);

    static bool checkCircleLineSegmentIntersect(FOPPoint centre, double radius, FOPPoint a, FOPPoint b);
    // A tangent line gives false.
    static bool checkCircleLineIntersect(FOPPoint centre, double radius, FOPPoint a, FOPPoint b,
                                         FOPPoint& out1, FOPPoint& out2);
    // Centres at equal y are outside the domain; touching circles give false.
    static bool checkTwoCirclesIntersect(FOPPoint c1, double r1, FOPPoint c2, double r2,
                                         FOPPoint& out1, FOPPoint& out2);
    // The crossing of the line pq with the ellipse nearest to p.
    static int GetNearestIntersectionOnEllipse(const CRect& rect, const CPoint& p, const CPoint& q, CPoint& out);
    static int XGetNearestIntersectionOnEllipse(const CRect& rect, const FOPFloat& p, const FOPFloat& q,
                                                FOPFloat& out);
    // The same on the elliptic arc from start over sweep (degrees, plane sense).
    static int GetNearestIntersectionOnArc(const CRect& rect, const CPoint& p, const CPoint& q, CPoint& out,
                                           float start, float sweep);

    // ---- Polygon hit tests and rectangle clipping

    // Even-odd, with the closing edge.
    static int PointInPolygon(CPoint point, int count, const CPoint* points);
    // Inside or on the outline.
    static int HitTestPolygon(const FOPPolygon& polygon, const FOPPoint& point);
    // Even-odd over the set; on any outline counts as a hit.
    static int HitTestPolygonEx(const FOPPolyPolygon& polygons, const FOPPoint& point);
    // Closed outlines: the rectangle touches, crosses or lies inside.
    static int RectHitPolygon(const FOPPolygon& polygon, const FOPRect& rect);
    static int RectHitPolygon(const FOPPolyPolygon& polygons, const FOPRect& rect);
    // Open polylines: the rectangle touches or crosses a segment, or holds a
    // point.
    static int RectHitPoints(const FOPPoint& a, const FOPPoint& b, const FOPRect& rect);
    static int RectHitPoints(const FOPPolygon& polygon, const FOPRect& rect);
    static int RectHitPoints(const FOPPolyPolygon& polygons, const FOPRect& rect);
    // Length of the open polyline.
    static double GetPolygonLength(const FOPPolygon& polygon);
    // The line is changed only when some of it lies inside.
    static int ClipLineAtRectangle(FOPLine& line, const FOPRect& rect);

protected:
    // One boundary step of parametric clipping.
    static int DoClipPt(double denominator, double numerator, double& tEnter, double& tLeave);
    // Clips the segment in place; 0 (points unchanged) when none of it is inside.
    static int DoClip2d(FOPPoint& p0, FOPPoint& p1, const FOPRect& rect);

public:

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

// Angle functions of the curve code.
MVX_API double FOPAtan2(double x, double y);
MVX_API double FOPNormalizeRadians(double a);
MVX_API double FOPNormalizeDegrees(double a);
