#pragma once
// Static drawing and plane-geometry routines of the library. The class has
// no data; its routines are spread over CFODrawHelper_<Topic>.cpp sources.

#include "framework/CObject.h"
#include "framework/CRect.h"
#include "framework/CString.h"

class CDC;
class CBitmap;
class FOPPoint;
class FOPRect;
class FOPFloat;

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

// Angle functions of the curve code.
MVX_API double FOPAtan2(double x, double y);
MVX_API double FOPNormalizeRadians(double a);
MVX_API double FOPNormalizeDegrees(double a);
