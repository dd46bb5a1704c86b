#include "shapes/controls/CFOButtonControl.h"

#include "shapes/controls/CFOChildItem.h"

namespace {

// The one button takes the whole rectangle and the keyboard.
void PlaceButton(CFOControlBase* pControl, CFOButtonItem* pButton, const FOPRect& rcPos)
{
    pControl->ActiveChildControl(pButton);
    pButton->SetRect(rcPos);
    pButton->SetTransparent(TRUE);
    pControl->SetWithoutReturn(TRUE);
}

} // namespace

CFOButtonControl::CFOButtonControl(CFODrawShape* pShape) : CFOControlBase(pShape), m_pButton(new CFOButtonItem(this))
{
    AddNewItem(m_pButton);
}

void CFOButtonControl::DoInit(const FOPRect& rcPos)
{
    PlaceButton(this, m_pButton, rcPos);
}

void CFOButtonControl::DoDraw(CDC* pDC)
{
    CFOControlBase::DoDraw(pDC);
}

CFOBmpButtonControl::CFOBmpButtonControl(CFODrawShape* pShape, UINT nNormal, UINT nSelected, UINT nFocus)
    : CFOControlBase(pShape), m_pButton(nullptr)
{
    CFOBitmapButtonItem* pItem = new CFOBitmapButtonItem(this);
    m_pButton = pItem;
    AddNewItem(pItem);
    pItem->LoadBitmaps(nNormal, nSelected, nFocus);
}

void CFOBmpButtonControl::DoInit(const FOPRect& rcPos)
{
    PlaceButton(this, m_pButton, rcPos);
}

void CFOBmpButtonControl::DoDraw(CDC* pDC)
{
    CFOControlBase::DoDraw(pDC);
}
