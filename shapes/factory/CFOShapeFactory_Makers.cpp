// The makers of the shape classes that have no package of their own to
// register them yet. Every later shape package registers its ids beside its
// classes, one FOShapeMakerRegistrar per id.
#include "shapes/factory/CFOShapeFactory.h"

#include "shapes/lines/CFOPathShape.h"
#include "shapes/links/CFOLinkShape.h"
#include "shapes/ports/CFOPortShape.h"
#include "shapes/special/CFOStaticShape.h"

namespace {
FOShapeMaker Plain(CFODrawShape* (*pfnNew)())
{
    FOShapeMaker m;
    m.pfnNew = pfnNew;
    return m;
}

const FOShapeMakerRegistrar kText(2, Plain(FONewShapeOf<CFOStaticShape>));
const FOShapeMakerRegistrar kPath(83, Plain(FONewShapeOf<CFOPathShape>));
const FOShapeMakerRegistrar kPort(90, Plain(FONewShapeOf<CFOPortShape>));
const FOShapeMakerRegistrar kLink(91, Plain(FONewShapeOf<CFOLinkShape>));
} // namespace
