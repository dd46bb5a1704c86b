// Least bodies of the polygon button (shapes/controls/CFOPPolygonButtonShape.h)
// until the control shapes build it.
#include "shapes/controls/CFOPPolygonButtonShape.h"

#include "render/CFODrawHelper.h"

IMPLEMENT_SERIAL(CFOPPolygonButtonShape, CFOPEFormBaseShape, 1 | VERSIONABLE_SCHEMA)

CFOPPolygonButtonShape::CFOPPolygonButtonShape()
{
    SetType(287);
}

void CFOPPolygonButtonShape::Create(CArray<CPoint, CPoint>* pPoints)
{
    const int n = pPoints ? int(pPoints->GetSize()) : 0;
    const CRect rc = n > 0 ? CFODrawHelper::GetBoundRect(pPoints->GetData(), n) : CRect();
    CFODrawPortsShape::Create(FOPRect(rc));
    if (n > 0)
        SetPoints(*pPoints);
}
