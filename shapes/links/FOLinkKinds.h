#pragma once
// The link kinds the model creates by type id. Least forms: each is a link
// of its own type id over the drawn points; the link kinds complete their
// routing, drawing and records (FOLinkKinds_Least.cpp).

#include "framework/CArray.h"
#include "shapes/links/CFOTurnCornerLinkShape.h"
#include "shapes/core/FODashValues.h"

// A link kind of a fixed type id with nothing of its own yet.
#define FO_LEAST_LINK_KIND(Class, Base)                                                                         \
    class MVX_API Class : public Base                                                                            \
    {                                                                                                            \
        DECLARE_SERIAL(Class)                                                                                    \
                                                                                                                 \
    public:                                                                                                      \
        Class();                                                                                                 \
        Class(const Class& source) : Base(source) {}                                                            \
        CFODrawShape* Copy() const override { return new Class(*this); }                                        \
    };

// The up-right link: an orthogonal link that records where other up-right
// links cross it.
class MVX_API CFOUpRightLinkShape : public CFOLinkShape
{
    DECLARE_SERIAL(CFOUpRightLinkShape)

public:
    CFOUpRightLinkShape();
    CFOUpRightLinkShape(const CFOUpRightLinkShape& source);
    CFODrawShape* Copy() const override { return new CFOUpRightLinkShape(*this); }

    // For each own segment crossing the horizontal or vertical segment
    // p1-p2 (ends excluded), appends the crossing's x (horizontal p1-p2) or
    // y (vertical) and counts it; returns the new count.
    virtual int GetIntersections2(const CPoint& p1, const CPoint& p2, CArray<float, float>& list, int nCount);
    // Records where the other link's segments cross this link's.
    virtual void GetIntesectPoint(CFOUpRightLinkShape* pOther);
    CArray<CPoint, CPoint>* GetCrossPoints() { return &m_arCross; }

protected:
    CArray<CPoint, CPoint> m_arCross;
};

FO_LEAST_LINK_KIND(CFOCornerLinkShape, CFOLinkShape)
FO_LEAST_LINK_KIND(CFOBezierLinkShape, CFOLinkShape)
// The break-center link: its segment centres are handles of their own.
class MVX_API CFOPBreakCenterLinkShape : public CFOLinkShape
{
    DECLARE_SERIAL(CFOPBreakCenterLinkShape)

public:
    CFOPBreakCenterLinkShape();
    CFOPBreakCenterLinkShape(const CFOPBreakCenterLinkShape& source) : CFOLinkShape(source) {}
    CFODrawShape* Copy() const override { return new CFOPBreakCenterLinkShape(*this); }
    // One handle of kind 9 at the middle of every segment, in logical
    // units (least form).
    virtual void GetCenterAddPoints(CFOPHandleList& list);
};
FO_LEAST_LINK_KIND(CFOPNewSingleArrowLinkShape, CFOLinkShape)
FO_LEAST_LINK_KIND(CFOPNewReverseSingleArrowLinkShape, CFOLinkShape)
FO_LEAST_LINK_KIND(CFOPNewDoubleArrowLinkShape, CFOLinkShape)
FO_LEAST_LINK_KIND(CFOPCommLinkShape, CFOLinkShape)
// The dotted and dashed links, with their dot and dash values (ids 1940
// to 1944).
#define FO_LEAST_DASHED_LINK_KIND(Class, Base)                                                                  \
    class MVX_API Class : public Base                                                                            \
    {                                                                                                            \
        DECLARE_SERIAL(Class)                                                                                    \
                                                                                                                 \
    public:                                                                                                      \
        Class();                                                                                                 \
        Class(const Class& source) : Base(source) {}                                                            \
        CFODrawShape* Copy() const override { return new Class(*this); }                                        \
        FO_DASH_VALUE_GETTERS(Base)                                                                              \
    };
FO_LEAST_DASHED_LINK_KIND(CFOPExtLinkShape, CFOLinkShape)
FO_LEAST_DASHED_LINK_KIND(CFOPExtCornerLinkShape, CFOLinkShape)
FO_LEAST_LINK_KIND(CFOPNewCurveLinkShape, CFOLinkShape)
FO_LEAST_LINK_KIND(CFOPNewLinearLinkShape, CFOLinkShape)
FO_LEAST_LINK_KIND(CFOPNewSimpleLinkShape, CFOLinkShape)
FO_LEAST_LINK_KIND(CFOPRoundUpRightLinkShape, CFOUpRightLinkShape)
FO_LEAST_LINK_KIND(CFORoundTurnCornerLinkShape, CFOTurnCornerLinkShape)
FO_LEAST_LINK_KIND(CFOPExtBezierLinkShape, CFOLinkShape)
FO_LEAST_LINK_KIND(CFOPArcLinkShape, CFOLinkShape)
FO_LEAST_LINK_KIND(CFOPExtTwoAnchorBezierLinkShape, CFOLinkShape)
FO_LEAST_LINK_KIND(CFOPCenterArrowLink, CFOLinkShape)
FO_LEAST_LINK_KIND(CFOPVertDynamicLinkShape, CFOLinkShape)
FO_LEAST_LINK_KIND(CFOPHorzDynamicLinkShape, CFOLinkShape)
FO_LEAST_LINK_KIND(CFOPSideLinkShape, CFOLinkShape)
FO_LEAST_LINK_KIND(CFOPNewLinkShape, CFOLinkShape)
FO_LEAST_LINK_KIND(CFOSignLinkShape, CFOLinkShape)
FO_LEAST_LINK_KIND(CFOPipeLinkShape, CFOLinkShape)
FO_LEAST_LINK_KIND(CFOPCurvedLinkShape, CFOLinkShape)
FO_LEAST_LINK_KIND(CFOPLiquidLinkShape, CFOLinkShape)
FO_LEAST_LINK_KIND(CFOArrowFlowLinkShape, CFOLinkShape)
FO_LEAST_LINK_KIND(CFONewUpRightLinkShape, CFOUpRightLinkShape)
FO_LEAST_LINK_KIND(CFOAnimatedLinkShape, CFOLinkShape)
