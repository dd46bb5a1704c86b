// Starting in-place text entry at a point without a double click: the
// editor that opens, the selection left behind, tables taking the point,
// composite labels, and the cases that open nothing.
#include <gtest/gtest.h>

#include "CanvasHostSupport.h"
#include "shapes/composite/CFOCompositeShape.h"
#include "shapes/controls/CFONewDrawEdit.h"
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
