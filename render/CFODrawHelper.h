#pragma once
// Static drawing and plane-geometry routines of the library. The class has
// no data; its routines are spread over CFODrawHelper_<Topic>.cpp sources.

#include "framework/CObject.h"
#include "framework/CRect.h"
#include "framework/CString.h"
#include "render/FODrawHelperTypes.h"
#include "render/FO_RECT_POINT.h"

class CListBox;
class CObList;
class CStringArray;
class CStringList;
class FOPSize;
class FOPFraction;

class CDC;
class CBitmap;
class CPalette;
class CFOBitmap;
struct fopPointExt;
class CImageList;
class CRgn;
class COleVariant;
class CWnd;
class FOPPoint;
class FOPRect;
class FOPGradient;
class FOPFloat;
class FOPSimplePolygon;
struct FOP_LineDesc;
class FOPSimplePolygon;
class FOPBezierSegment;
class FOPComplexGeometry;
class FOPointsArray;
// Types of the rectangle, transform, circle and polygon-hit sections.
struct tagFOFLOAT;
class FOPLine;
class FOPPolygon;
class FOPPolyPolygon;
class FOPSimpleCompositePolygon;
struct FOP_LineObject;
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
    // An arc given like a GDI arc (bounding box, start and sweep in degrees,
    // clockwise on the screen) as SVG path data, from the larger angle to
    // the smaller; a pie closes through the centre.
    static CString SVG_Arc2SvgPath(float left, float top, float width, float height, float startAngle,
                                   float sweepAngle, bool pie);
    // &, < and > escaped (in that order; quotes stay), then converted from
    // the ANSI code page to UTF-8.
    static CString SVG_HtmlFilter(CString text);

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
    // Crossing of the lines p1p2 and p3p4 by the parameter along p1p2; the
    // lines must not be parallel.
    static CPoint IntersectionPoint(CPoint p1, CPoint p2, CPoint p3, CPoint p4);
    // Crossing in slope form, truncated; (-10000, -10000) for parallel lines.
    static CPoint LineIntersect(CPoint p1, CPoint p2, CPoint p3, CPoint p4);
    // Crossing of two lines in slope form, truncated; (0, 0) for equal slopes.
    static CPoint Intersection(FOP_LineDesc l1, FOP_LineDesc l2);
    // Crossing of the lines a1a2 and b1b2 by determinants; false and (-1, -1)
    // when they are parallel.
    static bool checkLineLineIntersect(const FOPPoint& a1, const FOPPoint& a2,
                                       const FOPPoint& b1, const FOPPoint& b2, FOPPoint& out);
    // y = slope * x + intercept through a and b; a vertical line gives slope 0.
    static void getEquationLine(const FOPPoint& a, const FOPPoint& b, double& slope, double& intercept);
    // Whether the segments p1p2 and p3p4 cross (ends included); 0 for parallel
    // or collinear segments, the outputs then untouched.
    static int IntersectionLine(CPoint p1, CPoint p2, CPoint p3, CPoint p4, double& x, double& y);
    static int IntersectionLine(CPoint p1, CPoint p2, CPoint p3, CPoint p4, CPoint& out);
    // Whether the segments cross, by the sides of their ends.
    static int LinesIntersect(CPoint p1, CPoint p2, CPoint p3, CPoint p4);
    // Whether the line p3p4 crosses the segment p1p2; out is the crossing.
    static int SegmentIntersect(CPoint p1, CPoint p2, CPoint p3, CPoint p4, CPoint& out);
    static bool checkTwoLineSegmentsIntersect(const FOPPoint& a1, const FOPPoint& a2,
                                              const FOPPoint& b1, const FOPPoint& b2, FOPPoint& out);
    // Signed offset of p from the line ab: horizontal for a vertical line,
    // vertical otherwise.
    static double DeltaFromLine(const FOPPoint& p, const FOPPoint& a, const FOPPoint& b);
    static double PointPosOnLine(const FOPPoint& p, const FOPPoint& a, const FOPPoint& b);
    static int DoSegmentsIntersect(const FOPPoint& a1, const FOPPoint& a2,
                                   const FOPPoint& b1, const FOPPoint& b2);
    static int IsPointOnSegment(const FOPPoint& p, const FOPPoint& a, const FOPPoint& b);
    static bool checkPointLiesOnLine(const FOPPoint& p, const FOPPoint& a, const FOPPoint& b, double tolerance);
    static bool checkPointLiesOnInfiniteLine(const FOPPoint& p, const FOPPoint& a, const FOPPoint& b,
                                             double tolerance);
    // The part of the segment ab inside rect (right and bottom excluded).
    static int IntersectionRect(const CRect& rect, CPoint a, CPoint b, CPoint& outA, CPoint& outB);
    // 1 when p lies on an edge of the closed polygon or inside it (even-odd).
    static int IsPointInPolygon(const FOPPoint& p, FOPPoint* pts, int count);

    // ---- Points on lines, nearest points and line distances
    // The point at fraction t from p1 towards p2.
    static CPoint FOPCalcPointOnLine(CPoint p1, CPoint p2, double t);
    // The point at distance 2 * n from p1 towards p2.
    static CPoint CalcPointOnLine(CPoint p1, CPoint p2, int n);
    // One of the two points of line ab at distance |d| from a: the first
    // candidate when it lies within limit of both a and b.
    static CPoint PointOnLine(CPoint a, CPoint b, double d, double limit);
    // The point at a distance along the polyline; negative distances run back
    // from the last point.
    static FOPPoint XGetPosition(const POINT* points, int n, double distance);
    // p moved by d along the normal of ab.
    static CPoint GetChuiZhiPoint(const CPoint& a, const CPoint& b, const CPoint& p, const int& d);
    static FOPFloat XGetChuiZhiPoint(const FOPFloat& a, const FOPFloat& b, const FOPFloat& p, const int& d);
    static void GetPingXingPoint(const CPoint& a, const CPoint& b, CPoint& outA, CPoint& outB, const int& d);
    static void GetPingXingLineSegment(const CPoint& a, const CPoint& b, CPoint& outA, CPoint& outB,
                                       const double& d, const int& side);
    // Foot of the perpendicular from p on the infinite line ab.
    static CPoint NearestPointOnLine(const CPoint& p, CPoint a, CPoint b);
    // The point of segment ab nearest to p; 0 when clamped to an end.
    static int GetNearestPointOnLine(const CPoint& a, const CPoint& b, const CPoint& p, CPoint& out);
    static int XGetNearestPointOnLine(const FOPFloat& a, const FOPFloat& b, const FOPFloat& p, FOPFloat& out);
    // The point of segment ab nearest to the crossing of line ab with line pq.
    static int GetNearestIntersectionOnLine(const CPoint& a, const CPoint& b, const CPoint& p,
                                            const CPoint& q, CPoint& out);
    static int XGetNearestIntersectionOnLine(const FOPFloat& a, const FOPFloat& b, const FOPFloat& p,
                                             const FOPFloat& q, FOPFloat& out);
    // The crossing of line pq with the border of rect nearest to p.
    static int GetNearestIntersectionPoint(const CRect& rect, const CPoint& p, const CPoint& q, CPoint& out);
    // Signed distance to segment ab, positive to the left of a->b on screen.
    static double GetPointToLineDistance(const CPoint& a, const CPoint& b, const double& px, const double& py);
    static double GetDistanceFromPointToSegment(const FOPPoint& p, const FOPPoint& a, const FOPPoint& b);
    // Signed distance to the infinite line ab, positive below it (y down).
    static double GetDistanceFromPointToLine(const FOPPoint& p, const FOPPoint& a, const FOPPoint& b);
    // 0 inside the polygon; otherwise the nearest of its edges i -> i + 1
    // (the closing edge only when the first point is repeated at the end).
    static double GetDistanceFromPointToPolygon(const FOPPoint& p, FOPPoint* pts, int n);
    static double GetDistanceBetweenPointAndRect(const FOPPoint& p, const FOPRect& r);
    static int HitTestLine(const CPoint& a, const CPoint& b, const CPoint& p, float tolerance);
    static int PointAtLine(CPoint p, CPoint a, CPoint b, int w, int h);
    // Drops the first of points when p and points[1] both lie within 2 of an
    // edge of other.
    static int ShortestLine(const FOPPoint& p, CArray<CPoint, CPoint>& points, CArray<CPoint, CPoint>* other);
    // Table coordinates are kept unrounded.
    static double XRoundValue(double v);

    // ---- Parallel curves, fillets, areas and distances to curves
    // The polyline moved sideways by distance with mitred joints; result is
    // new[]-allocated with count points, the caller deletes it with delete[].
    static void CreateParallelLine(POINT* points, int count, POINT*& result, int distance);
    // The same along the smooth curve through the points.
    static void CreateParallelSpline(POINT* points, int count, POINT*& result, int distance);
    // Arc of the given radius tangent to the lines p1p2 and p3p4: its centre
    // and end angles (degrees, y up). Nothing is written for parallel lines.
    static void Fillet(CPoint* p1, CPoint* p2, CPoint* p3, CPoint* p4, double radius,
                       CPoint* centre, double* angle1, double* angle2);
    static double CalculateArea(POINT* points, int count);
    static CString CalculateAngle(const FOPPoint& a, const FOPPoint& b, const FOPPoint& vertex);
    static double DistanceToLine(const CPoint* a, const CPoint* b, double lineWidth, const CPoint* point);
    static double DistanceToPolygon(const CPoint* points, int count, double lineWidth, const CPoint* point);
    static double DistanceToEllipse(const CPoint* centre, double width, double height, double lineWidth,
                                    const CPoint* point);
    static double DistanceToBezierSeg(const CPoint* p0, const CPoint* p1, const CPoint* p2, const CPoint* p3,
                                      int lineWidth, const CPoint* point);
    static void GetDirectionToPolygonPoint(POINT* points, int count, const CPoint* point, int& first, int& second);
    static CPoint GetNearToPolygonPoint(POINT* points, int count, const int& unclamped, double lineWidth,
                                        const CPoint* point);
    // Signed distance of point from the line ab.
    static double ComputeArcDistance(const FOPPoint& a, const FOPPoint& b, const FOPPoint& point);
    // Turn from start to end in radians, negative when clockwise.
    static double dogetSweep(double start, double end, int clockwise);
    // Centre of the circle through a, b and c; FALSE when there is none.
    static int FindCenterPoint(CPoint* centre, CPoint* a, CPoint* b, CPoint* c);
    static int IsRightHand(const CPoint* a, const CPoint* b, const CPoint* vertex);
    // Turn from angle a to angle b toward increasing angles, in [0, 2 pi).
    static double GetAngleDifference(double a, double b);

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

    // ---- Hit tests and clipping of curve polygons
    // Curve polygons take part flattened (10 steps per cubic), composite
    // ones as the set of their flattened members.

    static int HitTestSimplePolygon(const FOPSimplePolygon& polygon, const FOPPoint& point);
    // Even-odd over the members; 0 for an empty composite.
    static int HitTestSimplePolygon(const FOPSimpleCompositePolygon& polygon, const FOPPoint& point);
    static int RectHitSimplePolygon(const FOPSimplePolygon& polygon, const FOPRect& rect);
    static int RectHitSimplePolygon(const FOPSimpleCompositePolygon& polygon, const FOPRect& rect);
    static int RectHitPoints(const FOPSimplePolygon& polygon, const FOPRect& rect);
    static int RectHitPoints(const FOPSimpleCompositePolygon& polygon, const FOPRect& rect);
    // Appends every flattened edge the rectangle touches, of each member the
    // rectangle hits as a closed outline; always 1.
    static int RectHitSimplePolygonNew(const FOPSimpleCompositePolygon& polygon, const FOPRect& rect,
                                       CArray<FOP_LineObject, FOP_LineObject>& lines);
    // The pieces of the open polyline inside rect, as plain points; the
    // whole polygon when rect holds its bounds.
    static void IntersectPolygonWithRectangle(const FOPSimplePolygon& polygon, const FOPRect& rect,
                                              FOPSimpleCompositePolygon& out);
    static void IntersectPolyPolygonWithRectangle(const FOPSimpleCompositePolygon& polygon, const FOPRect& rect,
                                                  FOPSimpleCompositePolygon& out);

    // ---- Gradient fills
    // Straight, centre, corner, elliptical and slanted two-colour fills. The
    // routines that have an msimg32 form hand over to the renderer, which
    // falls back to the plain-GDI routine here.

    // vertical: c1 at the top to c2 at the bottom; else c2 left to c1 right.
    static void FillGradient(CDC* dc, const CRect& rect, COLORREF c1, COLORREF c2, int vertical);
    // Plain-GDI form of FillGradient in 64 bands.
    static void FillGradientExt(CDC* dc, const CRect& rect, const COLORREF& c1, const COLORREF& c2, int vertical);
    // vertical: c2 at the top to c1 at the bottom; else c1 left to c2 right.
    // Optional solid end bands in percent of the extent; above 100 together
    // the middle stays unpainted.
    static void FillGradient2(CDC* dc, CRect rect, const COLORREF& c1, const COLORREF& c2, int vertical,
                              int startPercent = 0, int endPercent = 0);
    // vertical: c2 at top and bottom, c1 in the middle; else c1 at the
    // sides, c2 in the middle.
    static void FillCenterGradient(CDC* dc, const CRect& rect, COLORREF c1, COLORREF c2, int vertical);
    static void FBFill4ColorsGradient(CDC* dc, CRect rect, COLORREF c1, COLORREF c2, COLORREF c3, COLORREF c4,
                                      int vertical, int percent);
    static void GradientCaption(CDC* dc, CRect* rect, int steps, COLORREF c1, COLORREF c2);
    // Angle in degrees. The plain forms draw bands running up to the left
    // (FillAngleGradient2) or up to the right (FillAngleGradientExt2).
    static void FillAngleGradient(CDC* dc, const CRect& rect, COLORREF c1, COLORREF c2, int angle);
    static void FillAngleGradient2(CDC* dc, const CRect& rect, COLORREF c1, COLORREF c2, int angle);
    static void FillAngleGradientExt(CDC* dc, const CRect& rect, COLORREF c1, COLORREF c2, int angle);
    static void FillAngleGradientExt2(CDC* dc, const CRect& rect, COLORREF c1, COLORREF c2, int angle);
    // Band form: types 1 to 4 put c1 along the edges of the bottom-right,
    // bottom-left, top-left and top-right corner, 5 along all edges, 6 as
    // ellipses (band form only), c2 toward the far side. The dispatcher may
    // draw the renderer's GradientFill form instead.
    static void FillVercorGradient(CDC* dc, const CRect& rect, COLORREF c1, COLORREF c2, UINT type);
    static void FillVercorGradientExt(CDC* dc, const CRect& rect, COLORREF c1, COLORREF c2, UINT type);
    static void FillNewAngleGradient(CDC* dc, const CRect& rect, const COLORREF& c1, const COLORREF& c2, int angle);
    // One of the brush gradient types 0 to 19, drawn in device pixels.
    static void FillGradientWithType(CDC* dc, CRect rect, COLORREF c1, COLORREF c2, int type, CRgn* clip);

    // ---- Multicolour, radial and described gradients
    // The multicolour fills run through the colours in one-pixel bands (the
    // radial ones in two-pixel rings) and leave a one-pixel frame of the
    // rectangle unpainted; fewer than two colours draw nothing. With bGamma
    // each channel c becomes (c / 255)^gamma * 255.
    static void MulticolorHorizontalGradient(HDC hDC, const RECT& rect, const COLORREF* colours, int count,
                                             BOOL bGamma, double gamma);
    static void MulticolorVerticalGradient(HDC hDC, const RECT& rect, const COLORREF* colours, int count,
                                           BOOL bGamma, double gamma);
    // Region forms: only the pixels of the region, no remainder strip.
    static void MulticolorHorizontalGradient(HDC hDC, HRGN hRgn, const COLORREF* colours, int count, BOOL bGamma,
                                             double gamma);
    static void MulticolorVerticalGradient(HDC hDC, HRGN hRgn, const COLORREF* colours, int count, BOOL bGamma,
                                           double gamma);
    // Rings from outer to inner through the DC's brush; bCircle keeps them
    // round, else they follow the rectangle's proportions.
    static void RadialGradient(HDC hDC, const RECT& rect, COLORREF outer, COLORREF inner, BOOL bCircle,
                               BOOL bGamma, double gamma);
    // colours[0] outermost. Two colours give RadialGradient with gamma 0.4.
    static void MulticolorRadialGradient(HDC hDC, const RECT& rect, const COLORREF* colours, int count,
                                         BOOL bCircle, BOOL bGamma, double gamma);
    // Split at percent of the width (height when vertical) into two
    // FillGradient2 fills, c1-c2 and c3-c4.
    static void FillTwoSegmentGradient(CDC* dc, CRect& rect, const COLORREF& c1, COLORREF c2, const COLORREF& c3,
                                       COLORREF c4, int vertical, int percent);
    // The described gradient as solid rotated polygons; a step count of 0
    // draws two steps.
    static void FOP_DrawComplexGradient(CDC* dc, const FOPRect& rect, const FOPGradient& gradient);

protected:
    // Linear and axial bands; concentric circles, ellipses, squares and
    // rectangles. A step count of 0 takes one from the extent.
    static void DoDrawLinearGradient(CDC* dc, FOPRect rect, FOPGradient gradient);
    static void DoDrawComplexGradient(CDC* dc, FOPRect rect, FOPGradient gradient);

public:

    // ---- Alpha painting, glass buttons and drop shadows
    // DIB pixels are 0xAARRGGBB words, rows bottom-up; 0xFFFFFFFF as a
    // colour means none.

    // Channels times percent / 100, each capped at 255.
    static COLORREF FBPixelAlpha(COLORREF c, int percent);
    // Per-channel factors; a factor above 1 also lifts a channel of 0.
    static COLORREF FBPixelAlpha(COLORREF c, double fRed, double fGreen, double fBlue);
    static COLORREF foMixColors(COLORREF c1, COLORREF c2, double t);

    // Positions: y counts rows from the top starting at 1.
    static void SetAlphaPixel(DWORD* bits, const CRect& rect, int x, int y, int percent, int depth);
    static void FBSetAlphaPixel(DWORD* bits, CRect rect, int x, int y, int percent, int depth, COLORREF tint,
                                int mirrored);
    // Writes nothing outside the buffer.
    static void FBSetPixel(DWORD* bits, int width, int height, int x, int y, COLORREF c);

    // percent -1 lightens toward the button highlight; blend mixes toward
    // a colour. Pixels of the transparent colour (within tolerance) stay.
    static BOOL FBHighlightRect(CDC* dc, CRect rect, int percent, COLORREF transparent, int tolerance,
                                COLORREF blend);
    static BOOL FBGrayRect(CDC* dc, CRect rect, int percent, COLORREF transparent, COLORREF disabled);
    static void FBDrawRect(CDC* dc, const CRect& rect, COLORREF fill, COLORREF border);
    // Anti-aliased; penStyle 1 to 4 leave dash gaps in the edge.
    static void FBDrawEllipse(CDC* dc, const CRect& rect, COLORREF fill, COLORREF border, int penStyle);
    // Premultiplies a 32-bit DIB section; FALSE for anything else.
    static BOOL PreAlpha(HBITMAP bitmap, BOOL checkFirst);
    // state 1 pressed, 64 hot, 2048 normal; other states draw nothing.
    static void DrawButtonGlassMode(CDC& dc, CRect rect, UINT state);
    // Soft shadow below and right of rect. With both save bitmaps holding
    // bitmaps it only draws them back; otherwise it fills the ones given.
    BOOL DrawShadow(CDC* dc, CRect rect, int depth, int outerPercent, int innerPercent, CBitmap* saveBottom,
                    CBitmap* saveRight);

    // ---- Bitmaps, icons, screenshots and OLE pictures
    // Every handle returned belongs to the caller.

    // A 32-bit image of the whole window (null: the application's main window).
    static BOOL DoGenScreenshot(CBitmap& bitmap, CWnd* window = nullptr);
    static void FOBitmapPrint(CDC* dc, HBITMAP bitmap, UINT bitsPerPixel, int x, int y, int cx, int cy);
    static BOOL GetBitmapFromImageList(CDC* dc, CSize size, CImageList* list, int image, CBitmap& bitmap);
    // Disabled (embossed) look of the source area; pixels of the source
    // DC's background colour stay background.
    static void DitherBlt(HDC dc, int x, int y, int cx, int cy, HBITMAP bitmap, int srcX, int srcY,
                          int backgroundColorIndex);
    // The same look; the caller's bitmap is the drawing surface and keeps
    // the final image.
    static void DitherBlt2(CDC* dc, int x, int y, int cx, int cy, CBitmap& bitmap, int srcX, int srcY,
                           COLORREF background);
    // Monochrome mask, white where the source has the transparent colour;
    // those pixels of the source turn black.
    static HBITMAP CreateBitmapMask(HBITMAP bitmap, DWORD width, DWORD height, COLORREF transparent);
    static void DrawTransparentBitmap(CDC* dc, CBitmap* bitmap, int x, int y, COLORREF transparent);
    static HICON CreateGrayscaleIcon(HICON icon);
    static HICON GenerateColorIcon(COLORREF colour);
    static HICON LoadIconFromFile(CString path, int index);
    // 16 x 16 checkerboard of the button-face and button-highlight colours.
    static HBITMAP GenLBDIB();
    // A bitmap resource with its black, greys and white turned into the
    // current button colours.
    static BOOL LoadSysColorBitmap(CBitmap& bitmap, const char* resourceName);
    // The BMP inside an OLE byte array as a packed DIB (or BMP file image
    // with keepFileHeader).
    static HGLOBAL LoadOleBitmap(const COleVariant& data, BOOL keepFileHeader);
    // mode 0 natural size, 1 stretched, 2 fitted keeping the aspect; align
    // 0x1 centre, 0x2 right, 0x4 middle, 0x8 bottom.
    static void DrawOleBitmap(CDC* dc, HGLOBAL dib, RECT* dest, int mode, UINT align, RECT* src = nullptr);

    // ---- Lit round backgrounds and bitmap utilities
    // The lit face of a button or gauge: a disc of radius r with a flat top
    // of radius r2, lit by a directional light (angles in degrees), its
    // corners kept and its middle repeated to fill size. background -1
    // keeps the device context's own pixels around the disc. A palette, if
    // given, receives the palette built on palette devices.
    static void FOP_DrawCoolBack(CDC* dc, CPoint position, CSize size, int r, int r2, COLORREF body,
                                 COLORREF highlight, float elevation, float azimuth, float intensity,
                                 int shininess, float specular, float diffuse, float ambient, CPalette* palette,
                                 COLORREF background);
    // Copy of the bitmap with its dark pixels in the colour; caller owns it.
    static CBitmap* GenMonochromeBitmap(CDC* dc, CBitmap* source, COLORREF& colour);
    // A DIB section from a block holding 92 bytes, then a bitmap-info
    // header, its colour table and the bits; caller owns it. Null when the
    // section cannot be made.
    static HBITMAP GenBitmapFromBinaryData(const BYTE* data);
    // The channel means, rounded toward the first colour.
    static COLORREF GetAverageColor(const COLORREF& a, const COLORREF& b);

    // ---- Seven-segment numbers
    // The value with two decimals as seven-segment digits of the rectangle's
    // height from its top-left corner, unlit bars outlined in light grey.
    // Digits advance by two thirds of the height; not clipped.
    static void DisplayNumber(CDC* dc, float value, FOPRect rect, const COLORREF& colour);

protected:
    // Packed DIB of the bitmap at the given depth, or null.
    static HGLOBAL FOBitmap2Dib(HBITMAP bitmap, UINT bitsPerPixel);

public:

    // ---- Colour arithmetic
    // Brightness (r*299 + g*587 + b*114) / 1000 below 143 / above 178.
    static BOOL IsDarkColor(COLORREF color);
    static BOOL IsLightColor(COLORREF color);
    // Shades in the HLS space; keepSaturation leaves the saturation alone.
    static COLORREF MakeColorLighter(COLORREF color, double ratio, int keepSaturation);
    static COLORREF MakeColorDarker(COLORREF color, double ratio, int keepSaturation);
    // A negative ratio turns one into the other.
    static COLORREF MakeLighter(COLORREF color, double ratio);
    static COLORREF MakeDarker(COLORREF color, double ratio);
    static COLORREF LightColor(COLORREF color);
    static COLORREF LightenColor(COLORREF color, double t);
    static COLORREF MixWithColor(COLORREF c1, COLORREF c2, double t);
    static COLORREF MakePale(COLORREF color, double lightness);
    static COLORREF GetRandomColor();

    // ---- Control parts and decorations

    static void DrawCheckMark(CDC* dc, int x, int y, COLORREF colour);
    static void DrawRadioDot(CDC* dc, int x, int y, COLORREF colour);
    // A radio dot when radio is given, else a check mark.
    static BOOL Draw3DCheckmark(CDC* dc, const CRect& rect, int selected, HBITMAP radio);
    static BOOL DrawXPCheckmark(CDC* dc, const CRect& rect, HBITMAP radio, COLORREF& colour);
    // A disc with a one-pixel soft edge blended into the fill inside and
    // into the existing pixels outside; drawn in the square of the width.
    static void DrawRadioEllipse(CDC* dc, const FOPRect& rect, COLORREF edge, COLORREF fill);
    // The library's own 15-by-15 radio button at the rectangle's corner.
    static void DrawRadioButton(CDC* dc, const FOPRect& rect, int state1, int state2, int enabled, int checked);
    // What the window's parent shows at the window's place; 0 when the
    // window or its parent is not a window (the bitmap is kept then).
    static int GetWndBitmap(CBitmap& bitmap, CWnd* window);
    static void DrawRadio(CDC* dc, CRect rect, int on, int themed);
    // FALSE for a null DC or an all-zero rectangle.
    static BOOL FocusRect(CDC* dc, CRect rect, int usePen, COLORREF colour, int penStyle, int penWidth, int edge);
    // Drawing it twice removes it.
    static void DrawXorRect(CDC* dc, CRect& rect);
    static void DrawShadeRect(CDC* dc, CRect& rect);
    // Drop-down triangle in the current pen and brush.
    static void DoDrawArrow(CDC* dc, const FOPRect& rect, const int& pressed);
    static void DrawEmbossed(CDC* dc, CImageList& images, int image, CPoint point, int colourMask);
    // Large slanted watermark text.
    static void DrawLogo(CDC* dc, const CRect& rect, const CString& text);
    // Rows of a multi-column list: columns separated by tabs.
    static void GetMaxColWidth(CDC* dc, const char* text, int columns, int* widths);
    static void MeasureHeight(const CString& text, UINT& height, int single, int skipFirst, int columns);
    static void DrawItem(CDC* dc, const CRect& rect, const CString& text, int single, int skipFirst, int columns,
                         int* columnRights, COLORREF lineColour, COLORREF backColour, COLORREF textColour);

    // ---- Path and polygon drawing
    // Point types are the platform's path types: 6 move-to, 2 line-to,
    // 4 Bezier-to (three points), with the close-figure bit 1.

    // Points of the DC's current path in two malloc blocks (free with free);
    // -1 with both pointers null on error, 0 for an empty path.
    static LONG GetPathPoints(CDC* dc, POINT** points, BYTE** types);
    // Strokes the DC's current path with PolyDraw.
    static void PolyDrawPath(CDC* dc);
    // Strokes the points, closing every figure; fills them instead while the
    // settings object's polygon-drawing flag is set.
    static void PolyDraw(CDC* dc, POINT* points, BYTE* types, int count);
    // Strokes the points; the last figure is closed only with closeLast.
    static void PolyDraw2(CDC* dc, POINT* points, BYTE* types, int count, const int& closeLast);
    // Fills the polygons, each closed, in one PolyPolygon call.
    static void DrawPolyPolygonNew(CDC* dc, DWORD polygonCount, const DWORD* pointCounts,
                                   const fopPointExt** polygons);
    static void FODrawPolyPolygonNew(CDC* dc, const FOPPolyPolygon& polygons);
    // Tile size and the offset of the first tile of a bitmap fill of rect.
    static void DoCalcBmpFillSizes(FOPSize& offset, FOPSize& size, const FOPRect& rect, CFOBitmap* bitmap,
                                   const FOPSize& absoluteSize, const FOPSize& percentSize,
                                   const FOPSize& offsetPercent, int absolute, int tile, int stretch,
                                   FO_RECT_POINT reference);

    // ---- Text and fonts
    // Text is in the ANSI code page; scanning steps by whole characters.
    // Words are separated by space, carriage return and line feed.

    // Extent of the first count bytes (all of them for 0), measured on the
    // attribute handle; 20 x 10 without one.
    static CSize FGetTextExtent(CDC* dc, const CString& text, const int& count);
    // Widest line by lines x line height; maxWidth limits lines when wrap is on.
    static CSize GetTextDimension(CDC* dc, const char* text, int wrap, int maxWidth);
    // style: 1 bold, 2 italic, 4 underline, 8 strike-out; size >= 0 in points,
    // below 0 a logical height; angle in degrees. The caller deletes the font.
    static HFONT GenFontHandle(HDC dc, LOGFONT* logFont, const char* faceName, int size, int style, int angle);
    // The DC's face, sized so that the text fills the rectangle's width.
    static HFONT CreateAutoSizeFont(HDC dc, const CRect& rect, const char* text);
    // length -1: up to the zero. Ends the last visible line with an ellipsis
    // when text remains. Returns 0.
    static int DrawMultiLineTextWithEllipse(CDC* dc, const char* text, int length, const CRect& rect, UINT format,
                                            RECT* clip = nullptr);
    // DrawText after fitting the text to the rectangle; TRUE when it did not fit.
    static int DoDrawText(CDC* dc, CString text, CRect rect, UINT format, RECT* clip = nullptr, int noFit = 0);
    // Aligns text that the DC's font draws rotated by orientation tenths of a degree.
    static int DrawRotateText(CDC* dc, const char* text, int length, CRect rect, UINT format, long orientation,
                              RECT* clip = nullptr);
    // Rotates (x, y) about (cx, cy) by angle tenths of a degree, screen-up sense.
    static void GetTextRotatePos(long cx, long cy, long& x, long& y, int angle);
    // Appends the text's lines; returns how many.
    static int CreateTextArray(CString text, CStringArray& lines);
    // Convert into a new buffer in out (free with delete[]); out stays
    // untouched when the result is 0 or 1 (UTF8ToString) or 0 (StringToUTF8).
    static int UTF8ToString(const char* utf8, char*& out, int length);
    static int StringToUTF8(const char* text, char*& out, int length);

    // ---- Paper sizes, units and device resolution
    // Portrait size of a paper kind: 1/100 mm for unit 0, twips otherwise.
    static CSize GetPaperSize(FO_PAPER paper, FOP_UNIT unit);
    static CString GetPaperName(FO_PAPER paper);
    // Paper-format number 0 to 8 of a size in 1/100 mm; 8 for none.
    static unsigned short GetPaperFormat(long width, long height);
    static CSize& Swap(CSize& size);
    static CSize& LandscapeSwap(CSize& size);
    static int GetLogPoint(const int& points, CDC* pDC, int vertical);
    static int GetPointFromLog(const int& logical, CDC* pDC, int vertical);
    // Pixels per inch; 600 by 600 for a device that reports none.
    static void GetResolution(CDC* pDC, long& x, long& y);
    static void GetCorrectDeviceCap(HDC hDC, long& x, long& y);
    static int IsAxisInvert(const CDC& dc);
protected:
    static long TwipsTo100sMM(long twips);
    static CSize ConvertTo100sMM(CSize& size);
    static long LogicToLogic(long value, FOP_UNIT from, FOP_UNIT to);
public:

    // ---- Files, folders and system utilities
    // Paths: backslash and slash both separate components.
    static CString XGetPath(const CString& path, int keepDrive);
    static CString XGetFileName(const CString& path);
    static CString XGetExtension(const CString& path);
    static CString XGetBaseFileName(const CString& path);
    static CString FindExtension(const CString& path);
    static void SplitPath(CString path, CString& folder, CString& name);
    static FO_IMAGETYPE FindType(const CString& extension);
    static CString CalcUniqueId(CString& id);
    static CString RandomString(int, int);

    static int DirectoryExists(const CString& path);
    static int FODirectoryExists(const CString& path);
    static int XFileExists(CString path);
    static int FOMakeDirectory(const CString& path);
    static int XFOPMakeDirectory(const CString& path);
    static int FOMakePath(const CString& path);
    static int XDeleteFile(const CString& path);
    static int RenameFile(const CString& from, const CString& to);
    static int EmptyDirectory(CString& folder);
    static void GetFileFolders(const CString& folder, CStringArray* result, int files);
    static void GetFilesByType(CStringList& result, CString pattern);
    static bool CopyDirAndFiles(CString from, CString to);
    static void SortStringArray(CStringArray& strings, int descending);
    static int GetObjectIndex(const CObList& list, CObject* object);
    // List boxes as files of fixed-size records, one per item.
    static void SaveList(CListBox& list, CString path, int, int recordSize);
    static void LoadList(CListBox& list, CString path, int maxItems, int recordSize);

    // Runs the program associated with file; -1 when it cannot. Callers
    // check where file and parameters came from.
    static unsigned long Execute(const CString& file, const CString& parameters, const CString& folder, int wait);
    static unsigned int GetWheelMouseScrollLines();
    static void MessageBoxExt(CString text, unsigned int type);
    static void DelayMinSeconds(double milliseconds);
    static int IsOutsideApplication(const CPoint& point);

    static CRect GetDesktopRect(HWND window);
    static CRect GetMonitorWorkRect(CPoint point);
    static CRect GetMonitorRectangle();
    static void GetMonitorWorkArea(const int& full, RECT* result, const RECT* nearRect);
    static int LimitToWorkArea(CPoint& point, const CRect& area);
    static void SnapInsertPos(CPoint& point, const CSize& size, const CRect& area);
    static void DoCheckInsertPos(FOPPoint& point, const FOPSize& size, const FOPRect& area);
    static int BeShearDir(const int& handle);

    static void GenerateLineStyle(int width, int style, unsigned long* pattern, int& count);
protected:
    static unsigned int ReadWheelScrollLines();
public:

    // ---- String utilities
    static CString FloatToCStr(double value, int decimals);
    static void TrimMnemonics(CString& text);
    // Replaces until no occurrence is left, also those that replacements form.
    static CString ReplaceString(CString& text, CString find, CString replacement);
    static CString foReplaceString(CString& text, CString find, CString replacement);
    static void GetProductString1(CString& text);
    static void GetProductString2(CString& text);
    static void GetProductString3(CString& text);
    // Orders names that carry a number by that number.
    static int CompareVars(CString first, CString second);
    static CString GetStringAfterSeperator(CString text, CString separator);
    static void TakeFractionStr(const FOPFraction& fraction, CString& text, int noPercentSign);
    static void ConvertToBasicFlags(const unsigned char* types, unsigned char* flags, int count);

    // ---- Spline curve routines
    // Result arrays are new[]-allocated for the caller, who deletes them with
    // delete[].

    // Hermite curve through every point, 11 steps per segment; the two
    // corners of the bounds when they are flat.
    static void GenSplinePoints(POINT* points, int count, POINT*& result, int& resultCount);
    // The B-spline of 100 samples for 4 points or more, the interpolating
    // spline for 2 or 3; result is untouched when resultCount is 0.
    static void GenSplinePointsCAD(POINT* points, int count, POINT*& result, int& resultCount);
    // Appends 100 samples of the cubic B-spline; open or periodic knots.
    static void DoGenSpline(POINT* points, int count, CArray<CPoint, CPoint>& result, const int& periodic);
    // Natural cubic spline y(x) through source points 0 .. intervals, written
    // to result points 0 .. intervals * steps.
    static void FOPCubicSpline(FOPSimplePolygon& source, int intervals, int steps, FOPSimplePolygon& result);

    // ---- Positions along polylines and joining of curve polygons
    // Walks add segment lengths truncated to whole units; totals are exact.

    // Sum of the exact distances between consecutive points.
    static double CalcLineLength(POINT* points, int count);
    // The point at percent of the length; segment receives the index of the
    // segment holding it (-1 when there are no points).
    static CPoint GetPolyPointByPercent(POINT* points, int count, int& segment, double percent);
    // Percentage of the length at which point, lying on segment, sits.
    static double GetPolyPointPercent(POINT* points, int count, int segment, const CPoint& point);
    // The segment nearest to point (nearest != 0) or the first passing within
    // one unit of it; -1 when none.
    static int GetPointOnPoly(CArray<CPoint, CPoint>* points, const CPoint& point, const int& nearest);
    static int GetPointOnPoly2(POINT* points, int count, const CPoint& point, const int& nearest);
    static FOPPoint GetPercentPoint(const FOPPoint& from, const FOPPoint& to, const double& fraction);
    // Appends copies of every member of source to target.
    static void MergeCompositePoly(FOPSimpleCompositePolygon& target, const FOPSimpleCompositePolygon& source);
    // Replaces the members by one chain, each member joined at the chain's
    // nearer end (Manhattan distance); a joint point within tolerance of the
    // chain's end is dropped. Nothing changes when the chain would reach
    // 65521 points.
    static void DoCombineToPoly(FOPSimpleCompositePolygon& polygon, long tolerance);

    // ---- Glyph outlines
    // Outlines in logical units of the current font, y down, baseline at 0;
    // cubic pieces are marked by point flags (2 for a control point).

    // One polygon per contour of the glyph; TRUE also for a glyph without an
    // outline (the result is then empty).
    static int GetGlyphOutlineA(CDC* dc, long character, FOPPolyPolygon& outline);
    // The black box relative to the glyph origin. Bit 28 of code set: a
    // character code in the low 24 bits; clear: a glyph index.
    static int GetGlyphBoundRect(HDC dc, long code, FOPRect& box);
    // Appends the outlines of text laid out from x = 0, one composite
    // polygon per character with contours; TRUE when every glyph was read.
    static int GetOutline(CDC* dc, const CString& text, FOPSimpleCompositePolygon& outline, const int& height,
                          const CString& faceName, const int& bold, const int& italic);

    // ---- Arc services of segments, splines and arc commands

    // Whether angle a (radians, [0, 2 pi)) lies on the arc from s to e,
    // which runs toward decreasing angles when flag is true; ends included
    // within 1e-12, equal ends giving the full circle.
    static bool IsAngleBetween(double a, double s, double e, bool flag);
    // The elliptic arc inscribed in rc from fStart over fSweep degrees
    // (counter-clockwise on the screen, limited to +-360) in cubic pieces of
    // at most a quarter turn: returns the start point and writes control,
    // control, end per piece to pts (at most 12), their number to *pCount;
    // (0, 0) and no points for an empty rc. The whole ellipse (0 over 360)
    // starts at the right middle and runs through the bottom.
    static FOPPoint GenCurvesOfArc(const FOPRect& rc, double fStart, double fSweep, FOPPoint* pts, int* pCount);
    // The middle point turned about centre by half the summed turns of a to
    // *newA and of b to *newB (a null new end has not moved), into *out.
    // FALSE when the turn is not finite.
    static int ComputeArcMiddlePoint(const FOPPoint& a, const FOPPoint& b, const FOPPoint& centre, FOPPoint& middle,
                                     const FOPPoint* newA, const FOPPoint* newB, FOPPoint* out);
    // out becomes the circular arc between p0 and p1 on the side of pm (a
    // pie when nMode is not 0); centre receives the circle's centre. Points
    // on one line give the chord p0-p1; three equal points leave out alone.
    static void GenPolyArcWith3Points(FOPPoint* p0, FOPPoint* p1, FOPPoint* pm, FOPSimplePolygon* out,
                                      FOPPoint& centre, const int& nMode = 0);
    // Replaces out by the start, about one point per unit of the control
    // polygon's length, and the rounded end.
    static void fopCreateBezierPoints(const FOPFloat& start, const FOPBezierSegment& seg,
                                      CArray<FOPFloat, FOPFloat>& out);

    // ---- SVG output of point lists (least form, CFODrawHelper_SvgPoly.cpp)
    // Appends one polyline element: stroked in crLine with butt caps and
    // mitre joins, filled in crFill at full opacity; nothing for count < 1.
    static void SVG_Poly(CString& out, POINT* points, int count, COLORREF crLine, COLORREF crFill, int lineWidth,
                         const int& flag);
    // One rect, ellipse (in the rectangle) or line element with the same
    // stroke; a transparent flag other than 0 leaves the figure unfilled.
    static void SVG_Rect(CString& out, const CRect& rc, COLORREF crLine, COLORREF crFill, int lineWidth,
                         const int& bTransparent);
    static void SVG_Ellipse(CString& out, const CRect& rc, COLORREF crLine, COLORREF crFill, int lineWidth,
                            const int& bTransparent);
    static void SVG_Line(CString& out, const CPoint& from, const CPoint& to, COLORREF crLine, int lineWidth);

    // ---- Transforms of rectangles and polygons

    // Snaps the step ref -> point to the horizontal, the vertical or, in
    // between, a 45-degree diagonal; with bigger the diagonal takes the
    // larger extent, else the smaller.
    static void MakeLargeUpRight(const CPoint& ref, CPoint& point, int bigger);
    // Makes the step ref -> point diagonal, never snapping to the axes.
    static void MakeSmallUpRight(const CPoint& ref, CPoint& point, int bigger);
    // Handles 0 .. 7 clockwise from the top-left corner; any other number
    // gives the centre (halved toward zero).
    static CPoint GetControlPoint(const CRect& rc, const int& nHandle);
    // The fixed point of a shear dragged at a middle handle: the opposite
    // middle handle, else the centre. pt plays no part.
    static CPoint GetShearOriginPoint(const CRect& rc, const int& nHandle, const CPoint& pt);
    // Scales the edges about ref; a fraction over 0 counts as its numerator
    // (over -1 when negative) and widens an empty extent by one. Without
    // bKeep the result is normalised.
    static void ResizeRect(FOPRect& rc, const FOPPoint& ref, const FOPFraction& fx, const FOPFraction& fy,
                           int bKeep);
    static void MoveRect(FOPRect& rc, const FOPSize& size);
    // Normalises rc when bKeep is 0; the line a-b plays no part.
    static void MirrorRect(FOPRect& rc, const FOPPoint& a, const FOPPoint& b, int bKeep);

    // Each applies the point transform of the same family to every point.
    static void MovePolygon(FOPPolygon& poly, const FOPSize& size);
    static void MovePolygon(FOPPolyPolygon& poly, const FOPSize& size);
    static void ResizePolygon(FOPPolygon& poly, const FOPPoint& ref, const FOPFraction& fx, const FOPFraction& fy);
    static void ResizePolygon(FOPPolyPolygon& poly, const FOPPoint& ref, const FOPFraction& fx,
                              const FOPFraction& fy);
    static void RotatePolygon(FOPPolygon& poly, const FOPPoint& centre, double sine, double cosine);
    static void RotatePolygon(FOPPolyPolygon& poly, const FOPPoint& centre, double sine, double cosine);
    static void MirrorPolygon(FOPPolygon& poly, const FOPPoint& a, const FOPPoint& b);
    static void MirrorPolygon(FOPPolyPolygon& poly, const FOPPoint& a, const FOPPoint& b);
    static void ShearPolygon(FOPPolygon& poly, const FOPPoint& ref, double tangent, int vertical);
    static void ShearPolygon(FOPPolyPolygon& poly, const FOPPoint& ref, double tangent, int vertical);

    // Composite curve polygons: every point of every member, control points
    // included.
    static void MoveSimplePolygon(FOPSimpleCompositePolygon& poly, const FOPSize& size);
    static void ResizeSimplePolygon(FOPSimpleCompositePolygon& poly, const FOPPoint& ref, const FOPFraction& fx,
                                    const FOPFraction& fy);
    static void RotateSimplePolygon(FOPSimpleCompositePolygon& poly, const FOPPoint& centre, double sine,
                                    double cosine);
    static void MirrorSimplePolygon(FOPSimpleCompositePolygon& poly, const FOPPoint& a, const FOPPoint& b);
    static void ShearSimplePolygon(FOPSimpleCompositePolygon& poly, const FOPPoint& ref, double tangent,
                                   int vertical);
    // The bends below on every member.
    static void DoBendRotatePoly(FOPSimpleCompositePolygon& poly, const FOPPoint& c, const FOPPoint& r, int vertical);
    static void DoBendSlantPoly(FOPSimpleCompositePolygon& poly, const FOPPoint& c, const FOPPoint& r, int vertical);
    static void DoBendStretchPoly(FOPSimpleCompositePolygon& poly, const FOPPoint& c, const FOPPoint& r, int vertical,
                                  const FOPRect& bound);

    // ---- Transforms of curve polygons and point lists, and bends
    // Control points are transformed like every other point. The point
    // array forms do nothing for a null array or a count <= 0.
    static void MoveSimplePolygon(FOPSimplePolygon& poly, const FOPSize& size);
    static void ResizeSimplePolygon(FOPSimplePolygon& poly, const FOPPoint& ref, const FOPFraction& fx,
                                    const FOPFraction& fy);
    static void RotateSimplePolygon(FOPSimplePolygon& poly, const FOPPoint& centre, double sine, double cosine);
    static void MirrorSimplePolygon(FOPSimplePolygon& poly, const FOPPoint& a, const FOPPoint& b);
    static void ShearSimplePolygon(FOPSimplePolygon& poly, const FOPPoint& ref, double tangent, int vertical);
    static void RotatePolygon(CPoint* points, int count, const CPoint& centre, double sine, double cosine);
    static void RotatePolygon(CArray<CPoint, CPoint>& points, const CPoint& centre, double sine, double cosine);
    static void MirrorPolygon(CPoint* points, int count, const CPoint& a, const CPoint& b);
    static void MirrorPolygon(CArray<CPoint, CPoint>& points, const CPoint& a, const CPoint& b);

    // Bends lay a band around the circle of centre c and radii r: with
    // vertical 0 positions along x become angles (radians, r.x units a
    // radian), otherwise positions along y (r.y units a radian). A radius of
    // 0 where a routine divides by it leaves the points as they were and
    // answers angle 0, sine 0 and cosine 1.

    // The angle of p's position along the band; p moves onto the centre line.
    static double GetBendAngle(FOPPoint& p, const FOPPoint& c, const FOPPoint& r, int vertical);
    // Turns the anchor p about c by its bend angle; the controls keep their
    // offsets along the band, scaled by their distance from the centre.
    static double DoBendRotateXPoint(FOPPoint& p, FOPPoint* pPrevCtrl, FOPPoint* pNextCtrl, const FOPPoint& c,
                                     const FOPPoint& r, double& sine, double& cosine, int vertical);
    // As the rotation, but every point keeps its distance across the band
    // from the line at one radius from the centre.
    static double DoBendSlantXPoint(FOPPoint& p, FOPPoint* pPrevCtrl, FOPPoint* pNextCtrl, const FOPPoint& c,
                                    const FOPPoint& r, double& sine, double& cosine, int vertical);
    // The slant, then (horizontal bends only) the anchor's displacement
    // across the band scaled by its relative height in bound. Returns 0.
    static double DoBendStretchXPoint(FOPPoint& p, FOPPoint* pPrevCtrl, FOPPoint* pNextCtrl, const FOPPoint& c,
                                      const FOPPoint& r, double& sine, double& cosine, int vertical, FOPRect bound);
    // The point routine on every on-curve point with the controls beside it.
    static void DoBendRotatePoly(FOPSimplePolygon& poly, const FOPPoint& c, const FOPPoint& r, int vertical);
    static void DoBendSlantPoly(FOPSimplePolygon& poly, const FOPPoint& c, const FOPPoint& r, int vertical);
    static void DoBendStretchPoly(FOPSimplePolygon& poly, const FOPPoint& c, const FOPPoint& r, int vertical,
                                  const FOPRect& bound);
    // ---- Orthogonal polylines, segment crossings and point-list measures
    // Integer logical coordinates, y down; results rounded half away from
    // zero. Empty or null lists count as orthogonal and have length 0.

    static int IsOrthogonalLine(POINT* points, const int& count);
    static int IsOrthogonalPoints(POINT* points, int count);
    static int IsOrthogonalPoints2(CArray<CPoint, CPoint>* points);
    // a, c and b on one vertical, else on one horizontal.
    static int CheckOrthogonalLine(const FOPPoint& a, const FOPPoint& b, const FOPPoint& c);
    static void RemoveDupPoints(FOPointsArray& points);
    // Drops the middle point of every triple whose outer points share x or y,
    // spikes included.
    static void MergeSameLinePoints(FOPointsArray& points);
    // Runs of points within tolerance of the run's first x (then y) collapse
    // to their two ends on one common coordinate; then MergeSameLinePoints.
    static void MergeDuplicateLineSegmentsF(FOPointsArray& points, float tolerance);

    // Vertical against horizontal, ends excluded; out (0, 0) when none.
    static int GetOrthoSegmentIntersection(CPoint a1, CPoint a2, CPoint b1, CPoint b2, CPoint& out);
    // Exactly vertical against exactly horizontal, ends included.
    static int GetOrthogonalIntersect(const FOPPoint& a1, const FOPPoint& a2, const FOPPoint& b1,
                                      const FOPPoint& b2, FOPPoint& out);
    // Crossing of two segments; with a tolerance above 0 a crossing within
    // half of it of an end point does not count.
    static int CheckLineSegmentIntersect(const FOPPoint& a1, const FOPPoint& a2, const FOPPoint& b1,
                                         const FOPPoint& b2, const float& tolerance, FOPPoint& out);
    // Against the rectangle shrunk by one unit: an end inside, or an axis
    // parallel segment crossing an edge. Diagonals only by their ends.
    static int RectIntersectsWithLineSegment(FOPRect rect, const FOPPoint& a, const FOPPoint& b);

    static double CalcLineLength2(CArray<CPoint, CPoint>* points);
    // Radians in [0, 2 pi), from +x toward +y; equal points give 3 pi / 2.
    static double FOPLineAngle(const FOPPoint& from, const FOPPoint& to);
    // The point offset back from to towards from; from when they are equal.
    static FOPPoint GetPointByOffset(const FOPPoint& from, const FOPPoint& to, float offset);
    static FOPFloat XGetPointByOffset(const FOPFloat& from, const FOPFloat& to, float offset);
    static FOPPoint GetPointOnSegment(FOPPoint a, FOPPoint b, double t);
    // Angle at b between the rays to a and to c, signed by the turn a, b, c.
    static double GetLineAngle(FOPPoint a, FOPPoint b, FOPPoint c);
    static FOPPoint GetLineProjectionPoint(const FOPPoint& p, const FOPPoint& a, const FOPPoint& b);
    // Distance from the infinite line ab; 10 when a equals b.
    static float ShortestDistance(const FOPPoint& a, const FOPPoint& b, const FOPPoint& p);
    // Subtract the offset from every point.
    static void OffsetAllPoints(POINT* points, int count, const FOPPoint& offset);
    static void XOffsetAllPoints(FOPFloat* points, int count, const FOPFloat& offset);
    static void ConvertToArray(POINT* points, int count, CArray<CPoint, CPoint>* out);
    // Top, right, bottom, left corners of the diamond; halves truncated.
    static void GenRhomb(POINT* out, const FOPPoint& centre, const FOPSize& size);

    static int IsTwoPointsNear(const FOPPoint& a, const FOPPoint& b, double tolerance);
    static int CheckMinMoved(const FOPPoint& a, const FOPPoint& b, const int& minimum);
    // Within 2 units of the segment ab; 0 when a equals b.
    static int IsPointOnLine(const FOPPoint& p, const FOPPoint& a, const FOPPoint& b);
    static int IsThreePointsClockwise(const FOPPoint& a, const FOPPoint& b, const FOPPoint& c);

    static int IsApprox(float a, float b);
    // Equal to four decimals inside +-21473, exactly equal outside.
    static int CompareDouble(double a, double b);
    static int FindGCD(int a, int b);
    // The maximum must differ from the minimum.
    static float ConvertHorzValueToPosition(float value, float minimum, float maximum, const CRect& rect);
    static float ConvertVertValueToPosition(float value, float minimum, float maximum, const CRect& rect);
    // Maps the point from one rectangle onto the other; unchanged when they
    // are equal or either has no width or height.
    static void RepositionPoint(CPoint& point, const CRect& from, const CRect& to);

    // ---- Arc point lists, tangents and angle comparisons
    // Radians counter-clockwise with y up: the point at angle a about c is
    // (c.x + r cos a, c.y - r sin a).

    // Appends the start point, a point every step and the end point; nothing
    // for a radius below 1e-6.
    static void CreateArc(CArray<CPoint, CPoint>& out, const FOPPoint& centre, double radius, double start,
                          double end, int clockwise);
    // Empties out first; nothing for a radius of 1.4 or less.
    static void FOPCreateArc(CArray<CPoint, CPoint>* out, const FOPPoint& centre, double radius, double start,
                             double end, int clockwise);
    // The quarter ellipse from a to b: its rectangle and angles in degrees.
    static void ArcFromPoints(const FOPPoint& a, const FOPPoint& b, FOPRect& rect, float& start, float& sweep);
    // Points of the rectangle's ellipse at start and start + sweep (degrees).
    static void FindPointWithAngle(const FOPRect& rect, int start, int sweep, FOPPoint& first, FOPPoint& second);
    // Tangent from p to the ellipse about centre whose major axis runs along
    // axis: the one of the two nearer to pick, from the touching point to p.
    // Null when p lies inside. The caller deletes the line.
    static FOPLine* CreateTangentFromPointToCircle(const FOPPoint& pick, const FOPPoint& p, const FOPPoint& centre,
                                                   const FOPPoint& axis, const double& major, const double& minor);
    // The outer or inner common tangent nearest to pick; null when none.
    static FOPLine* CreateTangentFromTwoCircle(const FOPPoint& pick, const FOPPoint& centre1, double radius1,
                                               const FOPPoint& centre2, double radius2);
    // Into [0, 2 pi]; 2 pi itself stays.
    static double CorrectAngle(double angle);
    // Not upside down: within a quarter turn (plus 0.001) of pointing right.
    static bool IsAngleReadable(double angle);
    // Turned by pi when the readability differs from flag; *turned says so.
    static double MakeAngleReadable(double angle, bool flag, bool* turned);
    static bool IsSameDirection(double a1, double a2, double tolerance);
    static bool CmpDouble(double a, double b, double tolerance);
    static double Convert_rad2gra(double radians);
    // Degrees in, radians out; the value is clamped to the range.
    static float ConvertValueToAngle(float value, float minimum, float maximum, float minAngle, float maxAngle);

    // ---- Gauge outlines and geometry regions

    // Sector outline of a gauge face with a 17.5-unit margin (5 more for the
    // outer border, inner 0), from start to end degrees; a span of 175
    // degrees or more ends with the arc, else with a line to the hub. A
    // geometry that already holds segments is left alone.
    static void CreateGaugeShape(const FOPPoint& centre, double radius, FOPComplexGeometry& geometry, int inner,
                                 double start, double end);
    // The same with the hub 70 units higher.
    static void CreateGaugeShape2(const FOPPoint& centre, double radius, FOPComplexGeometry& geometry, int inner,
                                  double start, double end);
    // Alternate-fill region of the flattened geometry (arcs unrotated); null
    // for no segments or an arc with a zero radius. The caller deletes it.
    static HRGN CreateGeometry(const FOPComplexGeometry& geometry);
    // Centre of the elliptic arc from start to end; rx, ry receive the radii
    // used (enlarged to reach, flag then 0), 0 for non-positive radii.
    static FOPPoint FOP_GetArcCenter(const FOPPoint& start, const FOPSize& radii, int flag1, int flag2,
                                     const FOPPoint& end, int& flag, double& rx, double& ry);

    // ---- Bounded string copies, fitted texts, unique names, window classes
    // Sizes are destination capacities in bytes: nothing is written past
    // them, the result stays terminated, a source that does not fit is cut
    // (never inside a double-byte character).

    static void tcscpy(char* dest, size_t size, const char* source);
    static void tcscat(char* dest, size_t size, const char* source);
    // Pads with zeros up to count as the C library does, within size.
    static void strncpy(char* dest, size_t size, const char* source, size_t count);
    static void tcsncat(char* dest, size_t size, const char* source, size_t count);
    // The runtime's _fcvt; the text lives in its per-thread buffer.
    static char* fcvt(double value, int digits, int* decimal, int* sign);
    // Equal after lower-casing and trimming both.
    static int IsTwoStringEq(const CString& a, const CString& b);
    // Bold font of the DC's face, as tall as lets the text fill the
    // rectangle's width, never taller than the rectangle. The caller deletes it.
    static HFONT GenAutoSizeFont(CDC* dc, const CRect& rect, const CString& text);
    // The text cut to the width, followed by a space when cut.
    static CString MakeTextWithEllipsis(CDC* dc, CString text, int width);
    // The text cut in the middle with "..." when longer than length.
    static CString GetTextWithLength(const CString& text, int length);
    // First name base1, base2, ... under folder (which ends with a
    // separator) taken by nothing. The name is free only when checked and is
    // easy to guess: callers create with a fail-if-exists call and retry,
    // and never use it for private temporary files.
    static CString GetUniqueFolderName(const CString& folder, const CString& base);
    static CString GetUniqueFileName(const CString& folder, const CString& base, const CString& extension);
    static int RegWndClass(HINSTANCE instance, LPCTSTR className, UINT style, HICON icon, HBRUSH background);
    // Lets the printer driver complete the device mode in place; 0 when the
    // handle, the printer or the mode's size does not do.
    static int FixDevMode(HGLOBAL devMode);
    // The window printed into an enhanced metafile of cx x cy pixels; the
    // caller deletes it.
    static HENHMETAFILE CreateMetaFileWithControl(CWnd* wnd, CSize size);

    // ---- Bounded formatting
    // printf into at most size - 1 characters and a terminator; returns the
    // characters written.
    static int sprintf(char* buffer, UINT size, LPCSTR format, ...);
};

// Angle functions of the curve code.
MVX_API double FOPAtan2(double x, double y);
MVX_API double FOPNormalizeRadians(double a);
MVX_API double FOPNormalizeDegrees(double a);

// CFODrawHelper::GetPointFromLog of the same arguments: the point size of a
// logical font height.
MVX_API int FOGetPointFromLog(const int& nLogical, CDC* pDC, int nVertical);
