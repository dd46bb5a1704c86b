#pragma once
// The data dictionary of the open GIS database.

#include "framework/CDialog.h"
#include "framework/CDlgTemplateBuilder.h"

class MVX_API CGeovoDictionaryDlg : public CDialog
{
    DECLARE_DYNAMIC(CGeovoDictionaryDlg)

public:
    explicit CGeovoDictionaryDlg(CWnd* pParent = nullptr);

protected:
    CDlgTemplateBuilder m_template;
};
