// The interaction part's drawing of all shapes into a context, in its
// simplest sound form until the interaction handlers are built.
#include "canvas/CFOPCanvasCore.h"

#include "model/CFODataModel.h"
#include "model/CFOFormProperties.h"

void CFOPCanvasCore::DoDrawShapesToImage(CDC* pDC)
{
    if (!pDC || !m_pCurrentModel)
        return;
    CFOFormProperties* pForm = m_pCurrentModel->GetDefaultProperty();
    const BOOL bGrid = pForm ? pForm->IsGrid() : FALSE;
    const BOOL bMargin = pForm ? pForm->HasMargin() : FALSE;
    if (pForm) {
        pForm->ShowGrid(FALSE);
        pForm->ShowMargin(FALSE);
    }
    m_pCurrentModel->OnDrawShapeNormal(pDC);
    if (pForm) {
        pForm->ShowGrid(bGrid);
        pForm->ShowMargin(bMargin);
    }
}
