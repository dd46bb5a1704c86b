#include "canvas/CFOPHelpLine.h"

#include "framework/CArchive.h"
#include "framework/CDC.h"
#include "framework/CException.h"
#include "render/CFOPVisualProxy.h"

IMPLEMENT_SERIAL(CFOPHelpLine, CObject, VERSIONABLE_SCHEMA | 1)

CFOPHelpLine::CFOPHelpLine() : m_ptPos(0, 0), m_bLock(FALSE), m_nKind(FOP_GUIDE_POINT) {}

CFOPHelpLine::CFOPHelpLine(FOP_LINEKIND nKind) : m_ptPos(0, 0), m_bLock(FALSE), m_nKind(nKind) {}

CFOPHelpLine::CFOPHelpLine(FOP_LINEKIND nKind, const CPoint& ptPos) : m_ptPos(ptPos), m_bLock(FALSE), m_nKind(nKind) {}

CFOPHelpLine::CFOPHelpLine(const CFOPHelpLine& source)
    : CObject(), m_ptPos(source.m_ptPos), m_bLock(source.m_bLock), m_nKind(source.m_nKind)
{
}

CFOPHelpLine& CFOPHelpLine::operator=(const CFOPHelpLine& source)
{
    m_ptPos = source.m_ptPos;
    m_bLock = source.m_bLock;
    m_nKind = source.m_nKind;
    return *this;
}

CFOPHelpLine::~CFOPHelpLine() {}

CFOPHelpLine* CFOPHelpLine::Copy() const
{
    return new CFOPHelpLine(*this);
}

void CFOPHelpLine::Serialize(CArchive& ar)
{
    CObject::Serialize(ar);
    if (ar.IsStoring()) {
        ar << LONG(m_ptPos.x) << LONG(m_ptPos.y) << int(m_nKind) << int(m_bLock ? 1 : 0);
        return;
    }
    LONG x = 0, y = 0;
    int nKind = 0, nLock = 0;
    ar >> x >> y >> nKind >> nLock;
    m_ptPos = CPoint(x, y);
    m_nKind = FOP_LINEKIND(nKind);
    m_bLock = nLock != 0;
}

void CFOPHelpLine::Draw(CDC* pDC, const CSize& szXRange, const CSize& szYRange)
{
    if (!pDC)
        return;
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    if (!pDC->IsPrinting()) {
        // The white pass keeps a patterned pen readable on any page colour.
        auto twoPasses = [pDC](const CPoint* pts, int nSegments) {
            CGdiObject* pOld = pDC->SelectStockObject(WHITE_PEN);
            for (int i = 0; i < nSegments; i++)
                VxDraw()->GDILine(pDC, pts[2 * i], pts[2 * i + 1]);
            pDC->SelectObject(pOld);
            for (int i = 0; i < nSegments; i++)
                VxDraw()->GDILine(pDC, pts[2 * i], pts[2 * i + 1]);
        };
        switch (m_nKind) {
        case FOP_HORZ_LINE: {
            const CPoint pts[2] = {CPoint(szXRange.cx, m_ptPos.y), CPoint(szXRange.cy, m_ptPos.y)};
            twoPasses(pts, 1);
            break;
        }
        case FOP_VERT_LINE: {
            const CPoint pts[2] = {CPoint(m_ptPos.x, szYRange.cx), CPoint(m_ptPos.x, szYRange.cy)};
            twoPasses(pts, 1);
            break;
        }
        case FOP_GUIDE_POINT: {
            CPoint c = m_ptPos;
            pDC->LPtoDP(&c);
            const int nSaved = pDC->SaveDC();
            pDC->SetMapMode(MM_TEXT);
            pDC->SetWindowOrg(0, 0);
            pDC->SetViewportOrg(0, 0);
            const CPoint pts[4] = {CPoint(c.x - 15, c.y), CPoint(c.x + 16, c.y), CPoint(c.x, c.y - 15),
                                   CPoint(c.x, c.y + 16)};
            twoPasses(pts, 2);
            pDC->RestoreDC(nSaved);
            break;
        }
        default:
            break;
        }
    }
    pDC->SetBkMode(nOldMode);
}

BOOL CFOPHelpLine::IsHit(const CPoint& pt, int t) const
{
    const bool hx = pt.x >= m_ptPos.x - t && pt.x <= m_ptPos.x + t + 1;
    const bool hy = pt.y >= m_ptPos.y - t && pt.y <= m_ptPos.y + t + 1;
    switch (m_nKind) {
    case FOP_VERT_LINE:
        return hx;
    case FOP_HORZ_LINE:
        return hy;
    case FOP_GUIDE_POINT:
        return (hx || hy) && pt.x >= m_ptPos.x - 4 * t && pt.x <= m_ptPos.x + 4 * t + 1 &&
               pt.y >= m_ptPos.y - 4 * t && pt.y <= m_ptPos.y + 4 * t + 1;
    default:
        return FALSE;
    }
}

CRect CFOPHelpLine::GetBoundRect(const CPoint& p, const CSize& s) const
{
    const long x = m_ptPos.x, y = m_ptPos.y;
    switch (m_nKind) {
    case FOP_GUIDE_POINT:
        return CRect(x - 15, y - 15, x + 15, y + 15);
    case FOP_VERT_LINE:
        return CRect(x, -p.y, x, s.cy - p.y);
    case FOP_HORZ_LINE:
        return CRect(-p.x, y, s.cx - p.x, y);
    default:
        return CRect(x, y, x, y);
    }
}

BOOL CFOPHelpLine::IsVisibleEqual(const CFOPHelpLine& other) const
{
    if (m_nKind != other.m_nKind)
        return FALSE;
    switch (m_nKind) {
    case FOP_GUIDE_POINT:
        return m_ptPos == other.m_ptPos;
    case FOP_VERT_LINE:
        return m_ptPos.x == other.m_ptPos.x;
    case FOP_HORZ_LINE:
        return m_ptPos.y == other.m_ptPos.y;
    default:
        return FALSE;
    }
}

void CFOPHelpLineSet::AddHead(const CFOPHelpLineSet& other)
{
    for (long i = 0; i < other.GetCount(); i++)
        AddHead(other.GetAt(i));
}

void CFOPHelpLineSet::AddTail(const CFOPHelpLineSet& other)
{
    for (long i = 0; i < other.GetCount(); i++)
        AddTail(other.GetAt(i));
}
