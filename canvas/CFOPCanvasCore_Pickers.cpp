// Handle pickers: which grip of the selection lies under a logical point.
// Grip positions and the press are both converted to device pixels through
// a window context with the canvas's mapping, and a fixed square around the
// grip is tested with edges included, so that grips keep their size on the
// screen at every zoom. Grips whose x is -1 are absent.
#include "canvas/CFOPCanvasCore.h"

#include "framework/CDC.h"
#include "geometry/CFOArea.h"
#include "model/CFODataModel.h"
#include "render/CFODrawHelper.h"
#include "render/CFOWndDC.h"
#include "shapes/core/CFOCompList.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/lines/CFOPNewPathShape.h"
#include "shapes/lines/CFOPathShape.h"
#include "shapes/links/CFOTurnCornerLinkShape.h"

namespace {

// The model's widening of the selection bounds around grips.
int HitToleranceOf(const CFODataModel* pModel)
{
    return pModel ? pModel->m_nPickDistance : 20;
}

// Side of the squares a handle list tests, logical units.
const int kListHandleSize = 4;

// Converts through one window context for the whole pick.
class GripTest
{
public:
    GripTest(CFOPCanvasCore& c, const CPoint& ptLog) : m_c(c), m_dc(&c, 1), m_ptPress(ToDevice(ptLog)) {}

    CPoint ToDevice(CPoint pt)
    {
        m_dc.LPtoDP(&pt, 1);
        return pt;
    }
    // The press lies in the grip's square, shrunk by nShrink on each side.
    BOOL Hit(const CPoint& ptGrip, int nFlag, int nShrink = 0)
    {
        if (ptGrip.x == -1)
            return FALSE;
        CRect rc = m_c.CreateDragRect(ToDevice(ptGrip), nFlag);
        rc.DeflateRect(nShrink, nShrink);
        return m_ptPress.x >= rc.left && m_ptPress.x <= rc.right && m_ptPress.y >= rc.top &&
               m_ptPress.y <= rc.bottom;
    }
    BOOL Hit(const CFOPHandle* pHandle, int nFlag, int nShrink = 0)
    {
        return pHandle && Hit(CPoint(pHandle->GetPos().x, pHandle->GetPos().y), nFlag, nShrink);
    }

private:
    CFOPCanvasCore& m_c;
    CFOWndDC m_dc;
    CPoint m_ptPress;
};

CRect Widened(CRect rc, long dx, long dy)
{
    rc.NormalizeRect();
    rc.InflateRect(dx, dy);
    return rc;
}

// Frame position 0 to 7 (clockwise from the top-left) of a frame grip kind.
int FramePosOfKind(int nKind)
{
    static const int kPos[9] = {-1, 0, 1, 2, 7, 3, 6, 5, 4};
    return nKind >= 1 && nKind <= 8 ? kPos[nKind] : -1;
}

// The eight frame points of a rectangle, clockwise from the top-left.
void FramePoints(const CRect& rc, CPoint pts[8])
{
    const long cx = (rc.left + rc.right) / 2, cy = (rc.top + rc.bottom) / 2;
    pts[0] = CPoint(rc.left, rc.top);
    pts[1] = CPoint(cx, rc.top);
    pts[2] = CPoint(rc.right, rc.top);
    pts[3] = CPoint(rc.right, cy);
    pts[4] = CPoint(rc.right, rc.bottom);
    pts[5] = CPoint(cx, rc.bottom);
    pts[6] = CPoint(rc.left, rc.bottom);
    pts[7] = CPoint(rc.left, cy);
}

// Index and kind a control grip reports; nCounter is its place in the scan.
// FALSE for the rotation centre outside point editing, which is skipped.
BOOL MapPlusGrip(const CFOPHandle* pHandle, int nCounter, BOOL bEditSpot, int& nIndex, int& nKind)
{
    const int k = int(pHandle->GetKind());
    nIndex = nCounter;
    nKind = -1;
    if (k >= 14 && k <= 18)
        nIndex = k - 14;
    else if (k == 20)
        nIndex = 5;
    else if (k == 19)
        nIndex = 6;
    else if (k >= 21 && k <= 28) {
        nIndex = k;
        nKind = pHandle->m_nDirIndex;
    } else if (k == 29) {
        nIndex = pHandle->GetPointNum();
        nKind = 29;
    }
    return k != 20 || bEditSpot;
}

BOOL IsMarked(const CFOPMarkList& marks, int nPoly, int nPoint)
{
    for (int i = 0; i < marks.GetCount(); i++) {
        const CFOPMark& m = marks.GetAt(i);
        if (m.m_nPoly == nPoly && m.m_nPoint == nPoint)
            return TRUE;
    }
    return FALSE;
}

} // namespace

CRect CFOPCanvasCore::CreateDragRect(CPoint pt, int nFlag)
{
    const int k = nFlag ? 3 : 2;
    const long w = k * m_szHandleSize.cx, h = k * m_szHandleSize.cy;
    return CRect(pt.x - w, pt.y - h, pt.x + w, pt.y + h);
}

int CFOPCanvasCore::GetOutLength()
{
    CSize sz(8 * m_szHandleSize.cx, 8 * m_szHandleSize.cy);
    FODPtoLP(&sz);
    return int(sz.cx);
}

void CFOPCanvasCore::DoUpdateView()
{
    if (m_listSelectShapes.IsEmpty())
        return;
    const CRect rc = GetTotalSelectSnapRect();
    m_ptRotateCenter = CPoint((rc.left + rc.right) / 2, rc.top - GetOutLength());
}

CFODrawShape* CFOPCanvasCore::PickShapeHandle(CFODrawShape* pShape, const CPoint& pt, int& nIndex)
{
    if (!pShape)
        return nullptr;
    const int nTol = HitToleranceOf(m_pCurrentModel);
    if (!PtInSpecifyRect(pt, Widened(CRect(m_listSelectShapes.GetAllObjBoundRect()), nTol, nTol)))
        return nullptr;
    CSize szHalf = m_szHandleSize;
    FODPtoLP(&szHalf);
    if (!PtInSpecifyRect(pt, Widened(CRect(pShape->GetBoundRect()), szHalf.cx, szHalf.cy)))
        return nullptr;

    GripTest test(*this, pt);
    nIndex = 0;
    if (IsMultiSpots(pShape)) {
        for (; nIndex < m_listSpotHandles.GetHandleCount(); nIndex++)
            if (test.Hit(m_listSpotHandles.GetHandle(nIndex), 0))
                return pShape;
        return nullptr;
    }
    if (m_bEditSpotMode && pShape->IsEditPointAllowed()) {
        if (!SinglePathShape && m_listSelectShapes.GetCount() == 1) {
            CFODrawShape* pFirst = m_listSelectShapes.GetHead();
            if (dynamic_cast<CFOPathShape*>(pFirst))
                HoldShape(SinglePathShape, pFirst);
        }
        for (; nIndex < m_listSpotHandles.GetHandleCount(); nIndex++) {
            const CFOPHandle* pHandle = m_listSpotHandles.GetHandle(nIndex);
            if (!pHandle)
                continue;
            // In point editing the control points of a curve are offered
            // only beside marked points.
            const int nPoly = pHandle->GetPolyNum(), nPoint = pHandle->GetPointNum();
            const BOOL bEligible = !SinglePathShape || IsMarked(m_listPathMarks, nPoly, nPoint) ||
                                   pHandle->HasControlPoints() || IsMarked(m_listPathMarks, nPoly, nPoint - 1) ||
                                   IsMarked(m_listPathMarks, nPoly, nPoint + 1);
            if (bEligible && test.Hit(pHandle, 0))
                return pShape;
        }
        return nullptr;
    }
    if (pShape->IsResizeProtect())
        return nullptr;
    for (; nIndex < m_listNormalHandles.GetHandleCount(); nIndex++) {
        const CFOPHandle* pHandle = m_listNormalHandles.GetHandle(nIndex);
        if (test.Hit(pHandle, 0)) {
            const int nPos = FramePosOfKind(int(pHandle->GetKind()));
            if (nPos >= 0)
                nIndex = nPos;
            return pShape;
        }
    }
    return nullptr;
}

CFODrawShape* CFOPCanvasCore::PickShapeRotateHandle(CFODrawShape* pShape, const CPoint& pt)
{
    if (!pShape || !m_bRotateFree || pShape->IsRotateProtect() || !pShape->IsPolyObject())
        return nullptr;
    const int nTol2 = 2 * HitToleranceOf(m_pCurrentModel);
    if (!PtInSpecifyRect(pt, Widened(CRect(m_listSelectShapes.GetAllObjBoundRect()), nTol2, nTol2)) ||
        !PtInSpecifyRect(pt, Widened(CRect(pShape->GetBoundRect()), nTol2, nTol2)))
        return nullptr;
    CPoint ptRotate;
    if (!pShape->GetNewRotateSpotLocation(ptRotate))
        return nullptr;
    GripTest test(*this, pt);
    if (!test.Hit(ptRotate, 0))
        return nullptr;
    m_bRotateLine = TRUE;
    return pShape;
}

CFODrawShape* CFOPCanvasCore::PickShapeCenterHandle(CFODrawShape* pShape, const CPoint& pt, int& nIndex)
{
    if (!pShape)
        return nullptr;
    if (CFOTurnCornerLinkShape* pLink = dynamic_cast<CFOTurnCornerLinkShape*>(pShape)) {
        const int T = HitToleranceOf(m_pCurrentModel) / 2;
        if (!pLink->HitOnIt(pt, T))
            return nullptr;
        nIndex = 0;
        const LPPOINT pts = pLink->GetPoints();
        for (int i = 0; pts && i + 1 < pLink->GetSpotCount(); i++) {
            POINT seg[2] = {pts[i], pts[i + 1]};
            CFOArea area;
            area.BuildArea(seg, 2, CFOArea::OpenLines);
            if (area.PickInArea(pt, T)) {
                nIndex = i;
                break;
            }
        }
        return pLink;
    }
    if (!FOIsKindOfClassName(pShape, "CFOPBreakCenterLinkShape"))
        return nullptr;
    CSize szHalf = m_szHandleSize;
    FODPtoLP(&szHalf);
    if (!PtInSpecifyRect(pt, Widened(CRect(pShape->GetBoundRect()), szHalf.cx, szHalf.cy)))
        return nullptr;
    GripTest test(*this, pt);
    for (int i = 0; i < m_listCenterHandles.GetHandleCount(); i++) {
        if (test.Hit(m_listCenterHandles.GetHandle(i), 0, 1)) {
            nIndex = i;
            return pShape;
        }
    }
    return nullptr;
}

CFODrawShape* CFOPCanvasCore::PickShapeCenterNewHandle(const CPoint& pt, int& nIndex)
{
    if (m_listSelectShapes.GetCount() != 1 || !m_bEditSpotMode)
        return nullptr;
    CFOPNewPathShape* pPath = dynamic_cast<CFOPNewPathShape*>(m_listSelectShapes.GetHead());
    if (!pPath)
        return nullptr;
    CSize szHalf = m_szHandleSize;
    FODPtoLP(&szHalf);
    if (!PtInSpecifyRect(pt, Widened(pPath->GetMaxRect(), szHalf.cx, szHalf.cy)))
        return nullptr;
    GripTest test(*this, pt);
    for (int i = 0; i < m_listNewSpotHandles.GetHandleCount(); i++) {
        if (test.Hit(m_listNewSpotHandles.GetHandle(i), 0, 1)) {
            nIndex = i;
            return pPath;
        }
    }
    return nullptr;
}

CFODrawShape* CFOPCanvasCore::PickShapePlusHandle(CFODrawShape* pShape, const CPoint& pt, int& nIndex, int& nKind)
{
    if (!pShape)
        return nullptr;
    nKind = -1;
    nIndex = 0;
    GripTest test(*this, pt);
    for (int i = 0; i < m_listPlusHandles.GetHandleCount(); i++) {
        const CFOPHandle* pHandle = m_listPlusHandles.GetHandle(i);
        int nHitIndex, nHitKind;
        if (test.Hit(pHandle, 1) && MapPlusGrip(pHandle, nIndex, m_bEditSpotMode, nHitIndex, nHitKind)) {
            nIndex = nHitIndex;
            nKind = nHitKind;
            return pShape;
        }
        nIndex++;
    }
    return nullptr;
}

CFODrawShape* CFOPCanvasCore::PickShapePrevPlusHandle(CFODrawShape* pShape, const CPoint& pt, int& nIndex,
                                                      int& nKind)
{
    if (!pShape)
        return nullptr;
    nKind = -1;
    nIndex = 0;
    CFOPHandleList list;
    pShape->GetPlusSpotLocation(list);
    for (int i = 0; i < list.GetHandleCount(); i++) {
        const CFOPHandle* pHandle = list.GetHandle(i);
        if (!pHandle)
            continue;
        // The square a handle list hit-tests, from the grip's position on.
        const CRect rc(pHandle->GetPos().x, pHandle->GetPos().y, pHandle->GetPos().x + kListHandleSize,
                       pHandle->GetPos().y + kListHandleSize);
        int nHitIndex, nHitKind;
        if (!rc.IsRectEmpty() && rc.PtInRect(pt) &&
            MapPlusGrip(pHandle, nIndex, m_bEditSpotMode, nHitIndex, nHitKind)) {
            nIndex = nHitIndex;
            nKind = nHitKind;
            return pShape;
        }
        nIndex++;
    }
    return nullptr;
}

BOOL CFOPCanvasCore::PickMultiShapesRotateHandle(const CPoint& pt)
{
    if (!m_bRotateFree || m_listSelectShapes.IsEmpty() || IsAllSelectShapesCannotRotated())
        return FALSE;
    GripTest test(*this, pt);
    if (!test.Hit(m_ptRotateCenter, 0))
        return FALSE;
    m_bRotateLine = TRUE;
    return TRUE;
}

BOOL CFOPCanvasCore::PickMultiShapesResizeHandle(const CPoint& pt, int& nIndex)
{
    if (IsAllSelectShapesCannotResized() && !m_bShearFree && !m_bMirrorFree && !m_bBendFree)
        return FALSE;
    if (m_listSelectShapes.IsEmpty())
        return FALSE;
    CRect rcFrame(m_listSelectShapes.GetAllObjSnapRect());
    nIndex = -1;
    if (m_bMultiSelFrame) {
        CPoint pts[8];
        FramePoints(rcFrame, pts);
        m_arMultiSelPoints.SetSize(8);
        for (int i = 0; i < 8; i++)
            m_arMultiSelPoints.SetAt(i, pts[i]);
        m_ptRotateCenter = CPoint((rcFrame.left + rcFrame.right) / 2, rcFrame.top - HitToleranceOf(m_pCurrentModel));
    }
    CSize szHalf2(2 * m_szHandleSize.cx, 2 * m_szHandleSize.cy);
    FODPtoLP(&szHalf2);
    if (!CFODrawHelper::FOPtInRect(pt, Widened(rcFrame, szHalf2.cx, szHalf2.cy)))
        return FALSE;
    GripTest test(*this, pt);
    for (nIndex = 0; nIndex < int(m_arMultiSelPoints.GetSize()); nIndex++)
        if (test.Hit(m_arMultiSelPoints[nIndex], 0))
            return TRUE;
    return FALSE;
}

CFODrawShape* CFOPCanvasCore::PickShapeHandleExtend(const CPoint& pt, int& nIndex)
{
    CFODrawShape* pForm = m_pCurrentModel ? m_pCurrentModel->GetSizeFormShape() : nullptr;
    if (!pForm)
        return nullptr;
    CPoint pts[8];
    FramePoints(CRect(pForm->GetSnapRect()), pts);
    GripTest test(*this, pt);
    for (int i = 0; i < 8; i++) {
        if (test.Hit(pts[i], 0)) {
            nIndex = i;
            return pForm;
        }
    }
    return nullptr;
}
