#pragma once
// The edit box with a drop-down menu of ready-made entries. Least form
// until the control shapes are built: the command of a chosen entry.

#include "shapes/controls/CFOEditBoxShape.h"

class CWnd;

class MVX_API CFODropMenuEditShape : public CFOEditBoxShape
{
public:
    CFODropMenuEditShape() {}
    CFODropMenuEditShape(const CFODropMenuEditShape& source) : CFOEditBoxShape(source) {}
    CFODrawShape* Copy() const override { return new CFODropMenuEditShape(*this); }
    // A command of the drop-down menu (31020 + entry index) chosen over the
    // canvas window; nonzero when the shape handled it (least form in
    // FOMenuShapes_Least.cpp: none is).
    virtual int DoMessage(UINT nID, CWnd* pWnd);
};
