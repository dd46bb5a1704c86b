// The canvas's command macro: nesting, the settings only the outermost
// opening call chooses, empty and refused brackets, actions run at once
// without a bracket, adopted macros, and undo and redo of a macro.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CanvasTestSupport.h"
#include "model/FOActionMacros.h"
#include "model/FOAddRemoveActions.h"
#include "model/FOMoveActions.h"
#include "resources/CanvasRes.h"
#include "shapes/basic/CFORectShape.h"

namespace {

// An action that counts its runs and its deletion, and runs or refuses.
class ProbeAction : public CFOAction
{
public:
    ProbeAction(CFODataModel* pModel, int* pDeleted, int* pRun, BOOL bRuns = TRUE)
        : CFOAction(pModel), m_pDeleted(pDeleted), m_pRun(pRun), m_bRuns(bRuns)
    {
    }
    ~ProbeAction() override { ++*m_pDeleted; }
    UINT GetID() const override { return 9999; }
    BOOL Execute() override
    {
        ++*m_pRun;
        return m_bRuns;
    }
    CFOBaseAction* GetUndoAction() const override { return new ProbeAction(m_pModel, m_pDeleted, m_pRun); }
    CFOBaseAction* GetRedoAction() const override { return new ProbeAction(m_pModel, m_pDeleted, m_pRun); }
    void Sprint(CString& s) const override { s = "Probe"; }

private:
    int* m_pDeleted;
    int* m_pRun;
    BOOL m_bRuns;
};

class CountedMacro : public CFODirectActionMacro
{
public:
    CountedMacro(CFODataModel* pModel, int* pDeleted) : CFODirectActionMacro(pModel), m_pDeleted(pDeleted) {}
    ~CountedMacro() override { ++*m_pDeleted; }

private:
    int* m_pDeleted;
};

// A model whose history can be told to refuse everything.
class RefusingModel : public PagedModel
{
public:
    BOOL bRefuse = FALSE;
    int Do(CFOBaseAction* pAction, int nFlag) override { return bRefuse ? 0 : PagedModel::Do(pAction, nFlag); }
};

// The canvas, counting the refreshes it runs.
class BracketCanvas : public RecordingCanvas
{
public:
    std::vector<UINT> refreshed;
    void DoAfterAction(CFODirectActionMacro* pMacro, const UINT& nType, CFOCanvasShapeList& list) override
    {
        refreshed.push_back(nType);
        RecordingCanvas::DoAfterAction(pMacro, nType, list);
    }
};

struct BracketScene
{
    RefusingModel model;
    BracketCanvas c;
    int nDeleted = 0, nRun = 0;
    BracketScene() { c.SetCurrentModel(&model); }
    ~BracketScene() { c.RemoveAllFromSelection(FALSE, FALSE, FALSE); }
    ProbeAction* Probe(BOOL bRuns = TRUE) { return new ProbeAction(&model, &nDeleted, &nRun, bRuns); }
    std::string UndoText()
    {
        CFOBaseAction* p = model.PeekUndo();
        CString s;
        if (p)
            p->Sprint(s);
        return static_cast<LPCSTR>(s);
    }
};

} // namespace

TEST(CanvasBracket, NestedCommandsMakeOneStepWithTheOuterSettings)
{
    BracketScene s;
    s.c.BegAction(CString("Outer"), 4013, 1, 0, 1);
    EXPECT_EQ(1, s.c.GetUndoBreakLevel());
    s.c.AddAction(s.Probe());
    // An inner command brackets its own work and renames its step.
    s.c.BegActionExt(IDS_FO_MERGE_SHAPES, 4004, 0, 1, 0);
    EXPECT_EQ(2, s.c.GetUndoBreakLevel());
    s.c.SetUndoComment(CString("Inner"));
    s.c.SetUndoComment(UINT(IDS_FO_MOVE_SHAPES));
    s.c.AddAction(s.Probe());
    s.c.BegAction(4020, 0, 1, 0);
    EXPECT_EQ(3, s.c.GetUndoBreakLevel());
    s.c.EndAction();
    s.c.EndAction();
    EXPECT_EQ(1, s.c.GetUndoBreakLevel());
    EXPECT_EQ(0, s.nRun) << "nothing runs before the outermost end";
    EXPECT_EQ(0, s.model.GetUndoActionCount());
    s.c.EndAction();

    EXPECT_EQ(0, s.c.GetUndoBreakLevel());
    EXPECT_EQ(nullptr, s.c.GetOpenActionMacro());
    EXPECT_EQ(2, s.nRun);
    ASSERT_EQ(1, s.model.GetUndoActionCount());
    CFODirectActionMacro* pMacro = dynamic_cast<CFODirectActionMacro*>(s.model.PeekUndo());
    ASSERT_NE(nullptr, pMacro);
    EXPECT_EQ("Outer", s.UndoText());
    EXPECT_EQ(4013u, pMacro->GetActionType());
    EXPECT_EQ(1, pMacro->m_nOption1) << "view-rectangle flag";
    EXPECT_EQ(0, pMacro->m_nOption2) << "deselect flag";
    EXPECT_TRUE(pMacro->IsPrepare());
    EXPECT_EQ(0, pMacro->m_nOption3) << "the full-redraw flag is not the prepare flag";
    EXPECT_EQ(2, pMacro->GetActionCount());
    EXPECT_EQ(std::vector<UINT>{4013}, s.c.refreshed) << "one refresh, with the outer type";
}

TEST(CanvasBracket, TheTextOfTheOutermostLevelAndItsDefaults)
{
    struct Case
    {
        const char* name;
        std::function<void(CFOPCanvasCore&)> open;
        const char* text;
    };
    const Case cases[] = {
        {"no text keeps the default", [](CFOPCanvasCore& c) { c.BegAction(4000, 0, 1, 0); }, "Macro Command"},
        {"an empty text keeps the default", [](CFOPCanvasCore& c) { c.BegAction(CString(), 4000, 0, 1, 0); },
         "Macro Command"},
        {"a text resource", [](CFOPCanvasCore& c) { c.BegActionExt(IDS_FO_MERGE_SHAPES, 4004, 0, 1, 0); },
         "Merge shapes"},
        {"a missing resource keeps the default", [](CFOPCanvasCore& c) { c.BegActionExt(1, 4004, 0, 1, 0); },
         "Macro Command"},
        {"renamed at level 1",
         [](CFOPCanvasCore& c) {
             c.BegAction(CString("First"), 4000, 0, 1, 0);
             c.SetUndoComment(CString("Second"));
         },
         "Second"},
        {"renamed by resource at level 1",
         [](CFOPCanvasCore& c) {
             c.BegAction(CString("First"), 4000, 0, 1, 0);
             c.SetUndoComment(UINT(IDS_FO_MOVE_SHAPES));
         },
         "Move Shapes from List"},
        {"an empty rename keeps the text",
         [](CFOPCanvasCore& c) {
             c.BegAction(CString("First"), 4000, 0, 1, 0);
             c.SetUndoComment(CString());
         },
         "First"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        BracketScene s;
        s.c.SetUndoComment(CString("no bracket: ignored"));
        k.open(s.c);
        s.c.AddAction(s.Probe());
        s.c.EndAction();
        EXPECT_EQ(k.text, s.UndoText());
    }
}

TEST(CanvasBracket, AnEmptyBracketLeavesNoStepAndNoRepaint)
{
    BracketScene s;
    CFORectShape* p = AddCanvasRect(s.model, 10, 10, 50, 50);
    s.c.AddToSelection(p);
    s.c.invalidated.clear();
    s.c.BegAction(CString("Nothing"), 4000, 0, 1, 0);
    s.c.BegAction(4001, 0, 1, 0);
    s.c.EndAction();
    s.c.EndAction();
    EXPECT_EQ(0, s.model.GetUndoActionCount());
    EXPECT_TRUE(s.c.refreshed.empty());
    EXPECT_TRUE(s.c.invalidated.empty());
    EXPECT_EQ(1, s.c.m_listSelectShapes.GetCount()) << "no refresh took the selection";
    EXPECT_EQ(0, s.c.GetUndoBreakLevel());
    EXPECT_EQ(nullptr, s.c.GetOpenActionMacro());

    // A stray EndAction does nothing, also to the next bracket.
    s.c.EndAction();
    EXPECT_EQ(0, s.c.GetUndoBreakLevel());
    s.c.BegAction(4000, 0, 1, 0);
    s.c.AddAction(s.Probe());
    s.c.EndAction();
    EXPECT_EQ(1, s.model.GetUndoActionCount());
}

TEST(CanvasBracket, ActionsWithoutABracketAreStepsOfTheirOwn)
{
    BracketScene s;
    s.c.AddAction(s.Probe());
    EXPECT_EQ(1, s.nRun) << "run at once";
    EXPECT_EQ(1, s.model.GetUndoActionCount());
    CFOBaseActionMacro::CActionList list;
    list.AddTail(s.Probe());
    list.AddTail(s.Probe());
    s.c.AddMultiActions(&list);
    EXPECT_EQ(3, s.nRun);
    EXPECT_EQ(3, s.model.GetUndoActionCount());
    EXPECT_EQ(2, list.GetCount()) << "the list stays the caller's";
    s.c.AddAction(nullptr);
    s.c.AddMacroAction(nullptr);
    s.c.AddMultiActions(nullptr);
    EXPECT_EQ(3, s.model.GetUndoActionCount());
    EXPECT_EQ(0, s.nDeleted);

    // The history owns only what Do accepted; a refused action is deleted.
    s.c.AddAction(s.Probe(FALSE));
    EXPECT_EQ(3, s.model.GetUndoActionCount());
    EXPECT_EQ(1, s.nDeleted);
    s.model.bRefuse = TRUE;
    list.RemoveAll();
    list.AddTail(s.Probe());
    list.AddTail(s.Probe());
    s.c.AddMultiActions(&list);
    CFODirectActionMacro* pMacro = new CFODirectActionMacro(&s.model);
    pMacro->AddAction(s.Probe());
    s.c.AddMacroAction(pMacro);
    EXPECT_EQ(3, s.model.GetUndoActionCount());
    EXPECT_EQ(4, s.nDeleted);
}

TEST(CanvasBracket, InsideABracketEachActionIsCollectedOnce)
{
    BracketScene s;
    s.c.BegAction(4000, 0, 1, 0);
    ProbeAction* a = s.Probe();
    s.c.AddAction(a);
    s.c.AddAction(a);
    CFODirectActionMacro* pInner = new CFODirectActionMacro(&s.model);
    pInner->AddAction(s.Probe());
    s.c.AddMacroAction(pInner);
    s.c.AddMacroAction(pInner);
    CFOBaseActionMacro::CActionList list;
    list.AddTail(s.Probe());
    list.AddTail(s.Probe());
    s.c.AddMultiActions(&list);
    ASSERT_NE(nullptr, s.c.GetOpenActionMacro());
    EXPECT_EQ(4, s.c.GetOpenActionMacro()->GetActionCount());
    s.c.EndAction();
    ASSERT_EQ(1, s.model.GetUndoActionCount());
    EXPECT_EQ(4, s.nRun);
    EXPECT_EQ(0, s.nDeleted);
}

TEST(CanvasBracket, ARefusedMacroIsDeletedWithItsActionsAndChangesNothing)
{
    BracketScene s;
    CFORectShape* p = AddCanvasRect(s.model, 10, 10, 50, 50);
    const CRect before = CRect(p->GetSnapRect());
    s.model.bRefuse = TRUE;
    s.c.BegAction(CString("Refused"), 4000, 0, 1, 0);
    s.c.AddAction(new CFOMoveCompAction(&s.model, p, CSize(40, 0)));
    s.c.AddAction(s.Probe());
    s.c.AddAction(s.Probe());
    s.c.EndAction();
    EXPECT_EQ(0, s.model.GetUndoActionCount());
    EXPECT_EQ(nullptr, s.c.GetOpenActionMacro());
    EXPECT_EQ(0, s.c.GetUndoBreakLevel());
    EXPECT_EQ(2, s.nDeleted);
    EXPECT_EQ(0, s.nRun);
    EXPECT_EQ(before, CRect(p->GetSnapRect()));
    EXPECT_TRUE(s.c.refreshed.empty());

    // A canvas without a model refuses the same way.
    int nDeleted = 0, nRun = 0;
    {
        RecordingCanvas bare;
        bare.BegAction(4000, 0, 1, 0);
        bare.AddAction(new ProbeAction(nullptr, &nDeleted, &nRun));
        bare.EndAction();
        EXPECT_EQ(1, nDeleted);
        bare.AddAction(new ProbeAction(nullptr, &nDeleted, &nRun));
        EXPECT_EQ(2, nDeleted);
        // An unbalanced bracket is deleted with the canvas.
        bare.BegAction(4000, 0, 1, 0);
        bare.AddAction(new ProbeAction(nullptr, &nDeleted, &nRun));
    }
    EXPECT_EQ(3, nDeleted);
    EXPECT_EQ(0, nRun);
}

TEST(CanvasBracket, AnAdoptedMacroIsLoggedAndANestedOneDeletedAtOnce)
{
    BracketScene s;
    int nMacroDeleted = 0;
    CountedMacro* pOwn = new CountedMacro(&s.model, &nMacroDeleted);
    pOwn->SetActionType(4022);
    pOwn->SetActionDescription("Own");
    s.c.BegActionExt(pOwn);
    EXPECT_EQ(1, s.c.GetUndoBreakLevel());
    EXPECT_EQ(pOwn, s.c.GetOpenActionMacro());
    s.c.AddAction(s.Probe());

    CountedMacro* pNested = new CountedMacro(&s.model, &nMacroDeleted);
    s.c.BegActionExt(pNested);
    EXPECT_EQ(1, nMacroDeleted) << "destroyed at once";
    EXPECT_EQ(2, s.c.GetUndoBreakLevel());
    EXPECT_EQ(pOwn, s.c.GetOpenActionMacro());
    s.c.AddAction(s.Probe());
    s.c.EndAction();
    EXPECT_EQ(1, s.c.GetUndoBreakLevel()) << "the matching end only lowers the level";
    EXPECT_EQ(0, s.model.GetUndoActionCount());
    s.c.EndAction();
    EXPECT_EQ(pOwn, s.model.PeekUndo());
    EXPECT_EQ("Own", s.UndoText());
    EXPECT_EQ(std::vector<UINT>{4022}, s.c.refreshed);
    EXPECT_EQ(1, nMacroDeleted) << "the history owns the adopted macro";

    // A null macro still opens a balanced bracket.
    s.c.BegActionExt(static_cast<CFODirectActionMacro*>(nullptr));
    EXPECT_EQ(1, s.c.GetUndoBreakLevel());
    s.c.AddAction(s.Probe());
    EXPECT_EQ(1, s.model.GetUndoActionCount());
    s.c.EndAction();
    EXPECT_EQ(2, s.model.GetUndoActionCount());
}

TEST(CanvasBracket, UndoAndRedoTakeTheWholeMacroBackAndAgain)
{
    BracketScene s;
    CFORectShape* a = AddCanvasRect(s.model, 10, 10, 50, 50);
    CFORectShape* b = AddCanvasRect(s.model, 100, 10, 150, 50);
    CFORectShape* pNew = new CFORectShape;
    pNew->AddRef();
    pNew->Create(FOPRect(200, 200, 260, 240));
    const CRect ra = CRect(a->GetSnapRect()), rb = CRect(b->GetSnapRect());

    s.c.BegAction(CString("Move and add"), 4018, 0, 1, 0);
    s.c.AddAction(new CFOMoveCompAction(&s.model, a, CSize(0, 100)));
    s.c.BegAction(4000, 0, 1, 0);
    s.c.AddAction(new CFOMoveCompAction(&s.model, b, CSize(30, 0)));
    s.c.AddAction(new CFOAddCompAction(&s.model, pNew));
    s.c.EndAction();
    s.c.EndAction();
    ASSERT_EQ(1, s.model.GetUndoActionCount());
    EXPECT_EQ(3, s.model.GetShapes()->GetCount());
    EXPECT_EQ(CRect(ra.left, ra.top + 100, ra.right, ra.bottom + 100), CRect(a->GetSnapRect()));
    EXPECT_EQ(CRect(rb.left + 30, rb.top, rb.right + 30, rb.bottom), CRect(b->GetSnapRect()));

    ASSERT_NE(nullptr, s.model.Undo());
    EXPECT_EQ(ra, CRect(a->GetSnapRect()));
    EXPECT_EQ(rb, CRect(b->GetSnapRect()));
    EXPECT_EQ(2, s.model.GetShapes()->GetCount());
    EXPECT_FALSE(s.model.FindShape(pNew));
    EXPECT_EQ(0, s.model.GetUndoActionCount());
    EXPECT_EQ(1, s.model.GetRedoActionCount());
    ASSERT_EQ(2u, s.c.refreshed.size());
    EXPECT_EQ(4018u, s.c.refreshed[1]) << "the undo macro keeps the type";

    ASSERT_NE(nullptr, s.model.Redo());
    EXPECT_EQ(CRect(ra.left, ra.top + 100, ra.right, ra.bottom + 100), CRect(a->GetSnapRect()));
    EXPECT_EQ(CRect(rb.left + 30, rb.top, rb.right + 30, rb.bottom), CRect(b->GetSnapRect()));
    EXPECT_TRUE(s.model.FindShape(pNew));
    EXPECT_EQ(1, s.model.GetUndoActionCount());
    ASSERT_EQ(3u, s.c.refreshed.size());
    EXPECT_EQ(4018u, s.c.refreshed[2]);
    pNew->Release();
}
