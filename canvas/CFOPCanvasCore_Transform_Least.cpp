// Least form of the editing-command service the free transform drags use,
// until its own part completes it in place: the outlines of the tracked
// shapes.
#include "canvas/CFOPCanvasCore.h"

#include "geometry/FOPPolygon.h"
#include "shapes/core/CFODrawShape.h"

void CFOPCanvasCore::TakeDragPolygons(FOPSimpleCompositePolygon& polys)
{
    for (POSITION pos = m_listTrackShapes.GetHeadPosition(); pos;) {
        CFODrawShape* p = m_listTrackShapes.GetNext(pos);
        if (!p)
            continue;
        const FOPPolygon outline = p->ConvertToPolygon();
        if (outline.GetSize() > 0)
            polys.Insert(FOPSimplePolygon(outline), int(FOP_CONTAINER_APPEND));
    }
}
