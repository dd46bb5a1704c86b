// Least body of the help line: the model keeps, draws, hits and stores
// them; the canvas builds their full look and editing.
#include "canvas/CFOPHelpLine.h"

#include "framework/CArchive.h"
#include "framework/CDC.h"
#include "framework/CGdiObject.h"

#include <cstdlib>

IMPLEMENT_SERIAL(CFOPHelpLine, CObject, 1)

CFOPHelpLine::CFOPHelpLine() : m_nKind(FOP_VERT_LINE), m_ptPos(0, 0) {}

CFOPHelpLine::CFOPHelpLine(FOP_LINEKIND nKind, const CPoint& ptPos) : m_nKind(nKind), m_ptPos(ptPos) {}

CFOPHelpLine::~CFOPHelpLine() {}

void CFOPHelpLine::Draw(CDC* pDC, const CSize& szFrom, const CSize& szTo)
{
    if (!pDC)
        return;
    CPen pen;
    pen.CreatePen(PS_DOT, 1, RGB(0, 0, 255));
    CPen* pOld = pDC->SelectObject(&pen);
    switch (m_nKind) {
    case FOP_VERT_LINE:
        pDC->MoveTo(m_ptPos.x, szFrom.cy);
        pDC->LineTo(m_ptPos.x, szTo.cy);
        break;
    case FOP_HORZ_LINE:
        pDC->MoveTo(szFrom.cx, m_ptPos.y);
        pDC->LineTo(szTo.cx, m_ptPos.y);
        break;
    default:
        pDC->MoveTo(m_ptPos.x - 4, m_ptPos.y);
        pDC->LineTo(m_ptPos.x + 5, m_ptPos.y);
        pDC->MoveTo(m_ptPos.x, m_ptPos.y - 4);
        pDC->LineTo(m_ptPos.x, m_ptPos.y + 5);
        break;
    }
    pDC->SelectObject(pOld);
}

BOOL CFOPHelpLine::IsHit(const CPoint& pt, int nTolerance) const
{
    const BOOL bX = std::labs(pt.x - m_ptPos.x) <= nTolerance;
    const BOOL bY = std::labs(pt.y - m_ptPos.y) <= nTolerance;
    switch (m_nKind) {
    case FOP_VERT_LINE:
        return bX;
    case FOP_HORZ_LINE:
        return bY;
    default:
        return bX && bY;
    }
}

void CFOPHelpLine::Serialize(CArchive& ar)
{
    CObject::Serialize(ar);
    if (ar.IsStoring()) {
        ar << int(m_nKind) << m_ptPos.x << m_ptPos.y;
    } else {
        int nKind = 0;
        ar >> nKind >> m_ptPos.x >> m_ptPos.y;
        // A damaged file keeps a known kind.
        m_nKind = (nKind == FOP_GUIDE_POINT || nKind == FOP_HORZ_LINE) ? FOP_LINEKIND(nKind) : FOP_VERT_LINE;
    }
}

CFOPHelpLineSet::~CFOPHelpLineSet()
{
    for (POSITION pos = GetHeadPosition(); pos;)
        delete static_cast<CFOPHelpLine*>(GetNext(pos));
    RemoveAll();
}

CFOPHelpLine* CFOPHelpLineSet::GetLine(int nIndex) const
{
    if (nIndex < 0 || nIndex >= GetCount())
        return nullptr;
    POSITION pos = FindIndex(nIndex);
    return pos ? static_cast<CFOPHelpLine*>(GetAt(pos)) : nullptr;
}
