// The gauges' type ids until their families build their parts.
#include "shapes/hmi/FOAdvGauges.h"

CFOPAdvGaugeCircularShape::CFOPAdvGaugeCircularShape() { SetType(295); }
CFOPAdvGaugeMultiPhaseEllipseShape::CFOPAdvGaugeMultiPhaseEllipseShape() { SetType(296); }
CFOPAdvGaugeKnobShape::CFOPAdvGaugeKnobShape() { SetType(297); }
CFOAdvSliderMeterEllipticalShape::CFOAdvSliderMeterEllipticalShape() { SetType(298); }
