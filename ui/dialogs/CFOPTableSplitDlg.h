#pragma once
// How many parts the marked table cells are split into, and in which
// direction.

#include "framework/CDialog.h"
#include "framework/CDlgTemplateBuilder.h"
#include "framework/CSpinButtonCtrl.h"

class MVX_API CFOPTableSplitDlg : public CDialog
{
    DECLARE_DYNAMIC(CFOPTableSplitDlg)

public:
    explicit CFOPTableSplitDlg(CWnd* pParent = nullptr);

    CSpinButtonCtrl m_wndSpin;
    // 1 to 20.
    int m_nSplitNumber;
    // 0 horizontal, 1 vertical.
    int m_nDirection;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

protected:
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    DECLARE_MESSAGE_MAP()

    CDlgTemplateBuilder m_template;
};
