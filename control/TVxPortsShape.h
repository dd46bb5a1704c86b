#pragma once
// The typed shape object (IVxPortsShape) for a shape with ports (CFODrawPortsShape): the
// members of the shape object over the same shape, under its own
// dispatch interface.

#include "control/TVxComShape.h"

class MVX_API TVxPortsShape : public TVxComShape
{
    DECLARE_DYNCREATE(TVxPortsShape)
public:
    TVxPortsShape();

    HRESULT GetClassGuid(GUID* pGuid) override;
    BOOL GetDispatchIID(IID* pIID) override;

    DECLARE_DISPATCH_MAP()
};
