#include "control/CGISViewerDoc.h"

#include "control/CMapvexDataModel.h"

#include <new>

IMPLEMENT_DYNCREATE(CGISViewerDoc, CFODoc)

CGISViewerDoc::CGISViewerDoc()
{
    // The control's own model, which fires the control's events.
    delete m_pDataModel;
    m_pDataModel = new (std::nothrow) CMapvexDataModel;
}

CGISViewerDoc::~CGISViewerDoc()
{
}
