#pragma once
// The Selection object (IVxSelection): the shapes selected on the canvas,
// read when its ShapeRange is asked for.

#include "control/TVxComObject.h"

class MVX_API TVxComSelection : public TVxComObject
{
    DECLARE_DYNCREATE(TVxComSelection)
public:
    TVxComSelection();

    // A new selection object readied by pCreator with pParent as parent;
    // one reference for the caller.
    static TVxComSelection* Make(const TVxComObject* pCreator, TVxComObject* pParent);

    HRESULT GetClassGuid(GUID* pGuid) override;
    BOOL GetDispatchIID(IID* pIID) override;

    // A new range of the shapes selected now; null when none is.
    LPDISPATCH GetShapeRange();

    DECLARE_DISPATCH_MAP()
};
