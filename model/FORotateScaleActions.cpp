#include "model/FORotateScaleActions.h"

#include "model/CFODataModel.h"
#include "model/FOActionBases.h"
#include "model/FOActionIds.h"
#include "render/CFODrawHelper.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/core/CFODrawShapeSet.h"
#include "shapes/links/CFOLinkShape.h"

IMPLEMENT_DYNAMIC(CFORotateExtendAction, CFOAction)
IMPLEMENT_DYNAMIC(CFOScaleExtendAction, CFOAction)
IMPLEMENT_DYNAMIC(CFORotateAction, CFOActionMacro)
IMPLEMENT_DYNAMIC(CFOScaleAction, CFOActionMacro)
IMPLEMENT_DYNAMIC(CFONewRotateAction, CFOAction)
IMPLEMENT_DYNAMIC(CFONewScaleAction, CFOAction)

typedef CFOTypedShapeObList<CFODrawShape*> CFORotateShapeList;

namespace {

// The handle an undo resize uses. A flip moves the fixed point to the other
// side of the shape, so the handle is mirrored along each axis whose
// reciprocal factor is negative; the centre and unknown values stay.
FO_CONTROL_HANDLE UndoScaleHandle(FO_CONTROL_HANDLE nHandle, double dRX, double dRY)
{
    const int n = int(nHandle);
    if (n < 0 || n > 7)
        return nHandle;
    const BOOL bFlipX = dRX < 0.0, bFlipY = dRY < 0.0;
    if (bFlipX && bFlipY)
        return FO_CONTROL_HANDLE((n + 4) % 8);
    if (bFlipX) {
        static const int kAcross[8] = {2, 1, 0, 7, 6, 5, 4, 3};
        return FO_CONTROL_HANDLE(kAcross[n]);
    }
    if (bFlipY) {
        static const int kDown[8] = {6, 5, 4, 3, 2, 1, 0, 7};
        return FO_CONTROL_HANDLE(kDown[n]);
    }
    return nHandle;
}

// The union of the listed shapes' snap rectangles from the first on; empty
// for an empty list.
CRect UnionOfSnapRects(const CFORotateShapeList& list)
{
    CRect rcAll(0, 0, 0, 0);
    BOOL bFirst = TRUE;
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        CFODrawShape* pShape = list.GetNext(pos);
        if (!pShape)
            continue;
        const CRect rc(pShape->GetSnapRect());
        rcAll = bFirst ? rc : CFODrawHelper::GetMaxRectExt(rcAll, rc);
        bFirst = FALSE;
    }
    return rcAll;
}

void CopyRotateScaleShapes(CFORotateShapeList& to, const CFORotateShapeList& from)
{
    for (POSITION pos = from.GetHeadPosition(); pos;)
        to.AddTail(from.GetNext(pos));
}

// The undo (or redo) macro of a rotate or scale macro: its action list and
// shape list walked together from the tails (or the heads), until either
// runs out.
template <class Macro>
Macro* RotateScaleInverseMacro(CFODataModel* pModel, const CFOBaseActionMacro::CActionList& actions,
                               const CFORotateShapeList& shapes, BOOL bUndo)
{
    Macro* pMacro = new Macro(pModel);
    POSITION posAction = bUndo ? actions.GetTailPosition() : actions.GetHeadPosition();
    POSITION posShape = bUndo ? shapes.GetTailPosition() : shapes.GetHeadPosition();
    while (posAction && posShape) {
        CFOBaseAction* pAction = bUndo ? actions.GetPrev(posAction) : actions.GetNext(posAction);
        CFODrawShape* pShape = bUndo ? shapes.GetPrev(posShape) : shapes.GetNext(posShape);
        if (!pAction)
            continue;
        pMacro->GetActionList()->AddTail(bUndo ? pAction->GetUndoAction() : pAction->GetRedoAction());
        pMacro->GetShapeList()->AddTail(pShape);
    }
    return pMacro;
}

} // namespace

// ---- One shape

CFORotateExtendAction::CFORotateExtendAction(CFODataModel* pModel, CFODrawShape* pShape, int nAngle)
    : CFOAction(pModel), m_pShape(nullptr), m_nAngle(nAngle), m_dRotateX(0.0), m_dRotateY(0.0)
{
    FOActionHoldShape(m_pShape, pShape);
}

CFORotateExtendAction::~CFORotateExtendAction()
{
    FOActionDropShape(m_pShape);
}

void CFORotateExtendAction::SetShape(CFODrawShape* pShape)
{
    FOActionHoldShape(m_pShape, pShape);
}

BOOL CFORotateExtendAction::Execute()
{
    SetSaveUpdateRect(GetMaxPosition());
    if (!m_pModel || !m_pShape)
        return FALSE;
    return m_pModel->RotateShape(m_pShape, m_dRotateX, m_dRotateY, m_nAngle);
}

CFOBaseAction* CFORotateExtendAction::GetUndoAction() const
{
    CFORotateExtendAction* pAction = new CFORotateExtendAction(m_pModel, m_pShape, -m_nAngle);
    pAction->SetRotatePoint(m_dRotateX, m_dRotateY);
    return pAction;
}

CFOBaseAction* CFORotateExtendAction::GetRedoAction() const
{
    CFORotateExtendAction* pAction = new CFORotateExtendAction(m_pModel, m_pShape, m_nAngle);
    pAction->SetRotatePoint(m_dRotateX, m_dRotateY);
    return pAction;
}

void CFORotateExtendAction::Sprint(CString& strText) const
{
    strText = FOGetActionText(m_nID);
}

CRect CFORotateExtendAction::GetMaxPosition()
{
    return FOActionShapeArea(m_pModel, m_pShape, TRUE);
}

CFOScaleExtendAction::CFOScaleExtendAction(CFODataModel* pModel, CFODrawShape* pShape, double dScaleX,
                                           double dScaleY, FO_CONTROL_HANDLE nHandle)
    : CFOAction(pModel), m_pShape(nullptr), m_dScaleX(dScaleX), m_dScaleY(dScaleY), m_nHandle(nHandle)
{
    FOActionHoldShape(m_pShape, pShape);
}

CFOScaleExtendAction::~CFOScaleExtendAction()
{
    FOActionDropShape(m_pShape);
}

void CFOScaleExtendAction::SetShape(CFODrawShape* pShape)
{
    FOActionHoldShape(m_pShape, pShape);
}

BOOL CFOScaleExtendAction::Execute()
{
    SetSaveUpdateRect(GetMaxPosition());
    if (!m_pModel || !m_pShape)
        return FALSE;
    return m_pModel->ScaleShape(m_pShape, m_dScaleX, m_dScaleY, m_nHandle);
}

CFOBaseAction* CFOScaleExtendAction::GetUndoAction() const
{
    const double dRX = 1.0 / m_dScaleX, dRY = 1.0 / m_dScaleY;
    return new CFOScaleExtendAction(m_pModel, m_pShape, dRX, dRY, UndoScaleHandle(m_nHandle, dRX, dRY));
}

CFOBaseAction* CFOScaleExtendAction::GetRedoAction() const
{
    return new CFOScaleExtendAction(m_pModel, m_pShape, m_dScaleX, m_dScaleY, m_nHandle);
}

void CFOScaleExtendAction::Sprint(CString& strText) const
{
    strText = FOGetActionText(m_nID);
}

CRect CFOScaleExtendAction::GetMaxPosition()
{
    return FOActionShapeArea(m_pModel, m_pShape, TRUE);
}

// ---- Macros

CFORotateAction::CFORotateAction(CFODataModel* pModel) : CFOActionMacro(pModel), m_listShapes(10) {}

CFORotateAction::~CFORotateAction()
{
    m_listShapes.RemoveAll();
}

void CFORotateAction::AddShapes(CShapeList& shapes, int nAngle)
{
    for (POSITION pos = shapes.GetHeadPosition(); pos;) {
        CFODrawShape* pShape = shapes.GetNext(pos);
        if (!pShape || pShape->IsKindOf(RUNTIME_CLASS(CFOLinkShape)))
            continue;
        CFORotateExtendAction* pAction = new CFORotateExtendAction(m_pModel, pShape, nAngle);
        double dX = 0.0, dY = 0.0;
        pShape->GetRotateCenter(dX, dY);
        pAction->SetRotatePoint(dX, dY);
        m_listAction.AddTail(pAction);
    }
    for (POSITION pos = shapes.GetHeadPosition(); pos;)
        if (CFODrawShape* pShape = shapes.GetNext(pos))
            m_listShapes.AddTail(pShape);
}

BOOL CFORotateAction::Execute()
{
    SetSaveUpdateRect(GetMaxPosition());
    if (!m_listShapes.IsEmpty())
        CFOActionMacro::Execute();
    return TRUE;
}

CFOBaseAction* CFORotateAction::GetUndoAction() const
{
    return RotateScaleInverseMacro<CFORotateAction>(m_pModel, m_listAction, m_listShapes, TRUE);
}

CFOBaseAction* CFORotateAction::GetRedoAction() const
{
    return RotateScaleInverseMacro<CFORotateAction>(m_pModel, m_listAction, m_listShapes, FALSE);
}

void CFORotateAction::Sprint(CString& strText) const
{
    strText = FOGetActionText(m_nID);
}

CRect CFORotateAction::GetMaxPosition()
{
    return FOActionShapesArea(m_pModel, m_listShapes, TRUE);
}

CFOScaleAction::CFOScaleAction(CFODataModel* pModel) : CFOActionMacro(pModel), m_listShapes(10) {}

CFOScaleAction::~CFOScaleAction()
{
    m_listShapes.RemoveAll();
}

void CFOScaleAction::AddShapes(CFODrawShapeSet& shapes, double dScaleX, double dScaleY, FO_CONTROL_HANDLE nHandle)
{
    for (int i = 0; i < shapes.GetCount(); ++i) {
        CFODrawShape* pShape = dynamic_cast<CFODrawShape*>(shapes.GetAt(i));
        if (!pShape || pShape->IsKindOf(RUNTIME_CLASS(CFOLinkShape)))
            continue;
        m_listAction.AddTail(new CFOScaleExtendAction(m_pModel, pShape, dScaleX, dScaleY, nHandle));
    }
    for (int i = 0; i < shapes.GetCount(); ++i)
        if (CFODrawShape* pShape = dynamic_cast<CFODrawShape*>(shapes.GetAt(i)))
            m_listShapes.AddTail(pShape);
}

void CFOScaleAction::AddShapes(CShapeList& shapes, double dScaleX, double dScaleY, FO_CONTROL_HANDLE nHandle)
{
    for (POSITION pos = shapes.GetHeadPosition(); pos;) {
        CFODrawShape* pShape = shapes.GetNext(pos);
        if (!pShape || pShape->IsKindOf(RUNTIME_CLASS(CFOLinkShape)))
            continue;
        m_listAction.AddTail(new CFOScaleExtendAction(m_pModel, pShape, dScaleX, dScaleY, nHandle));
    }
    for (POSITION pos = shapes.GetHeadPosition(); pos;)
        if (CFODrawShape* pShape = shapes.GetNext(pos))
            m_listShapes.AddTail(pShape);
}

BOOL CFOScaleAction::Execute()
{
    SetSaveUpdateRect(GetMaxPosition());
    if (!m_listShapes.IsEmpty())
        CFOActionMacro::Execute();
    return TRUE;
}

CFOBaseAction* CFOScaleAction::GetUndoAction() const
{
    return RotateScaleInverseMacro<CFOScaleAction>(m_pModel, m_listAction, m_listShapes, TRUE);
}

CFOBaseAction* CFOScaleAction::GetRedoAction() const
{
    return RotateScaleInverseMacro<CFOScaleAction>(m_pModel, m_listAction, m_listShapes, FALSE);
}

void CFOScaleAction::Sprint(CString& strText) const
{
    strText = FOGetActionText(m_nID);
}

CRect CFOScaleAction::GetMaxPosition()
{
    return FOActionShapesArea(m_pModel, m_listShapes, TRUE);
}

// ---- Lists as one block

CFONewRotateAction::CFONewRotateAction(CFODataModel* pModel, const CShapeList& listShapes,
                                       const CShapeList& listUpdateShapes, const double& dCenterX,
                                       const double& dCenterY, const int& nAngle)
    : CFOAction(pModel), m_listShapes(10), m_listUpdateShapes(10), m_dCenterX(dCenterX), m_dCenterY(dCenterY),
      m_nAngle(nAngle)
{
    CopyRotateScaleShapes(m_listShapes, listShapes);
    CopyRotateScaleShapes(m_listUpdateShapes, listUpdateShapes);
}

CFONewRotateAction::~CFONewRotateAction()
{
    m_listShapes.RemoveAll();
    m_listUpdateShapes.RemoveAll();
}

BOOL CFONewRotateAction::Execute()
{
    SetSaveUpdateRect(GetMaxPosition());
    if (m_listShapes.IsEmpty() || !m_pModel)
        return 0;
    return m_pModel->RotateShapeExt(m_listShapes, m_listUpdateShapes, m_dCenterX, m_dCenterY, m_nAngle);
}

CFOBaseAction* CFONewRotateAction::GetUndoAction() const
{
    return new CFONewRotateAction(m_pModel, m_listShapes, m_listUpdateShapes, m_dCenterX, m_dCenterY, -m_nAngle);
}

CFOBaseAction* CFONewRotateAction::GetRedoAction() const
{
    return new CFONewRotateAction(m_pModel, m_listShapes, m_listUpdateShapes, m_dCenterX, m_dCenterY, m_nAngle);
}

void CFONewRotateAction::Sprint(CString& strText) const
{
    strText = FOGetActionText(m_nID);
}

CRect CFONewRotateAction::GetMaxPosition()
{
    return FOActionShapesArea(m_pModel, m_listUpdateShapes, TRUE);
}

CRect CFONewRotateAction::GetTotalSnapRect()
{
    return UnionOfSnapRects(m_listUpdateShapes);
}

CFONewScaleAction::CFONewScaleAction(CFODataModel* pModel, const CShapeList& listShapes, double dScaleX,
                                     double dScaleY, const CRect& rcTotal, FO_CONTROL_HANDLE nHandle)
    : CFOAction(pModel), m_listShapes(10), m_dScaleX(dScaleX), m_dScaleY(dScaleY), m_nHandle(nHandle),
      m_rcTotal(rcTotal)
{
    CopyRotateScaleShapes(m_listShapes, listShapes);
}

CFONewScaleAction::~CFONewScaleAction()
{
    m_listShapes.RemoveAll();
}

BOOL CFONewScaleAction::Execute()
{
    SetSaveUpdateRect(GetMaxPosition());
    if (m_listShapes.IsEmpty() || !m_pModel)
        return 0;
    m_rcTotal = GetTotalSnapRect();
    m_rcTotal.NormalizeRect();
    const CPoint pt = CFODrawHelper::GetControlPoint(m_rcTotal, int(m_nHandle));
    return m_pModel->ScaleShapeExt(m_listShapes, double(pt.x), double(pt.y), m_dScaleX, m_dScaleY);
}

CFOBaseAction* CFONewScaleAction::GetUndoAction() const
{
    const double dRX = 1.0 / m_dScaleX, dRY = 1.0 / m_dScaleY;
    return new CFONewScaleAction(m_pModel, m_listShapes, dRX, dRY, m_rcTotal, UndoScaleHandle(m_nHandle, dRX, dRY));
}

CFOBaseAction* CFONewScaleAction::GetRedoAction() const
{
    return new CFONewScaleAction(m_pModel, m_listShapes, m_dScaleX, m_dScaleY, m_rcTotal, m_nHandle);
}

void CFONewScaleAction::Sprint(CString& strText) const
{
    strText = FOGetActionText(m_nID);
}

CRect CFONewScaleAction::GetMaxPosition()
{
    return FOActionShapesArea(m_pModel, m_listShapes, TRUE);
}

CRect CFONewScaleAction::GetTotalSnapRect()
{
    return UnionOfSnapRects(m_listShapes);
}
