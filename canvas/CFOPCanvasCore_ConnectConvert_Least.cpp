// The conversion that lets a drawn line join a shape that is not a path
// yet, in its least form until the canvas's path conversion commands are
// built: each listed shape of the diagram's top level is replaced by the
// path of its outline as one undoable step, and the paths become the
// selection in list order. Links attached to the replaced shapes are not
// detached yet, and shapes inside composites are left as they are.
#include "canvas/CFOPCanvasCore.h"

#include "model/CFODataModel.h"
#include "model/FOActionMacros.h"
#include "model/FOAddRemoveActions.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/lines/CFOLineShape.h"

void CFOPCanvasCore::ConvertShapesForConnect(const CFOCanvasShapeList& list)
{
    CFODataModel* pModel = m_pCurrentModel;
    if (!pModel || list.IsEmpty())
        return;
    CFOCanvasShapeList listOld, listNew;
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        CFODrawShape* pShape = list.GetNext(pos);
        if (!pShape || pShape->IsDeleteProtect() || pShape->GetMainShape())
            continue;
        // Lines stay straight; every other outline becomes curves.
        const int bCurve = dynamic_cast<CFOLineShape*>(pShape) ? 0 : 1;
        CFODrawShape* pPath = pShape->DoConvertToPathObj(nullptr, bCurve);
        if (!pPath)
            continue;
        pPath->AddRef();
        pPath->SetObjectCaption(pModel->GetUniqueCaption(pPath->GetType()));
        listOld.AddTail(pShape);
        listNew.AddTail(pPath);
    }
    if (listNew.IsEmpty())
        return;

    CFODirectActionMacro* pMacro = new CFODirectActionMacro(pModel);
    pMacro->SetActionDescription("Convert to path");
    pMacro->SetActionType(4000);
    pMacro->AddAction(new CFORemoveCompsAction(pModel, listOld));
    pMacro->AddAction(new CFOAddCompsAction(pModel, listNew));
    const BOOL bDone = pModel->Do(pMacro, TRUE);
    if (!bDone)
        delete pMacro;

    if (bDone) {
        RemoveAllFromSelection(FALSE, TRUE, TRUE);
        for (POSITION pos = listNew.GetHeadPosition(); pos;)
            AddToSelection(listNew.GetNext(pos));
        m_bEditSpotMode = TRUE;
    }
    for (POSITION pos = listNew.GetHeadPosition(); pos;)
        listNew.GetNext(pos)->Release();
}
