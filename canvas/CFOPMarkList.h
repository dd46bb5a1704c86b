#pragma once
// Points marked while a path shape is point-edited. Only what the curve
// polygon's rectangle hit test needs is here; the canvas subsystem
// completes both classes (the mark's look-ups through the shape, the list
// as a block container).

#include "framework/CObArray.h"

class CFOPathShape;

class CFOPMark
{
public:
    CFOPMark(const int& nPoly, const int& nPoint, CFOPathShape* pShape)
        : m_nPoly(nPoly), m_nPoint(nPoint), m_pShape(pShape)
    {
    }

    int m_nPoly;
    int m_nPoint;
    CFOPathShape* m_pShape;
};

class CFOPMarkList
{
public:
    CFOPMarkList() {}
    ~CFOPMarkList() { Clear(); }

    void InsertEntry(const CFOPMark& mark) { m_arMarks.Add(new CFOPMark(mark)); }
    void Clear()
    {
        for (int i = 0; i < m_arMarks.GetSize(); i++)
            delete static_cast<CFOPMark*>(m_arMarks[i]);
        m_arMarks.RemoveAll();
    }
    int GetCount() const { return int(m_arMarks.GetSize()); }
    const CFOPMark& GetAt(int i) const { return *static_cast<const CFOPMark*>(m_arMarks[i]); }

private:
    CFOPMarkList(const CFOPMarkList&) = delete;
    CFOPMarkList& operator=(const CFOPMarkList&) = delete;
    CPtrArray m_arMarks;
};
