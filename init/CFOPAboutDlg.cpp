#include "init/CFOPAboutDlg.h"

#include "render/FOGlobalData.h"
#include "resources/InitRes.h"

#include "framework/CDC.h"
#include "framework/MessageMap.h"

const char* const kFOAboutWebPage = "https://www.mapvex.example";

namespace {
const int kMajorVersion = 34;
const int kMinorVersion = 0;
} // namespace

BEGIN_MESSAGE_MAP(CFOPAboutDlg, CDialog)
ON_WM_PAINT()
END_MESSAGE_MAP()

CFOPAboutDlg::CFOPAboutDlg(const char* lpszProduct, CWnd* pParent)
    : CDialog(UINT(IDD_FO_ABOUT), pParent), m_strProduct(lpszProduct ? lpszProduct : "")
{
}

CString CFOPAboutDlg::FormatProductLine(const CString& strProduct)
{
    const CString strDate = __DATE__;
    CString strVersion;
    strVersion.Format("V%d.%d, ", kMajorVersion, kMinorVersion);
    return strProduct + " 2000-" + strDate.Right(4) + " " + strVersion + strDate;
}

BOOL CFOPAboutDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_bmpPicture.DeleteObject();
    m_bmpPicture.LoadBitmap(IDB_FO_ABOUT_PICTURE);
    if (CWnd* pProduct = GetDlgItem(IDC_FO_ABOUT_PRODUCT)) {
        pProduct->SetFont(&gfxData.m_fontBold);
        pProduct->SetWindowText(FormatProductLine(m_strProduct));
    }
    if (CWnd* pWeb = GetDlgItem(IDC_FO_ABOUT_WEB))
        pWeb->SetWindowText(kFOAboutWebPage);
    if (CWnd* pText = GetDlgItem(IDC_FO_ABOUT_TEXT))
        pText->SetWindowText(
            CString("If you want to learn more about Ornivo Visualization Enterprise Edition,Visit:") +
            kFOAboutWebPage);
    return TRUE;
}

void CFOPAboutDlg::OnPaint()
{
    CPaintDC dc(this);
    CWnd* pPicture = GetDlgItem(IDC_FO_ABOUT_PICTURE);
    if (!m_bmpPicture.m_hObject || !pPicture)
        return;
    CRect rect;
    pPicture->GetWindowRect(&rect);
    ScreenToClient(&rect);
    BITMAP bm = {};
    m_bmpPicture.GetBitmap(&bm);
    HDC mem = ::CreateCompatibleDC(dc.m_hDC);
    if (!mem)
        return;
    HGDIOBJ old = ::SelectObject(mem, m_bmpPicture.m_hObject);
    ::StretchBlt(dc.m_hDC, rect.left, rect.top, rect.Width(), rect.Height(), mem, 0, 0, bm.bmWidth, bm.bmHeight,
                 SRCCOPY);
    ::SelectObject(mem, old);
    ::DeleteDC(mem);
}

void FOPShowAboutDlg(const char* lpszProduct)
{
    CFOPAboutDlg dlg(lpszProduct);
    dlg.DoModal();
}

void FOPShowAboutDlg(UINT nStringID)
{
    CString str;
    str.LoadString(nStringID);
    FOPShowAboutDlg(static_cast<const char*>(str));
}
