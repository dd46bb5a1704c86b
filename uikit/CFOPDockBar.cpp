#include "uikit/CFOPDockBar.h"

#include "framework/CFrameWnd.h"
#include "uikit/CFOPControlBar.h"

IMPLEMENT_DYNCREATE(CFOPDockBar, CDockBar)

BEGIN_MESSAGE_MAP(CFOPDockBar, CDockBar)
END_MESSAGE_MAP()

namespace {

constexpr double kNewShare = 0.05;
// A bar keeps at least this many pixels of the dock length.
constexpr double kMinPixels = 18.0;

CFOPControlBar* AsKitBar(void* p)
{
    if (!p || CDockBar::IsPlaceHolder(p))
        return nullptr;
    auto* bar = static_cast<CControlBar*>(p);
    return bar->IsKindOf(RUNTIME_CLASS(CFOPControlBar)) ? static_cast<CFOPControlBar*>(bar) : nullptr;
}

BOOL IsShown(CControlBar* bar)
{
    return bar && bar->m_hWnd && bar->IsVisible();
}

} // namespace

CFOPDockBar::CFOPDockBar(BOOL bFloating)
    : CDockBar(bFloating), m_pInsertBar(nullptr), m_bRepainting(FALSE), m_bDeferRedraw(FALSE), m_dMinRatio(kNewShare)
{
}

CFOPDockBar::~CFOPDockBar() = default;

int CFOPDockBar::RowStart(int nPos) const
{
    while (nPos > 0 && m_arrBars[nPos - 1])
        --nPos;
    return nPos;
}

int CFOPDockBar::RowEnd(int nPos) const
{
    const int n = int(m_arrBars.GetSize());
    while (nPos < n && m_arrBars[nPos])
        ++nPos;
    return nPos;
}

void CFOPDockBar::DoMethod7(int nStart, CControlBar* pNewBar, int& nStretched, int& nFixed)
{
    nStretched = nFixed = 0;
    m_dMinRatio = kNewShare;
    if (m_hWnd) {
        CRect client;
        GetClientRect(&client);
        const int length = (m_dwStyle & CBRS_ORIENT_VERT) ? client.Height() : client.Width();
        if (length > 0)
            m_dMinRatio = std::min(1.0, kMinPixels / length);
    }
    CFOPControlBar* newBar = nullptr;
    if (pNewBar && IsShown(pNewBar) && pNewBar->IsKindOf(RUNTIME_CLASS(CFOPControlBar))
        && static_cast<CFOPControlBar*>(pNewBar)->m_dRowRatio <= kNewShare)
        newBar = static_cast<CFOPControlBar*>(pNewBar);

    double sumNew = 0, sumOld = 0;
    const int end = RowEnd(nStart);
    for (int i = nStart; i < end; ++i) {
        CFOPControlBar* bar = AsKitBar(m_arrBars[i]);
        if (!bar || !IsShown(bar))
            continue;
        if (bar == newBar) {
            bar->m_dRowRatio = std::min(std::max(bar->m_dRowRatio, m_dMinRatio), kNewShare);
            sumNew += bar->m_dRowRatio;
        } else {
            sumOld += bar->m_dRowRatio;
        }
        if (bar->GetExBarStyle() & FOPBS_FIXEDLENGTH)
            ++nFixed;
        else
            ++nStretched;
    }
    if (sumNew > 0 && newBar) {
        double factor;
        if (sumOld > 0) {
            sumNew = std::min(sumNew, kNewShare);
            factor = sumOld == sumNew ? 1.0 : sumOld / (sumOld - sumNew);
        } else {
            factor = 1.0 / sumNew;
        }
        newBar->m_dRowRatio = std::max(newBar->m_dRowRatio * factor, m_dMinRatio);
        sumOld += newBar->m_dRowRatio;
    }
    if (sumOld > 0)
        for (int i = nStart; i < end; ++i)
            if (CFOPControlBar* bar = AsKitBar(m_arrBars[i]); bar && IsShown(bar))
                bar->m_dRowRatio = std::max(bar->m_dRowRatio / sumOld, m_dMinRatio);
}

int CFOPDockBar::GetRowHeight(int nPos) const
{
    int thick = 0;
    const int n = int(m_arrBars.GetSize());
    for (int i = nPos; i < n && m_arrBars[i]; ++i) {
        CControlBar* bar = GetDockedControlBar(i);
        if (!bar)
            continue;
        DWORD mode;
        if ((bar->m_dwStyle & CBRS_SIZE_DYNAMIC) && (bar->m_dwStyle & CBRS_FLOATING))
            mode = LM_HORZ | LM_MRUWIDTH | LM_LENGTHY;
        else if (bar->m_dwStyle & CBRS_ORIENT_HORZ)
            mode = LM_HORZ | LM_HORZDOCK | LM_LENGTHY;
        else
            mode = LM_VERTDOCK;
        CSize size = bar->CalcDynamicLayout(-1, mode);
        thick = std::max(thick, int((mode & LM_HORZ) ? size.cy : size.cx));
    }
    return thick;
}

BOOL CFOPDockBar::DoMethod22(CPtrList& list, CFOPControlBar* pBar)
{
    list.RemoveAll();
    if (!pBar)
        return FALSE;
    const int pos = FindBar(pBar);
    if (pos < 0)
        return FALSE;
    for (int i = pos - 1; i > 0 && m_arrBars[i]; --i)
        if (CControlBar* bar = GetDockedControlBar(i))
            list.AddTail(bar);
    list.AddTail(pBar);
    const int n = int(m_arrBars.GetSize());
    for (int i = pos + 1; i < n && m_arrBars[i]; ++i)
        if (CControlBar* bar = GetDockedControlBar(i))
            list.AddTail(bar);
    return TRUE;
}

BOOL CFOPDockBar::DoMethod24(CFOPControlBar* pBar)
{
    if (!pBar)
        return FALSE;
    CPtrList list;
    if (!DoMethod22(list, pBar))
        return FALSE;
    if (list.GetCount() == 1)
        return TRUE;
    for (POSITION p = list.GetHeadPosition(); p;) {
        auto* bar = static_cast<CControlBar*>(list.GetNext(p));
        if (bar != pBar && IsShown(bar))
            return FALSE;
    }
    return TRUE;
}

BOOL CFOPDockBar::DoMethod25(CFOPControlBar* pBar)
{
    CPtrList list;
    if (!DoMethod22(list, pBar))
        return FALSE;
    int above = 0;
    CControlBar* large = nullptr;
    for (POSITION p = list.GetHeadPosition(); p;) {
        CFOPControlBar* bar = AsKitBar(list.GetNext(p));
        if (bar && IsShown(bar) && bar->m_dRowRatio > m_dMinRatio) {
            ++above;
            large = bar;
        }
    }
    return above <= 1 && large == pBar;
}

void CFOPDockBar::DoMethod21(CFOPControlBar* pBar, WORD nMode)
{
    CPtrList list;
    if (!DoMethod22(list, pBar))
        return;
    for (POSITION p = list.GetHeadPosition(); p;)
        if (CFOPControlBar* bar = AsKitBar(list.GetNext(p)))
            bar->m_dRowRatio = nMode == 1 ? (bar == pBar ? 1.0 : 0.0) : 0.1;
    const int first = FindBar(static_cast<CControlBar*>(list.GetHead()));
    int nStretched = 0, nFixed = 0;
    DoMethod7(RowStart(first), pBar, nStretched, nFixed);
    DoMethod17(first);
    if (CFrameWnd* frame = GetDockingFrame())
        frame->DelayRecalcLayout();
}

void CFOPDockBar::DoMethod17(int nPos)
{
    const int n = int(m_arrBars.GetSize());
    if (m_dwStyle & (CBRS_ALIGN_TOP | CBRS_ALIGN_LEFT)) {
        for (int i = std::max(nPos, 0); i < n; ++i)
            DoMethod19(i);
    } else {
        for (int i = 0; i < nPos && i < n; ++i)
            DoMethod19(i);
    }
}

void CFOPDockBar::DoMethod19(CControlBar* pBar)
{
    if (pBar)
        m_arrRepaint.Add(pBar);
}

void CFOPDockBar::DoMethod19(int nPos)
{
    if (nPos >= 0 && nPos < m_arrBars.GetSize())
        DoMethod19(GetDockedControlBar(nPos));
}

int CFOPDockBar::GetDockedVisibleCount() const
{
    int count = 0;
    for (int i = 0; i < m_arrBars.GetSize(); ++i)
        if (CControlBar* bar = GetDockedControlBar(i); bar && bar->m_hWnd && bar->IsWindowVisible())
            ++count;
    return count;
}
