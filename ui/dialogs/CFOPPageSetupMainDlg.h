#pragma once
// The page setup dialog (template 28561 "Page Setup") and its three pages:
// printer paper (28564), drawing size (28559) and drawing scale (28560).
// Least form until the dialog is built: DoModal shows no window; it loads
// the pages from the model and answers OK without a change, so a caller
// fills the values before and reads them after.

#include "framework/CString.h"
#include "framework/CWnd.h"

class CFODataModel;

// Printer paper page: orientation, printing scale and grid printing.
class MVX_API CFOPageDefineDlg0
{
public:
    // 0 portrait, 1 landscape.
    int m_nLandscape = 0;
    // 0 print at m_dScale, 1 fit on m_nPagesWide x m_nPagesHigh pages.
    int m_nScaleMode = 0;
    BOOL m_bPrintGrid = FALSE;
    double m_dScale = 1.0;
    int m_nPagesHigh = 1;
    int m_nPagesWide = 1;
    CFODataModel* m_pModel = nullptr;
    // The paper selected when OK was pressed, and the model's when loaded.
    CString m_strChosenPaper;
    CString m_strCurrentPaper;
    // The model's print scales when the dialog opened.
    double m_dPrevScaleX = 1.0;
    double m_dPrevScaleY = 1.0;
    BOOL m_bModified = FALSE;
};

// Drawing size page: whole printer pages or a custom size, and the unit.
class MVX_API CFOPageDefineDlg1
{
public:
    // In the model's UI unit.
    double m_dWidth = 1.0;
    double m_dHeight = 1.0;
    int m_nPagesAcross = 1;
    int m_nPagesDown = 1;
    BOOL m_bFitToPages = FALSE;
    CFODataModel* m_pModel = nullptr;
    BOOL m_bModified = FALSE;
    // A FieldUnit value.
    int m_nUnitSel = 0;
};

// Drawing scale page: numerator = denominator, the two terms of the scale.
class MVX_API CFOPageDefineDlg2
{
public:
    // The right-hand and the left-hand term, 1 to 1000 each.
    int m_nNumerator = 1;
    int m_nDenominator = 1;
    CFODataModel* m_pModel = nullptr;
    // 0 none (1:1), 1 predefined, 2 custom.
    int m_nScaleKind = 2;
    BOOL m_bModified = FALSE;
};

class MVX_API CFOPPageSetupMainDlg
{
public:
    explicit CFOPPageSetupMainDlg(CWnd* pParent = nullptr) : m_pParent(pParent) {}
    virtual ~CFOPPageSetupMainDlg() {}
    virtual INT_PTR DoModal();
    // Loads the three pages from the model.
    virtual BOOL OnInitDialog();

    CFOPageDefineDlg0 m_page0;
    CFOPageDefineDlg1 m_page1;
    CFOPageDefineDlg2 m_page2;
    CFODataModel* m_pModel = nullptr;
    BOOL m_bLandscape = FALSE;
    // Drawing width / height, drawn by the samples.
    double m_dAspectRatio = 1.0;
    // Set on OK when any page reports a modification.
    BOOL m_bChanged = FALSE;

protected:
    CWnd* m_pParent;
};
