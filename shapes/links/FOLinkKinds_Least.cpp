// Least bodies of the link kinds (shapes/links/FOLinkKinds.h) until the link
// kinds build their own.
#include "shapes/links/FOLinkKinds.h"

#include <algorithm>

#include "render/CFODrawHelper.h"

#define FO_LEAST_LINK_KIND_BODY(Class, Base, nType)                                                             \
    IMPLEMENT_SERIAL(Class, Base, 1 | VERSIONABLE_SCHEMA)                                                       \
    Class::Class()                                                                                              \
    {                                                                                                           \
        SetType(nType);                                                                                         \
    }

IMPLEMENT_SERIAL(CFOUpRightLinkShape, CFOLinkShape, 1 | VERSIONABLE_SCHEMA)

CFOUpRightLinkShape::CFOUpRightLinkShape()
{
    SetType(92);
}

CFOUpRightLinkShape::CFOUpRightLinkShape(const CFOUpRightLinkShape& source) : CFOLinkShape(source) {}

namespace {

// Whether c lies strictly between a and b.
bool StrictlyBetween(long c, long a, long b)
{
    return c > std::min(a, b) && c < std::max(a, b);
}

// The crossing of an axis-parallel segment p1-p2 with the segment a-b when
// a-b runs the other way; ends excluded.
bool CrossOrtho(const CPoint& p1, const CPoint& p2, const CPoint& a, const CPoint& b, CPoint& out)
{
    const bool bHorz = p1.y == p2.y;
    if (bHorz && a.x == b.x) {
        if (StrictlyBetween(a.x, p1.x, p2.x) && StrictlyBetween(p1.y, a.y, b.y)) {
            out = CPoint(a.x, p1.y);
            return true;
        }
    } else if (!bHorz && p1.x == p2.x && a.y == b.y) {
        if (StrictlyBetween(a.y, p1.y, p2.y) && StrictlyBetween(p1.x, a.x, b.x)) {
            out = CPoint(p1.x, a.y);
            return true;
        }
    }
    return false;
}

} // namespace

int CFOUpRightLinkShape::GetIntersections2(const CPoint& p1, const CPoint& p2, CArray<float, float>& list, int nCount)
{
    const int n = GetPointCount();
    const LPPOINT pts = GetPoints();
    for (int i = 0; pts && i + 1 < n; ++i) {
        CPoint pt;
        if (!CrossOrtho(p1, p2, pts[i], pts[i + 1], pt))
            continue;
        list.Add(p1.y == p2.y ? float(pt.x) : float(pt.y));
        ++nCount;
    }
    return nCount;
}

void CFOUpRightLinkShape::GetIntesectPoint(CFOUpRightLinkShape* pOther)
{
    if (!pOther || pOther == this)
        return;
    const int n = GetPointCount(), m = pOther->GetPointCount();
    const LPPOINT a = GetPoints(), b = pOther->GetPoints();
    for (int i = 0; a && i + 1 < n; ++i)
        for (int j = 0; b && j + 1 < m; ++j) {
            CPoint pt;
            if (CrossOrtho(a[i], a[i + 1], b[j], b[j + 1], pt))
                m_arCross.Add(pt);
        }
}

FO_LEAST_LINK_KIND_BODY(CFOCornerLinkShape, CFOLinkShape, 93)
FO_LEAST_LINK_KIND_BODY(CFOBezierLinkShape, CFOLinkShape, 94)
FO_LEAST_LINK_KIND_BODY(CFOPBreakCenterLinkShape, CFOLinkShape, 209)

void CFOPBreakCenterLinkShape::GetCenterAddPoints(CFOPHandleList& list)
{
    FOAddSegmentCentres(*this, list);
}
FO_LEAST_LINK_KIND_BODY(CFOPNewSingleArrowLinkShape, CFOLinkShape, 225)
FO_LEAST_LINK_KIND_BODY(CFOPNewReverseSingleArrowLinkShape, CFOLinkShape, 226)
FO_LEAST_LINK_KIND_BODY(CFOPNewDoubleArrowLinkShape, CFOLinkShape, 227)
FO_LEAST_LINK_KIND_BODY(CFOPCommLinkShape, CFOLinkShape, 228)
FO_LEAST_LINK_KIND_BODY(CFOPExtLinkShape, CFOLinkShape, 230)
FO_LEAST_LINK_KIND_BODY(CFOPExtCornerLinkShape, CFOLinkShape, 231)
FO_LEAST_LINK_KIND_BODY(CFOPNewCurveLinkShape, CFOLinkShape, 233)
FO_LEAST_LINK_KIND_BODY(CFOPNewLinearLinkShape, CFOLinkShape, 234)
FO_LEAST_LINK_KIND_BODY(CFOPNewSimpleLinkShape, CFOLinkShape, 235)
FO_LEAST_LINK_KIND_BODY(CFOPRoundUpRightLinkShape, CFOUpRightLinkShape, 236)
FO_LEAST_LINK_KIND_BODY(CFORoundTurnCornerLinkShape, CFOTurnCornerLinkShape, 237)
FO_LEAST_LINK_KIND_BODY(CFOPExtBezierLinkShape, CFOLinkShape, 243)
FO_LEAST_LINK_KIND_BODY(CFOPArcLinkShape, CFOLinkShape, 250)
FO_LEAST_LINK_KIND_BODY(CFOPExtTwoAnchorBezierLinkShape, CFOLinkShape, 254)
FO_LEAST_LINK_KIND_BODY(CFOPCenterArrowLink, CFOLinkShape, 255)
FO_LEAST_LINK_KIND_BODY(CFOPVertDynamicLinkShape, CFOLinkShape, 259)
FO_LEAST_LINK_KIND_BODY(CFOPHorzDynamicLinkShape, CFOLinkShape, 260)
FO_LEAST_LINK_KIND_BODY(CFOPSideLinkShape, CFOLinkShape, 261)
FO_LEAST_LINK_KIND_BODY(CFOPNewLinkShape, CFOLinkShape, 262)
FO_LEAST_LINK_KIND_BODY(CFOSignLinkShape, CFOLinkShape, 263)
FO_LEAST_LINK_KIND_BODY(CFOPipeLinkShape, CFOLinkShape, 268)
FO_LEAST_LINK_KIND_BODY(CFOPCurvedLinkShape, CFOLinkShape, 270)
FO_LEAST_LINK_KIND_BODY(CFOPLiquidLinkShape, CFOLinkShape, 271)
FO_LEAST_LINK_KIND_BODY(CFOArrowFlowLinkShape, CFOLinkShape, 332)
FO_LEAST_LINK_KIND_BODY(CFONewUpRightLinkShape, CFOUpRightLinkShape, 343)
FO_LEAST_LINK_KIND_BODY(CFOAnimatedLinkShape, CFOLinkShape, 288)
