#include "canvas/FOPrintingDialog.h"

FOPrintingDialog::FOPrintingDialog(CWnd* pParent) : CPrintingDialog(pParent) {}

FOPrintingDialog::~FOPrintingDialog() {}
