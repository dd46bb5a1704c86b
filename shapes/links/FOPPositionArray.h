#pragma once
// The routing grid of a page: the area orthogonal links are routed over and
// the grid points marked with a distance (0 for a point inside an
// obstacle). Least form: it keeps the area, the marks and the validity
// switch; the link router completes the grid search.

#include <vector>

#include "geometry/FOPRectF.h"
#include "framework/Framework.h"

class MVX_API FOPPositionArray
{
public:
    FOPPositionArray() = default;

    // A fresh grid over the area: every mark is dropped and the grid is
    // invalid until setInvalid(false).
    void Initialize(const FOPRectF& rcArea);
    void SetDist(float x, float y, int nDist);
    void setInvalid(const bool& bInvalid) { m_bInvalid = bInvalid; }

    const FOPRectF& GetArea() const { return m_rcArea; }
    bool IsInvalid() const { return m_bInvalid; }
    int GetMarkCount() const { return int(m_marks.size()); }
    // The distance marked at the point, or -1 when it carries no mark.
    int GetDist(float x, float y) const;

private:
    struct Mark
    {
        float x, y;
        int nDist;
    };
    FOPRectF m_rcArea;
    std::vector<Mark> m_marks;
    bool m_bInvalid = true;
};
