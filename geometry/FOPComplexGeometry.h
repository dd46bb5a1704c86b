#pragma once
// Outline in doubles built like a drawing path: a start point and a list of
// owned segments (lines, cubic beziers, elliptic arcs in end-point form).
// A start point of (-1, -1) means there is none: nothing can be added then.

#include "framework/CObArray.h"
#include "framework/CObject.h"
#include "geometry/CFOBaseSegment.h"
#include "geometry/FOPFloat.h"
#include "geometry/FOPPoint.h"
#include "geometry/FOPRect.h"
#include "geometry/FOPSizeF.h"

class CArchive;
class FOPointsArray;

// 0 straight lines; anything else a run of cubics.
typedef int FOP_CURVE_TYPE;

class MVX_API FOPComplexGeometry : public CObject
{
    DECLARE_DYNAMIC(FOPComplexGeometry)

public:
    FOPComplexGeometry(const FOPFloat& start = FOPFloat(-1.0, -1.0), int closed = 1);
    virtual ~FOPComplexGeometry();

    // Stores nothing.
    virtual void Serialize(CArchive& ar);
    virtual BOOL IsEmpty() const { return m_arSegments.GetSize() == 0; }
    virtual BOOL IsNull() const { return m_arSegments.GetSize() == 0; }

    void MoveTo(const FOPFloat& p);
    void LineTo(const FOPFloat& p);
    void BezierTo(const FOPFloat& c1, const FOPFloat& c2, const FOPFloat& p);
    // Negative radii become 0.
    void ArcTo(const FOPFloat& end, FOPSizeF radii, int sweep, int large, double rotation);
    // Circular arc from the current point through a point to end; nothing
    // when two of the three coincide.
    void ArcTo(const FOPFloat& through, const FOPFloat& end);
    // Circular arc to end whose middle lies about height units beside the
    // chord, toward (-sin t, cos t) for the chord direction t.
    void ArcTo(const FOPFloat& end, const double& height);
    // type 0: lines to every point; otherwise cubics, point 0 taken as the
    // current point, a short tail repeating its last point.
    void Lines(const FOPointsArray& pts, FOP_CURVE_TYPE type);

    void SetClosed(int closed) { m_bClosed = closed; }
    int IsClosed() const { return m_bClosed; }
    const FOPFloat& GetStartPoint() const { return m_ptStart; }
    const FOPFloat& GetCurrentPoint() const { return m_ptCurrent; }
    const CObArray& GetSegments() const { return m_arSegments; }
    int GetSegCount() const { return int(m_arSegments.GetSize()); }
    CFOBaseSegment* GetSegAt(const int& i) const { return (CFOBaseSegment*)m_arSegments.GetAt(i); }
    // The geometry owns seg from then on.
    void InsertSeg(const int& i, CFOBaseSegment* seg) { m_arSegments.InsertAt(i, seg); }
    // The segment is not freed: it belongs to the caller now.
    void RemoveSegAt(const int& i) { m_arSegments.RemoveAt(i); }
    // Where segment i starts: the end of segment i - 1, or the start point.
    FOPFloat GetSegStart(int i) const;
    // End point of any segment kind; (0, 0) for a plain base segment.
    static FOPFloat GetSegEnd(const CFOBaseSegment* seg);
    void SetSegEnd(const int& i, const FOPFloat& p);

    void Clear();

    // The rectangle a fill takes its gradient box from; kept, never computed.
    const FOPRect& GetReservedRect() const { return m_rcReserved; }
    void SetReservedRect(const FOPRect& rc) { m_rcReserved = rc; }

protected:
    BOOL HasStart() const { return !(m_ptStart == FOPPoint(-1, -1)); }

    FOPRect m_rcReserved;
    FOPFloat m_ptStart;
    FOPFloat m_ptCurrent;
    CObArray m_arSegments;
    int m_bClosed;

private:
    FOPComplexGeometry(const FOPComplexGeometry&) = delete;
    FOPComplexGeometry& operator=(const FOPComplexGeometry&) = delete;
};
