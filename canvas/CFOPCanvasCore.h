#pragma once
// The canvas: the few members the drawing helpers and the shape base use so
// far. It observes the model it shows (the model's first observer is the
// canvas of its view). The canvas subsystem completes the class.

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

protected:
    CWnd* m_pCanvasWnd;
};
