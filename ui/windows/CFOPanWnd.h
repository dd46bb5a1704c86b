#pragma once
// The overview (pan) window of one canvas. Least form: a tool window over a
// screen rectangle bound to its canvas, which it refreshes on request and
// lets go of when its window goes; the pan window itself (the picture of the
// canvas and its dragging) completes it (CFOPanWnd_Least.cpp).

#include "framework/CWnd.h"

class CFOPCanvasCore;

class MVX_API CFOPanWnd : public CWnd
{
public:
    explicit CFOPanWnd(CFOPCanvasCore* pCanvas);
    ~CFOPanWnd() override;

    // A hidden pop-up tool window over the screen rectangle.
    virtual BOOL Create(const CRect& rcScreen, CWnd* pParent);
    void SetActiveView(CFOPCanvasCore* pCanvas) { m_pCanvas = pCanvas; }
    CFOPCanvasCore* GetActiveView() const { return m_pCanvas; }
    // Refreshes the overview.
    virtual void InitUpdate();
    // Recomputes and redraws the overview when bound and visible.
    virtual void UpdateWnd(const BOOL& bRedraw);
    int GetUpdateCount() const { return m_nUpdates; }

protected:
    void PostNcDestroy() override;

    CFOPCanvasCore* m_pCanvas;
    int m_nUpdates = 0;
};
