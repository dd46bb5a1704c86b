#include "model/CFOPLayer.h"

#include "framework/CArchive.h"

IMPLEMENT_SERIAL(CFOPLayer, CObject, 1 | VERSIONABLE_SCHEMA)

CFOPLayer::CFOPLayer()
    : m_nID(0), m_bLock(FALSE), m_bVisible(TRUE), m_crColor(0), m_bActive(FALSE), m_bResizeProtect(FALSE),
      m_bSelectProtect(FALSE), m_bMoveProtect(FALSE), m_bRotateProtect(FALSE), m_bPrintProtect(FALSE),
      m_bCopyProtect(FALSE), m_bDeleteProtect(FALSE)
{
}

CFOPLayer::CFOPLayer(const CFOPLayer& source) : CObject()
{
    *this = source;
}

CFOPLayer& CFOPLayer::operator=(const CFOPLayer& source)
{
    m_strName = source.m_strName;
    m_nID = source.m_nID;
    m_bLock = source.m_bLock;
    m_bVisible = source.m_bVisible;
    m_crColor = source.m_crColor;
    m_bActive = source.m_bActive;
    m_bResizeProtect = source.m_bResizeProtect;
    m_bSelectProtect = source.m_bSelectProtect;
    m_bMoveProtect = source.m_bMoveProtect;
    m_bRotateProtect = source.m_bRotateProtect;
    m_bPrintProtect = source.m_bPrintProtect;
    m_bCopyProtect = source.m_bCopyProtect;
    m_bDeleteProtect = source.m_bDeleteProtect;
    return *this;
}

CFOPLayer::~CFOPLayer() {}

CFOPLayer* CFOPLayer::Copy() const
{
    return new CFOPLayer(*this);
}

BOOL CFOPLayer::operator==(const CFOPLayer& o) const
{
    return m_strName == o.m_strName && m_nID == o.m_nID && m_bVisible == o.m_bVisible && m_bLock == o.m_bLock &&
           m_bResizeProtect == o.m_bResizeProtect && m_bSelectProtect == o.m_bSelectProtect &&
           m_bMoveProtect == o.m_bMoveProtect && m_bRotateProtect == o.m_bRotateProtect &&
           m_bDeleteProtect == o.m_bDeleteProtect && m_bCopyProtect == o.m_bCopyProtect && m_crColor == o.m_crColor;
}

void CFOPLayer::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << m_strName;
        ar << m_nID;
        ar << m_bVisible << m_bLock << m_bResizeProtect << m_bSelectProtect << m_bMoveProtect << m_bRotateProtect
           << m_bPrintProtect << m_bDeleteProtect << m_bCopyProtect;
        ar << DWORD(m_crColor);
        ar << m_bActive;
        return;
    }
    // Read into a scratch record so that a damaged one leaves this layer
    // as it was.
    CFOPLayer read;
    DWORD crColor = 0;
    ar >> read.m_strName;
    ar >> read.m_nID;
    ar >> read.m_bVisible >> read.m_bLock >> read.m_bResizeProtect >> read.m_bSelectProtect >> read.m_bMoveProtect >>
        read.m_bRotateProtect >> read.m_bPrintProtect >> read.m_bDeleteProtect >> read.m_bCopyProtect;
    ar >> crColor;
    ar >> read.m_bActive;
    read.m_crColor = COLORREF(crColor);
    *this = read;
}
