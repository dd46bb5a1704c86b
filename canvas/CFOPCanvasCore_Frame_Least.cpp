// Least bodies of the interaction services the mouse frame and the
// selection operations call, until the parts that own them complete them:
// an editor left open under an armed tool takes its text and closes, and
// deletion is one remove action.
#include "canvas/CFOPCanvasCore.h"

#include "framework/CDC.h"
#include "model/CFODataModel.h"
#include "model/FOAddRemoveActions.h"
#include "render/CFOWndDC.h"
#include "render/FOGlobalData.h"
#include "shapes/controls/CFONewDrawEdit.h"
#include "shapes/core/CFODrawShape.h"

