#pragma once
// The typed shape object (IVxPortShape) for a connection port (CFOPortShape): the
// members of the shape object over the same shape, under its own
// dispatch interface.

#include "control/TVxComShape.h"

class MVX_API TVxPortShape : public TVxComShape
{
    DECLARE_DYNCREATE(TVxPortShape)
public:
    TVxPortShape();

    HRESULT GetClassGuid(GUID* pGuid) override;
    BOOL GetDispatchIID(IID* pIID) override;

    DECLARE_DISPATCH_MAP()
};
