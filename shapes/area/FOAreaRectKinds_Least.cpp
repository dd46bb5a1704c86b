// Least bodies of the rectangle-made area kinds (FOAreaRectKinds.h) until
// the area shapes build their own.
#include "shapes/area/FOAreaRectKinds.h"

#define FO_LEAST_AREA_RECT_KIND_BODY(Class, nType)                                                              \
    IMPLEMENT_SERIAL(Class, CFODrawPortsShape, 1 | VERSIONABLE_SCHEMA)                                          \
    Class::Class()                                                                                              \
    {                                                                                                           \
        SetType(nType);                                                                                         \
    }                                                                                                           \
    void Class::Create(const FOPRect& rcPos, const CString& strCaption)                                         \
    {                                                                                                           \
        CPoint pts[4] = {CPoint(rcPos.left, rcPos.top), CPoint(rcPos.right, rcPos.top),                       \
                         CPoint(rcPos.right, rcPos.bottom), CPoint(rcPos.left, rcPos.bottom)};                 \
        SetPoints(pts, 4);                                                                                      \
        CFODrawPortsShape::Create(rcPos, strCaption);                                                           \
    }

FO_LEAST_AREA_RECT_KIND_BODY(CFOEllipseShape, FO_COMP_ELLIPSE)
FO_LEAST_AREA_RECT_KIND_BODY(CFORoundRectShape, FO_COMP_ROUNDRECT)
FO_LEAST_AREA_RECT_KIND_BODY(CFOPNewRoundRectShape, FO_COMP_NEWROUNDRECT)
