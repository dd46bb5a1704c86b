#pragma once
// FOPLine: the straight segment between two integer points, with a tag that
// its owner assigns. Base of the link segment records.

#include "framework/CObject.h"
#include "geometry/FOPFloat.h"
#include "geometry/FOPPoint.h"
#include "geometry/FOPRect.h"

class CArchive;

class MVX_API FOPLine : public CObject
{
    DECLARE_SERIAL(FOPLine)

public:
    FOPLine();
    FOPLine(const FOPPoint& a, const FOPPoint& b);
    FOPLine(FOPPoint a, FOPPoint b, int nIndex);
    // From p in the direction dAngle (radians, toward +y) over dLength.
    FOPLine(const FOPPoint& p, double dAngle, double dLength);
    FOPLine(const FOPLine& other);
    FOPLine& operator=(const FOPLine& other);
    virtual ~FOPLine();

    virtual void Serialize(CArchive& ar);

    // Start at p, end 200 units away; nAngle in degrees, turning from -x.
    void CreateWithAngle(FOPPoint p, int nAngle);
    void SetEnd(const FOPPoint& p) { end = p; }

    long Left() const { return start.x < end.x ? start.x : end.x; }
    long Top() const { return start.y < end.y ? start.y : end.y; }
    long Right() const { return start.x > end.x ? start.x : end.x; }
    long Bottom() const { return start.y > end.y ? start.y : end.y; }
    long dx() const { return end.x - start.x; }
    long dy() const { return end.y - start.y; }

    FOPPoint GetMiddlepoint() const;
    double GetLength() const;
    BOOL IsNull() const;
    FOPPoint GetPointAt(double t) const;

    // Direction from start to end, and back, in radians [0, 2 pi).
    virtual double GetAngle1() const;
    virtual double GetAngle2() const;
    double GetDirection1() const { return GetAngle1(); }
    double GetDirection2() const { return GetAngle2(); }
    // Angle between the two directions in degrees, 0 to 180.
    double GetAngle(const FOPLine& other) const;
    void SetAngle(double a);
    void SetLength(int n);

    virtual void Reverse();
    virtual FOPPoint GetNearestEndpoint(const FOPPoint& p, double* pDist) const;
    virtual FOPPoint GetVectorTo(const FOPPoint& p, bool bSegment) const;
    virtual FOPPoint GetNearestCenter(const FOPPoint& p, double* pDist) const;
    virtual double GetDistanceToPoint(const FOPPoint& p) const;
    virtual void Move(FOPPoint d);
    virtual void Rotate(FOPPoint c, double a);
    virtual void Scale(FOPPoint c, FOPPoint f);
    virtual void Mirror(FOPPoint a, FOPPoint b);

    void Translate(const FOPPoint& d) { Move(d); }
    FOPPoint NearestPoint(const FOPPoint& p) const;
    // Signed distance to the segment.
    double GetDistance(const double& x, const double& y) const;
    double GetDistance(const FOPPoint& p) const;
    FOPFloat getVectorFromEndpointTo(const FOPFloat& p) const;
    BOOL getLeftSideOfPoint(const FOPPoint& p) const;
    // A new line (the caller deletes it) parallel to this one on p's side at
    // distance d, or null.
    FOPLine* CreateParallelLine(const FOPPoint& p, double d, int n) const;

    // Crossing of the infinite lines; FALSE when parallel.
    BOOL IntersectionWithOut(const FOPLine& other, double& x, double& y) const;
    BOOL IntersectionWithOut(const FOPLine& other, FOPPoint& p) const;
    // Crossing of the segments, ends included; FALSE when they miss or are
    // parallel.
    BOOL Intersection(const FOPLine& other, double& x, double& y) const;
    BOOL Intersection(const FOPLine& other, FOPPoint& p) const;
    BOOL IsIntersection(const FOPLine& other) const;
    // Crossings with the sides of r (room for four in pts); their number.
    int GetLineIntersect(FOPRect r, FOPFloat* pts) const;
    // The part of the segment inside r; FALSE when none.
    BOOL Intersection(const FOPRect& r, FOPLine& out) const;

    FOPPoint start;
    FOPPoint end;
    int index;

protected:
    // The rounded unit step from start towards end.
    FOPLine UnitVector() const;
};
