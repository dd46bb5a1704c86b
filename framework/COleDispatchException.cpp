#include "framework/COleDispatchException.h"

#include <cstring>

IMPLEMENT_DYNAMIC(COleDispatchException, CException)

COleDispatchException::COleDispatchException(LPCSTR lpszDescription, UINT nHelpID, WORD wCode)
    : m_wCode(wCode), m_strDescription(lpszDescription ? lpszDescription : ""), m_dwHelpContext(nHelpID),
      m_scError(0)
{
}

BOOL COleDispatchException::GetErrorMessage(LPSTR lpszError, UINT nMaxError, PUINT pnHelpContext)
{
    if (pnHelpContext)
        *pnHelpContext = m_dwHelpContext;
    if (!lpszError || nMaxError == 0)
        return FALSE;
    CString text = m_strDescription;
    if (text.IsEmpty() && m_scError != 0) {
        LPSTR buf = nullptr;
        DWORD n = ::FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                   nullptr, static_cast<DWORD>(m_scError), 0, reinterpret_cast<LPSTR>(&buf), 0, nullptr);
        if (n && buf)
            text = buf;
        if (buf)
            ::LocalFree(buf);
    }
    lstrcpynA(lpszError, text, static_cast<int>(nMaxError));
    return !text.IsEmpty();
}

void AfxThrowOleDispatchException(WORD wCode, LPCSTR lpszDescription, UINT nHelpID)
{
    AfxThrow(new COleDispatchException(lpszDescription, nHelpID, wCode));
}
