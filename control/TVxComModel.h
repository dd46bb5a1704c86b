#pragma once
// The page object (IVxPage): the current data model of the control's
// canvas, read at every call.

#include "control/TVxComObject.h"

class MVX_API TVxComModel : public TVxComObject
{
    DECLARE_DYNCREATE(TVxComModel)
public:
    TVxComModel();

    // A new page for pCtrl (may be null) over the holder, with pParent as
    // parent; one reference for the caller.
    static TVxComModel* Make(CMapvexCtrl* pCtrl, TVxCanvasRef* pRef, TVxComObject* pParent);

    // The control the page was made for, or null.
    CMapvexCtrl* GetPageControl() const { return m_pPageCtrl; }

    HRESULT GetClassGuid(GUID* pGuid) override;
    BOOL GetDispatchIID(IID* pIID) override;

    LPDISPATCH GetRoot() override;
    LPDISPATCH GetParent() override;
    // A new Shapes collection and a new Selection, this page their parent.
    LPDISPATCH GetShapes();
    LPDISPATCH GetSelection();

protected:
    CMapvexCtrl* m_pPageCtrl;

    DECLARE_DISPATCH_MAP()
};
