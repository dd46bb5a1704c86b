#pragma once
// Property changes as undo actions. A typed action sets one property of one
// shape (or of the model) to a value of its type and keeps the value it
// replaced, so its undo writes that value back and its redo the new one.
// The two multi-property macros collect typed actions: one per changed
// shape and id, or one per changed model id, leaving out values that are
// held already.

#include "framework/COleDateTime.h"
#include "model/FOActionMacros.h"
#include "shapes/core/CFOTypedShapeObList.h"
#include "shapes/core/FO_VALUE.h"

class CFODrawShape;
class CFODrawShapeSet;

// Action ids of the property actions.
enum : UINT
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

// One property of one shape, written through the model's shape property
// access. Holds one reference on the shape.
#define FO_DECLARE_SHAPE_VALUE_ACTION(class_name, value_type, action_id)                                         \
    class MVX_API class_name : public CFOAction                                                                  \
    {                                                                                                            \
        DECLARE_DYNAMIC(class_name)                                                                              \
                                                                                                                 \
    public:                                                                                                      \
        class_name(CFODataModel* pModel, CFODrawShape* pShape);                                                  \
        virtual ~class_name();                                                                                   \
                                                                                                                 \
        UINT GetID() const override { return m_nID; }                                                            \
        /* Records the value it replaces, then writes the new one; TRUE. */                                     \
        BOOL Execute() override;                                                                                 \
        CFOBaseAction* GetUndoAction() const override;                                                           \
        CFOBaseAction* GetRedoAction() const override;                                                           \
        void Sprint(CString& strText) const override;                                                            \
        /* The shape's bounds widened by its extra border. */                                                    \
        CRect GetMaxPosition() override;                                                                         \
                                                                                                                 \
        virtual void SetShape(CFODrawShape* pShape);                                                             \
        virtual CFODrawShape* GetShape() { return m_pShape; }                                                    \
        void ChangePropValue(const int& nPropId, const value_type& value)                                        \
        {                                                                                                        \
            m_nPropId = nPropId;                                                                                 \
            m_newValue = value;                                                                                  \
        }                                                                                                        \
                                                                                                                 \
    protected:                                                                                                   \
        CFODrawShape* m_pShape;                                                                                  \
        value_type m_newValue;                                                                                   \
        value_type m_oldValue;                                                                                   \
        int m_nPropId;                                                                                           \
                                                                                                                 \
    private:                                                                                                     \
        static constexpr UINT m_nID = action_id;                                                                 \
        class_name(const class_name&) = delete;                                                                  \
        class_name& operator=(const class_name&) = delete;                                                       \
    };

// One property of the model, written to the first of its property objects
// that takes the id.
#define FO_DECLARE_MODEL_VALUE_ACTION(class_name, value_type, action_id)                                         \
    class MVX_API class_name : public CFOAction                                                                  \
    {                                                                                                            \
        DECLARE_DYNAMIC(class_name)                                                                              \
                                                                                                                 \
    public:                                                                                                      \
        explicit class_name(CFODataModel* pModel);                                                               \
                                                                                                                 \
        UINT GetID() const override { return m_nID; }                                                            \
        /* Records the value it replaces, then writes the new one; TRUE */                                      \
        /* even when no property object takes the id. */                                                         \
        BOOL Execute() override;                                                                                 \
        CFOBaseAction* GetUndoAction() const override;                                                           \
        CFOBaseAction* GetRedoAction() const override;                                                           \
        void Sprint(CString& strText) const override;                                                            \
                                                                                                                 \
        void ChangePropValue(const int& nPropId, const value_type& value)                                        \
        {                                                                                                        \
            m_nPropId = nPropId;                                                                                 \
            m_newValue = value;                                                                                  \
        }                                                                                                        \
                                                                                                                 \
    protected:                                                                                                   \
        value_type m_newValue;                                                                                   \
        value_type m_oldValue;                                                                                   \
        int m_nPropId;                                                                                           \
                                                                                                                 \
    private:                                                                                                     \
        static constexpr UINT m_nID = action_id;                                                                 \
    };

FO_DECLARE_SHAPE_VALUE_ACTION(CFOShapeBoolAction, int, FO_ACTION_SHAPE_BOOL)
FO_DECLARE_SHAPE_VALUE_ACTION(CFOShapeIntAction, int, FO_ACTION_SHAPE_INT)
FO_DECLARE_SHAPE_VALUE_ACTION(CFOShapeStringAction, CString, FO_ACTION_SHAPE_STRING)
FO_DECLARE_SHAPE_VALUE_ACTION(CFOShapeFloatAction, float, FO_ACTION_SHAPE_FLOAT)
FO_DECLARE_SHAPE_VALUE_ACTION(CFOShapeDoubleAction, double, FO_ACTION_SHAPE_DOUBLE)
FO_DECLARE_SHAPE_VALUE_ACTION(CFOShapeDWordAction, unsigned long, FO_ACTION_SHAPE_DWORD)
FO_DECLARE_SHAPE_VALUE_ACTION(CFOShapeDateTimeAction, COleDateTime, FO_ACTION_SHAPE_DATETIME)
FO_DECLARE_SHAPE_VALUE_ACTION(CFOShapeColorAction, unsigned long, FO_ACTION_SHAPE_COLOR)

FO_DECLARE_MODEL_VALUE_ACTION(CFOModelBoolAction, int, FO_ACTION_MODEL_BOOL)
FO_DECLARE_MODEL_VALUE_ACTION(CFOModelIntAction, int, FO_ACTION_MODEL_INT)
FO_DECLARE_MODEL_VALUE_ACTION(CFOModelStringAction, CString, FO_ACTION_MODEL_STRING)
FO_DECLARE_MODEL_VALUE_ACTION(CFOModelFloatAction, float, FO_ACTION_MODEL_FLOAT)
FO_DECLARE_MODEL_VALUE_ACTION(CFOModelDoubleAction, double, FO_ACTION_MODEL_DOUBLE)
FO_DECLARE_MODEL_VALUE_ACTION(CFOModelDWordAction, unsigned long, FO_ACTION_MODEL_DWORD)
FO_DECLARE_MODEL_VALUE_ACTION(CFOModelDateTimeAction, COleDateTime, FO_ACTION_MODEL_DATETIME)
FO_DECLARE_MODEL_VALUE_ACTION(CFOModelColorAction, unsigned long, FO_ACTION_MODEL_COLOR)

#undef FO_DECLARE_SHAPE_VALUE_ACTION
#undef FO_DECLARE_MODEL_VALUE_ACTION

// Property changes of shapes: one typed shape action per shape that does
// not hold the value yet, with the shape listed beside it. Line, shadow,
// fill and gradient changes go on to the children of composite shapes,
// every change to the cells of grid shapes; those come before their
// container.
class MVX_API CFOMultiShapePropAction : public CFOActionMacro
{
    DECLARE_DYNAMIC(CFOMultiShapePropAction)

public:
    typedef CFOTypedShapeObList<CFODrawShape*> CShapeList;

    explicit CFOMultiShapePropAction(CFODataModel* pModel);
    virtual ~CFOMultiShapePropAction();

    // Appends the action (null and one listed already are ignored); no
    // shape is listed for it.
    virtual void AddAction(CFOAction* pAction);
    // A null shape and a tag above 7 add nothing.
    virtual void AddShape(CFODrawShape* pShape, const FO_VALUE& value, const int& nPropId);
    // Each sets the shape's add-to-select flag, then adds as AddShape.
    virtual void AddShapeBool(CFODrawShape* pShape, const int& bValue, const int& nPropId);
    virtual void AddShapeInt(CFODrawShape* pShape, const int& nValue, const int& nPropId);
    // An Int value of the same 32 bits.
    virtual void AddShapeUint(CFODrawShape* pShape, const unsigned int& nValue, const int& nPropId);
    virtual void AddShapeString(CFODrawShape* pShape, const CString& strValue, const int& nPropId);
    virtual void AddShapeFloat(CFODrawShape* pShape, const float& fValue, const int& nPropId);
    virtual void AddShapeDouble(CFODrawShape* pShape, const double& dValue, const int& nPropId);
    virtual void AddShapeDWord(CFODrawShape* pShape, const unsigned long& dwValue, const int& nPropId);
    virtual void AddShapeDateTime(CFODrawShape* pShape, const COleDateTime& dtValue, const int& nPropId);
    virtual void AddShapeColor(CFODrawShape* pShape, const unsigned long& crValue, const int& nPropId);
    // Every shape in order, its add-to-select flag set first.
    virtual void AddShapes(CFODrawShapeSet& shapes, const FO_VALUE& value, const int& nPropId);
    virtual void AddShapes(CShapeList& shapes, const FO_VALUE& value, const int& nPropId);
    virtual void AddShapesBool(CFODrawShapeSet& shapes, const int& bValue, const int& nPropId);
    virtual void AddShapesBool(CShapeList& shapes, const int& bValue, const int& nPropId);
    virtual void AddShapesInt(CFODrawShapeSet& shapes, const int& nValue, const int& nPropId);
    virtual void AddShapesInt(CShapeList& shapes, const int& nValue, const int& nPropId);
    virtual void AddShapesUint(CFODrawShapeSet& shapes, const unsigned int& nValue, const int& nPropId);
    virtual void AddShapesUint(CShapeList& shapes, const unsigned int& nValue, const int& nPropId);
    virtual void AddShapesString(CFODrawShapeSet& shapes, const CString& strValue, const int& nPropId);
    virtual void AddShapesString(CShapeList& shapes, const CString& strValue, const int& nPropId);
    virtual void AddShapesFloat(CFODrawShapeSet& shapes, const float& fValue, const int& nPropId);
    virtual void AddShapesFloat(CShapeList& shapes, const float& fValue, const int& nPropId);
    virtual void AddShapesDouble(CFODrawShapeSet& shapes, const double& dValue, const int& nPropId);
    virtual void AddShapesDouble(CShapeList& shapes, const double& dValue, const int& nPropId);
    virtual void AddShapesDWord(CFODrawShapeSet& shapes, const unsigned long& dwValue, const int& nPropId);
    virtual void AddShapesDWord(CShapeList& shapes, const unsigned long& dwValue, const int& nPropId);
    virtual void AddShapesDateTime(CFODrawShapeSet& shapes, const COleDateTime& dtValue, const int& nPropId);
    virtual void AddShapesDateTime(CShapeList& shapes, const COleDateTime& dtValue, const int& nPropId);
    virtual void AddShapesColor(CFODrawShapeSet& shapes, const unsigned long& crValue, const int& nPropId);
    virtual void AddShapesColor(CShapeList& shapes, const unsigned long& crValue, const int& nPropId);

    UINT GetID() const override { return m_nID; }
    // TRUE; with no shape listed nothing runs, otherwise the area is
    // recorded and every listed action runs.
    BOOL Execute() override;
    // Both lists walked together from the tails (undo) or the heads (redo).
    CFOBaseAction* GetUndoAction() const override;
    CFOBaseAction* GetRedoAction() const override;
    void Sprint(CString& strText) const override;
    // The listed shapes and their links.
    CRect GetMaxPosition() override;

    CShapeList* GetShapeList() { return &m_listShapes; }

protected:
    CShapeList m_listShapes;

private:
    static constexpr UINT m_nID = FO_ACTION_MULTI_SHAPE_PROP;
};

// Property changes of the model: one typed model action per id whose value
// differs from the one the model holds.
class MVX_API CFOMultiModelPropAction : public CFOActionMacro
{
    DECLARE_DYNAMIC(CFOMultiModelPropAction)

public:
    explicit CFOMultiModelPropAction(CFODataModel* pModel);

    // A tag above 7 adds nothing.
    virtual void Add(const FO_VALUE& value, const int& nPropId);
    virtual void AddBool(const int& bValue, const int& nPropId);
    virtual void AddInt(const int& nValue, const int& nPropId);
    // An Int value of the same 32 bits.
    virtual void AddUint(const unsigned int& nValue, const int& nPropId);
    virtual void AddString(const CString& strValue, const int& nPropId);
    virtual void AddFloat(const float& fValue, const int& nPropId);
    virtual void AddDouble(const double& dValue, const int& nPropId);
    virtual void AddDWord(const unsigned long& dwValue, const int& nPropId);
    virtual void AddDateTime(const COleDateTime& dtValue, const int& nPropId);
    virtual void AddColor(const unsigned long& crValue, const int& nPropId);

    UINT GetID() const override { return m_nID; }
    // TRUE; an empty macro runs nothing.
    BOOL Execute() override;
    CFOBaseAction* GetUndoAction() const override;
    CFOBaseAction* GetRedoAction() const override;
    void Sprint(CString& strText) const override;

private:
    static constexpr UINT m_nID = FO_ACTION_MULTI_MODEL_PROP;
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
