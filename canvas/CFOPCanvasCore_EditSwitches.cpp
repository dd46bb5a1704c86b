// The editing switches (grid snap, the four glue switches, drawing from the
// centre, drag and drop to the toolbox), lock and unlock with their update
// handlers, and the small members the canvas's own machinery calls: the
// rotation line, the buffer palette, the date-time control's messages, the
// path outlines of a drag and the scroll range.
#include "canvas/CFOPCanvasCore.h"

#include <cstdlib>

#include "framework/CCmdUI.h"
#include "framework/CDC.h"
#include "framework/CWnd.h"
#include "model/CFODataModel.h"
#include "model/CFOFormProperties.h"
#include "model/FOPropActions.h"
#include "shapes/controls/CFOXNDateTimeShape.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/lines/CFOPathShape.h"

namespace {

const int kEsLockProp = 1310;
// The change code the model's hook hears for the snap-to-grid switch.
const int kEsSnapToGridChange = 2013;

BOOL EsDesignMode(CFODataModel* pModel)
{
    CFOFormProperties* pForm = pModel ? pModel->GetDefaultProperty() : nullptr;
    return pForm && pForm->IsDesignMode();
}

// Disabled outside design mode, else checked by the switch.
void EsUpdateSwitch(CFODataModel* pModel, CCmdUI* pCmdUI, BOOL bOn)
{
    if (!pCmdUI)
        return;
    if (!EsDesignMode(pModel)) {
        pCmdUI->Enable(FALSE);
        return;
    }
    pCmdUI->Enable(TRUE);
    pCmdUI->SetCheck(bOn ? 1 : 0);
}

// The date-time shape whose in-place control is open, or null.
CFOXNDateTimeShape* EsOpenDateTime(CFODrawShape* pFocus)
{
    CFOPEFormBaseShape* pForm = dynamic_cast<CFOPEFormBaseShape*>(pFocus);
    if (!pForm || !pForm->GetCurControl())
        return nullptr;
    return dynamic_cast<CFOXNDateTimeShape*>(pForm);
}

} // namespace

// ---- Snap and glue switches

void CFOPCanvasCore::OnFOPFOGridSnap()
{
    CFODataModel* pModel = m_pCurrentModel;
    CFOFormProperties* pForm = pModel ? pModel->GetDefaultProperty() : nullptr;
    if (!pForm)
        return;
    pForm->SetSnapToGrid(pForm->IsSnapToGrid() ? FALSE : TRUE);
    pModel->OnModelPropertyChange(kEsSnapToGridChange, pForm);
}

void CFOPCanvasCore::OnFOPUpdateFOGridSnap(CCmdUI* pCmdUI)
{
    CFODataModel* pModel = m_pCurrentModel;
    EsUpdateSwitch(pModel, pCmdUI, pModel && pModel->IsSnapToGrid());
}

void CFOPCanvasCore::OnFOPFOGlueToShape()
{
    if (CFODataModel* pModel = m_pCurrentModel)
        pModel->EnableSnapToControlHandle(pModel->IsEnableSnapToControlHandle() ? FALSE : TRUE);
}

void CFOPCanvasCore::OnFOPUpdateFOGlueToShape(CCmdUI* pCmdUI)
{
    CFODataModel* pModel = m_pCurrentModel;
    EsUpdateSwitch(pModel, pCmdUI, pModel && pModel->IsEnableSnapToControlHandle());
}

void CFOPCanvasCore::OnFOPFoGlueToHelpline()
{
    if (CFODataModel* pModel = m_pCurrentModel)
        pModel->EnableSnapToHelpLine(pModel->IsEnableSnapToHelpLine() ? FALSE : TRUE);
}

void CFOPCanvasCore::OnFOPUpdateFoGlueToHelpline(CCmdUI* pCmdUI)
{
    CFODataModel* pModel = m_pCurrentModel;
    EsUpdateSwitch(pModel, pCmdUI, pModel && pModel->IsEnableSnapToHelpLine());
}

void CFOPCanvasCore::OnFOPFoGlueToIntersectPoint()
{
    if (CFODataModel* pModel = m_pCurrentModel)
        pModel->EnableSnapToIntersectPoint(pModel->IsEnableSnapToIntersectPoint() ? FALSE : TRUE);
}

void CFOPCanvasCore::OnFOPUpdateFoGlueToIntersectPoint(CCmdUI* pCmdUI)
{
    CFODataModel* pModel = m_pCurrentModel;
    EsUpdateSwitch(pModel, pCmdUI, pModel && pModel->IsEnableSnapToIntersectPoint());
}

void CFOPCanvasCore::OnFOPFoGlueToShapeSpot()
{
    if (CFODataModel* pModel = m_pCurrentModel)
        pModel->EnableSnapToSpot(pModel->IsEnableSnapToSpot() ? FALSE : TRUE);
}

void CFOPCanvasCore::OnFOPUpdateFoGlueToShapeSpot(CCmdUI* pCmdUI)
{
    CFODataModel* pModel = m_pCurrentModel;
    EsUpdateSwitch(pModel, pCmdUI, pModel && pModel->IsEnableSnapToSpot());
}

// ---- Canvas switches

void CFOPCanvasCore::OnFOPFoDrawFromcenter()
{
    EnableCreate1stPointAsCenter(IsCreate1stPointAsCenter() ? FALSE : TRUE);
}

void CFOPCanvasCore::OnFOPUpdateFoDrawFromcenter(CCmdUI* pCmdUI)
{
    EsUpdateSwitch(m_pCurrentModel, pCmdUI, IsCreate1stPointAsCenter());
}

void CFOPCanvasCore::OnFOPFoDragdropallow()
{
    RestoreActionState(0);
    m_bDragDropAllow = m_bDragDropAllow ? FALSE : TRUE;
}

void CFOPCanvasCore::OnFOPUpdateFoDragdropallow(CCmdUI* pCmdUI)
{
    EsUpdateSwitch(m_pCurrentModel, pCmdUI, m_bDragDropAllow);
}

// ---- Lock and unlock

namespace {

// Property 1310 of the selection set to bLock in one undo step. A single
// shape already in that state leaves no step; several always make one.
void EsSetSelectionLock(CFOPCanvasCore& c, CFOCanvasShapeList& sel, BOOL bLock)
{
    CFODataModel* pModel = c.GetCurrentModel();
    const int nCount = sel.GetCount();
    if (!pModel || nCount == 0)
        return;
    CFODrawShape* pSingle = nullptr;
    if (nCount == 1) {
        pSingle = c.GetCurrentSelectShape();
        if (!pSingle || (pSingle->IsLock() ? TRUE : FALSE) == bLock)
            return;
    }
    CFOMultiShapePropAction* pAction = pModel->GetShapesPropAction();
    if (!pAction)
        return;
    const int nValue = bLock ? 1 : 0;
    if (pSingle)
        pAction->AddShapeBool(pSingle, nValue, kEsLockProp);
    else
        pAction->AddShapesBool(sel, nValue, kEsLockProp);
    if (!pModel->Do(pAction, TRUE)) {
        delete pAction;
        return;
    }
    pModel->SetModifiedFlag(TRUE);
}

// Whether the selection counts as locked: its one shape, or every shape.
BOOL EsSelectionLocked(CFOPCanvasCore& c)
{
    if (c.GetSelectShapes()->GetCount() == 1) {
        CFODrawShape* p = c.GetCurrentSelectShape();
        return p && p->IsLock();
    }
    return c.IsAllSelectShapesLocked();
}

// Enabled in design mode with a selection; bLockMark checks a locked
// selection, else an unlocked one.
void EsUpdateLock(CFOPCanvasCore& c, CCmdUI* pCmdUI, BOOL bLockMark)
{
    if (!pCmdUI)
        return;
    if (!EsDesignMode(c.GetCurrentModel()) || c.GetSelectShapes()->IsEmpty()) {
        pCmdUI->Enable(FALSE);
        return;
    }
    pCmdUI->Enable(TRUE);
    const BOOL bLocked = EsSelectionLocked(c) ? TRUE : FALSE;
    pCmdUI->SetCheck(bLocked == bLockMark ? 1 : 0);
}

} // namespace

void CFOPCanvasCore::OnFOPFOLockcomp()
{
    EsSetSelectionLock(*this, m_listSelectShapes, TRUE);
}

void CFOPCanvasCore::OnFOPUpdateFOLockcomp(CCmdUI* pCmdUI)
{
    EsUpdateLock(*this, pCmdUI, TRUE);
}

void CFOPCanvasCore::OnFOPFOUnlockcomp()
{
    EsSetSelectionLock(*this, m_listSelectShapes, FALSE);
}

void CFOPCanvasCore::OnFOPUpdateFOUnlockcomp(CCmdUI* pCmdUI)
{
    EsUpdateLock(*this, pCmdUI, FALSE);
}

// ---- Selection updates

void CFOPCanvasCore::OnFOPUpdateFoPosProperties(CCmdUI* pCmdUI)
{
    if (pCmdUI)
        pCmdUI->Enable(!m_listSelectShapes.IsEmpty());
}

void CFOPCanvasCore::OnFOPUpdateFoZoomFitselect(CCmdUI* pCmdUI)
{
    OnFOPUpdateFoPosProperties(pCmdUI);
}

// ---- Rotation line

void CFOPCanvasCore::EnableRotateLine(const BOOL& bOn)
{
    const BOOL bNew = bOn ? TRUE : FALSE;
    if ((m_bRotateLine ? TRUE : FALSE) == bNew)
        return;
    m_bRotateLine = bNew;
    if (m_listSelectShapes.IsAllCannotRotated())
        return;
    const FOPRect rcBounds = m_listSelectShapes.GetAllObjBoundRect();
    if (!rcBounds.IsEmpty())
        InvalidateRectExtend(CRect(rcBounds));
}

// ---- Buffer palette

void CFOPCanvasCore::RebuildBufferPalette(CPalette* pPalette)
{
    if (m_pMemPalette) {
        if (m_pMemDC && m_hOldMemPalette) {
            ::SelectPalette(m_pMemDC->m_hDC, HPALETTE(m_hOldMemPalette), FALSE);
            m_hOldMemPalette = nullptr;
        }
        delete m_pMemPalette;
        m_pMemPalette = nullptr;
    }
    if (!pPalette || !pPalette->GetSafeHandle())
        return;
    const int nEntries = pPalette->GetEntryCount();
    if (nEntries <= 0)
        return;
    LOGPALETTE* pLog =
        static_cast<LOGPALETTE*>(std::malloc(sizeof(LOGPALETTE) + sizeof(PALETTEENTRY) * size_t(nEntries - 1)));
    if (!pLog)
        return;
    pLog->palVersion = 0x300;
    pLog->palNumEntries = WORD(nEntries);
    pPalette->GetPaletteEntries(0, UINT(nEntries), pLog->palPalEntry);
    CPalette* pCopy = new CPalette;
    if (pCopy->CreatePalette(pLog))
        m_pMemPalette = pCopy;
    else
        delete pCopy;
    std::free(pLog);
}

// ---- Messages of the focus date-time control

LRESULT CFOPCanvasCore::OnFOPDestroyCalendar(WPARAM wParam, LPARAM lParam)
{
    if (EsDesignMode(m_pCurrentModel))
        return 0;
    if (CFOXNDateTimeShape* pDate = EsOpenDateTime(GetFocusShape()))
        return pDate->DestroyCalendar(wParam);
    return 0;
}

int CFOPCanvasCore::OnFOPNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (CFOXNDateTimeShape* pDate = EsOpenDateTime(GetFocusShape()))
        pDate->DoNotify(wParam, lParam, pResult);
    return 1;
}

// ---- Drag outlines and scroll range

void CFOPCanvasCore::TakeDragPolygons(FOPSimpleCompositePolygon& polys)
{
    polys.Clear();
    for (POSITION pos = m_listSelectShapes.GetHeadPosition(); pos;) {
        const CFOPathShape* pPath = dynamic_cast<const CFOPathShape*>(m_listSelectShapes.GetNext(pos));
        if (pPath)
            polys.Insert(pPath->GetCompositePoly(), int(FOP_CONTAINER_APPEND));
    }
}

void CFOPCanvasCore::GetScrollRangeExt(int nBar, LPINT lpMinPos, LPINT lpMaxPos)
{
    int nMin = 0, nMax = 0;
    if (HasCanvasWindow())
        CanvasWnd()->GetScrollRange(nBar, &nMin, &nMax);
    if (lpMinPos)
        *lpMinPos = nMin;
    if (lpMaxPos)
        *lpMaxPos = nMax;
}
