// Least forms of the editing-command services the free transform drags
// use, until their own parts complete them in place: the mirror, shear,
// distort and bend commands.
// Shear, distort and bend change each shape's points and record the
// geometry before and after, all in one undo step.
#include "canvas/CFOPCanvasCore.h"

#include <cmath>
#include <functional>

#include "canvas/CFOPLineHandle.h"
#include "framework/CDC.h"
#include "geometry/FOPPolygon.h"
#include "model/CFODataModel.h"
#include "model/FOActionMacros.h"
#include "model/FOAddRemoveActions.h"
#include "model/FOColorFormActions.h"
#include "model/FOGeometryActions.h"
#include "render/CFODrawHelper.h"
#include "render/CFOWndDC.h"
#include "shapes/core/CFODrawShape.h"

namespace {

// One undo step of the point changes made by fn on each unlocked point
// shape of the list; null when nothing changed or the history refused it.
CFOBaseAction* TlChangePoints(CFODataModel* pModel, CFOCanvasShapeList* pList, const char* pszText,
                          const std::function<void(FOPSimplePolygon&)>& fn)
{
    if (!pModel || !pList)
        return nullptr;
    CFODirectActionMacro* pMacro = new CFODirectActionMacro(pModel);
    pMacro->SetActionDescription(pszText);
    for (POSITION pos = pList->GetHeadPosition(); pos;) {
        CFODrawShape* p = pList->GetNext(pos);
        if (!p || p->IsLock() || p->GetPointCount() <= 0)
            continue;
        CArray<CPoint, CPoint> before;
        p->GetPoints(before);
        FOPSimplePolygon poly;
        for (int i = 0; i < before.GetSize(); i++)
            poly.Insert(i, FOPPoint(before[i].x, before[i].y));
        fn(poly);
        CArray<CPoint, CPoint> after;
        BOOL bChanged = FALSE;
        for (int i = 0; i < poly.GetPointCount() && i < before.GetSize(); i++) {
            const CPoint q(poly[i].x, poly[i].y);
            after.Add(q);
            bChanged = bChanged || q != before[i];
        }
        if (!bChanged)
            continue;
        // The action keeps the geometry from before; the shape is put back
        // until the history executes the step.
        CFOGeoAction* pGeo = new CFOGeoAction(pModel, p);
        p->SetPoints(after);
        p->UpdateHardWay();
        pGeo->m_pNewGeoData = p->GetGeoData();
        p->SetPoints(before);
        p->UpdateHardWay();
        pMacro->AddAction(pGeo);
    }
    if (pMacro->GetActionCount() == 0 || !pModel->Do(pMacro, TRUE)) {
        delete pMacro;
        return nullptr;
    }
    return pMacro;
}

} // namespace

// ---- The free transform modes

namespace {

// The repaint and the reset that end every free transform command.
void TlEndModeCommand(CFOPCanvasCore& c, const CRect& rcBefore)
{
    CRect rc = c.GetTotalSelectBoundRect();
    rc = CFODrawHelper::GetMaxRectExt(rcBefore, rc);
    if (!rc.IsRectEmpty())
        c.InvalidateRectExtend(rc);
    c.CurrentDrawType = 0;
    c.ResetToSelectMode();
    c.FOSetSystemCursor(IDC_ARROW);
}

} // namespace

void CFOPCanvasCore::OnFOPFoMirrorFree()
{
    if (IsMirrorFreeMode())
        return;
    const CRect rcBefore = GetTotalSelectBoundRect();
    if (!m_listSelectShapes.IsEmpty()) {
        SavedRotateFree = m_bRotateFree;
        m_bMirrorFree = TRUE;
        m_bRotateFree = FALSE;
        m_bShearFree = FALSE;
        m_bBendFree = FALSE;
        CRect rc = GetTotalSelectSnapRect();
        rc.NormalizeRect();
        const long x = (rc.left + rc.right) / 2;
        const long nOut = GetOutLength();
        ShowMirrorLine(FOPPoint(x, rc.top - nOut), FOPPoint(x, rc.bottom + nOut));
    }
    TlEndModeCommand(*this, rcBefore);
}

namespace {

void TlShearOrBend(CFOPCanvasCore& c, BOOL bShear)
{
    if (c.m_listSelectShapes.IsEmpty())
        return;
    const CRect rcBefore = c.GetTotalSelectBoundRect();
    c.HideMirrorLine();
    c.SavedRotateFree = c.m_bRotateFree;
    c.m_bRotateFree = FALSE;
    c.m_bShearFree = bShear;
    c.m_bBendFree = !bShear;
    TlEndModeCommand(c, rcBefore);
}

} // namespace

void CFOPCanvasCore::OnFOPFoShearFree()
{
    TlShearOrBend(*this, TRUE);
}

void CFOPCanvasCore::OnFOPFoBendFree()
{
    TlShearOrBend(*this, FALSE);
}

// ---- Shear, distort and bend

CFOBaseAction* CFOPCanvasCore::ShearShapes(CFOCanvasShapeList* pList, const FOPPoint& ptOrigin, long nAngle, int nFlag)
{
    if (nAngle == 0)
        return nullptr;
    const BOOL bResize = ShearBendResize;
    const FOPFraction ratio = ShearBendRatio;
    const int bVertical = nFlag ? 0 : 1;
    return TlChangePoints(m_pCurrentModel, pList, "Shear", [&](FOPSimplePolygon& poly) {
        if (bResize && ratio.IsValid() && ratio.GetDenominator() != 0) {
            const FOPFraction one(1, 1);
            for (int j = 0; j < poly.GetPointCount(); j++)
                CFODrawHelper::ResizePoint(poly[j], ptOrigin, bVertical ? one : ratio, bVertical ? ratio : one);
        }
        CFODrawHelper::ShearSimplePolygon(poly, ptOrigin, std::tan(nAngle * 0.00017453292519943296), nFlag);
    });
}

CFOBaseAction* CFOPCanvasCore::DistortShapes(CFOCanvasShapeList* pList, const FOPRect& rc, const FOPSimplePolygon& poly,
                                         int nFlag)
{
    if (poly.GetPointCount() < 4)
        return nullptr;
    return TlChangePoints(m_pCurrentModel, pList, "Distort",
                          [&](FOPSimplePolygon& points) { points.Distort(rc, poly); });
}

CFOBaseAction* CFOPCanvasCore::BendShapes(CFOCanvasShapeList* pList, const FOPPoint& pt1, const FOPPoint& pt2,
                                      FOPBendMode nMode, int bVertical)
{
    const BOOL bResize = ShearBendResize;
    const FOPFraction ratio = ShearBendRatio;
    CRect rcAll(0, 0, 0, 0);
    if (pList)
        rcAll = CRect(pList->GetAllObjSnapRect());
    rcAll.NormalizeRect();
    const FOPRect bound(rcAll);
    return TlChangePoints(m_pCurrentModel, pList, "Bend", [&](FOPSimplePolygon& poly) {
        const FOPFraction one(1, 1);
        if (bResize && ratio.IsValid() && ratio.GetDenominator() != 0)
            for (int j = 0; j < poly.GetPointCount(); j++)
                CFODrawHelper::ResizePoint(poly[j], pt1, bVertical ? one : ratio, bVertical ? ratio : one);
        if (pt2.x == 0 || pt2.y == 0)
            return;
        switch (nMode) {
        case FOPBendSlant:
            CFODrawHelper::DoBendSlantPoly(poly, pt1, pt2, bVertical);
            break;
        case FOPBendStretch:
            CFODrawHelper::DoBendStretchPoly(poly, pt1, pt2, bVertical, bound);
            break;
        default:
            CFODrawHelper::DoBendRotatePoly(poly, pt1, pt2, bVertical);
            break;
        }
    });
}
