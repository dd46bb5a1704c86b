#pragma once
// A port of a new composite: its place as fractions of the shape's
// rectangle, across and down.

struct FO_PORTVALUE
{
    double dPosX;
    double dPosY;
};
