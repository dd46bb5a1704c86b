// Drawing the model's shapes for the canvas, printing, the pan window and
// previews; the in-view lists the hit tree fills for the drawn area; and
// the bounds and collections that drawing and editing ask for.
#include "model/CFODataModel.h"

#include <vector>

#include "canvas/CFOPCanvasCore.h"
#include "framework/CDC.h"
#include "framework/CGdiObject.h"
#include "framework/CWnd.h"
#include "render/CFODrawHelper.h"
#include "render/CFOPVisualProxy.h"
#include "render/FOGlobalData.h"
#include "shapes/composite/CFOCompositeShape.h"
#include "shapes/core/CFOCompList.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/links/CFOLinkShape.h"
#include "shapes/ports/CFODrawPortsShape.h"
#include "shapes/ports/CFOPortShape.h"

namespace {

CFODrawShape* ShapeAt(const CFODrawShapeSet& set, long i)
{
    return dynamic_cast<CFODrawShape*>(set.GetAt(i));
}

BOOL IsWndControl(const CFODrawShape* pShape)
{
    return FOIsKindOfClassName(pShape, "CFOWndControlShape");
}

// Window controls draw a plain image of themselves.
void DrawWhole(CDC* pDC, CFODrawShape* pShape)
{
    if (IsWndControl(pShape))
        pShape->OnDrawTrackCustom(pDC);
    else
        pShape->OnDraw(pDC);
}

CRect Normalized(const FOPRect& rc)
{
    CRect r(rc);
    r.NormalizeRect();
    return r;
}

// Every link takes line jumps until the link kinds say otherwise.
BOOL SupportsBridge(CFOLinkShape*)
{
    return TRUE;
}

} // namespace

void CFODataModel::OnDrawShape(CDC* pDC, const CRect&)
{
    const long n = m_InViewShapes.GetCount();
    if (n == 0 || m_bDrawInView)
        return;
    const BOOL bSmooth = gfxData.m_bSmoothDraw;
    if (CFOPCanvasCore* pCanvas = dynamic_cast<CFOPCanvasCore*>(GetFirstObserver()))
        if (pCanvas->IsButtonPressed())
            gfxData.m_bSmoothDraw = FALSE;
    const BOOL bMany = n > 5000;
    if (bMany) {
        gfxData.m_bSmoothDraw = FALSE;
        gfxData.m_bDrawShadow = FALSE;
    }
    // Windowed controls go last, on top of everything else.
    const BOOL bPrinting = pDC->IsPrinting();
    std::vector<CFODrawShape*> controls;
    for (long i = 0; i < m_InViewShapes.GetCount(); ++i) {
        CFODrawShape* pShape = ShapeAt(m_InViewShapes, i);
        if (!pShape || (bPrinting && pShape->IsPrintProtect()))
            continue;
        if (IsWndControl(pShape))
            controls.push_back(pShape);
        else
            pShape->OnDraw(pDC);
    }
    for (CFODrawShape* pShape : controls)
        pShape->OnDraw(pDC);
    if (bMany)
        gfxData.m_bDrawShadow = TRUE;
    gfxData.m_bSmoothDraw = bSmooth;
}

void CFODataModel::OnDrawShapeNormal(CDC* pDC)
{
    for (long i = 0; i < m_Shapes.GetCount(); ++i) {
        CFODrawShape* pShape = ShapeAt(m_Shapes, i);
        if (!pShape || !pShape->IsVisible())
            continue;
        pShape->SetViewStamp(GetPagePosition());
        DrawWhole(pDC, pShape);
        DoDrawPorts(pShape);
    }
}

void CFODataModel::OnPrintShape(CDC* pDC, const CRect& rcView)
{
    if (rcView.IsRectEmpty())
        return;
    for (long i = 0; i < m_Shapes.GetCount(); ++i) {
        CFODrawShape* pShape = ShapeAt(m_Shapes, i);
        if (!pShape || !pShape->IsVisible() || (pDC->IsPrinting() && pShape->IsPrintProtect()))
            continue;
        DoDrawPorts(pShape);
        DrawWhole(pDC, pShape);
    }
}

void CFODataModel::OnDrawPanShape(CDC* pDC, const CRect&)
{
    if (m_Shapes.IsEmpty())
        return;
    const BOOL bSimple = m_Shapes.GetCount() > 3000;
    CPen pen;
    pen.CreatePen(PS_SOLID, 1, RGB(255, 255, 0));
    CPen* pOldPen = pDC->SelectObject(&pen);
    for (long i = 0; i < m_Shapes.GetCount(); ++i) {
        CFODrawShape* pShape = ShapeAt(m_Shapes, i);
        if (!pShape)
            continue;
        if (!bSimple) {
            if (pShape->GetWithPanShow() && pShape->IsVisible())
                pShape->OnDraw(pDC);
            continue;
        }
        const CRect rc(pShape->GetBoundRect());
        const int nPoints = pShape->GetSpotCount();
        if (!pShape->IsShapeClosed() && nPoints > 1) {
            const CPoint a = pShape->GetPointAt(0), b = pShape->GetPointAt(nPoints - 1);
            pDC->MoveTo(a.x, a.y);
            pDC->LineTo(b.x, b.y);
        } else {
            pDC->Rectangle(&rc);
        }
    }
    pDC->SelectObject(pOldPen);
}

void CFODataModel::OnDrawTabOrder(CDC* pDC, const CRect&)
{
    if (pDC->IsPrinting())
        return;
    CFont* pOldFont = gfxData.m_fontSmall.m_hObject ? pDC->SelectObject(&gfxData.m_fontSmall) : nullptr;
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    const COLORREF crOldBack = pDC->SetBkColor(RGB(0, 0, 128));
    const COLORREF crOldText = pDC->SetTextColor(RGB(255, 255, 255));
    for (long i = 0; i < m_InViewShapes.GetCount(); ++i) {
        CFODrawShape* pShape = ShapeAt(m_InViewShapes, i);
        if (pShape && !pShape->IsTabOrderProtect())
            pShape->OnDrawTabOrder(pDC);
    }
    pDC->SetTextColor(crOldText);
    pDC->SetBkColor(crOldBack);
    pDC->SetBkMode(nOldMode);
    if (pOldFont)
        pDC->SelectObject(pOldFont);
}

void CFODataModel::OnDrawAllShapeDBName(CDC* pDC, const CRect&)
{
    if (!IsDesignMode() || pDC->IsPrinting() || m_InViewShapes.IsEmpty())
        return;
    struct Label
    {
        CPoint pt;
        CString strName;
    };
    std::vector<Label> labels;
    for (long i = 0; i < m_InViewShapes.GetCount(); ++i) {
        CFODrawShape* pShape = ShapeAt(m_InViewShapes, i);
        int bNeed = 0;
        if (!pShape || !pShape->GetPropBoolValue(bNeed, 1109) || !bNeed)
            continue;
        CWnd* pEdit = dynamic_cast<CWnd*>(pShape->GetEditCtrl());
        if (pEdit && pEdit->m_hWnd)
            continue;
        const FOPRect rcSnap = pShape->GetSnapRect();
        POINT pt = {rcSnap.right - 2, rcSnap.top + 2};
        ::LPtoDP(pDC->m_hAttribDC, &pt, 1);
        labels.push_back(Label{CPoint(pt.x, pt.y), pShape->GetDBVarName()});
    }
    if (!labels.empty()) {
        const int nSaved = pDC->SaveDC();
        pDC->SetMapMode(MM_TEXT);
        pDC->SetViewportOrg(0, 0);
        pDC->SetWindowOrg(0, 0);
        pDC->SetBkMode(TRANSPARENT);
        CFOPVisualProxy* pProxy = VxDraw();
        pProxy->AttachDC(pDC);
        CFont* pOldFont = gfxData.m_fontRegular.m_hObject ? pDC->SelectObject(&gfxData.m_fontRegular) : nullptr;
        const COLORREF crOldText = pDC->SetTextColor(RGB(255, 0, 0));
        for (const Label& label : labels) {
            if (label.strName.IsEmpty())
                continue;
            CString strText = label.strName;
            if (strText.GetLength() > 15)
                strText = strText.Left(15) + "...";
            const CSize size = CFODrawHelper::FGetTextExtent(pDC, strText, strText.GetLength());
            const CRect rcBox(label.pt.x - size.cx - 10, label.pt.y, label.pt.x - 2, label.pt.y + size.cy + 4);
            pProxy->DoExtTextOut(pDC, rcBox.left + 4, label.pt.y + 2, ETO_CLIPPED, rcBox, strText,
                                 UINT(strText.GetLength()), nullptr);
        }
        pDC->SetTextColor(crOldText);
        if (pOldFont)
            pDC->SelectObject(pOldFont);
        pDC->RestoreDC(nSaved);
        pProxy->ReleaseC();
    }
    EnableUpdate(FALSE);
}

void CFODataModel::DisplayPreviewBmp(CDC* pDC, CRect rcPos, CBitmap* pBitmap, DWORD crBack)
{
    CBrush brush;
    brush.CreateSolidBrush(crBack);
    VxDraw()->GDIFillRect(pDC, &rcPos, &brush);
    if (!pBitmap || !pBitmap->m_hObject)
        return;
    BITMAP bm = {};
    pBitmap->GetBitmap(&bm);
    CDC dcMem;
    if (!dcMem.CreateCompatibleDC(pDC))
        return;
    CBitmap* pOld = dcMem.SelectObject(pBitmap);
    const int bw = bm.bmWidth, bh = bm.bmHeight, W = rcPos.Width(), H = rcPos.Height();
    if (bw < W && bh < H) {
        pDC->BitBlt(rcPos.left + (W - bw) / 2, rcPos.top + (H - bh) / 2, bw, bh, &dcMem, 0, 0, SRCCOPY);
    } else if (bw > 0 && bh > 0) {
        if (bw - W >= bh - H) {
            const int h = int(double(bh) / bw * W);
            pDC->StretchBlt(rcPos.left, rcPos.top + (H - h) / 2, W, h, &dcMem, 0, 0, bw, bh, SRCCOPY);
        } else {
            const int w = int(double(bw) / bh * H);
            pDC->StretchBlt(rcPos.left + (W - w) / 2, rcPos.top, w, H, &dcMem, 0, 0, bw, bh, SRCCOPY);
        }
    }
    dcMem.SelectObject(pOld);
}

void CFODataModel::GetPreviewBitmap(CBitmap* pBitmap)
{
    if (!pBitmap)
        return;
    const FOPRect rcPage = GetPagePosition();
    const int w = int(rcPage.right - rcPage.left), h = int(rcPage.bottom - rcPage.top);
    if (w <= 0 || h <= 0)
        return;
    CWindowDC dcScreen(nullptr);
    CDC dc;
    if (!dc.CreateCompatibleDC(&dcScreen))
        return;
    pBitmap->DeleteObject();
    if (!pBitmap->CreateCompatibleBitmap(&dcScreen, w, h))
        return;
    CBitmap* pOld = dc.SelectObject(pBitmap);
    const CRect rcDraw(0, 0, w, h);
    m_rcInvalid = FOPRect(rcDraw);
    DoGenInViewLinks(m_rcInvalid);
    OnDrawBack(&dc, rcDraw);
    OnDrawShapeNormal(&dc);
    dc.SelectObject(pOld);
}

void CFODataModel::DoUpdateFont(CDC* pDC)
{
    for (long i = 0; i < m_Shapes.GetCount(); ++i)
        if (CFODrawShape* pShape = ShapeAt(m_Shapes, i))
            pShape->DoUpdateFont(pDC);
}

void CFODataModel::ShowAllPorts(int bShow)
{
    for (long i = 0; i < m_Shapes.GetCount(); ++i) {
        CFODrawPortsShape* pHolder = dynamic_cast<CFODrawPortsShape*>(m_Shapes.GetAt(i));
        if (!pHolder)
            continue;
        CFOShapeList ports;
        pHolder->GetAllPorts(ports);
        for (POSITION pos = ports.GetHeadPosition(); pos;)
            if (CFODrawShape* pPort = ports.GetNext(pos))
                pPort->SetVisible(bShow);
    }
    EnableUpdate(TRUE);
}

void CFODataModel::NormalRect(CRect& rc)
{
    rc.NormalizeRect();
}

// ---- In-view lists

void CFODataModel::DoGenInViewLinks(const FOPRect& rcView)
{
    m_InViewShapes.RemoveAll();
    if (!m_Shapes.IsEmpty())
        ShapesOutRect(&m_InViewShapes, CRect(rcView));
}

void CFODataModel::DoGenInViewInvalid(const FOPRect& rcView, int)
{
    if (!m_bDrawInView)
        DoGenInViewLinks(rcView);
}

void CFODataModel::FOPGenInViewLinks(CFODrawShape* pShape, const FOPRect& rcView)
{
    CFOCompositeShape* pComp = dynamic_cast<CFOCompositeShape*>(pShape);
    if (!pComp)
        return;
    CFOShapeList* pList = pComp->GetCompList();
    for (POSITION pos = pList->GetHeadPosition(); pos;) {
        CFODrawShape* pChild = pList->GetNext(pos);
        if (!pChild || !pChild->IsVisible())
            continue;
        if (CFOLinkShape* pLink = dynamic_cast<CFOLinkShape*>(pChild)) {
            if (SupportsBridge(pLink) &&
                CFODrawHelper::Intersection(Normalized(pLink->GetBoundRect()), Normalized(rcView)))
                m_InViewLinks.AddTail(pLink);
        } else if (dynamic_cast<CFOCompositeShape*>(pChild)) {
            FOPGenInViewLinks(pChild, rcView);
        }
    }
}

void CFODataModel::DoClearInViewLinks()
{
    if (gfxData.m_bLinkRoute)
        m_InViewLinks.RemoveAll();
}

void CFODataModel::CheckAllWithinView()
{
    if (m_Shapes.IsEmpty() || !m_bUpdate)
        return;
    EnableRebuild(TRUE);
    for (long i = 0; i < m_Shapes.GetCount(); ++i)
        if (CFODrawShape* pShape = ShapeAt(m_Shapes, i))
            pShape->SetViewStamp(m_rcVisibleBound);
    EnableUpdate(FALSE);
}

// ---- Bounds

CRect CFODataModel::GetMaxBoundsRect(const CFOTypedShapeObList<CFODrawShape*>& list, const int&)
{
    CRect rc(0, 0, 0, 0);
    for (POSITION pos = list.GetHeadPosition(); pos;)
        if (CFODrawShape* pShape = list.GetNext(pos))
            rc = CFODrawHelper::GetMaxRectExt(rc, Normalized(pShape->GetBoundRect()));
    return rc;
}

CRect CFODataModel::GetMaxBoundsRect(const CFODrawShapeSet& set, const int&)
{
    CRect rc(0, 0, 0, 0);
    for (long i = 0; i < set.GetCount(); ++i)
        if (CFODrawShape* pShape = ShapeAt(set, i))
            rc = CFODrawHelper::GetMaxRectExt(rc, Normalized(pShape->GetBoundRect()));
    return rc;
}

CRect CFODataModel::GetTotalSnapRect(const CFOTypedShapeObList<CFODrawShape*>& list)
{
    CRect rc(0, 0, 0, 0);
    for (POSITION pos = list.GetHeadPosition(); pos;)
        if (CFODrawShape* pShape = list.GetNext(pos))
            rc = CFODrawHelper::GetMaxRectExt(rc, CRect(pShape->GetSnapRect()));
    return rc;
}

CRect CFODataModel::GetTotalSnapRect(const CFODrawShapeSet& set)
{
    CRect rc(0, 0, 0, 0);
    for (long i = 0; i < set.GetCount(); ++i)
        if (CFODrawShape* pShape = ShapeAt(set, i))
            rc = CFODrawHelper::GetMaxRectExt(rc, CRect(pShape->GetSnapRect()));
    return rc;
}

CRect CFODataModel::GetMaxLinksRect()
{
    CRect rc(0, 0, 0, 0);
    for (long i = 0; i < m_InViewLinks.GetCount(); ++i) {
        CFODrawShape* pShape = ShapeAt(m_InViewLinks, i);
        if (!pShape || !pShape->m_bChangeMark)
            continue;
        BOOL bCounts = dynamic_cast<CFOLinkShape*>(pShape) != nullptr;
        if (!bCounts)
            if (CFODrawPortsShape* pHolder = dynamic_cast<CFODrawPortsShape*>(pShape)) {
                CFOShapeList links;
                pHolder->AddToLinks(&links);
                bCounts = !links.IsEmpty();
            }
        if (!bCounts)
            continue;
        CRect rcShape = Normalized(pShape->GetBoundRect());
        const int nBorder = pShape->CalcExtraBorder();
        rcShape.InflateRect(nBorder, nBorder);
        rc = CFODrawHelper::GetMaxRectExt(rc, rcShape);
    }
    return rc;
}

int CFODataModel::FindShapeWithIn(const CRect& rc)
{
    if (rc.IsRectEmpty())
        return FALSE;
    for (long i = 0; i < m_Shapes.GetCount(); ++i) {
        CFODrawShape* pShape = ShapeAt(m_Shapes, i);
        if (!pShape)
            continue;
        const FOPRect rcSnap = pShape->GetSnapRect();
        if (CFODrawHelper::FOPtInRect(CPoint(rcSnap.left, rcSnap.top), rc) ||
            CFODrawHelper::FOPtInRect(CPoint(rcSnap.right, rcSnap.bottom), rc))
            return TRUE;
    }
    return FALSE;
}

// ---- Collections

void CFODataModel::GetAllShapes(CFOTypedShapeObList<CFODrawShape*>& list)
{
    for (long i = 0; i < m_Shapes.GetCount(); ++i)
        if (CFODrawShape* pShape = ShapeAt(m_Shapes, i))
            list.AddTail(pShape);
}

void CFODataModel::GetAllShapesInDepth(CFOTypedShapeObList<CFODrawShape*>& list, const int& bWithComposites)
{
    for (long i = 0; i < m_Shapes.GetCount(); ++i) {
        CFODrawShape* pShape = ShapeAt(m_Shapes, i);
        if (CFOCompositeShape* pComp = dynamic_cast<CFOCompositeShape*>(pShape))
            pComp->GetAllShapesInDepth(list, bWithComposites);
        else if (pShape)
            list.AddTail(pShape);
    }
}

int CFODataModel::GetAllShapesCountInDepth()
{
    int n = 0;
    for (long i = 0; i < m_Shapes.GetCount(); ++i) {
        CFODrawShape* pShape = ShapeAt(m_Shapes, i);
        if (CFOCompositeShape* pComp = dynamic_cast<CFOCompositeShape*>(pShape))
            n += pComp->GetAllShapesCountInDepth();
        else if (CFODrawPortsShape* pHolder = dynamic_cast<CFODrawPortsShape*>(pShape))
            n += 1 + pHolder->GetPortsCount();
        else if (pShape)
            ++n;
    }
    return n;
}

void CFODataModel::GetAllUpdateShape(CFOTypedShapeObList<CFODrawShape*>& list)
{
    for (long i = 0; i < m_Shapes.GetCount(); ++i) {
        CFODrawShape* pShape = ShapeAt(m_Shapes, i);
        if (pShape && pShape->IsUpdate()) {
            list.AddTail(pShape);
            pShape->SetUpdate(FALSE);
        }
    }
}

void CFODataModel::GetAllLinkedShape(const CFOTypedShapeObList<CFODrawShape*>& listIn,
                                     CFOTypedShapeObList<CFODrawShape*>& listOut)
{
    CFOShapeList work;
    for (POSITION pos = listIn.GetHeadPosition(); pos;) {
        CFODrawShape* pShape = listIn.GetNext(pos);
        if (CFOLinkShape* pLink = dynamic_cast<CFOLinkShape*>(pShape)) {
            work.AddTailNoBackup(pLink);
            listOut.AddTailNoBackup(pLink);
        } else if (CFODrawPortsShape* pHolder = dynamic_cast<CFODrawPortsShape*>(pShape)) {
            pHolder->GetAllLinks(&work);
            for (POSITION p2 = work.GetHeadPosition(); p2;)
                listOut.AddTailNoBackup(work.GetNext(p2));
        }
    }
    for (POSITION pos = work.GetHeadPosition(); pos;) {
        CFOLinkShape* pLink = dynamic_cast<CFOLinkShape*>(work.GetNext(pos));
        if (!pLink || !pLink->FromPort() || !pLink->ToPort())
            continue;
        listOut.AddTailNoBackup(pLink->FromPort()->GetLinksList());
        listOut.AddTailNoBackup(pLink->ToPort()->GetLinksList());
        listOut.AddTailNoBackup(pLink->ToPort()->GetLayLinks());
    }
}
