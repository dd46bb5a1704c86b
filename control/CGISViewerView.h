#pragma once
// The view that the control's template puts in its frame: the control view
// with its handlers as they are.

#include "control/CMapvexView.h"

class MVX_API CGISViewerView : public CMapvexView
{
    DECLARE_DYNCREATE(CGISViewerView)
public:
    CGISViewerView();
    ~CGISViewerView() override;

    // The control view's, then the model learns the control it fires on.
    void OnInitialUpdate() override;
};
