// The free mirror, shear and bend commands, which switch the canvas into
// the mode whose handles then transform the selection, and the shear,
// bend and distort of a shape list that the handle drags commit: each
// changes the outlines of the list's path shapes as one undo step, with
// the geometry of every changed shape recorded before and after.
#include "canvas/CFOPCanvasCore.h"

#include <cmath>

#include "framework/CCmdUI.h"
#include "framework/CWinApp.h"
#include "geometry/FOPSimpleCompositePolygon.h"
#include "model/CFODataModel.h"
#include "model/FOGeometryActions.h"
#include "render/CFODrawHelper.h"
#include "render/FOGlobalData.h"
#include "resources/CanvasLayersRes.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/core/FOPObjGeoData.h"
#include "shapes/lines/CFOPathShape.h"

namespace {

constexpr UINT kFmShearType = 4009;
constexpr UINT kFmDistortType = 4010;
constexpr UINT kFmBendType = 4023;

CRect FmBounds(CFOPCanvasCore& c, const CFOCanvasShapeList& list)
{
    CFODataModel* pModel = c.GetCurrentModel();
    return pModel ? pModel->GetMaxBoundsRect(list, 1) : CRect(0, 0, 0, 0);
}

// The repaint and the tool reset that end each free transform command:
// the selection and the shape highlighted under the cursor, before and
// after, then select mode with the arrow.
void FmEndCommand(CFOPCanvasCore& c, const CRect& rcBefore)
{
    CFOCanvasShapeList list;
    list.AddTail(&c.m_listSelectShapes);
    CFODrawShape* pHighlit = c.m_pPendingShape;
    c.m_pPendingShape = nullptr;
    if (pHighlit)
        list.AddTail(pHighlit);
    const CRect rcAfter = FmBounds(c, list);
    c.InvalidateRectExtend(CFODrawHelper::GetMaxRectExt(rcBefore, rcAfter));
    if (pHighlit)
        pHighlit->Release();
    c.CurrentDrawType = 0;
    c.ConstrainDrawing = 0;
    c.ResetToSelectMode();
    c.FOSetSystemCursor(IDC_ARROW);
}

void FmUpdate(CFOPCanvasCore& c, CCmdUI* pCmdUI, BOOL bModeOn)
{
    if (!pCmdUI)
        return;
    CFODataModel* pModel = c.GetCurrentModel();
    const BOOL bEnable =
        pModel && pModel->IsDesignMode() && !c.m_listSelectShapes.IsEmpty() && !c.IsAllSelectShapesLocked();
    pCmdUI->Enable(bEnable);
    if (bEnable)
        pCmdUI->SetCheck(bModeOn ? 1 : 0);
}

// Free shear (bShear) or free bend.
void FmShearOrBend(CFOPCanvasCore& c, BOOL bShear)
{
    if (c.m_listSelectShapes.IsEmpty())
        return;
    const CRect rcBefore = FmBounds(c, c.m_listSelectShapes);
    if (!c.IsAllPathShape()) {
        if (AfxMessageBox(IDS_FO_NEED_PATH_SHAPES, MB_YESNO | MB_ICONINFORMATION) != IDYES)
            return;
        const BOOL bLocked = c.IsLockUpdate();
        c.LockUpdate(TRUE);
        CFOCanvasShapeList list;
        list.AddTail(&c.m_listSelectShapes);
        c.ConvertShapesToPathShape(list);
        c.LockUpdate(bLocked);
    }
    if (c.SavedRotateFree == 0)
        c.SavedRotateFree = c.IsRotateFreeAllowed();
    if (!c.m_listSelectShapes.IsEmpty()) {
        // The axis is drawn only in the mirror mode: its area goes too.
        if (c.IsMirrorFreeMode())
            c.UpdateMirrorLine();
        gfxData.m_bSizingHandles = 0;
        c.EnableShearFreeMode(bShear ? 1 : 0);
        c.EnableBendFreeMode(bShear ? 0 : 1);
        c.EnableRotateFree(0);
        c.EnableMirrorFreeMode(0);
    }
    FmEndCommand(c, rcBefore);
}

// The pending resize of the drag, about its origin along one axis: bScaleX
// scales x, else y.
void FmPendingResize(const CFOPCanvasCore& c, FOPSimpleCompositePolygon& poly, BOOL bScaleX)
{
    if (!c.ShearBendResize || !c.ShearBendRatio.IsValid())
        return;
    const FOPFraction one(1, 1);
    CFODrawHelper::ResizeSimplePolygon(poly, c.ShearBendCentre, bScaleX ? c.ShearBendRatio : one,
                                       bScaleX ? one : c.ShearBendRatio);
}

} // namespace

// ---- The mode commands

void CFOPCanvasCore::OnFOPFoMirrorFree()
{
    if (IsMirrorFreeMode())
        return;
    if (SavedRotateFree == 0)
        SavedRotateFree = m_bRotateFree;
    const CRect rcBefore = FmBounds(*this, m_listSelectShapes);
    if (!m_listSelectShapes.IsEmpty()) {
        EnableMirrorFreeMode(1);
        EnableRotateFree(0);
        EnableShearFreeMode(0);
        EnableBendFreeMode(0);
        m_bEditSpotMode = TRUE;
        gfxData.m_bSizingHandles = 0;
        const CRect rc = GetTotalSelectSnapRect();
        const long x = (rc.left + rc.right) / 2;
        const long nOut = GetOutLength();
        ShowMirrorLine(FOPPoint(x, rc.top - nOut), FOPPoint(x, rc.bottom + nOut));
    }
    FmEndCommand(*this, rcBefore);
}

void CFOPCanvasCore::OnFOPUpdateFoMirrorFree(CCmdUI* pCmdUI)
{
    FmUpdate(*this, pCmdUI, IsMirrorFreeMode());
}

void CFOPCanvasCore::OnFOPFoShearFree()
{
    FmShearOrBend(*this, TRUE);
}

void CFOPCanvasCore::OnFOPUpdateFoShearFree(CCmdUI* pCmdUI)
{
    FmUpdate(*this, pCmdUI, IsShearFreeMode());
}

void CFOPCanvasCore::OnFOPFoBendFree()
{
    FmShearOrBend(*this, FALSE);
}

void CFOPCanvasCore::OnFOPUpdateFoBendFree(CCmdUI* pCmdUI)
{
    FmUpdate(*this, pCmdUI, IsBendFreeMode());
}

// ---- Shear, bend and distort of a list

namespace {

// For each path shape of the list: its outline changed by fn, installed,
// and recorded in a geometry action of the open macro.
template <class Fn> void FmChangePaths(CFOPCanvasCore& c, CFOCanvasShapeList* pList, Fn fn)
{
    CFODataModel* pModel = c.GetCurrentModel();
    for (POSITION pos = pList->GetHeadPosition(); pos;) {
        CFOPathShape* pPath = dynamic_cast<CFOPathShape*>(pList->GetNext(pos));
        if (!pPath)
            continue;
        CFOGeoAction* pAction = new CFOGeoAction(pModel, pPath);
        FOPSimpleCompositePolygon poly(pPath->GetCompositePoly());
        fn(poly);
        pPath->DoChangePathPolygon(poly);
        delete pAction->m_pNewGeoData;
        pAction->m_pNewGeoData = pPath->GetGeoData();
        c.AddAction(pAction);
    }
}

} // namespace

void CFOPCanvasCore::ShearShapes(CFOCanvasShapeList* pList, const FOPPoint& ptOrigin, long nAngle, int nFlag)
{
    if (!pList || pList->IsEmpty() || !m_pCurrentModel)
        return;
    BegActionExt(IDS_FO_SHEAR_SHAPE, kFmShearType, 1, 0, 0);
    const double t = std::tan(double(nAngle) * 3.14159265358979323846 / 18000.0);
    FmChangePaths(*this, pList, [&](FOPSimpleCompositePolygon& poly) {
        FmPendingResize(*this, poly, DirectionFlag != 0);
        CFODrawHelper::ShearSimplePolygon(poly, ptOrigin, t, nFlag);
    });
    EndAction();
}

void CFOPCanvasCore::BendShapes(CFOCanvasShapeList* pList, const FOPPoint& ptCenter, const FOPPoint& ptRadius,
                                FOPBendMode nMode, int bVertical)
{
    if (!pList || pList->IsEmpty() || !m_pCurrentModel || (ptRadius.x == 0 && ptRadius.y == 0))
        return;
    BegActionExt(IDS_FO_BEND_SHAPE, kFmBendType, 1, 0, 0);
    const FOPRect rcBound(GetTotalSelectSnapRect());
    FmChangePaths(*this, pList, [&](FOPSimpleCompositePolygon& poly) {
        FmPendingResize(*this, poly, DirectionFlag == 0);
        switch (int(nMode)) {
        case FOPBendRotate:
            CFODrawHelper::DoBendRotatePoly(poly, ptCenter, ptRadius, bVertical);
            break;
        case FOPBendSlant:
            CFODrawHelper::DoBendSlantPoly(poly, ptCenter, ptRadius, bVertical);
            break;
        case FOPBendStretch:
            CFODrawHelper::DoBendStretchPoly(poly, ptCenter, ptRadius, bVertical, rcBound);
            break;
        default:
            break;
        }
    });
    EndAction();
}

void CFOPCanvasCore::DistortShapes(CFOCanvasShapeList* pList, const FOPRect& rc, const FOPSimplePolygon& poly,
                                   int nFlag)
{
    if (!pList || pList->IsEmpty() || !m_pCurrentModel)
        return;
    BegActionExt(IDS_FO_DISTORT_SHAPE, kFmDistortType, 1, 0, 0);
    FmChangePaths(*this, pList, [&](FOPSimpleCompositePolygon& outline) { outline.Distort(rc, poly); });
    EndAction();
}
