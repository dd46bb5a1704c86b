// Action macros: order of execution, of undo and of redo, what they own,
// their areas, texts and ids, and a command of several actions undone and
// redone as one step of the model's history.
#include "model/FOActionMacros.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ActionTestSupport.h"
#include "EditingTestSupport.h"
#include "model/CFODataModel.h"
#include "model/FOAddRemoveActions.h"

using namespace action_test;
using namespace editing_test;

namespace {

// A single-step action named by a letter; it journals what runs and what
// is deleted. Its undo is the lower-case letter, its redo the same letter
// again.
class LetterAction : public CFOAction
{
public:
    static inline std::string journal;
    static inline int nLive = 0;

    LetterAction(char c, UINT nID = 500) : CFOAction(nullptr), m_c(c), m_nID(nID) { ++nLive; }
    ~LetterAction() override { --nLive; }
    UINT GetID() const override { return m_nID; }
    BOOL Execute() override
    {
        journal += m_c;
        return FALSE; // a macro ignores what its actions return
    }
    CFOBaseAction* GetUndoAction() const override { return Copy(char(m_c | 0x20)); }
    CFOBaseAction* GetRedoAction() const override { return Copy(m_c); }
    void Sprint(CString& strText) const override { strText.Format("%c", m_c); }
    CRect GetMaxPosition() override { return m_rcArea; }

    CRect m_rcArea = CRect(0, 0, 0, 0);

private:
    CFOBaseAction* Copy(char c) const
    {
        LetterAction* p = new LetterAction(c, m_nID);
        p->m_rcArea = m_rcArea;
        return p;
    }
    char m_c;
    UINT m_nID;
};

// The abstract macros made concrete by a text.
class NamedMacro : public CFOActionMacro
{
public:
    NamedMacro() : CFOActionMacro(nullptr) {}
    void Sprint(CString& strText) const override { strText = "Named"; }
};

class MacroTest : public ::testing::Test
{
protected:
    void SetUp() override { LetterAction::journal.clear(); }
    void TearDown() override { EXPECT_EQ(0, LetterAction::nLive) << "an action leaked"; }

    static CFODirectActionMacro* ABC(CFODataModel* pModel = nullptr)
    {
        CFODirectActionMacro* p = new CFODirectActionMacro(pModel);
        p->AddAction(new LetterAction('A'));
        p->AddAction(new LetterAction('B'));
        p->AddAction(new LetterAction('C'));
        return p;
    }
    static std::string RunAndDelete(CFOBaseAction* p)
    {
        LetterAction::journal.clear();
        p->Execute();
        delete p;
        return LetterAction::journal;
    }
};

} // namespace

TEST_F(MacroTest, UndoTakesTheListBackFromTheTailAndRedoMakesItAgainFromTheHead)
{
    struct Case
    {
        BOOL bKeepOrder;
        const char* pszUndo;
    } cases[] = {{FALSE, "cba"}, {TRUE, "abc"}};
    for (const Case& c : cases) {
        LetterAction::journal.clear();
        CFODirectActionMacro* p = ABC();
        p->SetKeepUndoOrder(c.bKeepOrder);
        EXPECT_TRUE(p->Execute());
        EXPECT_EQ("ABC", LetterAction::journal);
        EXPECT_EQ(c.pszUndo, RunAndDelete(p->GetUndoAction()));
        EXPECT_EQ("ABC", RunAndDelete(p->GetRedoAction()));
        delete p;
    }
}

TEST_F(MacroTest, TheBaseMacrosUndoInReverseAndAnswerAllBitsAsTheirId)
{
    NamedMacro m;
    EXPECT_EQ(0xFFFFFFFFu, m.GetID());
    EXPECT_FALSE(m.Execute()) << "an empty macro fails";
    m.GetActionList()->AddTail(new LetterAction('A'));
    m.GetActionList()->AddTail(new LetterAction('B'));
    EXPECT_TRUE(m.Execute());
    EXPECT_EQ("AB", LetterAction::journal);
    CFOBaseAction* pUndo = m.GetUndoAction();
    CString s;
    pUndo->Sprint(s);
    EXPECT_EQ("Named", std::string(LPCSTR(s)));
    EXPECT_EQ(0xFFFFFFFFu, pUndo->GetID());
    EXPECT_EQ("ba", RunAndDelete(pUndo));
    EXPECT_EQ("AB", RunAndDelete(m.GetRedoAction()));
}

TEST_F(MacroTest, AnActionIsListedOnceAndNullIsIgnored)
{
    CFODirectActionMacro m(nullptr);
    LetterAction* a = new LetterAction('A');
    m.AddAction(a);
    m.AddAction(a);
    m.AddAction(nullptr);
    m.AddMacroAction(nullptr);
    EXPECT_EQ(1, m.GetActionCount());
    NamedMacro* pInner = new NamedMacro;
    pInner->GetActionList()->AddTail(new LetterAction('I'));
    m.AddMacroAction(pInner);
    m.AddMacroAction(pInner);
    EXPECT_EQ(2, m.GetActionCount());

    // AddMultiActions takes the actions but leaves the list the caller's.
    CFOBaseActionMacro::CActionList list;
    list.AddTail(new LetterAction('X'));
    list.AddTail(new LetterAction('Y'));
    m.AddMultiActions(&list);
    m.AddMultiActions(nullptr);
    EXPECT_EQ(4, m.GetActionCount());
    EXPECT_EQ(2, int(list.GetCount()));
    m.Execute();
    EXPECT_EQ("AIXY", LetterAction::journal);
    m.RemoveAllAction();
    EXPECT_EQ(0, m.GetActionCount());
    EXPECT_EQ(0, LetterAction::nLive);
}

TEST_F(MacroTest, TextsAndIdsOfTheDirectMacroAndItsInverses)
{
    CFODirectActionMacro* p = ABC();
    CString s;
    p->Sprint(s);
    EXPECT_EQ("Macro Command", std::string(LPCSTR(s)));
    p->SetActionDescription("Paste");
    p->SetActionDescription("");
    p->Sprint(s);
    EXPECT_EQ("Paste", std::string(LPCSTR(s)));
    EXPECT_EQ(33u, p->GetID());

    p->m_nOption1 = 7;
    p->m_nOption2 = 8;
    p->m_nOption3 = 9;
    p->SetActionType(1234);
    p->EnablePrepare();
    p->SetKeepUndoOrder(TRUE);
    p->SetSaveUpdateRect(CRect(1, 2, 30, 40));
    for (CFOBaseAction* pInverse : {p->GetUndoAction(), p->GetRedoAction()}) {
        CFODirectActionMacro* q = dynamic_cast<CFODirectActionMacro*>(pInverse);
        ASSERT_NE(nullptr, q);
        EXPECT_EQ(33u, q->GetID());
        q->Sprint(s);
        EXPECT_EQ("Macro Command", std::string(LPCSTR(s)));
        EXPECT_EQ(7, q->m_nOption1);
        EXPECT_EQ(8, q->m_nOption2);
        EXPECT_EQ(9, q->m_nOption3);
        EXPECT_EQ(1234u, q->GetActionType());
        EXPECT_TRUE(q->IsPrepare());
        EXPECT_TRUE(q->IsKeepUndoOrder());
        EXPECT_EQ(CRect(1, 2, 30, 40), q->GetSaveUpdateRect());
        EXPECT_EQ(3, q->GetActionCount());
        delete q;
    }
    delete p;
}

TEST_F(MacroTest, TheAreaUnitesTheActionsAreasAndTheirRecordedRectangles)
{
    CFODirectActionMacro m(nullptr);
    EXPECT_EQ(CRect(0, 0, 0, 0), m.GetMaxPosition());
    LetterAction* a = new LetterAction('A');
    a->SetSaveUpdateRect(CRect(0, 0, 10, 10)); // no area of its own
    LetterAction* b = new LetterAction('B');
    b->m_rcArea = CRect(50, 50, 60, 70);
    m.AddAction(a);
    m.AddAction(b);
    EXPECT_EQ(CRect(0, 0, 60, 70), m.GetMaxPosition());
    EXPECT_TRUE(m.Execute());
    EXPECT_EQ(CRect(0, 0, 60, 70), m.GetSaveUpdateRect());
    // The base-class rectangle of a macro stays empty.
    EXPECT_EQ(CRect(0, 0, 0, 0), m.CFOBaseAction::GetSaveUpdateRect());

    // A listed macro adds its area but not its own recorded rectangle.
    CFODirectActionMacro outer(nullptr);
    NamedMacro* pInner = new NamedMacro;
    LetterAction* c = new LetterAction('C');
    c->m_rcArea = CRect(100, 100, 110, 110);
    pInner->GetActionList()->AddTail(c);
    pInner->SetSaveUpdateRect(CRect(-50, -50, 0, 0));
    outer.AddMacroAction(pInner);
    EXPECT_EQ(CRect(100, 100, 110, 110), outer.GetMaxPosition());
}

TEST_F(MacroTest, AnEmptyRectangleNeverReplacesARecordedOne)
{
    CFODirectActionMacro m(nullptr);
    m.SetSaveUpdateRect(CRect(0, 0, 5, 5));
    m.SetSaveUpdateRect(CRect(0, 0, 0, 5));
    m.SetSaveUpdateRect(CRect(3, 3, 3, 3));
    EXPECT_EQ(CRect(0, 0, 5, 5), m.GetSaveUpdateRect());
    LetterAction a('A');
    a.SetSaveUpdateRect(CRect(1, 1, 2, 2));
    a.SetSaveUpdateRect(CRect(5, 5, 4, 9));
    EXPECT_EQ(CRect(1, 1, 2, 2), a.GetSaveUpdateRect());
}

TEST_F(MacroTest, NeedUpdateAnswersForMovingAndResizingKinds)
{
    struct Case
    {
        UINT nID;
        BOOL bNeed;
    } cases[] = {{5, TRUE},  {6, TRUE},  {7, TRUE},  {8, TRUE},  {9, TRUE},  {10, TRUE}, {11, TRUE},
                 {18, TRUE}, {26, TRUE}, {28, TRUE}, {1, FALSE}, {3, FALSE}, {27, FALSE}, {33, FALSE}};
    for (const Case& c : cases) {
        CFODirectActionMacro m(nullptr);
        m.AddAction(new LetterAction('A', 1));
        m.AddAction(new LetterAction('B', c.nID));
        EXPECT_EQ(c.bNeed, m.NeedUpdate()) << c.nID;
        EXPECT_EQ(c.bNeed, m.NeedUpdate()) << c.nID << " again";
    }
}

TEST_F(MacroTest, AnEmptyMacroLeavesNoTraceInTheHistory)
{
    CFODataModel model;
    IdObserver observer;
    model.AttachObserver(&observer);
    CFODirectActionMacro* p = new CFODirectActionMacro(&model);
    EXPECT_FALSE(model.Do(p, TRUE));
    delete p;
    EXPECT_EQ(0, model.GetUndoActionCount());
    EXPECT_TRUE(observer.ids.empty());
    model.DetachObserver(&observer);
}

TEST_F(MacroTest, ACommandOfSeveralActionsIsOneStepOfTheHistory)
{
    CFODataModel model;
    IdObserver observer;
    model.AttachObserver(&observer);
    CFODrawShape* a = AddRect(model, 0, 0, 10, 10);
    CFODrawShape* b = AddRect(model, 20, 0, 30, 10);
    CFORectShape* pNew = new CFORectShape;
    pNew->Create(FOPRect(40, 0, 50, 10));

    CFODirectActionMacro* pMacro = new CFODirectActionMacro(&model);
    pMacro->SetActionDescription("Replace");
    pMacro->AddAction(new CFORemoveCompAction(&model, a));
    pMacro->AddAction(new CFOAddCompAction(&model, pNew));
    ASSERT_TRUE(model.Do(pMacro, TRUE));
    EXPECT_EQ((std::vector<CFODrawShape*>{b, pNew}), Order(model));
    EXPECT_EQ(1, model.GetUndoActionCount());
    EXPECT_EQ(0, b->m_nOrderIndex);
    EXPECT_EQ(1, pNew->m_nOrderIndex);

    ASSERT_EQ(pMacro, model.Undo());
    EXPECT_EQ((std::vector<CFODrawShape*>{a, b}), Order(model));
    model.Redo();
    EXPECT_EQ((std::vector<CFODrawShape*>{b, pNew}), Order(model));
    EXPECT_EQ((std::vector<UINT>{33, 33, 33}), observer.ids);
    EXPECT_EQ((std::vector<std::string>{"Replace", "Macro Command", "Macro Command"}), observer.texts);
    CStringArray texts;
    model.GetUndoActionText(&texts);
    ASSERT_EQ(1, texts.GetSize());
    EXPECT_EQ("Replace", std::string(LPCSTR(texts[0])));
    model.DetachObserver(&observer);
}
