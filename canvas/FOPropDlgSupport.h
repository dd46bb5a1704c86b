#pragma once
// What the canvas's property dialogs share: a shape's value of an id, with
// the dialog's default when the shape holds none, and the target the
// changed values are written to, one shape or every shape of a list.

#include "canvas/CFOPCanvasCore.h"
#include "model/CFODataModel.h"
#include "model/FOPropActions.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/core/FO_VALUE.h"

namespace fopdlg {

// The tagged field as an integer, whatever its kind.
inline int AsInt(const FO_VALUE& v)
{
    switch (v.m_nValueType) {
    case FO_VALUE::FO_TYPE_BOOL: return v.m_bValue;
    case FO_VALUE::FO_TYPE_INT: return v.m_nValue;
    case FO_VALUE::FO_TYPE_FLOAT: return int(v.m_fValue);
    case FO_VALUE::FO_TYPE_DOUBLE: return int(v.m_dValue);
    case FO_VALUE::FO_TYPE_DWORD: return int(v.m_dwValue);
    case FO_VALUE::FO_TYPE_COLOR: return int(v.m_crValue);
    default: return 0;
    }
}

inline int ReadInt(const CFODrawShape* pShape, int nPropId, int nDefault)
{
    FO_VALUE v;
    return pShape->GetPropValue(v, nPropId) == 1 ? AsInt(v) : nDefault;
}

inline COLORREF ReadColor(const CFODrawShape* pShape, int nPropId, COLORREF crDefault)
{
    FO_VALUE v;
    return pShape->GetPropValue(v, nPropId) == 1 ? COLORREF(AsInt(v)) : crDefault;
}

inline BOOL ReadBool(const CFODrawShape* pShape, int nPropId, BOOL bDefault)
{
    FO_VALUE v;
    return pShape->GetPropValue(v, nPropId) == 1 ? BOOL(AsInt(v) != 0) : bDefault;
}

inline CString ReadString(const CFODrawShape* pShape, int nPropId, const CString& strDefault)
{
    FO_VALUE v;
    if (pShape->GetPropValue(v, nPropId) == 1 && v.m_nValueType == FO_VALUE::FO_TYPE_STRING)
        return v.m_strValue;
    return strDefault;
}

// Adds each value for the one shape, or for every shape of the list.
class Target
{
public:
    Target(CFOMultiShapePropAction* pAction, CFODrawShape* pShape) : m_pAction(pAction), m_pShape(pShape) {}
    Target(CFOMultiShapePropAction* pAction, CFOCanvasShapeList* pList) : m_pAction(pAction), m_pList(pList) {}

    void Color(COLORREF cr, int nPropId)
    {
        if (m_pList)
            m_pAction->AddShapesColor(*m_pList, cr, nPropId);
        else
            m_pAction->AddShapeColor(m_pShape, cr, nPropId);
    }
    void Int(int n, int nPropId)
    {
        if (m_pList)
            m_pAction->AddShapesInt(*m_pList, n, nPropId);
        else
            m_pAction->AddShapeInt(m_pShape, n, nPropId);
    }
    void Bool(BOOL b, int nPropId)
    {
        if (m_pList)
            m_pAction->AddShapesBool(*m_pList, b, nPropId);
        else
            m_pAction->AddShapeBool(m_pShape, b, nPropId);
    }
    void String(const CString& str, int nPropId)
    {
        if (m_pList)
            m_pAction->AddShapesString(*m_pList, str, nPropId);
        else
            m_pAction->AddShapeString(m_pShape, str, nPropId);
    }
    void Float(float f, int nPropId)
    {
        if (m_pList)
            m_pAction->AddShapesFloat(*m_pList, f, nPropId);
        else
            m_pAction->AddShapeFloat(m_pShape, f, nPropId);
    }
    void Value(const FO_VALUE& value, int nPropId)
    {
        if (m_pList)
            m_pAction->AddShapes(*m_pList, value, nPropId);
        else
            m_pAction->AddShape(m_pShape, value, nPropId);
    }

private:
    CFOMultiShapePropAction* m_pAction;
    CFODrawShape* m_pShape = nullptr;
    CFOCanvasShapeList* m_pList = nullptr;
};

// Runs the action through the model's history, deleting what it refuses.
inline void RunAction(CFODataModel* pModel, CFOMultiShapePropAction* pAction)
{
    if (!pModel->Do(pAction, TRUE))
        delete pAction;
}

} // namespace fopdlg
