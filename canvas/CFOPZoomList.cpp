#include "canvas/CFOPCanvasCore.h"

namespace {

const int kMaxZoomEntries = 10;

} // namespace

CFOPZoomList::CFOPZoomList(CFOPCanvasCore* pCanvas) : m_pCanvas(pCanvas), m_arValues(1024, 16, 16) {}

CFOPZoomList::~CFOPZoomList()
{
    for (long i = 0; i < m_arValues.Count(); i++)
        delete static_cast<FO_ZOOM_VALUE*>(m_arValues.GetAt(i));
    m_arValues.Clear();
}

void CFOPZoomList::InsertZoomRect(const FO_ZOOM_VALUE& value)
{
    if (m_arValues.Count() >= kMaxZoomEntries)
        delete static_cast<FO_ZOOM_VALUE*>(m_arValues.Remove(long(0)));
    else if (m_arValues.Count() == 0)
        m_nCurrent = 0;
    else
        m_nCurrent++;
    m_arValues.Insert(new FO_ZOOM_VALUE(value), long(m_nCurrent));
}

FO_ZOOM_VALUE CFOPZoomList::ValueAt(int i) const
{
    if (const FO_ZOOM_VALUE* p = GetAt(i))
        return *p;
    return FO_ZOOM_VALUE{1.0, 1.0, CPoint(0, 0)};
}

FO_ZOOM_VALUE CFOPZoomList::GetCurrentZoomRect()
{
    return ValueAt(m_nCurrent);
}

FO_ZOOM_VALUE CFOPZoomList::GetNextZoomRect()
{
    m_nCurrent++;
    if (m_arValues.Count() > 0 && m_nCurrent > m_arValues.Count() - 1)
        m_nCurrent = int(m_arValues.Count()) - 1;
    return ValueAt(m_nCurrent);
}

FO_ZOOM_VALUE CFOPZoomList::GetPreviousZoomRect()
{
    if (m_nCurrent > 0)
        m_nCurrent--;
    return ValueAt(m_nCurrent);
}

int CFOPZoomList::IsNextPossible() const
{
    return m_arValues.Count() > 0 && m_nCurrent < m_arValues.Count() - 1;
}

int CFOPZoomList::IsPreviousPossible() const
{
    return m_nCurrent > 0;
}
