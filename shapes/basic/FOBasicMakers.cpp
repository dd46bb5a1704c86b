// The factory makers of the area shapes of this folder, one per type id.
#include "shapes/basic/CFOBlockArrowShapes.h"
#include "shapes/basic/CFOCalloutShapes.h"
#include "shapes/basic/CFOPolygonShape.h"
#include "shapes/basic/CFORectShape.h"
#include "shapes/basic/CFOTriangleShapes.h"
#include "shapes/factory/CFOShapeFactory.h"

namespace {
FOShapeMaker Plain(CFODrawShape* (*pfnNew)())
{
    FOShapeMaker m;
    m.pfnNew = pfnNew;
    return m;
}

const FOShapeMakerRegistrar kPolygon(FO_COMP_POLYGON, Plain(FONewShapeOf<CFOPolygonShape>));
const FOShapeMakerRegistrar kRect(FO_COMP_RECTANGLE, Plain(FONewShapeOf<CFORectShape>));
const FOShapeMakerRegistrar kTrapezoid(FO_COMP_TRAPEZOID, Plain(FONewShapeOf<CFOTrapezoidShape>));
const FOShapeMakerRegistrar kTriangle(FO_COMP_TRIANGLE, Plain(FONewShapeOf<CFOTriangleShape>));
const FOShapeMakerRegistrar kRightTriangle(FO_COMP_RIGHTTRIANGLE, Plain(FONewShapeOf<CFORightTriangleShape>));
const FOShapeMakerRegistrar kRightArrow(FO_COMP_RIGHTARROW, Plain(FONewShapeOf<CFORightArrowShape>));
const FOShapeMakerRegistrar kTopArrow(FO_COMP_TOPARROW, Plain(FONewShapeOf<CFOTopArrowShape>));
const FOShapeMakerRegistrar kUpDownArrow(FO_COMP_UPDOWNARROW, Plain(FONewShapeOf<CFOUpDownArrowShape>));
const FOShapeMakerRegistrar kQuadArrow(FO_COMP_QUADARROW, Plain(FONewShapeOf<CFOQuadArrowShape>));
const FOShapeMakerRegistrar kRectCallout(FO_COMP_RECTCALLOUT, Plain(FONewShapeOf<CFORectCalloutShape>));
const FOShapeMakerRegistrar kRondCallout(FO_COMP_RONDCALLOUT, Plain(FONewShapeOf<CFORondCalloutShape>));
} // namespace
