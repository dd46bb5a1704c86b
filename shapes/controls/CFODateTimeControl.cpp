#include "shapes/controls/CFODateTimeControl.h"

#include "shapes/controls/CFOChildItem.h"
#include "shapes/controls/CFOMaskData.h"
#include "shapes/controls/FOEditShared.h"

IMPLEMENT_DYNAMIC(CFODateTimeControl, CFOMaskEditControl)

CFODateTimeControl::CFODateTimeControl(CFODrawShape* pShape)
    : CFOMaskEditControl(pShape, RUNTIME_CLASS(CFOMaskData)), m_pButton(new CFODateTimeButtonItem(this))
{
    InitMask("####/##/##", "-", 10);
    AddNewItem(m_pButton);
}

void CFODateTimeControl::DoInit(const FOPRect& rcPos)
{
    m_pButton->SetRect(FOGetDropButtonRect(rcPos));
    m_pButton->SetText("..");
}
