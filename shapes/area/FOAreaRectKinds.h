#pragma once
// Area shapes made over a rectangle with a caption: the ellipse and the two
// rounded rectangles. Least forms: each keeps its rectangle's corners as
// its points; the area shapes complete their outlines, drawing and records
// (FOAreaRectKinds_Least.cpp).

#include "shapes/ports/CFODrawPortsShape.h"

// Shape type ids of the ellipse and the rounded rectangles.
constexpr UINT FO_COMP_ELLIPSE = 212;
constexpr UINT FO_COMP_ROUNDRECT = 354;
constexpr UINT FO_COMP_NEWROUNDRECT = 40;

#define FO_LEAST_AREA_RECT_KIND(Class)                                                                           \
    class MVX_API Class : public CFODrawPortsShape                                                               \
    {                                                                                                            \
        DECLARE_SERIAL(Class)                                                                                    \
                                                                                                                 \
    public:                                                                                                      \
        Class();                                                                                                 \
        Class(const Class& source) : CFODrawPortsShape(source) {}                                               \
        CFODrawShape* Copy() const override { return new Class(*this); }                                        \
        using CFODrawPortsShape::Create;                                                                         \
        void Create(const FOPRect& rcPos, const CString& strCaption = CString()) override;                      \
    };

FO_LEAST_AREA_RECT_KIND(CFOEllipseShape)
FO_LEAST_AREA_RECT_KIND(CFORoundRectShape)
FO_LEAST_AREA_RECT_KIND(CFOPNewRoundRectShape)
