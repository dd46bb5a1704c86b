// The makers of the shape classes that have no package of their own to
// register them yet. Every later shape package registers its ids beside its
// classes, one FOShapeMakerRegistrar per id.
#include "shapes/factory/CFOShapeFactory.h"

#include "geometry/FOPSimplePolygon.h"
#include "shapes/lines/CFOPNewPathShape.h"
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

// A closed path through the rectangle's four corners, from the top left
// clockwise.
void CreateCornerPath(CFODrawShape* pShape, const FOPRect& rc)
{
    FOPSimplePolygon poly;
    poly.SetPointCount(4);
    poly[0] = FOPPoint(rc.left, rc.top);
    poly[1] = FOPPoint(rc.right, rc.top);
    poly[2] = FOPPoint(rc.right, rc.bottom);
    poly[3] = FOPPoint(rc.left, rc.bottom);
    static_cast<CFOPNewPathShape*>(pShape)->Create(poly);
}

FOShapeMaker CornerPath()
{
    FOShapeMaker m = Plain(FONewShapeOf<CFOPNewPathShape>);
    m.pfnCreate = CreateCornerPath;
    return m;
}

const FOShapeMakerRegistrar kText(2, Plain(FONewShapeOf<CFOStaticShape>));
const FOShapeMakerRegistrar kPath(83, Plain(FONewShapeOf<CFOPathShape>));
const FOShapeMakerRegistrar kPort(90, Plain(FONewShapeOf<CFOPortShape>));
const FOShapeMakerRegistrar kLink(91, Plain(FONewShapeOf<CFOLinkShape>));
const FOShapeMakerRegistrar kNewPath(360, CornerPath());
const FOShapeMakerRegistrar kNewPath2(361, Plain(FONewShapeOf<CFOPNewPathShape>));
const FOShapeMakerRegistrar kNewPath3(362, Plain(FONewShapeOf<CFOPNewPathShape>));
} // namespace
