// The canvas's side of in-place label editing in its plainest sound form,
// until the canvas's text-editing commands are built: opening a shape's
// editor (its end is CFOPCanvasCore_TextFinish.cpp).
#include "canvas/CFOPCanvasCore.h"

#include "framework/CDC.h"
#include "model/CFODataModel.h"
#include "model/FOPropActions.h"
#include "render/CFODrawHelper.h"
#include "shapes/controls/CFONewDrawEdit.h"
#include "shapes/core/CFODrawShape.h"

void CFOPCanvasCore::DoEditingText(const CPoint& pt, CFODrawShape* pShape)
{
    if (!pShape)
        return;
    if (m_pEditShape != pShape) {
        pShape->AddRef();
        if (m_pEditShape)
            m_pEditShape->Release();
        m_pEditShape = pShape;
    }
    pShape->SetParentWnd(this);
    ClearSelectionHandles();
    const CRect rcOld(pShape->GetBoundRect());
    const int bOpened = pShape->DoStartShowEdit(this, pt);
    CFONewDrawEdit* pEdit = pShape->GetCurrentControl();
    m_hEditWnd = pEdit ? pEdit->GetSafeHwnd() : nullptr;
    InvalidateRectExtend(bOpened ? CFODrawHelper::GetMaxRectExt(rcOld, CRect(pShape->GetBoundRect())) : rcOld);
}
