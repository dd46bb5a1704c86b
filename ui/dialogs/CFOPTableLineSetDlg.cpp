#include "ui/dialogs/CFOPTableLineSetDlg.h"

#include "framework/CDC.h"
#include "framework/CDataExchange.h"
#include "framework/CFileDialog.h"
#include "framework/CGdiObject.h"
#include "render/CFODrawHelper.h"
#include "render/CFOPVisualProxy.h"
#include "resources/CellDialogsRes.h"

IMPLEMENT_DYNAMIC(CFOPTableLinePreview, CWnd)
IMPLEMENT_DYNAMIC(CFOPTableLineSetDlg, CDialog)

BEGIN_MESSAGE_MAP(CFOPTableLinePreview, CWnd)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CFOPTableLineSetDlg, CDialog)
    ON_BN_CLICKED(IDC_FO_DLG_HELP, &CFOPTableLineSetDlg::OnButtonHelp)
    ON_BN_CLICKED(IDC_FO_BORDER_IMAGE, &CFOPTableLineSetDlg::OnButtonImage)
    ON_BN_CLICKED(IDC_FO_BORDER_SLANT, &CFOPTableLineSetDlg::OnFoSlantLine)
    ON_CONTROL(FOP_PICKER_CHANGED, IDC_FO_BORDER_LEFTTYPE, &CFOPTableLineSetDlg::OnLineLeftTypeChange)
    ON_CONTROL(FOP_PICKER_CHANGED, IDC_FO_BORDER_LEFTWIDTH, &CFOPTableLineSetDlg::OnLineLeftWidthChange)
    ON_CONTROL(FOP_PICKER_CHANGED, IDC_FO_BORDER_TOPTYPE, &CFOPTableLineSetDlg::OnLineTopTypeChange)
    ON_CONTROL(FOP_PICKER_CHANGED, IDC_FO_BORDER_TOPWIDTH, &CFOPTableLineSetDlg::OnLineTopWidthChange)
    ON_CONTROL(FOP_PICKER_CHANGED, IDC_FO_BORDER_RIGHTTYPE, &CFOPTableLineSetDlg::OnLineRightTypeChange)
    ON_CONTROL(FOP_PICKER_CHANGED, IDC_FO_BORDER_RIGHTWIDTH, &CFOPTableLineSetDlg::OnLineRightWidthChange)
    ON_CONTROL(FOP_PICKER_CHANGED, IDC_FO_BORDER_BOTTOMTYPE, &CFOPTableLineSetDlg::OnLineBottomTypeChange)
    ON_CONTROL(FOP_PICKER_CHANGED, IDC_FO_BORDER_BOTTOMWIDTH, &CFOPTableLineSetDlg::OnLineBottomWidthChange)
END_MESSAGE_MAP()

namespace {

// One side's group: its box, the two labels and the two pickers.
void AddBorderSide(CDlgTemplateBuilder& b, LPCSTR lpszGroup, BOOL bMnemonics, WORD nWidthId, WORD nTypeId, short x,
             short y)
{
    const DWORD kLabel = WS_VISIBLE | SS_LEFT;
    const DWORD kPicker = WS_VISIBLE | WS_TABSTOP | BS_OWNERDRAW;
    b.AddControl(0xFFFF, "BUTTON", lpszGroup, WS_VISIBLE | BS_GROUPBOX, x, y, 130, 50);
    b.AddControl(0xFFFF, "STATIC", bMnemonics ? "Line &Width:" : "Line Width:", kLabel, x + 7, y + 14, 45, 9);
    b.AddControl(nWidthId, "BUTTON", "Width", kPicker, x + 55, y + 12, 68, 14);
    b.AddControl(0xFFFF, "STATIC", bMnemonics ? "Line &Style:" : "Line Style:", kLabel, x + 7, y + 32, 45, 9);
    b.AddControl(nTypeId, "BUTTON", "Type", kPicker, x + 55, y + 30, 68, 14);
}

CDlgTemplateBuilder BuildBorderTemplate()
{
    CDlgTemplateBuilder b("Cell border setting...", 290, 200,
                          DS_MODALFRAME | DS_3DLOOK | WS_POPUP | WS_CAPTION | WS_SYSMENU);
    AddBorderSide(b, "&Left", TRUE, IDC_FO_BORDER_LEFTWIDTH, IDC_FO_BORDER_LEFTTYPE, 7, 7);
    AddBorderSide(b, "&Top", TRUE, IDC_FO_BORDER_TOPWIDTH, IDC_FO_BORDER_TOPTYPE, 7, 61);
    AddBorderSide(b, "&Right", FALSE, IDC_FO_BORDER_RIGHTWIDTH, IDC_FO_BORDER_RIGHTTYPE, 7, 115);
    AddBorderSide(b, "&Bottom", TRUE, IDC_FO_BORDER_BOTTOMWIDTH, IDC_FO_BORDER_BOTTOMTYPE, 145, 7);
    b.AddControl(IDC_FO_BORDER_PREVIEW, "STATIC", "", SS_BLACKFRAME, 145, 61, 138, 70);
    b.AddControl(IDC_FO_BORDER_SLANT, "BUTTON", "Slant Line", WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, 145, 138,
                 70, 10);
    b.AddControl(IDC_FO_BORDER_IMAGE, "BUTTON", "Image...", WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 233, 136, 50,
                 14);
    b.AddControl(IDC_FO_DLG_HELP, "BUTTON", "", WS_VISIBLE | WS_TABSTOP | BS_OWNERDRAW, 7, 179, 14, 14);
    b.AddControl(IDOK, "BUTTON", "&OK", WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 179, 179, 50, 14);
    b.AddControl(IDCANCEL, "BUTTON", "&Cancel", WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 233, 179, 50, 14);
    return b;
}

} // namespace

// ---- Preview

BOOL CFOPTableLinePreview::Create(DWORD dwStyle, CRect rect, CWnd* pParentWnd, UINT nID)
{
    LPCTSTR lpszClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(nullptr, IDC_ARROW));
    if (!CreateEx(0, lpszClass, "Line Sample Wnd", dwStyle, rect, pParentWnd, nID))
        return FALSE;
    UpdateWindow();
    return TRUE;
}

CPen* CFOPTableLinePreview::GetBorderPen(const int& nStyle, int nWidth, COLORREF crColor)
{
    int nPenStyle = nStyle >= PS_DASH && nStyle <= PS_DASHDOTDOT ? nStyle : PS_SOLID;
    if (nWidth == 0)
        nPenStyle = PS_NULL;
    if (nWidth == -1)
        nWidth = 1;
    CPen* pPen = new CPen;
    if (nPenStyle == PS_NULL) {
        pPen->CreatePen(PS_NULL, nWidth, crColor);
        return pPen;
    }
    unsigned long arPattern[6] = {};
    int nCount = 0;
    CFODrawHelper::GenerateLineStyle(nWidth, nPenStyle, arPattern, nCount);
    LOGBRUSH lb = {BS_SOLID, crColor, 0};
    // A solid geometric pen where the platform refuses the dashes.
    if (!pPen->CreatePen(PS_GEOMETRIC | PS_USERSTYLE | PS_ENDCAP_FLAT | PS_JOIN_MITER, nWidth, &lb, nCount, arPattern))
        pPen->CreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_FLAT | PS_JOIN_MITER, nWidth, &lb);
    return pPen;
}

void CFOPTableLinePreview::DrawPreview(CDC* pDC, const CRect& rcClient)
{
    CFOPTableLineSetDlg* pDlg = dynamic_cast<CFOPTableLineSetDlg*>(GetParent());
    pDC->FillSolidRect(&rcClient, RGB(255, 255, 255));
    pDC->Draw3dRect(&rcClient, RGB(0, 0, 0), RGB(255, 255, 255));
    const int nSaved = pDC->SaveDC();
    pDC->IntersectClipRect(&rcClient);
    pDC->SetBkMode(TRANSPARENT);
    if (pDlg) {
        CRect rc(rcClient);
        rc.DeflateRect(12, 12);
        const CPoint tl(rc.left, rc.top), tr(rc.right, rc.top), br(rc.right, rc.bottom), bl(rc.left, rc.bottom);
        struct Side
        {
            int nStyle, nWidth;
            CPoint from, to;
        } sides[4] = {{pDlg->m_nLeftStyle, pDlg->m_nLeftWidth, tl, bl},
                      {pDlg->m_nTopStyle, pDlg->m_nTopWidth, tl, tr},
                      {pDlg->m_nRightStyle, pDlg->m_nRightWidth, tr, br},
                      {pDlg->m_nBottomStyle, pDlg->m_nBottomWidth, br, bl}};
        for (const Side& side : sides) {
            CPen* pPen = GetBorderPen(side.nStyle, side.nWidth, RGB(0, 0, 0));
            CPen* pOld = pDC->SelectObject(pPen);
            VxDraw()->GDILine(pDC, side.from, side.to);
            pDC->SelectObject(pOld);
            delete pPen;
        }
        if (pDlg->m_bSlantLine) {
            CPen pen(PS_SOLID, 1, RGB(0, 0, 0));
            CPen* pOld = pDC->SelectObject(&pen);
            VxDraw()->DoDrawLine(pDC, tl, br);
            pDC->SelectObject(pOld);
        }
    }
    pDC->RestoreDC(nSaved);
}

void CFOPTableLinePreview::OnPaint()
{
    CPaintDC dc(this);
    CRect rcClient;
    GetClientRect(&rcClient);
    CDC dcMem;
    CBitmap bmp;
    if (dcMem.CreateCompatibleDC(&dc) && bmp.CreateCompatibleBitmap(&dc, rcClient.Width(), rcClient.Height())) {
        CBitmap* pOld = dcMem.SelectObject(&bmp);
        DrawPreview(&dcMem, rcClient);
        CRect rcClip;
        dc.GetClipBox(&rcClip);
        dc.BitBlt(rcClip.left, rcClip.top, rcClip.Width(), rcClip.Height(), &dcMem, rcClip.left, rcClip.top,
                  SRCCOPY);
        dcMem.SelectObject(pOld);
    } else
        DrawPreview(&dc, rcClient);
}

// ---- Dialog

CFOPTableLineSetDlg::CFOPTableLineSetDlg(CWnd* pParent)
    : m_bSlantLine(FALSE), m_bLoadSlantLine(FALSE), m_nLeftStyle(0), m_nLeftWidth(1), m_nLoadLeftStyle(0),
      m_nLoadLeftWidth(1), m_nTopStyle(0), m_nTopWidth(1), m_nLoadTopStyle(0), m_nLoadTopWidth(1), m_nRightStyle(0),
      m_nRightWidth(1), m_nLoadRightStyle(0), m_nLoadRightWidth(1), m_nBottomStyle(0), m_nBottomWidth(1),
      m_nLoadBottomStyle(0), m_nLoadBottomWidth(1), m_bModified(FALSE), m_bInit(FALSE), m_template(BuildBorderTemplate())
{
    InitModalIndirect(m_template.GetTemplate(), pParent);
}

CFOPTableLineSetDlg::~CFOPTableLineSetDlg() {}

void CFOPTableLineSetDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_FO_BORDER_LEFTTYPE, m_btnLeftType);
    DDX_Control(pDX, IDC_FO_BORDER_LEFTWIDTH, m_btnLeftWidth);
    DDX_Control(pDX, IDC_FO_BORDER_TOPTYPE, m_btnTopType);
    DDX_Control(pDX, IDC_FO_BORDER_TOPWIDTH, m_btnTopWidth);
    DDX_Control(pDX, IDC_FO_BORDER_RIGHTTYPE, m_btnRightType);
    DDX_Control(pDX, IDC_FO_BORDER_RIGHTWIDTH, m_btnRightWidth);
    DDX_Control(pDX, IDC_FO_BORDER_BOTTOMTYPE, m_btnBottomType);
    DDX_Control(pDX, IDC_FO_BORDER_BOTTOMWIDTH, m_btnBottomWidth);
    DDX_LineTypeDropDown(pDX, IDC_FO_BORDER_LEFTTYPE, m_nLeftStyle);
    DDX_LineWidthDropDown(pDX, IDC_FO_BORDER_LEFTWIDTH, m_nLeftWidth);
    DDX_LineTypeDropDown(pDX, IDC_FO_BORDER_TOPTYPE, m_nTopStyle);
    DDX_LineWidthDropDown(pDX, IDC_FO_BORDER_TOPWIDTH, m_nTopWidth);
    DDX_LineTypeDropDown(pDX, IDC_FO_BORDER_RIGHTTYPE, m_nRightStyle);
    DDX_LineWidthDropDown(pDX, IDC_FO_BORDER_RIGHTWIDTH, m_nRightWidth);
    DDX_LineTypeDropDown(pDX, IDC_FO_BORDER_BOTTOMTYPE, m_nBottomStyle);
    DDX_LineWidthDropDown(pDX, IDC_FO_BORDER_BOTTOMWIDTH, m_nBottomWidth);
    DDX_Control(pDX, IDC_FO_DLG_HELP, m_btnHelp);
    DDX_Check(pDX, IDC_FO_BORDER_SLANT, m_bSlantLine);
}

BOOL CFOPTableLineSetDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_btnHelp.SetBitmap(IDB_FO_DLG_HELP);
    m_btnHelp.SetBtnCursor(IDC_FO_DLG_HELPCURSOR);
    CRect rc;
    if (CWnd* pFrame = GetDlgItem(IDC_FO_BORDER_PREVIEW)) {
        pFrame->GetWindowRect(&rc);
        ScreenToClient(&rc);
    }
    m_wndPreview.Create(0x50000200, rc, this, IDC_FO_BORDER_PREVIEW);
    m_bInit = TRUE;
    return TRUE;
}

void CFOPTableLineSetDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    if (m_nLeftStyle != m_nLoadLeftStyle || m_nLeftWidth != m_nLoadLeftWidth || m_nTopStyle != m_nLoadTopStyle ||
        m_nTopWidth != m_nLoadTopWidth || m_nRightStyle != m_nLoadRightStyle ||
        m_nRightWidth != m_nLoadRightWidth || m_nBottomStyle != m_nLoadBottomStyle ||
        m_nBottomWidth != m_nLoadBottomWidth || m_strImageFile != m_strLoadImageFile ||
        m_bSlantLine != m_bLoadSlantLine)
        m_bModified = TRUE;
    EndDialog(IDOK);
}

void CFOPTableLineSetDlg::OnButtonHelp()
{
    VxDraw()->DoExeBtnHelp(IDD_FO_CELL_BORDER);
}

void CFOPTableLineSetDlg::OnButtonImage()
{
    CFileDialog dlg(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                    "Image Files (.bmp;.jpg;.gif;.dib;.pcx)|*.bmp;*.jpg;*.gif;*.dib;*.pcx|All Files (*.*)|*.*||",
                    this);
    if (dlg.DoModal() == IDOK)
        m_strImageFile = dlg.GetFileName();
}

void CFOPTableLineSetDlg::OnFoSlantLine()
{
    m_bSlantLine = !m_bSlantLine;
    if (m_wndPreview.m_hWnd)
        m_wndPreview.Invalidate(FALSE);
}

void CFOPTableLineSetDlg::TakeValue(int& nField, int nValue)
{
    if (nField == nValue)
        return;
    nField = nValue;
    if (m_wndPreview.m_hWnd)
        m_wndPreview.Invalidate(FALSE);
}

void CFOPTableLineSetDlg::OnLineLeftTypeChange()
{
    TakeValue(m_nLeftStyle, m_btnLeftType.GetLineType());
}

void CFOPTableLineSetDlg::OnLineLeftWidthChange()
{
    TakeValue(m_nLeftWidth, m_btnLeftWidth.GetLineWidth());
}

void CFOPTableLineSetDlg::OnLineTopTypeChange()
{
    TakeValue(m_nTopStyle, m_btnTopType.GetLineType());
}

void CFOPTableLineSetDlg::OnLineTopWidthChange()
{
    TakeValue(m_nTopWidth, m_btnTopWidth.GetLineWidth());
}

void CFOPTableLineSetDlg::OnLineRightTypeChange()
{
    TakeValue(m_nRightStyle, m_btnRightType.GetLineType());
}

void CFOPTableLineSetDlg::OnLineRightWidthChange()
{
    TakeValue(m_nRightWidth, m_btnRightWidth.GetLineWidth());
}

void CFOPTableLineSetDlg::OnLineBottomTypeChange()
{
    TakeValue(m_nBottomStyle, m_btnBottomType.GetLineType());
}

void CFOPTableLineSetDlg::OnLineBottomWidthChange()
{
    TakeValue(m_nBottomWidth, m_btnBottomWidth.GetLineWidth());
}
