#pragma once
// Segments of a complex geometry. A segment stores only where it ends and
// how it gets there; its start is the end of the segment before it (or the
// geometry's start point), so every arc query takes that start point.

#include "framework/CObject.h"
#include "geometry/FOPFloat.h"
#include "geometry/FOPPoint.h"
#include "geometry/FOPSizeF.h"

class CArchive;

class MVX_API CFOBaseSegment : public CObject
{
    DECLARE_SERIAL(CFOBaseSegment)

public:
    CFOBaseSegment() {}
    CFOBaseSegment(const CFOBaseSegment&) : CObject() {}
    CFOBaseSegment& operator=(const CFOBaseSegment&) { return *this; }
    virtual ~CFOBaseSegment() {}

    // Segments store nothing of their own.
    virtual void Serialize(CArchive& ar);
    // A new plain segment: the kind-specific data is not carried over.
    virtual CFOBaseSegment* Copy() const;
};

class MVX_API FOPLineSegment : public CFOBaseSegment
{
    DECLARE_DYNAMIC(FOPLineSegment)

public:
    explicit FOPLineSegment(const FOPFloat& end) : m_ptEnd(end) {}
    FOPLineSegment(const FOPLineSegment& o) : CFOBaseSegment(o), m_ptEnd(o.m_ptEnd) {}
    FOPLineSegment& operator=(const FOPLineSegment& o) { m_ptEnd = o.m_ptEnd; return *this; }

    FOPFloat m_ptEnd;
};

class MVX_API FOPBezierSegment : public CFOBaseSegment
{
    DECLARE_DYNAMIC(FOPBezierSegment)

public:
    FOPBezierSegment(const FOPFloat& c1, const FOPFloat& c2, const FOPFloat& end)
        : m_ptControl1(c1), m_ptControl2(c2), m_ptEnd(end)
    {
    }
    FOPBezierSegment(const FOPBezierSegment& o)
        : CFOBaseSegment(o), m_ptControl1(o.m_ptControl1), m_ptControl2(o.m_ptControl2), m_ptEnd(o.m_ptEnd)
    {
    }
    FOPBezierSegment& operator=(const FOPBezierSegment& o)
    {
        m_ptControl1 = o.m_ptControl1;
        m_ptControl2 = o.m_ptControl2;
        m_ptEnd = o.m_ptEnd;
        return *this;
    }

    FOPFloat m_ptControl1;
    FOPFloat m_ptControl2;
    FOPFloat m_ptEnd;
};

// Elliptic arc in end-point form. Sweep flag 0: counter-clockwise on the
// screen (increasing angle with the y axis up). Angles are radians.
class MVX_API FOPArcSegment : public CFOBaseSegment
{
    DECLARE_DYNAMIC(FOPArcSegment)

public:
    FOPArcSegment(const FOPFloat& end, const FOPSizeF& radii, int sweep, int large, double rotation)
        : m_ptEnd(end), m_szRadii(radii), m_nSweep(sweep), m_nLarge(large), m_dRotation(rotation)
    {
    }
    FOPArcSegment(const FOPArcSegment& o)
        : CFOBaseSegment(o), m_ptEnd(o.m_ptEnd), m_szRadii(o.m_szRadii), m_nSweep(o.m_nSweep),
          m_nLarge(o.m_nLarge), m_dRotation(o.m_dRotation)
    {
    }
    FOPArcSegment& operator=(const FOPArcSegment& o);

    // The centre, with the radii and large-arc flag actually used: radii
    // too small for the chord are enlarged (and large becomes 0). A radius
    // of 0 or less gives (0, 0) and radii 0, large untouched.
    FOPFloat GetArcCenter(const FOPFloat& start, int& large, double& rx, double& ry) const;
    // Angles about the centre, y up, one raised by 2 pi so that their
    // difference follows the sweep; 1.0 for a degenerate arc.
    double GetStartAngle(const FOPFloat& start) const;
    double GetEndAngle(const FOPFloat& start) const;
    // Signed angle swept, positive for sweep flag 0.
    double GetSweep(const FOPFloat& start) const;
    double getBulge(const FOPFloat& start) const;
    double getDistanceFromStart(const FOPFloat& start, const FOPFloat& p) const;
    // Makes the segment a circular arc ending at newEnd, keeping its bulge.
    void SetEndPoint(const FOPFloat& start, const FOPFloat& newEnd);

    FOPFloat m_ptEnd;
    FOPSizeF m_szRadii;
    int m_nSweep;
    int m_nLarge;
    double m_dRotation;

private:
    // The centre rounded to whole units; FALSE for a degenerate arc.
    BOOL RoundedCenter(const FOPFloat& start, FOPPoint& c) const;
};
