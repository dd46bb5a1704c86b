#pragma once
// The edit box control drawn as a shape. Least form until the control
// shapes are built: the shape it belongs to (a grid's label, a composite's
// child) and the start of its in-place editor.

#include "shapes/ports/CFODrawPortsShape.h"

class CFOPCanvasCore;
class CFOControlBase;

class MVX_API CFOEditBoxShape : public CFODrawPortsShape
{
public:
    CFOEditBoxShape() {}
    CFOEditBoxShape(const CFOEditBoxShape& source) : CFODrawPortsShape(source) {}
    CFODrawShape* Copy() const override { return new CFOEditBoxShape(*this); }
    // Opens the in-place editor at the device point (least form: nothing).
    virtual void DoStartEdit(CFOPCanvasCore* pCanvas, const CPoint& ptDevice);
    // The open in-place edit control, an edit window, or null (least form:
    // none opens yet).
    virtual CFOControlBase* GetCurControl() const { return nullptr; }
    // The shape UpdateParentArea repaints; not held.
    void SetParentShape(CFODrawShape* pShape) { m_pParentShape = pShape; }
    CFODrawShape* GetParentShape() const { return m_pParentShape; }
    // Repaints the parent shape through its canvas.
    virtual void UpdateParentArea();

protected:
    CFODrawShape* m_pParentShape = nullptr;
};
