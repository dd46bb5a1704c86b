#include "control/CGISViewerDoc.h"

#include "control/CMapvexDataModel.h"

#include <new>

IMPLEMENT_DYNCREATE(CGISViewerDoc, CFODoc)

// The control's own model, which fires the control's events once the view
// has stored the control in it.
CGISViewerDoc::CGISViewerDoc()
{
    delete m_pDataModel;
    m_pDataModel = new (std::nothrow) CMapvexDataModel;
}

CGISViewerDoc::~CGISViewerDoc()
{
}
