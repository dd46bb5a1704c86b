#include "model/CFOTabPageModel.h"

#include "framework/CArchive.h"

#include <new>

IMPLEMENT_SERIAL(CFOTabPageModel, CFODataModel, VERSIONABLE_SCHEMA | 1)

CFOTabPageModel::CFOTabPageModel() {}

CFOTabPageModel::CFOTabPageModel(const CFOTabPageModel& source)
    : CFODataModel(source), m_strCaption(source.m_strCaption), m_pManager(source.m_pManager)
{
}

CFOTabPageModel& CFOTabPageModel::operator=(const CFOTabPageModel& source)
{
    if (this != &source) {
        CFODataModel::operator=(source);
        m_strCaption = source.m_strCaption;
        m_pManager = source.m_pManager;
    }
    return *this;
}

CFOTabPageModel::~CFOTabPageModel()
{
    m_pManager = nullptr;
}

CFOTabPageModel* CFOTabPageModel::Copy() const
{
    return new (std::nothrow) CFOTabPageModel(*this);
}

void CFOTabPageModel::Serialize(CArchive& ar)
{
    CFODataModel::Serialize(ar);
    if (ar.IsStoring())
        ar << m_strCaption;
    else
        ar >> m_strCaption;
}
