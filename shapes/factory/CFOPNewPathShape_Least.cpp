// Least bodies of the newer path shape (shapes/lines/CFOPNewPathShape.h)
// until the line shapes build it.
#include "shapes/lines/CFOPNewPathShape.h"

IMPLEMENT_DYNCREATE(CFOPNewPathShape, CFOPathShape)

CFOPNewPathShape::CFOPNewPathShape()
{
    SetType(FO_COMP_NEWPATH);
}

CFOPNewPathShape::CFOPNewPathShape(const CFOPNewPathShape& source) : CFOPathShape(source)
{
    SetType(FO_COMP_NEWPATH);
}

CFOPNewPathShape::~CFOPNewPathShape() {}

CFODrawShape* CFOPNewPathShape::Copy() const
{
    return new CFOPNewPathShape(*this);
}

void CFOPNewPathShape::Create(const FOPSimplePolygon& poly, const CString& strCaption)
{
    CreateNoUpdate(FOP_KIND_PATH_CLOSED, FOPSimpleCompositePolygon(poly));
    OnlyUpdate();
    SetObjectCaption(strCaption);
}

void CFOPNewPathShape::Create(const CArray<CPoint, CPoint>& arPoints, const BOOL& bClosed, CString strCaption)
{
    CFOPathShape::Create(arPoints, bClosed, strCaption, 0);
}
