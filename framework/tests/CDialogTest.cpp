// Dialogs: modal runs ended by a posted command or a timer, OK applying the
// values, templates from the module's resources and from memory, dialog-init
// data, and a modeless dialog.
#include "framework/CDialog.h"

#include "framework/CDataExchange.h"
#include "resources/FrameworkRes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// A dialog template built in memory: a caption, then controls.
class TemplateBuilder
{
public:
    explicit TemplateBuilder(const char* caption, DWORD style = DS_MODALFRAME | WS_POPUP | WS_CAPTION | DS_SETFONT)
    {
        DLGTEMPLATE t = {};
        t.style = style;
        t.cx = 120;
        t.cy = 60;
        Add(&t, sizeof t);
        Word(0);  // menu
        Word(0);  // class
        Text(caption);
        if (style & DS_SETFONT) {
            Word(8);
            Text("MS Shell Dlg");
        }
    }
    void Control(WORD id, const char* cls, const char* text, DWORD style)
    {
        Align();
        DLGITEMTEMPLATE item = {};
        item.style = style | WS_CHILD | WS_VISIBLE;
        item.x = 5;
        item.y = static_cast<short>(5 + 15 * Count());
        item.cx = 80;
        item.cy = 12;
        item.id = id;
        Add(&item, sizeof item);
        Text(cls);
        Text(text);
        Word(0);  // no creation data
        ++reinterpret_cast<DLGTEMPLATE*>(m_bytes.data())->cdit;
    }
    LPCDLGTEMPLATE Get()
    {
        Align();
        return reinterpret_cast<LPCDLGTEMPLATE>(m_bytes.data());
    }

private:
    int Count() const { return reinterpret_cast<const DLGTEMPLATE*>(m_bytes.data())->cdit; }
    void Add(const void* p, size_t n)
    {
        const BYTE* b = static_cast<const BYTE*>(p);
        m_bytes.insert(m_bytes.end(), b, b + n);
    }
    void Word(WORD w) { Add(&w, sizeof w); }
    void Text(const char* s)
    {
        for (; *s; ++s)
            Word(static_cast<WORD>(static_cast<unsigned char>(*s)));
        Word(0);
    }
    void Align()
    {
        while (m_bytes.size() % 4)
            m_bytes.push_back(0);
    }
    std::vector<BYTE> m_bytes;
};

// Dialog-init records: control id, message, length, text.
std::vector<BYTE> InitData(std::initializer_list<std::pair<WORD, const char*>> items, WORD message)
{
    std::vector<BYTE> out;
    auto put = [&out](const void* p, size_t n) {
        out.insert(out.end(), static_cast<const BYTE*>(p), static_cast<const BYTE*>(p) + n);
    };
    for (const auto& [id, text] : items) {
        DWORD len = static_cast<DWORD>(std::strlen(text) + 1);
        put(&id, 2);
        put(&message, 2);
        put(&len, 4);
        put(text, len);
    }
    WORD end = 0;
    put(&end, 2);
    return out;
}

enum class Close { PostOk, PostCancel, TimerCancel, CloseMessage };

class TestDialog : public CDialog
{
public:
    using CDialog::CDialog;
    Close how = Close::PostOk;
    int saves = 0, loads = 0;
    bool sawDocName = false;
    std::vector<std::string> listItems;
    int listId = 0;

    BOOL OnInitDialog() override
    {
        BOOL r = CDialog::OnInitDialog();
        sawDocName = GetDlgItem(AFX_IDC_PRINT_DOCNAME) != nullptr;
        if (listId) {
            HWND list = ::GetDlgItem(m_hWnd, listId);
            int n = static_cast<int>(::SendMessageA(list, LB_GETCOUNT, 0, 0));
            for (int i = 0; i < n; ++i) {
                char buf[64] = {};
                ::SendMessageA(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(buf));
                listItems.push_back(buf);
            }
        }
        switch (how) {
        case Close::PostOk:
            PostMessage(WM_COMMAND, IDOK);
            break;
        case Close::PostCancel:
            PostMessage(WM_COMMAND, IDCANCEL);
            break;
        case Close::TimerCancel:
            SetTimer(1, 10);
            break;
        case Close::CloseMessage:
            PostMessage(WM_CLOSE);
            break;
        }
        return r;
    }
    void DoDataExchange(CDataExchange* pDX) override { ++(pDX->m_bSaveAndValidate ? saves : loads); }
    afx_msg void OnTimer(UINT_PTR id)
    {
        KillTimer(id);
        EndDialog(IDCANCEL);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(TestDialog, CDialog)
    ON_WM_TIMER()
END_MESSAGE_MAP()

} // namespace

TEST(CDialog, ModalRunsEndAndOkApplies)
{
    struct Case {
        Close how;
        INT_PTR result;
        int saves;
    } cases[] = {
        {Close::PostOk, IDOK, 1},
        {Close::PostCancel, IDCANCEL, 0},
        {Close::TimerCancel, IDCANCEL, 0},
        {Close::CloseMessage, IDCANCEL, 0},  // the close box means Cancel
    };
    for (const Case& c : cases) {
        TemplateBuilder tb("Modal");
        tb.Control(IDOK, "BUTTON", "OK", BS_DEFPUSHBUTTON);
        TestDialog dlg;
        dlg.how = c.how;
        ASSERT_TRUE(dlg.InitModalIndirect(tb.Get()));
        EXPECT_EQ(dlg.DoModal(), c.result) << static_cast<int>(c.how);
        EXPECT_EQ(dlg.saves, c.saves);
        EXPECT_EQ(dlg.loads, 1);  // OnInitDialog fills the controls
        EXPECT_EQ(dlg.m_hWnd, nullptr);
    }
}

TEST(CDialog, TemplatesFromResourcesAndInitData)
{
    TestDialog fromResource(AFX_IDD_PRINTDLG);
    EXPECT_EQ(fromResource.DoModal(), IDOK);
    EXPECT_TRUE(fromResource.sawDocName);

    TestDialog missing(29999u);
    EXPECT_EQ(missing.DoModal(), -1);

    TemplateBuilder tb("Init");
    tb.Control(50, "LISTBOX", "", LBS_STANDARD & ~LBS_SORT);
    std::vector<BYTE> init = InitData({{50, "first"}, {50, "second"}, {77, "no such control"}}, 0x0401);
    TestDialog dlg;
    dlg.listId = 50;
    ASSERT_TRUE(dlg.InitModalIndirect(tb.Get(), nullptr, init.data()));
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.listItems, (std::vector<std::string>{"first", "second"}));
}

TEST(CDialog, ModelessDialogHidesOnCancelAndIsDestroyedWithItsObject)
{
    HWND hwnd = nullptr;
    {
        TestDialog dlg;
        dlg.how = Close::PostCancel;
        ASSERT_TRUE(dlg.Create(AFX_IDD_PRINTDLG));
        hwnd = dlg.m_hWnd;
        EXPECT_TRUE(::IsWindowVisible(hwnd));
        DWORD start = ::GetTickCount();
        MSG msg;
        while (::IsWindowVisible(hwnd) && ::GetTickCount() - start < 2000) {
            while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
                if (!dlg.PreTranslateMessage(&msg)) {
                    ::TranslateMessage(&msg);
                    ::DispatchMessageA(&msg);
                }
            }
            ::Sleep(1);
        }
        EXPECT_FALSE(::IsWindowVisible(hwnd));
        EXPECT_TRUE(::IsWindow(hwnd));
        EXPECT_EQ(CWnd::FromHandlePermanent(hwnd), &dlg);
    }
    EXPECT_FALSE(::IsWindow(hwnd));
}
