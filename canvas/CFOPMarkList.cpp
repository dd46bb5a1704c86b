#include "canvas/CFOPMarkList.h"

#include "framework/CArray.h"
#include "shapes/lines/CFOPathShape.h"

CFOPMark::CFOPMark(const int& nIndex, CFOPathShape* pShape) : m_pShape(pShape), m_nVectorIndex(nIndex)
{
    if (!pShape)
        return;
    pShape->GetControlInformation(nIndex, m_bPointFlag, m_nPoly, m_nPoint, 0);
    pShape->GetControlInformation(nIndex, m_bPointFlag, m_nPolyAll, m_nPointAll, 1);
    SetLastIndex();
}

CFOPMark::CFOPMark(const int& nPoly, const int& nPoint, CFOPathShape* pShape)
    : m_pShape(pShape), m_nVectorIndex(nPoint), m_nPoly(nPoly), m_nPoint(nPoint), m_nPolyAll(nPoly),
      m_nPointAll(nPoint)
{
    if (!pShape)
        return;
    pShape->ReverseSearchPointExt(m_nVectorIndex, nPoly, nPoint);
    CArray<CPoint, CPoint> seg;
    pShape->GetSegmentPoint(seg, nPoly, nPoint);
    m_bPointFlag = seg.GetSize() == 4;
    SetLastIndex();
}

void CFOPMark::SetLastIndex()
{
    const FOPSimpleCompositePolygon& comp = m_pShape->GetCompositePoly();
    if (comp.Count() == 1 && m_pShape->IsClosed())
        m_nLastIndex = comp[0].GetPointCount() - 1;
}

BOOL CFOPMark::HitTest(const CPoint& pt, int nTolerance)
{
    if (!m_pShape)
        return FALSE;
    const CPoint p = m_pShape->GetPointAt(m_nVectorIndex);
    const int d = 2 * nTolerance;
    const CRect rc(p.x - d, p.y - d, p.x + d, p.y + d);
    return rc.PtInRect(pt);
}

// ---- The list

CFOPMarkList::CFOPMarkList() : m_list(1024, 64, 64) {}

CFOPMarkList::CFOPMarkList(const CFOPMarkList& other) : m_list(1024, 64, 64)
{
    Merge(other);
}

CFOPMarkList& CFOPMarkList::operator=(const CFOPMarkList& other)
{
    if (&other != this) {
        Clear();
        Merge(other);
    }
    return *this;
}

CFOPMarkList::~CFOPMarkList()
{
    Clear();
}

void CFOPMarkList::InsertEntry(const CFOPMark& mark)
{
    m_list.Insert(new CFOPMark(mark), FOP_CONTAINER_APPEND);
}

void CFOPMarkList::Merge(const CFOPMarkList& other)
{
    // Counted first: merging a list with itself doubles it.
    const int n = other.GetMarkCount();
    for (int i = 0; i < n; i++)
        InsertEntry(*other.GetMark(i));
}

void CFOPMarkList::DeleteMark(int nIndex)
{
    if (nIndex < 0 || nIndex >= GetMarkCount())
        return;
    delete static_cast<CFOPMark*>(m_list.Remove(long(nIndex)));
}

void CFOPMarkList::ReplaceMark(const CFOPMark& mark, int nIndex)
{
    if (nIndex < 0 || nIndex >= GetMarkCount())
        return;
    CFOPMark* pNew = new CFOPMark(mark);
    delete static_cast<CFOPMark*>(m_list.Replace(pNew, long(nIndex)));
}

void CFOPMarkList::Clear()
{
    for (long i = 0; i < m_list.Count(); i++)
        delete static_cast<CFOPMark*>(m_list.GetAt(i));
    m_list.Clear();
}

int CFOPMarkList::FindMarkPos(const int& nPoly, const int& nPoint) const
{
    for (int i = 0; i < GetMarkCount(); i++) {
        const CFOPMark* p = GetMark(i);
        if (p->m_nPoly == nPoly && p->m_nPoint == nPoint)
            return 1;
    }
    return 0;
}

int CFOPMarkList::FindObject(const CFOPathShape* pShape) const
{
    if (!pShape)
        return 65535;
    for (int i = 0; i < GetMarkCount(); i++)
        if (GetMark(i)->m_pShape == pShape)
            return i;
    return 65535;
}

namespace {

template <class F> int UniteRects(const CFOPMarkList& list, FOPRect& r, F rectOf)
{
    // Marks without a path add nothing.
    const int n = list.GetMarkCount();
    BOOL bFirst = TRUE;
    for (int i = 0; i < n; i++) {
        const CFOPathShape* p = list.GetMark(i)->m_pShape;
        if (!p)
            continue;
        if (bFirst)
            r = rectOf(p);
        else
            r.Union(rectOf(p));
        bFirst = FALSE;
    }
    return n > 0;
}

} // namespace

int CFOPMarkList::CalcSnapRect(FOPRect& r) const
{
    return UniteRects(*this, r, [](const CFOPathShape* p) { return p->GetSnapRect(); });
}

int CFOPMarkList::CalcBoundRect(FOPRect& r) const
{
    return UniteRects(*this, r, [](const CFOPathShape* p) { return p->GetBoundRect(); });
}
