#include "control/CGISViewerView.h"

#include "control/CMapvexDataModel.h"

IMPLEMENT_DYNCREATE(CGISViewerView, CMapvexView)

CGISViewerView::CGISViewerView()
{
}

CGISViewerView::~CGISViewerView()
{
}

void CGISViewerView::OnInitialUpdate()
{
    CMapvexView::OnInitialUpdate();
    if (auto* model = dynamic_cast<CMapvexDataModel*>(GetCurrentModel()))
        model->SetControl(GetControl());
}
