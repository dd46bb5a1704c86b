#include "ui/dialogs/CFOPLayerDlg.h"

INT_PTR CFOPLayerDlg::DoModal()
{
    return IDOK;
}
