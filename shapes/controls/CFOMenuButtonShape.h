#pragma once
// The push button with a drop-down menu. Least form until the control
// shapes are built: the command of a chosen entry.

#include "shapes/controls/CFOPEFormBaseShape.h"

class CWnd;

class MVX_API CFOMenuButtonShape : public CFOPEFormBaseShape
{
public:
    CFOMenuButtonShape() {}
    CFOMenuButtonShape(const CFOMenuButtonShape& source) : CFOPEFormBaseShape(source) {}
    CFODrawShape* Copy() const override { return new CFOMenuButtonShape(*this); }
    // A command of the button's menu (31020 + entry index) chosen over the
    // canvas window; nonzero when the shape handled it (least form in
    // FOMenuShapes_Least.cpp: none is).
    virtual int DoMessage(UINT nID, CWnd* pWnd);
};
