#pragma once
// The canvas: the few members the drawing helpers and the shape base use so
// far. It observes the model it shows (the model's first observer is the
// canvas of its view). The canvas subsystem completes the class.

#include "framework/CRect.h"
#include "framework/CString.h"
#include "framework/CWnd.h"
#include "framework/Framework.h"
#include "shapes/core/CFOObserver.h"

class CDC;
class CWnd;
class CFODrawShape;
class CFOBaseProperties;
struct FO_FIELD;

class CFOPCanvasCore : public CFOObserver
{
public:
    CFOPCanvasCore() : m_pCanvasWnd(nullptr) {}
    virtual ~CFOPCanvasCore() {}

    // The window that shows the canvas, or null.
    CWnd* CanvasWnd() const { return m_pCanvasWnd; }
    // Sets the canvas's zoom and scroll mapping on the DC.
    virtual void DoPrepareDC(CDC* pDC) {}

    BOOL UpdateObserver(CObject*, LONG, CObject*) override { return FALSE; }

    // A shape replaced a property object (kind id and the new object) or
    // wrote its name, caption, key id 1 or value condition (property id, no
    // object).
    virtual void OnShapePropertyChange(CFODrawShape* pShape, const int* pPropId, CFOBaseProperties* pProp) {}
    // A shape's additional value changed.
    virtual void OnShapeAddiPropertyChange(CFODrawShape* pShape, const int& nId, FO_FIELD* pField) {}
    // A window timer of the host window that ticks the shape; the timer id.
    virtual int RegisterTimerEvent(CFODrawShape* pShape, int nElapse) { return -1; }
    virtual void UnregisterTimerEvent(int nTimerId) {}

    // Notices of shapes; the base canvas does nothing with them.
    virtual void DoCurrentValueChange(CFODrawShape* pShape, const double& dValue) {}
    virtual void DoEventDragSlider(CFODrawShape* pShape, const double& dValue) {}
    virtual void DoStateChange(CFODrawShape* pShape, const CString& strState) {}
    virtual void DoClickOnTextItem(CFODrawShape* pShape, const CString& strItem) {}
    virtual void DoEventAtAllGeometryDown(CFODrawShape* pShape, const int& nType, const CString& strEvent) {}
    virtual void DoEventAtAllGeometryUp(CFODrawShape* pShape, const int& nType, const CString& strEvent) {}
    virtual void DoClickEventOn(CFODrawShape* pShape, const int& nKind) {}
    virtual void DoEventDoubleClickOnShape(CFODrawShape* pShape) {}
    virtual void DoEventRButtonClickOnShape(CFODrawShape* pShape) {}
    virtual void DoEventRButtonUpOnShape(CFODrawShape* pShape) {}
    // A composite button or switch was clicked; 0 or 1 for its new status.
    virtual void DoButtonClickEvent(CFODrawShape* pShape, const int& nStatus) {}

    // Repaints that part of the canvas.
    virtual void InvalidateRectExtend(const CRect& rc) {}
    // Logical to client coordinates in place; the base canvas shows its
    // model unscrolled at 100 %.
    virtual void DocToClient(CRect& rc) {}
    // The whole canvas window, or a part of it in client coordinates, is
    // repainted.
    virtual void FOPInvalidate(const BOOL& bErase, const BOOL& bFlag, const BOOL& bAll)
    {
        if (m_pCanvasWnd && ::IsWindow(m_pCanvasWnd->GetSafeHwnd()))
            ::InvalidateRect(m_pCanvasWnd->GetSafeHwnd(), nullptr, bErase);
    }
    virtual void FOPInvalidateRect(const CRect& rc, BOOL bErase, BOOL bFlag)
    {
        if (m_pCanvasWnd && ::IsWindow(m_pCanvasWnd->GetSafeHwnd()))
            ::InvalidateRect(m_pCanvasWnd->GetSafeHwnd(), &rc, bErase);
    }
    // A shape's bound rectangle changed.
    virtual void OnShapePositionChange(CFODrawShape* pShape) {}
    BOOL IsLockUpdate() const { return m_bLockUpdate; }
    // Held from the left button's press to its release.
    BOOL IsButtonPressed() const { return m_bButtonPressed; }
    void SetButtonPressed(BOOL bPressed) { m_bButtonPressed = bPressed; }
    void LockUpdate(BOOL bLock) { m_bLockUpdate = bLock; }

    // Inclusive containment in the normalised rectangle.
    static BOOL PtInSpecifyRect(CPoint pt, CRect rc)
    {
        rc.NormalizeRect();
        return pt.x >= rc.left && pt.y >= rc.top && pt.x <= rc.right && pt.y <= rc.bottom;
    }
    // Both corners of rc lie in rcIn.
    static BOOL IsRectWithin(CRect rc, CRect rcIn)
    {
        return PtInSpecifyRect(rc.TopLeft(), rcIn) && PtInSpecifyRect(rc.BottomRight(), rcIn);
    }

protected:
    CWnd* m_pCanvasWnd;
    BOOL m_bLockUpdate = FALSE;
    BOOL m_bButtonPressed = FALSE;
};
