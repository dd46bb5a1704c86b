#include "framework/CPageSetupDialog.h"

#include "framework/CPrintDialog.h"
#include "framework/PrintSpooler.h"

#include <cstddef>
#include <cstring>

IMPLEMENT_DYNAMIC(CPageSetupDialog, CWnd)

CPageSetupDialog::CPageSetupDialog(DWORD dwFlags, CWnd* pParentWnd) : m_pParentWnd(pParentWnd)
{
    std::memset(&m_psd, 0, sizeof m_psd);
    m_psd.lStructSize = sizeof m_psd;
    m_psd.Flags = dwFlags;
    m_psd.hInstance = AfxGetResourceHandle();
}

CPageSetupDialog::~CPageSetupDialog() {}

INT_PTR CPageSetupDialog::DoModal()
{
    m_psd.hwndOwner = m_pParentWnd ? m_pParentWnd->GetSafeHwnd() : ::GetActiveWindow();
    if (mvx::Spooler().PageSetupDlg(&m_psd))
        return IDOK;
    return mvx::Spooler().CommDlgExtendedError() == 0 ? IDCANCEL : 0;
}

HDC CPageSetupDialog::CreatePrinterDC()
{
    return AfxCreateDC(m_psd.hDevNames, m_psd.hDevMode);
}

LPDEVMODEA CPageSetupDialog::GetDevMode() const
{
    if (!m_psd.hDevMode)
        return nullptr;
    auto* mode = static_cast<LPDEVMODEA>(::GlobalLock(m_psd.hDevMode));
    ::GlobalUnlock(m_psd.hDevMode);
    return mode;
}

CString CPageSetupDialog::GetDriverName() const
{
    return AfxDevNamesField(m_psd.hDevNames, offsetof(DEVNAMES, wDriverOffset));
}

CString CPageSetupDialog::GetDeviceName() const
{
    return AfxDevNamesField(m_psd.hDevNames, offsetof(DEVNAMES, wDeviceOffset));
}

CString CPageSetupDialog::GetPortName() const
{
    return AfxDevNamesField(m_psd.hDevNames, offsetof(DEVNAMES, wOutputOffset));
}

void CPageSetupDialog::GetMargins(LPRECT lpRectMargins, LPRECT lpRectMinMargins) const
{
    if (lpRectMargins)
        *lpRectMargins = m_psd.rtMargin;
    if (lpRectMinMargins)
        *lpRectMinMargins = m_psd.rtMinMargin;
}
