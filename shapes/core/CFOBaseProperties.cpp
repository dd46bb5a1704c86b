#include "shapes/core/CFOBaseProperties.h"

#include "framework/CArchive.h"

IMPLEMENT_SERIAL(CFOBaseProperties, FOIUnknown, VERSIONABLE_SCHEMA | 1)

CFOBaseProperties::CFOBaseProperties() : CFOBaseProperties(FO_PROP_FILL) {}

CFOBaseProperties::CFOBaseProperties(int nId) : m_nPropId(nId), m_nPropVersion(0), m_bLoaded(FALSE)
{
    m_dwRefCount = 1;
}

CFOBaseProperties::CFOBaseProperties(const CFOBaseProperties& source)
    : FOIUnknown(), m_nPropId(source.m_nPropId), m_nPropVersion(source.m_nPropVersion),
      m_strPropName(source.m_strPropName), m_bLoaded(FALSE)
{
    m_dwRefCount = 1;
}

CFOBaseProperties::~CFOBaseProperties() {}

void CFOBaseProperties::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        m_nPropVersion = FO_PROP_RECORD_VERSION;
        ar << m_nPropId << m_nPropVersion << m_strPropName;
    } else {
        ar >> m_nPropId >> m_nPropVersion;
        if (m_nPropVersion >= FO_PROP_RECORD_VERSION)
            ar >> m_strPropName;
    }
}

BOOL CFOBaseProperties::SaveDocument(LPCSTR lpszPathName)
{
    return FOSerializeDocument(*this, lpszPathName, FALSE);
}

BOOL CFOBaseProperties::OpenDocument(LPCSTR lpszPathName)
{
    return FOSerializeDocument(*this, lpszPathName, TRUE);
}

void CFOBaseProperties::DoBackUp(CFOBaseProperties* pProp)
{
    if (!pProp)
        return;
    m_nPropId = pProp->m_nPropId;
    m_strPropName = pProp->m_strPropName;
}

BOOL CFOBaseProperties::PutValue(const int&, const FO_VALUE&)
{
    return FALSE;
}

BOOL CFOBaseProperties::GetValue(FO_VALUE&, const int&)
{
    return FALSE;
}

void CFOBaseProperties::TakeItemName(const int&, CString& strName)
{
    strName = m_strPropName;
}

void CFOBaseProperties::TakeItemValue(CArray<int, int>&) {}

CFOBaseProperties* CFOBaseProperties::Copy()
{
    return new CFOBaseProperties(*this);
}

CFOBaseProperties& CFOBaseProperties::operator=(const CFOBaseProperties& source)
{
    m_nPropId = source.m_nPropId;
    m_nPropVersion = source.m_nPropVersion;
    m_strPropName = source.m_strPropName;
    return *this;
}

BOOL CFOBaseProperties::IsEqual(CFOBaseProperties* pProp)
{
    return pProp && pProp->m_nPropId == m_nPropId;
}
