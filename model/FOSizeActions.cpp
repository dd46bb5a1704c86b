#include "model/FOSizeActions.h"

#include "model/CFODataModel.h"
#include "model/FOActionBases.h"
#include "model/FOActionIds.h"
#include "model/FORotateScaleActions.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/core/CFODrawShapeSet.h"
#include "shapes/links/CFOLinkShape.h"
#include "shapes/ports/CFOPortShape.h"

IMPLEMENT_DYNAMIC(CFOSizeAction, CFOActionMacro)
IMPLEMENT_DYNAMIC(CFOSpotActionBase, CFOAction)
IMPLEMENT_DYNAMIC(CFOSizeSpotAction, CFOSpotActionBase)
IMPLEMENT_DYNAMIC(CFOSizeCenterSpotAction, CFOSpotActionBase)
IMPLEMENT_DYNAMIC(CFOLinkEndActionBase, CFOAction)
IMPLEMENT_DYNAMIC(CFOSizePortAction, CFOLinkEndActionBase)
IMPLEMENT_DYNAMIC(CFOBreakLinkAction, CFOLinkEndActionBase)

namespace {

// A side of a snap rectangle for a factor: a zero length counts as 1.
long SizeActSide(long nLength)
{
    return nLength == 0 ? 1 : nLength;
}

} // namespace

// ---- Same size

CFOSizeAction::CFOSizeAction(CFODataModel* pModel)
    : CFOActionMacro(pModel), m_nSizeType(SizeNone), m_listShapes(10), m_pMainShape(nullptr)
{
}

CFOSizeAction::~CFOSizeAction()
{
    m_listShapes.RemoveAll();
}

void CFOSizeAction::AddShapeScale(CFODrawShape* pShape)
{
    if (!pShape || !m_pMainShape || dynamic_cast<CFOLinkShape*>(pShape))
        return;
    const FOPRect rcMain = m_pMainShape->GetSnapRect();
    const FOPRect rc = pShape->GetSnapRect();
    const double w0 = double(SizeActSide(rcMain.right - rcMain.left));
    const double h0 = double(SizeActSide(rcMain.bottom - rcMain.top));
    const double w = double(SizeActSide(rc.right - rc.left));
    const double h = double(SizeActSide(rc.bottom - rc.top));
    double dx = 1.0, dy = 1.0;
    if (m_nSizeType == SizeWidth || m_nSizeType == SizeBoth)
        dx = w0 / w;
    if (m_nSizeType == SizeHeight || m_nSizeType == SizeBoth)
        dy = h0 / h;
    m_listAction.AddTail(new CFOScaleExtendAction(m_pModel, pShape, dx, dy, TopLeft));
}

void CFOSizeAction::AddShapes(CFODrawShapeSet& shapes)
{
    for (long i = 0; i < shapes.GetCount(); ++i)
        AddShapeScale(dynamic_cast<CFODrawShape*>(shapes.GetAt(i)));
    for (long i = 0; i < shapes.GetCount(); ++i)
        if (CFODrawShape* pShape = dynamic_cast<CFODrawShape*>(shapes.GetAt(i)))
            m_listShapes.AddTail(pShape);
}

void CFOSizeAction::AddShapes(CFOTypedShapeObList<CFODrawShape*>& shapes)
{
    for (POSITION pos = shapes.GetHeadPosition(); pos;)
        AddShapeScale(shapes.GetNext(pos));
    m_listShapes.AddTail(&shapes);
}

BOOL CFOSizeAction::Execute()
{
    SetSaveUpdateRect(GetMaxPosition());
    if (m_listShapes.IsEmpty())
        return TRUE;
    CFOActionMacro::Execute();
    return TRUE;
}

CFOScaleExtendAction* CFOSizeAction::FindScaleAction(CFODrawShape* pShape) const
{
    for (POSITION pos = m_listAction.GetTailPosition(); pos;) {
        CFOScaleExtendAction* pAction = dynamic_cast<CFOScaleExtendAction*>(m_listAction.GetPrev(pos));
        if (pAction && pAction->GetShape() == pShape)
            return pAction;
    }
    return nullptr;
}

void CFOSizeAction::CopyStepsInto(CFOSizeAction* pCopy, BOOL bUndo) const
{
    POSITION posAction = bUndo ? m_listAction.GetTailPosition() : m_listAction.GetHeadPosition();
    POSITION posShape = bUndo ? m_listShapes.GetTailPosition() : m_listShapes.GetHeadPosition();
    while (posAction && posShape) {
        CFOBaseAction* pAction = bUndo ? m_listAction.GetPrev(posAction) : m_listAction.GetNext(posAction);
        CFODrawShape* pShape = bUndo ? m_listShapes.GetPrev(posShape) : m_listShapes.GetNext(posShape);
        if (!pAction)
            continue;
        pCopy->m_listAction.AddTail(bUndo ? pAction->GetUndoAction() : pAction->GetRedoAction());
        pCopy->m_listShapes.AddTail(pShape);
    }
    pCopy->SetMainShape(m_pMainShape);
}

CFOBaseAction* CFOSizeAction::GetUndoAction() const
{
    CFOSizeAction* pCopy = new CFOSizeAction(m_pModel);
    CopyStepsInto(pCopy, TRUE);
    return pCopy;
}

CFOBaseAction* CFOSizeAction::GetRedoAction() const
{
    CFOSizeAction* pCopy = new CFOSizeAction(m_pModel);
    CopyStepsInto(pCopy, FALSE);
    return pCopy;
}

void CFOSizeAction::Sprint(CString& strText) const
{
    switch (m_nSizeType) {
    case SizeWidth:
        strText = "Make Shapes Same Width";
        break;
    case SizeHeight:
        strText = "Make Shapes Same Height";
        break;
    case SizeBoth:
        strText = "Make Shapes Same Size";
        break;
    default:
        strText = "*Unknown Action";
        break;
    }
}

CRect CFOSizeAction::GetMaxPosition()
{
    return FOActionShapesArea(m_pModel, m_listShapes, TRUE, FALSE);
}

// ---- Spots

CFOSpotActionBase::CFOSpotActionBase(CFODataModel* pModel, CFODrawShape* pShape, int nIndex, CPoint ptOffset)
    : CFOAction(pModel), m_pShape(nullptr), m_nOldIndex(nIndex), m_nNewIndex(nIndex), m_ptNewPoint(ptOffset)
{
    SetShape(pShape);
}

CFOSpotActionBase::~CFOSpotActionBase()
{
    FOActionDropShape(m_pShape);
}

void CFOSpotActionBase::SetShape(CFODrawShape* pShape)
{
    FOActionHoldShape(m_pShape, pShape);
}

BOOL CFOSpotActionBase::Execute()
{
    SetSaveUpdateRect(GetMaxPosition());
    m_nOldIndex = m_nNewIndex;
    if (!m_pModel || !m_pShape)
        return FALSE;
    return MoveSpot();
}

void CFOSpotActionBase::Sprint(CString& strText) const
{
    strText = FOGetActionText(GetID());
}

CRect CFOSpotActionBase::GetMaxPosition()
{
    return FOActionShapeArea(m_pModel, m_pShape, TRUE);
}

CFOSizeSpotAction::CFOSizeSpotAction(CFODataModel* pModel, CFODrawShape* pShape, int nIndex, CPoint ptOffset)
    : CFOSpotActionBase(pModel, pShape, nIndex, ptOffset)
{
}

BOOL CFOSizeSpotAction::MoveSpot()
{
    return m_pModel->SizeShapeSpot(m_pShape, m_nNewIndex, m_ptNewPoint);
}

CFOBaseAction* CFOSizeSpotAction::GetUndoAction() const
{
    return new CFOSizeSpotAction(m_pModel, m_pShape, m_nOldIndex, CPoint(-m_ptNewPoint.x, -m_ptNewPoint.y));
}

CFOBaseAction* CFOSizeSpotAction::GetRedoAction() const
{
    return new CFOSizeSpotAction(m_pModel, m_pShape, m_nNewIndex, m_ptNewPoint);
}

CFOSizeCenterSpotAction::CFOSizeCenterSpotAction(CFODataModel* pModel, CFODrawShape* pShape, int nIndex,
                                                 CPoint ptOffset)
    : CFOSpotActionBase(pModel, pShape, nIndex, ptOffset)
{
}

BOOL CFOSizeCenterSpotAction::MoveSpot()
{
    return m_pModel->SizeShapeCenterSpot(m_pShape, m_nNewIndex, m_ptNewPoint);
}

CFOBaseAction* CFOSizeCenterSpotAction::GetUndoAction() const
{
    return new CFOSizeCenterSpotAction(m_pModel, m_pShape, m_nOldIndex, CPoint(-m_ptNewPoint.x, -m_ptNewPoint.y));
}

CFOBaseAction* CFOSizeCenterSpotAction::GetRedoAction() const
{
    return new CFOSizeCenterSpotAction(m_pModel, m_pShape, m_nNewIndex, m_ptNewPoint);
}

// ---- Link ends

CFOLinkEndActionBase::CFOLinkEndActionBase(CFODataModel* pModel, CFODrawShape* pShape)
    : CFOAction(pModel), m_listLinks(10), m_pOldThirdPort(nullptr), m_pNewThirdPort(nullptr),
      m_pOldLayOnLink(nullptr), m_pNewLayOnLink(nullptr), m_pShape(nullptr), m_pOldPort(nullptr),
      m_pNewPort(nullptr)
{
    SetShape(pShape);
}

CFOLinkEndActionBase::~CFOLinkEndActionBase()
{
    m_listLinks.RemoveAll();
    FOActionDropShape(m_pShape);
}

void CFOLinkEndActionBase::SetShape(CFODrawShape* pShape)
{
    FOActionHoldShape(m_pShape, pShape);
}

void CFOLinkEndActionBase::Sprint(CString& strText) const
{
    strText = FOGetActionText(GetID());
}

CRect CFOLinkEndActionBase::GetMaxPosition()
{
    return FOActionShapeArea(m_pModel, m_pShape, TRUE);
}

void CFOLinkEndActionBase::ChangeThirdPort()
{
    CFOLinkShape* pLink = dynamic_cast<CFOLinkShape*>(m_pShape);
    if (!pLink)
        return;
    m_pOldThirdPort = pLink->GetThirdPort();
    m_pOldLayOnLink = pLink->GetThirdLink();
    if (m_pOldThirdPort)
        m_pOldThirdPort->RemoveLayLinkShape(pLink);
    pLink->SetThirdPort(m_pNewThirdPort, m_pNewLayOnLink);
    if (m_pNewThirdPort)
        m_pNewThirdPort->AddLayLinkShape(pLink);
}

void CFOLinkEndActionBase::ChangeEnd(BOOL bFrom)
{
    CFOLinkShape* pLink = dynamic_cast<CFOLinkShape*>(m_pShape);
    if (!pLink)
        return;
    m_pOldPort = bFrom ? pLink->GetFromPort() : pLink->GetToPort();
    CFOPortShape* pOld = m_pOldPort;
    CFOPortShape* pNew = m_pNewPort;
    if (bFrom) {
        if (!pNew) {
            for (POSITION pos = m_listLinks.GetHeadPosition(); pos;) {
                CFOLinkShape* pFollow = dynamic_cast<CFOLinkShape*>(m_listLinks.GetNext(pos));
                if (!pFollow)
                    continue;
                if (pOld)
                    pOld->RemoveLinkShape(pFollow);
                pFollow->SetFromPort(nullptr);
                pFollow->UpdateHardWay();
                pFollow->TrackUpdatePoints();
            }
            if (pOld)
                pOld->RemoveLinkShape(pLink);
            pLink->SetFromPort(nullptr);
            pLink->UpdateHardWay();
            return;
        }
        if (pOld)
            pOld->RemoveLinkShape(pLink);
        pLink->SetFromPort(pNew);
        pNew->AddLinkShape(pLink);
        for (POSITION pos = m_listLinks.GetHeadPosition(); pos;) {
            CFOLinkShape* pFollow = dynamic_cast<CFOLinkShape*>(m_listLinks.GetNext(pos));
            if (!pFollow)
                continue;
            if (CFOPortShape* pAt = pFollow->GetFromPort())
                pAt->RemoveLinkShape(pFollow);
            pFollow->SetFromPort(pNew);
            pNew->AddLinkShape(pFollow);
            pFollow->UpdateHardWay();
            pFollow->TrackUpdatePoints();
        }
        pNew->UpdateHardWay();
        return;
    }
    if (!pNew) {
        for (POSITION pos = m_listLinks.GetHeadPosition(); pos;) {
            CFOLinkShape* pFollow = dynamic_cast<CFOLinkShape*>(m_listLinks.GetNext(pos));
            if (!pFollow)
                continue;
            if (pOld)
                pOld->RemoveLayLinkShape(pFollow);
            pFollow->SetThirdPort(nullptr, nullptr);
            if (pFollow->GetFromPort() && pFollow->GetToPort())
                pFollow->RelayoutPoints();
            pFollow->UpdateHardWay();
            pFollow->TrackUpdatePoints();
        }
        if (pOld)
            pOld->RemoveLinkShape(pLink);
        pLink->SetToPort(nullptr);
        pLink->UpdateHardWay();
        return;
    }
    if (pOld)
        pOld->RemoveLinkShape(pLink);
    pLink->SetToPort(pNew);
    pNew->AddLinkShape(pLink);
    for (POSITION pos = m_listLinks.GetHeadPosition(); pos;) {
        CFOLinkShape* pFollow = dynamic_cast<CFOLinkShape*>(m_listLinks.GetNext(pos));
        if (!pFollow)
            continue;
        if (pOld)
            pOld->RemoveLayLinkShape(pFollow);
        pFollow->SetThirdPort(pNew, m_pNewLayOnLink);
        pNew->AddLayLinkShape(pFollow);
        if (pFollow->GetFromPort() && pFollow->GetToPort())
            pFollow->RelayoutPoints();
        pFollow->UpdateHardWay();
        pFollow->TrackUpdatePoints();
    }
    pNew->UpdateHardWay();
}

void CFOLinkEndActionBase::CopyEndsInto(CFOLinkEndActionBase* pOther, BOOL bSwap) const
{
    pOther->SetOldPort(bSwap ? m_pNewPort : m_pOldPort);
    pOther->SetNewPort(bSwap ? m_pOldPort : m_pNewPort);
    pOther->m_pOldThirdPort = bSwap ? m_pNewThirdPort : m_pOldThirdPort;
    pOther->m_pNewThirdPort = bSwap ? m_pOldThirdPort : m_pNewThirdPort;
    pOther->m_pOldLayOnLink = bSwap ? m_pNewLayOnLink : m_pOldLayOnLink;
    pOther->m_pNewLayOnLink = bSwap ? m_pOldLayOnLink : m_pNewLayOnLink;
    pOther->m_listLinks.RemoveAll();
    for (POSITION pos = m_listLinks.GetHeadPosition(); pos;)
        if (CFODrawShape* pFollow = m_listLinks.GetNext(pos))
            pOther->m_listLinks.AddTail(pFollow);
}

CFOSizePortAction::CFOSizePortAction(CFODataModel* pModel, CFODrawShape* pShape, int nIndex, CPoint ptOffset)
    : CFOLinkEndActionBase(pModel, pShape), m_nOldIndex(nIndex), m_nNewIndex(nIndex), m_ptNewPoint(ptOffset)
{
}

BOOL CFOSizePortAction::Execute()
{
    m_nOldIndex = m_nNewIndex;
    ChangeThirdPort();
    SetSaveUpdateRect(GetMaxPosition());
    ChangeEnd(m_nNewIndex == 0);
    if (!m_pModel || !m_pShape)
        return FALSE;
    const BOOL bResult = m_pModel->SizeShapeSpot2(m_pShape, m_nNewIndex, m_ptNewPoint);
    m_pShape->UpdateHardWay();
    return bResult;
}

CFOBaseAction* CFOSizePortAction::GetUndoAction() const
{
    CFOSizePortAction* pAction =
        new CFOSizePortAction(m_pModel, m_pShape, m_nOldIndex, CPoint(-m_ptNewPoint.x, -m_ptNewPoint.y));
    CopyEndsInto(pAction, TRUE);
    return pAction;
}

CFOBaseAction* CFOSizePortAction::GetRedoAction() const
{
    CFOSizePortAction* pAction = new CFOSizePortAction(m_pModel, m_pShape, m_nNewIndex, m_ptNewPoint);
    CopyEndsInto(pAction, FALSE);
    return pAction;
}

CFOBreakLinkAction::CFOBreakLinkAction(CFODataModel* pModel, CFODrawShape* pShape, int bFromEnd)
    : CFOLinkEndActionBase(pModel, pShape), m_bFromEnd(bFromEnd)
{
}

CFOBreakLinkAction::~CFOBreakLinkAction()
{
    m_listLinks.RemoveAll();
}

BOOL CFOBreakLinkAction::Execute()
{
    ChangeThirdPort();
    ChangeEnd(m_bFromEnd != 0);
    if (m_pShape)
        m_pShape->TrackUpdatePoints();
    SetSaveUpdateRect(GetMaxPosition());
    return TRUE;
}

CFOBaseAction* CFOBreakLinkAction::GetUndoAction() const
{
    CFOBreakLinkAction* pAction = new CFOBreakLinkAction(m_pModel, m_pShape, m_bFromEnd);
    CopyEndsInto(pAction, TRUE);
    return pAction;
}

CFOBaseAction* CFOBreakLinkAction::GetRedoAction() const
{
    CFOBreakLinkAction* pAction = new CFOBreakLinkAction(m_pModel, m_pShape, m_bFromEnd);
    CopyEndsInto(pAction, FALSE);
    return pAction;
}
