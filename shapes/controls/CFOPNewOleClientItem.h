#pragma once
// The client item of an ActiveX control shape (CFOPNewOleShape). Least form
// for the drawing view (CFOPNewOleClientItem_Least.cpp): the shape, and
// the item's place from the shape; the control shapes complete events,
// scripts and invocation.

#include "shapes/controls/CFOPBaseObjectItem.h"

class CFOPNewOleShape;

class MVX_API CFOPNewOleClientItem : public CFOPBaseObjectItem
{
    DECLARE_DYNCREATE(CFOPNewOleClientItem)

public:
    explicit CFOPNewOleClientItem(COleDocument* pContainer = nullptr, CFOPNewOleShape* pShape = nullptr);
    ~CFOPNewOleClientItem() override;

    void SetShape(CFOPNewOleShape* pShape) { m_pShape = pShape; }
    // The shape's rectangle drives the control: TRUE unless the extent
    // cannot be read or is unchanged.
    virtual int UpdateExtent();
    // The shape's snap rectangle in client units of its canvas.
    void OnGetItemPosition(CRect& rPosition) override;

    // Not owned.
    CFOPNewOleShape* m_pShape;
};
