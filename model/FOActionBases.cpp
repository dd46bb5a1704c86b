#include "model/FOActionBases.h"

#include "model/CFODataModel.h"
#include "shapes/core/CFODrawShape.h"

typedef CFOTypedShapeObList<CFODrawShape*> CFOAreaShapeList;

CRect FOActionShapesArea(CFODataModel* pModel, const CFOAreaShapeList& listIn, BOOL bLinks, BOOL bUpdate)
{
    CFOAreaShapeList list;
    list.AddTailNoBackup(const_cast<CFOAreaShapeList*>(&listIn));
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

CRect FOActionShapeArea(CFODataModel* pModel, CFODrawShape* pShape, BOOL bLinks, BOOL bUpdate)
{
    if (!pShape)
        return CRect(0, 0, 0, 0);
    CFOAreaShapeList list;
    list.AddTail(pShape);
    return FOActionShapesArea(pModel, list, bLinks, bUpdate);
}
