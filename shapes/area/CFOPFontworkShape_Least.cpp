// Least body of the text-effect shape: a closed path over the outline it is
// given, holding its fontwork property in the bag.
#include "shapes/area/CFOPFontworkShape.h"

IMPLEMENT_DYNCREATE(CFOPFontworkShape, CFOPathShape)

CFOPFontworkShape::CFOPFontworkShape()
{
    CFOFontworkExtProp prop;
    AddNewProperty(prop);
}

CFOPFontworkShape::CFOPFontworkShape(const CFOPFontworkShape& source) : CFOPathShape(source) {}

CFOPFontworkShape::~CFOPFontworkShape() {}

CFODrawShape* CFOPFontworkShape::Copy() const
{
    return new CFOPFontworkShape(*this);
}

BOOL CFOPFontworkShape::Create(const FOPSimpleCompositePolygon& outline)
{
    if (outline.GetPointCountExt() <= 0)
        return FALSE;
    CFOPathShape::Create(FOP_KIND_PATH_CLOSED, outline);
    return TRUE;
}

CFOFontworkExtProp* CFOPFontworkShape::GetFontworkProperty() const
{
    CFOFontworkExtProp* pProp = dynamic_cast<CFOFontworkExtProp*>(FindProperty(FO_PROP_FONTWORK));
    if (!pProp) {
        CFOFontworkExtProp prop;
        const_cast<CFOPFontworkShape*>(this)->AddNewProperty(prop);
        pProp = dynamic_cast<CFOFontworkExtProp*>(FindProperty(FO_PROP_FONTWORK));
    }
    return pProp;
}

void CFOPFontworkShape::DoUpdateFont(const FOPSimpleCompositePolygon& outline)
{
    CFOPathShape::Create(FOP_KIND_PATH_CLOSED, outline);
}
