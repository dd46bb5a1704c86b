#pragma once
// The shape of an embedded or linked OLE object (type 210). Least form for
// the drawing view (CFOPOleShape_Least.cpp): a rectangle holding the
// object's client item and the extent last applied to it; the control
// shapes complete the drawing, the copy of the object and the record.

#include "shapes/core/CFODrawShape.h"

class CFOPOleClientItem;

class MVX_API CFOPOleShape : public CFODrawShape
{
    DECLARE_DYNCREATE(CFOPOleShape)

public:
    CFOPOleShape();
    // The item stays with the source: the copy has none.
    CFOPOleShape(const CFOPOleShape& source);
    ~CFOPOleShape() override;
    CFOPOleShape& operator=(const CFOPOleShape& source);
    CFODrawShape* Copy() const override;

    using CFODrawShape::Create;
    void Create(const FOPRect& rcPos, const CString& strCaption) override;

    // The item belongs to its document, which deletes it; the item clears
    // this pointer then.
    CFOPOleClientItem* GetClientItem() const { return m_pClientItem; }
    void SetClientItem(CFOPOleClientItem* pItem) { m_pClientItem = pItem; }
    // HIMETRIC; (0, 0) until the first extent is applied.
    CSize m_szExtent = CSize(0, 0);

protected:
    CFOPOleClientItem* m_pClientItem = nullptr;
};
