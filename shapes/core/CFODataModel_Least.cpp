// Least bodies of the data model (model/CFODataModel.h) until the data model
// builds its own.
#include "model/CFODataModel.h"


// ---- Least body of the model's port-to-port link creation until its owner
// builds it.
#include "shapes/links/CFOLinkShape.h"
#include "shapes/ports/CFOPortShape.h"

// A straight link between the two ports' link points, attached at both
// ends and appended to the model without undo; no port rules yet.
CFODrawShape* CFODataModel::CreateLink(UINT, CFOPortShape* pFrom, CFOPortShape* pTo)
{
    if (!pFrom || !pTo || pFrom == pTo)
        return nullptr;
    const CPoint a = pFrom->GetLinkPoint(), b = pTo->GetLinkPoint();
    CFOLinkShape* pLink = new CFOLinkShape;
    pLink->AddRef();
    pLink->Create(FOPRect(a.x, a.y, b.x, b.y));
    pLink->SetFromPort(pFrom);
    pLink->SetToPort(pTo);
    pFrom->AddLinkShape(pLink);
    pTo->AddLinkShape(pLink);
    pLink->SetObjectName(GetUniqueName(pLink->GetType()));
    AddShape(pLink);
    pLink->Release();
    return pLink;
}

// ---- Least body of the clone refresh until model mouse moves build it.
#include "shapes/composite/CFOCompositeShape.h"

void CFODataModel::UpdateAllClones()
{
    for (long i = 0; i < m_Shapes.GetCount(); i++)
        if (CFOCompositeShape* pComp = dynamic_cast<CFOCompositeShape*>(m_Shapes.GetAt(i)))
            pComp->UpdateClone();
}
