#pragma once
// Property changes as undo actions: one typed value written to a model
// property or to a property of one shape, and the macros that carry one such
// action per changed property (and per shape).
//
// A value action keeps the value it found when it ran, so its undo writes
// that value back and its redo writes the new one again.

#include "framework/CArray.h"
#include "framework/CObArray.h"
#include "model/CFOBaseAction.h"
#include "shapes/core/CFOTypedShapeObList.h"
#include "shapes/core/FO_VALUE.h"

class CFODrawShape;
class CFODrawShapeSet;

// Action ids of the property actions.
enum
{
    FO_ACTION_SHAPE_BOOL = 38,
    FO_ACTION_SHAPE_INT = 39,
    FO_ACTION_SHAPE_STRING = 40,
    FO_ACTION_SHAPE_FLOAT = 41,
    FO_ACTION_SHAPE_DOUBLE = 42,
    FO_ACTION_SHAPE_DWORD = 43,
    FO_ACTION_SHAPE_DATETIME = 44,
    FO_ACTION_SHAPE_COLOR = 45,
    FO_ACTION_MULTI_SHAPE_PROP = 55,
    FO_ACTION_MODEL_BOOL = 60,
    FO_ACTION_MODEL_INT = 61,
    FO_ACTION_MODEL_STRING = 62,
    FO_ACTION_MODEL_FLOAT = 63,
    FO_ACTION_MODEL_DOUBLE = 64,
    FO_ACTION_MODEL_DWORD = 65,
    FO_ACTION_MODEL_DATETIME = 66,
    FO_ACTION_MODEL_COLOR = 67,
    FO_ACTION_MULTI_MODEL_PROP = 70
};

// One model property set to a value through the model's PutModelPropValue.
class MVX_API CFOModelPropAction : public CFOAction
{
    DECLARE_DYNAMIC(CFOModelPropAction)

public:
    CFOModelPropAction(CFODataModel* pModel, const int& nPropId, const FO_VALUE& value);

    // Keeps the current value, then writes the new one; FALSE when no
    // property object takes the id.
    BOOL Execute() override;
    // The same action with the value found before it ran, or with the new
    // value again; null before it ran.
    CFOBaseAction* GetUndoAction() const override;
    CFOBaseAction* GetRedoAction() const override;
    void Sprint(CString& strText) const override;

    int GetPropId() const { return m_nPropId; }
    const FO_VALUE& GetValue() const { return m_Value; }
    BOOL IsDone() const { return m_bDone; }

protected:
    // A new action of the same class and model carrying the value.
    virtual CFOModelPropAction* Clone(const FO_VALUE& value) const = 0;

    int m_nPropId;
    FO_VALUE m_Value;
    FO_VALUE m_OldValue;
    BOOL m_bDone;
};

// One property of one shape set to a value through the model's
// PutShapePropValue. Holds a reference on the shape.
class MVX_API CFOShapePropAction : public CFOAction
{
    DECLARE_DYNAMIC(CFOShapePropAction)

public:
    CFOShapePropAction(CFODataModel* pModel, CFODrawShape* pShape, const int& nPropId, const FO_VALUE& value);
    ~CFOShapePropAction() override;

    BOOL Execute() override;
    CFOBaseAction* GetUndoAction() const override;
    CFOBaseAction* GetRedoAction() const override;
    void Sprint(CString& strText) const override;
    CRect GetMaxPosition() override;

    CFODrawShape* GetShape() const { return m_pShape; }
    int GetPropId() const { return m_nPropId; }
    const FO_VALUE& GetValue() const { return m_Value; }
    BOOL IsDone() const { return m_bDone; }

protected:
    virtual CFOShapePropAction* Clone(const FO_VALUE& value) const = 0;

    CFODrawShape* m_pShape;
    int m_nPropId;
    FO_VALUE m_Value;
    FO_VALUE m_OldValue;
    BOOL m_bDone;

private:
    CFOShapePropAction(const CFOShapePropAction&) = delete;
    CFOShapePropAction& operator=(const CFOShapePropAction&) = delete;
};

// The typed actions: one class per value type, each with its own id.
#define FO_DECLARE_MODEL_PROP_ACTION(class_name, id)                                                                \
    class MVX_API class_name : public CFOModelPropAction                                                           \
    {                                                                                                              \
    public:                                                                                                        \
        class_name(CFODataModel* pModel, const int& nPropId, const FO_VALUE& value);                              \
        UINT GetID() const override { return id; }                                                                 \
                                                                                                                   \
    protected:                                                                                                     \
        CFOModelPropAction* Clone(const FO_VALUE& value) const override;                                           \
    };
#define FO_DECLARE_SHAPE_PROP_ACTION(class_name, id)                                                                \
    class MVX_API class_name : public CFOShapePropAction                                                           \
    {                                                                                                              \
    public:                                                                                                        \
        class_name(CFODataModel* pModel, CFODrawShape* pShape, const int& nPropId, const FO_VALUE& value);        \
        UINT GetID() const override { return id; }                                                                 \
                                                                                                                   \
    protected:                                                                                                     \
        CFOShapePropAction* Clone(const FO_VALUE& value) const override;                                           \
    };

FO_DECLARE_MODEL_PROP_ACTION(CFOModelBoolAction, FO_ACTION_MODEL_BOOL)
FO_DECLARE_MODEL_PROP_ACTION(CFOModelIntAction, FO_ACTION_MODEL_INT)
FO_DECLARE_MODEL_PROP_ACTION(CFOModelStringAction, FO_ACTION_MODEL_STRING)
FO_DECLARE_MODEL_PROP_ACTION(CFOModelFloatAction, FO_ACTION_MODEL_FLOAT)
FO_DECLARE_MODEL_PROP_ACTION(CFOModelDoubleAction, FO_ACTION_MODEL_DOUBLE)
FO_DECLARE_MODEL_PROP_ACTION(CFOModelDWordAction, FO_ACTION_MODEL_DWORD)
FO_DECLARE_MODEL_PROP_ACTION(CFOModelDateTimeAction, FO_ACTION_MODEL_DATETIME)
FO_DECLARE_MODEL_PROP_ACTION(CFOModelColorAction, FO_ACTION_MODEL_COLOR)
FO_DECLARE_SHAPE_PROP_ACTION(CFOShapeBoolAction, FO_ACTION_SHAPE_BOOL)
FO_DECLARE_SHAPE_PROP_ACTION(CFOShapeStringAction, FO_ACTION_SHAPE_STRING)
FO_DECLARE_SHAPE_PROP_ACTION(CFOShapeIntAction, FO_ACTION_SHAPE_INT)
FO_DECLARE_SHAPE_PROP_ACTION(CFOShapeFloatAction, FO_ACTION_SHAPE_FLOAT)
FO_DECLARE_SHAPE_PROP_ACTION(CFOShapeDoubleAction, FO_ACTION_SHAPE_DOUBLE)
FO_DECLARE_SHAPE_PROP_ACTION(CFOShapeDWordAction, FO_ACTION_SHAPE_DWORD)
FO_DECLARE_SHAPE_PROP_ACTION(CFOShapeDateTimeAction, FO_ACTION_SHAPE_DATETIME)
FO_DECLARE_SHAPE_PROP_ACTION(CFOShapeColorAction, FO_ACTION_SHAPE_COLOR)

#undef FO_DECLARE_MODEL_PROP_ACTION
#undef FO_DECLARE_SHAPE_PROP_ACTION

// A macro of property actions, run in order and taken back in reverse. Owns
// its actions.
class MVX_API CFOPropActionMacro : public CFOAction
{
    DECLARE_DYNAMIC(CFOPropActionMacro)

public:
    explicit CFOPropActionMacro(CFODataModel* pModel);
    ~CFOPropActionMacro() override;

    // Nothing when empty; otherwise runs every action. FALSE when none of
    // them made its change.
    BOOL Execute() override;
    // A macro of the same class with the inverses of the actions that ran,
    // newest first (undo), or with their repeats in order (redo).
    CFOBaseAction* GetUndoAction() const override;
    CFOBaseAction* GetRedoAction() const override;
    void Sprint(CString& strText) const override;
    CRect GetMaxPosition() override;

    // Takes ownership; null is ignored.
    void AddAction(CFOBaseAction* pAction);
    int GetActionCount() const { return m_arActions.GetSize(); }
    CFOBaseAction* GetActionAt(int nIndex) const;

protected:
    virtual CFOPropActionMacro* NewEmpty() const = 0;
    CObArray m_arActions;
    // Per action: did it make its change in the last run.
    CArray<int, int> m_arDone;

private:
    CFOPropActionMacro(const CFOPropActionMacro&) = delete;
    CFOPropActionMacro& operator=(const CFOPropActionMacro&) = delete;
};

// Changes of model properties: one model value action per changed id.
class MVX_API CFOMultiModelPropAction : public CFOPropActionMacro
{
    DECLARE_DYNAMIC(CFOMultiModelPropAction)

public:
    explicit CFOMultiModelPropAction(CFODataModel* pModel);
    UINT GetID() const override { return FO_ACTION_MULTI_MODEL_PROP; }

    // Adds nothing when the model holds an equal value for the id already;
    // otherwise one model action of the value's type.
    void Add(const FO_VALUE& value, const int& nPropId);
    void AddBool(const int& nPropId, const BOOL& bValue);
    void AddString(const int& nPropId, const CString& strValue);
    void AddInt(const int& nPropId, const int& nValue);
    void AddFloat(const int& nPropId, const float& fValue);
    void AddDouble(const int& nPropId, const double& dValue);
    void AddDWord(const int& nPropId, const unsigned long& dwValue);
    void AddDateTime(const int& nPropId, const COleDateTime& dtValue);
    void AddColor(const int& nPropId, const unsigned long& crValue);

protected:
    CFOPropActionMacro* NewEmpty() const override;
};

// Changes of shape properties: one shape value action per shape and id.
class MVX_API CFOMultiShapePropAction : public CFOPropActionMacro
{
    DECLARE_DYNAMIC(CFOMultiShapePropAction)

public:
    explicit CFOMultiShapePropAction(CFODataModel* pModel);
    UINT GetID() const override { return FO_ACTION_MULTI_SHAPE_PROP; }

    // A null shape is ignored.
    void AddShape(CFODrawShape* pShape, const FO_VALUE& value, const int& nPropId);
    void AddShapes(CFOTypedShapeObList<CFODrawShape*>& shapes, const FO_VALUE& value, const int& nPropId);
    void AddShapes(CFODrawShapeSet& shapes, const FO_VALUE& value, const int& nPropId);
    void AddShapeBool(CFODrawShape* pShape, const int& nPropId, const BOOL& bValue);
    void AddShapeString(CFODrawShape* pShape, const int& nPropId, const CString& strValue);
    void AddShapeInt(CFODrawShape* pShape, const int& nPropId, const int& nValue);
    void AddShapeFloat(CFODrawShape* pShape, const int& nPropId, const float& fValue);
    void AddShapeDouble(CFODrawShape* pShape, const int& nPropId, const double& dValue);
    void AddShapeDWord(CFODrawShape* pShape, const int& nPropId, const unsigned long& dwValue);
    void AddShapeDateTime(CFODrawShape* pShape, const int& nPropId, const COleDateTime& dtValue);
    void AddShapeColor(CFODrawShape* pShape, const int& nPropId, const unsigned long& crValue);

protected:
    CFOPropActionMacro* NewEmpty() const override;
};

// FO_VALUE of each tag, as the property changes build them.
MVX_API FO_VALUE FOPMakeBoolValue(const BOOL& bValue);
MVX_API FO_VALUE FOPMakeStringValue(const CString& strValue);
MVX_API FO_VALUE FOPMakeIntValue(const int& nValue);
MVX_API FO_VALUE FOPMakeFloatValue(const float& fValue);
MVX_API FO_VALUE FOPMakeDoubleValue(const double& dValue);
MVX_API FO_VALUE FOPMakeDWordValue(const unsigned long& dwValue);
MVX_API FO_VALUE FOPMakeDateTimeValue(const COleDateTime& dtValue);
MVX_API FO_VALUE FOPMakeColorValue(const unsigned long& crValue);
