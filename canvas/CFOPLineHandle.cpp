#include "canvas/CFOPLineHandle.h"

#include "canvas/CanvasFeedback.h"
#include "framework/CArchive.h"
#include "framework/CDC.h"
#include "render/CFOPVisualProxy.h"
#include "render/FOGlobalData.h"

IMPLEMENT_SERIAL(CFOPLineHandle, CObject, VERSIONABLE_SCHEMA | 1)

CFOPLineHandle::CFOPLineHandle() : m_ptRef1(0, 0), m_ptRef2(0, 0), m_bVisible(TRUE) {}

CFOPLineHandle::CFOPLineHandle(const FOPPoint& ptRef1, const FOPPoint& ptRef2)
    : m_ptRef1(ptRef1), m_ptRef2(ptRef2), m_bVisible(TRUE)
{
}

CFOPLineHandle::CFOPLineHandle(const CFOPLineHandle& source)
    : CObject(), m_ptRef1(source.m_ptRef1), m_ptRef2(source.m_ptRef2), m_bVisible(source.m_bVisible)
{
}

CFOPLineHandle& CFOPLineHandle::operator=(const CFOPLineHandle& source)
{
    m_ptRef1 = source.m_ptRef1;
    m_ptRef2 = source.m_ptRef2;
    m_bVisible = source.m_bVisible;
    return *this;
}

CFOPLineHandle::~CFOPLineHandle() {}

void CFOPLineHandle::Serialize(CArchive& ar)
{
    CObject::Serialize(ar);
}

void CFOPLineHandle::Create(const FOPPoint& ptRef1, const FOPPoint& ptRef2)
{
    m_ptRef1 = ptRef1;
    m_ptRef2 = ptRef2;
    m_bVisible = TRUE;
    UpdateComp();
}

void CFOPLineHandle::SetRef1Pos(const FOPPoint& pt)
{
    if (m_ptRef1 == pt)
        return;
    m_ptRef1 = pt;
    UpdateComp();
}

void CFOPLineHandle::SetRef2Pos(const FOPPoint& pt)
{
    if (m_ptRef2 == pt)
        return;
    m_ptRef2 = pt;
    UpdateComp();
}

void CFOPLineHandle::OffsetPoint(const CPoint& ptOffset, const int& bStart)
{
    (bStart ? m_ptRef1 : m_ptRef2) += ptOffset;
    UpdateComp();
}

void CFOPLineHandle::Translate(const CPoint& ptOffset)
{
    m_ptRef1 += ptOffset;
    m_ptRef2 += ptOffset;
    UpdateComp();
}

BOOL CFOPLineHandle::IsHit(const FOPPoint& pt, const int& nTolerance)
{
    return m_area.PickInArea(pt, nTolerance) != 0;
}

void CFOPLineHandle::GeometryUpdated(CFOArea* pArea)
{
    if (!pArea)
        return;
    pArea->Clear();
    POINT pts[2] = {m_ptRef1, m_ptRef2};
    pArea->BuildArea(pts, 2, CFOArea::OpenLines);
}

void CFOPLineHandle::UpdateComp()
{
    GeometryUpdated(&m_area);
}

FOPRect CFOPLineHandle::GetSnapRect()
{
    FOPRect rc = m_area.GetBoundingRect();
    const long d = gfxData.m_nPointTolerance;
    rc.left -= d;
    rc.top -= d;
    rc.right += d;
    rc.bottom += d;
    return rc;
}

void CFOPLineHandle::DrawFigure(CDC* pDC, const CPoint& p1, const CPoint& p2, const FOPSize& h)
{
    VxDraw()->GDILine(pDC, p1, p2);
    DrawRotatingCenter(pDC, CRect(p1.x - h.cx, p1.y - h.cy, p1.x + h.cx, p1.y + h.cy));
    DrawRotatingCenter(pDC, CRect(p2.x - h.cx, p2.y - h.cy, p2.x + h.cx, p2.y + h.cy));
}

void CFOPLineHandle::Draw(CDC* pDC, const FOPSize& szHalf)
{
    if (!pDC)
        return;
    const CPoint p1 = CanvasFeedback::ToDevice(pDC, m_ptRef1);
    const CPoint p2 = CanvasFeedback::ToDevice(pDC, m_ptRef2);
    CanvasFeedback::DevicePixels dp(pDC);
    DrawFigure(pDC, p1, p2, szHalf);
}

void CFOPLineHandle::DrawTrack(CDC* pDC, const CPoint& ptOffset, const FOPSize& szHalf)
{
    if (pDC)
        DrawFigure(pDC, CPoint(m_ptRef1) + ptOffset, CPoint(m_ptRef2) + ptOffset, szHalf);
}

void CFOPLineHandle::DrawTrackStart(CDC* pDC, const CPoint& ptOffset, const FOPSize& szHalf)
{
    if (pDC)
        DrawFigure(pDC, CPoint(m_ptRef1) + ptOffset, CPoint(m_ptRef2), szHalf);
}

void CFOPLineHandle::DrawTrackEnd(CDC* pDC, const CPoint& ptOffset, const FOPSize& szHalf)
{
    if (pDC)
        DrawFigure(pDC, CPoint(m_ptRef1), CPoint(m_ptRef2) + ptOffset, szHalf);
}

void CFOPLineHandle::DrawRotatingCenter(CDC* pDC, const CRect& rc)
{
    if (!pDC)
        return;
    CSize d(3, 3);
    pDC->DPtoLP(&d);
    const CRect E(rc.left, rc.top, rc.right + 1, rc.bottom + 1);
    CRect rcCircle(E.left + d.cx, E.top + d.cy, E.right - d.cx, E.bottom - d.cy);
    VxDraw()->GDIEllipse(pDC, &rcCircle);
    const CPoint c((E.left + E.right) / 2, (E.top + E.bottom) / 2);
    VxDraw()->GDILine(pDC, CPoint(E.left, c.y), CPoint(E.right, c.y));
    VxDraw()->GDILine(pDC, CPoint(c.x, E.top), CPoint(c.x, E.bottom));
}
