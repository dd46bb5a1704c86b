// Least body of the font-name combo box (ui/widgets/CFOFontNameCombo.h).
#include "ui/widgets/CFOFontNameCombo.h"

IMPLEMENT_DYNAMIC(CFOFontNameCombo, CComboBox)

namespace {

int CALLBACK AddFaceName(const LOGFONTA* pFont, const TEXTMETRICA*, DWORD, LPARAM lParam)
{
    CFOFontNameCombo* pCombo = reinterpret_cast<CFOFontNameCombo*>(lParam);
    const char* pszName = pFont->lfFaceName;
    if (pszName[0] && pszName[0] != '@' && pCombo->FindStringExact(-1, pszName) == CB_ERR)
        pCombo->AddString(pszName);
    return 1;
}

} // namespace

void CFOFontNameCombo::PreSubclassWindow()
{
    CComboBox::PreSubclassWindow();
    FillFontNames();
}

void CFOFontNameCombo::FillFontNames()
{
    if (!m_hWnd)
        return;
    ResetContent();
    HDC hDC = ::GetDC(nullptr);
    LOGFONTA lf = {};
    lf.lfCharSet = DEFAULT_CHARSET;
    ::EnumFontFamiliesExA(hDC, &lf, AddFaceName, reinterpret_cast<LPARAM>(this), 0);
    ::ReleaseDC(nullptr, hDC);
}
