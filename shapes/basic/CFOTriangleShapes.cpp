#include "shapes/basic/CFOTriangleShapes.h"

#include "canvas/CFOPHandle.h"
#include "framework/CArchive.h"
#include "geometry/FOPSimpleCompositePolygon.h"
#include "geometry/FOPSimplePolygon.h"
#include "render/CFODrawHelper.h"
#include "shapes/basic/FOBasicSupport.h"
#include "shapes/core/FOIUnknown.h"
#include "shapes/core/FOShapePoints.h"

#include <cmath>

IMPLEMENT_SERIAL(CFOTrapezoidShape, CFODrawPortsShape, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CFOTriangleShape, CFODrawPortsShape, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CFORightTriangleShape, CFODrawPortsShape, VERSIONABLE_SCHEMA | 1)

BOOL FOBasicPolygonGeometry(CFODrawShape* pShape, CFOArea* pArea, LPPOINT pts, int nCount, FOPRect& rcBound)
{
    if (!pts || !pArea)
        return FALSE;
    pArea->BuildPolygonArea(pts, nCount);
    rcBound = pArea->GetBoundingRect();
    rcBound.right += 1;
    rcBound.bottom += 1;
    pShape->CalcExtendBoundRect(rcBound);
    return TRUE;
}

BOOL FOBasicGroupAwareGeometry(CFODrawShape* pShape, CFOArea* pArea, LPPOINT pts, int nCount, FOPRect& rcBound)
{
    if (FOBasicInPlainGroup(pShape) && pArea) {
        FOPRect rc = pShape->GetSimpleDrawRect();
        pArea->BuildRect(rc);
        rcBound = rc;
        rcBound.right += 1;
        rcBound.bottom += 1;
        pShape->CalcExtendBoundRect(rcBound);
        return TRUE;
    }
    return FOBasicPolygonGeometry(pShape, pArea, pts, nCount, rcBound);
}

void FOBasicOutlinePath(FOPSimpleCompositePolygon& poly, LPPOINT pts, int nCount)
{
    poly.Clear();
    poly.Insert(FOPSimplePolygon(pts, nCount, 0, 1), FOP_CONTAINER_APPEND);
}

// The members every class of the family shares.
#define FO_BASIC_FAMILY_BODIES(Class, TypeId)                                                                        \
    Class::Class()                                                                                                   \
    {                                                                                                                \
        SetType(TypeId);                                                                                             \
        SetPolyObject(TRUE);                                                                                         \
    }                                                                                                                \
    Class::Class(const Class& source) : CFODrawPortsShape()                                                          \
    {                                                                                                                \
        SetPolyObject(TRUE);                                                                                         \
        CFODrawPortsShape::operator=(source);                                                                        \
    }                                                                                                                \
    Class::~Class() {}                                                                                               \
    FO_BASIC_FILE_BODIES(Class)                                                                                      \
    FO_BASIC_FILL_DRAW_BODIES(Class)

FO_BASIC_FAMILY_BODIES(CFOTrapezoidShape, FO_COMP_TRAPEZOID)
FO_BASIC_FAMILY_BODIES(CFOTriangleShape, FO_COMP_TRIANGLE)
FO_BASIC_FAMILY_BODIES(CFORightTriangleShape, FO_COMP_RIGHTTRIANGLE)

namespace {

void PutAnchorHandle(CFOPHandleList& list, const CPoint& pt)
{
    list.AddHandle(new CFOPHandle(FOPPoint(pt), FOPHdlKind(14)), 0);
}

} // namespace

// ---- Trapezoid

void CFOTrapezoidShape::Create(const FOPRect& rcPos, const CString& strCaption)
{
    const long l = rcPos.left, t = rcPos.top, r = rcPos.right, b = rcPos.bottom, w = r - l;
    AllocMemory(5);
    m_lpShapePoints[0] = CPoint(l, t);
    m_lpShapePoints[1] = CPoint(r, t);
    m_lpShapePoints[2] = CPoint(r - w / 4, b);
    m_lpShapePoints[3] = CPoint(l + w / 4, b);
    m_lpShapePoints[4] = CPoint(l, t);
    m_ptAnchor = m_lpShapePoints[3];
    m_dptAnchor = FOPFloat(m_ptAnchor.x, m_ptAnchor.y);
    SetObjectCaption(strCaption);
    CFODrawPortsShape::Create(rcPos, strCaption);
    BuildAllDefaultPorts();
}

void CFOTrapezoidShape::Serialize(CArchive& ar)
{
    CFODrawPortsShape::Serialize(ar);
    if (ar.IsStoring()) {
        ar << m_dptAnchor.x << m_dptAnchor.y;
        return;
    }
    const FOPFloat ptOld = m_nPointCount > 3 ? FOPFloat(m_lpShapeFloatPoints[3]) : FOPFloat();
    FOBasicReadAnchor(ar, GetShapeVersion(), m_dptAnchor, ptOld);
    m_ptAnchor = FOCanvasPoint(*GetValidateMatrix(), m_dptAnchor);
}

void CFOTrapezoidShape::GeometryUpdated(CFOArea* pArea)
{
    FOPRect rc;
    if (FOBasicPolygonGeometry(this, pArea, m_lpShapePoints, m_nPointCount, rc)) {
        m_rcPosition = rc;
        m_bRectsDirty = TRUE;
    }
}

long CFOTrapezoidShape::TopMiddle() const
{
    if (m_nPointCount < 2)
        return 0;
    return (CFODrawHelper::RoundValue(m_lpShapeFloatPoints[0].x) + CFODrawHelper::RoundValue(m_lpShapeFloatPoints[1].x)) /
           2;
}

double CFOTrapezoidShape::NewAnchorX(const CFOMatrix& m, CPoint ptOffset) const
{
    CPoint p = FOCanvasPoint(m, m_dptAnchor);
    p += ptOffset;
    double x = FOLocalPoint(m, p).x;
    const double lo = m_nPointCount > 0 ? m_lpShapeFloatPoints[0].x : 0.0, hi = double(TopMiddle());
    if (x < lo)
        x = lo;
    if (x > hi)
        x = hi;
    return x;
}

void CFOTrapezoidShape::GetPlusSpotLocation(CFOPHandleList& list)
{
    CFODrawPortsShape::GetPlusSpotLocation(list);
    PutAnchorHandle(list, m_ptAnchor);
}

BOOL CFOTrapezoidShape::TrackOffsetAnchorPoint(CPoint ptOffset)
{
    if (m_nPointCount < 5)
        return TRUE;
    const CFOMatrix m = *GetValidateMatrix();
    const double x = NewAnchorX(m, ptOffset), y = std::trunc(m_dptAnchor.y);
    if (m_nTrackPointCount != m_nPointCount)
        TrackUpdatePoints();
    m_matTrack = m;
    m_ptTrackAnchor = FOCanvasPoint(m, FOPFloat(x, y));
    const double dx = x - m_dptAnchor.x;
    m_lpTrackPoints[3] = FOCanvasPoint(m, FOPFloat(m_lpShapeFloatPoints[3].x + dx, m_lpShapeFloatPoints[3].y));
    m_lpTrackPoints[2] = FOCanvasPoint(m, FOPFloat(2.0 * TopMiddle() - x, m_lpShapeFloatPoints[2].y));
    return TRUE;
}

BOOL CFOTrapezoidShape::OffsetAnchorPoint(CPoint ptOffset)
{
    if (m_nPointCount < 5)
        return TRUE;
    const CFOMatrix m = *GetValidateMatrix();
    const double x = NewAnchorX(m, ptOffset), y = std::trunc(m_dptAnchor.y);
    const long nMiddle = TopMiddle();
    m_dptAnchor = FOPFloat(x, y);
    m_lpShapeFloatPoints[3] = m_dptAnchor;
    m_lpShapeFloatPoints[2] = FOPFloat(2.0 * nMiddle - x, y);
    LayoutChildren(TRUE);
    return TRUE;
}

// ---- Isosceles triangle

void CFOTriangleShape::Create(const FOPRect& rcPos, const CString& strCaption)
{
    const long l = rcPos.left, t = rcPos.top, r = rcPos.right, b = rcPos.bottom, w = r - l;
    AllocMemory(4);
    m_lpShapePoints[0] = CPoint(l + w / 2, t);
    m_lpShapePoints[1] = CPoint(r, b);
    m_lpShapePoints[2] = CPoint(l, b);
    m_lpShapePoints[3] = CPoint(l + w / 2, t);
    m_ptAnchor = m_lpShapePoints[0];
    m_dptAnchor = FOPFloat(m_ptAnchor.x, m_ptAnchor.y);
    SetObjectCaption(strCaption);
    CFODrawPortsShape::Create(rcPos, strCaption);
    BuildAllDefaultPorts();
}

void CFOTriangleShape::Serialize(CArchive& ar)
{
    CFODrawPortsShape::Serialize(ar);
    if (ar.IsStoring()) {
        ar << m_dptAnchor.x << m_dptAnchor.y;
        return;
    }
    const FOPFloat ptOld = m_nPointCount > 0 ? FOPFloat(m_lpShapeFloatPoints[0]) : FOPFloat();
    FOBasicReadAnchor(ar, GetShapeVersion(), m_dptAnchor, ptOld);
    m_ptAnchor = FOCanvasPoint(*GetValidateMatrix(), m_dptAnchor);
}

void CFOTriangleShape::GeometryUpdated(CFOArea* pArea)
{
    FOPRect rc;
    if (FOBasicPolygonGeometry(this, pArea, m_lpShapePoints, m_nPointCount, rc)) {
        m_rcPosition = rc;
        m_bRectsDirty = TRUE;
    }
}

double CFOTriangleShape::NewAnchorX(const CFOMatrix& m, CPoint ptOffset) const
{
    CPoint p = FOCanvasPoint(m, m_dptAnchor);
    p += ptOffset;
    double x = FOLocalPoint(m, p).x;
    const double lo = m_lpShapeFloatPoints[2].x, hi = m_lpShapeFloatPoints[1].x;
    if (x < lo)
        x = lo;
    if (x > hi)
        x = hi;
    return x;
}

void CFOTriangleShape::GetPlusSpotLocation(CFOPHandleList& list)
{
    CFODrawPortsShape::GetPlusSpotLocation(list);
    PutAnchorHandle(list, m_ptAnchor);
}

BOOL CFOTriangleShape::TrackOffsetAnchorPoint(CPoint ptOffset)
{
    if (m_nPointCount < 4)
        return TRUE;
    const CFOMatrix m = *GetValidateMatrix();
    const double x = NewAnchorX(m, ptOffset), y = std::trunc(m_dptAnchor.y);
    if (m_nTrackPointCount != m_nPointCount)
        TrackUpdatePoints();
    m_matTrack = m;
    m_ptTrackAnchor = FOCanvasPoint(m, FOPFloat(x, y));
    const double dx = x - m_dptAnchor.x;
    for (int i : {0, 3})
        m_lpTrackPoints[i] = FOCanvasPoint(m, FOPFloat(m_lpShapeFloatPoints[i].x + dx, m_lpShapeFloatPoints[i].y));
    return TRUE;
}

BOOL CFOTriangleShape::OffsetAnchorPoint(CPoint ptOffset)
{
    if (m_nPointCount < 4)
        return TRUE;
    const CFOMatrix m = *GetValidateMatrix();
    const double x = NewAnchorX(m, ptOffset), y = std::trunc(m_dptAnchor.y);
    m_dptAnchor = FOPFloat(x, y);
    m_lpShapeFloatPoints[0] = m_dptAnchor;
    m_lpShapeFloatPoints[3] = m_dptAnchor;
    LayoutChildren(TRUE);
    return TRUE;
}

// ---- Right triangle

void CFORightTriangleShape::Create(const FOPRect& rcPos, const CString& strCaption)
{
    const long l = rcPos.left, t = rcPos.top, r = rcPos.right, b = rcPos.bottom;
    AllocMemory(4);
    m_lpShapePoints[0] = CPoint(l, t);
    m_lpShapePoints[1] = CPoint(r, b);
    m_lpShapePoints[2] = CPoint(l, b);
    m_lpShapePoints[3] = CPoint(l, t);
    SetObjectCaption(strCaption);
    CFODrawPortsShape::Create(rcPos, strCaption);
    BuildAllDefaultPorts();
}

void CFORightTriangleShape::Serialize(CArchive& ar)
{
    CFODrawPortsShape::Serialize(ar);
}

void CFORightTriangleShape::GeometryUpdated(CFOArea* pArea)
{
    FOPRect rc;
    if (FOBasicGroupAwareGeometry(this, pArea, m_lpShapePoints, m_nPointCount, rc)) {
        m_rcPosition = rc;
        m_bRectsDirty = TRUE;
    }
}
