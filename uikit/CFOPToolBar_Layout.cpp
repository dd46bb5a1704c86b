// Row layout of the toolbar: the sizes answered to the docking code, the
// wrapping of the entries into rows for a width or a height, the balancing
// of the rows, the entries' positions and the hit test.
//
// Rows are described by FOPMyType records: the index of the row's last
// entry, whether the row was ended at a separator (that separator is not
// counted in the row's width), the row's width and its height. The layout
// places entries only; each entry has measured itself before.
#include "uikit/CFOPToolBar.h"

#include "framework/CDockBar.h"
#include "framework/CFrameWnd.h"
#include "resources/FrameworkRes.h"
#include "uikit/CFOPToolBarButton.h"

#include <algorithm>
#include <climits>
#include <vector>

namespace
{
const int kLayoutUnbounded = 32767;

CFOPToolBarButton* RowEntry(const CPtrArray& buttons, int i)
{
    return static_cast<CFOPToolBarButton*>(buttons[i]);
}

BOOL RowIsSep(const CPtrArray& buttons, int i)
{
    return (RowEntry(buttons, i)->m_nStyle & TBBS_SEPARATOR) != 0;
}

int RowFirst(int nRow, const CFOPToolBar::FOPMyType* rows)
{
    return nRow == 0 ? 0 : rows[nRow - 1].nLast + 1;
}

// The tallest non-separator of [from, to]; the entry at keepFirst counts
// even when it is a separator.
int TallestOf(const CPtrArray& buttons, int from, int to, int keepFirst)
{
    int height = 0;
    for (int k = from; k <= to; ++k)
        if (!RowIsSep(buttons, k) || k == keepFirst)
            height = std::max(height, RowEntry(buttons, k)->m_nHeight);
    return height;
}

// The group that a row ended at a separator can hand down: walking back
// from the entry before the ending separator (the row's first entry is
// never examined) to an earlier separator, whose width is part of the sum.
// -1 when the row has no earlier separator.
int GroupBefore(const CPtrArray& buttons, int first, int last, int& sum)
{
    sum = 0;
    for (int k = last - 1; k > first; --k)
    {
        sum += RowEntry(buttons, k)->m_nWidth;
        if (RowIsSep(buttons, k))
            return k;
    }
    return -1;
}
} // namespace

// ---- Sizes for the docking code

CSize CFOPToolBar::CalcFixedLayout(BOOL, BOOL bHorz)
{
    return CalcLayout(-1, bHorz ? (LM_HORZ | LM_HORZDOCK) : LM_VERTDOCK);
}

CSize CFOPToolBar::CalcDynamicLayout(int nLength, DWORD dwMode)
{
    if (!(dwMode & LM_COMMIT))
    {
        if (((dwMode & LM_HORZDOCK) && m_bRecalcHorz) || ((dwMode & LM_VERTDOCK) && m_bRecalcVert) ||
            ((dwMode & LM_MRUWIDTH) && m_bRecalcFloat))
            return CalcLayout((dwMode & LM_VERTDOCK) ? 0 : kLayoutUnbounded, dwMode | LM_COMMIT);
    }
    else
    {
        const BOOL byHeight = (dwMode & LM_LENGTHY) != 0;
        if (((dwMode & LM_HORZDOCK) && byHeight) || ((dwMode & LM_VERTDOCK) && !byHeight))
            return CFOPControlBar::CalcDynamicLayout(nLength, dwMode);
        return CalcLayout(nLength, dwMode);
    }
    return CFOPControlBar::CalcDynamicLayout(nLength, dwMode);
}

int CFOPToolBar::DockedLength(int nLength, DWORD dwMode) const
{
    if (dwMode & LM_HORZDOCK)
    {
        CWnd* owner = GetOwner();
        if (!owner)
            owner = GetParent();
        CRect client(0, 0, 0, 0);
        if (owner && owner->GetSafeHwnd())
            owner->GetClientRect(&client);
        return client.Width();
    }
    if ((dwMode & LM_VERTDOCK) && nLength == 0)
    {
        CFrameWnd* frame = GetParentFrame();
        if (!frame)
            return nLength;
        for (POSITION pos = frame->m_listControlBars.GetHeadPosition(); pos;)
        {
            auto* bar = static_cast<CControlBar*>(frame->m_listControlBars.GetNext(pos));
            if (!bar || !bar->IsKindOf(RUNTIME_CLASS(CDockBar)) || !bar->GetSafeHwnd())
                continue;
            const UINT id = static_cast<UINT>(bar->GetDlgCtrlID());
            if (id == AFX_IDW_DOCKBAR_LEFT || id == AFX_IDW_DOCKBAR_RIGHT)
            {
                CRect rect;
                bar->GetWindowRect(&rect);
                return rect.Height();
            }
        }
    }
    return nLength;
}

CSize CFOPToolBar::CalcLayout(int nLength, DWORD dwMode)
{
    // Hidden entries take no room and keep their old positions.
    std::vector<void*> all(static_cast<size_t>(m_buttons.GetSize()));
    for (INT_PTR i = 0; i < m_buttons.GetSize(); ++i)
        all[static_cast<size_t>(i)] = m_buttons[i];
    for (INT_PTR i = m_buttons.GetSize() - 1; i >= 0; --i)
        if (RowEntry(m_buttons, static_cast<int>(i))->m_nStyle & TBBS_HIDDEN)
            m_buttons.RemoveAt(i);

    CRect insets(0, 0, 0, 0);
    CalcInsideRect(insets, (dwMode & LM_HORZ) != 0,
                   (m_dwStyle & (CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT)) != 0 || (dwMode & LM_VERTDOCK) != 0);
    const int insetX = insets.left - insets.right;
    const int insetY = insets.top - insets.bottom;

    const BOOL ownRow = (m_dwExBarStyle & FOPBS_OWNROW) != 0;
    if (ownRow)
        nLength = DockedLength(nLength, dwMode);

    CSize answer;
    if (m_buttons.GetSize() == 0)
    {
        answer = CSize(GetButtonWidth() + insetX, GetButtonHeight() + insetY);
        if (ownRow && (dwMode & LM_HORZDOCK))
            answer.cx = nLength;
        else if (ownRow && (dwMode & LM_VERTDOCK))
            answer.cy = nLength;
    }
    else
    {
        int length = (dwMode & LM_STRETCH) ? static_cast<int>(nLength * m_dRowRatio) : nLength;
        if (dwMode & LM_COMMIT)
        {
            const BOOL bVert = (dwMode & LM_HORZ) == 0;
            if (m_dwStyle & CBRS_SIZE_FIXED)
                length = kLayoutUnbounded;
            SetMode(static_cast<int>(m_dwStyle & (CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT)));
            const int docked = bVert ? 0 : kLayoutUnbounded;
            CSize rows;
            if (!(m_dwStyle & CBRS_SIZE_DYNAMIC))
                rows = SizeToolBar(docked, bVert);
            else if (dwMode & LM_MRUWIDTH)
                rows = SizeToolBar(static_cast<int>(m_nMRUWidth), bVert);
            else if (length != -1)
                rows = (dwMode & LM_LENGTHY) ? SizeToolBar(length - insetY, TRUE) : SizeToolBar(length - insetX, FALSE);
            else if (m_dwStyle & CBRS_FLOATING)
                rows = SizeToolBar(static_cast<int>(m_nMRUWidth), bVert);
            else
                rows = SizeToolBar(docked, bVert);

            PlaceEntries(insets.TopLeft(), dwMode);

            CSize size(rows.cx + insetX, rows.cy + insetY);
            if (dwMode & LM_HORZDOCK)
            {
                if (ownRow)
                    size.cx = nLength;
                m_sizeHorzDock = size;
                m_bRecalcHorz = FALSE;
            }
            else if (dwMode & LM_VERTDOCK)
            {
                if (ownRow && !(dwMode & LM_LENGTHY))
                {
                    if (m_dwExBarStyle & FOPBS_FIXEDLENGTH)
                        size.cx = 2 * size.cy;
                    size.cy = nLength;
                }
                m_szVert = size;
                m_sizeVertDock = size;
                m_bRecalcVert = FALSE;
            }
            else
            {
                m_szFloat = size;
                m_sizeFloating = size;
                if (!(dwMode & LM_LENGTHY))
                    m_nMRUWidth = static_cast<UINT>(std::max(0, static_cast<int>(size.cx) - insetX));
                m_bRecalcFloat = FALSE;
            }
        }
        answer = (dwMode & LM_HORZDOCK) ? m_sizeHorzDock : (dwMode & LM_VERTDOCK) ? m_sizeVertDock : m_sizeFloating;
    }

    if (m_dwStyle & CBRS_FLOATING)
        answer -= CSize(2, 2);

    m_buttons.RemoveAll();
    for (void* entry : all)
        m_buttons.Add(entry);
    return answer;
}

void CFOPToolBar::PlaceEntries(CPoint origin, DWORD dwMode)
{
    const int count = DoOtherMehod2();
    const int gap = (2 * m_nSepWidth) / 3;
    int x = origin.x, y = origin.y, rowHeight = 0, first = 0;
    for (int i = 0; i < count; ++i)
    {
        CFOPToolBarButton* b = RowEntry(m_buttons, i);
        b->SetPos(x, y);
        rowHeight = std::max(rowHeight, b->m_nHeight);
        if (!(b->m_nStyle & TBBS_WRAPPED))
        {
            x += b->m_nWidth;
            continue;
        }
        DoOtherMehod7(first, i, rowHeight);
        x = origin.x;
        y += rowHeight;
        rowHeight = 0;
        first = i + 1;
        if (b->m_nStyle & TBBS_SEPARATOR)
        {
            // The separator lies across the gap between the rows.
            if (dwMode & LM_VERTDOCK)
                b->SetPos(origin.x, y + gap / 2);
            y += gap;
        }
    }
    if (count > 0)
        DoOtherMehod7(first, count - 1, rowHeight);
}

// ---- Rows

CSize CFOPToolBar::SizeToolBar(int nLength, BOOL bVert)
{
    const int count = DoOtherMehod2();
    int maxW = 0, minW = count ? kLayoutUnbounded : GetButtonWidth();
    for (int i = 0; i < count; ++i)
    {
        maxW = std::max(maxW, RowEntry(m_buttons, i)->m_nWidth);
        minW = std::min(minW, RowEntry(m_buttons, i)->m_nWidth);
    }
    std::vector<FOPMyType> store(static_cast<size_t>(std::max(count, 1)));
    FOPMyType* rows = store.data();
    int nRows = 0;
    if (!bVert)
        nRows = DoOtherMehod6(std::max(nLength, maxW), rows);
    else
    {
        const int step = std::max(1, GetButtonWidth());
        const int wanted = nLength / std::max(1, GetButtonHeight());
        int width = wanted == 0 ? kLayoutUnbounded : std::max(minW, (count * GetButtonWidth()) / wanted);
        nRows = DoOtherMehod6(width, rows);
        CSize size = CalcSize(nRows, rows);
        if (size.cy < nLength)
        {
            int good = width;
            while (width != minW)
            {
                width = std::max(minW, width - step);
                nRows = DoOtherMehod6(width, rows);
                size = CalcSize(nRows, rows);
                if (size.cy > nLength)
                {
                    width = good;
                    nRows = DoOtherMehod6(width, rows);
                    break;
                }
                good = width;
                if (size.cy == nLength)
                    break;
            }
        }
        else if (size.cy > nLength)
        {
            // Widening stops once everything shares one row: a row taller
            // than a button would otherwise never fit.
            do
            {
                width += step;
                nRows = DoOtherMehod6(width, rows);
                size = CalcSize(nRows, rows);
            } while (size.cy > nLength && size.cy > GetButtonHeight() && nRows > 1);
        }
    }
    DoOtherMehod3(nRows, rows);
    for (int i = 0; i < count; ++i)
        RowEntry(m_buttons, i)->m_nStyle &= ~TBBS_WRAPPED;
    for (int r = 0; r + 1 < nRows; ++r)
        RowEntry(m_buttons, rows[r].nLast)->m_nStyle |= TBBS_WRAPPED;
    return CalcSize(nRows, rows);
}

int CFOPToolBar::DoOtherMehod6(int nWidth, FOPMyType* rows)
{
    const int count = DoOtherMehod2();
    int nRows = 0, x = 0, lastBreak = -1;
    auto endRow = [&](int last, int atSep) {
        rows[nRows].nLast = last;
        rows[nRows].bAtSep = atSep;
        ++nRows;
        lastBreak = last;
        x = 0;
    };
    for (int i = 0; i < count; ++i)
    {
        const int cx = RowEntry(m_buttons, i)->m_nWidth;
        if (x + cx <= nWidth + 2)
        {
            x += cx;
            continue;
        }
        int sep = -1;
        for (int j = i; j > lastBreak; --j)
            if (RowIsSep(m_buttons, j))
            {
                sep = j;
                break;
            }
        if (sep != -1)
        {
            endRow(sep, 1);
            i = sep;
        }
        else if (i - 1 > lastBreak)
        {
            endRow(i - 1, 0);
            --i;
        }
        // Else the entry starts its row and stays in it, taking no room.
    }
    if (count > 0 && lastBreak < count - 1)
        endRow(count - 1, 0);

    for (int r = 0; r < nRows; ++r)
    {
        const int first = RowFirst(r, rows);
        const int last = rows[r].bAtSep ? rows[r].nLast - 1 : rows[r].nLast;
        rows[r].nWidth = 0;
        for (int k = first; k <= last; ++k)
            rows[r].nWidth += RowEntry(m_buttons, k)->m_nWidth;
        rows[r].nHeight = first <= last ? TallestOf(m_buttons, first, last, -1) : 0;
    }
    return nRows;
}

CSize CFOPToolBar::CalcSize(int nRows, FOPMyType* rows)
{
    CSize size(0, 0);
    for (int r = 0; r < nRows; ++r)
    {
        size.cx = std::max(size.cx, static_cast<LONG>(rows[r].nWidth));
        size.cy += rows[r].nHeight;
        if (rows[r].bAtSep)
            size.cy += (2 * m_nSepWidth) / 3;
    }
    return size;
}

void CFOPToolBar::DoOtherMehod3(int nRows, FOPMyType* rows)
{
    if (nRows < 2)
        return;
    for (;;)
    {
        int widest = 0;
        for (int r = 1; r < nRows; ++r)
            if (rows[r].nWidth > rows[widest].nWidth)
                widest = r;
        if (widest == nRows - 1)
            return;
        FOPMyType& row = rows[widest];
        FOPMyType& next = rows[widest + 1];
        const int first = RowFirst(widest, rows);
        if (!row.bAtSep)
        {
            if (row.nLast == first)
                return;
            const int moved = row.nLast;
            const int cxMoved = RowEntry(m_buttons, moved)->m_nWidth;
            if (row.nWidth <= cxMoved + next.nWidth)
            {
                int target = widest + 1;
                while (target < nRows - 1 && !rows[target].bAtSep)
                    ++target;
                if (target == widest + 1 || row.nWidth < rows[target].nWidth + cxMoved)
                    return;
            }
            --row.nLast;
            row.nWidth -= cxMoved;
            next.nWidth += cxMoved;
            row.nHeight = std::min(row.nHeight, TallestOf(m_buttons, first, moved - 1, first));
            next.nHeight = std::max(next.nHeight, RowEntry(m_buttons, moved)->m_nHeight);
            continue;
        }
        int sum = 0;
        const int sep = GroupBefore(m_buttons, first, row.nLast, sum);
        BOOL move = sep != -1 && row.nWidth > next.nWidth + sum;
        if (!move)
            move = DoOtherMehod5(widest, row.nWidth, nRows, rows);
        if (!move || sep == -1)
            return;
        const int oldLast = row.nLast;
        row.nLast = sep;
        row.nWidth -= sum;
        next.nWidth += sum;
        // The row keeps its first entry, so its height never drops to 0.
        row.nHeight = sep - 1 >= first ? TallestOf(m_buttons, first, sep - 1, first) : 0;
        next.nHeight = std::max(next.nHeight, TallestOf(m_buttons, sep + 1, oldLast - 1, -1));
    }
}

BOOL CFOPToolBar::DoOtherMehod5(int nRow, int nMaxWidth, int nRows, FOPMyType* rows)
{
    if (nRow >= nRows - 1 || !rows[nRow].bAtSep)
        return FALSE;
    int sum = 0;
    const int sep = GroupBefore(m_buttons, RowFirst(nRow, rows), rows[nRow].nLast, sum);
    if (sep == -1)
        return FALSE;
    if (rows[nRow + 1].nWidth + sum < nMaxWidth)
        return TRUE;
    const FOPMyType savedRow = rows[nRow], savedNext = rows[nRow + 1];
    rows[nRow].nLast = sep;
    rows[nRow + 1].nWidth += sum;
    const BOOL ok = DoOtherMehod5(nRow + 1, nMaxWidth, nRows, rows);
    rows[nRow] = savedRow;
    rows[nRow + 1] = savedNext;
    return ok;
}

void CFOPToolBar::DoOtherMehod7(int nFirst, int nLast, int nRowHeight)
{
    for (int i = nFirst; i <= nLast && i < DoOtherMehod2(); ++i)
    {
        CFOPToolBarButton* b = RowEntry(m_buttons, i);
        if ((b->m_nStyle & FOPBS_BTN_VCENTER) && b->m_nHeight < nRowHeight)
            b->SetPos(b->m_nStartX, b->m_nStartY + (nRowHeight - b->m_nHeight) / 2);
    }
}

// ---- Hit test

int CFOPToolBar::ItemFromPoint(CPoint pt, CRect& rc) const
{
    const int count = DoOtherMehod2();
    int i = 0;
    while (i < count)
    {
        if (RowEntry(m_buttons, i)->IsHidden())
        {
            ++i;
            continue;
        }
        // The row runs to its wrapped entry, which belongs to it: a row of
        // one entry (every row of a vertically docked bar) has a band too.
        int end = i;
        while (end < count - 1 && !(RowEntry(m_buttons, end)->m_nStyle & TBBS_WRAPPED))
            ++end;
        int top = INT_MAX, bottom = INT_MIN;
        for (int k = i; k <= end; ++k)
        {
            const CFOPToolBarButton* b = RowEntry(m_buttons, k);
            if (b->IsHidden() || (k == end && k != i && (b->m_nStyle & TBBS_SEPARATOR)))
                continue;
            top = std::min(top, b->m_nStartY);
            bottom = std::max(bottom, b->m_nStartY + b->m_nHeight);
        }
        if (top != INT_MAX && pt.y < top)
            return -1;
        if (top != INT_MAX && pt.y <= bottom)
        {
            for (int k = i; k <= end; ++k)
            {
                const CFOPToolBarButton* b = RowEntry(m_buttons, k);
                if (b->IsHidden())
                    continue;
                const CRect rect = b->GetARect();
                if (rect.PtInRect(pt))
                {
                    if (b->m_nStyle & TBBS_SEPARATOR)
                        return -1;
                    rc = rect;
                    return k;
                }
            }
            return -1;
        }
        i = end + 1;
    }
    return -1;
}
