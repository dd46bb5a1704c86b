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

void CFOPCanvasCore::GetCopyingShapes(CFODrawShapeSet* pSet)
{
    for (POSITION pos = m_listSelectShapes.GetHeadPosition(); pSet && pos;)
        pSet->AddTail(m_listSelectShapes.GetNext(pos));
}
