#pragma once
// Fixtures of the line shape tests: a mark whose outline is a small square
// at its tip, a mark that draws nothing, the shape fixtures of the area
// shape tests, and a check whether the library carries a mark kind.

#include "shapes/basic/tests/BasicTestSupport.h"
#include "shapes/lines/CFOBaseEndObject.h"

#include <string>

// A square of half side 2 around the tip.
class SquareMark : public CFOBaseEndObject
{
    DECLARE_SERIAL(SquareMark)

public:
    SquareMark() {}
    void BuildLineEnd() override
    {
        AllocMemory(4);
        const CPoint t = m_ptTip;
        m_pPoints[0] = CPoint(t.x - 2, t.y - 2);
        m_pPoints[1] = CPoint(t.x + 2, t.y - 2);
        m_pPoints[2] = CPoint(t.x + 2, t.y + 2);
        m_pPoints[3] = CPoint(t.x - 2, t.y + 2);
        m_nBuilt++;
    }
    int m_nBuilt = 0;
};

// No outline: only the line's own stroke shows.
class BlankMark : public CFOBaseEndObject
{
    DECLARE_SERIAL(BlankMark)

public:
    BlankMark() {}
};

// The class name of the mark kind of a style, and whether the library
// carries it (the kinds live in their own package).
inline bool HasMarkKind(const char* lpszName)
{
    return CRuntimeClass::FromName(lpszName) != nullptr;
}

inline std::string ClassOf(const CObject* p)
{
    return p ? p->GetRuntimeClass()->m_lpszClassName : "(none)";
}
