#include "control/TVxLinkShape.h"

#include "control/MapvexIds.h"

IMPLEMENT_DYNCREATE(TVxLinkShape, TVxComShape)

BEGIN_DISPATCH_MAP(TVxLinkShape, TVxComShape)
END_DISPATCH_MAP()

TVxLinkShape::TVxLinkShape() {}

HRESULT TVxLinkShape::GetClassGuid(GUID* pGuid)
{
    if (!pGuid)
        return E_POINTER;
    *pGuid = CLSID_VxLinkShape;
    return S_OK;
}

BOOL TVxLinkShape::GetDispatchIID(IID* pIID)
{
    *pIID = IID_IVxLinkShape;
    return TRUE;
}
