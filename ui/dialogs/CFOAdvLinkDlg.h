#pragma once
// Picks the kind of link the link tool draws next. Least form: a plain
// list box of the link kinds, each row carrying its shape type id.

#include "framework/CDialog.h"
#include "framework/CDlgTemplateBuilder.h"

class MVX_API CFOAdvLinkDlg : public CDialog
{
public:
    enum
    {
        IdList = 29346
    };
    explicit CFOAdvLinkDlg(CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    // With a selection: its row and type id, IDOK; with none the dialog
    // stays open.
    void OnOK() override;

    // The rows in list order; the type id of a row, 0 outside the list.
    static int GetRowCount();
    static int GetRowType(int nRow);
    static const char* GetRowText(int nRow);

    // The row selected when the dialog opens, and the chosen one after OK.
    int m_nSelectIndex = 0;
    int m_nLinkType = 0;

protected:
    CDlgTemplateBuilder m_template;
};
