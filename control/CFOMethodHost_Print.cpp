#include "control/CFOMethodHost.h"

#include "canvas/CFOPCanvasCore.h"
#include "control/FOPAutoPrint.h"

void CFOMethodHost::OnGridProp()
{
    FOPAutoPrint::Dialog(GetAutoTarget(), &CFOPCanvasCore::OnFOPFoGridProp, "DoGridPropChange");
}

void CFOMethodHost::DoShowPagePropDlg()
{
    FOPAutoPrint::Dialog(GetAutoTarget(), &CFOPCanvasCore::OnFOPFoFormSetting);
}

void CFOMethodHost::DoShowHeaderAndFooterDlg()
{
    FOPAutoPrint::Dialog(GetAutoTarget(), &CFOPCanvasCore::OnFOPPrintHeaderFooter, "DoShowHeaderAndFooterDlg");
}

void CFOMethodHost::DoShowTextDlg()
{
    FOPAutoPrint::Dialog(GetAutoTarget(), &CFOPCanvasCore::OnFOPFoTextProperties, "DoShowTextDlg");
}

void CFOMethodHost::DoShowBulletsDlg()
{
    FOPAutoPrint::Dialog(GetAutoTarget(), &CFOPCanvasCore::OnFOPFoBullets, "DoShowBulletsDlg");
}

void CFOMethodHost::DoShowLineDlg()
{
    FOPAutoPrint::Dialog(GetAutoTarget(), &CFOPCanvasCore::OnFOPFoLineProperties, "DoShowLineDlg");
}

void CFOMethodHost::DoShowFillDlg()
{
    FOPAutoPrint::Dialog(GetAutoTarget(), &CFOPCanvasCore::OnFOPFoFillProperties, "DoShowFillDlg");
}

void CFOMethodHost::DoShowShadowDlg()
{
    FOPAutoPrint::Dialog(GetAutoTarget(), &CFOPCanvasCore::OnFOPFoShadowProperties, "DoShowShadowDlg");
}

void CFOMethodHost::DoShowEventDlg()
{
    FOPAutoPrint::Dialog(GetAutoTarget(), &CFOPCanvasCore::OnFOPFoEventProperties, "DoShowEventDlg");
}

void CFOMethodHost::DoShowCustomDlg()
{
    FOPAutoPrint::Dialog(GetAutoTarget(), &CFOPCanvasCore::OnFOPFoCustomProperties, "DoShowCustomDlg");
}

void CFOMethodHost::DoShowCompsSelectDlg()
{
    FOPAutoPrint::Dialog(GetAutoTarget(), &CFOPCanvasCore::OnFOPFoCompsSelect);
}

void CFOMethodHost::DoShowPosAndSizeDlg()
{
    FOPAutoPrint::Dialog(GetAutoTarget(), &CFOPCanvasCore::OnFOPPosProperties);
}

void CFOMethodHost::ShowColorThemeDlg()
{
    FOPAutoPrint::Dialog(GetAutoTarget(), &CFOPCanvasCore::OnFOPFoColortheme);
}

void CFOMethodHost::DoShowProtDlg()
{
    FOPAutoPrint::Dialog(GetAutoTarget(), &CFOPCanvasCore::OnFOProtProperties);
}

void CFOMethodHost::DoShowKeyDlg()
{
    FOPAutoPrint::Dialog(GetAutoTarget(), &CFOPCanvasCore::OnFOPFoKeyProperties);
}

void CFOMethodHost::DoPageSetup()
{
    FOPAutoPrint::PageSetup(GetAutoTarget());
}

void CFOMethodHost::DoVCPrintPreview()
{
    FOPAutoPrint::PrintPreview(GetAutoTarget());
}
