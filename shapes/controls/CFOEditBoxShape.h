#pragma once
// The edit box control drawn as a shape. Least form until the control
// shapes are built: the shape it belongs to (a grid's label, a composite's
// child) and the start of its in-place editor.

#include "shapes/ports/CFODrawPortsShape.h"

class CFOPCanvasCore;
class CFOControlBase;
class CDC;

class MVX_API CFOEditBoxShape : public CFODrawPortsShape
{
public:
    CFOEditBoxShape() {}
    CFOEditBoxShape(const CFOEditBoxShape& source) : CFODrawPortsShape(source) {}
    CFODrawShape* Copy() const override { return new CFOEditBoxShape(*this); }
    // Opens the in-place editor at the device point (least form: nothing).
    virtual void DoStartEdit(CFOPCanvasCore* pCanvas, const CPoint& ptDevice);
    // As the form controls' (least forms in FOFormControl_Least.cpp).
    virtual CFOControlBase* GetCurControl() const;
    virtual void DoEndEdit(CFOPCanvasCore* pCanvas);
    virtual HBRUSH GetBackBrush(CDC* pDC);
    // The shape UpdateParentArea repaints; not held.
    void SetParentShape(CFODrawShape* pShape) { m_pParentShape = pShape; }
    CFODrawShape* GetParentShape() const { return m_pParentShape; }
    // Repaints the parent shape through its canvas.
    virtual void UpdateParentArea();

protected:
    CFODrawShape* m_pParentShape = nullptr;
};
