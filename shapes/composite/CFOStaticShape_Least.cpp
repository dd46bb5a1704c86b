// Least bodies of the text shape (shapes/special/CFOStaticShape.h) and the
// form control base (shapes/controls/CFOPEFormBaseShape.h) until their own
// subsystems build them.
#include "shapes/special/CFOStaticShape.h"

#include "shapes/controls/CFOPEFormBaseShape.h"

IMPLEMENT_SERIAL(CFOStaticShape, CFODrawShape, 1 | VERSIONABLE_SCHEMA)

CFOStaticShape::CFOStaticShape()
{
    SetType(FO_COMP_STATIC);
}

CFOStaticShape::CFOStaticShape(const CFOStaticShape& source) : CFODrawShape(source) {}

CFOStaticShape::~CFOStaticShape() {}

CFOStaticShape& CFOStaticShape::operator=(const CFOStaticShape& source)
{
    CFODrawShape::operator=(source);
    return *this;
}

CFODrawShape* CFOStaticShape::Copy() const
{
    return new CFOStaticShape(*this);
}

void CFOStaticShape::Create(const FOPRect& rcPos, const CString& strCaption)
{
    const CRect rc(rcPos);
    AllocMemory(4);
    m_lpShapePoints[0] = CPoint(rc.left, rc.top);
    m_lpShapePoints[1] = CPoint(rc.right, rc.top);
    m_lpShapePoints[2] = CPoint(rc.right, rc.bottom);
    m_lpShapePoints[3] = CPoint(rc.left, rc.bottom);
    CFODrawShape::Create(rcPos, strCaption);
    UpdateComp();
}

IMPLEMENT_SERIAL(CFOPEFormBaseShape, CFODrawPortsShape, 1 | VERSIONABLE_SCHEMA)

CFOPEFormBaseShape::CFOPEFormBaseShape() : m_pParentShape(nullptr), m_strCurrentText("Text") {}

CFOPEFormBaseShape::CFOPEFormBaseShape(const CFOPEFormBaseShape& source)
    : CFODrawPortsShape(source), m_pParentShape(nullptr), m_strCurrentText(source.m_strCurrentText)
{
}

CFOPEFormBaseShape::~CFOPEFormBaseShape() {}

CFOPEFormBaseShape& CFOPEFormBaseShape::operator=(const CFOPEFormBaseShape& source)
{
    CFODrawPortsShape::operator=(source);
    m_strCurrentText = source.m_strCurrentText;
    return *this;
}

CFODrawShape* CFOPEFormBaseShape::Copy() const
{
    return new CFOPEFormBaseShape(*this);
}
