// The one-action builders of scaling, page sizing, mirroring, skewing and
// rotating. A builder whose input changes nothing builds nothing; the model
// owns an action only when its history executed it.
#include "canvas/CFOPCanvasCore.h"

#include <cmath>

#include "framework/CDC.h"
#include "render/CFODrawHelper.h"
#include "render/CFOWndDC.h"

#include "geometry/FOPLongInt.h"
#include "model/CFODataModel.h"
#include "model/FOActionMacros.h"
#include "model/FOMoveActions.h"
#include "resources/CanvasRes.h"
#include "model/FOColorFormActions.h"
#include "model/FOGeometryActions.h"
#include "model/FORotateScaleActions.h"
#include "shapes/core/CFODrawShape.h"

namespace {

constexpr UINT kTaCursorSizing = 28251;

template <class T> T* TaRun(CFODataModel* pModel, T* pAction)
{
    if (!pModel->Do(pAction, TRUE)) {
        delete pAction;
        return nullptr;
    }
    return pAction;
}

} // namespace

namespace {

// The factors of a size drag to the logical point pt, corrected and, with
// Shift or a shape that keeps its proportions, of one magnitude; ux = uy
// are the proportional factors the feedback may use otherwise (0 when the
// rule applied).
struct TaFactors
{
    double sx = 0.0, sy = 0.0, ux = 0.0, uy = 0.0;
    int nFixed = 8;
    BOOL bKeep = FALSE;
};

TaFactors TaSizeFactors(CFOPCanvasCore& c, const CPoint& pt, UINT nFlags)
{
    TaFactors f;
    const double dx = double(pt.x - c.PressLogPoint.x), dy = double(pt.y - c.PressLogPoint.y);
    double w = double(c.DragStartSize.cx), h = double(c.DragStartSize.cy);
    const BOOL bCentre = (nFlags & MK_CONTROL) != 0;
    if (bCentre) {
        w /= 2.0;
        h /= 2.0;
    }
    // Per handle: the factor formulas and the opposite, fixed handle.
    BOOL bHorzOnly = FALSE, bVertOnly = FALSE;
    double& sx = f.sx;
    double& sy = f.sy;
    switch (c.SpotDragIndex) {
    case 0: sx = 1 - dx / w; sy = 1 - dy / h; f.nFixed = 4; break;
    case 1: sx = 1.0; sy = 1 - dy / h; f.nFixed = 5; bVertOnly = TRUE; break;
    case 2: sx = 1 + dx / w; sy = 1 - dy / h; f.nFixed = 6; break;
    case 3: sx = 1 + dx / w; sy = 1.0; f.nFixed = 7; bHorzOnly = TRUE; break;
    case 4: sx = 1 + dx / w; sy = 1 + dy / h; f.nFixed = 0; break;
    case 5: sx = 1.0; sy = 1 + dy / h; f.nFixed = 1; bVertOnly = TRUE; break;
    case 6: sx = 1 - dx / w; sy = 1 + dy / h; f.nFixed = 2; break;
    case 7: sx = 1 - dx / w; sy = 1.0; f.nFixed = 3; bHorzOnly = TRUE; break;
    default: break;
    }
    if (bCentre)
        f.nFixed = 8;
    c.NormalScaleValue(sx, sy);
    f.bKeep = (nFlags & MK_SHIFT) || (c.EditSpotShape && c.EditSpotShape->IsAspectRatio());
    if (f.bKeep) {
        if (bHorzOnly) {
            sy = sx;
        } else if (bVertOnly) {
            sx = sy;
        } else if (std::fabs(sy) >= std::fabs(sx)) {
            sx = sx < 0 ? -std::fabs(sy) : std::fabs(sy);
        } else {
            sy = sy < 0 ? -std::fabs(sx) : std::fabs(sx);
        }
    } else {
        f.ux = f.uy = bHorzOnly   ? std::fabs(sx)
                      : bVertOnly ? std::fabs(sy)
                                  : std::fmax(std::fabs(sx), std::fabs(sy));
    }
    return f;
}

// The rubber band of a size step about the fixed point of the sized box,
// clipped to the container; then the rulers and the status texts.
void TaSizeFeedback(CFOPCanvasCore& c, const TaFactors& f, BOOL bForm)
{
    if (!c.HasCanvasWindow())
        return;
    CRect rcBox;
    if (c.EditSpotShape) {
        const FOPRect r = c.EditSpotShape->GetSnapRect();
        rcBox = CRect(r.left, r.top, r.right, r.bottom);
    } else {
        rcBox = c.GetTotalResizeShapesSnapRect();
    }
    rcBox.NormalizeRect();
    const CPoint o = CFODrawHelper::GetControlPoint(rcBox, f.nFixed);
    {
        CFOWndDC dc(&c, 1);
        c.DoClearSizeTracking(&dc);
        CRect rcClip = c.GetContainerBounds();
        c.DocToClient(rcClip);
        HRGN hClip = ::CreateRectRgnIndirect(&rcClip);
        ::SelectClipRgn(dc.GetSafeHdc(), hClip);
        ::DeleteObject(hClip);
        // The flag tells the manager whether the factors stayed independent.
        if (bForm)
            c.m_ShapeActorManager.When_SizeForm(&dc, double(o.x), double(o.y), CPoint(0, 0), f.sx, f.sy, !f.bKeep,
                                                f.ux, f.uy);
        else
            c.m_ShapeActorManager.When_SizeShape(&dc, double(o.x), double(o.y), CPoint(0, 0), f.sx, f.sy, !f.bKeep,
                                                 f.ux, f.uy);
        ::SelectClipRgn(dc.GetSafeHdc(), nullptr);
    }
    c.ShowShapeDragStatus();
}

} // namespace

CPoint CFOPCanvasCore::GetHitCursorPoint(CRect rc, int nHandle)
{
    // Values outside 0 to 7 are the centre.
    return CFODrawHelper::GetControlPoint(rc, nHandle);
}

void CFOPCanvasCore::NormalScaleValue(double& dScaleX, double& dScaleY)
{
    // A box of no extent gives no factor; one that would shrink below 0.2 %
    // of its start size keeps the last accepted factor.
    if (!std::isfinite(dScaleX))
        dScaleX = 1.0;
    if (!std::isfinite(dScaleY))
        dScaleY = 1.0;
    if (dScaleX > -0.002 && dScaleX < 0.002)
        dScaleX = SizeScaleX;
    if (dScaleY > -0.002 && dScaleY < 0.002)
        dScaleY = SizeScaleY;
}

void CFOPCanvasCore::DoShapeSizing(const CPoint& point, UINT nFlags)
{
    // The snapped, grid-bent and page-limited mouse point.
    const CPoint pt = GetShapeDragPoint(point);
    const TaFactors f = TaSizeFactors(*this, pt, nFlags);
    TaSizeFeedback(*this, f, FALSE);
    LastDragPoint = pt;
    SizeScaleX = f.sx;
    SizeScaleY = f.sy;
    SizeHandle = FO_CONTROL_HANDLE(f.nFixed);
}

void CFOPCanvasCore::DoXFormSizing(const CPoint& point, UINT nFlags)
{
    // The page follows the mouse as it is: no snapping, no limit.
    CPoint pt = point;
    FODPtoLP(&pt, 1);
    const TaFactors f = TaSizeFactors(*this, pt, nFlags);
    TaSizeFeedback(*this, f, TRUE);
    LastDragPoint = pt;
    SizeScaleX = f.sx;
    SizeScaleY = f.sy;
    SizeHandle = FO_CONTROL_HANDLE(f.nFixed);
}

void CFOPCanvasCore::DoFormSizing(UINT nFlags, CPoint point)
{
    CFODataModel* pModel = m_pCurrentModel;
    CFODrawShape* pForm = pModel ? pModel->GetSizeFormShape() : nullptr;
    if (!pForm)
        return;
    PrepareMouseCapture();
    CRect rcPage(pForm->GetSnapRect());
    rcPage.NormalizeRect();
    PressLogPoint = GetHitCursorPoint(rcPage, SpotDragIndex);
    if (!m_listTrackShapes.Find(pForm))
        m_listTrackShapes.AddTail(pForm);
    DoTrackingShapes(m_listTrackShapes);
    CRect rcBox;
    if (EditSpotShape) {
        const FOPRect r = EditSpotShape->GetSnapRect();
        rcBox = CRect(r.left, r.top, r.right, r.bottom);
    } else {
        rcBox = GetTotalResizeShapesSnapRect();
    }
    rcBox.NormalizeRect();
    DragStartSize = rcBox.Size();
    LastDragPoint = point;
    SizeScaleX = SizeScaleY = 1.0;
    SizeHandle = FO_CONTROL_HANDLE(8);
    if (HasCanvasWindow()) {
        {
            CFOWndDC dc(this, 1);
            m_ShapeActorManager.UpdateShapes();
            m_ShapeActorManager.ResetTrackPoints();
            CPoint o(0, 0);
            FODPtoLP(&o, 1);
            m_ShapeActorManager.When_SizeShape(&dc, (rcBox.left + rcBox.right) / 2.0,
                                               (rcBox.top + rcBox.bottom) / 2.0, o, 1.0, 1.0, FALSE, 1.0, 1.0);
        }
        ShowShapeDragStatus();
    }
    FOSetCursor(kTaCursorSizing);
    ActionState = 22;
    DoXFormSizing(point, nFlags);
}

void CFOPCanvasCore::DoShapeMirror(const CPoint& point, UINT nFlags)
{
    CPoint pt = point;
    FODPtoLP(&pt, 1);
    CPoint a, b;
    if (!GetRefPoints(a, b))
        return;
    const BOOL bChanged = CheckMirrorSide(pt, a) != MirrorSide;
    if (bChanged != MirrorFlipped) {
        MirrorFlipped = bChanged;
        if (HasCanvasWindow()) {
            CFOWndDC dc(this, 1);
            DoClearMirrorTracking(&dc);
            m_ShapeActorManager.When_MirrorShape(&dc, a, b);
        }
        MirrorSide = 0;
    }
    const CRect rcLog = m_ShapeActorManager.GetMaxRect();
    ChangeShapesTopLeftString(rcLog.left, rcLog.top);
    ChangeShapesSizeString(rcLog.Width(), rcLog.Height(), 0);
}

CFOScaleAction* CFOPCanvasCore::DoResizeShapesAction(CFOCanvasShapeList* pList, double dScaleX, double dScaleY,
                                                     FO_CONTROL_HANDLE nHandle)
{
    if (dScaleX == 1.0 && dScaleY == 1.0)
        return nullptr;
    m_pAddiShape = nullptr;
    if (!pList || pList->IsEmpty() || !m_pCurrentModel)
        return nullptr;
    CFOScaleAction* pAction = new CFOScaleAction(m_pCurrentModel);
    pAction->AddShapes(*pList, dScaleX, dScaleY, nHandle);
    return TaRun(m_pCurrentModel, pAction);
}

CFOFormSizeAction* CFOPCanvasCore::DoFormScaleAction(int nRight, int nBottom, FO_CONTROL_HANDLE nHandle)
{
    // Only the bottom-right, bottom-middle and middle-right handles size
    // the page; they keep 0, 1 and 7 fixed.
    if (nHandle != 0 && nHandle != 1 && nHandle != 7)
        return nullptr;
    CFODataModel* pModel = m_pCurrentModel;
    CFODrawShape* pForm = pModel ? pModel->GetSizeFormShape() : nullptr;
    if (!pForm)
        return nullptr;
    const FOPRect rcSnap = pForm->GetSnapRect();
    CRect rc(rcSnap.left, rcSnap.top, rcSnap.right, rcSnap.bottom);
    if (nHandle == 0) {
        rc.right = nRight;
        rc.bottom = nBottom;
    } else if (nHandle == 1) {
        rc.bottom = nBottom;
    } else {
        rc.right = nRight;
    }
    FOPLimitFormRect(rc);
    return TaRun(pModel, new CFOFormSizeAction(pModel, rc));
}

CFOMirrorShapesAction* CFOPCanvasCore::DoMirrorShapesAction(CFOCanvasShapeList* pList, CPoint ptStart, CPoint ptEnd)
{
    if (ptStart == ptEnd)
        return nullptr;
    m_pAddiShape = nullptr;
    if (!pList || pList->IsEmpty() || !m_pCurrentModel)
        return nullptr;
    return TaRun(m_pCurrentModel,
                 new CFOMirrorShapesAction(m_pCurrentModel, *pList, m_listSelectShapes, ptStart, ptEnd));
}

CFOPSkewXAction* CFOPCanvasCore::DoSkewXShapesAction(CFOCanvasShapeList* pList, CPoint ptRef, int nAngle)
{
    if (nAngle == 0 || !pList || pList->IsEmpty() || !m_pCurrentModel)
        return nullptr;
    return TaRun(m_pCurrentModel, new CFOPSkewXAction(m_pCurrentModel, *pList, m_listSelectShapes, double(ptRef.x),
                                                      double(ptRef.y), nAngle));
}

CFOPSkewYAction* CFOPCanvasCore::DoSkewYShapesAction(CFOCanvasShapeList* pList, CPoint ptRef, int nAngle)
{
    if (nAngle == 0 || !pList || pList->IsEmpty() || !m_pCurrentModel)
        return nullptr;
    return TaRun(m_pCurrentModel, new CFOPSkewYAction(m_pCurrentModel, *pList, m_listSelectShapes, double(ptRef.x),
                                                      double(ptRef.y), nAngle));
}

CFONewRotateAction* CFOPCanvasCore::DoRotateShapesActionEx(CFOCanvasShapeList* pList, int nAngle)
{
    if (nAngle == 0 || !pList || pList->IsEmpty() || !m_pCurrentModel)
        return nullptr;
    // One body about the current shape's rotate centre, else about the
    // middle of the selection's box.
    double cx = 0.0, cy = 0.0;
    if (EditSpotShape) {
        EditSpotShape->GetRotateCenter(cx, cy);
    } else {
        const CRect rc = GetTotalSelectSnapRect();
        cx = (rc.left + rc.right) * 0.5;
        cy = (rc.top + rc.bottom) * 0.5;
    }
    return TaRun(m_pCurrentModel,
                 new CFONewRotateAction(m_pCurrentModel, *pList, m_listSelectShapes, cx, cy, nAngle));
}

CFORotateAction* CFOPCanvasCore::DoRotateShapesAction(CFOCanvasShapeList* pList, int nAngle)
{
    if (nAngle == 0 || !pList || pList->IsEmpty() || !m_pCurrentModel)
        return nullptr;
    CFORotateAction* pAction = new CFORotateAction(m_pCurrentModel);
    pAction->AddShapes(*pList, nAngle);
    return TaRun(m_pCurrentModel, pAction);
}

CRect CFOPCanvasCore::CombineRect(CRect a, CRect b)
{
    for (CRect* p : {&a, &b}) {
        if (p->left > p->right || p->top > p->bottom)
            p->NormalizeRect();
    }
    const auto isNone = [](const CRect& r) { return r.left == 0 && r.top == 0 && r.right == 0 && r.bottom == 0; };
    if (isNone(a))
        return b;
    if (isNone(b))
        return a;
    return CRect(a.left < b.left ? a.left : b.left, a.top < b.top ? a.top : b.top,
                 a.right > b.right ? a.right : b.right, a.bottom > b.bottom ? a.bottom : b.bottom);
}

namespace {

CRect TaUnionBox(CFOCanvasShapeList& list)
{
    CRect rc(0, 0, 0, 0);
    BOOL bFirst = TRUE;
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        CFODrawShape* p = list.GetNext(pos);
        if (!p)
            continue;
        CRect r(p->GetSnapRect());
        r.NormalizeRect();
        rc = bFirst ? r : CFODrawHelper::GetMaxRectExt(rc, r);
        bFirst = FALSE;
    }
    rc.NormalizeRect();
    return rc;
}

CFODirectActionMacro* TaPositionMacro(CFODataModel* pModel)
{
    CFODirectActionMacro* pMacro = new CFODirectActionMacro(pModel);
    CString str;
    str.LoadString(IDS_FO_POSITION_SHAPE);
    pMacro->SetActionDescription(str);
    return pMacro;
}

// v * num / den without overflow of the product.
long TaMulDiv(long v, long num, long den)
{
    FOPLongInt a(v);
    a *= FOPLongInt(num);
    a /= FOPLongInt(den);
    return long(a);
}

} // namespace

void CFOPCanvasCore::DoPositionShapes(CFOCanvasShapeList* pList, CRect rcTarget)
{
    CFODataModel* pModel = m_pCurrentModel;
    if (!pList || pList->IsEmpty() || !pModel)
        return;
    const CRect old = TaUnionBox(*pList);
    if (old == rcTarget)
        return;
    const double sx = old.Width() ? double(rcTarget.Width()) / old.Width() : 1.0;
    const double sy = old.Height() ? double(rcTarget.Height()) / old.Height() : 1.0;
    const CSize off(rcTarget.left - old.left, rcTarget.top - old.top);
    if (old.TopLeft() == rcTarget.TopLeft()) {
        DoResizeShapesActionEx(pList, sx, sy, FO_CONTROL_HANDLE(0));
        return;
    }
    if (old.Size() == rcTarget.Size()) {
        DoMoveAction(pList, off.cx, off.cy);
        return;
    }
    CFODirectActionMacro* pMacro = TaPositionMacro(pModel);
    pMacro->AddAction(new CFONewScaleAction(pModel, *pList, sx, sy, old, FO_CONTROL_HANDLE(0)));
    pMacro->AddAction(new CFOMoveCompsAction(pModel, *pList, off));
    TaRun(pModel, pMacro);
}

void CFOPCanvasCore::DoPositionShapes2(CFOCanvasShapeList* pList, CRect rcTarget)
{
    CFODataModel* pModel = m_pCurrentModel;
    if (!pList || pList->IsEmpty() || !pModel || rcTarget.IsRectEmpty())
        return;
    const CRect old = TaUnionBox(*pList);
    if (old.IsRectEmpty())
        return;
    const long tw = rcTarget.Width(), th = rcTarget.Height();
    const long ow = old.Width(), oh = old.Height();
    CFODirectActionMacro* pMacro = TaPositionMacro(pModel);
    for (POSITION pos = pList->GetHeadPosition(); pos;) {
        CFODrawShape* p = pList->GetNext(pos);
        if (!p)
            continue;
        CRect r(p->GetSnapRect());
        r.NormalizeRect();
        if (r.IsRectEmpty())
            continue;
        CRect rn = rcTarget;
        if (r != old) {
            r.OffsetRect(-old.left, -old.top);
            rn.left = ow ? TaMulDiv(r.left, tw, ow) : 0;
            rn.right = ow ? TaMulDiv(r.right, tw, ow) : tw;
            rn.top = oh ? TaMulDiv(r.top, th, oh) : 0;
            rn.bottom = oh ? TaMulDiv(r.bottom, th, oh) : th;
            rn.OffsetRect(rcTarget.left, rcTarget.top);
        }
        pMacro->AddAction(new CFOPositionShapeAction(pModel, p, rn));
    }
    if (pMacro->GetActionCount() == 0) {
        delete pMacro;
        return;
    }
    // The update flags of a bracket opened with a TRUE second and a FALSE
    // third flag.
    pMacro->m_nOption2 = 1;
    pMacro->m_nOption3 = 0;
    TaRun(pModel, pMacro);
}
