#include "control/TVxComSelection.h"

#include "canvas/CFOPCanvasCore.h"
#include "control/MapvexIds.h"
#include "control/TVxComShapeRange.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/core/FOPHandleTable.h"

IMPLEMENT_DYNCREATE(TVxComSelection, TVxComObject)

BEGIN_DISPATCH_MAP(TVxComSelection, TVxComObject)
    DISP_PROPERTY_EX_ID(TVxComSelection, "ShapeRange", 1978, GetShapeRange, SetNotSupportedProp, VT_DISPATCH)
END_DISPATCH_MAP()

TVxComSelection::TVxComSelection() {}

TVxComSelection* TVxComSelection::Make(const TVxComObject* pCreator, TVxComObject* pParent)
{
    auto* selection = new TVxComSelection;
    if (pCreator)
        pCreator->InitChild(selection, pParent);
    return selection;
}

HRESULT TVxComSelection::GetClassGuid(GUID* pGuid)
{
    if (!pGuid)
        return E_POINTER;
    *pGuid = CLSID_VxSelection;
    return S_OK;
}

BOOL TVxComSelection::GetDispatchIID(IID* pIID)
{
    *pIID = IID_IVxSelection;
    return TRUE;
}

LPDISPATCH TVxComSelection::GetShapeRange()
{
    CFOPCanvasCore* canvas = GetCanvas();
    if (!canvas)
        return nullptr;
    CFOCanvasShapeList* selected = canvas->GetSelectShapes();
    if (!selected || selected->GetCount() == 0)
        return nullptr;
    CArray<long, long> handles;
    for (POSITION pos = selected->GetHeadPosition(); pos;)
        handles.Add(FOPHandleTable::HandleOf(selected->GetNext(pos)));
    TVxComShapeRange* range = TVxComShapeRange::Make(this, this, handles);
    return range->GetIDispatch(FALSE);
}
