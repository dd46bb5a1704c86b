#include "control/CGISViewerView.h"

IMPLEMENT_DYNCREATE(CGISViewerView, CMapvexView)

CGISViewerView::CGISViewerView()
{
}

CGISViewerView::~CGISViewerView()
{
}
