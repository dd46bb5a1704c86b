// Least bodies of the list control shape (shapes/controls/CFOListCtrlShape.h)
// until the control shapes build it.
#include "shapes/controls/CFOListCtrlShape.h"

#include "shapes/controls/CFOEditBoxShape.h"
#include "canvas/CFOPCanvasCore.h"

IMPLEMENT_SERIAL(CFOListCtrlShape, CFODrawPortsShape, 1 | VERSIONABLE_SCHEMA)

CFOListCtrlShape::CFOListCtrlShape() {}

CFOListCtrlShape::CFOListCtrlShape(const CFOListCtrlShape& source)
    : CFODrawPortsShape(source), m_nTopIndex(source.m_nTopIndex)
{
}

namespace {

CRect FOListButtonRect(const CFODrawShape& s, BOOL bUp)
{
    CRect rc = s.GetSnapRect();
    rc.NormalizeRect();
    return bUp ? CRect(rc.right - 16, rc.top, rc.right, rc.top + 16)
               : CRect(rc.right - 16, rc.bottom - 16, rc.right, rc.bottom);
}

} // namespace

BOOL CFOListCtrlShape::HitTestUpButton(const CPoint& pt)
{
    return FOListButtonRect(*this, TRUE).PtInRect(pt);
}

BOOL CFOListCtrlShape::HitTestDownButton(const CPoint& pt)
{
    return FOListButtonRect(*this, FALSE).PtInRect(pt);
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

void CFOEditBoxShape::DoStartEdit(CFOPCanvasCore* pCanvas, const CPoint& ptDevice) {}

void CFOEditBoxShape::UpdateParentArea()
{
    CFODrawShape* pParent = m_pParentShape ? m_pParentShape : this;
    if (CFOPCanvasCore* pCanvas = GetParentWnd())
        pCanvas->InvalidateShape(pParent);
}
