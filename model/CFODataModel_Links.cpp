// Link creation: the link kinds by type id, branches laid on a link the
// drawn line ends on, and the port rules in front of both.
#include "model/CFODataModel.h"

#include "model/FOAddRemoveActions.h"

#include "render/CFODrawHelper.h"
#include "render/FOGlobalData.h"
#include "shapes/core/FOShapeGlobals.h"
#include "shapes/links/FOLinkKinds.h"
#include "shapes/ports/CFOPortShape.h"

#include "geometry/FOPointsArray.h"

#include <cstdlib>

namespace {

enum LinkPath
{
    kLinkBranch,  // the branch test first, then plain creation
    kLinkPlain,   // plain creation
    kLinkNoArrows // plain creation; the arrow mode is ignored
};

struct LinkKind
{
    UINT nType;
    LinkPath nPath;
    CFOLinkShape* (*pfnMake)();
};

template <class T> CFOLinkShape* MakeLink()
{
    return new T;
}

const LinkKind kLinkKinds[] = {
    {91, kLinkBranch, MakeLink<CFOLinkShape>},
    {92, kLinkBranch, MakeLink<CFOUpRightLinkShape>},
    {93, kLinkBranch, MakeLink<CFOCornerLinkShape>},
    {94, kLinkPlain, MakeLink<CFOBezierLinkShape>},
    {208, kLinkBranch, MakeLink<CFOTurnCornerLinkShape>},
    {209, kLinkBranch, MakeLink<CFOPBreakCenterLinkShape>},
    {225, kLinkNoArrows, MakeLink<CFOPNewSingleArrowLinkShape>},
    {226, kLinkNoArrows, MakeLink<CFOPNewReverseSingleArrowLinkShape>},
    {227, kLinkNoArrows, MakeLink<CFOPNewDoubleArrowLinkShape>},
    {228, kLinkNoArrows, MakeLink<CFOPCommLinkShape>},
    {230, kLinkBranch, MakeLink<CFOPExtLinkShape>},
    {231, kLinkBranch, MakeLink<CFOPExtCornerLinkShape>},
    {233, kLinkNoArrows, MakeLink<CFOPNewCurveLinkShape>},
    {234, kLinkNoArrows, MakeLink<CFOPNewLinearLinkShape>},
    {235, kLinkPlain, MakeLink<CFOPNewSimpleLinkShape>},
    {236, kLinkBranch, MakeLink<CFOPRoundUpRightLinkShape>},
    {237, kLinkBranch, MakeLink<CFORoundTurnCornerLinkShape>},
    {243, kLinkPlain, MakeLink<CFOPExtBezierLinkShape>},
    {250, kLinkPlain, MakeLink<CFOPArcLinkShape>},
    {254, kLinkPlain, MakeLink<CFOPExtTwoAnchorBezierLinkShape>},
    {255, kLinkBranch, MakeLink<CFOPCenterArrowLink>},
    {259, kLinkPlain, MakeLink<CFOPVertDynamicLinkShape>},
    {260, kLinkPlain, MakeLink<CFOPHorzDynamicLinkShape>},
    {261, kLinkPlain, MakeLink<CFOPSideLinkShape>},
    {262, kLinkPlain, MakeLink<CFOPNewLinkShape>},
    {263, kLinkPlain, MakeLink<CFOSignLinkShape>},
    {268, kLinkBranch, MakeLink<CFOPipeLinkShape>},
    {270, kLinkPlain, MakeLink<CFOPCurvedLinkShape>},
    {271, kLinkBranch, MakeLink<CFOPLiquidLinkShape>},
    {332, kLinkBranch, MakeLink<CFOArrowFlowLinkShape>},
    {343, kLinkBranch, MakeLink<CFONewUpRightLinkShape>},
    {368, kLinkBranch, MakeLink<CFOTurnCornerLinkShape>},
    {369, kLinkBranch, MakeLink<CFORoundTurnCornerLinkShape>},
};

const LinkKind* FindLinkKind(UINT nType)
{
    for (const LinkKind& k : kLinkKinds)
        if (k.nType == nType)
            return &k;
    return nullptr;
}

// Types 368 and 369 are turn-corner links that keep the requested type and
// may keep the old layout.
bool IsMergedTurnCorner(UINT nType)
{
    return nType == 368 || nType == 369;
}

void MergeSameLine(CArray<CPoint, CPoint>& points)
{
    FOPointsArray merged;
    merged.Copy(points);
    CFODrawHelper::MergeSameLinePoints(merged);
    points.Copy(merged);
}

// The new link of the kind with one reference, set up for 368 and 369.
CFOLinkShape* NewLinkOfKind(const LinkKind& kind, int bOldLayout)
{
    CFOLinkShape* pLink = kind.pfnMake();
    pLink->AddRef();
    if (IsMergedTurnCorner(kind.nType)) {
        if (gfxShapeData.m_bLinkOnLink)
            pLink->EnableOldLayoutStyle(bOldLayout);
        pLink->SetType(kind.nType);
    }
    return pLink;
}

} // namespace

void CFODataModel::FinishNewLink(CFODrawShape* pLink, CFOPortShape* pFrom, CFOPortShape* pTo, CFOPortShape* pThird,
                                 CFOLinkShape* pLay)
{
    DoInitCreateShape(pLink);
    // The add-link action takes the link from here; its undo also takes the
    // link off its ports.
    CFOAddLinkAction* pAction = new CFOAddLinkAction(this, pLink);
    pAction->SetToPort(pTo);
    pAction->SetFromPort(pFrom);
    pAction->SetThirdPort(pThird);
    pAction->SetLayLink(pLay);
    if (!Do(pAction, TRUE))
        delete pAction;
    SetModifiedFlag(TRUE);
}

CFODrawShape* CFODataModel::DoCreateBranchLink(UINT nType, const CArray<CPoint, CPoint>& points, CFOPortShape* pFrom,
                                               int nArrowMode)
{
    const int nCount = int(points.GetSize());
    if (nCount < 2)
        return nullptr;
    CArray<CPoint, CPoint> rev;
    for (int i = nCount - 1; i >= 0; --i)
        rev.Add(points[i]);
    CFOLinkShape* pOn = dynamic_cast<CFOLinkShape*>(HitTestOnLink(rev[0], nullptr));
    if (!pOn)
        return nullptr;
    if (IsMergedTurnCorner(nType))
        MergeSameLine(rev);
    if (rev.GetSize() < 2)
        return nullptr;
    const CPoint a = rev[1], b = rev[0];
    CFOPortShape* pP = pOn->FromPort();
    CFOPortShape* pQ = pOn->GetToPort();
    if (!pP || !pQ)
        return nullptr;
    if (!HMICorrectTwoPort(pP, pFrom))
        return nullptr;
    CPoint x;
    if (!pOn->GetNearestIntersectionPoint(a, b, x))
        return nullptr;
    if (std::abs(a.x - x.x) < 8)
        x.x = a.x;
    if (std::abs(a.y - x.y) < 8)
        x.y = a.y;
    rev[0] = x;
    if (nType != 208 || rev.GetSize() > 4) {
        CArray<CPoint, CPoint> onPoints;
        pOn->GetPoints(onPoints);
        CFODrawHelper::ShortestLine(FOPPoint(x.x, x.y), rev, &onPoints);
    }

    const LinkKind* pKind = FindLinkKind(nType);
    CFOLinkShape* pLink = NewLinkOfKind(*pKind, m_bOldLinkLayout);
    pLink->SetThirdPort(pQ, pOn);
    pQ->AddLayLinkShape(pLink);
    pLink->Create(&rev, pP, pFrom);
    pLink->DoUpdateLayPercent(pOn, rev[0]);
    pLink->UpdatePosition();
    pLink->SetObjectCaption(CString());
    pLink->SetObjectName(GetUniqueName(nType));
    if (nArrowMode == 1 || nArrowMode == 2)
        pLink->SetEndArrowType2(gfxData.m_nDefArrowType);
    FinishNewLink(pLink, pP, pFrom, pQ, pOn);
    pLink->Release();
    return pLink;
}

CFODrawShape* CFODataModel::AddLinkShape2(UINT nType, CArray<CPoint, CPoint>* pPoints, CFOPortShape* pFrom,
                                          CFOPortShape* pTo, int nArrowMode)
{
    m_nLinkState = 1;
    if (pPoints)
        LimitMovePoint(pPoints);
    const LinkKind* pKind = FindLinkKind(nType);
    if (!pKind)
        return nullptr;
    CArray<CPoint, CPoint> points;
    if (pPoints)
        points.Copy(*pPoints);

    if (pKind->nPath == kLinkBranch)
        if (CFODrawShape* pBranch = DoCreateBranchLink(nType, points, pFrom, nArrowMode))
            return pBranch;

    if (IsMergedTurnCorner(nType))
        MergeSameLine(points);
    CFOLinkShape* pLink = NewLinkOfKind(*pKind, m_bOldLinkLayout);
    pLink->Create(&points, pFrom, pTo);
    pLink->UpdatePosition();
    pLink->SetObjectCaption(CString());
    pLink->SetObjectName(GetUniqueName(nType));
    if (pKind->nPath != kLinkNoArrows) {
        if (nArrowMode == 1 || nArrowMode == 2)
            pLink->SetEndArrowType2(gfxData.m_nDefArrowType);
        if (nArrowMode == 2)
            pLink->SetStartArrowType2(gfxData.m_nDefArrowType);
    }
    FinishNewLink(pLink, pFrom, pTo, nullptr, nullptr);
    pLink->Release();
    return pLink;
}

BOOL CFODataModel::ApplyPortRules(CFOPortShape*& pFrom, CFOPortShape*& pTo, BOOL bLinkOnLink)
{
    if (NeedExchange(pFrom, pTo)) {
        CFOPortShape* p = pFrom;
        pFrom = pTo;
        pTo = p;
    }
    if (!ToBeLinked(pFrom, pTo)) {
        NotifyObserver(FOP_HINT_CLEAR_SELECTION, nullptr);
        return FALSE;
    }
    if (pFrom && pTo && gfxData.m_bSingleLink && pFrom->IsLinked(pTo))
        pTo = nullptr;
    if (bLinkOnLink && pFrom && pTo && gfxShapeData.m_bLinkOnLink && pFrom->IsLinked(pTo))
        pTo = nullptr;
    if (pFrom && (!pFrom->CanAddMoreLink() || pFrom->GetPortConnectType() == 1))
        pFrom = nullptr;
    if (pTo && (!pTo->CanAddMoreLink() || pTo->GetPortConnectType() == 2))
        pTo = nullptr;
    return TRUE;
}

BOOL CFODataModel::AddLinkShape(UINT nType, CArray<CPoint, CPoint>* pPoints, CFOPortShape* pFrom, CFOPortShape* pTo,
                                int nArrowMode)
{
    if (!ApplyPortRules(pFrom, pTo, TRUE))
        return FALSE;
    return AddLinkShape2(nType, pPoints, pFrom, pTo, nArrowMode) != nullptr;
}

CFODrawShape* CFODataModel::CreateLink(UINT nType, CFOPortShape* pFrom, CFOPortShape* pTo)
{
    if (!pFrom || !pTo || pFrom == pTo)
        return nullptr;
    CArray<CPoint, CPoint> points;
    points.Add(pFrom->GetFromLinkPoint(nullptr));
    points.Add(pTo->GetToLinkPoint(nullptr));
    if (!ApplyPortRules(pFrom, pTo, TRUE))
        return nullptr;
    return AddLinkShape2(nType, &points, pFrom, pTo, 0);
}

BOOL CFODataModel::HMICorrectTwoPort(CFOPortShape* pFrom, CFOPortShape* pTo)
{
    CFOPortShape* pA = pFrom;
    CFOPortShape* pB = pTo;
    const int nBefore = (pA ? 1 : 0) + (pB ? 1 : 0);
    if (!ApplyPortRules(pA, pB, FALSE))
        return FALSE;
    // The rules only ever drop ports.
    return (pA ? 1 : 0) + (pB ? 1 : 0) == nBefore;
}

BOOL CFODataModel::CheckNearPoints(const FOPPoint& a, const FOPPoint& b)
{
    const double d = CFODrawHelper::Distance(CPoint(a.x, a.y), CPoint(b.x, b.y));
    return d < double(m_nPortRange / 6);
}
