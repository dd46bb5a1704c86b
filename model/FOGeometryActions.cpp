#include "model/FOGeometryActions.h"

#include "geometry/CFOSubPath.h"
#include "model/CFODataModel.h"
#include "model/FOActionBases.h"
#include "model/FOActionIds.h"
#include "render/CFODrawHelper.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/core/FOPObjGeoData.h"
#include "shapes/lines/CFOPNewPathShape.h"
#include "shapes/links/CFOLinkShape.h"
#include "shapes/ports/CFODrawPortsShape.h"
#include "shapes/ports/CFOPortShape.h"

IMPLEMENT_DYNAMIC(CFOMirrorShapesAction, CFOAction)
IMPLEMENT_DYNAMIC(CFOPSkewActionBase, CFOAction)
IMPLEMENT_DYNAMIC(CFOPSkewXAction, CFOPSkewActionBase)
IMPLEMENT_DYNAMIC(CFOPSkewYAction, CFOPSkewActionBase)
IMPLEMENT_DYNAMIC(CFOGeoAction, CFOAction)
IMPLEMENT_DYNAMIC(CFOMoveVisioGeoAction, CFOAction)
IMPLEMENT_DYNAMIC(CFONewGeoAction, CFOAction)
IMPLEMENT_DYNAMIC(CFOPLinkAutoLayoutStateAction, CFOAction)

namespace {

// The union of the listed shapes' snap rectangles; (0, 0, 0, 0) for none.
CRect GeoActTotalSnapRect(const CFOTypedShapeObList<CFODrawShape*>& list)
{
    CRect rcAll(0, 0, 0, 0);
    BOOL bFirst = TRUE;
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        const CFODrawShape* pShape = list.GetNext(pos);
        if (!pShape)
            continue;
        const CRect rc = pShape->GetSnapRect();
        rcAll = bFirst ? rc : CFODrawHelper::GetMaxRectExt(rcAll, rc);
        bFirst = FALSE;
    }
    return rcAll;
}

// Re-places the rotation centre, the text anchor and the ports of a shape
// whose snap rectangle went from rcOld to its present one.
void GeoActReposition(CFODrawShape* pShape, const CRect& rcOld, BOOL bCenterRotate)
{
    const CRect rcNew = pShape->GetSnapRect();
    if (bCenterRotate)
        pShape->MoveRotateAnchorToCenter();
    else
        pShape->RepositionCenter(rcOld, rcNew);
    pShape->RepositionTextAnchor(rcOld, rcNew);
    if (CFODrawPortsShape* pPorts = dynamic_cast<CFODrawPortsShape*>(pShape))
        pPorts->RepositionPortsNew(rcOld, rcNew);
}

} // namespace

// ---- Mirror

CFOMirrorShapesAction::CFOMirrorShapesAction(CFODataModel* pModel, const CFOTypedShapeObList<CFODrawShape*>& listShapes,
                                             const CFOTypedShapeObList<CFODrawShape*>& listUpdate,
                                             const CPoint& ptStart, const CPoint& ptEnd)
    : CFOAction(pModel), m_ptLineStart(ptStart), m_ptLineEnd(ptEnd)
{
    m_listShapes.AddTail(const_cast<CFOTypedShapeObList<CFODrawShape*>*>(&listShapes));
    m_listUpdateShapes.AddTail(const_cast<CFOTypedShapeObList<CFODrawShape*>*>(&listUpdate));
}

CFOMirrorShapesAction::~CFOMirrorShapesAction()
{
    m_listShapes.RemoveAll();
    m_listUpdateShapes.RemoveAll();
}

BOOL CFOMirrorShapesAction::Execute()
{
    SetSaveUpdateRect(GetMaxPosition());
    if (m_listShapes.IsEmpty() || !m_pModel)
        return FALSE;
    return m_pModel->MirrorShapes(m_listShapes, m_listUpdateShapes, m_ptLineStart, m_ptLineEnd);
}

CFOBaseAction* CFOMirrorShapesAction::GetUndoAction() const
{
    return new CFOMirrorShapesAction(m_pModel, m_listShapes, m_listUpdateShapes, m_ptLineStart, m_ptLineEnd);
}

CFOBaseAction* CFOMirrorShapesAction::GetRedoAction() const
{
    return new CFOMirrorShapesAction(m_pModel, m_listShapes, m_listUpdateShapes, m_ptLineStart, m_ptLineEnd);
}

void CFOMirrorShapesAction::Sprint(CString& strText) const
{
    strText = FOGetActionText(m_nID);
}

CRect CFOMirrorShapesAction::GetMaxPosition()
{
    return FOActionShapesArea(m_pModel, m_listUpdateShapes, TRUE, FALSE);
}

CRect CFOMirrorShapesAction::GetTotalSnapRect() const
{
    return GeoActTotalSnapRect(m_listUpdateShapes);
}

// ---- Skew

CFOPSkewActionBase::CFOPSkewActionBase(CFODataModel* pModel, const CFOTypedShapeObList<CFODrawShape*>& listShapes,
                                       const CFOTypedShapeObList<CFODrawShape*>& listUpdate, const double& dOriginX,
                                       const double& dOriginY, const int& nAngle)
    : CFOAction(pModel), m_dOriginX(dOriginX), m_dOriginY(dOriginY), m_nAngle(nAngle)
{
    m_listShapes.AddTail(const_cast<CFOTypedShapeObList<CFODrawShape*>*>(&listShapes));
    m_listUpdateShapes.AddTail(const_cast<CFOTypedShapeObList<CFODrawShape*>*>(&listUpdate));
}

CFOPSkewActionBase::~CFOPSkewActionBase()
{
    m_listShapes.RemoveAll();
    m_listUpdateShapes.RemoveAll();
}

BOOL CFOPSkewActionBase::Execute()
{
    SetSaveUpdateRect(GetMaxPosition());
    if (m_listShapes.IsEmpty() || !m_pModel)
        return FALSE;
    return SkewShapes();
}

void CFOPSkewActionBase::Sprint(CString& strText) const
{
    strText = FOGetActionText(GetID());
}

CRect CFOPSkewActionBase::GetMaxPosition()
{
    return FOActionShapesArea(m_pModel, m_listUpdateShapes, TRUE, FALSE);
}

CRect CFOPSkewActionBase::GetTotalSnapRect() const
{
    return GeoActTotalSnapRect(m_listUpdateShapes);
}

CFOPSkewXAction::CFOPSkewXAction(CFODataModel* pModel, const CFOTypedShapeObList<CFODrawShape*>& listShapes,
                                 const CFOTypedShapeObList<CFODrawShape*>& listUpdate, const double& dOriginX,
                                 const double& dOriginY, const int& nAngle)
    : CFOPSkewActionBase(pModel, listShapes, listUpdate, dOriginX, dOriginY, nAngle)
{
}

BOOL CFOPSkewXAction::SkewShapes()
{
    return m_pModel->SkewXShapes(m_listShapes, m_nAngle, m_dOriginX, m_dOriginY);
}

CFOBaseAction* CFOPSkewXAction::GetUndoAction() const
{
    return new CFOPSkewXAction(m_pModel, m_listShapes, m_listUpdateShapes, m_dOriginX, m_dOriginY, -m_nAngle);
}

CFOBaseAction* CFOPSkewXAction::GetRedoAction() const
{
    return new CFOPSkewXAction(m_pModel, m_listShapes, m_listUpdateShapes, m_dOriginX, m_dOriginY, m_nAngle);
}

CFOPSkewYAction::CFOPSkewYAction(CFODataModel* pModel, const CFOTypedShapeObList<CFODrawShape*>& listShapes,
                                 const CFOTypedShapeObList<CFODrawShape*>& listUpdate, const double& dOriginX,
                                 const double& dOriginY, const int& nAngle)
    : CFOPSkewActionBase(pModel, listShapes, listUpdate, dOriginX, dOriginY, nAngle)
{
}

BOOL CFOPSkewYAction::SkewShapes()
{
    return m_pModel->SkewYShapes(m_listShapes, m_nAngle, m_dOriginX, m_dOriginY);
}

CFOBaseAction* CFOPSkewYAction::GetUndoAction() const
{
    return new CFOPSkewYAction(m_pModel, m_listShapes, m_listUpdateShapes, m_dOriginX, m_dOriginY, -m_nAngle);
}

CFOBaseAction* CFOPSkewYAction::GetRedoAction() const
{
    return new CFOPSkewYAction(m_pModel, m_listShapes, m_listUpdateShapes, m_dOriginX, m_dOriginY, m_nAngle);
}

// ---- Geometry snapshots

CFOGeoAction::CFOGeoAction(CFODataModel* pModel, CFODrawShape* pShape)
    : CFOAction(pModel), m_pNewGeoData(nullptr), m_pOldGeoData(nullptr), m_pShape(nullptr), m_nVectorHandle(-1)
{
    SetShape(pShape);
    SetSaveUpdateRect(GetMaxPosition());
    if (m_pShape)
        m_pOldGeoData = m_pShape->GetGeoData();
}

CFOGeoAction::~CFOGeoAction()
{
    FOActionDropShape(m_pShape);
    delete m_pNewGeoData;
    delete m_pOldGeoData;
}

void CFOGeoAction::SetShape(CFODrawShape* pShape)
{
    FOActionHoldShape(m_pShape, pShape);
}

BOOL CFOGeoAction::Execute()
{
    if (!m_pShape)
        return TRUE;
    const CRect rcOld = m_pShape->GetSnapRect();
    const BOOL bCenterRotate = m_pShape->IsRotateInCenter();
    if (m_pNewGeoData) {
        m_pShape->SetGeoData(*m_pNewGeoData);
        m_pShape->UpdateDataManager();
        m_pShape->UpdateHardWay();
        m_pShape->ResetRotateCenter();
        if (CFOLinkShape* pLink = dynamic_cast<CFOLinkShape*>(m_pShape)) {
            if (m_nVectorHandle == 0) {
                JoinStartPoint();
            } else {
                pLink->RelayoutPoints();
                pLink->UpdateHardWay();
            }
        }
    }
    GeoActReposition(m_pShape, rcOld, bCenterRotate);
    return TRUE;
}

void CFOGeoAction::JoinStartPoint()
{
    CFOLinkShape* pLink = static_cast<CFOLinkShape*>(m_pShape);
    const CPoint p0 = pLink->GetPointAt(0);
    CFODrawShape* pHit = m_pModel ? m_pModel->HitTestOnLink(p0, pLink) : nullptr;
    if (CFOLinkShape* pOther = dynamic_cast<CFOLinkShape*>(pHit)) {
        CFOPortShape* pHitFrom = pOther->GetFromPort();
        CFOPortShape* pHitTo = pOther->GetToPort();
        CPoint ptJoin;
        if (pHitFrom && pHitTo && pLink->GetSpotCount() > 1 &&
            pOther->GetNearestIntersectionPoint(pLink->GetPointAt(1), p0, ptJoin)) {
            pLink->SetPointAt(0, ptJoin);
            if (pLink->GetFromPort() != pHitFrom) {
                if (CFOPortShape* pOld = pLink->GetFromPort())
                    pOld->RemoveLinkShape(pLink);
                pLink->SetFromPort(pHitFrom);
                pHitFrom->AddLinkShape(pLink);
            }
            if (pLink->GetThirdPort() != pHitTo) {
                if (CFOPortShape* pOld = pLink->GetThirdPort())
                    pOld->RemoveLayLinkShape(pLink);
                pLink->SetThirdPort(pHitTo, pOther);
                pHitTo->AddLayLinkShape(pLink);
            }
            pLink->RelayoutPoints();
            pLink->UpdateHardWay();
        }
    } else if (pLink->GetFromPort() && pLink->GetToPort()) {
        pLink->GetFromPort()->RemoveLinkShape(pLink);
        pLink->SetFromPort(nullptr);
        if (CFOPortShape* pThird = pLink->GetThirdPort())
            pThird->RemoveLayLinkShape(pLink);
        pLink->SetThirdPort(nullptr, nullptr);
    }
    pLink->RelayoutPoints();
    pLink->UpdateHardWay();
}

CFOBaseAction* CFOGeoAction::GetUndoAction() const
{
    CFOGeoAction* pAction = new CFOGeoAction(m_pModel, m_pShape);
    pAction->m_pNewGeoData = m_pOldGeoData ? m_pOldGeoData->Copy() : nullptr;
    pAction->SetVectorHandle(m_nVectorHandle);
    return pAction;
}

CFOBaseAction* CFOGeoAction::GetRedoAction() const
{
    CFOGeoAction* pAction = new CFOGeoAction(m_pModel, m_pShape);
    pAction->m_pNewGeoData = m_pNewGeoData ? m_pNewGeoData->Copy() : nullptr;
    pAction->SetVectorHandle(m_nVectorHandle);
    return pAction;
}

void CFOGeoAction::Sprint(CString& strText) const
{
    strText = FOGetActionText(m_nID);
}

CRect CFOGeoAction::GetMaxPosition()
{
    return FOActionShapeArea(m_pModel, m_pShape, TRUE);
}

CFOMoveVisioGeoAction::CFOMoveVisioGeoAction(CFODataModel* pModel, CFODrawShape* pShape)
    : CFOAction(pModel), m_pNewGeoData(nullptr), m_pOldGeoData(nullptr), m_pShape(nullptr)
{
    SetShape(pShape);
    SetSaveUpdateRect(GetMaxPosition());
    if (m_pShape)
        m_pOldGeoData = m_pShape->GetGeoData();
}

CFOMoveVisioGeoAction::~CFOMoveVisioGeoAction()
{
    FOActionDropShape(m_pShape);
    delete m_pNewGeoData;
    delete m_pOldGeoData;
}

void CFOMoveVisioGeoAction::SetShape(CFODrawShape* pShape)
{
    FOActionHoldShape(m_pShape, pShape);
}

BOOL CFOMoveVisioGeoAction::Execute()
{
    if (!m_pShape)
        return TRUE;
    const CRect rcOld = m_pShape->GetSnapRect();
    const BOOL bCenterRotate = m_pShape->IsRotateInCenter();
    if (m_pNewGeoData) {
        m_pShape->SetGeoData(*m_pNewGeoData);
        m_pShape->UpdateHardWay();
    }
    GeoActReposition(m_pShape, rcOld, bCenterRotate);
    return TRUE;
}

CFOBaseAction* CFOMoveVisioGeoAction::GetUndoAction() const
{
    CFOMoveVisioGeoAction* pAction = new CFOMoveVisioGeoAction(m_pModel, m_pShape);
    pAction->m_pNewGeoData = m_pOldGeoData ? m_pOldGeoData->Copy() : nullptr;
    return pAction;
}

CFOBaseAction* CFOMoveVisioGeoAction::GetRedoAction() const
{
    CFOMoveVisioGeoAction* pAction = new CFOMoveVisioGeoAction(m_pModel, m_pShape);
    pAction->m_pNewGeoData = m_pNewGeoData ? m_pNewGeoData->Copy() : nullptr;
    return pAction;
}

void CFOMoveVisioGeoAction::Sprint(CString& strText) const
{
    strText = FOGetActionText(m_nID);
}

CRect CFOMoveVisioGeoAction::GetMaxPosition()
{
    return FOActionShapeArea(m_pModel, m_pShape, TRUE);
}

// ---- One sub-path of a path shape

CFONewGeoAction::CFONewGeoAction(CFODataModel* pModel, CFOPNewPathShape* pShape, const int& nIndex)
    : CFOAction(pModel), m_pNewSubPath(nullptr), m_pOldSubPath(nullptr), m_pShape(nullptr), m_nIndex(nIndex)
{
    SetShape(pShape);
    if (m_pShape)
        if (CFOSubPath* pSub = m_pShape->SubPath(m_nIndex))
            m_pOldSubPath = pSub->Copy();
}

CFONewGeoAction::~CFONewGeoAction()
{
    FOActionDropShape(m_pShape);
    delete m_pNewSubPath;
    delete m_pOldSubPath;
}

void CFONewGeoAction::SetShape(CFOPNewPathShape* pShape)
{
    FOActionHoldShape(m_pShape, pShape);
}

BOOL CFONewGeoAction::Execute()
{
    if (!m_pShape)
        return TRUE;
    CRect rc = m_pShape->GetBoundRect();
    const int nBorder = m_pShape->CalcExtraBorder();
    rc.InflateRect(nBorder, nBorder);
    SetSaveUpdateRect(rc);
    if (m_pNewSubPath)
        m_pShape->SetSubPath(m_pNewSubPath, m_nIndex);
    return TRUE;
}

CFOBaseAction* CFONewGeoAction::GetUndoAction() const
{
    CFONewGeoAction* pAction = new CFONewGeoAction(m_pModel, m_pShape, m_nIndex);
    delete pAction->m_pNewSubPath;
    pAction->m_pNewSubPath = m_pOldSubPath ? m_pOldSubPath->Copy() : nullptr;
    return pAction;
}

CFOBaseAction* CFONewGeoAction::GetRedoAction() const
{
    CFONewGeoAction* pAction = new CFONewGeoAction(m_pModel, m_pShape, m_nIndex);
    delete pAction->m_pNewSubPath;
    pAction->m_pNewSubPath = m_pNewSubPath ? m_pNewSubPath->Copy() : nullptr;
    return pAction;
}

void CFONewGeoAction::Sprint(CString& strText) const
{
    strText = "Shape change";
}

// ---- Link layout style

CFOPLinkAutoLayoutStateAction::CFOPLinkAutoLayoutStateAction(CFODataModel* pModel, CFODrawShape* pShape)
    : CFOAction(pModel), m_nNewState(0), m_nOldState(0), m_pShape(nullptr)
{
    SetShape(pShape);
    SetSaveUpdateRect(GetMaxPosition());
}

CFOPLinkAutoLayoutStateAction::~CFOPLinkAutoLayoutStateAction()
{
    FOActionDropShape(m_pShape);
}

void CFOPLinkAutoLayoutStateAction::SetShape(CFODrawShape* pShape)
{
    FOActionHoldShape(m_pShape, pShape);
}

BOOL CFOPLinkAutoLayoutStateAction::Execute()
{
    if (CFOLinkShape* pLink = dynamic_cast<CFOLinkShape*>(m_pShape)) {
        m_nOldState = pLink->IsOldLayoutStyle();
        pLink->EnableOldLayoutStyle(m_nNewState);
    }
    return TRUE;
}

CFOBaseAction* CFOPLinkAutoLayoutStateAction::GetUndoAction() const
{
    CFOPLinkAutoLayoutStateAction* pAction = new CFOPLinkAutoLayoutStateAction(m_pModel, m_pShape);
    pAction->SetNewState(m_nOldState);
    return pAction;
}

CFOBaseAction* CFOPLinkAutoLayoutStateAction::GetRedoAction() const
{
    CFOPLinkAutoLayoutStateAction* pAction = new CFOPLinkAutoLayoutStateAction(m_pModel, m_pShape);
    pAction->SetNewState(m_nNewState);
    return pAction;
}

void CFOPLinkAutoLayoutStateAction::Sprint(CString& strText) const
{
    strText = FOGetActionText(m_nID);
}

CRect CFOPLinkAutoLayoutStateAction::GetMaxPosition()
{
    return FOActionShapeArea(m_pModel, m_pShape, TRUE);
}
