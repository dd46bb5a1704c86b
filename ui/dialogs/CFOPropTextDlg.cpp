#include "ui/dialogs/CFOPropTextDlg.h"

#include "canvas/CFOPCanvasCore.h"
#include "framework/CDataExchange.h"
#include "framework/CWinApp.h"
#include "render/CFOPVisualProxy.h"
#include "render/FOGlobalData.h"
#include "resources/CellDialogsRes.h"
#include "ui/dialogs/CFODefStyleCloseDlg.h"

IMPLEMENT_DYNAMIC(CFOPropTextDlg, CDialog)

BEGIN_MESSAGE_MAP(CFOPropTextDlg, CDialog)
    ON_WM_TIMER()
    ON_WM_NCACTIVATE()
    ON_BN_CLICKED(IDC_FO_TEXT_MULTILINE, &CFOPropTextDlg::OnFoMultiline)
    ON_BN_CLICKED(IDC_FO_TEXT_BOLD, &CFOPropTextDlg::OnFoBold)
    ON_BN_CLICKED(IDC_FO_TEXT_ITALIC, &CFOPropTextDlg::OnFoItalic)
    ON_BN_CLICKED(IDC_FO_TEXT_STRIKEOUT, &CFOPropTextDlg::OnFoStrikeout)
    ON_BN_CLICKED(IDC_FO_TEXT_UNDERLINE, &CFOPropTextDlg::OnFoUnderline)
    ON_CBN_SELCHANGE(IDC_FO_TEXT_FONTNAME, &CFOPropTextDlg::OnSelchangeFaceList)
    ON_CBN_SELCHANGE(IDC_FO_TEXT_FONTSIZE, &CFOPropTextDlg::OnSelchangeSizeList)
    ON_CBN_EDITCHANGE(IDC_FO_TEXT_FONTSIZE, &CFOPropTextDlg::OnEditchangeSizeList)
    ON_CONTROL(FOP_PICKER_CHANGED, IDC_FO_TEXT_COLOR, &CFOPropTextDlg::OnTextColorChange)
END_MESSAGE_MAP()

namespace {

const int kTextSizes[] = {8,  9,  10, 11, 12,  14,  16,  18,  20,  22,  24,  26, 28,
                      36, 48, 72, 80, 88, 96, 128, 168, 272, 405, 524, 624};
const char* const kTextEffects[] = {"None", "Normal", "Shadow", "Sun Rise", "Sun Set"};

CDlgTemplateBuilder BuildTextTemplate()
{
    CDlgTemplateBuilder b("General", 295, 319, DS_MODALFRAME | DS_3DLOOK | WS_POPUP | WS_CAPTION | WS_SYSMENU);
    const DWORD kLabel = WS_VISIBLE | SS_LEFT;
    const DWORD kGroup = WS_VISIBLE | BS_GROUPBOX;
    const DWORD kCheck = WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX;
    const DWORD kRadio = WS_VISIBLE | BS_AUTORADIOBUTTON;
    b.AddControl(0xFFFF, "BUTTON", "Caption", kGroup, 7, 7, 281, 78);
    b.AddControl(0xFFFF, "STATIC", "Caption:", kLabel, 14, 20, 40, 9);
    b.AddControl(IDC_FO_TEXT_CAPTION, "EDIT", "",
                 WS_VISIBLE | WS_TABSTOP | WS_BORDER | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN, 58,
                 18, 223, 38);
    b.AddControl(0xFFFF, "STATIC", "Name:", kLabel, 14, 64, 40, 9);
    b.AddControl(IDC_FO_TEXT_NAME, "EDIT", "", WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, 58, 62, 223, 13);
    b.AddControl(0xFFFF, "BUTTON", "Style", kGroup, 7, 89, 281, 26);
    b.AddControl(IDC_FO_TEXT_FLAT, "BUTTON", "Flat", kCheck, 14, 100, 60, 10);
    b.AddControl(IDC_FO_TEXT_VISIBLE, "BUTTON", "Visible", kCheck, 84, 100, 60, 10);
    b.AddControl(IDC_FO_TEXT_LOCK, "BUTTON", "Lock", kCheck, 154, 100, 60, 10);
    b.AddControl(0xFFFF, "BUTTON", "Font", kGroup, 7, 119, 281, 118);
    b.AddControl(0xFFFF, "STATIC", "Fonts:", kLabel, 14, 132, 40, 9);
    b.AddControl(IDC_FO_TEXT_FONTNAME, "COMBOBOX", "",
                 WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_SORT, 58, 130, 130, 120);
    b.AddControl(0xFFFF, "STATIC", "Size:", kLabel, 196, 132, 25, 9);
    b.AddControl(IDC_FO_TEXT_FONTSIZE, "COMBOBOX", "", WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN, 224, 130,
                 57, 120);
    b.AddControl(0xFFFF, "STATIC", "Color:", kLabel, 14, 150, 40, 9);
    b.AddControl(IDC_FO_TEXT_COLOR, "BUTTON", "Text Color", WS_VISIBLE | WS_TABSTOP | BS_OWNERDRAW, 58, 148, 70, 14);
    b.AddControl(0xFFFF, "STATIC", "Style:", kLabel, 136, 150, 25, 9);
    b.AddControl(IDC_FO_TEXT_EFFECT, "COMBOBOX", "", WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, 164,
                 148, 117, 80);
    b.AddControl(IDC_FO_TEXT_BOLD, "BUTTON", "Bold", kCheck, 14, 168, 55, 10);
    b.AddControl(IDC_FO_TEXT_ITALIC, "BUTTON", "Italic", kCheck, 76, 168, 55, 10);
    b.AddControl(IDC_FO_TEXT_STRIKEOUT, "BUTTON", "Strikeout", kCheck, 138, 168, 60, 10);
    b.AddControl(IDC_FO_TEXT_UNDERLINE, "BUTTON", "Underline", kCheck, 205, 168, 60, 10);
    b.AddControl(IDC_FO_TEXT_SAMPLE, "STATIC", "", SS_BLACKFRAME, 26, 184, 242, 45);
    b.AddControl(0xFFFF, "BUTTON", "Text Alignment", kGroup, 7, 241, 281, 52);
    b.AddControl(0xFFFF, "BUTTON", "Horz", kGroup, 14, 251, 128, 24);
    b.AddControl(IDC_FO_TEXT_LEFT, "BUTTON", "Left", kRadio | WS_GROUP | WS_TABSTOP, 20, 261, 38, 10);
    b.AddControl(IDC_FO_TEXT_CENTER, "BUTTON", "Center", kRadio, 60, 261, 40, 10);
    b.AddControl(IDC_FO_TEXT_RIGHT, "BUTTON", "Right", kRadio, 102, 261, 38, 10);
    b.AddControl(0xFFFF, "BUTTON", "Vert", kGroup | WS_GROUP, 150, 251, 131, 24);
    b.AddControl(IDC_FO_TEXT_TOP, "BUTTON", "Top", kRadio | WS_GROUP | WS_TABSTOP, 156, 261, 38, 10);
    b.AddControl(IDC_FO_TEXT_MIDDLE, "BUTTON", "Middle", kRadio, 196, 261, 40, 10);
    b.AddControl(IDC_FO_TEXT_BOTTOM, "BUTTON", "Bottom", kRadio, 238, 261, 40, 10);
    b.AddControl(IDC_FO_TEXT_MULTILINE, "BUTTON", "Multiline", kCheck | WS_GROUP, 14, 279, 60, 10);
    b.AddControl(IDC_FO_DLG_HELP, "BUTTON", "", WS_VISIBLE | WS_TABSTOP | BS_OWNERDRAW, 7, 298, 14, 14);
    b.AddControl(IDOK, "BUTTON", "&OK", WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 184, 298, 50, 14);
    b.AddControl(IDCANCEL, "BUTTON", "&Cancel", WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 238, 298, 50, 14);
    return b;
}

void CheckTextButton(CWnd* pDlg, int nId, BOOL bCheck)
{
    ::CheckDlgButton(pDlg->m_hWnd, nId, bCheck ? BST_CHECKED : BST_UNCHECKED);
}

} // namespace

CFOPropTextDlg::CFOPropTextDlg(CWnd* pParent)
    : m_pCanvas(nullptr), m_bFlat(FALSE), m_nHorzAlign(-1), m_nVertAlign(-1), m_bLock(FALSE), m_bVisible(FALSE),
      m_nTextEffect(0), m_nEntryTextEffect(0), m_bLoadFlat(FALSE), m_nLoadHorzAlign(-1), m_nLoadVertAlign(-1),
      m_bLoadLock(FALSE), m_bLoadVisible(FALSE), m_bLoadMultiline(FALSE), m_crLoadText(0), m_nLoadHeight(0),
      m_nLoadPointSize(0), m_nLoadWeight(FW_NORMAL), m_bLoadItalic(FALSE), m_bLoadUnderline(FALSE),
      m_bLoadStrikeout(FALSE), m_nModified(0), m_bMultiline(FALSE), m_crText(0), m_nHeight(0), m_nPointSize(0),
      m_nWeight(FW_NORMAL), m_bItalic(FALSE), m_bUnderline(FALSE), m_bStrikeout(FALSE), m_template(BuildTextTemplate())
{
    InitModalIndirect(m_template.GetTemplate(), pParent);
}

void CFOPropTextDlg::SetFontInfo(tagFO_FONT* pFont)
{
    if (!pFont)
        return;
    m_strFaceName = m_strLoadFaceName = pFont->m_strFaceName;
    m_nHeight = m_nLoadHeight = pFont->m_nHeight;
    m_nPointSize = m_nLoadPointSize = pFont->m_nPointSize;
    m_nWeight = m_nLoadWeight = pFont->m_nWeight;
    m_bItalic = m_bLoadItalic = pFont->m_bItalic;
    m_bUnderline = m_bLoadUnderline = pFont->m_bUnderline;
    m_bStrikeout = m_bLoadStrikeout = pFont->m_bStrikeout;
}

void CFOPropTextDlg::GetFontInfo(tagFO_FONT* pFont)
{
    if (!pFont)
        return;
    pFont->m_strFaceName = m_strFaceName;
    pFont->m_nHeight = m_nHeight;
    pFont->m_nPointSize = m_nPointSize;
    pFont->m_nWeight = m_nWeight;
    pFont->m_bItalic = m_bItalic;
    pFont->m_bUnderline = m_bUnderline;
    pFont->m_bStrikeout = m_bStrikeout;
}

void CFOPropTextDlg::InitFontSize()
{
    m_wndSizeList.ResetContent();
    for (int nSize : kTextSizes) {
        CString str;
        str.Format("%d", nSize);
        m_wndSizeList.AddString(str);
    }
}

void CFOPropTextDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_FO_TEXT_CAPTION, m_strCaption);
    DDX_Check(pDX, IDC_FO_TEXT_FLAT, m_bFlat);
    DDX_Radio(pDX, IDC_FO_TEXT_LEFT, m_nHorzAlign);
    DDX_Radio(pDX, IDC_FO_TEXT_TOP, m_nVertAlign);
    DDX_Check(pDX, IDC_FO_TEXT_LOCK, m_bLock);
    DDX_Text(pDX, IDC_FO_TEXT_NAME, m_strName);
    DDX_Check(pDX, IDC_FO_TEXT_VISIBLE, m_bVisible);
    DDX_Control(pDX, IDC_FO_TEXT_FONTNAME, m_wndFaceList);
    DDX_CBIndex(pDX, IDC_FO_TEXT_EFFECT, m_nTextEffect);
    DDX_Control(pDX, IDC_FO_TEXT_FONTSIZE, m_wndSizeList);
    DDX_Control(pDX, IDC_FO_DLG_HELP, m_btnHelp);
    DDX_Control(pDX, IDC_FO_TEXT_COLOR, m_btnTextColor);
    DDX_ColorDropDown(pDX, IDC_FO_TEXT_COLOR, m_crText);
}

void CFOPropTextDlg::PreInitDialog()
{
    // The effect list's items are there before the first exchange.
    for (const char* psz : kTextEffects)
        ::SendDlgItemMessageA(m_hWnd, IDC_FO_TEXT_EFFECT, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(psz));
}

BOOL CFOPropTextDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_btnHelp.SetBitmap(IDB_FO_DLG_HELP);
    m_btnHelp.SetBtnCursor(IDC_FO_DLG_HELPCURSOR);
    const WPARAM hBold = reinterpret_cast<WPARAM>(gfxData.m_fontBold.GetSafeHandle());
    ::SendDlgItemMessageA(m_hWnd, IDC_FO_TEXT_NAME, WM_SETFONT, hBold, TRUE);
    ::SendDlgItemMessageA(m_hWnd, IDC_FO_TEXT_CAPTION, WM_SETFONT, hBold, TRUE);
    CheckTextButton(this, IDC_FO_TEXT_MULTILINE, m_bMultiline);
    InitFontSize();
    m_wndFaceList.SetCurSel(m_wndFaceList.FindString(-1, m_strFaceName));
    CString strSize;
    strSize.Format("%u", UINT(m_nPointSize));
    m_wndSizeList.SetWindowText(strSize);
    CheckTextButton(this, IDC_FO_TEXT_ITALIC, m_bItalic);
    CheckTextButton(this, IDC_FO_TEXT_STRIKEOUT, m_bStrikeout);
    CheckTextButton(this, IDC_FO_TEXT_UNDERLINE, m_bUnderline);
    CheckTextButton(this, IDC_FO_TEXT_BOLD, m_nWeight == 700);
    UpdateSample();
    SetTimer(FO_DLG_FOCUS_TIMER, 100);
    return TRUE;
}

int CFOPropTextDlg::AdaptedPointSize() const
{
    double dSize = m_nPointSize;
    if (m_pCanvas)
        m_pCanvas->DoUpdateFont(dSize);
    return int(dSize);
}

void CFOPropTextDlg::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == FO_DLG_FOCUS_TIMER) {
        HWND hEdit = ::GetDlgItem(m_hWnd, IDC_FO_TEXT_NAME);
        ::SetFocus(hEdit);
        ::SendMessageA(hEdit, EM_SETSEL, 0, 65535);
        ::SendMessageA(hEdit, EM_SCROLLCARET, 0, 0);
        KillTimer(FO_DLG_FOCUS_TIMER);
    }
    CDialog::OnTimer(nIDEvent);
}

BOOL CFOPropTextDlg::OnNcActivate(BOOL bActive)
{
    if (FODiscardNcActivate())
        return TRUE;
    return CDialog::OnNcActivate(bActive);
}

void CFOPropTextDlg::OnFoMultiline()
{
    m_bMultiline = !m_bMultiline;
}

void CFOPropTextDlg::OnFoBold()
{
    m_nWeight = m_nWeight != 400 ? 400 : 700;
    UpdateSample();
}

void CFOPropTextDlg::OnFoItalic()
{
    m_bItalic = !m_bItalic;
    UpdateSample();
}

void CFOPropTextDlg::OnFoStrikeout()
{
    m_bStrikeout = !m_bStrikeout;
    UpdateSample();
}

void CFOPropTextDlg::OnFoUnderline()
{
    m_bUnderline = !m_bUnderline;
    UpdateSample();
}

void CFOPropTextDlg::OnSelchangeFaceList()
{
    const int n = m_wndFaceList.GetCurSel();
    if (n < 0)
        return;
    m_wndFaceList.GetLBText(n, m_strFaceName);
    UpdateSample();
}

void CFOPropTextDlg::TakeSizeText(const CString& strSize)
{
    int nSize = 0;
    if (!FOParsePointSize(strSize, nSize))
        return;
    m_nPointSize = nSize;
    UpdateSample();
}

void CFOPropTextDlg::OnSelchangeSizeList()
{
    const int n = m_wndSizeList.GetCurSel();
    if (n < 0)
        return;
    CString str;
    m_wndSizeList.GetLBText(n, str);
    TakeSizeText(str);
}

void CFOPropTextDlg::OnEditchangeSizeList()
{
    CString str;
    m_wndSizeList.GetWindowText(str);
    TakeSizeText(str);
}

void CFOPropTextDlg::OnTextColorChange()
{
    const COLORREF cr = m_btnTextColor.GetColor();
    if (cr == m_crText)
        return;
    m_crText = cr;
    UpdateSample();
}

void CFOPropTextDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    const int nFace = m_wndFaceList.GetCurSel();
    if (nFace < 0) {
        AfxMessageBox(IDS_FO_TEXT_BADFONT, MB_OK | MB_ICONINFORMATION);
        m_wndFaceList.SetFocus();
        return;
    }
    m_wndFaceList.GetLBText(nFace, m_strFaceName);
    CString strSize;
    m_wndSizeList.GetWindowText(strSize);
    int nSize = 0;
    if (!FOParsePointSize(strSize, nSize)) {
        AfxMessageBox(IDS_FO_TEXT_BADSIZE, MB_OK | MB_ICONINFORMATION);
        m_wndSizeList.SetFocus();
        return;
    }
    m_nPointSize = nSize;
    if (m_strCaption != m_strLoadCaption || m_strName != m_strLoadName || m_strFaceName != m_strLoadFaceName ||
        m_bFlat != m_bLoadFlat || m_nHorzAlign != m_nLoadHorzAlign || m_nVertAlign != m_nLoadVertAlign ||
        m_bLock != m_bLoadLock || m_bVisible != m_bLoadVisible || m_bMultiline != m_bLoadMultiline ||
        m_nTextEffect != m_nEntryTextEffect || m_crText != m_crLoadText || m_nHeight != m_nLoadHeight ||
        m_nPointSize != m_nLoadPointSize || m_nWeight != m_nLoadWeight || m_bItalic != m_bLoadItalic ||
        m_bUnderline != m_bLoadUnderline || m_bStrikeout != m_bLoadStrikeout)
        m_nModified = 1;
    EndDialog(IDOK);
}
