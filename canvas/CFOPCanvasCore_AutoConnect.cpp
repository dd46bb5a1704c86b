// Linking the selected shapes automatically: from one main shape to every
// other, or in a chain. The links join the diagram in one macro of add-link
// actions run through the model's history; each link is made at its two
// ports' link points, named for the link type and ends in arrow 3.
#include "canvas/CFOPCanvasCore.h"

#include <vector>

#include "framework/CArray.h"
#include "model/CFODataModel.h"
#include "model/FOActionMacros.h"
#include "model/FOAddRemoveActions.h"
#include "model/FOModelPropIds.h"
#include "shapes/core/FO_VALUE.h"
#include "shapes/links/CFOLinkShape.h"
#include "shapes/links/FOLinkKinds.h"
#include "shapes/ports/CFODrawPortsShape.h"
#include "shapes/ports/CFOPortShape.h"

namespace {

const int kAutoLinkArrow = 3;

// The link from pFrom to pTo, not attached yet, and its add action into the
// macro. Takes over pLink's only reference.
void AutoAddLink(CFODataModel* pModel, CFODirectActionMacro* pMacro, CFOLinkShape* pLink, CFOPortShape* pFrom,
                 CFOPortShape* pTo)
{
    pLink->AddRef();
    CArray<CPoint, CPoint> points;
    points.Add(pFrom->GetFromLinkPoint(pLink));
    points.Add(pTo->GetToLinkPoint(pLink));
    pLink->Create(&points, nullptr, nullptr);
    pLink->SetObjectCaption(pModel->GetUniqueCaption(FO_COMP_LINK));
    pLink->SetObjectName(pModel->GetUniqueName(FO_COMP_LINK));
    FO_VALUE value;
    value.m_nValueType = 2;
    value.m_nValue = kAutoLinkArrow;
    if (pLink->PutPropValue(P_ID_ENDARROW, value) == 1)
        pLink->BuildLineEndObject(kAutoLinkArrow);
    CFOAddLinkAction* pAdd = new CFOAddLinkAction(pModel, pLink);
    pAdd->SetFromPort(pFrom);
    pAdd->SetToPort(pTo);
    pAdd->SetThirdPort(nullptr);
    pAdd->SetLayLink(nullptr);
    pMacro->AddAction(pAdd);
    pLink->Release();
}

void AutoRun(CFODataModel* pModel, CFODirectActionMacro* pMacro)
{
    if (!pModel->Do(pMacro, TRUE))
        delete pMacro;
}

} // namespace

CFOPortShape* CFOPCanvasCore::GetCenterPort(CFODrawPortsShape* pShape)
{
    if (!pShape)
        return nullptr;
    if (CFOPortShape* pPort = pShape->GetCenterPort())
        return pPort;
    return pShape->GetPortAt(0);
}

int CFOPCanvasCore::IsAllowCenterLink()
{
    if (m_listSelectShapes.GetCount() < 2)
        return FALSE;
    int nFound = 0;
    for (POSITION pos = m_listSelectShapes.GetHeadPosition(); pos;) {
        CFODrawPortsShape* pShape = dynamic_cast<CFODrawPortsShape*>(m_listSelectShapes.GetNext(pos));
        if (pShape && GetCenterPort(pShape) && ++nFound == 2)
            return TRUE;
    }
    return FALSE;
}

void CFOPCanvasCore::DoConnectShapesMainChild()
{
    CFODataModel* pModel = m_pCurrentModel;
    if (!pModel || m_listSelectShapes.GetCount() < 2)
        return;
    // The main shape: the one whose top-left corner is nearest that of the
    // selection, the first of equals.
    const CRect M = GetMaxSelectionRect();
    long nBest = (M.right - M.left) + (M.bottom - M.top);
    CFODrawPortsShape* pMain = nullptr;
    for (POSITION pos = m_listSelectShapes.GetHeadPosition(); pos;) {
        CFODrawPortsShape* pShape = dynamic_cast<CFODrawPortsShape*>(m_listSelectShapes.GetNext(pos));
        if (!pShape)
            continue;
        const CRect R = pShape->GetBoundRect();
        const long d = (R.left - M.left) + (R.top - M.top);
        if (d < nBest) {
            pMain = pShape;
            nBest = d;
        }
    }
    CFOPortShape* pMainPort = GetCenterPort(pMain);
    if (!pMainPort)
        return;
    std::vector<CFOPortShape*> children;
    for (POSITION pos = m_listSelectShapes.GetHeadPosition(); pos;) {
        CFODrawPortsShape* pShape = dynamic_cast<CFODrawPortsShape*>(m_listSelectShapes.GetNext(pos));
        if (pShape && pShape != pMain)
            if (CFOPortShape* pPort = GetCenterPort(pShape))
                children.push_back(pPort);
    }
    if (children.size() < 2)
        return;
    CFODirectActionMacro* pMacro = new CFODirectActionMacro(pModel);
    for (CFOPortShape* pPort : children)
        AutoAddLink(pModel, pMacro, new CFOBezierLinkShape, pMainPort, pPort);
    AutoRun(pModel, pMacro);
}

void CFOPCanvasCore::DoConnectSelectShapes()
{
    CFODataModel* pModel = m_pCurrentModel;
    if (!pModel)
        return;
    std::vector<CFOPortShape*> ports;
    for (POSITION pos = m_listSelectShapes.GetHeadPosition(); pos;)
        if (CFOPortShape* pPort = GetCenterPort(dynamic_cast<CFODrawPortsShape*>(m_listSelectShapes.GetNext(pos))))
            ports.push_back(pPort);
    if (ports.size() < 2)
        return;
    CFODirectActionMacro* pMacro = new CFODirectActionMacro(pModel);
    for (size_t i = 0; i + 1 < ports.size(); i++)
        AutoAddLink(pModel, pMacro, new CFOLinkShape, ports[i], ports[i + 1]);
    AutoRun(pModel, pMacro);
}
