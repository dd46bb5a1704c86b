#pragma once
// The image colour dialog: red, green, blue, brightness and contrast
// adjustments and the gamma of a picture, with the picture for its preview.
// Every value has a working copy the controls edit and the copy the caller
// loaded; OK sets the changed flag when one differs. Least form until the
// dialog is built (CFOImageChangeDlg_Least.cpp): it shows no window and answers OK.

#include "framework/CDialog.h"
#include "framework/CString.h"
#include "render/CFOBitmap.h"

class MVX_API CFOImageChangeDlg : public CDialog
{
public:
    explicit CFOImageChangeDlg(CWnd* pParent = nullptr);

    INT_PTR DoModal() override;
    void OnOK() override;

    int m_nRed = 0;
    int m_nLoadRed = 0;
    int m_nGreen = 0;
    int m_nLoadGreen = 0;
    int m_nBlue = 0;
    int m_nLoadBlue = 0;
    int m_nBright = 0;
    int m_nLoadBright = 0;
    int m_nCont = 0;
    int m_nLoadCont = 0;
    float m_fGamma = 1.0f;
    float m_fLoadGamma = 1.0f;
    // The picture of the preview; not owned.
    CFOBitmap* m_pBitmap = nullptr;
    // Set by OK when a value differs from its loaded copy; never cleared.
    BOOL m_bModified = FALSE;
};
