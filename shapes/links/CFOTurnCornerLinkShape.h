#pragma once
// The turn-corner link: an orthogonal link whose segments each carry a
// centre handle that drags the segment sideways. Least form; the link kinds
// complete its routing, drawing and record.

#include "shapes/links/CFOLinkShape.h"

// Shape type ids of the turn-corner link (the second is the model's own
// request for one).
constexpr UINT FO_COMP_TURNCORNER_LINK = 208;

// Handles of kind 9 at the middles of a link's segments (least form of the
// centre handles of the turn-corner and break-center links).
void FOAddSegmentCentres(CFODrawShape& link, CFOPHandleList& list);

class MVX_API CFOTurnCornerLinkShape : public CFOLinkShape
{
    DECLARE_SERIAL(CFOTurnCornerLinkShape)

public:
    CFOTurnCornerLinkShape();
    CFOTurnCornerLinkShape(const CFOTurnCornerLinkShape& source);
    virtual ~CFOTurnCornerLinkShape();
    CFOTurnCornerLinkShape& operator=(const CFOTurnCornerLinkShape& source);

    CFODrawShape* Copy() const override;
    // Moves segment nIndex (points nIndex and nIndex + 1) by the offset;
    // FALSE for an index without a segment.
    virtual int OffsetCenterPoint(int nIndex, CPoint ptOffset);
    // One handle of kind 9 at the middle of every segment, in logical
    // units (least form).
    virtual void GetCenterAddPoints(CFOPHandleList& list);
    // The same on the track points, from the link's points; FALSE for an
    // index without a segment.
    virtual int TrackLinkOffsetCenterPoint(int nIndex, CPoint ptOffset);
    // Two points at the middle of the first (last) segment, so that the
    // segment next to the start (end) can be dragged sideways on its own
    // (least form).
    virtual void InsertBeginCenterPoint();
    virtual void InsertEndCenterPoint();
    // The segment of centre handle nSpot runs horizontally (least form:
    // its two points share y).
    virtual int IsSpotHorz(const int& nSpot);
};
