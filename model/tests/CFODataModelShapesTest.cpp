// The model's shape list: direct insertion and what it marks on shapes,
// finding shapes, drawing-order indexes and sorting, and the index queries
// in drawing order.
#include "model/CFODataModel.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "ModelTestSupport.h"
#include "canvas/CFOPCanvasCore.h"
#include "shapes/composite/CFOCompositeShape.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/core/FOShapeGlobals.h"
#include "shapes/ports/CFOPortShape.h"

namespace {

class TestCanvas : public CFOPCanvasCore
{
};

CFODrawShape* NewShape(long l, long t, long r, long b, const char* pszName = "")
{
    CFODrawShape* p = new CFODrawShape;
    p->Create(FOPRect(l, t, r, b));
    p->SetObjectName(pszName);
    return p;
}

std::vector<CFODrawShape*> Listed(CFODrawShapeSet& set)
{
    std::vector<CFODrawShape*> v;
    for (long i = 0; i < set.GetCount(); ++i)
        v.push_back(dynamic_cast<CFODrawShape*>(set.GetAt(i)));
    return v;
}

void ExpectOrderIndexes(CFODataModel& model)
{
    for (long i = 0; i < model.GetShapes()->GetCount(); ++i) {
        CFODrawShape* p = model.GetShapeAt(i);
        EXPECT_EQ(i, p->m_nOrderIndex);
        EXPECT_EQ(1, p->m_bInModel);
    }
}

} // namespace

TEST(CFODataModelShapesTest, AddShapeMarksTheShapeAndIndexesIt)
{
    TestCanvas canvas;
    CFODataModel model;
    model.AttachObserver(&canvas);
    model.SetModifiedFlag(FALSE);
    model.m_bNeedRedraw = model.m_bNeedRebuild = FALSE;

    CFODrawShape* a = NewShape(100, 100, 200, 200);
    CFODrawShape* b = NewShape(150, 150, 300, 300);
    a->m_bChangeMark = 0;
    a->SetTabOrderProtect(FALSE);
    b->SetTabOrderProtect(FALSE);
    EXPECT_TRUE(model.AddShape(a));
    EXPECT_TRUE(model.AddShape(b));
    EXPECT_EQ((std::vector<CFODrawShape*>{a, b}), Listed(*model.GetShapes()));
    EXPECT_EQ(1u, a->GetRefCount()) << "the list holds one reference";
    EXPECT_EQ(&model, a->GetModel());
    EXPECT_EQ(&canvas, b->GetParentWnd());
    EXPECT_EQ(1, a->m_bChangeMark);
    ExpectOrderIndexes(model);
    EXPECT_EQ(1, a->GetTabOrder());
    EXPECT_EQ(2, b->GetTabOrder());
    EXPECT_TRUE(model.IsModified());
    EXPECT_TRUE(model.m_bNeedRedraw);
    EXPECT_TRUE(model.m_bNeedRebuild);

    CFODrawShapeSet out;
    EXPECT_EQ(2, model.ShapesAtPt(&out, CPoint(175, 175), 0));
    EXPECT_EQ((std::vector<CFODrawShape*>{a, b}), Listed(out)) << "bottom first";
    EXPECT_EQ(1, model.ShapesAtPt(&out, CPoint(120, 120), 0));
    model.DetachObserver(&canvas);
}

TEST(CFODataModelShapesTest, TabOrdersTakeTheSmallestFreeNumberUnlessProtected)
{
    struct Case
    {
        std::vector<int> orders;
        std::vector<bool> protect;
        int want;
    } cases[] = {
        {{1, 2, 4}, {false, false, false}, 3},
        {{}, {}, 1},
        {{1, 2, 3}, {false, false, true}, 3},
        {{2, 3}, {false, false}, 1},
        {{5, 1, 2, 3, 4}, {false, false, false, false, false}, 6},
    };
    for (const Case& c : cases) {
        CFODataModel model;
        for (size_t i = 0; i < c.orders.size(); ++i) {
            CFODrawShape* p = NewShape(0, 0, 10, 10);
            model.AddChildAtTail(p);
            p->SetTabOrder(c.orders[i]);
            p->SetTabOrderProtect(c.protect[i]);
        }
        EXPECT_EQ(c.want, model.GetUniqueTabOrder()) << c.orders.size();
    }

    // A protected shape keeps its own tab order on every way in.
    CFODataModel model;
    CFODrawShape* kept[2] = {NewShape(0, 0, 5, 5), NewShape(0, 0, 5, 5)};
    for (CFODrawShape* p : kept) {
        p->SetTabOrderProtect(TRUE);
        p->SetTabOrder(9);
    }
    model.AddShape(kept[0]);
    model.InsertShapeAt(kept[1], 0);
    EXPECT_EQ(9, kept[0]->GetTabOrder());
    EXPECT_EQ(9, kept[1]->GetTabOrder());
}

TEST(CFODataModelShapesTest, InsertingAtAPlaceRenumbersTheShapesAfterIt)
{
    CFODataModel model;
    CFODrawShape* s[3] = {NewShape(0, 0, 10, 10), NewShape(20, 0, 30, 10), NewShape(40, 0, 50, 10)};
    for (CFODrawShape* p : s)
        model.AddShape(p);

    // Beyond the end appends, and the appended shape is numbered as the
    // last.
    struct Case
    {
        int index;
        long wantAt;
    } cases[] = {{0, 0}, {2, 2}, {99, 5}, {-3, 0}, {6, 6}};
    for (const Case& c : cases) {
        CFODrawShape* p = NewShape(0, 0, 10, 10);
        ASSERT_TRUE(model.InsertShapeAt(p, c.index));
        EXPECT_EQ(c.wantAt, model.GetShapes()->FindIndex(p)) << c.index;
        ExpectOrderIndexes(model);
        EXPECT_EQ(1u, p->GetRefCount());
    }
    CFODrawShapeSet out;
    EXPECT_EQ(6, model.ShapesAtPt(&out, CPoint(5, 5), 0));
    for (long i = 1; i < out.GetCount(); ++i)
        EXPECT_LT(dynamic_cast<CFODrawShape*>(out.GetAt(i - 1))->m_nOrderIndex,
                  dynamic_cast<CFODrawShape*>(out.GetAt(i))->m_nOrderIndex);
}

TEST(CFODataModelShapesTest, InsertingAfterTakesThePlaceOfTheGivenShape)
{
    CFODataModel model;
    CFODrawShape* a = NewShape(0, 0, 10, 10);
    CFODrawShape* b = NewShape(20, 0, 30, 10);
    model.AddShape(a);
    model.AddShape(b);
    model.SetModifiedFlag(FALSE);

    CFODrawShape* c = NewShape(40, 0, 50, 10);
    model.InsertShapeAfter(c, b);
    EXPECT_EQ((std::vector<CFODrawShape*>{a, c, b}), Listed(*model.GetShapes()));
    EXPECT_EQ(1, c->m_nOrderIndex);
    EXPECT_EQ(2, b->m_nOrderIndex);
    CFODrawShape* d = NewShape(60, 0, 70, 10);
    model.InsertShapeAfter(d, nullptr);
    EXPECT_EQ(d, model.GetShapeAt(3));
    ExpectOrderIndexes(model);

    // At the head: everything moves up one.
    CFODrawShape* e = NewShape(80, 0, 90, 10);
    model.AddChildAtHead(e);
    EXPECT_EQ(e, model.GetShapeAt(0));
    ExpectOrderIndexes(model);
    EXPECT_FALSE(model.IsModified()) << "only AddShape and InsertShapeAt mark the document";
    CFODrawShapeSet out;
    EXPECT_EQ(1, model.ShapesAtPt(&out, CPoint(85, 5), 0));
    EXPECT_EQ(1, model.ShapesAtPt(&out, CPoint(45, 5), 0));

    model.DoAfterRemove(c);
    EXPECT_EQ(0, model.ShapesAtPt(&out, CPoint(45, 5), 0));
    model.DoAfterRemove(nullptr);
}

TEST(CFODataModelShapesTest, FindingShapes)
{
    CFODataModel model;
    EXPECT_FALSE(model.FindShape(nullptr));
    EXPECT_EQ(nullptr, model.GetNextChild(0));
    CFODrawShape* a = NewShape(0, 0, 10, 10, "box1");
    CFODrawShape* b = NewShape(0, 0, 10, 10, "");
    CFODrawShape* c = NewShape(0, 0, 10, 10, "Gauge");
    a->SetShapeID(11);
    c->SetShapeID(33);
    b->SetObjectCaption("  Pump  ");
    for (CFODrawShape* p : {a, b, c})
        model.AddShape(p);
    CFODrawShape* stranger = NewShape(0, 0, 1, 1, "box1");
    stranger->AddRef();

    struct Case
    {
        const char* text;
        CFODrawShape* byName;
        CFODrawShape* byCaption;
    } cases[] = {
        {"  Box1 ", a, nullptr}, {"BOX1", a, nullptr}, {"gauge", c, nullptr}, {"pump", nullptr, b},
        {"", nullptr, nullptr},  {"   ", nullptr, nullptr}, {"box", nullptr, nullptr},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(k.byName, model.FindShapeByName(k.text)) << "'" << k.text << "'";
        EXPECT_EQ(k.byCaption, model.FindShapeByCaption(k.text)) << "'" << k.text << "'";
    }
    EXPECT_TRUE(model.FindShape(b));
    EXPECT_FALSE(model.FindShape(stranger));
    EXPECT_EQ(c, model.FindShapeByID(33));
    EXPECT_EQ(nullptr, model.FindShapeByID(44));
    for (long i : {-1L, 3L, 100L})
        EXPECT_EQ(nullptr, model.GetShapeAt(i)) << i;
    EXPECT_EQ(b, model.GetNextChild(0));
    EXPECT_EQ(a, model.GetNextChild(2)) << "the walk wraps round";
    EXPECT_EQ(a, model.GetNextChild(-5));
    EXPECT_EQ(c, model.FindShapeAfter(b));
    EXPECT_EQ(a, model.FindShapeAfter(c));
    EXPECT_EQ(nullptr, model.FindShapeAfter(stranger));
    stranger->Release();
}

TEST(CFODataModelShapesTest, SortingByOrderIndex)
{
    CFODataModel model;
    struct Case
    {
        std::vector<int> keys;
    } cases[] = {{{3, 1, 2}}, {{5, 4, 3, 2, 1, 0}}, {{1, 1, 0, 2, 0}}, {{7}}, {{}}, {{0, 1, 2, 3}}};
    for (const Case& c : cases) {
        CFODrawShapeSet set;
        for (int k : c.keys) {
            CFODrawShape* p = NewShape(0, 0, 1, 1);
            p->m_nOrderIndex = k;
            set.AddTail(p);
        }
        model.FOX_ZOrderSort(&set);
        ASSERT_EQ(long(c.keys.size()), set.GetCount());
        for (long i = 1; i < set.GetCount(); ++i)
            EXPECT_LE(dynamic_cast<CFODrawShape*>(set.GetAt(i - 1))->m_nOrderIndex,
                      dynamic_cast<CFODrawShape*>(set.GetAt(i))->m_nOrderIndex);
    }

    // More than 5000 shapes are left as they are.
    CFODrawShapeSet big;
    for (int i = 0; i < 5001; ++i) {
        CFODrawShape* p = NewShape(0, 0, 1, 1);
        p->m_nOrderIndex = 5001 - i;
        big.AddTail(p);
    }
    const std::vector<CFODrawShape*> before = Listed(big);
    model.FOX_ZOrderSort(&big);
    EXPECT_EQ(before, Listed(big));

    // A shape list through a set, null entries dropped.
    CFOTypedShapeObList<CFODrawShape*> list;
    CFODrawShape* s[3] = {NewShape(0, 0, 1, 1), NewShape(0, 0, 1, 1), NewShape(0, 0, 1, 1)};
    s[0]->m_nOrderIndex = 9;
    s[1]->m_nOrderIndex = 2;
    s[2]->m_nOrderIndex = 5;
    for (CFODrawShape* p : s)
        list.AddTail(p);
    model.FOX_ZOrderSortExt(&list);
    std::vector<CFODrawShape*> got;
    POSITION pos = list.GetHeadPosition();
    while (pos)
        got.push_back(list.GetNext(pos));
    EXPECT_EQ((std::vector<CFODrawShape*>{s[1], s[2], s[0]}), got);
}

TEST(CFODataModelShapesTest, RectangleQueriesTakeTheRectangleEitherWayRound)
{
    CFODataModel model;
    CFODrawShape* a = NewShape(100, 100, 200, 200);
    CFODrawShape* b = NewShape(120, 120, 180, 180);
    CFODrawShape* c = NewShape(500, 500, 600, 600);
    model.AddShape(b);
    model.AddShape(a);
    model.AddShape(c);
    CFODrawShapeSet out;
    struct Case
    {
        CRect rc;
        std::vector<CFODrawShape*> inside;
        std::vector<CFODrawShape*> touching;
    } cases[] = {
        {CRect(90, 90, 250, 250), {b, a}, {b, a}},
        {CRect(250, 250, 90, 90), {b, a}, {b, a}},
        {CRect(150, 150, 550, 550), {}, {b, a, c}},
        {CRect(700, 700, 800, 800), {}, {}},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(int(k.inside.size()), model.ShapesInRect(&out, k.rc));
        EXPECT_EQ(k.inside, Listed(out));
        EXPECT_EQ(int(k.touching.size()), model.ShapesOutRect(&out, k.rc));
        EXPECT_EQ(k.touching, Listed(out));
    }
    EXPECT_EQ(0, model.ShapesAtPt(nullptr, CPoint(0, 0), 0));
}

TEST(CFODataModelShapesTest, LinkEndsExchangeOnlyWithLinksOnLinksFromAnInPort)
{
    CFODataModel model;
    CFOPortShape* from = new CFOPortShape;
    CFOPortShape* to = new CFOPortShape;
    from->AddRef();
    to->AddRef();
    struct Case
    {
        BOOL bLinkOnLink;
        int from;
        int to;
        int want;
    } cases[] = {{TRUE, 1, 0, TRUE}, {TRUE, 1, 2, TRUE}, {TRUE, 1, 1, FALSE}, {TRUE, 0, 1, FALSE},
                 {TRUE, 2, 0, FALSE}, {FALSE, 1, 0, FALSE}, {FALSE, 1, 2, FALSE}};
    // Connection types: 0 in and out, 1 in, 2 out.
    auto setType = [](CFOPortShape* p, int n) {
        if (n == 1)
            p->SetInputMode();
        else if (n == 2)
            p->SetOutputMode();
        else
            p->SetInOutMode();
    };
    const BOOL bWas = gfxShapeData.m_bLinkOnLink;
    for (const Case& c : cases) {
        FOEnableLinkOnLink(c.bLinkOnLink);
        setType(from, c.from);
        setType(to, c.to);
        ASSERT_EQ(c.from, from->GetPortConnectType());
        EXPECT_EQ(c.want, model.NeedExchange(from, to)) << c.bLinkOnLink << c.from << c.to;
    }
    FOEnableLinkOnLink(TRUE);
    EXPECT_FALSE(model.NeedExchange(nullptr, to));
    EXPECT_FALSE(model.NeedExchange(from, nullptr));
    FOEnableLinkOnLink(bWas);
    from->Release();
    to->Release();
}

namespace {

class TypedShape : public CFODrawShape
{
public:
    explicit TypedShape(UINT nType) { m_nType = nType; }
};

bool HasPrefix(const CString& s, const char* pszPrefix)
{
    return s.Left(int(strlen(pszPrefix))).CompareNoCase(pszPrefix) == 0;
}

} // namespace

TEST(CFODataModelShapesTest, GroupChildrenGetUniqueNamesAtEveryDepth)
{
    CFODataModel model;
    CFOCompositeShape* pOuter = new CFOCompositeShape;
    CFOCompositeShape* pInner = new CFOCompositeShape;
    TypedShape* a = new TypedShape(999);
    TypedShape* b = new TypedShape(999);
    TypedShape* c = new TypedShape(999);
    pInner->AddShape(c);
    pOuter->AddShape(a);
    pOuter->AddShape(pInner);
    pOuter->AddShape(b);
    pInner->SetObjectName("inner");
    pOuter->SetObjectName("outer");

    model.DoGenNameOfGroup(pOuter);
    for (CFODrawShape* p : {static_cast<CFODrawShape*>(a), static_cast<CFODrawShape*>(b),
                            static_cast<CFODrawShape*>(c)})
        EXPECT_TRUE(HasPrefix(p->GetObjectName(), "U999Custom")) << LPCSTR(p->GetObjectName());
    EXPECT_NE(a->GetObjectName(), b->GetObjectName());
    EXPECT_NE(a->GetObjectName(), c->GetObjectName());
    EXPECT_NE(b->GetObjectName(), c->GetObjectName());
    EXPECT_EQ(CString("inner"), pInner->GetObjectName()) << "composites keep their names";
    EXPECT_EQ(CString("outer"), pOuter->GetObjectName());

    // A plain shape and an empty group are left alone.
    TypedShape* pPlain = new TypedShape(999);
    pPlain->SetObjectName("plain");
    model.DoGenNameOfGroup(pPlain);
    EXPECT_EQ(CString("plain"), pPlain->GetObjectName());
    model.DoGenNameOfGroup(nullptr);

    // Added directly, the group's children take it as their main shape.
    a->SetMainShape(nullptr);
    EXPECT_TRUE(model.AddShape(pOuter));
    EXPECT_EQ(pOuter, a->GetMainShape());
    EXPECT_EQ(pOuter, pInner->GetMainShape());
    EXPECT_EQ(nullptr, pOuter->GetMainShape());
    model.AddShape(pPlain);
}
