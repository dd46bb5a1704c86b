#pragma once
// The client item of an OLE object shape (CFOPOleShape). Least form for the
// drawing view (CFOPOleClientItem_Least.cpp): the shape and the view that
// shows the item, the item's place from the shape and the shape's size
// from the object's extent.

#include "framework/COleClientItem.h"

class CFODrawView;
class CFOPOleShape;

class MVX_API CFOPOleClientItem : public COleClientItem
{
    DECLARE_DYNCREATE(CFOPOleClientItem)

public:
    explicit CFOPOleClientItem(COleDocument* pContainer = nullptr, CFOPOleShape* pShape = nullptr);
    // Clears the shape's pointer to it.
    ~CFOPOleClientItem() override;

    // Sizes the shape from the object's extent (10/254 of it at first, in
    // proportion afterwards while not active in place); FALSE when the
    // extent is unknown or unchanged.
    virtual int UpdateExtent();
    // The shape's snap rectangle in client units of its canvas.
    void OnGetItemPosition(CRect& rPosition) override;

    // Not owned.
    CFOPOleShape* m_pShape;
    // The view that shows the item; set by the view before each verb.
    CFODrawView* m_pDrawView;
};
