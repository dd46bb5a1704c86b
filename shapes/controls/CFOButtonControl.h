#pragma once
// Windowless button controls: one button item over the whole rectangle of
// the owner shape, which draws the control and forwards its input. A
// completed click reaches the shape as DoSubButtonClick, then DoClickEvent.

#include "shapes/controls/CFOControlBase.h"

class CFOButtonItem;

class MVX_API CFOButtonControl : public CFOControlBase
{
public:
    explicit CFOButtonControl(CFODrawShape* pShape);

    void DoInit(const FOPRect& rcPos) override;
    void DoDraw(CDC* pDC) override;

    CFOButtonItem* GetButton() const { return m_pButton; }

protected:
    CFOButtonItem* m_pButton;
};

class MVX_API CFOBmpButtonControl : public CFOControlBase
{
public:
    CFOBmpButtonControl(CFODrawShape* pShape, UINT nNormal, UINT nSelected, UINT nFocus);

    void DoInit(const FOPRect& rcPos) override;
    void DoDraw(CDC* pDC) override;

    CFOButtonItem* GetButton() const { return m_pButton; }

protected:
    CFOButtonItem* m_pButton;
};
