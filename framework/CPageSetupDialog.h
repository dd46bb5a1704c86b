#pragma once
// The common page-setup dialog. As with the print dialog, the device mode
// and device names handles belong to whoever put them into m_psd.

#include "framework/Framework.h"
#include "framework/CWnd.h"
#include "framework/CString.h"

#include <commdlg.h>

class MVX_API CPageSetupDialog : public CWnd
{
    DECLARE_DYNAMIC(CPageSetupDialog)
public:
    explicit CPageSetupDialog(DWORD dwFlags = PSD_MARGINS | PSD_INWININIINTLMEASURE, CWnd* pParentWnd = nullptr);
    virtual ~CPageSetupDialog();

    PAGESETUPDLGA m_psd;

    // IDOK or IDCANCEL; 0 when the dialog failed.
    virtual INT_PTR DoModal();

    // A printer context for the chosen device, owned by the caller.
    HDC CreatePrinterDC();
    LPDEVMODEA GetDevMode() const;
    CString GetDriverName() const;
    CString GetDeviceName() const;
    CString GetPortName() const;
    CSize GetPaperSize() const { return CSize(m_psd.ptPaperSize.x, m_psd.ptPaperSize.y); }
    // Either pointer may be null.
    void GetMargins(LPRECT lpRectMargins, LPRECT lpRectMinMargins) const;

protected:
    CWnd* m_pParentWnd;
};
