#pragma once
// The common print dialog. The device mode and device names handles in
// m_pd belong to whoever put them there (usually the application object);
// the printer context in m_pd.hDC belongs to the caller that asked for it.
// Every spooler call goes through mvx::Spooler().

#include "framework/Framework.h"
#include "framework/CWnd.h"
#include "framework/CString.h"

#include <commdlg.h>

class CDC;

class MVX_API CPrintDialog : public CWnd
{
    DECLARE_DYNAMIC(CPrintDialog)
public:
    explicit CPrintDialog(BOOL bPrintSetupOnly,
                          DWORD dwFlags = PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOPAGENUMS | PD_HIDEPRINTTOFILE |
                                          PD_NOSELECTION,
                          CWnd* pParentWnd = nullptr);
    virtual ~CPrintDialog();

    PRINTDLGA m_pd;

    // IDOK or IDCANCEL; 0 when the dialog failed (CommDlgExtendedError says why).
    virtual INT_PTR DoModal();
    // Fills hDevMode, hDevNames and hDC for the default printer without
    // showing anything; FALSE when there is none.
    BOOL GetDefaults();

    // Makes m_pd.hDC from the chosen device (an older one is left to its
    // owner) and answers it; null without a device or when the driver fails.
    HDC CreatePrinterDC();
    HDC GetPrinterDC() const { return m_pd.hDC; }

    // The locked device mode, unlocked again before the call returns: valid
    // while m_pd.hDevMode lives.
    LPDEVMODEA GetDevMode() const;
    CString GetDriverName() const;
    CString GetDeviceName() const;
    CString GetPortName() const;
    int GetCopies() const;
    BOOL PrintCollate() const { return (m_pd.Flags & PD_COLLATE) != 0; }
    BOOL PrintSelection() const { return (m_pd.Flags & PD_SELECTION) != 0; }
    BOOL PrintAll() const { return !PrintRange() && !PrintSelection(); }
    BOOL PrintRange() const { return (m_pd.Flags & PD_PAGENUMS) != 0; }
    int GetFromPage() const { return PrintRange() ? m_pd.nFromPage : -1; }
    int GetToPage() const { return PrintRange() ? m_pd.nToPage : -1; }

protected:
    CWnd* m_pParentWnd;
};

// A printer context for the device named by a DEVNAMES handle with an
// optional DEVMODE handle, made through the spooler; null without names.
MVX_API HDC AfxCreateDC(HGLOBAL hDevNames, HGLOBAL hDevMode);
// A field of a DEVNAMES handle (offset wDriverOffset, wDeviceOffset or
// wOutputOffset); empty without a handle.
MVX_API CString AfxDevNamesField(HGLOBAL hDevNames, size_t nOffsetField);
// A heap copy of a global memory block (null for null), for handing a
// device mode or device names to a second owner.
MVX_API HGLOBAL AfxCopyGlobal(HGLOBAL hMem);
