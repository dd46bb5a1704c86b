// The default style dialog run modally and driven through its controls:
// opening on the result style, editing every field into the selected style,
// adding, renaming, deleting, OK and help; the pages' starting values and
// the sample's pixels.
#include "ui/dialogs/CFODefStyleDlg.h"

#include "framework/CDC.h"
#include "framework/CWinApp.h"
#include "render/CFOPVisualProxy.h"
#include "shapes/area/CFODiamondShape.h"
#include "shapes/lines/CFOLineShape.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// The answers to message boxes, and the prompts asked.
class DialogTestApp : public CWinApp
{
public:
    DialogTestApp() : CWinApp("DefStyleDlgTest") {}
    int nAnswer = IDYES;
    std::vector<std::string> prompts;
    int DoMessageBox(LPCTSTR lpszPrompt, UINT, UINT) override
    {
        prompts.push_back(lpszPrompt);
        return nAnswer;
    }
};

DialogTestApp& App()
{
    static DialogTestApp app;
    return app;
}

// Runs the script once the dialog is up; the script ends the dialog.
class ScriptedDlg : public CFODefStyleDlg
{
public:
    std::function<void(ScriptedDlg&)> script;

    BOOL OnInitDialog() override
    {
        const BOOL b = CFODefStyleDlg::OnInitDialog();
        PostMessage(kRun);
        return b;
    }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == kRun) {
            if (script)
                script(*this);
            // A script that forgot to end the dialog.
            if (IsOpen())
                EndDialog(IDABORT);
            return 0;
        }
        return CFODefStyleDlg::WindowProc(message, wParam, lParam);
    }

    // The notifications the controls send.
    void Command(CWnd* pTo, UINT nID, UINT nCode)
    {
        pTo->SendMessage(WM_COMMAND, MAKEWPARAM(nID, nCode), reinterpret_cast<LPARAM>(pTo->GetDlgItem(nID)->m_hWnd));
    }
    void PickColor(CWnd* pPage, FOPDropDownColorPickerButton& btn, COLORREF cr)
    {
        btn.SetColor(cr);
        Command(pPage, btn.GetDlgCtrlID(), FOP_PICKER_CHANGED);
    }
    void PickWidth(CWnd* pPage, FOPDropDownLineWidthButton& btn, int n)
    {
        btn.SetLineWidth(n);
        Command(pPage, btn.GetDlgCtrlID(), FOP_PICKER_CHANGED);
    }
    void PickArrow(CWnd* pPage, FOPDropDownArrowButton& btn, int n)
    {
        btn.SetArrow(n);
        Command(pPage, btn.GetDlgCtrlID(), FOP_PICKER_CHANGED);
    }
    void Check(CWnd* pPage, CButton& btn, bool bOn)
    {
        btn.SetCheck(bOn ? BST_CHECKED : BST_UNCHECKED);
        Command(pPage, btn.GetDlgCtrlID(), BN_CLICKED);
    }
    void SelectEntry(int n)
    {
        m_listStyle.SetCurSel(n);
        Command(this, IDC_FO_DEFSTYLE_LIST, LBN_SELCHANGE);
    }
    void Rename(const char* pszName)
    {
        m_editName.SetWindowText(pszName);
        Command(this, IDC_FO_DEFSTYLE_NAME, EN_KILLFOCUS);
    }
    void Ok() { SendMessage(WM_COMMAND, IDOK); }
    void Cancel() { SendMessage(WM_COMMAND, IDCANCEL); }
    // Not yet ended: the window stays until the modal loop returns.
    bool IsOpen() { return m_hWnd && ::IsWindow(m_hWnd) && ContinueModal(); }

    std::vector<std::string> Entries() const
    {
        std::vector<std::string> v;
        for (int i = 0; i < m_listStyle.GetCount(); i++) {
            CString s;
            m_listStyle.GetText(i, s);
            v.push_back(static_cast<LPCTSTR>(s));
        }
        return v;
    }
    std::string Selected() const
    {
        const int n = m_listStyle.GetCurSel();
        CString s;
        if (n >= 0)
            m_listStyle.GetText(n, s);
        return static_cast<LPCTSTR>(s);
    }

private:
    static const UINT kRun = WM_APP + 17;
};

// The library-wide set replaced by named styles for one test and given back
// afterwards.
class CFODefStyleDlgTest : public ::testing::Test
{
protected:
    std::vector<CFOPShapeDefaultStyle> saved;
    CFOPShapeDefaultStyle savedTemp;

    void SetUp() override
    {
        App();
        App().nAnswer = IDYES;
        App().prompts.clear();
        CFOPShapeDefaultStyleList* pList = gfxDefStyleData.GetDefStyleList();
        for (POSITION pos = pList->GetHeadPosition(); pos;)
            saved.push_back(*pList->GetNext(pos));
        savedTemp = gfxDefStyleData.GetTempDefStyle();
        gfxDefStyleData.ClearAllDefStyle();
    }
    void TearDown() override
    {
        gfxDefStyleData.ClearAllDefStyle();
        for (const CFOPShapeDefaultStyle& s : saved)
            if (CFOPShapeDefaultStyle* p = gfxDefStyleData.AddNewDefStyle(s.GetItemCaption()))
                *p = s;
        gfxDefStyleData.GetTempDefStyle() = savedTemp;
    }

    CFOPShapeDefaultStyle* AddStyle(const char* pszName, COLORREF crLine = 0x102030)
    {
        CFOPShapeDefaultStyle* p = gfxDefStyleData.AddNewDefStyle(pszName);
        p->SetLineColor(crLine);
        return p;
    }
    static std::vector<std::string> SetNames()
    {
        std::vector<std::string> v;
        CFOPShapeDefaultStyleList* pList = gfxDefStyleData.GetDefStyleList();
        for (POSITION pos = pList->GetHeadPosition(); pos;)
            v.push_back(static_cast<LPCTSTR>(pList->GetNext(pos)->GetItemCaption()));
        return v;
    }

    INT_PTR Run(ScriptedDlg& dlg, std::function<void(ScriptedDlg&)> script)
    {
        dlg.script = std::move(script);
        return dlg.DoModal();
    }
};

typedef std::vector<std::string> Names;

} // namespace

TEST_F(CFODefStyleDlgTest, PagesStartWithTheirValues)
{
    CFODefStyleDlg dlg;
    EXPECT_EQ(dlg.m_crCanvas, RGB(255, 255, 255));
    EXPECT_FALSE(dlg.m_bModify);
    const CFODefStyleCloseDlg& g = *dlg.GetClosePage();
    EXPECT_EQ(g.m_crText, 0u);
    EXPECT_EQ(g.m_crLine, 0x0099FFu);
    EXPECT_EQ(g.m_nLineWidth, 3);
    EXPECT_EQ(g.m_crFill1, 0xA0CEFFu);
    EXPECT_EQ(g.m_crFill2, 0u);
    EXPECT_EQ(g.m_crShadow, ::GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(g.m_nBrushType, 1);
    EXPECT_TRUE(g.m_bShadow);
    EXPECT_FALSE(g.m_bBold);
    EXPECT_FALSE(g.m_bItalic);
    const CFODefStyleLineDlg& l = *dlg.GetLinePage();
    EXPECT_EQ(l.m_nStartArrow, 1);
    EXPECT_EQ(l.m_nEndArrow, 1);
    EXPECT_EQ(l.m_crLine, 0x0099FFu);
    EXPECT_EQ(l.m_nLineWidth, 3);
}

TEST_F(CFODefStyleDlgTest, OpensOnTheResultStyleWithBothPages)
{
    AddStyle("Alpha", 0x000011);
    AddStyle("Beta", 0x000022)->SetPointSize(14);
    AddStyle("Gamma", 0x000033);
    ScriptedDlg dlg;
    dlg.m_ResultStyle.SetItemCaption("Bet");
    Names entries;
    std::string selected, general, line;
    CString name;
    COLORREF crLine = 0;
    int nSizes = 0, nPages = 0;
    CString strSize;
    bool bPagesOnTab = false, bEndOption = false;
    EXPECT_EQ(IDCANCEL, Run(dlg, [&](ScriptedDlg& d) {
                  entries = d.Entries();
                  selected = d.Selected();
                  d.m_editName.GetWindowText(name);
                  crLine = d.GetClosePage()->m_btnLineColor.GetColor();
                  nSizes = d.GetClosePage()->m_wndFontSize.GetCount();
                  d.GetClosePage()->m_wndFontSize.GetWindowText(strSize);
                  CFOTabCtrl* pTab = d.GetTabCtrl();
                  nPages = pTab->GetPageCount();
                  TCITEMA item = {};
                  char buf[64] = {};
                  item.mask = TCIF_TEXT;
                  item.pszText = buf;
                  item.cchTextMax = sizeof buf;
                  pTab->GetTabWnd()->GetItem(0, &item);
                  general = buf;
                  pTab->GetTabWnd()->GetItem(1, &item);
                  line = buf;
                  bPagesOnTab = ::GetParent(d.GetClosePage()->m_hWnd) == pTab->m_hWnd &&
                                pTab->GetActivePageIndex() == 0 && d.GetClosePage()->IsWindowVisible() &&
                                !d.GetLinePage()->IsWindowVisible();
                  bEndOption = d.GetLinePage()->m_btnEndArrow.GetDrawPanel()->m_nDrawOption == 1 &&
                               d.GetLinePage()->m_btnStartArrow.GetDrawPanel()->m_nDrawOption == 0;
                  d.Cancel();
              }));
    EXPECT_EQ(entries, (Names{"Alpha", "Beta", "Gamma"}));
    EXPECT_EQ(selected, "Beta") << "the entry that begins with the result's caption";
    EXPECT_EQ(std::string(name), "Beta");
    EXPECT_EQ(crLine, 0x000022u);
    EXPECT_EQ(nSizes, 25);
    EXPECT_EQ(std::string(strSize), "14");
    EXPECT_EQ(nPages, 2);
    EXPECT_EQ(general, "General");
    EXPECT_EQ(line, "Line and Connector");
    EXPECT_TRUE(bPagesOnTab);
    EXPECT_TRUE(bEndOption);
    EXPECT_EQ(SetNames(), (Names{"Alpha", "Beta", "Gamma"}));
}

TEST_F(CFODefStyleDlgTest, NoMatchingCaptionSelectsTheFirstAndOkGivesIt)
{
    AddStyle("Alpha", 0x000011);
    AddStyle("Beta", 0x000022);
    ScriptedDlg dlg;
    dlg.m_ResultStyle.SetItemCaption("Nothing like it");
    std::string selected;
    EXPECT_EQ(IDOK, Run(dlg, [&](ScriptedDlg& d) {
                  selected = d.Selected();
                  d.Ok();
              }));
    EXPECT_EQ(selected, "Alpha");
    EXPECT_EQ(std::string(dlg.GetResultStyle().GetItemCaption()), "Alpha");
    EXPECT_EQ(dlg.GetResultStyle().GetLineColor(), 0x000011u);
}

TEST_F(CFODefStyleDlgTest, EveryFieldGoesIntoTheSelectedStyle)
{
    struct Case
    {
        const char* pszName;
        std::function<void(ScriptedDlg&)> edit;
        std::function<bool(const CFOPShapeDefaultStyle&)> holds;
    } cases[] = {
        {"text colour",
         [](ScriptedDlg& d) { d.PickColor(d.GetClosePage(), d.GetClosePage()->m_btnTextColor, 0x0000A1); },
         [](const CFOPShapeDefaultStyle& s) { return s.m_crFontColor == 0x0000A1; }},
        {"line colour",
         [](ScriptedDlg& d) { d.PickColor(d.GetClosePage(), d.GetClosePage()->m_btnLineColor, 0x0000A2); },
         [](const CFOPShapeDefaultStyle& s) { return s.m_crLineColor == 0x0000A2; }},
        {"line width", [](ScriptedDlg& d) { d.PickWidth(d.GetClosePage(), d.GetClosePage()->m_btnLineWidth, 7); },
         [](const CFOPShapeDefaultStyle& s) { return s.m_nLineWidth == 7; }},
        {"fill colour 1",
         [](ScriptedDlg& d) { d.PickColor(d.GetClosePage(), d.GetClosePage()->m_btnFillColor1, 0x0000A3); },
         [](const CFOPShapeDefaultStyle& s) { return s.m_crFillColor == 0x0000A3; }},
        {"fill colour 2",
         [](ScriptedDlg& d) { d.PickColor(d.GetClosePage(), d.GetClosePage()->m_btnFillColor2, 0x0000A4); },
         [](const CFOPShapeDefaultStyle& s) { return s.m_crPatternColor == 0x0000A4; }},
        {"shadow colour",
         [](ScriptedDlg& d) { d.PickColor(d.GetClosePage(), d.GetClosePage()->m_btnShadowColor, 0x0000A5); },
         [](const CFOPShapeDefaultStyle& s) { return s.m_crShadowColor == 0x0000A5; }},
        {"shadow on", [](ScriptedDlg& d) { d.Check(d.GetClosePage(), d.GetClosePage()->m_btnShadow, true); },
         [](const CFOPShapeDefaultStyle& s) { return s.m_bShadow; }},
        {"italic", [](ScriptedDlg& d) { d.Check(d.GetClosePage(), d.GetClosePage()->m_btnItalic, true); },
         [](const CFOPShapeDefaultStyle& s) { return s.m_bItalic; }},
        {"bold", [](ScriptedDlg& d) { d.Check(d.GetClosePage(), d.GetClosePage()->m_btnBold, true); },
         [](const CFOPShapeDefaultStyle& s) { return s.m_nWeight == 700; }},
        {"bold off after 600", [](ScriptedDlg& d) { d.Check(d.GetClosePage(), d.GetClosePage()->m_btnBold, false); },
         [](const CFOPShapeDefaultStyle& s) { return s.m_nWeight == 400; }},
        {"brush type typed", [](ScriptedDlg& d) { d.GetClosePage()->m_editBrushType.SetWindowText("7"); },
         [](const CFOPShapeDefaultStyle& s) { return s.m_nBrushType == 7; }},
        {"size chosen from the list",
         [](ScriptedDlg& d) {
             CComboBox& c = d.GetClosePage()->m_wndFontSize;
             c.SetCurSel(c.FindStringExact(-1, "36"));
             d.Command(d.GetClosePage(), IDC_FO_DEFSTYLE_FONTSIZE, CBN_SELCHANGE);
         },
         [](const CFOPShapeDefaultStyle& s) { return s.m_nPointSize == 36; }},
        {"face name chosen",
         [](ScriptedDlg& d) {
             CComboBox& c = d.GetClosePage()->m_wndFontName;
             c.SetCurSel(c.GetCount() - 1);
             d.Command(d.GetClosePage(), IDC_FO_DEFSTYLE_FONTNAME, CBN_SELCHANGE);
         },
         [](const CFOPShapeDefaultStyle& s) { return s.m_strFaceName != "Face before"; }},
        {"line-shape colour",
         [](ScriptedDlg& d) { d.PickColor(d.GetLinePage(), d.GetLinePage()->m_btnLineColor, 0x0000A6); },
         [](const CFOPShapeDefaultStyle& s) { return s.m_crLineShapeColor == 0x0000A6 && s.m_crLineColor == 0x102030; }},
        {"line-shape width", [](ScriptedDlg& d) { d.PickWidth(d.GetLinePage(), d.GetLinePage()->m_btnLineWidth, 9); },
         [](const CFOPShapeDefaultStyle& s) { return s.m_nLineShapeWidth == 9 && s.m_nLineWidth != 9; }},
        {"start arrow", [](ScriptedDlg& d) { d.PickArrow(d.GetLinePage(), d.GetLinePage()->m_btnStartArrow, 4); },
         [](const CFOPShapeDefaultStyle& s) { return s.m_nStartArrow == 4; }},
        {"end arrow", [](ScriptedDlg& d) { d.PickArrow(d.GetLinePage(), d.GetLinePage()->m_btnEndArrow, 6); },
         [](const CFOPShapeDefaultStyle& s) { return s.m_nEndArrow == 6; }},
        {"canvas colour", [](ScriptedDlg& d) { d.PickColor(&d, d.m_btnCanvas, 0x0000A7); },
         [](const CFOPShapeDefaultStyle& s) { return s.m_crCanvasColor == 0x0000A7; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        gfxDefStyleData.ClearAllDefStyle();
        CFOPShapeDefaultStyle* pFirst = AddStyle("First");
        CFOPShapeDefaultStyle* pSecond = AddStyle("Second");
        pSecond->SetWeight(600);
        pSecond->SetFaceName("Face before");
        const CFOPShapeDefaultStyle firstBefore(*pFirst);
        const CFOPShapeDefaultStyle secondBefore(*pSecond);
        ScriptedDlg dlg;
        dlg.m_ResultStyle.SetItemCaption("Second");
        bool bTempFollows = false;
        EXPECT_EQ(IDOK, Run(dlg, [&](ScriptedDlg& d) {
                      c.edit(d);
                      bTempFollows = gfxDefStyleData.GetTempDefStyle() == *pSecond;
                      d.Ok();
                  }));
        EXPECT_TRUE(c.holds(*pSecond));
        EXPECT_NE(*pSecond, secondBefore);
        EXPECT_EQ(*pFirst, firstBefore) << "only the selected style changes";
        EXPECT_TRUE(bTempFollows) << "the temporary style is a copy of the edited one";
        EXPECT_EQ(dlg.GetResultStyle(), *pSecond);
    }
}

TEST_F(CFODefStyleDlgTest, EditsThatChangeNothing)
{
    CFOPShapeDefaultStyle* pStyle = AddStyle("Only");
    pStyle->SetPointSize(12);
    pStyle->SetBrushType(3);
    const CFOPShapeDefaultStyle before(*pStyle);
    ScriptedDlg dlg;
    EXPECT_EQ(IDCANCEL, Run(dlg, [&](ScriptedDlg& d) {
                  CFODefStyleCloseDlg* g = d.GetClosePage();
                  // A size typed without choosing an entry.
                  g->m_wndFontSize.SetWindowText("20");
                  d.Command(g, IDC_FO_DEFSTYLE_FONTSIZE, CBN_EDITCHANGE);
                  // An empty brush type, and one out of range.
                  g->m_editBrushType.SetWindowText("");
                  g->m_editBrushType.SetWindowText("150");
                  // The same start arrow once more.
                  d.PickArrow(d.GetLinePage(), d.GetLinePage()->m_btnStartArrow, before.m_nStartArrow);
                  d.Cancel();
              }));
    EXPECT_EQ(*pStyle, before);
}

TEST_F(CFODefStyleDlgTest, EditsWithoutASelectedStyleDoNothing)
{
    CFOPShapeDefaultStyle* pStyle = AddStyle("Only");
    const CFOPShapeDefaultStyle before(*pStyle);
    ScriptedDlg dlg;
    bool bStayed = false;
    EXPECT_EQ(IDCANCEL, Run(dlg, [&](ScriptedDlg& d) {
                  d.SelectEntry(-1);
                  d.PickColor(d.GetClosePage(), d.GetClosePage()->m_btnLineColor, 0x0000B1);
                  d.PickArrow(d.GetLinePage(), d.GetLinePage()->m_btnEndArrow, 9);
                  d.PickColor(&d, d.m_btnCanvas, 0x0000B2);
                  // OK with no selection and an empty name stays open.
                  d.m_editName.SetWindowText("");
                  d.Ok();
                  bStayed = d.IsOpen();
                  d.Cancel();
              }));
    EXPECT_EQ(*pStyle, before);
    EXPECT_TRUE(bStayed);
}

TEST_F(CFODefStyleDlgTest, AddingNumbersNewStylesPastUsedNames)
{
    struct Case
    {
        std::vector<const char*> existing;
        Names added;
    } cases[] = {
        {{"Plain"}, {"New Style1", "New Style2", "New Style3"}},
        {{"Plain", "  new STYLE2 "}, {"New Style1", "New Style3", "New Style4"}},
    };
    for (const Case& c : cases) {
        gfxDefStyleData.ClearAllDefStyle();
        for (const char* p : c.existing)
            AddStyle(p);
        ScriptedDlg dlg;
        std::string selected;
        EXPECT_EQ(IDOK, Run(dlg, [&](ScriptedDlg& d) {
                      // The new styles take the controls' values.
                      d.PickColor(d.GetLinePage(), d.GetLinePage()->m_btnLineColor, 0x0000C1);
                      for (int i = 0; i < 3; i++)
                          d.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_FO_DEFSTYLE_ADD, BN_CLICKED));
                      selected = d.Selected();
                      d.Ok();
                  }));
        Names expect;
        for (const char* p : c.existing)
            expect.push_back(p);
        expect.insert(expect.end(), c.added.begin(), c.added.end());
        EXPECT_EQ(SetNames(), expect);
        EXPECT_EQ(selected, c.added.back());
        EXPECT_EQ(std::string(dlg.GetResultStyle().GetItemCaption()), c.added.back());
        EXPECT_EQ(dlg.GetResultStyle().m_crLineShapeColor, 0x0000C1u);
        EXPECT_EQ(dlg.m_arNames.GetSize(), INT_PTR(expect.size()));
    }
}

TEST_F(CFODefStyleDlgTest, RenamingOnLeavingTheNameEdit)
{
    struct Case
    {
        const char* pszText;
        Names names;
        std::string selected;
    } cases[] = {
        {"Renamed", {"Alpha", "Renamed", "Gamma"}, "Renamed"},
        {"  gamma ", {"Alpha", "Beta", "Gamma"}, "Beta"},
        {"   ", {"Alpha", "Beta", "Gamma"}, "Beta"},
        {"Alphabet", {"Alpha", "Alphabet", "Gamma"}, "Alphabet"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszText);
        gfxDefStyleData.ClearAllDefStyle();
        AddStyle("Alpha");
        CFOPShapeDefaultStyle* pBeta = AddStyle("Beta", 0x000022);
        AddStyle("Gamma");
        ScriptedDlg dlg;
        dlg.m_ResultStyle.SetItemCaption("Beta");
        std::string selected;
        Names entries;
        EXPECT_EQ(IDCANCEL, Run(dlg, [&](ScriptedDlg& d) {
                      d.Rename(c.pszText);
                      selected = d.Selected();
                      entries = d.Entries();
                      d.Cancel();
                  }));
        EXPECT_EQ(SetNames(), c.names);
        EXPECT_EQ(entries, c.names);
        EXPECT_EQ(selected, c.selected);
        EXPECT_EQ(pBeta->GetLineColor(), 0x000022u);
    }
}

TEST_F(CFODefStyleDlgTest, DeletingSelectsTheEntryBefore)
{
    struct Case
    {
        int nSelect;
        int nAnswer;
        Names names;
        std::string selected;
    } cases[] = {
        {1, IDYES, {"Alpha", "Gamma"}, "Alpha"},
        {2, IDYES, {"Alpha", "Beta"}, "Beta"},
        {0, IDYES, {"Beta", "Gamma"}, "Beta"},
        {1, IDNO, {"Alpha", "Beta", "Gamma"}, "Beta"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nSelect);
        gfxDefStyleData.ClearAllDefStyle();
        AddStyle("Alpha");
        AddStyle("Beta");
        AddStyle("Gamma");
        App().nAnswer = c.nAnswer;
        App().prompts.clear();
        ScriptedDlg dlg;
        std::string selected, name;
        EXPECT_EQ(IDCANCEL, Run(dlg, [&](ScriptedDlg& d) {
                      d.SelectEntry(c.nSelect);
                      d.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_FO_DEFSTYLE_DELETE, BN_CLICKED));
                      selected = d.Selected();
                      CString s;
                      d.m_editName.GetWindowText(s);
                      name = s;
                      d.Cancel();
                  }));
        EXPECT_EQ(App().prompts, (Names{"Do you really need to delete this shape?"}));
        EXPECT_EQ(SetNames(), c.names);
        EXPECT_EQ(selected, c.selected);
        EXPECT_EQ(name, c.selected);
    }
}

TEST_F(CFODefStyleDlgTest, DeletingTheOnlyStyleLeavesNothingSelected)
{
    AddStyle("Only");
    ScriptedDlg dlg;
    int nCount = -1, nSel = 0;
    bool bStayed = false;
    EXPECT_EQ(IDCANCEL, Run(dlg, [&](ScriptedDlg& d) {
                  d.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_FO_DEFSTYLE_DELETE, BN_CLICKED));
                  nCount = d.m_listStyle.GetCount();
                  nSel = d.m_listStyle.GetCurSel();
                  // Deleting again asks nothing.
                  d.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_FO_DEFSTYLE_DELETE, BN_CLICKED));
                  d.m_editName.SetWindowText("");
                  d.Ok();
                  bStayed = d.IsOpen();
                  d.Cancel();
              }));
    EXPECT_EQ(nCount, 0);
    EXPECT_EQ(nSel, LB_ERR);
    EXPECT_TRUE(bStayed);
    EXPECT_TRUE(SetNames().empty());
    EXPECT_EQ(App().prompts.size(), 1u);
}

TEST_F(CFODefStyleDlgTest, OkWithANewNameAddsThatStyle)
{
    AddStyle("Alpha");
    struct Case
    {
        const char* pszText;
        Names names;
        std::string result;
    } cases[] = {
        {"Fresh", {"Alpha", "Fresh"}, "Fresh"},
        {"ALPHA", {"Alpha"}, "Alpha"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszText);
        gfxDefStyleData.ClearAllDefStyle();
        AddStyle("Alpha");
        ScriptedDlg dlg;
        EXPECT_EQ(IDOK, Run(dlg, [&](ScriptedDlg& d) {
                      d.m_editName.SetWindowText(c.pszText);
                      d.Ok();
                  }));
        EXPECT_EQ(SetNames(), c.names);
        EXPECT_EQ(std::string(dlg.GetResultStyle().GetItemCaption()), c.result);
    }
}

TEST_F(CFODefStyleDlgTest, DoubleClickActsAsOk)
{
    AddStyle("Alpha");
    AddStyle("Beta", 0x000022);
    ScriptedDlg dlg;
    EXPECT_EQ(IDOK, Run(dlg, [&](ScriptedDlg& d) {
                  d.SelectEntry(1);
                  d.Command(&d, IDC_FO_DEFSTYLE_LIST, LBN_DBLCLK);
              }));
    EXPECT_EQ(std::string(dlg.GetResultStyle().GetItemCaption()), "Beta");
    EXPECT_EQ(dlg.GetResultStyle().GetLineColor(), 0x000022u);
}

namespace {

// Records the help ids asked for.
class HelpProxy : public CFOPVisualProxy
{
    DECLARE_DYNCREATE(HelpProxy)

public:
    static std::vector<UINT> ids;
    void DoExeBtnHelp(UINT nID) override { ids.push_back(nID); }
};
std::vector<UINT> HelpProxy::ids;
IMPLEMENT_DYNCREATE(HelpProxy, CFOPVisualProxy)

} // namespace

TEST_F(CFODefStyleDlgTest, HelpGoesToTheRenderer)
{
    AddStyle("Alpha");
    ASSERT_TRUE(CFOPVisualProxy::ChangeVisualProxy(RUNTIME_CLASS(HelpProxy)));
    HelpProxy::ids.clear();
    ScriptedDlg dlg;
    Run(dlg, [&](ScriptedDlg& d) {
        d.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_FO_DEFSTYLE_HELP, BN_CLICKED));
        d.Cancel();
    });
    CFOPVisualProxy::ChangeVisualProxy(RUNTIME_CLASS(CFOPVisualProxy));
    EXPECT_EQ(HelpProxy::ids, (std::vector<UINT>{29308}));
}

namespace {

// A top-down 32-bit image to paint the sample in.
class Dib
{
public:
    Dib(int cx, int cy) : m_cx(cx)
    {
        BITMAPINFO bi = {};
        bi.bmiHeader.biSize = sizeof bi.bmiHeader;
        bi.bmiHeader.biWidth = cx;
        bi.bmiHeader.biHeight = -cy;
        bi.bmiHeader.biPlanes = 1;
        bi.bmiHeader.biBitCount = 32;
        bi.bmiHeader.biCompression = BI_RGB;
        void* bits = nullptr;
        m_hBitmap = ::CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
        m_pBits = static_cast<DWORD*>(bits);
        m_dc.Attach(::CreateCompatibleDC(nullptr));
        m_hOld = ::SelectObject(m_dc.m_hDC, m_hBitmap);
    }
    ~Dib()
    {
        ::SelectObject(m_dc.m_hDC, m_hOld);
        ::DeleteDC(m_dc.Detach());
        ::DeleteObject(m_hBitmap);
    }
    CDC* DC() { return &m_dc; }
    COLORREF Pixel(int x, int y) const
    {
        ::GdiFlush();
        const DWORD p = m_pBits[y * m_cx + x];
        return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
    }

private:
    int m_cx;
    HBITMAP m_hBitmap = nullptr;
    HGDIOBJ m_hOld = nullptr;
    DWORD* m_pBits = nullptr;
    CDC m_dc;
};

} // namespace

TEST_F(CFODefStyleDlgTest, SampleShowsTheEditedStyle)
{
    CFOPShapeDefaultStyle* pStyle = AddStyle("Only");
    pStyle->SetBrushType(1);
    pStyle->SetBkColor(RGB(200, 0, 0));
    pStyle->m_crLineShapeColor = RGB(0, 0, 200);
    pStyle->m_nLineShapeWidth = 3;
    pStyle->SetShadow(FALSE);
    ScriptedDlg dlg;
    // The sample opens with the result style.
    dlg.m_ResultStyle = *pStyle;
    COLORREF crBefore = 0, crAfter = 0, crLine = 0, crCorner = 0, crFrame = 0;
    COLORREF crDiamondFill = 0;
    int nLineWidth = 0;
    Run(dlg, [&](ScriptedDlg& d) {
        CFOPDefStyleSample* s = d.GetSample();
        CRect rc;
        s->GetClientRect(&rc);
        {
            Dib dib(rc.Width(), rc.Height());
            s->DrawSample(dib.DC(), rc);
            crBefore = dib.Pixel(rc.Width() / 2, (rc.Height() - 25) / 2 + 5);
            crLine = dib.Pixel(rc.Width() / 2, rc.Height() - 15);
            crCorner = dib.Pixel(3, 3);
            crFrame = dib.Pixel(0, 0);
        }
        d.PickColor(d.GetClosePage(), d.GetClosePage()->m_btnFillColor1, RGB(0, 160, 0));
        crDiamondFill = s->GetDiamond()->GetBkColor();
        nLineWidth = s->GetLine()->GetLineWidth();
        {
            Dib dib(rc.Width(), rc.Height());
            s->DrawSample(dib.DC(), rc);
            crAfter = dib.Pixel(rc.Width() / 2, (rc.Height() - 25) / 2 + 5);
        }
        // The window paints without a fault.
        s->Invalidate();
        s->UpdateWindow();
        d.Cancel();
    });
    EXPECT_EQ(crBefore, RGB(200, 0, 0));
    EXPECT_EQ(crAfter, RGB(0, 160, 0));
    EXPECT_EQ(crDiamondFill, RGB(0, 160, 0));
    EXPECT_EQ(crLine, RGB(0, 0, 200));
    EXPECT_EQ(nLineWidth, 3);
    EXPECT_EQ(crCorner, RGB(255, 255, 255));
    EXPECT_EQ(crFrame, RGB(0, 0, 0));
}
