// What the canvas does by default when a shape reports a run-mode event:
// a set value redraws the control, an event on release or from the button
// menu opens a document, runs a file or loads another drawing in place.
#include "canvas/CFOPCanvasCore.h"

#include <sys/stat.h>

#include "model/CFODataModel.h"
#include "render/CFODrawHelper.h"
#include "render/FOGlobalData.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/lines/FOLineKinds.h"

namespace {

// Show-window code of a normal window.
const int SekShowNormal = 5;

BOOL SeIsRunMode(CFOPCanvasCore& c)
{
    CFODataModel* pModel = c.GetCurrentModel();
    return pModel && !pModel->IsDesignMode();
}

BOOL SeFileExists(const CString& strPath)
{
    struct _stat st;
    return ::_stat(strPath, &st) == 0 && (st.st_mode & _S_IFREG);
}

} // namespace

void CFOPCanvasCore::DoEventDragSlider(CFODrawShape* pShape, const double& dValue)
{
    if (!pShape || !SeIsRunMode(*this))
        return;
    if (CFOPMovePathShape* pPath = dynamic_cast<CFOPMovePathShape*>(pShape)) {
        if (CFODrawShape* pMoved = pPath->GetMoveShape()) {
            const CRect rc = CFODrawHelper::GetMaxRectExt(CRect(pMoved->GetPrevRect()), CRect(pMoved->GetSnapRect()));
            InvalidateRectExtend(rc);
        }
        return;
    }
    pShape->UpdateControl();
}

void CFOPCanvasCore::DoEventSecondValue(CFODrawShape* pShape, const double& dValue1, const double& dValue2)
{
    if (pShape && SeIsRunMode(*this))
        pShape->UpdateControl();
}

void CFOPCanvasCore::DoEventAtAllGeometryUp(CFODrawShape* pShape, const int& nType, const CString& strEvent)
{
    DoShapeEventAction(pShape, nType, strEvent);
}

void CFOPCanvasCore::DoEventAtRightClickUpMenu(CFODrawShape* pShape, const int& nType, const CString& strEvent)
{
    DoShapeEventAction(pShape, nType, strEvent);
}

void CFOPCanvasCore::DoShapeEventAction(CFODrawShape* pShape, int nType, const CString& strEvent)
{
    if (!pShape || strEvent.IsEmpty())
        return;
    switch (nType) {
    case 1:
    case 2:
        pShape->GotoURL(strEvent, SekShowNormal);
        break;
    case 3: {
        const CString strFolder = gfxData.m_strMediaPath;
        if (strFolder.IsEmpty()) {
            pShape->ExecuteFile(strEvent);
            break;
        }
        const CString strPath = strFolder + strEvent;
        BOOL bDrawing = FALSE;
        if (strEvent.GetLength() > 3) {
            CString strExt = strEvent.Right(3);
            strExt.MakeUpper();
            strExt.TrimLeft();
            strExt.TrimRight();
            bDrawing = strExt == "VXG";
        }
        if (!bDrawing || !SeFileExists(strPath)) {
            pShape->ExecuteFile(strEvent);
            break;
        }
        // The shape goes with the drawing it belongs to: nothing of it is
        // used from here on.
        const BOOL bLocked = IsLockUpdate();
        LockUpdate(TRUE);
        LoadVxgFromFile(strPath, FALSE);
        ShowRulers(FALSE);
        if (CFODataModel* pModel = m_pCurrentModel)
            pModel->SetDesignMode(FALSE);
        UpdateScrollBarSize();
        UpdateRulerMap();
        LockUpdate(bLocked);
        FOPInvalidate(0, 1, TRUE);
        break;
    }
    case 4:
        pShape->ExecuteFile(strEvent);
        break;
    default:
        break;
    }
}
