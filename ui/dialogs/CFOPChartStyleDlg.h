#pragma once
// The chart style dialog: the style a chart is drawn in. Least form until
// the dialog is built (CFOPChartStyleDlg_Least.cpp): it shows no window and
// answers OK with the style the caller set.

#include "framework/CDialog.h"
#include "shapes/chart/FOPChartStyle.h"

class MVX_API CFOPChartStyleDlg : public CDialog
{
public:
    explicit CFOPChartStyleDlg(CWnd* pParent = nullptr);

    INT_PTR DoModal() override;

    FOP_CHART_STYLE m_nChartStyle = FOP_CHART_BAR;
};
