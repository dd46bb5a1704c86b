// Splitter drags of the dock bar: the cursor over a splitter, the drag
// limits, and how a finished drag changes the lengths of the bars of a row
// (bar splitter) or the thickness of a row (row splitter).
#include "uikit/CFOPDockBar.h"

#include "framework/CFrameWnd.h"
#include "resources/FrameworkRes.h"
#include "render/FOGlobalData.h"
#include "uikit/CFOPControlBar.h"
#include "uikit/FOPClassName.h"

#include <algorithm>

namespace
{
// A splitter drag keeps every bar this long, and this far from the ends.
constexpr int kSplitMinLength = 18;
constexpr int kSplitBarRoom = 24;
// Room a row splitter keeps for the row and for the view.
constexpr int kSplitKeep = 19;

DWORD SplitMode(CControlBar* bar)
{
    if ((bar->m_dwStyle & CBRS_SIZE_DYNAMIC) && (bar->m_dwStyle & CBRS_FLOATING))
        return LM_HORZ | LM_MRUWIDTH;
    if (bar->m_dwStyle & CBRS_ORIENT_HORZ)
        return LM_HORZ | LM_HORZDOCK;
    return LM_VERTDOCK | LM_LENGTHY;
}

// As the row's thickness is measured.
DWORD SplitRowMode(CControlBar* bar)
{
    if ((bar->m_dwStyle & CBRS_SIZE_DYNAMIC) && (bar->m_dwStyle & CBRS_FLOATING))
        return LM_HORZ | LM_MRUWIDTH | LM_LENGTHY;
    if (bar->m_dwStyle & CBRS_ORIENT_HORZ)
        return LM_HORZ | LM_HORZDOCK | LM_LENGTHY;
    return LM_VERTDOCK;
}

CFOPControlBar* SplitKit(CControlBar* bar)
{
    return bar && bar->IsKindOf(RUNTIME_CLASS(CFOPControlBar)) ? static_cast<CFOPControlBar*>(bar) : nullptr;
}
} // namespace

CFOPClientBorder* CFOPDockBar::HitTest(CPoint point)
{
    for (int i = int(m_arrBorders.GetSize()) - 1; i >= 0; --i) {
        auto* border = static_cast<CFOPClientBorder*>(m_arrBorders[i]);
        if (::PtInRect(&border->m_pData->m_rect, point))
            return border;
    }
    return nullptr;
}

BOOL CFOPDockBar::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    if (nHitTest == HTCLIENT && pWnd == this)
        return TRUE;
    return CDockBar::OnSetCursor(pWnd, nHitTest, message);
}

void CFOPDockBar::OnMouseMove(UINT, CPoint point)
{
    HCURSOR cursor = gfxData.m_hcurArrow ? gfxData.m_hcurArrow : ::LoadCursorA(nullptr, IDC_ARROW);
    if (CFOPClientBorder* border = HitTest(point)) {
        HCURSOR split = border->m_pData->m_nLayout == foLayoutVert ? gfxData.m_hcurDockHorz : gfxData.m_hcurDockVert;
        if (split)
            cursor = split;
    }
    ::SetCursor(cursor);
    Default();
}

void CFOPDockBar::OnLButtonDown(UINT, CPoint point)
{
    if (CFOPClientBorder* border = HitTest(point))
        DoMethod14(border, point);
}

void CFOPDockBar::DoMethod14(CFOPClientBorder* pBorder, CPoint point)
{
    if (!pBorder)
        return;
    CFrameWnd* frame = GetParentFrame();
    CalcTrackingLimits(pBorder);
    const int delta = pBorder->Track(this, point, frame);
    if (delta == 0)
        return;
    DoMethod1(pBorder, delta);
    if (frame)
        frame->DelayRecalcLayout(TRUE);
}

void CFOPDockBar::CalcTrackingLimits(CFOPClientBorder* pBorder)
{
    FOPClientBorderData& d = *pBorder->m_pData;
    const int count = int(m_arrBars.GetSize());
    const int pos = std::clamp(d.m_nPos, 0, std::max(0, count - 1));
    if (d.m_nRowState != foRowSplitter) {
        CRect client;
        GetClientRect(&client);
        int before = 0, after = 0;
        for (int i = pos; i >= 0 && m_arrBars[i]; --i)
            if (GetDockedControlBar(i))
                ++before;
        for (int i = pos + 1; i < count && m_arrBars[i]; ++i)
            if (GetDockedControlBar(i))
                ++after;
        if (d.m_nLayout == foLayoutVert) {
            d.m_nMin = client.left + kSplitBarRoom * before;
            d.m_nMax = client.right - kSplitBarRoom * after;
        } else {
            d.m_nMin = client.top + kSplitBarRoom * before;
            d.m_nMax = client.bottom - kSplitBarRoom * after;
        }
        return;
    }
    const int h = GetRowHeight(pos);
    CRect view(0, 0, 0, 0);
    CWnd* main = AfxGetMainWnd();
    if (main && main->GetSafeHwnd()) {
        CRect client;
        main->GetClientRect(&client);
        main->RepositionBars(0, 0xFFFF, AFX_IDW_PANE_FIRST, CWnd::reposQuery, &view, &client, TRUE);
        main->ClientToScreen(&view);
        ScreenToClient(&view);
    }
    const CRect r = d.m_rect;
    if (m_dwStyle & CBRS_ALIGN_TOP) {
        d.m_nMin = r.top - h + kSplitKeep;
        d.m_nMax = std::max(static_cast<int>(view.bottom) - kSplitKeep, static_cast<int>(r.bottom));
    } else if (m_dwStyle & CBRS_ALIGN_BOTTOM) {
        d.m_nMin = std::min(static_cast<int>(view.top) + kSplitKeep, static_cast<int>(r.top));
        d.m_nMax = r.top + h - kSplitKeep;
    } else if (m_dwStyle & CBRS_ALIGN_LEFT) {
        d.m_nMin = r.left - h + kSplitKeep;
        d.m_nMax = std::max(static_cast<int>(view.right) - kSplitKeep, static_cast<int>(r.right));
    } else {
        d.m_nMin = std::min(static_cast<int>(view.left) + kSplitKeep, static_cast<int>(r.left));
        d.m_nMax = r.left + h - kSplitKeep;
    }
}

void CFOPDockBar::DoMethod1(CFOPClientBorder* pBorder, int nDelta)
{
    m_bDeferRedraw = TRUE;
    const FOPClientBorderData& d = *pBorder->m_pData;
    const int count = int(m_arrBars.GetSize());
    if (d.m_nPos < 0 || d.m_nPos >= count)
        return;
    const int pos = d.m_nPos;
    const int start = RowStart(pos), end = RowEnd(pos);
    for (int i = start; i < end; ++i) {
        CControlBar* bar = GetDockedControlBar(i);
        if (bar && FOPIsKindOfName(bar, "CFOPToolBar"))
            DoMethod19(bar);
    }
    if (d.m_nRowState == foRowSplitter) {
        const BOOL nearEdge = (m_dwStyle & (CBRS_ALIGN_TOP | CBRS_ALIGN_LEFT)) != 0;
        DoMethod2(pos, nearEdge ? -nDelta : nDelta);
        return;
    }
    auto visible = [this](int i) {
        CControlBar* bar = GetDockedControlBar(i);
        return bar && bar->IsVisible() ? bar : nullptr;
    };
    int shown = 0;
    for (int i = start; i < end; ++i)
        if (visible(i))
            ++shown;
    CRect window;
    GetWindowRect(&window);
    CSize total = window.Size();
    if (d.m_nLayout == foLayoutVert)
        total.cx -= CFOPClientBorder::cx * (shown - 1);
    else
        total.cy -= CFOPClientBorder::cy * (shown - 1);

    CFOPControlBar* bar = SplitKit(GetDockedControlBar(pos));
    if (nDelta >= 0) {
        int rest = DoMethod3(bar, nDelta, total) - nDelta;
        for (int i = pos + 1; i < end && rest < 0; ++i)
            if (CControlBar* next = visible(i)) {
                rest = DoMethod3(SplitKit(next), rest, total);
                DoMethod19(next);
            }
        return;
    }
    CControlBar* nextBar = nullptr;
    for (int i = pos + 1; i < end && !nextBar; ++i)
        nextBar = visible(i);
    int rest = DoMethod3(SplitKit(nextBar), -nDelta, total) + nDelta;
    for (int i = pos; i >= 1 && i >= start && rest < 0; --i)
        if (CControlBar* prev = visible(i)) {
            rest = DoMethod3(SplitKit(prev), rest, total);
            DoMethod19(prev);
        }
}

void CFOPDockBar::DoMethod2(int nPos, int nDelta)
{
    const int count = int(m_arrBars.GetSize());
    for (int i = nPos; i >= 0 && i < count && m_arrBars[i]; ++i) {
        CControlBar* bar = GetDockedControlBar(i);
        if (!bar)
            continue;
        const DWORD mode = SplitRowMode(bar);
        const CSize size = bar->CalcDynamicLayout(-1, mode);
        const int thick = (mode & LM_LENGTHY) ? size.cy : size.cx;
        bar->CalcDynamicLayout(thick - nDelta, mode | LM_COMMIT);
    }
}

int CFOPDockBar::DoMethod3(CFOPControlBar* pBar, int nDelta, const CSize& sizeTotal)
{
    if (!pBar)
        return nDelta;
    const DWORD mode = SplitMode(pBar);
    const BOOL horz = (mode & LM_HORZ) != 0;
    const CSize current = pBar->CalcDynamicLayout(-1, mode);
    const int len = horz ? current.cx : current.cy;
    const CSize committed = pBar->CalcDynamicLayout(std::max(len + nDelta, kSplitMinLength), mode | LM_COMMIT);
    const int got = horz ? committed.cx : committed.cy;
    const int total = horz ? sizeTotal.cx : sizeTotal.cy;
    if (total <= 0)
        return len - got + nDelta;
    pBar->m_dRowRatio = double(got) / total;
    if (pBar->m_dRowRatio < m_dMinRatio) {
        pBar->m_dRowRatio = m_dMinRatio;
        return len - int(total * m_dMinRatio) + nDelta;
    }
    return len - got + nDelta;
}
