#include "model/FOActionBases.h"

#include "model/CFODataModel.h"
#include "shapes/core/CFODrawShape.h"

CRect FOActionShapesArea(CFODataModel* pModel, const CFOActionShapeList& listIn, BOOL bLinks, BOOL bUpdate)
{
    CFOActionShapeList list;
    list.AddTailNoBackup(const_cast<CFOActionShapeList*>(&listIn));
    if (bLinks && pModel)
        pModel->GetAllLinkedShape(list, list);
    CRect rcAll(0, 0, 0, 0);
    BOOL bFirst = TRUE;
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        CFODrawShape* pShape = list.GetNext(pos);
        if (!pShape)
            continue;
        if (bUpdate)
            pShape->UpdateHardWay();
        CRect rc = pShape->GetBoundRect();
        const int nBorder = pShape->CalcExtraBorder();
        rc.InflateRect(nBorder, nBorder);
        if (bFirst) {
            rcAll = rc;
            bFirst = FALSE;
            continue;
        }
        rcAll.left = rc.left < rcAll.left ? rc.left : rcAll.left;
        rcAll.top = rc.top < rcAll.top ? rc.top : rcAll.top;
        rcAll.right = rc.right > rcAll.right ? rc.right : rcAll.right;
        rcAll.bottom = rc.bottom > rcAll.bottom ? rc.bottom : rcAll.bottom;
    }
    return rcAll;
}

CRect FOActionShapeArea(CFODataModel* pModel, CFODrawShape* pShape, BOOL bUpdate)
{
    if (!pShape)
        return CRect(0, 0, 0, 0);
    CFOActionShapeList list;
    list.AddTail(pShape);
    return FOActionShapesArea(pModel, list, TRUE, bUpdate);
}
