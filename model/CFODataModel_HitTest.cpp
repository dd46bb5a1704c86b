// Which shape or port lies under a point: candidates come from the spatial
// index in drawing order, then the shapes' own exact tests decide, topmost
// first.
#include "model/CFODataModel.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry/CFOArea.h"
#include "geometry/FOPSimpleCompositePolygon.h"
#include "render/CFODrawHelper.h"
#include "render/CFOPVisualProxy.h"
#include "render/FOGlobalData.h"
#include "shapes/composite/CFOCompositeShape.h"
#include "shapes/core/CFOCompList.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/core/FOShapeGlobals.h"
#include "shapes/links/CFOLinkShape.h"
#include "shapes/ports/CFODrawPortsShape.h"
#include "shapes/ports/CFOPortShape.h"

namespace {

typedef std::vector<CFODrawShape*> ShapeVector;

CRect HitRect(const CPoint& pt, int d)
{
    return CRect(pt.x - d, pt.y - d, pt.x + d, pt.y + d);
}

BOOL Skipped(CFODrawShape* pShape)
{
    return !pShape->IsVisible() || pShape->IsSelectProtect();
}

BOOL InBounds(CFODrawShape* pShape, const CPoint& pt)
{
    const CRect rc(pShape->GetBoundRect());
    return rc.PtInRect(pt);
}

// The exact test with tolerance t.
BOOL ExactHit(CFODrawShape* pShape, const CPoint& pt, int t)
{
    if (FOIsKindOfClassName(pShape, "CFOPNewPolyLineShape"))
        return pShape->GetShapeArea()->PickInArea(pt, t);
    return pShape->HitOnIt(pt, t);
}

// The outline against the hit rectangle, then the label text.
BOOL OutlineHit(CFODrawShape* pShape, const CPoint& pt, const CRect& rcHit)
{
    FOPSimpleCompositePolygon poly;
    pShape->GetPathSimplePolygon(poly);
    for (int i = 0; i < poly.Count(); ++i)
        if (CFODrawHelper::RectHitPoints(poly.GetObjectA(i), FOPRect(rcHit)))
            return TRUE;
    return pShape->HitLabelTextPos(pt);
}

// Frames are also hit within 15 units inside their snap rectangle.
BOOL BorderHit(CFODrawShape* pShape, const CPoint& pt, const CRect& rcHit)
{
    if (FOIsKindOfClassName(pShape, "CFOFrameShape")) {
        CRect rc(pShape->GetSnapRect());
        CRect rcInner(rc);
        rcInner.DeflateRect(15, 15);
        if (rc.PtInRect(pt) && !rcInner.PtInRect(pt))
            return TRUE;
    }
    return OutlineHit(pShape, pt, rcHit);
}

BOOL PortHit(CFODrawShape* pShape, const CPoint& pt)
{
    return static_cast<CFOPortShape*>(pShape)->HitTest(pt, 0);
}

BOOL IsPort(CFODrawShape* pShape)
{
    return dynamic_cast<CFOPortShape*>(pShape) != nullptr;
}

} // namespace

FOPRect CFODataModel::GetAllVisibleObjBoundRect()
{
    if (m_bVisibleBoundDirty) {
        // Inverted while nothing is visible, so that nothing meets it.
        CRect rcAll(0, 0, -1, -1);
        BOOL bAny = FALSE;
        for (long i = 0; i < m_Shapes.GetCount(); ++i) {
            CFODrawShape* pShape = dynamic_cast<CFODrawShape*>(m_Shapes.GetAt(i));
            if (!pShape || !pShape->IsVisible())
                continue;
            CRect rc(pShape->GetBoundRect());
            rc.NormalizeRect();
            if (!bAny) {
                rcAll = rc;
                bAny = TRUE;
            } else {
                rcAll.left = std::min(rcAll.left, rc.left);
                rcAll.top = std::min(rcAll.top, rc.top);
                rcAll.right = std::max(rcAll.right, rc.right);
                rcAll.bottom = std::max(rcAll.bottom, rc.bottom);
            }
        }
        m_rcVisibleObjBound = FOPRect(rcAll);
        m_bVisibleBoundDirty = FALSE;
    }
    return m_rcVisibleObjBound;
}

// Closed intervals: touching counts.
static BOOL MeetsBounds(CFODataModel* pModel, const CRect& rcHit)
{
    const FOPRect rc = pModel->GetAllVisibleObjBoundRect();
    return rc.right >= rc.left && rc.bottom >= rc.top && rcHit.left <= rc.right && rc.left <= rcHit.right &&
           rcHit.top <= rc.bottom && rc.top <= rcHit.bottom;
}

// The visible shapes near the point, bottom first.
static ShapeVector Candidates(CFODataModel* pModel, const CPoint& pt, int nRadius)
{
    CFODrawShapeSet set;
    pModel->ShapesAtPt(&set, pt, nRadius);
    ShapeVector v;
    v.reserve(size_t(set.GetCount()));
    for (long i = 0; i < set.GetCount(); ++i) {
        CFODrawShape* pShape = dynamic_cast<CFODrawShape*>(set.GetAt(i));
        if (pShape && pShape->IsVisible())
            v.push_back(pShape);
    }
    return v;
}

int CFODataModel::DoAllowHitBorder(CFODrawShape* pShape)
{
    if (!pShape)
        return FALSE;
    if (FOIsKindOfClassName(pShape, "CFOFrameShape"))
        return TRUE;
    if (!gfxData.m_bAllowHitBorderOnly || pShape->GetBrushType() != 0)
        return FALSE;
    static const char* const kNever[] = {"CFOAutoFontFillShape", "CFOAutoFontTextShape", "FOXNewTableShape",
                                         "CFOPTableShape", "CFOPEllipticalScaleShape"};
    for (const char* psz : kNever)
        if (FOIsKindOfClassName(pShape, psz))
            return FALSE;
    static const char* const kOutline[] = {
        "CFOBevelShape",         "CFOCloseBezierShape",       "CFOCrossShape",
        "CFODiamondShape",       "CFOFiveStarShape",          "CFOHexagonShape",
        "CFOLeftRightArrowShape", "CFOLeftRightUpArrowShape", "CFOParallelogramShape",
        "CFOPathShape",          "CFOPNewPathShape",          "CFOPChordShape",
        "CFOPentagonShape",      "CFOPPieShape",              "CFOPRingShape",
        "CFOPRectCalloutShape",  "CFOPRoundCalloutShape",     "CFOPCloudCalloutShape",
        "CFOQuadArrowShape",     "CFORectCalloutShape",       "CFORightArrowShape",
        "CFOPNewReverseSingleArrowShape", "CFOPNewSingleArrowShape", "CFORightTriangleShape",
        "CFORondCalloutShape",   "CFOTopArrowShape",          "CFOTrapezoidShape",
        "CFOTriangleShape",      "CFOUpDownArrowShape",       "CFOPNewRoundRectShape"};
    for (const char* psz : kOutline)
        if (FOIsKindOfClassName(pShape, psz))
            return TRUE;
    return FALSE;
}

CFODrawShape* CFODataModel::HitTest(const CPoint& pt)
{
    if (m_Shapes.IsEmpty())
        return nullptr;
    const int t = m_nPortRange / 6, r = m_nPortRange / 3;
    const CRect rcHit = HitRect(pt, t);
    if (!MeetsBounds(this, rcHit))
        return nullptr;
    const ShapeVector v = Candidates(this, pt, r);

    if (!gfxData.m_bHitLinksLast) {
        for (auto it = v.rbegin(); it != v.rend(); ++it) {
            CFODrawShape* pShape = *it;
            if (Skipped(pShape))
                continue;
            BOOL bHit;
            if (IsPort(pShape))
                bHit = PortHit(pShape, pt);
            else if (DoAllowHitBorder(pShape))
                bHit = OutlineHit(pShape, pt, rcHit);
            else
                bHit = ExactHit(pShape, pt, t);
            if (bHit)
                return pShape;
        }
        return nullptr;
    }

    // A shape under a link wins over the link.
    ShapeVector links;
    for (auto it = v.rbegin(); it != v.rend(); ++it) {
        CFODrawShape* pShape = *it;
        if (dynamic_cast<CFOLinkShape*>(pShape)) {
            links.push_back(pShape);
            continue;
        }
        if (Skipped(pShape))
            continue;
        BOOL bHit;
        if (IsPort(pShape))
            bHit = PortHit(pShape, pt);
        else if (DoAllowHitBorder(pShape))
            bHit = BorderHit(pShape, pt, rcHit);
        else
            bHit = ExactHit(pShape, pt, t);
        if (bHit)
            return pShape;
    }
    for (CFODrawShape* pLink : links)
        if (!Skipped(pLink) && ExactHit(pLink, pt, t))
            return pLink;
    return nullptr;
}

CFODrawShape* CFODataModel::HitTestSimple(const CPoint& pt)
{
    if (m_Shapes.IsEmpty())
        return nullptr;
    const int t = m_nPortRange / 6;
    if (!MeetsBounds(this, HitRect(pt, t)))
        return nullptr;
    const ShapeVector v = Candidates(this, pt, t);
    for (auto it = v.rbegin(); it != v.rend(); ++it)
        if (!Skipped(*it) && ExactHit(*it, pt, t))
            return *it;
    return nullptr;
}

CFODrawShape* CFODataModel::HitTestRunTime(const CPoint& pt)
{
    if (m_Shapes.IsEmpty())
        return nullptr;
    const int t = m_nPortRange / 6, r = m_nPortRange / 3;
    if (!MeetsBounds(this, HitRect(pt, t)))
        return nullptr;
    const ShapeVector v = Candidates(this, pt, r);
    for (auto it = v.rbegin(); it != v.rend(); ++it) {
        CFODrawShape* pShape = *it;
        if (Skipped(pShape) || FOIsKindOfClassName(pShape, "CFOPMovePathShape"))
            continue;
        if (ExactHit(pShape, pt, t))
            return pShape;
    }
    return nullptr;
}

CFODrawShape* CFODataModel::HitTestComposite(const CPoint& pt)
{
    if (m_Shapes.IsEmpty())
        return nullptr;
    const int t = m_nPortRange / 6, r = m_nPortRange / 3;
    if (!MeetsBounds(this, HitRect(pt, t)))
        return nullptr;
    for (CFODrawShape* pShape : Candidates(this, pt, r))
        if (InBounds(pShape, pt))
            return pShape;
    return nullptr;
}

CFODrawShape* CFODataModel::HitTestOrder(const CPoint& pt)
{
    if (m_Shapes.IsEmpty())
        return nullptr;
    const int t = m_nPortRange / 6;
    if (!MeetsBounds(this, HitRect(pt, t)))
        return nullptr;
    const ShapeVector v = Candidates(this, pt, t);
    for (auto it = v.rbegin(); it != v.rend(); ++it) {
        int bProtect = 0;
        if (!(*it)->GetPropBoolValue(bProtect, 1311) || bProtect)
            continue;
        if (InBounds(*it, pt))
            return *it;
    }
    return nullptr;
}

CFODrawShape* CFODataModel::HitTest2(const CFOTypedShapeObList<CFODrawShape*>& list, const CPoint& pt)
{
    if (list.IsEmpty())
        return nullptr;
    if (list.GetCount() >= 6)
        return HitTest(pt);
    const int t = m_nPortRange / 6;
    const CRect rcHit = HitRect(pt, t);
    if (!MeetsBounds(this, rcHit))
        return HitTest(pt);
    for (POSITION pos = list.GetTailPosition(); pos;) {
        CFODrawShape* pShape = list.GetPrev(pos);
        if (!pShape || Skipped(pShape))
            continue;
        BOOL bHit;
        if (IsPort(pShape))
            bHit = PortHit(pShape, pt);
        else if (DoAllowHitBorder(pShape))
            bHit = InBounds(pShape, pt) && OutlineHit(pShape, pt, rcHit);
        else
            bHit = InBounds(pShape, pt) && ExactHit(pShape, pt, t);
        if (bHit)
            return pShape;
    }
    return HitTest(pt);
}

CFODrawShape* CFODataModel::FODoHitComposite(CFOCompositeShape* pComp, const CPoint& pt, CRect rcHit)
{
    if (!pComp)
        return nullptr;
    const int t = m_nPortRange / 6;
    CFOShapeList* pList = pComp->GetCompList();
    for (POSITION pos = pList->GetTailPosition(); pos;) {
        CFODrawShape* pChild = pList->GetPrev(pos);
        if (!pChild)
            continue;
        if (CFOCompositeShape* pSub = dynamic_cast<CFOCompositeShape*>(pChild)) {
            if (CFODrawShape* pHit = FODoHitComposite(pSub, pt, rcHit))
                return pHit;
            continue;
        }
        if (Skipped(pChild))
            continue;
        BOOL bHit;
        if (IsPort(pChild))
            bHit = PortHit(pChild, pt);
        else if (DoAllowHitBorder(pChild))
            bHit = InBounds(pChild, pt) && OutlineHit(pChild, pt, rcHit);
        else
            bHit = InBounds(pChild, pt) && pChild->HitOnIt(pt, t);
        if (bHit)
            return pChild;
    }
    if (InBounds(pComp, pt) && pComp->HitOnIt(pt, t))
        return pComp;
    return nullptr;
}

CFODrawShape* CFODataModel::HitTestOnLink(const CPoint& pt, CFOLinkShape* pLink)
{
    if (!gfxShapeData.m_bLinkOnLink || m_Shapes.IsEmpty())
        return nullptr;
    const int d = 2 * gfxData.m_nHitMargin;
    const CRect rcHit = HitRect(pt, d);
    if (!MeetsBounds(this, rcHit))
        return nullptr;
    CFOPVisualProxy* pProxy = VxDraw();
    auto Accepted = [&](CFODrawShape* pShape) {
        CRect rc(pShape->GetBoundRect());
        rc.NormalizeRect();
        rc.InflateRect(d, d);
        return pProxy->CorrectTwoRects(rcHit, rc);
    };
    ShapeVector links;
    for (CFODrawShape* pShape : Candidates(this, pt, d)) {
        if (dynamic_cast<CFOLinkShape*>(pShape)) {
            if (Accepted(pShape))
                links.push_back(pShape);
        } else if (CFOCompositeShape* pComp = dynamic_cast<CFOCompositeShape*>(pShape)) {
            if (!Accepted(pComp))
                continue;
            CFOShapeList attached;
            pComp->AddToLinksDepth(attached);
            for (POSITION pos = attached.GetHeadPosition(); pos;) {
                CFODrawShape* pAttached = attached.GetNext(pos);
                if (pAttached && Accepted(pAttached))
                    links.push_back(pAttached);
            }
        }
    }
    for (CFODrawShape* pShape : links)
        if (pShape != pLink && !Skipped(pShape) && pShape->HitOnIt(pt, d))
            return pShape;
    return nullptr;
}

CFOPortShape* CFODataModel::PickNearestPortHelper(CFODrawShape* pShape, const CPoint& pt, CFOPortShape* pBest,
                                                  float& fDist)
{
    auto Offer = [&](CFOPortShape* pPort) {
        if (!pPort || !pPort->IsVisible())
            return;
        const CPoint q = pPort->PickNearest(pt);
        const double dx = double(q.x) - pt.x, dy = double(q.y) - pt.y;
        const float d = float(int(std::sqrt(dx * dx + dy * dy)));
        if (d <= fDist) {
            fDist = d;
            pBest = pPort;
        }
    };
    if (CFOPortShape* pPort = dynamic_cast<CFOPortShape*>(pShape)) {
        Offer(pPort);
    } else if (CFODrawPortsShape* pHolder = dynamic_cast<CFODrawPortsShape*>(pShape)) {
        CFOPortList* pPorts = pHolder->GetPortsList();
        for (POSITION pos = pPorts->GetHeadPosition(); pos;)
            Offer(pPorts->GetNext(pos));
    }
    return pBest;
}

CFOPortShape* CFODataModel::PickNearestPort1(CFODrawShape* pShape, const CPoint& pt, CFOPortShape* pBest,
                                             float& fDist)
{
    if (CFOCompositeShape* pComp = dynamic_cast<CFOCompositeShape*>(pShape)) {
        pBest = PickNearestPortHelper(pComp, pt, pBest, fDist);
        CFOShapeList* pList = pComp->GetCompList();
        for (POSITION pos = pList->GetHeadPosition(); pos;) {
            CFODrawShape* pChild = pList->GetNext(pos);
            if (!pChild || !pChild->IsVisible())
                continue;
            if (dynamic_cast<CFOCompositeShape*>(pChild))
                pBest = PickNearestPort1(pChild, pt, pBest, fDist);
            else if (dynamic_cast<CFODrawPortsShape*>(pChild))
                pBest = PickNearestPortHelper(pChild, pt, pBest, fDist);
        }
        return pBest;
    }
    if (dynamic_cast<CFODrawPortsShape*>(pShape) && pShape->IsVisible())
        return PickNearestPortHelper(pShape, pt, pBest, fDist);
    return pBest;
}

CFOPortShape* CFODataModel::HitTestPort(const CPoint& pt, int, int nRadius)
{
    if (!m_bKeepPorts || m_Shapes.IsEmpty())
        return nullptr;
    const int d = nRadius < 15 ? nRadius : 15;
    if (!MeetsBounds(this, HitRect(pt, d)))
        return nullptr;
    const ShapeVector v = Candidates(this, pt, d);
    CFOPortShape* pBest = nullptr;
    float fDist = float(2 * gfxData.m_nPortNearDist);
    for (auto it = v.rbegin(); it != v.rend(); ++it) {
        CFODrawShape* pShape = *it;
        if (!dynamic_cast<CFODrawPortsShape*>(pShape) || Skipped(pShape))
            continue;
        pBest = PickNearestPort1(pShape, pt, pBest, fDist);
    }
    return pBest;
}

CFOPortShape* CFODataModel::HitTestPortExt(const CPoint& pt, CFOTypedShapeObList<CFODrawShape*>& listOut, int nFlag)
{
    listOut.RemoveAll();
    if (m_Shapes.IsEmpty())
        return nullptr;
    const int d = 2 * gfxData.m_nHitMargin;
    if (!MeetsBounds(this, HitRect(pt, d)))
        return nullptr;
    const ShapeVector v = Candidates(this, pt, d);
    for (CFODrawShape* pShape : v)
        listOut.AddTail(pShape);
    if (v.empty() || !m_bKeepPorts)
        return nullptr;
    for (auto it = v.rbegin(); it != v.rend(); ++it) {
        CFODrawShape* pShape = *it;
        if (Skipped(pShape))
            continue;
        if (CFOPortShape* pPort = dynamic_cast<CFOPortShape*>(pShape))
            return pPort;
        if (CFODrawPortsShape* pHolder = dynamic_cast<CFODrawPortsShape*>(pShape))
            if (CFOPortShape* pPort = pHolder->HitTest(pt, nFlag))
                return pPort;
    }
    return nullptr;
}

CFODrawShape* CFODataModel::ChangeTab(int nOrder, CFODrawShape* pShape)
{
    for (long i = 0; i < m_Shapes.GetCount(); ++i) {
        CFODrawShape* pOther = dynamic_cast<CFODrawShape*>(m_Shapes.GetAt(i));
        if (!pOther || pOther == pShape || pOther->IsTabOrderProtect() || pOther->GetTabOrder() != nOrder)
            continue;
        pOther->SetTabOrder(pShape->GetTabOrder());
        pShape->SetTabOrder(nOrder);
        return pOther;
    }
    SetModifiedFlag(TRUE);
    return nullptr;
}

CFODrawShape* CFODataModel::ChangeMainShape(const CFOTypedShapeObList<CFODrawShape*>& list, CFODrawShape* pShape)
{
    CFODrawShape* pLast = nullptr;
    for (POSITION pos = list.GetTailPosition(); pos;) {
        pLast = list.GetPrev(pos);
        if (pLast)
            pLast->SetMainObj(FALSE);
    }
    if (pShape)
        pShape->SetMainObj(TRUE);
    return pLast;
}

void CFODataModel::DoClearViewAll()
{
    EnableUpdate(0);
    EnableRebuild(0);
    m_InViewLinks.RemoveAll();
}
