#include "control/TVxComShapeRange.h"

#include "control/MapvexIds.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/core/FOPHandleTable.h"

IMPLEMENT_DYNCREATE(TVxComShapeRange, TVxComCollection)

BEGIN_DISPATCH_MAP(TVxComShapeRange, TVxComCollection)
    DISP_PROPERTY_EX_ID(TVxComShapeRange, "Count", 1984, GetCount, SetNotSupportedProp, VT_I4)
    DISP_FUNCTION_ID(TVxComShapeRange, "Item", 1996, Item, VT_DISPATCH, VTS_I4)
END_DISPATCH_MAP()

TVxComShapeRange::TVxComShapeRange() {}

TVxComShapeRange* TVxComShapeRange::Make(const TVxComObject* pCreator, TVxComObject* pParent,
                                         const CArray<long, long>& arHandles)
{
    auto* range = new TVxComShapeRange;
    if (pCreator)
        pCreator->InitChild(range, pParent);
    range->SetSnapshot(arHandles);
    return range;
}

HRESULT TVxComShapeRange::GetClassGuid(GUID* pGuid)
{
    if (!pGuid)
        return E_POINTER;
    *pGuid = CLSID_VxShapeRange;
    return S_OK;
}

BOOL TVxComShapeRange::GetDispatchIID(IID* pIID)
{
    *pIID = IID_IVxShapeRange;
    return TRUE;
}

long TVxComShapeRange::GetCount()
{
    return m_arSnapshot.GetSize();
}

LPDISPATCH TVxComShapeRange::Item(long nIndex)
{
    if (nIndex < 0 || nIndex >= m_arSnapshot.GetSize())
        return nullptr;
    return ItemFor(FOPHandleTable::Find<CFODrawShape>(m_arSnapshot[int(nIndex)]));
}
