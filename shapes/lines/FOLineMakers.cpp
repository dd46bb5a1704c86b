// The factory makers of the line shapes of this folder, one per type id.
#include "shapes/factory/CFOShapeFactory.h"
#include "shapes/lines/CFOFreeLineShape.h"
#include "shapes/lines/CFOLineShape.h"
#include "shapes/lines/CFOPipeShape.h"
#include "shapes/lines/FOLineSupport.h"

namespace {
FOShapeMaker Plain(CFODrawShape* (*pfnNew)())
{
    FOShapeMaker m;
    m.pfnNew = pfnNew;
    return m;
}

const FOShapeMakerRegistrar kLine(FO_COMP_LINE, Plain(FONewShapeOf<CFOLineShape>));
const FOShapeMakerRegistrar kFreeLine(FO_COMP_FREELINE, Plain(FONewShapeOf<CFOFreeLineShape>));
const FOShapeMakerRegistrar kPipe(FO_COMP_PIPE, Plain(FONewShapeOf<CFOPipeShape>));
} // namespace
