#pragma once
// The nine reference points of a rectangle, in reading order.

enum FO_RECT_POINT
{
    FO_RECT_TOPLEFT = 0,
    FO_RECT_TOPCENTER = 1,
    FO_RECT_TOPRIGHT = 2,
    FO_RECT_LEFTCENTER = 3,
    FO_RECT_CENTER = 4,
    FO_RECT_RIGHTCENTER = 5,
    FO_RECT_BOTTOMLEFT = 6,
    FO_RECT_BOTTOMCENTER = 7,
    FO_RECT_BOTTOMRIGHT = 8
};
