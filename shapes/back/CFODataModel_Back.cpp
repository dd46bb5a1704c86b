// The data model's side of its page background: ownership, attaching,
// and drawing.
#include "model/CFODataModel.h"

#include "render/FOGlobalData.h"
#include "shapes/back/CFOBackShape.h"
#include "shapes/core/CFODrawShape.h"

CFODataModel::BackParts::~BackParts()
{
    delete pBack;
}

CFOBackShape* CFODataModel::GetBackDrawComp()
{
    if (!m_BackParts.pBack)
        m_BackParts.pBack = new CFOBackShape(this);
    return m_BackParts.pBack;
}

void CFODataModel::SetBackDrawComp(CFOBackShape* pBack)
{
    if (!pBack || pBack == m_BackParts.pBack)
        return;
    delete m_BackParts.pBack;
    m_BackParts.pBack = pBack;
    pBack->SetModel(this);
}

void CFODataModel::OnDrawBack(CDC* pDC, const CRect& rcClip)
{
    CFOBackShape* pBack = GetBackDrawComp();
    if (!pBack->GetModel())
        pBack->SetModel(this);
    pBack->OnDraw(pDC, rcClip);
}
