// Turning shapes into path shapes: converting each to a curve or polygon
// path, combining several outlines into one path, and taking paths apart
// into their sub-paths or segments. Every command replaces its source shapes
// inside one bracket: the links on them let go, the sources leave the page
// (or their composite) and the new paths arrive, so one undo restores all.
#include "canvas/CFOPCanvasCore.h"

#include <cstdlib>

#include "framework/CCmdUI.h"
#include "geometry/FOPSimpleCompositePolygon.h"
#include "model/CFODataModel.h"
#include "model/FOAddRemoveActions.h"
#include "render/CFODrawHelper.h"
#include "render/CFOWndDC.h"
#include "resources/CanvasEditRes.h"
#include "shapes/composite/CFOCompositeShape.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/core/FO_VALUE.h"
#include "shapes/lines/CFOLineShape.h"
#include "shapes/lines/CFOPathShape.h"

namespace {

// The most sub-polygons and points one combined path may hold.
const int kMaxCombinePolys = 65535;
const int kMaxCombinePoints = 65520;
// The fill colour property.
const int kBkColorProp = 1712;
// Ends this close (|dx| + |dy|) count as one point.
const long kJoinDistance = 10;

BOOL ConvIsDesign(CFOPCanvasCore& canvas)
{
    CFODataModel* pModel = canvas.GetCurrentModel();
    return pModel && pModel->IsDesignMode();
}

void ConvEnableIf(CCmdUI* pCmdUI, BOOL bOn)
{
    if (pCmdUI)
        pCmdUI->Enable(bOn);
}

// A working copy: the commands clear the selection they were given.
void CopyList(CFOCanvasShapeList& to, const CFOCanvasShapeList& from)
{
    for (POSITION pos = from.GetHeadPosition(); pos;)
        to.AddTail(from.GetNext(pos));
}

void PutRotatable(CFODrawShape* pShape)
{
    if (pShape->IsRotateProtect())
        pShape->SetRotateProtect(FALSE);
}

// A black fill would hide the outline of the new path.
void PutVisibleFill(CFODrawShape* pShape)
{
    FO_VALUE v;
    if (pShape->GetPropValue(v, kBkColorProp) != 1 || v.m_crValue != 0)
        return;
    pShape->ReleaseBrushObject();
    FO_VALUE white;
    white.m_nValueType = FO_VALUE::FO_TYPE_COLOR;
    white.m_crValue = 0xFFFFFF;
    pShape->PutPropValue(kBkColorProp, white);
}

int PointCountOf(const FOPSimpleCompositePolygon& poly)
{
    int n = 0;
    for (int i = 0; i < poly.Count(); ++i)
        n += poly[i].GetPointCount();
    return n;
}

BOOL IsControlAt(const FOPSimplePolygon& poly, int i)
{
    return poly.IsFlagSupport() && poly.IsControl(i);
}

// Walking the shapes in order, the first that lends its style: a composite
// lends its first child, any other shape itself.
CFODrawShape* StyleSourceOf(const CFOCanvasShapeList& list)
{
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        CFODrawShape* pShape = list.GetNext(pos);
        if (CFOCompositeShape* pComp = dynamic_cast<CFOCompositeShape*>(pShape)) {
            POSITION posChild = nullptr;
            if (CFODrawShape* pChild = pComp->GetFirstChild(posChild))
                return pChild;
            continue;
        }
        if (pShape)
            return pShape;
    }
    return nullptr;
}

// The closed kind of a combined outline, with near ends of a single
// outline moved together.
FOPShapeKind CombinedKind(FOPSimpleCompositePolygon& poly)
{
    if (poly.Count() == 1) {
        FOPSimplePolygon& sub = poly[0];
        const int n = sub.GetPointCount();
        if (n < 3)
            return FOP_KIND_PATH_OPEN;
        const FOPPoint a = sub[0], b = sub[n - 1];
        if (a == b)
            return FOP_KIND_PATH_CLOSED;
        if (std::labs(long(a.x - b.x)) + std::labs(long(a.y - b.y)) > kJoinDistance)
            return FOP_KIND_PATH_OPEN;
        const FOPPoint mid((a.x + b.x + 1) / 2, (a.y + b.y + 1) / 2);
        sub[0] = mid;
        sub[n - 1] = mid;
        return FOP_KIND_PATH_CLOSED;
    }
    for (int i = 0; i < poly.Count(); ++i) {
        FOPSimplePolygon& sub = poly[i];
        const int n = sub.GetPointCount();
        if (n > 0 && sub[n - 1] != sub[0])
            sub.Insert(n, FOPPoint(sub[0]), FOP_POLY_NORMAL);
    }
    return FOP_KIND_PATH_CLOSED;
}

// A new path of the piece, styled as the source.
CFOPathShape* NewPiece(CFODataModel* pModel, CFODrawShape* pSource, FOPShapeKind nKind,
                       const FOPSimplePolygon& piece)
{
    CFOPathShape* pPath = new CFOPathShape;
    pPath->Create(nKind, FOPSimpleCompositePolygon(piece));
    pPath->CloneProps(pSource);
    PutRotatable(pPath);
    if (pModel)
        pPath->SetObjectCaption(pModel->GetUniqueCaption(pPath->GetType()));
    return pPath;
}

// Points from..to of the sub-path, the ends flagged normal.
FOPSimplePolygon PieceOf(const FOPSimplePolygon& sub, int nFrom, int nTo)
{
    FOPSimplePolygon piece;
    for (int i = nFrom; i <= nTo; ++i) {
        const BOOL bEnd = i == nFrom || i == nTo;
        const FOPSimplePolyFlags nFlag = bEnd || !sub.IsFlagSupport() ? FOP_POLY_NORMAL : sub.GetPolyFlags(i);
        piece.Insert(piece.GetPointCount(), FOPPoint(sub[i]), nFlag);
    }
    return piece;
}

} // namespace

// ---- Conversion

void CFOPCanvasCore::DoConvertShapesTo(int nMode, CFOCanvasShapeList& out, const CFOCanvasShapeList& in)
{
    if (in.IsEmpty())
        return;
    CFOWndDC dc(this, 0);
    for (POSITION pos = in.GetHeadPosition(); pos;) {
        CFODrawShape* pShape = in.GetNext(pos);
        CFODrawShape* pNew = pShape ? pShape->DoConvertToPathObj(&dc, nMode) : nullptr;
        if (!pNew)
            continue;
        pNew->SetModel(m_pCurrentModel);
        if (m_pCurrentModel)
            pNew->SetObjectCaption(m_pCurrentModel->GetUniqueCaption(pNew->GetType()));
        out.AddTail(pNew);
    }
}

void CFOPCanvasCore::DoConvertShapesForConnect(CFOCanvasShapeList& out, const CFOCanvasShapeList& in)
{
    for (POSITION pos = in.GetHeadPosition(); pos;) {
        CFODrawShape* pShape = in.GetNext(pos);
        if (!pShape)
            continue;
        // Without a context nothing is flattened: lines stay straight.
        const int nMode = dynamic_cast<CFOLineShape*>(pShape) ? 0 : 1;
        CFODrawShape* pNew = pShape->DoConvertToPathObj(nullptr, nMode);
        if (!pNew)
            continue;
        if (m_pCurrentModel)
            pNew->SetObjectCaption(m_pCurrentModel->GetUniqueCaption(pNew->GetType()));
        out.AddTail(pNew);
    }
}

// ---- Replacing the source shapes

void CFOPCanvasCore::RemoveReplacedShapes(const CFOCanvasShapeList& list, BOOL bClearSelection)
{
    CFODataModel* pModel = m_pCurrentModel;
    if (!pModel)
        return;
    CFOCanvasShapeList listTop, listInComp;
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        CFODrawShape* pShape = list.GetNext(pos);
        if (!pShape || pShape->IsDeleteProtect())
            continue;
        (pShape->GetMainShape() ? listInComp : listTop).AddTail(pShape);
        DoBreakLinksOfLeavingShape(pShape);
    }

    if (bClearSelection)
        RemoveAllFromSelection(FALSE, TRUE, TRUE);

    for (POSITION pos = listInComp.GetHeadPosition(); pos;) {
        CFODrawShape* pShape = listInComp.GetNext(pos);
        if (CFOCompositeShape* pComp = dynamic_cast<CFOCompositeShape*>(pShape->GetMainShape())) {
            CFORemoveCompAction* pRemove = new CFORemoveCompAction(pModel, pShape);
            pRemove->SetCompShape(pComp);
            AddAction(pRemove);
        }
    }
    if (!listTop.IsEmpty())
        AddAction(new CFORemoveCompsAction(pModel, listTop));
}

namespace {

// Converts, then replaces the shapes by the converted copies in one step.
void ReplaceByConverted(CFOPCanvasCore& c, const CFOCanvasShapeList& listIn, int nMode, UINT nText, UINT nType)
{
    CFODataModel* pModel = c.GetCurrentModel();
    if (listIn.IsEmpty() || !pModel)
        return;
    CFOCanvasShapeList list, listNew;
    CopyList(list, listIn);
    c.DoConvertShapesTo(nMode, listNew, list);
    if (listNew.IsEmpty())
        return;
    c.BegActionExt(nText, nType, 0, 1, 0);
    c.RemoveReplacedShapes(list, TRUE);
    c.AddAction(new CFOAddCompsAction(pModel, listNew));
    c.EndAction();
}

} // namespace

void CFOPCanvasCore::ConvertShapesToPathShape(const CFOCanvasShapeList& list)
{
    ReplaceByConverted(*this, list, 1, IDS_FO_CONVERT_PATH, 4000);
}

void CFOPCanvasCore::ConvertShapesToPolyShape(const CFOCanvasShapeList& list)
{
    ReplaceByConverted(*this, list, 0, IDS_FO_CONVERT_POLYGON, 4001);
}

void CFOPCanvasCore::ConvertShapesForConnect(const CFOCanvasShapeList& listIn)
{
    CFODataModel* pModel = m_pCurrentModel;
    if (listIn.IsEmpty() || !pModel)
        return;
    CFOCanvasShapeList list, listNew;
    CopyList(list, listIn);
    DoConvertShapesForConnect(listNew, list);
    if (listNew.IsEmpty())
        return;
    BegActionExt(IDS_FO_CONVERT_PATH, 4000, 0, 1, 0);
    RemoveReplacedShapes(list, FALSE);
    AddAction(new CFOAddCompsAction(pModel, listNew));
    EndAction();
    m_bEditSpotMode = TRUE;
}

// ---- Combining

int CFOPCanvasCore::CombineShapesTo(const CFOCanvasShapeList& listIn, int bJoin)
{
    CFODataModel* pModel = m_pCurrentModel;
    if (listIn.IsEmpty() || !pModel)
        return 0;
    CFOCanvasShapeList list;
    CopyList(list, listIn);
    {
        // Only a test: the copies go with the list.
        CFOCanvasShapeList listTest;
        DoConvertShapesTo(1, listTest, list);
        if (listTest.IsEmpty())
            return 0;
    }
    BegActionExt(IDS_FO_COMBINE_SHAPES, 4002, 0, 1, 0);

    CFODrawShape* pStyle = StyleSourceOf(list);
    FOPSimpleCompositePolygon poly;
    BOOL bOverflow = FALSE;
    int nPoints = 0;
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        CFODrawShape* pShape = list.GetNext(pos);
        if (!pShape)
            continue;
        FOPSimpleCompositePolygon one;
        pShape->GetPathSimplePolygon(one);
        const int nMore = PointCountOf(one);
        if (poly.Count() + one.Count() > kMaxCombinePolys || nPoints + nMore > kMaxCombinePoints) {
            bOverflow = TRUE;
            break;
        }
        // The later shapes' outlines come first.
        poly.Insert(one, 0);
        nPoints += nMore;
    }
    if (bJoin && !bOverflow)
        CFODrawHelper::DoCombineToPoly(poly, kJoinDistance);
    if (poly.Count() == 0 || bOverflow) {
        EndAction();
        return 0;
    }
    const FOPShapeKind nKind = CombinedKind(poly);

    RemoveReplacedShapes(list, TRUE);

    CFOPathShape* pPath = new CFOPathShape;
    pPath->Create(nKind, poly);
    pPath->SetObjectCaption(pModel->GetUniqueCaption(pPath->GetType()));
    pPath->CloneProps(pStyle);
    PutVisibleFill(pPath);
    PutRotatable(pPath);
    AddAction(new CFOAddCompAction(pModel, pPath));
    EndAction();
    return 1;
}

// ---- Dismantling

int CFOPCanvasCore::BeShapeCanDismantle(const FOPSimpleCompositePolygon& poly, int bSplit)
{
    return m_listSelectShapes.CFOCompList::BeShapeCanDismantle(poly, bSplit) ? 1 : 0;
}

int CFOPCanvasCore::BeShapeCanDismantle(const CFODrawShape* pShape, int bSplit)
{
    // The shape lists' own test: a path, or a composite of paths only.
    return m_listSelectShapes.CFOCompList::BeShapeCanDismantle(const_cast<CFODrawShape*>(pShape), bSplit) ? 1 : 0;
}

void CFOPCanvasCore::DismantleOneShape(const CFODrawShape* pShape, CFOCanvasShapeList& out, int bSplit)
{
    const CFOPathShape* pPath = dynamic_cast<const CFOPathShape*>(pShape);
    if (!pPath)
        return;
    CFODrawShape* pSource = const_cast<CFOPathShape*>(pPath);
    FOPSimpleCompositePolygon poly;
    pPath->GetPathSimplePolygon(poly);
    for (int k = 0; k < poly.Count(); ++k) {
        const FOPSimplePolygon& sub = poly[k];
        const int n = sub.GetPointCount();
        if (n == 0)
            continue;
        if (!bSplit || n == 1) {
            out.AddTail(NewPiece(m_pCurrentModel, pSource, bSplit ? FOP_KIND_FLAT_OPEN : pPath->GetShapeKind(),
                                 sub));
            continue;
        }
        for (int j = 0;;) {
            if (IsControlAt(sub, j + 1) && j + 3 < n) {
                out.AddTail(NewPiece(m_pCurrentModel, pSource, FOP_KIND_PATH_OPEN, PieceOf(sub, j, j + 3)));
                j += 2;
            } else
                out.AddTail(NewPiece(m_pCurrentModel, pSource, FOP_KIND_FLAT_OPEN, PieceOf(sub, j, j + 1)));
            if (j >= n - 2)
                break;
            ++j;
        }
    }
}

void CFOPCanvasCore::DismantleShapes(const CFOCanvasShapeList& listIn, int bSplit)
{
    CFODataModel* pModel = m_pCurrentModel;
    if (!pModel)
        return;
    CFOCanvasShapeList listSources, listNew;
    for (POSITION pos = listIn.GetHeadPosition(); pos;) {
        CFODrawShape* pShape = listIn.GetNext(pos);
        if (!pShape || !BeShapeCanDismantle(pShape, bSplit))
            continue;
        listSources.AddTail(pShape);
        if (CFOCompositeShape* pComp = dynamic_cast<CFOCompositeShape*>(pShape)) {
            POSITION posChild = nullptr;
            for (CFODrawShape* pChild = pComp->GetFirstChild(posChild); pChild;
                 pChild = pComp->GetNextChild(posChild))
                DismantleOneShape(pChild, listNew, bSplit);
        } else
            DismantleOneShape(pShape, listNew, bSplit);
    }
    if (listNew.IsEmpty())
        return;
    BegActionExt(IDS_FO_DISMANTLE_SHAPES, 4005, 0, 1, 0);
    RemoveReplacedShapes(listSources, TRUE);
    AddAction(new CFOAddCompsAction(pModel, listNew));
    EndAction();
}

// ---- Closing

int CFOPCanvasCore::CloseShape(CFODrawShape* pShape)
{
    CFODataModel* pModel = m_pCurrentModel;
    if (!pShape || !pModel || pShape->GetClosedState() != 1)
        return 0;
    // The shape stays alive while the selection lets it go.
    CFOCanvasShapeList one;
    one.AddTail(pShape);
    const FOPSimpleCompositePolygon poly = pShape->GetSimpleCompositePoly();
    // Taken before the shape leaves its composite.
    CFOCompositeShape* pComp = dynamic_cast<CFOCompositeShape*>(pShape->GetMainShape());
    const BOOL bTop = pModel->GetShapes()->FindIndex(pShape) >= 0;
    BegActionExt(IDS_FO_CLOSE_SHAPE, 4006, 0, 1, 0);
    RemoveReplacedShapes(one, TRUE);

    CFOPathShape* pPath = new CFOPathShape;
    pPath->Create(FOP_KIND_PATH_CLOSED, poly);
    pPath->CloneProps(pShape);
    PutRotatable(pPath);
    pPath->SetObjectCaption(pModel->GetUniqueCaption(pPath->GetType()));
    pPath->DoCloseShapeNew(1, 0);
    PutVisibleFill(pPath);

    CFOAddCompAction* pAdd = new CFOAddCompAction(pModel, pPath);
    if (!bTop && pComp)
        pAdd->SetCompShape(pComp);
    AddAction(pAdd);
    EndAction();
    return 1;
}

// ---- Commands

namespace {

void ConvertSelection(CFOPCanvasCore& c, BOOL bCurves)
{
    c.RestoreActionState(0);
    c.m_pLastTipShape = nullptr;
    if (c.m_listSelectShapes.IsEmpty())
        return;
    CFOCanvasShapeList list;
    CopyList(list, c.m_listSelectShapes);
    c.m_bEditSpotMode = TRUE;
    if (bCurves)
        c.ConvertShapesToPathShape(list);
    else
        c.ConvertShapesToPolyShape(list);
}

} // namespace

void CFOPCanvasCore::OnFOPFoConvertPath()
{
    ConvertSelection(*this, TRUE);
}

void CFOPCanvasCore::OnFOPFoConvertPolygon()
{
    ConvertSelection(*this, FALSE);
}

void CFOPCanvasCore::OnFOPFoShapesCombine()
{
    RestoreActionState(0);
    if (m_listSelectShapes.GetCount() > 1)
        CombineShapesTo(m_listSelectShapes, 0);
}

void CFOPCanvasCore::OnFOPFoShapesDismantle()
{
    RestoreActionState(0);
    CFOCanvasShapeList list;
    for (POSITION pos = m_listSelectShapes.GetHeadPosition(); pos;) {
        CFODrawShape* pShape = m_listSelectShapes.GetNext(pos);
        if (BeShapeCanDismantle(pShape, 0))
            list.AddTail(pShape);
    }
    if (!list.IsEmpty())
        DismantleShapes(list, 0);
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

void CFOPCanvasCore::OnFOPUpdateFoConvertPath(CCmdUI* pCmdUI)
{
    ConvEnableIf(pCmdUI, ConvIsDesign(*this) && !m_listSelectShapes.IsEmpty());
}

void CFOPCanvasCore::OnFOPUpdateFoShapesCombine(CCmdUI* pCmdUI)
{
    ConvEnableIf(pCmdUI, ConvIsDesign(*this) && m_listSelectShapes.GetCount() > 1);
}

void CFOPCanvasCore::OnFOPUpdateFoShapesDismantle(CCmdUI* pCmdUI)
{
    ConvEnableIf(pCmdUI, ConvIsDesign(*this) && m_listSelectShapes.CanBeDismantle());
}
