#pragma once
// Speech-bubble outlines with ports drawn from a creation rectangle, each
// with a fixed wedge-shaped pointer below the bottom edge: the rectangular
// callout and the round callout with corner curves.

#include "shapes/basic/CFOTriangleShapes.h"

constexpr UINT FO_COMP_RECTCALLOUT = 68;
constexpr UINT FO_COMP_RONDCALLOUT = 71;

class MVX_API CFORectCalloutShape : public CFODrawPortsShape
{
    DECLARE_SERIAL(CFORectCalloutShape)
    FO_BASIC_POLYGON_FAMILY(CFORectCalloutShape)
};

class MVX_API CFORondCalloutShape : public CFODrawPortsShape
{
    DECLARE_SERIAL(CFORondCalloutShape)
    FO_BASIC_POLYGON_FAMILY(CFORondCalloutShape)
};
