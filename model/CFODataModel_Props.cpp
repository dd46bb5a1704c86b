// The model's property objects and typed user properties, direct property
// writes of the model and of its shapes, and property changes run as
// undoable multi-property actions.
#include "model/CFODataModel.h"

#include "model/FOPropActions.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/core/CFOUserProperties.h"

#include <memory>

namespace {

// Taking a shape out of the tab order, or putting it back.
constexpr int kPropTabOrderProtect = 1311;

FO_VALUE PropTagged(int nType)
{
    FO_VALUE v;
    v.m_nValueType = nType;
    return v;
}


} // namespace

FO_VALUE FOPMakeBoolValue(const BOOL& bValue)
{
    FO_VALUE v = PropTagged(FO_VALUE::FO_TYPE_BOOL);
    v.m_bValue = bValue;
    return v;
}

FO_VALUE FOPMakeStringValue(const CString& strValue)
{
    FO_VALUE v = PropTagged(FO_VALUE::FO_TYPE_STRING);
    v.m_strValue = strValue;
    return v;
}

FO_VALUE FOPMakeIntValue(const int& nValue)
{
    FO_VALUE v = PropTagged(FO_VALUE::FO_TYPE_INT);
    v.m_nValue = nValue;
    return v;
}

FO_VALUE FOPMakeFloatValue(const float& fValue)
{
    FO_VALUE v = PropTagged(FO_VALUE::FO_TYPE_FLOAT);
    v.m_fValue = fValue;
    return v;
}

FO_VALUE FOPMakeDoubleValue(const double& dValue)
{
    FO_VALUE v = PropTagged(FO_VALUE::FO_TYPE_DOUBLE);
    v.m_dValue = dValue;
    return v;
}

FO_VALUE FOPMakeDWordValue(const unsigned long& dwValue)
{
    FO_VALUE v = PropTagged(FO_VALUE::FO_TYPE_DWORD);
    v.m_dwValue = DWORD(dwValue);
    return v;
}

FO_VALUE FOPMakeDateTimeValue(const COleDateTime& dtValue)
{
    FO_VALUE v = PropTagged(FO_VALUE::FO_TYPE_DATETIME);
    v.m_dtValue = dtValue;
    return v;
}

FO_VALUE FOPMakeColorValue(const unsigned long& crValue)
{
    FO_VALUE v = PropTagged(FO_VALUE::FO_TYPE_COLOR);
    v.m_crValue = COLORREF(crValue);
    return v;
}

// ---- The property list

CFOBaseProperties* CFODataModel::FindProperty(const int& nId) const
{
    for (POSITION pos = m_listProperties.GetHeadPosition(); pos;)
        if (CFOBaseProperties* pProp = m_listProperties.GetNext(pos))
            if (pProp->GetPropId() == nId)
                return pProp;
    return nullptr;
}

CFOBaseProperties* CFODataModel::FindProperty2(const CString& strName) const
{
    for (POSITION pos = m_listProperties.GetHeadPosition(); pos;)
        if (CFOBaseProperties* pProp = m_listProperties.GetNext(pos))
            if (pProp->GetPropName() == strName)
                return pProp;
    return nullptr;
}

BOOL CFODataModel::AddNewProperty(CFOBaseProperties& prop)
{
    if (FindProperty(prop.GetPropId()))
        return FALSE;
    CFOBaseProperties* pCopy = prop.Copy();
    if (!pCopy)
        return FALSE;
    m_listProperties.AddTail(pCopy);
    // The list holds its own reference now.
    pCopy->Release();
    SetModifiedFlag(TRUE);
    return TRUE;
}

BOOL CFODataModel::AddNewPropertyPtr(CFOBaseProperties* pProp)
{
    if (!pProp)
        return FALSE;
    BOOL bAdded = FALSE;
    if (!FindProperty(pProp->GetPropId()))
        if (CFOBaseProperties* pCopy = pProp->Copy()) {
            m_listProperties.AddTail(pCopy);
            pCopy->Release();
            bAdded = TRUE;
        }
    pProp->Release();
    return bAdded;
}

BOOL CFODataModel::RemoveProperty(const int& nId)
{
    for (POSITION pos = m_listProperties.GetTailPosition(); pos;) {
        const POSITION at = pos;
        CFOBaseProperties* pProp = m_listProperties.GetPrev(pos);
        if (pProp && pProp->GetPropId() == nId) {
            m_listProperties.RemoveAt(at);
            return TRUE;
        }
    }
    return FALSE;
}

namespace {

// A new user property holding the value, added when no object answers the
// id yet.
BOOL AddUserProperty(CFODataModel& model, long nId, const FO_VALUE& value, const CString& strName)
{
    FO_VALUE existing;
    if (model.GetPropValueExt(existing, int(nId)))
        return FALSE;
    CFOUserProperties prop(static_cast<int>(nId));
    prop.SetVarValue(value);
    prop.SetPropName(strName);
    return model.AddNewProperty(prop);
}

} // namespace

BOOL CFODataModel::AddBoolUserProperty(long nId, int bValue, const CString& strName)
{
    return AddUserProperty(*this, nId, FOPMakeBoolValue(bValue), strName);
}

BOOL CFODataModel::AddStringUserProperty(long nId, const char* lpszValue, const CString& strName)
{
    return AddUserProperty(*this, nId, FOPMakeStringValue(CString(lpszValue)), strName);
}

BOOL CFODataModel::AddIntUserProperty(long nId, long nValue, const CString& strName)
{
    return AddUserProperty(*this, nId, FOPMakeIntValue(int(nValue)), strName);
}

BOOL CFODataModel::AddFloatUserProperty(long nId, float fValue, const CString& strName)
{
    return AddUserProperty(*this, nId, FOPMakeFloatValue(fValue), strName);
}

BOOL CFODataModel::AddDoubleUserProperty(long nId, double dValue, const CString& strName)
{
    return AddUserProperty(*this, nId, FOPMakeDoubleValue(dValue), strName);
}

BOOL CFODataModel::AddDateUserProperty(long nId, double dValue, const CString& strName)
{
    return AddUserProperty(*this, nId, FOPMakeDateTimeValue(COleDateTime(DATE(dValue))), strName);
}

BOOL CFODataModel::AddColorUserProperty(long nId, unsigned long crValue, const CString& strName)
{
    return AddUserProperty(*this, nId, FOPMakeColorValue(crValue), strName);
}

BOOL CFODataModel::AddDWordUserProperty(long nId, unsigned long dwValue, const CString& strName)
{
    return AddUserProperty(*this, nId, FOPMakeDWordValue(dwValue), strName);
}

BOOL CFODataModel::GetPropValueExt(FO_VALUE& value, const int& nId) const
{
    for (POSITION pos = m_listProperties.GetHeadPosition(); pos;)
        if (CFOBaseProperties* pProp = m_listProperties.GetNext(pos))
            if (pProp->GetValue(value, nId))
                return TRUE;
    return FALSE;
}

// The typed reads copy their own field without looking at the tag.
#define FO_MODEL_TYPED_GET(name, type, field)                                                                      \
    BOOL CFODataModel::name(type& out, const int& nId) const                                                       \
    {                                                                                                              \
        FO_VALUE value;                                                                                            \
        if (!GetPropValueExt(value, nId))                                                                          \
            return FALSE;                                                                                          \
        out = value.field;                                                                                         \
        return TRUE;                                                                                               \
    }

FO_MODEL_TYPED_GET(GetPropBoolValue, int, m_bValue)
FO_MODEL_TYPED_GET(GetPropStringValue, CString, m_strValue)
FO_MODEL_TYPED_GET(GetPropIntValue, int, m_nValue)
FO_MODEL_TYPED_GET(GetPropFloatValue, float, m_fValue)
FO_MODEL_TYPED_GET(GetPropDoubleValue, double, m_dValue)
FO_MODEL_TYPED_GET(GetPropDateValue, COleDateTime, m_dtValue)
FO_MODEL_TYPED_GET(GetPropColorValue, unsigned long, m_crValue)
FO_MODEL_TYPED_GET(GetPropDWordValue, long, m_dwValue)

#undef FO_MODEL_TYPED_GET

void CFODataModel::TakeModelValue(CArray<int, int>& arIds)
{
    arIds.RemoveAll();
    for (POSITION pos = m_listProperties.GetHeadPosition(); pos;)
        if (CFOBaseProperties* pProp = m_listProperties.GetNext(pos))
            pProp->TakeItemValue(arIds);
}

void CFODataModel::TakePropertyItemName(int nId, CString& strName)
{
    strName = "";
    for (POSITION pos = m_listProperties.GetHeadPosition(); pos && strName.IsEmpty();)
        if (CFOBaseProperties* pProp = m_listProperties.GetNext(pos))
            pProp->TakeItemName(nId, strName);
}

// ---- Direct writes

BOOL CFODataModel::PutModelPropValue(const int& nId, const FO_VALUE& value)
{
    for (POSITION pos = m_listProperties.GetHeadPosition(); pos;)
        if (CFOBaseProperties* pProp = m_listProperties.GetNext(pos))
            if (pProp->PutValue(nId, value)) {
                OnModelPropertyChange(nId, pProp);
                return TRUE;
            }
    return FALSE;
}

BOOL CFODataModel::PutPropBoolValue(const int& nId, const int& bValue)
{
    return PutModelPropValue(nId, FOPMakeBoolValue(bValue));
}

BOOL CFODataModel::PutPropStringValue(const int& nId, const char* const& lpszValue)
{
    return PutModelPropValue(nId, FOPMakeStringValue(CString(lpszValue)));
}

BOOL CFODataModel::PutPropIntValue(const int& nId, const int& nValue)
{
    return PutModelPropValue(nId, FOPMakeIntValue(nValue));
}

BOOL CFODataModel::PutPropFloatValue(const int& nId, const float& fValue)
{
    return PutModelPropValue(nId, FOPMakeFloatValue(fValue));
}

BOOL CFODataModel::PutPropDoubleValue(const int& nId, const double& dValue)
{
    return PutModelPropValue(nId, FOPMakeDoubleValue(dValue));
}

BOOL CFODataModel::PutPropDateValue(const int& nId, const COleDateTime& dtValue)
{
    return PutModelPropValue(nId, FOPMakeDateTimeValue(dtValue));
}

BOOL CFODataModel::PutPropColorValue(const int& nId, const unsigned long& crValue)
{
    return PutModelPropValue(nId, FOPMakeColorValue(crValue));
}

BOOL CFODataModel::PutPropDWordValue(const int& nId, const int& nValue)
{
    return PutModelPropValue(nId, FOPMakeDWordValue((unsigned long)(nValue)));
}

void CFODataModel::PutShapePropValue(CFODrawShape* pShape, const int& nId, const FO_VALUE& value)
{
    if (!pShape)
        return;
    if (nId == kPropTabOrderProtect) {
        const BOOL bLeave = value.m_nValueType == FO_VALUE::FO_TYPE_INT ? value.m_nValue != 0 : value.m_bValue;
        if (bLeave) {
            const int nOrder = pShape->GetTabOrder();
            for (long i = 0; i < m_Shapes.GetCount(); ++i) {
                CFODrawShape* p = dynamic_cast<CFODrawShape*>(m_Shapes.GetAt(i));
                if (p && !p->IsTabOrderProtect() && p->GetTabOrder() > nOrder)
                    p->SetTabOrder(p->GetTabOrder() - 1);
            }
        } else {
            pShape->SetTabOrder(GetUniqueTabOrder());
        }
    }
    pShape->PutPropValue(nId, value);
    pShape->DoEndPropChange();
}

FO_VALUE CFODataModel::GetShapePropValue(CFODrawShape* pShape, const int& nId)
{
    FO_VALUE value;
    if (!pShape)
        return value;
    pShape->DoBeforePropChange();
    pShape->GetPropValue(value, nId);
    return value;
}

// ---- Undoable changes

namespace {

// Runs the filled action through the history; the document is marked
// modified either way. The action is the history's when returned.
template <class Action> Action* RunThroughHistory(CFODataModel& model, std::unique_ptr<Action> pAction)
{
    Action* pRaw = pAction.get();
    const BOOL bTaken = model.DoAction(std::move(pAction), TRUE);
    model.SetModifiedFlag(TRUE);
    return bTaken ? pRaw : nullptr;
}

} // namespace

CFOMultiModelPropAction* CFODataModel::DoMultiModelPropAction(const FO_VALUE& value, const int& nId)
{
    std::unique_ptr<CFOMultiModelPropAction> pAction(new CFOMultiModelPropAction(this));
    pAction->Add(value, nId);
    return RunThroughHistory(*this, std::move(pAction));
}

CFOMultiShapePropAction* CFODataModel::DoMultiShapePropAction(CFOTypedShapeObList<CFODrawShape*>* pShapes,
                                                              const FO_VALUE& value, const int& nId)
{
    std::unique_ptr<CFOMultiShapePropAction> pAction(new CFOMultiShapePropAction(this));
    if (pShapes)
        pAction->AddShapes(*pShapes, value, nId);
    return RunThroughHistory(*this, std::move(pAction));
}

CFOMultiShapePropAction* CFODataModel::DoMultiShapePropAction(CFODrawShapeSet* pShapes, const FO_VALUE& value,
                                                              const int& nId)
{
    std::unique_ptr<CFOMultiShapePropAction> pAction(new CFOMultiShapePropAction(this));
    if (pShapes)
        pAction->AddShapes(*pShapes, value, nId);
    return RunThroughHistory(*this, std::move(pAction));
}

CFOMultiModelPropAction* CFODataModel::GetModelPropAction()
{
    return new CFOMultiModelPropAction(this);
}

CFOMultiShapePropAction* CFODataModel::GetShapesPropAction()
{
    return new CFOMultiShapePropAction(this);
}

CFOMultiModelPropAction* CFODataModel::ChangeModelBoolProp(const int& bValue, const int& nId)
{
    return DoMultiModelPropAction(FOPMakeBoolValue(bValue), nId);
}

CFOMultiModelPropAction* CFODataModel::ChangeModelStringProp(const CString& strValue, const int& nId)
{
    return DoMultiModelPropAction(FOPMakeStringValue(strValue), nId);
}

CFOMultiModelPropAction* CFODataModel::ChangeModelIntProp(const int& nValue, const int& nId)
{
    return DoMultiModelPropAction(FOPMakeIntValue(nValue), nId);
}

CFOMultiModelPropAction* CFODataModel::ChangeModelUINTProp(const unsigned& nValue, const int& nId)
{
    return DoMultiModelPropAction(FOPMakeIntValue(int(nValue)), nId);
}

CFOMultiModelPropAction* CFODataModel::ChangeModelFloatProp(const float& fValue, const int& nId)
{
    return DoMultiModelPropAction(FOPMakeFloatValue(fValue), nId);
}

CFOMultiModelPropAction* CFODataModel::ChangeModelDoubleProp(const double& dValue, const int& nId)
{
    return DoMultiModelPropAction(FOPMakeDoubleValue(dValue), nId);
}

CFOMultiModelPropAction* CFODataModel::ChangeModelDateTimeProp(const COleDateTime& dtValue, const int& nId)
{
    return DoMultiModelPropAction(FOPMakeDateTimeValue(dtValue), nId);
}

CFOMultiModelPropAction* CFODataModel::ChangeModelColorProp(const unsigned long& crValue, const int& nId)
{
    return DoMultiModelPropAction(FOPMakeColorValue(crValue), nId);
}

CFOMultiModelPropAction* CFODataModel::ChangeModelDWordProp(const unsigned long& dwValue, const int& nId)
{
    return DoMultiModelPropAction(FOPMakeDWordValue(dwValue), nId);
}

// Both shape families: the list and the set.
#define FO_CHANGE_SHAPES(name, type, make)                                                                         \
    CFOMultiShapePropAction* CFODataModel::name(CFOTypedShapeObList<CFODrawShape*>* pShapes, const type& v,         \
                                                const int& nId)                                                    \
    {                                                                                                              \
        return DoMultiShapePropAction(pShapes, make, nId);                                                         \
    }                                                                                                              \
    CFOMultiShapePropAction* CFODataModel::name(CFODrawShapeSet* pShapes, const type& v, const int& nId)            \
    {                                                                                                              \
        return DoMultiShapePropAction(pShapes, make, nId);                                                         \
    }

FO_CHANGE_SHAPES(ChangeShapesBoolProp, int, FOPMakeBoolValue(v))
FO_CHANGE_SHAPES(ChangeShapesStringProp, CString, FOPMakeStringValue(v))
FO_CHANGE_SHAPES(ChangeShapesIntProp, int, FOPMakeIntValue(v))
FO_CHANGE_SHAPES(ChangeShapesUINTProp, unsigned, FOPMakeIntValue(int(v)))
FO_CHANGE_SHAPES(ChangeShapesFloatProp, float, FOPMakeFloatValue(v))
FO_CHANGE_SHAPES(ChangeShapesDoubleProp, double, FOPMakeDoubleValue(v))
FO_CHANGE_SHAPES(ChangeShapesDateTimeProp, COleDateTime, FOPMakeDateTimeValue(v))
FO_CHANGE_SHAPES(ChangeShapesColorProp, unsigned long, FOPMakeColorValue(v))
FO_CHANGE_SHAPES(ChangeShapesDWordProp, unsigned long, FOPMakeDWordValue(v))

#undef FO_CHANGE_SHAPES
