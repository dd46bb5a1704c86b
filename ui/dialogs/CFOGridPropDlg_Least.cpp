#include "ui/dialogs/CFOGridPropDlg.h"

INT_PTR CFOGridPropDlg::DoModal()
{
    return IDOK;
}
