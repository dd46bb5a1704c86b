#pragma once
// The modeless printing-status dialog shown while the control prints.

#include "framework/CPrintingDialog.h"

class MVX_API FOPrintingDialog : public CPrintingDialog
{
public:
    // Created at once from the framework's printing-status template, with
    // the application's name as its title; Cancel ends the job.
    explicit FOPrintingDialog(CWnd* pParent);
    ~FOPrintingDialog() override;
};
