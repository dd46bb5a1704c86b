#include "ui/dialogs/CFOLayerChooseDlg.h"

INT_PTR CFOLayerChooseDlg::DoModal()
{
    return IDOK;
}
