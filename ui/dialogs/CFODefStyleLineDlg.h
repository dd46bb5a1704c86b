#pragma once
// The "Line and Connector" page of the default style dialog: colour, width
// and line ends of line shapes.

#include "framework/CDialog.h"
#include "framework/CDlgTemplateBuilder.h"
#include "resources/DialogsRes.h"
#include "ui/widgets/FOPDropDownButtons.h"

class CFODefStyleDlg;
class CFOPShapeDefaultStyle;

class MVX_API CFODefStyleLineDlg : public CDialog
{
    DECLARE_DYNAMIC(CFODefStyleLineDlg)

public:
    enum { IDD = IDD_FO_DEFSTYLE_LINE };

    explicit CFODefStyleLineDlg(CFODefStyleDlg* pParent = nullptr);

    BOOL CreatePage(CWnd* pParentWnd);
    BOOL OnInitDialog() override;

    void ShowStyle(const CFOPShapeDefaultStyle& style);
    // Line-shape colour and width and both line ends into the style.
    void FillStyle(CFOPShapeDefaultStyle* pStyle) const;

    int m_nStartArrow;
    int m_nEndArrow;
    COLORREF m_crLine;
    int m_nLineWidth;

    CFODefStyleDlg* m_pParent;
    BOOL m_bModify;

    FOPDropDownColorPickerButton m_btnLineColor;
    FOPDropDownLineWidthButton m_btnLineWidth;
    FOPDropDownArrowButton m_btnStartArrow;
    FOPDropDownArrowButton m_btnEndArrow;

protected:
    CFOPShapeDefaultStyle* SelectedStyle() const;

    void OnOK() override {}
    void OnCancel() override {}

    afx_msg void OnLineColourChange();
    afx_msg void OnLineWidthChange();
    afx_msg void OnLineStartChange();
    afx_msg void OnLineEndChange();
    DECLARE_MESSAGE_MAP()

    CDlgTemplateBuilder m_template;
};
