#pragma once
// The typed shape object (IVxLinkShape) for a link (CFOLinkShape): the
// members of the shape object over the same shape, under its own
// dispatch interface.

#include "control/TVxComShape.h"

class MVX_API TVxLinkShape : public TVxComShape
{
    DECLARE_DYNCREATE(TVxLinkShape)
public:
    TVxLinkShape();

    HRESULT GetClassGuid(GUID* pGuid) override;
    BOOL GetDispatchIID(IID* pIID) override;

    DECLARE_DISPATCH_MAP()
};
