// The group shape: identity and defaults, its record, property setters that
// reach nested groups, and how it measures its children.
#include "CompositeTestSupport.h"

#include "render/FOGlobalData.h"
#include "shapes/composite/CFOGroupShape.h"

#include <algorithm>

namespace {

CFOGroupShape* NewGroup(std::initializer_list<CFODrawShape*> children)
{
    CFOGroupShape* g = new CFOGroupShape;
    g->Create(FOPRect(0, 0, 100, 100), CString());
    for (CFODrawShape* c : children)
        g->AddShape(c);
    return g;
}

} // namespace

TEST(GroupShape, Defaults)
{
    Hold<CFOGroupShape> g(new CFOGroupShape);
    EXPECT_EQ(89u, g->GetType());
    EXPECT_TRUE(g->GetShowLabelAtFirst());
    EXPECT_TRUE(g->GetWithLabelShow());
    EXPECT_TRUE(g->GetWithLabelEditing());
    EXPECT_TRUE(g->IsPolyObject());
    POSITION pos = nullptr;
    EXPECT_EQ(nullptr, g->GetFirstChild(pos));
}

TEST(GroupShape, LineColourReachesNestedGroupsNotComposites)
{
    CFODrawShape* s = NewBox(CRect(0, 0, 10, 10), "s");
    CFODrawShape* g1 = NewBox(CRect(20, 0, 30, 10), "g1");
    CFODrawShape* g2 = NewBox(CRect(40, 0, 50, 10), "g2");
    CFOGroupShape* nested = NewGroup({g1, g2});
    CFODrawShape* c1 = NewBox(CRect(60, 0, 70, 10), "c1");
    CFODrawShape* c2 = NewBox(CRect(80, 0, 90, 10), "c2");
    CFOCompositeShape* comp = NewComposite({c1, c2});
    Hold<CFOGroupShape> g(NewGroup({s, nested, comp}));
    const COLORREF cr = RGB(10, 20, 30);
    const COLORREF crOld = c1->GetLineColor();
    g->SetGroupLineColor(cr);
    for (CFODrawShape* p : {static_cast<CFODrawShape*>(g.p), s, static_cast<CFODrawShape*>(nested), g1, g2,
                            static_cast<CFODrawShape*>(comp)})
        EXPECT_EQ(cr, p->GetLineColor()) << (LPCSTR)p->GetObjectName();
    EXPECT_EQ(crOld, c1->GetLineColor());
    EXPECT_EQ(crOld, c2->GetLineColor());
}

TEST(GroupShape, CaptionInRunModeStaysOnGroup)
{
    CFODrawShape* s = NewBox(CRect(0, 0, 10, 10));
    s->SetObjectCaption("child");
    Hold<CFOGroupShape> g(NewGroup({s}));
    gfxData.m_bRunMode = TRUE;
    g->SetGroupObjectCaption("run");
    gfxData.m_bRunMode = FALSE;
    EXPECT_EQ(CString("child"), s->GetObjectCaption());
    g->SetGroupObjectCaption("design");
    EXPECT_EQ(CString("design"), s->GetObjectCaption());
    EXPECT_EQ(CString("design"), g->GetObjectCaption());
}

TEST(GroupShape, MeasuresInvisibleChildrenToo)
{
    CFODrawShape* s = NewBox(CRect(10, 20, 30, 40));
    Hold<CFOGroupShape> g(NewGroup({s}));
    s->SetVisible(FALSE);
    EXPECT_EQ(CRect(10, 20, 30, 40), g->GetMaxRect());
    Hold<CFOGroupShape> empty(new CFOGroupShape);
    EXPECT_TRUE(empty->GetMaxRect().IsRectNull());
    EXPECT_TRUE(CRect(empty->GetTrackPosition()).IsRectNull());
}

TEST(GroupShape, OwnLabelIsNotHit)
{
    Hold<CFOGroupShape> g(NewGroup({NewBox(CRect(10, 10, 30, 30))}));
    g->SetObjectCaption("label");
    g->UpdateHardWay();
    EXPECT_FALSE(g->HitLabelTextPos(g->GenLabelCenter()));
}

TEST(GroupShape, RecordRoundTripAndOldVersion)
{
    Hold<CFOGroupShape> g(NewGroup({NewBox(CRect(10, 10, 30, 30), "a"), NewBox(CRect(40, 10, 60, 30), "b")}));
    g->SetTimerSpeedValue(77);
    g->SetType(1234);
    const Bytes bytes = StoredBytes([&](CArchive& ar) { ar << static_cast<CObject*>(g.p); });
    CFOGroupShape* back = nullptr;
    ASSERT_EQ(-1, LoadBytes(bytes, [&](CArchive& ar) { ar >> back; }));
    Hold<CFOGroupShape> hold(back);
    EXPECT_EQ(77, back->GetTimerSpeed());
    EXPECT_EQ(1234u, back->GetType());
    EXPECT_EQ(g->GenLabelCenter(), back->GenLabelCenter());
    EXPECT_EQ(Names(Children(g)), Names(Children(back)));

    // Version 60: the record ends after the children; the label goes 16
    // below the handle rectangle and the timer speed keeps its default.
    Bytes old(bytes);
    const size_t tail = 8 + 8 + 4 + 4;
    old.resize(old.size() - tail);
    // The drawing shape's record starts with its version, after the
    // object's class tag.
    const BYTE v61[4] = {61, 0, 0, 0};
    auto it = std::search(old.begin(), old.end(), v61, v61 + 4);
    ASSERT_NE(old.end(), it);
    *it = 60;
    CFOGroupShape* back60 = nullptr;
    ASSERT_EQ(-1, LoadBytes(old, [&](CArchive& ar) { ar >> back60; }));
    Hold<CFOGroupShape> hold60(back60);
    EXPECT_EQ(100, back60->GetTimerSpeed());
    const CRect h(back60->GetVisioHandleRect());
    EXPECT_EQ(CPoint((h.left + h.right) / 2, h.bottom + 16), back60->GenLabelCenter());
}

TEST(GroupShape, LinkNumbersAndCopy)
{
    Hold<CFOGroupShape> g(NewGroup({NewBox(CRect(0, 0, 10, 10)), NewBox(CRect(20, 0, 30, 10))}));
    gfxCompData.m_bStoringSharedCaches = TRUE;
    int n = 3;
    g->SetIndexForLink(n);
    gfxCompData.m_bStoringSharedCaches = FALSE;
    EXPECT_EQ(5, n);
    EXPECT_EQ(5, g->GetShapeAt(1)->GetIndexForLink());
    Hold<CFODrawShape> copy(g->Copy());
    ASSERT_TRUE(copy->IsKindOf(RUNTIME_CLASS(CFOGroupShape)));
    EXPECT_EQ(2, static_cast<CFOGroupShape*>(copy.p)->GetCompCount());
}
