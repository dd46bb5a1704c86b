#include "shapes/controls/CFOHotSpotEditControl.h"

#include "shapes/controls/CFOChildItem.h"
#include "shapes/controls/FOEditShared.h"

IMPLEMENT_DYNAMIC(CFOHotSpotEditControl, CFOEditControl)

CFOHotSpotEditControl::CFOHotSpotEditControl(CFODrawShape* pShape)
    : CFOEditControl(pShape), m_pButton(new CFOButtonItem(this))
{
    AddNewItem(m_pButton);
}

void CFOHotSpotEditControl::DoInit(const FOPRect& rcPos)
{
    m_pButton->SetRect(FOGetDropButtonRect(rcPos));
    m_pButton->SetText("..");
}
