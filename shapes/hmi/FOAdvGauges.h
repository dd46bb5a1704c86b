#pragma once
// The advanced gauges and the elliptical slider meter: composites built
// over a rectangle.
//
// Least form for the data model's group creation: each is an empty
// composite of its type id.

#include "shapes/composite/CFOCompositeShape.h"

#define MVX_LEAST_GAUGE(cls)                                                                                           \
    class MVX_API cls : public CFOCompositeShape                                                                       \
    {                                                                                                                  \
    public:                                                                                                            \
        cls();                                                                                                         \
    };

MVX_LEAST_GAUGE(CFOPAdvGaugeCircularShape)
MVX_LEAST_GAUGE(CFOPAdvGaugeMultiPhaseEllipseShape)
MVX_LEAST_GAUGE(CFOPAdvGaugeKnobShape)
MVX_LEAST_GAUGE(CFOAdvSliderMeterEllipticalShape)

#undef MVX_LEAST_GAUGE
