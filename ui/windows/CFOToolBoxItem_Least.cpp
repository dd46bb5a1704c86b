// The toolbox item's data until the toolbox builds its windows.
#include "ui/windows/CFOToolBoxItem.h"

#include "shapes/composite/CFOCompositeShape.h"

CFOToolBoxItem::CFOToolBoxItem()
{
    SetShape(new CFOCompositeShape);
}

CFOToolBoxItem::~CFOToolBoxItem()
{
    if (m_pShape)
        m_pShape->Release();
}

void CFOToolBoxItem::SetShape(CFOCompositeShape* pShape)
{
    if (!pShape || pShape == m_pShape)
        return;
    pShape->AddRef();
    if (m_pShape)
        m_pShape->Release();
    m_pShape = pShape;
}

void CFOToolBoxItem::GetBitmap(CBitmap&)
{
    // The toolbox windows draw the item's picture.
}
