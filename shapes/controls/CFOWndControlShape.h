#pragma once
// The base of the shapes that host a real child window on the canvas.
// Least form for the canvas: the hosted window's life (CreateWnd,
// DestroyWnd) over a rectangular outline; the control shapes complete the
// drawing, placement and record (CFOWndControlShape_Least.cpp).

#include "shapes/core/CFODrawShape.h"

class CWnd;

class MVX_API CFOWndControlShape : public CFODrawShape
{
    DECLARE_DYNCREATE(CFOWndControlShape)

public:
    explicit CFOWndControlShape(UINT nControlId = 1);
    // Copies the shape, never the window nor the control id.
    CFOWndControlShape(const CFOWndControlShape& source);
    ~CFOWndControlShape() override;
    CFOWndControlShape& operator=(const CFOWndControlShape& source);
    CFODrawShape* Copy() const override;

    using CFODrawShape::Create;
    void Create(const FOPRect& rcPos, const CString& strCaption) override;

    // Creates the hosted window as a child of pParent; the base creates
    // none and answers FALSE.
    virtual int CreateWnd(CWnd* pParent);
    // Deletes the hosted window if there is one; always TRUE.
    virtual int DestroyWnd();

    CWnd* GetCtrlWnd() const { return m_pCtrlWnd; }
    UINT GetControlID() const { return m_nControlId; }
    void SetControlID(UINT nId) { m_nControlId = nId; }

protected:
    CWnd* m_pCtrlWnd = nullptr;
    UINT m_nControlId;
    CRect m_rcWndPosition = CRect(0, 0, 0, 0);
};
