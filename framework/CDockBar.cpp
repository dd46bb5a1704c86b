#include "framework/CDockBar.h"

#include "framework/CDockContext.h"
#include "framework/CFrameWnd.h"
#include "framework/FrameworkMessages.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CDockBar, CControlBar)

BEGIN_MESSAGE_MAP(CDockBar, CControlBar)
    ON_MESSAGE(WM_SIZEPARENT, &CDockBar::OnSizeParent)
END_MESSAGE_MAP()

namespace {

DWORD LayoutMode(const CControlBar* bar)
{
    if ((bar->m_dwStyle & CBRS_SIZE_DYNAMIC) && (bar->m_dwStyle & CBRS_FLOATING))
        return LM_HORZ | LM_MRUWIDTH;
    if (bar->m_dwStyle & CBRS_ORIENT_HORZ)
        return LM_HORZ | LM_HORZDOCK;
    return LM_VERTDOCK;
}

void* HolderOf(CControlBar* bar)
{
    return reinterpret_cast<void*>(static_cast<UINT_PTR>(LOWORD(bar->GetDlgCtrlID())));
}

} // namespace

CDockBar::CDockBar(BOOL bFloating) : m_bFloating(bFloating), m_bLayoutQuery(FALSE), m_rectLayout(0, 0, 0, 0)
{
    m_cxLeftBorder = m_cxRightBorder = m_cyTopBorder = m_cyBottomBorder = 0;
    m_cxDefaultGap = 0;
    // The first row starts after the leading NULL.
    m_arrBars.Add(nullptr);
}

CDockBar::~CDockBar()
{
    for (int i = 0; i < m_arrBars.GetSize(); ++i)
        if (CControlBar* bar = GetDockedControlBar(i))
            if (bar->m_pDockBar == this)
                bar->m_pDockBar = nullptr;
}

BOOL CDockBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    if (!pParentWnd || !pParentWnd->m_hWnd || m_hWnd)
        return FALSE;
    if (!RegisterBarClass())
        return FALSE;
    m_dwStyle = dwStyle & CBRS_ALL;
    DWORD windowStyle = (dwStyle & ~static_cast<DWORD>(CBRS_ALL)) | WS_CHILD | WS_CLIPCHILDREN;
    return CWnd::Create(AFX_WNDCONTROLBAR, nullptr, windowStyle, CRect(0, 0, 0, 0), pParentWnd, nID);
}

CControlBar* CDockBar::GetDockedControlBar(int nPos) const
{
    void* entry = m_arrBars[nPos];
    return IsPlaceHolder(entry) ? nullptr : static_cast<CControlBar*>(entry);
}

int CDockBar::FindBar(CControlBar* pBar, int nPosExclude)
{
    if (!pBar)
        return -1;
    for (int i = 0; i < m_arrBars.GetSize(); ++i)
        if (i != nPosExclude && m_arrBars[i] == pBar)
            return i;
    return -1;
}

int CDockBar::GetDockedCount() const
{
    int n = 0;
    for (int i = 0; i < m_arrBars.GetSize(); ++i)
        if (GetDockedControlBar(i))
            ++n;
    return n;
}

int CDockBar::GetDockedVisibleCount() const
{
    int n = 0;
    for (int i = 0; i < m_arrBars.GetSize(); ++i)
        if (CControlBar* bar = GetDockedControlBar(i))
            if (bar->IsVisible())
                ++n;
    return n;
}

void CDockBar::ShowAll(BOOL bShow)
{
    CFrameWnd* frame = GetDockingFrame();
    for (int i = 0; i < m_arrBars.GetSize(); ++i) {
        CControlBar* bar = GetDockedControlBar(i);
        if (!bar || !frame)
            continue;
        CFrameWnd* site = bar->m_pDockSite ? bar->m_pDockSite : frame;
        site->ShowControlBar(bar, bShow, FALSE);
        // The floating frame may have gone with the last bar.
        if (!::IsWindow(m_hWnd))
            return;
    }
}

BOOL CDockBar::PrepareDock(CControlBar* pBar)
{
    if (m_bFloating && (pBar->m_dwDockStyle & CBRS_FLOAT_MULTI))
        m_dwStyle |= CBRS_FLOAT_MULTI;
    m_dwStyle &= ~static_cast<DWORD>(CBRS_SIZE_FIXED | CBRS_SIZE_DYNAMIC);
    m_dwStyle |= pBar->m_dwStyle & (CBRS_SIZE_FIXED | CBRS_SIZE_DYNAMIC);
    // A floating frame of one bar shows that bar's title.
    if (!(m_dwStyle & CBRS_FLOAT_MULTI)) {
        CString title;
        pBar->GetWindowText(title);
        SetWindowText(title);
    }
    DWORD style = pBar->GetBarStyle() & ~static_cast<DWORD>(CBRS_ALIGN_ANY | CBRS_FLOATING);
    style |= (m_dwStyle & CBRS_ALIGN_ANY) | CBRS_BORDER_ANY;
    if (m_bFloating)
        style |= CBRS_FLOATING;
    pBar->SetBarStyle(style);
    // Out of sight while it changes site, so it does not flash.
    if (pBar->m_pDockBar != this && pBar->IsWindowVisible()) {
        pBar->SetWindowPos(nullptr, 0, 0, 0, 0,
                           SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_HIDEWINDOW);
        return TRUE;
    }
    return FALSE;
}

int CDockBar::Insert(CControlBar* pBar, CRect rect, CPoint ptMid)
{
    const BOOL horz = (m_dwStyle & CBRS_ORIENT_HORZ) != 0;
    const int mid = horz ? ptMid.y : ptMid.x;
    int after = 0, rowThick = 0, total = 0;
    for (int i = 0; i < m_arrBars.GetSize(); ++i) {
        if (!m_arrBars[i]) {
            if (i == 0) {
                if (mid < 0) {
                    // Before the first row: a row of its own at the top.
                    m_arrBars.InsertAt(1, static_cast<void*>(nullptr));
                    m_arrBars.InsertAt(1, pBar);
                    return 1;
                }
            } else {
                total += rowThick;
                rowThick = 0;
                if (mid < total) {
                    m_arrBars.InsertAt(after + 1, pBar);
                    return after + 1;
                }
            }
            after = i;
            continue;
        }
        CControlBar* bar = GetDockedControlBar(i);
        if (!bar || bar == pBar || !bar->IsVisible())
            continue;
        CRect r;
        bar->GetWindowRect(&r);
        ScreenToClient(&r);
        rowThick = std::max(rowThick, static_cast<int>(horz ? r.Height() : r.Width()));
        if (horz ? rect.left > r.left : rect.top > r.top)
            after = i;
    }
    // Beyond the last row: a new last row.
    m_arrBars.InsertAt(after + 1, static_cast<void*>(nullptr));
    m_arrBars.InsertAt(after + 1, pBar);
    return after + 1;
}

void CDockBar::DockControlBar(CControlBar* pBar, LPCRECT lpRect)
{
    if (!pBar || !pBar->m_hWnd || !m_hWnd)
        return;
    CRect current;
    pBar->GetWindowRect(&current);
    if (pBar->m_pDockBar == this && (!lpRect || current == CRect(*lpRect)))
        return;
    BOOL show = PrepareDock(pBar);
    if (pBar->GetParent() != this)
        pBar->SetParent(this);
    int nPos;
    if (lpRect) {
        CRect rect(*lpRect);
        ScreenToClient(&rect);
        nPos = Insert(pBar, rect, rect.CenterPoint());
        pBar->SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(),
                           SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS);
    } else {
        nPos = m_arrBars.Add(pBar);
        m_arrBars.Add(nullptr);
        pBar->SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS);
    }
    CDockBar* old = pBar->m_pDockBar;
    if (old == this) {
        // Moved within this dock bar: the old entry goes, no frame change.
        int oldPos = FindBar(pBar, nPos);
        if (oldPos > 0) {
            m_arrBars.RemoveAt(oldPos);
            if (oldPos < m_arrBars.GetSize() && !m_arrBars[oldPos - 1] && !m_arrBars[oldPos])
                m_arrBars.RemoveAt(oldPos);
        }
    } else if (old) {
        // Leaving an edge for a floating frame keeps its place at the edge.
        old->RemoveControlBar(pBar, -1, m_bFloating && !old->m_bFloating);
    }
    pBar->m_pDockBar = this;
    // An edge is where toggling brings the bar back to.
    if (!m_bFloating && pBar->m_pDockContext)
        pBar->m_pDockContext->m_uMRUDockID = static_cast<UINT>(GetDlgCtrlID());
    if (show)
        pBar->SetWindowPos(nullptr, 0, 0, 0, 0,
                           SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    RemovePlaceHolder(pBar);
    if (CFrameWnd* frame = GetDockingFrame())
        frame->DelayRecalcLayout();
}

void CDockBar::ReDockControlBar(CControlBar* pBar, LPCRECT lpRect)
{
    if (!pBar || !pBar->m_hWnd || !m_hWnd)
        return;
    CRect current;
    pBar->GetWindowRect(&current);
    if (pBar->m_pDockBar == this && (!lpRect || current == CRect(*lpRect)))
        return;
    BOOL show = PrepareDock(pBar);
    if (pBar->GetParent() != this)
        pBar->SetParent(this);
    // The bar takes the place its id kept for it.
    int nPos = FindBar(static_cast<CControlBar*>(HolderOf(pBar)));
    if (HolderOf(pBar) && nPos > 0)
        m_arrBars[nPos] = pBar;
    else
        nPos = -1;
    if (lpRect) {
        CRect rect(*lpRect);
        ScreenToClient(&rect);
        if (nPos < 0)
            nPos = Insert(pBar, rect, rect.CenterPoint());
        pBar->SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(),
                           SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS);
    } else {
        if (nPos < 0) {
            nPos = m_arrBars.Add(pBar);
            m_arrBars.Add(nullptr);
        }
        pBar->SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS);
    }
    CDockBar* old = pBar->m_pDockBar;
    if (old && old != this)
        old->RemoveControlBar(pBar);
    else if (old == this) {
        int oldPos = FindBar(pBar, nPos);
        if (oldPos > 0) {
            m_arrBars.RemoveAt(oldPos);
            if (oldPos < m_arrBars.GetSize() && !m_arrBars[oldPos - 1] && !m_arrBars[oldPos])
                m_arrBars.RemoveAt(oldPos);
        }
    }
    pBar->m_pDockBar = this;
    // An edge is where toggling brings the bar back to.
    if (!m_bFloating && pBar->m_pDockContext)
        pBar->m_pDockContext->m_uMRUDockID = static_cast<UINT>(GetDlgCtrlID());
    if (show)
        pBar->SetWindowPos(nullptr, 0, 0, 0, 0,
                           SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    if (CFrameWnd* frame = GetDockingFrame())
        frame->DelayRecalcLayout();
}

BOOL CDockBar::RemoveControlBar(CControlBar* pBar, int nPosExclude, int nAddPlaceHolder)
{
    int nPos = FindBar(pBar, nPosExclude);
    if (nPos <= 0)
        return FALSE;
    auto removeAt = [this](int i) {
        m_arrBars.RemoveAt(i);
        // A row left empty goes with its end.
        if (i < m_arrBars.GetSize() && !m_arrBars[i - 1] && !m_arrBars[i])
            m_arrBars.RemoveAt(i);
    };
    void* holder = HolderOf(pBar);
    if (nAddPlaceHolder == 1 && holder) {
        m_arrBars[nPos] = holder;
        // One place holder per bar.
        if (FindBar(static_cast<CControlBar*>(holder), nPos) > 0)
            removeAt(nPos);
    } else {
        removeAt(nPos);
        if (nAddPlaceHolder != -1)
            RemovePlaceHolder(pBar);
    }
    // A bar that is being deleted needs no layout.
    if (!pBar->m_pDockContext)
        return FALSE;
    CFrameWnd* frame = GetDockingFrame();
    if (!frame)
        return FALSE;
    if (m_bFloating && GetDockedVisibleCount() == 0) {
        if (GetDockedCount() == 0) {
            frame->DestroyWindow();
            return TRUE;
        }
        frame->ShowWindow(SW_HIDE);
    } else {
        frame->DelayRecalcLayout();
    }
    return FALSE;
}

void CDockBar::RemovePlaceHolder(CControlBar* pBar)
{
    void* holder = HolderOf(pBar);
    if (!holder)
        return;
    int nPos = FindBar(static_cast<CControlBar*>(holder));
    if (nPos > 0) {
        m_arrBars.RemoveAt(nPos);
        if (nPos < m_arrBars.GetSize() && !m_arrBars[nPos - 1] && !m_arrBars[nPos])
            m_arrBars.RemoveAt(nPos);
    }
}

CSize CDockBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz)
{
    CSize fixed = CControlBar::CalcFixedLayout(bStretch, bHorz);
    CSize sizeMax;
    if (!m_rectLayout.IsRectEmpty()) {
        sizeMax = m_rectLayout.Size();
    } else {
        CRect client(0, 0, 0, 0);
        if (CWnd* parent = GetParent())
            parent->GetClientRect(&client);
        sizeMax = client.Size();
    }
    AFX_SIZEPARENTPARAMS layout = {};
    layout.hDWP = m_bLayoutQuery ? nullptr : ::BeginDeferWindowPos(m_arrBars.GetSize());
    CPoint pt(0, 0);
    int rowThick = 0;
    BOOL wrapped = FALSE;
    for (int i = 0; i < m_arrBars.GetSize(); ++i) {
        CControlBar* bar = GetDockedControlBar(i);
        void* entry = m_arrBars[i];
        if (bar && bar->m_hWnd) {
            if (bar->IsVisible()) {
                CSize size = bar->CalcDynamicLayout(-1, LayoutMode(bar));
                CRect rect(pt, size);
                CRect current;
                bar->GetWindowRect(&current);
                ScreenToClient(&current);
                // Along the row a bar keeps its place unless it would leave
                // the dock bar; one that finds no room starts a new row.
                long CRect::*lo = bHorz ? &CRect::left : &CRect::top;
                const long ptLo = bHorz ? pt.x : pt.y;
                const long maxLen = bHorz ? sizeMax.cx : sizeMax.cy;
                const long len = bHorz ? size.cx : size.cy;
                auto shift = [&rect, bHorz](long d) { rect.OffsetRect(bHorz ? d : 0, bHorz ? 0 : d); };
                if (!m_bFloating && current.*lo > rect.*lo)
                    shift(current.*lo - rect.*lo);
                if (!m_bFloating && rect.*lo + len > maxLen)
                    shift(std::max(maxLen - len, ptLo) - rect.*lo);
                if (wrapped) {
                    wrapped = FALSE;
                    shift(-(rect.*lo));
                } else if (rect.*lo >= maxLen && i > 0 && m_arrBars[i - 1]) {
                    m_arrBars.InsertAt(i, static_cast<void*>(nullptr));
                    bar = nullptr;
                    entry = nullptr;
                    wrapped = TRUE;
                }
                if (!wrapped) {
                    if (!m_bLayoutQuery && rect != current) {
                        if (!(bar->m_dwStyle & CBRS_FLOATING) && bar->m_pDockContext)
                            bar->m_pDockContext->m_rectMRUDockPos = rect;
                        AfxRepositionWindow(&layout, bar->m_hWnd, &rect);
                    }
                    if (bHorz) {
                        pt.x = rect.right;
                        rowThick = std::max(rowThick, static_cast<int>(size.cy));
                    } else {
                        pt.y = rect.bottom;
                        rowThick = std::max(rowThick, static_cast<int>(size.cx));
                    }
                }
            }
            if (bar)
                bar->RecalcDelayShow(&layout);
        }
        if (!bar && !entry && rowThick) {
            if (bHorz) {
                pt.y += rowThick;
                fixed.cx = std::max(fixed.cx, pt.x);
                fixed.cy = std::max(fixed.cy, pt.y);
                pt.x = 0;
            } else {
                pt.x += rowThick;
                fixed.cx = std::max(fixed.cx, pt.x);
                fixed.cy = std::max(fixed.cy, pt.y);
                pt.y = 0;
            }
            rowThick = 0;
        }
    }
    if (layout.hDWP)
        ::EndDeferWindowPos(layout.hDWP);
    // The dock bar's own borders.
    CRect inset(0, 0, 0, 0);
    CalcInsideRect(inset, bHorz);
    if ((!bStretch || !bHorz) && fixed.cx)
        fixed.cx += inset.left - inset.right;
    if ((!bStretch || bHorz) && fixed.cy)
        fixed.cy += inset.top - inset.bottom;
    return fixed;
}

void CDockBar::DoPaint(CDC* pDC)
{
    CControlBar::DoPaint(pDC);
}

LRESULT CDockBar::OnSizeParent(WPARAM wParam, LPARAM lParam)
{
    AFX_SIZEPARENTPARAMS* layout = reinterpret_cast<AFX_SIZEPARENTPARAMS*>(lParam);
    BOOL query = m_bLayoutQuery;
    CRect offered = m_rectLayout;
    m_bLayoutQuery = layout->hDWP == nullptr;
    m_rectLayout = layout->rect;
    LRESULT result = CControlBar::OnSizeParent(wParam, lParam);
    m_bLayoutQuery = query;
    m_rectLayout = offered;
    return result;
}
