#include "control/CGISViewerDoc.h"

IMPLEMENT_DYNCREATE(CGISViewerDoc, CFODoc)

CGISViewerDoc::CGISViewerDoc()
{
}

CGISViewerDoc::~CGISViewerDoc()
{
}
