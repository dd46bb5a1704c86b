#pragma once
// Marks that join a circle with bars, a diamond or a triangle (the end
// kinds 21 to 29 and 34 to 37), and the double heads (30, 31).

#include "shapes/lines/CFOBaseEndObject.h"

// 21: a bar at 3L/4 with a ring behind it and the shaft.
class MVX_API CFOTRoundArrowObject : public CFOBaseEndObject
{
    DECLARE_SERIAL(CFOTRoundArrowObject)
    FO_END_OBJECT_KIND(CFOTRoundArrowObject)
};

// 22: a ring of radius L about the tip with a bar behind it.
class MVX_API CFORoundCrossArrowObject : public CFOBaseEndObject
{
    DECLARE_SERIAL(CFORoundCrossArrowObject)
    FO_END_OBJECT_KIND(CFORoundCrossArrowObject)
};

// 23: the ring with two bars.
class MVX_API CFORoundBiCrossArrowObject : public CFOBaseEndObject
{
    DECLARE_SERIAL(CFORoundBiCrossArrowObject)
    FO_END_OBJECT_KIND(CFORoundBiCrossArrowObject)
};

// 24: the ring with three bars.
class MVX_API CFORounTriCrossArrowObject : public CFOBaseEndObject
{
    DECLARE_SERIAL(CFORounTriCrossArrowObject)
    FO_END_OBJECT_KIND(CFORounTriCrossArrowObject)
};

// 25: a ring about the tip with a diamond behind it.
class MVX_API CFORoundFlagArrowObject : public CFOBaseEndObject
{
    DECLARE_SERIAL(CFORoundFlagArrowObject)
    FO_END_OBJECT_KIND(CFORoundFlagArrowObject)
};

// 26: kind 22 with a filled disc.
class MVX_API CFOSRoundCrossObject : public CFOBaseEndObject
{
    DECLARE_SERIAL(CFOSRoundCrossObject)
    FO_END_OBJECT_KIND(CFOSRoundCrossObject)
};

// 27: kind 23 with a filled disc.
class MVX_API CFOSRoundBiCrossArrowObject : public CFOBaseEndObject
{
    DECLARE_SERIAL(CFOSRoundBiCrossArrowObject)
    FO_END_OBJECT_KIND(CFOSRoundBiCrossArrowObject)
};

// 28: kind 24 with a filled disc.
class MVX_API CFOSRoundTriCrossObject : public CFOBaseEndObject
{
    DECLARE_SERIAL(CFOSRoundTriCrossObject)
    FO_END_OBJECT_KIND(CFOSRoundTriCrossObject)
};

// 29: kind 25 with a filled disc of radius W.
class MVX_API CFOSRoundFlagArrowObject : public CFOBaseEndObject
{
    DECLARE_SERIAL(CFOSRoundFlagArrowObject)
    FO_END_OBJECT_KIND(CFOSRoundFlagArrowObject)
};

// 30: two outlined triangles one behind the other.
class MVX_API CFOBiTriArrowObject : public CFOBaseEndObject
{
    DECLARE_SERIAL(CFOBiTriArrowObject)
    FO_END_OBJECT_KIND(CFOBiTriArrowObject)
};

// 31: two filled triangles one behind the other.
class MVX_API CFOSBiTriArrowObject : public CFOBaseEndObject
{
    DECLARE_SERIAL(CFOSBiTriArrowObject)
    FO_END_OBJECT_KIND(CFOSBiTriArrowObject)
};

// 34: a ring of radius W with a triangle pointing forward.
class MVX_API CFORounTriArrowObject : public CFOBaseEndObject
{
    DECLARE_SERIAL(CFORounTriArrowObject)
    FO_END_OBJECT_KIND(CFORounTriArrowObject)
};

// 35: kind 34 with a filled disc.
class MVX_API CFOSRoundTriArrowObject : public CFOBaseEndObject
{
    DECLARE_SERIAL(CFOSRoundTriArrowObject)
    FO_END_OBJECT_KIND(CFOSRoundTriArrowObject)
};

// 36: a ring of radius L/2 with a triangle pointing back.
class MVX_API CFORoundRTriArrowObject : public CFOBaseEndObject
{
    DECLARE_SERIAL(CFORoundRTriArrowObject)
    FO_END_OBJECT_KIND(CFORoundRTriArrowObject)
};

// 37: kind 36 with a filled disc of radius W.
class MVX_API CFOSRoundRTriArrowObject : public CFOBaseEndObject
{
    DECLARE_SERIAL(CFOSRoundRTriArrowObject)
    FO_END_OBJECT_KIND(CFOSRoundRTriArrowObject)
};
