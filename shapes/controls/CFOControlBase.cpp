#include "shapes/controls/CFOControlBase.h"

#include "canvas/CFOPCanvasCore.h"
#include "framework/CDC.h"
#include "framework/CWnd.h"
#include "shapes/controls/CFOChildItem.h"
#include "shapes/core/CFODrawShape.h"

#include <cstring>

namespace {

// Clipboard blocks grow in steps of this many bytes.
const SIZE_T kClipStep = 4096;

} // namespace

CFOControlBase::CFOControlBase(CFODrawShape* pShape)
    : m_bChildPressed(0), m_bChildTracking(0), m_pDrawShape(pShape), m_bCharPending(0), m_chLeadByte(0),
      m_pChildItems(nullptr), m_pActiveChild(nullptr), m_bWithoutReturn(0), m_pComponentWnd(nullptr)
{
}

CFOControlBase::~CFOControlBase()
{
    if (m_pChildItems) {
        POSITION pos = m_pChildItems->GetHeadPosition();
        while (pos)
            delete static_cast<CFOChildItem*>(m_pChildItems->GetNext(pos));
        delete m_pChildItems;
    }
}

CWnd* CFOControlBase::GetWndPtr() const
{
    return nullptr;
}

CWnd* CFOControlBase::GetShapeWnd()
{
    if (!m_pDrawShape)
        return nullptr;
    CFOPCanvasCore* pCanvas = m_pDrawShape->GetParentWnd();
    return pCanvas ? pCanvas->CanvasWnd() : nullptr;
}

CWnd* CFOControlBase::ComponentWnd()
{
    return m_pComponentWnd;
}

void CFOControlBase::SetComponentWnd(CWnd* pWnd)
{
    m_pComponentWnd = pWnd;
}

void CFOControlBase::SetControlActive(BOOL) {}

BOOL CFOControlBase::IsControlActive()
{
    return FALSE;
}

void CFOControlBase::SetModify(BOOL) {}

BOOL CFOControlBase::GetModify()
{
    return FALSE;
}

void CFOControlBase::GetCurrentText(CString& strText)
{
    strText.Empty();
}

void CFOControlBase::SetCurrentText(const CString&) {}

void CFOControlBase::Hide() {}

BOOL CFOControlBase::PutTextOnClipboard(HWND hWnd, const CString& strText)
{
    if (strText.IsEmpty())
        return FALSE;
    const SIZE_T nBytes = SIZE_T(strText.GetLength()) + 1;
    const SIZE_T nAlloc = (nBytes + kClipStep - 1) / kClipStep * kClipStep;
    HGLOBAL hMem = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE | GMEM_ZEROINIT, nAlloc);
    if (!hMem)
        return FALSE;
    if (void* p = ::GlobalLock(hMem)) {
        std::memcpy(p, static_cast<const char*>(strText), nBytes);
        ::GlobalUnlock(hMem);
    }
    if (!::OpenClipboard(hWnd)) {
        ::GlobalFree(hMem);
        return FALSE;
    }
    const BOOL bSet = ::SetClipboardData(CF_TEXT, hMem) != nullptr;
    ::CloseClipboard();
    // The clipboard owns the block only once it took it.
    if (!bSet)
        ::GlobalFree(hMem);
    return bSet;
}

BOOL CFOControlBase::ReadClipboardText(CString& strText)
{
    HANDLE hData = ::GetClipboardData(CF_TEXT);
    if (!hData)
        hData = ::GetClipboardData(CF_OEMTEXT);
    if (!hData)
        return FALSE;
    const char* psz = static_cast<const char*>(::GlobalLock(hData));
    if (!psz)
        return FALSE;
    // The block may lack its terminator: read no further than it.
    const SIZE_T nLen = strnlen(psz, ::GlobalSize(hData));
    strText = CString(psz, int(nLen));
    ::GlobalUnlock(hData);
    return TRUE;
}

BOOL CFOControlBase::Copy()
{
    CString strText;
    GetSelectedText(strText);
    CWnd* pWnd = GetWndPtr();
    return PutTextOnClipboard(pWnd ? pWnd->GetSafeHwnd() : nullptr, strText);
}

BOOL CFOControlBase::Paste()
{
    BOOL bOpened = FALSE;
    if (!::GetOpenClipboardWindow()) {
        CWnd* pWnd = GetWndPtr();
        if (!::OpenClipboard(pWnd ? pWnd->GetSafeHwnd() : nullptr))
            return FALSE;
        bOpened = TRUE;
    }
    CString strText;
    const BOOL bFound = ReadClipboardText(strText);
    if (bOpened)
        ::CloseClipboard();
    if (bFound)
        ReplaceSel(strText);
    return bFound;
}

BOOL CFOControlBase::Cut()
{
    if (!Copy())
        return FALSE;
    ReplaceSel("");
    return TRUE;
}

BOOL CFOControlBase::IsCanCopy()
{
    return TRUE;
}

BOOL CFOControlBase::IsCanCut()
{
    return FALSE;
}

BOOL CFOControlBase::IsCanPaste()
{
    return ::IsClipboardFormatAvailable(CF_TEXT) || ::IsClipboardFormatAvailable(CF_OEMTEXT);
}

BOOL CFOControlBase::Clear()
{
    return FALSE;
}

void CFOControlBase::ReplaceSel(const char*) {}

BOOL CFOControlBase::GetSelectedText(CString& strText)
{
    GetCurrentText(strText);
    return FALSE;
}

BOOL CFOControlBase::UpdateControlText(const CString&)
{
    return TRUE;
}

BOOL CFOControlBase::DoNotifyMsg(UINT, LPARAM)
{
    return FALSE;
}

void CFOControlBase::OnNotifyMsg(MSG* pMsg)
{
    if (pMsg && (pMsg->message == WM_HSCROLL || pMsg->message == WM_VSCROLL) && IsControlActive())
        Refresh();
}

void CFOControlBase::Refresh()
{
    if (m_pDrawShape)
        m_pDrawShape->UpdateControl();
    if (CWnd* pWnd = ComponentWnd())
        pWnd->Invalidate(TRUE);
}

BOOL CFOControlBase::RouteMouse(MouseOp op, UINT nFlags, CPoint point)
{
    DoInit(GetFullControlPosition());
    auto send = [&](CFOChildItem* p) -> BOOL {
        switch (op) {
        case MouseOp::LDown: return p->DoLButtonDown(nFlags, point);
        case MouseOp::LDbl: return p->DoLButtonDblClk(nFlags, point);
        case MouseOp::MDown: return p->DoMButtonDown(nFlags, point);
        case MouseOp::MDbl: return p->DoMButtonDblClk(nFlags, point);
        case MouseOp::RDown: return p->DoRButtonDown(nFlags, point);
        case MouseOp::RDbl: return p->DoRButtonDblClk(nFlags, point);
        case MouseOp::Move: return p->DoMouseMove(nFlags, point);
        case MouseOp::LUp: return p->DoLButtonUp(nFlags, point);
        case MouseOp::MUp: return p->DoMButtonUp(nFlags, point);
        case MouseOp::RUp: return p->DoRButtonUp(nFlags, point);
        }
        return FALSE;
    };
    if (op == MouseOp::Move || op == MouseOp::LUp || op == MouseOp::MUp || op == MouseOp::RUp)
        return m_pActiveChild ? send(m_pActiveChild) : FALSE;
    if (!m_pChildItems)
        return FALSE;
    const bool bDown = op == MouseOp::LDown || op == MouseOp::MDown || op == MouseOp::RDown;
    POSITION pos = m_pChildItems->GetHeadPosition();
    while (pos) {
        CFOChildItem* p = static_cast<CFOChildItem*>(m_pChildItems->GetNext(pos));
        if (!p->HitTest(point))
            continue;
        ActiveChildControl(p);
        const BOOL bResult = send(p);
        if (bDown || bResult)
            return bResult;
    }
    return FALSE;
}

BOOL CFOControlBase::DoMouseMove(UINT nFlags, CPoint point, UINT)
{
    return RouteMouse(MouseOp::Move, nFlags, point);
}

BOOL CFOControlBase::DoLButtonDown(UINT nFlags, CPoint point, UINT)
{
    return RouteMouse(MouseOp::LDown, nFlags, point);
}

BOOL CFOControlBase::DoLButtonUp(UINT nFlags, CPoint point, UINT)
{
    return RouteMouse(MouseOp::LUp, nFlags, point);
}

BOOL CFOControlBase::DoLButtonDblClk(UINT nFlags, CPoint point)
{
    return RouteMouse(MouseOp::LDbl, nFlags, point);
}

void CFOControlBase::DoDraw(CDC* pDC)
{
    DoInit(GetFullControlPosition());
    if (!m_pChildItems)
        return;
    POSITION pos = m_pChildItems->GetHeadPosition();
    while (pos)
        static_cast<CFOChildItem*>(m_pChildItems->GetNext(pos))->DoDraw(pDC, TRUE);
}

BOOL CFOControlBase::DoMButtonDown(UINT nFlags, CPoint point, UINT)
{
    return RouteMouse(MouseOp::MDown, nFlags, point);
}

BOOL CFOControlBase::DoMButtonUp(UINT nFlags, CPoint point, UINT)
{
    return RouteMouse(MouseOp::MUp, nFlags, point);
}

BOOL CFOControlBase::DoMButtonDblClk(UINT nFlags, CPoint point)
{
    return RouteMouse(MouseOp::MDbl, nFlags, point);
}

BOOL CFOControlBase::DoRButtonDown(UINT nFlags, CPoint point, UINT)
{
    return RouteMouse(MouseOp::RDown, nFlags, point);
}

BOOL CFOControlBase::DoRButtonUp(UINT nFlags, CPoint point, UINT)
{
    return RouteMouse(MouseOp::RUp, nFlags, point);
}

BOOL CFOControlBase::DoRButtonDblClk(UINT nFlags, CPoint point)
{
    return RouteMouse(MouseOp::RDbl, nFlags, point);
}

void CFOControlBase::DoCancelMode()
{
    if (!m_pChildItems)
        return;
    POSITION pos = m_pChildItems->GetHeadPosition();
    while (pos)
        static_cast<CFOChildItem*>(m_pChildItems->GetNext(pos))->DoCancelMode();
}

BOOL CFOControlBase::DoKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    return m_pActiveChild && m_pActiveChild->DoKeyDown(nChar, nRepCnt, nFlags);
}

BOOL CFOControlBase::DoKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    return m_pActiveChild && m_pActiveChild->DoKeyUp(nChar, nRepCnt, nFlags);
}

void CFOControlBase::DoSysColorChange()
{
    if (!m_pChildItems)
        return;
    POSITION pos = m_pChildItems->GetHeadPosition();
    while (pos)
        static_cast<CFOChildItem*>(m_pChildItems->GetNext(pos))->DoSysColorChange();
}

BOOL CFOControlBase::OnSimpleChar(UINT, UINT, UINT)
{
    return FALSE;
}

BOOL CFOControlBase::OnWideChar(const CString&, UINT, UINT)
{
    return FALSE;
}

void CFOControlBase::Init()
{
    SetControlActive(FALSE);
    SetModify(FALSE);
    ActiveChildControl(nullptr);
    DoInit(GetFullControlPosition());
    SetControlActive(TRUE);
}

void CFOControlBase::DoClickEvent(CFOChildItem*)
{
    if (m_pDrawShape)
        m_pDrawShape->DoSubButtonClick();
}

BOOL CFOControlBase::DoKeyPressed(UINT nMessage, UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nMessage != WM_CHAR)
        return FALSE;
    CString strChar;
    if (!AccumulateDBCSChar(char(nChar), strChar, m_bCharPending, m_chLeadByte))
        return OnSimpleChar(nChar, nRepCnt, nFlags);
    strChar.TrimLeft();
    strChar.TrimRight();
    if (strChar.IsEmpty())
        return TRUE;
    return OnWideChar(strChar, nRepCnt, nFlags);
}

void CFOControlBase::DoInit(const FOPRect&) {}

FOPRect CFOControlBase::GetFullControlPosition()
{
    if (!m_pDrawShape)
        return FOPRect(0, 0, 100, 100);
    return m_pDrawShape->GetDrawRect();
}

CFOChildItem* CFOControlBase::GetActiveChildControl()
{
    return m_pActiveChild;
}

void CFOControlBase::ActiveChildControl(CFOChildItem* pItem)
{
    m_pActiveChild = pItem;
}

int CFOControlBase::GetCount()
{
    return m_pChildItems ? int(m_pChildItems->GetCount()) : 0;
}

void CFOControlBase::AddNewItem(CFOChildItem* pItem)
{
    if (!pItem)
        return;
    if (!m_pChildItems)
        m_pChildItems = new CPtrList(10);
    m_pChildItems->AddTail(pItem);
}

CFOChildItem* CFOControlBase::FindChildControl(int nIndex)
{
    if (!m_pChildItems || nIndex < 0)
        return nullptr;
    POSITION pos = m_pChildItems->FindIndex(nIndex);
    return pos ? static_cast<CFOChildItem*>(m_pChildItems->GetAt(pos)) : nullptr;
}

BOOL CFOControlBase::OnStartEditing()
{
    return TRUE;
}

void CFOControlBase::OnModifyCell() {}

BOOL CFOControlBase::OnCancelEditing()
{
    return FALSE;
}

BOOL CFOControlBase::OnCommand(UINT, LPARAM)
{
    return FALSE;
}

BOOL CFOControlBase::OnValidate()
{
    return TRUE;
}

BOOL CFOControlBase::IsKindOf(const CRuntimeClass* pClass) const
{
    CWnd* pWnd = GetWndPtr();
    return pWnd && pWnd->IsKindOf(pClass);
}

void CFOControlBase::OnKillFocus(CWnd* pNewWnd)
{
    if (!pNewWnd)
        return;
    CWnd* pCanvasWnd = GetShapeWnd();
    if (!pCanvasWnd || !pCanvasWnd->GetSafeHwnd())
        return;
    if (pNewWnd->GetSafeHwnd() == pCanvasWnd->GetSafeHwnd())
        return;
    ::SendMessageA(pCanvasWnd->GetSafeHwnd(), WM_KILLFOCUS, reinterpret_cast<WPARAM>(pNewWnd->GetSafeHwnd()), 0);
}

BOOL AccumulateDBCSChar(char c, CString& out, int& pending, char& lead)
{
    if (pending) {
        pending = 0;
        char pair[2] = {lead, c};
        out = CString(pair, 2);
        return TRUE;
    }
    if (::IsDBCSLeadByte(BYTE(c))) {
        lead = c;
        pending = 1;
        out.Empty();
        return TRUE;
    }
    out = CString(c);
    return FALSE;
}

BOOL IsLocalEditKey(int nVirtKey)
{
    switch (nVirtKey) {
    case VK_TAB:
    case VK_ESCAPE:
    case VK_PRIOR:
    case VK_NEXT:
        return FALSE;
    default:
        return !(nVirtKey >= VK_F1 && nVirtKey <= VK_F24);
    }
}

void ClassifyListKey(int nVirtKey, int& bLeaves, int& bMoves)
{
    switch (nVirtKey) {
    case VK_TAB:
    case VK_RETURN:
    case VK_ESCAPE:
    case VK_LEFT:
    case VK_RIGHT:
    case VK_DELETE:
        bLeaves = TRUE;
        bMoves = FALSE;
        return;
    case VK_END:
    case VK_HOME:
    case VK_UP:
    case VK_DOWN:
        bLeaves = FALSE;
        bMoves = TRUE;
        return;
    default:
        if (nVirtKey >= VK_F1 && nVirtKey <= VK_F24) {
            bLeaves = TRUE;
            bMoves = FALSE;
        }
        return;
    }
}

int TakeFirstLine(CString& text, CString& line)
{
    const int nBreak = text.FindOneOf("\r\n");
    if (nBreak < 0) {
        line = text;
        text.Empty();
        return -1;
    }
    line = text.Left(nBreak);
    int nLast = nBreak;
    if (text.GetAt(nBreak) == '\r' && text.GetAt(nBreak + 1) == '\n')
        nLast = nBreak + 1;
    text = text.Mid(nLast + 1);
    return nLast;
}
