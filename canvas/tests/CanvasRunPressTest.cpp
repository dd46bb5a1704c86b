// Run-mode presses: which shape takes the press (disabled shapes, composite
// children, grid labels, list buttons), what each kind does with it (form
// controls, grid labels, tables, plain shapes) and the references the
// canvas keeps on the shapes it remembers.
#include <gtest/gtest.h>

#include <vector>

#include "CanvasTestSupport.h"
#include "render/FOGlobalData.h"
#include "shapes/composite/CFOCompositeShape.h"
#include "shapes/controls/CFOEditBoxShape.h"
#include "shapes/controls/CFOListCtrlShape.h"
#include "shapes/controls/CFOPEFormBaseShape.h"
#include "shapes/special/CFOPSubGraphShape.h"
#include "shapes/table/FOTableKinds.h"

namespace {

// What a shape heard of the press.
struct PressLog
{
    int nDown = 0, nStartEdit = 0, nShowEdit = 0;
    UINT nFlags = 0;
    CPoint pt = CPoint(0, 0), ptEdit = CPoint(0, 0);
    CFOPCanvasCore* pCanvas = nullptr;
};

template <class Base> class Recorded : public Base
{
public:
    PressLog log;
    void OnLButtonDown(UINT nFlags, CPoint point) override
    {
        ++log.nDown;
        log.nFlags = nFlags;
        log.pt = point;
        log.pCanvas = this->GetParentWnd();
    }
};

class RecRect : public Recorded<CFORectShape>
{
};

class RecForm : public Recorded<CFOPEFormBaseShape>
{
public:
    void DoStartEdit(CFOPCanvasCore* pCanvas, const CPoint& pt) override
    {
        ++log.nStartEdit;
        log.ptEdit = pt;
    }
};

class RecBox : public Recorded<CFOEditBoxShape>
{
public:
    void DoStartEdit(CFOPCanvasCore* pCanvas, const CPoint& pt) override
    {
        ++log.nStartEdit;
        log.ptEdit = pt;
    }
};

class RecGrid : public Recorded<CFOGridShape>
{
public:
    CFOEditBoxShape* pLabel = nullptr;
    CFOEditBoxShape* HitTestLabel(const CPoint&) override { return pLabel; }
};

template <class Base> class RecTableOf : public Recorded<Base>
{
public:
    BOOL bEditLabel = TRUE;
    int DoStartShowEdit(CFOPCanvasCore*, const CPoint& pt) override
    {
        ++this->log.nShowEdit;
        this->log.ptEdit = pt;
        return 1;
    }
    BOOL DoHitEditLabel(const CPoint&) override { return bEditLabel; }
};
using RecTable = RecTableOf<CFOPTableShape>;
using RecNewTable = RecTableOf<FOXNewTableShape>;

class RecComposite : public Recorded<CFOCompositeShape>
{
};

// A sub-graph whose expand button is its top-left 20 by 20 square.
class ButtonGraph : public CFOPSubGraphShape
{
public:
    CFOPSubGraphShape* HitExpandClickButton(const CPoint& pt, UINT) override
    {
        const CRect rc = GetSnapRect();
        return CRect(rc.left, rc.top, rc.left + 20, rc.top + 20).PtInRect(pt) ? this : nullptr;
    }
};

class RunCanvas : public RecordingCanvas
{
public:
    int nFinish = 0;
    int bAllowEditing = 1;
    std::vector<CFODrawShape*> hitChanges;
    void FinishAllBox(UINT nFlags, CPoint pt) override
    {
        ++nFinish;
        RecordingCanvas::FinishAllBox(nFlags, pt);
    }
    int DoBeforeEditing(CFODrawShape*) override { return bAllowEditing; }
    // A host that keeps its own hit shape.
    BOOL bKeepHit = FALSE;
    void DoChangeHitShape(CFODrawShape* p) override
    {
        hitChanges.push_back(p);
        if (!bKeepHit)
            RecordingCanvas::DoChangeHitShape(p);
    }
};

DWORD Refs(CFODrawShape* p)
{
    const DWORD n = p->AddRef();
    p->Release();
    return n - 1;
}

// A shape of the test, one reference held by the test.
template <class T> T* Make(long l, long t, long r, long b)
{
    T* p = new T;
    p->AddRef();
    p->Create(FOPRect(l, t, r, b));
    return p;
}

struct Fixture
{
    PagedModel model;
    RunCanvas c;
    Fixture()
    {
        model.SetDesignMode(FALSE);
        c.SetCurrentModel(&model);
    }
    CPoint Dev(CPoint pt)
    {
        c.FOLPtoDP(&pt, 1);
        return pt;
    }
};

struct DirectChildGuard
{
    BOOL b = gfxData.m_bHitDirectChild;
    ~DirectChildGuard() { gfxData.m_bHitDirectChild = b; }
};

} // namespace

TEST(CanvasRunPress, PlainShapeRunsItsOwnHandlerAndIsRecordedAsHit)
{
    RecRect* p = Make<RecRect>(100, 100, 200, 160);
    {
        Fixture f;
        const DWORD n0 = Refs(p);
        f.c.HandleLButtonDown(p, MK_SHIFT, CPoint(150, 130));
        EXPECT_EQ(1, p->log.nDown);
        EXPECT_EQ(UINT(MK_SHIFT), p->log.nFlags);
        EXPECT_EQ(CPoint(150, 130), p->log.pt);
        EXPECT_EQ(&f.c, p->log.pCanvas);
        EXPECT_EQ(p, f.c.GetHittedShape());
        EXPECT_EQ(n0 + 1, Refs(p));
        EXPECT_EQ(1, f.c.RunPressShapeFlag);
        EXPECT_EQ(1, f.c.RunPressReleaseFlag);
        EXPECT_EQ(1, f.c.nFinish);
        EXPECT_FALSE(f.c.IsLockUpdate());
        EXPECT_EQ(0, f.c.ActionState);
    }
    // The canvas gave up the reference of the hit shape.
    EXPECT_EQ(1u, Refs(p));
    p->Release();
}

TEST(CanvasRunPress, DisabledShapeIsAMissThatClearsTheHitShapeUnlessShownAlways)
{
    for (BOOL bAlways : {FALSE, TRUE}) {
        Fixture f;
        RecRect* a = Make<RecRect>(0, 0, 50, 50);
        RecRect* b = Make<RecRect>(100, 100, 200, 160);
        f.c.m_bShowSelectionAlways = bAlways;
        f.c.HandleLButtonDown(a, 0, CPoint(10, 10));
        ASSERT_EQ(a, f.c.GetHittedShape());
        f.c.RunPressShapeFlag = f.c.RunPressReleaseFlag = 0;
        b->SetDisabled(TRUE);
        EXPECT_EQ(nullptr, f.c.HitCorrectShape(b, 0, CPoint(150, 130)));
        f.c.HandleLButtonDown(b, 0, CPoint(150, 130));
        EXPECT_EQ(0, b->log.nDown) << bAlways;
        EXPECT_EQ(bAlways ? a : nullptr, f.c.GetHittedShape()) << bAlways;
        EXPECT_EQ(0, f.c.RunPressShapeFlag) << bAlways;
        EXPECT_EQ(0, f.c.RunPressReleaseFlag) << bAlways;
        // A press on nothing at all behaves the same.
        f.c.HandleLButtonDown(nullptr, 0, CPoint(500, 500));
        EXPECT_EQ(bAlways ? a : nullptr, f.c.GetHittedShape()) << bAlways;
        f.c.DoChangeHitShape(nullptr);
        EXPECT_EQ(1u, Refs(a));
        a->Release();
        b->Release();
    }
}

TEST(CanvasRunPress, FormControlTakesTheFocusOnceAndOpensItsEditor)
{
    RecForm* p = Make<RecForm>(100, 100, 200, 130);
    {
        Fixture f;
        const DWORD n0 = Refs(p);
        f.c.HandleLButtonDown(p, 0, CPoint(120, 110));
        EXPECT_EQ(1, p->log.nStartEdit);
        EXPECT_EQ(f.Dev(CPoint(120, 110)), p->log.ptEdit);
        EXPECT_EQ(1, p->log.nDown);
        EXPECT_EQ(p, f.c.GetFocusShape());
        // Hit and focus shape hold one reference each.
        EXPECT_EQ(n0 + 2, Refs(p));
        EXPECT_FALSE(f.c.IsLockUpdate());

        f.c.HandleLButtonDown(p, 0, CPoint(130, 110));
        EXPECT_EQ(1, p->log.nStartEdit);
        EXPECT_EQ(2, p->log.nDown);

        // Another control takes the focus over and the first is given up.
        RecForm* q = Make<RecForm>(300, 100, 400, 130);
        f.c.HandleLButtonDown(q, 0, CPoint(320, 110));
        EXPECT_EQ(q, f.c.GetFocusShape());
        EXPECT_EQ(1, q->log.nStartEdit);
        EXPECT_EQ(n0, Refs(p));
        q->Release();
    }
    EXPECT_EQ(1u, Refs(p));
    p->Release();
}

TEST(CanvasRunPress, GridLabelTakesTheFocusWithTheGridAsItsMainShape)
{
    Fixture f;
    RecGrid* g = Make<RecGrid>(100, 100, 300, 200);
    RecBox* box = Make<RecBox>(110, 110, 150, 130);
    g->pLabel = box;
    f.c.HandleLButtonDown(g, 0, CPoint(120, 120));
    EXPECT_EQ(box, f.c.GetFocusShape());
    EXPECT_EQ(1, box->log.nStartEdit);
    EXPECT_EQ(1, box->log.nDown);
    EXPECT_EQ(g, box->GetMainShape());
    EXPECT_EQ(g, box->GetParentShape());
    EXPECT_EQ(0, g->log.nDown);

    // The label already has the focus: only its handler runs.
    f.c.HandleLButtonDown(g, 0, CPoint(121, 120));
    EXPECT_EQ(1, box->log.nStartEdit);
    EXPECT_EQ(2, box->log.nDown);

    // Off the labels the grid runs its own handler.
    g->pLabel = nullptr;
    f.c.HandleLButtonDown(g, 0, CPoint(250, 180));
    EXPECT_EQ(1, g->log.nDown);
    f.c.SetFocusShape(nullptr);
    f.c.DoChangeHitShape(nullptr);
    box->SetMainShape(nullptr);
    box->Release();
    g->Release();
}

TEST(CanvasRunPress, TableOpensItsCellEditorOnceAndObeysTheHooks)
{
    struct Case
    {
        const char* name;
        int bAllow;
        BOOL bNoEdit;
        CPoint pt;
        int nShowEdit, nDown;
        bool bEditing;
    };
    const Case cases[] = {
        {"cell", 1, FALSE, {120, 120}, 1, 0, true},
        {"editing refused", 0, FALSE, {120, 120}, 0, 1, false},
        {"no-edit cell", 1, TRUE, {120, 120}, 0, 0, false},
    };
    for (const Case& k : cases) {
        Fixture f;
        RecTable* t = Make<RecTable>(100, 100, 300, 200);
        CRect rc(100, 100, 300, 200);
        t->Create(rc, 2, 2, CString());
        f.c.bAllowEditing = k.bAllow;
        if (k.bNoEdit)
            static_cast<CFOPTableCell*>(t->HitTestGrid(k.pt))->SetNoEdit(TRUE);
        const DWORD n0 = Refs(t);
        f.c.HandleLButtonDown(t, 0, k.pt);
        EXPECT_EQ(k.nShowEdit, t->log.nShowEdit) << k.name;
        EXPECT_EQ(k.nDown, t->log.nDown) << k.name;
        EXPECT_EQ(k.bEditing ? t : nullptr, f.c.InPlaceEditShape) << k.name;
        if (k.bEditing) {
            EXPECT_EQ(f.Dev(k.pt), t->log.ptEdit) << k.name;
            EXPECT_EQ(n0 + 2, Refs(t)) << k.name;
            // A second press goes to the table itself.
            f.c.HandleLButtonDown(t, 0, k.pt);
            EXPECT_EQ(1, t->log.nShowEdit) << k.name;
            EXPECT_EQ(1, t->log.nDown) << k.name;
        }
        f.c.SetInPlaceEditShape(nullptr);
        f.c.DoChangeHitShape(nullptr);
        EXPECT_EQ(1u, Refs(t)) << k.name;
        t->Release();
    }
}

TEST(CanvasRunPress, NewTableNeedsItsEditLabelToOpenTheEditor)
{
    for (BOOL bLabel : {FALSE, TRUE}) {
        Fixture f;
        RecNewTable* t = Make<RecNewTable>(100, 100, 300, 200);
        CRect rc(100, 100, 300, 200);
        t->Create(rc, 2, 3, CString());
        t->bEditLabel = bLabel;
        f.c.HandleLButtonDown(t, 0, CPoint(250, 150));
        EXPECT_EQ(bLabel ? 1 : 0, t->log.nShowEdit);
        EXPECT_EQ(0, t->log.nDown);
        EXPECT_EQ(bLabel ? t : nullptr, f.c.InPlaceEditShape);
        // Outside every cell nothing happens either.
        f.c.SetInPlaceEditShape(nullptr);
        f.c.HandleLButtonDown(t, 0, CPoint(50, 50));
        EXPECT_EQ(bLabel ? 1 : 0, t->log.nShowEdit);
        EXPECT_EQ(0, t->log.nDown);
        f.c.DoChangeHitShape(nullptr);
        t->Release();
    }
}

TEST(CanvasRunPress, CompositeChildrenTakeThePressThemselves)
{
    DirectChildGuard guard;
    struct Case
    {
        const char* name;
        BOOL bAllowHit, bLabels, bDirect, bDisableChild;
        int target; // 0 composite, 1 the child
    };
    const Case cases[] = {
        {"child", TRUE, TRUE, FALSE, FALSE, 1},
        {"no hits on children", FALSE, TRUE, FALSE, FALSE, 0},
        {"labels not selectable", TRUE, FALSE, FALSE, FALSE, 0},
        {"disabled child", TRUE, TRUE, FALSE, TRUE, 0},
        {"direct child, even disabled", TRUE, TRUE, TRUE, TRUE, 1},
    };
    for (const Case& k : cases) {
        Fixture f;
        RecComposite* comp = Make<RecComposite>(100, 100, 300, 200);
        RecRect* child = Make<RecRect>(120, 120, 160, 160);
        comp->AddShape(child);
        comp->SetAllowHitChild(k.bAllowHit);
        comp->AllowLabelSelect(k.bLabels);
        child->SetDisabled(k.bDisableChild);
        gfxData.m_bHitDirectChild = k.bDirect;
        CFODrawShape* H = f.c.HitCorrectShape(comp, 0, CPoint(140, 140));
        EXPECT_EQ(k.target ? static_cast<CFODrawShape*>(child) : comp, H) << k.name;
        // Off the child the composite takes the press.
        EXPECT_EQ(comp, f.c.HitCorrectShape(comp, 0, CPoint(250, 180))) << k.name;
        if (!k.bDisableChild) {
            f.c.HandleLButtonDown(comp, 0, CPoint(140, 140));
            EXPECT_EQ(k.target ? 1 : 0, child->log.nDown) << k.name;
            EXPECT_EQ(k.target ? 0 : 1, comp->log.nDown) << k.name;
            if (k.target) {
                EXPECT_EQ(comp, child->GetMainShape()) << k.name;
            }
        }
        f.c.DoChangeHitShape(nullptr);
        child->Release();
        comp->Release();
    }
}

TEST(CanvasRunPress, EditBoxChildKnowsTheCompositeAsItsParent)
{
    Fixture f;
    RecComposite* comp = Make<RecComposite>(100, 100, 300, 200);
    RecBox* box = Make<RecBox>(120, 120, 160, 160);
    comp->AddShape(box);
    EXPECT_EQ(box, f.c.HitCorrectShape(comp, 0, CPoint(140, 140)));
    EXPECT_EQ(comp, box->GetParentShape());
    EXPECT_EQ(comp, box->GetMainShape());
    box->Release();
    comp->Release();
}

TEST(CanvasRunPress, ListButtonsScrollAndSelectTheList)
{
    Fixture f;
    CFOListCtrlShape* list = Make<CFOListCtrlShape>(100, 100, 200, 200);
    RecRect* other = Make<RecRect>(300, 300, 340, 340);
    f.c.AddToSelection(other);
    // Down button at the bottom of the right edge.
    EXPECT_EQ(list, f.c.HitCorrectShape(list, 0, CPoint(195, 195)));
    EXPECT_EQ(1, list->GetTopIndex());
    EXPECT_EQ(CPoint(195, 195), f.c.PressLogPoint);
    ASSERT_EQ(1, f.c.m_listSelectShapes.GetCount());
    EXPECT_EQ(list, f.c.m_listSelectShapes.GetHead());
    EXPECT_EQ(1, f.c.nFinish);
    // Up button; the list stays the only selection.
    EXPECT_EQ(list, f.c.HitCorrectShape(list, 0, CPoint(195, 105)));
    EXPECT_EQ(0, list->GetTopIndex());
    EXPECT_EQ(1, f.c.m_listSelectShapes.GetCount());
    // The body scrolls nothing.
    EXPECT_EQ(list, f.c.HitCorrectShape(list, 0, CPoint(120, 150)));
    EXPECT_EQ(0, list->GetTopIndex());
    EXPECT_EQ(2, f.c.nFinish);
    f.c.RemoveAllFromSelection(FALSE, FALSE, FALSE);
    other->Release();
    list->Release();
}

TEST(CanvasRunPress, RepaintTakesTheOldHitShapeAlong)
{
    Fixture f;
    RecRect* a = Make<RecRect>(0, 0, 50, 50);
    RecRect* b = Make<RecRect>(400, 400, 450, 450);
    RecRect* n = Make<RecRect>(30, 30, 90, 90);
    f.c.HandleLButtonDown(a, 0, CPoint(10, 10));
    f.c.invalidated.clear();
    // Normally the pressed shape becomes the hit shape: the hit change
    // redraws where the old hit shape was, and the press repaints the new
    // one alone.
    f.c.HandleLButtonDown(b, 0, CPoint(410, 410));
    ASSERT_EQ(2u, f.c.invalidated.size());
    EXPECT_TRUE(f.c.invalidated[0].PtInRect(CPoint(25, 25)));
    EXPECT_FALSE(f.c.invalidated[0].PtInRect(CPoint(425, 425)));
    EXPECT_TRUE(f.c.invalidated[1].PtInRect(CPoint(425, 425)));
    EXPECT_FALSE(f.c.invalidated[1].PtInRect(CPoint(25, 25)));

    // A host that keeps another hit shape: a far one is repainted by
    // itself, one that overlaps goes into the same repaint.
    f.c.HandleLButtonDown(a, 0, CPoint(10, 10));
    f.c.bKeepHit = TRUE;
    f.c.invalidated.clear();
    f.c.HandleLButtonDown(b, 0, CPoint(410, 410));
    ASSERT_EQ(2u, f.c.invalidated.size());
    EXPECT_TRUE(f.c.invalidated[0].PtInRect(CPoint(25, 25)));
    EXPECT_FALSE(f.c.invalidated[0].PtInRect(CPoint(425, 425)));
    EXPECT_TRUE(f.c.invalidated[1].PtInRect(CPoint(425, 425)));
    f.c.invalidated.clear();
    f.c.HandleLButtonDown(n, 0, CPoint(60, 60));
    ASSERT_EQ(1u, f.c.invalidated.size());
    EXPECT_TRUE(f.c.invalidated[0].PtInRect(CPoint(5, 5)));
    EXPECT_TRUE(f.c.invalidated[0].PtInRect(CPoint(85, 85)));
    f.c.bKeepHit = FALSE;
    f.c.DoChangeHitShape(nullptr);
    a->Release();
    b->Release();
    n->Release();
}

TEST(CanvasRunPress, SubGraphButtonExpandsAndCollapses)
{
    Fixture f;
    ButtonGraph* g = Make<ButtonGraph>(100, 100, 300, 200);
    g->SetExpand(TRUE);
    EXPECT_EQ(g, f.c.HitCorrectShape(g, 0, CPoint(105, 105)));
    EXPECT_FALSE(g->GetExpand());
    EXPECT_EQ(1, f.c.nFinish);
    ASSERT_FALSE(f.c.invalidated.empty());
    EXPECT_TRUE(f.c.invalidated.back().PtInRect(CPoint(150, 150)));
    EXPECT_EQ(g, f.c.HitCorrectShape(g, 0, CPoint(105, 105)));
    EXPECT_TRUE(g->GetExpand());
    // Off the button nothing changes.
    EXPECT_EQ(g, f.c.HitCorrectShape(g, 0, CPoint(250, 180)));
    EXPECT_TRUE(g->GetExpand());
    EXPECT_EQ(2, f.c.nFinish);
    g->Release();
}
