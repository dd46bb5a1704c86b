// The control's entries into its automation object model.
#include "control/CMapvexCtrl.h"

#include "control/CMapvexView.h"
#include "control/TVxCanvasRef.h"
#include "control/TVxComModel.h"
#include "control/TVxComShape.h"
#include "control/TVxComWindow.h"
#include "control/TVxEFormShape.h"
#include "control/TVxGroupShape.h"
#include "control/TVxLinkShape.h"
#include "control/TVxPortShape.h"
#include "control/TVxPortsShape.h"
#include "shapes/composite/CFOCompositeShape.h"
#include "shapes/controls/CFOPEFormBaseShape.h"
#include "shapes/core/FOPHandleTable.h"
#include "shapes/links/CFOLinkShape.h"
#include "shapes/ports/CFODrawPortsShape.h"
#include "shapes/ports/CFOPortShape.h"

namespace {

// A shape object of the class over the shape of the handle when the shape
// is of the kind; it belongs to the control, with no parent.
LPDISPATCH MakeShapeObject(CMapvexCtrl* pCtrl, long nHandle, CRuntimeClass* pClass, const CRuntimeClass* pKind)
{
    CFODrawShape* shape = FOPHandleTable::Find<CFODrawShape>(nHandle);
    if (!shape || !shape->IsKindOf(pKind))
        return nullptr;
    TVxComShape* obj = TVxComShape::Make(pClass, nullptr, nullptr, shape);
    if (!obj)
        return nullptr;
    obj->SetRootControl(pCtrl);
    obj->SetCanvasRef(pCtrl->GetCanvasRef());
    return obj->GetIDispatch(FALSE);
}

} // namespace

LPDISPATCH CMapvexCtrl::GetActivePage()
{
    // Made once, over the canvas there is now (none before the window).
    if (!m_pCanvasRef)
        m_pCanvasRef = new TVxCanvasRef(GetActiveCanvas(), this);
    // The control keeps no reference on its pages.
    m_pActivePage = TVxComModel::Make(this, m_pCanvasRef, nullptr);
    return m_pActivePage->GetIDispatch(FALSE);
}

LPDISPATCH CMapvexCtrl::GetActiveWindowObject()
{
    if (!m_pActiveWindow) {
        if (!m_pCanvasRef)
            m_pCanvasRef = new TVxCanvasRef(GetActiveCanvas(), this);
        CMapvexView* view = GetActiveView();
        m_pActiveWindow = TVxComWindow::Make(this, m_pCanvasRef, view ? view->GetSafeHwnd() : nullptr);
    }
    return m_pActiveWindow->GetIDispatch(TRUE);
}

LPDISPATCH CMapvexCtrl::GetParentObject()
{
    return GetIDispatch(TRUE);
}

LPDISPATCH CMapvexCtrl::GetRootObject()
{
    return GetIDispatch(TRUE);
}

void CMapvexCtrl::SetObjectPropNotSupported()
{
    SetNotSupported();
}

LPDISPATCH CMapvexCtrl::Convert(long shape)
{
    return MakeShapeObject(this, shape, RUNTIME_CLASS(TVxComShape), RUNTIME_CLASS(CFODrawShape));
}

LPDISPATCH CMapvexCtrl::ConvertToGroup(long shape)
{
    return MakeShapeObject(this, shape, RUNTIME_CLASS(TVxGroupShape), RUNTIME_CLASS(CFOCompositeShape));
}

LPDISPATCH CMapvexCtrl::ConvertToLink(long shape)
{
    return MakeShapeObject(this, shape, RUNTIME_CLASS(TVxLinkShape), RUNTIME_CLASS(CFOLinkShape));
}

LPDISPATCH CMapvexCtrl::ConvertToPortsShape(long shape)
{
    return MakeShapeObject(this, shape, RUNTIME_CLASS(TVxPortsShape), RUNTIME_CLASS(CFODrawPortsShape));
}

LPDISPATCH CMapvexCtrl::ConvertToPortShape(long shape)
{
    return MakeShapeObject(this, shape, RUNTIME_CLASS(TVxPortShape), RUNTIME_CLASS(CFOPortShape));
}

LPDISPATCH CMapvexCtrl::ConvertToEFormShape(long shape)
{
    return MakeShapeObject(this, shape, RUNTIME_CLASS(TVxEFormShape), RUNTIME_CLASS(CFOPEFormBaseShape));
}
