// The data model's side of its page background: ownership, attaching,
// and drawing.
#include "model/CFODataModel.h"

#include "render/FOGlobalData.h"
#include "shapes/back/CFOBackShape.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/links/CFOLinkShape.h"
#include "shapes/ports/CFODrawPortsShape.h"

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

void CFODataModel::ResetLinkNames(CFODrawShapeSet& shapes, int bReIndex)
{
    if (shapes.IsEmpty())
        return;
    CFOShapeList links;
    int nIndex = 0;
    for (long i = 0; i < shapes.GetCount(); i++) {
        CFODrawShape* p = static_cast<CFODrawShape*>(shapes.GetAt(i));
        if (!p)
            continue;
        if (bReIndex)
            p->BuildIndexForProp();
        p->SetIndexForLink(nIndex++);
        if (p->IsKindOf(RUNTIME_CLASS(CFODrawPortsShape))) {
            CFODrawPortsShape* pPorts = static_cast<CFODrawPortsShape*>(p);
            pPorts->GenPortsIndexs();
            pPorts->AddToLinks(&links);
        }
        if (p->IsKindOf(RUNTIME_CLASS(CFOLinkShape)))
            links.AddTailNoBackup(p);
    }
    for (POSITION pos = links.GetHeadPosition(); pos;) {
        CFODrawShape* p = links.GetNext(pos);
        if (p && p->IsKindOf(RUNTIME_CLASS(CFOLinkShape)))
            static_cast<CFOLinkShape*>(p)->ResetAllIndex();
    }
}
