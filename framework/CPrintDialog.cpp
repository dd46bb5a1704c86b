#include "framework/CPrintDialog.h"

#include "framework/PrintSpooler.h"

#include <cstddef>
#include <cstring>

namespace {

INT_PTR DialogResult(BOOL ok)
{
    if (ok)
        return IDOK;
    // Cancel leaves no error behind; a failure does.
    return mvx::Spooler().CommDlgExtendedError() == 0 ? IDCANCEL : 0;
}

} // namespace

HDC AfxCreateDC(HGLOBAL hDevNames, HGLOBAL hDevMode)
{
    // Device names may come from a stored file: read through the checked
    // field reader rather than trusting the offsets.
    CString device = AfxDevNamesField(hDevNames, offsetof(DEVNAMES, wDeviceOffset));
    if (device.IsEmpty())
        return nullptr;
    CString driver = AfxDevNamesField(hDevNames, offsetof(DEVNAMES, wDriverOffset));
    CString output = AfxDevNamesField(hDevNames, offsetof(DEVNAMES, wOutputOffset));
    const DEVMODEA* mode = nullptr;
    SIZE_T modeSize = hDevMode ? ::GlobalSize(hDevMode) : 0;
    if (modeSize >= offsetof(DEVMODEA, dmFields)) {
        mode = static_cast<const DEVMODEA*>(::GlobalLock(hDevMode));
        // A mode that claims more than its block holds is not handed on.
        if (mode && static_cast<SIZE_T>(mode->dmSize) + mode->dmDriverExtra > modeSize) {
            ::GlobalUnlock(hDevMode);
            mode = nullptr;
        }
    }
    HDC hDC = mvx::Spooler().CreateDC(driver, device, output.IsEmpty() ? nullptr : static_cast<LPCSTR>(output), mode);
    if (mode)
        ::GlobalUnlock(hDevMode);
    return hDC;
}

CString AfxDevNamesField(HGLOBAL hDevNames, size_t nOffsetField)
{
    CString s;
    if (!hDevNames)
        return s;
    auto* names = static_cast<const BYTE*>(::GlobalLock(hDevNames));
    if (!names)
        return s;
    // The offsets are counted in characters from the start of the block;
    // one past the block's end is refused rather than read.
    SIZE_T size = ::GlobalSize(hDevNames);
    WORD offset = 0;
    if (size >= sizeof(DEVNAMES) && nOffsetField + sizeof offset <= sizeof(DEVNAMES))
        std::memcpy(&offset, names + nOffsetField, sizeof offset);
    if (offset != 0 && offset < size) {
        const char* text = reinterpret_cast<const char*>(names) + offset;
        size_t n = 0;
        while (offset + n < size && text[n])
            ++n;
        s = CString(text, static_cast<int>(n));
    }
    ::GlobalUnlock(hDevNames);
    return s;
}

HGLOBAL AfxCopyGlobal(HGLOBAL hMem)
{
    if (!hMem)
        return nullptr;
    SIZE_T size = ::GlobalSize(hMem);
    HGLOBAL copy = ::GlobalAlloc(GMEM_MOVEABLE, size);
    if (!copy)
        return nullptr;
    void* from = ::GlobalLock(hMem);
    void* to = ::GlobalLock(copy);
    if (from && to)
        std::memcpy(to, from, size);
    if (to)
        ::GlobalUnlock(copy);
    if (from)
        ::GlobalUnlock(hMem);
    if (!from || !to) {
        ::GlobalFree(copy);
        return nullptr;
    }
    return copy;
}

IMPLEMENT_DYNAMIC(CPrintDialog, CWnd)

CPrintDialog::CPrintDialog(BOOL bPrintSetupOnly, DWORD dwFlags, CWnd* pParentWnd) : m_pParentWnd(pParentWnd)
{
    std::memset(&m_pd, 0, sizeof m_pd);
    m_pd.lStructSize = sizeof m_pd;
    m_pd.Flags = dwFlags;
    m_pd.hInstance = AfxGetResourceHandle();
    if (bPrintSetupOnly)
        m_pd.Flags |= PD_PRINTSETUP;
    else
        m_pd.Flags |= PD_RETURNDC;
    m_pd.nCopies = 1;
}

CPrintDialog::~CPrintDialog() {}

INT_PTR CPrintDialog::DoModal()
{
    m_pd.hwndOwner = m_pParentWnd ? m_pParentWnd->GetSafeHwnd() : ::GetActiveWindow();
    return DialogResult(mvx::Spooler().PrintDlg(&m_pd));
}

BOOL CPrintDialog::GetDefaults()
{
    m_pd.Flags |= PD_RETURNDEFAULT;
    BOOL ok = mvx::Spooler().PrintDlg(&m_pd);
    m_pd.Flags &= ~PD_RETURNDEFAULT;
    return ok;
}

HDC CPrintDialog::CreatePrinterDC()
{
    m_pd.hDC = AfxCreateDC(m_pd.hDevNames, m_pd.hDevMode);
    return m_pd.hDC;
}

LPDEVMODEA CPrintDialog::GetDevMode() const
{
    if (!m_pd.hDevMode)
        return nullptr;
    auto* mode = static_cast<LPDEVMODEA>(::GlobalLock(m_pd.hDevMode));
    ::GlobalUnlock(m_pd.hDevMode);
    return mode;
}

CString CPrintDialog::GetDriverName() const
{
    return AfxDevNamesField(m_pd.hDevNames, offsetof(DEVNAMES, wDriverOffset));
}

CString CPrintDialog::GetDeviceName() const
{
    return AfxDevNamesField(m_pd.hDevNames, offsetof(DEVNAMES, wDeviceOffset));
}

CString CPrintDialog::GetPortName() const
{
    return AfxDevNamesField(m_pd.hDevNames, offsetof(DEVNAMES, wOutputOffset));
}

int CPrintDialog::GetCopies() const
{
    if (m_pd.Flags & PD_USEDEVMODECOPIES) {
        if (LPDEVMODEA mode = GetDevMode())
            return mode->dmCopies;
    }
    return m_pd.nCopies;
}
