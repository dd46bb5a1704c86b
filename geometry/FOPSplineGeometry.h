#pragma once
// Chain of cubic beziers through given points: point 0, then control 1,
// control 2 and end per piece (3n - 2 entries for n points, none for fewer
// than 3). Tangents are worked in whole units, each product truncated.

#include "framework/CArray.h"
#include "geometry/CFOBaseSegment.h"
#include "geometry/FOPFloat.h"

// 0 tension-continuity-bias tangents; anything else chord-length weighted.
typedef int FOP_SPLINE_TYPE;

class MVX_API FOPSplineGeometry : public CFOBaseSegment
{
    DECLARE_DYNAMIC(FOPSplineGeometry)

public:
    FOPSplineGeometry();
    FOPSplineGeometry(const CArray<FOPFloat, FOPFloat>& pts, FOP_SPLINE_TYPE type, int closed, double tension,
                      double continuity, double bias);
    FOPSplineGeometry(POINT* pts, int n, FOP_SPLINE_TYPE type, int closed, double tension, double continuity,
                      double bias);
    virtual ~FOPSplineGeometry();

    virtual void Serialize(CArchive& ar);
    virtual BOOL IsNull() const { return m_arPoints.GetSize() == 0; }

    // tension, continuity and bias are clamped into [-1, 1]. A closed
    // outline repeats its first point as its last.
    void SetPoints(const CArray<FOPFloat, FOPFloat>& pts, FOP_SPLINE_TYPE type, int closed, double tension,
                   double continuity, double bias);
    void SetPoints(POINT* pts, int n, FOP_SPLINE_TYPE type, int closed, double tension, double continuity,
                   double bias);

    const CArray<FOPFloat, FOPFloat>& GetPoints() const { return m_arPoints; }
    int IsClosed() const { return m_bClosed; }
    void Clear();

protected:
    CArray<FOPFloat, FOPFloat> m_arPoints;
    int m_bClosed;

private:
    FOPSplineGeometry(const FOPSplineGeometry&) = delete;
    FOPSplineGeometry& operator=(const FOPSplineGeometry&) = delete;
};
