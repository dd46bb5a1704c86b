#include "uikit/CFOPDockBar.h"

#include "framework/CDC.h"
#include "framework/CFrameWnd.h"
#include "framework/CMenu.h"
#include "framework/CStatusBar.h"
#include "framework/CWinThread.h"
#include "render/FOGlobalData.h"
#include "resources/UiKitRes.h"
#include "uikit/CFOPControlBar.h"
#include "uikit/CFOPMenuTheme.h"
#include "uikit/FOPClassName.h"


IMPLEMENT_DYNCREATE(CFOPDockBar, CDockBar)

namespace {
constexpr UINT kFirstMenuBar = 57345, kLastMenuBar = 57599;
} // namespace

BEGIN_MESSAGE_MAP(CFOPDockBar, CDockBar)
    ON_WM_CREATE()
    ON_WM_CLOSE()
    ON_WM_DESTROY()
    ON_WM_CONTEXTMENU()
    ON_WM_ERASEBKGND()
    ON_MESSAGE(WM_SIZEPARENT, &CFOPDockBar::OnSizeParent)
    ON_COMMAND_RANGE(kFirstMenuBar, kLastMenuBar, &CFOPDockBar::OnCtrlRightMenuAction)
    ON_WM_SETCURSOR()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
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
    : CDockBar(bFloating), m_pMenuTheme(nullptr), m_dwDockExStyle(0), m_pInsertBar(nullptr), m_bRepainting(FALSE),
      m_bDeferRedraw(FALSE), m_dMinRatio(kNewShare), m_mapMenuBars(10)
{
    m_mapMenuBars.InitHashTable(17);
}

CFOPDockBar::~CFOPDockBar()
{
    delete m_pMenuTheme;
    m_pMenuTheme = nullptr;
    for (int i = int(m_arrEdges.GetSize()) - 1; i >= 0; --i)
        delete m_arrEdges[i];
    for (int i = int(m_arrBorders.GetSize()) - 1; i >= 0; --i)
        delete m_arrBorders[i];
}

BOOL CFOPDockBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    return CDockBar::Create(pParentWnd, dwStyle, nID);
}

BOOL CFOPDockBar::Create(CWnd* pParentWnd, DWORD dwStyle, DWORD dwExStyle, UINT nID)
{
    if (!pParentWnd || !pParentWnd->m_hWnd || m_hWnd)
        return FALSE;
    if (!RegisterBarClass())
        return FALSE;
    m_dwDockExStyle = dwExStyle;
    m_dwStyle = dwStyle & CBRS_ALL;
    return CWnd::Create(AFX_WNDCONTROLBAR, nullptr, dwStyle, CRect(0, 0, 0, 0), pParentWnd, nID);
}

int CFOPDockBar::OnCreate(LPCREATESTRUCT lpcs)
{
    if (CControlBar::OnCreate(lpcs) == -1)
        return -1;
    m_pMenuTheme = new CFOPMenuTheme(0);
    m_pMenuTheme->InstallWnd(this);
    // The splitter cursors are shared by every dock bar and kept; the
    // system's sizing cursors stand in where the module has none.
    auto load = [](HCURSOR& slot, UINT nID, LPCSTR fallback) {
        if (slot)
            return;
        if (HINSTANCE inst = AfxFindResourceHandle(MAKEINTRESOURCEA(nID), MAKEINTRESOURCEA(12)))
            slot = ::LoadCursorA(inst, MAKEINTRESOURCEA(nID));
        if (!slot)
            slot = ::LoadCursorA(nullptr, fallback);
    };
    load(gfxData.m_hcurDockHorz, 29166, IDC_SIZEWE);
    load(gfxData.m_hcurDockVert, 29167, IDC_SIZENS);
    return 0;
}

void CFOPDockBar::OnClose()
{
    delete m_pMenuTheme;
    m_pMenuTheme = nullptr;
}

void CFOPDockBar::OnDestroy()
{
    for (int i = int(m_arrEdges.GetSize()) - 1; i >= 0; --i)
        delete m_arrEdges[i];
    m_arrEdges.RemoveAll();
    for (int i = int(m_arrBorders.GetSize()) - 1; i >= 0; --i)
        delete m_arrBorders[i];
    m_arrBorders.RemoveAll();
    CControlBar::OnDestroy();
}

BOOL CFOPDockBar::SetMenuImageRes(UINT nID)
{
    // The theme lives from creation to WM_CLOSE.
    return m_pMenuTheme ? m_pMenuTheme->InsertToolBarRes(nID, TRUE) : FALSE;
}

LRESULT CFOPDockBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    return CWnd::WindowProc(message, wParam, lParam);
}

BOOL CFOPDockBar::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_SYSKEYDOWN)
        if (CFrameWnd* frame = GetDockingFrame())
            frame->PostMessage(WM_SYSCOMMAND, SC_KEYMENU, pMsg->wParam);
    return CDockBar::PreTranslateMessage(pMsg);
}

BOOL CFOPDockBar::OnEraseBkgnd(CDC* pDC)
{
    if (!gfxData.m_bXPStyle)
        return BOOL(Default());
    CRect client;
    GetClientRect(&client);
    pDC->FillSolidRect(&client, gfxData.m_clrThemeBarFace);
    return TRUE;
}

void CFOPDockBar::DoMethod13(foRowState nRowState, foBarLayout nLayout, int left, int top, int right, int bottom,
                             int nPos)
{
    const CRect rect(left, top, right, bottom);
    for (int i = int(m_arrBorders.GetSize()) - 1; i >= 0; --i) {
        auto* border = static_cast<CFOPClientBorder*>(m_arrBorders[i]);
        if (CRect(border->m_pData->m_rect) == rect) {
            border->m_pData->m_nPos = nPos;
            border->m_pData->m_nRowState = nRowState;
            border->m_pData->m_nLayout = nLayout;
            border->m_pData->m_bInUse = TRUE;
            return;
        }
    }
    auto* border = new CFOPClientBorder(nRowState, nLayout, rect);
    border->m_pData->m_nPos = nPos;
    border->m_pData->m_bInUse = TRUE;
    m_arrBorders.Add(border);
}

void CFOPDockBar::DoMethod12(foBarLayout nLayout, int left, int top, int right, int bottom)
{
    const CRect rect(left, top, right, bottom);
    for (int i = int(m_arrEdges.GetSize()) - 1; i >= 0; --i) {
        auto* edge = static_cast<CFOPClientEdge*>(m_arrEdges[i]);
        if (CRect(edge->m_pData->m_rect) == rect) {
            edge->m_pData->m_nLayout = nLayout;
            edge->m_pData->m_bInUse = TRUE;
            return;
        }
    }
    auto* edge = new CFOPClientEdge(nLayout, rect);
    edge->m_pData->m_bInUse = TRUE;
    m_arrEdges.Add(edge);
}

void CFOPDockBar::DoMethod18(CDC* pDC)
{
    for (int i = int(m_arrEdges.GetSize()) - 1; i >= 0; --i)
        static_cast<CFOPClientEdge*>(m_arrEdges[i])->Draw(pDC);
    for (int i = int(m_arrBorders.GetSize()) - 1; i >= 0; --i)
        static_cast<CFOPClientBorder*>(m_arrBorders[i])->Draw(pDC);
}

void CFOPDockBar::DoMethod15()
{
    m_bRepainting = TRUE;
    if (m_arrRepaint.GetSize() > 0 && m_hWnd)
        ::RedrawWindow(m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW);
    m_bRepainting = FALSE;
}

void CFOPDockBar::DoPaint(CDC* pDC)
{
    DoMethod18(pDC);
    if (m_bRepainting) {
        for (int i = 0; i < m_arrRepaint.GetSize(); ++i) {
            auto* bar = static_cast<CControlBar*>(m_arrRepaint[i]);
            if (bar && ::IsWindow(bar->m_hWnd))
                ::RedrawWindow(bar->m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
        }
        m_arrRepaint.RemoveAll();
        m_bDeferRedraw = FALSE;
    }
    CDockBar::DoPaint(pDC);
}

void CFOPDockBar::DoMethod20(CDC* pDC, CRect& rect)
{
    if (!(m_dwStyle & CBRS_BORDER_ANY))
        return;
    const COLORREF dark = gfxData.m_bXPStyle ? gfxData.m_clrBtnFace : gfxData.m_clrBtnShadow;
    const COLORREF light = gfxData.m_bXPStyle ? gfxData.m_clrBtnFace : gfxData.m_clrBtnHilite;
    const int cx2 = gfxData.m_nDockBorderWidth, cy2 = gfxData.m_nDockBorderHeight;
    CRect r1 = rect, r2 = rect;
    if (m_dwStyle & CBRS_BORDER_3D) {
        r1.right -= 1;
        r1.bottom -= 1;
    }
    if (m_dwStyle & CBRS_BORDER_TOP)
        r2.top += cy2;
    if (m_dwStyle & CBRS_BORDER_BOTTOM)
        r2.bottom -= cy2;
    if (m_dwStyle & CBRS_BORDER_LEFT)
        pDC->FillSolidRect(0, r2.top, 1, r2.Height(), dark);
    if (m_dwStyle & CBRS_BORDER_TOP)
        pDC->FillSolidRect(0, 0, rect.right, 1, dark);
    if (m_dwStyle & CBRS_BORDER_RIGHT)
        pDC->FillSolidRect(r1.right - 1, r2.top, 1, r2.Height(), dark);
    if (m_dwStyle & CBRS_BORDER_BOTTOM)
        pDC->FillSolidRect(0, r1.bottom - 1, rect.right, 1, dark);
    if (m_dwStyle & CBRS_BORDER_3D) {
        if (m_dwStyle & CBRS_BORDER_LEFT)
            pDC->FillSolidRect(1, r2.top, 1, r2.Height(), light);
        if (m_dwStyle & CBRS_BORDER_TOP)
            pDC->FillSolidRect(0, 1, rect.right, 1, light);
        if (m_dwStyle & CBRS_BORDER_RIGHT)
            pDC->FillSolidRect(rect.right - 1, r2.top, 1, r2.Height(), light);
        if (m_dwStyle & CBRS_BORDER_BOTTOM)
            pDC->FillSolidRect(0, rect.bottom - 1, rect.right, 1, light);
    }
    if (m_dwStyle & CBRS_BORDER_LEFT)
        rect.left += cx2;
    if (m_dwStyle & CBRS_BORDER_RIGHT)
        rect.right -= cx2;
    if (m_dwStyle & CBRS_BORDER_TOP)
        rect.top += cy2;
    if (m_dwStyle & CBRS_BORDER_BOTTOM)
        rect.bottom -= cy2;
}

void CFOPDockBar::BuildBarMenu(CMenu& menu)
{
    m_mapMenuBars.RemoveAll();
    menu.CreatePopupMenu();
    menu.AppendMenu(MF_SEPARATOR);
    CWnd* main = AfxGetMainWnd();
    if (!main || !main->IsKindOf(RUNTIME_CLASS(CFrameWnd)))
        return;
    CPtrList& bars = static_cast<CFrameWnd*>(main)->m_listControlBars;
    UINT nextId = kFirstMenuBar;
    int inserted = 0;
    for (POSITION p = bars.GetHeadPosition(); p && nextId <= kLastMenuBar;) {
        auto* bar = static_cast<CControlBar*>(bars.GetNext(p));
        if (!bar || !bar->m_hWnd || bar->IsKindOf(RUNTIME_CLASS(CFOPDockBar)))
            continue;
        CString title;
        if (bar->IsKindOf(RUNTIME_CLASS(CStatusBar))) {
            title.LoadString(29197);
        } else {
            bar->GetWindowText(title);
            if (title.IsEmpty())
                title.LoadString(29198);
        }
        const UINT flags = MF_STRING | (bar->IsWindowVisible() ? MF_CHECKED : MF_UNCHECKED);
        const UINT id = nextId++;
        m_mapMenuBars.SetAt(id, bar);
        // Toolbars go after the separator, the other bars before it.
        if (FOPIsKindOfName(bar, "CFOPToolBar"))
            menu.AppendMenu(flags, id, title);
        else
            menu.InsertMenu(UINT(inserted++), MF_BYPOSITION | flags, id, title);
    }
    const UINT count = menu.GetMenuItemCount();
    if (count > 0 && menu.GetMenuItemID(int(count - 1)) == 0)
        menu.RemoveMenu(count - 1, MF_BYPOSITION);
    if (menu.GetMenuItemCount() > 0 && menu.GetMenuItemID(0) == 0)
        menu.RemoveMenu(0, MF_BYPOSITION);
}

void CFOPDockBar::OnContextMenu(CWnd*, CPoint point)
{
    CMenu menu;
    BuildBarMenu(menu);
    if (menu.GetMenuItemCount() > 0)
        menu.TrackPopupMenu(TPM_RIGHTBUTTON, point.x, point.y, this);
    menu.DestroyMenu();
}

void CFOPDockBar::OnCtrlRightMenuAction(UINT nID)
{
    CControlBar* bar = nullptr;
    if (!m_mapMenuBars.Lookup(nID, bar) || !bar)
        return;
    CWnd* main = AfxGetMainWnd();
    if (main && main->IsKindOf(RUNTIME_CLASS(CFrameWnd)) && ::IsWindow(bar->m_hWnd))
        static_cast<CFrameWnd*>(main)->ShowControlBar(bar, !bar->IsWindowVisible(), FALSE);
    m_mapMenuBars.RemoveAll();
}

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
