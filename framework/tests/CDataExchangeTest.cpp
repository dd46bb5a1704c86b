// The exchange routines between a dialog's controls and its members: both
// directions, and the checks that fail an exchange.
#include "framework/CDataExchange.h"
#include "framework/CDialog.h"
#include "framework/CDlgTemplateBuilder.h"
#include "framework/CEdit.h"

#include <gtest/gtest.h>

#include <string>

namespace {

HWND g_hDialog = nullptr;
int g_nBoxes = 0;

// Answers every message box of the thread but the dialog itself.
BOOL CALLBACK CloseBox(HWND hWnd, LPARAM)
{
    char szClass[16] = {};
    ::GetClassNameA(hWnd, szClass, sizeof szClass);
    if (hWnd != g_hDialog && std::string(szClass) == "#32770" && ::IsWindowVisible(hWnd)) {
        ++g_nBoxes;
        ::PostMessageA(hWnd, WM_COMMAND, IDOK, 0);
    }
    return TRUE;
}

void CALLBACK CloseBoxes(HWND, UINT, UINT_PTR, DWORD)
{
    ::EnumThreadWindows(::GetCurrentThreadId(), CloseBox, 0);
}

class ExchangeDlg : public CDialog
{
public:
    int nNumber = 7;
    CString strText = "abc";
    int nCheck = 1;
    int nRadio = 1;
    int nIndex = 2;
    CEdit edit;
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Control(pDX, 101, edit);
        DDX_Text(pDX, 101, nNumber);
        DDV_MinMaxInt(pDX, nNumber, 1, 20);
        DDX_Text(pDX, 102, strText);
        DDX_Check(pDX, 103, nCheck);
        DDX_Radio(pDX, 104, nRadio);
        DDX_CBIndex(pDX, 107, nIndex);
    }
};

CDlgTemplateBuilder BuildExchangeTemplate()
{
    CDlgTemplateBuilder b("Exchange", 200, 120, WS_POPUP | WS_CAPTION);
    b.AddControl(101, "EDIT", "", WS_VISIBLE | WS_BORDER, 5, 5, 80, 12);
    b.AddControl(102, "EDIT", "", WS_VISIBLE | WS_BORDER, 5, 20, 80, 12);
    b.AddControl(103, "BUTTON", "Check", WS_VISIBLE | BS_AUTOCHECKBOX, 5, 35, 80, 10);
    b.AddControl(104, "BUTTON", "A", WS_VISIBLE | WS_GROUP | BS_AUTORADIOBUTTON, 5, 50, 30, 10);
    b.AddControl(0xFFFF, "STATIC", "not a button", WS_VISIBLE, 40, 50, 30, 10);
    b.AddControl(105, "BUTTON", "B", WS_VISIBLE | BS_AUTORADIOBUTTON, 75, 50, 30, 10);
    b.AddControl(106, "BUTTON", "C", WS_VISIBLE | BS_AUTORADIOBUTTON, 110, 50, 30, 10);
    b.AddControl(107, "COMBOBOX", "", WS_VISIBLE | WS_GROUP | CBS_DROPDOWNLIST, 5, 65, 80, 60);
    return b;
}

struct ExchangeFixture
{
    CDlgTemplateBuilder b = BuildExchangeTemplate();
    ExchangeDlg dlg;
    ExchangeFixture()
    {
        dlg.CreateIndirect(b.GetTemplate());
        g_hDialog = dlg.m_hWnd;
        for (const char* psz : {"x", "y", "z"})
            ::SendDlgItemMessageA(dlg.m_hWnd, 107, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(psz));
    }
    ~ExchangeFixture()
    {
        dlg.DestroyWindow();
        g_hDialog = nullptr;
    }
    std::string Text(int nId)
    {
        char buf[64] = {};
        ::GetDlgItemTextA(dlg.m_hWnd, nId, buf, sizeof buf);
        return buf;
    }
    // UpdateData(TRUE) with message boxes answered; the number of boxes.
    int SaveAnswering(BOOL& bResult)
    {
        g_nBoxes = 0;
        const UINT_PTR nTimer = ::SetTimer(nullptr, 0, 50, CloseBoxes);
        bResult = dlg.UpdateData(TRUE);
        ::KillTimer(nullptr, nTimer);
        return g_nBoxes;
    }
};

} // namespace

TEST(CDataExchange, LoadsAndSavesEveryKind)
{
    ExchangeFixture f;
    ASSERT_TRUE(f.dlg.UpdateData(FALSE));
    EXPECT_EQ(f.dlg.GetDlgItem(101)->m_hWnd, f.dlg.edit.m_hWnd);
    EXPECT_EQ("7", f.Text(101));
    EXPECT_EQ("abc", f.Text(102));
    EXPECT_EQ(BST_CHECKED, ::IsDlgButtonChecked(f.dlg.m_hWnd, 103));
    // The static between the radios does not count.
    EXPECT_EQ(BST_UNCHECKED, ::IsDlgButtonChecked(f.dlg.m_hWnd, 104));
    EXPECT_EQ(BST_CHECKED, ::IsDlgButtonChecked(f.dlg.m_hWnd, 105));
    EXPECT_EQ(2, int(::SendDlgItemMessageA(f.dlg.m_hWnd, 107, CB_GETCURSEL, 0, 0)));

    ::SetDlgItemTextA(f.dlg.m_hWnd, 101, " -3 ");
    ::SetDlgItemTextA(f.dlg.m_hWnd, 102, "typed");
    ::CheckDlgButton(f.dlg.m_hWnd, 103, BST_UNCHECKED);
    ::CheckRadioButton(f.dlg.m_hWnd, 104, 106, 106);
    ::SendDlgItemMessageA(f.dlg.m_hWnd, 107, CB_SETCURSEL, 0, 0);
    f.dlg.nNumber = 5;
    // -3 fails the range check: the number is read, then refused.
    BOOL bResult = TRUE;
    f.SaveAnswering(bResult);
    EXPECT_FALSE(bResult);
    EXPECT_EQ(-3, f.dlg.nNumber);

    ::SetDlgItemTextA(f.dlg.m_hWnd, 101, "12");
    ASSERT_TRUE(f.dlg.UpdateData(TRUE));
    EXPECT_EQ(12, f.dlg.nNumber);
    EXPECT_EQ(CString("typed"), f.dlg.strText);
    EXPECT_EQ(0, f.dlg.nCheck);
    EXPECT_EQ(2, f.dlg.nRadio);
    EXPECT_EQ(0, f.dlg.nIndex);
    // No radio checked reads -1.
    ::CheckDlgButton(f.dlg.m_hWnd, 106, BST_UNCHECKED);
    ASSERT_TRUE(f.dlg.UpdateData(TRUE));
    EXPECT_EQ(-1, f.dlg.nRadio);
}

TEST(CDataExchange, TextThatIsNoNumberFails)
{
    for (const char* psz : {"", "12a", "99999999999", "1 2"}) {
        ExchangeFixture f;
        ASSERT_TRUE(f.dlg.UpdateData(FALSE));
        ::SetDlgItemTextA(f.dlg.m_hWnd, 101, psz);
        BOOL bResult = TRUE;
        f.SaveAnswering(bResult);
        EXPECT_FALSE(bResult) << psz;
        // The member keeps its value.
        EXPECT_EQ(7, f.dlg.nNumber) << psz;
    }
}
