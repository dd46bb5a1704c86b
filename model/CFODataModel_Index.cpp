// The model's side of the spatial index: shapes going in and out of it as
// they are added, changed and taken out of the view.
#include "model/CFODataModel.h"

#include "shapes/core/CFOCompList.h"
#include "shapes/core/CFODrawShape.h"

void CFODataModel::DoCheckShapeIn(CFODrawShape* pShape)
{
    if (pShape && pShape->m_bInModel)
        m_HitHelper.insertLeaf(pShape);
}

void CFODataModel::DoLogShapeInView(CFODrawShape* pShape)
{
    if (!pShape || pShape->GetMainShape() || FOIsKindOfClassName(pShape, "CFOPRulerBar"))
        return;
    if (pShape->m_bInModel)
        m_HitHelper.insertLeaf(pShape);
    pShape->SetViewStamp(m_rcInvalid);
    EnableRebuild(TRUE);
}

void CFODataModel::DoUnLogShapeInView(CFODrawShape* pShape)
{
    if (!pShape || FOIsKindOfClassName(pShape, "CFOPRulerBar"))
        return;
    if (pShape->m_bInModel)
        m_HitHelper.removeLeaf(pShape);
    pShape->SetViewStamp(m_rcInvalid);
    EnableRebuild(TRUE);
}
