// Moving single handles of a shape (anchors, spots, the alternative
// handles, the centre handle of a turn-corner link) and moving lists of
// shapes, with the check that keeps a move on the page. While shapes move,
// m_listTemp holds what moves together so that a link whose ends all move
// is offset whole instead of re-routed; it is empty between operations.
#include "model/CFODataModel.h"

#include "model/FOModelEditHelpers.h"

#include "render/CFODrawHelper.h"
#include "shapes/composite/CFOCompositeShape.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/links/CFOLinkShape.h"
#include "shapes/links/CFOTurnCornerLinkShape.h"
#include "shapes/ports/CFOPortShape.h"

namespace {

typedef CFOTypedShapeObList<CFODrawShape*> ShapeList;

// Appends the shape and, for a composite, the links hanging on it.
void AddMovingShape(CPtrList& listTemp, CFODrawShape* pShape)
{
    listTemp.AddTail(pShape);
    if (CFOCompositeShape* pComp = dynamic_cast<CFOCompositeShape*>(pShape)) {
        CFOShapeList links;
        pComp->AddToLinksDepth(links);
        for (POSITION pos = links.GetHeadPosition(); pos;)
            listTemp.AddTail(links.GetNext(pos));
    }
}

// Keeps a link's old-layout switch over one spot move.
class LayoutStyleKeeper
{
public:
    explicit LayoutStyleKeeper(CFODrawShape* pShape) : m_pLink(dynamic_cast<CFOLinkShape*>(pShape))
    {
        if (m_pLink)
            m_bOld = m_pLink->IsOldLayoutStyle();
    }
    ~LayoutStyleKeeper()
    {
        if (m_pLink)
            m_pLink->EnableOldLayoutStyle(m_bOld);
    }
    CFOLinkShape* Link() const { return m_pLink; }
    // Inner spots move without the old routing.
    void ForSpot(int nIndex)
    {
        if (m_pLink && nIndex != 0 && nIndex < m_pLink->GetSpotCount() - 2)
            m_pLink->EnableOldLayoutStyle(FALSE);
    }

private:
    CFOLinkShape* m_pLink;
    int m_bOld = FALSE;
};

} // namespace

// ---- Anchored sizing: one scheme, the shape's own anchor move in between

namespace {

// The rotation anchor (kept centred, or moved with the rectangle) and the
// text anchor follow a change of the shape's rectangle.
void RepositionAnchors(CFODrawShape* pShape, const FOPRect& rcOld, BOOL bCentred)
{
    const FOPRect rcNew = pShape->GetSnapRect();
    if (bCentred)
        pShape->MoveRotateAnchorToCenter();
    else
        pShape->RepositionCenter(CRect(rcOld), CRect(rcNew));
    pShape->RepositionTextAnchor(CRect(rcOld), CRect(rcNew));
}

template <class F> int SizeByAnchor(CFODataModel* pModel, CFODrawShape* pShape, bool bReposition, F moveAnchor)
{
    if (!pShape)
        return 1;
    const FOPRect rcOld = pShape->GetSnapRect();
    const BOOL bCentred = pShape->IsRotateInCenter();
    moveAnchor();
    pShape->TrackUpdatePoints();
    pShape->UpdateMainArea();
    pShape->m_bChangeMark = TRUE;
    if (bReposition) {
        RepositionAnchors(pShape, rcOld, bCentred);
    }
    pModel->SetModifiedFlag(TRUE);
    return 1;
}

} // namespace

int CFODataModel::SizeShapeAnchor(CFODrawShape* pShape, CPoint ptOffset)
{
    return SizeByAnchor(this, pShape, true, [&] { pShape->OffsetAnchorPoint(ptOffset); });
}

int CFODataModel::SizeShapeExtAnchor(CFODrawShape* pShape, CPoint ptOffset)
{
    return SizeByAnchor(this, pShape, true, [&] { pShape->OffsetExtAnchorPoint(ptOffset); });
}

int CFODataModel::SizeShapeThirdAnchor(CFODrawShape* pShape, CPoint ptOffset)
{
    return SizeByAnchor(this, pShape, true, [&] { pShape->OffsetThirdAnchorPoint(ptOffset); });
}

int CFODataModel::SizeShapeFourAnchor(CFODrawShape* pShape, CPoint ptOffset)
{
    return SizeByAnchor(this, pShape, true, [&] { pShape->OffsetFourAnchorPoint(ptOffset); });
}

int CFODataModel::SizeShapeFiveAnchor(CFODrawShape* pShape, CPoint ptOffset)
{
    return SizeByAnchor(this, pShape, true, [&] { pShape->OffsetFiveAnchorPoint(ptOffset); });
}

int CFODataModel::SizeShapeUserAnchor(CFODrawShape* pShape, const int& nIndex, CPoint ptOffset)
{
    return SizeByAnchor(this, pShape, true, [&] { pShape->OffsetUserAnchorPoint(nIndex, ptOffset); });
}

int CFODataModel::SizeShapeTextAnchor(CFODrawShape* pShape, CPoint ptOffset)
{
    return SizeByAnchor(this, pShape, true, [&] { pShape->OffsetTextAnchorPoint(ptOffset); });
}

int CFODataModel::SizeShapeCenterAnchor(CFODrawShape* pShape, CPoint ptOffset)
{
    return SizeByAnchor(this, pShape, false, [&] { pShape->OffsetCenterAnchorPoint(ptOffset); });
}

int CFODataModel::ScaleVisioShape(CFODrawShape* pShape, CPoint pt, int nHandle)
{
    return SizeByAnchor(this, pShape, true, [&] {
        pShape->ScaleVisioShape(pShape->GetVisioHandleRect(), pShape->GetMatrixData(), pt, nHandle);
    });
}

// ---- Spots

int CFODataModel::SizeShapeSpot(CFODrawShape* pShape, int nIndex, CPoint ptOffset)
{
    if (!pShape)
        return 1;
    const FOPRect rcOld = pShape->GetSnapRect();
    const BOOL bCentred = pShape->IsRotateInCenter();
    LayoutStyleKeeper keep(pShape);
    keep.ForSpot(nIndex);
    bool bLaid = false;
    CFOLinkShape* pLink = keep.Link();
    if (pLink && nIndex == 0 && pLink->GetSpotCount() > 1) {
        const CPoint ptTarget = pLink->GetPointAt(0) + ptOffset;
        CFOLinkShape* pOther = dynamic_cast<CFOLinkShape*>(HitTestOnLink(ptTarget, pLink));
        CPoint ptOn;
        if (pOther && pOther != pLink && pOther->GetFromPort() && pOther->GetToPort() &&
            pOther->GetNearestIntersectionPoint(pLink->GetPointAt(1), ptTarget, ptOn)) {
            pLink->SetPointAt(0, ptOn);
            CFOPortShape* pFrom = pOther->GetFromPort();
            if (pLink->GetFromPort() != pFrom) {
                if (CFOPortShape* pOld = pLink->GetFromPort())
                    pOld->RemoveLinkShape(pLink);
                pLink->SetFromPort(pFrom);
                pFrom->AddLinkShape(pLink);
            }
            CFOPortShape* pTo = pOther->GetToPort();
            if (pLink->GetThirdPort() != pTo) {
                if (CFOPortShape* pOld = pLink->GetThirdPort())
                    pOld->RemoveLayLinkShape(pLink);
                pLink->SetThirdPort(pTo, pOther);
                pLink->DoUpdateLayPercent(pOther, ptTarget);
                pTo->AddLayLinkShape(pLink);
            }
            pLink->UpdateHardWay();
            pLink->UpdateHardWay();
            bLaid = true;
        }
    }
    if (!bLaid)
        pShape->OffsetPoint(nIndex, ptOffset);
    pShape->UpdateMainArea();
    RepositionAnchors(pShape, rcOld, bCentred);
    pShape->m_bChangeMark = TRUE;
    SetModifiedFlag(TRUE);
    return 1;
}

int CFODataModel::SizeShapeSpot2(CFODrawShape* pShape, int nIndex, CPoint ptOffset)
{
    if (!pShape)
        return 1;
    const FOPRect rcOld = pShape->GetSnapRect();
    const BOOL bCentred = pShape->IsRotateInCenter();
    LayoutStyleKeeper keep(pShape);
    keep.ForSpot(nIndex);
    pShape->OffsetPoint(nIndex, ptOffset);
    pShape->UpdateMainArea();
    RepositionAnchors(pShape, rcOld, bCentred);
    pShape->m_bChangeMark = TRUE;
    SetModifiedFlag(TRUE);
    return 1;
}

int CFODataModel::SizeShapeCenterSpot(CFODrawShape* pShape, int nIndex, CPoint ptOffset)
{
    // Defined for turn-corner links only; any other shape is left alone.
    CFOTurnCornerLinkShape* pLink = dynamic_cast<CFOTurnCornerLinkShape*>(pShape);
    if (!pLink)
        return 1;
    const int bOld = pLink->IsOldLayoutStyle();
    pLink->EnableOldLayoutStyle(FALSE);
    pLink->OffsetCenterPoint(nIndex, ptOffset);
    pLink->m_bChangeMark = TRUE;
    pLink->UpdateMainArea();
    pLink->EnableOldLayoutStyle(bOld);
    SetModifiedFlag(TRUE);
    return 1;
}

// ---- Moving lists of shapes

int CFODataModel::MoveShapes(const ShapeList& list, CSize szOffset)
{
    if (szOffset.cx == 0 && szOffset.cy == 0)
        return 0;
    m_listTemp.RemoveAll();
    for (POSITION pos = list.GetHeadPosition(); pos;)
        if (CFODrawShape* p = list.GetNext(pos))
            AddMovingShape(m_listTemp, p);
    int nCount = 0;
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        CFODrawShape* p = list.GetNext(pos);
        if (!p)
            continue;
        CRect r(p->GetSnapRect());
        r.OffsetRect(szOffset.cx, szOffset.cy);
        p->OffsetAllPoints(CPoint(szOffset.cx, szOffset.cy));
        p->UpdateMainArea();
        p->m_bChangeMark = TRUE;
        p->SetPrevRect(FOPRect(r));
        p->TrackUpdatePoints();
        ++nCount;
    }
    m_listTemp.RemoveAll();
    EnableRebuild(TRUE);
    SetRectsDirty();
    SetModifiedFlag(TRUE);
    m_bNeedRedraw = TRUE;
    return nCount;
}

void CFODataModel::DoAddTempLink(ShapeList* pList)
{
    m_listTemp.RemoveAll();
    if (!pList)
        return;
    for (POSITION pos = pList->GetHeadPosition(); pos;)
        if (CFODrawShape* p = pList->GetNext(pos))
            AddMovingShape(m_listTemp, p);
}

int CFODataModel::FindWithInTempList(CFOLinkShape* pLink)
{
    if (!pLink || m_listTemp.IsEmpty())
        return FALSE;
    if (!m_listTemp.Find(static_cast<CFODrawShape*>(pLink)))
        return FALSE;
    CFODrawShape* ends[3] = {pLink->FromNode(), pLink->GetEndShape(), pLink->ThirdNode()};
    for (CFODrawShape* p : ends)
        if (p && !m_listTemp.Find(p))
            return FALSE;
    return TRUE;
}

int CFODataModel::ValidMoveShape(ShapeList* pList, int& dx, int& dy)
{
    if (IsFormMode() || !IsPointLimitWithPage())
        return TRUE;
    CRect L(GetPagePosition());
    const long w = L.Width(), h = L.Height();
    const CRect rcLimit(*GetDragLimitRect());
    CRect rcBoth;
    if (!rcLimit.IsRectEmpty() && rcBoth.IntersectRect(&rcLimit, &L))
        L = rcBoth;
    CRect U(0, 0, 0, 0);
    bool bAny = false;
    for (POSITION pos = pList ? pList->GetHeadPosition() : nullptr; pos;)
        if (CFODrawShape* p = pList->GetNext(pos)) {
            CRect r(p->GetSnapRect());
            r.OffsetRect(dx, dy);
            U = CFODrawHelper::GetMaxRectExt(U, r);
            bAny = true;
        }
    if (!bAny)
        return TRUE;
    const bool bWide = U.Width() > w, bHigh = U.Height() > h;
    if (!bWide && !bHigh) {
        if (U.right > L.right)
            dx += L.right - U.right;
        if (U.bottom > L.bottom)
            dy += L.bottom - U.bottom;
        if (U.left < L.left)
            dx += L.left - U.left;
        if (U.top < L.top)
            dy += L.top - U.top;
        return TRUE;
    }
    if (bWide && bHigh) {
        bool bCorrected = false;
        if (U.top != L.top) {
            dy += L.top - U.top;
            bCorrected = true;
        }
        if (U.left != L.left) {
            dx += L.left - U.left;
            return TRUE;
        }
        return bCorrected ? TRUE : FALSE;
    }
    if (bHigh) {
        if (U.top == L.top)
            return FALSE;
        dy += L.top - U.top;
        if (U.right > L.right)
            dx += L.right - U.right;
        if (U.left < L.left)
            dx += L.left - U.left;
        return TRUE;
    }
    if (U.left == L.left)
        return FALSE;
    dx += L.left - U.left;
    if (U.bottom > L.bottom)
        dy += L.bottom - U.bottom;
    if (U.top < L.top)
        dy += L.top - U.top;
    return TRUE;
}
