// The model's shape list: direct insertion, finding shapes, drawing-order
// indexes and the queries of the spatial index in drawing order.
#include "model/CFODataModel.h"
#include "model/FOModelText.h"

#include <mbstring.h>

#include <algorithm>
#include <cstdlib>
#include <set>

#include "canvas/CFOPCanvasCore.h"
#include "framework/CException.h"
#include "shapes/composite/CFOCompositeShape.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/core/FOShapeGlobals.h"
#include "shapes/ports/CFODrawPortsShape.h"
#include "shapes/ports/CFOPortShape.h"
#include "shapes/links/CFOLinkShape.h"
#include "shapes/special/CFOPSubGraphShape.h"
#include "render/FOGlobalData.h"

namespace {

CFODrawShape* ShapeOf(FOIUnknown* p)
{
    return dynamic_cast<CFODrawShape*>(p);
}

CFOPCanvasCore* CanvasOf(CFOObserver* pObserver)
{
    return dynamic_cast<CFOPCanvasCore*>(pObserver);
}

int OrderOf(CFODrawShapeSet* pSet, long i)
{
    const CFOBaseShape* p = dynamic_cast<CFOBaseShape*>(pSet->GetAt(i));
    return p ? p->m_nOrderIndex : 0;
}

// The first shape whose trimmed text equals the trimmed search text,
// without regard to case.
template <class Text> CFODrawShape* FindByText(CFODrawShapeSet& shapes, const CString& strFind, const Text& text)
{
    const CString strWanted = FOTrimmed(strFind);
    if (strWanted.IsEmpty())
        return nullptr;
    for (long i = 0; i < shapes.GetCount(); ++i) {
        CFODrawShape* pShape = ShapeOf(shapes.GetAt(i));
        if (!pShape)
            continue;
        const CString strHas = FOTrimmed(text(pShape));
        if (!strHas.IsEmpty() && _mbsicmp(reinterpret_cast<const unsigned char*>(LPCSTR(strHas)),
                                          reinterpret_cast<const unsigned char*>(LPCSTR(strWanted))) == 0)
            return pShape;
    }
    return nullptr;
}

CRect Normalized(const CRect& rc)
{
    CRect r(rc);
    r.NormalizeRect();
    return r;
}

} // namespace

int CFODataModel::GetUniqueTabOrder()
{
    // The same answer as walking the list again after every taken order,
    // in one pass.
    std::set<int> used;
    for (long i = 0; i < m_Shapes.GetCount(); ++i)
        if (CFODrawShape* pShape = ShapeOf(m_Shapes.GetAt(i)))
            if (!pShape->IsTabOrderProtect())
                used.insert(pShape->GetTabOrder());
    int n = 1;
    while (used.count(n))
        ++n;
    return n;
}

int CFODataModel::AddShape(CFODrawShape* pShape)
{
    try {
        if (!pShape->IsTabOrderProtect())
            pShape->SetTabOrder(GetUniqueTabOrder());
        if (CFOCompositeShape* pComp = dynamic_cast<CFOCompositeShape*>(pShape)) {
            POSITION pos = pComp->GetCompList()->GetHeadPosition();
            while (pos)
                if (CFODrawShape* pChild = pComp->GetCompList()->GetNext(pos))
                    pChild->SetMainShape(pShape);
        }
        CFOObserver* pObserver = GetFirstObserver();
        pShape->SetModel(this);
        pShape->SetMainShape(nullptr);
        pShape->m_bInModel = 1;
        m_Shapes.AddTail(pShape);
        pShape->CacheProperties();
        pShape->SetParentWnd(CanvasOf(pObserver));
        pShape->DoEndPropChange();
        pShape->m_bChangeMark = 1;
        DoAfterAdd(pShape);
        pShape->m_nOrderIndex = int(m_Shapes.GetCount() - 1);
        DoCheckShapeIn(pShape);
        SetRectsDirty();
        SetModifiedFlag(TRUE);
        m_bNeedRedraw = TRUE;
        m_bNeedRebuild = TRUE;
    } catch (CException* e) {
        e->Delete();
        return FALSE;
    }
    return TRUE;
}

void CFODataModel::AddChildAtTail(CFODrawShape* pShape)
{
    if (!pShape)
        return;
    pShape->SetModel(this);
    pShape->SetMainShape(nullptr);
    CFOObserver* pObserver = GetFirstObserver();
    pShape->m_bInModel = 1;
    m_Shapes.AddTail(pShape);
    pShape->CacheProperties();
    DoAfterAdd(pShape);
    pShape->m_nOrderIndex = int(m_Shapes.GetCount() - 1);
    pShape->m_bInModel = 1;
    pShape->UpdateComp();
    DoCheckShapeIn(pShape);
    SetRectsDirty();
    pShape->SetParentWnd(CanvasOf(pObserver));
    m_bNeedRedraw = TRUE;
    m_bNeedRebuild = TRUE;
}

void CFODataModel::AddChildAtHead(CFODrawShape* pShape)
{
    if (!pShape)
        return;
    pShape->SetModel(this);
    pShape->m_bInModel = 1;
    m_Shapes.AddHead(pShape);
    pShape->CacheProperties();
    m_HitHelper.insertLeaf(pShape);
    UpdateOrderIndexAfter(0);
    EnableRebuild(TRUE);
    SetRectsDirty();
}

int CFODataModel::InsertShapeAt(CFODrawShape* pShape, const int& nIndex)
{
    try {
        if (!pShape->IsTabOrderProtect())
            pShape->SetTabOrder(GetUniqueTabOrder());
        CFOObserver* pObserver = GetFirstObserver();
        pShape->SetModel(this);
        pShape->SetMainShape(nullptr);
        pShape->m_bInModel = 1;
        pShape->m_bChangeMark = 1;
        // The list's own reference. Renumbered from where the shape went,
        // which is the end for an index beyond it.
        const long nAt = nIndex < 0 ? 0 : nIndex < m_Shapes.GetCount() ? nIndex : m_Shapes.GetCount();
        m_Shapes.InsertAt(nAt, pShape);
        UpdateOrderIndexAfter(int(nAt) - 1);
        m_HitHelper.insertLeaf(pShape);
        pShape->SetParentWnd(CanvasOf(pObserver));
        pShape->DoEndPropChange();
        EnableRebuild(TRUE);
        SetRectsDirty();
        SetModifiedFlag(TRUE);
    } catch (CException* e) {
        e->Delete();
        return FALSE;
    }
    return TRUE;
}

void CFODataModel::InsertShapeAfter(CFODrawShape* pShape, CFODrawShape* pAt)
{
    if (!pShape)
        return;
    if (!pAt) {
        AddChildAtTail(pShape);
        return;
    }
    pShape->SetModel(this);
    long i = m_Shapes.FindIndex(pAt);
    if (i < 0)
        i = m_Shapes.GetCount();
    pShape->m_bInModel = 1;
    m_Shapes.InsertAt(i, pShape);
    UpdateOrderIndexAfter(int(i));
    pShape->m_bChangeMark = 1;
    m_HitHelper.insertLeaf(pShape);
    EnableRebuild(TRUE);
    SetRectsDirty();
}

void CFODataModel::DoAfterRemove(CFODrawShape* pShape)
{
    if (pShape)
        m_HitHelper.removeLeaf(pShape);
}

int CFODataModel::FindShape(CFODrawShape* pShape)
{
    return pShape && !m_Shapes.IsEmpty() && m_Shapes.FindIndex(pShape) >= 0;
}

CFODrawShape* CFODataModel::FindShapeByID(const long& nId)
{
    for (long i = 0; i < m_Shapes.GetCount(); ++i) {
        CFODrawShape* pShape = ShapeOf(m_Shapes.GetAt(i));
        if (!pShape)
            continue;
        if (CFODrawPortsShape* pPorts = dynamic_cast<CFODrawPortsShape*>(pShape)) {
            if (CFODrawShape* pFound = pPorts->FindByID(int(nId)))
                return pFound;
        } else if (pShape->GetShapeID() == nId) {
            return pShape;
        }
    }
    return nullptr;
}

CFODrawShape* CFODataModel::FindShapeByName(const CString& strName)
{
    return FindByText(m_Shapes, strName, [](CFODrawShape* p) { return p->GetObjectName(); });
}

CFODrawShape* CFODataModel::FindShapeByCaption(const CString& strCaption)
{
    return FindByText(m_Shapes, strCaption, [](CFODrawShape* p) { return p->GetObjectCaption(); });
}

CFODrawShape* CFODataModel::GetShapeAt(long nIndex)
{
    if (nIndex < 0 || nIndex >= m_Shapes.GetCount())
        return nullptr;
    return ShapeOf(m_Shapes.GetAt(nIndex));
}

CFODrawShape* CFODataModel::GetNextChild(const long& nIndex) const
{
    const long n = m_Shapes.GetCount();
    if (n == 0)
        return nullptr;
    if (nIndex + 1 >= 0 && nIndex + 1 < n)
        return ShapeOf(m_Shapes.GetAt(nIndex + 1));
    return ShapeOf(m_Shapes.GetAt(0));
}

CFODrawShape* CFODataModel::FindShapeAfter(CFODrawShape* pShape)
{
    const long i = m_Shapes.FindIndex(pShape);
    if (i < 0)
        return nullptr;
    return GetNextChild(i);
}

int CFODataModel::ShapesAtPt(CFODrawShapeSet* pOut, const CPoint& pt, const int& nRadius)
{
    if (!pOut)
        return 0;
    m_HitHelper.PointItems(pOut, FOPPoint(pt.x, pt.y), nRadius);
    FOX_ZOrderSort(pOut);
    return int(pOut->GetCount());
}

int CFODataModel::ShapesInRect(CFODrawShapeSet* pOut, const CRect& rc)
{
    if (!pOut)
        return 0;
    m_HitHelper.InRectItems(pOut, FOPRect(Normalized(rc)));
    FOX_ZOrderSort(pOut);
    return int(pOut->GetCount());
}

int CFODataModel::ShapesOutRect(CFODrawShapeSet* pOut, const CRect& rc)
{
    if (!pOut)
        return 0;
    m_HitHelper.OutRectItems(pOut, FOPRect(Normalized(rc)));
    FOX_ZOrderSort(pOut);
    return int(pOut->GetCount());
}

void CFODataModel::UpdateOrderIndexAfter(const int& nIndex)
{
    for (long i = nIndex > 0 ? nIndex : 0; i < m_Shapes.GetCount(); ++i)
        if (CFOBaseShape* pShape = dynamic_cast<CFOBaseShape*>(m_Shapes.GetAt(i))) {
            pShape->m_nOrderIndex = int(i);
            pShape->m_bInModel = 1;
        }
}

void CFODataModel::FOX_ZOrderSort(CFODrawShapeSet* pSet)
{
    if (pSet)
        FOX_ZOrderSort(pSet, 0, int(pSet->GetCount() - 1));
}

void CFODataModel::FOX_ZOrderSort(CFODrawShapeSet* pSet, int nFirst, int nLast)
{
    if (!pSet || pSet->GetCount() > 5000)
        return;
    if (nFirst < 0)
        nFirst = 0;
    if (nLast > pSet->GetCount() - 1)
        nLast = int(pSet->GetCount() - 1);
    while (nFirst < nLast) {
        const int nKey = OrderOf(pSet, nFirst);
        int m = nFirst;
        for (int i = nFirst + 1; i <= nLast; ++i)
            if (OrderOf(pSet, i) < nKey)
                pSet->Swap(++m, i);
        pSet->Swap(nFirst, m);
        FOX_ZOrderSort(pSet, nFirst, m - 1);
        nFirst = m + 1;
    }
}

void CFODataModel::FOX_ZOrderSortExt(CFOTypedShapeObList<CFODrawShape*>* pList)
{
    if (!pList)
        return;
    CFODrawShapeSet sorted;
    POSITION pos = pList->GetHeadPosition();
    while (pos)
        if (CFODrawShape* pShape = pList->GetNext(pos))
            sorted.AddTail(pShape);
    FOX_ZOrderSort(&sorted);
    pList->RemoveAll();
    for (long i = 0; i < sorted.GetCount(); ++i)
        pList->AddTail(ShapeOf(sorted.GetAt(i)));
}

int CFODataModel::NeedExchange(CFOPortShape* pFrom, CFOPortShape* pTo)
{
    if (!gfxShapeData.m_bLinkOnLink || !pFrom || !pTo)
        return FALSE;
    // Connection types: 0 in and out, 1 in, 2 out.
    return pFrom->GetPortConnectType() == 1 && pTo->GetPortConnectType() != 1;
}

void CFODataModel::DoGenNameOfGroup(CFODrawShape* pGroup)
{
    CFOCompositeShape* pComp = dynamic_cast<CFOCompositeShape*>(pGroup);
    if (!pComp || pComp->GetCompCount() < 1)
        return;
    POSITION pos = pComp->GetCompList()->GetHeadPosition();
    while (pos) {
        CFODrawShape* pChild = pComp->GetCompList()->GetNext(pos);
        if (!pChild)
            continue;
        if (dynamic_cast<CFOCompositeShape*>(pChild))
            DoGenNameOfGroup(pChild);
        else
            pChild->SetObjectName(GetUniqueName(pChild->GetType()));
    }
}

// ---- Preparing new shapes

namespace {

void RemovePortsInDepth(CFODrawShape* pShape)
{
    if (CFODrawPortsShape* pPorts = dynamic_cast<CFODrawPortsShape*>(pShape))
        pPorts->RemoveAllPorts();
    CFOCompositeShape* pComp = dynamic_cast<CFOCompositeShape*>(pShape);
    if (!pComp || pComp->GetCompCount() < 1)
        return;
    POSITION pos = pComp->GetCompList()->GetHeadPosition();
    while (pos)
        RemovePortsInDepth(pComp->GetCompList()->GetNext(pos));
}

} // namespace

void CFODataModel::DoInitCreateShape(CFODrawShape* pShape)
{
    if (!pShape)
        return;
    pShape->SetLayer(GetActiveLayerID());
    pShape->SetModel(this);
    // Two draws of the runtime generator, seeded when the model was made;
    // two shapes may get the same id.
    const int r1 = rand(), r2 = rand();
    pShape->SetShapeID(long(r1 * r2));
    if (!dynamic_cast<CFOCompositeShape*>(pShape))
        pShape->DoUpdateFont(gfxData.m_pCanvasDC);
    if (!m_bKeepPorts || !gfxData.m_bWithLinkIndex)
        RemovePortsInDepth(pShape);
    if (CFOPortShape* pPort = dynamic_cast<CFOPortShape*>(pShape)) {
        pPort->SetPortType(gfxData.m_nDefPortType);
        pPort->SetPortHeight(gfxData.m_nDefPortHeight);
        pPort->SetPortWidth(gfxData.m_nDefPortWidth);
        if (gfxData.m_bDefPortsEdited) {
            pPort->SetPortConnectType(gfxData.m_nDefPortConnectType);
            pPort->SetCenterAtSide(gfxData.m_nDefPortSide);
        }
    }
}

int CFODataModel::IsShapeEffect(CFODrawShape* pShape)
{
    if (!pShape || dynamic_cast<CFOCompositeShape*>(pShape))
        return FALSE;
    static const char* const kNoEffect[] = {"CFOEMFShape",      "CFOImageShape",       "CFOBitmapShape",
                                            "CFOIconShape",     "CFOImageListShape",   "CFOPRichEditShape",
                                            "CFOWMFShape"};
    for (const char* psz : kNoEffect)
        if (FOIsKindOfClassName(pShape, psz))
            return FALSE;
    return TRUE;
}

CFOCompositeShape* CFODataModel::GetContainSubGraphShape(CFOTypedShapeObList<CFODrawShape*>* pShapes,
                                                         const CRect& rect)
{
    if (pShapes && pShapes->GetCount() == 1 && dynamic_cast<CFOLinkShape*>(pShapes->GetHead()))
        return nullptr;
    CFODrawShapeSet found;
    ShapesOutRect(&found, rect);
    CRect rcInner(rect);
    rcInner.NormalizeRect();
    const int dx = rcInner.Width() / 4, dy = rcInner.Height() / 4;
    rcInner.DeflateRect(dx, dy);
    CFOPSubGraphShape* pFound = nullptr;
    for (long i = 0; i < found.GetCount() && !pFound; ++i)
        if (CFOPSubGraphShape* pSub = dynamic_cast<CFOPSubGraphShape*>(found.GetAt(i)))
            pFound = pSub->GetWithInSubGraph(rcInner);
    if (!pFound || !pShapes)
        return pFound;
    POSITION pos = pShapes->GetHeadPosition();
    while (pos) {
        CFODrawShape* pShape = pShapes->GetNext(pos);
        if (pShape && pShape->GetMainShape() == pFound)
            return nullptr;
    }
    return pFound;
}

// ---- Page growth

int CFODataModel::DoResizePages(const CSize& szUnit)
{
    if (szUnit.cx <= 0 || szUnit.cy <= 0)
        return FALSE;
    const FOPRect rcPage = GetPagePosition();
    const int nCols = int((rcPage.right - rcPage.left) / szUnit.cx);
    const int nRows = int((rcPage.bottom - rcPage.top) / szUnit.cy);
    const int nNeedX = int(double(m_HitHelper.GetExtentX()) / szUnit.cx + 1.0);
    const int nNeedY = int(double(m_HitHelper.GetExtentY()) / szUnit.cy + 1.0);
    const int nAcross = std::max(nCols, nNeedX), nDown = std::max(nRows, nNeedY);
    if (nAcross == nCols && nDown == nRows)
        return FALSE;
    // The page becomes whole printed pages across and down, locked to them.
    CRect rcPrint(GetPrintPosition());
    if (rcPrint.Width() <= 0 || rcPrint.Height() <= 0)
        rcPrint = CRect(0, 0, szUnit.cx, szUnit.cy);
    m_bLockWithPages = TRUE;
    m_nPageWidthPages = nAcross;
    m_nPageHeightPages = nDown;
    SetPagePositionNew(CRect(int(m_rcPage.left), int(m_rcPage.top), int(m_rcPage.left) + rcPrint.Width() * nAcross,
                             int(m_rcPage.top) + rcPrint.Height() * nDown));
    return TRUE;
}

int CFODataModel::DoResizeNormal()
{
    return DoResizePages(CSize(300, 300));
}

int CFODataModel::DoResizeForm()
{
    const CRect rc = GetPrintPageSize();
    return DoResizePages(CSize(rc.Width(), rc.Height()));
}
