// The editing primitives that undo actions run: shapes in and out of the
// list, one shape moved, sized or turned, and the page recoloured or
// resized. They log nothing and notify no one; the history reports the
// action that called them.
#include "model/CFODataModel.h"

#include <algorithm>

#include "canvas/CFOPCanvasCore.h"
#include "shapes/composite/CFOCompositeShape.h"
#include "shapes/core/CFODrawShape.h"

namespace {

// Clears the main shape of a composite's children.
void FreeChildren(CFODrawShape* pShape)
{
    CFOCompositeShape* pComp = dynamic_cast<CFOCompositeShape*>(pShape);
    if (!pComp)
        return;
    CFOShapeList* pList = pComp->GetCompList();
    for (POSITION pos = pList->GetHeadPosition(); pos;)
        if (CFODrawShape* pChild = pList->GetNext(pos))
            pChild->SetMainShape(nullptr);
}

} // namespace

int CFODataModel::AddShapes(const CFOTypedShapeObList<CFODrawShape*>& list)
{
    CFOPCanvasCore* pCanvas = dynamic_cast<CFOPCanvasCore*>(GetFirstObserver());
    int nCount = 0;
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        CFODrawShape* pShape = list.GetNext(pos);
        if (!pShape)
            continue;
        pShape->SetModel(this);
        int bProtect = 0;
        if (pShape->GetPropBoolValue(bProtect, 1311) && !bProtect)
            pShape->SetTabOrder(GetUniqueTabOrder());
        if (m_Shapes.FindIndex(pShape) >= 0)
            continue;
        pShape->DoEndPropChange();
        m_Shapes.AddTail(pShape);
        pShape->CacheProperties();
        pShape->m_nOrderIndex = int(m_Shapes.GetCount() - 1);
        pShape->SetMainShape(nullptr);
        pShape->m_bInModel = 1;
        DoCheckShapeIn(pShape);
        DoAfterAdd(pShape);
        pShape->SetParentWnd(pCanvas);
        ++nCount;
    }
    m_bNeedRedraw = TRUE;
    m_bNeedRebuild = TRUE;
    SetRectsDirty();
    SetModifiedFlag(TRUE);
    return nCount;
}

int CFODataModel::RemoveShapes(const CFOTypedShapeObList<CFODrawShape*>& list)
{
    int nFirst = int(m_Shapes.GetCount()) - 1;
    int nCount = 0;
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        CFODrawShape* pShape = list.GetNext(pos);
        const long nAt = pShape ? m_Shapes.FindIndex(pShape) : -1;
        if (nAt < 0)
            continue;
        // Held over the bookkeeping: the list's reference may be the last.
        pShape->AddRef();
        m_Shapes.RemoveAt(nAt);
        nFirst = std::min(nFirst, int(nAt));
        pShape->m_bInModel = 0;
        pShape->SetParentWnd(nullptr);
        DoAfterRemove(pShape);
        DoWhenRemoved(pShape);
        pShape->Release();
        ++nCount;
    }
    UpdateOrderIndexAfter(nFirst);
    EnableRebuild(TRUE);
    SetRectsDirty();
    m_bNeedRedraw = TRUE;
    m_bNeedRebuild = TRUE;
    SetModifiedFlag(TRUE);
    return nCount;
}

int CFODataModel::RemoveShape(CFODrawShape* pShape)
{
    const long nAt = pShape ? m_Shapes.FindIndex(pShape) : -1;
    if (nAt < 0)
        return 0;
    FreeChildren(pShape);
    pShape->AddRef();
    pShape->m_bInModel = 0;
    pShape->SetParentWnd(nullptr);
    m_Shapes.RemoveAt(nAt);
    UpdateOrderIndexAfter(int(nAt));
    DoAfterRemove(pShape);
    DoWhenRemoved(pShape);
    pShape->Release();
    SetModifiedFlag(TRUE);
    EnableRebuild(TRUE);
    m_bNeedRedraw = TRUE;
    m_bNeedRebuild = TRUE;
    SetRectsDirty();
    return 1;
}

void CFODataModel::ReplaceShape(CFODrawShape* pOld, CFODrawShape* pNew)
{
    InsertShapeAfter(pNew, pOld);
    RemoveShape(pOld);
}

int CFODataModel::MoveShape(CFODrawShape* pShape, CSize szOffset)
{
    // Links whose ends all move along are moved whole, not re-routed.
    m_listTemp.RemoveAll();
    m_listTemp.AddTail(pShape);
    if (CFOCompositeShape* pComp = dynamic_cast<CFOCompositeShape*>(pShape)) {
        CFOShapeList links;
        pComp->AddToLinksDepth(links);
        for (POSITION pos = links.GetHeadPosition(); pos;)
            m_listTemp.AddTail(links.GetNext(pos));
    }
    pShape->OffsetAllPoints(CPoint(szOffset.cx, szOffset.cy));
    m_listTemp.RemoveAll();

    pShape->UpdateMainArea();
    pShape->m_bChangeMark = TRUE;
    pShape->SetPrevRect(pShape->GetBoundRect());
    pShape->TrackUpdatePoints();
    EnableRebuild(TRUE);
    SetRectsDirty();
    SetModifiedFlag(TRUE);
    m_bNeedRedraw = TRUE;
    return 1;
}

int CFODataModel::SizeShape(CFODrawShape* pShape, CRect rcNew, double dXScale, double dYScale)
{
    const FOPRect rc(rcNew);
    pShape->SizeShape(rc, dXScale, dYScale);
    pShape->SetPrevRect(rc);
    pShape->TrackUpdatePoints();
    pShape->UpdateMainArea();
    pShape->m_bChangeMark = TRUE;
    SetModifiedFlag(TRUE);
    return 1;
}

int CFODataModel::RotateShape(CFODrawShape* pShape, double dCenterX, double dCenterY, int nAngle)
{
    if (nAngle == 0)
        return 0;
    pShape->RotateShape(nAngle, dCenterX, dCenterY);
    pShape->UpdateMainArea();
    pShape->m_bChangeMark = TRUE;
    SetModifiedFlag(TRUE);
    return 1;
}

int CFODataModel::FormColorChange(CFODrawShape* pShape, unsigned long crBack, unsigned long crFont)
{
    pShape->SetFontColor(COLORREF(crFont));
    pShape->SetBkColor(COLORREF(crBack));
    if (CFOFormProperties* fp = GetDefaultProperty()) {
        fp->SetFontColor(COLORREF(crFont));
        fp->ReleaseBrushObject();
        fp->SetBkColor(COLORREF(crBack));
    }
    SetModifiedFlag(TRUE);
    return 1;
}

void CFODataModel::FitSizeFormShape()
{
    if (!m_pSizeFormShape)
        return;
    const FOPRect rc = GetPagePosition();
    m_pSizeFormShape->SetPointAt(0, CPoint(rc.left, rc.top));
    m_pSizeFormShape->SetPointAt(1, CPoint(rc.right, rc.top));
    m_pSizeFormShape->SetPointAt(2, CPoint(rc.right, rc.bottom));
    m_pSizeFormShape->SetPointAt(3, CPoint(rc.left, rc.bottom));
    m_pSizeFormShape->UpdateComp();
}

int CFODataModel::FormNameSizeChange(CFODrawShape* pShape, CString strCaption, CRect rcNew)
{
    pShape->SetPrevRect(pShape->GetBoundRect());
    ChangeFormPosAndName(rcNew, strCaption);
    FitSizeFormShape();
    SetModifiedFlag(TRUE);
    return 1;
}

int CFODataModel::FormSizeChange(CRect rcNew)
{
    ChangeFormPos(rcNew);
    FitSizeFormShape();
    SetModifiedFlag(TRUE);
    return 1;
}

void CFODataModel::SetWithinBoundaries(CFODrawShape* pShape)
{
    const FOPRect s = pShape->GetSnapRect();
    const FOPRect page = GetPagePosition();
    const long w = page.right - page.left, h = page.bottom - page.top;
    long x = std::max<long>(s.left, page.left);
    if (s.right > page.left + w)
        x += page.left + w - s.right;
    long y = std::max<long>(s.top, page.top);
    if (s.bottom > page.top + h)
        y += page.top + h - s.bottom;
    pShape->OffsetAllPoints(int(x - s.left), int(y - s.top));
}
