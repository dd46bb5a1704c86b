// The page content view's input: selecting by mouse and arrow keys,
// scrolling, the page commands, the context menu and the focus.
#include "canvas/CFOContentView.h"

#include "framework/CCmdUI.h"
#include "framework/CDC.h"
#include "framework/CMenu.h"
#include "model/CFOMultiPageModel.h"
#include "model/CFOMultiPageModelManager.h"
#include "model/CFOPBitmapCache.h"
#include "render/FOGlobalData.h"
#include "resources/CanvasRes.h"
#include "ui/dialogs/CFORenameDlg.h"

#include <algorithm>

BEGIN_MESSAGE_MAP(CFOContentView, CScrollView)
ON_WM_VSCROLL()
// One handler for both buttons.
MVX_MSG_ENTRY(WM_LBUTTONDOWN, 0, 0, 0, AfxSig_vwp, pfn_vwp, void (CWnd::*)(UINT, CPoint), &ThisClass::OnButtonDown)
MVX_MSG_ENTRY(WM_RBUTTONDOWN, 0, 0, 0, AfxSig_vwp, pfn_vwp, void (CWnd::*)(UINT, CPoint), &ThisClass::OnButtonDown)
ON_WM_LBUTTONUP()
ON_WM_LBUTTONDBLCLK()
ON_WM_SIZE()
ON_WM_ERASEBKGND()
ON_WM_KEYDOWN()
ON_COMMAND(ID_FO_PAGE_INSERT, OnAddNewpage)
ON_UPDATE_COMMAND_UI(ID_FO_PAGE_INSERT, OnUpdateAddNewpage)
ON_COMMAND(ID_FO_PAGE_REMOVE, OnRemovePage)
ON_UPDATE_COMMAND_UI(ID_FO_PAGE_REMOVE, OnUpdateRemovePage)
ON_COMMAND(ID_FO_PAGE_CAPTION, OnPageCaption)
ON_UPDATE_COMMAND_UI(ID_FO_PAGE_CAPTION, OnUpdatePageCaption)
ON_WM_CONTEXTMENU()
ON_WM_RBUTTONUP()
ON_WM_MOUSEWHEEL()
ON_WM_SETFOCUS()
ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

// ---- Mouse

void CFOContentView::OnButtonDown(UINT, CPoint point)
{
    ClientToDoc(point);
    if (CFOMultiPageModel* pHit = SelectedItem(point)) {
        if (m_pManager)
            m_pManager->ChangeModel(pHit->GetPageItemNumber());
        DoPageChanged(pHit);
    }
    Default();
}

void CFOContentView::OnLButtonUp(UINT, CPoint)
{
    Default();
}

void CFOContentView::OnLButtonDblClk(UINT, CPoint)
{
    Default();
}

// ---- Keyboard

void CFOContentView::OnKeyDown(UINT nChar, UINT, UINT)
{
    const int n = int(PageCount());
    if (n > 0 && nChar >= VK_LEFT && nChar <= VK_DOWN) {
        CFOMultiPageModel* pOld = GetSelected();
        const int k = pOld ? int(IndexOf(pOld)) : n;
        const int C = std::max(m_nColumns, 1), R = (n + C - 1) / C;
        int col = k % C, row = k / C;
        switch (nChar) {
        case VK_LEFT:
            if (col > 0) {
                col--;
            } else if (row > 0) {
                row--;
                col = C - 1;
            }
            break;
        case VK_UP:
            row = row > 0 ? row - 1 : R - 1;
            break;
        case VK_RIGHT:
            if (++col >= C) {
                col = 0;
                if (++row >= R)
                    row = 0;
            }
            break;
        default:
            row = row + 1 < R ? row + 1 : 0;
            break;
        }
        const int nTarget = std::min(row * C + col, n - 1);
        if (CFOMultiPageModel* pNew = PageAt(nTarget)) {
            pNew->SetPageItemSelected(TRUE);
            InvalRect(pNew->GetPageItemPosition());
            if (pOld && pOld != pNew) {
                pOld->SetPageItemSelected(FALSE);
                InvalRect(pOld->GetPageItemPosition());
            }
            EnsureVisible(pNew);
            if (m_pManager)
                m_pManager->ChangeModel(pNew->GetPageItemNumber());
        }
    }
    Default();
}

// ---- Scrolling

int CFOContentView::VertScrollPos() const
{
    return m_hWnd ? GetScrollPos(SB_VERT) : 0;
}

void CFOContentView::SetVertScrollPos(int nPos)
{
    if (m_hWnd)
        SetScrollPos(SB_VERT, std::max(nPos, 0), TRUE);
}

void CFOContentView::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    CScrollView::OnVScroll(nSBCode, nPos, pScrollBar);
    const int p = VertScrollPos();
    CRect rcClient(0, 0, 0, 0);
    GetClientRect(&rcClient);
    const int h = rcClient.Height(), L = gfxData.m_nThumbnailWidth;
    switch (nSBCode) {
    case SB_LINEUP:
        SetVertScrollPos(p - L);
        break;
    case SB_LINEDOWN:
        SetVertScrollPos(p + L);
        break;
    case SB_PAGEUP:
        SetVertScrollPos(p - h);
        break;
    case SB_PAGEDOWN:
        SetVertScrollPos(p + h);
        break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        SetVertScrollPos(int(nPos));
        break;
    default:
        return;
    }
    CalcItemPosition();
    Invalidate(TRUE);
}

BOOL CFOContentView::OnMouseWheel(UINT nFlags, short zDelta, CPoint pt)
{
    const int p = VertScrollPos();
    SetVertScrollPos(p - ((5 * zDelta) / 120) * 10);
    CalcItemPosition();
    Invalidate(TRUE);
    return CScrollView::OnMouseWheel(nFlags, zDelta, pt);
}

BOOL CFOContentView::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const BOOL bResult = CScrollView::OnWndMsg(message, wParam, lParam, pResult);
    if (message == WM_MOUSEWHEEL && m_hWnd) {
        CPoint pt = GetScrollPosition();
        CClientDC dc(this);
        dc.LPtoDP(&pt);
        SetScrollPos(SB_HORZ, pt.x, TRUE);
        SetScrollPos(SB_VERT, pt.y, TRUE);
        Invalidate(FALSE);
    }
    return bResult;
}

void CFOContentView::EnsureVisible(CFOMultiPageModel* pPage)
{
    if (!pPage || !m_hWnd)
        return;
    const int p = VertScrollPos();
    CRect rcBand = m_rcLayout;
    rcBand.OffsetRect(0, p);
    const long t = rcBand.top - 1, b = rcBand.bottom;
    const CRect rc = pPage->GetPageItemPosition();
    if (rc.top >= t && rc.bottom <= b)
        return;
    if (rc.top < t && t <= rc.bottom)
        OnVScroll(SB_LINEUP, 0, nullptr);
    else if (rc.top <= b && b < rc.bottom)
        OnVScroll(SB_LINEDOWN, 0, nullptr);
    else
        // Item rectangles are document coordinates: the item's top brings
        // it to the top edge.
        OnVScroll(SB_THUMBPOSITION, UINT(std::max(rc.top, 0L)), nullptr);
}

void CFOContentView::OnSize(UINT nType, int cx, int cy)
{
    CScrollView::OnSize(nType, std::max(cx, int(m_szItem.cx) + m_nItemSpace), cy);
    InitUpdate();
    if (CFOMultiPageModel* pSel = GetSelected())
        EnsureVisible(pSel);
}

// ---- Commands

void CFOContentView::OnAddNewpage()
{
    if (!m_pManager)
        return;
    CFOMultiPageModel* pNew = nullptr;
    if (CFOMultiPageModel* pSel = GetSelected()) {
        pSel->SetPageItemSelected(FALSE);
        pNew = m_pManager->InsertAfter(pSel, CString());
    } else {
        pNew = m_pManager->AddNewModel(CString());
    }
    if (!pNew)
        return;
    pNew->SetPageItemSelected(TRUE);
    InitUpdate();
    EnsureVisible(pNew);
    if (m_hWnd)
        Invalidate(FALSE);
}

void CFOContentView::OnRemovePage()
{
    CFOMultiPageModel* pSel = GetSelected();
    if (!m_pManager || !pSel)
        return;
    pSel->SetPageItemSelected(FALSE);
    if (m_pBitmapCache)
        m_pBitmapCache->Remove(pSel);
    CFOMultiPageModel* pNext = m_pManager->RemoveModel(pSel);
    if (!pNext) {
        // The last page stays, without its selection marks.
        InvalRect(pSel->GetPageItemPosition());
        return;
    }
    pNext->SetPageItemSelected(TRUE);
    InitUpdate();
    EnsureVisible(pNext);
    pSel->Remove();
    if (m_hWnd)
        Invalidate(FALSE);
}

void CFOContentView::OnPageCaption()
{
    CFOMultiPageModel* pCur = m_pManager ? m_pManager->GetCurrentModel() : nullptr;
    if (!pCur)
        return;
    CFORenameDlg dlg(nullptr);
    dlg.m_strName = pCur->GetPageItemCaption();
    if (DoModalRenameDialog(&dlg) != IDOK)
        return;
    pCur->SetPageItemCaption(dlg.m_strName);
    InvalRect(pCur->GetPageItemPosition());
    m_pManager->SetModifiedFlag(TRUE);
}

INT_PTR CFOContentView::DoModalRenameDialog(CFORenameDlg* pDlg)
{
    return pDlg->DoModal();
}

void CFOContentView::OnUpdateAddNewpage(CCmdUI*) {}

void CFOContentView::OnUpdateRemovePage(CCmdUI*) {}

void CFOContentView::OnUpdatePageCaption(CCmdUI*) {}

// ---- Context menu

CMenu* CFOContentView::CreateContextMenu()
{
    delete m_pContextMenu;
    m_pContextMenu = new CMenu;
    if (!m_pContextMenu->LoadMenu(IDR_FO_CANVAS_MENU)) {
        delete m_pContextMenu;
        m_pContextMenu = nullptr;
        return nullptr;
    }
    return m_pContextMenu->GetSubMenu(2);
}

void CFOContentView::TrackContextMenu(CMenu* pPopup, const CPoint& ptScreen, CWnd* pOwner)
{
    pPopup->TrackPopupMenu(TPM_RIGHTBUTTON, ptScreen.x, ptScreen.y, pOwner);
}

void CFOContentView::OnContextMenu(CWnd* pWnd, CPoint point)
{
    if (!pWnd || !pWnd->m_hWnd)
        pWnd = this;
    HWND hOwner = pWnd->m_hWnd;
    while (hOwner && (::GetWindowLongA(hOwner, GWL_STYLE) & WS_CHILD) && ::GetParent(hOwner))
        hOwner = ::GetParent(hOwner);
    if (point.x == -1 && point.y == -1) {
        point = CPoint(1, 1);
        pWnd->ClientToScreen(&point);
    }
    CMenu* pPopup = CreateContextMenu();
    if (!pPopup)
        return;
    const HCURSOR hOld = ::SetCursor(::LoadCursor(nullptr, IDC_ARROW));
    TrackContextMenu(pPopup, point, CWnd::FromHandle(hOwner));
    delete m_pContextMenu;
    m_pContextMenu = nullptr;
    ::SetCursor(hOld);
}

void CFOContentView::OnRButtonUp(UINT, CPoint point)
{
    ClientToScreen(&point);
    SendMessage(WM_CONTEXTMENU, WPARAM(m_hWnd), MAKELPARAM(point.x, point.y));
}

// ---- Focus

void CFOContentView::RedrawSelected()
{
    CFOMultiPageModel* pSel = GetSelected();
    if (!pSel || !m_hWnd)
        return;
    CRect rc = pSel->GetPageItemPosition();
    DocToClient(rc);
    InvalidateRect(&rc, TRUE);
    UpdateWindow();
}

void CFOContentView::OnSetFocus(CWnd*)
{
    Default();
    m_bFocus = TRUE;
    RedrawSelected();
}

void CFOContentView::OnKillFocus(CWnd* pNewWnd)
{
    if (!pNewWnd || !::IsChild(m_hWnd, pNewWnd->m_hWnd)) {
        m_bFocus = FALSE;
        RedrawSelected();
        UpdateWindow();
    }
    Default();
}
