#pragma once
// The list control shape. Least form of what a press on it needs: its two
// scroll buttons, scrolling by one line and the item under a point; the
// control shapes complete it.

#include "shapes/ports/CFODrawPortsShape.h"

class MVX_API CFOListCtrlShape : public CFODrawPortsShape
{
    DECLARE_SERIAL(CFOListCtrlShape)

public:
    CFOListCtrlShape();
    CFOListCtrlShape(const CFOListCtrlShape& source);
    CFODrawShape* Copy() const override { return new CFOListCtrlShape(*this); }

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
};
