// Least bodies of the area kinds (shapes/area/FOAreaKinds.h) until the area
// shapes build their own.
#include "shapes/area/FOAreaKinds.h"

#include "render/CFODrawHelper.h"

#include <algorithm>

#define FO_LEAST_AREA_KIND_BODY(Class, Base, nType)                                                             \
    IMPLEMENT_SERIAL(Class, Base, 1 | VERSIONABLE_SCHEMA)                                                       \
    Class::Class()                                                                                              \
    {                                                                                                           \
        SetType(nType);                                                                                         \
    }

FO_LEAST_AREA_KIND_BODY(CFOPArcShape, CFODrawPortsShape, 47)
FO_LEAST_AREA_KIND_BODY(CFOPEllipseCutShape, CFODrawPortsShape, 81)
FO_LEAST_AREA_KIND_BODY(CFOPCalloutBaseShape, CFODrawPortsShape, 86)
FO_LEAST_AREA_KIND_BODY(CFOPArcShape2, CFOPEllipseCutShape, 81)
FO_LEAST_AREA_KIND_BODY(CFOPPieShape, CFOPEllipseCutShape, 48)
FO_LEAST_AREA_KIND_BODY(CFOPRingShape, CFOPEllipseCutShape, 367)
FO_LEAST_AREA_KIND_BODY(CFOPChordShape, CFOPEllipseCutShape, 49)
FO_LEAST_AREA_KIND_BODY(CFOPRoundCalloutShape, CFOPCalloutBaseShape, 85)
FO_LEAST_AREA_KIND_BODY(CFOPRectCalloutShape, CFOPCalloutBaseShape, 86)
FO_LEAST_AREA_KIND_BODY(CFOPCloudCalloutShape, CFOPCalloutBaseShape, 87)
FO_LEAST_AREA_KIND_BODY(CFOCADPointShape, CFODrawShape, 364)

namespace {

// The rectangle's corners as the shape's points, before it is created over
// the rectangle.
void SetCornerPoints(CFODrawShape* pShape, const FOPRect& rc)
{
    CPoint pts[4] = {CPoint(rc.left, rc.top), CPoint(rc.right, rc.top), CPoint(rc.right, rc.bottom),
                     CPoint(rc.left, rc.bottom)};
    pShape->SetPoints(pts, 4);
}

} // namespace

namespace {

FOPRect Spanned(const CPoint& a, const CPoint& b)
{
    return FOPRect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
}

} // namespace

void CFOPArcShape::Create(const CPoint& ptStart, const CPoint& ptEnd, long nWidth)
{
    m_nArcWidth = nWidth;
    SetCornerPoints(this, Spanned(ptStart, ptEnd));
    CFODrawPortsShape::Create(Spanned(ptStart, ptEnd));
}

void CFOPEllipseCutShape::Create(const CRect& rc, const CPoint& ptStart, const CPoint& ptEnd, int)
{
    m_ptStart = ptStart;
    m_ptEnd = ptEnd;
    SetCornerPoints(this, FOPRect(rc));
    CFODrawPortsShape::Create(FOPRect(rc));
}

void CFOPCalloutBaseShape::Create(const CPoint& ptStart, const CPoint& ptEnd, long nWidth, long nHeight)
{
    m_ptStart = ptStart;
    m_ptEnd = ptEnd;
    const FOPRect rcBox(ptStart.x, ptStart.y, ptStart.x + nWidth, ptStart.y + nHeight);
    SetCornerPoints(this, rcBox);
    CFODrawPortsShape::Create(rcBox);
}

void CFOCADPointShape::Create(const FOPPoint& pt, CString strCaption)
{
    const FOPRect rcMark(pt.x - 3, pt.y - 3, pt.x + 3, pt.y + 3);
    SetCornerPoints(this, rcMark);
    CFODrawShape::Create(rcMark, strCaption);
}
