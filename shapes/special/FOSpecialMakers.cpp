// The factory makers of the special shapes of this folder, one per type id.
#include "shapes/factory/CFOShapeFactory.h"
#include "shapes/special/CFOCaptionShape.h"

namespace {
FOShapeMaker Plain(CFODrawShape* (*pfnNew)())
{
    FOShapeMaker m;
    m.pfnNew = pfnNew;
    return m;
}

const FOShapeMakerRegistrar kCaption(FO_COMP_CAPTION, Plain(FONewShapeOf<CFOCaptionShape>));
} // namespace
