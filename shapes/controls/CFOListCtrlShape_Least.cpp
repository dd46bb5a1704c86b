// Least bodies of the list control shape (shapes/controls/CFOListCtrlShape.h)
// until the control shapes build it.
#include "shapes/controls/CFOListCtrlShape.h"

#include <algorithm>

#include "shapes/controls/CFOEditBoxShape.h"
#include "shapes/controls/CFOListItem.h"
#include "shapes/controls/CFOListPortShape.h"
#include "canvas/CFOPCanvasCore.h"

IMPLEMENT_SERIAL(CFOListCtrlShape, CFODrawPortsShape, 1 | VERSIONABLE_SCHEMA)

CFOListCtrlShape::CFOListCtrlShape() {}

CFOListCtrlShape::CFOListCtrlShape(const CFOListCtrlShape& source)
    : CFODrawPortsShape(source), m_nTopIndex(source.m_nTopIndex)
{
    for (POSITION pos = source.m_listItems.GetHeadPosition(); pos;)
        m_listItems.AddTail(static_cast<CFOListItem*>(source.m_listItems.GetNext(pos))->Copy());
}

CFOListCtrlShape::~CFOListCtrlShape()
{
    for (POSITION pos = m_listItems.GetHeadPosition(); pos;)
        delete m_listItems.GetNext(pos);
}

CFOListItem* CFOListCtrlShape::AddNewItem(const int& nIndex, int bLeftPort, int bRightPort, const CString& strText)
{
    CFOListItem* pItem = new CFOListItem;
    pItem->SetIndex(nIndex);
    pItem->SetText(strText);
    m_listItems.AddTail(pItem);
    if (bLeftPort)
        CreateListPort(nIndex, TRUE);
    if (bRightPort)
        CreateListPort(nIndex, FALSE);
    return pItem;
}

CFOListItem* CFOListCtrlShape::FindItem(const int& nIndex)
{
    for (POSITION pos = m_listItems.GetHeadPosition(); pos;) {
        CFOListItem* pItem = static_cast<CFOListItem*>(m_listItems.GetNext(pos));
        if (pItem->GetIndex() == nIndex)
            return pItem;
    }
    return nullptr;
}

// Rows of 18 units under a header of one row; the port sits on the middle
// of its row, kept inside the shape.
CFOListPortShape* CFOListCtrlShape::CreateListPort(const int& nIndex, BOOL bLeft)
{
    int nRow = 0;
    for (POSITION pos = m_listItems.GetHeadPosition(); pos; ++nRow)
        if (static_cast<CFOListItem*>(m_listItems.GetNext(pos))->GetIndex() == nIndex)
            break;
    const FOPRect rc = GetSimpleDrawRect();
    const int nHeight = std::max<int>(1, rc.bottom - rc.top);
    const double ys = std::min(1.0, (18.0 * nRow + 27.0) / nHeight);
    CFOListPortShape* pPort = new CFOListPortShape;
    pPort->SetItemIndex(nIndex);
    pPort->SetLeft(bLeft);
    FinishNewPort(pPort, bLeft ? 0.0 : 1.0, ys, rc, TRUE);
    return pPort;
}

CFOListPortShape* CFOListCtrlShape::FindPortFromIndex(const int& nIndex, BOOL bLeft)
{
    for (POSITION pos = m_listPorts.GetHeadPosition(); pos;) {
        CFOListPortShape* pPort = dynamic_cast<CFOListPortShape*>(m_listPorts.GetNext(pos));
        if (pPort && pPort->GetItemIndex() == nIndex && !pPort->IsLeft() == !bLeft)
            return pPort;
    }
    return nullptr;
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
