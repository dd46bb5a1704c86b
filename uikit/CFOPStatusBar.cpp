#include "uikit/CFOPStatusBar.h"

#include "render/CFOPVisualProxy.h"
#include "render/FOGlobalData.h"

#include <commctrl.h>

// ---- Scope helpers

CFOPSelectObject::CFOPSelectObject(CDC* pDC, CGdiObject* pObject)
    : m_pDC(pDC), m_hOld(::SelectObject(pDC->m_hDC, pObject ? pObject->m_hObject : nullptr))
{
}

CFOPSelectObject::~CFOPSelectObject()
{
    if (m_hOld)
        ::SelectObject(m_pDC->m_hDC, m_hOld);
}

CFOPBarMemDC::CFOPBarMemDC(CDC* pDC, int l, int t, int r, int b)
    : m_pTarget(pDC), m_rect(l, t, r, b), m_hBitmap(nullptr), m_hOldBitmap(nullptr)
{
    if (!Attach(::CreateCompatibleDC(pDC->m_hDC)))
        return;
    m_hBitmap = ::CreateCompatibleBitmap(pDC->m_hDC, r > 0 ? r : 1, b > 0 ? b : 1);
    if (m_hBitmap)
        m_hOldBitmap = ::SelectObject(m_hDC, m_hBitmap);
}

CFOPBarMemDC::~CFOPBarMemDC()
{
    if (!m_hDC)
        return;
    if (m_hBitmap)
    {
        ::BitBlt(m_pTarget->m_hDC, m_rect.left, m_rect.top, m_rect.Width(), m_rect.Height(), m_hDC, m_rect.left,
                 m_rect.top, SRCCOPY);
        ::SelectObject(m_hDC, m_hOldBitmap);
        ::DeleteObject(m_hBitmap);
    }
    ::DeleteDC(Detach());
}

CFOPSelectPen::CFOPSelectPen(CDC* pDC, COLORREF colour)
    : m_pDC(pDC), m_hPen(::CreatePen(PS_SOLID, 1, colour)), m_hOld(::SelectObject(pDC->m_hDC, m_hPen))
{
}

CFOPSelectPen::~CFOPSelectPen()
{
    if (m_hOld)
        ::SelectObject(m_pDC->m_hDC, m_hOld);
    if (m_hPen)
        ::DeleteObject(m_hPen);
}

// ---- The bar

BEGIN_MESSAGE_MAP(CFOPStatusBar, CStatusBar)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_SIZE()
    ON_WM_CREATE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
END_MESSAGE_MAP()

namespace
{
const COLORREF kPaneFrame = RGB(166, 166, 166);

void DrawStatusPane(CDC* pDC, CRect rect, UINT nStyle, const CString& text)
{
    if (!(nStyle & SBPS_NOBORDERS))
        VxDraw()->GDI3dRect(pDC, &rect, kPaneFrame, kPaneFrame);
    if (nStyle & SBPS_DISABLED)
        return;
    rect.DeflateRect(2, 1);
    rect.right += 10;
    rect.bottom += 4;
    const int oldMode = pDC->SetBkMode(TRANSPARENT);
    pDC->DrawText(text, &rect, DT_SINGLELINE | DT_VCENTER);
    pDC->SetBkMode(oldMode);
}
} // namespace

BOOL CFOPStatusBar::SetIndicators(const UINT* lpIDArray, int nIDCount)
{
    if (!lpIDArray)
    {
        UpdateAllPanes(TRUE, TRUE);
        return TRUE;
    }
    if (nIDCount < 0 || !AllocElements(nIDCount, sizeof(AFX_STATUSPANE)))
        return FALSE;
    BOOL result = TRUE;
    CClientDC dc(nullptr);
    HGDIOBJ font = m_hWnd ? reinterpret_cast<HGDIOBJ>(SendMessage(WM_GETFONT, 0, 0)) : nullptr;
    HGDIOBJ oldFont = font ? ::SelectObject(dc.m_hDC, font) : nullptr;
    for (int i = 0; i < nIDCount; ++i)
    {
        AFX_STATUSPANE* pane = _GetPanePtr(i);
        pane->nID = lpIDArray[i];
        pane->nFlags |= SBPF_UPDATE;
        if (pane->nID)
        {
            CString text;
            if (!text.LoadString(pane->nID))
                text = "  ";
            SIZE size = {0, 0};
            ::GetTextExtentPoint32A(dc.m_hDC, text, text.GetLength(), &size);
            pane->cxText = size.cx;
            if (!SetPaneText(i, text, FALSE))
            {
                result = FALSE;
                break;
            }
        }
        else
        {
            pane->cxText = ::GetSystemMetrics(SM_CXSCREEN) / 4;
            if (i == 0)
                pane->nStyle |= SBPS_STRETCH | SBPS_NOBORDERS;
        }
    }
    if (oldFont)
        ::SelectObject(dc.m_hDC, oldFont);
    UpdateAllPanes(TRUE, TRUE);
    return result;
}

void CFOPStatusBar::OnPaint()
{
    CPaintDC paint(this);
    CRect client;
    GetClientRect(&client);
    CFOPBarMemDC dc(&paint, client.left, client.top, client.right, client.bottom);
    if (dc.m_hDC)
        PaintBar(&dc, client);
}

void CFOPStatusBar::PaintBar(CDC* pDC, const CRect& client)
{
    CDC& dc = *pDC;
    dc.FillSolidRect(&client, gfxData.m_clrThemeBack);
    {
        CFOPSelectObject font(&dc, &gfxData.m_fontRegular);
        const int count = GetCount();
        for (int i = 0; i < count; ++i)
        {
            CRect rect;
            GetItemRect(i, &rect);
            UINT id = 0, style = 0;
            int width = 0;
            GetPaneInfo(i, id, style, width);
            if (i == count - 1)
            {
                if (!(style & SBPS_STRETCH))
                    rect.right = rect.left + width + 3 * ::GetSystemMetrics(SM_CXEDGE);
                else
                {
                    rect.right = client.right;
                    if (GetStyle() & SBARS_SIZEGRIP)
                        rect.right -= ::GetSystemMetrics(SM_CXSMICON) + ::GetSystemMetrics(SM_CXEDGE);
                }
            }
            DrawStatusPane(&dc, rect, style, GetPaneText(i));
        }
        CWnd* parent = GetParent();
        if (parent && (parent->GetStyle() & WS_THICKFRAME) && (GetStyle() & SBARS_SIZEGRIP) && !parent->IsZoomed())
            DoDrawBar(&dc, client);
    }
}

void CFOPStatusBar::DoDrawBar(CDC* pDC, const CRect& rect)
{
    const int w = rect.Width(), h = rect.Height();
    const CPoint o = rect.TopLeft();
    auto line = [&](int x1, int y1, int x2, int y2) {
        VxDraw()->GDILine(pDC, CPoint(o.x + x1, o.y + y1), CPoint(o.x + x2, o.y + y2));
    };
    {
        CFOPSelectPen pen(pDC, ::GetSysColor(COLOR_BTNSHADOW));
        for (int k = 0; k <= 10; k += 5)
        {
            line(w - k, h - 1, w, h - 1 - k);
            line(w - k - 1, h - 1, w, h - 2 - k);
            line(w - k - 2, h - 1, w, h - 3 - k);
        }
    }
    CFOPSelectPen pen(pDC, ::GetSysColor(COLOR_BTNHIGHLIGHT));
    for (int k = 0; k <= 10; k += 5)
        line(w - k - 3, h - 1, w, h - 4 - k);
}

BOOL CFOPStatusBar::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void CFOPStatusBar::OnSize(UINT nType, int cx, int cy)
{
    CStatusBar::OnSize(nType, cx, cy);
    Invalidate(FALSE);
}

int CFOPStatusBar::OnCreate(LPCREATESTRUCT lpcs)
{
    return CControlBar::OnCreate(lpcs) == -1 ? -1 : 0;
}

void CFOPStatusBar::OnLButtonDown(UINT nFlags, CPoint point)
{
    CControlBar::OnLButtonDown(nFlags, point);
}

void CFOPStatusBar::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    CControlBar::OnLButtonDblClk(nFlags, point);
}
