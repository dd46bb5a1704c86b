// Rectangles, rounds and flags. Outline points are offsets B + s L u + t W n
// (see the base).
#include "shapes/lines/CFORectEndObjects.h"

#include "framework/CArchive.h"
#include "framework/CDC.h"
#include "geometry/CFOMatrix.h"
#include "geometry/FOPFloat.h"
#include "geometry/FOPLine.h"
#include "geometry/FOPRect.h"
#include "render/CFODrawHelper.h"
#include "render/CFOPVisualProxy.h"

#include <cmath>

namespace {


const FOEndOffset kRectOutline[] = {{-1, 1}, {-1, -1}, {0, -1}, {0, 1}};
const FOEndOffset kRectFlag[] = {{0, 0}, {-0.5, 1}, {-1, 0}, {-0.5, -1}};
const FOEndSegment kRectQuadSegments[] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}};

} // namespace

// ---- 8: outlined rectangle

FO_END_OBJECT_BODIES(CFOEmptyRectArrowObject, 8, 4)

void CFOEmptyRectArrowObject::BuildLineEnd()
{
    BuildFromOffsets(kRectOutline, 4);
}

void CFOEmptyRectArrowObject::OnDraw(CDC* pDC)
{
    DrawSegments(pDC, kRectQuadSegments, 4);
}

void CFOEmptyRectArrowObject::OnDrawTrack(CDC* pDC)
{
    TrackSegments(pDC, kRectQuadSegments, 4);
}

// ---- 9: filled rectangle, or a band end

IMPLEMENT_SERIAL(CFOSolidRectArrowObject, CFOBaseEndObject, VERSIONABLE_SCHEMA | 1)

CFOSolidRectArrowObject::CFOSolidRectArrowObject()
{
    m_nArrowLength = 8;
    m_nArrowWidth = 4;
    m_nBandEnd = 0;
    m_nBandEndKind = 0;
}

CFOSolidRectArrowObject::CFOSolidRectArrowObject(const CFOSolidRectArrowObject& source) : CFOBaseEndObject()
{
    *this = source;
}

CFOSolidRectArrowObject::~CFOSolidRectArrowObject()
{
}

CFOSolidRectArrowObject& CFOSolidRectArrowObject::operator=(const CFOSolidRectArrowObject& source)
{
    CFOBaseEndObject::operator=(source);
    m_nBandEnd = source.m_nBandEnd;
    m_nBandEndKind = source.m_nBandEndKind;
    m_nEndAngle = source.m_nEndAngle;
    m_nPointed = source.m_nPointed;
    return *this;
}

CFOBaseEndObject* CFOSolidRectArrowObject::Copy() const
{
    return new CFOSolidRectArrowObject(*this);
}

void CFOSolidRectArrowObject::BuildLineEnd()
{
    if (m_nBandEnd)
        BuildBandEnd();
    else
        BuildFromOffsets(kRectOutline, 4);
}

void CFOSolidRectArrowObject::OnDraw(CDC* pDC)
{
    COLORREF crFill = GetFillColor();
    ReadPenColor(pDC, crFill);
    CGdiObject* pOld = pDC->SelectStockObject(NULL_PEN);
    if (m_nPointCount >= 2)
        DoDrawArrowPolygon(pDC, m_pPoints, m_nPointCount, crFill);
    if (pOld)
        pDC->SelectObject(pOld);
}

void CFOSolidRectArrowObject::OnDrawTrack(CDC* pDC)
{
    if (m_nPointCount >= 2)
        TrackPolygon(pDC, m_pPoints, m_nPointCount);
}

double CFOSolidRectArrowObject::GetOutLen(const int& nAngle)
{
    return m_nArrowLength / std::tan(nAngle * 0.017453292519943295);
}

int CFOSolidRectArrowObject::MoreNear2(float fValue)
{
    return int(fValue);
}

void CFOSolidRectArrowObject::GetArrowPts(CPoint* pPoints)
{
    if (!pPoints)
        return;
    static const int kShoulders[3] = {1, 0, 4};
    static const int kCutFlat[3] = {0, 3, 3};
    static const int kCutEnds[3] = {1, 0, 0};
    const int* pIndex = nullptr;
    if (m_nBandEndKind == 1)
        pIndex = kShoulders;
    else if (m_nBandEndKind == 2 && m_nPointed == 0)
        pIndex = kCutFlat;
    else if (m_nBandEndKind == 2 || m_nBandEndKind == 3)
        pIndex = kCutEnds;
    if (!pIndex)
        return;
    for (int i = 0; i < 3; i++) {
        if (pIndex[i] < m_nPointCount && m_pPoints)
            pPoints[i] = CPoint(m_pPoints[pIndex[i]]);
    }
}

// The band-end outline is laid out along +x and turned about its pivot by
// the direction from the tip to a point behind it, so that it runs back
// along the line.
void CFOSolidRectArrowObject::BuildBandEnd()
{
    const int L = m_nArrowLength;
    double c = 1.0, s = 0.0;
    GetDirection(c, s);
    const FOPPoint P(m_ptTip.x, m_ptTip.y);
    auto Behind = [&](double d) {
        return FOPPoint(CFODrawHelper::RoundValue(P.x - d * c), CFODrawHelper::RoundValue(P.y - d * s));
    };
    auto Turn = [&](FOPPoint* pts, int n, const FOPPoint& pivot, const FOPPoint& ptBehind) {
        CFOMatrix m;
        m.Move(-double(pivot.x), -double(pivot.y));
        m.Rotate(CFODrawHelper::XAngleFromPoint(FOPFloat(P.x, P.y), FOPFloat(ptBehind.x, ptBehind.y)));
        m.Move(double(pivot.x), double(pivot.y));
        for (int i = 0; i < n; i++) {
            CPoint pt(pts[i].x, pts[i].y);
            m.ChangeValue(pt);
            pts[i] = FOPPoint(pt.x, pt.y);
        }
    };
    auto Store = [&](const FOPPoint* pts, int n) {
        AllocMemory(n);
        for (int i = 0; i < n; i++) {
            m_pPoints[i].x = pts[i].x;
            m_pPoints[i].y = pts[i].y;
        }
    };

    if (m_nBandEndKind == 1) {
        const int w = 3 * (L + 1);
        const FOPPoint R = Behind(w);
        const FOPPoint C = CFODrawHelper::GetCenterPoint(P, R);
        const FOPRect rc = FOPRect::CreateFromCenter(C, FOPSize(w, L));
        FOPPoint pts[5] = {FOPPoint(rc.left, (rc.top + rc.bottom) / 2), FOPPoint(rc.left + L / 2, rc.top),
                           FOPPoint(rc.right, rc.top), FOPPoint(rc.right, rc.bottom),
                           FOPPoint(rc.left + L / 2, rc.bottom)};
        Turn(pts, 5, C, R);
        Store(pts, 5);
        return;
    }
    if (m_nBandEndKind != 2 && m_nBandEndKind != 3)
        return;
    if (m_nPointed == 0) {
        const double G = GetOutLen(m_nEndAngle);
        // An end angle of 0 or 180 has no cut.
        if (!std::isfinite(G) || std::fabs(G) > 1.0e7)
            return;
        const int g = int(G);
        const FOPPoint R = Behind(G);
        const FOPRect rc = FOPRect::CreateFromCenter(P, FOPSize(g, L));
        const long xFar = MoreNear2(float(rc.right + G));
        FOPPoint pts[4];
        if (m_nBandEndKind == 2) {
            pts[0] = FOPPoint(rc.left, rc.top);
            pts[1] = FOPPoint(xFar, rc.top);
            pts[2] = FOPPoint(xFar, rc.bottom);
            pts[3] = FOPPoint(rc.left + g, rc.bottom);
        } else {
            pts[0] = FOPPoint(rc.left, rc.bottom);
            pts[1] = FOPPoint(rc.left + g, rc.top);
            pts[2] = FOPPoint(xFar, rc.top);
            pts[3] = FOPPoint(xFar, rc.bottom);
        }
        Turn(pts, 4, P, R);
        Store(pts, 4);
        return;
    }
    const FOPPoint R = Behind(3.0 * L);
    const FOPRect rc = FOPRect::CreateFromPt(P, FOPSize(3 * L, L));
    FOPPoint pts[4] = {FOPPoint(rc.left, rc.bottom), FOPPoint(rc.left, rc.top), FOPPoint(rc.right, rc.top),
                       FOPPoint(rc.right, rc.bottom)};
    Turn(pts, 4, P, R);
    // The cut keeps its angle in the drawing's axes.
    const FOPPoint M = CFODrawHelper::GetCenterPoint(pts[0], pts[1]);
    FOPLine cut;
    cut.CreateWithAngle(M, m_nBandEndKind == 2 ? m_nEndAngle : m_nEndAngle + 90);
    FOPPoint ptFirst, ptSecond;
    if (cut.IntersectionWithOut(FOPLine(pts[0], pts[3]), ptFirst) &&
        cut.IntersectionWithOut(FOPLine(pts[1], pts[2]), ptSecond)) {
        const FOPPoint outline[4] = {ptFirst, ptSecond, pts[2], pts[3]};
        Store(outline, 4);
        return;
    }
    Store(pts, 4);
}

// ---- 10 and 11: ring and disc of radius L

IMPLEMENT_SERIAL(CFOEmptyRoundArrowObject, CFOBaseEndObject, VERSIONABLE_SCHEMA | 1)

CFOEmptyRoundArrowObject::CFOEmptyRoundArrowObject()
{
    m_nArrowLength = 8;
    m_nArrowWidth = 4;
}

CFOEmptyRoundArrowObject::CFOEmptyRoundArrowObject(const CFOEmptyRoundArrowObject& source) : CFOBaseEndObject()
{
    *this = source;
}

CFOEmptyRoundArrowObject::~CFOEmptyRoundArrowObject()
{
}

CFOBaseEndObject* CFOEmptyRoundArrowObject::Copy() const
{
    return new CFOEmptyRoundArrowObject(*this);
}

CFOEmptyRoundArrowObject& CFOEmptyRoundArrowObject::operator=(const CFOEmptyRoundArrowObject& source)
{
    CFOBaseEndObject::operator=(source);
    SetBrushType(1);
    return *this;
}

void CFOEmptyRoundArrowObject::BuildLineEnd()
{
    AllocMemory(1);
    m_pPoints[0] = m_ptTip;
}

void CFOEmptyRoundArrowObject::OnDraw(CDC* pDC)
{
    const CPoint c = SegmentPoint(0);
    DrawCircle(pDC, c, m_nArrowLength, CPoint(c.x + m_nArrowLength / 2, c.y), 0, 0);
}

void CFOEmptyRoundArrowObject::OnDrawTrack(CDC* pDC)
{
    TrackCircle(pDC, SegmentPoint(0), m_nArrowLength);
}

FO_END_OBJECT_BODIES(CFOSolidRoundArrowObject, 8, 4)

void CFOSolidRoundArrowObject::BuildLineEnd()
{
    AllocMemory(1);
    m_pPoints[0] = m_ptTip;
}

void CFOSolidRoundArrowObject::OnDraw(CDC* pDC)
{
    CFOBaseEndObject::OnDraw(pDC);
    COLORREF crFill = GetFillColor();
    ReadPenColor(pDC, crFill);
    const CPoint c = SegmentPoint(0);
    DrawCircle(pDC, c, m_nArrowLength, CPoint(c.x + m_nArrowLength / 2, c.y), crFill, 1);
}

void CFOSolidRoundArrowObject::OnDrawTrack(CDC* pDC)
{
    CFOBaseEndObject::OnDrawTrack(pDC);
    TrackCircle(pDC, SegmentPoint(0), m_nArrowLength);
}

// ---- 12 and 13: diamonds

FO_END_OBJECT_BODIES(CFOEmptyFlagArrowObject, 8, 4)

void CFOEmptyFlagArrowObject::BuildLineEnd()
{
    BuildFromOffsets(kRectFlag, 4);
}

void CFOEmptyFlagArrowObject::OnDraw(CDC* pDC)
{
    DrawSegments(pDC, kRectQuadSegments, 4);
}

void CFOEmptyFlagArrowObject::OnDrawTrack(CDC* pDC)
{
    TrackSegments(pDC, kRectQuadSegments, 4);
}

FO_END_OBJECT_BODIES(CFOSolidFlagArrowObject, 8, 4)

void CFOSolidFlagArrowObject::BuildLineEnd()
{
    BuildFromOffsets(kRectFlag, 4);
}

void CFOSolidFlagArrowObject::OnDraw(CDC* pDC)
{
    if (m_nPointCount >= 2)
        DoDrawArrowPolygon(pDC, m_pPoints, m_nPointCount, GetFillColor());
}

void CFOSolidFlagArrowObject::OnDrawTrack(CDC* pDC)
{
    if (m_nPointCount >= 2)
        TrackPolygon(pDC, m_pPoints, m_nPointCount);
}
