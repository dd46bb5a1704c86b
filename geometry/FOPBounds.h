#pragma once
// Growing a bounding rectangle by a point, for any rectangle type with
// left/top/right/bottom and any point type with x/y.

template <class R, class P>
inline void FOPGrowBounds(R& r, const P& p)
{
    if (p.x < r.left)
        r.left = p.x;
    if (p.x > r.right)
        r.right = p.x;
    if (p.y < r.top)
        r.top = p.y;
    if (p.y > r.bottom)
        r.bottom = p.y;
}
