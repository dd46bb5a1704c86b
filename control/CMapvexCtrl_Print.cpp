#include "control/CMapvexCtrl.h"

#include "canvas/CFOPCanvasCore.h"
#include "control/FOPAutoPrint.h"

void CMapvexCtrl::OnGridProp()
{
    FOPAutoPrint::Dialog(GetAutoTarget(), &CFOPCanvasCore::OnFOPFoGridProp, "DoGridPropChange");
}

void CMapvexCtrl::DoShowPagePropDlg()
{
    FOPAutoPrint::Dialog(GetAutoTarget(), &CFOPCanvasCore::OnFOPFoFormSetting);
}

void CMapvexCtrl::DoShowHeaderAndFooterDlg()
{
    FOPAutoPrint::Dialog(GetAutoTarget(), &CFOPCanvasCore::OnFOPPrintHeaderFooter, "DoShowHeaderAndFooterDlg");
}

void CMapvexCtrl::DoShowTextDlg()
{
    FOPAutoPrint::Dialog(GetAutoTarget(), &CFOPCanvasCore::OnFOPFoTextProperties, "DoShowTextDlg");
}

void CMapvexCtrl::DoShowBulletsDlg()
{
    FOPAutoPrint::Dialog(GetAutoTarget(), &CFOPCanvasCore::OnFOPFoBullets, "DoShowBulletsDlg");
}

void CMapvexCtrl::DoShowLineDlg()
{
    FOPAutoPrint::Dialog(GetAutoTarget(), &CFOPCanvasCore::OnFOPFoLineProperties, "DoShowLineDlg");
}

void CMapvexCtrl::DoShowFillDlg()
{
    FOPAutoPrint::Dialog(GetAutoTarget(), &CFOPCanvasCore::OnFOPFoFillProperties, "DoShowFillDlg");
}

void CMapvexCtrl::DoShowShadowDlg()
{
    FOPAutoPrint::Dialog(GetAutoTarget(), &CFOPCanvasCore::OnFOPFoShadowProperties, "DoShowShadowDlg");
}

void CMapvexCtrl::DoShowEventDlg()
{
    FOPAutoPrint::Dialog(GetAutoTarget(), &CFOPCanvasCore::OnFOPFoEventProperties, "DoShowEventDlg");
}

void CMapvexCtrl::DoShowCustomDlg()
{
    FOPAutoPrint::Dialog(GetAutoTarget(), &CFOPCanvasCore::OnFOPFoCustomProperties, "DoShowCustomDlg");
}

void CMapvexCtrl::DoShowCompsSelectDlg()
{
    FOPAutoPrint::Dialog(GetAutoTarget(), &CFOPCanvasCore::OnFOPFoCompsSelect);
}

void CMapvexCtrl::DoShowPosAndSizeDlg()
{
    FOPAutoPrint::Dialog(GetAutoTarget(), &CFOPCanvasCore::OnFOPPosProperties);
}

void CMapvexCtrl::ShowColorThemeDlg()
{
    FOPAutoPrint::Dialog(GetAutoTarget(), &CFOPCanvasCore::OnFOPFoColortheme);
}

void CMapvexCtrl::DoShowProtDlg()
{
    FOPAutoPrint::Dialog(GetAutoTarget(), &CFOPCanvasCore::OnFOProtProperties);
}

void CMapvexCtrl::DoShowKeyDlg()
{
    FOPAutoPrint::Dialog(GetAutoTarget(), &CFOPCanvasCore::OnFOPFoKeyProperties);
}

void CMapvexCtrl::AboutBox()
{
    FOPAutoPrint::AboutBox(GetAutoTarget());
}

void CMapvexCtrl::DoPrintPreview(LPDISPATCH frm)
{
    FOPAutoPrint::Nothing(GetAutoTarget());
}

void CMapvexCtrl::PrintDraw()
{
    FOPAutoPrint::PrintDraw(GetAutoTarget());
}

void CMapvexCtrl::DoPageSetup()
{
    FOPAutoPrint::PageSetup(GetAutoTarget());
}

void CMapvexCtrl::DoVCPrintPreview()
{
    FOPAutoPrint::PrintPreview(GetAutoTarget());
}
