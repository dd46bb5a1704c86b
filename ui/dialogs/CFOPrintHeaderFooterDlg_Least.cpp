#include "ui/dialogs/CFOPrintHeaderFooterDlg.h"

INT_PTR CFOPrintHeaderFooterDlg::DoModal()
{
    return IDOK;
}
