#pragma once
// The library's modal about box: the product line in the bold font, the web
// page, a text and a picture.

#include "framework/CDialog.h"
#include "framework/CGdiObject.h"

class MVX_API CFOPAboutDlg : public CDialog
{
public:
    explicit CFOPAboutDlg(const char* lpszProduct, CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;
    // "<product> 2000-<build year> V34.0, <build date>".
    static CString FormatProductLine(const CString& strProduct);

    CString m_strProduct;
    CBitmap m_bmpPicture;

protected:
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()
};

// The maker's web page shown in the box.
MVX_API extern const char* const kFOAboutWebPage;

// Show the about box modally, with the product text or the text of a
// string resource.
MVX_API void FOPShowAboutDlg(const char* lpszProduct);
MVX_API void FOPShowAboutDlg(UINT nStringID);
