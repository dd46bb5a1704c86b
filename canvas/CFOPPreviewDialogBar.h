#pragma once
// The print preview bar of the view hosts: the framework's preview commands
// with page setup and a landscape switch over the canvas whose page is
// previewed.

#include "framework/CDialogBar.h"

class CFOPCanvasCore;
class CFOPreviewView;

class MVX_API CFOPPreviewDialogBar : public CDialogBar
{
public:
    CFOPPreviewDialogBar();
    ~CFOPPreviewDialogBar() override;

    // The check box follows the model's orientation (2 is landscape).
    void UpdateBar();
    afx_msg void OnFoPagesetupButton();
    afx_msg void OnFoCheckLandscape();
    afx_msg void OnSelchangeFopPrintersCombobox();
    // Arrow keys, characters and tabs stay with the bar.
    afx_msg UINT OnGetDlgCode();

    // Set by the host that builds the preview; not owned.
    CFOPCanvasCore* m_pCanvas;
    CFOPreviewView* m_pPreviewView;
    // 1 landscape.
    int m_bLandscape;

protected:
    DECLARE_MESSAGE_MAP()
};
