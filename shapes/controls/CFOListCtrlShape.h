#pragma once
// The list control shape. Least form of what a press on it needs: its two
// scroll buttons, scrolling by one line and the item under a point, and its
// rows with their left and right ports; the control shapes complete it.

#include "framework/CObList.h"
#include "shapes/ports/CFODrawPortsShape.h"

class CFOListItem;
class CFOListPortShape;

class MVX_API CFOListCtrlShape : public CFODrawPortsShape
{
    DECLARE_SERIAL(CFOListCtrlShape)

public:
    CFOListCtrlShape();
    CFOListCtrlShape(const CFOListCtrlShape& source);
    CFOListCtrlShape& operator=(const CFOListCtrlShape&) = delete;
    ~CFOListCtrlShape() override;
    CFODrawShape* Copy() const override { return new CFOListCtrlShape(*this); }

    // ---- Rows: owned, in display order; separators are rows too.
    CObList* GetObjects() { return &m_listItems; }
    int GetItemCount() const { return static_cast<int>(m_listItems.GetCount()); }
    // A new row with the text, appended, with a port on its left and right
    // edge when asked.
    virtual CFOListItem* AddNewItem(const int& nIndex, int bLeftPort, int bRightPort, const CString& strText);
    // The first row with the index, or null.
    virtual CFOListItem* FindItem(const int& nIndex);
    // The row's port on the left or right edge.
    virtual CFOListPortShape* CreateListPort(const int& nIndex, BOOL bLeft);
    // The first list port of the shape with the item index and side, or null.
    virtual CFOListPortShape* FindPortFromIndex(const int& nIndex, BOOL bLeft);

    // The scroll buttons under the logical point: squares of 16 logical
    // units at the top and bottom of the right edge.
    virtual BOOL HitTestUpButton(const CPoint& pt);
    virtual BOOL HitTestDownButton(const CPoint& pt);
    // The first shown item moves by one (never above the first).
    virtual void ScrollUp();
    virtual void ScrollDown();
    // The item under the point, or null: none yet.
    virtual CObject* HitTestGrid(const CPoint& pt);
    int GetTopIndex() const { return m_nTopIndex; }
    // The current item takes the edited text (least form in
    // FOFormControl_Least.cpp: the list has no items yet).
    virtual void ChangeCellText(const CString& strText);

protected:
    int m_nTopIndex = 0;
    CObList m_listItems;
};
