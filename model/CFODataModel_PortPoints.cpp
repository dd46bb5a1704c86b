// Where a link end lands on a shape's outline, where a port is shown, how a
// moving shape's ports line up with its neighbours' ports, and the links
// made automatically between facing ports of neighbouring shapes.
#include "model/CFODataModel.h"

#include "model/FOModelEditHelpers.h"

#include <cstdlib>

#include "geometry/FOPSimpleCompositePolygon.h"
#include "render/CFODrawHelper.h"
#include "render/FOGlobalData.h"
#include "shapes/composite/CFOCompositeShape.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/links/CFOLinkShape.h"
#include "shapes/ports/CFODrawPortsShape.h"
#include "shapes/ports/CFOPortShape.h"
#include "shapes/special/CFOPSubGraphShape.h"
#include "shapes/special/CFOStaticShape.h"
#include "shapes/core/CFOCompList.h"

namespace {

typedef CFOTypedShapeObList<CFODrawShape*> ShapeList;
typedef CArray<FOP_LineObject, FOP_LineObject> LineArray;


// The outline a link end may land on; false for shapes that offer none.
bool OutlineOf(CFODrawShape* p, FOPSimpleCompositePolygon& poly)
{
    if (FOIsKindOfClassName(p, "FOXNewTableShape"))
        return false;
    if (CFOCompositeShape* pComp = dynamic_cast<CFOCompositeShape*>(p))
        pComp->GetPathSimplePolygon2(poly);
    else
        p->GetPathSimplePolygon(poly);
    return true;
}

// The segments are tried in order: the first that holds the foot of the
// perpendicular from pt sets ptOut to it. Each segment tried leaves its
// point nearest to pt in ptOut.
bool TryLines(const LineArray& lines, const CPoint& pt, CPoint& ptOut)
{
    for (int i = 0; i < lines.GetSize(); ++i) {
        CPoint ptNear;
        const int bOn = CFODrawHelper::GetNearestPointOnLine(fo_edit::ToPoint(lines[i].ptStart),
                                                             fo_edit::ToPoint(lines[i].ptEnd), pt, ptNear);
        ptOut = ptNear;
        if (bOn)
            return true;
    }
    return false;
}

// A successful landing may move out onto a spot or a control handle.
void SettleOn(CFODrawShape* p, CPoint& ptOut)
{
    CPoint ptTry = ptOut;
    if (p->SnapToSpots(ptTry, ptOut)) {
        ptOut = ptTry;
        return;
    }
    ptTry = ptOut;
    if (p->SnapToControlHandle(ptTry, ptOut))
        ptOut = ptTry;
}

// The port holders under pt that the point lies on (a sub-graph's port
// holder children in its place); bEvery takes every shape found.
bool PointOnShape(CFODataModel* pModel, const CPoint& pt, bool bEvery)
{
    CFODrawShapeSet found;
    pModel->ShapesAtPt(&found, pt, 1);
    for (long i = 0; i < found.GetCount(); ++i) {
        CFODrawShape* p = fo_edit::ShapeAt(found, i);
        if (!p)
            continue;
        if (CFOPSubGraphShape* pSub = dynamic_cast<CFOPSubGraphShape*>(p)) {
            CFOShapeList* pList = pSub->GetCompList();
            for (POSITION pos = pList->GetHeadPosition(); pos;) {
                CFODrawShape* pChild = pList->GetNext(pos);
                if (dynamic_cast<CFODrawPortsShape*>(pChild) && pChild->HitOnIt(pt, 1))
                    return true;
            }
            continue;
        }
        if ((bEvery || dynamic_cast<CFODrawPortsShape*>(p)) && p->HitOnIt(pt, 1))
            return true;
    }
    return false;
}

// The shared search of GetLinkPortPt (bBest false) and GetBestPortPt.
CFODrawShape* FindLinkPortPt(CFODataModel* pModel, CPoint& ptOut, const CPoint& pt, int bFlag, bool bBest)
{
    if (pModel->GetShapes()->IsEmpty())
        return nullptr;
    int d = pModel->m_nPortRange / 6;
    if (d < 3)
        d = 3;
    CFODrawShapeSet S;
    pModel->ShapesOutRect(&S, CRect(pt.x - d, pt.y - d, pt.x + d, pt.y + d));
    int N = 0;
    for (long i = 0; i < S.GetCount(); ++i)
        if (dynamic_cast<CFODrawPortsShape*>(S.GetAt(i)))
            ++N;
    if ((bBest || bFlag) && PointOnShape(pModel, pt, bBest))
        return nullptr;
    if (N >= 4)
        return nullptr;
    const FOPRect rcSquare(pt.x - 2 * d, pt.y - 2 * d, pt.x + 2 * d, pt.y + 2 * d);
    const bool bSkipSelected = bBest || bFlag;
    for (long i = S.GetCount() - 1; i >= 0; --i) {
        CFODrawShape* p = fo_edit::ShapeAt(S, i);
        if (!p || !dynamic_cast<CFODrawPortsShape*>(p) || dynamic_cast<CFOStaticShape*>(p))
            continue;
        if (CFOPSubGraphShape* pSub = dynamic_cast<CFOPSubGraphShape*>(p)) {
            LineArray collected;
            CFOShapeList* pList = pSub->GetCompList();
            for (POSITION pos = pList->GetHeadPosition(); pos;) {
                CFODrawShape* pChild = pList->GetNext(pos);
                if (!pChild || (!bBest && !dynamic_cast<CFODrawPortsShape*>(pChild)))
                    continue;
                if (!fo_edit::Touches(CRect(pChild->GetSnapRect()), CRect(rcSquare)))
                    continue;
                FOPSimpleCompositePolygon poly;
                pChild->GetPathSimplePolygon(poly);
                CFODrawHelper::RectHitSimplePolygonNew(poly, rcSquare, collected);
                if (bSkipSelected && pChild->IsShapeSelected())
                    continue;
                if (TryLines(collected, pt, ptOut)) {
                    // A success among the children counts for the
                    // sub-graph itself when the best point is asked for.
                    CFODrawShape* pCredit = bBest ? p : pChild;
                    SettleOn(pCredit, ptOut);
                    return pCredit;
                }
            }
            if (bSkipSelected && p->IsShapeSelected())
                continue;
            if (TryLines(collected, pt, ptOut)) {
                SettleOn(p, ptOut);
                return p;
            }
            continue;
        }
        if (bSkipSelected && p->IsShapeSelected())
            continue;
        FOPSimpleCompositePolygon poly;
        if (!OutlineOf(p, poly))
            continue;
        LineArray lines;
        CFODrawHelper::RectHitSimplePolygonNew(poly, rcSquare, lines);
        if (TryLines(lines, pt, ptOut)) {
            SettleOn(p, ptOut);
            return p;
        }
    }
    return nullptr;
}

} // namespace

CPoint CFODataModel::PortPoint(CFOPortShape* pPort, const CPoint&)
{
    if (!pPort)
        return CPoint(0, 0);
    CFODrawShape* pOwner = pPort->GetParentComp();
    if (!pOwner)
        pOwner = pPort;
    const CRect r(pOwner->GetSnapRect());
    if (r.Width() < 10 && r.Height() < 10)
        return fo_edit::CentreOf(r);
    return pPort->GetPortCenter();
}

CFODrawPortsShape* CFODataModel::GetLinkPortPt(CPoint& ptOut, const CPoint& pt, int bFlag)
{
    return dynamic_cast<CFODrawPortsShape*>(FindLinkPortPt(this, ptOut, pt, bFlag, false));
}

int CFODataModel::GetBestPortPt(CPoint& ptOut, const CPoint& pt, ShapeList& listOut)
{
    CFODrawShape* p = FindLinkPortPt(this, ptOut, pt, TRUE, true);
    if (!p)
        return 0;
    listOut.AddTail(p);
    return 1;
}

int CFODataModel::PickNearestPortOnlyForMove(const ShapeList& listMoving, const FOPPoint&, const FOPPoint& ptMove,
                                             const FOPRect&, CPoint& ptOffset, CPoint& ptSnap, CPoint& ptGuideX,
                                             CPoint& ptGuideY, int& bGuideX, int& bGuideY, int)
{
    if (m_Shapes.IsEmpty() || listMoving.GetCount() != 1 || !IsEnableSnapToPort())
        return 0;
    CFODrawShape* M = listMoving.GetHead();
    CFODrawPortsShape* pHolder = dynamic_cast<CFODrawPortsShape*>(M);
    if (!pHolder)
        return 0;
    CArray<CPoint, CPoint> centres;
    pHolder->GetAllPortsCenters(centres);
    CRect R(M->GetSnapRect());
    R.OffsetRect(ptMove.x, ptMove.y);
    if (centres.GetSize() == 0 || R.IsRectEmpty())
        return 0;
    const CRect P(GetPagePosition());
    CFODrawShapeSet bands, candidates;
    ShapesOutRect(&bands, CRect(P.left, R.top, P.right, R.bottom));
    {
        CFODrawShapeSet vert;
        ShapesOutRect(&vert, CRect(R.left, P.top, R.right, P.bottom));
        bands.AddTail(&vert);
    }
    for (long i = 0; i < bands.GetCount(); ++i) {
        CFODrawShape* p = fo_edit::ShapeAt(bands, i);
        if (p && p != M && !p->IsShapeSelected() && !dynamic_cast<CFOLinkShape*>(p))
            candidates.AddTail(p);
    }
    if (candidates.GetCount() > fo_edit::kMaxCandidates)
        return 0;
    FOPSortNearestShapes(fo_edit::CentreOf(R), candidates);
    const int T = m_nPortRange / 3;

    // Both passes walk the same pairs: each candidate's nearest port
    // centres against each moved port centre of M.
    auto walk = [&](auto visit) {
        for (long i = 0; i < candidates.GetCount(); ++i) {
            CFODrawShape* p = fo_edit::ShapeAt(candidates, i);
            for (int k = 0; k < centres.GetSize(); ++k) {
                const CPoint ref(centres[k].x + ptMove.x, centres[k].y + ptMove.y);
                CFODrawPortsShape* pOther = dynamic_cast<CFODrawPortsShape*>(p);
                if (!p || !p->IsVisible() || listMoving.Find(p) || !pOther)
                    continue;
                CArray<CPoint, CPoint> theirs;
                pOther->GetAllPortsCenters(theirs);
                FOPSortNearestPoints(ref, theirs);
                for (int j = 0; j < theirs.GetSize(); ++j)
                    if (visit(ref, theirs[j]))
                        return true;
            }
        }
        return false;
    };

    bool bX = false, bY = false;
    long ox = 0, oy = 0;
    if (walk([&](const CPoint& ref, const CPoint& q) {
            if (!bX && std::labs(long(q.x - ref.x)) <= T) {
                bX = true;
                ox = q.x - ref.x;
                ptGuideX = q;
                bGuideX = TRUE;
            }
            if (!bY && std::labs(long(q.y - ref.y)) <= T) {
                bY = true;
                oy = q.y - ref.y;
                ptGuideY = q;
                bGuideY = TRUE;
            }
            if (!(bX && bY))
                return false;
            ptSnap = CPoint(ref.x + ox, ref.y + oy);
            ptOffset = CPoint(ox, oy);
            return true;
        }))
        return 1;
    if (walk([&](const CPoint& ref, const CPoint& q) {
            const bool bMx = std::labs(long(q.x - ref.x)) <= T, bMy = std::labs(long(q.y - ref.y)) <= T;
            if (!bMx && !bMy)
                return false;
            if (bMx) {
                ptGuideX = q;
                bGuideX = TRUE;
            }
            if (bMy) {
                ptGuideY = q;
                bGuideY = TRUE;
            }
            ptSnap = bMx ? CPoint(q.x, ref.y) : CPoint(ref.x, q.y);
            ptOffset = CPoint(ptSnap.x - ref.x, ptSnap.y - ref.y);
            return true;
        }))
        return 1;
    return 0;
}

int CFODataModel::DFOXCompare(CFODrawPortsShape* pHolder, CFOPortShape* pPort, int nSide, ShapeList& listLinks)
{
    if (!pHolder || !pPort || !pPort->IsVisible())
        return 0;
    CFOShapeList ports;
    pHolder->GetSidePorts(&ports, nSide);
    int nResult = 0;
    const CPoint b = pPort->GetLinkPoint();
    for (POSITION pos = ports.GetHeadPosition(); pos;) {
        CFOPortShape* pMine = dynamic_cast<CFOPortShape*>(ports.GetNext(pos));
        if (!pMine || !pMine->IsVisible())
            continue;
        const CPoint a = pMine->GetLinkPoint();
        bool bOk = false;
        switch (nSide) {
        case 1:
        case 3: bOk = std::labs(long(a.y - b.y)) <= 5; break;
        case 2:
        case 4: bOk = std::labs(long(a.x - b.x)) <= 5; break;
        case 0:
            bOk = !pPort->IsLinked(pMine) && (std::labs(long(a.x - b.x)) <= 5 || std::labs(long(a.y - b.y)) <= 5);
            break;
        default: break;
        }
        if (!bOk || pMine->IsCenterPort() || pPort->IsCenterPort())
            continue;
        nResult = 1;
        const int bSingle = gfxData.m_bSingleLink;
        if (nSide == 0)
            gfxData.m_bSingleLink = TRUE;
        CFODrawShape* pLink = CreateLink(UINT(gfxData.m_nDefLinkType), pPort, pMine);
        if (nSide == 0)
            gfxData.m_bSingleLink = bSingle;
        if (pLink)
            listLinks.AddTail(pLink);
    }
    return nResult;
}

int CFODataModel::MakeLinkAtSides(CFODrawPortsShape* H, ShapeList& listLinks)
{
    if (!H || !gfxData.m_bSideLink || gfxData.m_bSideLinkBlock)
        return 0;
    const CRect P(GetPagePosition());
    const CPoint ptH = fo_edit::ToPoint(H->GetCenterPoint());
    // Side of H, the facing side of a neighbour.
    static const int kSides[4][2] = {{1, 3}, {3, 1}, {2, 4}, {4, 2}};
    int nResult = 0;
    for (const auto& side : kSides) {
        CFOShapeList mine;
        H->GetSidePorts(&mine, side[0]);
        if (mine.IsEmpty())
            continue;
        CRect r = GetMaxBoundsRect(mine);
        if (r.IsRectEmpty()) {
            const CPoint c = fo_edit::CentreOf(r);
            r = CRect(c.x - 4, c.y - 4, c.x + 4, c.y + 4);
        }
        CRect band;
        switch (side[0]) {
        case 1: band = CRect(P.left, r.top, r.left, r.bottom); break;
        case 3: band = CRect(r.right, r.top, P.right, r.bottom); break;
        case 2: band = CRect(r.left, P.top, r.right, r.top); break;
        default: band = CRect(r.left, r.bottom, r.right, P.bottom); break;
        }
        CFODrawShapeSet nearby;
        ShapesOutRect(&nearby, band);
        FOPSortNearestShapes(ptH, nearby);
        for (long i = 0; i < nearby.GetCount(); ++i) {
            CFODrawPortsShape* pNb = dynamic_cast<CFODrawPortsShape*>(nearby.GetAt(i));
            if (!pNb || pNb == H)
                continue;
            CFOShapeList facing;
            pNb->GetSidePorts(&facing, side[1]);
            for (POSITION pos = facing.GetHeadPosition(); pos;)
                if (DFOXCompare(H, dynamic_cast<CFOPortShape*>(facing.GetNext(pos)), side[0], listLinks))
                    nResult = 1;
            if (!gfxData.m_bSideLinkAllNeighbours)
                break;
        }
    }
    CFOShapeList zero;
    H->GetSidePorts(&zero, 0);
    if (!zero.IsEmpty()) {
        const CPoint c = fo_edit::CentreOf(GetMaxBoundsRect(zero));
        CFODrawShapeSet horz, vert, nearby;
        ShapesOutRect(&horz, CRect(P.left, c.y - 5, P.right, c.y + 5));
        ShapesOutRect(&vert, CRect(c.x - 5, P.top, c.x + 5, P.bottom));
        for (CFODrawShapeSet* pSet : {&horz, &vert})
            for (long i = 0; i < pSet->GetCount(); ++i) {
                FOIUnknown* p = pSet->GetAt(i);
                if (p != static_cast<FOIUnknown*>(H) && nearby.FindIndex(p) < 0)
                    nearby.AddTail(p);
            }
        FOPSortNearestShapes(ptH, nearby);
        for (long i = 0; i < nearby.GetCount(); ++i) {
            CFODrawPortsShape* pNb = dynamic_cast<CFODrawPortsShape*>(nearby.GetAt(i));
            if (!pNb)
                continue;
            CFOShapeList theirs;
            pNb->GetSidePorts(&theirs, 0);
            for (POSITION pos = theirs.GetHeadPosition(); pos;)
                if (DFOXCompare(H, dynamic_cast<CFOPortShape*>(theirs.GetNext(pos)), 0, listLinks))
                    return 1;
            if (!gfxData.m_bSideLinkAllNeighbours)
                break;
        }
    }
    return nResult;
}
