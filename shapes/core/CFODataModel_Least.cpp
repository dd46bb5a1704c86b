// Least bodies of the data model (model/CFODataModel.h) until the data model
// builds its own.
#include "model/CFODataModel.h"

// No toolbox items yet.
CFODrawShape* CFODataModel::CreateShapeFromToolboxItem(CFOToolBoxItem*)
{
    return nullptr;
}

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
