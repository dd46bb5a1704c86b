#include "uikit/CFOPToolBar.h"

#include "framework/CDialog.h"
#include "framework/CFrameWnd.h"
#include "uikit/CFOPBtnDrawHelper.h"
#include "uikit/CFOPItemImageManager.h"
#include "uikit/CFOPToolBarButton.h"
#include "uikit/FOPClassName.h"

#include <algorithm>

namespace
{
const UINT kSetMessageString = 0x0362;
const UINT kIdleMessage = 0xE001;
const UINT kFirstUserBarID = 0xE820;
} // namespace

const UINT FOP_WM_NODELAYHIDE = ::RegisterWindowMessageA("WM_NODELAYHIDE");

// ---- Command update

void CFOPToolCmdUI::Enable(BOOL bOn)
{
    m_bEnableChanged = TRUE;
    CFOPToolBar* bar = static_cast<CFOPToolBar*>(m_pOther);
    if (!bar)
        return;
    UINT style = bar->GetButtonStyle(static_cast<int>(m_nIndex)) & ~TBBS_DISABLED;
    CWnd* parent = bar->GetParent();
    const BOOL inDialog = parent && parent->IsKindOf(RUNTIME_CLASS(CDialog));
    if (!bOn && !inDialog)
        style |= TBBS_DISABLED;
    bar->SetButtonStyle(static_cast<int>(m_nIndex), style);
}

void CFOPToolCmdUI::SetCheck(int nCheck)
{
    CFOPToolBar* bar = static_cast<CFOPToolBar*>(m_pOther);
    if (!bar)
        return;
    UINT style = (bar->GetButtonStyle(static_cast<int>(m_nIndex)) | TBBS_CHECKBOX) &
                 ~(TBBS_CHECKED | TBBS_INDETERMINATE);
    if (nCheck == 1)
        style |= TBBS_CHECKED;
    else if (nCheck == 2)
        style |= TBBS_INDETERMINATE;
    bar->SetButtonStyle(static_cast<int>(m_nIndex), style);
}

// ---- The bar

IMPLEMENT_DYNCREATE(CFOPToolBar, CFOPControlBar)

int CFOPToolBar::m_bLocked = 0;
int CFOPToolBar::m_bTempValue5 = 0;

BEGIN_MESSAGE_MAP(CFOPToolBar, CFOPControlBar)
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_CANCELMODE()
    ON_WM_TIMER()
    ON_WM_MOUSEACTIVATE()
    ON_WM_WINDOWPOSCHANGING()
    ON_WM_PAINT()
    ON_REGISTERED_MESSAGE(FOP_WM_NODELAYHIDE, &CFOPToolBar::OnNoDelayHide)
    ON_MESSAGE(TB_ADDBUTTONS, &CFOPToolBar::OnInsertButtons)
    ON_MESSAGE(TB_DELETEBUTTON, &CFOPToolBar::OnDeleteButton)
    ON_MESSAGE(WM_SIZEPARENT, &CFOPToolBar::OnSizeParent)
END_MESSAGE_MAP()

CFOPToolBar::CFOPToolBar()
    : m_bGrayDisabled(FALSE), m_bIgnoreSetText(FALSE), m_pImageManager(new CFOPItemImageManager), m_nSepWidth(8),
      m_nPressed(-1), m_nHot(-1), m_nHotOverride(-1), m_bCustomize(FALSE), m_pDrawHelper(nullptr), m_nVertDock(0),
      m_bRecalcFloat(FALSE), m_bRecalcHorz(FALSE), m_bRecalcVert(FALSE), m_sizeHorzDock(0, 0),
      m_sizeVertDock(0, 0), m_sizeFloating(0, 0), m_hBarFont(static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT))),
      m_nMaxButtonCx(0), m_nMaxButtonCy(0), m_nImagesOffset(0), m_nResourceID(0), m_nLoadedResID(0)
{
    m_cyTopBorder = 3;
    m_cyBottomBorder = 3;
    m_gripButton.m_cxButtonInset = 2;
    m_gripButton.m_cyButtonInset = 2;
    m_gripButton.m_cxGrip = 3;
    m_gripButton.m_cyGrip = 3;
    m_gripButton.m_cxButtonEnd = 2;
    m_gripButton.m_cyButtonEnd = 2;
    m_gripButton.m_nGap = 0;
}

CFOPToolBar::~CFOPToolBar()
{
    if (m_pImageManager)
        m_pImageManager->Release();
    m_pImageManager = nullptr;
    RemoveAllButtons();
    delete m_pDrawHelper;
}

BOOL CFOPToolBar::CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle, DWORD dwStyle, UINT nID, LPCTSTR lpszWindowName)
{
    m_dwStyle = dwStyle & CBRS_ALL;
    LPCTSTR cls = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(nullptr, IDC_ARROW),
                                      reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1)), nullptr);
    m_dwExBarStyle = dwCtrlStyle | FOPBS_FIXEDLENGTH;
    m_bRecalcFloat = m_bRecalcHorz = m_bRecalcVert = TRUE;
    return CFOPControlBar::Create(cls, lpszWindowName, nID, dwStyle, m_dwExBarStyle, CRect(0, 0, 0, 0), pParentWnd,
                                  nullptr);
}

BOOL CFOPToolBar::Create(LPCTSTR, LPCTSTR lpszWindowName, UINT nID, DWORD dwStyle, DWORD dwExBarStyle, const RECT&,
                         CWnd* pParentWnd, CCreateContext*)
{
    LPCTSTR cls = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(nullptr, IDC_ARROW),
                                      reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1)), nullptr);
    m_bRecalcFloat = m_bRecalcHorz = m_bRecalcVert = TRUE;
    return CFOPControlBar::Create(cls, lpszWindowName, nID, dwStyle | CBRS_HIDE_INPLACE,
                                  dwExBarStyle | FOPBS_FIXEDLENGTH, CRect(0, 0, 0, 0), pParentWnd, nullptr);
}

// ---- Content

BOOL CFOPToolBar::LoadToolBar(UINT nIDResource)
{
    m_nLoadedResID = nIDResource;
    return LoadToolBar(MAKEINTRESOURCE(nIDResource));
}

BOOL CFOPToolBar::LoadToolBar(LPCTSTR lpszResourceName)
{
    if (!m_pImageManager || !m_pImageManager->InsertToolBarRes(lpszResourceName, m_nLoadedResID, FALSE))
        return FALSE;
    UINT* ids = nullptr;
    UINT count = 0;
    int cx = 0, cy = 0;
    if (!CFOPItemImageManager::InsertToolBarResData(lpszResourceName, ids, count, cx, cy, TRUE))
        return FALSE;
    SetButtons(ids, static_cast<int>(count));
    delete[] ids;
    return TRUE;
}

BOOL CFOPToolBar::LoadBitmapA(UINT nIDResource, const UINT* lpIDArray, int nIDCount)
{
    return LoadBitmapA(MAKEINTRESOURCE(nIDResource), lpIDArray, nIDCount);
}

BOOL CFOPToolBar::LoadBitmapA(LPCTSTR lpszResourceName, const UINT* lpIDArray, int nIDCount)
{
    if (!m_pImageManager || nIDCount < 0 ||
        !m_pImageManager->InsertBmpRes(lpszResourceName, nullptr, lpIDArray, static_cast<UINT>(nIDCount), TRUE))
        return FALSE;
    return SetButtons(lpIDArray, nIDCount);
}

BOOL CFOPToolBar::SetButtons(const UINT* lpIDArray, int nIDCount)
{
    RemoveAllButtons();
    if (!lpIDArray || nIDCount < 1)
        return TRUE;
    for (int i = 0; i < nIDCount; ++i)
        if (CFOPToolBarButton* button = lpIDArray[i] ? CreateButton(lpIDArray[i]) : CreateSeparator(nullptr))
            m_buttons.Add(button);
    return TRUE;
}

void CFOPToolBar::RemoveAllButtons()
{
    for (INT_PTR i = 0; i < m_buttons.GetSize(); ++i)
        delete static_cast<CFOPToolBarButton*>(m_buttons[i]);
    m_buttons.RemoveAll();
    m_nPressed = -1;
    m_nHot = -1;
}

CFOPToolBarButton* CFOPToolBar::CreateButton(UINT nID)
{
    auto* button = new CFOPToolBarButton;
    button->m_nStyle = 0;
    button->m_nID = nID;
    button->m_nImage = DoTempMethodx1(nID);
    button->DoInit(this, nullptr);
    button->SetMode(IsVertDock());
    return button;
}

CFOPToolBarButton* CFOPToolBar::CreateSeparator(UINT* pInit)
{
    auto* button = new CFOPToolBarButton;
    button->m_nStyle = TBBS_SEPARATOR;
    button->m_nWidth = m_nSepWidth;
    button->DoInit(this, pInit);
    button->SetMode(IsVertDock());
    return button;
}

void CFOPToolBar::HideButton(int nIndex, BOOL bHide)
{
    CFOPToolBarButton* button = GetBtnObject(nIndex);
    if (!button)
        return;
    if (bHide)
        button->m_nStyle |= TBBS_HIDDEN;
    else
        button->m_nStyle &= ~TBBS_HIDDEN;
    button->OnHide();
}

namespace
{
int MaxRowHeight(const CPtrArray& buttons, int forwardFrom, int backwardFrom, BOOL walkBack)
{
    int maxHeight = 0;
    for (INT_PTR i = forwardFrom; i < buttons.GetSize(); ++i)
    {
        auto* b = static_cast<CFOPToolBarButton*>(buttons[i]);
        if (b->m_nStyle & TBBS_WRAPPED)
            break;
        if (!(b->m_nStyle & TBBS_SEPARATOR))
            maxHeight = std::max(maxHeight, b->m_nHeight);
    }
    if (walkBack)
        for (int i = backwardFrom; i >= 0; --i)
        {
            auto* b = static_cast<CFOPToolBarButton*>(buttons[i]);
            if (b->m_nStyle & TBBS_SEPARATOR)
                continue;
            if (b->m_nStyle & TBBS_WRAPPED)
                break;
            maxHeight = std::max(maxHeight, b->m_nHeight);
        }
    return maxHeight;
}
} // namespace

BOOL CFOPToolBar::InsertButton(int nIndex, int nID, BOOL bSeparator, BOOL bNoRecalc)
{
    const int count = DoOtherMehod2();
    const int pos = std::max(0, std::min(nIndex, count));
    CFOPToolBarButton* entry = bSeparator ? CreateSeparator(nullptr) : CreateButton(static_cast<UINT>(nID));
    if (!entry)
        return FALSE;
    m_buttons.InsertAt(pos, entry);
    const BOOL isSep = (entry->m_nStyle & TBBS_SEPARATOR) != 0;
    const int total = DoOtherMehod2();
    int maxHeight = 0;
    auto visit = [&](CFOPToolBarButton* b) {
        if (b->m_nStyle & TBBS_SEPARATOR)
        {
            if (!isSep)
                b->m_nHeight = std::max(b->m_nHeight, entry->m_nHeight);
        }
        else
            maxHeight = std::max(maxHeight, b->m_nHeight);
    };
    for (int i = pos + 1; i < total; ++i)
    {
        auto* b = static_cast<CFOPToolBarButton*>(m_buttons[i]);
        if (b->m_nStyle & TBBS_WRAPPED)
            break;
        visit(b);
    }
    const BOOL nextWrapped =
        pos + 1 < total && (static_cast<CFOPToolBarButton*>(m_buttons[pos + 1])->m_nStyle & TBBS_WRAPPED);
    if (!nextWrapped)
        for (int i = pos - 1; i >= 0; --i)
        {
            auto* b = static_cast<CFOPToolBarButton*>(m_buttons[i]);
            if (!(b->m_nStyle & TBBS_SEPARATOR) && (b->m_nStyle & TBBS_WRAPPED))
                break;
            visit(b);
        }
    if (isSep && maxHeight != 0)
        entry->m_nHeight = maxHeight;
    m_nMRUWidth += entry->m_nWidth;
    if (IsCoolLook() && m_nHot >= pos && m_nHot != -1)
        ++m_nHot;
    DoOtherMehod9(pos);
    if (!bNoRecalc && GetSafeHwnd())
    {
        if (CFrameWnd* frame = GetParentFrame())
            frame->RecalcLayout(TRUE);
        InvalidateRect(nullptr, TRUE);
        UpdateWindow();
    }
    return TRUE;
}

BOOL CFOPToolBar::DeleteButton(int nIndex, BOOL bNoRecalc)
{
    if (nIndex < 0 || nIndex >= DoOtherMehod2())
        return FALSE;
    auto* removed = static_cast<CFOPToolBarButton*>(m_buttons[nIndex]);
    m_buttons.RemoveAt(nIndex);
    const BOOL removedWrapped = (removed->m_nStyle & TBBS_WRAPPED) != 0;
    int height = MaxRowHeight(m_buttons, nIndex, nIndex - 1, !removedWrapped);
    if (height == 0)
        height = (2 * m_nSepWidth) / 3;
    if (!(removed->m_nStyle & TBBS_SEPARATOR))
    {
        for (INT_PTR i = nIndex; i < m_buttons.GetSize(); ++i)
        {
            auto* b = static_cast<CFOPToolBarButton*>(m_buttons[i]);
            if (b->m_nStyle & TBBS_WRAPPED)
                break;
            if (b->m_nStyle & TBBS_SEPARATOR)
                b->m_nHeight = height;
        }
        for (int i = nIndex - 1; i >= 0; --i)
        {
            auto* b = static_cast<CFOPToolBarButton*>(m_buttons[i]);
            if (b->m_nStyle & TBBS_WRAPPED)
                break;
            if (b->m_nStyle & TBBS_SEPARATOR)
                b->m_nHeight = height;
        }
    }
    delete removed;
    if (m_nPressed == nIndex)
        m_nPressed = -1;
    else if (m_nPressed > nIndex)
        --m_nPressed;
    DoxTTMethod1(nIndex, 1);
    const BOOL remain = DoOtherMehod2() > 0;
    if (bNoRecalc)
        return remain;
    if (!remain && GetSafeHwnd() && static_cast<UINT>(GetDlgCtrlID()) >= kFirstUserBarID)
    {
        DestroyWindow();
        return FALSE;
    }
    if (GetSafeHwnd())
    {
        if (CFrameWnd* frame = GetParentFrame())
            frame->RecalcLayout(TRUE);
        InvalidateRect(nullptr, TRUE);
        UpdateWindow();
    }
    return remain;
}

void CFOPToolBar::DoxTTMethod1(int nIndex, int nRemoved)
{
    auto isSep = [this](int i) {
        return (static_cast<CFOPToolBarButton*>(m_buttons[i])->m_nStyle & TBBS_SEPARATOR) != 0;
    };
    auto drop = [&](int i) {
        delete static_cast<CFOPToolBarButton*>(m_buttons[i]);
        m_buttons.RemoveAt(i);
        ++nRemoved;
    };
    const int count = DoOtherMehod2();
    if (count > 0)
    {
        if (nIndex == 0)
        {
            if (isSep(0))
                drop(0);
        }
        else if (isSep(count - 1))
            drop(count - 1);
        else if (nIndex < count && isSep(nIndex - 1) && isSep(nIndex))
            drop(nIndex);
    }
    if (IsCoolLook())
    {
        if (m_nHot == nIndex)
        {
            m_nHot = -1;
            if (GetSafeHwnd())
                KillTimer(FOP_TOOLBAR_HOT_TIMER);
        }
        else if (m_nHot > nIndex)
            m_nHot = std::max(-1, m_nHot - nRemoved);
    }
}

BOOL CFOPToolBar::InsertButtons(UINT nCount, const TBBUTTON* pButtons)
{
    if (!pButtons)
        return TRUE;
    for (UINT i = 0; i < nCount; ++i)
    {
        const int at = DoOtherMehod2();
        if (!InsertButton(at, pButtons[i].idCommand, pButtons[i].idCommand == 0, i != nCount - 1))
            continue;
        if (CFOPToolBarButton* b = GetBtnObject(at))
            b->m_nStyle |= (static_cast<UINT>(pButtons[i].fsState) << 16) | pButtons[i].fsStyle;
    }
    return TRUE;
}

LRESULT CFOPToolBar::OnInsertButtons(WPARAM wParam, LPARAM lParam)
{
    InsertButtons(static_cast<UINT>(wParam), reinterpret_cast<const TBBUTTON*>(lParam));
    return TRUE;
}

LRESULT CFOPToolBar::OnDeleteButton(WPARAM wParam, LPARAM)
{
    DeleteButton(static_cast<int>(wParam), FALSE);
    return TRUE;
}

// ---- Buttons

void CFOPToolBar::SetButtonStyle(int nIndex, UINT nStyle)
{
    CFOPToolBarButton* button = static_cast<CFOPToolBarButton*>(m_buttons[nIndex]);
    if (button->GetStyle() != nStyle)
    {
        button->SetStyle(nStyle);
        DoOtherMehod8(nIndex);
    }
}

UINT CFOPToolBar::GetButtonStyle(int nIndex) const
{
    return static_cast<CFOPToolBarButton*>(m_buttons[nIndex])->GetStyle();
}

CFOPToolBarButton* CFOPToolBar::GetBtnObject(int nIndex) const
{
    if (nIndex < 0 || nIndex >= DoOtherMehod2())
        return nullptr;
    return static_cast<CFOPToolBarButton*>(m_buttons[nIndex]);
}

UINT CFOPToolBar::GetItemID(int nIndex) const
{
    return static_cast<CFOPToolBarButton*>(m_buttons[nIndex])->m_nID;
}

void CFOPToolBar::GetItemRect(int nIndex, LPRECT lpRect) const
{
    *lpRect = static_cast<CFOPToolBarButton*>(m_buttons[nIndex])->GetARect();
}

void CFOPToolBar::DoOtherMehod8(int nIndex)
{
    CFOPToolBarButton* button = GetBtnObject(nIndex);
    if (button && GetSafeHwnd())
    {
        const CRect rect = button->GetARect();
        InvalidateRect(&rect, FALSE);
    }
}

int CFOPToolBar::CommandToIndex(UINT nID) const
{
    for (int i = 0; i < DoOtherMehod2(); ++i)
        if (GetItemID(i) == nID)
            return i;
    return -1;
}

int CFOPToolBar::DoTempMethodx2(const CFOPToolBarButton* pButton) const
{
    for (int i = 0; i < DoOtherMehod2(); ++i)
        if (m_buttons[i] == pButton)
            return i;
    return -1;
}

void CFOPToolBar::SendMessageToButtons(UINT nID, UINT nMsg, void* pData, BOOL bSkip)
{
    if (bSkip)
        return;
    for (int i = 0; i < DoOtherMehod2(); ++i)
        if (GetItemID(i) == nID)
            static_cast<CFOPToolBarButton*>(m_buttons[i])->SendMessageToButton(nMsg, pData);
}

UINT CFOPToolBar::DoTempMethodx1(UINT nID, HBITMAP*)
{
    UINT index = 0;
    if (!m_pImageManager || !m_pImageManager->GetItem(nID, index, FALSE))
        return 0;
    return index;
}

// ---- Look and metrics

void CFOPToolBar::SetImageManager(CFOPItemImageManager* pManager)
{
    if (pManager)
        pManager->AddRef();
    if (m_pImageManager)
        m_pImageManager->Release();
    m_pImageManager = pManager;
}

int CFOPToolBar::GetImageItemWidth() const
{
    return m_pImageManager ? m_pImageManager->GetImageItemWidth() : 16;
}

int CFOPToolBar::GetImageItemHeight() const
{
    return m_pImageManager ? m_pImageManager->GetImageItemHeight() : 15;
}

void CFOPToolBar::SetToolBarInfo(int, int)
{
    m_nMaxButtonCx = 0;
    for (int i = 0; i < DoOtherMehod2(); ++i)
        GetBtnObject(i)->MethodTemp15();
}

void CFOPToolBar::SetMode(int nMode)
{
    if (nMode == m_nVertDock)
        return;
    m_nVertDock = nMode;
    for (int i = 0; i < DoOtherMehod2(); ++i)
        GetBtnObject(i)->SetMode(nMode);
}

CFOPBtnDrawHelper* CFOPToolBar::GetDrawData()
{
    if (!m_pDrawHelper)
        m_pDrawHelper = new CFOPBtnDrawHelper;
    return m_pDrawHelper;
}

void CFOPToolBar::DoMethod3(CRect& rect, BOOL bHorz)
{
    CFOPControlBar::DoMethod3(rect, bHorz);
    if (m_dwExBarStyle & FOPBS_CLOSEBOX)
    {
        if (bHorz)
            rect.left += 2;
        else
            rect.top += 2;
    }
}

INT_PTR CFOPToolBar::OnToolHitTest(CPoint point, TOOLINFO* pTI) const
{
    const INT_PTR hit = CFOPControlBar::OnToolHitTest(point, pTI);
    if (hit != -1)
        return hit;
    const int index = ItemFromPoint(point);
    if (index == -1)
        return -1;
    return GetBtnObject(index)->OnToolHitTest(point, pTI);
}

void CFOPToolBar::SizeUndockableTB()
{
    if (m_pDockContext || !GetSafeHwnd())
        return;
    CWnd* parent = GetParent();
    if (!parent || !parent->GetSafeHwnd())
        return;
    CRect outer, own;
    parent->GetWindowRect(&outer);
    GetWindowRect(&own);
    const DWORD vertical = CBRS_BORDER_LEFT | CBRS_BORDER_RIGHT | CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT;
    const CSize size = (m_dwStyle & vertical) ? CSize(own.Width(), outer.Height()) : CSize(outer.Width(), own.Height());
    SetWindowPos(nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT CFOPToolBar::OnSizeParent(WPARAM wParam, LPARAM lParam)
{
    SizeUndockableTB();
    return CFOPControlBar::OnSizeParent(wParam, lParam);
}

CImageList* CFOPToolBar::GetImageList()
{
    if (!GetSafeHwnd())
        return nullptr;
    const auto list = reinterpret_cast<HIMAGELIST>(SendMessage(TB_GETIMAGELIST, 0, 0));
    return list ? CImageList::FromHandle(list) : nullptr;
}

int CFOPToolBar::GetBitmap(UINT nIndex)
{
    if (!GetSafeHwnd())
        return 0;
    return static_cast<int>(SendMessage(TB_GETBITMAP, nIndex, 0));
}

void CFOPToolBar::DelayShow(BOOL bShow)
{
    CFOPControlBar::DelayShow(bShow);
}

void CFOPToolBar::OnBarStyleChange(DWORD dwOldStyle, DWORD dwNewStyle)
{
    CFOPControlBar::OnBarStyleChange(dwOldStyle, dwNewStyle);
}

// ---- Command update

void CFOPToolBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler)
{
    CFOPToolCmdUI state;
    state.m_pOther = this;
    state.m_nIndexMax = static_cast<UINT>(DoOtherMehod2());
    for (int i = 0; i < DoOtherMehod2(); ++i)
    {
        CFOPToolBarButton* b = GetBtnObject(i);
        if (b->m_nStyle & TBBS_SEPARATOR)
            continue;
        state.m_nIndex = static_cast<UINT>(i);
        state.m_nID = b->m_nID;
        state.DoUpdate(pTarget, (b->m_nStyle & FOPBS_BTN_ALWAYSENABLED) ? FALSE : bDisableIfNoHndler);
    }
    if (GetSafeHwnd())
        UpdateDialogControls(pTarget, bDisableIfNoHndler);
}

void CFOPToolBar::DoOtherMehod9(int nIndex)
{
    CFOPToolBarButton* b = GetBtnObject(nIndex);
    if (!b || (b->m_nStyle & TBBS_SEPARATOR) || !GetSafeHwnd())
        return;
    CCmdTarget* target = nullptr;
    BOOL disable = TRUE;
    CWnd* parent = GetParent();
    if (parent && (parent->IsKindOf(RUNTIME_CLASS(CDialog)) || FOPIsKindOfName(parent, "COleControl")))
        target = parent;
    else
    {
        CWnd* owner = GetNotifyWnd();
        CFrameWnd* frame = owner && owner->IsKindOf(RUNTIME_CLASS(CFrameWnd)) ? static_cast<CFrameWnd*>(owner) : GetParentFrame();
        target = frame;
        disable = frame ? frame->m_bAutoMenuEnable : FALSE;
    }
    if (!target)
        return;
    if (b->m_nStyle & FOPBS_BTN_ALWAYSENABLED)
        disable = FALSE;
    CFOPToolCmdUI state;
    state.m_pOther = this;
    state.m_nIndexMax = static_cast<UINT>(DoOtherMehod2());
    state.m_nIndex = static_cast<UINT>(nIndex);
    state.m_nID = b->m_nID;
    state.DoUpdate(target, disable);
}

// ---- Mouse

CWnd* CFOPToolBar::GetNotifyWnd() const
{
    CWnd* owner = GetOwner();
    return owner ? owner : GetParent();
}

BOOL CFOPToolBar::PressEntry(UINT nFlags, CPoint point, BOOL bDblClk)
{
    const int index = ItemFromPoint(point);
    if (index == -1)
        return FALSE;
    CFOPToolBarButton* b = GetBtnObject(index);
    if (m_bCustomize)
    {
        if (!bDblClk)
            b->CanDrag();
        return TRUE;
    }
    const BOOL alt = ::GetKeyState(VK_MENU) < 0;
    if (bDblClk && alt)
        return FALSE;
    if ((b->m_nStyle & TBBS_DISABLED) && !alt)
        return FALSE;
    (void)nFlags;
    DoOtherMehod9(index);
    if (b->MethodTemp12(point))
    {
        m_nPressed = index;
        DoOtherMehod8(index);
        UpdateWindow();
        SetCapture();
        if (CWnd* owner = GetNotifyWnd())
            owner->SendMessage(kSetMessageString, b->m_nID, 0);
    }
    return TRUE;
}

void CFOPToolBar::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (!PressEntry(nFlags, point, FALSE))
        CFOPControlBar::OnLButtonDown(nFlags, point);
}

void CFOPToolBar::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    if (!PressEntry(nFlags, point, TRUE))
        CFOPControlBar::OnLButtonDblClk(nFlags, point);
}

void CFOPToolBar::OnLButtonUp(UINT nFlags, CPoint point)
{
    CFOPToolBarButton* b = GetBtnObject(m_nPressed);
    if (m_bCustomize || !b)
    {
        CFOPControlBar::OnLButtonUp(nFlags, point);
        return;
    }
    if (::GetCapture() == GetSafeHwnd())
        ::ReleaseCapture();
    const int index = m_nPressed;
    DoOtherMehod9(index);
    const UINT command = b->MethodTemp9(point);
    CWnd* owner = GetNotifyWnd();
    if (owner)
        owner->SendMessage(kSetMessageString, kIdleMessage, 0);
    DoOtherMehod9(index);
    DoOtherMehod8(index);
    UpdateWindow();
    m_nPressed = -1;
    if (command && owner)
    {
        m_bLocked = 1;
        owner->SendMessage(WM_COMMAND, command, 0);
        m_bLocked = 0;
    }
}

void CFOPToolBar::OnMouseMove(UINT nFlags, CPoint point)
{
    if (m_bCustomize || m_bLocked)
    {
        Default();
        return;
    }
    if (CFOPToolBarButton* b = GetBtnObject(m_nPressed))
    {
        const UINT before = b->m_nStyle;
        if (::GetCapture() == GetSafeHwnd())
            b->MethodTemp11(point);
        else
        {
            b->MethodTemp10();
            m_nPressed = -1;
            if (CWnd* owner = GetNotifyWnd())
                owner->SendMessage(kSetMessageString, kIdleMessage, 0);
        }
        if (b->m_nStyle != before)
        {
            b->Invalidate(FALSE);
            UpdateWindow();
        }
        return;
    }
    DoOtherMehod4(TRUE);
    (void)nFlags;
    Default();
}

void CFOPToolBar::OnCancelMode()
{
    Default();
    if (m_bCustomize || m_bTempValue5)
        return;
    if (CFOPToolBarButton* b = GetBtnObject(m_nPressed))
    {
        if (::GetCapture() == GetSafeHwnd())
            ::ReleaseCapture();
        b->MethodTemp10();
        b->Invalidate(FALSE);
        UpdateWindow();
        m_nPressed = -1;
    }
}

void CFOPToolBar::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == FOP_TOOLBAR_HOT_TIMER)
        DoOtherMehod4(TRUE);
    else
        CFOPControlBar::OnTimer(nIDEvent);
}

int CFOPToolBar::OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message)
{
    if (m_bCustomize && !IsFloating())
        return MA_NOACTIVATE;
    return CFOPControlBar::OnMouseActivate(pDesktopWnd, nHitTest, message);
}

void CFOPToolBar::OnWindowPosChanging(WINDOWPOS* lpWndPos)
{
    const DWORD borders = m_dwStyle & CBRS_BORDER_ANY;
    m_dwStyle &= ~CBRS_BORDER_ANY;
    CFOPControlBar::OnWindowPosChanging(lpWndPos);
    m_dwStyle |= borders;
    if ((m_dwStyle & CBRS_SIZE_DYNAMIC) && !(lpWndPos->flags & SWP_NOSIZE))
        InvalidateRect(nullptr, TRUE);
}

LRESULT CFOPToolBar::OnNoDelayHide(WPARAM, LPARAM)
{
    if (m_bCustomize && IsFloating())
    {
        if (CFrameWnd* frame = GetDockingFrame())
            frame->ShowControlBar(this, FALSE, FALSE);
        m_nStateFlags &= ~delayHide;
    }
    return 0;
}

void CFOPToolBar::UpdateHot(int nIndex, BOOL bUpdate)
{
    if (CFOPToolBarButton* old = GetBtnObject(m_nHot))
    {
        old->m_nStyle &= ~FOPBS_BTN_HOT;
        old->Invalidate(FALSE);
    }
    else if (nIndex != -1)
        SetTimer(FOP_TOOLBAR_HOT_TIMER, 100, nullptr);
    m_nHot = nIndex;
    if (CFOPToolBarButton* hot = GetBtnObject(nIndex))
    {
        hot->m_nStyle |= FOPBS_BTN_HOT;
        hot->Invalidate(FALSE);
    }
    else
        KillTimer(FOP_TOOLBAR_HOT_TIMER);
    if (bUpdate)
        UpdateWindow();
}

void CFOPToolBar::DoOtherMehod4(BOOL bUpdate)
{
    if (!IsCoolLook() || !GetSafeHwnd() || !::GetActiveWindow() || m_bTempValue5 || m_bLocked)
        return;
    if (m_nHotOverride != -1 && (m_nHot == -1 || m_nHot == m_nHotOverride))
        return;
    if (m_nPressed != -1)
        return;
    int candidate = m_nHotOverride;
    if (candidate == -1)
    {
        CPoint cursor;
        ::GetCursorPos(&cursor);
        if (::WindowFromPoint(cursor) == GetSafeHwnd())
        {
            ScreenToClient(&cursor);
            candidate = ItemFromPoint(cursor);
        }
    }
    if (const CFOPToolBarButton* b = GetBtnObject(candidate))
    {
        if (b->m_nStyle & (TBBS_DISABLED | TBBS_SEPARATOR))
            candidate = -1;
    }
    else
        candidate = -1;
    if (candidate == m_nHot)
        return;
    UpdateHot(candidate, bUpdate);
}
