#include "shapes/basic/CFOCalloutShapes.h"

#include "framework/CArchive.h"
#include "geometry/FOPSimpleCompositePolygon.h"
#include "geometry/FOPSimplePolygon.h"
#include "shapes/core/FOIUnknown.h"

IMPLEMENT_SERIAL(CFORectCalloutShape, CFODrawPortsShape, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CFORondCalloutShape, CFODrawPortsShape, VERSIONABLE_SCHEMA | 1)

#define FO_CALLOUT_BODIES(Class, TypeId)                                                                             \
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
    void Class::Serialize(CArchive& ar) { CFODrawPortsShape::Serialize(ar); }                                        \
    FO_BASIC_FILE_BODIES(Class)                                                                                      \
    FO_BASIC_GROUP_GEOMETRY_BODY(Class)                                                                              \
    FO_BASIC_FILL_DRAW_BODIES(Class)

FO_CALLOUT_BODIES(CFORectCalloutShape, FO_COMP_RECTCALLOUT)
FO_CALLOUT_BODIES(CFORondCalloutShape, FO_COMP_RONDCALLOUT)

void CFORectCalloutShape::Create(const FOPRect& rcPos, const CString& strCaption)
{
    const long l = rcPos.left, t = rcPos.top, r = rcPos.right, b = rcPos.bottom, w = r - l, h = b - t;
    AllocMemory(7);
    m_lpShapePoints[0] = CPoint(l, b);
    m_lpShapePoints[1] = CPoint(l, t);
    m_lpShapePoints[2] = CPoint(r, t);
    m_lpShapePoints[3] = CPoint(r, b);
    m_lpShapePoints[4] = CPoint(l + 2 * w / 5, b);
    m_lpShapePoints[5] = CPoint(l + w / 20, b + h / 5);
    m_lpShapePoints[6] = CPoint(l + w / 5, b);
    SetObjectCaption(strCaption);
    CFODrawPortsShape::Create(rcPos, strCaption);
    UpdateComp();
}

namespace {

// The corner curve of the quarter ellipse inscribed in quadrant q at its
// outer corner nCorner (0 top-left, clockwise).
void QuadrantCorner(const FOPRect& q, int nCorner, LPPOINT pts)
{
    const long mx = (q.left + q.right) / 2, my = (q.top + q.bottom) / 2;
    const long kx = long((q.right - q.left) * 0.2761423749154), ky = long((q.bottom - q.top) * 0.2761423749154);
    switch (nCorner) {
    case 0:
        pts[0] = CPoint(q.left, my), pts[1] = CPoint(q.left, my - ky);
        pts[2] = CPoint(mx - kx, q.top), pts[3] = CPoint(mx, q.top);
        break;
    case 1:
        pts[0] = CPoint(mx, q.top), pts[1] = CPoint(mx + kx, q.top);
        pts[2] = CPoint(q.right, my - ky), pts[3] = CPoint(q.right, my);
        break;
    case 2:
        pts[0] = CPoint(q.right, my), pts[1] = CPoint(q.right, my + ky);
        pts[2] = CPoint(mx + kx, q.bottom), pts[3] = CPoint(mx, q.bottom);
        break;
    default:
        pts[0] = CPoint(mx, q.bottom), pts[1] = CPoint(mx - kx, q.bottom);
        pts[2] = CPoint(q.left, my + ky), pts[3] = CPoint(q.left, my);
        break;
    }
}

} // namespace

void CFORondCalloutShape::Create(const FOPRect& rcPos, const CString& strCaption)
{
    const long l = rcPos.left, t = rcPos.top, r = rcPos.right, b = rcPos.bottom, w = r - l, h = b - t;
    const long cx = (l + r) / 2, cy = (t + b) / 2;
    AllocMemory(18);
    QuadrantCorner(FOPRect(l, t, cx, cy), 0, m_lpShapePoints);
    QuadrantCorner(FOPRect(cx, t, r, cy), 1, m_lpShapePoints + 4);
    QuadrantCorner(FOPRect(cx, cy, r, b), 2, m_lpShapePoints + 8);
    m_lpShapePoints[12] = CPoint(l + 2 * w / 5, b);
    m_lpShapePoints[13] = CPoint(l + w / 10, b + h / 5);
    QuadrantCorner(FOPRect(l, cy, cx, b), 3, m_lpShapePoints + 14);
    SetObjectCaption(strCaption);
    CFODrawPortsShape::Create(rcPos, strCaption);
    BuildAllDefaultPorts();
}
