#include "shapes/controls/CFONewDrawEdit.h"

#include "framework/MessageMap.h"
#include "shapes/core/CFODrawShape.h"

namespace {

// Notification code of Enter in a single-line label.
const UINT kLabelNotifyEnter = 200;

} // namespace

BEGIN_MESSAGE_MAP(CFONewDrawEdit, CFOEditControl)
    ON_CONTROL_REFLECT_EX(EN_CHANGE, &CFONewDrawEdit::OnEditChange)
END_MESSAGE_MAP()

CFONewDrawEdit::CFONewDrawEdit(CFODrawShape* pShape) : CFOEditControl(pShape), m_rcLastPosition(0, 0, 0, 0) {}

CFONewDrawEdit::~CFONewDrawEdit() = default;

BOOL CFONewDrawEdit::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN && pMsg->hwnd == m_hWnd) {
        if (pMsg->wParam == VK_RETURN)
            return SendNotifyMsg();
        if (pMsg->wParam >= VK_LEFT && pMsg->wParam <= VK_DOWN) {
            SendMessage(WM_KEYDOWN, pMsg->wParam, pMsg->lParam);
            return TRUE;
        }
    }
    return CEdit::PreTranslateMessage(pMsg);
}

BOOL CFONewDrawEdit::SendNotifyMsg()
{
    if (!m_hWnd || (m_pDrawShape && m_pDrawShape->IsMultiLine()))
        return FALSE;
    NMHDR hdr;
    hdr.hwndFrom = m_hWnd;
    hdr.idFrom = UINT_PTR(GetDlgCtrlID());
    hdr.code = kLabelNotifyEnter;
    HWND hTarget = ::GetWindow(m_hWnd, GW_OWNER);
    if (!hTarget)
        hTarget = ::GetParent(m_hWnd);
    if (hTarget)
        ::SendMessageA(hTarget, WM_NOTIFY, WPARAM(hdr.idFrom), reinterpret_cast<LPARAM>(&hdr));
    return TRUE;
}

void CFONewDrawEdit::SetControlActive(BOOL bActive)
{
    if (m_hWnd && ::IsWindow(m_hWnd))
        m_bActive = bActive;
}

BOOL CFONewDrawEdit::UpdateControlText(const CString&)
{
    return TRUE;
}

BOOL CFONewDrawEdit::OnEditChange()
{
    return FALSE;
}
