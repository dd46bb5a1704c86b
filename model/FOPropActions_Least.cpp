// Least bodies of the property actions (model/FOPropActions.h) until the
// undo actions are built in their own right.
#include "model/FOPropActions.h"

#include "model/CFODataModel.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/core/CFODrawShapeSet.h"

#include <memory>

IMPLEMENT_DYNAMIC(CFOModelPropAction, CFOAction)
IMPLEMENT_DYNAMIC(CFOShapePropAction, CFOAction)
IMPLEMENT_DYNAMIC(CFOPropActionMacro, CFOAction)
IMPLEMENT_DYNAMIC(CFOMultiModelPropAction, CFOPropActionMacro)
IMPLEMENT_DYNAMIC(CFOMultiShapePropAction, CFOPropActionMacro)

// ---- One model property

CFOModelPropAction::CFOModelPropAction(CFODataModel* pModel, const int& nPropId, const FO_VALUE& value)
    : CFOAction(pModel), m_nPropId(nPropId), m_Value(value), m_OldValue(value), m_bDone(FALSE)
{
}

BOOL CFOModelPropAction::Execute()
{
    m_bDone = FALSE;
    if (!m_pModel)
        return FALSE;
    FO_VALUE old;
    if (!m_pModel->GetPropValueExt(old, m_nPropId))
        return FALSE;
    if (!m_pModel->PutModelPropValue(m_nPropId, m_Value))
        return FALSE;
    m_OldValue = old;
    m_bDone = TRUE;
    return TRUE;
}

CFOBaseAction* CFOModelPropAction::GetUndoAction() const
{
    return m_bDone ? Clone(m_OldValue) : nullptr;
}

CFOBaseAction* CFOModelPropAction::GetRedoAction() const
{
    return m_bDone ? Clone(m_Value) : nullptr;
}

void CFOModelPropAction::Sprint(CString& strText) const
{
    strText = "Change Document Property";
}

// ---- One shape property

CFOShapePropAction::CFOShapePropAction(CFODataModel* pModel, CFODrawShape* pShape, const int& nPropId,
                                       const FO_VALUE& value)
    : CFOAction(pModel), m_pShape(pShape), m_nPropId(nPropId), m_Value(value), m_OldValue(value), m_bDone(FALSE)
{
    if (m_pShape)
        m_pShape->AddRef();
}

CFOShapePropAction::~CFOShapePropAction()
{
    if (m_pShape)
        m_pShape->Release();
}

BOOL CFOShapePropAction::Execute()
{
    m_bDone = FALSE;
    if (!m_pModel || !m_pShape)
        return FALSE;
    m_OldValue = m_pModel->GetShapePropValue(m_pShape, m_nPropId);
    m_pModel->PutShapePropValue(m_pShape, m_nPropId, m_Value);
    m_bDone = TRUE;
    return TRUE;
}

CFOBaseAction* CFOShapePropAction::GetUndoAction() const
{
    return m_bDone ? Clone(m_OldValue) : nullptr;
}

CFOBaseAction* CFOShapePropAction::GetRedoAction() const
{
    return m_bDone ? Clone(m_Value) : nullptr;
}

void CFOShapePropAction::Sprint(CString& strText) const
{
    strText = "Change Shape Property";
}

CRect CFOShapePropAction::GetMaxPosition()
{
    return m_pShape ? m_pShape->GetMaxRect() : CRect(0, 0, 0, 0);
}

#define FO_IMPLEMENT_MODEL_PROP_ACTION(class_name)                                                                  \
    class_name::class_name(CFODataModel* pModel, const int& nPropId, const FO_VALUE& value)                       \
        : CFOModelPropAction(pModel, nPropId, value)                                                               \
    {                                                                                                              \
    }                                                                                                              \
    CFOModelPropAction* class_name::Clone(const FO_VALUE& value) const                                             \
    {                                                                                                              \
        return new class_name(m_pModel, m_nPropId, value);                                                        \
    }
#define FO_IMPLEMENT_SHAPE_PROP_ACTION(class_name)                                                                  \
    class_name::class_name(CFODataModel* pModel, CFODrawShape* pShape, const int& nPropId, const FO_VALUE& value) \
        : CFOShapePropAction(pModel, pShape, nPropId, value)                                                       \
    {                                                                                                              \
    }                                                                                                              \
    CFOShapePropAction* class_name::Clone(const FO_VALUE& value) const                                             \
    {                                                                                                              \
        return new class_name(m_pModel, m_pShape, m_nPropId, value);                                              \
    }

FO_IMPLEMENT_MODEL_PROP_ACTION(CFOModelBoolAction)
FO_IMPLEMENT_MODEL_PROP_ACTION(CFOModelIntAction)
FO_IMPLEMENT_MODEL_PROP_ACTION(CFOModelStringAction)
FO_IMPLEMENT_MODEL_PROP_ACTION(CFOModelFloatAction)
FO_IMPLEMENT_MODEL_PROP_ACTION(CFOModelDoubleAction)
FO_IMPLEMENT_MODEL_PROP_ACTION(CFOModelDWordAction)
FO_IMPLEMENT_MODEL_PROP_ACTION(CFOModelDateTimeAction)
FO_IMPLEMENT_MODEL_PROP_ACTION(CFOModelColorAction)
FO_IMPLEMENT_SHAPE_PROP_ACTION(CFOShapeBoolAction)
FO_IMPLEMENT_SHAPE_PROP_ACTION(CFOShapeStringAction)
FO_IMPLEMENT_SHAPE_PROP_ACTION(CFOShapeIntAction)
FO_IMPLEMENT_SHAPE_PROP_ACTION(CFOShapeFloatAction)
FO_IMPLEMENT_SHAPE_PROP_ACTION(CFOShapeDoubleAction)
FO_IMPLEMENT_SHAPE_PROP_ACTION(CFOShapeDWordAction)
FO_IMPLEMENT_SHAPE_PROP_ACTION(CFOShapeDateTimeAction)
FO_IMPLEMENT_SHAPE_PROP_ACTION(CFOShapeColorAction)

// ---- Macros

CFOPropActionMacro::CFOPropActionMacro(CFODataModel* pModel) : CFOAction(pModel) {}

CFOPropActionMacro::~CFOPropActionMacro()
{
    for (int i = 0; i < m_arActions.GetSize(); ++i)
        delete m_arActions[i];
}

void CFOPropActionMacro::AddAction(CFOBaseAction* pAction)
{
    if (!pAction)
        return;
    m_arActions.Add(pAction);
    m_arDone.Add(FALSE);
}

CFOBaseAction* CFOPropActionMacro::GetActionAt(int nIndex) const
{
    if (nIndex < 0 || nIndex >= m_arActions.GetSize())
        return nullptr;
    return static_cast<CFOBaseAction*>(m_arActions[nIndex]);
}

BOOL CFOPropActionMacro::Execute()
{
    const int n = m_arActions.GetSize();
    if (n == 0)
        return TRUE;
    BOOL bAny = FALSE;
    for (int i = 0; i < n; ++i) {
        m_arDone[i] = GetActionAt(i)->Execute();
        if (m_arDone[i])
            bAny = TRUE;
    }
    return bAny;
}

CFOBaseAction* CFOPropActionMacro::GetUndoAction() const
{
    std::unique_ptr<CFOPropActionMacro> pMacro(NewEmpty());
    for (int i = m_arActions.GetSize() - 1; i >= 0; --i)
        if (m_arDone[i])
            pMacro->AddAction(GetActionAt(i)->GetUndoAction());
    return pMacro.release();
}

CFOBaseAction* CFOPropActionMacro::GetRedoAction() const
{
    std::unique_ptr<CFOPropActionMacro> pMacro(NewEmpty());
    for (int i = 0; i < m_arActions.GetSize(); ++i)
        if (m_arDone[i])
            pMacro->AddAction(GetActionAt(i)->GetRedoAction());
    return pMacro.release();
}

void CFOPropActionMacro::Sprint(CString& strText) const
{
    strText = "Change Properties";
}

CRect CFOPropActionMacro::GetMaxPosition()
{
    CRect rcAll(0, 0, 0, 0);
    for (int i = 0; i < m_arActions.GetSize(); ++i) {
        const CRect rc = GetActionAt(i)->GetMaxPosition();
        if (rc.IsRectEmpty())
            continue;
        if (rcAll.IsRectEmpty())
            rcAll = rc;
        else
            rcAll.UnionRect(&rcAll, &rc);
    }
    return rcAll;
}

CFOMultiModelPropAction::CFOMultiModelPropAction(CFODataModel* pModel) : CFOPropActionMacro(pModel) {}

CFOPropActionMacro* CFOMultiModelPropAction::NewEmpty() const
{
    return new CFOMultiModelPropAction(m_pModel);
}

void CFOMultiModelPropAction::Add(const FO_VALUE& value, const int& nPropId)
{
    if (!m_pModel)
        return;
    FO_VALUE current;
    if (m_pModel->GetPropValueExt(current, nPropId) && current == value)
        return;
    CFOBaseAction* pAction = nullptr;
    switch (value.m_nValueType) {
    case FO_VALUE::FO_TYPE_BOOL:
        pAction = new CFOModelBoolAction(m_pModel, nPropId, value);
        break;
    case FO_VALUE::FO_TYPE_STRING:
        pAction = new CFOModelStringAction(m_pModel, nPropId, value);
        break;
    case FO_VALUE::FO_TYPE_INT:
        pAction = new CFOModelIntAction(m_pModel, nPropId, value);
        break;
    case FO_VALUE::FO_TYPE_FLOAT:
        pAction = new CFOModelFloatAction(m_pModel, nPropId, value);
        break;
    case FO_VALUE::FO_TYPE_DOUBLE:
        pAction = new CFOModelDoubleAction(m_pModel, nPropId, value);
        break;
    case FO_VALUE::FO_TYPE_DWORD:
        pAction = new CFOModelDWordAction(m_pModel, nPropId, value);
        break;
    case FO_VALUE::FO_TYPE_DATETIME:
        pAction = new CFOModelDateTimeAction(m_pModel, nPropId, value);
        break;
    case FO_VALUE::FO_TYPE_COLOR:
        pAction = new CFOModelColorAction(m_pModel, nPropId, value);
        break;
    default:
        // A value of no known type carries nothing to write.
        break;
    }
    AddAction(pAction);
}

void CFOMultiModelPropAction::AddBool(const int& nPropId, const BOOL& bValue)
{
    Add(FOPMakeBoolValue(bValue), nPropId);
}
void CFOMultiModelPropAction::AddString(const int& nPropId, const CString& strValue)
{
    Add(FOPMakeStringValue(strValue), nPropId);
}
void CFOMultiModelPropAction::AddInt(const int& nPropId, const int& nValue)
{
    Add(FOPMakeIntValue(nValue), nPropId);
}
void CFOMultiModelPropAction::AddFloat(const int& nPropId, const float& fValue)
{
    Add(FOPMakeFloatValue(fValue), nPropId);
}
void CFOMultiModelPropAction::AddDouble(const int& nPropId, const double& dValue)
{
    Add(FOPMakeDoubleValue(dValue), nPropId);
}
void CFOMultiModelPropAction::AddDWord(const int& nPropId, const unsigned long& dwValue)
{
    Add(FOPMakeDWordValue(dwValue), nPropId);
}
void CFOMultiModelPropAction::AddDateTime(const int& nPropId, const COleDateTime& dtValue)
{
    Add(FOPMakeDateTimeValue(dtValue), nPropId);
}
void CFOMultiModelPropAction::AddColor(const int& nPropId, const unsigned long& crValue)
{
    Add(FOPMakeColorValue(crValue), nPropId);
}

CFOMultiShapePropAction::CFOMultiShapePropAction(CFODataModel* pModel) : CFOPropActionMacro(pModel) {}

CFOPropActionMacro* CFOMultiShapePropAction::NewEmpty() const
{
    return new CFOMultiShapePropAction(m_pModel);
}

void CFOMultiShapePropAction::AddShape(CFODrawShape* pShape, const FO_VALUE& value, const int& nPropId)
{
    if (!pShape)
        return;
    CFOBaseAction* pAction = nullptr;
    switch (value.m_nValueType) {
    case FO_VALUE::FO_TYPE_BOOL:
        pAction = new CFOShapeBoolAction(m_pModel, pShape, nPropId, value);
        break;
    case FO_VALUE::FO_TYPE_STRING:
        pAction = new CFOShapeStringAction(m_pModel, pShape, nPropId, value);
        break;
    case FO_VALUE::FO_TYPE_INT:
        pAction = new CFOShapeIntAction(m_pModel, pShape, nPropId, value);
        break;
    case FO_VALUE::FO_TYPE_FLOAT:
        pAction = new CFOShapeFloatAction(m_pModel, pShape, nPropId, value);
        break;
    case FO_VALUE::FO_TYPE_DOUBLE:
        pAction = new CFOShapeDoubleAction(m_pModel, pShape, nPropId, value);
        break;
    case FO_VALUE::FO_TYPE_DWORD:
        pAction = new CFOShapeDWordAction(m_pModel, pShape, nPropId, value);
        break;
    case FO_VALUE::FO_TYPE_DATETIME:
        pAction = new CFOShapeDateTimeAction(m_pModel, pShape, nPropId, value);
        break;
    case FO_VALUE::FO_TYPE_COLOR:
        pAction = new CFOShapeColorAction(m_pModel, pShape, nPropId, value);
        break;
    default:
        break;
    }
    AddAction(pAction);
}

void CFOMultiShapePropAction::AddShapes(CFOTypedShapeObList<CFODrawShape*>& shapes, const FO_VALUE& value,
                                        const int& nPropId)
{
    for (POSITION pos = shapes.GetHeadPosition(); pos;)
        AddShape(shapes.GetNext(pos), value, nPropId);
}

void CFOMultiShapePropAction::AddShapes(CFODrawShapeSet& shapes, const FO_VALUE& value, const int& nPropId)
{
    for (int i = 0; i < shapes.GetCount(); ++i)
        AddShape(dynamic_cast<CFODrawShape*>(shapes.GetAt(i)), value, nPropId);
}

void CFOMultiShapePropAction::AddShapeBool(CFODrawShape* pShape, const int& nPropId, const BOOL& bValue)
{
    AddShape(pShape, FOPMakeBoolValue(bValue), nPropId);
}
void CFOMultiShapePropAction::AddShapeString(CFODrawShape* pShape, const int& nPropId, const CString& strValue)
{
    AddShape(pShape, FOPMakeStringValue(strValue), nPropId);
}
void CFOMultiShapePropAction::AddShapeInt(CFODrawShape* pShape, const int& nPropId, const int& nValue)
{
    AddShape(pShape, FOPMakeIntValue(nValue), nPropId);
}
void CFOMultiShapePropAction::AddShapeFloat(CFODrawShape* pShape, const int& nPropId, const float& fValue)
{
    AddShape(pShape, FOPMakeFloatValue(fValue), nPropId);
}
void CFOMultiShapePropAction::AddShapeDouble(CFODrawShape* pShape, const int& nPropId, const double& dValue)
{
    AddShape(pShape, FOPMakeDoubleValue(dValue), nPropId);
}
void CFOMultiShapePropAction::AddShapeDWord(CFODrawShape* pShape, const int& nPropId, const unsigned long& dwValue)
{
    AddShape(pShape, FOPMakeDWordValue(dwValue), nPropId);
}
void CFOMultiShapePropAction::AddShapeDateTime(CFODrawShape* pShape, const int& nPropId, const COleDateTime& dtValue)
{
    AddShape(pShape, FOPMakeDateTimeValue(dtValue), nPropId);
}
void CFOMultiShapePropAction::AddShapeColor(CFODrawShape* pShape, const int& nPropId, const unsigned long& crValue)
{
    AddShape(pShape, FOPMakeColorValue(crValue), nPropId);
}
