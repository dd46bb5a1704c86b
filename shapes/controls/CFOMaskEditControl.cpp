#include "shapes/controls/CFOMaskEditControl.h"

#include "framework/CDC.h"
#include "framework/MessageMap.h"
#include "shapes/controls/CFOMaskData.h"
#include "shapes/controls/FOEditShared.h"
#include "shapes/controls/FOMaskClipboard.h"
#include "shapes/core/CFODrawShape.h"

namespace {

const int kNoLimit = 0x7FFFFFFF;

} // namespace

IMPLEMENT_DYNAMIC(CFOMaskEditControl, CEdit)

BEGIN_MESSAGE_MAP(CFOMaskEditControl, CEdit)
    ON_WM_GETDLGCODE()
    ON_WM_KEYDOWN()
    ON_WM_CHAR()
    ON_WM_ERASEBKGND()
    ON_WM_KEYUP()
    ON_WM_SYSKEYDOWN()
    ON_WM_SYSCHAR()
    ON_WM_SYSKEYUP()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

CFOMaskEditControl::CFOMaskEditControl(CFODrawShape* pShape, CRuntimeClass* pDataClass)
    : CFOControlBase(pShape), m_pMaskData(nullptr), m_bActive(1), m_bInsertMode(1), m_nLineHeight(0),
      m_bPastingMaskData(0)
{
    AttachData(pDataClass);
}

CFOMaskEditControl::~CFOMaskEditControl()
{
    delete m_pMaskData;
    m_pMaskData = nullptr;
    if (m_hWnd && ::IsWindow(m_hWnd))
        DestroyWindow();
}

void CFOMaskEditControl::AttachData(CRuntimeClass* pDataClass)
{
    if (!pDataClass)
        return;
    CObject* pObject = pDataClass->CreateObject();
    if (!pObject)
        return;
    if (!pObject->IsKindOf(RUNTIME_CLASS(CFOMaskData))) {
        delete pObject;
        return;
    }
    delete m_pMaskData;
    m_pMaskData = static_cast<CFOMaskData*>(pObject);
}

BOOL CFOMaskEditControl::CreateControl(CWnd* pParent, int nID, DWORD dwStyle, RECT* pRect)
{
    if (!m_pMaskData)
        AttachData(RUNTIME_CLASS(CFOMaskData));
    const CRect rc = pRect ? CRect(*pRect) : CRect(0, 0, 0, 0);
    return CEdit::Create(dwStyle, rc, pParent, UINT(nID));
}

void CFOMaskEditControl::InitMask(CString strMask, CString strPrompt, int nMaxLength) const
{
    if (!m_pMaskData)
        return;
    m_pMaskData->Empty();
    m_pMaskData->SetBackChar(strPrompt, FALSE);
    m_pMaskData->SetMask(strMask);
    m_pMaskData->SetMaxLength(kNoLimit);
    if (nMaxLength > 0)
        m_pMaskData->SetMaxLength(nMaxLength);
}

BOOL CFOMaskEditControl::OfferToCanvas(UINT nMessage, UINT nChar, UINT nRepCnt, UINT nFlags)
{
    return FOOfferKeyToCanvas(m_pDrawShape, this, nMessage, nChar, nRepCnt, nFlags);
}

int CFOMaskEditControl::FirstInputFrom(int nPos) const
{
    if (!m_pMaskData)
        return -1;
    const CFOMaskData& d = *m_pMaskData;
    if (nPos < 0)
        nPos = 0;
    if (d.IsEmptyMask()) {
        // Every place of a free text takes input, up to the longest text.
        if (!d.m_bFreeText)
            return -1;
        return nPos <= d.GetTextLength() && nPos < d.SetMaxLength() ? nPos : -1;
    }
    const int nNext = d.GetNextIndex(nPos - 1);
    return nNext >= nPos && nNext < int(d.m_arMask.GetSize()) ? nNext : -1;
}

int CFOMaskEditControl::LastInputUpTo(int nPos) const
{
    if (!m_pMaskData || nPos < 0)
        return -1;
    const CFOMaskData& d = *m_pMaskData;
    if (d.IsEmptyMask()) {
        if (!d.m_bFreeText)
            return -1;
        return nPos < d.GetTextLength() ? nPos : d.GetTextLength();
    }
    const int nCount = int(d.m_arMask.GetSize());
    if (nPos >= nCount)
        nPos = nCount - 1;
    return d.IsBestPos(nPos) ? d.GetPrevIndex(nPos) : nPos;
}

void CFOMaskEditControl::UpdateDisplay(const char* lpszText)
{
    if (!m_pMaskData)
        return;
    if (lpszText)
        m_pMaskData->SetShowText(lpszText, -1, FALSE);
    if (!m_hWnd)
        return;
    CString strShow;
    m_pMaskData->GetShowText(strShow, 0, -1);
    ::SetWindowTextA(m_hWnd, strShow);
    SetModify(TRUE);
}

void CFOMaskEditControl::GetRangeChar(int& nStart, int& nEnd)
{
    nStart = nEnd = 0;
    if (!m_hWnd)
        return;
    CEdit::GetSel(nStart, nEnd);
    if (m_pMaskData) {
        nStart = m_pMaskData->GetCharPos(nStart);
        nEnd = m_pMaskData->GetCharPos(nEnd);
    }
}

void CFOMaskEditControl::SetRangeChar(int nStart, int nEnd, BOOL bNoScroll)
{
    if (!m_hWnd)
        return;
    if (m_pMaskData) {
        nStart = m_pMaskData->GetEditPos(nStart);
        nEnd = m_pMaskData->GetEditPos(nEnd);
    }
    SendMessage(EM_SETSEL, WPARAM(nStart), LPARAM(nEnd));
    if (!bNoScroll)
        SendMessage(EM_SCROLLCARET);
}

void CFOMaskEditControl::SendEvent(UINT nCode)
{
    if (!m_hWnd)
        return;
    if (HWND hParent = ::GetParent(m_hWnd))
        ::SendMessageA(hParent, WM_COMMAND, MAKEWPARAM(0, nCode), reinterpret_cast<LPARAM>(m_hWnd));
}

int CFOMaskEditControl::GetLastLine(RECT* pRect)
{
    if (!m_hWnd)
        return 0;
    CRect rc;
    if (pRect)
        rc = *pRect;
    else
        GetClientRect(&rc);
    if (!m_nLineHeight) {
        HDC hDC = ::GetDC(m_hWnd);
        if (hDC) {
            HFONT hFont = reinterpret_cast<HFONT>(SendMessage(WM_GETFONT));
            HGDIOBJ hOld = hFont ? ::SelectObject(hDC, hFont) : nullptr;
            TEXTMETRICA tm = {};
            if (::GetTextMetricsA(hDC, &tm))
                m_nLineHeight = int(tm.tmHeight + tm.tmExternalLeading);
            if (hOld)
                ::SelectObject(hDC, hOld);
            ::ReleaseDC(m_hWnd, hDC);
        }
    }
    const int nHeight = m_nLineHeight > 0 ? m_nLineHeight : 1;
    const int nLast = int(SendMessage(EM_GETFIRSTVISIBLELINE)) + (rc.bottom - rc.top) / nHeight - 1;
    return nLast < 0 ? 0 : nLast;
}

void CFOMaskEditControl::RestoreFromWindow()
{
    // The data as the window shows it: the display is written from the
    // data after every change, so the window text is the last state.
    if (!m_pMaskData || !m_hWnd)
        return;
    const int n = ::GetWindowTextLengthA(m_hWnd);
    CString strShown;
    ::GetWindowTextA(m_hWnd, strShown.GetBuffer(n), n + 1);
    strShown.ReleaseBuffer();
    m_pMaskData->SetShowText(strShown, -1, FALSE);
}

void CFOMaskEditControl::EmptyClipboardFirst()
{
    if (::OpenClipboard(m_hWnd)) {
        ::EmptyClipboard();
        ::CloseClipboard();
    }
}

void CFOMaskEditControl::ChangedTo(int nCaret)
{
    UpdateDisplay(nullptr);
    SendEvent(EN_CHANGE);
    SetRangeChar(nCaret, nCaret, FALSE);
}

BOOL CFOMaskEditControl::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN && (pMsg->wParam == VK_ESCAPE || pMsg->wParam == VK_RETURN) && m_hWnd) {
        HWND hTarget = FOGetNotifyTarget(m_hWnd);
        if (hTarget && ::SendMessageA(hTarget, FO_WM_MASK_QUESTION, pMsg->wParam == VK_ESCAPE ? 1 : 0, 0)) {
            SendNotifyMsg();
            return TRUE;
        }
    }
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

BOOL CFOMaskEditControl::SendNotifyMsg()
{
    if (!FOIsSingleLineShape(m_pDrawShape) || !m_hWnd)
        return FALSE;
    const int n = ::GetWindowTextLengthA(m_hWnd);
    CString strText;
    ::GetWindowTextA(m_hWnd, strText.GetBuffer(n), n + 1);
    strText.ReleaseBuffer();
    m_pDrawShape->DoClickSelItem(strText);
    FONotifyEnter(m_hWnd);
    return TRUE;
}

CWnd* CFOMaskEditControl::GetWndPtr() const
{
    return const_cast<CFOMaskEditControl*>(this);
}

void CFOMaskEditControl::SetControlActive(BOOL bActive)
{
    m_bActive = bActive && m_hWnd && ::IsWindow(m_hWnd);
}

BOOL CFOMaskEditControl::IsControlActive()
{
    return m_bActive;
}

void CFOMaskEditControl::SetModify(BOOL bModified)
{
    if (m_hWnd)
        SendMessage(EM_SETMODIFY, bModified);
}

BOOL CFOMaskEditControl::GetModify()
{
    return m_hWnd && SendMessage(EM_GETMODIFY) != 0;
}

void CFOMaskEditControl::GetCurrentText(CString& strText)
{
    if (m_pMaskData)
        m_pMaskData->GetShowText(strText, 0, -1);
    else
        strText.Empty();
}

void CFOMaskEditControl::SetCurrentText(const CString& strText)
{
    if (!m_hWnd)
        return;
    if (!m_bActive)
        SetControlActive(TRUE);
    if (UpdateControlText(strText))
        UpdateDisplay(strText);
}

void CFOMaskEditControl::Hide()
{
    FOHideControlWnd(this);
}

BOOL CFOMaskEditControl::Copy()
{
    if (!m_bActive || !m_hWnd)
        return FALSE;
    int nStart = 0, nEnd = 0;
    GetRangeChar(nStart, nEnd);
    BOOL bSet = FALSE;
    if (nStart != nEnd && m_pMaskData)
        bSet = FOCopyMaskData(m_hWnd, *m_pMaskData, nStart, nEnd - 1);
    if (CFOControlBase::Copy())
        bSet = TRUE;
    return bSet;
}

BOOL CFOMaskEditControl::Cut()
{
    return CFOControlBase::Cut();
}

BOOL CFOMaskEditControl::Paste()
{
    BOOL bOpened = FALSE;
    if (!::GetOpenClipboardWindow()) {
        if (!::OpenClipboard(m_hWnd))
            return FALSE;
        bOpened = TRUE;
    }
    CString strText;
    const BOOL bMaskData = FOGetMaskClipData(strText);
    const BOOL bFound = bMaskData || ReadClipboardText(strText);
    if (bOpened)
        ::CloseClipboard();
    if (!bFound)
        return FALSE;
    m_bPastingMaskData = bMaskData;
    ReplaceSel(strText);
    m_bPastingMaskData = FALSE;
    return TRUE;
}

BOOL CFOMaskEditControl::IsCanCopy()
{
    return TRUE;
}

BOOL CFOMaskEditControl::IsCanCut()
{
    return FALSE;
}

BOOL CFOMaskEditControl::IsCanPaste()
{
    return ::IsClipboardFormatAvailable(FOGetMaskDataFormat());
}

BOOL CFOMaskEditControl::Clear()
{
    return TRUE;
}

void CFOMaskEditControl::ReplaceSel(const char* lpszText)
{
    if (!m_bActive || !m_pMaskData || !m_hWnd)
        return;
    CFOMaskData& d = *m_pMaskData;
    const char* lpszNew = lpszText ? lpszText : "";
    int nStart = 0, nEnd = 0;
    GetRangeChar(nStart, nEnd);
    if (nEnd < 0)
        return;
    const BOOL bSelection = nStart != nEnd;
    nStart = FirstInputFrom(nStart);
    if (nStart < 0 || (bSelection && nStart >= nEnd))
        return;
    if (bSelection)
        d.PullChar(nEnd, nStart);
    int nResult = -1;
    BOOL bStands = FALSE;
    if (!m_bPastingMaskData) {
        nResult = d.SetShowText(lpszNew, nStart, TRUE);
        bStands = nResult != -1 && d.IsValidText();
        if (!bStands)
            RestoreFromWindow();
    }
    if (!bStands) {
        nResult = d.SetData(lpszNew, nStart, TRUE);
        if (nResult == -1 || !d.IsValidText())
            RestoreFromWindow();
    }
    if (nResult != -1)
        ChangedTo(nResult);
}

BOOL CFOMaskEditControl::GetSelectedText(CString& strText)
{
    if (!m_bActive || !m_hWnd) {
        GetCurrentText(strText);
        return FALSE;
    }
    int nStart = 0, nEnd = 0;
    CEdit::GetSel(nStart, nEnd);
    const int n = ::GetWindowTextLengthA(m_hWnd);
    CString strWindow;
    ::GetWindowTextA(m_hWnd, strWindow.GetBuffer(n), n + 1);
    strWindow.ReleaseBuffer();
    if (nStart == nEnd) {
        strText = strWindow;
        return FALSE;
    }
    strText = nEnd == -1 ? strWindow.Mid(nStart) : strWindow.Mid(nStart, nEnd - nStart);
    return TRUE;
}

BOOL CFOMaskEditControl::DoNotifyMsg(UINT wParam, LPARAM lParam)
{
    if (m_hWnd)
        CWnd::OnCommand(WPARAM(wParam), lParam);
    return FALSE;
}

UINT CFOMaskEditControl::OnGetDlgCode()
{
    return UINT(Default()) | DLGC_WANTARROWS | DLGC_WANTTAB | DLGC_WANTCHARS;
}

void CFOMaskEditControl::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (FOIsKeyDown(VK_CONTROL)) {
        OfferToCanvas(WM_KEYDOWN, nChar, nRepCnt, nFlags);
        return;
    }
    if (!m_pMaskData) {
        Default();
        return;
    }
    CFOMaskData& d = *m_pMaskData;
    int nStart = 0, nEnd = 0;
    GetRangeChar(nStart, nEnd);
    const int nLength = d.GetTextLength();
    const BOOL bSelection = nStart != nEnd;
    const BOOL bShift = FOIsKeyDown(VK_SHIFT);
    switch (nChar) {
    case VK_BACK:
        if (bSelection) {
            d.PullChar(nEnd, nStart);
            const int nCaret = FirstInputFrom(nStart);
            ChangedTo(nCaret < 0 ? nStart : nCaret);
        } else {
            const int nPrev = d.GetPrevIndex(nStart);
            if (nPrev < 0 || nPrev >= nStart)
                return;
            d.PullChar(nStart, nPrev);
            ChangedTo(nPrev);
        }
        return;
    case VK_DELETE:
        if (bSelection) {
            if (bShift) {
                EmptyClipboardFirst();
                Cut();
            } else {
                ReplaceSel("");
            }
            return;
        } else {
            const int nNext = d.GetNextIndex(nStart);
            if (nNext < 0)
                d.PullChar(nStart + 1, nStart);
            else if (nNext > nStart && nNext <= nLength)
                d.PullChar(nNext, nStart);
            else
                return;
            ChangedTo(nStart);
        }
        return;
    case VK_INSERT:
        if (bShift) {
            Paste();
        } else {
            m_bInsertMode = !m_bInsertMode;
            Default();
        }
        return;
    case VK_HOME:
        if (bShift) {
            SetRangeChar(0, nStart);
        } else {
            const int nFirst = d.GetNextIndex(-1);
            SetRangeChar(nFirst < 0 ? 0 : nFirst, nFirst < 0 ? 0 : nFirst);
        }
        return;
    case VK_END:
        if (bShift) {
            SetRangeChar(nStart, nLength);
        } else {
            const int nCaret = d.FindNeeded(nLength);
            SetRangeChar(nCaret, nCaret);
        }
        return;
    case VK_LEFT:
        if (bShift) {
            Default();
        } else if (bSelection) {
            const int nCaret = LastInputUpTo(nStart);
            if (nCaret >= 0)
                SetRangeChar(nCaret, nCaret);
        } else if (nStart <= 0) {
            OfferToCanvas(WM_KEYDOWN, nChar, nRepCnt, nFlags);
        } else {
            const int nPrev = d.GetPrevIndex(nStart);
            if (nPrev >= 0 && nPrev < nStart)
                SetRangeChar(nPrev, nPrev);
        }
        return;
    case VK_RIGHT:
        if (bShift) {
            Default();
        } else if (bSelection) {
            const int nCaret = FirstInputFrom(nEnd);
            SetRangeChar(nCaret < 0 ? nEnd : nCaret, nCaret < 0 ? nEnd : nCaret);
        } else if (nStart >= nLength) {
            OfferToCanvas(WM_KEYDOWN, nChar, nRepCnt, nFlags);
        } else {
            const int nNext = d.GetNextIndex(nStart);
            const int nCaret = nNext > nStart ? nNext : d.FindNeeded(nLength);
            SetRangeChar(nCaret, nCaret);
        }
        return;
    case VK_UP:
        if (LineFromChar(-1) > 0)
            Default();
        else
            OfferToCanvas(WM_KEYDOWN, nChar, nRepCnt, nFlags);
        return;
    case VK_DOWN:
        if (LineFromChar(-1) + 1 < GetLineCount())
            Default();
        else
            OfferToCanvas(WM_KEYDOWN, nChar, nRepCnt, nFlags);
        return;
    case VK_RETURN:
        OfferToCanvas(WM_KEYDOWN, nChar, nRepCnt, nFlags);
        return;
    default:
        if (IsLocalEditKey(int(nChar)))
            Default();
        else
            OfferToCanvas(WM_KEYDOWN, nChar, nRepCnt, nFlags);
        return;
    }
}

void CFOMaskEditControl::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (!m_bActive || (GetStyle() & ES_READONLY) || nChar == VK_BACK || !m_pMaskData)
        return;
    // Printable characters typed with Ctrl (AltGr) are typed as any other.
    if (FOIsKeyDown(VK_CONTROL) && nChar < 32) {
        if (nChar == 3) {
            EmptyClipboardFirst();
            Copy();
        } else if (nChar == 24) {
            EmptyClipboardFirst();
            Cut();
        } else if (nChar == 22) {
            Paste();
        } else {
            Default();
            OfferToCanvas(WM_CHAR, nChar, nRepCnt, nFlags);
        }
        return;
    }
    CString strChar;
    if (AccumulateDBCSChar(char(nChar), strChar, m_bCharPending, m_chLeadByte)) {
        if (strChar.IsEmpty())
            return;
    } else if (BYTE(nChar) < 32) {
        if (nChar == '\r' || nChar == '\n')
            return;
        Default();
        OfferToCanvas(WM_CHAR, nChar, nRepCnt, nFlags);
        return;
    }
    CFOMaskData& d = *m_pMaskData;
    int nStart = 0, nEnd = 0;
    GetRangeChar(nStart, nEnd);
    const BOOL bSelection = nStart != nEnd;
    const int nPos = FirstInputFrom(nStart);
    if (nPos < 0 || (bSelection && nPos >= nEnd)) {
        ::MessageBeep(MB_ICONEXCLAMATION);
        return;
    }
    if (!d.IsCharValid(nPos, strChar))
        return;
    BOOL bChanged = FALSE;
    int nNext = nPos + 1;
    if (m_bInsertMode) {
        if (bSelection && nEnd > nPos) {
            d.PullChar(nEnd, nPos);
            bChanged = TRUE;
        }
        if (d.PushChar(nPos, strChar, nNext))
            bChanged = TRUE;
        else
            nNext = nPos;
    } else {
        if (bSelection && nEnd > nPos + 1)
            d.PullChar(nEnd, nPos + 1);
        if (d.IsEmptyMask()) {
            // Overwriting a free text replaces one character; the text
            // after it stays.
            if (nPos < d.GetTextLength())
                d.m_arData.SetAt(nPos, strChar);
            else
                d.PushChar(nPos, strChar, nNext);
        } else {
            d.SetShowText(strChar, nPos, FALSE);
        }
        nNext = nPos + 1;
        bChanged = TRUE;
    }
    if (bChanged)
        ChangedTo(nNext);
}

BOOL CFOMaskEditControl::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void CFOMaskEditControl::OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (!OfferToCanvas(WM_KEYUP, nChar, nRepCnt, nFlags))
        Default();
}

void CFOMaskEditControl::OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (!OfferToCanvas(WM_SYSKEYDOWN, nChar, nRepCnt, nFlags))
        Default();
}

void CFOMaskEditControl::OnSysChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (!OfferToCanvas(WM_SYSCHAR, nChar, nRepCnt, nFlags))
        Default();
}

void CFOMaskEditControl::OnSysKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (!OfferToCanvas(WM_SYSKEYUP, nChar, nRepCnt, nFlags))
        Default();
}

void CFOMaskEditControl::OnLButtonDown(UINT, CPoint)
{
    int nOldStart = 0, nOldEnd = 0;
    GetRangeChar(nOldStart, nOldEnd);
    Default();
    if (!IsWindowVisible()) {
        SetControlActive(TRUE);
        Invalidate();
    }
    int nStart = 0, nEnd = 0;
    GetRangeChar(nStart, nEnd);
    // A click inside the old selection keeps it in view, then the caret
    // goes where the click put it.
    if (nOldStart != nOldEnd && nStart == nEnd && nStart >= nOldStart && nStart <= nOldEnd) {
        SetRangeChar(nOldStart, nOldEnd);
        SetRangeChar(nStart, nEnd);
    }
}

void CFOMaskEditControl::OnLButtonUp(UINT, CPoint)
{
    Default();
    if (!m_pMaskData)
        return;
    int nStart = 0, nEnd = 0;
    GetRangeChar(nStart, nEnd);
    if (nStart != nEnd)
        return;
    const int nNeeded = m_pMaskData->FindNeeded(nStart);
    int nTarget = FirstInputFrom(nNeeded);
    if (nTarget < 0)
        nTarget = m_pMaskData->GetPrevIndex(nNeeded);
    if (nTarget > nStart)
        SetRangeChar(nTarget, nTarget);
}
