// Least bodies of the services of other commands that the canvas's drag
// and drop call (declared with it in canvas/CFOPCanvasCore.h): the drop
// outlines' move, the drag auto-scroll timer and the paste-side readers
// of dragged data. Their own commands complete them in place.
#include "canvas/CFOPCanvasCore.h"

#include "framework/CDC.h"
#include "framework/COleDataObject.h"
#include "model/CFODataModel.h"
#include "model/CFOFormProperties.h"
#include "render/CFOWndDC.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/special/CFOStaticShape.h"

#include <cstring>

void CFOPCanvasCore::DoShapeDropMoving(CPoint point)
{
    // The outlines follow the mouse, the model keeping them on the page
    // and the grid catching them; no port or glue snapping yet.
    CFODataModel* pModel = m_pCurrentModel;
    if (!pModel)
        return;
    CPoint lp = point;
    FODPtoLP(&lp, 1);
    int dx = lp.x - PressLogPoint.x, dy = lp.y - PressLogPoint.y;
    if (!pModel->ValidMoveShape(&m_listTrackShapes, dx, dy))
        return;
    const CFOFormProperties* pForm = pModel->GetDefaultProperty();
    if (pForm && pForm->IsGrid()) {
        const CPoint q = m_ShapeActorManager.GetMainPoint() + CSize(dx, dy);
        const CPoint g = FindCloseGridPoint(q);
        dx += g.x - q.x;
        dy += g.y - q.y;
    }
    const CSize off(dx, dy);
    if (off != DragOffset && CanvasWnd() && ::IsWindow(CanvasWnd()->GetSafeHwnd())) {
        CFOWndDC dc(this, 1);
        DoClearDropMovingTracking(&dc);
        CPoint o(0, 0);
        FODPtoLP(&o, 1);
        m_ShapeActorManager.When_DropMoveShapes(&dc, dx, dy, o);
    }
    DragOffset = off;
}

BOOL CFOPCanvasCore::StartDragAutoTimer()
{
    HWND h = CanvasWnd() ? CanvasWnd()->GetSafeHwnd() : nullptr;
    if (!h || !::IsWindow(h) || !::SetTimer(h, 9092, 80, nullptr))
        return FALSE;
    m_nAutoScrollTimer = 1;
    return TRUE;
}

CFODrawShape* CFOPCanvasCore::GetOleDataObject(COleDataObject* pDataObject)
{
    // Toolbox items come with the toolbox windows.
    return nullptr;
}

CFODrawShape* CFOPCanvasCore::DoCreateFromText(CString strText)
{
    CFODataModel* pModel = m_pCurrentModel;
    if (!pModel || strText.IsEmpty())
        return nullptr;
    CFOStaticShape* pShape = new CFOStaticShape;
    pShape->AddRef();
    pShape->Create(FOPRect(0, 0, 180, 23), CString());
    pShape->SetObjectCaption(strText);
    pShape->SetObjectName(pModel->GetUniqueName(pShape->GetType()));
    pShape->UpdateComp();
    if (!OnBeforeDrag(pShape)) {
        pShape->Release();
        return nullptr;
    }
    pModel->DoInitCreateShape(pShape);
    m_listDropShapes.AddTail(pShape);
    return pShape;
}

CString CFOPCanvasCore::GetOleDataString(COleDataObject& data)
{
    for (CLIPFORMAT cf : {CLIPFORMAT(CF_TEXT), CLIPFORMAT(CF_OEMTEXT)}) {
        HGLOBAL h = data.GetGlobalData(cf);
        if (!h)
            continue;
        CString str;
        const SIZE_T n = ::GlobalSize(h);
        if (const char* p = static_cast<const char*>(::GlobalLock(h))) {
            // Another program's text need not end inside its block.
            const void* pEnd = memchr(p, 0, n);
            str = CString(p, int(pEnd ? static_cast<const char*>(pEnd) - p : int(n)));
            ::GlobalUnlock(h);
        }
        ::GlobalFree(h);
        return str;
    }
    return CString();
}
