// Least bodies of the rich-text shape (shapes/controls/CFOPRichEditShape.h)
// until the control shapes build it.
#include "shapes/controls/CFOPRichEditShape.h"

#include "canvas/CFOPCanvasCore.h"

IMPLEMENT_SERIAL(CFOPRichEditShape, CFOPEFormBaseShape, 1 | VERSIONABLE_SCHEMA)

CFOPRichEditShape::CFOPRichEditShape()
{
    SetType(211);
}

CFOPRichEditShape::CFOPRichEditShape(const CFOPRichEditShape& source) : CFOPEFormBaseShape(source) {}

CFOPRichEditShape::~CFOPRichEditShape() {}

CFOPRichEditShape& CFOPRichEditShape::operator=(const CFOPRichEditShape& source)
{
    CFOPEFormBaseShape::operator=(source);
    return *this;
}

CFODrawShape* CFOPRichEditShape::Copy() const
{
    return new CFOPRichEditShape(*this);
}

void CFOPRichEditShape::Create(CRect& rect, CFOPCanvasCore* pCanvas, CString strText)
{
    AllocMemory(4);
    m_lpShapePoints[0] = CPoint(rect.left, rect.top);
    m_lpShapePoints[1] = CPoint(rect.right, rect.top);
    m_lpShapePoints[2] = CPoint(rect.right, rect.bottom);
    m_lpShapePoints[3] = CPoint(rect.left, rect.bottom);
    SetParentWnd(pCanvas);
    CFODrawPortsShape::Create(FOPRect(rect), strText);
    SetCurrentText(strText);
}
