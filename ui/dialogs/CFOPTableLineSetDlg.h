#pragma once
// "Cell border setting...": line style and width of the four sides of a
// table cell, its diagonal line and its picture file, with a preview of the
// borders.

#include "framework/CDialog.h"
#include "framework/CDlgTemplateBuilder.h"
#include "framework/CString.h"
#include "ui/widgets/CFOImageButton.h"
#include "ui/widgets/FOPDropDownButtons.h"

class CDC;
class CPen;
class CFOPTableLineSetDlg;

// Draws the parent dialog's four sides and diagonal.
class MVX_API CFOPTableLinePreview : public CWnd
{
    DECLARE_DYNAMIC(CFOPTableLinePreview)

public:
    CFOPTableLinePreview() {}

    BOOL Create(DWORD dwStyle, CRect rect, CWnd* pParentWnd, UINT nID);
    // A new pen the caller deletes: the line style code's dashes at the
    // width; width 0 draws nothing, -1 counts as 1.
    static CPen* GetBorderPen(const int& nStyle, int nWidth, COLORREF crColor);
    // What OnPaint shows, over the rectangle.
    void DrawPreview(CDC* pDC, const CRect& rcClient);

protected:
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC) { return TRUE; }
    DECLARE_MESSAGE_MAP()
};

class MVX_API CFOPTableLineSetDlg : public CDialog
{
    DECLARE_DYNAMIC(CFOPTableLineSetDlg)

public:
    explicit CFOPTableLineSetDlg(CWnd* pParent = nullptr);
    ~CFOPTableLineSetDlg() override;

    FOPDropDownLineTypeButton m_btnLeftType;
    FOPDropDownLineWidthButton m_btnLeftWidth;
    FOPDropDownLineTypeButton m_btnTopType;
    FOPDropDownLineWidthButton m_btnTopWidth;
    FOPDropDownLineTypeButton m_btnRightType;
    FOPDropDownLineWidthButton m_btnRightWidth;
    FOPDropDownLineTypeButton m_btnBottomType;
    FOPDropDownLineWidthButton m_btnBottomWidth;
    BOOL m_bSlantLine;
    BOOL m_bLoadSlantLine;
    CFOPTableLinePreview m_wndPreview;
    CFOImageButton m_btnHelp;
    // Line style codes (0 solid to 4 dash-dot-dot) and widths in pixels,
    // with the values the caller loaded.
    int m_nLeftStyle, m_nLeftWidth, m_nLoadLeftStyle, m_nLoadLeftWidth;
    int m_nTopStyle, m_nTopWidth, m_nLoadTopStyle, m_nLoadTopWidth;
    int m_nRightStyle, m_nRightWidth, m_nLoadRightStyle, m_nLoadRightWidth;
    int m_nBottomStyle, m_nBottomWidth, m_nLoadBottomStyle, m_nLoadBottomWidth;
    // Set by OK when anything differs from what was loaded.
    BOOL m_bModified;
    BOOL m_bInit;
    // The cell's picture, a file name without its folder.
    CString m_strImageFile;
    CString m_strLoadImageFile;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

protected:
    afx_msg void OnButtonHelp();
    afx_msg void OnButtonImage();
    afx_msg void OnFoSlantLine();
    afx_msg void OnLineLeftTypeChange();
    afx_msg void OnLineLeftWidthChange();
    afx_msg void OnLineTopTypeChange();
    afx_msg void OnLineTopWidthChange();
    afx_msg void OnLineRightTypeChange();
    afx_msg void OnLineRightWidthChange();
    afx_msg void OnLineBottomTypeChange();
    afx_msg void OnLineBottomWidthChange();
    DECLARE_MESSAGE_MAP()

    // The button's value into the field; the preview repaints on a change.
    void TakeValue(int& nField, int nValue);

    CDlgTemplateBuilder m_template;
};
