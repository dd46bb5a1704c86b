#include "ui/dialogs/CFOPortDlg.h"

INT_PTR CFOPortDlg::DoModal()
{
    return IDOK;
}
