#include "canvas/CFOContentView.h"

#include "canvas/FOPreviewMemDC.h"
#include "framework/CDC.h"
#include "framework/CException.h"
#include "framework/CGdiObject.h"
#include "framework/CMenu.h"
#include "geometry/FOPPoint.h"
#include "model/CFOMultiPageModel.h"
#include "model/CFOMultiPageModelManager.h"
#include "model/CFOMultiPageModelSet.h"
#include "model/CFOPBitmapCache.h"
#include "model/FOModelHints.h"
#include "render/CFOBitmap.h"
#include "render/CFODrawHelper.h"
#include "render/CFOPVisualProxy.h"
#include "render/FOGlobalData.h"
#include "resources/CanvasRes.h"
#include "ui/dialogs/CFORenameDlg.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CFOContentView, CScrollView)

CFOContentView::CFOContentView()
    : m_pManager(nullptr), m_bActive(FALSE), m_pModelList(nullptr), m_nColumns(1), m_pContextMenu(nullptr),
      m_szItem(gfxData.m_nThumbnailWidth, gfxData.m_nThumbnailHeight), m_nItemSpace(5), m_nPointSize(0),
      m_nHeight(0), m_crText(0), m_nWeight(FW_NORMAL), m_bItalic(FALSE), m_bUnderline(FALSE), m_bStrikeout(FALSE),
      m_pFont(nullptr), m_crBack(RGB(255, 254, 242)), m_rcLayout(0, 0, 0, 0), m_pBitmapCache(nullptr),
      m_bFocus(FALSE), m_nSavedDC(0)
{
    LOGFONT lf = {};
    if (gfxData.m_fontRegular.m_hObject && gfxData.m_fontRegular.GetLogFont(&lf)) {
        m_strFaceName = lf.lfFaceName;
        m_nHeight = -lf.lfHeight;
    }
}

CFOContentView::~CFOContentView()
{
    if (m_pManager)
        m_pManager->DetachObserver(this);
    delete m_pBitmapCache;
    ReleaseFontObject();
    delete m_pContextMenu;
}

// ---- Manager and pages

void CFOContentView::SetMultiPageManager(CFOMultiPageModelManager* pManager)
{
    if (!pManager)
        return;
    if (m_pManager)
        m_pManager->DetachObserver(this);
    m_pManager = pManager;
    m_pManager->AttachObserver(this);
    m_pModelList = m_pManager->GetModelList();
    InitUpdate();
}

CFOMultiPageModel* CFOContentView::PageAt(long nIndex) const
{
    if (!m_pModelList || nIndex < 0 || nIndex >= m_pModelList->GetCount())
        return nullptr;
    return dynamic_cast<CFOMultiPageModel*>(m_pModelList->GetAt(nIndex));
}

long CFOContentView::PageCount() const
{
    return m_pModelList ? m_pModelList->GetCount() : 0;
}

long CFOContentView::IndexOf(const CFOMultiPageModel* pPage) const
{
    for (long i = 0; pPage && i < PageCount(); i++)
        if (PageAt(i) == pPage)
            return i;
    return -1;
}

CFOMultiPageModel* CFOContentView::GetSelected()
{
    for (long i = 0; i < PageCount(); i++)
        if (CFOMultiPageModel* p = PageAt(i))
            if (p->IsPageItemSelectd())
                return p;
    return nullptr;
}

CFOMultiPageModel* CFOContentView::HitTest(CPoint ptDoc)
{
    for (long i = 0; i < PageCount(); i++)
        if (CFOMultiPageModel* p = PageAt(i))
            if (p->GetPageItemPosition().PtInRect(ptDoc))
                return p;
    return nullptr;
}

CFOMultiPageModel* CFOContentView::Hited(CPoint ptDoc)
{
    CFOMultiPageModel* p = HitTest(ptDoc);
    if (p)
        p->SetPageItemSelected(TRUE);
    return p;
}

CFOMultiPageModel* CFOContentView::GetNearestPage(const FOPPoint& point)
{
    CFOMultiPageModel* pBest = nullptr;
    double dBest = 0;
    for (long i = 0; i < PageCount(); i++) {
        CFOMultiPageModel* p = PageAt(i);
        if (!p)
            continue;
        const CRect rc = p->GetPageItemPosition();
        const double dx = double(point.x) - double((rc.left + rc.right) / 2);
        const double dy = double(point.y) - double((rc.top + rc.bottom) / 2);
        const double d = dx * dx + dy * dy;
        if (!pBest || d < dBest) {
            pBest = p;
            dBest = d;
        }
    }
    return pBest;
}

int CFOContentView::GetRowOfPage(int nPage) const
{
    const int nCols = std::max(m_nColumns, 1);
    return (nPage + nCols - 1) / nCols;
}

int CFOContentView::GetColOfPage(int nPage) const
{
    const int nCols = std::max(m_nColumns, 1);
    const int nCol = nPage % nCols;
    return nCol == 0 ? nCols : nCol;
}

// ---- Selection

void CFOContentView::MoveSelection(CFOMultiPageModel* pOld, CFOMultiPageModel* pNew, BOOL bDropOldThumbnail)
{
    if (!pOld || pOld == pNew) {
        pNew->SetPageItemSelected(TRUE);
        InvalRect(pNew->GetPageItemPosition());
        return;
    }
    if (bDropOldThumbnail && m_pBitmapCache)
        m_pBitmapCache->Remove(pOld);
    pNew->SetPageItemSelected(TRUE);
    InvalRect(pNew->GetPageItemPosition());
    pOld->SetPageItemSelected(FALSE);
    InvalRect(pOld->GetPageItemPosition());
}

CFOMultiPageModel* CFOContentView::SelectedItem(CPoint ptDoc)
{
    CFOMultiPageModel *pOld = nullptr, *pHit = nullptr;
    for (long i = 0; i < PageCount(); i++) {
        CFOMultiPageModel* p = PageAt(i);
        if (!p)
            continue;
        if (!pOld && p->IsPageItemSelectd())
            pOld = p;
        if (!pHit && p->GetPageItemPosition().PtInRect(ptDoc))
            pHit = p;
    }
    if (!pHit)
        return nullptr;
    MoveSelection(pOld, pHit, TRUE);
    return pHit;
}

void CFOContentView::SelectedPage(const int& nPageId)
{
    CFOMultiPageModel *pOld = nullptr, *pHit = nullptr;
    for (long i = 0; i < PageCount(); i++) {
        CFOMultiPageModel* p = PageAt(i);
        if (!p)
            continue;
        if (!pOld && p->IsPageItemSelectd())
            pOld = p;
        if (!pHit && p->GetPageItemNumber() == nPageId)
            pHit = p;
    }
    if (pHit)
        MoveSelection(pOld, pHit, TRUE);
}

// ---- Layout

CSize CFOContentView::MeasureText(const CString& strText)
{
    if (!m_hWnd)
        return CSize(0, 4);
    CClientDC dc(this);
    if (!dc.GetSafeHdc())
        return CSize(20, 24);
    CFont* pOld = dc.SelectObject(GetFont(&dc));
    CSize size = dc.GetTextExtent(strText);
    if (pOld)
        dc.SelectObject(pOld);
    size.cy += 4;
    return size;
}

int CFOContentView::GetStartPos()
{
    if (PageCount() == 0)
        return 0;
    const int W = m_szItem.cx, S = m_nItemSpace;
    CRect rcClient(0, 0, 0, 0);
    if (m_hWnd)
        GetClientRect(&rcClient);
    const int nUsable = std::max(int(rcClient.Width()), W + 5);
    m_nColumns = S + W > 0 ? std::max(nUsable / (S + W), 1) : 1;
    int nRest = nUsable - m_nColumns * (S + W);
    if (nRest < 0)
        nRest = 20;
    return nRest / 2;
}

void CFOContentView::CalcItemPosition()
{
    CRect rc(0, 0, 0, 0);
    if (m_hWnd)
        GetClientRect(&rc);
    rc.right -= ::GetSystemMetrics(SM_CXHSCROLL);
    m_rcLayout = rc;
    const int nStart = GetStartPos();
    const int W = m_szItem.cx, S = m_nItemSpace;
    const int Hi = m_szItem.cy + 2 * MeasureText("X").cx;
    const int nCols = std::max(m_nColumns, 1);
    for (long i = 0; i < PageCount(); i++) {
        CFOMultiPageModel* p = PageAt(i);
        if (!p)
            continue;
        const int nCol = int(i % nCols), nRow = int(i / nCols);
        const int left = nStart + nCol * (W + S), top = nRow * Hi + S + 5;
        p->SetPageItemPosition(CRect(left, top, left + W, top + Hi));
    }
}

void CFOContentView::SetupScrollBar()
{
    if (!m_hWnd)
        return;
    const int nCols = std::max(m_nColumns, 1);
    const int nRows = int((PageCount() + nCols - 1) / nCols);
    const CSize total(m_szItem.cx, (m_szItem.cy + 2 * MeasureText("X").cx) * nRows + m_nItemSpace + 10);
    const CSize step(m_szItem.cx, m_szItem.cy);
    SetScrollSizes(MM_TEXT, total, step, step);
}

void CFOContentView::InitUpdate()
{
    CalcItemPosition();
    SetupScrollBar();
}

void CFOContentView::OnInitialUpdate()
{
    CScrollView::OnInitialUpdate();
    InitUpdate();
}

// ---- Coordinates and invalidation

void CFOContentView::ClientToDoc(CPoint& pt)
{
    if (!m_hWnd)
        return;
    CClientDC dc(this);
    OnPrepareDC(&dc, nullptr);
    dc.DPtoLP(&pt);
}

void CFOContentView::ClientToDoc(CRect& rc)
{
    if (!m_hWnd)
        return;
    CClientDC dc(this);
    OnPrepareDC(&dc, nullptr);
    dc.DPtoLP(&rc);
}

void CFOContentView::DocToClient(CPoint& pt)
{
    if (!m_hWnd)
        return;
    CClientDC dc(this);
    OnPrepareDC(&dc, nullptr);
    dc.LPtoDP(&pt);
}

void CFOContentView::DocToClient(CRect& rc)
{
    if (!m_hWnd)
        return;
    CClientDC dc(this);
    OnPrepareDC(&dc, nullptr);
    dc.LPtoDP(&rc);
    rc.NormalizeRect();
}

void CFOContentView::InvalRect(CRect rcDoc)
{
    if (!m_hWnd)
        return;
    DocToClient(rcDoc);
    rcDoc.InflateRect(3, 3);
    InvalidateRect(&rcDoc, TRUE);
}

void CFOContentView::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo)
{
    CScrollView::OnPrepareDC(pDC, pInfo);
}

// ---- Thumbnails

void CFOContentView::AddToCache(CFOMultiPageModel* pPage, CFOBitmap& bmp)
{
    if (!m_pBitmapCache)
        m_pBitmapCache = new CFOPBitmapCache(FO_PAGE_THUMBNAIL_CACHE_BYTES);
    m_pBitmapCache->Add(pPage, bmp);
}

CFOBitmap* CFOContentView::GetFromCache(CFOMultiPageModel* pPage)
{
    return m_pBitmapCache ? m_pBitmapCache->Get(pPage) : nullptr;
}

void CFOContentView::UpdateAllPages()
{
    delete m_pBitmapCache;
    m_pBitmapCache = nullptr;
    if (m_hWnd)
        Invalidate(FALSE);
}

// ---- Fonts

void CFOContentView::ReleaseFontObject()
{
    delete m_pFont;
    m_pFont = nullptr;
}

int CFOContentView::GetLogPoint(const int& nPointSize, CDC* pDC)
{
    return CFODrawHelper::GetLogPoint(nPointSize, pDC, 1);
}

int CFOContentView::GetPointFromLog(const int& nLogHeight, CDC* pDC)
{
    return CFODrawHelper::GetPointFromLog(nLogHeight, pDC, 1);
}

void CFOContentView::SetFaceName(LPCTSTR lpszFaceName)
{
    if (!lpszFaceName)
        return;
    m_strFaceName = lpszFaceName;
    ReleaseFontObject();
}

void CFOContentView::SetPointSize(const int& nPointSize, CDC* pDC)
{
    if (nPointSize < 2)
        return;
    m_nPointSize = nPointSize;
    m_nHeight = GetLogPoint(nPointSize, pDC);
    ReleaseFontObject();
}

void CFOContentView::SetHeight(const int& nHeight, CDC* pDC)
{
    m_nHeight = nHeight;
    m_nPointSize = GetPointFromLog(nHeight, pDC);
    ReleaseFontObject();
}

void CFOContentView::SetFontColor(const COLORREF& cr)
{
    m_crText = cr;
    ReleaseFontObject();
}

void CFOContentView::SetWeight(const int& nWeight)
{
    if (nWeight < 0 || nWeight > 1000)
        return;
    m_nWeight = nWeight;
    ReleaseFontObject();
}

void CFOContentView::SetItalic(const BOOL& b)
{
    m_bItalic = b;
    ReleaseFontObject();
}

void CFOContentView::SetUnderline(const BOOL& b)
{
    m_bUnderline = b;
    ReleaseFontObject();
}

void CFOContentView::SetStrikeout(const BOOL& b)
{
    m_bStrikeout = b;
    ReleaseFontObject();
}

CFont* CFOContentView::CreateFontA(CDC* pDC)
{
    const int nHeight = m_nHeight >= 1 ? m_nHeight : GetLogPoint(m_nPointSize, pDC);
    CFont* pFont = new CFont;
    if (!pFont->CreateFont(-nHeight, 0, 0, 0, m_nWeight, BYTE(m_bItalic), BYTE(m_bUnderline), BYTE(m_bStrikeout),
                           DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                           DEFAULT_PITCH | FF_DONTCARE, m_strFaceName)) {
        delete pFont;
        return nullptr;
    }
    return pFont;
}

CFont* CFOContentView::GetFont(CDC* pDC)
{
    if (!m_pFont)
        m_pFont = CreateFontA(pDC);
    return m_pFont;
}

void CFOContentView::PrepareDC(CDC* pDC)
{
    if (!pDC)
        return;
    m_nSavedDC = pDC->SaveDC();
    pDC->SetBkMode(TRANSPARENT);
    if (CFont* pFont = GetFont(pDC))
        pDC->SelectObject(pFont);
    pDC->SetTextColor(m_crText);
}

void CFOContentView::ClearDC(CDC* pDC)
{
    if (pDC)
        pDC->RestoreDC(m_nSavedDC ? m_nSavedDC : -1);
    m_nSavedDC = 0;
    ReleaseFontObject();
}

int CFOContentView::CreateTempDC(CDC* pDC, CDC*& out, const CRect& rc)
{
    try {
        out = new CFOBoxMemDC(pDC, rc);
        return 1;
    } catch (CResourceException* e) {
        e->Delete();
        out = pDC;
        return 0;
    }
}

// ---- Drawing

void CFOContentView::OnDraw(CDC*) {}

void CFOContentView::DoDraw(CDC* pDC)
{
    if (!pDC)
        return;
    CRect rcClip;
    pDC->GetClipBox(&rcClip);
    rcClip.InflateRect(1, 1);
    if (pDC->IsPrinting()) {
        OnDrawItems(pDC, rcClip);
        return;
    }
    CRect rcDev = rcClip;
    pDC->LPtoDP(&rcDev);
    rcDev.NormalizeRect();
    CDC dcMem;
    CBitmap bmp;
    if (rcDev.IsRectEmpty() || !dcMem.CreateCompatibleDC(pDC) ||
        !bmp.CreateCompatibleBitmap(pDC, rcDev.Width(), rcDev.Height())) {
        OnDrawItems(pDC, rcClip);
        return;
    }
    CBitmap* pOldBmp = dcMem.SelectObject(&bmp);
    OnPrepareDC(&dcMem, nullptr);
    dcMem.OffsetViewportOrg(-rcDev.left, -rcDev.top);
    dcMem.SetBrushOrg(rcDev.left % 8, rcDev.top % 8);
    {
        CBrush white;
        white.CreateSolidBrush(0xFFFFFF);
        dcMem.FillRect(&rcClip, &white);
    }
    dcMem.IntersectClipRect(&rcClip);
    OnDrawItems(&dcMem, rcClip);
    dcMem.SelectClipRgn(nullptr);
    pDC->BitBlt(rcClip.left, rcClip.top, rcClip.Width(), rcClip.Height(), &dcMem, rcClip.left, rcClip.top, SRCCOPY);
    dcMem.SelectObject(pOldBmp);
}

void CFOContentView::OnDrawItems(CDC* pDC, const CRect& rcClip)
{
    if (!pDC)
        return;
    PrepareDC(pDC);
    VxDraw()->AttachDC(pDC);
    const int bFocus = m_bFocus;
    for (long i = 0; i < PageCount(); i++) {
        CFOMultiPageModel* p = PageAt(i);
        if (!p)
            continue;
        CRect R = p->GetPageItemPosition();
        R.InflateRect(2, 2);
        if (pDC->IsPrinting()) {
            p->DrawItem(pDC, int(i) + 1, bFocus);
            continue;
        }
        CRect rcMeet;
        if (!rcMeet.IntersectRect(&R, &rcClip))
            continue;
        const int cx = R.Width() - 20, cy = gfxData.m_nThumbnailHeight - 16;
        CFOBitmap* pThumb = GetFromCache(p);
        if (!pThumb && cx > 0 && cy > 0) {
            CBitmap bmp;
            p->GetBitmap(bmp, cx, cy, 0xFFFFFF);
            CFOBitmap dib;
            if (bmp.m_hObject && dib.MakeNewBitmap(pDC, &bmp)) {
                AddToCache(p, dib);
                pThumb = GetFromCache(p);
            }
        }
        if (pThumb)
            pThumb->Stretch(pDC, R.left + 10, R.top + 10, cx, cy, 0, 0, pThumb->GetWidth(), pThumb->GetHeight(),
                            SRCCOPY);
        p->DrawItem(pDC, int(i) + 1, bFocus);
    }
    VxDraw()->ReleaseC();
    ClearDC(pDC);
}

BOOL CFOContentView::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

// ---- Notifications

void CFOContentView::OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView)
{
    CScrollView::OnActivateView(bActivate, pActivateView, pDeactiveView);
    if (bActivate != m_bActive) {
        m_bActive = bActivate;
        if (m_hWnd)
            Invalidate(TRUE);
    }
}

void CFOContentView::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint)
{
    CScrollView::OnUpdate(pSender, lHint, pHint);
}

BOOL CFOContentView::UpdateObserver(CObject*, LONG lHint, CObject* pHint)
{
    switch (lHint) {
    case FOP_HINT_PAGES_CLOSING:
        if (m_pManager)
            m_pManager->DetachObserver(this);
        m_pManager = nullptr;
        m_pModelList = nullptr;
        CalcItemPosition();
        if (m_hWnd)
            Invalidate(FALSE);
        break;
    case FOP_HINT_PAGE_CHANGED:
        if (CFOMultiPageModel* pSel = GetSelected()) {
            if (m_pBitmapCache)
                m_pBitmapCache->Remove(pSel);
            InvalRect(pSel->GetPageItemPosition());
        }
        break;
    default:
        OnUpdate(nullptr, lHint, pHint);
        break;
    }
    return TRUE;
}
