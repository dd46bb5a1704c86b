// The seven named anchors, the user anchors and the rotation centre: the
// local position is the stored value, the canvas position its image under
// the shape's matrix, the track position the feedback of a drag. Families
// may confine an anchor to a guide path of canvas points.
#include "shapes/core/CFODrawShape.h"

#include "framework/CArray.h"
#include "shapes/core/DrawShapeMapping.h"

#include <utility>

using namespace DrawShapeMapping;

namespace
{
using AnchorPathFn = void (CFODrawShape::*)(CArray<CPoint, CPoint>&, int&, const int&);

CPoint AnchorNearestOnPath(CArray<CPoint, CPoint>& path, int bLine, const CPoint& p)
{
    return CFODrawHelper::GetNearToPolygonPoint(path.GetData(), int(path.GetSize()), bLine, 2.0, &p);
}

// Moves the local position by a canvas offset, onto the guide path when
// the family gives one.
void AnchorOffset(CFODrawShape& shape, AnchorPathFn fnPath, FOPFloat& local, const CPoint& d)
{
    CArray<CPoint, CPoint> path;
    int bLine = FALSE;
    if (fnPath)
        (shape.*fnPath)(path, bLine, FALSE);
    const CFOMatrix* pMatrix = shape.GetMatrixData();
    if (path.GetSize() == 0) {
        if (pMatrix) {
            const CPoint p = ToCanvas(*pMatrix, local) + d;
            local = FOPFloat(ToLocal(*pMatrix, p));
        } else {
            local.x += d.x;
            local.y += d.y;
        }
    } else {
        const CPoint p = (pMatrix ? ToCanvas(*pMatrix, local) : Round(local)) + d;
        const CPoint q = AnchorNearestOnPath(path, bLine, p);
        local = pMatrix ? FOPFloat(ToLocal(*pMatrix, q)) : FOPFloat(q);
    }
    shape.LayoutChildren(TRUE);
}

// Where a drag by d puts the anchor, through the track matrix.
CPoint AnchorTrack(CFODrawShape& shape, AnchorPathFn fnPath, CFOMatrix& matTrack, const FOPFloat& local,
                   const CPoint& d)
{
    CArray<CPoint, CPoint> path;
    int bLine = FALSE;
    if (fnPath)
        (shape.*fnPath)(path, bLine, TRUE);
    matTrack = *shape.GetValidateMatrix();
    CPoint p = ToCanvas(matTrack, local) + d;
    if (path.GetSize() > 0)
        p = AnchorNearestOnPath(path, bLine, p);
    return p;
}
} // namespace

// ---- Guide paths: none in the base.

void CFODrawShape::GenAnchorPathPoints(CArray<CPoint, CPoint>& arPath, int&, const int&)
{
    arPath.RemoveAll();
}

void CFODrawShape::GenExtAnchorPathPoints(CArray<CPoint, CPoint>&, int&, const int&)
{
}

void CFODrawShape::GenThirdAnchorPathPoints(CArray<CPoint, CPoint>&, int&, const int&)
{
}

void CFODrawShape::GenFourAnchorPathPoints(CArray<CPoint, CPoint>&, int&, const int&)
{
}

void CFODrawShape::GenFiveAnchorPathPoints(CArray<CPoint, CPoint>&, int&, const int&)
{
}

void CFODrawShape::GenTextAnchorPathPoints(CArray<CPoint, CPoint>&, int&, const int&)
{
}

// ---- The named anchors. One pattern, seven anchors.

#define MVX_ANCHOR_ACCESS(Name, Canvas, Local, Track, Path)                                                       \
    CPoint CFODrawShape::Get##Name##AnchorPos() const { return ToCanvas(*GetValidateMatrix(), Local); }            \
    void CFODrawShape::Set##Name##AnchorPos(const CPoint& pt)                                                      \
    {                                                                                                              \
        const CPoint q = ToLocal(*GetValidateMatrix(), pt);                                                        \
        Local = FOPFloat(q);                                                                                       \
        Canvas = q;                                                                                                \
        Do##Name##AnchorChange(pt);                                                                                \
    }                                                                                                              \
    BOOL CFODrawShape::Offset##Name##AnchorPoint(CPoint d)                                                         \
    {                                                                                                              \
        AnchorOffset(*this, Path, Local, d);                                                                       \
        return TRUE;                                                                                               \
    }                                                                                                              \
    BOOL CFODrawShape::TrackOffset##Name##AnchorPoint(CPoint d)                                                    \
    {                                                                                                              \
        Track = AnchorTrack(*this, Path, m_matTrack, Local, d);                                                    \
        return TRUE;                                                                                               \
    }                                                                                                              \
    void CFODrawShape::Do##Name##AnchorChange(const CPoint&) {}

MVX_ANCHOR_ACCESS(, m_ptAnchor, m_dptAnchor, m_ptTrackAnchor, &CFODrawShape::GenAnchorPathPoints)
MVX_ANCHOR_ACCESS(Ext, m_ptExtAnchor, m_dptExtAnchor, m_ptTrackExtAnchor, &CFODrawShape::GenExtAnchorPathPoints)
MVX_ANCHOR_ACCESS(Third, m_ptThirdAnchor, m_dptThirdAnchor, m_ptTrackThirdAnchor,
                  &CFODrawShape::GenThirdAnchorPathPoints)
MVX_ANCHOR_ACCESS(Four, m_ptFourAnchor, m_dptFourAnchor, m_ptTrackFourAnchor, &CFODrawShape::GenFourAnchorPathPoints)
MVX_ANCHOR_ACCESS(Five, m_ptFiveAnchor, m_dptFiveAnchor, m_ptTrackFiveAnchor, &CFODrawShape::GenFiveAnchorPathPoints)
MVX_ANCHOR_ACCESS(Text, m_ptTextAnchor, m_dptTextAnchor, m_ptTrackTextAnchor, &CFODrawShape::GenTextAnchorPathPoints)
// The rotation centre has no guide path.
MVX_ANCHOR_ACCESS(Center, m_ptCenterAnchor, m_dptCenterAnchor, m_ptTrackCenterAnchor, AnchorPathFn(nullptr))

#undef MVX_ANCHOR_ACCESS

#define MVX_ANCHOR_RELATIVE(Name, Canvas)                                                                          \
    FOPPoint CFODrawShape::Get##Name##RelativePos()                                                                \
    {                                                                                                              \
        return GetSnapRect().TopLeft() - FOPPoint(Canvas);                                                         \
    }

MVX_ANCHOR_RELATIVE(, m_ptAnchor)
MVX_ANCHOR_RELATIVE(Ext, m_ptExtAnchor)
MVX_ANCHOR_RELATIVE(Third, m_ptThirdAnchor)
MVX_ANCHOR_RELATIVE(Four, m_ptFourAnchor)
MVX_ANCHOR_RELATIVE(Five, m_ptFiveAnchor)
MVX_ANCHOR_RELATIVE(Text, m_ptTextAnchor)
MVX_ANCHOR_RELATIVE(Center, m_ptCenterAnchor)

#undef MVX_ANCHOR_RELATIVE

// ---- User anchors. The index is the caller's to keep in range.

CPoint CFODrawShape::GetUserAnchorPos(const int& nIndex) const
{
    return ToCanvas(*GetValidateMatrix(), m_lpUserAnchors[nIndex]);
}

BOOL CFODrawShape::OffsetUserAnchorPoint(const int& nIndex, const CPoint& d)
{
    FOPFloat& local = m_lpUserAnchors[nIndex];
    if (const CFOMatrix* pMatrix = GetMatrixData()) {
        const CPoint p = ToCanvas(*pMatrix, local) + d;
        m_lpUserPoints[nIndex] = p;
        local = FOPFloat(ToLocal(*pMatrix, p));
    } else {
        local.x += d.x;
        local.y += d.y;
        m_lpUserPoints[nIndex] = Round(local);
    }
    LayoutChildren(TRUE);
    return TRUE;
}

BOOL CFODrawShape::TrackOffsetUserAnchorPoint(const int& nIndex, const CPoint& d)
{
    m_matTrack = *GetValidateMatrix();
    m_lpUserPoints[nIndex] = ToCanvas(m_matTrack, m_lpUserAnchors[nIndex]) + d;
    return TRUE;
}

void CFODrawShape::DoUserAnchorChange(const int&, const CPoint&)
{
}

// ---- The rotation centre.

void CFODrawShape::GetRotateCenter(double& dx, double& dy) const
{
    dx = m_ptCenterAnchor.x;
    dy = m_ptCenterAnchor.y;
}

CPoint CFODrawShape::GetRotateCenter2() const
{
    return m_ptCenterAnchor;
}

CPoint CFODrawShape::GetRotateAround(int)
{
    if (m_nPointCount <= 0)
        return ToCanvas(*GetValidateMatrix(), CPoint(0, 0));
    const CRect r = CFODrawHelper::GetBoundRect(m_lpShapeFloatPoints, m_nPointCount);
    return ToCanvas(*GetValidateMatrix(), CPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2));
}

void CFODrawShape::ResetRotateCenter()
{
    const FOPRect r = GetSnapRect();
    if (r.right - r.left <= 0 || r.bottom - r.top <= 0)
        return;
    const CPoint c((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    m_ptCenterAnchor = c;
    m_ptTrackCenterAnchor = c;
    m_dptCenterAnchor = FOPFloat(ToLocal(*GetValidateMatrix(), c));
}

void CFODrawShape::MoveRotateAnchorToCenter()
{
    if (!IsPolyObject() || IsRotateProtect())
        return;
    const FOPPoint c = GetVisioHandleRect().Center();
    m_dptCenterAnchor = FOPFloat(c.x, c.y);
    m_ptCenterAnchor = ToCanvas(*GetValidateMatrix(), CPoint(c.x, c.y));
    m_ptTrackCenterAnchor = m_ptCenterAnchor;
}

BOOL CFODrawShape::IsRotateInCenter()
{
    const FOPPoint c = GetVisioHandleRect().Center();
    return !CFODrawHelper::CheckMinMoved(c, FOPPoint(Round(m_dptCenterAnchor)), 5);
}

namespace
{
// A canvas anchor carried from one rectangle to the same relative place in
// another; the local position follows.
void AnchorReposition(const CFOMatrix& m, CPoint& canvas, CPoint& track, FOPFloat& local, const CRect& rcOld,
                      const CRect& rcNew)
{
    CPoint p = canvas;
    CFODrawHelper::RepositionPoint(p, rcOld, rcNew);
    canvas = p;
    track = p;
    local = FOPFloat(ToLocal(m, p));
}
} // namespace

void CFODrawShape::RepositionCenter(const CRect& rcOld, const CRect& rcNew)
{
    if (!IsPolyObject() || IsRotateProtect() || rcOld == rcNew)
        return;
    AnchorReposition(*GetValidateMatrix(), m_ptCenterAnchor, m_ptTrackCenterAnchor, m_dptCenterAnchor, rcOld, rcNew);
}

void CFODrawShape::RepositionTextAnchor(const CRect& rcOld, const CRect& rcNew)
{
    if (rcOld == rcNew)
        return;
    AnchorReposition(*GetValidateMatrix(), m_ptTextAnchor, m_ptTrackTextAnchor, m_dptTextAnchor, rcOld, rcNew);
}

void CFODrawShape::RepositionPortsNew(const CRect&, const CRect&)
{
    if (CFOMatrix* pMatrix = GetMatrixData())
        pMatrix->m_bChanged = TRUE;
}

BOOL CFODrawShape::IsRightOrientated() const
{
    // Twice the signed area of the outline, positive when it runs clockwise
    // on the screen.
    double dArea = 0.0;
    if (m_nPointCount >= 3) {
        for (int i = 0; i < m_nPointCount; i++) {
            const POINT& a = m_lpShapePoints[i];
            const POINT& b = m_lpShapePoints[(i + 1) % m_nPointCount];
            dArea += (double(a.y) + b.y) * (double(a.x) - b.x);
        }
    }
    return dArea >= 0.0;
}

// ---- Path anchors following a moved outline point. Each keeps its ratio
// along the guide-path segment it lies on; an anchor on the line beyond
// the segment's first point is measured from the second point instead.

namespace
{
struct PathAnchorRef
{
    AnchorPathFn fnPath;
    CPoint* pCanvas;
    FOPFloat* pLocal;
    CPoint* pTrack;
};

// The segment's end points for an anchor on segment seg of the path; FALSE
// when the path has no such segment.
BOOL PathAnchorSegment(const CArray<CPoint, CPoint>& path, int nSeg, CPoint& a, CPoint& b)
{
    const int n = int(path.GetSize());
    const int i = n > 2 ? nSeg : 0;
    if (n < 2 || i < 0 || i + 1 >= n)
        return FALSE;
    a = path[i];
    b = path[i + 1];
    return TRUE;
}
} // namespace

// The six path anchors in their order, each with its guide path and its
// canvas, local and track positions.
#define MVX_PATH_ANCHOR_TABLE                                                                                      \
    const PathAnchorRef refs[kPathAnchorCount] = {                                                                 \
        {&CFODrawShape::GenAnchorPathPoints, &m_ptAnchor, &m_dptAnchor, &m_ptTrackAnchor},                         \
        {&CFODrawShape::GenExtAnchorPathPoints, &m_ptExtAnchor, &m_dptExtAnchor, &m_ptTrackExtAnchor},             \
        {&CFODrawShape::GenThirdAnchorPathPoints, &m_ptThirdAnchor, &m_dptThirdAnchor, &m_ptTrackThirdAnchor},     \
        {&CFODrawShape::GenFourAnchorPathPoints, &m_ptFourAnchor, &m_dptFourAnchor, &m_ptTrackFourAnchor},         \
        {&CFODrawShape::GenFiveAnchorPathPoints, &m_ptFiveAnchor, &m_dptFiveAnchor, &m_ptTrackFiveAnchor},         \
        {&CFODrawShape::GenTextAnchorPathPoints, &m_ptTextAnchor, &m_dptTextAnchor, &m_ptTrackTextAnchor},         \
    }

void CFODrawShape::RecordPathAnchors(PathAnchorPlace* pPlaces, BOOL bTrack)
{
    MVX_PATH_ANCHOR_TABLE;
    for (int k = 0; k < kPathAnchorCount; k++) {
        PathAnchorPlace& place = pPlaces[k];
        place = {-1, 0.0, FALSE};
        CArray<CPoint, CPoint> path;
        int bLine = FALSE;
        (this->*refs[k].fnPath)(path, bLine, bTrack);
        if (path.GetSize() == 0)
            continue;
        const CPoint pt = bTrack ? *refs[k].pTrack : *refs[k].pCanvas;
        const int nSeg = CFODrawHelper::GetPointOnPoly(&path, pt, bLine);
        CPoint a, b;
        if (nSeg < 0 || !PathAnchorSegment(path, nSeg, a, b))
            continue;
        double dAB = CFODrawHelper::Distance(a, b);
        if (dAB == 0.0)
            dAB = 1.0;
        const double dA = CFODrawHelper::Distance(a, pt);
        const double dB = CFODrawHelper::Distance(b, pt);
        place.nSeg = nSeg;
        place.dRatio = dA / dAB;
        if (bLine && dA < dB && dB > dAB) {
            place.dRatio = dB / dAB;
            place.bReversed = TRUE;
        }
    }
}

void CFODrawShape::RestorePathAnchors(const PathAnchorPlace* pPlaces, BOOL bTrack)
{
    MVX_PATH_ANCHOR_TABLE;
    for (int k = 0; k < kPathAnchorCount; k++) {
        const PathAnchorPlace& place = pPlaces[k];
        if (place.nSeg < 0)
            continue;
        CArray<CPoint, CPoint> path;
        int bLine = FALSE;
        (this->*refs[k].fnPath)(path, bLine, bTrack);
        CPoint a, b;
        // A path that lost the segment leaves the anchor where it is.
        if (!PathAnchorSegment(path, place.nSeg, a, b))
            continue;
        if (place.bReversed)
            std::swap(a, b);
        const double t = place.dRatio;
        const CPoint p(CFODrawHelper::RoundValue(a.x - (a.x - b.x) * t),
                       CFODrawHelper::RoundValue(a.y - (a.y - b.y) * t));
        if (bTrack) {
            *refs[k].pTrack = p;
        } else {
            *refs[k].pCanvas = p;
            *refs[k].pLocal = FOPFloat(ToLocal(*GetValidateMatrix(), p));
        }
    }
}

#undef MVX_PATH_ANCHOR_TABLE
