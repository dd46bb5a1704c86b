#pragma once
// Points marked while a path shape is point-edited. A mark names a path and
// one of its points: the segment that starts there is the marked segment.
// A point has a flat index over all points of all polygons, and a polygon
// and point number counted two ways: over the points that are not bezier
// control points, and over all points.

#include "framework/CRect.h"
#include "framework/Framework.h"
#include "geometry/FOPContainer.h"
#include "geometry/FOPRect.h"

class CFOPathShape;

class MVX_API CFOPMark
{
public:
    // The point at a flat index of the path.
    CFOPMark(const int& nIndex, CFOPathShape* pShape);
    // The point nPoint of polygon nPoly, counted over all points.
    CFOPMark(const int& nPoly, const int& nPoint, CFOPathShape* pShape);
    CFOPMark(const CFOPMark& other) = default;
    CFOPMark& operator=(const CFOPMark& other) = default;
    virtual ~CFOPMark() {}

    // pt within twice the tolerance of the marked point (right and bottom
    // edges outside); FALSE without a path.
    virtual BOOL HitTest(const CPoint& pt, int nTolerance);

    // Equal when the flat indexes are; the paths are not compared.
    bool operator==(const CFOPMark& other) const { return m_nVectorIndex == other.m_nVectorIndex; }
    bool operator!=(const CFOPMark& other) const { return !(*this == other); }

    CFOPathShape* GetObj() const { return m_pShape; }
    void SetObj(CFOPathShape* pShape) { m_pShape = pShape; }
    int GetVectorIndex() const { return m_nVectorIndex; }
    void SetVectorIndex(int nIndex) { m_nVectorIndex = nIndex; }

    CFOPathShape* m_pShape;
    int m_nVectorIndex = 0;
    // Polygon and point, not counting control points.
    int m_nPoly = 0;
    int m_nPoint = 0;
    // Polygon and point, counting all points.
    int m_nPolyAll = 0;
    int m_nPointAll = 0;
    // The flat-index form: the point is not a control point; the polygon
    // form: the segment starting there is a bezier.
    int m_bPointFlag = 0;
    // For a path of one closed polygon the polygon's last point; -1 otherwise.
    int m_nLastIndex = -1;

private:
    void SetLastIndex();
};

// Owns its marks: every entry is a copy made by the list.
class MVX_API CFOPMarkList
{
public:
    CFOPMarkList();
    CFOPMarkList(const CFOPMarkList& other);
    CFOPMarkList& operator=(const CFOPMarkList& other);
    virtual ~CFOPMarkList();

    int GetMarkCount() const { return int(m_list.Count()); }
    // Null for an index outside the list.
    CFOPMark* GetMark(int nIndex) const { return static_cast<CFOPMark*>(m_list.GetAt(nIndex)); }
    int GetCount() const { return GetMarkCount(); }
    const CFOPMark& GetAt(int i) const { return *GetMark(i); }

    // Appends a copy.
    void InsertEntry(const CFOPMark& mark);
    // Appends copies of the other's marks; duplicates stay.
    void Merge(const CFOPMarkList& other);
    // Nothing for an index outside the list.
    void DeleteMark(int nIndex);
    void ReplaceMark(const CFOPMark& mark, int nIndex);
    void Clear();
    // 1 when a mark has this polygon and point (control points not
    // counted), else 0.
    int FindMarkPos(const int& nPoly, const int& nPoint) const;
    // Index of the first mark of the path; 65535 for null or none.
    int FindObject(const CFOPathShape* pShape) const;
    // The union of the marked paths' snap (bound) rectangles; 0 with r
    // untouched for an empty list.
    int CalcSnapRect(FOPRect& r) const;
    int CalcBoundRect(FOPRect& r) const;

private:
    FOPContainer m_list;
};
