// Least bodies of the canvas services the press uses, until the parts of
// the canvas that own them complete them in place.
#include "canvas/CFOPCanvasCore.h"

#include "framework/CDC.h"
#include "model/CFODataModel.h"
#include "model/FOAddRemoveActions.h"
#include "shapes/lines/CFOPNewPathShape.h"
#include "render/FOGlobalData.h"
#include "shapes/core/CFODrawShapeSet.h"
#include "shapes/factory/CFOShapeFactory.h"
#include "shapes/links/CFOLinkShape.h"

int CFOPCanvasCore::DoDragDrop(CFODrawShapeSet* pSet)
{
    return 0;
}
