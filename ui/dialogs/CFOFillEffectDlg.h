#pragma once
// "Fill Effects": a fill's type code, its two colours, its transparency and a
// custom gradient. Least form of the choosers (CFOFillEffectDlg_Least.cpp):
// the pattern, gradient and texture pages, the live sample and the gradient
// dialog are not built yet; the dialog offers the two colours and the code.

#include "framework/CDialog.h"
#include "framework/CDlgTemplateBuilder.h"
#include "framework/CSliderCtrl.h"
#include "geometry/FOPGradient.h"
#include "ui/widgets/CFOImageButton.h"
#include "ui/widgets/FOPDropDownButtons.h"

class MVX_API CFOFillEffectDlg : public CDialog
{
    DECLARE_DYNAMIC(CFOFillEffectDlg)

public:
    explicit CFOFillEffectDlg(CWnd* pParent = nullptr);
    ~CFOFillEffectDlg() override;

    CSliderCtrl m_wndTransparent;
    // 0 to 255.
    int m_nTransparent;
    CFOImageButton m_btnHelp;
    // Edited through the gradient dialog.
    FOPGradient m_gradient;
    int m_nLoadTransparent;
    // Hide the transparency label, slider and edit.
    BOOL m_bHideTransparent;
    // Hide the two colour buttons of the pattern and gradient pages.
    BOOL m_bHideColorButtons;
    // The foreground (pattern) and background (fill) colours and the fill
    // type code, with the values the caller loaded.
    COLORREF m_crPattern;
    COLORREF m_crFill;
    int m_nBrushType;
    COLORREF m_crLoadPattern;
    COLORREF m_crLoadFill;
    int m_nLoadBrushType;
    // Set by OK when a value differs from what was loaded, or when a new
    // custom gradient was accepted; never cleared.
    BOOL m_bModified;
    // The canvas's axis runs upward: gradient cells paint as in print.
    BOOL m_bGradientPrintMode;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    // OK, for the pages' double-click.
    void OnEndDialog();
    // The choosers of the least form: the background and pattern colours.
    FOPDropDownColorPickerButton m_btnBack;
    FOPDropDownColorPickerButton m_btnPattern;

    // The slider moved: its position is the transparency.
    void OnHScrollSlider();

protected:
    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnButtonHelp();
    afx_msg void OnFoBrowseFile();
    afx_msg BOOL OnNcActivate(BOOL bActive);
    DECLARE_MESSAGE_MAP()

    // The choosers' values into the members (least form).
    void TakeChoosers();

    CDlgTemplateBuilder m_template;
};
