// Least bodies of the water-level shape (shapes/hmi/CFOPWaterHighShape.h)
// until the HMI shapes build it.
#include "shapes/hmi/CFOPWaterHighShape.h"

#include "render/CFODrawHelper.h"

IMPLEMENT_SERIAL(CFOPWaterHighShape, CFODrawPortsShape, 1 | VERSIONABLE_SCHEMA)

CFOPWaterHighShape::CFOPWaterHighShape()
{
    SetType(284);
}

void CFOPWaterHighShape::Create(CArray<CPoint, CPoint>* pPoints)
{
    const int n = pPoints ? int(pPoints->GetSize()) : 0;
    const CRect rc = n > 0 ? CFODrawHelper::GetBoundRect(pPoints->GetData(), n) : CRect();
    CFODrawPortsShape::Create(FOPRect(rc));
    if (n > 0)
        SetPoints(*pPoints);
}
