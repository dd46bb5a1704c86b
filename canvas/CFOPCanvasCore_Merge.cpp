// Merging shapes: their outlines are combined by the polygon engine and one
// path shape with the result replaces them, all as one undo step.
#include "canvas/CFOPCanvasCore.h"

#include "geometry/FOPCompleteWatcher.h"
#include "geometry/FOPSimpleCompositePolygon.h"
#include "geometry/FOPVectorData.h"
#include "model/CFODataModel.h"
#include "model/FOAddRemoveActions.h"
#include "resources/CanvasRes.h"
#include "shapes/composite/CFOCompositeShape.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/lines/CFOPathShape.h"

namespace {

// The outline sets of one shape: one per child of a composite, else one.
void MergeAddOutlines(CFODrawShape* pShape, FOPCompleteWatcher& target)
{
    const FOPVectorData normal(0.0, 0.0, 1.0);
    if (CFOCompositeShape* pComp = dynamic_cast<CFOCompositeShape*>(pShape)) {
        POSITION pos = nullptr;
        for (CFODrawShape* pChild = pComp->GetFirstChild(pos); pChild; pChild = pComp->GetNextChild(pos)) {
            FOPCompleteWatcher set(pChild->GetSimpleCompositePoly(), 1.0);
            set.SetVectorData(normal);
            target.Insert(set, 0xFFFF);
        }
        return;
    }
    FOPSimpleCompositePolygon poly(16, 16);
    pShape->GetPathSimplePolygon(poly);
    FOPCompleteWatcher set(poly, 1.0);
    set.SetVectorData(normal);
    target.Insert(set, 0xFFFF);
}

// The template of the new shape: a composite lends its first child.
CFODrawShape* MergeTemplateOf(CFODrawShape* pShape)
{
    if (CFOCompositeShape* pComp = dynamic_cast<CFOCompositeShape*>(pShape)) {
        POSITION pos = nullptr;
        if (CFODrawShape* pChild = pComp->GetFirstChild(pos))
            return pChild;
    }
    return pShape;
}

} // namespace

void CFOPCanvasCore::MergeShapesTo(const CFOCanvasShapeList& listIn, FOP_MERGE_MODE nMode)
{
    CFODataModel* pModel = m_pCurrentModel;
    if (!pModel)
        return;
    // The list may be the selection, which the merge clears.
    CFOCanvasShapeList list;
    for (POSITION pos = listIn.GetHeadPosition(); pos;)
        list.AddTail(listIn.GetNext(pos));

    FOPCompleteWatcher a(4, 4), b(4, 4);
    CFOCanvasShapeList converted;
    DoConvertShapesTo(0, converted, list);
    if (converted.IsEmpty())
        return;
    BegActionExt(IDS_FO_MERGE_SHAPES, 4004, 0, 1, 0);

    int nMain = 0;
    for (POSITION pos = converted.GetHeadPosition(); pos;)
        if (converted.GetNext(pos)->IsMainObj())
            ++nMain;

    CFODrawShape* pTemplate = nullptr;
    if (nMain == 1) {
        for (POSITION pos = converted.GetHeadPosition(); pos;) {
            CFODrawShape* pShape = converted.GetNext(pos);
            if (pShape->IsMainObj()) {
                MergeAddOutlines(pShape, a);
                pTemplate = MergeTemplateOf(pShape);
            } else
                MergeAddOutlines(pShape, b);
        }
    } else {
        pTemplate = MergeTemplateOf(converted.GetHead());
        for (POSITION pos = converted.GetHeadPosition(); pos;) {
            CFODrawShape* pShape = converted.GetNext(pos);
            if (a.Count() > 0)
                MergeAddOutlines(pShape, b);
            else
                MergeAddOutlines(pShape, a);
        }
    }

    switch (nMode) {
    case FOP_MERGE_UNION:
        a.Insert(b, 0xFFFF);
        a.DoMerge(0, 0);
        break;
    case FOP_MERGE_SUBTRACT:
        a.DoMerge(0, 0);
        b.DoMerge(0, 0);
        b.DoFlips();
        a.Insert(b, 0xFFFF);
        a.DoMerge(0, 0);
        a.DoMerge(0, 0);
        break;
    case FOP_MERGE_INTERSECT:
        a.DoMerge(0, 0);
        b.DoMerge(0, 0);
        a.Insert(b, 0xFFFF);
        a.DoMerge(0, 1);
        break;
    default:
        break;
    }
    const FOPSimpleCompositePolygon result = a.GetSCompPolygon();

    // The shapes leave their links and the page, as every replacing
    // command's sources do.
    RemoveReplacedShapes(list, TRUE);

    if (result.Count() > 0) {
        CFOPathShape* pPath = new CFOPathShape;
        pPath->AddRef();
        pPath->Create(FOP_KIND_PATH_CLOSED, result);
        if (pTemplate)
            pPath->CloneProps(pTemplate);
        if (pPath->IsRotateProtect())
            pPath->SetRotateProtect(FALSE);
        pPath->SetObjectCaption(pModel->GetUniqueCaption(pPath->GetType()));
        AddAction(new CFOAddCompAction(pModel, pPath));
        pPath->Release();
    }
    EndAction();
}
