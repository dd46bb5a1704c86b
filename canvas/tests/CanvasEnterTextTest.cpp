// Starting in-place text entry at a point without a double click: the
// editor that opens, the selection left behind, tables taking the point,
// composite labels, and the cases that open nothing.
#include <gtest/gtest.h>

#include "CanvasHostSupport.h"
#include "shapes/composite/CFOCompositeShape.h"
#include "shapes/controls/CFOEditBoxShape.h"
#include "shapes/controls/CFONewDrawEdit.h"
#include "shapes/controls/CFOPRichEditShape.h"
#include "shapes/special/CFOStaticShape.h"
#include "shapes/table/FOTableKinds.h"

namespace {

// A shape of the test in the model, one reference held by the test.
template <class T> T* AddMade(CFODataModel& model, long l, long t, long r, long b)
{
    T* p = new T;
    p->AddRef();
    p->Create(FOPRect(l, t, r, b));
    model.AddShape(p);
    return p;
}

BOOL EditorOpen(CFODrawShape* p)
{
    CFONewDrawEdit* pEdit = p->GetCurrentControl();
    return pEdit && ::IsWindow(pEdit->GetSafeHwnd());
}

struct Host
{
    CanvasHost h{400, 300};
    CPoint Dev(CPoint p)
    {
        h.c.FOLPtoDP(&p, 1);
        return p;
    }
    ~Host()
    {
        h.c.FinishAllBox(0, CPoint(0, 0));
        h.c.RemoveAllFromSelection(FALSE, TRUE, TRUE);
    }
};

} // namespace

TEST(CanvasEnterText, OnEmptyCanvasNothingHappens)
{
    Host t;
    CFORectShape* other = AddCanvasRect(t.h.model, 300, 200, 350, 250);
    t.h.c.AddToSelection(other);
    EXPECT_EQ(0, t.h.c.StartEnterText(t.Dev(CPoint(50, 50)), 0));
    EXPECT_EQ(nullptr, t.h.c.m_pEditShape);
    EXPECT_EQ(1, t.h.c.m_listSelectShapes.GetCount());
    EXPECT_EQ(0, t.h.c.ChildHitFlag);
}

TEST(CanvasEnterText, OpensTheShapesEditorAndSelectsItAlone)
{
    Host t;
    CFORectShape* rect = AddCanvasRect(t.h.model, 100, 100, 200, 160);
    rect->SetObjectCaption("Label");
    CFORectShape* other = AddCanvasRect(t.h.model, 300, 200, 350, 250);
    t.h.c.AddToSelection(rect);
    t.h.c.AddToSelection(other);
    t.h.c.ActionState = 0;
    const size_t nInvalidated = t.h.c.invalidated.size();
    EXPECT_EQ(1, t.h.c.StartEnterText(t.Dev(CPoint(150, 130)), 0));
    EXPECT_EQ(rect, t.h.c.m_pEditShape);
    EXPECT_TRUE(EditorOpen(rect));
    EXPECT_EQ(rect->GetCurrentControl()->GetSafeHwnd(), t.h.c.m_hEditWnd);
    ASSERT_EQ(1, t.h.c.m_listSelectShapes.GetCount());
    EXPECT_EQ(rect, t.h.c.m_listSelectShapes.GetHead());
    EXPECT_EQ(1, t.h.c.ChildHitFlag);
    EXPECT_EQ(0, t.h.c.ActionState);
    EXPECT_GT(t.h.c.invalidated.size(), nInvalidated);
    // The shape already being edited opens nothing more.
    EXPECT_EQ(0, t.h.c.StartEnterText(t.Dev(CPoint(150, 130)), 0));
    EXPECT_TRUE(EditorOpen(rect));
}

TEST(CanvasEnterText, AnotherShapesEditorIsClosedFirst)
{
    Host t;
    CFORectShape* a = AddCanvasRect(t.h.model, 20, 20, 100, 80);
    CFORectShape* b = AddCanvasRect(t.h.model, 200, 100, 300, 160);
    a->SetObjectCaption("A");
    b->SetObjectCaption("B");
    ASSERT_EQ(1, t.h.c.StartEnterText(t.Dev(CPoint(60, 50)), 0));
    ASSERT_TRUE(EditorOpen(a));
    EXPECT_EQ(1, t.h.c.StartEnterText(t.Dev(CPoint(250, 130)), 0));
    EXPECT_FALSE(EditorOpen(a));
    EXPECT_TRUE(EditorOpen(b));
    EXPECT_EQ(b, t.h.c.m_pEditShape);
    EXPECT_EQ(b, t.h.c.m_listSelectShapes.GetHead());
}

TEST(CanvasEnterText, AShapeWithoutAnEditableLabelOpensNothing)
{
    Host t;
    CFORectShape* rect = AddCanvasRect(t.h.model, 100, 100, 200, 160);
    rect->SetWithLabelShow(FALSE);
    EXPECT_EQ(0, t.h.c.StartEnterText(t.Dev(CPoint(150, 130)), 0));
    EXPECT_EQ(nullptr, t.h.c.m_pEditShape);
    EXPECT_EQ(0, t.h.c.m_listSelectShapes.GetCount());
}

TEST(CanvasEnterText, ATableCellIsTakenWithoutAnEditor)
{
    Host t;
    CFOPTableShape* table = new CFOPTableShape;
    table->AddRef();
    CRect rc(100, 100, 300, 200);
    table->Create(rc, 2, 2, CString());
    t.h.model.AddShape(table);
    EXPECT_EQ(1, t.h.c.StartEnterText(t.Dev(CPoint(150, 120)), 0));
    EXPECT_EQ(nullptr, t.h.c.m_pEditShape);
    ASSERT_EQ(1, t.h.c.m_listSelectShapes.GetCount());
    EXPECT_EQ(table, t.h.c.m_listSelectShapes.GetHead());
    table->Release();
}

TEST(CanvasEnterText, ACompositeLabelOpensOnceAndTheCompositeIsSelected)
{
    Host t;
    CFOCompositeShape* comp = AddMade<CFOCompositeShape>(t.h.model, 100, 100, 300, 200);
    comp->AllowLabelSelect(TRUE);
    CFOStaticShape* label = new CFOStaticShape;
    label->AddRef();
    label->Create(FOPRect(120, 120, 220, 150));
    label->SetObjectCaption("Label");
    comp->AddShape(label);
    CFORectShape* part = new CFORectShape;
    part->AddRef();
    part->Create(FOPRect(230, 160, 290, 190));
    comp->AddShape(part);
    EXPECT_EQ(1, t.h.c.StartEnterText(t.Dev(CPoint(170, 135)), 0));
    EXPECT_EQ(label, t.h.c.m_pEditShape);
    EXPECT_TRUE(EditorOpen(label));
    ASSERT_EQ(1, t.h.c.m_listSelectShapes.GetCount());
    EXPECT_EQ(comp, t.h.c.m_listSelectShapes.GetHead());
    // The label already being edited: nothing, its editor stays.
    EXPECT_EQ(0, t.h.c.StartEnterText(t.Dev(CPoint(170, 135)), 0));
    EXPECT_TRUE(EditorOpen(label));
    EXPECT_EQ(label, t.h.c.m_pEditShape);
    // Off the label the composite's only label is opened again.
    EXPECT_EQ(1, t.h.c.StartEnterText(t.Dev(CPoint(260, 175)), 0));
    EXPECT_EQ(label, t.h.c.m_pEditShape);
    EXPECT_TRUE(EditorOpen(label));
    t.h.c.FinishAllBox(0, CPoint(0, 0));
    part->Release();
    label->Release();
    comp->Release();
}

namespace {

struct EditLog
{
    int nStart = 0, nDown = 0;
    CPoint ptStart = CPoint(0, 0), ptDown = CPoint(0, 0);
};

class LogBox : public CFOEditBoxShape
{
public:
    EditLog log;
    void DoStartEdit(CFOPCanvasCore*, const CPoint& pt) override
    {
        ++log.nStart;
        log.ptStart = pt;
    }
};

class LabelGrid : public CFOGridShape
{
public:
    CFOEditBoxShape* pLabel = nullptr;
    CFOEditBoxShape* HitTestLabel(const CPoint&) override { return pLabel; }
};

class LogRich : public CFOPRichEditShape
{
public:
    EditLog log;
    void DoStartEdit(CFOPCanvasCore*, const CPoint& pt) override
    {
        ++log.nStart;
        log.ptStart = pt;
    }
    void OnLButtonDown(UINT, CPoint pt) override
    {
        ++log.nDown;
        log.ptDown = pt;
    }
};

} // namespace

TEST(CanvasEnterText, GridEditBoxesAndRichEditBoxesTakeTheFocus)
{
    Host t;
    LabelGrid* grid = AddMade<LabelGrid>(t.h.model, 20, 20, 180, 120);
    LogBox* box = new LogBox;
    box->AddRef();
    box->Create(FOPRect(30, 30, 90, 50));
    grid->pLabel = box;
    LogRich* rich = AddMade<LogRich>(t.h.model, 220, 150, 380, 280);

    const CPoint ptGrid = t.Dev(CPoint(50, 40));
    EXPECT_EQ(1, t.h.c.StartEnterText(ptGrid, 0));
    EXPECT_EQ(box, t.h.c.GetFocusShape());
    EXPECT_EQ(1, box->log.nStart);
    EXPECT_EQ(ptGrid, box->log.ptStart);
    EXPECT_EQ(grid, t.h.c.m_listSelectShapes.GetHead());
    // The box that has the focus already: nothing.
    EXPECT_EQ(0, t.h.c.StartEnterText(ptGrid, 0));
    EXPECT_EQ(1, box->log.nStart);

    const CPoint ptRich = t.Dev(CPoint(300, 200));
    EXPECT_EQ(1, t.h.c.StartEnterText(ptRich, MK_SHIFT));
    EXPECT_EQ(rich, t.h.c.GetFocusShape());
    EXPECT_EQ(1, rich->log.nStart);
    // The caret goes where the point is: the press reaches the box.
    EXPECT_EQ(1, rich->log.nDown);
    EXPECT_EQ(CPoint(300, 200), rich->log.ptDown);
    ASSERT_EQ(1, t.h.c.m_listSelectShapes.GetCount());
    EXPECT_EQ(rich, t.h.c.m_listSelectShapes.GetHead());
    EXPECT_EQ(0, t.h.c.StartEnterText(ptRich, 0));
    EXPECT_EQ(1, rich->log.nStart);

    t.h.c.SetFocusShape(nullptr);
    grid->pLabel = nullptr;
    box->Release();
    rich->Release();
    grid->Release();
}
