#pragma once
// The preset gauges: composites built over a rectangle.
//
// Least form for the data model's group creation: each is an empty
// composite of its type id.

#include "shapes/composite/CFOCompositeShape.h"

#define MVX_LEAST_PRESET(cls)                                                                                          \
    class MVX_API cls : public CFOCompositeShape                                                                       \
    {                                                                                                                  \
    public:                                                                                                            \
        cls();                                                                                                         \
    };

MVX_LEAST_PRESET(CFOHMIGaugeShape6)
MVX_LEAST_PRESET(CFOHMIGaugeShape7)
MVX_LEAST_PRESET(CFOHMIGaugeShape9)
MVX_LEAST_PRESET(CFOHMIGaugeShape10)

#undef MVX_LEAST_PRESET
