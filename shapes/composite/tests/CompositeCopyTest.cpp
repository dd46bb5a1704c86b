// Copying and cloning composites, re-wiring links among the copies by
// number, and hit testing of children.
#include "CompositeTestSupport.h"

#include "render/FOGlobalData.h"

#include "model/CFODataModel.h"

#include <vector>
#include "shapes/controls/CFOPEFormBaseShape.h"
#include "shapes/special/CFOStaticShape.h"

namespace {

// A (one port) -L- B (one port), in the list order A, L, B.
struct Pair
{
    CFODrawPortsShape* a;
    CFODrawPortsShape* b;
    CFOLinkShape* link;
    CFOCompositeShape* c;
};

Pair MakePair(const CRect& rcA = CRect(0, 0, 40, 40), const CRect& rcB = CRect(100, 0, 140, 40))
{
    Pair p;
    p.a = NewNode(rcA, 1, "A");
    p.b = NewNode(rcB, 1, "B");
    p.link = Connect(p.a->GetPortAt(0), p.b->GetPortAt(0));
    p.link->SetObjectName("L");
    p.c = NewComposite({p.a, p.link, p.b});
    return p;
}

CFOLinkShape* LinkOf(CFOCompositeShape* c)
{
    for (CFODrawShape* p : Children(c))
        if (p->IsKindOf(RUNTIME_CLASS(CFOLinkShape)))
            return static_cast<CFOLinkShape*>(p);
    return nullptr;
}

} // namespace

TEST(CompositeCopy, AssignmentCopiesChildrenButNotLinks)
{
    Pair s = MakePair();
    Hold<CFOCompositeShape> src(s.c);
    src->SetTimerSpeedValue(250);
    src->LockHitLabel(FALSE);
    Hold<CFOCompositeShape> copy(static_cast<CFOCompositeShape*>(src->Copy()));
    ASSERT_EQ(3, copy->GetCompCount());
    EXPECT_EQ(250, copy->GetTimerSpeed());
    EXPECT_FALSE(copy->IsHitLabelLocked());
    EXPECT_EQ(src->GetType(), copy->GetType());
    const auto from = Children(src), to = Children(copy);
    for (size_t i = 0; i < to.size(); i++) {
        EXPECT_NE(from[i], to[i]) << i;
        EXPECT_EQ(copy.p, to[i]->GetMainShape()) << i;
        EXPECT_EQ(from[i]->GetObjectName(), to[i]->GetObjectName()) << i;
    }
    CFOLinkShape* l = LinkOf(copy);
    ASSERT_NE(nullptr, l);
    EXPECT_EQ(nullptr, l->GetFromPort());
    EXPECT_EQ(nullptr, l->GetToPort());
}

TEST(CompositeCopy, ChildLinkNamesRecordEndsByNumber)
{
    Pair s = MakePair();
    Hold<CFOCompositeShape> c(s.c);
    c->ResetChildLinkNames();
    EXPECT_EQ(0, s.a->GetIndexForLink());
    EXPECT_EQ(1, s.link->GetIndexForLink());
    EXPECT_EQ(2, s.b->GetIndexForLink());
    int a = -9, b = -9, p = -9, q = -9, t = -9;
    s.link->GetIndexID(a, b, p, q, t);
    EXPECT_EQ(0, a);
    EXPECT_EQ(2, b);
    EXPECT_EQ(0, p);
    EXPECT_EQ(0, q);
    EXPECT_EQ(-1, t);
}

TEST(CompositeCopy, CloneContextRewiresLinkToCopiedPorts)
{
    Pair s = MakePair();
    Hold<CFOCompositeShape> src(s.c);
    src->SetStateString("on$x");
    src->SetStateType("on");
    CFODataModel model;
    Hold<CFOCompositeShape> c(NewComposite({}, CRect(500, 500, 640, 540)));
    c->SetModel(&model);
    ASSERT_EQ(c.p, c->CloneContext(src));
    ASSERT_EQ(3, c->GetCompCount());
    CFODrawPortsShape* a2 = static_cast<CFODrawPortsShape*>(c->FindShapeWithName("A"));
    CFODrawPortsShape* b2 = static_cast<CFODrawPortsShape*>(c->FindShapeWithName("B"));
    CFOLinkShape* l2 = LinkOf(c);
    ASSERT_TRUE(a2 && b2 && l2);
    EXPECT_NE(s.a, a2);
    EXPECT_EQ(a2->GetPortAt(0), l2->GetFromPort());
    EXPECT_EQ(b2->GetPortAt(0), l2->GetToPort());
    EXPECT_TRUE(a2->GetPortAt(0)->GetLinksList()->Find(l2) != nullptr);
    for (CFODrawShape* p : Children(c))
        EXPECT_EQ(c.p, p->GetMainShape());
    // The copy keeps the composite's place: centred on its old frame.
    EXPECT_EQ(CRect(500, 500, 640, 540), CRect(c->GetSnapRect()));
    // The source is untouched.
    EXPECT_EQ(s.a->GetPortAt(0), s.link->GetFromPort());
    EXPECT_EQ(CString("on$x"), c->GetStateString());
    EXPECT_EQ(CString("on"), c->GetStateType());
}

TEST(CompositeCopy, CloneContextRefusals)
{
    Pair s = MakePair();
    Hold<CFOCompositeShape> src(s.c);
    Hold<CFOCompositeShape> noModel(NewComposite({NewBox(CRect(0, 0, 10, 10))}));
    EXPECT_EQ(nullptr, noModel->CloneContext(src));
    EXPECT_EQ(1, noModel->GetCompCount());
    CFODataModel model;
    Hold<CFOCompositeShape> c(NewComposite({NewBox(CRect(0, 0, 10, 10))}));
    c->SetModel(&model);
    EXPECT_EQ(nullptr, c->CloneContext(nullptr));
    EXPECT_EQ(1, c->GetCompCount());
}

TEST(CompositeCopy, RebuildSkipsUnknownEnds)
{
    Pair s = MakePair();
    Hold<CFOCompositeShape> src(s.c);
    src->ResetChildLinkNames();
    Hold<CFOCompositeShape> copy(static_cast<CFOCompositeShape*>(src->Copy()));
    // Only B's copy is prepared: the from-end (A, number 0) finds nothing.
    FOPContainer prepared(16);
    CFODrawShape* b2 = copy->FindShapeWithName("B");
    b2->AddToPrepare(&prepared);
    CFOShapeList links;
    links.AddTail(LinkOf(copy));
    copy->RebuildFullLink(&prepared, &links);
    EXPECT_EQ(nullptr, LinkOf(copy)->GetFromPort());
    EXPECT_EQ(static_cast<CFODrawPortsShape*>(b2)->GetPortAt(0), LinkOf(copy)->GetToPort());
}

TEST(CompositeCopy, CloneFromScalesTemplateOntoFrame)
{
    Hold<CFOCompositeShape> tmpl(NewComposite({NewBox(CRect(0, 0, 100, 50), "T")}));
    gfxData.m_mapCompTemplates.SetAt(4711, tmpl.p);
    CFODataModel model;
    Hold<CFOCompositeShape> c(NewComposite({NewBox(CRect(300, 100, 500, 150))}));
    c->SetModel(&model);
    ASSERT_EQ(c.p, c->CloneFrom(4711));
    ASSERT_EQ(1, c->GetCompCount());
    EXPECT_EQ(CString("T"), c->GetShapeAt(0)->GetObjectName());
    EXPECT_EQ(CRect(300, 100, 500, 150), CRect(c->GetShapeAt(0)->GetSnapRect()));
    // The template keeps its own child.
    EXPECT_EQ(CRect(0, 0, 100, 50), CRect(tmpl->GetShapeAt(0)->GetSnapRect()));

    EXPECT_EQ(nullptr, c->CloneFrom(4712));
    EXPECT_EQ(0, c->GetCompCount());
    gfxData.ClearAllSaveLoad();
}

TEST(CompositeCopy, UpdateCloneRebuildsPendingComposite)
{
    Hold<CFOCompositeShape> tmpl(NewComposite({NewBox(CRect(0, 0, 20, 20), "T")}));
    gfxData.m_mapCompTemplates.SetAt(99, tmpl.p);
    CFODataModel model;
    Hold<CFOCompositeShape> c(NewComposite({}, CRect(0, 0, 20, 20)));
    c->SetType(99);
    c->SetModel(&model);
    c->UpdateClone();
    EXPECT_EQ(0, c->GetCompCount());
    c->ResetReloadState();
    c->UpdateClone();
    EXPECT_EQ(1, c->GetCompCount());
    EXPECT_FALSE(c->IsReloadPending());
    gfxData.ClearAllSaveLoad();
}

TEST(CompositeCopy, UnrotatedRectOfUnrotatedComposite)
{
    Hold<CFOCompositeShape> c(NewComposite({NewBox(CRect(10, 20, 60, 80))}));
    EXPECT_EQ(CRect(c->GetSnapRect()), CRect(c->GetUnRotateRect()));
}

TEST(CompositeCopy, CorrectAllShapesMapsOldFrameIntoNew)
{
    CFODrawShape* a = NewBox(CRect(0, 0, 50, 50));
    Hold<CFOCompositeShape> c(NewComposite({a}));
    // Old frame (0, 0, 100, 100); the composite's frame is (0, 0, 50, 50):
    // the child is halved about the old top-left.
    c->CorrectAllShapes(nullptr, FOPRect(0, 0, 100, 100));
    EXPECT_EQ(CRect(0, 0, 25, 25), CRect(a->GetSnapRect()));
}

// ---- hit testing

class CompositeHitTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        low = NewBox(CRect(0, 0, 60, 60), "low");
        high = NewBox(CRect(30, 30, 90, 90), "high");
        c = NewComposite({low, high});
        c->AddRef();
    }
    void TearDown() override
    {
        c->Release();
        gfxData.m_bAllowHitChildren = TRUE;
        gfxData.m_bOnlyAllowHitTopLabel = FALSE;
    }
    CFODrawShape* low = nullptr;
    CFODrawShape* high = nullptr;
    CFOCompositeShape* c = nullptr;
};

TEST_F(CompositeHitTest, TopMostChildWins)
{
    EXPECT_EQ(high, c->HitTestChild(CPoint(45, 45)));
    EXPECT_EQ(low, c->HitTestChild(CPoint(10, 10)));
    EXPECT_EQ(nullptr, c->HitTestChild(CPoint(200, 200)));
}

TEST_F(CompositeHitTest, InvisibleAndProtectedChildrenAreSkipped)
{
    high->SetVisible(FALSE);
    EXPECT_EQ(low, c->HitTestChild(CPoint(45, 45)));
    low->SetSelectProtect(TRUE);
    EXPECT_EQ(nullptr, c->HitTestChild(CPoint(45, 45)));
}

TEST_F(CompositeHitTest, CompositeItselfWhenChildrenMayNotBeHit)
{
    c->SetAllowHitChild(FALSE);
    EXPECT_EQ(c, c->HitTestChild(CPoint(45, 45)));
    c->SetAllowHitChild(TRUE);
    c->SetStateString("a$b");
    EXPECT_EQ(c, c->HitTestChild(CPoint(45, 45)));
    c->SetStateString("");
    gfxData.m_bAllowHitChildren = FALSE;
    EXPECT_EQ(c, c->HitTestChild(CPoint(45, 45)));
}

TEST_F(CompositeHitTest, DesignModeAnswersComposite)
{
    CFODataModel model;
    c->SetModel(&model);
    model.SetDesignMode(TRUE);
    EXPECT_EQ(c, c->HitTestChild(CPoint(45, 45)));
    model.SetDesignMode(FALSE);
    EXPECT_EQ(high, c->HitTestChild(CPoint(45, 45)));
    // Read from the form properties: a model without them is in no design
    // mode.
    model.SetDesignMode(TRUE);
    model.ClearAllProp();
    ASSERT_EQ(nullptr, model.GetDefaultProperty());
    EXPECT_EQ(high, c->HitTestChild(CPoint(45, 45)));
    c->SetModel(nullptr);
}

TEST(CompositeLabels, TheModelReadiesANewLabel)
{
    struct Readying : public CFODataModel
    {
        void DoInitCreateShape(CFODrawShape* pShape) override
        {
            readied.push_back(pShape);
            CFODataModel::DoInitCreateShape(pShape);
        }
        std::vector<CFODrawShape*> readied;
    } model;
    Hold<CFOCompositeShape> c(NewComposite({NewBox(CRect(0, 0, 50, 50))}));
    // Without a model nothing readies it.
    c->AddText("t0", "x", CRect(0, 0, 20, 10));
    c->SetModel(&model);
    CFOStaticShape* t = c->AddText("t1", "y", CRect(0, 0, 20, 10));
    ASSERT_EQ(1u, model.readied.size());
    EXPECT_EQ(t, model.readied[0]);
    EXPECT_EQ(&model, t->GetModel());
    EXPECT_EQ(c.p, t->GetMainShape());
    c->SetModel(nullptr);
}

TEST_F(CompositeHitTest, OnlyTopLabels)
{
    CFOStaticShape* t = c->AddText("t", "x", CRect(100, 0, 140, 20));
    gfxData.m_bOnlyAllowHitTopLabel = TRUE;
    EXPECT_EQ(nullptr, c->HitTestChild(CPoint(45, 45)));
    EXPECT_EQ(t, c->HitTestChild(CPoint(110, 10)));
}

TEST_F(CompositeHitTest, NestedChildBeforeNestedComposite)
{
    CFODrawShape* inner = NewBox(CRect(200, 0, 220, 20), "inner");
    CFOCompositeShape* g = NewComposite({inner});
    c->AddShape(g);
    EXPECT_EQ(inner, c->HitTestChild(CPoint(210, 10)));
    EXPECT_EQ(inner, CFOCompositeShape::FODoHitComposite2(g, CPoint(210, 10), CRect()));
    EXPECT_EQ(nullptr, CFOCompositeShape::FODoHitComposite2(nullptr, CPoint(210, 10), CRect()));
}

TEST_F(CompositeHitTest, PortChildAnswersOwnTest)
{
    CFOPortShape* port = new CFOPortShape;
    port->Create(CPoint(150, 150), nullptr);
    c->AddShape(port);
    EXPECT_EQ(port, c->HitTestChild(CPoint(150, 150)));
}

TEST_F(CompositeHitTest, LabelAndBoxes)
{
    CFOStaticShape* t = c->AddText("t", "x", CRect(100, 0, 140, 20));
    t->SetMainShape(nullptr);
    EXPECT_EQ(t, c->HitTestLabel(CPoint(110, 10)));
    EXPECT_EQ(c, t->GetMainShape());
    EXPECT_EQ(nullptr, c->HitTestLabel(CPoint(10, 10)));
    CFOStaticShape* deep = nullptr;
    {
        CFOCompositeShape* g = NewComposite({});
        g->Create(FOPRect(300, 0, 400, 100), CString());
        deep = g->AddText("d", "y", CRect(0, 0, 30, 20));
        c->AddShape(g);
    }
    EXPECT_EQ(deep, c->HitTestLabel(CPoint(310, 10)));
    c->AllowLabelSelect(FALSE);
    EXPECT_EQ(nullptr, c->HitTestLabel(CPoint(110, 10)));
    c->AllowLabelSelect(TRUE);

    CFOPEFormBaseShape* box = new CFOPEFormBaseShape;
    box->CFODrawShape::Create(RectPoly(CRect(0, 100, 50, 130)));
    box->UpdateComp();
    c->AddShape(box);
    EXPECT_EQ(box, c->HitTestCtrlBox(CPoint(10, 110)));
    EXPECT_EQ(nullptr, box->GetParentShape());
    EXPECT_EQ(box, c->HitTestEditBox(CPoint(10, 110)));
    EXPECT_EQ(c, box->GetParentShape());
}
