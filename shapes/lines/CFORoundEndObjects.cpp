// Marks that join a circle with bars, a diamond or a triangle, and the
// double heads. Outline points are offsets B + s L u + t W n (see the base).
//
// A circle of radius L or L/2 starts at (centre.x + L/2, centre.y), one of
// radius W at (centre.x + W, centre.y). The hollow kinds draw it in colour 0
// without a fill, the filled ones fill it with the brush PrepareDC selected.
#include "shapes/lines/CFORoundEndObjects.h"

#include "framework/CArchive.h"
#include "framework/CDC.h"
#include "framework/CGdiObject.h"
#include "render/CFOPVisualProxy.h"

namespace {


const FOEndOffset kRoundTRound[] = {{-0.75, 1}, {-0.75, -1}, {-1.5, 0}, {-1, 0}};
const FOEndOffset kRoundCross[] = {{0, 0}, {-1, 1}, {-1, -1}};
const FOEndOffset kRoundBiCross[] = {{0, 0}, {-1, 1}, {-1, -1}, {-1.25, 1}, {-1.25, -1}};
const FOEndOffset kRoundTriCross[] = {{0, 0}, {-1, 1}, {-1, -1}, {-1.25, 1}, {-1.25, -1}, {-1.5, 1}, {-1.5, -1}};
const FOEndOffset kRoundFlag[] = {{0, 0}, {-0.5, 0}, {-1, 1}, {-1.5, 0}, {-1, -1}};
const FOEndOffset kRoundBiTri[] = {{0, 0}, {-0.5, 1}, {-0.5, -1}, {-0.5, 0}, {-1, 1}, {-1, -1}};
const FOEndOffset kRoundTri[] = {{0, 0}, {-0.5, 0}, {-1, 1}, {-1, -1}};
const FOEndOffset kRoundRTri[] = {{0, 0}, {-0.5, 1}, {-0.5, -1}, {-1, 0}};

const FOEndSegment kRoundBar[] = {{1, 2}};
const FOEndSegment kRoundTwoBars[] = {{1, 2}, {3, 4}};
const FOEndSegment kRoundThreeBars[] = {{1, 2}, {3, 4}, {5, 6}};
const FOEndSegment kRoundDiamond[] = {{1, 2}, {2, 3}, {3, 4}, {4, 1}};
const FOEndSegment kRoundTriangle[] = {{1, 2}, {2, 3}, {3, 1}};
const FOEndSegment kRoundTwoTriangles[] = {{0, 1}, {1, 2}, {2, 0}, {3, 4}, {4, 5}, {5, 3}};


// How big a kind's circle is.
enum Radius { kRadiusL, kRadiusHalfL, kRadiusW };

} // namespace

// A circle about the tip followed or preceded by strokes. Hollow kinds
// draw the strokes first, filled kinds the disc first; both track the
// circle first.
#define FO_ROUND_KIND(Class, kOffsets, kSegments, nRadius, bFilled, bFillColour)                                   \
    FO_END_OBJECT_BODIES(Class, 8, 4)                                                                                \
    void Class::BuildLineEnd() { BuildFromOffsets(kOffsets, FOEndCount(kOffsets)); }                                      \
    void Class::OnDraw(CDC* pDC)                                                                                     \
    {                                                                                                                \
        const int r = nRadius == kRadiusL ? m_nArrowLength                                                           \
                      : nRadius == kRadiusHalfL ? m_nArrowLength / 2 : m_nArrowWidth;                                \
        const CPoint c = SegmentPoint(0);                                                                            \
        const CPoint ptStart(c.x + (nRadius == kRadiusW ? m_nArrowWidth : m_nArrowLength / 2), c.y);                 \
        if (bFilled) {                                                                                               \
            DrawCircle(pDC, c, r, ptStart, bFillColour ? GetFillColor() : 0, 1);                                     \
            DrawSegments(pDC, kSegments, FOEndCount(kSegments));                                                          \
        } else {                                                                                                     \
            DrawSegments(pDC, kSegments, FOEndCount(kSegments));                                                          \
            DrawCircle(pDC, c, r, ptStart, 0, 0);                                                                    \
        }                                                                                                            \
    }                                                                                                                \
    void Class::OnDrawTrack(CDC* pDC)                                                                                \
    {                                                                                                                \
        const int r = nRadius == kRadiusL ? m_nArrowLength                                                           \
                      : nRadius == kRadiusHalfL ? m_nArrowLength / 2 : m_nArrowWidth;                                \
        TrackCircle(pDC, SegmentPoint(0), r);                                                                        \
        TrackSegments(pDC, kSegments, FOEndCount(kSegments));                                                             \
    }

FO_ROUND_KIND(CFORoundCrossArrowObject, kRoundCross, kRoundBar, kRadiusL, false, true)
FO_ROUND_KIND(CFOSRoundCrossObject, kRoundCross, kRoundBar, kRadiusL, true, true)
FO_ROUND_KIND(CFORoundBiCrossArrowObject, kRoundBiCross, kRoundTwoBars, kRadiusL, false, true)
FO_ROUND_KIND(CFOSRoundBiCrossArrowObject, kRoundBiCross, kRoundTwoBars, kRadiusL, true, true)
FO_ROUND_KIND(CFORounTriCrossArrowObject, kRoundTriCross, kRoundThreeBars, kRadiusL, false, true)
FO_ROUND_KIND(CFOSRoundTriCrossObject, kRoundTriCross, kRoundThreeBars, kRadiusL, true, true)
FO_ROUND_KIND(CFORoundFlagArrowObject, kRoundFlag, kRoundDiamond, kRadiusHalfL, false, true)
FO_ROUND_KIND(CFOSRoundFlagArrowObject, kRoundFlag, kRoundDiamond, kRadiusW, true, true)
FO_ROUND_KIND(CFORounTriArrowObject, kRoundTri, kRoundTriangle, kRadiusW, false, true)
FO_ROUND_KIND(CFOSRoundTriArrowObject, kRoundTri, kRoundTriangle, kRadiusW, true, false)
FO_ROUND_KIND(CFORoundRTriArrowObject, kRoundRTri, kRoundTriangle, kRadiusHalfL, false, true)
FO_ROUND_KIND(CFOSRoundRTriArrowObject, kRoundRTri, kRoundTriangle, kRadiusW, true, true)

// ---- 21: a bar at 3L/4, a ring of diameter L centred 1.5 L behind the tip
// and the shaft to the ring

FO_END_OBJECT_BODIES(CFOTRoundArrowObject, 8, 4)

void CFOTRoundArrowObject::BuildLineEnd()
{
    BuildFromOffsets(kRoundTRound, FOEndCount(kRoundTRound));
}

void CFOTRoundArrowObject::OnDraw(CDC* pDC)
{
    static const FOEndSegment kRoundFront[] = {{0, 1}};
    static const FOEndSegment kRoundShaft[] = {{FO_END_TIP, 3}};
    const int r = m_nArrowLength / 2;
    const CPoint c = SegmentPoint(2);
    DrawSegments(pDC, kRoundFront, 1);
    DrawCircle(pDC, c, r, CPoint(c.x + r, c.y), 0, 0);
    DrawSegments(pDC, kRoundShaft, 1);
}

void CFOTRoundArrowObject::OnDrawTrack(CDC* pDC)
{
    static const FOEndSegment kRoundFront[] = {{0, 1}};
    static const FOEndSegment kRoundShaft[] = {{3, FO_END_TIP}};
    const int r = m_nArrowLength / 2;
    const CPoint c = SegmentPoint(2);
    TrackSegments(pDC, kRoundFront, 1);
    TrackCircle(pDC, c, r);
    VxDraw()->GDILine(pDC, CPoint(c.x + r, c.y), m_ptTip);
    TrackSegments(pDC, kRoundShaft, 1);
}

// ---- 30 and 31: two heads one behind the other

FO_END_OBJECT_BODIES(CFOBiTriArrowObject, 8, 4)

void CFOBiTriArrowObject::BuildLineEnd()
{
    BuildFromOffsets(kRoundBiTri, FOEndCount(kRoundBiTri));
}

void CFOBiTriArrowObject::OnDraw(CDC* pDC)
{
    DrawSegments(pDC, kRoundTwoTriangles, FOEndCount(kRoundTwoTriangles));
}

void CFOBiTriArrowObject::OnDrawTrack(CDC* pDC)
{
    TrackSegments(pDC, kRoundTwoTriangles, FOEndCount(kRoundTwoTriangles));
}

FO_END_OBJECT_BODIES(CFOSBiTriArrowObject, 8, 4)

void CFOSBiTriArrowObject::BuildLineEnd()
{
    BuildFromOffsets(kRoundBiTri, FOEndCount(kRoundBiTri));
}

void CFOSBiTriArrowObject::OnDraw(CDC* pDC)
{
    if (m_nPointCount < 6)
        return;
    DoDrawArrowPolygon(pDC, m_pPoints, 3, GetFillColor());
    DoDrawArrowPolygon(pDC, m_pPoints + 3, 3, GetFillColor());
}

void CFOSBiTriArrowObject::OnDrawTrack(CDC* pDC)
{
    TrackSegments(pDC, kRoundTwoTriangles, FOEndCount(kRoundTwoTriangles));
}
