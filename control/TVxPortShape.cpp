#include "control/TVxPortShape.h"

#include "control/MapvexIds.h"

IMPLEMENT_DYNCREATE(TVxPortShape, TVxComShape)

BEGIN_DISPATCH_MAP(TVxPortShape, TVxComShape)
END_DISPATCH_MAP()

TVxPortShape::TVxPortShape() {}

HRESULT TVxPortShape::GetClassGuid(GUID* pGuid)
{
    if (!pGuid)
        return E_POINTER;
    *pGuid = CLSID_VxPortShape;
    return S_OK;
}

BOOL TVxPortShape::GetDispatchIID(IID* pIID)
{
    *pIID = IID_IVxPortShape;
    return TRUE;
}
