#pragma once
// Curve polygon: integer points, each with a one-byte flag that says whether
// it lies on the outline or is a control point of a cubic bezier segment.
//
// Segment rule, shared by every walker of the outline: from point i (last
// index L), when i + 3 <= L and point i + 1 is a control point, points
// i .. i + 3 form a cubic and the walk goes on at i + 3; otherwise points i
// and i + 1 form a straight segment and the walk goes on at i + 1. A closed
// outline repeats its first point as its last; nothing else marks it closed.
//
// The points live in a reference-counted block that copies share; every
// changing member first takes a copy of its own (copy on write), except the
// in-place writers SetPointAt, ChangePoint, SetFlagAt and Close(n).

#include "framework/CObject.h"
#include "geometry/FOPPoint.h"
#include "geometry/FOPRect.h"

class CArchive;
class CString;
class CDC;
class FOPPolygon;
class FOPSplineGeometry;
class FOPComplexGeometry;
class CFOPathShape;
class CFOPMarkList;
template <class TYPE, class ARG_TYPE> class CArray;

enum FOPSimplePolyFlags
{
    FOP_POLY_NORMAL = 0,     // corner point on the outline
    FOP_POLY_SMOOTH = 1,     // smooth join: both control points on one line
    FOP_POLY_CONTROL = 2,    // control point of a cubic, off the outline
    FOP_POLY_SYMMETRIC = 3   // smooth join with mirrored control points
};

// Flags of a bezier chain start, control, control, start, ... of n points:
// the points between cubics are smooth joins, a trailing rest is plain.
inline void FOPSetBezierChainFlags(unsigned char* flags, int n)
{
    for (int i = 0; i < n; i++)
        flags[i] = FOP_POLY_NORMAL;
    for (int j = 0; j < (n - 1) / 3; j++) {
        flags[3 * j] = FOP_POLY_SMOOTH;
        flags[3 * j + 1] = FOP_POLY_CONTROL;
        flags[3 * j + 2] = FOP_POLY_CONTROL;
    }
}

// Most points that loading, SetPointAndFlag and flattening keep.
constexpr int FOP_SIMPLEPOLY_MAX = 65520;

// One segment of the outline as handed out by GetSegment.
class MVX_API FOPSegment
{
public:
    enum FOP_SEG_TYPE { FOP_SEG_LINE = 0, FOP_SEG_BEZIER = 1 };

    // The type is left for the caller to set.
    FOPSegment() : m_nType(FOP_SEG_LINE) {}
    FOPSegment(const FOPPoint& start, const FOPPoint& end, FOP_SEG_TYPE type)
        : m_ptStart(start), m_ptEnd(end), m_nType(type)
    {
    }
    FOPSegment(const FOPSegment& other) = default;
    FOPSegment& operator=(const FOPSegment& other) = default;
    virtual ~FOPSegment() {}

    void SetPoint(const FOPPoint& p) { m_ptStart = p; }
    const FOPPoint& GetPoint() const { return m_ptStart; }
    void SetControlPoint1(const FOPPoint& p) { m_ptCtrl1 = p; m_nType = FOP_SEG_BEZIER; }
    void SetControlPoint2(const FOPPoint& p) { m_ptCtrl2 = p; m_nType = FOP_SEG_BEZIER; }
    const FOPPoint& GetControlPoint1() const { return m_ptCtrl1; }
    const FOPPoint& GetControlPoint2() const { return m_ptCtrl2; }
    void SetEndPoint(const FOPPoint& p) { m_ptEnd = p; }
    const FOPPoint& GetEndPoint() const { return m_ptEnd; }
    void SetSegType(FOP_SEG_TYPE t) { m_nType = t; }
    FOP_SEG_TYPE GetSegType() const { return m_nType; }

protected:
    FOPPoint m_ptStart;
    FOPPoint m_ptCtrl1;
    FOPPoint m_ptCtrl2;
    FOPPoint m_ptEnd;
    FOP_SEG_TYPE m_nType;
};

// The shared point block. Entries at and beyond the count are kept zero.
class MVX_API FOPSimplePolygonData : public CObject
{
    DECLARE_SERIAL(FOPSimplePolygonData)

public:
    FOPSimplePolygonData(int nSize = 16, int nResize = 16);
    // Copies every entry of the source's capacity; reference count 1.
    FOPSimplePolygonData(const FOPSimplePolygonData& other);
    virtual ~FOPSimplePolygonData();

    // Stores nothing: the polygon writes its own record.
    virtual void Serialize(CArchive& ar);

    // Growth goes up in whole growth steps, a shrink goes to exactly
    // nNewSize. With bDeletePoints FALSE the old point array stays alive
    // until the next CheckPointDelete, so that a reference taken from it
    // in the same expression stays valid.
    void Resize(int nNewSize, int bDeletePoints = TRUE);
    // Opens a gap of nCount zeroed points at min(nIndex, count).
    void ResizeSpace(int nIndex, int nCount);
    // Nothing unless the run lies within the count.
    void Remove(int nIndex, int nCount);
    void CheckPointDelete();

    bool operator==(const FOPSimplePolygonData& other) const;
    bool operator!=(const FOPSimplePolygonData& other) const { return !(*this == other); }

    FOPPoint* m_pPoints;
    BYTE* m_pFlags;
    FOPPoint* m_pRetiredPoints;
    int m_bRetiredPending;
    int m_nSize;
    int m_nResize;
    int m_nPoints;
    int m_nRefCount;

private:
    FOPSimplePolygonData& operator=(const FOPSimplePolygonData&) = delete;
};

class MVX_API FOPSimplePolygon : public CObject
{
    DECLARE_SERIAL(FOPSimplePolygon)

public:
    // ---- Storage and access

    FOPSimplePolygon(int nSize = 16, int nResize = 16);
    explicit FOPSimplePolygon(const FOPPoint& pt);
    // Shares the source's block; the current point starts at (0, 0).
    FOPSimplePolygon(const FOPSimplePolygon& other);
    explicit FOPSimplePolygon(const FOPPolygon& poly);
    FOPSimplePolygon(const CArray<CPoint, CPoint>& pts, const int& bClose);
    FOPSimplePolygon(POINT* pts, unsigned char* flags, const int& n, const int& bClose);
    // With bBezier the points form a chain of cubics (start, then two
    // control points and an end per segment).
    FOPSimplePolygon(POINT* pts, const int& n, const int& bBezier, const int& bClose);
    virtual ~FOPSimplePolygon();

    FOPSimplePolygon& operator=(const FOPSimplePolygon& other);

    // Count, points and flags; no version field of its own. Loading keeps
    // at most FOP_SIMPLEPOLY_MAX points but consumes the whole record.
    virtual void Serialize(CArchive& ar);
    // Count and flags only; loading gives points (0, 0).
    virtual void Serialize2(CArchive& ar);

    void Clear();

    int GetPointCount() const { return m_pData->m_nPoints; }
    int size() const { return m_pData->m_nPoints; }
    // Capacity.
    int GetSize() const { return m_pData->m_nSize; }
    void SetSize(int n);
    void SetPointCount(int n);

    const FOPPoint& operator[](int i) const { return m_pData->m_pPoints[i]; }
    // Grows capacity and count to reach i.
    FOPPoint& operator[](int i);
    FOPPoint at(int i) { return (*this)[i]; }
    // In place: no copy of a shared block, no growth.
    void SetPointAt(int i, const FOPPoint& p) { m_pData->m_pPoints[i] = p; }
    void ChangePoint(int i, const FOPPoint& p) { m_pData->m_pPoints[i] = p; }
    const FOPPoint* GetConstPointAry() const { return m_pData->m_pPoints; }

    BYTE flagAt(int i) const { return m_pData->m_pFlags[i]; }
    FOPSimplePolyFlags GetPolyFlags(int i) const { return FOPSimplePolyFlags(m_pData->m_pFlags[i]); }
    void SetPolyFlags(int i, FOPSimplePolyFlags f);
    void SetFlagAt(int i, const int& f) { m_pData->m_pFlags[i] = BYTE(f); }
    BOOL IsControl(int i) const { return m_pData->m_pFlags[i] == FOP_POLY_CONTROL; }
    BOOL IsSmooth(int i) const
    {
        return m_pData->m_pFlags[i] == FOP_POLY_SMOOTH || m_pData->m_pFlags[i] == FOP_POLY_SYMMETRIC;
    }
    BOOL IsFlagSupport() const { return m_pData->m_pFlags != nullptr; }
    BYTE* DoGetFlagAry() { return m_pData->m_pFlags; }
    const BYTE* GetConstFlagAry() const { return m_pData->m_pFlags; }
    // Whether any point is smooth or a control point.
    BOOL CheckStyle() const;
    BOOL IsClosed() const;
    double CalcDistance(int i, int j) const;

    bool operator==(const FOPSimplePolygon& other) const;
    bool operator!=(const FOPSimplePolygon& other) const { return !(*this == other); }

    // ---- Building and editing

    // The pen position that LineTo, BezierTo, QuadTo and ArcTo start from;
    // a copy starts at (0, 0).
    const FOPPoint& GetCurrentPoint() const { return m_ptCurrent; }
    void SetCurrentPoint(const FOPPoint& p) { m_ptCurrent = p; }
    void MoveFirstTo(const FOPPoint& p);
    void LineTo(const FOPPoint& p);
    void LineTo(const int& x, const int& y) { LineTo(FOPPoint(x, y)); }
    void BezierTo(const FOPPoint& c1, const FOPPoint& c2, const FOPPoint& e);
    void BezierTo(int x1, int y1, int x2, int y2, int x3, int y3)
    {
        BezierTo(FOPPoint(x1, y1), FOPPoint(x2, y2), FOPPoint(x3, y3));
    }
    // Raised to a cubic.
    void QuadTo(const FOPPoint& c, const FOPPoint& e);
    void QuadTo(int cx, int cy, int ex, int ey) { QuadTo(FOPPoint(cx, cy), FOPPoint(ex, ey)); }
    void Close();
    // Point 0 copied to index n in place; count n + 1.
    void Close(const int& n);
    // Position 65535 or beyond the count appends.
    void Insert(int i, const FOPPoint& p, FOPSimplePolyFlags f = FOP_POLY_NORMAL);
    void Insert(int i, const FOPSimplePolygon& other);
    void Insert(int i, const FOPPolygon& other);
    void Remove(int i, int n);
    // Replaces the whole content; trailing control points are dropped.
    void SetPointAndFlag(POINT* pts, unsigned char* flags, const int& n);
    // Keeps the join at nCenter smooth after one neighbour moved.
    void CalcSmoothJoin(int nCenter, int nDrag, int nPnt);
    // Lays both neighbours of nCenter along the direction nPrev -> nNext.
    void CalcTangent(int nCenter, int nPrev, int nNext);
    // The segment that starts at point i; FALSE at or past the last point.
    BOOL GetSegment(FOPSegment& seg, const int& i);

    // ---- Flattening, GDI paths and bezier operations

    // New arrays of points and PolyDraw types (the caller deletes both with
    // delete[]); returns their length. bAllLines tells whether no cubic
    // was emitted.
    int GenGDIPts(POINT*& pPts, unsigned char*& pTypes, int& bAllLines);
    // Appends a path in the types of GetPath.
    void ParseGDIPath(POINT* pts, unsigned char* types, int n, const int& bClose);
    // Appends a path in GDI+ point types.
    void ParsePath(POINT* pts, unsigned char* types, int n, const int& bClose);
    // Records the outline as the current path of pDC, through the renderer.
    void BuildGDIPath(CDC* pDC);
    // Turns points nFirst .. nFirst + 3 into a cubic through all four.
    void PointsToBezier(int nFirst);

    // ---- Ellipses and shape outlines
    // Angles in tenths of a degree (3600 a turn), counter-clockwise on the
    // screen from +x, unless an x radius is negative (mirrored).

    // Rectangle with rounded corners; the 5-point rectangle for a radius 0.
    FOPSimplePolygon(const FOPRect& rc, long nRadX, long nRadY);
    // Ellipse (0 to 3600), elliptic arc, or pie when bClose.
    FOPSimplePolygon(const FOPPoint& ptCenter, long nRx, long nRy, int nStart, int nEnd, int bClose);
    // Callout box with a triangular pointer to ptTail.
    FOPSimplePolygon(const FOPRect& rc, const CPoint& ptTail, long nRadX, long nRadY, const int& bRound);
    // Appends a regular polygon or star inscribed in rc; fStart in degrees.
    void RegularPolygon(FOPRect& rc, int nSides, int bStar, double fRatio, double fStart, double fRound);
    // Replaces the content by a ring sector nWidth wide.
    void ConvertArc2(const FOPFloat& ptCenter, long nRx, long nRy, int nWidth, int nStart, int nEnd);

    // ---- Bounds, hit tests, transforms and connecting
    // Two points match when they lie closer than the library-wide point
    // tolerance.

    // Ellipse whose long axis is a-b and whose half width is the distance
    // of c from that line.
    FOPSimplePolygon(const CPoint& a, const CPoint& b, const CPoint& c);
    // Follows the curves, not only their control points.
    FOPRect GetBoundRect() const;
    // Curves are hit within nTol, straight segments within 10; nIndex is
    // the hit segment's first point.
    int HitTest(const CPoint& pt, int& nIndex, int nTol) const;
    // Marks every segment lying inside rc.
    int HitTestRect(FOPRect& rc, CFOPathShape* pShape, int nIndex, CFOPMarkList& marks) const;
    int IsClockwise() const;
    void Move(long dx, long dy);
    void Translate(const FOPPoint& d);
    void Rotate(const FOPPoint& c, double fSin, double fCos);
    // Tenths of a degree, counter-clockwise on the screen.
    void Rotate(const FOPPoint& c, int nAngle);
    // About the origin, truncated.
    void Scale(double fx, double fy);
    void SlantX(long nY, double fSin, double fCos);
    void SlantY(long nX, double fSin, double fCos);
    // Maps rc bilinearly onto the quadrilateral (top-left, top-right,
    // bottom-right, bottom-left).
    void Distort(const FOPRect& rc, const FOPSimplePolygon& quad);
    // The leftmost point (then topmost, then last) comes first.
    void RotateSmall();
    // Join an open outline at a matching end; FALSE when none matches or
    // either outline is closed.
    int ConnectPolygon(const FOPSimplePolygon& other);
    int ConnectLine(const FOPPoint& a, const FOPPoint& b);
    int ConnectLines(CArray<CPoint, CPoint>* pts);
    int ConnectLines(POINT* pts, int n);
    int ConnectBezierLine(CArray<CPoint, CPoint>* pts);
    int ConnectBezierLine(POINT* pts, int n);
    // Circular arc over a-b bulging by nHeight (20 for 0), from a to b.
    int ConnectArcLine(const CPoint& a, const CPoint& b, long nHeight);
    // Arc of the ellipse of rc from the direction of b to that of a.
    int ConnectArc2Line(const CRect& rc, const CPoint& a, const CPoint& b);
    int IsConnectPossible(const CPoint& pt) const;
    int IsClosePossible(const CPoint& a, const CPoint& b) const;

    // ---- Arc commands and geometry conversions
    // Integer angles in tenths of a degree, double angles in degrees;
    // counter-clockwise on the screen.

    // The points fitted into rc, as beziers when bBezier; always closed.
    FOPSimplePolygon(const FOPRect& rc, POINT* pts, const int& n, const int& bBezier);
    FOPSimplePolygon(const FOPRect& rc, POINT* pts, unsigned char* flags, const int& n, const int& bClose);
    // Sampled into a polyline.
    explicit FOPSimplePolygon(const FOPSplineGeometry& spline);
    // Lines, beziers and arcs (as cubics); stops at a degenerate arc.
    explicit FOPSimplePolygon(const FOPComplexGeometry& geometry);
    // Elliptic arc inscribed in rc.
    void ArcTo(const FOPRect& rc, int nStart, int nSweep);
    void ArcTo(int l, int t, int r, int b, int nStart, int nSweep) { ArcTo(FOPRect(l, t, r, b), nStart, nSweep); }
    // Elliptic arc starting at the current point.
    void ArcTo(double fRx, double fRy, double fStart, double fSweep);
    // Circular arc about ptCenter from the current point to ptEnd.
    void ArcTo(const FOPPoint& ptCenter, const FOPPoint& ptEnd);
    void ArcTo(const FOPPoint& ptEnd, const double& fRadius);
    void AppendCircle(const FOPPoint& p1, const FOPPoint& p2, const FOPPoint& p3);
    // Appends the integer elliptic arc of rc to out (this polygon plays no part).
    void AppendArc(const FOPRect& rc, const FOPPoint& ptStart, const FOPPoint& ptEnd, int bReverse,
                   FOPSimplePolygon& out);
    // Control, control, end per piece of at most 90 degrees into pOut
    // (room for 12); returns their number.
    int ConvertArcToCurve(double fRx, double fRy, double fStart, double fSweep, const FOPFloat& ptStart,
                          FOPFloat* pOut) const;

    // ---- SVG text
    // Both append; FALSE when the text is malformed (reading stops there and
    // keeps what was appended) or would pass FOP_SIMPLEPOLY_MAX points.

    // Path data (a d attribute); with bReset a close command also returns
    // the pen to the start of the subpath. Coordinates are truncated.
    BOOL ParsePathSvg(const CString& strPath, bool bReset);
    // A polygon or polyline point list; coordinates are rounded.
    BOOL ParsePolygonSvg(const CString& strPoints, const int& bClose);

    // ---- Length, percent and text along the outline
    // Fractions run from 0 to 1; the length is that of the outline
    // flattened with 10 steps per cubic, each edge rounded.

    long GetTotalLength() const;
    // (0, 0) outside 0 .. 1 or for an outline without points.
    FOPPoint GetPointAtPercent(float fPercent) const;
    // dy/dx; 0 outside 0 .. 1; 3.4028235e38 where the curve runs vertically.
    float GetSlopeAtPercent(float fPercent) const;
    // Whole degrees of the cubic p0 .. p3, the slope truncated to a whole
    // number before its arctangent; 0 outside 0 .. 1.
    int GetAngleAtPercent(const FOPPoint& p0, const FOPPoint& p1, const FOPPoint& p2, const FOPPoint& p3,
                          float fPercent, long nLength) const;
    // One character at a time, unrotated, spaced by twice the width of the
    // first character, in the current font, colour and alignment of pDC.
    void DrawPathText(CDC* pDC, const CString& strText);

protected:
    // One SVG elliptical arc as cubic pieces; curX, curY move to its end.
    // x, y are offsets from curX, curY when bRelative. FALSE, with nothing
    // appended, when a point falls outside the coordinate range.
    BOOL CalculateArc(bool bRelative, double& curX, double& curY, double angle, double x, double y, double rx,
                      double ry, bool bLargeArc, bool bSweep);

    // Replaces the cubic at nPos .. nPos + 3 by its part before (bCalcFirst)
    // or after parameter t.
    void SubdivideBezier(int nPos, int bCalcFirst, double t);
    // Writes one quarter-ellipse piece, cut to nStart .. nEnd within the
    // quadrant, at points i .. i + 3 (the capacity must hold them).
    void GenBezArc(const FOPPoint& c, long rx, long ry, long hx, long hy, int nStart, int nEnd,
                   int nQuad, int i);
    // The next quadrant piece of an arc; TRUE for the last one.
    int CheckAngles(int& nStart, int nEnd, int& nA, int& nB);

    // Copy on write: a block of its own when the block is shared.
    void CorrectRefCount();
    void ReleaseData();
    void RemoveTrailingControls();

    FOPSimplePolygonData* m_pData;
    FOPPoint m_ptCurrent;
};

// The outline flattened into an integer polygon without flags: 10 steps per
// cubic when neither pDC nor nTol is given, otherwise a count from the
// control polygon and nTol (25 for nTol 0). At most FOP_SIMPLEPOLY_MAX points.
MVX_API FOPPolygon FOPCreatePolygon(const FOPSimplePolygon& poly, CDC* pDC = nullptr, int nTol = 0);
// Maps a running index of flattened points (10 steps per cubic) to a point
// index of poly; -1 when none. nBase grows by this polygon's flattened count.
MVX_API int FOPGetIndexPolygon(const FOPSimplePolygon& poly, int& nBase, const int& nIndex);
