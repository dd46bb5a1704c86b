#pragma once
// Arrow heads and triangles: the end kinds 1 to 7, and the line arrow that
// only stored data makes.

#include "shapes/lines/CFOBaseEndObject.h"

// 1: an open V with its shaft to the middle of its base.
class MVX_API CFONormalArrowObject : public CFOBaseEndObject
{
    DECLARE_SERIAL(CFONormalArrowObject)
    FO_END_OBJECT_KIND(CFONormalArrowObject)
};

// 2: a swept-back head, outlined.
class MVX_API CFOEmptyArrowObject : public CFOBaseEndObject
{
    DECLARE_SERIAL(CFOEmptyArrowObject)
    FO_END_OBJECT_KIND(CFOEmptyArrowObject)
};

// 3: the swept-back head, filled.
class MVX_API CFOSolidArrowObject : public CFOBaseEndObject
{
    DECLARE_SERIAL(CFOSolidArrowObject)
    FO_END_OBJECT_KIND(CFOSolidArrowObject)
};

// 4: a triangle with its apex at the tip, outlined.
class MVX_API CFOEmptyTriArrowObject : public CFOBaseEndObject
{
    DECLARE_SERIAL(CFOEmptyTriArrowObject)
    FO_END_OBJECT_KIND(CFOEmptyTriArrowObject)
};

// 5: the triangle, filled.
class MVX_API CFOSolidTriArrowObject : public CFOBaseEndObject
{
    DECLARE_SERIAL(CFOSolidTriArrowObject)
    FO_END_OBJECT_KIND(CFOSolidTriArrowObject)
};

// 6: a triangle with its base across the tip, outlined.
class MVX_API CFOEmptyRTriArrowObject : public CFOBaseEndObject
{
    DECLARE_SERIAL(CFOEmptyRTriArrowObject)
    FO_END_OBJECT_KIND(CFOEmptyRTriArrowObject)
};

// 7: the reversed triangle, filled.
class MVX_API CFOSolidRTriArrowObject : public CFOBaseEndObject
{
    DECLARE_SERIAL(CFOSolidRTriArrowObject)
    FO_END_OBJECT_KIND(CFOSolidRTriArrowObject)
};

// No style: a filled triangle L long and L wide pointing at the from point.
class MVX_API CFOLineArrowObject : public CFOBaseEndObject
{
    DECLARE_SERIAL(CFOLineArrowObject)
    FO_END_OBJECT_KIND(CFOLineArrowObject)
};
