#pragma once
// An edit with a small push button at its right end; a click on the button
// goes to the owner shape, which opens its menu or runs its action.

#include "shapes/controls/CFOEditControl.h"

class CFOButtonItem;

class MVX_API CFOHotSpotEditControl : public CFOEditControl
{
    DECLARE_DYNAMIC(CFOHotSpotEditControl)

public:
    explicit CFOHotSpotEditControl(CFODrawShape* pShape);

    void DoInit(const FOPRect& rcPos) override;

    CFOButtonItem* GetButton() const { return m_pButton; }

protected:
    CFOButtonItem* m_pButton;
};
