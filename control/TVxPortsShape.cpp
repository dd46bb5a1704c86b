#include "control/TVxPortsShape.h"

#include "control/MapvexIds.h"

IMPLEMENT_DYNCREATE(TVxPortsShape, TVxComShape)

BEGIN_DISPATCH_MAP(TVxPortsShape, TVxComShape)
END_DISPATCH_MAP()

TVxPortsShape::TVxPortsShape() {}

HRESULT TVxPortsShape::GetClassGuid(GUID* pGuid)
{
    if (!pGuid)
        return E_POINTER;
    *pGuid = CLSID_VxPortsShape;
    return S_OK;
}

BOOL TVxPortsShape::GetDispatchIID(IID* pIID)
{
    *pIID = IID_IVxPortsShape;
    return TRUE;
}
