#include "control/TVxComShapes.h"

#include "control/MapvexIds.h"
#include "model/CFODataModel.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/core/FOPHandleTable.h"

IMPLEMENT_DYNCREATE(TVxComShapes, TVxComCollection)

BEGIN_DISPATCH_MAP(TVxComShapes, TVxComCollection)
    DISP_PROPERTY_EX_ID(TVxComShapes, "Count", 1984, GetCount, SetNotSupportedProp, VT_I4)
    DISP_FUNCTION_ID(TVxComShapes, "Item", 1996, Item, VT_DISPATCH, VTS_I4)
    DISP_FUNCTION_ID(TVxComShapes, "Add", 1997, Add, VT_DISPATCH, VTS_I4 VTS_I4 VTS_I4 VTS_I4 VTS_I4)
    DISP_FUNCTION_ID(TVxComShapes, "Delete", 1999, Delete, VT_EMPTY, VTS_NONE)
    DISP_FUNCTION_ID(TVxComShapes, "SelectAll", 2008, SelectAll, VT_EMPTY, VTS_NONE)
END_DISPATCH_MAP()

TVxComShapes::TVxComShapes() {}

TVxComShapes* TVxComShapes::Make(const TVxComObject* pCreator, TVxComObject* pParent)
{
    auto* shapes = new TVxComShapes;
    if (pCreator)
        pCreator->InitChild(shapes, pParent);
    CArray<long, long> handles;
    if (CFODataModel* model = shapes->GetModel()) {
        const int n = model->GetCompsCount();
        for (int i = 0; i < n; ++i)
            handles.Add(FOPHandleTable::HandleOf(model->GetShapeAt(i)));
    }
    shapes->SetSnapshot(handles);
    return shapes;
}

HRESULT TVxComShapes::GetClassGuid(GUID* pGuid)
{
    if (!pGuid)
        return E_POINTER;
    *pGuid = CLSID_VxShapes;
    return S_OK;
}

BOOL TVxComShapes::GetDispatchIID(IID* pIID)
{
    *pIID = IID_IVxShapes;
    return TRUE;
}

long TVxComShapes::GetCount()
{
    CFODataModel* model = GetModel();
    return model ? model->GetCompsCount() : 0;
}

LPDISPATCH TVxComShapes::Item(long nIndex)
{
    CFODataModel* model = GetModel();
    if (!model || nIndex < 0 || nIndex >= model->GetCompsCount())
        return nullptr;
    return ItemFor(model->GetShapeAt(nIndex));
}

LPDISPATCH TVxComShapes::Add(long ShapeType, long Left, long Top, long Right, long Bottom)
{
    if (Right == Left || Bottom == Top || ShapeType < 0)
        return nullptr;
    CFODataModel* model = GetModel();
    if (!model)
        return nullptr;
    CRect rc(Left, Top, Right, Bottom);
    CFODrawShape* shape = model->DoCreateShapeByType(UINT(ShapeType), rc, CString(), nullptr);
    if (!shape)
        return nullptr;
    model->DoInitCreateShape(shape);
    const long handle = FOPHandleTable::HandleOf(shape);
    model->AddShape(shape);
    shape->Release();
    // Null when the model did not keep it.
    return ItemFor(FOPHandleTable::Find<CFODrawShape>(handle));
}

void TVxComShapes::Delete() {}

void TVxComShapes::SelectAll() {}
