// The preset gauges' type ids until their family builds their parts.
#include "shapes/hmi/FOHMIGaugePresets.h"

CFOHMIGaugeShape6::CFOHMIGaugeShape6() { SetType(306); }
CFOHMIGaugeShape7::CFOHMIGaugeShape7() { SetType(307); }
CFOHMIGaugeShape9::CFOHMIGaugeShape9() { SetType(309); }
CFOHMIGaugeShape10::CFOHMIGaugeShape10() { SetType(310); }
