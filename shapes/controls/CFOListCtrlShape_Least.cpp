// Least bodies of the list control shape (shapes/controls/CFOListCtrlShape.h)
// until the control shapes build it.
#include "shapes/controls/CFOListCtrlShape.h"

IMPLEMENT_SERIAL(CFOListCtrlShape, CFOPEFormBaseShape, 1 | VERSIONABLE_SCHEMA)

CFOListCtrlShape::CFOListCtrlShape() {}

CFOListCtrlShape::CFOListCtrlShape(const CFOListCtrlShape& source)
    : CFOPEFormBaseShape(source), m_nTopIndex(source.m_nTopIndex)
{
}

BOOL CFOListCtrlShape::HitTestUpButton(const CPoint& pt)
{
    return FALSE;
}

BOOL CFOListCtrlShape::HitTestDownButton(const CPoint& pt)
{
    return FALSE;
}

void CFOListCtrlShape::ScrollUp()
{
    if (m_nTopIndex > 0)
        --m_nTopIndex;
}

void CFOListCtrlShape::ScrollDown()
{
    ++m_nTopIndex;
}

CObject* CFOListCtrlShape::HitTestGrid(const CPoint& pt)
{
    return nullptr;
}
