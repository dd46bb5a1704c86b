// Least form of closing an open shape, until the path commands complete
// it: an open path closes its outlines as one undoable geometry change;
// other shapes are left as they are.
#include "canvas/CFOPCanvasCore.h"

#include "model/CFODataModel.h"
#include "model/FOGeometryActions.h"
#include "shapes/lines/CFOPathShape.h"

void CFOPCanvasCore::CloseShape(CFODrawShape* pShape)
{
    CFOPathShape* pPath = dynamic_cast<CFOPathShape*>(pShape);
    CFODataModel* pModel = m_pCurrentModel;
    if (!pPath || !pModel || pPath->IsShapeClosed())
        return;
    CFOGeoAction* pAction = new CFOGeoAction(pModel, pPath);
    // A closed path is of the closed kind.
    pPath->SetType(5);
    pPath->DoCloseShapeNew(1, 0);
    pAction->m_pNewGeoData = pPath->GetGeoData();
    if (!pModel->Do(pAction, TRUE))
        delete pAction;
}
