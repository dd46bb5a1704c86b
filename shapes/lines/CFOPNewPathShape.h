#pragma once
// The newer path shape, type id 360 (least form: made from a curve
// polygon). The line shapes complete it.

#include <memory>
#include <vector>

#include "geometry/CFOSubPath.h"
#include "shapes/lines/CFOPathShape.h"

class CFOPHandleList;
class FOPathPoint;
class FOPathSegment;

// Where a path point stands: its sub-path and its position in it.
struct FOPathPointIndex
{
    int first = -1;
    int second = -1;
};

// Shape type id of the newer path shape.
constexpr UINT FO_COMP_NEWPATH = 360;

class MVX_API CFOPNewPathShape : public CFOPathShape
{
    DECLARE_DYNCREATE(CFOPNewPathShape)

public:
    CFOPNewPathShape();
    CFOPNewPathShape(const CFOPNewPathShape& source);
    virtual ~CFOPNewPathShape();

    CFODrawShape* Copy() const override;
    using CFOPathShape::Create;
    // Straight segments through the points, closed or open.
    virtual void Create(const CArray<CPoint, CPoint>& arPoints, const BOOL& bClosed, CString strCaption);
    // A closed path through the polygon's points; the caption is set.
    void Create(const FOPSimplePolygon& poly, const CString& strCaption = CString()) override;
    // One grip of kind 9 at the middle of every segment (least form,
    // CFOPathShape_Points_Least.cpp).
    virtual void GetAllSegmentCenters(CFOPHandleList& list);

    // ---- Sub-paths and path points (least form: each outline polygon is
    // one sub-path of path points, a cubic run giving its neighbours their
    // controls; the line shapes complete it)
    int GetSubPathCount() const;
    // Owned by the shape; null outside the range.
    CFOSubPath* SubPath(const int& nIndex) const;
    // A copy of the given sub-path replaces the one at the index (the given
    // one stays the caller's), and the outline is rebuilt from the paths.
    void SetSubPath(CFOSubPath* pSubPath, const int& nIndex);
    // A new segment, the caller's, borrowing the two path points of the
    // segment at the running index (a closed sub-path ends with the one back
    // to its first point); null when there is none.
    FOPathSegment* GetCenterSegment(const int& nSegment);
    // A new segment, the caller's, for the segment whose chord passes
    // within 7 units of the point; null when none does (least form).
    virtual FOPathSegment* HitTestSegment(const CPoint& pt);
    // Sub-path and position of the point; -1, -1 when it is no point of
    // the shape.
    FOPathPointIndex GetPathPointIndex(FOPathPoint* pPoint) const;
    // The shape takes the point over and puts it before the point now at
    // the position (after the last one past the end); nothing for a bad
    // sub-path, and the point is then freed.
    void InsertPointNew2(FOPathPoint* pPoint, const FOPathPointIndex& index);
    // Nothing outside the range.
    void RemovePointNew2(const FOPathPointIndex& index);
    // The point at the running index over all sub-paths and, in nSubPath,
    // the sub-path it lies in; null outside the range.
    FOPathPoint* GetPointByIndex(const int& nIndex, int& nSubPath) const;
    // TRUE for one open sub-path (least form: the open outline stands for
    // the sub-path's own flag).
    virtual int IsLine();
    // Least members the canvas's close command uses
    // (CFOPNewPathShape_Close_Least.cpp): 8 when the last point of the
    // sub-path is marked closed, else 0 (also for no such sub-path); closing
    // the open sub-path that holds the point at the index, the outline
    // following.
    int IsSubPathClosed(const int& nSubPath) const;
    void ClostSubPath(const FOPathPointIndex& index);

protected:
    // The sub-paths built from the outline they were last matched with; a
    // copied shape builds its own.
    struct CSubPathCache
    {
        CSubPathCache() {}
        CSubPathCache(const CSubPathCache&) {}
        CSubPathCache& operator=(const CSubPathCache&) { return *this; }
        std::vector<std::unique_ptr<CFOSubPath>> paths;
        FOPSimpleCompositePolygon source;
        bool bBuilt = false;
    };
    // Builds the sub-paths again when the outline changed since.
    void SyncSubPaths() const;
    // The outline follows the sub-paths.
    void ApplySubPaths();

    mutable CSubPathCache m_subPaths;
};
