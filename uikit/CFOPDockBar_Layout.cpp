// The row layout of the kit dock bar.
//
// Rows of at least one visible stretched bar share the dock length by the
// bars' row shares, with 6-pixel splitters between bars and rows and a
// 2-pixel etched edge towards the frame edge. Rows of fixed-length bars
// (toolbars) are laid out as the platform lays them out, without lines.
// All moves of one layout go through one deferred window-position batch.
#include "uikit/CFOPDockBar.h"

#include "framework/CDockContext.h"
#include "framework/CFrameWnd.h"
#include "render/FOGlobalData.h"
#include "uikit/CFOPControlBar.h"
#include "uikit/FOPClassName.h"


namespace {

constexpr int kSplit = 6;  // splitter thickness
constexpr int kEdge = 2;   // etched edge thickness

CFOPControlBar* KitBar(CControlBar* bar)
{
    return bar && bar->IsKindOf(RUNTIME_CLASS(CFOPControlBar)) ? static_cast<CFOPControlBar*>(bar) : nullptr;
}

DWORD KitStyle(CControlBar* bar)
{
    CFOPControlBar* kit = KitBar(bar);
    return kit ? kit->GetExBarStyle() : 0;
}

// The sizing mode of a bar: as GetRowHeight asks it, without LM_LENGTHY.
DWORD BarMode(CControlBar* bar)
{
    if ((bar->m_dwStyle & CBRS_SIZE_DYNAMIC) && (bar->m_dwStyle & CBRS_FLOATING))
        return LM_HORZ | LM_MRUWIDTH;
    if (bar->m_dwStyle & CBRS_ORIENT_HORZ)
        return LM_HORZ | LM_HORZDOCK;
    return LM_VERTDOCK;
}

} // namespace

void CFOPDockBar::PlaceBar(CControlBar* pBar, const CRect& rect, int nPos, AFX_SIZEPARENTPARAMS& layout,
                           int& nChanged, BOOL bMRU)
{
    CRect current;
    pBar->GetWindowRect(&current);
    ScreenToClient(&current);
    if (rect != current) {
        if (bMRU && !(pBar->m_dwStyle & CBRS_FLOATING) && pBar->m_pDockContext)
            pBar->m_pDockContext->m_rectMRUDockPos = rect;
        const BOOL resized = rect.Size() != current.Size();
        if (layout.hDWP) {
            UINT flags = SWP_NOZORDER | SWP_NOACTIVATE;
            if (!resized)
                flags |= SWP_NOSIZE;
            if (CFOPControlBar::m_bValue1)
                flags |= SWP_NOREDRAW;
            layout.hDWP = ::DeferWindowPos(layout.hDWP, pBar->m_hWnd, nullptr, rect.left, rect.top, rect.Width(),
                                           rect.Height(), flags);
            if (resized)
                DoMethod19(pBar);
        }
        const BOOL horzDock = (m_dwStyle & CBRS_ORIENT_HORZ) != 0;
        const int thick = horzDock ? rect.Height() : rect.Width();
        const int thickNow = horzDock ? current.Height() : current.Width();
        if (thick != thickNow && nChanged < 0)
            nChanged = nPos;
    }
    pBar->RecalcDelayShow(&layout);
}

CSize CFOPDockBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz)
{
    CSize size = CControlBar::CalcFixedLayout(bStretch, bHorz);
    CSize sizeMax;
    if (!m_rectLayout.IsRectEmpty()) {
        sizeMax = m_rectLayout.Size();
    } else {
        CRect client(0, 0, 0, 0);
        if (CWnd* parent = GetParentFrame())
            parent->GetClientRect(&client);
        sizeMax = client.Size();
    }
    AFX_SIZEPARENTPARAMS layout = {};
    layout.hDWP = m_bLayoutQuery ? nullptr : ::BeginDeferWindowPos(m_arrBars.GetSize());
    if (!m_bLayoutQuery) {
        for (int i = 0; i < m_arrBorders.GetSize(); ++i)
            static_cast<CFOPClientBorder*>(m_arrBorders[i])->m_pData->m_bInUse = FALSE;
        for (int i = 0; i < m_arrEdges.GetSize(); ++i)
            static_cast<CFOPClientEdge*>(m_arrEdges[i])->m_pData->m_bInUse = FALSE;
    }
    const BOOL horzDock = (m_dwStyle & CBRS_ORIENT_HORZ) != 0;
    const BOOL top = (m_dwStyle & CBRS_ALIGN_TOP) != 0, bottom = (m_dwStyle & CBRS_ALIGN_BOTTOM) != 0;
    const BOOL left = (m_dwStyle & CBRS_ALIGN_LEFT) != 0, right = (m_dwStyle & CBRS_ALIGN_RIGHT) != 0;
    const int border2 = gfxData.m_nDockBorderWidth;
    const int count = int(m_arrBars.GetSize());

    // The last visible bar of the whole dock bar.
    int lastVisible = -1;
    for (int i = 0; i < count; ++i)
        if (CControlBar* bar = GetDockedControlBar(i); bar && bar->IsVisible())
            lastVisible = i;

    CPoint pt(0, 0), ptOrigin(0, 0);
    int maxGapX = 0, maxGapY = 0, nChanged = -1;
    BOOL firstRow = TRUE, prevStretched = FALSE, anyVisible = FALSE;
    auto register13 = [this](foRowState state, foBarLayout lay, int l, int t, int r, int b, int pos) {
        if (!m_bLayoutQuery)
            DoMethod13(state, lay, l, t, r, b, pos);
    };
    auto register12 = [this](foBarLayout lay, int l, int t, int r, int b) {
        if (!m_bLayoutQuery)
            DoMethod12(lay, l, t, r, b);
    };

    for (int start = 1; start < count;) {
        const int end = RowEnd(start);
        int nStretched = 0, nFixed = 0;
        DoMethod7(start, m_pInsertBar, nStretched, nFixed);
        const int n = nStretched + nFixed;
        const BOOL stretched = nStretched > 0;
        int rowLength = 0, rowThick = 0, rowGapX = 0, rowGapY = 0;
        BOOL first = TRUE, rowHasLast = FALSE;

        // First pass: starting position, gaps, committed lengths.
        for (int i = start; i < end; ++i) {
            CControlBar* bar = GetDockedControlBar(i);
            if (!bar || !bar->IsVisible())
                continue;
            anyVisible = TRUE;
            rowHasLast |= i == lastVisible;
            const BOOL toolBar = FOPIsKindOfName(bar, "CFOPToolBar");
            int gap, along, across;
            BOOL moveAfterStretched = toolBar;
            if (toolBar && (KitStyle(bar) & FOPBS_FLATBORDER)) {
                gap = 0;
                along = -1;
                across = stretched ? -3 : -1;
            } else if (toolBar) {
                gap = border2;
                along = across = -2;
            } else {
                gap = m_bFloating ? 0 : border2;
                along = across = m_bFloating ? 0 : -2;
            }
            if (first) {
                first = FALSE;
                (horzDock ? pt.x : pt.y) = along;
                if (firstRow)
                    (horzDock ? pt.y : pt.x) = across;
                else if (prevStretched && moveAfterStretched)
                    (horzDock ? pt.y : pt.x) += 2;
                if (firstRow)
                    ptOrigin = pt;
            }
            rowGapX = std::max(rowGapX, gap);
            rowGapY = std::max(rowGapY, gap);
            DWORD mode = BarMode(bar);
            if (mode == LM_VERTDOCK)
                mode |= LM_LENGTHY;
            if (stretched)
                mode |= LM_STRETCH;
            CSize sz;
            if (!m_bFloating) {
                const int length = int(((mode & LM_HORZ) ? sizeMax.cx : sizeMax.cy) - kSplit * n + kSplit);
                sz = bar->CalcDynamicLayout(length, mode | LM_COMMIT);
            } else {
                // The bar keeps its own length; a share of it would shrink
                // the bar at every layout.
                const DWORD own = mode & ~DWORD(LM_STRETCH);
                const CSize mine = bar->CalcDynamicLayout(-1, own);
                sz = bar->CalcDynamicLayout(int((own & LM_LENGTHY) ? mine.cy : mine.cx), own | LM_COMMIT);
            }
            rowLength += horzDock ? sz.cx : sz.cy;
            rowThick = std::max(rowThick, int(horzDock ? sz.cy : sz.cx));
        }
        if (rowThick == 0) {
            start = end + 1;
            continue;
        }
        const int rowGap = horzDock ? rowGapX : rowGapY;
        const int rowExtent = rowLength + kSplit * n - rowGap - kSplit;
        if (horzDock)
            size.cx = std::max<LONG>(size.cx, pt.x + rowExtent);
        else
            size.cy = std::max<LONG>(size.cy, pt.y + rowExtent);

        if (stretched) {
            if (!m_bFloating) {
                if (horzDock)
                    pt.x += rowGapX + 1;
                if (firstRow && bottom)
                    pt.y += 1;
                if (firstRow && right)
                    pt.x += 1;
                // Towards the frame's edge.
                if (top) {
                    register12(foLayoutHorz, 0, pt.y, sizeMax.cx, pt.y + kEdge);
                    pt.y += kEdge;
                } else if (bottom) {
                    register13(foRowSplitter, foLayoutHorz, 0, pt.y, sizeMax.cx, pt.y + kSplit, start);
                    pt.y += kSplit;
                } else if (left) {
                    register12(foLayoutVert, pt.x, 0, pt.x + kEdge, sizeMax.cy + pt.y);
                    pt.x += kEdge;
                } else if (right) {
                    register13(foRowSplitter, foLayoutVert, pt.x, 0, pt.x + kSplit, sizeMax.cy - rowGapY, start);
                    pt.x += kSplit;
                }
            }
            int lastInRow = -1;
            for (int i = start; i < end; ++i)
                if (CControlBar* bar = GetDockedControlBar(i); bar && bar->IsVisible())
                    lastInRow = i;
            for (int i = start; i < end; ++i) {
                CControlBar* bar = GetDockedControlBar(i);
                if (!bar || !bar->IsVisible())
                    continue;
                CFOPControlBar* kit = KitBar(bar);
                if (kit)
                    kit->m_dwExBarStyle &= ~DWORD(FOPBS_FIXEDROW);
                const DWORD mode = BarMode(bar);
                const BOOL last = i == lastInRow;
                const BOOL takesRest = last && !(KitStyle(bar) & FOPBS_FIXEDLENGTH) && !(bar->m_dwStyle & CBRS_FLOATING);
                CRect rect;
                if (horzDock) {
                    CSize sz = bar->CalcDynamicLayout(rowThick, mode | LM_LENGTHY | (m_bLayoutQuery ? 0 : LM_COMMIT));
                    int length = sz.cx;
                    if (takesRest && !m_bFloating) {
                        const int rest = int(sizeMax.cx - pt.x);
                        if (rest != length && !m_bLayoutQuery)
                            bar->CalcDynamicLayout(rest, mode | LM_COMMIT);
                        length = rest;
                    }
                    rect = CRect(pt.x, pt.y, pt.x + length, pt.y + sz.cy);
                    pt.x += length;
                    if (!last) {
                        if (!m_bFloating)
                            DoMethod13(foBarSplitter, foLayoutVert, rect.right, rect.top, rect.right + kSplit,
                                       rect.top + rowThick, i);
                        pt.x += kSplit;
                    }
                } else {
                    const BOOL commit = !m_bLayoutQuery && !m_bFloating;
                    CSize sz = bar->CalcDynamicLayout(rowThick, mode | (commit ? LM_COMMIT : 0));
                    int length = sz.cy;
                    if (takesRest && !m_bFloating) {
                        const int rest = int(sizeMax.cy - pt.y);
                        if (rest != length && commit)
                            bar->CalcDynamicLayout(rest, mode | LM_COMMIT | LM_LENGTHY);
                        length = rest;
                    }
                    rect = CRect(pt.x, pt.y, pt.x + sz.cx, pt.y + length);
                    pt.y += length;
                    if (!last) {
                        if (!m_bFloating)
                            DoMethod13(foBarSplitter, foLayoutHorz, rect.left, rect.bottom, rect.left + rowThick,
                                       rect.bottom + kSplit, i);
                        pt.y += kSplit;
                    }
                }
                PlaceBar(bar, rect, i, layout, nChanged, TRUE);
            }
            // Back to the row's start along the dock length.
            if (horzDock)
                pt.x = 0;
            else
                pt.y = 0;
            if (!m_bFloating) {
                // Towards the view.
                if (top) {
                    register13(foRowSplitter, foLayoutHorz, 0, pt.y + rowThick, sizeMax.cx, pt.y + rowThick + kSplit,
                               start);
                    pt.y += kSplit;
                } else if (bottom) {
                    register12(foLayoutHorz, 0, pt.y + rowThick, sizeMax.cx, pt.y + rowThick + kEdge);
                    pt.y += kEdge;
                } else if (left) {
                    const int x = pt.x + rowThick + (rowHasLast ? 2 : 0);
                    register13(foRowSplitter, foLayoutVert, x, 0, x + kSplit, sizeMax.cy - 2 * rowGapY, start);
                    pt.x += kSplit;
                } else if (right) {
                    register12(foLayoutVert, pt.x + rowThick, 0, pt.x + rowThick + kEdge, sizeMax.cy + pt.y);
                    pt.x += kEdge;
                }
            }
        } else {
            for (int i = start; i < end; ++i) {
                CControlBar* bar = GetDockedControlBar(i);
                if (!bar || !bar->IsVisible())
                    continue;
                CFOPControlBar* kit = KitBar(bar);
                if (kit)
                    kit->m_dwExBarStyle |= FOPBS_FIXEDROW;
                DWORD mode = BarMode(bar);
                if (mode == LM_VERTDOCK)
                    mode |= LM_LENGTHY;
                const CSize sz = bar->CalcDynamicLayout(-1, mode);
                CRect rect(pt, sz);
                if (!horzDock && (KitStyle(bar) & FOPBS_OWNROW)) {
                    rect.bottom = sizeMax.cy - rect.top;
                    PlaceBar(bar, rect, i, layout, nChanged, !m_bLayoutQuery);
                    continue;
                }
                CRect current;
                bar->GetWindowRect(&current);
                ScreenToClient(&current);
                const int gap = FOPIsKindOfName(bar, "CFOPToolBar") && (KitStyle(bar) & FOPBS_FLATBORDER)
                                    ? 0
                                    : (m_bFloating ? 0 : border2);
                if (horzDock) {
                    if (current.left > rect.left && !m_bFloating)
                        rect.OffsetRect(current.left - rect.left, 0);
                    if (rect.right > sizeMax.cx && !m_bFloating) {
                        const int x = std::max<int>(int(sizeMax.cx) - (rect.Width() - gap), pt.x);
                        rect.OffsetRect(x - rect.left, 0);
                    }
                    PlaceBar(bar, rect, i, layout, nChanged, !m_bLayoutQuery);
                    pt.x = rect.left + rect.Width() - rowGapX;
                } else {
                    if (current.top > rect.top && !m_bFloating)
                        rect.OffsetRect(0, current.top - rect.top);
                    if (rect.bottom > sizeMax.cy && !m_bFloating) {
                        const int y = std::max<int>(int(sizeMax.cy) - (rect.Height() - gap), pt.y);
                        rect.OffsetRect(0, y - rect.top);
                    }
                    PlaceBar(bar, rect, i, layout, nChanged, !m_bLayoutQuery);
                    pt.y = rect.top + rect.Height() - rowGapY;
                }
            }
        }
        // To the next row.
        if (horzDock) {
            pt.y += rowThick - rowGapY;
            size.cy = std::max<LONG>(size.cy, pt.y);
        } else {
            pt.x += rowThick - rowGapX;
            size.cx = std::max<LONG>(size.cx, pt.x);
        }
        maxGapX = std::max(maxGapX, rowGapX);
        maxGapY = std::max(maxGapY, rowGapY);
        prevStretched = stretched;
        firstRow = FALSE;
        start = end + 1;
    }

    if (!m_bLayoutQuery) {
        if (layout.hDWP)
            ::EndDeferWindowPos(layout.hDWP);
        for (int i = int(m_arrBorders.GetSize()) - 1; i >= 0; --i)
            if (auto* b = static_cast<CFOPClientBorder*>(m_arrBorders[i]); !b->m_pData->m_bInUse) {
                delete b;
                m_arrBorders.RemoveAt(i);
            }
        for (int i = int(m_arrEdges.GetSize()) - 1; i >= 0; --i)
            if (auto* e = static_cast<CFOPClientEdge*>(m_arrEdges[i]); !e->m_pData->m_bInUse) {
                delete e;
                m_arrEdges.RemoveAt(i);
            }
        if (nChanged >= 0)
            DoMethod17(nChanged);
    }

    CRect inset(0, 0, 0, 0);
    CControlBar::CalcInsideRect(inset, bHorz);
    if (!(bStretch && bHorz) && inset.Width() != 0)
        size.cx -= inset.Width();
    if (!(bStretch && !bHorz) && inset.Height() != 0)
        size.cy -= inset.Height();
    m_pInsertBar = nullptr;

    if (!anyVisible) {
        (bHorz ? size.cy : size.cx) = 0;
    } else if (bHorz) {
        size.cy = pt.y + ptOrigin.y + (m_bFloating ? 0 : 2) + maxGapY;
    } else {
        size.cx = pt.x + ptOrigin.x + maxGapX + 2;
    }
    return size;
}

LRESULT CFOPDockBar::OnSizeParent(WPARAM, LPARAM lParam)
{
    auto* layout = reinterpret_cast<AFX_SIZEPARENTPARAMS*>(lParam);
    const BOOL query = m_bLayoutQuery;
    const CRect offered = m_rectLayout;
    m_bLayoutQuery = layout->hDWP == nullptr;
    m_rectLayout = layout->rect;
    const int value1 = CFOPControlBar::m_bValue1;
    if (value1)
        CFOPControlBar::m_bValue1 = m_bDeferRedraw;

    const DWORD style = RecalcDelayShow(layout);
    if ((style & WS_VISIBLE) && (style & CBRS_ALIGN_ANY)) {
        CRect rect = layout->rect;
        const CSize avail = rect.Size();
        DWORD mode = layout->bStretch ? LM_STRETCH : 0;
        if ((m_dwStyle & CBRS_SIZE_DYNAMIC) && (m_dwStyle & CBRS_FLOATING))
            mode |= LM_HORZ | LM_MRUWIDTH;
        else if (style & CBRS_ORIENT_HORZ)
            mode |= LM_HORZ | LM_HORZDOCK;
        else
            mode |= LM_VERTDOCK;
        CSize size = CalcDynamicLayout(-1, mode);
        size.cx = std::max(0L, std::min(size.cx, avail.cx));
        size.cy = std::max(0L, std::min(size.cy, avail.cy));
        if (style & CBRS_ORIENT_HORZ) {
            layout->sizeTotal.cy += size.cy;
            layout->sizeTotal.cx = std::max(layout->sizeTotal.cx, size.cx);
            if (style & CBRS_ALIGN_TOP) {
                layout->rect.top += size.cy;
            } else {
                rect.top = rect.bottom - size.cy;
                layout->rect.bottom -= size.cy;
            }
        } else {
            layout->sizeTotal.cx += size.cx;
            layout->sizeTotal.cy = std::max(layout->sizeTotal.cy, size.cy);
            if (style & CBRS_ALIGN_LEFT) {
                layout->rect.left += size.cx;
            } else {
                rect.left = rect.right - size.cx;
                layout->rect.right -= size.cx;
            }
        }
        rect.right = rect.left + size.cx;
        rect.bottom = rect.top + size.cy;
        if (layout->hDWP) {
            CRect current;
            GetWindowRect(&current);
            if (CWnd* parent = GetParent())
                parent->ScreenToClient(&current);
            UINT flags = 0;
            if (CFOPControlBar::m_bValue1) {
                const BOOL horz = (style & CBRS_ORIENT_HORZ) != 0;
                if (current.Size() == rect.Size())
                    flags = SWP_NOCOPYBITS;
                else if ((horz ? current.Width() : current.Height()) == (horz ? rect.Width() : rect.Height()))
                    flags = SWP_NOREDRAW;
            }
            layout->hDWP = ::DeferWindowPos(layout->hDWP, m_hWnd, nullptr, rect.left, rect.top, rect.Width(),
                                            rect.Height(), flags | SWP_NOACTIVATE | SWP_NOZORDER);
        }
    }

    CFOPControlBar::m_bValue1 = value1;
    m_bLayoutQuery = query;
    m_rectLayout = offered;
    return 0;
}
