#pragma once
// Composite curve polygon: an ordered list of curve polygons, one per
// sub-path, kept in a reference-counted block that copies share. Every
// changing member first takes a block of its own (copy on write); readers
// never do. Position 65535 appends in the insert operations.

#include "framework/CObject.h"
#include "geometry/FOPContainer.h"
#include "geometry/FOPPoint.h"
#include "geometry/FOPRect.h"
#include "geometry/FOPSimplePolygon.h"

class CArchive;
class CString;
class FOPPolyPolygon;
class CFOPathShape;
class CFOPMarkList;
template <class TYPE, class ARG_TYPE> class CArray;

// Most points that loading a composite polygon keeps.
constexpr int FOP_COMPOSITE_MAX_POINTS = 0xFFF0;

// The shared block: the owned sub-polygons and the number of holders.
class MVX_API FOPSimpleCompositePolygonData : public CObject
{
    DECLARE_SERIAL(FOPSimpleCompositePolygonData)

public:
    FOPSimpleCompositePolygonData(int nInit = 16, int nResize = 16);
    // A deep copy: new sub-polygons (sharing their points until changed);
    // reference count 1.
    FOPSimpleCompositePolygonData(const FOPSimpleCompositePolygonData& other);
    virtual ~FOPSimpleCompositePolygonData();

    // Stores nothing: the polygon writes its own record.
    virtual void Serialize(CArchive& ar);

    int Count() const { return int(m_list.Count()); }
    FOPSimplePolygon* GetAt(int i) const { return static_cast<FOPSimplePolygon*>(m_list.GetAt(i)); }
    // Frees every sub-polygon and empties the list.
    void DeleteAll();

    bool operator==(const FOPSimpleCompositePolygonData& other) const;
    bool operator!=(const FOPSimpleCompositePolygonData& other) const { return !(*this == other); }

    FOPContainer m_list;
    int m_nRefCount;

private:
    FOPSimpleCompositePolygonData& operator=(const FOPSimpleCompositePolygonData&) = delete;
};

class MVX_API FOPSimpleCompositePolygon : public CObject
{
    DECLARE_SERIAL(FOPSimpleCompositePolygon)

public:
    // ---- Construction and lifetime

    FOPSimpleCompositePolygon(int nInit = 16, int nResize = 16);
    FOPSimpleCompositePolygon(const FOPSimplePolygon& poly);
    // One curve polygon per integer polygon of the set, in order.
    FOPSimpleCompositePolygon(const FOPPolyPolygon& polys);
    FOPSimpleCompositePolygon(const FOPSimpleCompositePolygon& other);
    virtual ~FOPSimpleCompositePolygon();

    FOPSimpleCompositePolygon& operator=(const FOPSimpleCompositePolygon& other);

    // True without looking at points when both share one block.
    bool operator==(const FOPSimpleCompositePolygon& other) const;
    bool operator!=(const FOPSimpleCompositePolygon& other) const { return !(*this == other); }

    // ---- Access; indexes must lie in 0 .. Count() - 1

    int Count() const { return m_pData->Count(); }
    const FOPSimplePolygon& GetObjectA(int i) const { return *m_pData->GetAt(i); }
    const FOPSimplePolygon& operator[](int i) const { return *m_pData->GetAt(i); }
    FOPSimplePolygon& operator[](int i);
    // Un-shares the block first; null when there is no sub-polygon.
    FOPSimplePolygon* GetLast();
    BOOL GetSegment(FOPSegment& seg, const int& polyIndex, const int& segIndex);
    int GetPointCountExt() const;

    // ---- Editing the list

    void Insert(const FOPSimplePolygon& poly, int pos);
    // Copies of the other's sub-polygons from pos on; inserting a polygon
    // into itself inserts each sub-polygon it held before once.
    void Insert(const FOPSimpleCompositePolygon& other, int pos);
    FOPSimplePolygon Remove(int index);
    // Returns the sub-polygon that was replaced.
    FOPSimplePolygon Replace(const FOPSimplePolygon& poly, int index);
    void Clear();

    // ---- Path building on the last sub-polygon; an empty polygon first
    // moves to (0, 0)

    void MoveTo(const FOPPoint& p);
    void LineTo(const FOPPoint& p);
    void BezierTo(const FOPPoint& c1, const FOPPoint& c2, const FOPPoint& end);
    void QuadTo(const FOPPoint& c, const FOPPoint& end);
    void ArcTo(double fRx, double fRy, double fStart, double fSweep);
    void ArcTo(const FOPRect& rc, int nStart, int nSweep);
    void ArcTo(int l, int t, int r, int b, int nStart, int nSweep);
    void ArcTo(const FOPPoint& ptCenter, const FOPPoint& ptEnd);
    void ArcTo(const FOPPoint& ptEnd, const double& fRadius);
    void CloseSubPath();

    // ---- Whole figures, each appended as one new sub-polygon

    virtual void AddSimple(POINT* pts, BYTE* flags, const int& count, const int& close);
    virtual void AddLine(const FOPPoint& a, const FOPPoint& b);
    virtual void AddLines(const FOPPoint* pts, int n);
    // Closed by a copy of the first point; n must be at least 1.
    virtual void AddPolygon(const FOPPoint* pts, int n);
    // Angles in tenths of a degree; the rectangle forms mirror the x radius.
    virtual void AddArc(const CRect& r, int a1, int a2);
    virtual void AddArc(const FOPPoint& c, long rx, long ry, int a1, int a2);
    virtual void AddPie(const CRect& r, int a1, int a2);
    virtual void AddPie(const FOPPoint& c, long rx, long ry, int a1, int a2);
    virtual void AddBezier(const FOPPoint& p0, const FOPPoint& c1, const FOPPoint& c2, const FOPPoint& p3);
    virtual void AddBeziers(const FOPPoint* pts, int n);
    // Four corners, open.
    virtual void AddRect(const CRect& r);
    // Through AddRect, so that an override applies.
    virtual void AddRects(const FOPRect* rects, int n);
    virtual void AddEllipse(const FOPRect& r);
    virtual void AddRoundRect(const FOPRect& r, long rx, long ry);

    // ---- Transforms of every sub-polygon

    void Move(long dx, long dy);
    void Translate(const FOPPoint& offset);
    void Rotate(const FOPPoint& centre, double sinA, double cosA);
    // Tenths of a degree; whole turns change nothing.
    void Rotate(const FOPPoint& centre, int angle);
    void RotateSmall();
    void Scale(double sx, double sy);
    void SlantX(long nY, double fSin, double fCos);
    void SlantY(long nX, double fSin, double fCos);
    void Distort(const FOPRect& rc, const FOPSimplePolygon& quad);
    // Fits the bound rectangle onto r.
    void LimitToRect(const FOPRect& r);

    // ---- Queries

    // The default (empty) rectangle when there are no points.
    FOPRect GetBoundRect() const;
    // The stored points, or the flattened ones when any cubic exists.
    void GetPoints(CArray<CPoint, CPoint>* out) const;
    // Appends the stored points inside r (right and bottom edges outside).
    void GetPointsWithinRect(CArray<CPoint, CPoint>& out, const FOPRect& r) const;
    void GetMarksInRect(CFOPMarkList& marks, FOPRect& r, CFOPathShape* shape) const;
    BOOL HitTest(const CPoint& pt, int& polyIndex, int& pointIndex, int tolerance) const;
    BOOL IsAllClosed() const;
    BOOL IsAllOpened() const;
    BOOL IsAllSame() const;
    // Whether any sub-polygon holds a whole cubic piece.
    BOOL IsPath() const;
    // SVG path data; " Z" ends every sub-path unless open is non-zero.
    CString GetPathString(int open) const;

    // ---- Storage

    // Count, then each sub-polygon's record; loading keeps at most
    // FOP_COMPOSITE_MAX_POINTS points in all.
    virtual void Serialize(CArchive& ar);
    // Count, then each sub-polygon's flags-only record.
    virtual void Serialize2(CArchive& ar);

protected:
    void CorrectRefCount();
    void ReleaseData();

    FOPSimpleCompositePolygonData* m_pData;
};
