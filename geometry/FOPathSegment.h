#pragma once
// Two consecutive path points seen as one piece of the path: a line
// (degree 1), a quadratic (2) or cubic (3) bezier, or an arc run (4) whose
// middle point is the second point's control point 1. All arithmetic is in
// whole units.
//
// Ownership: the points handed to the pointer constructor belong to the
// path and are never freed here. Points the segment makes itself (copies,
// the CPoint constructors, SplitAt, ConvertToCubic) and points given to
// SetFirst / SetSecond are the segment's and go with it.

#include "framework/CArray.h"
#include "framework/CRect.h"

class CFOArea;
class CFOPathShape;
class FOPathPoint;

class MVX_API FOPathSegment
{
public:
    // Borrows both points.
    FOPathSegment(FOPathPoint* a, FOPathPoint* b);
    FOPathSegment(const CPoint& p0, const CPoint& p1);
    // Quadratic: c is the first point's control point 2.
    FOPathSegment(const CPoint& p0, const CPoint& c, const CPoint& p1);
    FOPathSegment(const CPoint& p0, const CPoint& c1, const CPoint& c2, const CPoint& p1);
    // Copies of the other's points; the path becomes null.
    FOPathSegment(const FOPathSegment& other);
    FOPathSegment& operator=(const FOPathSegment& other);
    virtual ~FOPathSegment();

    // Free the point held before when it is the segment's own, then take p.
    void SetFirst(FOPathPoint* p);
    void SetSecond(FOPathPoint* p);
    FOPathPoint* GetFirst() const { return m_pFirst; }
    FOPathPoint* GetSecond() const { return m_pSecond; }
    CFOPathShape* GetPath() const { return m_pPath; }
    void SetPath(CFOPathShape* path) { m_pPath = path; }

    int IsValid() const { return m_pFirst != nullptr && m_pSecond != nullptr; }
    bool operator==(const FOPathSegment& other) const;
    bool operator!=(const FOPathSegment& other) const { return !(*this == other); }

    // -1 when invalid.
    int Degree() const;
    // First point, the controls in use (or the arc middle), second point.
    void GetControlPoints(CArray<CPoint, CPoint>& out) const;
    int GetControlCount() const;
    CRect GetControlPointRect() const;
    // Middle of a two-point control polygon; (-1, -1) otherwise.
    CPoint GetCenterPoint() const;

    // (0, 0) for an invalid segment.
    CPoint GetPointAt(double t) const;
    // Nothing for an invalid segment.
    void SplitAt(double t, FOPathSegment& first, FOPathSegment& second) const;
    FOPathSegment ConvertToCubic() const;
    // Subdivides until the control polygon is within error of the chord.
    double GetLength(double error) const;
    double LengthAt(double t, double error) const;
    // The parameter at which the length from the start reaches length, by
    // bisection to the relative tolerance; 1 when length is beyond the end.
    double ParamAtLength(double length, double tolerance) const;
    void GetArea(CFOArea& area);

protected:
    double ChordLength() const;
    // Signed distance of p from the chord, positive to the left of it.
    double DistanceFromChord(const CPoint& p) const;
    // The de Casteljau split at t of a degree 2 or 3 segment: a, b the first
    // half's controls (b alone for degree 2), c the point at t, d, e the
    // second half's (d alone for degree 2). Null outputs are skipped.
    void ComputeLength(double t, CPoint* a, CPoint* b, CPoint* c, CPoint* d, CPoint* e) const;

    FOPathPoint* m_pFirst;
    FOPathPoint* m_pSecond;
    CFOPathShape* m_pPath;

private:
    // The points of a degree 2 or 3 segment into q; the degree, 0 for others.
    int CurvePoints(CPoint* q) const;
    static void SplitCurve(const CPoint* q, int degree, double t, CPoint* left, CPoint* right);
    // The control of a quadratic: the first's control 2 when in use, else
    // the second's control 1.
    CPoint QuadControl() const;

    bool m_bOwnFirst;
    bool m_bOwnSecond;
};
