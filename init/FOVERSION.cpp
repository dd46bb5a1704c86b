#include "init/FOVERSION.h"

#include "framework/CArchive.h"

FOVERSION& FOVERSION::operator=(const FOVERSION& source)
{
    m_nVersion = source.m_nVersion;
    m_fRevision = source.m_fRevision;
    return *this;
}

bool FOVERSION::operator==(const FOVERSION& other) const
{
    return m_fRevision == other.m_fRevision && m_nVersion == other.m_nVersion;
}

void FOVERSION::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        ar << int(m_nVersion) << m_fRevision;
    else {
        int n = 0;
        ar >> n >> m_fRevision;
        m_nVersion = n;
    }
}
