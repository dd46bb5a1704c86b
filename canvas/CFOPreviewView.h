#pragma once
// The print preview view of the library's drawing views: the framework's
// preview with pages framed in the library's style, image buttons on its
// bar and the installed printers in the bar's list.

#include "canvas/CFOEnumPrinters.h"
#include "framework/CImageList.h"
#include "framework/CPreviewView.h"
#include "ui/widgets/CFOImageButton.h"
#include "ui/widgets/CFOPFlatComboBox.h"

// Posted by the view to itself once its window exists: dress the bar.
#define FOP_WM_PREVIEW_CREATE_BAR 0x8969

class MVX_API CFOPreviewView : public CPreviewView
{
    DECLARE_DYNCREATE(CFOPreviewView)

public:
    CFOPreviewView();
    ~CFOPreviewView() override;

    void OnDraw(CDC* pDC) override;
    // Rebuilds the preview from the current printer and page settings.
    void RefreshView();
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg LRESULT OnCreateBar(WPARAM wParam, LPARAM lParam);
    afx_msg void OnUpdateNumPageChange(CCmdUI* pCmdUI);
    afx_msg void OnPageSetupNothing();
    afx_msg void OnUpdatePageSetupNothing(CCmdUI* pCmdUI);

    // The bar's buttons: print, next, previous, pages, zoom in, zoom out,
    // close, set-up.
    CFOImageButton m_arButtons[8];
    CImageList m_imageList;
    CFOPFlatComboBox m_cbPrinters;
    CFOEnumPrinters m_printers;

protected:
    // The application's default printer, or "Failed".
    CString GetDefaultPrinter1();

    DECLARE_MESSAGE_MAP()
};

// The framework preview of pView with CFOPreviewView and bar 28426.
MVX_API void FOPrintPreview(CView* pView);
