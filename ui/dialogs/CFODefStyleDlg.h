#pragma once
// "Theme and Colors": browses, adds, renames, deletes and edits the named
// default styles of the library-wide set (gfxDefStyleData) and picks one.
// Every change goes straight into the selected style of the set; after OK
// the result style is a copy of the style selected then.

#include "framework/CObArray.h"
#include "framework/CDialog.h"
#include "framework/CDlgTemplateBuilder.h"
#include "framework/CEdit.h"
#include "framework/CListBox.h"
#include "model/CFOPShapeDefaultStyle.h"
#include "resources/DialogsRes.h"
#include "ui/dialogs/CFODefStyleCloseDlg.h"
#include "ui/dialogs/CFODefStyleLineDlg.h"
#include "ui/dialogs/CFOPDefStyleSample.h"
#include "ui/widgets/CFOImageButton.h"
#include "ui/widgets/FOPDropDownButtons.h"
#include "ui/windows/CFOTabCtrl.h"

class MVX_API CFODefStyleDlg : public CDialog
{
    DECLARE_DYNAMIC(CFODefStyleDlg)

public:
    enum { IDD = IDD_FO_DEFSTYLE };

    explicit CFODefStyleDlg(CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;
    // A new name in the name edit becomes a new style first; then the
    // selected style is copied into the result style and the dialog ends
    // with IDOK. Without a selected style the list takes the focus and the
    // dialog stays open.
    void OnOK() override;

    // Fills the list and the name array from the set, selects the entry
    // that begins with the result style's caption (the first entry when
    // none does) and shows it in the controls.
    void InitStyleComboBox();
    // Selects the entry of that name (an exact match first, else the first
    // that begins with it) and shows it; the result style takes a copy.
    void SelectStyle(const CString& strName);
    // TRUE when a listed name equals the name, without regard to case and
    // surrounding blanks.
    BOOL FindStyle(const CString& strName) const;
    // The base name followed by 1, 2, 3, ... : the first no listed style
    // bears.
    CString GetUniqueStyleName(const CString& strBase) const;

    // The style of the selected list entry, or null.
    CFOPShapeDefaultStyle* GetSelectedStyle() const;
    // The sample takes the style's values and is repainted.
    void UpdateSample(const CFOPShapeDefaultStyle& style);
    const CFOPShapeDefaultStyle& GetResultStyle() const { return m_ResultStyle; }
    CFOPDefStyleSample* GetSample() { return &m_wndSample; }
    CFODefStyleCloseDlg* GetClosePage() { return &m_pageClose; }
    CFODefStyleLineDlg* GetLinePage() { return &m_pageLine; }
    CFOTabCtrl* GetTabCtrl() { return &m_wndTab; }

    // The name edit's text.
    CString m_strName;
    COLORREF m_crCanvas;
    // The style selected when OK was pressed; the caller reads it after OK.
    CFOPShapeDefaultStyle m_ResultStyle;
    CStringArray m_arNames;
    BOOL m_bModify;
    BOOL m_bInit;

    CListBox m_listStyle;
    CEdit m_editName;
    FOPDropDownColorPickerButton m_btnCanvas;
    CFOImageButton m_btnHelp;

protected:
    // The selected style's values into every control of the dialog and its
    // pages.
    void ShowStyle(const CFOPShapeDefaultStyle& style);
    // A style of that name added to the set and the list, filled from the
    // controls and selected; a beep and the focus on the name edit when the
    // set refuses the name.
    CFOPShapeDefaultStyle* AddStyleFromControls(const CString& strName);
    // Shows the selected entry's style: the temporary style, the sample,
    // the changed mark.
    void ShowSelected();

    afx_msg void OnButtonAdd();
    afx_msg void OnFoCompDelete();
    afx_msg void OnSelchangeListStyle();
    afx_msg void OnKillfocusFoEditNew();
    afx_msg void OnCanvasColourChange();
    afx_msg void OnButtonHelp();
    afx_msg void OnDblclkListStyle();
    DECLARE_MESSAGE_MAP()

    CFOPDefStyleSample m_wndSample;
    CFOTabCtrl m_wndTab;
    CFODefStyleCloseDlg m_pageClose;
    CFODefStyleLineDlg m_pageLine;
    CDlgTemplateBuilder m_template;
};
