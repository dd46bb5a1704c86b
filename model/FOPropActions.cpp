#include "model/FOPropActions.h"

#include "model/CFODataModel.h"
#include "model/FOActionBases.h"
#include "model/FOActionIds.h"
#include "render/FOGlobalData.h"
#include "shapes/composite/CFOCompositeShape.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/core/CFODrawShapeSet.h"
#include "shapes/table/FOTableKinds.h"

IMPLEMENT_DYNAMIC(CFOShapeBoolAction, CFOAction)
IMPLEMENT_DYNAMIC(CFOShapeIntAction, CFOAction)
IMPLEMENT_DYNAMIC(CFOShapeStringAction, CFOAction)
IMPLEMENT_DYNAMIC(CFOShapeFloatAction, CFOAction)
IMPLEMENT_DYNAMIC(CFOShapeDoubleAction, CFOAction)
IMPLEMENT_DYNAMIC(CFOShapeDWordAction, CFOAction)
IMPLEMENT_DYNAMIC(CFOShapeDateTimeAction, CFOAction)
IMPLEMENT_DYNAMIC(CFOShapeColorAction, CFOAction)
IMPLEMENT_DYNAMIC(CFOModelBoolAction, CFOAction)
IMPLEMENT_DYNAMIC(CFOModelIntAction, CFOAction)
IMPLEMENT_DYNAMIC(CFOModelStringAction, CFOAction)
IMPLEMENT_DYNAMIC(CFOModelFloatAction, CFOAction)
IMPLEMENT_DYNAMIC(CFOModelDoubleAction, CFOAction)
IMPLEMENT_DYNAMIC(CFOModelDWordAction, CFOAction)
IMPLEMENT_DYNAMIC(CFOModelDateTimeAction, CFOAction)
IMPLEMENT_DYNAMIC(CFOModelColorAction, CFOAction)
IMPLEMENT_DYNAMIC(CFOMultiShapePropAction, CFOActionMacro)
IMPLEMENT_DYNAMIC(CFOMultiModelPropAction, CFOActionMacro)

namespace {

// The ids a change of a composite shape passes on to its children: line,
// shadow, fill and gradient (not the layer and label switches between).
BOOL IsChildPropId(int nPropId)
{
    return (nPropId >= 1701 && nPropId <= 1717) || (nPropId >= 1720 && nPropId <= 1724);
}

// The value written by a typed action: what was read, with the field of the
// action's type replaced and the tag set; the other fields stay as read.
template <class T> void PutTypedField(FO_VALUE& value, T FO_VALUE::*pField, int nTag, const T& newValue)
{
    value.*pField = newValue;
    value.m_nValueType = nTag;
}

// A typed action of the value's tag, on the model, for the id and value;
// null for a tag above 7.
CFOAction* NewShapeValueAction(CFODataModel* pModel, CFODrawShape* pShape, const FO_VALUE& value, int nPropId);
CFOAction* NewModelValueAction(CFODataModel* pModel, const FO_VALUE& value, int nPropId);

const int kPropName = 1000;
const int kPropCaption = 1001;

} // namespace

// ---- Typed shape actions

// The shape and model macros differ only in the value's type, its field in
// FO_VALUE, its tag and its defaults.
#define FO_IMPLEMENT_SHAPE_VALUE_ACTION(class_name, field, tag, default_value)                                   \
    class_name::class_name(CFODataModel* pModel, CFODrawShape* pShape)                                          \
        : CFOAction(pModel), m_pShape(nullptr), m_newValue(default_value), m_oldValue(default_value),           \
          m_nPropId(-1)                                                                                          \
    {                                                                                                            \
        FOActionHoldShape(m_pShape, pShape);                                                                     \
    }                                                                                                            \
    class_name::~class_name()                                                                                    \
    {                                                                                                            \
        FOActionDropShape(m_pShape);                                                                             \
    }                                                                                                            \
    void class_name::SetShape(CFODrawShape* pShape)                                                              \
    {                                                                                                            \
        FOActionHoldShape(m_pShape, pShape);                                                                     \
    }                                                                                                            \
    BOOL class_name::Execute()                                                                                   \
    {                                                                                                            \
        SetSaveUpdateRect(GetMaxPosition());                                                                     \
        FO_VALUE value = m_pModel ? m_pModel->GetShapePropValue(m_pShape, m_nPropId) : FO_VALUE();              \
        if (tag == FO_VALUE::FO_TYPE_STRING && m_pShape) {                                                       \
            /* Name and caption come from the shape's own text fields. */                                       \
            if (m_nPropId == kPropName)                                                                          \
                value.m_strValue = m_pShape->GetObjectName();                                                    \
            else if (m_nPropId == kPropCaption)                                                                  \
                value.m_strValue = m_pShape->GetObjectCaption();                                                 \
        }                                                                                                        \
        m_oldValue = value.field;                                                                                \
        PutTypedField(value, &FO_VALUE::field, tag, m_newValue);                                                 \
        if (m_pModel)                                                                                            \
            m_pModel->PutShapePropValue(m_pShape, m_nPropId, value);                                             \
        return TRUE;                                                                                             \
    }                                                                                                            \
    CFOBaseAction* class_name::GetUndoAction() const                                                             \
    {                                                                                                            \
        class_name* pAction = new class_name(m_pModel, m_pShape);                                                \
        pAction->ChangePropValue(m_nPropId, m_oldValue);                                                         \
        return pAction;                                                                                          \
    }                                                                                                            \
    CFOBaseAction* class_name::GetRedoAction() const                                                             \
    {                                                                                                            \
        class_name* pAction = new class_name(m_pModel, m_pShape);                                                \
        pAction->ChangePropValue(m_nPropId, m_newValue);                                                         \
        return pAction;                                                                                          \
    }                                                                                                            \
    void class_name::Sprint(CString& strText) const                                                              \
    {                                                                                                            \
        strText = FOGetActionText(m_nID);                                                                        \
    }                                                                                                            \
    CRect class_name::GetMaxPosition()                                                                           \
    {                                                                                                            \
        return FOActionShapeArea(m_pModel, m_pShape, FALSE);                                                     \
    }

#define FO_IMPLEMENT_MODEL_VALUE_ACTION(class_name, field, tag, default_value)                                   \
    class_name::class_name(CFODataModel* pModel)                                                                 \
        : CFOAction(pModel), m_newValue(default_value), m_oldValue(default_value), m_nPropId(-1)                 \
    {                                                                                                            \
    }                                                                                                            \
    BOOL class_name::Execute()                                                                                   \
    {                                                                                                            \
        /* An id nobody answers for reads as the default value. */                                              \
        FO_VALUE value;                                                                                          \
        if (m_pModel)                                                                                            \
            m_pModel->GetPropValueExt(value, m_nPropId);                                                         \
        m_oldValue = value.field;                                                                                \
        PutTypedField(value, &FO_VALUE::field, tag, m_newValue);                                                 \
        if (m_pModel)                                                                                            \
            m_pModel->PutModelPropValue(m_nPropId, value);                                                       \
        return TRUE;                                                                                             \
    }                                                                                                            \
    CFOBaseAction* class_name::GetUndoAction() const                                                             \
    {                                                                                                            \
        class_name* pAction = new class_name(m_pModel);                                                          \
        pAction->ChangePropValue(m_nPropId, m_oldValue);                                                         \
        return pAction;                                                                                          \
    }                                                                                                            \
    CFOBaseAction* class_name::GetRedoAction() const                                                             \
    {                                                                                                            \
        class_name* pAction = new class_name(m_pModel);                                                          \
        pAction->ChangePropValue(m_nPropId, m_newValue);                                                         \
        return pAction;                                                                                          \
    }                                                                                                            \
    void class_name::Sprint(CString& strText) const                                                              \
    {                                                                                                            \
        strText = FOGetActionText(m_nID);                                                                        \
    }

FO_IMPLEMENT_SHAPE_VALUE_ACTION(CFOShapeBoolAction, m_bValue, FO_VALUE::FO_TYPE_BOOL, TRUE)
FO_IMPLEMENT_SHAPE_VALUE_ACTION(CFOShapeIntAction, m_nValue, FO_VALUE::FO_TYPE_INT, -1)
FO_IMPLEMENT_SHAPE_VALUE_ACTION(CFOShapeStringAction, m_strValue, FO_VALUE::FO_TYPE_STRING, CString())
FO_IMPLEMENT_SHAPE_VALUE_ACTION(CFOShapeFloatAction, m_fValue, FO_VALUE::FO_TYPE_FLOAT, 0.0f)
FO_IMPLEMENT_SHAPE_VALUE_ACTION(CFOShapeDoubleAction, m_dValue, FO_VALUE::FO_TYPE_DOUBLE, 0.0)
FO_IMPLEMENT_SHAPE_VALUE_ACTION(CFOShapeDWordAction, m_dwValue, FO_VALUE::FO_TYPE_DWORD, 0ul)
FO_IMPLEMENT_SHAPE_VALUE_ACTION(CFOShapeDateTimeAction, m_dtValue, FO_VALUE::FO_TYPE_DATETIME,
                                COleDateTime::GetCurrentTime())
FO_IMPLEMENT_SHAPE_VALUE_ACTION(CFOShapeColorAction, m_crValue, FO_VALUE::FO_TYPE_COLOR, 0ul)

FO_IMPLEMENT_MODEL_VALUE_ACTION(CFOModelBoolAction, m_bValue, FO_VALUE::FO_TYPE_BOOL, TRUE)
FO_IMPLEMENT_MODEL_VALUE_ACTION(CFOModelIntAction, m_nValue, FO_VALUE::FO_TYPE_INT, -1)
FO_IMPLEMENT_MODEL_VALUE_ACTION(CFOModelStringAction, m_strValue, FO_VALUE::FO_TYPE_STRING, CString())
FO_IMPLEMENT_MODEL_VALUE_ACTION(CFOModelFloatAction, m_fValue, FO_VALUE::FO_TYPE_FLOAT, 0.0f)
FO_IMPLEMENT_MODEL_VALUE_ACTION(CFOModelDoubleAction, m_dValue, FO_VALUE::FO_TYPE_DOUBLE, 0.0)
FO_IMPLEMENT_MODEL_VALUE_ACTION(CFOModelDWordAction, m_dwValue, FO_VALUE::FO_TYPE_DWORD, 0ul)
FO_IMPLEMENT_MODEL_VALUE_ACTION(CFOModelDateTimeAction, m_dtValue, FO_VALUE::FO_TYPE_DATETIME,
                                COleDateTime::GetCurrentTime())
FO_IMPLEMENT_MODEL_VALUE_ACTION(CFOModelColorAction, m_crValue, FO_VALUE::FO_TYPE_COLOR, 0ul)

#undef FO_IMPLEMENT_SHAPE_VALUE_ACTION
#undef FO_IMPLEMENT_MODEL_VALUE_ACTION

namespace {

template <class Action, class T> CFOAction* MakeShapeAction(CFODataModel* pModel, CFODrawShape* pShape, int nPropId,
                                                            const T& value)
{
    Action* pAction = new Action(pModel, pShape);
    pAction->ChangePropValue(nPropId, value);
    return pAction;
}

template <class Action, class T> CFOAction* MakeModelAction(CFODataModel* pModel, int nPropId, const T& value)
{
    Action* pAction = new Action(pModel);
    pAction->ChangePropValue(nPropId, value);
    return pAction;
}

CFOAction* NewShapeValueAction(CFODataModel* pModel, CFODrawShape* pShape, const FO_VALUE& v, int nPropId)
{
    switch (v.m_nValueType) {
    case FO_VALUE::FO_TYPE_BOOL:
        return MakeShapeAction<CFOShapeBoolAction>(pModel, pShape, nPropId, v.m_bValue);
    case FO_VALUE::FO_TYPE_STRING:
        return MakeShapeAction<CFOShapeStringAction>(pModel, pShape, nPropId, v.m_strValue);
    case FO_VALUE::FO_TYPE_INT:
        return MakeShapeAction<CFOShapeIntAction>(pModel, pShape, nPropId, v.m_nValue);
    case FO_VALUE::FO_TYPE_FLOAT:
        return MakeShapeAction<CFOShapeFloatAction>(pModel, pShape, nPropId, v.m_fValue);
    case FO_VALUE::FO_TYPE_DOUBLE:
        return MakeShapeAction<CFOShapeDoubleAction>(pModel, pShape, nPropId, v.m_dValue);
    case FO_VALUE::FO_TYPE_DWORD:
        return MakeShapeAction<CFOShapeDWordAction>(pModel, pShape, nPropId, (unsigned long)v.m_dwValue);
    case FO_VALUE::FO_TYPE_DATETIME:
        return MakeShapeAction<CFOShapeDateTimeAction>(pModel, pShape, nPropId, v.m_dtValue);
    case FO_VALUE::FO_TYPE_COLOR:
        return MakeShapeAction<CFOShapeColorAction>(pModel, pShape, nPropId, (unsigned long)v.m_crValue);
    default:
        return nullptr;
    }
}

CFOAction* NewModelValueAction(CFODataModel* pModel, const FO_VALUE& v, int nPropId)
{
    switch (v.m_nValueType) {
    case FO_VALUE::FO_TYPE_BOOL:
        return MakeModelAction<CFOModelBoolAction>(pModel, nPropId, v.m_bValue);
    case FO_VALUE::FO_TYPE_STRING:
        return MakeModelAction<CFOModelStringAction>(pModel, nPropId, v.m_strValue);
    case FO_VALUE::FO_TYPE_INT:
        return MakeModelAction<CFOModelIntAction>(pModel, nPropId, v.m_nValue);
    case FO_VALUE::FO_TYPE_FLOAT:
        return MakeModelAction<CFOModelFloatAction>(pModel, nPropId, v.m_fValue);
    case FO_VALUE::FO_TYPE_DOUBLE:
        return MakeModelAction<CFOModelDoubleAction>(pModel, nPropId, v.m_dValue);
    case FO_VALUE::FO_TYPE_DWORD:
        return MakeModelAction<CFOModelDWordAction>(pModel, nPropId, (unsigned long)v.m_dwValue);
    case FO_VALUE::FO_TYPE_DATETIME:
        return MakeModelAction<CFOModelDateTimeAction>(pModel, nPropId, v.m_dtValue);
    case FO_VALUE::FO_TYPE_COLOR:
        return MakeModelAction<CFOModelColorAction>(pModel, nPropId, (unsigned long)v.m_crValue);
    default:
        return nullptr;
    }
}

} // namespace

// ---- Changes of shapes

CFOMultiShapePropAction::CFOMultiShapePropAction(CFODataModel* pModel) : CFOActionMacro(pModel), m_listShapes(10) {}

CFOMultiShapePropAction::~CFOMultiShapePropAction()
{
    m_listShapes.RemoveAll();
}

void CFOMultiShapePropAction::AddAction(CFOAction* pAction)
{
    if (!pAction || m_listAction.Find(pAction))
        return;
    m_listAction.AddTail(pAction);
}

void CFOMultiShapePropAction::AddShape(CFODrawShape* pShape, const FO_VALUE& value, const int& nPropId)
{
    if (!pShape)
        return;
    if (CFOCompositeShape* pComp = dynamic_cast<CFOCompositeShape*>(pShape)) {
        if (gfxData.m_bCompositeChildProp && IsChildPropId(nPropId)) {
            for (POSITION pos = pComp->GetCompList()->GetHeadPosition(); pos;)
                if (CFODrawShape* pChild = pComp->GetCompList()->GetNext(pos)) {
                    pChild->EnableAddToSelect(FALSE);
                    AddShape(pChild, value, nPropId);
                }
        }
    }
    if (CFOGridShape* pGrid = dynamic_cast<CFOGridShape*>(pShape)) {
        for (int i = 0; i < pGrid->GetCellCount(); ++i)
            if (CFOGridCellObject* pCell = pGrid->GetCell(i)) {
                pCell->EnableAddToSelect(FALSE);
                AddShape(pCell, value, nPropId);
            }
    }
    FO_VALUE current;
    FO_VALUE given(value);
    if (pShape->GetPropValue(current, nPropId) && given.IsEqual(&current))
        return;
    CFOAction* pAction = NewShapeValueAction(m_pModel, pShape, value, nPropId);
    if (!pAction)
        return;
    m_listAction.AddTail(pAction);
    m_listShapes.AddTail(pShape);
}

#define FO_SHAPE_ADDERS(suffix, type, make)                                                                     \
    void CFOMultiShapePropAction::AddShape##suffix(CFODrawShape* pShape, const type& v, const int& nPropId)    \
    {                                                                                                          \
        if (!pShape)                                                                                           \
            return;                                                                                            \
        pShape->EnableAddToSelect(TRUE);                                                                       \
        AddShape(pShape, make, nPropId);                                                                       \
    }                                                                                                          \
    void CFOMultiShapePropAction::AddShapes##suffix(CFODrawShapeSet& shapes, const type& v, const int& nPropId) \
    {                                                                                                          \
        AddShapes(shapes, make, nPropId);                                                                      \
    }                                                                                                          \
    void CFOMultiShapePropAction::AddShapes##suffix(CShapeList& shapes, const type& v, const int& nPropId)     \
    {                                                                                                          \
        AddShapes(shapes, make, nPropId);                                                                      \
    }

FO_SHAPE_ADDERS(Bool, int, FOPMakeBoolValue(v))
FO_SHAPE_ADDERS(Int, int, FOPMakeIntValue(v))
FO_SHAPE_ADDERS(Uint, unsigned int, FOPMakeIntValue(int(v)))
FO_SHAPE_ADDERS(String, CString, FOPMakeStringValue(v))
FO_SHAPE_ADDERS(Float, float, FOPMakeFloatValue(v))
FO_SHAPE_ADDERS(Double, double, FOPMakeDoubleValue(v))
FO_SHAPE_ADDERS(DWord, unsigned long, FOPMakeDWordValue(v))
FO_SHAPE_ADDERS(DateTime, COleDateTime, FOPMakeDateTimeValue(v))
FO_SHAPE_ADDERS(Color, unsigned long, FOPMakeColorValue(v))

#undef FO_SHAPE_ADDERS

void CFOMultiShapePropAction::AddShapes(CFODrawShapeSet& shapes, const FO_VALUE& value, const int& nPropId)
{
    for (int i = 0; i < shapes.GetCount(); ++i)
        if (CFODrawShape* pShape = dynamic_cast<CFODrawShape*>(shapes.GetAt(i))) {
            pShape->EnableAddToSelect(TRUE);
            AddShape(pShape, value, nPropId);
        }
}

void CFOMultiShapePropAction::AddShapes(CShapeList& shapes, const FO_VALUE& value, const int& nPropId)
{
    for (POSITION pos = shapes.GetHeadPosition(); pos;)
        if (CFODrawShape* pShape = shapes.GetNext(pos)) {
            pShape->EnableAddToSelect(TRUE);
            AddShape(pShape, value, nPropId);
        }
}

BOOL CFOMultiShapePropAction::Execute()
{
    if (m_listShapes.IsEmpty())
        return TRUE;
    SetSaveUpdateRect(GetMaxPosition());
    for (POSITION pos = m_listAction.GetHeadPosition(); pos;)
        if (CFOBaseAction* pAction = m_listAction.GetNext(pos))
            pAction->Execute();
    return TRUE;
}

CFOBaseAction* CFOMultiShapePropAction::GetUndoAction() const
{
    CFOMultiShapePropAction* pMacro = new CFOMultiShapePropAction(m_pModel);
    POSITION posAction = m_listAction.GetTailPosition();
    POSITION posShape = m_listShapes.GetTailPosition();
    while (posAction && posShape) {
        CFOBaseAction* pAction = m_listAction.GetPrev(posAction);
        CFODrawShape* pShape = m_listShapes.GetPrev(posShape);
        if (!pAction)
            continue;
        pMacro->m_listAction.AddTail(pAction->GetUndoAction());
        pMacro->m_listShapes.AddTail(pShape);
    }
    return pMacro;
}

CFOBaseAction* CFOMultiShapePropAction::GetRedoAction() const
{
    CFOMultiShapePropAction* pMacro = new CFOMultiShapePropAction(m_pModel);
    POSITION posAction = m_listAction.GetHeadPosition();
    POSITION posShape = m_listShapes.GetHeadPosition();
    while (posAction && posShape) {
        CFOBaseAction* pAction = m_listAction.GetNext(posAction);
        CFODrawShape* pShape = m_listShapes.GetNext(posShape);
        if (!pAction)
            continue;
        pMacro->m_listAction.AddTail(pAction->GetRedoAction());
        pMacro->m_listShapes.AddTail(pShape);
    }
    return pMacro;
}

void CFOMultiShapePropAction::Sprint(CString& strText) const
{
    strText = FOGetActionText(m_nID);
}

CRect CFOMultiShapePropAction::GetMaxPosition()
{
    return FOActionShapesArea(m_pModel, m_listShapes, TRUE);
}

// ---- Changes of the model

CFOMultiModelPropAction::CFOMultiModelPropAction(CFODataModel* pModel) : CFOActionMacro(pModel) {}

void CFOMultiModelPropAction::Add(const FO_VALUE& value, const int& nPropId)
{
    FO_VALUE current;
    FO_VALUE given(value);
    if (m_pModel && m_pModel->GetPropValueExt(current, nPropId) && given.IsEqual(&current))
        return;
    if (CFOAction* pAction = NewModelValueAction(m_pModel, value, nPropId))
        m_listAction.AddTail(pAction);
}

#define FO_MODEL_ADDER(suffix, type, make)                                                                      \
    void CFOMultiModelPropAction::Add##suffix(const type& v, const int& nPropId)                               \
    {                                                                                                          \
        Add(make, nPropId);                                                                                    \
    }

FO_MODEL_ADDER(Bool, int, FOPMakeBoolValue(v))
FO_MODEL_ADDER(Int, int, FOPMakeIntValue(v))
FO_MODEL_ADDER(Uint, unsigned int, FOPMakeIntValue(int(v)))
FO_MODEL_ADDER(String, CString, FOPMakeStringValue(v))
FO_MODEL_ADDER(Float, float, FOPMakeFloatValue(v))
FO_MODEL_ADDER(Double, double, FOPMakeDoubleValue(v))
FO_MODEL_ADDER(DWord, unsigned long, FOPMakeDWordValue(v))
FO_MODEL_ADDER(DateTime, COleDateTime, FOPMakeDateTimeValue(v))
FO_MODEL_ADDER(Color, unsigned long, FOPMakeColorValue(v))

#undef FO_MODEL_ADDER

BOOL CFOMultiModelPropAction::Execute()
{
    if (m_listAction.IsEmpty())
        return TRUE;
    CFOActionMacro::Execute();
    return TRUE;
}

CFOBaseAction* CFOMultiModelPropAction::GetUndoAction() const
{
    CFOMultiModelPropAction* pMacro = new CFOMultiModelPropAction(m_pModel);
    for (POSITION pos = m_listAction.GetTailPosition(); pos;)
        if (CFOBaseAction* pAction = m_listAction.GetPrev(pos))
            pMacro->m_listAction.AddTail(pAction->GetUndoAction());
    return pMacro;
}

CFOBaseAction* CFOMultiModelPropAction::GetRedoAction() const
{
    CFOMultiModelPropAction* pMacro = new CFOMultiModelPropAction(m_pModel);
    for (POSITION pos = m_listAction.GetHeadPosition(); pos;)
        if (CFOBaseAction* pAction = m_listAction.GetNext(pos))
            pMacro->m_listAction.AddTail(pAction->GetRedoAction());
    return pMacro;
}

void CFOMultiModelPropAction::Sprint(CString& strText) const
{
    strText = FOGetActionText(m_nID);
}
