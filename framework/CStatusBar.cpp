#include "framework/CStatusBar.h"

#include "framework/CDC.h"
#include "framework/CFrameWnd.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

IMPLEMENT_DYNAMIC(CStatusBar, CControlBar)

BEGIN_MESSAGE_MAP(CStatusBar, CControlBar)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_SIZE()
END_MESSAGE_MAP()

namespace {

// Room around a pane's text: the control's frame and margins.
constexpr int kPaneExtra = 6;

UINT ControlStyle(UINT nStyle)
{
    UINT flags = 0;
    if (nStyle & SBPS_NOBORDERS)
        flags |= SBT_NOBORDERS;
    if (nStyle & SBPS_POPOUT)
        flags |= SBT_POPOUT;
    if (nStyle & SBPS_OWNERDRAW)
        flags |= SBT_OWNERDRAW;
    return flags;
}

} // namespace

CStatusBar::CStatusBar()
{
    m_cxLeftBorder = m_cxRightBorder = 0;
    m_cyTopBorder = m_cyBottomBorder = 2;
}

CStatusBar::~CStatusBar()
{
    FreePanes();
}

void CStatusBar::FreePanes()
{
    for (int i = 0; i < m_nCount; ++i)
        _GetPanePtr(i)->~AFX_STATUSPANE();
    CControlBar::AllocElements(0, sizeof(AFX_STATUSPANE));
}

BOOL CStatusBar::AllocElements(int nElements, int cbElement)
{
    if (nElements < 0 || cbElement < static_cast<int>(sizeof(AFX_STATUSPANE)))
        return FALSE;
    FreePanes();
    if (!CControlBar::AllocElements(nElements, cbElement))
        return FALSE;
    for (int i = 0; i < m_nCount; ++i)
        new (_GetPanePtr(i)) AFX_STATUSPANE();
    return TRUE;
}

AFX_STATUSPANE* CStatusBar::_GetPanePtr(int nIndex) const
{
    if (nIndex < 0 || nIndex >= m_nCount)
        return nullptr;
    return static_cast<AFX_STATUSPANE*>(m_pData) + nIndex;
}

BOOL CStatusBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    return CreateEx(pParentWnd, 0, dwStyle, nID);
}

BOOL CStatusBar::CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle, DWORD dwStyle, UINT nID)
{
    if (!pParentWnd || !pParentWnd->m_hWnd || m_hWnd)
        return FALSE;
    INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_BAR_CLASSES};
    ::InitCommonControlsEx(&icc);
    m_dwStyle = dwStyle & CBRS_ALL;
    // The frame places the bar: the control must not move itself.
    DWORD style = (dwStyle & ~static_cast<DWORD>(CBRS_ALL)) | dwCtrlStyle | CCS_NOPARENTALIGN | CCS_NOMOVEY |
                  CCS_NODIVIDER | CCS_NORESIZE;
    // A frame with a sizing border shows the grip.
    if (pParentWnd->GetStyle() & WS_THICKFRAME)
        style |= SBARS_SIZEGRIP;
    return CWnd::Create(STATUSCLASSNAMEA, nullptr, style, CRect(0, 0, 0, 0), pParentWnd, nID);
}

BOOL CStatusBar::SetIndicators(const UINT* lpIDArray, int nIDCount)
{
    if (!lpIDArray) {
        UpdateAllPanes(TRUE, TRUE);
        return TRUE;
    }
    if (nIDCount < 0 || !AllocElements(nIDCount, sizeof(AFX_STATUSPANE)))
        return FALSE;
    BOOL result = TRUE;
    HDC hdc = ::GetDC(m_hWnd);
    HGDIOBJ font = m_hWnd ? reinterpret_cast<HGDIOBJ>(::SendMessageA(m_hWnd, WM_GETFONT, 0, 0)) : nullptr;
    HGDIOBJ oldFont = font && hdc ? ::SelectObject(hdc, font) : nullptr;
    for (int i = 0; i < nIDCount; ++i) {
        AFX_STATUSPANE* pane = _GetPanePtr(i);
        pane->nID = lpIDArray[i];
        pane->nFlags |= SBPF_UPDATE;
        if (pane->nID) {
            CString text;
            if (!text.LoadString(pane->nID)) {
                result = FALSE;
                break;
            }
            SIZE size = {0, 0};
            if (hdc)
                ::GetTextExtentPoint32A(hdc, text, text.GetLength(), &size);
            pane->cxText = size.cx;
            SetPaneText(i, text, FALSE);
        } else {
            // A plain pane: a quarter of the screen, or the rest of the bar
            // when it comes first.
            pane->cxText = ::GetSystemMetrics(SM_CXSCREEN) / 4;
            if (i == 0)
                pane->nStyle |= SBPS_STRETCH | SBPS_NOBORDERS;
        }
    }
    if (oldFont)
        ::SelectObject(hdc, oldFont);
    if (hdc)
        ::ReleaseDC(m_hWnd, hdc);
    UpdateAllPanes(TRUE, TRUE);
    return result;
}

int CStatusBar::CommandToIndex(UINT nIDFind) const
{
    for (int i = 0; i < m_nCount; ++i)
        if (_GetPanePtr(i)->nID == nIDFind)
            return i;
    return -1;
}

UINT CStatusBar::GetItemID(int nIndex) const
{
    const AFX_STATUSPANE* pane = _GetPanePtr(nIndex);
    return pane ? pane->nID : 0;
}

void CStatusBar::GetItemRect(int nIndex, LPRECT lpRect) const
{
    ::SetRectEmpty(lpRect);
    if (m_hWnd && _GetPanePtr(nIndex))
        ::SendMessageA(m_hWnd, SB_GETRECT, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(lpRect));
}

CString CStatusBar::GetPaneText(int nIndex) const
{
    const AFX_STATUSPANE* pane = _GetPanePtr(nIndex);
    return pane ? pane->strText : CString();
}

void CStatusBar::GetPaneText(int nIndex, CString& rString) const
{
    rString = GetPaneText(nIndex);
}

BOOL CStatusBar::SetPaneText(int nIndex, LPCTSTR lpszNewText, BOOL bUpdate)
{
    AFX_STATUSPANE* pane = _GetPanePtr(nIndex);
    if (!pane)
        return FALSE;
    CString text = lpszNewText ? lpszNewText : "";
    if (!(pane->nFlags & SBPF_UPDATE) && pane->strText == text)
        return TRUE;
    pane->strText = text;
    pane->nFlags |= SBPF_UPDATE;
    if (bUpdate && m_hWnd) {
        // A disabled pane shows no text.
        LPCSTR shown = (pane->nStyle & SBPS_DISABLED) ? "" : static_cast<LPCSTR>(pane->strText);
        ::SendMessageA(m_hWnd, SB_SETTEXTA, static_cast<WPARAM>(nIndex) | ControlStyle(pane->nStyle),
                       reinterpret_cast<LPARAM>(shown));
        pane->nFlags &= ~static_cast<UINT>(SBPF_UPDATE);
    }
    return TRUE;
}

void CStatusBar::GetPaneInfo(int nIndex, UINT& nID, UINT& nStyle, int& cxWidth) const
{
    const AFX_STATUSPANE* pane = _GetPanePtr(nIndex);
    nID = pane ? pane->nID : 0;
    nStyle = pane ? pane->nStyle : 0;
    cxWidth = pane ? pane->cxText : 0;
}

void CStatusBar::SetPaneInfo(int nIndex, UINT nID, UINT nStyle, int cxWidth)
{
    AFX_STATUSPANE* pane = _GetPanePtr(nIndex);
    if (!pane)
        return;
    pane->nID = nID;
    BOOL widthChanged = pane->cxText != cxWidth;
    pane->cxText = std::max(0, cxWidth);
    SetPaneStyle(nIndex, nStyle);
    if (widthChanged)
        UpdateAllPanes(TRUE, FALSE);
}

UINT CStatusBar::GetPaneStyle(int nIndex) const
{
    const AFX_STATUSPANE* pane = _GetPanePtr(nIndex);
    return pane ? pane->nStyle : 0;
}

void CStatusBar::SetPaneStyle(int nIndex, UINT nStyle)
{
    AFX_STATUSPANE* pane = _GetPanePtr(nIndex);
    if (!pane || pane->nStyle == nStyle)
        return;
    BOOL layout = ((pane->nStyle ^ nStyle) & SBPS_STRETCH) != 0;
    pane->nStyle = nStyle;
    pane->nFlags |= SBPF_UPDATE;
    if (layout)
        UpdateAllPanes(TRUE, FALSE);
    SetPaneText(nIndex, pane->strText, TRUE);
}

void CStatusBar::UpdateAllPanes(BOOL bUpdateRects, BOOL bUpdateText)
{
    if (!m_hWnd)
        return;
    if (bUpdateRects && m_nCount > 0) {
        CRect client;
        GetClientRect(&client);
        int fixed = 0;
        int stretchers = 0;
        for (int i = 0; i < m_nCount; ++i) {
            const AFX_STATUSPANE* pane = _GetPanePtr(i);
            fixed += pane->cxText + kPaneExtra;
            if (pane->nStyle & SBPS_STRETCH)
                ++stretchers;
        }
        int grip = (GetStyle() & SBARS_SIZEGRIP) ? ::GetSystemMetrics(SM_CXVSCROLL) : 0;
        // The stretching pane takes what the others leave.
        int extra = std::max(0, static_cast<int>(client.Width()) - grip - fixed);
        std::vector<int> edges(static_cast<size_t>(m_nCount));
        int x = 0;
        for (int i = 0; i < m_nCount; ++i) {
            const AFX_STATUSPANE* pane = _GetPanePtr(i);
            x += pane->cxText + kPaneExtra;
            if ((pane->nStyle & SBPS_STRETCH) && stretchers) {
                x += extra;
                extra = 0;
                stretchers = 0;
            }
            edges[static_cast<size_t>(i)] = x;
        }
        ::SendMessageA(m_hWnd, SB_SETPARTS, static_cast<WPARAM>(m_nCount), reinterpret_cast<LPARAM>(edges.data()));
        // The control forgets its texts with new parts.
        bUpdateText = TRUE;
    }
    if (bUpdateText)
        for (int i = 0; i < m_nCount; ++i) {
            AFX_STATUSPANE* pane = _GetPanePtr(i);
            pane->nFlags |= SBPF_UPDATE;
            SetPaneText(i, pane->strText, TRUE);
        }
}

CSize CStatusBar::CalcFixedLayout(BOOL bStretch, BOOL)
{
    // The text's height with the control's frame and the bar's borders.
    int textHeight = 13;
    if (m_hWnd) {
        HDC hdc = ::GetDC(m_hWnd);
        HGDIOBJ font = reinterpret_cast<HGDIOBJ>(::SendMessageA(m_hWnd, WM_GETFONT, 0, 0));
        HGDIOBJ old = font ? ::SelectObject(hdc, font) : nullptr;
        TEXTMETRICA tm = {};
        if (::GetTextMetricsA(hdc, &tm))
            textHeight = tm.tmHeight;
        if (old)
            ::SelectObject(hdc, old);
        ::ReleaseDC(m_hWnd, hdc);
    }
    CRect inset(0, 0, 0, 0);
    CalcInsideRect(inset, TRUE);
    int cy = textHeight + kPaneExtra + (inset.top - inset.bottom);
    int cx = bStretch ? 32767 : 0;
    if (!bStretch)
        for (int i = 0; i < m_nCount; ++i)
            cx += _GetPanePtr(i)->cxText + kPaneExtra;
    return CSize(cx, cy);
}

void CStatusBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL)
{
    // Panes without a handler keep their state.
    CStatusCmdUI state;
    state.m_pOther = this;
    state.m_nIndexMax = static_cast<UINT>(m_nCount);
    for (int i = 0; i < m_nCount; ++i) {
        state.m_nIndex = static_cast<UINT>(i);
        state.m_nID = _GetPanePtr(i)->nID;
        if (state.m_nID)
            state.DoUpdate(pTarget, FALSE);
    }
}

int CStatusBar::MessagePane() const
{
    return CommandToIndex(0);
}

LRESULT CStatusBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The window text is the message pane's.
    switch (message) {
    case WM_SETTEXT: {
        int pane = MessagePane();
        if (pane < 0)
            return FALSE;
        return SetPaneText(pane, reinterpret_cast<LPCSTR>(lParam));
    }
    case WM_GETTEXT: {
        int pane = MessagePane();
        CString text = pane < 0 ? CString() : GetPaneText(pane);
        if (wParam == 0 || !lParam)
            return 0;
        size_t n = std::min(static_cast<size_t>(text.GetLength()), static_cast<size_t>(wParam) - 1);
        std::memcpy(reinterpret_cast<char*>(lParam), static_cast<LPCSTR>(text), n);
        reinterpret_cast<char*>(lParam)[n] = '\0';
        return static_cast<LRESULT>(n);
    }
    case WM_GETTEXTLENGTH: {
        int pane = MessagePane();
        return pane < 0 ? 0 : GetPaneText(pane).GetLength();
    }
    default:
        break;
    }
    return CControlBar::WindowProc(message, wParam, lParam);
}

void CStatusBar::OnPaint()
{
    // The control paints its panes.
    Default();
}

BOOL CStatusBar::OnEraseBkgnd(CDC*)
{
    return static_cast<BOOL>(Default());
}

void CStatusBar::OnSize(UINT, int, int)
{
    Default();
    UpdateAllPanes(TRUE, FALSE);
}

void CStatusCmdUI::Enable(BOOL bOn)
{
    m_bEnableChanged = TRUE;
    CStatusBar* bar = static_cast<CStatusBar*>(m_pOther);
    UINT style = bar->GetPaneStyle(static_cast<int>(m_nIndex)) & ~static_cast<UINT>(SBPS_DISABLED);
    if (!bOn)
        style |= SBPS_DISABLED;
    bar->SetPaneStyle(static_cast<int>(m_nIndex), style);
}

void CStatusCmdUI::SetCheck(int nCheck)
{
    CStatusBar* bar = static_cast<CStatusBar*>(m_pOther);
    UINT style = bar->GetPaneStyle(static_cast<int>(m_nIndex)) & ~static_cast<UINT>(SBPS_POPOUT);
    if (nCheck)
        style |= SBPS_POPOUT;
    bar->SetPaneStyle(static_cast<int>(m_nIndex), style);
}

void CStatusCmdUI::SetText(LPCTSTR lpszText)
{
    static_cast<CStatusBar*>(m_pOther)->SetPaneText(static_cast<int>(m_nIndex), lpszText);
}
