// The services the edit, view and arrange commands call, in their plainest
// sound form until the parts of the canvas that own them complete them in
// place: the layer update and the custom-property dialog.
#include "canvas/CFOPCanvasCore.h"

#include <algorithm>
#include <vector>

#include "canvas/CFOPMarkList.h"
#include "framework/CCmdUI.h"
#include "model/CFODataModel.h"
#include "model/FOActionMacros.h"
#include "model/FOAlignActions.h"
#include "model/FOGeometryActions.h"
#include "model/FOMoveActions.h"
#include "model/FOOrderActions.h"
#include "model/FOSizeActions.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/core/CFODrawShapeSet.h"
#include "shapes/links/CFOLinkShape.h"
#include "shapes/lines/CFOPathShape.h"

void CFOPCanvasCore::OnFOPUpdateFoLayerProp(CCmdUI* pCmdUI)
{
    if (pCmdUI)
        pCmdUI->Enable(m_pCurrentModel && m_pCurrentModel->IsDesignMode() && !m_listSelectShapes.IsEmpty());
}

void CFOPCanvasCore::DoShowCustomPropDlg(CFODrawShape*) {}
