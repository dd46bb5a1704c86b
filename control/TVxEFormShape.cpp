#include "control/TVxEFormShape.h"

#include "control/MapvexIds.h"

IMPLEMENT_DYNCREATE(TVxEFormShape, TVxComShape)

BEGIN_DISPATCH_MAP(TVxEFormShape, TVxComShape)
END_DISPATCH_MAP()

TVxEFormShape::TVxEFormShape() {}

HRESULT TVxEFormShape::GetClassGuid(GUID* pGuid)
{
    if (!pGuid)
        return E_POINTER;
    *pGuid = CLSID_VxEFormShape;
    return S_OK;
}

BOOL TVxEFormShape::GetDispatchIID(IID* pIID)
{
    *pIID = IID_IVxEFormShape;
    return TRUE;
}
