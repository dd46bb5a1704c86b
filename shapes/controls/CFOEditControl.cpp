#include "shapes/controls/CFOEditControl.h"

#include "canvas/CFOPCanvasCore.h"
#include "framework/CDC.h"
#include "framework/MessageMap.h"
#include "resources/ControlsRes.h"
#include "shapes/controls/FOEditShared.h"
#include "shapes/core/CFODrawShape.h"

#include <cstring>

namespace {

const int kPropDropMenuShow = 1947;
const COLORREF kPromptColor = 0x767977;

// Whether the shape is of one of the drop-down combo classes, by name: they
// belong to the form shapes, which build on this control.
BOOL IsDropComboShape(CFODrawShape* pShape)
{
    for (const CRuntimeClass* p = pShape->GetRuntimeClass(); p; p = p->m_pBaseClass) {
        const char* n = p->m_lpszClassName;
        if (n && (!std::strcmp(n, "CFOComboBoxShape") || !std::strcmp(n, "CFOCheckComboShape") ||
                  !std::strcmp(n, "CFOTabbedComboShape")))
            return TRUE;
    }
    return FALSE;
}

} // namespace

IMPLEMENT_DYNAMIC(CFOEditControl, CEdit)

BEGIN_MESSAGE_MAP(CFOEditControl, CEdit)
    ON_WM_ERASEBKGND()
    ON_WM_CTLCOLOR_REFLECT()
    ON_WM_GETDLGCODE()
    ON_WM_KEYDOWN()
    ON_WM_CHAR()
    ON_WM_SHOWWINDOW()
    ON_WM_SETFOCUS()
    ON_WM_KEYUP()
    ON_WM_SYSKEYDOWN()
    ON_WM_SYSCHAR()
    ON_WM_SYSKEYUP()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_MBUTTONDOWN()
    ON_WM_RBUTTONDOWN()
    ON_CONTROL_REFLECT(EN_CHANGE, &CFOEditControl::OnTextChange)
    ON_WM_CONTEXTMENU()
    ON_MESSAGE(WM_IME_STARTCOMPOSITION, &CFOEditControl::OnImeStartEvent)
    ON_MESSAGE(WM_IME_ENDCOMPOSITION, &CFOEditControl::OnImeEndEvent)
END_MESSAGE_MAP()

CFOEditControl::CFOEditControl(CFODrawShape* pShape)
    : CFOControlBase(pShape), m_bEditable(1), m_bActive(1), m_nPrivateFormat(0), m_bInserting(0), m_bPromptShown(1),
      m_crPromptColor(kPromptColor)
{
    if (!m_strPromptText.LoadString(IDS_FO_EDIT_PROMPT))
        m_strPromptText = "<Enter Text>";
    CString strFormat;
    strFormat.Format("Labedit %08x", unsigned(UINT_PTR(AfxGetInstanceHandle())));
    m_nPrivateFormat = ::RegisterClipboardFormatA(strFormat);
}

CFOEditControl::~CFOEditControl()
{
    if (m_hWnd && ::IsWindow(m_hWnd))
        DestroyWindow();
}

BOOL CFOEditControl::CreateControl(CWnd* pParent, int nID, DWORD dwStyle, RECT* pRect)
{
    const CRect rc = pRect ? CRect(*pRect) : CRect(0, 0, 0, 0);
    if (!CEdit::Create(dwStyle, rc, pParent, UINT(nID)))
        return FALSE;
    if (!m_brBackground.GetSafeHandle())
        m_brBackground.CreateSolidBrush(::GetSysColor(COLOR_WINDOW));
    SetWindowText(m_strPromptText);
    SendMessage(EM_SETSEL, WPARAM(-1), 0);
    SendMessage(EM_SCROLLCARET);
    return TRUE;
}

CFOPCanvasCore* CFOEditControl::GetCanvas() const
{
    return m_pDrawShape ? m_pDrawShape->GetParentWnd() : nullptr;
}

BOOL CFOEditControl::OfferToCanvas(UINT nMessage, UINT nChar, UINT nRepCnt, UINT nFlags)
{
    return FOOfferKeyToCanvas(m_pDrawShape, this, nMessage, nChar, nRepCnt, nFlags);
}

CString CFOEditControl::GetRawText() const
{
    CString str;
    if (!m_hWnd)
        return str;
    const int n = ::GetWindowTextLengthA(m_hWnd);
    // Read past the prompt rule of the window procedure.
    const LRESULT nRead = const_cast<CFOEditControl*>(this)->CEdit::DefWindowProc(
        WM_GETTEXT, WPARAM(n + 1), reinterpret_cast<LPARAM>(str.GetBuffer(n)));
    str.ReleaseBuffer(int(nRead));
    return str;
}

void CFOEditControl::EndPrompt()
{
    if (!m_bPromptShown)
        return;
    m_bPromptShown = FALSE;
    if (m_hWnd)
        ::SetWindowTextA(m_hWnd, "");
}

BOOL CFOEditControl::IsSingleLineShape() const
{
    return FOIsSingleLineShape(m_pDrawShape);
}

LRESULT CFOEditControl::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (m_bPromptShown) {
        if (message == WM_SETTEXT) {
            const char* psz = reinterpret_cast<const char*>(lParam);
            if (!psz || !*psz)
                return TRUE;
            if (m_strPromptText != psz)
                m_bPromptShown = FALSE;
        } else if (message == WM_GETTEXT) {
            if (wParam > 0 && lParam)
                *reinterpret_cast<char*>(lParam) = 0;
            return 0;
        }
    }
    return CEdit::DefWindowProc(message, wParam, lParam);
}

BOOL CFOEditControl::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN && pMsg->hwnd == m_hWnd) {
        if (pMsg->wParam == VK_RETURN) {
            if (SendNotifyMsg())
                return TRUE;
        } else if (pMsg->wParam >= VK_LEFT && pMsg->wParam <= VK_DOWN) {
            SendMessage(WM_KEYDOWN, pMsg->wParam, pMsg->lParam);
            return TRUE;
        }
    }
    return CEdit::PreTranslateMessage(pMsg);
}

BOOL CFOEditControl::SendNotifyMsg()
{
    if (!IsSingleLineShape() || !m_hWnd)
        return FALSE;
    FONotifyEnter(m_hWnd);
    CString strText;
    GetWindowText(strText);
    if (m_pDrawShape)
        m_pDrawShape->DoClickSelItem(strText);
    return TRUE;
}

CWnd* CFOEditControl::GetWndPtr() const
{
    return const_cast<CFOEditControl*>(this);
}

void CFOEditControl::SetControlActive(BOOL bActive)
{
    m_bActive = bActive && m_hWnd && ::IsWindow(m_hWnd);
}

BOOL CFOEditControl::IsControlActive()
{
    return m_bActive;
}

void CFOEditControl::SetModify(BOOL bModified)
{
    if (m_hWnd)
        SendMessage(EM_SETMODIFY, bModified);
}

BOOL CFOEditControl::GetModify()
{
    return m_hWnd && SendMessage(EM_GETMODIFY) != 0;
}

void CFOEditControl::GetCurrentText(CString& strText)
{
    if (m_bActive)
        GetWindowText(strText);
}

void CFOEditControl::SetCurrentText(const CString& strText)
{
    if (!m_hWnd)
        return;
    if (!m_bActive)
        SetControlActive(TRUE);
    if (UpdateControlText(strText)) {
        SetWindowText(strText);
        SetModify(TRUE);
    }
}

void CFOEditControl::SetWindowText(const char* lpszText)
{
    if (!m_hWnd)
        return;
    if (m_bPromptShown) {
        if (!lpszText || !*lpszText)
            return;
        if (m_strPromptText != lpszText)
            m_bPromptShown = FALSE;
    }
    ::SetWindowTextA(m_hWnd, lpszText);
}

void CFOEditControl::GetWindowText(CString& strText) const
{
    if (m_bPromptShown || !m_hWnd)
        strText.Empty();
    else
        strText = GetRawText();
}

int CFOEditControl::GetWindowText(char* lpszBuf, int nMaxCount) const
{
    if (!lpszBuf || nMaxCount < 1)
        return 0;
    if (m_bPromptShown || !m_hWnd) {
        *lpszBuf = 0;
        return 0;
    }
    return ::GetWindowTextA(m_hWnd, lpszBuf, nMaxCount);
}

void CFOEditControl::SetPromptText(const char* lpszText)
{
    m_strPromptText = lpszText ? lpszText : "";
    if (m_strPromptText.IsEmpty()) {
        // The prompt goes, and with it what the window showed of it.
        if (m_bPromptShown) {
            m_bPromptShown = FALSE;
            if (m_hWnd)
                ::SetWindowTextA(m_hWnd, "");
        }
        return;
    }
    if (m_bPromptShown && m_hWnd)
        ::SetWindowTextA(m_hWnd, m_strPromptText);
}

void CFOEditControl::ResetPrompt()
{
    m_bPromptShown = TRUE;
    if (!m_hWnd)
        return;
    ::SetWindowTextA(m_hWnd, m_strPromptText);
    const int n = m_strPromptText.GetLength();
    SendMessage(EM_SETSEL, n, n);
    Invalidate();
}

void CFOEditControl::Hide()
{
    FOHideControlWnd(this);
}

BOOL CFOEditControl::Copy()
{
    if (!m_bActive)
        return FALSE;
    CString strText;
    GetWindowText(strText);
    return PutTextOnClipboard(m_hWnd, strText);
}

BOOL CFOEditControl::Cut()
{
    if (!m_bActive || !Copy())
        return FALSE;
    ReplaceSel("");
    return TRUE;
}

BOOL CFOEditControl::IsCanCopy()
{
    return m_bEditable;
}

BOOL CFOEditControl::IsCanCut()
{
    return m_bEditable;
}

BOOL CFOEditControl::IsCanPaste()
{
    if (!m_bEditable || !m_bActive || ::IsClipboardFormatAvailable(m_nPrivateFormat))
        return FALSE;
    return ::IsClipboardFormatAvailable(CF_TEXT) || ::IsClipboardFormatAvailable(CF_OEMTEXT);
}

BOOL CFOEditControl::Paste()
{
    if (!m_bActive || ::IsClipboardFormatAvailable(m_nPrivateFormat))
        return FALSE;
    BOOL bOpened = FALSE;
    if (!::GetOpenClipboardWindow()) {
        if (!::OpenClipboard(m_hWnd ? ::GetParent(m_hWnd) : nullptr))
            return FALSE;
        bOpened = TRUE;
    }
    CString strText;
    const BOOL bFound = ReadClipboardText(strText);
    if (bOpened)
        ::CloseClipboard();
    if (bFound && UpdateClipboard(strText))
        ReplaceSel(strText);
    return bFound;
}

BOOL CFOEditControl::UpdateClipboard(const CString& strText)
{
    int nStart = 0, nEnd = 0;
    GetSel(nStart, nEnd);
    CString strWindow;
    GetWindowText(strWindow);
    CString strResult;
    if (nEnd == -1 || strWindow.IsEmpty())
        strResult = strText;
    else
        strResult = strWindow.Left(nStart) + strText + strWindow.Mid(nEnd);
    return TRUE;
}

BOOL CFOEditControl::Clear()
{
    if (m_hWnd)
        ::SetWindowTextA(m_hWnd, "");
    return TRUE;
}

void CFOEditControl::ReplaceSel(const char* lpszText)
{
    if (!m_bActive || !m_hWnd)
        return;
    SetModify(TRUE);
    SendMessage(EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(lpszText ? lpszText : ""));
}

BOOL CFOEditControl::GetSelectedText(CString& strText)
{
    if (!m_bActive) {
        GetCurrentText(strText);
        return FALSE;
    }
    int nStart = 0, nEnd = 0;
    GetSel(nStart, nEnd);
    CString strWindow;
    GetWindowText(strWindow);
    if (nStart == nEnd) {
        strText = strWindow;
        return FALSE;
    }
    strText = nEnd == -1 ? strWindow.Mid(nStart) : strWindow.Mid(nStart, nEnd - nStart);
    return TRUE;
}

BOOL CFOEditControl::DoNotifyMsg(UINT wParam, LPARAM lParam)
{
    if (m_hWnd)
        CWnd::OnCommand(WPARAM(wParam), lParam);
    return FALSE;
}

BOOL CFOEditControl::DoLButtonUp(UINT nFlags, CPoint point, UINT nHitFlags)
{
    if (m_hWnd && m_bActive && ::GetFocus() != m_hWnd)
        Refresh();
    CFOControlBase::DoLButtonUp(nFlags, point, nHitFlags);
    return TRUE;
}

BOOL CFOEditControl::AdjustEditControl()
{
    if (!m_hWnd)
        return FALSE;
    CRect rc;
    GetClientRect(&rc);
    int nStart = 0, nEnd = 0;
    GetSel(nStart, nEnd);
    return FALSE;
}

void CFOEditControl::SaveEnterText()
{
    if (m_strEnteredText.IsEmpty())
        return;
    int nStart = 0, nEnd = 0;
    GetSel(nStart, nEnd);
    m_bInserting = TRUE;
    ReplaceSel(m_strEnteredText);
    m_bInserting = FALSE;
    const int nCaret = nStart + m_strEnteredText.GetLength();
    SendMessage(EM_SETSEL, nCaret, nCaret);
    SendMessage(EM_SCROLLCARET);
}

BOOL CFOEditControl::OnMoreChar(UINT nChar, UINT nRepCnt, UINT)
{
    if (!m_bEditable || !m_bActive) {
        m_strEnteredText.Empty();
        return FALSE;
    }
    if (nChar != VK_BACK && nRepCnt == 0 && !::GetSystemMetrics(SM_PENWINDOWS)) {
        m_strEnteredText.Empty();
        return FALSE;
    }
    int nStart = 0, nEnd = 0;
    GetSel(nStart, nEnd);
    if (!m_bInserting)
        m_strEnteredText.Empty();

    if (FOIsKeyDown(VK_CONTROL)) {
        BOOL bClipboardKey = TRUE;
        if (nChar == 3 || nChar == 24) {
            if (::OpenClipboard(m_hWnd)) {
                ::EmptyClipboard();
                ::CloseClipboard();
            }
            if (nChar == 3)
                Copy();
            else
                Cut();
        } else if (nChar == 22) {
            Paste();
        } else {
            bClipboardKey = FALSE;
        }
        if (!bClipboardKey) {
            if ((nChar == VK_RETURN && (GetStyle() & ES_WANTRETURN)) || nChar == 10) {
                m_strEnteredText = "\r\n";
            } else if (nChar == VK_RETURN) {
                m_strEnteredText.Empty();
                return FALSE;
            }
        }
        return !bClipboardKey && m_strEnteredText.IsEmpty();
    }

    CString strCandidate;
    const char c = char(nChar);
    if (AccumulateDBCSChar(c, strCandidate, m_bCharPending, m_chLeadByte)) {
        if (m_bCharPending && PRIMARYLANGID(LANGIDFROMLCID(::GetThreadLocale())) == LANG_KOREAN) {
            m_bCharPending = 0;
            return TRUE;
        }
        if (strCandidate.IsEmpty())
            return FALSE;
    } else if (BYTE(c) < 32) {
        return TRUE;
    }

    m_strEnteredText = strCandidate;
    CString strWindow;
    GetWindowText(strWindow);
    const CString strResult = nEnd == -1 ? strCandidate
                                         : strWindow.Left(nStart) + strCandidate + strWindow.Mid(nEnd);
    if (UINT(strResult.GetLength()) > UINT(SendMessage(EM_GETLIMITTEXT)))
        m_strEnteredText.Empty();
    return FALSE;
}

BOOL CFOEditControl::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

HBRUSH CFOEditControl::CtlColor(CDC* pDC, UINT)
{
    if (m_bPromptShown && pDC)
        pDC->SetTextColor(m_crPromptColor);
    if (pDC)
        pDC->SetBkColor(::GetSysColor(COLOR_WINDOW));
    return static_cast<HBRUSH>(m_brBackground.GetSafeHandle());
}

UINT CFOEditControl::OnGetDlgCode()
{
    return UINT(Default()) | DLGC_WANTARROWS | DLGC_WANTTAB | DLGC_WANTCHARS;
}

void CFOEditControl::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (!m_bActive)
        return;
    if (nChar == VK_CONTROL || nChar == VK_SHIFT) {
        Default();
        return;
    }
    EndPrompt();
    if (FOIsKeyDown(VK_CONTROL)) {
        Default();
        OfferToCanvas(WM_KEYDOWN, nChar, nRepCnt, nFlags);
        return;
    }
    const CString strText = GetRawText();
    int nStart = 0, nEnd = 0;
    GetSel(nStart, nEnd);
    const BOOL bShift = FOIsKeyDown(VK_SHIFT);
    const BOOL bRtl = (GetExStyle() & WS_EX_RTLREADING) != 0;
    BOOL bKeep = FALSE;
    BOOL bReport = FALSE;
    switch (nChar) {
    case VK_BACK:
        bKeep = TRUE;
        bReport = TRUE;
        break;
    case VK_RETURN:
        bKeep = (GetStyle() & ES_WANTRETURN) != 0;
        break;
    case VK_LEFT:
        bKeep = bRtl ? nStart < strText.GetLength() : nEnd > 0;
        break;
    case VK_RIGHT:
        bKeep = bRtl ? nEnd > 0 : nStart < strText.GetLength();
        break;
    case VK_UP:
        bKeep = LineFromChar(nStart) > 0;
        break;
    case VK_DOWN:
        bKeep = LineFromChar(nEnd) + 1 < GetLineCount();
        break;
    case VK_INSERT:
        if (bShift) {
            Paste();
            return;
        }
        bKeep = TRUE;
        break;
    case VK_DELETE:
        if (bShift && nStart != nEnd) {
            if (::OpenClipboard(m_hWnd)) {
                ::EmptyClipboard();
                ::CloseClipboard();
            }
            Cut();
            return;
        }
        bKeep = TRUE;
        bReport = TRUE;
        break;
    default:
        bKeep = IsLocalEditKey(int(nChar));
        break;
    }
    Default();
    if (!bKeep) {
        OfferToCanvas(WM_KEYDOWN, nChar, nRepCnt, nFlags);
        return;
    }
    if (bReport && m_pDrawShape && !IsSingleLineShape())
        m_pDrawShape->UpdateControl();
}

void CFOEditControl::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (m_pDrawShape && IsDropComboShape(m_pDrawShape)) {
        int bShown = FALSE;
        if (m_pDrawShape->GetPropBoolValue(bShown, kPropDropMenuShow) && bShown)
            return;
    }
    if (OnMoreChar(nChar, nRepCnt, nFlags)) {
        Default();
        OfferToCanvas(WM_CHAR, nChar, nRepCnt, nFlags);
        return;
    }
    SaveEnterText();
}

void CFOEditControl::OnShowWindow(BOOL bShow, UINT)
{
    if (bShow)
        AdjustEditControl();
    Default();
}

void CFOEditControl::OnSetFocus(CWnd*)
{
    Default();
    AdjustEditControl();
    if (m_bPromptShown) {
        const int n = m_strPromptText.GetLength();
        SendMessage(EM_SETSEL, n, n);
        SendMessage(EM_SCROLLCARET);
    }
}

void CFOEditControl::OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (OfferToCanvas(WM_KEYUP, nChar, nRepCnt, nFlags))
        return;
    Default();
    if (nChar != VK_SHIFT && nChar != VK_HOME && nChar != VK_END && nChar != VK_DOWN && nChar != VK_UP)
        AdjustEditControl();
}

void CFOEditControl::OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (!OfferToCanvas(WM_SYSKEYDOWN, nChar, nRepCnt, nFlags))
        Default();
}

void CFOEditControl::OnSysChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (!OfferToCanvas(WM_SYSCHAR, nChar, nRepCnt, nFlags))
        Default();
}

void CFOEditControl::OnSysKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (!OfferToCanvas(WM_SYSKEYUP, nChar, nRepCnt, nFlags))
        Default();
}

void CFOEditControl::OnLButtonDown(UINT, CPoint)
{
    EndPrompt();
    int nOldStart = 0, nOldEnd = 0;
    GetSel(nOldStart, nOldEnd);
    AdjustEditControl();
    Default();
    if (!IsWindowVisible()) {
        SetControlActive(TRUE);
        Invalidate();
    }
    int nStart = 0, nEnd = 0;
    GetSel(nStart, nEnd);
    // A click inside the old selection keeps it in view, then the caret
    // goes where the click put it.
    if (nOldStart != nOldEnd && nStart == nEnd && nStart >= nOldStart && nStart <= nOldEnd) {
        SendMessage(EM_SETSEL, nOldStart, nOldEnd);
        SendMessage(EM_SCROLLCARET);
        SendMessage(EM_SETSEL, nStart, nEnd);
        SendMessage(EM_SCROLLCARET);
    }
}

void CFOEditControl::OnLButtonUp(UINT, CPoint)
{
    Default();
}

void CFOEditControl::OnLButtonDblClk(UINT, CPoint)
{
    AdjustEditControl();
    Default();
    if (!IsWindowVisible()) {
        SetControlActive(TRUE);
        Invalidate();
    }
}

void CFOEditControl::OnMButtonDown(UINT, CPoint)
{
    EndPrompt();
    Default();
}

void CFOEditControl::OnRButtonDown(UINT, CPoint)
{
    EndPrompt();
    Default();
}

void CFOEditControl::OnTextChange()
{
    if (!m_pDrawShape)
        return;
    CString strText;
    GetWindowText(strText);
    m_pDrawShape->DoClickSelItem(strText);
}

void CFOEditControl::OnContextMenu(CWnd*, CPoint) {}

LRESULT CFOEditControl::OnImeStartEvent(WPARAM, LPARAM)
{
    return Default();
}

LRESULT CFOEditControl::OnImeEndEvent(WPARAM, LPARAM)
{
    return Default();
}
