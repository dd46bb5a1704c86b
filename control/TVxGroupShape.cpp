#include "control/TVxGroupShape.h"

#include "control/MapvexIds.h"

IMPLEMENT_DYNCREATE(TVxGroupShape, TVxComShape)

BEGIN_DISPATCH_MAP(TVxGroupShape, TVxComShape)
END_DISPATCH_MAP()

TVxGroupShape::TVxGroupShape() {}

HRESULT TVxGroupShape::GetClassGuid(GUID* pGuid)
{
    if (!pGuid)
        return E_POINTER;
    *pGuid = CLSID_VxGroupShape;
    return S_OK;
}

BOOL TVxGroupShape::GetDispatchIID(IID* pIID)
{
    *pIID = IID_IVxGroupShape;
    return TRUE;
}
