// The settings dialogs of the whole drawing: form or page settings (one
// undoable model-property action), grid settings and the print header and
// footer (both straight into the model).
#include "canvas/CFOPCanvasCore.h"

#include "init/FOUtilities.h"
#include "model/CFODataModel.h"
#include "model/CFOFormProperties.h"
#include "model/FOPropActions.h"
#include "ui/dialogs/CFOFormPropDlg.h"
#include "ui/dialogs/CFOGridPropDlg.h"
#include "ui/dialogs/CFOPrintHeaderFooterDlg.h"

#include <memory>


int FOPMeasureToPageSetupUnit(int nMeasure)
{
    return nMeasure >= 2 && nMeasure <= 5 ? PSD_INHUNDREDTHSOFMILLIMETERS : PSD_INTHOUSANDTHSOFINCHES;
}

INT_PTR CFOPCanvasCore::DoModalFormPropDialog(CFOFormPropDlg* pDlg)
{
    return pDlg ? pDlg->DoModal() : IDCANCEL;
}

INT_PTR CFOPCanvasCore::DoModalPagePropDialog(CFOPagePropDlg* pDlg)
{
    return pDlg ? pDlg->DoModal() : IDCANCEL;
}

INT_PTR CFOPCanvasCore::DoModalGridPropDialog(CFOGridPropDlg* pDlg)
{
    return pDlg ? pDlg->DoModal() : IDCANCEL;
}

INT_PTR CFOPCanvasCore::DoModalHeaderFooterDialog(CFOPrintHeaderFooterDlg* pDlg)
{
    return pDlg ? pDlg->DoModal() : IDCANCEL;
}

void CFOPCanvasCore::OnFOPFoFormSetting()
{
    DoShowPagePropDlg();
}

namespace {

// The page colours and caption, recorded where they changed.
void AddChangedPageValues(CFOMultiModelPropAction& action, const CFOPagePropDlg& dlg, const CString& strCaption,
                          const CFOFormProperties& fp, BOOL bFormOrder)
{
    if (dlg.m_strCaption.Compare(strCaption) != 0)
        action.AddString(dlg.m_strCaption, P_ID_FORM_CAPTION);
    if (dlg.m_crBkColor != fp.GetBkColor())
        action.AddColor(dlg.m_crBkColor, P_ID_FORM_BKCOLOR);
    if (dlg.m_crPatternColor != fp.GetPatternColor())
        action.AddColor(dlg.m_crPatternColor, P_ID_FORM_PATTERNCOLOR);
    // The two dialogs record the brush type and the page colour in
    // opposite order.
    if (bFormOrder && dlg.m_nBrushType != fp.GetBrushType())
        action.AddInt(dlg.m_nBrushType, P_ID_FORM_BRUSHTYPE);
    if (dlg.m_crPageBkColor != fp.GetPageBkColor())
        action.AddColor(dlg.m_crPageBkColor, P_ID_FORM_PAGEBKCOLOR);
    if (!bFormOrder && dlg.m_nBrushType != fp.GetBrushType())
        action.AddInt(dlg.m_nBrushType, P_ID_FORM_BRUSHTYPE);
}

void PutPageValues(CFOPagePropDlg& dlg, const CString& strCaption, const CFOFormProperties& fp, int nAxis)
{
    dlg.m_strCaption = strCaption;
    dlg.m_crBkColor = fp.GetBkColor();
    dlg.m_crPatternColor = fp.GetPatternColor();
    dlg.m_nBrushType = fp.GetBrushType();
    dlg.m_crPageBkColor = fp.GetPageBkColor();
    if (nAxis == -1)
        dlg.m_bAxisFlag = 1;
}

} // namespace

void CFOPCanvasCore::DoShowPagePropDlg()
{
    CFODataModel* pModel = m_pCurrentModel;
    CFOFormProperties* fp = pModel ? pModel->GetDefaultProperty() : nullptr;
    if (!fp)
        return;
    const CString strCaption = pModel->GetObjectCaption();
    std::unique_ptr<CFOMultiModelPropAction> pAction;
    if (pModel->IsFormMode()) {
        CFOFormPropDlg dlg(CanvasWnd());
        tagFO_FONT font;
        font.m_strFaceName = pModel->GetFaceName();
        font.m_nPointSize = fp->GetPointSize();
        font.m_bItalic = fp->GetItalic();
        font.m_bStrikeout = fp->GetStrikeout();
        font.m_bUnderline = fp->GetUnderline();
        font.m_crColor = fp->GetFontColor();
        font.m_nHeight = fp->GetHeight();
        font.m_nWeight = fp->GetWeight();
        dlg.SetFontInfo(&font);
        dlg.m_b3DBorder = fp->Has3DBorder();
        dlg.m_bCloseButton = fp->HasCloseButton();
        dlg.m_bMinButton = fp->HasMinButton();
        dlg.m_bMaxButton = fp->HasMaxButton();
        dlg.m_bHelpButton = fp->HasHelpButton();
        dlg.m_bIcon = fp->HasIcon();
        dlg.m_bTitleBar = fp->HasTitleBar();
        PutPageValues(dlg, strCaption, *fp, GetCanvasAxisDirection());
        if (DoModalFormPropDialog(&dlg) != IDOK)
            return;
        dlg.GetFontInfo(&font);
        if (!dlg.m_bModified)
            return;
        pAction.reset(pModel->GetModelPropAction());
        if (!pAction)
            return;
        CFOMultiModelPropAction& a = *pAction;
        a.AddString(font.m_strFaceName, P_ID_FORM_FACENAME);
        a.AddInt(font.m_nPointSize, P_ID_FORM_POINTSIZE);
        a.AddBool(font.m_bItalic, P_ID_FORM_ITALIC);
        a.AddBool(font.m_bStrikeout, P_ID_FORM_STRIKEOUT);
        a.AddBool(font.m_bUnderline, P_ID_FORM_UNDERLINE);
        if (font.m_crColor != fp->GetFontColor())
            a.AddColor(font.m_crColor, P_ID_FORM_FONTCOLOR);
        a.AddInt(font.m_nWeight, P_ID_FORM_WEIGHT);
        a.AddInt(font.m_nHeight, P_ID_FORM_HEIGHT);
        const struct
        {
            int bNew;
            BOOL bOld;
            int nId;
        } flags[] = {{dlg.m_bCloseButton, fp->HasCloseButton(), P_ID_FORM_CLOSEBUTTON},
                     {dlg.m_bHelpButton, fp->HasHelpButton(), P_ID_FORM_HELPBUTTON},
                     {dlg.m_bMaxButton, fp->HasMaxButton(), P_ID_FORM_MAXBUTTON},
                     {dlg.m_bMinButton, fp->HasMinButton(), P_ID_FORM_MINBUTTON},
                     {dlg.m_bTitleBar, fp->HasTitleBar(), P_ID_FORM_TITLEBAR},
                     {dlg.m_b3DBorder, fp->Has3DBorder(), P_ID_FORM_3DBORDER},
                     {dlg.m_bIcon, fp->HasIcon(), P_ID_FORM_ICON}};
        for (const auto& f : flags)
            if ((f.bNew != 0) != (f.bOld != 0))
                a.AddBool(f.bNew, f.nId);
        AddChangedPageValues(a, dlg, strCaption, *fp, TRUE);
    } else {
        CFOPagePropDlg dlg(CanvasWnd());
        PutPageValues(dlg, strCaption, *fp, GetCanvasAxisDirection());
        if (DoModalPagePropDialog(&dlg) != IDOK || !dlg.m_bModified)
            return;
        pAction.reset(pModel->GetModelPropAction());
        if (!pAction)
            return;
        AddChangedPageValues(*pAction, dlg, strCaption, *fp, FALSE);
    }
    // The history owns an action it took; a refused one is deleted here.
    if (pModel->Do(pAction.get(), TRUE))
        pAction.release();
    pModel->SetModifiedFlag(TRUE);
    EndDrag(TRUE);
}

void CFOPCanvasCore::OnFOPFoGridProp()
{
    CFODataModel* pModel = m_pCurrentModel;
    CFOFormProperties* fp = pModel ? pModel->GetDefaultProperty() : nullptr;
    if (!fp)
        return;
    CFOGridPropDlg dlg(pModel, CanvasWnd());
    dlg.m_bShowGrid = fp->IsGrid();
    dlg.m_dGridX = pModel->GetGridX2();
    dlg.m_dGridY = pModel->GetGridY2();
    dlg.m_crGridColor = fp->GetGridColor();
    dlg.m_bSnapToGrid = fp->IsSnapToGrid();
    dlg.m_bSnapToControlHandle = pModel->IsEnableSnapToControlHandle();
    dlg.m_bSnapToSpot = pModel->IsEnableSnapToSpot();
    dlg.m_bSnapToHelpLine = pModel->IsEnableSnapToHelpLine();
    dlg.m_bSnapToIntersectPoint = pModel->IsEnableSnapToIntersectPoint();
    if (DoModalGridPropDialog(&dlg) != IDOK)
        return;
    fp->ShowGrid(dlg.m_bShowGrid);
    pModel->OnModelPropertyChange(P_ID_FORM_SHOWGRID, fp);
    fp->SetGridX(dlg.m_dGridX);
    pModel->OnModelPropertyChange(P_ID_FORM_GRIDX, fp);
    fp->SetGridY(dlg.m_dGridY);
    pModel->OnModelPropertyChange(P_ID_FORM_GRIDY, fp);
    fp->ReleaseGridPenObject();
    fp->SetGridColor(dlg.m_crGridColor);
    pModel->OnModelPropertyChange(P_ID_FORM_GRIDCOLOR, fp);
    fp->SetSnapToGrid(dlg.m_bSnapToGrid);
    pModel->OnModelPropertyChange(P_ID_FORM_SNAPTOGRID, fp);
    pModel->EnableSnapToControlHandle(dlg.m_bSnapToControlHandle);
    pModel->EnableSnapToSpot(dlg.m_bSnapToSpot);
    pModel->EnableSnapToHelpLine(dlg.m_bSnapToHelpLine);
    pModel->EnableSnapToIntersectPoint(dlg.m_bSnapToIntersectPoint);
    pModel->SetModifiedFlag(TRUE);
    FOPInvalidate(1, 0, TRUE);
    EndDrag(TRUE);
}

void CFOPCanvasCore::OnFOPPrintHeaderFooter()
{
    CFODataModel* pModel = m_pCurrentModel;
    if (!pModel)
        return;
    CFOPrintHeaderFooterDlg dlg(CanvasWnd());
    dlg.SetCurrentModel(pModel);
    tagFO_FONT font;
    font.m_strFaceName = pModel->GetPrintFaceName();
    font.m_nPointSize = pModel->GetPrintPointSize();
    font.m_bItalic = pModel->GetPrintItalic();
    font.m_bStrikeout = pModel->GetPrintStrikeout();
    font.m_bUnderline = pModel->GetPrintUnderline();
    font.m_crColor = pModel->GetPrintFontColor();
    font.m_nHeight = pModel->GetPrintHeight();
    font.m_nWeight = pModel->GetPrintWeight();
    dlg.SetFontInfo(&font);
    dlg.m_strHeaderLeft = pModel->GetHeaderLeftText();
    dlg.m_strHeaderCenter = pModel->GetHeaderCenterText();
    dlg.m_strHeaderRight = pModel->GetHeaderRightText();
    dlg.m_strFooterLeft = pModel->GetFooterLeftText();
    dlg.m_strFooterCenter = pModel->GetFooterCenterText();
    dlg.m_strFooterRight = pModel->GetFooterRightText();
    if (DoModalHeaderFooterDialog(&dlg) == IDOK) {
        dlg.GetFontInfo(&font);
        pModel->SetPrintFaceName(font.m_strFaceName);
        pModel->SetPrintPointSize(font.m_nPointSize, nullptr);
        pModel->SetPrintItalic(font.m_bItalic);
        pModel->SetPrintStrikeout(font.m_bStrikeout);
        pModel->SetPrintUnderline(font.m_bUnderline);
        pModel->SetPrintFontColor(font.m_crColor);
        pModel->SetPrintHeight(font.m_nHeight, nullptr);
        pModel->SetPrintWeight(font.m_nWeight);
        pModel->SetHeaderLeftText(dlg.m_strHeaderLeft);
        pModel->SetHeaderCenterText(dlg.m_strHeaderCenter);
        pModel->SetHeaderRightText(dlg.m_strHeaderRight);
        pModel->SetFooterLeftText(dlg.m_strFooterLeft);
        pModel->SetFooterCenterText(dlg.m_strFooterCenter);
        pModel->SetFooterRightText(dlg.m_strFooterRight);
        pModel->SetModifiedFlag(TRUE);
        if (!dlg.m_bPageSetupChanged) {
            InvalidateRectExtend(CRect(pModel->GetPagePosition()));
            return;
        }
    }
    // A page setup made inside the dialog stands even after Cancel.
    if (!dlg.m_bPageSetupChanged)
        return;
    ComputePrintPosition();
    UpdateScrollBarSize();
    FOPInvalidate(0, 0, FALSE);
    PageLayoutChanged = 1;
    if (!IsLockUpdate())
        FOPMessageSend(FOPGetViewUpdateMessage(), WPARAM(this), 100);
}
