#include "shapes/links/CFOLinkShape.h"

#include "framework/CArchive.h"
#include "shapes/ports/CFOPortShape.h"

IMPLEMENT_SERIAL(CFOLinkShape, CFODrawShape, 1 | VERSIONABLE_SCHEMA)

CFOLinkShape::CFOLinkShape()
    : m_pFromPort(nullptr), m_pToPort(nullptr), m_pThirdPort(nullptr), m_pThirdLink(nullptr)
{
    SetType(FO_COMP_LINK);
    for (int& n : m_nEndIndex)
        n = -1;
}

CFOLinkShape::CFOLinkShape(const CFOLinkShape& source)
    : CFODrawShape(source), m_pFromPort(nullptr), m_pToPort(nullptr), m_pThirdPort(nullptr), m_pThirdLink(nullptr)
{
    m_strStartPortName = source.m_strStartPortName;
    m_strEndPortName = source.m_strEndPortName;
    for (int i = 0; i < 5; i++)
        m_nEndIndex[i] = source.m_nEndIndex[i];
    m_bOldLayoutStyle = source.m_bOldLayoutStyle;
    m_dLayPercent = source.m_dLayPercent;
    m_bAllowPointEdit = source.m_bAllowPointEdit;
}

CFOLinkShape::~CFOLinkShape() {}

CFOLinkShape& CFOLinkShape::operator=(const CFOLinkShape& source)
{
    if (this == &source)
        return *this;
    CFODrawShape::operator=(source);
    // A copy starts detached; the re-wiring after a copy attaches it.
    m_pFromPort = m_pToPort = m_pThirdPort = nullptr;
    m_pThirdLink = nullptr;
    m_strStartPortName = source.m_strStartPortName;
    m_strEndPortName = source.m_strEndPortName;
    for (int i = 0; i < 5; i++)
        m_nEndIndex[i] = source.m_nEndIndex[i];
    m_bOldLayoutStyle = source.m_bOldLayoutStyle;
    m_dLayPercent = source.m_dLayPercent;
    m_bAllowPointEdit = source.m_bAllowPointEdit;
    return *this;
}

void CFOLinkShape::Serialize(CArchive& ar)
{
    CFODrawShape::Serialize(ar);
    if (ar.IsStoring()) {
        for (int n : m_nEndIndex)
            ar << n;
    } else {
        for (int& n : m_nEndIndex)
            ar >> n;
    }
}

void CFOLinkShape::ResetAllIndex()
{
    CFODrawShape* pFrom = FromNode();
    CFODrawShape* pTo = GetEndShape();
    m_nEndIndex[0] = pFrom ? pFrom->GetIndexForLink() : -1;
    m_nEndIndex[1] = pTo ? pTo->GetIndexForLink() : -1;
    m_nEndIndex[2] = m_pFromPort ? m_pFromPort->GetIndexForLink() : -1;
    m_nEndIndex[3] = m_pToPort ? m_pToPort->GetIndexForLink() : -1;
    m_nEndIndex[4] = m_pThirdLink ? m_pThirdLink->GetIndexForLink() : -1;
}

void CFOLinkShape::GetIndexID(int& nFrom, int& nTo, int& nFromPort, int& nToPort, int& nLayOn) const
{
    nFrom = m_nEndIndex[0];
    nTo = m_nEndIndex[1];
    nFromPort = m_nEndIndex[2];
    nToPort = m_nEndIndex[3];
    nLayOn = m_nEndIndex[4];
}

CFODrawShape* CFOLinkShape::Copy() const
{
    return new CFOLinkShape(*this);
}

void CFOLinkShape::Create(const FOPRect& rcPos, const CString& strCaption)
{
    CPoint pts[2] = {CPoint(rcPos.left, rcPos.top), CPoint(rcPos.right, rcPos.bottom)};
    SetPoints(pts, 2);
    CFODrawShape::Create(rcPos, strCaption);
    TrackUpdatePoints();
    UpdatePosition();
}

void CFOLinkShape::TrackUpdatePoints()
{
    TrackSetPoints(GetPoints(), GetPointCount());
}

void CFOLinkShape::SetFromPort(CFOPortShape* pPort)
{
    m_pFromPort = pPort;
}

void CFOLinkShape::SetToPort(CFOPortShape* pPort)
{
    m_pToPort = pPort;
}

void CFOLinkShape::SetThirdPort(CFOPortShape* pPort, CFOLinkShape* pLink)
{
    m_pThirdPort = pPort;
    m_pThirdLink = pLink;
}

void CFOLinkShape::BreakFromPort(CFOPortShape* pPort)
{
    if (!pPort)
        return;
    if (m_pFromPort == pPort)
        m_pFromPort = nullptr;
    if (m_pToPort == pPort)
        m_pToPort = nullptr;
    if (m_pThirdPort == pPort) {
        m_pThirdPort = nullptr;
        m_pThirdLink = nullptr;
    }
}

void CFOLinkShape::PortLocalPoint(CFOPortShape* pPort, const CPoint& pt)
{
    const int n = GetPointCount();
    if (!pPort || n <= 0)
        return;
    if (pPort == GetFromPort())
        SetPointAt(0, pt);
    if (pPort == GetToPort())
        SetPointAt(n - 1, pt);
    TrackUpdatePoints();
    UpdatePosition();
}

void CFOLinkShape::TrackPortLocalPoint(CFOPortShape* pPort, const CPoint& pt)
{
    const int n = GetTrackPointCount();
    if (!pPort || n <= 0)
        return;
    if (pPort == GetFromPort())
        TrackSetPointAt(0, pt);
    if (pPort == GetToPort())
        TrackSetPointAt(n - 1, pt);
}

CFODrawShape* CFOLinkShape::FromNode() const
{
    return GetFromPort() ? GetFromPort()->GetParentComp() : nullptr;
}

CFODrawShape* CFOLinkShape::GetEndShape() const
{
    return GetToPort() ? GetToPort()->GetParentComp() : nullptr;
}

CFODrawShape* CFOLinkShape::GetLinkShape(const CFOPortShape* pPort) const
{
    if (!pPort)
        return nullptr;
    if (pPort == GetFromPort())
        return GetEndShape();
    if (pPort == GetToPort())
        return FromNode();
    return nullptr;
}

CFODrawShape* CFOLinkShape::GetLinkToShape(const CFOPortShape* pPort) const
{
    return pPort && pPort == GetToPort() ? FromNode() : nullptr;
}

CFODrawShape* CFOLinkShape::GetLinkFromShape(const CFOPortShape* pPort) const
{
    return pPort && pPort == GetFromPort() ? GetEndShape() : nullptr;
}
