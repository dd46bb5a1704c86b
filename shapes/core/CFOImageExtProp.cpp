#include "shapes/core/CFOImageExtProp.h"

#include "framework/CArchive.h"
#include "shapes/core/FOPropItems.h"

IMPLEMENT_SERIAL(CFOImageExtProp, CFOBaseProperties, VERSIONABLE_SCHEMA | 1)

namespace {

const FOPropItem kImageExtPropItems[] = {
    {1600, "Blue Color Value"},
    {1601, "Red Color Value"},
    {1602, "Green Color Value"},
    {1603, "Bright Value"},
    {1604, "Constrast Value"},
    {1605, "Gamma Value"},
};

} // namespace

CFOImageExtProp::CFOImageExtProp() : CFOImageExtProp(FO_PROP_IMAGE) {}

CFOImageExtProp::CFOImageExtProp(int nId)
    : CFOBaseProperties(nId), m_nBlue(0), m_nRed(0), m_nGreen(0), m_nBright(0), m_nCont(0), m_fGamma(10.0f)
{
}

CFOImageExtProp::CFOImageExtProp(const CFOImageExtProp& source)
    : CFOBaseProperties(source), m_nBlue(source.m_nBlue), m_nRed(source.m_nRed), m_nGreen(source.m_nGreen),
      m_nBright(source.m_nBright), m_nCont(source.m_nCont), m_fGamma(source.m_fGamma)
{
}

CFOImageExtProp::~CFOImageExtProp() {}

void CFOImageExtProp::Serialize(CArchive& ar)
{
    CFOBaseProperties::Serialize(ar);
    if (ar.IsStoring())
        ar << m_nBlue << m_nRed << m_nGreen << m_nBright << m_nCont << m_fGamma;
    else
        ar >> m_nBlue >> m_nRed >> m_nGreen >> m_nBright >> m_nCont >> m_fGamma;
}

void CFOImageExtProp::DoBackUp(CFOBaseProperties* pProp)
{
    if (CFOImageExtProp* p = dynamic_cast<CFOImageExtProp*>(pProp))
        *this = *p;
}

BOOL CFOImageExtProp::PutValue(const int& nPropId, const FO_VALUE& value)
{
    switch (nPropId) {
    case 1600: m_nBlue = value.m_nValue; return TRUE;
    case 1601: m_nRed = value.m_nValue; return TRUE;
    case 1602: m_nGreen = value.m_nValue; return TRUE;
    case 1603: m_nBright = value.m_nValue; return TRUE;
    case 1604: m_nCont = value.m_nValue; return TRUE;
    case 1605: m_fGamma = value.m_fValue; return TRUE;
    default: return FALSE;
    }
}

BOOL CFOImageExtProp::GetValue(FO_VALUE& value, const int& nPropId)
{
    switch (nPropId) {
    case 1600: value.m_nValueType = FO_VALUE::FO_TYPE_INT; value.m_nValue = m_nBlue; return TRUE;
    case 1601: value.m_nValueType = FO_VALUE::FO_TYPE_INT; value.m_nValue = m_nRed; return TRUE;
    case 1602: value.m_nValueType = FO_VALUE::FO_TYPE_INT; value.m_nValue = m_nGreen; return TRUE;
    case 1603: value.m_nValueType = FO_VALUE::FO_TYPE_INT; value.m_nValue = m_nBright; return TRUE;
    case 1604: value.m_nValueType = FO_VALUE::FO_TYPE_INT; value.m_nValue = m_nCont; return TRUE;
    case 1605: value.m_nValueType = FO_VALUE::FO_TYPE_FLOAT; value.m_fValue = m_fGamma; return TRUE;
    default: return FALSE;
    }
}

void CFOImageExtProp::TakeItemName(const int& nPropId, CString& strName)
{
    strName = FOPropItemName(kImageExtPropItems, nPropId);
    m_strPropName = strName;
}

void CFOImageExtProp::TakeItemValue(CArray<int, int>& arIds)
{
    FOPropItemIds(kImageExtPropItems, arIds);
}

CFOBaseProperties* CFOImageExtProp::Copy()
{
    return new CFOImageExtProp(*this);
}

BOOL CFOImageExtProp::IsEqual(CFOBaseProperties* pProp)
{
    if (!pProp || pProp->GetPropId() != m_nPropId)
        return FALSE;
    const CFOImageExtProp* p = dynamic_cast<const CFOImageExtProp*>(pProp);
    return p && *this == *p;
}

CFOImageExtProp& CFOImageExtProp::operator=(const CFOImageExtProp& source)
{
    if (this != &source) {
        CFOBaseProperties::operator=(source);
        m_nBlue = source.m_nBlue;
        m_nRed = source.m_nRed;
        m_nGreen = source.m_nGreen;
        m_nBright = source.m_nBright;
        m_nCont = source.m_nCont;
        m_fGamma = source.m_fGamma;
    }
    return *this;
}

BOOL CFOImageExtProp::operator==(const CFOImageExtProp& other) const
{
    return m_nBlue == other.m_nBlue &&
           m_nRed == other.m_nRed &&
           m_nGreen == other.m_nGreen &&
           m_nBright == other.m_nBright &&
           m_nCont == other.m_nCont &&
           m_fGamma == other.m_fGamma;
}
