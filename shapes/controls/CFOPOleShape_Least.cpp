// Least bodies of the OLE object shape (shapes/controls/CFOPOleShape.h)
// until the control shapes build it.
#include "shapes/controls/CFOPOleShape.h"

IMPLEMENT_DYNCREATE(CFOPOleShape, CFODrawShape)

CFOPOleShape::CFOPOleShape()
{
    SetType(210);
}

CFOPOleShape::CFOPOleShape(const CFOPOleShape& source) : CFODrawShape(source), m_szExtent(source.m_szExtent) {}

CFOPOleShape::~CFOPOleShape() {}

CFOPOleShape& CFOPOleShape::operator=(const CFOPOleShape& source)
{
    if (this != &source) {
        CFODrawShape::operator=(source);
        m_szExtent = source.m_szExtent;
    }
    return *this;
}

CFODrawShape* CFOPOleShape::Copy() const
{
    return new CFOPOleShape(*this);
}

void CFOPOleShape::Create(const FOPRect& rcPos, const CString& strCaption)
{
    AllocMemory(4);
    m_lpShapePoints[0] = CPoint(rcPos.left, rcPos.top);
    m_lpShapePoints[1] = CPoint(rcPos.right, rcPos.top);
    m_lpShapePoints[2] = CPoint(rcPos.right, rcPos.bottom);
    m_lpShapePoints[3] = CPoint(rcPos.left, rcPos.bottom);
    CFODrawShape::Create(rcPos, strCaption);
}
