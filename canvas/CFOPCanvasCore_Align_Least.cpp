// Aligning the selection without a main object, in its least form until
// the editing commands build it: each movable shape moved onto the edge or
// centre of the selection's union (of the page for a single shape), all of
// it one undo bracket.
#include "canvas/CFOPCanvasCore.h"

#include "model/CFODataModel.h"
#include "model/FOMoveActions.h"
#include "render/CFODrawHelper.h"
#include "shapes/core/CFODrawShape.h"

namespace {

CRect AlignLeastSnap(CFODrawShape* p)
{
    FOPRect r = p->GetSnapRect();
    r.Justify();
    return CRect(r.left, r.top, r.right, r.bottom);
}

} // namespace

void CFOPCanvasCore::AlignMarkedObjectsWithoutMain(FOPHorzAlign nHorz, FOPVertAlign nVert, int)
{
    CFODataModel* pModel = m_pCurrentModel;
    if (!pModel || m_listSelectShapes.IsEmpty() || (nHorz == FOPHorzAlignNone && nVert == FOPVertAlignNone))
        return;
    CRect R;
    if (m_listSelectShapes.GetCount() == 1) {
        FOPRect page = pModel->GetPagePosition();
        page.Justify();
        R = CRect(page.left, page.top, page.right, page.bottom);
    } else {
        R = pModel->GetTotalSnapRect(m_listSelectShapes);
        R.NormalizeRect();
    }
    const CPoint c((R.left + R.right) / 2, (R.top + R.bottom) / 2);
    BegActionExt(28126, 8, 0, 1, 0);
    for (POSITION pos = m_listSelectShapes.GetHeadPosition(); pos;) {
        CFODrawShape* p = m_listSelectShapes.GetNext(pos);
        if (!p || p->IsMoveProtect() || p->IsLock())
            continue;
        const CRect S = AlignLeastSnap(p);
        long dx = 0, dy = 0;
        if (nHorz == FOPHorzAlignLeft)
            dx = R.left - S.left;
        else if (nHorz == FOPHorzAlignRight)
            dx = R.right - S.right;
        else if (nHorz == FOPHorzAlignCenter)
            dx = c.x - (S.left + S.right) / 2;
        if (nVert == FOPVertAlignTop)
            dy = R.top - S.top;
        else if (nVert == FOPVertAlignBottom)
            dy = R.bottom - S.bottom;
        else if (nVert == FOPVertAlignCenter)
            dy = c.y - (S.top + S.bottom) / 2;
        if (dx == 0 && dy == 0)
            continue;
        CFOCanvasShapeList one;
        one.AddTail(p);
        AddAction(new CFOMoveCompsAction(pModel, one, CSize(dx, dy)));
    }
    EndAction();
}
