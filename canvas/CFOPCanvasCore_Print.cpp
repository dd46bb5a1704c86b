#include "canvas/CFOPCanvasCore.h"

#include "framework/CDC.h"
#include "framework/CGdiObject.h"
#include "framework/CPreviewDC.h"
#include "framework/CPrintDialog.h"
#include "framework/CPrintInfo.h"
#include "model/CFODataModel.h"
#include "model/CFOFormProperties.h"
#include "render/CFODrawHelper.h"
#include "render/CFOPVisualProxy.h"
#include "render/FOGlobalData.h"
#include "shapes/back/CFOBackShape.h"

namespace {

// The grid of pages of size (w, h) over the canvas size.
void PageGrid(const CSize& canvas, long w, long h, int& cols, int& rows)
{
    cols = w > 0 ? int((canvas.cx + w - 1) / w) : 0;
    rows = h > 0 ? int((canvas.cy + h - 1) / h) : 0;
    if (cols < 0)
        cols = 0;
    if (rows < 0)
        rows = 0;
}

void FillWhite(CDC* pDC, const CRect& rc)
{
    CBrush brush;
    brush.CreateSolidBrush(0xFFFFFF);
    RECT r = rc;
    VxDraw()->GDIFillRect(pDC, &r, &brush);
}

} // namespace

static CRect TileRect(CFOPCanvasCore& c, int n, long w, long h)
{
    return c.GetModelPrintPosition(c.GetCurrentModel(), n, w, h);
}

CRect CFOPCanvasCore::GetModelPrintPosition(CFODataModel* pModel, int n, long w, long h)
{
    if (n < 1 || w <= 0 || h <= 0 || !pModel)
        return CRect(0, 0, 0, 0);
    int cols, rows;
    PageGrid(pModel->GetCanvasSize(), w, h, cols, rows);
    const int row = cols ? (n - 1) / cols : 0, col = cols ? (n - 1) % cols : 0;
    CPoint o = GetVirtualOrigin();
    const int d = GetCanvasAxisDirection();
    if (d == -1)
        o.y += GetVirtualSize().cy;
    return CRect(o.x + col * w, o.y + d * row * h, o.x + (col + 1) * w, o.y + d * (row + 1) * h);
}

int CFOPCanvasCore::GetTotalPrintPages()
{
    const CRect rc = m_pCurrentModel->GetPrintPosition();
    int cols, rows;
    PageGrid(m_pCurrentModel->GetCanvasSize(), rc.Width(), rc.Height(), cols, rows);
    return cols * rows;
}

CRect CFOPCanvasCore::GetCurrentPrintPosition(const int& nPage)
{
    const CRect rc = m_pCurrentModel->GetPrintPosition();
    return TileRect(*this, nPage, rc.Width(), rc.Height());
}

CRect CFOPCanvasCore::GetCurrentPartBitmapPosition(const int& nIndex, const FOPSize& size)
{
    return TileRect(*this, nIndex, size.cx, size.cy);
}

int CFOPCanvasCore::GetTotalPartBitmap()
{
    int cols, rows;
    PageGrid(m_pCurrentModel->GetCanvasSize(), m_szPartBitmap.cx, m_szPartBitmap.cy, cols, rows);
    return cols * rows;
}

static BOOL TileBlank(CFODataModel* pModel, CRect rc)
{
    if (pModel->IsEmpty())
        return TRUE;
    rc.NormalizeRect();
    return !FOPRect(rc).IsIntersection(pModel->GetAllObjBoundRect());
}

BOOL CFOPCanvasCore::IsPrintPageBlank(const int& nPage)
{
    return TileBlank(m_pCurrentModel, GetCurrentPrintPosition(nPage));
}

BOOL CFOPCanvasCore::IsPartBitmapPageBlank(const int& nIndex, const FOPSize& size)
{
    return TileBlank(m_pCurrentModel, GetCurrentPartBitmapPosition(nIndex, size));
}

int CFOPCanvasCore::GetLastPrintPage()
{
    if (!m_pCurrentModel)
        return 0;
    const int nPages = GetTotalPrintPages();
    if (m_pCurrentModel->IsFormMode()) {
        if (m_pCurrentModel->IsFormFreeSize())
            return nPages;
        int nLast = 1;
        for (int n = 1; n <= nPages; n++) {
            CRect rc = GetCurrentPrintPosition(n);
            rc.NormalizeRect();
            if (m_pCurrentModel->FindShapeWithIn(rc))
                nLast = n;
        }
        return nLast;
    }
    int nLast = 0;
    for (int n = 1; n <= nPages; n++)
        if (!IsPrintPageBlank(n))
            nLast = n;
    return nLast;
}

BOOL CFOPCanvasCore::OnFOPPreparePrinting(CPrintInfo* pInfo)
{
    if (!pInfo || !m_pCurrentModel)
        return FALSE;
    m_pCurrentModel->SetActiveObserver(this);
    if (pInfo->GetMinPage() > pInfo->GetMaxPage())
        pInfo->SetMaxPage(pInfo->GetMinPage());
    ComputePrintPosition();
    const int nPages = GetLastPrintPage();
    m_pCurrentModel->SetTotalPrintPages(nPages);
    pInfo->SetMaxPage(UINT(nPages));
    UpdatePrinterMeasure();
    m_pCurrentModel->UpdatePrinter();
    if (m_pCurrentModel->ValidatePrinter() != 1)
        m_pCurrentModel->SetModifiedFlag(TRUE);
    if (pInfo->m_pPD) {
        m_pCurrentModel->GetPrintDlg(pInfo->m_pPD->m_pd);
        if (!pInfo->m_pPD->m_pd.hDC)
            pInfo->m_pPD->m_pd.hDC = m_pCurrentModel->CreatePrinterDC();
    }
    return TRUE;
}

void CFOPCanvasCore::OnFOPBeginPrinting(CDC* pDC, CPrintInfo* pInfo)
{
    const BOOL bLock = LockUpdate(TRUE);
    FinishAllBox(0, CPoint(0, 0));
    EndDrag(TRUE);
    LockUpdate(bLock);
    SetPrinting(TRUE);
    if (pInfo)
        m_rcPrintDraw = pInfo->m_rectDraw;
    gfxData.FreeObjectCache();
}

void CFOPCanvasCore::OnFOPPrint(CDC* pDC, CPrintInfo* pInfo)
{
    if (!pDC || !pInfo || !m_pCurrentModel)
        return;
    if (pInfo->m_bPreview) {
        const int nSaved = pDC->SaveDC();
        pDC->SetViewportOrg(0, 0);
        pDC->SetWindowOrg(0, 0);
        DrawPrinterPaperMargins(pDC);
        pDC->RestoreDC(nSaved);
    }
    m_rcPrintDraw = pInfo->m_rectDraw;
    CRect rc = GetCurrentPrintPosition(int(pInfo->m_nCurPage));
    rc.NormalizeRect();
    DoDrawPrintObjects(pDC, rc);
    DoDrawPrintHeaderAndFooter(pDC, pInfo);
}

void CFOPCanvasCore::OnFOPEndPrinting(CDC* pDC, CPrintInfo* pInfo)
{
    SetPrinting(FALSE);
    if (m_pCurrentModel) {
        m_pCurrentModel->SetActiveObserver(this);
        m_pCurrentModel->ResetAppPrinter();
    }
}

// One pass over the model inside rcClip: background, shapes, tab order.
static void DrawPrintPass(CFOPCanvasCore& c, CFODataModel* pModel, CDC* pDC, const CRect& rcClip)
{
    pModel->OnDrawBack(pDC, rcClip);
    pModel->OnPrintShape(pDC, rcClip);
    if (c.m_bTabOrderMode)
        pModel->OnDrawTabOrder(pDC, rcClip);
}

void CFOPCanvasCore::DoDrawPrintObjects(CDC* pDC, const CRect& rcClip)
{
    DoDrawModelPrintObjects(pDC, m_pCurrentModel, rcClip);
}

void CFOPCanvasCore::DoDrawModelPrintObjects(CDC* pDC, CFODataModel* pModel, const CRect& rcClip)
{
    if (!pDC || !pModel)
        return;
    const BOOL bUpward = m_nAxisDirection == -1;
    if (bUpward)
        gfxData.m_bMirroredAxis = TRUE;
    const FOPRect page = pModel->GetPagePosition();
    const long w = page.right - page.left, h = page.bottom - page.top;
    const long gap = gfxData.m_nPrintBorderSpace;
    int cols = 1, rows = 1;
    if (w > 0 && h > 0 && rcClip.Width() >= w && rcClip.Height() >= h) {
        cols = int(rcClip.Width() / w);
        rows = int(rcClip.Height() / h);
        if (cols > 1)
            cols = int(rcClip.Width() / (w + gap));
        if (rows > 1)
            rows = int(rcClip.Height() / (h + gap));
    }
    const BOOL bCopies = (cols > 1 || rows > 1) && gfxData.m_bPrintMultiCopies;

    CRect rcDev = rcClip;
    pDC->LPtoDP(&rcDev);
    rcDev.NormalizeRect();
    CRgn rgn;
    rgn.CreateRectRgnIndirect(&rcDev);
    pDC->SelectClipRgn(&rgn);
    FillWhite(pDC, rcClip);

    pModel->SelectForm(m_listSelectShapes.IsEmpty());
    pModel->m_rcInvalid = FOPRect(rcClip);
    pModel->EnableUpdate(FALSE);
    pModel->DoGenInViewLinks(FOPRect(rcClip));
    VxDraw()->Create(1);
    if (!bCopies) {
        DrawPrintPass(*this, pModel, pDC, rcClip);
    } else {
        const int ox = CFODrawHelper::RoundValue((rcClip.Width() - (w + gap) * cols) * 0.5);
        const int oy = CFODrawHelper::RoundValue((rcClip.Height() - (h + gap) * rows) * 0.5);
        const CPoint start(ox > 0 ? ox : 0, oy > 0 ? oy : 0);
        const CPoint before = CPoint(page.left, page.top);
        if (start != CPoint(0, 0))
            pModel->OffsetCanvas(start);
        for (int col = 0; col < cols; col++) {
            for (int row = 0; row < rows; row++) {
                if (row > 0)
                    pModel->OffsetCanvas(CPoint(0, h + gap));
                DrawPrintPass(*this, pModel, pDC, rcClip);
            }
            pModel->OffsetCanvas(CPoint(w + gap, -(h + gap) * (rows - 1)));
        }
        // Back to where the content stood before the pass.
        const FOPRect now = pModel->GetPagePosition();
        pModel->OffsetCanvas(CPoint(before.x - now.left, before.y - now.top));
    }
    pModel->DoClearInViewLinks();
    pDC->SelectClipRgn(nullptr);
    if (bUpward)
        gfxData.m_bMirroredAxis = FALSE;
}

void CFOPCanvasCore::OnFOPDrawPartBitmap(CDC* pDC)
{
    m_rcPrintDraw = GetCurrentPartBitmapPosition(m_nCurPartBitmap, FOPSize(m_szPartBitmap.cx, m_szPartBitmap.cy));
    DoDrawPrintObjects(pDC, m_rcPrintDraw);
}

void CFOPCanvasCore::OnNewDrawPartBitmap(CDC* pDC, const FOPRect& rc)
{
    m_rcPrintDraw = CRect(rc);
    DoDrawPrintObjects(pDC, m_rcPrintDraw);
}

void CFOPCanvasCore::DoDrawPageBack(CDC* pDC, const CRect& rc)
{
    if (!pDC)
        return;
    COLORREF cr = 0xFFFFFF;
    if (!pDC->IsPrinting() && m_pCurrentModel)
        if (CFOFormProperties* pForm = m_pCurrentModel->GetDefaultProperty())
            cr = pForm->GetPageBkColor();
    CBrush brush;
    brush.CreateSolidBrush(cr);
    RECT r = rc;
    VxDraw()->GDIFillRect(pDC, &r, &brush);
}

void CFOPCanvasCore::DoDrawBackGround(CDC* pDC, CRect& rc)
{
    DoDrawPageBack(pDC, rc);
    if (!m_pCurrentModel)
        return;
    m_pCurrentModel->SelectForm(m_listSelectShapes.IsEmpty());
    if (!m_pCurrentModel->IsSimpleBack()) {
        m_pCurrentModel->OnDrawBack(pDC, rc);
        return;
    }
    if (CFOBackShape* pBack = m_pCurrentModel->GetBackDrawComp()) {
        if (pBack->GetModel() != m_pCurrentModel)
            pBack->SetModel(m_pCurrentModel);
        pBack->OnDrawSimple(pDC, rc);
    }
}

CRect CFOPCanvasCore::ChangeRect(CRect rc)
{
    rc.OffsetRect(150, 150);
    return CRect(2 * rc.left, -2 * rc.top, 2 * rc.right, -2 * rc.bottom);
}

CRect CFOPCanvasCore::GetPrinterMargin()
{
    if (!m_pCurrentModel)
        return CRect(0, 0, 0, 0);
    const CRect rcModel = m_pCurrentModel->GetPrinterMargin();
    const int nMode = m_pCurrentModel->GetUnit() == 4 ? MM_HIENGLISH : MM_HIMETRIC;
    int l = rcModel.left, t = rcModel.top, r = rcModel.right, b = rcModel.bottom;
    FOLPtoMapLP(nMode, l, t);
    FOLPtoMapLP(nMode, r, b);
    float fx = 1.0f, fy = 1.0f;
    if (CFOFormProperties* pForm = m_pCurrentModel->GetDefaultProperty()) {
        fx = pForm->GetPrintXScale();
        fy = pForm->GetPrintYScale();
    }
    return CRect(int(l * fx), int(t * fy), r, b);
}

void CFOPCanvasCore::AdjustClipRectOfPrintPreview(CDC& dc, CRect& rc)
{
    // Printer device points become screen points from the screen
    // context's viewport origin; the clip region wants them absolute.
    if (const CPreviewDC* pPreview = dynamic_cast<const CPreviewDC*>(&dc)) {
        CPoint tl = rc.TopLeft(), br = rc.BottomRight();
        pPreview->PrinterDPtoScreenDP(&tl);
        pPreview->PrinterDPtoScreenDP(&br);
        rc.SetRect(tl.x, tl.y, br.x, br.y);
    }
    POINT org = {0, 0};
    if (dc.m_hDC)
        ::GetViewportOrgEx(dc.m_hDC, &org);
    rc.OffsetRect(org.x, org.y);
}
