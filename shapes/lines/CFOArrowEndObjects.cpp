// Arrow heads and triangles. Outline points are offsets B + s L u + t W n
// (see the base); kTip in a segment is the tip.
#include "shapes/lines/CFOArrowEndObjects.h"

#include "framework/CArchive.h"
#include "framework/CDC.h"

#include <cmath>

namespace {


const FOEndOffset kArrowNormal[] = {{0, 0}, {-1, 1}, {-1, -1}, {-1, 0}};
// The wings are placed from the notch, point 2.
const FOEndOffset kArrowSweptBack[] = {{0, 0}, {-1, 1, 2}, {-1, 0}, {-1, -1, 2}};
const FOEndOffset kArrowTriangle[] = {{0, 0}, {-1, 1}, {-1, -1}};
const FOEndOffset kArrowReversed[] = {{-1, 0}, {0, 1}, {0, -1}};

const FOEndSegment kArrowNormalSegments[] = {{0, 1}, {0, 2}, {FO_END_TIP, 3}};
const FOEndSegment kArrowQuadSegments[] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}};
const FOEndSegment kArrowTriSegments[] = {{0, 1}, {1, 2}, {2, 0}};


} // namespace

// ---- 1: open head

FO_END_OBJECT_BODIES(CFONormalArrowObject, 8, 4)

void CFONormalArrowObject::BuildLineEnd()
{
    BuildFromOffsets(kArrowNormal, FOEndCount(kArrowNormal));
}

void CFONormalArrowObject::OnDraw(CDC* pDC)
{
    DrawSegments(pDC, kArrowNormalSegments, FOEndCount(kArrowNormalSegments));
}

void CFONormalArrowObject::OnDrawTrack(CDC* pDC)
{
    TrackSegments(pDC, kArrowNormalSegments, FOEndCount(kArrowNormalSegments));
}

// ---- 2 and 3: swept-back heads

FO_END_OBJECT_BODIES(CFOEmptyArrowObject, 8, 4)

void CFOEmptyArrowObject::BuildLineEnd()
{
    BuildFromOffsets(kArrowSweptBack, FOEndCount(kArrowSweptBack));
}

void CFOEmptyArrowObject::OnDraw(CDC* pDC)
{
    DrawSegments(pDC, kArrowQuadSegments, FOEndCount(kArrowQuadSegments));
}

void CFOEmptyArrowObject::OnDrawTrack(CDC* pDC)
{
    TrackSegments(pDC, kArrowQuadSegments, FOEndCount(kArrowQuadSegments));
}

FO_END_OBJECT_BODIES(CFOSolidArrowObject, 8, 4)

void CFOSolidArrowObject::BuildLineEnd()
{
    BuildFromOffsets(kArrowSweptBack, FOEndCount(kArrowSweptBack));
}

void CFOSolidArrowObject::OnDraw(CDC* pDC)
{
    if (m_nPointCount >= 2)
        DoDrawArrowPolygon(pDC, m_pPoints, m_nPointCount, GetFillColor());
}

void CFOSolidArrowObject::OnDrawTrack(CDC* pDC)
{
    if (m_nPointCount >= 2)
        TrackPolygon(pDC, m_pPoints, m_nPointCount);
}

// ---- 4 and 5: triangles

FO_END_OBJECT_BODIES(CFOEmptyTriArrowObject, 8, 4)

void CFOEmptyTriArrowObject::BuildLineEnd()
{
    BuildFromOffsets(kArrowTriangle, FOEndCount(kArrowTriangle));
}

void CFOEmptyTriArrowObject::OnDraw(CDC* pDC)
{
    DrawSegments(pDC, kArrowTriSegments, FOEndCount(kArrowTriSegments));
}

void CFOEmptyTriArrowObject::OnDrawTrack(CDC* pDC)
{
    TrackSegments(pDC, kArrowTriSegments, FOEndCount(kArrowTriSegments));
}

FO_END_OBJECT_BODIES(CFOSolidTriArrowObject, 8, 4)

void CFOSolidTriArrowObject::BuildLineEnd()
{
    BuildFromOffsets(kArrowTriangle, FOEndCount(kArrowTriangle));
}

void CFOSolidTriArrowObject::OnDraw(CDC* pDC)
{
    COLORREF crFill = GetFillColor();
    ReadPenColor(pDC, crFill);
    if (m_nPointCount >= 2)
        DoDrawArrowPolygon(pDC, m_pPoints, m_nPointCount, crFill);
}

void CFOSolidTriArrowObject::OnDrawTrack(CDC* pDC)
{
    if (m_nPointCount >= 2)
        TrackPolygon(pDC, m_pPoints, m_nPointCount);
}

// ---- 6 and 7: reversed triangles

FO_END_OBJECT_BODIES(CFOEmptyRTriArrowObject, 8, 4)

void CFOEmptyRTriArrowObject::BuildLineEnd()
{
    BuildFromOffsets(kArrowReversed, FOEndCount(kArrowReversed));
}

void CFOEmptyRTriArrowObject::OnDraw(CDC* pDC)
{
    DrawSegments(pDC, kArrowTriSegments, FOEndCount(kArrowTriSegments));
}

void CFOEmptyRTriArrowObject::OnDrawTrack(CDC* pDC)
{
    TrackSegments(pDC, kArrowTriSegments, FOEndCount(kArrowTriSegments));
}

FO_END_OBJECT_BODIES(CFOSolidRTriArrowObject, 8, 4)

void CFOSolidRTriArrowObject::BuildLineEnd()
{
    BuildFromOffsets(kArrowReversed, FOEndCount(kArrowReversed));
}

void CFOSolidRTriArrowObject::OnDraw(CDC* pDC)
{
    COLORREF crFill = GetFillColor();
    ReadPenColor(pDC, crFill);
    if (m_nPointCount >= 2)
        DoDrawArrowPolygon(pDC, m_pPoints, m_nPointCount, crFill);
}

void CFOSolidRTriArrowObject::OnDrawTrack(CDC* pDC)
{
    if (m_nPointCount >= 2)
        TrackPolygon(pDC, m_pPoints, m_nPointCount);
}

// ---- The line arrow: measured along the segment, pointing at the from
// point; the width is not used.

FO_END_OBJECT_BODIES(CFOLineArrowObject, 8, 8)

void CFOLineArrowObject::BuildLineEnd()
{
    const double dx = double(m_ptFrom.x - m_ptTip.x);
    const double dy = double(m_ptFrom.y - m_ptTip.y);
    double d = std::sqrt(dx * dx + dy * dy);
    if (d == 0.0)
        d = 1.0;
    const double k = m_nArrowLength / d;
    const CPoint ptBase(MoreNear(float(m_ptFrom.x - k * dx)), MoreNear(float(m_ptFrom.y - k * dy)));
    const float fHalfX = float(dy * k / 2.0);
    const float fHalfY = float(dx * k / 2.0);
    AllocMemory(3);
    m_pPoints[0] = m_ptFrom;
    m_pPoints[1].x = MoreNear(float(ptBase.x) - fHalfX);
    m_pPoints[1].y = MoreNear(float(ptBase.y) + fHalfY);
    m_pPoints[2].x = MoreNear(float(ptBase.x) + fHalfX);
    m_pPoints[2].y = MoreNear(float(ptBase.y) - fHalfY);
}

void CFOLineArrowObject::OnDraw(CDC* pDC)
{
    CFOBaseEndObject::OnDraw(pDC);
}

void CFOLineArrowObject::OnDrawTrack(CDC* pDC)
{
    CFOBaseEndObject::OnDrawTrack(pDC);
}
