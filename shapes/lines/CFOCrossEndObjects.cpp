// Marks drawn only with strokes. Outline points are offsets B + s L u + t W n
// (see the base); kTip in a segment is the tip. None of them fills.
#include "shapes/lines/CFOCrossEndObjects.h"

#include "framework/CArchive.h"
#include "framework/CDC.h"
#include "framework/CGdiObject.h"
#include "render/CFOPVisualProxy.h"

namespace {


const double kCrossThird = 0.3333333333333333;
const double kCrossTwoThirds = 0.6666666666666666;

const FOEndOffset kCrossSlant[] = {{-1, 1}, {0, -1}, {-1, 0}};
const FOEndSegment kCrossBarAndShaft[] = {{0, 1}, {FO_END_TIP, 2}};
const FOEndSegment kCrossSlantTrack[] = {{FO_END_TIP, 2}, {0, 1}};

const FOEndOffset kCrossX[] = {{-1, 1}, {-1, -1}, {-1, 0}};
const FOEndSegment kCrossXTrack[] = {{FO_END_TIP, 0}, {0, 1}};

const FOEndOffset kCrossBiCross[] = {{-0.5, 1}, {-0.5, -1}, {-1, 1}, {-1, -1}, {-1, 0}};
const FOEndSegment kCrossBiCrossSegments[] = {{0, 1}, {2, 3}, {FO_END_TIP, 4}};

const FOEndOffset kCrossTriCross[] = {{-kCrossThird, 1},     {-kCrossThird, -1}, {-kCrossTwoThirds, 1}, {-kCrossTwoThirds, -1},
                            {-1, 1},          {-1, -1},      {-1, 0}};
const FOEndSegment kCrossTriCrossSegments[] = {{0, 1}, {2, 3}, {4, 5}, {FO_END_TIP, 6}};

const FOEndOffset kCrossAntenna[] = {{-1, 0}, {0, 1}, {0, -1}};
const FOEndSegment kCrossAntennaSegments[] = {{FO_END_TIP, 0}, {0, 1}, {0, 2}};

const FOEndOffset kCrossXAntenna[] = {{-1, 0}, {0, 1}, {0, -1}, {-1, 1}, {-1, -1}};
const FOEndSegment kCrossXAntennaSegments[] = {{0, 1}, {0, 2}, {3, 4}, {FO_END_TIP, 0}};

const FOEndOffset kCrossAntennaRound[] = {{-1, 0}, {0, 1}, {0, -1}, {-1.5, 0}};
const FOEndSegment kCrossAntennaRoundLegs[] = {{0, 1}, {0, 2}};

const FOEndOffset kCrossNormalCross[] = {{0, 0}, {-1, 1}, {-1, -1}, {-1.2, kCrossTwoThirds}, {-1.2, -kCrossTwoThirds}, {-1, 0}};
const FOEndSegment kCrossNormalCrossSegments[] = {{0, 1}, {0, 2}, {3, 4}, {FO_END_TIP, 5}};

const FOEndOffset kCrossBiNormalCross[] = {{0, 0},         {-1, 1},        {-1, -1},
                                 {-0.75, 0},     {-1.5, 1},      {-1.5, -1},
                                 {-1.75, kCrossTwoThirds}, {-1.75, -kCrossTwoThirds}, {-1, 0}};
const FOEndSegment kCrossBiNormalCrossSegments[] = {{FO_END_TIP, 1}, {FO_END_TIP, 2}, {3, 4}, {3, 5}, {6, 7}, {FO_END_TIP, 8}};

const FOEndOffset kCrossE[] = {{-1, 1}, {-1, -1}, {0, -1}, {0, 1}, {-1, 0}};
const FOEndSegment kCrossESegments[] = {{2, 1}, {1, 0}, {0, 3}, {FO_END_TIP, 4}};

const FOEndOffset kCrossT[] = {{0, 1}, {0, -1}, {-1, 0}};


} // namespace

// Kinds whose drawing and tracking are the same segments.
#define FO_STROKE_KIND(Class, kOffsets, kSegments)                                                                   \
    FO_END_OBJECT_BODIES(Class, 8, 4)                                                                                \
    void Class::BuildLineEnd() { BuildFromOffsets(kOffsets, FOEndCount(kOffsets)); }                                      \
    void Class::OnDraw(CDC* pDC) { DrawSegments(pDC, kSegments, FOEndCount(kSegments)); }                                 \
    void Class::OnDrawTrack(CDC* pDC) { TrackSegments(pDC, kSegments, FOEndCount(kSegments)); }

FO_STROKE_KIND(CFOBiCrossArrowObject, kCrossBiCross, kCrossBiCrossSegments)
FO_STROKE_KIND(CFOTriCrossArrowObject, kCrossTriCross, kCrossTriCrossSegments)
FO_STROKE_KIND(CFOAntennaArrowObject, kCrossAntenna, kCrossAntennaSegments)
FO_STROKE_KIND(CFOXAntennaArrowObject, kCrossXAntenna, kCrossXAntennaSegments)
FO_STROKE_KIND(CFONormalCrossArrowObject, kCrossNormalCross, kCrossNormalCrossSegments)
FO_STROKE_KIND(CFOBiNormalCrossArrowObject, kCrossBiNormalCross, kCrossBiNormalCrossSegments)
FO_STROKE_KIND(CFOEArrowObject, kCrossE, kCrossESegments)
FO_STROKE_KIND(CFOTArrowObject, kCrossT, kCrossBarAndShaft)

// ---- 14: slanted cross; its tracking draws the shaft first

FO_END_OBJECT_BODIES(CFOCrossArrowObject, 8, 4)

void CFOCrossArrowObject::BuildLineEnd()
{
    BuildFromOffsets(kCrossSlant, FOEndCount(kCrossSlant));
}

void CFOCrossArrowObject::OnDraw(CDC* pDC)
{
    DrawSegments(pDC, kCrossBarAndShaft, FOEndCount(kCrossBarAndShaft));
}

void CFOCrossArrowObject::OnDrawTrack(CDC* pDC)
{
    TrackSegments(pDC, kCrossSlantTrack, FOEndCount(kCrossSlantTrack));
}

// ---- 15: bar; its tracking runs from the tip to the bar's first end

FO_END_OBJECT_BODIES(CFOXArrowObject, 8, 4)

void CFOXArrowObject::BuildLineEnd()
{
    BuildFromOffsets(kCrossX, FOEndCount(kCrossX));
}

void CFOXArrowObject::OnDraw(CDC* pDC)
{
    DrawSegments(pDC, kCrossBarAndShaft, FOEndCount(kCrossBarAndShaft));
}

void CFOXArrowObject::OnDrawTrack(CDC* pDC)
{
    TrackSegments(pDC, kCrossXTrack, FOEndCount(kCrossXTrack));
}

// ---- 20: antenna with a ring of radius L/2 centred 1.5 L behind the tip

FO_END_OBJECT_BODIES(CFOAntennaRoundArrowObject, 8, 4)

void CFOAntennaRoundArrowObject::BuildLineEnd()
{
    BuildFromOffsets(kCrossAntennaRound, FOEndCount(kCrossAntennaRound));
}

void CFOAntennaRoundArrowObject::OnDraw(CDC* pDC)
{
    DrawSegments(pDC, kCrossAntennaRoundLegs, FOEndCount(kCrossAntennaRoundLegs));
    const int r = int(m_nArrowLength * 0.5);
    const CPoint c = SegmentPoint(3);
    DrawCircle(pDC, c, r, CPoint(c.x + r, c.y), 0, 0);
    DoDrawArrowLine(pDC, m_ptTip, SegmentPoint(0));
}

void CFOAntennaRoundArrowObject::OnDrawTrack(CDC* pDC)
{
    const int r = int(m_nArrowLength * 0.5);
    const CPoint c = SegmentPoint(3);
    CGdiObject* pOld = pDC->SelectStockObject(NULL_BRUSH);
    TrackSegments(pDC, kCrossAntennaRoundLegs, FOEndCount(kCrossAntennaRoundLegs));
    RECT rc = {c.x - r, c.y - r, c.x + r, c.y + r};
    VxDraw()->GDIEllipse(pDC, &rc);
    VxDraw()->GDILine(pDC, CPoint(c.x + r, c.y), m_ptTip);
    VxDraw()->GDILine(pDC, m_ptTip, SegmentPoint(0));
    if (pOld)
        pDC->SelectObject(pOld);
}
