#pragma once
// Catmull-Rom interpolation over points appended one by one; t from 0 to 1
// covers the whole list.

#include "framework/CArray.h"
#include "geometry/FOXvec3.h"

class MVX_API FOXSplineGen
{
public:
    FOXSplineGen() : m_fStep(0.0f) {}
    FOXSplineGen(const FOXSplineGen& o);
    FOXSplineGen& operator=(const FOXSplineGen& o);
    ~FOXSplineGen() {}

    void AddSplinePoint(const FOXvec3& p);
    int GetNumPoints() const { return int(m_arPoints.GetSize()); }
    FOXvec3& GetNthPoint(int i) { return m_arPoints[i]; }

    static FOXvec3 Eq(float t, const FOXvec3& p1, const FOXvec3& p2, const FOXvec3& p3, const FOXvec3& p4);
    // Needs at least one point.
    FOXvec3 GetInterpolatedSplinePoint(float t);

protected:
    CArray<FOXvec3, const FOXvec3&> m_arPoints;
    float m_fStep;
};
