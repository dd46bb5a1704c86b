#pragma once
// Hit-test regions of drawn objects. An area is a list of small areas, each
// an integer point list: two points make a line piece hit within a
// tolerance, more make a closed polygon hit by an exact point-in-polygon
// test. Curves are flattened into such pieces when they are added, so the
// hit test (the hot path: every mouse move) never sees a curve.
//
// While AreaBuildSuspended is set, areas keep bounding rectangles only:
// building stores the bounds of the input, combining unites rectangles and
// the hit test looks at the rectangle alone. Set it only through
// CFOAreaBuildSuspender, which puts the old value back on every exit path;
// a flag left set makes every area of the process stop updating.

#include "framework/CArray.h"
#include "framework/CObject.h"
#include "framework/CRect.h"
#include "geometry/FOPFloat.h"
#include "geometry/FOPPoint.h"
#include "geometry/FOPRect.h"

class CArchive;
class CFile;
class CFileException;
class FOPPolygon;
class FOPPolygonBindData;
class FOPPolyPolygon;
class FOPSimplePolygon;
class FOPSimpleCompositePolygon;
class FOPSplineGeometry;
class FOPComplexGeometry;

extern MVX_API int AreaBuildSuspended;

// Sets AreaBuildSuspended for its lifetime and restores the value it found,
// so nested bulk moves and exceptions leave the flag as it was.
class MVX_API CFOAreaBuildSuspender
{
public:
    CFOAreaBuildSuspender() : m_nOld(AreaBuildSuspended) { AreaBuildSuspended = 1; }
    ~CFOAreaBuildSuspender() { AreaBuildSuspended = m_nOld; }

private:
    CFOAreaBuildSuspender(const CFOAreaBuildSuspender&) = delete;
    CFOAreaBuildSuspender& operator=(const CFOAreaBuildSuspender&) = delete;
    int m_nOld;
};

// 0 outside, 1 inside, 2 on the boundary; even-odd, exact in integers. Only
// the first n mod 65536 points take part.
MVX_API int PointInPolygonExact(const POINT* pts, int n, const POINT& p);
// Whether the segment a-b touches the closed rectangle s.
MVX_API int SegmentHitsRect(const POINT& a, const POINT& b, const RECT& s);

class MVX_API CFOSmallArea : public CObject
{
    DECLARE_SERIAL(CFOSmallArea)

public:
    // A placeholder without points; assignment or AllocMemory fills it.
    CFOSmallArea();
    CFOSmallArea(const FOPPoint& a, const FOPPoint& b);
    CFOSmallArea(POINT* pts, int n);
    explicit CFOSmallArea(const CArray<CPoint, CPoint>& pts);
    explicit CFOSmallArea(const FOPPolygon& poly);
    // The flattened curve polygon.
    explicit CFOSmallArea(const FOPSimplePolygon& poly);
    CFOSmallArea(const CFOSmallArea& other);
    CFOSmallArea& operator=(const CFOSmallArea& other);
    virtual ~CFOSmallArea();

    virtual void Serialize(CArchive& ar);

    virtual FOPPolygon ConvertToPolygon() const;
    // n points (0, 0); the stored bounds are left as they were.
    virtual void AllocMemory(int n);
    virtual BOOL SaveDocument(LPCTSTR lpszPathName);
    virtual BOOL OpenDocument(LPCTSTR lpszPathName);
    virtual void ReleaseFile(CFile* pFile, BOOL bAbort);
    virtual BOOL InsertPoint(int i, const CPoint& p);
    virtual BOOL InsertPoints(int i, const CArray<CPoint, CPoint>& pts);
    virtual BOOL InsertPoints(int i, POINT* pts, int n);
    // The stored bounds are not refreshed.
    virtual void SetPointAt(int i, const CPoint& p);
    virtual BOOL AddPoint(const CPoint& p);
    virtual BOOL AddPoints(const CArray<CPoint, CPoint>& pts);
    virtual BOOL AddPoints(POINT* pts, int n);
    virtual BOOL DeletePoint(int i);

    CFile* GetFile(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError);

    // Bounds computed afresh from the points.
    FOPRect GetBoundingRect() const;
    void UpdateArea();
    const FOPPoint* GetPoints() const;
    int GetPointCount() const;
    FOPPoint GetPoint(int i) const;

    bool operator==(const CFOSmallArea& other) const;
    bool operator!=(const CFOSmallArea& other) const { return !(*this == other); }

    BOOL IsPolyArea() const { return m_bPolyArea; }
    void SetPolyArea() { m_bPolyArea = 1; }

    // 1 hit, 0 miss. nTolerance matters only for two-point pieces.
    int PickInArea(POINT p, int nTolerance) const;

protected:
    // Right and bottom excluded.
    static BOOL PtInRect(CPoint p, FOPRect r);
    // Tenths of a degree.
    static int ComputeAngle(CPoint a, CPoint b);

    void SetPoints(const POINT* pts, int n);
    void FreeData();

    FOPRect m_rcBound;
    FOPPolygonBindData* m_pData;
    int m_bPolyArea;
};

class MVX_API CFOArea : public CObject
{
    DECLARE_SERIAL(CFOArea)

public:
    // How BuildArea reads its points.
    enum AreaFlag { OpenLines = 0, ClosedPolygon = 1, OpenBeziers = 2, ClosedBeziers = 3 };

    CFOArea();
    CFOArea(const CFOArea& other);
    CFOArea& operator=(const CFOArea& other);
    virtual ~CFOArea();

    virtual void Serialize(CArchive& ar);

    virtual BOOL SaveDocument(LPCTSTR lpszPathName);
    virtual BOOL OpenDocument(LPCTSTR lpszPathName);
    virtual void ReleaseFile(CFile* pFile, BOOL bAbort);
    // Replace the content.
    virtual void BuildArea(POINT* pts, int n, AreaFlag f);
    virtual void BuildPolygonArea(POINT* pts, int n);
    virtual void XBuildPolygonArea(FOPFloat* pts, int n);
    // From a platform path (6 move, 2 line, 4 bezier, | 1 close figure).
    virtual void BuildComplexArea(POINT* pts, BYTE* types, int n, const int& bClose);
    // Add to the content.
    virtual void AddSpline(const FOPSplineGeometry& spline, int bClose);
    virtual void AddComplexGeometry(const FOPComplexGeometry& geometry, int bClose);
    virtual void AddBezierLine2(const FOPPoint& p0, const FOPPoint& c1, const FOPPoint& c2, const FOPPoint& p3);
    virtual void AddBezierLine2(const CPoint& p0, const CPoint& c1, const CPoint& c2, const CPoint& p3);
    virtual void AddLine(const FOPPoint& a, const FOPPoint& b);
    virtual void AddLines(POINT* pts, int n);
    virtual void AddPolygon(POINT* pts, int n);
    // Angles in tenths of a degree.
    virtual void AddArc(const FOPRect& r, int nStart, int nEnd);
    virtual void AddArc(const FOPPoint& c, long rx, long ry, int nStart, int nEnd);
    virtual void AddPie(const FOPRect& r, int nStart, int nEnd);
    virtual void AddBezier(const FOPPoint& p0, const FOPPoint& c1, const FOPPoint& c2, const FOPPoint& p3, int bClose);
    virtual void AddBeziers(POINT* pts, int n, int bClose);
    virtual void AddRect(const FOPRect& r);
    virtual void AddRects(const FOPRect* rs, int n);
    virtual void AddEllipse(const FOPRect& r);
    virtual void AddExtPolygon(const FOPSimplePolygon& poly, int bClose);
    virtual void AddExtPolyPolygon(const FOPSimpleCompositePolygon& comp, int bClose);

    CFile* GetFile(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError);

    // Appends the rectangle's corners; the bounds become r until the next
    // ValidateArea.
    void BuildRect(FOPRect& r);
    void Clear();
    void CombineArea(const CFOArea& o);
    void ValidateArea();

    int GetMultiPointCount() const { return int(m_arAreas.GetSize()); }
    CFOSmallArea& GetMultiAreaAt(int i) { return m_arAreas[i]; }
    const CFOSmallArea& GetMultiAreaAt(int i) const { return m_arAreas[i]; }
    void SetMultiAreaAt(int i, const CFOSmallArea& a) { m_arAreas[i] = a; }
    FOPRect GetMultiAreaRect(int i) const { return m_arAreas[i].GetBoundingRect(); }
    FOPRect GetBoundingRect();
    FOPRect GetRectx() { return GetBoundingRect(); }
    BOOL IsValid() const { return GetMultiPointCount() > 0 || m_pPolyPolygon != nullptr; }
    const FOPPolyPolygon* GetPolyPolygon() const { return m_pPolyPolygon; }
    // Points collected by BuildComplexArea and the FOPPoint AddBezierLine2.
    const CArray<CPoint, CPoint>& GetOutlinePoints() const { return m_arOutline; }

    bool operator==(const CFOArea& other) const;
    bool operator!=(const CFOArea& other) const { return !(*this == other); }

    // 1 hit, 0 miss.
    int PickInArea(POINT p, int nTolerance) const;
    int XPickInArea(FOPFloat p, int nTolerance) const;

    // The extreme crossing of the segment a-b with the pieces, in x when
    // bHorz, greatest when bGreater; ptLast gets the last crossing found.
    FOPPoint GetRoundPoint(FOPPoint a, FOPPoint b, int bHorz, int bGreater, CPoint& ptLast) const;
    // Where a link leaving at a toward b crosses the outline, nGap further
    // on; a itself while the around-centre link option is off.
    FOPPoint GetNearestPoint(POINT* a, POINT* b, const int& nGap) const;

protected:
    void AppendPiece(const POINT& a, const POINT& b);
    // Appends the pieces of the flattened cubic run in m_pBuffer.
    void FlattenInto(POINT* pts, int n);

    FOPRect m_rcBound;
    CArray<CPoint, CPoint>* m_pBuffer;
    CArray<CFOSmallArea, const CFOSmallArea&> m_arAreas;
    FOPPolyPolygon* m_pPolyPolygon;
    CArray<CPoint, CPoint> m_arOutline;
};
