#pragma once
// The toolbar of the control's frame. Inside a control the container owns
// the message loop, so the framework never sees the toolbar's mouse
// messages for the button tooltips: the toolbar feeds them itself.

#include "uikit/CFOPToolBar.h"

class MVX_API CMapvexToolBar : public CFOPToolBar
{
    DECLARE_DYNCREATE(CMapvexToolBar)
public:
    CMapvexToolBar();
    ~CMapvexToolBar() override;

    // Every message goes to the tooltip filter first, with the cursor
    // position, then to the control bar.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};
