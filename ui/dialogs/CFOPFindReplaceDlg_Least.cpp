#include "ui/dialogs/CFOPFindReplaceDlg.h"

#include "canvas/CFOPCanvasCore.h"
#include "framework/CException.h"
#include "ui/dialogs/CFOPRegExp.h"

namespace {

// The text at the head of the history, once.
void FindNoteInHistory(CFOPFindHistory* pList, const CString& str)
{
    if (!pList || str.IsEmpty())
        return;
    if (POSITION pos = pList->Find(str))
        pList->RemoveAt(pos);
    pList->AddHead(str);
}

} // namespace

CFOPFindRepData::CFOPFindRepData(BOOL bProbeRegExp)
{
    if (bProbeRegExp)
        ProbeRegExp();
}

void CFOPFindRepData::ProbeRegExp()
{
    RegExpProbed = TRUE;
    try {
        CFOPRegExp probe;
        RegExpReady = probe.DoInit();
    } catch (CException* e) {
        e->Delete();
        RegExpReady = FALSE;
    }
}

CFOPFindReplaceDlg::CFOPFindReplaceDlg() = default;

CFOPFindReplaceDlg::~CFOPFindReplaceDlg()
{
    delete m_pTemplate;
}

void CFOPFindReplaceDlg::PrepareTemplate(UINT nIDTemplate)
{
    const BOOL bFind = nIDTemplate == 28606;
    delete m_pTemplate;
    m_pTemplate = new CDlgTemplateBuilder(bFind ? "Find" : "Replace", 250, bFind ? 80 : 96,
                                          DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU);
    CDlgTemplateBuilder& t = *m_pTemplate;
    t.AddControl(0xFFFF, "STATIC", "Fi&nd what:", WS_VISIBLE, 7, 9, 50, 10);
    t.AddControl(IdFindText, "EDIT", "", WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, 60, 7, 120, 13);
    short y = 26;
    if (!bFind) {
        t.AddControl(0xFFFF, "STATIC", "Re&place with:", WS_VISIBLE, 7, 27, 50, 10);
        t.AddControl(IdReplaceText, "EDIT", "", WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, 60, 25, 120,
                     13);
        y = 44;
    }
    t.AddControl(IdMatchCase, "BUTTON", "Match &case", WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, 7, y, 80, 10);
    t.AddControl(IdMatchFull, "BUTTON", "Match &whole word", WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, 7, y + 12,
                 80, 10);
    t.AddControl(IdRegExp, "BUTTON", "Regular &expression", WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, 7, y + 24, 90,
                 10);
    if (bFind)
        t.AddControl(IdSearchDown, "BUTTON", "Search &down", WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, 100, y, 70,
                     10);
    else
        t.AddControl(IdSelOnly, "BUTTON", "&Selection", WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, 100, y, 70, 10);
    t.AddControl(IdFindNext, "BUTTON", "&Find Next", WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 188, 7, 55, 14);
    t.AddControl(IdMarkAll, "BUTTON", "&Mark All", WS_VISIBLE | WS_TABSTOP, 188, 24, 55, 14);
    if (!bFind) {
        t.AddControl(IdReplace, "BUTTON", "&Replace", WS_VISIBLE | WS_TABSTOP, 188, 41, 55, 14);
        t.AddControl(IdReplaceAll, "BUTTON", "Replace &All", WS_VISIBLE | WS_TABSTOP, 188, 58, 55, 14);
    }
    t.AddControl(IDCANCEL, "BUTTON", "Cancel", WS_VISIBLE | WS_TABSTOP, 188, bFind ? 41 : 75, 55, 14);
    InitModalIndirect(t.GetTemplate(), m_pCanvas ? m_pCanvas->CanvasWnd() : nullptr);
}

BOOL CFOPFindReplaceDlg::OnInitDialog()
{
    const BOOL b = CDialog::OnInitDialog();
    ::SetDlgItemTextA(m_hWnd, IdFindText, m_strFind);
    ::SetDlgItemTextA(m_hWnd, IdReplaceText, m_strReplace);
    ::CheckDlgButton(m_hWnd, IdMatchCase, m_bMatchCase ? BST_CHECKED : BST_UNCHECKED);
    ::CheckDlgButton(m_hWnd, IdMatchFull, m_bMatchFull ? BST_CHECKED : BST_UNCHECKED);
    ::CheckDlgButton(m_hWnd, IdRegExp, m_bUseRegExp && m_bRegExpReady ? BST_CHECKED : BST_UNCHECKED);
    // Without the script object there are no regular expressions to offer.
    if (HWND h = ::GetDlgItem(m_hWnd, IdRegExp))
        ::ShowWindow(h, m_bRegExpReady ? SW_SHOW : SW_HIDE);
    ::CheckDlgButton(m_hWnd, IdSearchDown, m_bSearchDown ? BST_CHECKED : BST_UNCHECKED);
    ::CheckDlgButton(m_hWnd, IdSelOnly, m_bReplaceSelOnly ? BST_CHECKED : BST_UNCHECKED);
    if (HWND h = ::GetDlgItem(m_hWnd, IdSelOnly))
        ::EnableWindow(h, m_bEnableSelOnly);
    return b;
}

void CFOPFindReplaceDlg::ReadControls()
{
    if (!m_hWnd)
        return;
    char sz[1024];
    ::GetDlgItemTextA(m_hWnd, IdFindText, sz, sizeof sz);
    m_strFind = sz;
    if (::GetDlgItem(m_hWnd, IdReplaceText)) {
        ::GetDlgItemTextA(m_hWnd, IdReplaceText, sz, sizeof sz);
        m_strReplace = sz;
    }
    m_bMatchCase = ::IsDlgButtonChecked(m_hWnd, IdMatchCase) == BST_CHECKED;
    m_bMatchFull = ::IsDlgButtonChecked(m_hWnd, IdMatchFull) == BST_CHECKED;
    m_bUseRegExp = m_bRegExpReady && ::IsDlgButtonChecked(m_hWnd, IdRegExp) == BST_CHECKED;
    if (::GetDlgItem(m_hWnd, IdSearchDown))
        m_bSearchDown = ::IsDlgButtonChecked(m_hWnd, IdSearchDown) == BST_CHECKED;
    if (::GetDlgItem(m_hWnd, IdSelOnly))
        m_bReplaceSelOnly = ::IsDlgButtonChecked(m_hWnd, IdSelOnly) == BST_CHECKED;
}

int CFOPFindReplaceDlg::DoAction(int nAction)
{
    m_nAction = nAction;
    FindNoteInHistory(m_pFindHistory, m_strFind);
    if (nAction == ActionReplace || nAction == ActionReplaceAll)
        FindNoteInHistory(m_pReplaceHistory, m_strReplace);
    return m_pCanvas ? m_pCanvas->FindReplaceEvent(this) : 0;
}

BOOL CFOPFindReplaceDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT nId = LOWORD(wParam);
    int nAction = -1;
    switch (nId) {
    case IdFindNext: nAction = ActionFindNext; break;
    case IdMarkAll: nAction = ActionMarkAll; break;
    case IdReplace: nAction = ActionReplace; break;
    case IdReplaceAll: nAction = ActionReplaceAll; break;
    default: return CDialog::OnCommand(wParam, lParam);
    }
    ReadControls();
    const int nResult = DoAction(nAction);
    if (nAction == ActionFindNext && m_bFindOnly && nResult)
        EndDialog(IDOK);
    return TRUE;
}
