// Least form of the turn-corner link's segment direction, until the link
// kinds complete it.
#include "shapes/links/CFOTurnCornerLinkShape.h"

int CFOTurnCornerLinkShape::IsSpotHorz(const int& nSpot)
{
    const LPPOINT pts = GetPoints();
    if (!pts || nSpot < 0 || nSpot + 1 >= GetSpotCount())
        return FALSE;
    return pts[nSpot].y == pts[nSpot + 1].y;
}
