// Composite shapes made from toolbox items, composite files and resources,
// and template files.
#include "model/CFODataModel.h"

#include "geometry/FOPContainer.h"
#include "shapes/composite/CFOCompositeShape.h"
#include "shapes/composite/CFOGroupShape.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/core/FODrawShapeTypes.h"
#include "shapes/links/CFOLinkShape.h"
#include "shapes/ports/CFODrawPortsShape.h"
#include "ui/windows/CFOToolBoxItem.h"

namespace {

// Reconnects the links copied with a composite to its copied ports.
void RebuildCopiedLinks(CFOCompositeShape* pComp)
{
    FOPContainer prepared(1024);
    CFOShapeList links;
    CFOShapeList* pChildren = pComp->GetCompList();
    for (POSITION pos = pChildren->GetHeadPosition(); pos;) {
        CFODrawShape* p = pChildren->GetNext(pos);
        if (!p)
            continue;
        if (dynamic_cast<CFOLinkShape*>(p))
            links.AddTail(p);
        else if (CFODrawPortsShape* pPorts = dynamic_cast<CFODrawPortsShape*>(p))
            pPorts->AddToLinks(&links);
        p->AddToPrepare(&prepared);
    }
    pComp->RebuildFullLink(&prepared, &links);
    prepared.Clear();
}

// The template's value of an int property, 0 when it holds none.
int TemplateInt(const CFODrawShape* pTemplate, int nPropId)
{
    int n = 0;
    return pTemplate->GetPropIntValue(n, nPropId) ? n : 0;
}

// Protections, switches and texts a configured copy takes from its
// toolbox template.
void CopyTemplateSettings(CFOCompositeShape* pTemplate, CFOCompositeShape* pCopy)
{
    static const int kPlain[] = {1305, 1306, 1302, 1304};
    for (int id : kPlain)
        pCopy->PutPropIntValue(id, TemplateInt(pTemplate, id));
    pCopy->PutPropIntValue(1300, pTemplate->IsResizeProtect() ? 1 : 0);
    pCopy->PutPropIntValue(1303, TemplateInt(pTemplate, 1303));
    pCopy->SetHitLabelVisible(pTemplate->IsHitLabelVisible());
    pCopy->PutPropIntValue(1307, TemplateInt(pTemplate, 1307));
    pCopy->PutPropIntValue(1311, TemplateInt(pTemplate, 1311));
    const CString strTip = pTemplate->GetToolTip();
    pCopy->PutPropStringValue(1903, LPCTSTR(strTip));
    pCopy->AllowLabelSelect(pTemplate->IsAllowLabelSelect());
    for (int id = 1312; id <= 1315; id++)
        pCopy->PutPropIntValue(id, TemplateInt(pTemplate, id));
    pCopy->PutPropIntValue(1331, pTemplate->GetWithLabelEditing() ? 1 : 0);
    pCopy->PutPropIntValue(1332, TemplateInt(pTemplate, 1332));
    pCopy->SetAllowHitChild(pTemplate->IsAllowHitChild());

    if (!pTemplate->GetStateString().IsEmpty())
        pCopy->SetStateString(pTemplate->GetStateString());
    if (!pTemplate->GetKeyId1().IsEmpty())
        pCopy->SetKeyId1(pTemplate->GetKeyId1());
    if (!pTemplate->GetKeyId2().IsEmpty())
        pCopy->SetKeyId2(pTemplate->GetKeyId2());
    if (!pTemplate->GetKeyId3().IsEmpty())
        pCopy->SetKeyId3(pTemplate->GetKeyId3());
    if (!pTemplate->GetStateType().IsEmpty())
        pCopy->SetStateType(pTemplate->GetStateType());
}

} // namespace

CFODrawShape* CFODataModel::CreateShapeFromToolboxItem(CFOToolBoxItem* pItem)
{
    if (!pItem)
        return nullptr;
    const BOOL bSplit = pItem->IsCompositeSplit();
    CFOCompositeShape* pTemplate = pItem->GetShape();
    if (!pTemplate || pTemplate->GetCompCount() == 0) {
        CRect rc(0, 0, 0, 0);
        CFODrawShape* pShape = DoCreateShapeByType(pItem->GetType(), rc, CString(), pItem);
        if (!pShape) {
            rc = CRect(0, 0, 0, 0);
            pShape = DoCreatePathShapeByType(pItem->GetType(), rc, CString(), pItem);
        }
        return pShape;
    }

    pTemplate->ResetLinkNames(pTemplate->GetCompList(), FALSE);
    CFOCompositeShape* pCopy = dynamic_cast<CFOCompositeShape*>(pTemplate->Copy());
    if (!pCopy)
        return nullptr;
    pCopy->m_bInModel = 0;
    pCopy->AddRef();
    pCopy->UpdatePosition();
    pCopy->UpdateHardWay();
    RebuildCopiedLinks(pCopy);
    if (bSplit)
        return pCopy;

    pCopy->SetObjectCaption(pItem->GetCaption());
    if (IsEnableUniqueName()) {
        pCopy->SetObjectName(GetUniqueName(pCopy->GetType()));
        DoGenNameOfGroup(pCopy);
    } else {
        pCopy->SetObjectName(pItem->GetCaption());
    }
    CopyTemplateSettings(pTemplate, pCopy);
    return pCopy;
}

CFOCompositeShape* CFODataModel::DoCreateOleCompositeShape(const CRect& rcPos, CFOToolBoxItem* pItem)
{
    if (!pItem || !pItem->GetShape())
        return nullptr;
    CFOCompositeShape* pTemplate = pItem->GetShape();
    pTemplate->ResetLinkNames(pTemplate->GetCompList(), FALSE);
    pTemplate->ResetHandleDataX();

    CFOCompositeShape* pComp = new CFOCompositeShape(*pTemplate);
    pComp->AddRef();
    pComp->Create(FOPRect(rcPos.left, rcPos.top, rcPos.right, rcPos.bottom), CString());
    pComp->CloneProps(pTemplate);
    RebuildCopiedLinks(pComp);
    pComp->SetType(pItem->GetType());
    pComp->SetObjectCaption(pTemplate->GetObjectCaption());

    if (!pComp->GetStateString().IsEmpty() && pComp->GetStateType().IsEmpty()) {
        CArray<FOP_STATE, FOP_STATE> states;
        pComp->GetStateListEx(&states);
        if (states.GetSize() > 0)
            pComp->PutPropStringValue(1925, LPCTSTR(states[0].m_strState));
    }
    return pComp;
}

CFOCompositeShape* CFODataModel::DoCreateCompositeShapeByType(UINT nType, CRect& rcPos,
                                                              CArray<FO_PORTVALUE, FO_PORTVALUE>*,
                                                              CString strCompFile, UINT nResId, CFOToolBoxItem*)
{
    CFOGroupShape* pGroup = new CFOGroupShape;
    pGroup->AddRef();
    const CRect rc = rcPos;
    pGroup->Create(FOPRect(rc.left, rc.top, rc.right, rc.bottom), CString());
    pGroup->SetType(nType);
    if (!strCompFile.IsEmpty())
        pGroup->LoadFromFile(strCompFile, FALSE);
    if (nResId > 0)
        pGroup->LoadFromResource(nResId, "CompsRes", FALSE);
    return pGroup;
}

CFODrawShape* CFODataModel::AddCompositeShapeByType(UINT nType, CRect& rcPos,
                                                    CArray<FO_PORTVALUE, FO_PORTVALUE>* pPorts,
                                                    CString strCompFile, UINT nResId)
{
    const long x = rcPos.left, y = rcPos.top;
    CFOCompositeShape* pGroup = DoCreateCompositeShapeByType(nType, rcPos, pPorts, strCompFile, nResId, nullptr);
    for (int i = 0; pPorts && i < pPorts->GetSize(); i++)
        pGroup->CreateDefaultPort((*pPorts)[i].dPosX, (*pPorts)[i].dPosY);
    pGroup->UpdatePosition();
    pGroup->SetObjectCaption(GetUniqueCaption(pGroup->GetType()));
    pGroup->SetObjectName(GetUniqueName(pGroup->GetType()));
    DoGenNameOfGroup(pGroup);

    CRect rcSnap(pGroup->GetSnapRect());
    rcSnap.NormalizeRect();
    const long w = rcSnap.Width() > 0 ? rcSnap.Width() : 1;
    const long h = rcSnap.Height() > 0 ? rcSnap.Height() : 1;
    rcPos.NormalizeRect();
    CRect rcTarget;
    if (!rcPos.IsRectEmpty() && (rcPos.Width() > 10 || rcPos.Height() >= 20))
        rcTarget = rcPos;
    else
        rcTarget = CRect(x - w / 2, y - h / 2, x - w / 2 + w, y - h / 2 + h);
    if (rcTarget.Width() == 0)
        rcTarget.right = rcTarget.left + 1;
    if (rcTarget.Height() == 0)
        rcTarget.bottom = rcTarget.top + 1;
    pGroup->PositionShape(rcTarget);

    DoInitCreateShape(pGroup);
    InsertShape(pGroup);
    pGroup->Release();
    SetModifiedFlag(TRUE);
    return pGroup;
}

namespace {

enum class CompSource { Resource, File, Template };

CFOGroupShape* MakeGroupFrom(CompSource src, UINT nResId, const CString& strFile, const CRect& rc, BOOL bAuto)
{
    CFOGroupShape* pGroup = new CFOGroupShape;
    pGroup->AddRef();
    switch (src) {
    case CompSource::Resource:
        if (bAuto)
            pGroup->CreateWithAuto(nResId, rc, CString());
        else
            pGroup->Create(nResId, rc, CString());
        break;
    case CompSource::File:
        if (bAuto)
            pGroup->CreateWithAuto(strFile, rc, CString());
        else
            pGroup->Create(strFile, rc, CString());
        break;
    case CompSource::Template:
        pGroup->CreateFromTemplate(strFile, rc, CString());
        break;
    }
    return pGroup;
}

} // namespace

CFOCompositeShape* CFODataModel::AddCompositeShape(const UINT& nResId, CRect& rcPos, const int& bAuto)
{
    CFOGroupShape* pGroup = MakeGroupFrom(CompSource::Resource, nResId, CString(), rcPos, bAuto);
    InsertShape(pGroup);
    pGroup->Release();
    return pGroup;
}

CFOCompositeShape* CFODataModel::AddCompositeShape(const CString& strCompFile, CRect& rcPos, const int& bAuto)
{
    CFOGroupShape* pGroup = MakeGroupFrom(CompSource::File, 0, strCompFile, rcPos, bAuto);
    InsertShape(pGroup);
    pGroup->Release();
    return pGroup;
}

CFOCompositeShape* CFODataModel::AddCompositeShapeWithoutUndo(const UINT& nResId, CRect& rcPos, const int& bAuto)
{
    CFOGroupShape* pGroup = MakeGroupFrom(CompSource::Resource, nResId, CString(), rcPos, bAuto);
    AddShape(pGroup);
    pGroup->Release();
    return pGroup;
}

CFOCompositeShape* CFODataModel::AddCompositeShapeWithoutUndo(const CString& strCompFile, CRect& rcPos,
                                                              const int& bAuto)
{
    CFOGroupShape* pGroup = MakeGroupFrom(CompSource::File, 0, strCompFile, rcPos, bAuto);
    AddShape(pGroup);
    pGroup->Release();
    return pGroup;
}

CFOCompositeShape* CFODataModel::AddCompShapeWithTemplateFile(const CString& strFile, CRect& rcPos, const int&)
{
    CFOGroupShape* pGroup = MakeGroupFrom(CompSource::Template, 0, strFile, rcPos, FALSE);
    AddShape(pGroup);
    pGroup->Release();
    return pGroup;
}
