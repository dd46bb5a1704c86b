#pragma once
// Integer polygons and ordered sets of them.
//
// Both keep their contents in a reference-counted data block that copies
// share; every changing member first makes the block its own (copy on write).
// Polygons without points all share one process-wide empty block whose
// reference count is 0: it is never counted and never freed.

#include "framework/CObject.h"
#include "geometry/FOPPoint.h"
#include "geometry/FOPRect.h"

class CArchive;

// Flag of one polygon point (one byte in storage).
enum FOPPolyFlags
{
    FOP_PFLAG_NORMAL = 0,     // ordinary corner point
    FOP_PFLAG_SMOOTH = 1,     // on-curve point with a smooth join
    FOP_PFLAG_CONTROL = 2,    // Bezier control point, off the curve
    FOP_PFLAG_SYMMETRIC = 3   // on-curve point with a symmetric join
};

// The most polygons a set holds, and the most slots its array has.
constexpr int FOP_POLYPOLY_MAX = 16368;
// Insertion position that appends.
constexpr int FOP_POLY_APPEND = 0xFFFF;

// Bits of the clean-up operator (FOPPolygon::Operator).
constexpr unsigned long FOP_POLYOP_OPEN = 1;      // remove the closing point(s)
constexpr unsigned long FOP_POLYOP_CLOSE = 2;     // repeat the first point at the end
constexpr unsigned long FOP_POLYOP_NODUP = 4;     // drop consecutive duplicates
constexpr unsigned long FOP_POLYOP_MINDIST = 8;   // also drop points too near the last kept
constexpr unsigned long FOP_POLYOP_SIMPLIFY = 16; // reduce edges

// Optional parameter of the clean-up operator: the minimum distance for
// FOP_POLYOP_MINDIST or the reduction percentage for FOP_POLYOP_SIMPLIFY.
struct FOPPolyOperatorData
{
    enum Kind
    {
        FOP_POLYOP_DATA_NONE = 0,
        FOP_POLYOP_DATA_ABSOLUTE = 1,
        FOP_POLYOP_DATA_PERCENT = 2
    };
    FOPPolyOperatorData() : m_nKind(FOP_POLYOP_DATA_NONE), m_nValue(0) {}
    FOPPolyOperatorData(int nKind, long nValue) : m_nKind(nKind), m_nValue(nValue) {}

    int m_nKind;
    long m_nValue;
};

// Point data of one polygon.
class MVX_API FOPPolygonBindData
{
public:
    // n points (0, 0), with a zeroed flag array when bFlags.
    FOPPolygonBindData(int n, bool bFlags);
    FOPPolygonBindData(int n, const FOPPoint* pts, const BYTE* flags);
    // Deep copy with reference count 1.
    FOPPolygonBindData(const FOPPolygonBindData& other);
    virtual ~FOPPolygonBindData();

    // Shallow: shares the arrays and copies the reference count as it is.
    FOPPolygonBindData& operator=(const FOPPolygonBindData& other);

    // New length n; bResize keeps the leading points (and flags), otherwise
    // the caller overwrites every point.
    void DoChangeSize(int n, bool bResize);
    // Inserts n points at pos: those of src, or (0, 0) when src is null.
    void DoSplit(int pos, int n, const FOPPolygonBindData* src);
    void DoSplit2(int pos, int n, const POINT* pts);
    void DoRemove(int pos, int n);
    void DoCreateFlags();

    FOPPoint* m_pPoints;
    BYTE* m_pFlags;
    int m_nPoints;
    int m_nRefCount;

private:
    friend class FOPPolygon;
    struct EmptyTag {};
    constexpr explicit FOPPolygonBindData(EmptyTag)
        : m_pPoints(nullptr), m_pFlags(nullptr), m_nPoints(0), m_nRefCount(0)
    {
    }
};

class FOPPolyPolygon;

class MVX_API FOPPolygon : public CObject
{
    DECLARE_SERIAL(FOPPolygon)

public:
    FOPPolygon();
    // n points (0, 0) without flags.
    explicit FOPPolygon(int n);
    FOPPolygon(int n, const FOPPoint* pts, const BYTE* flags);
    // The five corners TopLeft, TopRight, BottomRight, BottomLeft, TopLeft.
    FOPPolygon(const FOPRect& r);
    // Rounded rectangle.
    FOPPolygon(const FOPRect& r, unsigned long nHorzRound, unsigned long nVertRound);
    // Ellipse; nPoints 0 takes a count from the radii.
    FOPPolygon(const FOPPoint& center, long nRadX, long nRadY, int nPoints);
    // Elliptic arc (style 1), pie (2) or chord (3) inside bound.
    FOPPolygon(const FOPRect& bound, const FOPPoint& start, const FOPPoint& end, unsigned int style);
    // Cubic Bezier curve from p0 to p1, control c1 next to p0 and c2 next to p1.
    FOPPolygon(const FOPPoint& p0, const FOPPoint& c1, const FOPPoint& p1, const FOPPoint& c2, int nPoints);
    FOPPolygon(const FOPPolygon& other);
    FOPPolygon& operator=(const FOPPolygon& other);
    virtual ~FOPPolygon();

    virtual void Serialize(CArchive& ar);

    // Same shared data, not same contents (see IsEqual).
    bool operator==(const FOPPolygon& other) const { return m_pData == other.m_pData; }
    bool operator!=(const FOPPolygon& other) const { return m_pData != other.m_pData; }

    int GetSize() const { return m_pData->m_nPoints; }
    void SetSize(int n);
    void Clear();

    const FOPPoint& GetPoint(int i) const { return m_pData->m_pPoints[i]; }
    const FOPPoint& operator[](int i) const { return m_pData->m_pPoints[i]; }
    FOPPoint& operator[](int i);
    void SetPoint(const FOPPoint& pt, int i);
    FOPPoint* DoGetPointAry();
    const FOPPoint* GetConstPointAry() const { return m_pData->m_pPoints; }

    BYTE GetPolyFlags(int i) const { return m_pData->m_pFlags ? m_pData->m_pFlags[i] : BYTE(0); }
    const BYTE* GetConstFlagAry() const { return m_pData->m_pFlags; }
    BYTE* DoGetFlagAry();
    void SetPolyFlags(int i, BYTE flag);
    BOOL IsControl(int i) const;
    BOOL IsSmooth(int i) const;

    // pos beyond the end (FOP_POLY_APPEND) appends.
    void Insert(int pos, const FOPPoint& pt, BYTE flag = FOP_PFLAG_NORMAL);
    void Insert(int pos, const FOPPolygon& src);
    void Remove(int pos, int n);

    BOOL IsEqual(const FOPPolygon& other) const;
    BOOL IsRect() const;

    void Move(long dx, long dy);
    void Translate(const FOPPoint& pt);
    void Scale(double fx, double fy);
    // nAngle in tenths of a degree.
    void Rotate(const FOPPoint& center, int nAngle);
    void Rotate(const FOPPoint& center, double fSin, double fCos);
    void SlantX(long nYRef, double fSin, double fCos);
    void SlantY(long nXRef, double fSin, double fCos);
    // Maps ref onto the quadrilateral of quad's first four points.
    void Distort(const FOPRect& ref, const FOPPolygon& quad);

    FOPRect GetBoundRect() const;
    // Twice the enclosed area; positive when the points run clockwise on a
    // screen whose y grows downwards.
    double GetSignedArea() const;
    double GetArea() const;
    BOOL IsRightOrientated() const;
    double CalcDistance(int i, int j) const;
    // Sum of the rounded edge lengths; with bAll 0 the last point is left out.
    long CalcTotalLength(const int& bAll) const;
    // The point halfway along the polyline.
    FOPPoint GetCenterPoint() const;
    // The point at fPercent of the polyline's length; nIndex receives its
    // segment.
    CPoint GetPolyPointByPercent(int& nIndex, double fPercent);
    // Even-odd point-in-polygon test.
    BOOL HitTest(const FOPPoint& pt) const;

    // ---- Union, intersection, difference and exclusive-or with a polygon set
    // (FOPPolygon_Boolean.cpp); this polygon is taken as a one-polygon set.
    void GetIntersection(const FOPPolyPolygon& other, FOPPolyPolygon& result) const;
    void GetUnion(const FOPPolyPolygon& other, FOPPolyPolygon& result) const;
    void GetDifference(const FOPPolyPolygon& other, FOPPolyPolygon& result) const;
    void GetXOR(const FOPPolyPolygon& other, FOPPolyPolygon& result) const;

    // ---- Clipping, clean-up and flattening (FOPPolygon_Clip.cpp)
    // Each rebuilds the point list; the results carry no flags.

    // Cuts the polygon at r (border inclusive). bPolygon 0 treats the points
    // as a polyline, closed along r only when its first and last points match.
    void Clip(const FOPRect& r, int bPolygon);
    // FOP_POLYOP_* bits; pData gives the minimum distance (default 4) or the
    // reduction percentage (default 50).
    void Operator(unsigned long nFlags, const FOPPolyOperatorData* pData);
    // Drops points that add little to the shape of a closed outline of about
    // rSize units; a higher nPercent drops more.
    static void DoReduceEdges(FOPPolygon& poly, const double& rSize, int nPercent);
    // Every Bezier run (flags 0 2 2 0) as 25 points; the long is not used.
    void GetSimple(FOPPolygon& out, long nUnused) const;
    // Every Bezier segment subdivided until its control points lie within
    // fDistance of the chord's thirds. Tolerances below 0.01 are taken as
    // 0.01, which keeps the number of points bounded.
    void AdaptiveSubdivide(FOPPolygon& out, double fDistance) const;

protected:
    void MakeUnique();
    void Release();
    static FOPPolygonBindData* EmptyData();
    // n points of the cubic from p0 (control c1) to p1 (control c2), rounded.
    static void FillBezier(FOPPoint* out, int n, const FOPPoint& p0, const FOPPoint& c1, const FOPPoint& p1,
                           const FOPPoint& c2);
    // Gives up the current data and takes data (null: the shared empty block).
    void TakeData(FOPPolygonBindData* data);

    FOPPolygonBindData* m_pData;
};

// Data of one polygon set.
class MVX_API FOPPolyPolygonBindData
{
public:
    FOPPolyPolygonBindData(int nInit, int nResize);
    // Deep copy: new polygon objects sharing the point data; reference count 1.
    FOPPolyPolygonBindData(const FOPPolyPolygonBindData& other);
    virtual ~FOPPolyPolygonBindData();

    // Shallow: shares the array and copies the reference count as it is.
    FOPPolyPolygonBindData& operator=(const FOPPolyPolygonBindData& other);

    FOPPolygon** m_ppPolygons;
    int m_nCount;
    int m_nRefCount;
    int m_nSize;
    int m_nResize;
};

class MVX_API FOPPolyPolygon : public CObject
{
    DECLARE_SERIAL(FOPPolyPolygon)

public:
    // Sizes are held to 1 ... FOP_POLYPOLY_MAX.
    FOPPolyPolygon(int nInit = 16, int nResize = 16);
    FOPPolyPolygon(const FOPPolygon& p);
    // nPoly polygons whose points follow each other in pPts.
    FOPPolyPolygon(int nPoly, const int* pCounts, const FOPPoint* pPts);
    FOPPolyPolygon(const FOPPolyPolygon& other);
    FOPPolyPolygon& operator=(const FOPPolyPolygon& other);
    virtual ~FOPPolyPolygon();

    virtual void Serialize(CArchive& ar);

    bool operator==(const FOPPolyPolygon& other) const { return m_pData == other.m_pData; }
    bool operator!=(const FOPPolyPolygon& other) const { return m_pData != other.m_pData; }

    int Count() const { return m_pData->m_nCount; }
    const FOPPolygon& GetObjectA(int i) const { return *m_pData->m_ppPolygons[i]; }
    const FOPPolygon& operator[](int i) const { return *m_pData->m_ppPolygons[i]; }
    FOPPolygon& operator[](int i);

    // Nothing once the set is full; pos beyond the end (FOP_POLY_APPEND) appends.
    void Insert(const FOPPolygon& p, int pos = FOP_POLY_APPEND);
    void Remove(int pos);
    void Replace(const FOPPolygon& p, int pos);
    void Clear();

    BOOL IsRect() const;
    BOOL IsEqual(const FOPPolyPolygon& other) const;

    void Move(long dx, long dy);
    void Translate(const FOPPoint& pt);
    void Scale(double fx, double fy);
    void Rotate(const FOPPoint& center, int nAngle);
    void Rotate(const FOPPoint& center, double fSin, double fCos);
    void SlantX(long nYRef, double fSin, double fCos);
    void SlantY(long nXRef, double fSin, double fCos);
    void Distort(const FOPRect& ref, const FOPPolygon& quad);

    FOPRect GetBoundRect() const;

    // ---- Boolean operations (FOPPolygon_Boolean.cpp)
    // Clockwise polygons (IsRightOrientated) enclose area, counter-clockwise
    // ones are holes; a hole outside every outline encloses nothing. Results
    // are closed polygons, outlines clockwise and holes counter-clockwise,
    // coordinates truncated toward zero; open polygons pass through unmerged
    // after them. nOp is FOP_BOOL_UNION, _DIFFERENCE (this minus other),
    // _INTERSECTION or _XOR (FOPCompleteWatcher.h); any other value returns
    // this set as it is.
    void DoOperation(const FOPPolyPolygon& other, FOPPolyPolygon& result, unsigned long nOp) const;
    void GetUnion(const FOPPolyPolygon& other, FOPPolyPolygon& result) const;
    void GetDifference(const FOPPolyPolygon& other, FOPPolyPolygon& result) const;
    void GetIntersection(const FOPPolyPolygon& other, FOPPolyPolygon& result) const;
    void GetXOR(const FOPPolyPolygon& other, FOPPolyPolygon& result) const;

    // ---- Clipping, clean-up and flattening (FOPPolygon_Clip.cpp)

    // Clips every polygon as a closed contour and drops those left with
    // fewer than 3 points.
    void Clip(const FOPRect& r);
    // FOP_POLYOP_SIMPLIFY takes its reference size from the whole set and
    // applies FOP_POLYOP_NODUP first; the remaining bits go to every polygon.
    void Operator(unsigned long nFlags, const FOPPolyOperatorData* pData);
    // out gets the converted form of every polygon in order.
    void GetSimple(FOPPolyPolygon& out, long nUnused) const;
    void AdaptiveSubdivide(FOPPolyPolygon& out, double fDistance) const;

protected:
    void MakeUnique();
    void Release();

    FOPPolyPolygonBindData* m_pData;
};

// Collects path figures into a polygon set; a figure is one polygon.
class MVX_API CFOPBasicPathPolyPolygon : public FOPPolyPolygon
{
public:
    CFOPBasicPathPolyPolygon();
    CFOPBasicPathPolyPolygon(const CFOPBasicPathPolyPolygon& other);
    CFOPBasicPathPolyPolygon& operator=(const CFOPBasicPathPolyPolygon& other);

    void Init();
    void AddPoint(const FOPPoint& pt);
    void AddPolyLine(const FOPPolygon& p);
    void AddPolygon(const FOPPolygon& p);
    void AddPolyPolygon(const FOPPolyPolygon& pp);
    // Runs of cubic pieces: 4, 7, 10 ... points.
    void AddBezier(const FOPPolygon& p);
    void ClosePath();

protected:
    // Appends to the last figure, starting a new one first when asked to.
    FOPPolygon* FigureToExtend();

    BOOL m_bNewFigure;
};
