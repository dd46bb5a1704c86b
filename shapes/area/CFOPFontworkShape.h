#pragma once
// A text effect: the glyph outlines of a label as one closed path, with the
// label and its font in the fontwork property (ids 1800 to 1804). Least
// form (CFOPFontworkShape_Least.cpp): the outline is kept as given; the
// area shapes complete the effect settings and the drawing.

#include "geometry/FOPSimpleCompositePolygon.h"
#include "shapes/core/CFOFontworkExtProp.h"
#include "shapes/lines/CFOPathShape.h"

class MVX_API CFOPFontworkShape : public CFOPathShape
{
    DECLARE_DYNCREATE(CFOPFontworkShape)

public:
    // An empty outline and a fontwork property of the library defaults.
    CFOPFontworkShape();
    CFOPFontworkShape(const CFOPFontworkShape& source);
    ~CFOPFontworkShape() override;

    CFODrawShape* Copy() const override;

    using CFOPathShape::Create;
    // The outline as a closed path; FALSE for an empty outline.
    virtual BOOL Create(const FOPSimpleCompositePolygon& outline);
    // The label and its font; never null.
    CFOFontworkExtProp* GetFontworkProperty() const;
    using CFOPathShape::DoUpdateFont;
    // The outline becomes the shape's, its geometry updated.
    virtual void DoUpdateFont(const FOPSimpleCompositePolygon& outline);
};
