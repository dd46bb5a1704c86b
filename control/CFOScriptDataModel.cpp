#include "control/CFOScriptDataModel.h"

#include "framework/CArchive.h"

#include <new>

IMPLEMENT_SERIAL(CFOScriptDataModel, CFODataModel, 0)

CFOScriptDataModel::CFOScriptDataModel()
{
}

CFOScriptDataModel::CFOScriptDataModel(const CFOScriptDataModel& source) : CFODataModel(source)
{
    for (int i = 0; i < kExtraStrings; ++i)
        m_strExtra[i] = source.m_strExtra[i];
}

CFOScriptDataModel& CFOScriptDataModel::operator=(const CFOScriptDataModel& source)
{
    if (this != &source) {
        CFODataModel::operator=(source);
        for (int i = 0; i < kExtraStrings; ++i)
            m_strExtra[i] = source.m_strExtra[i];
    }
    return *this;
}

CFOScriptDataModel::~CFOScriptDataModel()
{
}

CFODataModel* CFOScriptDataModel::Copy() const
{
    return new (std::nothrow) CFOScriptDataModel(*this);
}

void CFOScriptDataModel::Serialize(CArchive& ar)
{
    CFODataModel::Serialize(ar);
    if (ar.IsStoring()) {
        for (const CString& s : m_strExtra)
            ar << s;
        return;
    }
    CString read[kExtraStrings];
    for (CString& s : read)
        ar >> s;
    for (int i = 0; i < kExtraStrings; ++i)
        m_strExtra[i] = read[i];
}
