#pragma once
// The control's view: the canvas host inside the control's frame. It fires
// the control's events.

#include "canvas/CFODrawView.h"

class CMapvexCtrl;
class CFOPMenuTheme;

class MVX_API CMapvexView : public CFODrawView
{
    DECLARE_DYNCREATE(CMapvexView)
public:
    CMapvexView();
    ~CMapvexView() override;

    // The control the view fires events on; null until the initial update.
    CMapvexCtrl* GetControl() const { return m_pControl; }
    void SetControl(CMapvexCtrl* pControl) { m_pControl = pControl; }

protected:
    CMapvexCtrl* m_pControl;
    CFOPMenuTheme* m_pMenuTheme;
    int m_bRepaintBars;
};
