// Handles of one selected shape: the spot outline of beziers, the frame of
// composites, the rotation parts, the sizing or point handles with their
// marks and control points, link centre handles, plus handles, segment
// centres of a new-style path and the port handle.
#include "canvas/CFOPCanvasCore.h"
#include "canvas/CanvasFeedback.h"

#include "framework/CArray.h"
#include "geometry/FOPathSegment.h"
#include "render/CFODrawHelper.h"
#include "render/FOGlobalData.h"
#include "shapes/composite/CFOCompositeShape.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/lines/CFOPNewPathShape.h"
#include "shapes/links/FOLinkKinds.h"
#include "shapes/ports/CFOPortShape.h"

#include <optional>
#include <vector>

using namespace CanvasFeedback;

namespace {

const COLORREF kControlLine = 0xFF0000;
const COLORREF kMarkedPoint = 0x0080FF;
const COLORREF kMarkedEdge = 0x606060;
const COLORREF kAttachedEdge = 0x244BA9;
const COLORREF kLinkCentrePen = 0x008000;
const COLORREF kSegmentCentrePen = 0x0080FF;
const COLORREF kArcMiddle = 0x0000FF;

// Selects a pen for the scope.
class PenScope
{
public:
    PenScope(CDC* pDC, CPen* pPen) : m_pDC(pDC), m_pOld(pDC->SelectObject(pPen)) {}
    ~PenScope() { m_pDC->SelectObject(m_pOld); }
    PenScope(const PenScope&) = delete;
    PenScope& operator=(const PenScope&) = delete;

private:
    CDC* m_pDC;
    CPen* m_pOld;
};

void Polyline(CDC* pDC, std::vector<POINT>& pts)
{
    if (pts.size() > 1)
        VxDraw()->GDIPolyline(pDC, pts.data(), int(pts.size()));
}

// Once with the track-line pen, once with the dot-line pen over it.
void TrackAndDot(CFOPCanvasCore& c, CDC* pDC, std::vector<POINT>& pts)
{
    for (CPen* pPen : {c.GetTrackLinePen(), c.GetDotLinePen()}) {
        PenScope pen(pDC, pPen);
        Polyline(pDC, pts);
    }
}

std::vector<POINT> DevicePoints(const CFOPHandleList& list, BOOL bClose)
{
    std::vector<POINT> pts;
    for (int i = 0; i < list.GetHandleCount(); i++)
        pts.push_back(POINT{list.GetHandle(i)->GetPos().x, list.GetHandle(i)->GetPos().y});
    if (bClose && pts.size() > 1)
        pts.push_back(pts.front());
    return pts;
}

// The X drawn over a handle box about c.
void CrossX(CDC* pDC, CPoint c, int w, int h)
{
    VxDraw()->DoDrawLine(pDC, CPoint(c.x - w + 2, c.y - h + 2), CPoint(c.x + w - 1, c.y + h - 1));
    VxDraw()->DoDrawLine(pDC, CPoint(c.x + w - 2, c.y - h + 2), CPoint(c.x - w + 1, c.y + h - 1));
}

void CrossPlus(CDC* pDC, const CRect& rc)
{
    const CPoint c = Centre(rc);
    VxDraw()->DoDrawLine(pDC, CPoint(rc.left + 2, c.y), CPoint(rc.right - 2, c.y));
    VxDraw()->DoDrawLine(pDC, CPoint(c.x, rc.top + 2), CPoint(c.x, rc.bottom - 2));
}

// The X inside a centre square (l, t, r, b).
void SquareX(CDC* pDC, const CRect& q)
{
    VxDraw()->DoDrawLine(pDC, CPoint(q.left + 1, q.top + 1), CPoint(q.right - 1, q.bottom - 1));
    VxDraw()->DoDrawLine(pDC, CPoint(q.right - 2, q.top + 1), CPoint(q.left, q.bottom - 1));
}

BOOL IsTable(const CFODrawShape* p)
{
    return KindOf(p, "CFOPTableShape") || KindOf(p, "FOXNewTableShape");
}

} // namespace

void CFOPCanvasCore::DrawLockedHandle(CDC* pDC, const FOPPoint& p, BOOL bEdit)
{
    if (bEdit)
        return;
    const int w = m_szHandleSize.cx, h = m_szHandleSize.cy;
    FillWith(pDC, FILL_ELLIPSE, CRect(p.x - w, p.y - h, p.x + w + 1, p.y + h + 1), gfxData.m_crSelectComp);
    CRect rcBox(p.x - w - 1, p.y + 1, p.x + w + 2, p.y + 2 * h + 1);
    FillWith(pDC, FILL_RECT, rcBox, gfxData.m_crSelectComp);
    rcBox.DeflateRect(1, 1);
    CFODrawHelper::FillGradient(pDC, rcBox, 0xFFFFFF, kSecondHandle, 1);
}

void CFOPCanvasCore::DoDrawSingleSelectShapes(CDC* pDC, const CRect& rcClip, CFODrawShape* pShape)
{
    if (!pDC || !pShape)
        return;
    const int w = m_szHandleSize.cx, h = m_szHandleSize.cy;
    const MappingCopy map(pDC);
    const BOOL bEdit = EditWindowOpen(*this);
    const BOOL bFreeMode = m_bShearFree || m_bMirrorFree || m_bBendFree;

    // 1. Preparation.
    const int nSelected = m_listSelectShapes.GetCount();
    const BOOL bLock = pShape->IsLock();
    const BOOL bMulti = IsMultiSpots(pShape);
    CBrush brSecondary, brPrimary, brLock;
    brSecondary.CreateSolidBrush(gfxData.m_crUnSelectComp);
    brPrimary.CreateSolidBrush(gfxData.m_crSelectComp);
    brLock.CreateSolidBrush(gfxData.m_clrBtnFace);
    const int nSaved = pDC->SaveDC();
    if (pShape->IsMainObj() || bLock)
        pDC->SelectObject(&brSecondary);
    m_listMultiSelHandles.Clear();
    m_listNormalHandles.Clear();
    m_listSpotHandles.Clear();
    m_listExtraHandles.Clear();
    // The pickers' lists of link centres and new-path segment centres.
    m_listCenterHandles.Clear();
    m_listNewSpotHandles.Clear();
    const BOOL E = bMulti || (m_bEditSpotMode && pShape->IsEditPointAllowed() && !m_bMirrorFree);
    const BOOL M = pShape->GetMainShape() != nullptr;
    const BOOL bCross = E || M;
    const BOOL bComposite = pShape->IsKindOf(RUNTIME_CLASS(CFOCompositeShape));
    CFOPathShape* pPath = dynamic_cast<CFOPathShape*>(pShape);
    CFOLinkShape* pLink = dynamic_cast<CFOLinkShape*>(pShape);

    // Logical geometry, converted before the context turns to pixels.
    CPoint corners[4];
    pShape->GetTrackLinePoints(corners[0], corners[1], corners[2], corners[3]);
    std::vector<POINT> outline;
    for (CPoint& c : corners) {
        c = map(c);
        outline.push_back(c);
    }
    outline.push_back(outline.front());
    CPoint P;
    const BOOL bHasRotate = pShape->GetNewRotateSpotLocation(P);
    P = map(P);
    const CPoint R = map(pShape->GetRotateCenter2());

    // 2. The spot outline of beziers.
    std::vector<POINT> spotLine, normalRing;
    if (BeBezierLineShape(pShape) || (E && BeCloseBezierShape(pShape))) {
        pShape->GetPointSpotLocation(m_listSpotHandles);
        map.Handles(m_listSpotHandles);
        spotLine = DevicePoints(m_listSpotHandles, FALSE);
    }
    // 3. Normal handles of composites and point-edited shapes.
    int nNormal = 0;
    if (bComposite || E) {
        pShape->GetNormalSpotLocation(m_listNormalHandles);
        map.Handles(m_listNormalHandles);
        nNormal = m_listNormalHandles.GetHandleCount();
        normalRing = DevicePoints(m_listNormalHandles, TRUE);
    }
    // 4. The handle list, in logical units; the list of steps 2 or 3 that
    // it does not replace keeps its device positions.
    if (bMulti || (m_bEditSpotMode && pShape->IsEditPointAllowed())) {
        pShape->GetPointSpotLocation(m_listMultiSelHandles);
        m_listSpotHandles.CloneFrom(m_listMultiSelHandles);
    } else {
        pShape->GetNormalSpotLocation(m_listMultiSelHandles);
        m_listNormalHandles.CloneFrom(m_listMultiSelHandles);
    }
    // Step 7 draws the handles of step 4 at device positions.
    CFOPHandleList devHandles(m_listMultiSelHandles);
    map.Handles(devHandles);
    CFOPortShape* pPort = dynamic_cast<CFOPortShape*>(pShape);
    const CPoint ptPort = pPort ? map(pPort->GetPortCenter()) : CPoint(0, 0);
    std::vector<CPoint> arcPoints;
    if (m_pArcSegment && nSelected == 1 && m_pArcSegment->GetPath() == pShape) {
        CArray<CPoint, CPoint> pts;
        m_pArcSegment->GetControlPoints(pts);
        for (int i = 0; i < pts.GetSize(); i++)
            arcPoints.push_back(map(pts[i]));
    }

    std::optional<DevicePixels> dp(std::in_place, pDC);
    pDC->SelectStockObject(NULL_BRUSH);
    pDC->SetBkMode(TRANSPARENT);
    if (spotLine.size() > 1)
        TrackAndDot(*this, pDC, spotLine);
    if (bComposite) {
        if (nNormal == 8) {
            if (!gfxData.m_bSideHandleStyle)
                TrackAndDot(*this, pDC, normalRing);
        } else if (nNormal == 0 && nSelected > 1) {
            if (pShape->IsShapeClosed() && gfxData.m_bSideHandleStyle) {
                PenScope pen(pDC, GetDotLinePen());
                Polyline(pDC, outline);
            }
        } else if (!bLock) {
            CPen focus;
            focus.CreatePen(gfxData.m_nBoxFocusSizeY, gfxData.m_nBoxFocusSizeX, gfxData.m_crBoxFocus);
            PenScope pen(pDC, &focus);
            Polyline(pDC, outline);
        }
    }

    // 5. Brushes of the handles.
    if (pShape->IsMainObj())
        pDC->SelectObject(&brPrimary);
    if (bLock)
        pDC->SelectObject(&brLock);

    // 6. Rotation parts and the outline.
    const BOOL bRotateProtect = pShape->IsRotateProtect();
    auto rotationLine = [&] {
        for (CPen* pPen : {GetTrackLinePen(), GetDotLinePen()}) {
            PenScope pen(pDC, pPen);
            VxDraw()->DoDrawLine(pDC, R, P);
        }
    };
    auto rotationHandle = [&] {
        FillWith(pDC, FILL_ELLIPSE, CRect(P.x - w - 1, P.y - h - 1, P.x + w + 2, P.y + h + 2), kRotation);
    };
    auto rotatingCentre = [&] { DrawRotatingCenter(pDC, CRect(R.x - w, R.y - h, R.x + w + 1, R.y + h + 1), 1); };
    auto dotOutline = [&] {
        PenScope pen(pDC, GetDotLinePen());
        Polyline(pDC, outline);
    };
    const BOOL bResizeProtect = pShape->IsResizeProtect() && !bFreeMode;
    if (bResizeProtect) {
        // 6a. Only the rotation parts and the outline.
        if (!bRotateProtect && bHasRotate && m_bRotateFree && nSelected <= 1) {
            if (!bEdit && m_bRotateLine)
                rotationLine();
            if (pShape->IsShapeClosed())
                dotOutline();
            if (!bEdit) {
                rotationHandle();
                if (m_bRotateLine)
                    rotatingCentre();
            }
        }
        if (!E) {
            CPen pen;
            if (bLock)
                pen.CreatePen(PS_SOLID, 2, gfxData.m_clrBtnShadow);
            else
                pen.CreatePen(gfxData.m_nBoxFocusSizeY, gfxData.m_nBoxFocusSizeX, gfxData.m_crBoxFocus);
            PenScope scope(pDC, &pen);
            Polyline(pDC, outline);
        }
    } else {
        // 6b.
        const BOOL T = IsTable(pShape);
        if ((!bRotateProtect || T) && ((bHasRotate && m_bRotateFree) || T) && nSelected <= 1) {
            if (!bEdit && !T && m_bRotateLine)
                rotationLine();
            if (pShape->IsShapeClosed() && !gfxData.m_bCADDrawing &&
                (gfxData.m_bSideHandleStyle || !(bComposite || E)))
                dotOutline();
            if (!bEdit && !T) {
                rotationHandle();
                if (m_bRotateLine)
                    rotatingCentre();
            }
        }

        // 7. The handles.
        const int n = devHandles.GetHandleCount();
        for (int i = 0; i < n; i++) {
            const CFOPHandle* pHandle = devHandles.GetHandle(i);
            const FOPPoint p = pHandle->GetPos();
            const CRect rc(p.x - w, p.y - h, p.x + w + 1, p.y + h + 1);
            const BOOL bMarked = m_listPathMarks.FindMarkPos(pHandle->GetPolyNum(), pHandle->GetPointNum());
            if (!pLink && E && bMarked && pHandle->HasControlPoints() && pHandle->GetControlType() > 0) {
                CPen red;
                red.CreatePen(PS_SOLID, 2, kControlLine);
                PenScope pen(pDC, &red);
                // The control points were reported in logical units.
                const CFOPHandle* pLogical = m_listMultiSelHandles.GetHandle(i);
                std::vector<POINT> pts;
                const CPoint d1 = map(pLogical->GetControlPoint(0));
                const CPoint d2 = map(pLogical->GetControlPoint(1));
                if (pHandle->GetControlType() == 1) {
                    pts = {POINT{p.x, p.y}, POINT{d1.x, d1.y}};
                } else {
                    pts = {POINT{d1.x, d1.y}, POINT{p.x, p.y}, POINT{d2.x, d2.y}};
                }
                Polyline(pDC, pts);
            }
            if (m_listMultiSelHandles.GetHandle(i)->GetPos().x == -1)
                continue;
            if (bLock) {
                DrawLockedHandle(pDC, p, FALSE);
            } else if (pLink) {
                const BOOL bStart = i == 0 && pLink->GetFromPort();
                const BOOL bEnd = i == n - 1 && pLink->GetToPort();
                if (bStart || bEnd) {
                    CPen pen;
                    pen.CreatePen(PS_SOLID, 1, gfxData.m_crPendingShape);
                    CBrush white, fill;
                    white.CreateSolidBrush(0xFFFFFF);
                    fill.CreateSolidBrush(gfxData.m_crPendingShape);
                    PenScope scope(pDC, &pen);
                    CBrush* pOld = pDC->SelectObject(&white);
                    CRect rcRing = rc;
                    rcRing.InflateRect(2, 2);
                    VxDraw()->GDIEllipse(pDC, &rcRing);
                    pDC->SelectObject(pOld);
                    CRect rcBox = rc;
                    VxDraw()->GDIFillRect(pDC, &rcBox, &fill);
                    VxDraw()->GDI3dRect(pDC, &rcBox, kAttachedEdge, kAttachedEdge);
                    if (bStart)
                        CrossX(pDC, Centre(rc), w, h);
                    else
                        CrossPlus(pDC, rc);
                } else if (i == 0) {
                    DrawNormalDragHandle(pDC, rc, bCross);
                } else if (i == n - 1) {
                    DrawNormalDragHandle2(pDC, rc, bCross);
                } else {
                    Diamond(pDC, CPoint(p.x, p.y), w - 1, h - 1, gfxData.m_crSelectComp);
                }
            } else if (bMarked) {
                CRect rcMark(rc.left, rc.top, rc.right + 1, rc.bottom + 1);
                CBrush fill;
                fill.CreateSolidBrush(kMarkedPoint);
                VxDraw()->GDIFillRect(pDC, &rcMark, &fill);
                VxDraw()->GDI3dRect(pDC, &rcMark, kMarkedEdge, kMarkedEdge);
                CrossX(pDC, Centre(rcMark), w, h);
            } else if (pPath) {
                if (pHandle->HasControlPoints()) {
                    if (pPath->IsEditPointAllowed() && m_bEditSpotMode &&
                        !(pPath->IsOldClosed() && i == pPath->GetSpotCount() - 1)) {
                        CRect rcIn = rc;
                        rcIn.DeflateRect(1, 1);
                        DrawNormalDragHandle(pDC, rcIn, FALSE);
                    }
                } else if (m_listPathMarks.FindMarkPos(pHandle->GetPolyNum(), pHandle->GetPointNum() - 1) ||
                           m_listPathMarks.FindMarkPos(pHandle->GetPolyNum(), pHandle->GetPointNum() + 1)) {
                    DrawRotatingCenter(pDC, rc, 0);
                }
            } else {
                DrawNormalDragHandle(pDC, rc, bCross);
            }
        }

        // 8. Marked segments of a path.
        // They convert positions themselves, on the context as it was.
        if (pPath && m_listPathMarks.GetMarkCount() > 0) {
            dp.reset();
            DoDrawPathMark(pDC);
            dp.emplace(pDC);
            pDC->SelectStockObject(NULL_BRUSH);
            pDC->SetBkMode(TRANSPARENT);
        }

        // 9. Centre handles of the turn-corner and break-center links.
        CFOTurnCornerLinkShape* pTurn = dynamic_cast<CFOTurnCornerLinkShape*>(pShape);
        CFOPBreakCenterLinkShape* pBreak = dynamic_cast<CFOPBreakCenterLinkShape*>(pShape);
        if (pTurn || pBreak) {
            m_listMultiSelHandles.Clear();
            m_listExtraHandles.Clear();
            if (nSelected <= 1) {
                if (pTurn) {
                    pTurn->GetCenterAddPoints(m_listMultiSelHandles);
                    pTurn->GetCenterAddPoints(m_listExtraHandles);
                } else {
                    pBreak->GetCenterAddPoints(m_listMultiSelHandles);
                    pBreak->GetCenterAddPoints(m_listExtraHandles);
                }
                m_listCenterHandles.CloneFrom(m_listExtraHandles);
            }
            CPen green;
            green.CreatePen(PS_SOLID, 1, kLinkCentrePen);
            PenScope pen(pDC, &green);
            for (int i = 0; !bLock && i < m_listMultiSelHandles.GetHandleCount(); i++) {
                const FOPPoint q = m_listMultiSelHandles.GetHandle(i)->GetPos();
                if (q.x == -1)
                    continue;
                const CPoint p = map(CPoint(q.x, q.y));
                CRect sq(p.x - w + 1, p.y - h + 1, p.x + w, p.y + h);
                if (pBreak)
                    sq.InflateRect(1, 1);
                CFODrawHelper::FillRectFast(pDC, FOPRect(sq), gfxData.m_crSelectComp);
                CRect in = sq;
                in.DeflateRect(1, 1);
                SquareX(pDC, in);
            }
        }
    }

    // 10. Plus handles, half as large again (cut to whole pixels).
    m_listPlusHandles.Clear();
    if (!bEdit) {
        if (nSelected <= 1) {
            pShape->GetPlusSpotLocation(m_listPlusHandles);
            if (m_bRotateLine)
                pShape->GetRotateCenterSpotLocation(m_listPlusHandles);
        }
        pShape->GetVisioNormalSpotLocation(m_listPlusHandles);
    }
    const int W = int(w * 1.5), H = int(h * 1.5);
    for (int i = 0; i < m_listPlusHandles.GetHandleCount(); i++) {
        const CFOPHandle* pHandle = m_listPlusHandles.GetHandle(i);
        if (pHandle->GetPos().x == -1)
            continue;
        const CPoint p = map(CPoint(pHandle->GetPos().x, pHandle->GetPos().y));
        if (bLock)
            DrawLockedHandle(pDC, FOPPoint(p.x, p.y), FALSE);
        else
            DrawPlusDragHandle(pDC, int(pHandle->GetKind()), CRect(p.x - W, p.y - H, p.x + W, p.y + H));
    }

    // 11. Segment centres of a new-style path in point editing, and the
    // control points of the segment last turned into an arc.
    CFOPNewPathShape* pNewPath = dynamic_cast<CFOPNewPathShape*>(pShape);
    if (pNewPath && m_bEditSpotMode) {
        m_listMultiSelHandles.Clear();
        pNewPath->GetAllSegmentCenters(m_listMultiSelHandles);
        m_listNewSpotHandles.CloneFrom(m_listMultiSelHandles);
        CPen pen;
        pen.CreatePen(PS_SOLID, 2, kSegmentCentrePen);
        PenScope scope(pDC, &pen);
        for (int i = 0; !bLock && i < m_listMultiSelHandles.GetHandleCount(); i++) {
            const FOPPoint q = m_listMultiSelHandles.GetHandle(i)->GetPos();
            if (q.x == -1)
                continue;
            const CPoint p = map(CPoint(q.x, q.y));
            const CRect sq(p.x - w + 1, p.y - h + 1, p.x + w, p.y + h);
            pDC->FillSolidRect(&sq, gfxData.m_crSelectComp);
            SquareX(pDC, sq);
        }
        if (arcPoints.size() == 2) {
            VxDraw()->DoDrawLine(pDC, arcPoints[0], arcPoints[1]);
        } else if (arcPoints.size() == 3) {
            const CPoint m = arcPoints[1];
            FillWith(pDC, FILL_RECT, CRect(m.x - w, m.y - h, m.x + w + 1, m.y + h + 1), kArcMiddle);
        } else if (arcPoints.size() == 4) {
            POINT pts[4];
            for (int i = 0; i < 4; i++)
                pts[i] = arcPoints[size_t(i)];
            pDC->PolyBezier(pts, 4);
        }
    }

    // 12. The port handle.
    if (pPort) {
        if (pPort->IsLock())
            DrawLockedHandle(pDC, FOPPoint(ptPort.x, ptPort.y), FALSE);
        else
            DrawNormalDragHandle(pDC, CRect(ptPort.x - w, ptPort.y - h, ptPort.x + w + 1, ptPort.y + h + 1), bCross);
    }
    // 13. The brushes and pens go with their scopes; the context is restored.
    dp.reset();
    pDC->RestoreDC(nSaved);
}
