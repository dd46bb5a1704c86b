#pragma once
// Fixed-size array of points that line and path shapes fill from their
// vertices before drawing; it owns its block.

#include "framework/CArray.h"
#include "framework/CRect.h"
#include "geometry/FOPPoint.h"

class MVX_API FOPAryPoints
{
public:
    FOPAryPoints();
    explicit FOPAryPoints(int n);
    explicit FOPAryPoints(const FOPPoint& p);
    FOPAryPoints(const FOPPoint& a, const FOPPoint& b);
    FOPAryPoints(const FOPPoint& a, const FOPPoint& b, const FOPPoint& c);
    FOPAryPoints(const FOPPoint& a, const FOPPoint& b, const FOPPoint& c, const FOPPoint& d);
    FOPAryPoints(const FOPPoint& a, const FOPPoint& b, const FOPPoint& c, const FOPPoint& d,
                 const FOPPoint& e);
    FOPAryPoints(POINT* pts, int n);
    // size points; the first min(n, size) come from pts, the rest are (0, 0).
    FOPAryPoints(POINT* pts, int n, int size);
    explicit FOPAryPoints(CArray<CPoint, CPoint>* a);
    FOPAryPoints(CArray<CPoint, CPoint>* a, int size);
    FOPAryPoints(const FOPAryPoints& o);
    virtual ~FOPAryPoints();

    FOPAryPoints operator=(const FOPAryPoints& o);

    FOPPoint* GetPoints() const { return m_pPoints; }
    int GetSize() const { return m_nSize; }

    void Clean();
    // Drops the old points; the new ones are (0, 0).
    void Alloc(int n);

    // (0, 0) outside the array.
    FOPPoint get(int i) const;
    // Ignored outside the array.
    void set(int i, const FOPPoint& p);
    void set2(int i, const POINT& p);

    void Rotate(FOPPoint c, double a);
    void Scale(FOPPoint c, FOPPoint f);

    // The first point nearest to p; dist and index are written only when
    // some point lies closer than 1e10.
    FOPPoint GetClosest(const FOPPoint& p, double* dist, int* index) const;

    // Move q by len along the first (last) segment, toward its inside.
    void GetStartArrowCutLength(FOPPoint& q, const int& len) const;
    void GetEndArrowCutLength(FOPPoint& q, const int& len) const;
    // Shorten the polyline by len at its start (end) for an arrow head.
    void ShortStartArrow(const int& len);
    void ShortEndArrow(const int& len);

protected:
    FOPPoint* m_pPoints;
    int m_nSize;

private:
    void CopyFrom(const POINT* pts, int n, int size);
};
