#include "shapes/ports/CFODotPortShape.h"

#include "framework/CArchive.h"
#include "shapes/links/CFOLinkShape.h"

IMPLEMENT_SERIAL(CFODotPortShape, CFOPortShape, 0)

CFODotPortShape::CFODotPortShape()
{
    SetType(FO_COMP_DOTPORT);
}

CFODotPortShape::CFODotPortShape(const CFODotPortShape& source) : CFOPortShape()
{
    CFOPortShape::operator=(source);
}

CFODotPortShape::~CFODotPortShape() {}

CFODrawShape* CFODotPortShape::Copy() const
{
    return new CFODotPortShape(*this);
}

void CFODotPortShape::OnDrawShadow(CDC*) {}

float CFODotPortShape::GetFromLinkDirAt(CFOLinkShape* pLink, CFOLinkShape* pLink2, int nIndex)
{
    if (nIndex < 1 || !pLink2)
        return GetFromLinkDir(pLink);
    const CPoint a = pLink2->GetPointAt(nIndex), b = pLink2->GetPointAt(nIndex + 1);
    CFOPortShape* pTo = pLink2->GetToPort();
    const CPoint c = pTo ? pTo->GetPortCenter() : b;
    if (a.x == b.x)
        return c.x > a.x ? 0.0f : 180.0f;
    return c.y > a.y ? 90.0f : 270.0f;
}
