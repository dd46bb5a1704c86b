// Least bodies of the editing commands, the mouse-move handling and the
// track contexts that the quick actions, the keys and the guide feedback
// call, until the parts of the canvas that own them complete them in place.
#include "canvas/CFOPCanvasCore.h"

#include "framework/CDC.h"
#include "framework/CGdiObject.h"
#include "model/CFODataModel.h"
#include "model/FOAddRemoveActions.h"
#include "shapes/core/CFODrawShape.h"

#include <algorithm>

void CFOPCanvasCore::OnFOPFoLineProperties() {}
void CFOPCanvasCore::OnFOPFoFillProperties() {}
void CFOPCanvasCore::OnFOPFoTextProperties() {}
void CFOPCanvasCore::OnFOProtProperties() {}
void CFOPCanvasCore::OnFOPFopPortProp() {}
void CFOPCanvasCore::OnFOPFoKeyProperties() {}
