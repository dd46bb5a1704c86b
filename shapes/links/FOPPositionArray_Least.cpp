// Least bodies of the routing grid (shapes/links/FOPPositionArray.h) until
// the link router builds its own.
#include "shapes/links/FOPPositionArray.h"

void FOPPositionArray::Initialize(const FOPRectF& rcArea)
{
    m_rcArea = rcArea;
    m_marks.clear();
    m_bInvalid = true;
}

void FOPPositionArray::SetDist(float x, float y, int nDist)
{
    for (Mark& m : m_marks)
        if (m.x == x && m.y == y) {
            m.nDist = nDist;
            return;
        }
    m_marks.push_back(Mark{x, y, nDist});
}

int FOPPositionArray::GetDist(float x, float y) const
{
    for (const Mark& m : m_marks)
        if (m.x == x && m.y == y)
            return m.nDist;
    return -1;
}
