// Least bodies of the ActiveX control shape (shapes/controls/CFOPNewOleShape.h)
// until the control shapes build it.
#include "shapes/controls/CFOPNewOleShape.h"

IMPLEMENT_DYNCREATE(CFOPNewOleShape, CFODrawShape)

CFOPNewOleShape::CFOPNewOleShape()
{
    SetType(286);
}

CFOPNewOleShape::CFOPNewOleShape(const CFOPNewOleShape& source) : CFODrawShape(source), m_szExtent(source.m_szExtent)
{
}

CFOPNewOleShape::~CFOPNewOleShape() {}

CFOPNewOleShape& CFOPNewOleShape::operator=(const CFOPNewOleShape& source)
{
    if (this != &source) {
        CFODrawShape::operator=(source);
        m_szExtent = source.m_szExtent;
    }
    return *this;
}

CFODrawShape* CFOPNewOleShape::Copy() const
{
    return new CFOPNewOleShape(*this);
}

void CFOPNewOleShape::Create(const FOPRect& rcPos, const CString& strCaption)
{
    AllocMemory(4);
    m_lpShapePoints[0] = CPoint(rcPos.left, rcPos.top);
    m_lpShapePoints[1] = CPoint(rcPos.right, rcPos.top);
    m_lpShapePoints[2] = CPoint(rcPos.right, rcPos.bottom);
    m_lpShapePoints[3] = CPoint(rcPos.left, rcPos.bottom);
    CFODrawShape::Create(rcPos, strCaption);
}
