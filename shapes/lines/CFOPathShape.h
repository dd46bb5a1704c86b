#pragma once
// The free path shape (least form: what the shape base's path conversion
// needs of it). Its outline is a composite curve polygon of a kind.

#include "framework/CArray.h"
#include "geometry/FOPSimpleCompositePolygon.h"
#include "shapes/core/CFODrawShape.h"

class CFOPMarkList;

// Kinds of path; the closed ones are 2, 5, 7, 9 and 10, the lines 1, 3, 4,
// 6, 8 and 11.
enum FOPShapeKind : int
{
    FOP_KIND_LINE = 1,
    FOP_KIND_FLAT_CLOSED = 2,
    FOP_KIND_FLAT_OPEN = 3,
    FOP_KIND_PATH_OPEN = 4,
    FOP_KIND_PATH_CLOSED = 5,
    FOP_KIND_FREE_CLOSED = 10,
    FOP_KIND_FREE_OPEN = 11
};

// Segment kind asked of a conversion: 0 the other kind, 1 straight, 2 curve.
enum fopPathType : int
{
    fopPathTypeSwitch = 0,
    fopPathTypeLine = 1,
    fopPathTypeCurve = 2
};

class MVX_API CFOPathShape : public CFODrawShape
{
    DECLARE_DYNCREATE(CFOPathShape)

public:
    // An empty path of type id 83.
    CFOPathShape();
    CFOPathShape(const CFOPathShape& source);
    virtual ~CFOPathShape();

    virtual CFODrawShape* Copy() const;

    using CFODrawShape::Create;
    // Through the points: straight segments (kind 5 closed, 1 open) when
    // nSpline is 0, else curves through them (kind 5 closed, 4 open).
    virtual void Create(const CArray<CPoint, CPoint>& arPoints, const BOOL& bClosed, CString strCaption,
                        const int& nSpline);
    // The outline of the kind, its geometry updated.
    virtual void Create(FOPShapeKind nKind, const FOPSimpleCompositePolygon& poly);
    virtual void Create2(FOPShapeKind nKind, const FOPSimplePolygon& poly);
    // The segments follow the outline's points again.
    virtual void RefreshAllSegs();
    // Stores the kind and the outline without updating the geometry.
    void CreateNoUpdate(FOPShapeKind nKind, const FOPSimpleCompositePolygon& poly);
    // The outline becomes a copy of poly and the shape's points follow it;
    // the kind stays (least form, CFOPathShape_Change_Least.cpp).
    virtual void DoChangePathPolygon(const FOPSimpleCompositePolygon& poly);
    // 1 turns every curve segment into a straight one, 2 every straight
    // segment into a curve; others change nothing.
    void ConvertAllSegments(int nType);
    // The outline's points become the shape's points, on their rectangle.
    void OnlyUpdate();
    // The built-in figure of the preset index (0 to 40) over the rectangle
    // (least form: a closed path on the rectangle's corners).
    virtual void CreateDefault(int nIndex, const FOPRect& rc, const CString& strText);
    int GetPresetIndex() const { return m_nPresetIndex; }

    FOPShapeKind GetShapeKind() const { return m_nShapeKind; }
    // The marks become this path's points inside the rectangle.
    virtual void GetMarksInRect(CFOPMarkList& marks, FOPRect& rc);
    BOOL IsClosedKind() const;
    const FOPSimpleCompositePolygon& GetCompositePoly() const { return m_compPoly; }

    virtual BOOL IsShapeClosed() const;
    // Least members the canvas's path commands use
    // (CFOPathShape_Closed_Least.cpp): 0 unless the path is one sub-path of
    // at least three points, then 2 for a closed kind and 1 for an open
    // one; whether the kind is an open one (1, 3, 4, 6, 8, 11).
    UINT GetClosedState() const override;
    virtual int IsLine();
    // The path's own outline, left open where the path is open, so that a
    // drawn line can join either of its ends.
    void GetPathSimplePolygon(FOPSimpleCompositePolygon& poly) const override;
    // Geometry snapshots carry the kind, the type id and the outline too,
    // so that undoing a change of the outline gives it back.
    FOPObjGeoData* NewGeoData() const override;
    void CopyGeoData(FOPObjGeoData& data) const override;
    void RestGeoData(const FOPObjGeoData& data) override;
    // The line-end types the path was last given (its arrow heads).
    virtual void BuildLineStartObject(const int& nType);
    virtual void BuildLineEndObject(const int& nType);
    int GetBuiltStartArrow() const { return m_nBuiltStartArrow; }
    int GetBuiltEndArrow() const { return m_nBuiltEndArrow; }

    // ---- Points, segments and point grips (least form, CFOPathShape_Points_Least.cpp)
    // Polygon and point of the point at a flat index: nMode 0 numbers the
    // points of the polygon without its control points, 1 all of them.
    // bPointFlag becomes 1 when the point is not a control point and is
    // left alone otherwise; nothing changes for an index outside the path.
    virtual void GetControlInformation(const int& nIndex, int& bPointFlag, int& nPoly, int& nPoint, int nMode) const;
    // The flat index of point nPoint of polygon nPoly.
    void ReverseSearchPointExt(int& nIndex, const int& nPoly, const int& nPoint) const;
    // The points of the segment starting at that point: two for a line,
    // four for a bezier, none when no segment starts there.
    virtual void GetSegmentPoint(CArray<CPoint, CPoint>& arPoints, const int& nPoly, const int& nPoint);
    // The outline point after which a point goes when the press hit part
    // nIndex of the shape's area (least form in CFOPathShape_Insert_Least.cpp:
    // the part's own index).
    virtual int CalcCorrectIndex(const int& nIndex);
    BOOL IsClosed() const { return IsClosedKind(); }
    // Closed by repeating the first point at the end.
    virtual BOOL IsOldClosed() const;
    // One grip of kind 9 per point, with its polygon and point numbers;
    // points that are not control points carry their control neighbours.
    void GetPointSpotLocation(CFOPHandleList& list) override;
    // Segments in order as (polygon, first point), counting all points.
    void GetSegmentStarts(CArray<CPoint, CPoint>& arStarts) const;
    // Least member the canvas's point drags use (CFOPathShape_Least.cpp):
    // the track points of the marked path points move by the offset from
    // their points.
    virtual void TrackOffsetPath(CFOPMarkList& marks, CPoint ptOffset);
    // The marked points moved by the offset; FALSE when no mark names a
    // point (least form in CFOPathShape_Offset_Least.cpp).
    virtual BOOL OffsetPath(CFOPMarkList& marks, CPoint ptOffset);
    // Least member the press on point grips uses (CFOPathShape_Points_Least.cpp):
    // the point at the flat index (all points counted) is a control point.
    virtual BOOL IsValidControlPoint(const int& nIndex) const;
    // Least members the canvas's smoothness commands use
    // (CFOPathShape_Smooth_Least.cpp): smooth editing of the points is
    // property 1319; a vertex's flag by polygon and point (all points
    // counted), read and reset; an index outside the path reads 0 and
    // changes nothing.
    BOOL IsSmoothEdit() const;
    int GetSmoothFlag(const int& nPoly, const int& nPoint) const;
    virtual void ReSetSmooth(const int& nPoly, const int& nPoint, FOPSimplePolyFlags nFlag);
    // Property 1319 starts off.
    int DoGetInitPropValue(FO_VALUE& value, const int& nPropId) const override;

    // ---- Point editing (least form, CFOPathShape_PointEdit_Least.cpp). A
    // point is named by its flat index over every stored point (control and
    // closing points included), as the canvas's marks name it, or by its
    // polygon and its position there. Every change ends with the shape's
    // points following the outline.
    // 1 and the polygon and position of the flat index; 0 when it names none.
    int SearchPoint(const int& nIndex, int& nPoly, int& nPoint) const;
    // The kind follows the outline: curve kinds with control points, line
    // kinds without, kind 1 for a single open two-point polygon.
    void ReSortKind();
    // 2 when a curve starts at the point, 1 for a line (and the last point),
    // 0 when the polygon has no such point.
    int GetSegmentType(const int& nPoly, const int& nPoint) const;
    // Polygons of the outline, and the points of one (0 for none).
    int GetSubPathCount() const;
    int GetPointCountSubpath(const int& nPoly) const;
    // Whether a segment that can change its kind starts at the point: not a
    // control point, and not the last point.
    int IsChangeSegmentKindPossible(const int& nPoly, const int& nPoint) const;
    // The segment starting at the point becomes straight (its control points
    // go) or a curve (control points at a third and two thirds); a segment
    // already of the asked kind stays. Unless bNoSmooth, smooth end points
    // re-align their control points. The kind is left to ReSortKind.
    void DoConvertSegmentNew(const int& nPoly, const int& nPoint, fopPathType nType, int bNoSmooth);
    // Where a point goes after the point: the middle of its segment, or the
    // point moved by (25, 10) after the last one. 0 for an index at or past
    // the point count.
    int GetValidInsertPoint(CPoint& ptResult, const int& nIndex, const int& nPoly, const int& nPoint) const;
    int IsValidInsertPoint(const int& nIndex, const int& nPoly, const int& nPoint) const;
    // Whether deleting leaves the point's polygon enough points: 1 for an
    // index that names no point.
    int IsDeletePointPossible(const int& nIndex) const;
    int IsDeletePointPossible(const int& nPoly, const int& nPoint) const;
    // A point into the segment nearest to pt (before the first or after the
    // last point of an open polygon when pt lies beyond that end; a curve is
    // split there); with bNewSubPath a polygon of three points at pt. The
    // new point's index among the points that are not control points, or
    // 65535 when nothing went in. bFlag: 1 after the segment's start.
    virtual int DoInsertPointNew(const FOPPoint& pt, int bNewSubPath, int bUseExisting, int& bFlag);
    // Deletes the point (a control point makes its curve straight); curves
    // beside it join into one. A polygon left too short goes. 0 when no
    // polygon is left.
    virtual int DoDeletePointNew(int nIndex);
    // Points that are not control points, closing points left out.
    virtual int GetHandleCount() const;
    // Opens the path at the point: a closed polygon starts there and the
    // path becomes open (null result, nNewIndex the new index of the old
    // first point); an open polygon keeps its points up to this one and a
    // new path, the caller's, gets the rest.
    virtual CFODrawShape* DoRipPointNew(int nIndex, int& nNewIndex);
    // One polygon of three or more points, and a point that is not a control
    // point and, on an open polygon, not an end.
    virtual int IsRipPointPossible(const int& nIndex) const;

    // ---- Joining new lines into the path (least form,
    // CFOPathShape_Connect_Least.cpp): the last open outline that has an
    // end at the new line's start or end takes it; FALSE when none does.
    using CFODrawShape::IsClosePossible;
    // Whether a line from a to b would close an open outline.
    virtual BOOL IsClosePossible(const CPoint& a, const CPoint& b) const;
    virtual BOOL ConnectLines(CArray<CPoint, CPoint>* pPoints);
    virtual BOOL ConnectArcLine(const CPoint& a, const CPoint& b, long nBulge);
    virtual BOOL ConnectBezierLine(CArray<CPoint, CPoint>* pPoints);
    virtual BOOL ConnectPolygon(const FOPSimplePolygon& poly);
    // Closes the open outlines (the kind becomes a closed one).
    virtual void DoCloseShapeNew(const int& bClose, const int& nMode);

protected:
    FOPShapeKind m_nShapeKind;
    FOPSimpleCompositePolygon m_compPoly;
    int m_nBuiltStartArrow;
    int m_nBuiltEndArrow;
    int m_nPresetIndex = -1;
};
