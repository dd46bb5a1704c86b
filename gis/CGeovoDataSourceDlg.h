#pragma once
// Asks for the GIS data source: the connect text to start from, and on OK
// the chosen data source name.

#include "framework/CDialog.h"
#include "framework/CDlgTemplateBuilder.h"

class MVX_API CGeovoDataSourceDlg : public CDialog
{
    DECLARE_DYNAMIC(CGeovoDataSourceDlg)

public:
    explicit CGeovoDataSourceDlg(const CString& strConnect, CWnd* pParent = nullptr);

    // The connect text shown first; on OK the data source name.
    CString m_strDataSource;

    void DoDataExchange(CDataExchange* pDX) override;

protected:
    CDlgTemplateBuilder m_template;
};
