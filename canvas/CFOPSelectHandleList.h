#pragma once
// Quick-action items: small buttons shown beside a shape, and the owning
// list of them. An item keeps the device rectangle where it was drawn last.

#include "framework/CRect.h"
#include "framework/Framework.h"
#include "geometry/FOPContainer.h"

class CDC;
class CFODrawShape;

class MVX_API CFOPSelectHandleItem
{
public:
    // Rectangle (0, 0, 12, 12) until the item is drawn.
    CFOPSelectHandleItem(const UINT& nType, CFODrawShape* pShape);
    CFOPSelectHandleItem(const CFOPSelectHandleItem& other) = default;
    CFOPSelectHandleItem& operator=(const CFOPSelectHandleItem& other) = default;
    virtual ~CFOPSelectHandleItem() {}

    // Left and top edges inside, right and bottom outside.
    virtual BOOL HitTest(CPoint pt);
    // Saves the context and sets a transparent background; ClearDC
    // restores the state saved last.
    virtual void PrepareDC(CDC* pDC);
    // Centres the rectangle on ptCentre (device pixels, size kept) and
    // draws the button there: a menu button (800, 805), an arrow (801 left,
    // 802 up, 803 right, 804 down) or nothing for other types.
    virtual void OnDraw(CDC* pDC, const CPoint& ptCentre);
    virtual void ClearDC(CDC* pDC);

    CFODrawShape* GetShape() const { return m_pShape; }
    const CRect& GetItemRect() const { return m_rcItem; }
    CRect GetRect() const { return m_rcItem; }
    void SetItemRect(const CRect& rc) { m_rcItem = rc; }
    UINT GetType() const { return m_nType; }
    void SetType(UINT nType) { m_nType = nType; }

private:
    CFODrawShape* m_pShape;
    CRect m_rcItem;
    UINT m_nType;
    int m_nSavedDC = 0;
};

// Owns its items.
class MVX_API CFOPSelectHandleList
{
public:
    CFOPSelectHandleList();
    virtual ~CFOPSelectHandleList();

    int GetHandleCount() const { return int(m_list.Count()); }
    // Null for an index outside the list.
    CFOPSelectHandleItem* GetHandle(int nIndex) const
    {
        return static_cast<CFOPSelectHandleItem*>(m_list.GetAt(nIndex));
    }
    // A null item is ignored; bFront puts the item first.
    void AddHandle(CFOPSelectHandleItem* pItem, int bFront);
    // Takes the item out; the caller owns it. Null for a bad index.
    CFOPSelectHandleItem* RemoveHandle(int nIndex);
    void Clear();

private:
    CFOPSelectHandleList(const CFOPSelectHandleList&) = delete;
    CFOPSelectHandleList& operator=(const CFOPSelectHandleList&) = delete;
    FOPContainer m_list;
};
