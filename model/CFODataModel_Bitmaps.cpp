// The model drawn into off-screen bitmaps: the page as a cache image, the
// page scaled for previews, a set of shapes scaled into a box, and the
// page for the pan window. Also the search of a link index over nested
// shapes.
#include "model/CFODataModel.h"

#include "framework/CDC.h"
#include "framework/CGdiObject.h"
#include "render/CFODrawHelper.h"
#include "render/CFOPVisualProxy.h"
#include "render/FOGlobalData.h"
#include "shapes/composite/CFOCompositeShape.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/ports/CFODrawPortsShape.h"

namespace {

// A 24-bit DIB section of the screen, owned by bmp.
BOOL MakeScreenBitmap(CBitmap& bmp, CDC* pScreen, int cx, int cy)
{
    bmp.DeleteObject();
    HBITMAP h = CFODrawHelper::CreateVirDevBitmap(pScreen, cx, cy, 0);
    return h && bmp.Attach(h);
}

// Grid, margin and page border off while a bitmap is drawn, and back.
class DrawingSwitches
{
public:
    DrawingSwitches(CFODataModel& model, BOOL& bBorder) : m_model(model), m_bBorder(bBorder)
    {
        m_bGrid = model.IsGrid();
        m_bMargin = model.HasMargin();
        m_bBorderOld = bBorder;
        model.ShowGrid(FALSE);
        model.ShowMargin(FALSE);
        bBorder = FALSE;
    }
    void Restore()
    {
        m_model.ShowGrid(m_bGrid);
        m_model.ShowMargin(m_bMargin);
        m_bBorder = m_bBorderOld;
    }

private:
    CFODataModel& m_model;
    BOOL& m_bBorder;
    BOOL m_bGrid, m_bMargin, m_bBorderOld;
};

} // namespace

void CFODataModel::GetCacheBitmap(CBitmap& bmp)
{
    const FOPRect rcPage = GetPagePosition();
    const int w = int(rcPage.right - rcPage.left), h = int(rcPage.bottom - rcPage.top);
    if (w <= 0 || h <= 0)
        return;
    CWindowDC dcScreen(nullptr);
    CDC dc;
    if (!dc.CreateCompatibleDC(&dcScreen) || !MakeScreenBitmap(bmp, &dcScreen, w, h))
        return;
    CBitmap* pOld = dc.SelectObject(&bmp);
    const int nSaved = dc.SaveDC();
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowOrg(0, 0);
    dc.SetViewportOrg(0, 0);
    dc.SetWindowExt(w, h);
    dc.SetViewportExt(w, h);

    DrawingSwitches sw(*this, m_bBorderShow);
    const CRect rcDraw(0, 0, w, h);
    m_rcInvalid = FOPRect(rcDraw);
    const BOOL bSmooth = gfxData.m_bSmoothDraw;
    const int bRoute = gfxData.m_bLinkRoute;
    gfxData.m_bSmoothDraw = FALSE;
    DoGenInViewLinks(m_rcInvalid);
    OnDrawBack(&dc, rcDraw);
    OnDrawShapeNormal(&dc);
    sw.Restore();
    gfxData.m_bSmoothDraw = bSmooth;
    gfxData.m_bLinkRoute = bRoute;

    dc.RestoreDC(nSaved);
    dc.SelectObject(pOld);
}

void CFODataModel::GetBitmap(CBitmap& bmp, int cx, int cy, COLORREF crBack)
{
    if (cx <= 0 || cy <= 0)
        return;
    const FOPRect rcPage = GetPagePosition();
    const int w = int(rcPage.right - rcPage.left), h = int(rcPage.bottom - rcPage.top);
    CWindowDC dcScreen(nullptr);
    CDC dcPage;
    CBitmap bmpPage;
    if (!dcPage.CreateCompatibleDC(&dcScreen) || !MakeScreenBitmap(bmpPage, &dcScreen, cx, cy))
        return;
    CBitmap* pOldPage = dcPage.SelectObject(&bmpPage);
    const int nSaved = dcPage.SaveDC();
    dcPage.SetMapMode(MM_ANISOTROPIC);
    dcPage.SetWindowOrg(0, 0);
    dcPage.SetViewportOrg(0, 0);
    dcPage.SetViewportExt(cx, cy);
    dcPage.SetWindowExt(w + 10, h + 10);

    DrawingSwitches sw(*this, m_bBorderShow);
    const BOOL bPorts = IsPortShow();
    ShowPort(FALSE);
    const CRect rcDraw(0, 0, w + 10, h + 10);
    m_rcInvalid = FOPRect(rcDraw);
    const int bRoute = gfxData.m_bLinkRoute;
    gfxData.m_bLinkRoute = FALSE;
    DoGenInViewLinks(m_rcInvalid);
    OnDrawBack(&dcPage, rcDraw);
    OnDrawShapeNormal(&dcPage);
    sw.Restore();
    ShowPort(bPorts);
    dcPage.RestoreDC(nSaved);

    CDC dc;
    if (dc.CreateCompatibleDC(&dcScreen) && MakeScreenBitmap(bmp, &dcScreen, cx, cy)) {
        CBitmap* pOld = dc.SelectObject(&bmp);
        CBrush brush;
        brush.CreateSolidBrush(crBack);
        RECT rc = {0, 0, cx, cy};
        VxDraw()->GDIFillRect(&dc, &rc, &brush);
        dc.StretchBlt(0, 0, cx, cy, &dcPage, 0, 0, cx, cy, SRCCOPY);
        dc.SelectObject(pOld);
    }
    gfxData.m_bLinkRoute = bRoute;
    dcPage.SelectObject(pOldPage);
}

void CFODataModel::GetBitmapOfShapes(CFODrawShapeSet* pShapes, CBitmap& bmp, int nMaxWidth, int nMaxHeight,
                                     COLORREF crBack)
{
    if (!pShapes || pShapes->GetCount() == 0)
        return;
    const CRect r = GetTotalSnapRect(*pShapes);
    const int w = int(r.right + 1 - r.left), h = int(r.bottom + 1 - r.top);
    if (w <= 0 || h <= 0)
        return;
    const double dx = double(nMaxWidth) / w, dy = double(nMaxHeight) / h;
    const double dScale = dx < dy ? dx : dy;
    const int cx = int(w * dScale), cy = int(h * dScale);
    if (cx <= 0 || cy <= 0)
        return;

    CWindowDC dcScreen(nullptr);
    CDC dc;
    if (!dc.CreateCompatibleDC(&dcScreen) || !MakeScreenBitmap(bmp, &dcScreen, cx, cy))
        return;
    CBitmap* pOld = dc.SelectObject(&bmp);
    CBrush brush;
    brush.CreateSolidBrush(crBack);
    RECT rcFill = {0, 0, cx, cy};
    VxDraw()->GDIFillRect(&dc, &rcFill, &brush);

    const int nSaved = dc.SaveDC();
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowOrg(r.left, r.top);
    dc.SetWindowExt(10000, 10000);
    dc.SetViewportExt(int(dScale * 10000), int(dScale * 10000));
    const BOOL bShadow = gfxData.m_bDrawShadow;
    gfxData.m_bDrawShadow = FALSE;
    for (long i = 0; i < pShapes->GetCount(); i++)
        if (CFODrawShape* p = dynamic_cast<CFODrawShape*>(pShapes->GetAt(i)))
            p->OnDraw(&dc);
    gfxData.m_bDrawShadow = bShadow;
    dc.RestoreDC(nSaved);
    dc.SetPixel(0, 0, crBack);
    dc.SelectObject(pOld);
}

void CFODataModel::OnDrawPanWndObjects(CDC* pDC)
{
    if (!pDC)
        return;
    const BOOL bSmooth = gfxData.m_bSmoothDraw;
    gfxData.m_bSmoothDraw = FALSE;
    gfxData.m_bDrawShadow = FALSE;
    const FOPRect rcPage = GetPagePosition();
    if (rcPage.right > rcPage.left && rcPage.bottom > rcPage.top) {
        const BOOL bPorts = IsPortShow();
        ShowPort(FALSE);
        VxDraw()->AttachDC(pDC);
        OnDrawPanShape(pDC, CRect(rcPage.left, rcPage.top, rcPage.right, rcPage.bottom));
        ShowPort(bPorts);
        VxDraw()->ReleaseC();
    }
    gfxData.m_bDrawShadow = TRUE;
    gfxData.m_bSmoothDraw = bSmooth;
}

CFODrawShape* CFODataModel::fopFindInHelper(CFOCompositeShape* pComp, const int& nIndex)
{
    if (!pComp)
        return nullptr;
    if (pComp->GetIndexForLink() == nIndex)
        return pComp;
    CFOShapeList* pList = pComp->GetCompList();
    for (POSITION pos = pList->GetHeadPosition(); pos;) {
        CFODrawShape* p = pList->GetNext(pos);
        if (CFOCompositeShape* pNested = dynamic_cast<CFOCompositeShape*>(p)) {
            if (CFODrawShape* pFound = fopFindInHelper(pNested, nIndex))
                return pFound;
        } else if (CFODrawPortsShape* pPorts = dynamic_cast<CFODrawPortsShape*>(p)) {
            if (pPorts->GetIndexForLink() == nIndex)
                return pPorts;
        }
    }
    return nullptr;
}

CFODrawShape* CFODataModel::fopFindIn(const FOPContainer& shapes, const int& nIndex)
{
    for (long i = 0; i < shapes.Count(); i++) {
        CFODrawShape* p = static_cast<CFODrawShape*>(shapes.GetAt(i));
        if (!p)
            continue;
        if (CFOCompositeShape* pComp = dynamic_cast<CFOCompositeShape*>(p)) {
            if (CFODrawShape* pFound = fopFindInHelper(pComp, nIndex))
                return pFound;
        } else if (CFODrawPortsShape* pPorts = dynamic_cast<CFODrawPortsShape*>(p)) {
            if (pPorts->GetIndexForLink() == nIndex)
                return pPorts;
        }
    }
    return nullptr;
}
