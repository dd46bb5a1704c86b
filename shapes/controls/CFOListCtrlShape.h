#pragma once
// The list control drawn as a shape. Least form until the control shapes
// are built: a scroll position and the two scroll buttons, squares of 16
// logical units at the top and bottom of the right edge.

#include "shapes/ports/CFODrawPortsShape.h"

class MVX_API CFOListCtrlShape : public CFODrawPortsShape
{
public:
    CFOListCtrlShape() {}
    CFOListCtrlShape(const CFOListCtrlShape& source) : CFODrawPortsShape(source), m_nTopIndex(source.m_nTopIndex) {}
    CFODrawShape* Copy() const override { return new CFOListCtrlShape(*this); }
    virtual BOOL HitTestUpButton(const CPoint& pt);
    virtual BOOL HitTestDownButton(const CPoint& pt);
    virtual void ScrollUp();
    virtual void ScrollDown();
    int GetTopIndex() const { return m_nTopIndex; }

protected:
    int m_nTopIndex = 0;
};
