#pragma once
// Marks drawn only with strokes: cross bars, antennas and letters (the end
// kinds 14 to 20, 32, 33, 38 and 39).

#include "shapes/lines/CFOBaseEndObject.h"

// 14: one slanted stroke across the line and the shaft.
class MVX_API CFOCrossArrowObject : public CFOBaseEndObject
{
    DECLARE_SERIAL(CFOCrossArrowObject)
    FO_END_OBJECT_KIND(CFOCrossArrowObject)
};

// 15: a bar across the line L behind the tip and the shaft.
class MVX_API CFOXArrowObject : public CFOBaseEndObject
{
    DECLARE_SERIAL(CFOXArrowObject)
    FO_END_OBJECT_KIND(CFOXArrowObject)
};

// 16: bars at L/2 and L behind the tip and the shaft.
class MVX_API CFOBiCrossArrowObject : public CFOBaseEndObject
{
    DECLARE_SERIAL(CFOBiCrossArrowObject)
    FO_END_OBJECT_KIND(CFOBiCrossArrowObject)
};

// 17: bars at L/3, 2L/3 and L behind the tip and the shaft.
class MVX_API CFOTriCrossArrowObject : public CFOBaseEndObject
{
    DECLARE_SERIAL(CFOTriCrossArrowObject)
    FO_END_OBJECT_KIND(CFOTriCrossArrowObject)
};

// 18: a V opening towards the tip from L behind it, and the shaft.
class MVX_API CFOAntennaArrowObject : public CFOBaseEndObject
{
    DECLARE_SERIAL(CFOAntennaArrowObject)
    FO_END_OBJECT_KIND(CFOAntennaArrowObject)
};

// 19: the antenna with a bar at its foot.
class MVX_API CFOXAntennaArrowObject : public CFOBaseEndObject
{
    DECLARE_SERIAL(CFOXAntennaArrowObject)
    FO_END_OBJECT_KIND(CFOXAntennaArrowObject)
};

// 20: the antenna with a ring behind its foot.
class MVX_API CFOAntennaRoundArrowObject : public CFOBaseEndObject
{
    DECLARE_SERIAL(CFOAntennaRoundArrowObject)
    FO_END_OBJECT_KIND(CFOAntennaRoundArrowObject)
};

// 32: an open head with a shorter bar behind it.
class MVX_API CFONormalCrossArrowObject : public CFOBaseEndObject
{
    DECLARE_SERIAL(CFONormalCrossArrowObject)
    FO_END_OBJECT_KIND(CFONormalCrossArrowObject)
};

// 33: two open heads and a short bar behind them.
class MVX_API CFOBiNormalCrossArrowObject : public CFOBaseEndObject
{
    DECLARE_SERIAL(CFOBiNormalCrossArrowObject)
    FO_END_OBJECT_KIND(CFOBiNormalCrossArrowObject)
};

// 38: the letter E lying across the line end.
class MVX_API CFOEArrowObject : public CFOBaseEndObject
{
    DECLARE_SERIAL(CFOEArrowObject)
    FO_END_OBJECT_KIND(CFOEArrowObject)
};

// 39: a bar across the tip with the shaft behind it (a T).
class MVX_API CFOTArrowObject : public CFOBaseEndObject
{
    DECLARE_SERIAL(CFOTArrowObject)
    FO_END_OBJECT_KIND(CFOTArrowObject)
};
