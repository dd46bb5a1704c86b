#pragma once
// The typed shape object (IVxEFormShape) for a form control shape (CFOPEFormBaseShape): the
// members of the shape object over the same shape, under its own
// dispatch interface.

#include "control/TVxComShape.h"

class MVX_API TVxEFormShape : public TVxComShape
{
    DECLARE_DYNCREATE(TVxEFormShape)
public:
    TVxEFormShape();

    HRESULT GetClassGuid(GUID* pGuid) override;
    BOOL GetDispatchIID(IID* pIID) override;

    DECLARE_DISPATCH_MAP()
};
