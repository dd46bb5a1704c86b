#pragma once
// The typed shape object (IVxGroupShape) for a composite shape (CFOCompositeShape): the
// members of the shape object over the same shape, under its own
// dispatch interface.

#include "control/TVxComShape.h"

class MVX_API TVxGroupShape : public TVxComShape
{
    DECLARE_DYNCREATE(TVxGroupShape)
public:
    TVxGroupShape();

    HRESULT GetClassGuid(GUID* pGuid) override;
    BOOL GetDispatchIID(IID* pIID) override;

    DECLARE_DISPATCH_MAP()
};
