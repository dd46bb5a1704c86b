#pragma once
// A drawing view whose canvas shows one tab page model of a tabbed window.
// Least form (CFOTabPageView_Least.cpp): the binding to the tab page model
// and the tabbed window's shared scroll bars.

#include "canvas/CFODrawView.h"

class CFOTabPageModel;

class MVX_API CFOTabPageView : public CFODrawView
{
    DECLARE_DYNCREATE(CFOTabPageView)

public:
    CFOTabPageView() {}

    virtual CFOTabPageModel* GetTabModel();
    // Binds the canvas to the model (observed once); null does nothing.
    virtual void SetTabModel(CFOTabPageModel* pModel);
    // Clears the selection.
    virtual void UpdateTabView();

    // Without a bar of its own, the parent's child 59904 or 59920.
    CScrollBar* GetScrollBarCtrl(int nBar) const override;
    BOOL IsShareScroll() override { return TRUE; }
};
