#include "shapes/links/CFOLinkShape.h"

#include "framework/CArchive.h"
#include "shapes/ports/CFOPortShape.h"

IMPLEMENT_SERIAL(CFOLinkShape, CFODrawShape, 1 | VERSIONABLE_SCHEMA)

CFOLinkShape::CFOLinkShape()
    : m_pFromPort(nullptr), m_pToPort(nullptr), m_pThirdPort(nullptr), m_pThirdLink(nullptr)
{
    SetType(FO_COMP_LINK);
}

CFOLinkShape::CFOLinkShape(const CFOLinkShape& source)
    : CFODrawShape(source), m_pFromPort(nullptr), m_pToPort(nullptr), m_pThirdPort(nullptr), m_pThirdLink(nullptr)
{
    m_strStartPortName = source.m_strStartPortName;
    m_strEndPortName = source.m_strEndPortName;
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
    return *this;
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
