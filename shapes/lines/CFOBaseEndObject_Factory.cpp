// The creation switch from an arrow style to a new end object.
#include "shapes/lines/CFOBaseEndObject.h"

#include "shapes/lines/CFOArrowEndObjects.h"
#include "shapes/lines/CFOCrossEndObjects.h"
#include "shapes/lines/CFORectEndObjects.h"
#include "shapes/lines/CFORoundEndObjects.h"

#include <new>

namespace {

template <class Kind> CFOBaseEndObject* Make()
{
    return new (std::nothrow) Kind;
}

typedef CFOBaseEndObject* (*EndObjectMaker)();

// Indexed by style - 1.
const EndObjectMaker kMakers[FO_END_OBJECT_LAST] = {
    Make<CFONormalArrowObject>,        Make<CFOEmptyArrowObject>,        Make<CFOSolidArrowObject>,
    Make<CFOEmptyTriArrowObject>,      Make<CFOSolidTriArrowObject>,     Make<CFOEmptyRTriArrowObject>,
    Make<CFOSolidRTriArrowObject>,     Make<CFOEmptyRectArrowObject>,    Make<CFOSolidRectArrowObject>,
    Make<CFOEmptyRoundArrowObject>,    Make<CFOSolidRoundArrowObject>,   Make<CFOEmptyFlagArrowObject>,
    Make<CFOSolidFlagArrowObject>,     Make<CFOCrossArrowObject>,        Make<CFOXArrowObject>,
    Make<CFOBiCrossArrowObject>,       Make<CFOTriCrossArrowObject>,     Make<CFOAntennaArrowObject>,
    Make<CFOXAntennaArrowObject>,      Make<CFOAntennaRoundArrowObject>, Make<CFOTRoundArrowObject>,
    Make<CFORoundCrossArrowObject>,    Make<CFORoundBiCrossArrowObject>, Make<CFORounTriCrossArrowObject>,
    Make<CFORoundFlagArrowObject>,     Make<CFOSRoundCrossObject>,       Make<CFOSRoundBiCrossArrowObject>,
    Make<CFOSRoundTriCrossObject>,     Make<CFOSRoundFlagArrowObject>,   Make<CFOBiTriArrowObject>,
    Make<CFOSBiTriArrowObject>,        Make<CFONormalCrossArrowObject>,  Make<CFOBiNormalCrossArrowObject>,
    Make<CFORounTriArrowObject>,       Make<CFOSRoundTriArrowObject>,    Make<CFORoundRTriArrowObject>,
    Make<CFOSRoundRTriArrowObject>,    Make<CFOEArrowObject>,            Make<CFOTArrowObject>,
};

} // namespace

CFOBaseEndObject* FOCreateEndObject(int nStyle)
{
    if (nStyle < FO_END_OBJECT_FIRST || nStyle > FO_END_OBJECT_LAST)
        return nullptr;
    return kMakers[nStyle - FO_END_OBJECT_FIRST]();
}
