#pragma once
// The "General" page of the default style dialog: font, line, fill and
// shadow of closed shapes. Every change goes straight into the style
// selected in the owning dialog.

#include "framework/CButton.h"
#include "framework/CComboBox.h"
#include "framework/CDialog.h"
#include "framework/CDlgTemplateBuilder.h"
#include "framework/CEdit.h"
#include "framework/CSpinButtonCtrl.h"
#include "resources/DialogsRes.h"
#include "ui/widgets/CFOFontNameCombo.h"
#include "ui/widgets/FOPDropDownButtons.h"

class CFODefStyleDlg;
class CFOPShapeDefaultStyle;

class MVX_API CFODefStyleCloseDlg : public CDialog
{
    DECLARE_DYNAMIC(CFODefStyleCloseDlg)

public:
    enum { IDD = IDD_FO_DEFSTYLE_CLOSE };

    explicit CFODefStyleCloseDlg(CFODefStyleDlg* pParent = nullptr);

    // The page as a child dialog of the window (the dialog's tab control).
    BOOL CreatePage(CWnd* pParentWnd);
    BOOL OnInitDialog() override;

    // The style's values into the page's values and controls.
    void ShowStyle(const CFOPShapeDefaultStyle& style);
    // The controls' values into the style (a style added by the dialog):
    // face name, a size of digits from 0 to 1000, colours, width, brush
    // type, shadow, weight and italic.
    void FillStyle(CFOPShapeDefaultStyle* pStyle);

    // The values, with the controls after each change.
    COLORREF m_crText;
    COLORREF m_crLine;
    int m_nLineWidth;
    COLORREF m_crFill1;
    COLORREF m_crFill2;
    COLORREF m_crShadow;
    int m_nBrushType;
    BOOL m_bShadow;
    BOOL m_bBold;
    BOOL m_bItalic;

    CFODefStyleDlg* m_pParent;
    BOOL m_bInit;
    BOOL m_bModify;

    CFOFontNameCombo m_wndFontName;
    CComboBox m_wndFontSize;
    FOPDropDownColorPickerButton m_btnTextColor;
    FOPDropDownColorPickerButton m_btnLineColor;
    FOPDropDownLineWidthButton m_btnLineWidth;
    FOPDropDownColorPickerButton m_btnFillColor1;
    FOPDropDownColorPickerButton m_btnFillColor2;
    FOPDropDownColorPickerButton m_btnShadowColor;
    CButton m_btnBold;
    CButton m_btnItalic;
    CButton m_btnShadow;
    CEdit m_editBrushType;
    CSpinButtonCtrl m_spinBrushType;

protected:
    // The selected style of the owning dialog, or null.
    CFOPShapeDefaultStyle* SelectedStyle() const;
    // After a value went into the style: the temporary style, the sample,
    // the changed mark.
    void StyleChanged(CFOPShapeDefaultStyle* pStyle);

    // Enter and Escape belong to the owning dialog.
    void OnOK() override {}
    void OnCancel() override {}

    afx_msg void OnSelchangeFontNameCombo();
    afx_msg void OnSelchangeFontsizeCombo();
    afx_msg void OnStartColourChange();
    afx_msg void OnFoFontStyleBold();
    afx_msg void OnFoFontStyleItalic();
    afx_msg void OnLineColourChange();
    afx_msg void OnLineWidthChange();
    afx_msg void OnBkColourChange();
    afx_msg void OnPatternColourChange();
    afx_msg void OnChangeFoBrushtypeEdit();
    afx_msg void OnFoShadowCheck1();
    afx_msg void OnShadowColourChange();
    DECLARE_MESSAGE_MAP()

    CDlgTemplateBuilder m_template;
};

// A point size typed or listed: TRUE with the value for digits only from 0
// to 1000.
MVX_API BOOL FOParsePointSize(const CString& strText, int& nSize);
