#include "ui/dialogs/CFODistributionDlg.h"

INT_PTR CFODistributionDlg::DoModal()
{
    return IDOK;
}
