// User properties and additional values of the drawing shape.
#include "shapes/core/CFODrawShape.h"

#include "canvas/CFOPCanvasCore.h"
#include "shapes/core/CFOSmartPtr.h"
#include "shapes/core/CFOUserProperties.h"
#include "shapes/core/FOShapeGlobals.h"

namespace {

// Adds a user property holding value unless the shape already holds a value
// for the id; TRUE also when the bag refused it (same kind present).
BOOL AddUserProperty(CFODrawShape& shape, long nId, const FO_VALUE& value, const CString& strName)
{
    FO_VALUE held;
    if (shape.GetPropValueExt(held, int(nId)))
        return FALSE;
    CFOSmartPtr<CFOUserProperties> temp = FOAdopt(new CFOUserProperties(int(nId)));
    temp->PutValue(int(nId), value);
    temp->SetPropName(strName);
    shape.AddNewProperty(*temp);
    return TRUE;
}

FO_VALUE Tagged(int nTag)
{
    FO_VALUE v;
    v.m_nValueType = nTag;
    return v;
}

} // namespace

BOOL CFODrawShape::AddBoolUserProperty(long nId, int bValue, const CString& strName)
{
    FO_VALUE v = Tagged(FO_VALUE::FO_TYPE_BOOL);
    v.m_bValue = bValue;
    return AddUserProperty(*this, nId, v, strName);
}

BOOL CFODrawShape::AddStringUserProperty(long nId, const char* lpszValue, const CString& strName)
{
    FO_VALUE v = Tagged(FO_VALUE::FO_TYPE_STRING);
    v.m_strValue = lpszValue ? lpszValue : "";
    return AddUserProperty(*this, nId, v, strName);
}

BOOL CFODrawShape::AddIntUserProperty(long nId, long nValue, const CString& strName)
{
    FO_VALUE v = Tagged(FO_VALUE::FO_TYPE_INT);
    v.m_nValue = int(nValue);
    return AddUserProperty(*this, nId, v, strName);
}

BOOL CFODrawShape::AddFloatUserProperty(long nId, float fValue, const CString& strName)
{
    FO_VALUE v = Tagged(FO_VALUE::FO_TYPE_FLOAT);
    v.m_fValue = fValue;
    return AddUserProperty(*this, nId, v, strName);
}

BOOL CFODrawShape::AddDoubleUserProperty(long nId, double dValue, const CString& strName)
{
    FO_VALUE v = Tagged(FO_VALUE::FO_TYPE_DOUBLE);
    v.m_dValue = dValue;
    return AddUserProperty(*this, nId, v, strName);
}

BOOL CFODrawShape::AddDWordUserProperty(long nId, long nValue, const CString& strName)
{
    FO_VALUE v = Tagged(FO_VALUE::FO_TYPE_DWORD);
    v.m_dwValue = DWORD(nValue);
    return AddUserProperty(*this, nId, v, strName);
}

BOOL CFODrawShape::AddDateUserProperty(long nId, double dtValue, const CString& strName)
{
    FO_VALUE v = Tagged(FO_VALUE::FO_TYPE_DATETIME);
    v.m_dtValue = COleDateTime(DATE(dtValue));
    return AddUserProperty(*this, nId, v, strName);
}

BOOL CFODrawShape::AddColorUserProperty(long nId, long crValue, const CString& strName)
{
    FO_VALUE v = Tagged(FO_VALUE::FO_TYPE_COLOR);
    v.m_crValue = COLORREF(crValue);
    return AddUserProperty(*this, nId, v, strName);
}

FO_FIELD* CFODrawShape::GetAddiField(const int& nPos)
{
    if (nPos < 0 || nPos >= m_arAddi.GetSize())
        return nullptr;
    return &m_arAddi[nPos];
}

BOOL CFODrawShape::GetAddiValue(FO_VALUE& value, const int& nId) const
{
    for (int i = 0; i < m_arAddi.GetSize(); i++)
        if (m_arAddi[i].m_nId == nId) {
            value = m_arAddi[i].m_varValue;
            return TRUE;
        }
    value = FOPGetDefValue(nId);
    return FALSE;
}

BOOL CFODrawShape::PutAddiValue(const int& nId, const FO_VALUE& value, const CString& strName)
{
    for (int i = 0; i < m_arAddi.GetSize(); i++)
        if (m_arAddi[i].m_nId == nId) {
            // The notice carries the old value.
            FO_FIELD old;
            old.m_nId = m_arAddi[i].m_nId;
            old.m_strName = m_arAddi[i].m_strName;
            old.m_varValue = m_arAddi[i].m_varValue;
            m_arAddi[i].m_varValue = value;
            OnAddiPropertyChange(nId, &old);
            return TRUE;
        }
    FO_FIELD field;
    field.m_nId = nId;
    field.m_strName = strName;
    field.m_varValue = value;
    m_arAddi.Add(field);
    OnAddiPropertyChange(nId, &m_arAddi[m_arAddi.GetSize() - 1]);
    return FALSE;
}

BOOL CFODrawShape::FindAddiId(const int& nId) const
{
    for (int i = 0; i < m_arAddi.GetSize(); i++)
        if (m_arAddi[i].m_nId == nId)
            return TRUE;
    return FALSE;
}

CString CFODrawShape::GetAddiName(const int& nId) const
{
    for (int i = 0; i < m_arAddi.GetSize(); i++)
        if (m_arAddi[i].m_nId == nId)
            return m_arAddi[i].m_strName;
    return CString();
}

BOOL CFODrawShape::ChangeAddiName(const int& nId, const CString& strName)
{
    for (int i = 0; i < m_arAddi.GetSize(); i++)
        if (m_arAddi[i].m_nId == nId) {
            m_arAddi[i].m_strName = strName;
            return TRUE;
        }
    return FALSE;
}

void CFODrawShape::RemoveAllAddi()
{
    m_arAddi.RemoveAll();
}

void CFODrawShape::OnAddiPropertyChange(const int& nId, FO_FIELD* pField)
{
    if (m_pParentWnd)
        m_pParentWnd->OnShapeAddiPropertyChange(this, nId, pField);
}
