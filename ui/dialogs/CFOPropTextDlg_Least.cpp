// Least form of the text dialog's font sample: no sample window is made
// yet, so nothing is shown of the font fields.
#include "ui/dialogs/CFOPropTextDlg.h"

void CFOPropTextDlg::UpdateSample()
{
    (void)AdaptedPointSize();
}
