#include "model/FOMoveActions.h"

#include "model/CFODataModel.h"
#include "model/FOActionBases.h"
#include "model/FOActionIds.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/core/CFODrawShapeSet.h"

IMPLEMENT_DYNAMIC(CFOMoveAnchorAction, CFOAction)
IMPLEMENT_DYNAMIC(CFOMoveExtAnchorAction, CFOAction)
IMPLEMENT_DYNAMIC(CFOMoveThirdAnchorAction, CFOAction)
IMPLEMENT_DYNAMIC(CFOMoveFourAnchorAction, CFOAction)
IMPLEMENT_DYNAMIC(CFOMoveFiveAnchorAction, CFOAction)
IMPLEMENT_DYNAMIC(CFOMoveCenterAnchorAction, CFOAction)
IMPLEMENT_DYNAMIC(CFOMoveTextAnchorAction, CFOAction)
IMPLEMENT_DYNAMIC(CFOMoveUserAnchorAction, CFOAction)
IMPLEMENT_DYNAMIC(CFOMoveVisioHandleAction, CFOAction)
IMPLEMENT_DYNAMIC(CFOMoveCompAction, CFOAction)
IMPLEMENT_DYNAMIC(CFOMoveCompsAction, CFOAction)
IMPLEMENT_DYNAMIC(CFOPositionShapeAction, CFOAction)

// ---- Point drags

// What every point drag shares beside its constructor, Execute and its
// inverse.
#define FO_IMPLEMENT_POINT_DRAG_COMMON(class_name)                                                              \
    class_name::~class_name()                                                                                   \
    {                                                                                                           \
        FOActionDropShape(m_pShape);                                                                            \
    }                                                                                                           \
    void class_name::SetShape(CFODrawShape* pShape)                                                             \
    {                                                                                                           \
        FOActionHoldShape(m_pShape, pShape);                                                                    \
    }                                                                                                           \
    void class_name::Sprint(CString& strText) const                                                             \
    {                                                                                                           \
        strText = FOGetActionText(m_nID);                                                                       \
    }                                                                                                           \
    CRect class_name::GetMaxPosition()                                                                          \
    {                                                                                                           \
        return FOActionShapeArea(m_pModel, m_pShape, TRUE);                                                     \
    }

#define FO_IMPLEMENT_ANCHOR_ACTION(class_name, model_call)                                                      \
    class_name::class_name(CFODataModel* pModel, CFODrawShape* pShape, CPoint ptOffset)                         \
        : CFOAction(pModel), m_pShape(nullptr), m_ptNewPoint(ptOffset)                                          \
    {                                                                                                           \
        FOActionHoldShape(m_pShape, pShape);                                                                    \
    }                                                                                                           \
    BOOL class_name::Execute()                                                                                  \
    {                                                                                                           \
        SetSaveUpdateRect(GetMaxPosition());                                                                    \
        if (!m_pModel || !m_pShape)                                                                             \
            return FALSE;                                                                                       \
        return m_pModel->model_call(m_pShape, m_ptNewPoint);                                                    \
    }                                                                                                           \
    CFOBaseAction* class_name::GetUndoAction() const                                                            \
    {                                                                                                           \
        return new class_name(m_pModel, m_pShape, CPoint(-m_ptNewPoint.x, -m_ptNewPoint.y));                    \
    }                                                                                                           \
    CFOBaseAction* class_name::GetRedoAction() const                                                            \
    {                                                                                                           \
        return new class_name(m_pModel, m_pShape, m_ptNewPoint);                                                \
    }                                                                                                           \
    FO_IMPLEMENT_POINT_DRAG_COMMON(class_name)

FO_IMPLEMENT_ANCHOR_ACTION(CFOMoveAnchorAction, SizeShapeAnchor)
FO_IMPLEMENT_ANCHOR_ACTION(CFOMoveExtAnchorAction, SizeShapeExtAnchor)
FO_IMPLEMENT_ANCHOR_ACTION(CFOMoveThirdAnchorAction, SizeShapeThirdAnchor)
FO_IMPLEMENT_ANCHOR_ACTION(CFOMoveFourAnchorAction, SizeShapeFourAnchor)
FO_IMPLEMENT_ANCHOR_ACTION(CFOMoveFiveAnchorAction, SizeShapeFiveAnchor)
FO_IMPLEMENT_ANCHOR_ACTION(CFOMoveCenterAnchorAction, SizeShapeCenterAnchor)
FO_IMPLEMENT_ANCHOR_ACTION(CFOMoveTextAnchorAction, SizeShapeTextAnchor)

#undef FO_IMPLEMENT_ANCHOR_ACTION

CFOMoveUserAnchorAction::CFOMoveUserAnchorAction(CFODataModel* pModel, CFODrawShape* pShape, const int& nIndex,
                                                 CPoint ptOffset)
    : CFOAction(pModel), m_pShape(nullptr), m_ptNewPoint(ptOffset), m_nPtIndex(nIndex)
{
    FOActionHoldShape(m_pShape, pShape);
}

BOOL CFOMoveUserAnchorAction::Execute()
{
    SetSaveUpdateRect(GetMaxPosition());
    if (!m_pModel || !m_pShape)
        return FALSE;
    return m_pModel->SizeShapeUserAnchor(m_pShape, m_nPtIndex, m_ptNewPoint);
}

CFOBaseAction* CFOMoveUserAnchorAction::GetUndoAction() const
{
    return new CFOMoveUserAnchorAction(m_pModel, m_pShape, m_nPtIndex, CPoint(-m_ptNewPoint.x, -m_ptNewPoint.y));
}

CFOBaseAction* CFOMoveUserAnchorAction::GetRedoAction() const
{
    return new CFOMoveUserAnchorAction(m_pModel, m_pShape, m_nPtIndex, m_ptNewPoint);
}

FO_IMPLEMENT_POINT_DRAG_COMMON(CFOMoveUserAnchorAction)

CFOMoveVisioHandleAction::CFOMoveVisioHandleAction(CFODataModel* pModel, CFODrawShape* pShape, CPoint ptOffset,
                                                   int nHandle)
    : CFOAction(pModel), m_pShape(nullptr), m_ptNewPoint(ptOffset), m_nFrameHandle(nHandle)
{
    FOActionHoldShape(m_pShape, pShape);
}

BOOL CFOMoveVisioHandleAction::Execute()
{
    SetSaveUpdateRect(GetMaxPosition());
    if (!m_pModel || !m_pShape)
        return FALSE;
    return m_pModel->ScaleVisioShape(m_pShape, m_ptNewPoint, m_nFrameHandle);
}

CFOBaseAction* CFOMoveVisioHandleAction::GetUndoAction() const
{
    return new CFOMoveVisioHandleAction(m_pModel, m_pShape, CPoint(-m_ptNewPoint.x, -m_ptNewPoint.y),
                                        m_nFrameHandle);
}

CFOBaseAction* CFOMoveVisioHandleAction::GetRedoAction() const
{
    return new CFOMoveVisioHandleAction(m_pModel, m_pShape, m_ptNewPoint, m_nFrameHandle);
}

FO_IMPLEMENT_POINT_DRAG_COMMON(CFOMoveVisioHandleAction)

#undef FO_IMPLEMENT_POINT_DRAG_COMMON

// ---- One shape

CFOMoveCompAction::CFOMoveCompAction(CFODataModel* pModel, CFODrawShape* pShape, CSize szOffset)
    : CFOAction(pModel), m_pShape(nullptr), m_szCurrent(szOffset)
{
    FOActionHoldShape(m_pShape, pShape);
}

CFOMoveCompAction::~CFOMoveCompAction()
{
    FOActionDropShape(m_pShape);
}

void CFOMoveCompAction::SetShape(CFODrawShape* pShape)
{
    FOActionHoldShape(m_pShape, pShape);
}

BOOL CFOMoveCompAction::Execute()
{
    SetSaveUpdateRect(GetMaxPosition());
    if (!m_pModel || !m_pShape)
        return FALSE;
    return m_pModel->MoveShape(m_pShape, m_szCurrent);
}

CFOBaseAction* CFOMoveCompAction::GetUndoAction() const
{
    return new CFOMoveCompAction(m_pModel, m_pShape, CSize(-m_szCurrent.cx, -m_szCurrent.cy));
}

CFOBaseAction* CFOMoveCompAction::GetRedoAction() const
{
    return new CFOMoveCompAction(m_pModel, m_pShape, m_szCurrent);
}

void CFOMoveCompAction::Sprint(CString& strText) const
{
    strText = FOGetActionText(m_nID);
}

CRect CFOMoveCompAction::GetMaxPosition()
{
    return FOActionShapeArea(m_pModel, m_pShape, TRUE);
}

// ---- A list of shapes

CFOMoveCompsAction::CFOMoveCompsAction(CFODataModel* pModel, const CShapeList& listShapes, CSize szOffset)
    : CFOAction(pModel), m_listShapes(listShapes.GetCount() > 0 ? int(listShapes.GetCount()) : 1),
      m_szOffset(szOffset)
{
    for (POSITION pos = listShapes.GetHeadPosition(); pos;)
        m_listShapes.AddTail(listShapes.GetNext(pos));
}

CFOMoveCompsAction::~CFOMoveCompsAction()
{
    m_listShapes.RemoveAll();
}

void CFOMoveCompsAction::AddShape(CFODrawShape* pShape)
{
    if (pShape && !m_listShapes.Find(pShape))
        m_listShapes.AddTail(pShape);
}

void CFOMoveCompsAction::AddShapes(CFODrawShapeSet& shapes)
{
    for (int i = 0; i < shapes.GetCount(); ++i)
        if (CFODrawShape* pShape = dynamic_cast<CFODrawShape*>(shapes.GetAt(i)))
            m_listShapes.AddTail(pShape);
}

void CFOMoveCompsAction::AddShapes(CShapeList& shapes)
{
    for (POSITION pos = shapes.GetHeadPosition(); pos;)
        if (CFODrawShape* pShape = shapes.GetNext(pos))
            m_listShapes.AddTail(pShape);
}

void CFOMoveCompsAction::RemoveShape(CFODrawShape* pShape)
{
    if (POSITION pos = pShape ? m_listShapes.Find(pShape) : nullptr)
        m_listShapes.RemoveAt(pos);
}

BOOL CFOMoveCompsAction::Execute()
{
    SetSaveUpdateRect(GetMaxPosition());
    if (!m_pModel)
        return FALSE;
    int dx = m_szOffset.cx, dy = m_szOffset.cy;
    m_pModel->ValidMoveShape(&m_listShapes, dx, dy);
    m_szOffset = CSize(dx, dy);
    return m_pModel->MoveShapes(m_listShapes, m_szOffset);
}

CFOBaseAction* CFOMoveCompsAction::GetUndoAction() const
{
    return new CFOMoveCompsAction(m_pModel, m_listShapes, CSize(-m_szOffset.cx, -m_szOffset.cy));
}

CFOBaseAction* CFOMoveCompsAction::GetRedoAction() const
{
    return new CFOMoveCompsAction(m_pModel, m_listShapes, m_szOffset);
}

void CFOMoveCompsAction::Sprint(CString& strText) const
{
    strText = FOGetActionText(m_nID);
}

CRect CFOMoveCompsAction::GetMaxPosition()
{
    return FOActionShapesArea(m_pModel, m_listShapes, TRUE);
}

// ---- Into a rectangle

CFOPositionShapeAction::CFOPositionShapeAction(CFODataModel* pModel, CFODrawShape* pShape, const CRect& rcNew)
    : CFOAction(pModel), m_pShape(nullptr), m_rcNew(rcNew), m_rcOld(rcNew)
{
    FOActionHoldShape(m_pShape, pShape);
}

CFOPositionShapeAction::~CFOPositionShapeAction()
{
    FOActionDropShape(m_pShape);
}

void CFOPositionShapeAction::SetShape(CFODrawShape* pShape)
{
    FOActionHoldShape(m_pShape, pShape);
}

BOOL CFOPositionShapeAction::Execute()
{
    SetSaveUpdateRect(GetMaxPosition());
    if (!m_pShape)
        return FALSE;
    m_rcOld = CRect(m_pShape->GetSnapRect());
    m_pShape->PositionShape(m_rcNew);
    m_pShape->UpdateHardWay();
    return TRUE;
}

CFOBaseAction* CFOPositionShapeAction::GetUndoAction() const
{
    return new CFOPositionShapeAction(m_pModel, m_pShape, m_rcOld);
}

CFOBaseAction* CFOPositionShapeAction::GetRedoAction() const
{
    return new CFOPositionShapeAction(m_pModel, m_pShape, m_rcNew);
}

void CFOPositionShapeAction::Sprint(CString& strText) const
{
    strText = FOGetActionText(m_nID);
}

CRect CFOPositionShapeAction::GetMaxPosition()
{
    return FOActionShapeArea(m_pModel, m_pShape, TRUE);
}
