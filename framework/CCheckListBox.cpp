#include "framework/CCheckListBox.h"

#include "framework/CDC.h"

#include <memory>

// What the list keeps as its raw item data: the check state and the item
// data the caller set.
struct CCheckListBox::ItemState
{
    DWORD_PTR data = 0;
    int check = 0;
    BOOL enabled = TRUE;
};

IMPLEMENT_DYNAMIC(CCheckListBox, CListBox)

BEGIN_MESSAGE_MAP(CCheckListBox, CListBox)
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_KEYDOWN()
    ON_WM_DESTROY()
    ON_MESSAGE(LB_ADDSTRING, &CCheckListBox::OnLBAddString)
    ON_MESSAGE(LB_INSERTSTRING, &CCheckListBox::OnLBInsertString)
    ON_MESSAGE(LB_DELETESTRING, &CCheckListBox::OnLBDeleteString)
    ON_MESSAGE(LB_RESETCONTENT, &CCheckListBox::OnLBResetContent)
    ON_MESSAGE(LB_GETITEMDATA, &CCheckListBox::OnLBGetItemData)
    ON_MESSAGE(LB_SETITEMDATA, &CCheckListBox::OnLBSetItemData)
END_MESSAGE_MAP()

namespace {

const int kCheckSize = 13;

} // namespace

CCheckListBox::CCheckListBox() : m_nStyle(BS_AUTOCHECKBOX), m_cyText(0) {}

CCheckListBox::~CCheckListBox()
{
    // The window usually goes first; a list still alive lets go of its
    // states before it is destroyed.
    if (m_hWnd && ::IsWindow(m_hWnd))
        OnLBResetContent(0, 0);
}

BOOL CCheckListBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    if (!(dwStyle & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) || !(dwStyle & LBS_HASSTRINGS))
        return FALSE;
    return CListBox::Create(dwStyle, rect, pParentWnd, nID);
}

void CCheckListBox::SetCheckStyle(UINT nStyle)
{
    if (nStyle == BS_CHECKBOX || nStyle == BS_AUTOCHECKBOX || nStyle == BS_AUTO3STATE || nStyle == BS_3STATE)
        m_nStyle = nStyle;
}

CCheckListBox::ItemState* CCheckListBox::State(int nIndex, bool create)
{
    LRESULT raw = DefWindowProc(LB_GETITEMDATA, static_cast<WPARAM>(nIndex), 0);
    if (raw == LB_ERR && (nIndex < 0 || nIndex >= GetCount()))
        return nullptr;
    ItemState* s = reinterpret_cast<ItemState*>(raw);
    if (!s && create) {
        s = new ItemState;
        DefWindowProc(LB_SETITEMDATA, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(s));
    }
    return s;
}

void CCheckListBox::FreeState(int nIndex)
{
    LRESULT raw = DefWindowProc(LB_GETITEMDATA, static_cast<WPARAM>(nIndex), 0);
    if (raw == LB_ERR || raw == 0)
        return;
    DefWindowProc(LB_SETITEMDATA, static_cast<WPARAM>(nIndex), 0);
    delete reinterpret_cast<ItemState*>(raw);
}

void CCheckListBox::SetCheck(int nIndex, int nCheck)
{
    if (nCheck < 0 || nCheck > 2)
        return;
    if (ItemState* s = State(nIndex, true)) {
        s->check = nCheck;
        InvalidateCheck(nIndex);
    }
}

int CCheckListBox::GetCheck(int nIndex)
{
    ItemState* s = State(nIndex, false);
    return s ? s->check : 0;
}

void CCheckListBox::Enable(int nIndex, BOOL bEnabled)
{
    if (ItemState* s = State(nIndex, true)) {
        s->enabled = bEnabled;
        InvalidateCheck(nIndex);
    }
}

BOOL CCheckListBox::IsEnabled(int nIndex)
{
    ItemState* s = State(nIndex, false);
    return s ? s->enabled : TRUE;
}

CRect CCheckListBox::CheckBoxSize(const CRect& item) const
{
    int size = kCheckSize;
    if (item.Height() - 2 < size)
        size = item.Height() - 2 > 4 ? item.Height() - 2 : 4;
    int top = item.top + (item.Height() - size) / 2;
    return CRect(item.left + 2, top, item.left + 2 + size, top + size);
}

CRect CCheckListBox::OnGetCheckPosition(CRect rectItem, CRect rectCheckBox)
{
    return rectCheckBox;
}

int CCheckListBox::CheckFromPoint(CPoint point, BOOL& bInCheck)
{
    bInCheck = FALSE;
    BOOL outside = FALSE;
    int index = static_cast<int>(ItemFromPoint(point, outside));
    if (outside || index < 0 || index >= GetCount())
        return -1;
    CRect item;
    GetItemRect(index, &item);
    CRect box = OnGetCheckPosition(item, CheckBoxSize(item));
    bInCheck = box.PtInRect(point);
    return index;
}

void CCheckListBox::InvalidateCheck(int nIndex)
{
    CRect item;
    if (GetItemRect(nIndex, &item) != LB_ERR)
        InvalidateRect(&item, FALSE);
}

void CCheckListBox::ToggleByUser(int nIndex)
{
    if (!IsEnabled(nIndex))
        return;
    int check = GetCheck(nIndex);
    if (m_nStyle == BS_AUTO3STATE)
        check = (check + 1) % 3;
    else if (m_nStyle == BS_AUTOCHECKBOX)
        check = check ? 0 : 1;
    SetCheck(nIndex, check);
    if (HWND parent = ::GetParent(m_hWnd))
        ::SendMessageA(parent, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), CLBN_CHKCHANGE), reinterpret_cast<LPARAM>(m_hWnd));
}

void CCheckListBox::DrawItem(LPDRAWITEMSTRUCT dis)
{
    if (static_cast<int>(dis->itemID) < 0)
        return;
    CDC* dc = CDC::FromHandle(dis->hDC);
    CRect item(dis->rcItem);
    ItemState* s = State(static_cast<int>(dis->itemID), false);
    const int check = s ? s->check : 0;
    const BOOL enabled = (s ? s->enabled : TRUE) && ::IsWindowEnabled(m_hWnd);

    CRect box = OnGetCheckPosition(item, CheckBoxSize(item));
    ::FillRect(dis->hDC, &item, ::GetSysColorBrush(COLOR_WINDOW));
    UINT state = DFCS_BUTTONCHECK | DFCS_FLAT;
    if (check == 1)
        state |= DFCS_CHECKED;
    else if (check == 2)
        state = DFCS_BUTTON3STATE | DFCS_CHECKED | DFCS_FLAT;
    if (!enabled)
        state |= DFCS_INACTIVE;
    ::DrawFrameControl(dis->hDC, &box, DFC_BUTTON, state);

    CRect text(box.right + 3, item.top, item.right, item.bottom);
    const bool selected = (dis->itemState & ODS_SELECTED) != 0;
    ::FillRect(dis->hDC, &text, ::GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    CString label;
    GetText(static_cast<int>(dis->itemID), label);
    int oldMode = dc->SetBkMode(TRANSPARENT);
    COLORREF oldColor = dc->SetTextColor(::GetSysColor(
        !enabled ? COLOR_GRAYTEXT : selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    CRect textArea = text;
    textArea.left += 1;
    ::DrawTextA(dis->hDC, label, label.GetLength(), &textArea, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    dc->SetTextColor(oldColor);
    dc->SetBkMode(oldMode);
    if (dis->itemState & ODS_FOCUS)
        ::DrawFocusRect(dis->hDC, &text);
}

void CCheckListBox::MeasureItem(LPMEASUREITEMSTRUCT mis)
{
    if (m_cyText == 0) {
        HDC dc = ::GetDC(m_hWnd);
        HFONT font = reinterpret_cast<HFONT>(::SendMessageA(m_hWnd, WM_GETFONT, 0, 0));
        HGDIOBJ old = ::SelectObject(dc, font ? static_cast<HGDIOBJ>(font) : ::GetStockObject(DEFAULT_GUI_FONT));
        TEXTMETRICA tm;
        ::GetTextMetricsA(dc, &tm);
        ::SelectObject(dc, old);
        ::ReleaseDC(m_hWnd, dc);
        m_cyText = tm.tmHeight;
    }
    mis->itemHeight = static_cast<UINT>(m_cyText > kCheckSize + 2 ? m_cyText : kCheckSize + 2);
}

void CCheckListBox::DeleteItem(LPDELETEITEMSTRUCT dis)
{
    // States are freed before the list deletes its items; anything left
    // here is ours as well.
    if (dis->itemData)
        delete reinterpret_cast<ItemState*>(dis->itemData);
}

void CCheckListBox::OnLButtonDown(UINT nFlags, CPoint point)
{
    SetFocus();
    BOOL inCheck = FALSE;
    int index = CheckFromPoint(point, inCheck);
    if (inCheck && index >= 0)
        ToggleByUser(index);
    Default();
}

void CCheckListBox::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    // On the check box a double click is two clicks.
    BOOL inCheck = FALSE;
    int index = CheckFromPoint(point, inCheck);
    if (inCheck && index >= 0) {
        OnLButtonDown(nFlags, point);
        return;
    }
    Default();
}

void CCheckListBox::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar == VK_SPACE) {
        const DWORD style = GetStyle();
        if (style & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) {
            int count = GetSelCount();
            if (count > 0) {
                std::unique_ptr<int[]> items(new int[static_cast<size_t>(count)]);
                count = GetSelItems(count, items.get());
                for (int i = 0; i < count; ++i)
                    ToggleByUser(items[static_cast<size_t>(i)]);
            }
        } else {
            int caret = GetCaretIndex();
            if (caret >= 0 && caret < GetCount())
                ToggleByUser(caret);
        }
    }
    Default();
}

LRESULT CCheckListBox::OnLBAddString(WPARAM, LPARAM)
{
    LRESULT r = Default();
    if (r >= 0)
        State(static_cast<int>(r), true);
    return r;
}

LRESULT CCheckListBox::OnLBInsertString(WPARAM, LPARAM)
{
    LRESULT r = Default();
    if (r >= 0)
        State(static_cast<int>(r), true);
    return r;
}

LRESULT CCheckListBox::OnLBDeleteString(WPARAM wParam, LPARAM)
{
    FreeState(static_cast<int>(wParam));
    return Default();
}

LRESULT CCheckListBox::OnLBResetContent(WPARAM, LPARAM)
{
    for (int i = GetCount() - 1; i >= 0; --i)
        FreeState(i);
    return DefWindowProc(LB_RESETCONTENT, 0, 0);
}

LRESULT CCheckListBox::OnLBGetItemData(WPARAM wParam, LPARAM)
{
    LRESULT raw = Default();
    if (raw == LB_ERR || raw == 0)
        return raw;
    return static_cast<LRESULT>(reinterpret_cast<ItemState*>(raw)->data);
}

LRESULT CCheckListBox::OnLBSetItemData(WPARAM wParam, LPARAM lParam)
{
    ItemState* s = State(static_cast<int>(wParam), true);
    if (!s)
        return LB_ERR;
    s->data = static_cast<DWORD_PTR>(lParam);
    return 0;
}

void CCheckListBox::OnDestroy()
{
    OnLBResetContent(0, 0);
    Default();
}
