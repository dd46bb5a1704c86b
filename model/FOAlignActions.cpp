#include "model/FOAlignActions.h"

#include "model/CFODataModel.h"
#include "model/FOActionBases.h"
#include "model/FOMoveActions.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/core/CFODrawShapeSet.h"
#include "shapes/links/CFOLinkShape.h"

IMPLEMENT_DYNAMIC(CFOAlignAction, CFOActionMacro)
IMPLEMENT_DYNAMIC(CFOSpacingAction, CFOActionMacro)

namespace {

typedef CFOActionMacro::CActionList CAlignActList;

// The shapes of an align or spacing step and, for each, its move; a shape
// listed already is not added again.
void AlignActAddShape(CFODataModel* pModel, CFOTypedShapeObList<CFODrawShape*>& listShapes, CAlignActList& listActions,
                      CFODrawShape* pShape)
{
    if (!pShape || listShapes.Find(pShape))
        return;
    listShapes.AddTail(pShape);
    listActions.AddTail(new CFOMoveCompAction(pModel, pShape, CSize(0, 0)));
}

void AlignActAddShapes(CFODataModel* pModel, CFOTypedShapeObList<CFODrawShape*>& listShapes, CAlignActList& listActions,
                       CFODrawShapeSet& shapes)
{
    for (long i = 0; i < shapes.GetCount(); ++i)
        if (CFODrawShape* pShape = dynamic_cast<CFODrawShape*>(shapes.GetAt(i)))
            listActions.AddTail(new CFOMoveCompAction(pModel, pShape, CSize(0, 0)));
    for (long i = 0; i < shapes.GetCount(); ++i)
        if (CFODrawShape* pShape = dynamic_cast<CFODrawShape*>(shapes.GetAt(i)))
            listShapes.AddTail(pShape);
}

void AlignActAddShapes(CFODataModel* pModel, CFOTypedShapeObList<CFODrawShape*>& listShapes, CAlignActList& listActions,
                       CFOTypedShapeObList<CFODrawShape*>& shapes)
{
    for (POSITION pos = shapes.GetHeadPosition(); pos;)
        if (CFODrawShape* pShape = shapes.GetNext(pos))
            listActions.AddTail(new CFOMoveCompAction(pModel, pShape, CSize(0, 0)));
    listShapes.AddTail(&shapes);
}

CFOMoveCompAction* AlignActFindMove(const CAlignActList& list, CFODrawShape* pShape)
{
    for (POSITION pos = list.GetTailPosition(); pos;) {
        CFOMoveCompAction* pAction = dynamic_cast<CFOMoveCompAction*>(list.GetPrev(pos));
        if (pAction && pAction->GetShape() == pShape)
            return pAction;
    }
    return nullptr;
}

// The undo (from the tails) or redo (from the heads) of each listed move,
// with the shape of the same step.
void AlignActCopySteps(const CAlignActList& listActions, const CFOTypedShapeObList<CFODrawShape*>& listShapes,
                       CAlignActList& listOut, CFOTypedShapeObList<CFODrawShape*>& shapesOut, BOOL bUndo)
{
    POSITION posAction = bUndo ? listActions.GetTailPosition() : listActions.GetHeadPosition();
    POSITION posShape = bUndo ? listShapes.GetTailPosition() : listShapes.GetHeadPosition();
    while (posAction && posShape) {
        CFOBaseAction* pAction = bUndo ? listActions.GetPrev(posAction) : listActions.GetNext(posAction);
        CFODrawShape* pShape = bUndo ? listShapes.GetPrev(posShape) : listShapes.GetNext(posShape);
        if (!pAction)
            continue;
        listOut.AddTail(bUndo ? pAction->GetUndoAction() : pAction->GetRedoAction());
        shapesOut.AddTail(pShape);
    }
}

long AlignActHalf(long a, long b)
{
    return (a + b) / 2;
}

} // namespace

// ---- Align

CFOAlignAction::CFOAlignAction(CFODataModel* pModel)
    : CFOActionMacro(pModel), m_nAlignType(AlignNone), m_listShapes(10), m_pMainShape(nullptr)
{
}

CFOAlignAction::~CFOAlignAction()
{
    m_listShapes.RemoveAll();
}

void CFOAlignAction::AddShape(CFODrawShape* pShape)
{
    AlignActAddShape(m_pModel, m_listShapes, m_listAction, pShape);
}

void CFOAlignAction::AddShapes(CFODrawShapeSet& shapes)
{
    AlignActAddShapes(m_pModel, m_listShapes, m_listAction, shapes);
}

void CFOAlignAction::AddShapes(CFOTypedShapeObList<CFODrawShape*>& shapes)
{
    AlignActAddShapes(m_pModel, m_listShapes, m_listAction, shapes);
}

CFOMoveCompAction* CFOAlignAction::FindMoveAction(CFODrawShape* pShape) const
{
    return AlignActFindMove(m_listAction, pShape);
}

BOOL CFOAlignAction::Execute()
{
    SetSaveUpdateRect(GetMaxPosition());
    if (m_listShapes.IsEmpty())
        return TRUE;
    if (m_pMainShape) {
        const FOPRect m = m_pMainShape->GetSnapRect();
        const long cx = AlignActHalf(m.left, m.right), cy = AlignActHalf(m.top, m.bottom);
        for (POSITION pos = m_listShapes.GetTailPosition(); pos;) {
            CFODrawShape* pShape = m_listShapes.GetPrev(pos);
            if (!pShape || dynamic_cast<CFOLinkShape*>(pShape))
                continue;
            CFOMoveCompAction* pMove = FindMoveAction(pShape);
            if (!pMove)
                continue;
            CSize sz = pMove->GetCurrentSize();
            const FOPRect r = pShape->GetSnapRect();
            switch (m_nAlignType) {
            case AlignTop:
                sz = CSize(0, m.top - r.top);
                break;
            case AlignMiddle:
                sz = CSize(0, cy - AlignActHalf(r.top, r.bottom));
                break;
            case AlignBottom:
                sz = CSize(0, m.bottom - r.bottom);
                break;
            case AlignLeft:
                sz = CSize(m.left - r.left, 0);
                break;
            case AlignCenter:
                sz = CSize(cx - AlignActHalf(r.left, r.right), 0);
                break;
            case AlignRight:
                sz = CSize(m.right - r.right, 0);
                break;
            default:
                break;
            }
            if (sz.cx != 0 || sz.cy != 0)
                pMove->SetCurrentSize(sz);
        }
    }
    CFOActionMacro::Execute();
    return TRUE;
}

void CFOAlignAction::CopyStepsInto(CFOAlignAction* pCopy, BOOL bUndo) const
{
    AlignActCopySteps(m_listAction, m_listShapes, pCopy->m_listAction, pCopy->m_listShapes, bUndo);
    pCopy->SetMainShape(m_pMainShape);
}

CFOBaseAction* CFOAlignAction::GetUndoAction() const
{
    CFOAlignAction* pCopy = new CFOAlignAction(m_pModel);
    CopyStepsInto(pCopy, TRUE);
    return pCopy;
}

CFOBaseAction* CFOAlignAction::GetRedoAction() const
{
    CFOAlignAction* pCopy = new CFOAlignAction(m_pModel);
    CopyStepsInto(pCopy, FALSE);
    return pCopy;
}

void CFOAlignAction::Sprint(CString& strText) const
{
    switch (m_nAlignType) {
    case AlignTop:
        strText = "Align top";
        break;
    case AlignMiddle:
        strText = "Align middle";
        break;
    case AlignBottom:
        strText = "Align bottom";
        break;
    case AlignLeft:
        strText = "Align left";
        break;
    case AlignCenter:
        strText = "Align center";
        break;
    case AlignRight:
        strText = "Align right";
        break;
    default:
        strText = "*Unknown Action";
        break;
    }
}

CRect CFOAlignAction::GetMaxPosition()
{
    return FOActionShapesArea(m_pModel, m_listShapes, TRUE, FALSE);
}

// ---- Spacing

CFOSpacingAction::CFOSpacingAction(CFODataModel* pModel)
    : CFOActionMacro(pModel), m_nSpacingType(SpacingNone), m_listShapes(10)
{
}

CFOSpacingAction::~CFOSpacingAction()
{
    m_listShapes.RemoveAll();
}

void CFOSpacingAction::AddShape(CFODrawShape* pShape)
{
    AlignActAddShape(m_pModel, m_listShapes, m_listAction, pShape);
}

void CFOSpacingAction::AddShapes(CFODrawShapeSet& shapes)
{
    AlignActAddShapes(m_pModel, m_listShapes, m_listAction, shapes);
}

void CFOSpacingAction::AddShapes(CFOTypedShapeObList<CFODrawShape*>& shapes)
{
    AlignActAddShapes(m_pModel, m_listShapes, m_listAction, shapes);
}

CFOMoveCompAction* CFOSpacingAction::FindMoveAction(CFODrawShape* pShape) const
{
    return AlignActFindMove(m_listAction, pShape);
}

CFODrawShape* CFOSpacingAction::GetMainShape() const
{
    for (POSITION pos = m_listShapes.GetHeadPosition(); pos;) {
        CFODrawShape* pShape = m_listShapes.GetNext(pos);
        if (pShape && pShape->IsMainObj())
            return pShape;
    }
    return nullptr;
}

void CFOSpacingAction::OrderHorShapes(CArray<CFODrawShape*, CFODrawShape*>& arShapes)
{
    const int n = arShapes.GetSize();
    for (int nPass = 0; nPass < n; ++nPass)
        for (int j = 0; j + 1 < n; ++j) {
            const FOPRect a = arShapes[j]->GetSnapRect(), b = arShapes[j + 1]->GetSnapRect();
            if (AlignActHalf(a.left, a.right) > AlignActHalf(b.left, b.right)) {
                CFODrawShape* p = arShapes[j];
                arShapes[j] = arShapes[j + 1];
                arShapes[j + 1] = p;
            }
        }
}

void CFOSpacingAction::OrderVerShapes(CArray<CFODrawShape*, CFODrawShape*>& arShapes)
{
    const int n = arShapes.GetSize();
    for (int nPass = 0; nPass < n; ++nPass)
        for (int j = 0; j + 1 < n; ++j) {
            const FOPRect a = arShapes[j]->GetSnapRect(), b = arShapes[j + 1]->GetSnapRect();
            if (AlignActHalf(a.top, a.bottom) > AlignActHalf(b.top, b.bottom)) {
                CFODrawShape* p = arShapes[j];
                arShapes[j] = arShapes[j + 1];
                arShapes[j + 1] = p;
            }
        }
}

void CFOSpacingAction::SpaceShapes(BOOL bAcross)
{
    CArray<CFODrawShape*, CFODrawShape*> ar;
    for (POSITION pos = m_listShapes.GetHeadPosition(); pos;)
        if (CFODrawShape* pShape = m_listShapes.GetNext(pos)) {
            pShape->AddRef();
            ar.Add(pShape);
        }
    if (bAcross)
        OrderHorShapes(ar);
    else
        OrderVerShapes(ar);
    const int n = ar.GetSize();
    if (n >= 2) {
        long nSum = 0;
        for (int i = 0; i + 1 < n; ++i) {
            const FOPRect a = ar[i]->GetSnapRect(), b = ar[i + 1]->GetSnapRect();
            nSum += bAcross ? b.left - a.right : b.top - a.bottom;
        }
        const long nGap = nSum / (n - 1);
        const FOPRect r0 = ar[0]->GetSnapRect();
        long nEdge = bAcross ? r0.right : r0.bottom;
        for (int i = 1; i < n; ++i) {
            CFOMoveCompAction* pMove = FindMoveAction(ar[i]);
            if (!pMove)
                continue;
            const FOPRect r = ar[i]->GetSnapRect();
            const long d = nEdge + nGap - (bAcross ? r.left : r.top);
            if (d != 0)
                pMove->SetCurrentSize(bAcross ? CSize(d, 0) : CSize(0, d));
            nEdge = (bAcross ? r.right : r.bottom) + d;
        }
    }
    for (int i = 0; i < n; ++i)
        ar[i]->Release();
}

BOOL CFOSpacingAction::Execute()
{
    SetSaveUpdateRect(GetMaxPosition());
    if (m_listShapes.GetCount() < 3)
        return TRUE;
    if (m_nSpacingType == SpacingAcross || m_nSpacingType == SpacingDown)
        SpaceShapes(m_nSpacingType == SpacingAcross);
    CFOActionMacro::Execute();
    return TRUE;
}

void CFOSpacingAction::CopyStepsInto(CFOSpacingAction* pCopy, BOOL bUndo) const
{
    AlignActCopySteps(m_listAction, m_listShapes, pCopy->m_listAction, pCopy->m_listShapes, bUndo);
}

CFOBaseAction* CFOSpacingAction::GetUndoAction() const
{
    CFOSpacingAction* pCopy = new CFOSpacingAction(m_pModel);
    CopyStepsInto(pCopy, TRUE);
    return pCopy;
}

CFOBaseAction* CFOSpacingAction::GetRedoAction() const
{
    CFOSpacingAction* pCopy = new CFOSpacingAction(m_pModel);
    CopyStepsInto(pCopy, FALSE);
    return pCopy;
}

void CFOSpacingAction::Sprint(CString& strText) const
{
    switch (int(m_nSpacingType)) {
    case SpacingAcross:
        strText = "Spacing Across";
        break;
    case SpacingDown:
        strText = "Spacing Down";
        break;
    case SpacingNone:
        strText = "*Unknown Action";
        break;
    default:
        strText = "None";
        break;
    }
}

CRect CFOSpacingAction::GetMaxPosition()
{
    return FOActionShapesArea(m_pModel, m_listShapes, TRUE, FALSE);
}
