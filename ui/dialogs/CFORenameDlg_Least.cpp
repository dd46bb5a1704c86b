#include "ui/dialogs/CFORenameDlg.h"

INT_PTR CFORenameDlg::DoModal()
{
    return IDOK;
}
