// The model's side of the spatial index: shapes going in and out of it as
// they are added, changed and taken out of the view.
#include "model/CFODataModel.h"

#include "shapes/core/CFODrawShape.h"

void CFODataModel::DoCheckShapeIn(CFODrawShape* pShape)
{
    if (pShape && pShape->m_bInModel)
        m_HitHelper.insertLeaf(pShape);
}

void CFODataModel::DoLogShapeInView(CFODrawShape* pShape)
{
    if (!pShape || pShape->GetMainShape())
        return;
    if (pShape->m_bInModel)
        m_HitHelper.insertLeaf(pShape);
    m_bEnableRebuild = TRUE;
}

void CFODataModel::DoUnLogShapeInView(CFODrawShape* pShape)
{
    if (!pShape)
        return;
    if (pShape->m_bInModel)
        m_HitHelper.removeLeaf(pShape);
    m_bEnableRebuild = TRUE;
}
