#include "ui/dialogs/CFODefStyleLineDlg.h"

#include "model/CFOPShapeDefaultStyle.h"
#include "shapes/lines/CFOLineShape.h"
#include "ui/dialogs/CFODefStyleDlg.h"
#include "ui/dialogs/FODefStyleTemplates.h"

IMPLEMENT_DYNAMIC(CFODefStyleLineDlg, CDialog)

BEGIN_MESSAGE_MAP(CFODefStyleLineDlg, CDialog)
    ON_CONTROL(FOP_PICKER_CHANGED, IDC_FO_DEFSTYLE_LINECOLOR, &CFODefStyleLineDlg::OnLineColourChange)
    ON_CONTROL(FOP_PICKER_CHANGED, IDC_FO_DEFSTYLE_LINEWIDTH, &CFODefStyleLineDlg::OnLineWidthChange)
    ON_CONTROL(FOP_PICKER_CHANGED, IDC_FO_DEFSTYLE_STARTARROW, &CFODefStyleLineDlg::OnLineStartChange)
    ON_CONTROL(FOP_PICKER_CHANGED, IDC_FO_DEFSTYLE_ENDARROW, &CFODefStyleLineDlg::OnLineEndChange)
END_MESSAGE_MAP()

CFODefStyleLineDlg::CFODefStyleLineDlg(CFODefStyleDlg* pParent)
    : m_nStartArrow(1), m_nEndArrow(1), m_crLine(0x0099FF), m_nLineWidth(3), m_pParent(pParent), m_bModify(FALSE),
      m_template(FOBuildDefStyleLineTemplate())
{
}

BOOL CFODefStyleLineDlg::CreatePage(CWnd* pParentWnd)
{
    return CreateIndirect(m_template.GetTemplate(), pParentWnd);
}

BOOL CFODefStyleLineDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_btnLineColor.SubclassDlgItem(IDC_FO_DEFSTYLE_LINECOLOR, this);
    m_btnLineWidth.SubclassDlgItem(IDC_FO_DEFSTYLE_LINEWIDTH, this);
    m_btnStartArrow.SubclassDlgItem(IDC_FO_DEFSTYLE_STARTARROW, this);
    m_btnEndArrow.SubclassDlgItem(IDC_FO_DEFSTYLE_ENDARROW, this);
    m_btnEndArrow.GetDrawPanel()->m_nDrawOption = 1;
    m_btnLineColor.SetColor(m_crLine);
    m_btnLineWidth.SetLineWidth(m_nLineWidth);
    m_btnStartArrow.SetArrow(m_nStartArrow);
    m_btnEndArrow.SetArrow(m_nEndArrow);
    return TRUE;
}

void CFODefStyleLineDlg::ShowStyle(const CFOPShapeDefaultStyle& style)
{
    m_crLine = style.m_crLineShapeColor;
    m_nLineWidth = style.m_nLineShapeWidth;
    m_nStartArrow = style.m_nStartArrow;
    m_nEndArrow = style.m_nEndArrow;
    if (!m_hWnd)
        return;
    m_btnLineColor.SetColor(m_crLine);
    m_btnLineWidth.SetLineWidth(m_nLineWidth);
    m_btnStartArrow.SetArrow(m_nStartArrow);
    m_btnEndArrow.SetArrow(m_nEndArrow);
}

void CFODefStyleLineDlg::FillStyle(CFOPShapeDefaultStyle* pStyle) const
{
    if (!pStyle)
        return;
    pStyle->m_crLineShapeColor = m_crLine;
    pStyle->m_nLineShapeWidth = m_nLineWidth;
    pStyle->m_nStartArrow = m_nStartArrow;
    pStyle->m_nEndArrow = m_nEndArrow;
}

CFOPShapeDefaultStyle* CFODefStyleLineDlg::SelectedStyle() const
{
    return m_pParent ? m_pParent->GetSelectedStyle() : nullptr;
}

void CFODefStyleLineDlg::OnLineColourChange()
{
    m_crLine = m_btnLineColor.GetColor();
    if (CFOPShapeDefaultStyle* pStyle = SelectedStyle()) {
        pStyle->m_crLineShapeColor = m_crLine;
        gfxDefStyleData.InitDef(pStyle);
        m_pParent->UpdateSample(gfxDefStyleData.GetTempDefStyle());
        m_bModify = TRUE;
    }
}

void CFODefStyleLineDlg::OnLineWidthChange()
{
    m_nLineWidth = m_btnLineWidth.GetLineWidth();
    if (CFOPShapeDefaultStyle* pStyle = SelectedStyle()) {
        pStyle->m_nLineShapeWidth = m_nLineWidth;
        gfxDefStyleData.InitDef(pStyle);
        m_pParent->UpdateSample(gfxDefStyleData.GetTempDefStyle());
        m_bModify = TRUE;
    }
}

// The line ends go to the sample's line directly; the page stays unmarked.
void CFODefStyleLineDlg::OnLineStartChange()
{
    const int nArrow = m_btnStartArrow.GetArrow();
    if (nArrow == m_nStartArrow)
        return;
    m_nStartArrow = nArrow;
    CFOPShapeDefaultStyle* pStyle = SelectedStyle();
    if (!pStyle)
        return;
    pStyle->m_nStartArrow = nArrow;
    gfxDefStyleData.InitDef(pStyle);
    if (CFOLineShape* pLine = m_pParent->GetSample()->GetLine()) {
        pLine->SetStartArrowType2(nArrow);
        pLine->CacheProperties();
    }
    if (m_pParent->GetSample()->m_hWnd)
        m_pParent->GetSample()->Invalidate();
}

void CFODefStyleLineDlg::OnLineEndChange()
{
    const int nArrow = m_btnEndArrow.GetArrow();
    if (nArrow == m_nEndArrow)
        return;
    m_nEndArrow = nArrow;
    CFOPShapeDefaultStyle* pStyle = SelectedStyle();
    if (!pStyle)
        return;
    pStyle->m_nEndArrow = nArrow;
    gfxDefStyleData.InitDef(pStyle);
    if (CFOLineShape* pLine = m_pParent->GetSample()->GetLine()) {
        pLine->SetEndArrowType2(nArrow);
        pLine->CacheProperties();
    }
    if (m_pParent->GetSample()->m_hWnd)
        m_pParent->GetSample()->Invalidate();
}
