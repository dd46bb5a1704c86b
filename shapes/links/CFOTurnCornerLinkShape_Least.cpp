// Least bodies of the turn-corner link (shapes/links/CFOTurnCornerLinkShape.h)
// until the link kinds build it.
#include "shapes/links/CFOTurnCornerLinkShape.h"

#include "canvas/CFOPHandle.h"

IMPLEMENT_SERIAL(CFOTurnCornerLinkShape, CFOLinkShape, 1 | VERSIONABLE_SCHEMA)

CFOTurnCornerLinkShape::CFOTurnCornerLinkShape()
{
    SetType(FO_COMP_TURNCORNER_LINK);
}

CFOTurnCornerLinkShape::CFOTurnCornerLinkShape(const CFOTurnCornerLinkShape& source) : CFOLinkShape(source) {}

CFOTurnCornerLinkShape::~CFOTurnCornerLinkShape() {}

CFOTurnCornerLinkShape& CFOTurnCornerLinkShape::operator=(const CFOTurnCornerLinkShape& source)
{
    CFOLinkShape::operator=(source);
    return *this;
}

CFODrawShape* CFOTurnCornerLinkShape::Copy() const
{
    return new CFOTurnCornerLinkShape(*this);
}

int CFOTurnCornerLinkShape::OffsetCenterPoint(int nIndex, CPoint ptOffset)
{
    if (nIndex < 0 || nIndex + 1 >= GetPointCount())
        return FALSE;
    SetPointAt(nIndex, GetPointAt(nIndex) + ptOffset);
    SetPointAt(nIndex + 1, GetPointAt(nIndex + 1) + ptOffset);
    TrackUpdatePoints();
    UpdatePosition();
    return TRUE;
}

void FOAddSegmentCentres(CFODrawShape& link, CFOPHandleList& list)
{
    for (int i = 0; i + 1 < link.GetPointCount(); i++) {
        const CPoint a = link.GetPointAt(i), b = link.GetPointAt(i + 1);
        CFOPHandle* p = new CFOPHandle(FOPPoint((a.x + b.x) / 2, (a.y + b.y) / 2), FOPHdlKind(9));
        p->SetPointNum(i);
        p->SetObj(&link);
        list.AddHandle(p, FALSE);
    }
}

void CFOTurnCornerLinkShape::GetCenterAddPoints(CFOPHandleList& list)
{
    FOAddSegmentCentres(*this, list);
}

int CFOTurnCornerLinkShape::TrackLinkOffsetCenterPoint(int nIndex, CPoint ptOffset)
{
    if (nIndex < 0 || nIndex + 1 >= GetPointCount() || nIndex + 1 >= GetTrackPointCount())
        return FALSE;
    TrackSetPointAt(nIndex, GetPointAt(nIndex) + ptOffset);
    TrackSetPointAt(nIndex + 1, GetPointAt(nIndex + 1) + ptOffset);
    return TRUE;
}

namespace {

// Inserts the middle of segment nSeg twice after its first point.
void InsertSegmentMiddle(CFODrawShape& link, int nSeg)
{
    const int n = link.GetPointCount();
    if (nSeg < 0 || nSeg + 1 >= n)
        return;
    CArray<CPoint, CPoint> pts;
    for (int i = 0; i < n; i++) {
        pts.Add(link.GetPointAt(i));
        if (i == nSeg) {
            const CPoint a = link.GetPointAt(nSeg), b = link.GetPointAt(nSeg + 1);
            const CPoint m((a.x + b.x) / 2, (a.y + b.y) / 2);
            pts.Add(m);
            pts.Add(m);
        }
    }
    link.SetPoints(pts);
    link.TrackUpdatePoints();
}

} // namespace

void CFOTurnCornerLinkShape::InsertBeginCenterPoint()
{
    InsertSegmentMiddle(*this, 0);
}

void CFOTurnCornerLinkShape::InsertEndCenterPoint()
{
    InsertSegmentMiddle(*this, GetPointCount() - 2);
}
