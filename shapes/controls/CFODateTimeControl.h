#pragma once
// A mask edit preset for dates (year/month/day) with a drop button that
// asks the owner shape to open its calendar pop-up.

#include "shapes/controls/CFOMaskEditControl.h"

class CFODateTimeButtonItem;

class MVX_API CFODateTimeControl : public CFOMaskEditControl
{
    DECLARE_DYNAMIC(CFODateTimeControl)

public:
    explicit CFODateTimeControl(CFODrawShape* pShape);

    void DoInit(const FOPRect& rcPos) override;

    CFODateTimeButtonItem* GetButton() const { return m_pButton; }

protected:
    CFODateTimeButtonItem* m_pButton;
};
