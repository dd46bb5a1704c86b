// Least bodies of the OLE object shape's item
// (shapes/controls/CFOPOleClientItem.h) until the control shapes build it.
#include "shapes/controls/CFOPOleClientItem.h"

#include "canvas/CFOPCanvasCore.h"
#include "shapes/controls/CFOPOleShape.h"

IMPLEMENT_DYNCREATE(CFOPOleClientItem, COleClientItem)

CFOPOleClientItem::CFOPOleClientItem(COleDocument* pContainer, CFOPOleShape* pShape)
    : COleClientItem(pContainer), m_pShape(pShape), m_pDrawView(nullptr)
{
}

CFOPOleClientItem::~CFOPOleClientItem()
{
    if (m_pShape && m_pShape->GetClientItem() == this)
        m_pShape->SetClientItem(nullptr);
}

int CFOPOleClientItem::UpdateExtent()
{
    CSize ext;
    if (!m_pShape || !GetExtent(&ext) || ext == m_pShape->m_szExtent)
        return FALSE;
    CRect rc(m_pShape->GetSnapRect());
    const CSize old = m_pShape->m_szExtent;
    if (old.cx != 0 && old.cy != 0) {
        if (!IsInPlaceActive()) {
            rc.right = rc.left + ::MulDiv(rc.Width(), ext.cx, old.cx);
            rc.bottom = rc.top + ::MulDiv(rc.Height(), ext.cy, old.cy);
        }
    } else {
        rc.right = rc.left + ::MulDiv(ext.cx, 10, 254);
        rc.bottom = rc.top + ::MulDiv(ext.cy, 10, 254);
    }
    m_pShape->m_szExtent = ext;
    m_pShape->PositionShape(rc);
    m_pShape->Invalidate(FALSE);
    return TRUE;
}

void CFOPOleClientItem::OnGetItemPosition(CRect& rPosition)
{
    rPosition.SetRectEmpty();
    if (!m_pShape)
        return;
    if (CRect(m_pShape->GetSnapRect()).IsRectEmpty())
        UpdateExtent();
    rPosition = CRect(m_pShape->GetSnapRect());
    if (CFOPCanvasCore* pCanvas = m_pShape->GetParentWnd())
        pCanvas->DocToClient(rPosition);
}
