// Least forms of editing-command services the merge uses: the choice of
// shapes with outlines and the three merge commands. The editing commands
// complete them.
#include "canvas/CFOPCanvasCore.h"

#include "model/CFODataModel.h"
#include "model/FOActionMacros.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/ports/CFOPortShape.h"

#include "geometry/FOPSimpleCompositePolygon.h"

void CFOPCanvasCore::DoConvertShapesTo(int nMode, CFOCanvasShapeList& out, const CFOCanvasShapeList& in)
{
    // Every shape that has an outline takes part as it is.
    for (POSITION pos = in.GetHeadPosition(); pos;) {
        CFODrawShape* pShape = in.GetNext(pos);
        if (!pShape || dynamic_cast<CFOPortShape*>(pShape))
            continue;
        if (pShape->GetSimpleCompositePoly().Count() > 0)
            out.AddTail(pShape);
    }
}

void CFOPCanvasCore::OnFOPFoShapesMergeMerge()
{
    RestoreActionState(0);
    if (m_listSelectShapes.GetCount() > 1)
        MergeShapesTo(m_listSelectShapes, FOP_MERGE_UNION);
}

void CFOPCanvasCore::OnFOPFoShapesMergeSubstract()
{
    RestoreActionState(0);
    if (m_listSelectShapes.GetCount() > 1)
        MergeShapesTo(m_listSelectShapes, FOP_MERGE_SUBTRACT);
}

void CFOPCanvasCore::OnFOPFoShapesMergeIntersect()
{
    RestoreActionState(0);
    if (m_listSelectShapes.GetCount() > 1)
        MergeShapesTo(m_listSelectShapes, FOP_MERGE_INTERSECT);
}
