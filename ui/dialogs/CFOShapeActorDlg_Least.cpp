#include "ui/dialogs/CFOShapeActorDlg.h"

INT_PTR CFOShapeActorDlg::DoModal()
{
    return IDOK;
}
