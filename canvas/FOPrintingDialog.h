#pragma once
// The modeless printing-status dialog shown while the control prints.

#include "framework/CDialog.h"

class MVX_API FOPrintingDialog : public CDialog
{
public:
    // Created at once from the framework's printing-status template.
    explicit FOPrintingDialog(CWnd* pParent);
    ~FOPrintingDialog() override;
    // The application's name as the title, centred.
    BOOL OnInitDialog() override;
};
