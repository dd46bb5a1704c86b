#pragma once
// The base of the form controls. Least form for the shapes that hold
// controls as children: the control knows the shape that owns it (no
// reference). The control shapes complete it.

#include "shapes/ports/CFODrawPortsShape.h"

class CFOControlBase;

class MVX_API CFOPEFormBaseShape : public CFODrawPortsShape
{
    DECLARE_SERIAL(CFOPEFormBaseShape)

public:
    CFOPEFormBaseShape();
    CFOPEFormBaseShape(const CFOPEFormBaseShape& source);
    virtual ~CFOPEFormBaseShape();
    CFOPEFormBaseShape& operator=(const CFOPEFormBaseShape& source);

    CFODrawShape* Copy() const override;
    void SetParentShape(CFODrawShape* pShape) { m_pParentShape = pShape; }
    CFODrawShape* GetParentShape() const { return m_pParentShape; }
    // The control's text; "Text" after construction.
    virtual void SetCurrentText(const CString& strText) { m_strCurrentText = strText; }
    virtual CString GetCurrentText() const { return m_strCurrentText; }
    // Takes the focus and opens the control's in-place editor at the device
    // point (least form in FORunPress_Least.cpp: nothing).
    virtual void DoStartEdit(CFOPCanvasCore* pCanvas, const CPoint& ptDevice);
    // The in-place control while it is open, or null (least form: no
    // control opens yet).
    virtual CFOControlBase* GetCurControl() const { return nullptr; }

protected:
    CFODrawShape* m_pParentShape;
    CString m_strCurrentText;
};
