// Stacking order: every operation on a table of selections, with its undo
// entry, undo and redo; the in-front, behind and reverse commands. Flashing:
// run from the window's timer, the look restored however the flash ends (a
// deleted shape, a canvas or window that goes, a new model, a new flash).
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CanvasHostSupport.h"
#include "CanvasTestSupport.h"
#include "framework/CCmdUI.h"
#include "model/CFOFormProperties.h"
#include "model/FOActionMacros.h"
#include "model/FOAddRemoveActions.h"
#include "render/CFODrawHelper.h"
#include "shapes/basic/CFORectShape.h"
#include "shapes/core/FO_VALUE.h"

namespace {

class StateCmdUI : public CCmdUI
{
public:
    int nEnabled = -1;
    int nChecked = -1;
    void Enable(BOOL bOn) override { nEnabled = bOn ? 1 : 0; }
    void SetCheck(int nCheck) override { nChecked = nCheck; }
};

struct OrderScene
{
    PagedModel model;
    RecordingCanvas c;
    std::vector<CFORectShape*> shapes;
    explicit OrderScene(int n)
    {
        c.SetCurrentModel(&model);
        for (int i = 0; i < n; ++i)
            shapes.push_back(AddCanvasRect(model, 100 * i, 10, 100 * i + 40, 50));
    }
    ~OrderScene() { c.RemoveAllFromSelection(FALSE, FALSE, FALSE); }
    // The model's order as the shapes' first positions.
    std::vector<int> Order()
    {
        std::vector<int> v;
        for (long i = 0; i < model.GetShapes()->GetCount(); ++i) {
            CFODrawShape* p = static_cast<CFODrawShape*>(model.GetShapes()->GetAt(i));
            v.push_back(int(std::find(shapes.begin(), shapes.end(), p) - shapes.begin()));
        }
        return v;
    }
    void List(CFOCanvasShapeList& l, const std::vector<int>& idx)
    {
        for (int i : idx)
            l.AddTail(shapes[i]);
    }
    std::string UndoText()
    {
        CString s;
        if (CFOBaseAction* p = model.PeekUndo())
            p->Sprint(s);
        return static_cast<LPCSTR>(s);
    }
};

std::vector<int> Identity(int n)
{
    std::vector<int> v;
    for (int i = 0; i < n; ++i)
        v.push_back(i);
    return v;
}

} // namespace

TEST(CanvasOrder, EachOperationOnATableOfSelections)
{
    using Op = std::function<void(OrderScene&, CFOCanvasShapeList&)>;
    const Op bottom = [](OrderScene& s, CFOCanvasShapeList& l) { s.c.PutShapesToBottom(&l); };
    const Op down = [](OrderScene& s, CFOCanvasShapeList& l) { s.c.MoveShapesToBottom(&l); };
    const Op top = [](OrderScene& s, CFOCanvasShapeList& l) { s.c.PutShapesToTop(&l); };
    const Op up = [](OrderScene& s, CFOCanvasShapeList& l) { s.c.MoveShapesToTop(&l); };
    const Op reverse = [](OrderScene& s, CFOCanvasShapeList& l) { s.c.ReverseOrderOfShapes(&l); };
    auto behind = [](int t) {
        return Op([t](OrderScene& s, CFOCanvasShapeList& l) { s.c.PutShapesBehindShape(l, s.shapes[t]); });
    };
    auto infront = [](int t) {
        return Op([t](OrderScene& s, CFOCanvasShapeList& l) { s.c.PutShapesInfrontShape(l, s.shapes[t]); });
    };
    struct Case
    {
        const char* name;
        Op op;
        int n;
        std::vector<int> selected; // shapes by first position, in any order
        std::vector<int> after;    // empty: nothing changes and no undo entry
        const char* text;
    };
    const Case cases[] = {
        {"to the bottom", bottom, 10, {7, 3}, {3, 7, 0, 1, 2, 4, 5, 6, 8, 9}, "Move shapes to bottom of shape"},
        {"to the bottom, there already", bottom, 5, {0, 1}, {}, ""},
        {"one step down", down, 6, {2, 4}, {0, 2, 1, 4, 3, 5}, "Moving shapes to bottom"},
        {"one step down at the bottom", down, 5, {0, 1}, {}, ""},
        {"one step down, a block at the bottom", down, 6, {0, 1, 4}, {0, 1, 2, 4, 3, 5}, "Moving shapes to bottom"},
        {"to the top", top, 6, {1, 3}, {0, 2, 4, 5, 1, 3}, "Moving shapes to top"},
        {"one step up", up, 10, {5, 9}, {0, 1, 2, 3, 4, 6, 5, 7, 8, 9}, "Moving shapes to top of shape"},
        {"one step up at the top", up, 4, {3, 2}, {}, ""},
        {"reverse", reverse, 8, {1, 4, 6}, {0, 6, 2, 3, 4, 5, 1, 7}, "Reverse Order of shapes"},
        {"reverse four", reverse, 6, {0, 2, 3, 5}, {5, 1, 3, 2, 4, 0}, "Reverse Order of shapes"},
        {"behind", behind(2), 8, {5, 7}, {5, 0, 7, 1, 2, 3, 4, 6}, "Move to behind of object"},
        {"behind, already below", behind(5), 8, {1, 2}, {}, ""},
        {"behind the top shape", behind(7), 8, {1, 2}, {}, ""},
        {"in front", infront(5), 8, {1, 3}, {0, 2, 4, 5, 6, 1, 7, 3}, "Move to infront of object"},
        {"in front, already above", infront(2), 8, {4, 6}, {}, ""},
        {"in front of the bottom shape", infront(0), 8, {3, 4}, {}, ""},
        {"the target is left out", behind(3), 6, {3, 5}, {0, 1, 2, 5, 3, 4}, "Move to behind of object"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        OrderScene s(k.n);
        CFOCanvasShapeList l;
        s.List(l, k.selected);
        for (int i : k.selected)
            s.c.AddToSelection(s.shapes[i]);
        const int nSelected = s.c.m_listSelectShapes.GetCount();
        k.op(s, l);
        if (k.after.empty()) {
            EXPECT_EQ(Identity(k.n), s.Order());
            EXPECT_EQ(0, s.model.GetUndoActionCount());
            continue;
        }
        EXPECT_EQ(k.after, s.Order());
        ASSERT_EQ(1, s.model.GetUndoActionCount());
        EXPECT_EQ(k.text, s.UndoText());
        EXPECT_EQ(nSelected, s.c.m_listSelectShapes.GetCount()) << "the selection stays";
        ASSERT_NE(nullptr, s.model.Undo());
        EXPECT_EQ(Identity(k.n), s.Order());
        ASSERT_NE(nullptr, s.model.Redo());
        EXPECT_EQ(k.after, s.Order());
    }
}

TEST(CanvasOrder, TheCallersListIsSortedAndAnEmptyListDoesNothing)
{
    OrderScene s(5);
    CFOCanvasShapeList l;
    s.List(l, {4, 0, 2});
    s.c.PutShapesToTop(&l);
    EXPECT_EQ((std::vector<CFODrawShape*>{s.shapes[0], s.shapes[2], s.shapes[4]}),
              (std::vector<CFODrawShape*>{l.GetAt(l.FindIndex(0)), l.GetAt(l.FindIndex(1)), l.GetAt(l.FindIndex(2))}));
    CFOCanvasShapeList empty;
    s.c.PutShapesToBottom(&empty);
    s.c.ReverseOrderOfShapes(&empty);
    s.c.PutShapesBehindShape(empty, s.shapes[3]);
    s.c.PutShapesInfrontShape(l, nullptr);
    s.c.PutShapesToBottom(nullptr);
    EXPECT_EQ(1, s.model.GetUndoActionCount());
}

TEST(CanvasOrder, OnlyTheMovedShapesAreRepainted)
{
    OrderScene s(4);
    // The shapes lie apart, so the areas tell which were repainted.
    CFOCanvasShapeList l;
    s.List(l, {1});
    s.c.invalidated.clear();
    s.c.PutShapesToBottom(&l);
    ASSERT_FALSE(s.c.invalidated.empty());
    CRect rcAll(0, 0, 0, 0);
    for (const CRect& r : s.c.invalidated)
        rcAll = CFODrawHelper::GetMaxRectExt(rcAll, r);
    CRect common;
    EXPECT_TRUE(common.IntersectRect(rcAll, CRect(s.shapes[1]->GetSnapRect())));
    EXPECT_FALSE(common.IntersectRect(rcAll, CRect(s.shapes[3]->GetSnapRect())));
}

TEST(CanvasOrder, TheCommandsArmTheToolsAndReverseTheSelection)
{
    OrderScene s(4);
    auto ui = [&](void (CFOPCanvasCore::*update)(CCmdUI*)) {
        StateCmdUI u;
        (s.c.*update)(&u);
        return std::make_pair(u.nEnabled, u.nChecked);
    };
    EXPECT_EQ(0, ui(&CFOPCanvasCore::OnFOPUpdateFoInfrontShape).first) << "nothing selected";
    s.c.AddToSelection(s.shapes[1]);
    EXPECT_EQ(std::make_pair(1, 0), ui(&CFOPCanvasCore::OnFOPUpdateFoInfrontShape));
    EXPECT_EQ(0, ui(&CFOPCanvasCore::OnFOPUpdateFoReverseOrder).first) << "one shape";
    s.c.OnFOPFoInfrontShape();
    EXPECT_EQ(136, s.c.ActionState);
    EXPECT_EQ(std::make_pair(1, 1), ui(&CFOPCanvasCore::OnFOPUpdateFoInfrontShape));
    EXPECT_EQ(std::make_pair(1, 0), ui(&CFOPCanvasCore::OnFOPUpdateFoBehindShape));
    s.c.OnFOPFoBehindShape();
    EXPECT_EQ(137, s.c.ActionState);
    EXPECT_EQ(std::make_pair(1, 1), ui(&CFOPCanvasCore::OnFOPUpdateFoBehindShape));
    s.c.ActionState = 0;

    s.c.OnFOPFoReverseOrder();
    EXPECT_EQ(0, s.model.GetUndoActionCount()) << "one shape is not reversed";
    s.c.AddToSelection(s.shapes[3]);
    EXPECT_EQ(1, ui(&CFOPCanvasCore::OnFOPUpdateFoReverseOrder).first);
    s.c.OnFOPFoReverseOrder();
    EXPECT_EQ((std::vector<int>{0, 3, 2, 1}), s.Order());
    s.model.GetDefaultProperty()->SetDesignMode(FALSE);
    EXPECT_EQ(0, ui(&CFOPCanvasCore::OnFOPUpdateFoReverseOrder).first);
    EXPECT_EQ(0, ui(&CFOPCanvasCore::OnFOPUpdateFoBehindShape).first);
}

// ---- Flashing

namespace {

struct Look
{
    int nWidth;
    COLORREF crLine, crBk, crPattern;
    bool operator==(const Look& o) const
    {
        return nWidth == o.nWidth && crLine == o.crLine && crBk == o.crBk && crPattern == o.crPattern;
    }
};

Look LookOf(CFODrawShape* p)
{
    return Look{p->GetLineWidth(), p->GetLineColor(), p->GetBkColor(), p->GetPatternColor()};
}

// Dispatches the thread's messages for the time given.
void Pump(DWORD ms)
{
    const DWORD end = ::GetTickCount() + ms;
    while (int(end - ::GetTickCount()) > 0) {
        MSG msg;
        while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageA(&msg);
        }
        ::Sleep(5);
    }
}

// A shape that tells when it is freed.
class MortalRect : public CFORectShape
{
public:
    explicit MortalRect(bool* pGone) : m_pGone(pGone) {}
    ~MortalRect() override { *m_pGone = true; }

private:
    bool* m_pGone;
};

struct FlashScene
{
    std::unique_ptr<CanvasHost> h = std::make_unique<CanvasHost>(400, 300);
    CFORectShape* a = nullptr;
    Look normal{};
    FlashScene()
    {
        a = AddCanvasRect(h->model, 20, 20, 120, 90);
        a->SetLineColor(RGB(10, 20, 30));
        a->SetBkColor(RGB(200, 100, 50));
        a->SetPatternColor(RGB(1, 2, 3));
        a->SetLineWidth(3);
        normal = LookOf(a);
    }
    // The one shape as the list a flash takes.
    const CFOCanvasShapeList& Only(CFODrawShape* p)
    {
        m_list.RemoveAll();
        m_list.AddTail(p);
        return m_list;
    }
    CFOCanvasShapeList m_list;
};

} // namespace

TEST(CanvasFlash, FlashingRunsFromTheTimerAndEndsWithTheLookItHad)
{
    FlashScene s;
    const DWORD t0 = ::GetTickCount();
    s.h->c.invalidated.clear();
    s.h->c.FlashShapes(s.Only(s.a), 2);
    EXPECT_LT(::GetTickCount() - t0, 300u) << "returns at once";
    ASSERT_TRUE(s.h->c.IsFlashing());
    const Look lit = LookOf(s.a);
    EXPECT_EQ(s.normal.nWidth + 2, lit.nWidth);
    EXPECT_EQ(~s.normal.crLine, lit.crLine);
    EXPECT_EQ(~s.normal.crBk, lit.crBk);
    EXPECT_EQ(~s.normal.crPattern, lit.crPattern);
    EXPECT_FALSE(s.h->c.invalidated.empty()) << "shown at once";

    Pump(650);
    EXPECT_EQ(s.normal, LookOf(s.a)) << "the second half of the first flash";
    EXPECT_TRUE(s.h->c.IsFlashing());
    Pump(500);
    EXPECT_EQ(lit, LookOf(s.a)) << "the second flash";
    Pump(1000);
    EXPECT_FALSE(s.h->c.IsFlashing());
    EXPECT_EQ(s.normal, LookOf(s.a));
    EXPECT_EQ(0, s.h->model.GetUndoActionCount()) << "no undo entry";

    // Nothing to flash: no flash.
    CFOCanvasShapeList none;
    s.h->c.FlashShapes(none, 3);
    s.h->c.FlashShapes(s.Only(s.a), 0);
    EXPECT_FALSE(s.h->c.IsFlashing());
    EXPECT_EQ(s.normal, LookOf(s.a));
}

TEST(CanvasFlash, FlashingInAColourShowsThroughALockAndRestoresIt)
{
    FlashScene s;
    s.h->c.LockUpdate(TRUE);
    s.h->c.invalidated.clear();
    s.h->c.FlashShapesWithColor(s.Only(s.a), 1, RGB(255, 0, 0));
    ASSERT_TRUE(s.h->c.IsFlashing());
    EXPECT_EQ((Look{s.normal.nWidth + 2, RGB(255, 0, 0), RGB(255, 0, 0), RGB(255, 0, 0)}), LookOf(s.a));
    EXPECT_FALSE(s.h->c.invalidated.empty()) << "repainted although locked";
    EXPECT_TRUE(s.h->c.IsLockUpdate()) << "the lock is back";
    Pump(1200);
    EXPECT_FALSE(s.h->c.IsFlashing());
    EXPECT_EQ(s.normal, LookOf(s.a));
    EXPECT_TRUE(s.h->c.IsLockUpdate());
    s.h->c.LockUpdate(FALSE);
}

TEST(CanvasFlash, CommandsDuringAFlashAreSafe)
{
    struct Case
    {
        const char* name;
        std::function<void(FlashScene&)> during;
        bool bEnds; // the flash ends at once
    };
    const Case cases[] = {
        {"the shape is deleted",
         [](FlashScene& s) {
             CFORemoveCompAction* p = new CFORemoveCompAction(&s.h->model, s.a);
             ASSERT_TRUE(s.h->model.Do(p, TRUE));
         },
         false},
        {"the canvas shows another model", [](FlashScene& s) {
             static PagedModel other;
             s.h->c.SetCurrentModel(&other);
         },
         false},
        {"a new flash starts", [](FlashScene& s) { s.h->c.FlashShapesWithColor(s.Only(s.a), 1, RGB(0, 255, 0)); },
         false},
        {"the flash is stopped", [](FlashScene& s) { s.h->c.StopFlashing(); }, true},
        {"the window is destroyed",
         [](FlashScene& s) {
             s.h->c.OnFOPDestroy();
             ::DestroyWindow(s.h->hChild);
         },
         true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        FlashScene s;
        s.h->c.FlashShapes(s.Only(s.a), 3);
        Pump(100);
        k.during(s);
        if (k.bEnds) {
            EXPECT_FALSE(s.h->c.IsFlashing());
        }
        Pump(3600);
        EXPECT_EQ(s.normal, LookOf(s.a));
        // The canvas still works.
        s.h->c.FlashShapes(s.Only(s.a), 1);
        s.h->c.StopFlashing();
        EXPECT_EQ(s.normal, LookOf(s.a));
    }
}

TEST(CanvasFlash, ADeletedShapeLivesUntilTheFlashLetsGoOfIt)
{
    FlashScene s;
    bool bGone = false;
    MortalRect* p = new MortalRect(&bGone);
    p->AddRef();
    p->Create(FOPRect(200, 100, 260, 160));
    s.h->model.AddShape(p);
    p->Release();
    s.h->c.FlashShapes(s.Only(p), 4);
    s.m_list.RemoveAll();
    // Deleted, and forgotten by the history as well.
    ASSERT_TRUE(s.h->model.Do(new CFORemoveCompAction(&s.h->model, p), TRUE));
    s.h->model.ResetHistory();
    EXPECT_FALSE(bGone) << "the flash holds it";
    Pump(700);
    EXPECT_TRUE(bGone) << "let go at the next step";
    EXPECT_FALSE(s.h->c.IsFlashing());
}

TEST(CanvasFlash, TheCanvasMayGoWhileItFlashes)
{
    FlashScene s;
    // A second canvas on the same window and model flashes, then goes while
    // the window's timer is still on.
    RecordingCanvas* pOther = new RecordingCanvas;
    pOther->SetCanvasWnd(&s.h->wnd);
    pOther->SetCurrentModel(&s.h->model);
    pOther->SetContainerSize(400, 300);
    pOther->FlashShapes(s.Only(s.a), 3);
    Pump(100);
    EXPECT_EQ(s.normal.nWidth + 2, LookOf(s.a).nWidth);
    delete pOther;
    EXPECT_EQ(s.normal, LookOf(s.a)) << "restored at once";
    Pump(1200);
    EXPECT_EQ(s.normal, LookOf(s.a));
    EXPECT_FALSE(s.h->c.IsFlashing());
}

TEST(CanvasFlash, TwoCanvasesOnOneWindowFlashSideBySide)
{
    FlashScene s;
    CFORectShape* b = AddCanvasRect(s.h->model, 200, 20, 300, 90);
    const Look normalB = LookOf(b);
    RecordingCanvas other;
    other.SetCanvasWnd(&s.h->wnd);
    other.SetCurrentModel(&s.h->model);
    other.SetContainerSize(400, 300);
    s.h->c.FlashShapes(s.Only(s.a), 2);
    CFOCanvasShapeList listB;
    listB.AddTail(b);
    other.FlashShapes(listB, 1);
    EXPECT_EQ(s.normal.nWidth + 2, LookOf(s.a).nWidth);
    EXPECT_EQ(normalB.nWidth + 2, LookOf(b).nWidth);
    // The shorter flash ends first without stopping the other one.
    Pump(1300);
    EXPECT_FALSE(other.IsFlashing());
    EXPECT_EQ(normalB, LookOf(b));
    EXPECT_TRUE(s.h->c.IsFlashing());
    Pump(1500);
    EXPECT_FALSE(s.h->c.IsFlashing());
    EXPECT_EQ(s.normal, LookOf(s.a));
}
