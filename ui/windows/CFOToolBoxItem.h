#pragma once
// One item of the toolbox: a caption, the shape type it makes and its
// template composite, whose children are the shapes the item stands for.
//
// Least form for the data model's creation from toolbox items.

#include <vector>

#include "framework/CObject.h"
#include "framework/CString.h"

class CFOCompositeShape;
class CBitmap;

class MVX_API CFOToolBoxItem : public CObject
{
public:
    CFOToolBoxItem();
    ~CFOToolBoxItem() override;

    CString GetCaption() const { return m_strCaption; }
    void SetCaption(const CString& strCaption) { m_strCaption = strCaption; }
    UINT GetType() const { return m_nType; }
    void SetType(UINT nType) { m_nType = nType; }
    // The template; the item holds one reference to it. Never null.
    CFOCompositeShape* GetShape() const { return m_pShape; }
    void SetShape(CFOCompositeShape* pShape);
    // The item's shapes are taken apart after the drop.
    BOOL IsCompositeSplit() const { return m_bCompositeSplit; }
    void SetCompositeSplit(const BOOL& bSplit) { m_bCompositeSplit = bSplit; }
    // Fills the bitmap with the item's picture (none yet); the caller
    // deletes it.
    virtual void GetBitmap(CBitmap& Bitmap);

    // A port the item gives its shape: a 24-byte record whose first two
    // fields are the port's position relative to the shape's box.
    struct PortRecord
    {
        double dRelX = 0.0, dRelY = 0.0;
        BYTE reserved[8] = {};
    };
    // The item's own ports, in order; empty when the shape keeps its own.
    std::vector<PortRecord>& GetPortRecords() { return m_arPorts; }
    const std::vector<PortRecord>& GetPortRecords() const { return m_arPorts; }

private:
    CFOToolBoxItem(const CFOToolBoxItem&) = delete;
    CFOToolBoxItem& operator=(const CFOToolBoxItem&) = delete;

    CString m_strCaption;
    UINT m_nType = 0;
    CFOCompositeShape* m_pShape = nullptr;
    BOOL m_bCompositeSplit = FALSE;
    std::vector<PortRecord> m_arPorts;
};
