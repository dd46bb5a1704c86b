// Docking into the kit dock bar: insertion by row and position or by a
// rectangle, re-docking at a place holder, removal, drop feedback, and the
// row queries.
#include "uikit/CFOPDockBar.h"

#include "framework/CFrameWnd.h"
#include "render/FOGlobalData.h"
#include "uikit/CFOPControlBar.h"

namespace {

DWORD ExStyleOf(void* entry)
{
    if (!entry || CDockBar::IsPlaceHolder(entry))
        return 0;
    auto* bar = static_cast<CControlBar*>(entry);
    return bar->IsKindOf(RUNTIME_CLASS(CFOPControlBar)) ? static_cast<CFOPControlBar*>(bar)->GetExBarStyle() : 0;
}

BOOL IsDocked(void* entry)
{
    return entry && !CDockBar::IsPlaceHolder(entry);
}

void* HolderOf(CControlBar* pBar)
{
    const UINT id = pBar->m_hWnd ? LOWORD(::GetDlgCtrlID(pBar->m_hWnd)) : 0;
    return reinterpret_cast<void*>(UINT_PTR(id));
}

} // namespace

void CFOPDockBar::PrepareKitDock(CControlBar* pBar)
{
    if (m_bFloating && (pBar->m_dwDockStyle & CBRS_FLOAT_MULTI))
        m_dwStyle |= CBRS_FLOAT_MULTI;
    m_dwStyle &= ~DWORD(CBRS_SIZE_FIXED | CBRS_SIZE_DYNAMIC);
    m_dwStyle |= pBar->m_dwStyle & (CBRS_SIZE_FIXED | CBRS_SIZE_DYNAMIC);
    if (!(m_dwStyle & CBRS_FLOAT_MULTI) && pBar->m_hWnd) {
        char title[261] = {};
        ::GetWindowTextA(pBar->m_hWnd, title, sizeof title);
        ::SetWindowTextA(m_hWnd, title);
    }
    DWORD style = pBar->GetBarStyle() & ~DWORD(CBRS_ALIGN_ANY | CBRS_FLOATING);
    style |= (m_dwStyle & CBRS_ALIGN_ANY) | CBRS_BORDER_ANY;
    if (m_bFloating)
        style |= CBRS_FLOATING;
    pBar->SetBarStyle(style);
}

void CFOPDockBar::FinishKitDock(CControlBar* pBar, int nIndex)
{
    if (pBar->m_hWnd && ::GetParent(pBar->m_hWnd) != m_hWnd)
        pBar->SetParent(this);
    if (CDockBar* old = pBar->m_pDockBar) {
        const int exclude = old == this ? nIndex : -1;
        if (old->IsKindOf(RUNTIME_CLASS(CFOPDockBar)))
            static_cast<CFOPDockBar*>(old)->RemoveControlBar(pBar, exclude, 0);
        else
            old->RemoveControlBar(pBar, exclude, 0);
    }
    pBar->m_pDockBar = this;
    RemovePlaceHolder(pBar);
    if (CFrameWnd* frame = GetDockingFrame())
        frame->DelayRecalcLayout();
}

void CFOPDockBar::DockControlBar(CControlBar* pBar, int nRow, int nPos)
{
    DockControlBar(pBar, CFOPDockData(nRow, nPos, 0));
}

void CFOPDockBar::DockControlBar(CControlBar* pBar, const CFOPDockData& data)
{
    if (!pBar)
        return;
    PrepareKitDock(pBar);
    const int index = Insert(pBar, data);
    FinishKitDock(pBar, index);
    const int pos = FindBar(pBar);
    if (pos > 0) {
        int nStretched = 0, nFixed = 0;
        DoMethod7(RowStart(pos), pBar, nStretched, nFixed);
    }
}

void CFOPDockBar::DockControlBar(CControlBar* pBar, LPCRECT lpRect)
{
    if (!pBar || !pBar->m_hWnd)
        return;
    CRect rect;
    CPoint centre;
    if (lpRect) {
        rect = *lpRect;
        ScreenToClient(&rect);
        centre = rect.CenterPoint();
    }
    if (pBar->m_pDockBar == this) {
        CRect win;
        pBar->GetWindowRect(&win);
        if (ExStyleOf(pBar) & FOPBS_FIXEDLENGTH) {
            if (!lpRect || win == *lpRect)
                return;
        } else if (lpRect) {
            if (win == *lpRect)
                return;
            const int at = DoMethod6(pBar, rect, centre), cur = FindBar(pBar);
            if (at == cur || at == cur + 1)
                return;
        }
    }
    if (CDockBar* old = pBar->m_pDockBar) {
        CRect area;
        pBar->GetWindowRect(&area);
        old->ScreenToClient(&area);
        old->InvalidateRect(&area, TRUE);
    }
    PrepareKitDock(pBar);
    int index;
    const UINT flags = SWP_NOZORDER | SWP_NOREDRAW | SWP_NOACTIVATE;
    if (!lpRect) {
        m_arrBars.Add(pBar);
        m_arrBars.Add(nullptr);
        index = int(m_arrBars.GetSize()) - 2;
        pBar->SetWindowPos(nullptr, -gfxData.m_nDockBorderWidth, -gfxData.m_nDockBorderHeight, 0, 0, flags);
    } else {
        index = Insert(pBar, rect, centre);
        pBar->SetWindowPos(nullptr, rect.left, rect.top, 0, 0, flags);
    }
    FinishKitDock(pBar, index);
}

void CFOPDockBar::ReDockControlBar(CControlBar* pBar, LPCRECT lpRect)
{
    if (!pBar || !pBar->m_hWnd)
        return;
    if (pBar->m_pDockBar == this) {
        CRect win;
        pBar->GetWindowRect(&win);
        if (!lpRect || win == *lpRect)
            return;
    }
    PrepareKitDock(pBar);
    void* holder = HolderOf(pBar);
    const int found = holder ? FindBar(static_cast<CControlBar*>(holder)) : -1;
    const BOOL visible = (pBar->GetStyle() & WS_VISIBLE) != 0;
    const UINT hide = visible ? SWP_HIDEWINDOW : 0;
    int index = found;
    if (found > 0)
        m_arrBars[found] = pBar;
    if (!lpRect) {
        if (found <= 0) {
            m_arrBars.Add(pBar);
            m_arrBars.Add(nullptr);
            index = int(m_arrBars.GetSize()) - 2;
        }
        pBar->SetWindowPos(nullptr, -gfxData.m_nDockBorderWidth, -gfxData.m_nDockBorderHeight, 0, 0,
                           SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | hide);
    } else {
        CRect rect = *lpRect;
        ScreenToClient(&rect);
        if (found <= 0)
            index = Insert(pBar, rect, rect.CenterPoint());
        pBar->SetWindowPos(nullptr, rect.left, rect.top, rect.Width() + 1, rect.Height(),
                           SWP_NOZORDER | SWP_NOACTIVATE | hide);
    }
    if (visible)
        pBar->DelayShow(TRUE);
    if (::GetParent(pBar->m_hWnd) != m_hWnd)
        pBar->SetParent(this);
    BOOL gone = FALSE;
    if (CDockBar* old = pBar->m_pDockBar) {
        const int exclude = old == this ? index : -1;
        gone = old->IsKindOf(RUNTIME_CLASS(CFOPDockBar))
                   ? static_cast<CFOPDockBar*>(old)->RemoveControlBar(pBar, exclude, 0)
                   : old->RemoveControlBar(pBar, exclude, 0);
    }
    if (!gone)
        RemovePlaceHolder(pBar);
    pBar->m_pDockBar = this;
    if (CFrameWnd* frame = GetDockingFrame())
        frame->DelayRecalcLayout();
    m_pInsertBar = pBar;
}

BOOL CFOPDockBar::RemoveControlBar(CControlBar* pBar, int nPosExclude, int)
{
    const int nPos = FindBar(pBar, nPosExclude);
    if (nPos > 0) {
        if (!DoMethod9(nPos) && !DoMethod11(nPos)) {
            DoMethod17(nPos);
            m_bDeferRedraw = TRUE;
        }
        void* holder = HolderOf(pBar);
        if (holder) {
            if (FindBar(static_cast<CControlBar*>(holder), nPos) >= 1) {
                m_arrBars.RemoveAt(nPos);
                if (nPos < m_arrBars.GetSize() && !m_arrBars[nPos - 1] && !m_arrBars[nPos])
                    m_arrBars.RemoveAt(nPos);
            } else {
                m_arrBars[nPos] = holder;
            }
        } else {
            m_arrBars.RemoveAt(nPos);
        }
    }
    for (int i = int(m_arrRepaint.GetSize()) - 1; i >= 0; --i)
        if (m_arrRepaint[i] == pBar)
            m_arrRepaint.RemoveAt(i);
    if (!pBar->m_pDockContext)
        return FALSE;
    if (m_bFloating && GetDockedVisibleCount() == 0) {
        CFrameWnd* frame = GetParentFrame();
        if (!frame)
            return FALSE;
        if (GetDockedCount() == 0) {
            frame->DestroyWindow();
            return TRUE;
        }
        frame->ShowWindow(SW_HIDE);
        return FALSE;
    }
    if (CFrameWnd* frame = GetDockingFrame())
        frame->RecalcLayout();
    return FALSE;
}

int CFOPDockBar::Insert(CControlBar* pBar, int nRow, int nPos)
{
    return Insert(pBar, CFOPDockData(nRow, nPos, 0));
}

int CFOPDockBar::Insert(CControlBar* pBar, const CFOPDockData& data)
{
    auto place = [this, pBar](int index, int leading, int trailing) {
        DoMethod19(pBar);
        if (index < m_arrBars.GetSize())
            DoMethod19(index);
        for (int i = 0; i < trailing; ++i)
            m_arrBars.InsertAt(index, static_cast<void*>(nullptr));
        m_arrBars.InsertAt(index, pBar);
        for (int i = 0; i < leading; ++i)
            m_arrBars.InsertAt(index, static_cast<void*>(nullptr));
        return index + leading;
    };
    if (m_arrBars.GetSize() == 0)
        m_arrBars.Add(nullptr);
    const int count = int(m_arrBars.GetSize());
    if (count <= 1)
        return place(1, 0, 1);
    int rows = 0;
    for (int i = 1; i < count; ++i)
        if (!m_arrBars[i])
            ++rows;
    if (m_arrBars[count - 1])
        ++rows;  // a last row without its end

    const int r = data.m_nRow, p = data.m_nPosInRow;
    const BOOL backward = (data.m_dwDockFlags & FOPDD_FROMLASTROW) != 0;
    int start = -1;
    if (!backward) {
        if (r < 0)
            return place(1, 0, -1 - r);
        if (r < rows)
            start = r == 0 ? 1 : DoMethod8(r) + 1;
    } else {
        if (r >= 1) {
            for (int i = 0; i < r - 1; ++i)
                m_arrBars.Add(nullptr);
            return place(int(m_arrBars.GetSize()), 0, 1);
        }
        const int m = -r;
        if (m < rows)
            start = m == rows - 1 ? 1 : DoMethod8(rows - 1 - m) + 1;
    }
    if (start < 0) {
        const int missing = (backward ? -r : r) - rows;
        if (!backward)
            return Insert(pBar, CFOPDockData(0, missing + 1, FOPDD_FROMLASTROW));
        return Insert(pBar, CFOPDockData(0, -1 - missing, 0));
    }
    const int end = RowEnd(start);
    if (data.m_dwDockFlags & FOPDD_NEWROW)
        return place(start, 0, 1);
    const BOOL fromEnd = (data.m_dwDockFlags & FOPDD_FROMROWEND) != 0;
    if (start == end || (!fromEnd && p <= 0))
        return place(start, 0, 0);
    auto shown = [this](int i) {
        CControlBar* bar = GetDockedControlBar(i);
        return bar && bar->IsVisible();
    };
    if (!fromEnd) {
        int seen = 0;
        for (int i = start; i < end; ++i)
            if (shown(i) && seen++ == p)
                return place(i, 0, 0);
        return place(end, 0, 0);
    }
    if (p >= 1)
        return place(end, 0, 0);
    int seen = 0;
    for (int i = end - 1; i >= start; --i)
        if (shown(i) && seen++ == -p)
            return place(i, 0, 0);
    return place(start, 0, 0);
}

int CFOPDockBar::Insert(CControlBar* pBar, CRect rect, CPoint point)
{
    DoMethod19(pBar);
    const BOOL horz = (m_dwStyle & CBRS_ORIENT_HORZ) != 0;
    const int count = int(m_arrBars.GetSize());
    int last = 0;
    for (int i = 0; i < count; ++i) {
        CControlBar* bar = GetDockedControlBar(i);
        if (!bar)
            continue;
        last = i;
        CRect r;
        bar->GetWindowRect(&r);
        ScreenToClient(&r);
        if (horz ? point.y > r.bottom : point.x > r.right)
            continue;
        if (horz ? point.y < r.top : point.x < r.left)
            return DoMethod5(pBar);
        if (horz ? (rect.left < r.left || !bar->IsVisible()) : rect.top < r.top) {
            DoMethod17(i);
            return DoMethod4(i, pBar);
        }
        if (!DoMethod11(i)) {
            DoMethod17(i + 1);
            return DoMethod4(i + 1, pBar);
        }
    }
    // Beyond every row: a new last row.
    m_arrBars.SetSize(last + 5);
    m_arrBars[last + 1] = nullptr;
    m_arrBars[last + 2] = pBar;
    m_arrBars[last + 3] = nullptr;
    m_arrBars[last + 4] = nullptr;
    DoMethod17(last + 2);
    m_bDeferRedraw = TRUE;
    return last + 2;
}

int CFOPDockBar::DoMethod5(CControlBar* pBar)
{
    if (!pBar)
        return -1;
    if (m_arrBars.GetSize() == 0) {
        m_arrBars.Add(pBar);
        return 0;
    }
    for (int i = 0; i < m_arrBars.GetSize(); ++i)
        if (m_arrBars[i]) {
            m_arrBars.InsertAt(i, static_cast<void*>(nullptr));
            m_arrBars.InsertAt(i, pBar);
            return i;
        }
    m_arrBars.Add(pBar);
    m_arrBars.Add(nullptr);
    return int(m_arrBars.GetSize()) - 2;
}

int CFOPDockBar::DoMethod4(int nPos, CControlBar* pBar)
{
    nPos = std::max(0, std::min(nPos, int(m_arrBars.GetSize())));
    m_arrBars.InsertAt(nPos, pBar);
    const BOOL own = (ExStyleOf(pBar) & FOPBS_OWNROW) != 0;
    if (nPos + 1 < m_arrBars.GetSize() && IsDocked(m_arrBars[nPos + 1])
        && (own || (ExStyleOf(m_arrBars[nPos + 1]) & FOPBS_OWNROW)))
        m_arrBars.InsertAt(nPos + 1, static_cast<void*>(nullptr));
    if (nPos > 0 && IsDocked(m_arrBars[nPos - 1]) && (own || (ExStyleOf(m_arrBars[nPos - 1]) & FOPBS_OWNROW))) {
        m_arrBars.InsertAt(nPos, static_cast<void*>(nullptr));
        return nPos + 1;
    }
    return nPos;
}

int CFOPDockBar::DoMethod6(CControlBar*, CRect rect, CPoint point)
{
    const BOOL horz = (m_dwStyle & CBRS_ORIENT_HORZ) != 0;
    int after = 0, thick = 0, total = 0;
    for (int i = 0; i < m_arrBars.GetSize(); ++i) {
        CControlBar* bar = GetDockedControlBar(i);
        if (bar && bar->IsVisible()) {
            CRect r;
            bar->GetWindowRect(&r);
            ScreenToClient(&r);
            thick = std::max<int>(thick, horz ? r.Height() : r.Width() - 1);
            if (horz ? rect.left > r.left : rect.top > r.top)
                after = i;
        } else {
            total += thick - gfxData.m_nDockBorderHeight;
            thick = 0;
            if ((horz ? point.y : point.x) < total)
                return i == 0 ? 0 : after + 1;
            after = i;
        }
    }
    return after + 1;
}

CRect CFOPDockBar::CalcDockingLayout(CControlBar* pBar, CRect& rectDrag, CPoint point, int& nRowCache,
                                     CRect& rectCache, CPoint& pointCache)
{
    const BOOL horz = (m_dwStyle & CBRS_ORIENT_HORZ) != 0;
    CRect client = rectDrag;
    ScreenToClient(&client);
    const int count = int(m_arrBars.GetSize());
    int at = DoMethod6(pBar, client, client.CenterPoint());
    int start = at >= count ? count : RowStart(std::max(at, 1));
    const int end = start >= count ? count : RowEnd(start);
    int others = 0;
    for (int i = start; i < end; ++i)
        if (CControlBar* bar = GetDockedControlBar(i); bar && bar != pBar)
            ++others;
    if (others > 0 && start == nRowCache) {
        CRect moved = rectCache;
        moved.OffsetRect(point.x - pointCache.x, point.y - pointCache.y);
        return moved;
    }
    CRect result = rectDrag;
    CFOPControlBar* kit =
        pBar && pBar->IsKindOf(RUNTIME_CLASS(CFOPControlBar)) ? static_cast<CFOPControlBar*>(pBar) : nullptr;
    CRect win;
    GetWindowRect(&win);
    if (kit && (kit->GetExBarStyle() & FOPBS_FIXEDLENGTH)) {
        // Keeps the dragged rectangle.
    } else if (others > 0) {
        const DWORD mode = horz ? (LM_HORZ | LM_HORZDOCK) : LM_VERTDOCK;
        double sum = 0;
        int thick = 0;
        BOOL inRow = FALSE;
        for (int i = start; i < end; ++i) {
            CControlBar* bar = GetDockedControlBar(i);
            if (!bar || !bar->IsVisible() || !bar->IsKindOf(RUNTIME_CLASS(CFOPControlBar)))
                continue;
            inRow |= bar == pBar;
            sum += static_cast<CFOPControlBar*>(bar)->m_dRowRatio;
            const CSize sz = bar->CalcDynamicLayout(-1, mode);
            thick = std::max<int>(thick, horz ? sz.cy : sz.cx);
        }
        if (!inRow && sum > 0 && kit) {
            sum += kit->m_dRowRatio;
            const CSize sz = kit->CalcDynamicLayout(-1, mode);
            thick = std::max<int>(thick, horz ? sz.cy : sz.cx);
            const double share = kit->m_dRowRatio / sum;
            const int newLength = int((horz ? win.Width() : win.Height()) * share);
            auto shrink = [](LONG& lo, LONG& hi, int pos, int target) {
                const int extent = hi - lo;
                if (extent <= 0)
                    return;
                const double f = double(pos - lo) / extent;
                lo += LONG((extent - target) * f);
                hi -= LONG((extent - target) * (1 - f));
            };
            if (horz) {
                shrink(result.left, result.right, point.x, newLength);
                shrink(result.top, result.bottom, point.y, thick);
            } else {
                shrink(result.top, result.bottom, point.y, newLength);
                shrink(result.left, result.right, point.x, thick);
            }
        }
    } else if (horz) {
        result.left = win.left;
        result.right = win.right;
    } else {
        result.top = win.top;
        result.bottom = win.bottom;
    }
    nRowCache = start;
    rectCache = result;
    pointCache = point;
    return result;
}

void CFOPDockBar::DoMethod16(CControlBar* pBar)
{
    const int pos = FindBar(pBar);
    if (pos > 0 && !DoMethod9(pos) && !DoMethod11(pos))
        DoMethod17(pos);
    DoMethod19(pBar);
    m_pInsertBar = pBar;
}

int CFOPDockBar::DoMethod8(int nRow) const
{
    int seen = 0;
    for (int i = 0; i < m_arrBars.GetSize(); ++i)
        if (!m_arrBars[i] && seen++ == nRow)
            return i;
    return 0;
}

CControlBar* CFOPDockBar::DoMethod9(int nPos)
{
    for (int i = nPos - 1; i >= 1 && m_arrBars[i]; --i)
        if (CControlBar* bar = GetDockedControlBar(i))
            return bar;
    return nullptr;
}

CControlBar* CFOPDockBar::DoMethod11(int nPos)
{
    for (int i = nPos + 1; i < m_arrBars.GetSize() && m_arrBars[i]; ++i)
        if (CControlBar* bar = GetDockedControlBar(i))
            return bar;
    return nullptr;
}

CControlBar* CFOPDockBar::DoMethod10(int nPos)
{
    for (int i = nPos + 1; i < m_arrBars.GetSize() && m_arrBars[i]; ++i)
        if (CControlBar* bar = GetDockedControlBar(i); bar && bar->IsVisible())
            return bar;
    return nullptr;
}

BOOL CFOPDockBar::DoMethod23(CControlBar* pBar, int& nRow, int& nCol, int& nHeight)
{
    if (!pBar || !pBar->IsVisible())
        return FALSE;
    const int pos = FindBar(pBar);
    if (pos <= 0)
        return FALSE;
    int first = -1;
    for (int i = 0; i < m_arrBars.GetSize() && first < 0; ++i)
        if (GetDockedControlBar(i))
            first = i;
    nRow = 0;
    for (int i = first; i < pos; ++i)
        if (!m_arrBars[i])
            ++nRow;
    nCol = 0;
    for (int i = RowStart(pos); i < pos; ++i)
        if (GetDockedControlBar(i))
            ++nCol;
    nHeight = GetRowHeight(pos);
    return TRUE;
}
