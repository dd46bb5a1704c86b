#pragma once
// The shape of an ActiveX control (type 286). Least form for the drawing
// view (CFOPNewOleShape_Least.cpp): a rectangle holding the control's
// client item and its stored extent; the control shapes complete the
// cached picture, invocation and the record.

#include "shapes/core/CFODrawShape.h"

class CFOPNewOleClientItem;

class MVX_API CFOPNewOleShape : public CFODrawShape
{
    DECLARE_DYNCREATE(CFOPNewOleShape)

public:
    CFOPNewOleShape();
    // The item stays with the source: the copy has none.
    CFOPNewOleShape(const CFOPNewOleShape& source);
    ~CFOPNewOleShape() override;
    CFOPNewOleShape& operator=(const CFOPNewOleShape& source);
    CFODrawShape* Copy() const override;

    using CFODrawShape::Create;
    void Create(const FOPRect& rcPos, const CString& strCaption) override;

    // The item belongs to its document; the shape does not delete it.
    CFOPNewOleClientItem* getOleClientItem() const { return m_pClientItem; }
    void SetClientItem(CFOPNewOleClientItem* pItem) { m_pClientItem = pItem; }
    // HIMETRIC.
    CSize m_szExtent = CSize(0, 0);

protected:
    CFOPNewOleClientItem* m_pClientItem = nullptr;
};
