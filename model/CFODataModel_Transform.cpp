// Scaling, grouping, rotating, mirroring, aligning and skewing lists of
// shapes. Primitives: no action, no notice. Where an operation keeps a
// list's centre in place, the centre is that of the union of the snap
// rectangles, halves truncating toward zero.
#include "model/CFODataModel.h"

#include "model/FOModelEditHelpers.h"

#include "render/CFODrawHelper.h"
#include "shapes/composite/CFOCompositeShape.h"
#include "shapes/core/CFODrawShape.h"

namespace {

typedef CFOTypedShapeObList<CFODrawShape*> ShapeList;

template <class F> void ForEach(const ShapeList& list, F f)
{
    for (POSITION pos = list.GetHeadPosition(); pos;)
        if (CFODrawShape* p = list.GetNext(pos))
            f(p);
}

} // namespace

// ---- Scaling

int CFODataModel::ScaleAllShapes(const double& dXFactor, const double& dYFactor)
{
    const CPoint ptOrigin(m_rcPage.left, m_rcPage.top);
    const FOPFraction fx(dXFactor), fy(dYFactor);
    for (long i = 0; i < m_Shapes.GetCount(); ++i)
        if (CFODrawShape* p = dynamic_cast<CFODrawShape*>(m_Shapes.GetAt(i)))
            p->ScaleShape(ptOrigin, fx, fy);
    return 1;
}

int CFODataModel::ScaleAllShapesWith(CFODrawShapeSet* pShapes, const FOPPoint& ptOffset, const double&,
                                     const double&)
{
    for (long i = 0; pShapes && i < pShapes->GetCount(); ++i)
        if (CFODrawShape* p = dynamic_cast<CFODrawShape*>(pShapes->GetAt(i)))
            p->OffsetAllPoints(CPoint(ptOffset.x, ptOffset.y));
    return 1;
}

int CFODataModel::ScaleCanvasAndScaleAllShapes(const CSize& szNewIn)
{
    const CSize szOld = GetCanvasSize();
    if (szNewIn.cx == szOld.cx && szNewIn.cy == szOld.cy)
        return 0;
    CSize szNew(szNewIn.cx < 0 ? szOld.cx : szNewIn.cx, szNewIn.cy < 0 ? szOld.cy : szNewIn.cy);
    SetCanvasSize(szNew);
    // An axis the old canvas had no extent on gives no proportion: it is left
    // unscaled instead of every shape collapsing onto the origin.
    const FOPFraction fx = szOld.cx > 0 ? FOPFraction(szNew.cx, szOld.cx) : FOPFraction(1, 1);
    const FOPFraction fy = szOld.cy > 0 ? FOPFraction(szNew.cy, szOld.cy) : FOPFraction(1, 1);
    const double dx = double(fx), dy = double(fy);
    for (long i = 0; i < m_Shapes.GetCount(); ++i) {
        CFODrawShape* p = dynamic_cast<CFODrawShape*>(m_Shapes.GetAt(i));
        if (!p)
            continue;
        const FOPRect rc = p->GetSnapRect();
        const CPoint tl(rc.left, rc.top);
        p->ScaleShape(tl, fx, fy);
        const CSize d(long(dx * tl.x) - tl.x, long(dy * tl.y) - tl.y);
        if (d.cx != 0 || d.cy != 0)
            p->MoveShape(CPoint(d.cx, d.cy));
    }
    return 1;
}

int CFODataModel::ScaleShapes(const ShapeList& list, const FOPPoint& ptRef, const FOPFraction& fx,
                              const FOPFraction& fy)
{
    const double sx = double(fx), sy = double(fy);
    ForEach(list, [&](CFODrawShape* p) {
        p->m_bChangeMark = TRUE;
        p->ScaleShape(sx, sy, double(ptRef.x), double(ptRef.y));
        p->UpdateMainArea();
    });
    EnableRebuild(TRUE);
    SetRectsDirty();
    SetModifiedFlag(TRUE);
    m_bNeedRedraw = TRUE;
    return 1;
}

int CFODataModel::ScaleShapes(const ShapeList& list, double dXFactor, double dYFactor, FO_CONTROL_HANDLE nHandle)
{
    if (dXFactor == 1.0 && dYFactor == 1.0)
        return 0;
    ForEach(list, [&](CFODrawShape* p) {
        const CPoint pt = CFODrawHelper::GetControlPoint(CRect(p->GetSnapRect()), int(nHandle));
        p->m_bChangeMark = TRUE;
        p->ScaleShape(dXFactor, dYFactor, double(pt.x), double(pt.y));
        p->UpdateMainArea();
    });
    SetModifiedFlag(TRUE);
    return 1;
}

int CFODataModel::ScaleShape(CFODrawShape* pShape, double dXFactor, double dYFactor, FO_CONTROL_HANDLE nHandle)
{
    if (!pShape || (dXFactor == 1.0 && dYFactor == 1.0))
        return 0;
    const CPoint pt = CFODrawHelper::GetControlPoint(CRect(pShape->GetSnapRect()), int(nHandle));
    pShape->m_bChangeMark = TRUE;
    pShape->ScaleShape(dXFactor, dYFactor, double(pt.x), double(pt.y));
    pShape->UpdateMainArea();
    SetModifiedFlag(TRUE);
    return 1;
}

int CFODataModel::ScaleShapeExt(const ShapeList& list, const double& dRefX, const double& dRefY, double dXFactor,
                                double dYFactor)
{
    if (dXFactor == 1.0 && dYFactor == 1.0)
        return 0;
    const CPoint c0 = fo_edit::CentreOf(GetTotalSnapRect(list));
    ForEach(list, [&](CFODrawShape* p) {
        p->ScaleShape(dXFactor, dYFactor, dRefX, dRefY);
        p->m_bChangeMark = TRUE;
        p->UpdateMainArea();
    });
    const CPoint c1 = fo_edit::CentreOf(GetTotalSnapRect(list));
    const bool bFlip = (dXFactor == -1.0 && dYFactor == 1.0) || (dXFactor == 1.0 && dYFactor == -1.0);
    if (bFlip && long(dRefX) == c0.x && long(dRefY) == c0.y && c1 != c0)
        MoveShapes(list, CSize(c0.x - c1.x, c0.y - c1.y));
    SetModifiedFlag(TRUE);
    return 1;
}

// ---- Group and ungroup

int CFODataModel::Group(const ShapeList& list, CFOCompositeShape* pGroup, int nPosition)
{
    if (list.IsEmpty() || !pGroup)
        return 0;
    // A shape listed twice goes in once, and the group never into itself.
    CFODrawShapeSet sorted(1024, 16);
    ForEach(list, [&](CFODrawShape* p) {
        if (p != pGroup && sorted.FindIndex(p) < 0)
            sorted.AddTail(p);
    });
    if (sorted.IsEmpty())
        return 0;
    FOX_ZOrderSort(&sorted);
    for (long i = 0; i < sorted.GetCount(); ++i) {
        CFODrawShape* p = dynamic_cast<CFODrawShape*>(sorted.GetAt(i));
        if (!p)
            continue;
        p->AddRef();
        RemoveShape(p);
        p->m_bInModel = 0;
        pGroup->AddShape(p);
        p->Release();
    }
    pGroup->UpdatePosition();
    pGroup->SetObjectCaption(GetUniqueCaption(pGroup->GetType()));
    pGroup->SetObjectName(GetUniqueName(pGroup->GetType()));
    pGroup->m_bChangeMark = TRUE;
    pGroup->m_bInModel = 1;
    pGroup->UpdateComp();
    if (nPosition >= 0)
        InsertShapeAt(pGroup, nPosition);
    else
        AddShape(pGroup);
    EnableRebuild(TRUE);
    SetRectsDirty();
    m_bNeedRedraw = TRUE;
    m_bNeedRebuild = TRUE;
    SetModifiedFlag(TRUE);
    return 1;
}

int CFODataModel::Ungroup(CFOCompositeShape* pGroup, CMap<CFODrawShape*, CFODrawShape*, int, int>* pOrderMap)
{
    if (!pGroup || pGroup->GetCompCount() < 1)
        return 1;
    pGroup->AddRef();
    CFOShapeList* pChildren = pGroup->GetCompList();
    for (POSITION pos = pChildren->GetHeadPosition(); pos;)
        if (CFODrawShape* p = pChildren->GetNext(pos))
            p->m_nOrderIndex = 2147483647;
    if (pOrderMap) {
        for (POSITION pos = pOrderMap->GetStartPosition(); pos;) {
            CFODrawShape* pKey = nullptr;
            int nValue = 0;
            pOrderMap->GetNextAssoc(pos, pKey, nValue);
            if (pKey)
                pKey->m_nOrderIndex = nValue;
        }
        FOX_ZOrderSortExt(pChildren);
    }
    // Held apart from the composite's list, which is emptied below.
    ShapeList children;
    children.AddTail(pChildren);
    for (POSITION pos = children.GetHeadPosition(); pos;) {
        CFODrawShape* p = children.GetNext(pos);
        if (!p)
            continue;
        p->AddRef();
        p->UpdateComp();
        p->m_bChangeMark = TRUE;
        int nAt = 0;
        if (pOrderMap && pOrderMap->Lookup(p, nAt))
            InsertShapeAt(p, nAt);
        else
            AddShape(p);
        p->Release();
    }
    pGroup->RemoveAllShapes();
    ForEach(children, [&](CFODrawShape* p) {
        p->m_bInModel = 1;
        DoCheckShapeIn(p);
    });
    RemoveShape(pGroup);
    pGroup->Release();
    EnableRebuild(TRUE);
    SetRectsDirty();
    m_bNeedRedraw = TRUE;
    m_bNeedRebuild = TRUE;
    SetModifiedFlag(TRUE);
    return 1;
}

// ---- Rotate, mirror, align and skew

int CFODataModel::RotateShapes(const ShapeList& list, int nAngle)
{
    if (nAngle == 0)
        return 0;
    ForEach(list, [&](CFODrawShape* p) {
        double cx = 0.0, cy = 0.0;
        p->GetRotateCenter(cx, cy);
        p->RotateShape(nAngle, cx, cy);
        p->UpdateMainArea();
        p->m_bChangeMark = TRUE;
    });
    SetModifiedFlag(TRUE);
    EnableRebuild(TRUE);
    SetRectsDirty();
    m_bNeedRedraw = TRUE;
    return 1;
}

int CFODataModel::RotateShapeExt(const ShapeList& list, const ShapeList& listRef, double dCenterX, double dCenterY,
                                 int nAngle)
{
    if (nAngle == 0)
        return 0;
    if (list.GetCount() <= 1) {
        ForEach(list, [&](CFODrawShape* p) {
            p->RotateShape(nAngle, dCenterX, dCenterY);
            p->UpdateMainArea();
        });
        return 1;
    }
    const CPoint c0 = fo_edit::CentreOf(GetTotalSnapRect(listRef));
    ForEach(list, [&](CFODrawShape* p) {
        p->RotateShape(nAngle, dCenterX, dCenterY);
        p->UpdateMainArea();
        p->m_bChangeMark = TRUE;
    });
    if (list.GetCount() == listRef.GetCount() && long(dCenterX) == c0.x && long(dCenterY) == c0.y) {
        const CPoint c1 = fo_edit::CentreOf(GetTotalSnapRect(listRef));
        if (c1 != c0)
            MoveShapes(list, CSize(c0.x - c1.x, c0.y - c1.y));
    }
    return 1;
}

int CFODataModel::MirrorShapes(const ShapeList& list, const ShapeList&, const CPoint& pt1, const CPoint& pt2)
{
    if (pt1 == pt2)
        return 0;
    ForEach(list, [&](CFODrawShape* p) {
        p->Mirror(pt1, pt2);
        p->m_bChangeMark = TRUE;
    });
    return 1;
}

int CFODataModel::MirrorShapes(const ShapeList& list, const CPoint& pt1, const CPoint& pt2)
{
    if (pt1 == pt2)
        return 0;
    ForEach(list, [&](CFODrawShape* p) {
        p->Mirror(pt1, pt2);
        p->m_bChangeMark = TRUE;
    });
    EnableRebuild(TRUE);
    SetRectsDirty();
    SetModifiedFlag(TRUE);
    m_bNeedRedraw = TRUE;
    return 1;
}

void CFODataModel::MirrorShapesHorizontal(const ShapeList& list)
{
    const CPoint c = fo_edit::CentreOf(GetTotalSnapRect(list));
    MirrorShapes(list, c, CPoint(c.x, c.y + 10));
}

void CFODataModel::MirrorShapesVertical(const ShapeList& list)
{
    const CPoint c = fo_edit::CentreOf(GetTotalSnapRect(list));
    MirrorShapes(list, c, CPoint(c.x + 10, c.y));
}

void CFODataModel::AlignShapesWithoutMain(const ShapeList& list, FOPHorzAlign nHorz, FOPVertAlign nVert,
                                          int bUseBound)
{
    if ((nHorz == FOPHorzAlignNone && nVert == FOPVertAlignNone) || list.IsEmpty())
        return;
    auto rectOf = [bUseBound](CFODrawShape* p) { return CRect(bUseBound ? p->GetBoundRect() : p->GetSnapRect()); };
    CRect R;
    if (list.GetCount() == 1) {
        R = CRect(GetPagePosition());
    } else {
        bool bFirst = true;
        ForEach(list, [&](CFODrawShape* p) {
            R = bFirst ? rectOf(p) : CFODrawHelper::GetMaxRectExt(R, rectOf(p));
            bFirst = false;
        });
    }
    const FOPPoint C = FOPRect(R).Center();
    ForEach(list, [&](CFODrawShape* p) {
        if (p->IsMoveProtect())
            return;
        const CRect S = rectOf(p);
        const CPoint cs = fo_edit::CentreOf(S);
        long dy = 0, dx = 0;
        switch (nVert) {
        case FOPVertAlignTop: dy = R.top - S.top; break;
        case FOPVertAlignBottom: dy = R.bottom - S.bottom; break;
        case FOPVertAlignCenter: dy = C.y - cs.y; break;
        default: break;
        }
        switch (nHorz) {
        case FOPHorzAlignLeft: dx = R.left - S.left; break;
        case FOPHorzAlignRight: dx = R.right - S.right; break;
        case FOPHorzAlignCenter: dx = C.x - cs.x; break;
        default: break;
        }
        if (dx == 0 && dy == 0)
            return;
        p->OffsetAllPoints(CPoint(dx, dy));
        p->UpdateMainArea();
        p->m_bChangeMark = TRUE;
        p->SetPrevRect(p->GetBoundRect());
        p->TrackUpdatePoints();
    });
    EnableRebuild(TRUE);
    SetRectsDirty();
    SetModifiedFlag(TRUE);
    m_bNeedRedraw = TRUE;
}

int CFODataModel::SkewXShapes(const ShapeList& list, int nAngle, double x, double y)
{
    if (nAngle == 0)
        return 0;
    ForEach(list, [&](CFODrawShape* p) {
        if (!p->IsPolyObject())
            return;
        p->SkewXShape(nAngle, x, y);
        p->m_bChangeMark = TRUE;
        p->UpdateMainArea();
    });
    return 1;
}

int CFODataModel::SkewYShapes(const ShapeList& list, int nAngle, double x, double y)
{
    if (nAngle == 0)
        return 0;
    ForEach(list, [&](CFODrawShape* p) {
        if (!p->IsPolyObject())
            return;
        p->SkewYShape(nAngle, x, y);
        p->m_bChangeMark = TRUE;
        p->UpdateMainArea();
    });
    return 1;
}
