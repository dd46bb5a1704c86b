// Least body of the layer record until the layers are built.
#include "model/CFOPLayer.h"

#include "framework/CArchive.h"

IMPLEMENT_SERIAL(CFOPLayer, CObject, VERSIONABLE_SCHEMA | 1)

void CFOPLayer::Serialize(CArchive& ar)
{
    CObject::Serialize(ar);
    if (ar.IsStoring()) {
        ar << m_strName << DWORD(m_nID) << m_bVisible << m_bLock << m_bResizeProtect << m_bSelectProtect
           << m_bMoveProtect << m_bRotateProtect << m_bPrintProtect << m_bDeleteProtect << m_bCopyProtect
           << DWORD(m_crColor) << m_bActive;
        return;
    }
    DWORD nID = 0, crColor = 0;
    ar >> m_strName >> nID >> m_bVisible >> m_bLock >> m_bResizeProtect >> m_bSelectProtect >> m_bMoveProtect >>
        m_bRotateProtect >> m_bPrintProtect >> m_bDeleteProtect >> m_bCopyProtect >> crColor >> m_bActive;
    m_nID = nID;
    m_crColor = crColor;
}

CFOPLayer* CFOPLayer::Copy() const
{
    return new CFOPLayer(*this);
}
