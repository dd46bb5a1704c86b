#pragma once
// The document that the control's template opens: one data model of the
// control, kept through the document's storage.

#include "model/CFODoc.h"

class MVX_API CGISViewerDoc : public CFODoc
{
    DECLARE_DYNCREATE(CGISViewerDoc)
public:
    CGISViewerDoc();
    ~CGISViewerDoc() override;
};
