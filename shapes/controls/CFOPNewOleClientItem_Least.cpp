// Least bodies of the ActiveX control shape's item
// (shapes/controls/CFOPNewOleClientItem.h) until the control shapes build it.
#include "shapes/controls/CFOPNewOleClientItem.h"

#include "canvas/CFOPCanvasCore.h"
#include "shapes/controls/CFOPNewOleShape.h"

IMPLEMENT_DYNCREATE(CFOPNewOleClientItem, CFOPBaseObjectItem)

CFOPNewOleClientItem::CFOPNewOleClientItem(COleDocument* pContainer, CFOPNewOleShape* pShape)
    : CFOPBaseObjectItem(pContainer), m_pShape(pShape)
{
}

CFOPNewOleClientItem::~CFOPNewOleClientItem()
{
    if (m_pShape && m_pShape->getOleClientItem() == this)
        m_pShape->SetClientItem(nullptr);
}

int CFOPNewOleClientItem::UpdateExtent()
{
    if (!m_lpViewObject)
        return TRUE;
    CSize ext;
    if (!GetExtent(&ext))
        return FALSE;
    if (m_pShape && ext == m_pShape->m_szExtent)
        return FALSE;
    return TRUE;
}

void CFOPNewOleClientItem::OnGetItemPosition(CRect& rPosition)
{
    if (!m_pShape) {
        CFOPBaseObjectItem::OnGetItemPosition(rPosition);
        return;
    }
    if (CRect(m_pShape->GetSnapRect()).IsRectEmpty())
        UpdateExtent();
    rPosition = CRect(m_pShape->GetSnapRect());
    if (CFOPCanvasCore* pCanvas = m_pShape->GetParentWnd())
        pCanvas->DocToClient(rPosition);
    m_rcItem = rPosition;
}
