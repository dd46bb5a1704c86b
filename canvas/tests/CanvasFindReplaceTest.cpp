// Find and replace over shape captions: plain and regular-expression
// matching, find next with its wrap, mark all, replace and replace all as
// undoable changes, the errors of an invalid pattern, and a canvas that
// does not allow scripting components.
#include <gtest/gtest.h>

#include "CanvasTestSupport.h"
#include "framework/CWinApp.h"
#include "model/tests/ModelLinkFixtures.h"
#include "ui/dialogs/CFOPFindReplaceDlg.h"

#include <set>
#include <string>
#include <vector>

namespace {

const int kCaption = 1001;

class MessageApp : public CWinApp
{
public:
    MessageApp() : CWinApp("CanvasFindReplace") {}
    std::vector<CString> shown;
    std::vector<UINT> types;
    int DoMessageBox(LPCTSTR lpszPrompt, UINT nType, UINT) override
    {
        shown.push_back(lpszPrompt);
        types.push_back(nType);
        return IDOK;
    }
};

struct FindFixture
{
    MessageApp app;
    PagedModel model;
    RecordingCanvas c;
    CFOPFindRepData* data;
    std::vector<CFODrawShape*> shapes;
    explicit FindFixture(std::initializer_list<const char*> captions)
    {
        EXPECT_TRUE(AfxOleInit());
        c.SetCurrentModel(&model);
        long x = 0;
        for (const char* s : captions) {
            CFODrawShape* p = AddCanvasRect(model, x, 0, x + 40, 40);
            p->SetObjectCaption(s);
            shapes.push_back(p);
            x += 50;
        }
        // The record is the process's: every test starts from known options.
        data = c.GetFindDlgData();
        data->FindString.Empty();
        data->ReplaceString.Empty();
        data->MatchCase = FALSE;
        data->MatchFull = FALSE;
        data->UseRegExp = FALSE;
        data->SearchDown = TRUE;
        data->FindOnly = TRUE;
        data->FindPropID = kCaption;
    }
    ~FindFixture() { c.RemoveAllFromSelection(FALSE, FALSE, FALSE); }
    std::set<int> Selected()
    {
        std::set<int> s;
        for (POSITION pos = c.GetSelectShapes()->GetHeadPosition(); pos;)
            s.insert(int(model.GetShapes()->FindIndex(c.GetSelectShapes()->GetNext(pos))));
        return s;
    }
    std::vector<std::string> Captions()
    {
        std::vector<std::string> v;
        for (CFODrawShape* p : shapes)
            v.push_back(static_cast<LPCSTR>(p->GetObjectCaption()));
        return v;
    }
};

} // namespace

TEST(CanvasFindReplace, PlainMatchingAnywhereWithCaseAndWholeWord)
{
    struct Case
    {
        const char* text;
        const char* find;
        int matchCase, matchFull;
        BOOL expected;
    } cases[] = {
        {"Hello world", "world", 0, 0, TRUE}, {"Hello world", "WORLD", 0, 0, TRUE},
        {"Hello world", "WORLD", 1, 0, FALSE}, {"Hello world", "lo w", 1, 0, TRUE},
        {"Hello world", "xyz", 0, 0, FALSE},   {"abc", "abcd", 0, 0, FALSE},
        // Whole word: the text must end with the find string, compared
        // exactly at the end.
        {"Hello world", "world", 0, 1, TRUE},  {"Hello world", "lo", 0, 1, FALSE},
        {"world", "world", 0, 1, TRUE},        {"World", "world", 0, 1, FALSE},
        {"", "a", 0, 0, FALSE},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.text) + " / " + k.find);
        EXPECT_EQ(k.expected,
                  CFOPCanvasCore::MatchTextAnywhere(k.text, nullptr, k.find, k.matchCase, k.matchFull, FALSE));
    }
}

TEST(CanvasFindReplace, MarkAllSelectsEveryMatchingShape)
{
    struct Case
    {
        const char* find;
        int matchCase, matchFull, regExp;
        std::set<int> selected;
    } cases[] = {
        {"alpha", 0, 0, 0, {0, 2, 4}},
        {"ALPHA", 1, 0, 0, {}},
        {"Beta", 1, 0, 0, {1}},
        {"alpha", 0, 1, 0, {0, 4}},
        // An anchored pattern holds for the whole text, not for its tails.
        {"^al", 0, 0, 1, {0, 2}},
        {"a\\.x$", 0, 0, 1, {3}},
        {"B.T", 0, 0, 1, {1, 2}},
        {"B.T", 1, 0, 1, {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.find);
        FindFixture f({"alpha", "Beta", "alphabet", "gamma.x", "xalpha"});
        f.data->FindString = k.find;
        f.data->MatchCase = k.matchCase;
        f.data->MatchFull = k.matchFull;
        f.data->UseRegExp = k.regExp;
        EXPECT_EQ(k.selected.empty() ? 0 : 1, f.c.OnFindAll(f.data));
        EXPECT_EQ(k.selected, f.Selected());
        if (k.selected.empty()) {
            ASSERT_EQ(1u, f.app.shown.size());
            EXPECT_NE(-1, CString(f.app.shown[0]).Find(k.find)) << "names the string";
        } else
            EXPECT_TRUE(f.app.shown.empty());
    }
}

TEST(CanvasFindReplace, FindNextWalksDownReportsTheEndOnceAndWraps)
{
    FindFixture f({"one", "two", "one more", "three"});
    f.data->FindString = "one";
    f.data->FindOnly = TRUE;
    f.c.FindPosition = 0;
    f.c.OnFindNext(f.data);
    EXPECT_EQ(std::set<int>{0}, f.Selected());
    f.c.OnFindNext(f.data);
    EXPECT_EQ(std::set<int>{2}, f.Selected());
    EXPECT_TRUE(f.app.shown.empty());
    f.c.OnFindNext(f.data);
    ASSERT_EQ(1u, f.app.shown.size());
    EXPECT_STREQ("Finished searching for 'one'.", f.app.shown[0]);
    EXPECT_EQ(std::set<int>{2}, f.Selected()) << "a failed find keeps the selection";
    EXPECT_EQ(0, f.c.FindPosition);
    f.c.OnFindNext(f.data);
    EXPECT_EQ(std::set<int>{0}, f.Selected());

    // Upward from the last shape.
    f.data->SearchDown = FALSE;
    f.c.FindPosition = 3;
    f.c.OnFindNext(f.data);
    EXPECT_EQ(std::set<int>{2}, f.Selected());
    EXPECT_EQ(1, f.c.FindPosition);

    // The replace dialog's wording of the failure.
    f.data->FindOnly = FALSE;
    f.data->SearchDown = TRUE;
    f.data->FindString = "absent";
    f.c.OnFindNext(f.data);
    ASSERT_EQ(2u, f.app.shown.size());
    EXPECT_STREQ("Cannot find the string 'absent'.", f.app.shown[1]);
}

TEST(CanvasFindReplace, FindNextWithoutTheDialogTakesTheSelectedText)
{
    FindFixture f({"red", "blue", "red"});
    f.c.AddToSelection(f.shapes[0]);
    f.c.FindPosition = 1;
    f.c.FindNext();
    EXPECT_STREQ("red", f.data->FindString);
    EXPECT_EQ(std::set<int>{2}, f.Selected());
    EXPECT_EQ(2, f.c.GetFocusIndex());
    f.c.RemoveAllFromSelection(FALSE, FALSE, FALSE);
    EXPECT_EQ(-1, f.c.GetFocusIndex());
    EXPECT_EQ(-1, f.c.FindTextA(0, nullptr, "", kCaption, 1, 1, 0, 0, 0)) << "an empty text finds nothing";
}

TEST(CanvasFindReplace, AMatchInsideAGroupSelectsTheTopLevelShape)
{
    FindFixture f({"plain"});
    CFODrawPortsShape* c1 = NewPortsNode(CRect(0, 100, 40, 140));
    CFODrawPortsShape* c2 = NewPortsNode(CRect(50, 100, 90, 140));
    c1->SetObjectCaption("inner needle");
    c2->SetObjectCaption("other");
    CFOCompositeShape* pComp = NewCompositeOf({c1, c2}, CRect(0, 100, 90, 140));
    PutShapes(f.model, {pComp});
    f.data->FindString = "needle";
    CFOCanvasShapeList found;
    EXPECT_EQ(1, f.c.FindTextA(0, &found, "needle", kCaption, 1, 1, 0, 0, 0));
    ASSERT_EQ(1, found.GetCount());
    EXPECT_EQ(c1, found.GetHead());
    f.c.FindPosition = 0;
    f.c.OnFindNext(f.data);
    EXPECT_EQ(std::set<int>{1}, f.Selected());
}

TEST(CanvasFindReplace, ReplaceAllChangesEveryOccurrenceAsUndoableSteps)
{
    struct Case
    {
        const char* find;
        const char* with;
        int regExp, matchCase;
        int count;
        std::vector<std::string> after;
    } cases[] = {
        {"a", "o", 0, 0, 3, {"bonono", "cot", "dog", "Xo.ob"}},
        {"A", "o", 0, 1, 0, {"banana", "cat", "dog", "Xa.ab"}},
        // Only the literal text matches, but the replacement takes the dot
        // as a pattern character also without the option.
        {"a.", "#", 0, 0, 1, {"banana", "cat", "dog", "X##"}},
        {"(\\w)a", "$1_", 1, 0, 3, {"b_n_n_", "c_t", "dog", "X_.ab"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.find);
        FindFixture f({"banana", "cat", "dog", "Xa.ab"});
        f.c.AddToSelection(f.shapes[2]);
        f.data->FindString = k.find;
        f.data->ReplaceString = k.with;
        f.data->UseRegExp = k.regExp;
        f.data->MatchCase = k.matchCase;
        EXPECT_EQ(k.count > 0, f.c.OnReplaceAll(f.data) != 0);
        EXPECT_EQ(k.after, f.Captions());
        ASSERT_EQ(1u, f.app.shown.size());
        if (k.count > 0) {
            CString str;
            str.Format("The document has been searched and %d replacements were made.", k.count);
            EXPECT_STREQ(str, f.app.shown[0]);
            EXPECT_EQ(UINT(MB_OK), f.app.types[0]);
            EXPECT_TRUE(f.Selected().count(2)) << "the old selection stays selected";
            for (int i = 0; i < k.count; ++i)
                f.model.Undo();
            EXPECT_EQ((std::vector<std::string>{"banana", "cat", "dog", "Xa.ab"}), f.Captions());
        } else {
            EXPECT_STREQ(CString("Cannot find the string '") + k.find + "'.", f.app.shown[0]);
            EXPECT_EQ(nullptr, f.model.PeekUndo());
        }
    }
}

TEST(CanvasFindReplace, ReplaceChangesTheFirstOccurrenceOfTheSelectedShape)
{
    FindFixture f({"aaa", "xyz", "baa"});
    f.c.AddToSelection(f.shapes[2]);
    f.data->FindString = "a";
    f.data->ReplaceString = "-";
    EXPECT_EQ(0, f.c.NeedFindForReplace(f.data)) << "the selected shape holds a match";
    EXPECT_EQ(1, f.c.OnReplaceOne(f.data));
    EXPECT_EQ((std::vector<std::string>{"aaa", "xyz", "b-a"}), f.Captions());
    EXPECT_EQ(std::set<int>{2}, f.Selected());
    f.model.Undo();
    EXPECT_EQ("baa", f.Captions()[2]);

    // The dialog's Replace with no match under the selection replaces at the
    // next match and moves on.
    f.c.RemoveAllFromSelection(FALSE, FALSE, FALSE);
    f.c.AddToSelection(f.shapes[1]);
    EXPECT_EQ(1, f.c.NeedFindForReplace(f.data));
    CFOPFindReplaceDlg dlg;
    dlg.m_pCanvas = &f.c;
    dlg.m_pFindHistory = &f.data->FindHistory;
    dlg.m_pReplaceHistory = &f.data->ReplaceHistory;
    dlg.m_bFindOnly = FALSE;
    dlg.SetFindString("a");
    dlg.SetReplaceString("-");
    dlg.SetFindPropID(kCaption);
    dlg.SetSearchDown(TRUE);
    dlg.DoAction(CFOPFindReplaceDlg::ActionReplace);
    EXPECT_EQ((std::vector<std::string>{"aaa", "xyz", "b-a"}), f.Captions());
    EXPECT_EQ(std::set<int>{2}, f.Selected()) << "then the next find";
    ASSERT_FALSE(f.data->FindHistory.IsEmpty());
    ASSERT_FALSE(f.data->ReplaceHistory.IsEmpty());
    EXPECT_STREQ("a", f.data->FindHistory.GetHead());
    EXPECT_STREQ("-", f.data->ReplaceHistory.GetHead());
}

TEST(CanvasFindReplace, AnInvalidPatternGivesAClearErrorAndChangesNothing)
{
    FindFixture f({"alpha (beta", "gamma"});
    f.data->FindString = "(beta";
    f.data->ReplaceString = "x";
    f.data->UseRegExp = TRUE;
    typedef int (CFOPCanvasCore::*Op)(CFOPFindRepData*);
    const Op ops[] = {&CFOPCanvasCore::OnFindAll, &CFOPCanvasCore::OnFindNext, &CFOPCanvasCore::OnReplaceAll,
                      &CFOPCanvasCore::OnReplaceOne};
    for (Op op : ops) {
        f.app.shown.clear();
        f.c.FindPosition = 0;
        EXPECT_EQ(0, (f.c.*op)(f.data));
        ASSERT_EQ(1u, f.app.shown.size());
        EXPECT_NE(-1, CString(f.app.shown[0]).Find("not a valid regular expression"));
        EXPECT_EQ((std::vector<std::string>{"alpha (beta", "gamma"}), f.Captions());
    }
    f.app.shown.clear();
    CFOCanvasShapeList found;
    EXPECT_EQ(-1, f.c.FindTextA(0, &found, "(beta", kCaption, 1, 1, 0, 0, 1));
    EXPECT_EQ(1u, f.app.shown.size());
}

TEST(CanvasFindReplace, WithoutScriptingComponentsNoRegularExpressions)
{
    FindFixture f({"a.c", "abc"});
    f.c.AllowScriptObjects = FALSE;
    f.data->FindString = "a.c";
    f.data->UseRegExp = TRUE;
    // Matching falls back to plain text: only the literal dot matches.
    EXPECT_EQ(1, f.c.OnFindAll(f.data));
    EXPECT_EQ(std::set<int>{0}, f.Selected());
    // Replacement needs the object: nothing is replaced.
    f.data->ReplaceString = "x";
    EXPECT_EQ(0, f.c.OnReplaceAll(f.data));
    EXPECT_EQ((std::vector<std::string>{"a.c", "abc"}), f.Captions());
    ASSERT_FALSE(f.app.shown.empty());
    EXPECT_STREQ("Cannot find the string 'a.c'.", f.app.shown.back());
}

namespace {

// Drives the dialog's buttons in place of the user.
struct DialogCanvas : RecordingCanvas
{
    std::vector<int> actions;
    std::vector<UINT> templates;
    CString findText;
    INT_PTR RunFindReplaceDialog(CFOPFindReplaceDlg* pDlg, UINT nIDTemplate) override
    {
        templates.push_back(nIDTemplate);
        findText = pDlg->GetFindString();
        EXPECT_EQ(pDlg, GetFindDlgData()->FindDialog);
        EXPECT_EQ(this, GetFindDlgData()->FindCanvas);
        for (int a : actions)
            pDlg->DoAction(a);
        return IDCANCEL;
    }
};

} // namespace

TEST(CanvasFindReplace, TheDialogCommandsRunTheButtonsThroughTheCanvas)
{
    MessageApp app;
    ASSERT_TRUE(AfxOleInit());
    PagedModel model;
    DialogCanvas c;
    c.SetCurrentModel(&model);
    CFODrawShape* p1 = AddCanvasRect(model, 0, 0, 10, 10);
    CFODrawShape* p2 = AddCanvasRect(model, 20, 0, 30, 10);
    p1->SetObjectCaption("cat");
    p2->SetObjectCaption("catalog");
    c.GetFindDlgData()->FindPropID = kCaption;
    c.GetFindDlgData()->UseRegExp = FALSE;
    c.AddToSelection(p1);
    c.actions = {CFOPFindReplaceDlg::ActionMarkAll};
    c.DoFindReplace(1);
    ASSERT_EQ(1u, c.templates.size());
    EXPECT_EQ(28606u, c.templates[0]);
    EXPECT_STREQ("cat", c.findText) << "the selected shape's text";
    EXPECT_EQ(2, c.GetSelectShapes()->GetCount());
    EXPECT_EQ(nullptr, c.GetFindDlgData()->FindDialog);
    EXPECT_EQ(nullptr, c.GetFindDlgData()->FindCanvas);

    c.GetFindDlgData()->ReplaceString = "dog";
    c.actions = {CFOPFindReplaceDlg::ActionReplaceAll};
    c.DoFindReplace(0);
    EXPECT_EQ(29427u, c.templates[1]);
    // The dialog took the record's replace text; the find text is the
    // selected shape's.
    EXPECT_STREQ("dog", p1->GetObjectCaption());
    EXPECT_STREQ("dogalog", p2->GetObjectCaption());
    c.RemoveAllFromSelection(FALSE, FALSE, FALSE);
}
