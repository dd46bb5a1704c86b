#include "control/TVxComModel.h"

#include "control/MapvexIds.h"
#include "control/TVxComSelection.h"
#include "control/TVxComShapes.h"

IMPLEMENT_DYNCREATE(TVxComModel, TVxComObject)

BEGIN_DISPATCH_MAP(TVxComModel, TVxComObject)
    DISP_PROPERTY_EX_ID(TVxComModel, "Shapes", 2602, GetShapes, SetNotSupportedProp, VT_DISPATCH)
    DISP_PROPERTY_EX_ID(TVxComModel, "Selection", 2606, GetSelection, SetNotSupportedProp, VT_DISPATCH)
END_DISPATCH_MAP()

TVxComModel::TVxComModel() : m_pPageCtrl(nullptr) {}

TVxComModel* TVxComModel::Make(CMapvexCtrl* pCtrl, TVxCanvasRef* pRef, TVxComObject* pParent)
{
    auto* page = new TVxComModel;
    page->SetParentObject(pParent);
    page->SetCanvasRef(pRef);
    page->SetRootControl(pCtrl ? pCtrl : pParent ? pParent->GetRootControl() : nullptr);
    page->m_pPageCtrl = pCtrl;
    return page;
}

HRESULT TVxComModel::GetClassGuid(GUID* pGuid)
{
    if (!pGuid)
        return E_POINTER;
    *pGuid = CLSID_VxPage;
    return S_OK;
}

BOOL TVxComModel::GetDispatchIID(IID* pIID)
{
    *pIID = IID_IVxPage;
    return TRUE;
}

LPDISPATCH TVxComModel::GetRoot()
{
    return GetOwnedRoot(m_pPageCtrl);
}

LPDISPATCH TVxComModel::GetParent()
{
    return GetOwnedParent(m_pPageCtrl);
}

LPDISPATCH TVxComModel::GetShapes()
{
    return TVxComShapes::Make(this, this)->GetIDispatch(FALSE);
}

LPDISPATCH TVxComModel::GetSelection()
{
    return TVxComSelection::Make(this, this)->GetIDispatch(FALSE);
}
