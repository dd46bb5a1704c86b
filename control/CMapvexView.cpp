#include "control/CMapvexView.h"

#include "uikit/CFOPMenuTheme.h"

IMPLEMENT_DYNCREATE(CMapvexView, CFODrawView)

CMapvexView::CMapvexView() : m_pControl(nullptr), m_pMenuTheme(nullptr), m_bRepaintBars(1)
{
}

CMapvexView::~CMapvexView()
{
    delete m_pMenuTheme;
}
