// Finding the model's shapes by caption, name and keys, at the top and in
// every composite; unique names of new shapes; tab orders.
#include <gtest/gtest.h>

#include "geometry/FOPSimplePolygon.h"
#include "model/CFODataModel.h"
#include "shapes/composite/CFOCompositeShape.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/core/FOShapeGlobals.h"

namespace {

CFODrawShape* NewBox(const char* pszName, const char* pszCaption = "", const char* pszKey1 = "",
                     const char* pszKey2 = "", const char* pszKey3 = "")
{
    CFODrawShape* p = new CFODrawShape;
    FOPSimplePolygon poly;
    poly.SetPointCount(4);
    poly[0] = FOPPoint(0, 0);
    poly[1] = FOPPoint(10, 0);
    poly[2] = FOPPoint(10, 10);
    poly[3] = FOPPoint(0, 10);
    p->CFODrawShape::Create(poly);
    p->SetObjectName(pszName);
    p->SetObjectCaption(pszCaption);
    p->SetKeyId1(pszKey1);
    p->SetKeyId2(pszKey2);
    p->SetKeyId3(pszKey3);
    return p;
}

CFOCompositeShape* NewGroup(const char* pszName, std::initializer_list<CFODrawShape*> children)
{
    CFOCompositeShape* p = new CFOCompositeShape;
    for (CFODrawShape* c : children)
        p->AddShape(c);
    p->SetObjectName(pszName);
    return p;
}

// A model whose list holds the shapes in order.
struct Model
{
    CFODataModel m;
    explicit Model(std::initializer_list<CFODrawShape*> shapes)
    {
        for (CFODrawShape* p : shapes)
            m.GetShapes()->AddTail(p);
    }
};

} // namespace

TEST(CFODataModelFind, TopLevelLookups)
{
    CFODrawShape* a = NewBox("Alpha", "First Caption", "K-1", "ABC", "z");
    CFODrawShape* b = NewBox("", "", "", "", "");
    CFODrawShape* c = NewBox("beta", "second", "", "abc", "");
    CFODrawShape* inner = NewBox("Deep", "deep caption", "IK1", "IK2", "IK3");
    CFOCompositeShape* g = NewGroup("Group", {inner});
    Model model({a, b, c, g});
    CFODataModel& m = model.m;

    struct
    {
        const char* pszText;
        int bCaption, bName;
        CFODrawShape *pCaption, *pName, *pKey1, *pKey2, *pKey3;
    } cases[] = {
        {"Alpha", FALSE, TRUE, nullptr, a, nullptr, nullptr, nullptr},
        {"  alpha ", FALSE, TRUE, nullptr, a, nullptr, nullptr, nullptr},
        {"first caption", TRUE, FALSE, a, nullptr, nullptr, nullptr, nullptr},
        {" SECOND", TRUE, FALSE, c, nullptr, nullptr, nullptr, nullptr},
        {"k-1", FALSE, FALSE, nullptr, nullptr, a, nullptr, nullptr},
        // The first in list order wins.
        {" abc ", FALSE, FALSE, nullptr, nullptr, nullptr, a, nullptr},
        {"Z", FALSE, FALSE, nullptr, nullptr, nullptr, nullptr, a},
        // A blank text matches an empty caption, never an empty name or key.
        {"   ", TRUE, FALSE, nullptr, nullptr, nullptr, nullptr, nullptr},
        {"", FALSE, FALSE, nullptr, nullptr, nullptr, nullptr, nullptr},
        // Children are not top-level shapes.
        {"Deep", FALSE, FALSE, nullptr, nullptr, nullptr, nullptr, nullptr},
        {"IK1", FALSE, FALSE, nullptr, nullptr, nullptr, nullptr, nullptr},
        {"nothing", FALSE, FALSE, nullptr, nullptr, nullptr, nullptr, nullptr},
    };
    for (const auto& t : cases) {
        EXPECT_EQ(m.FindCompCaption(t.pszText), t.bCaption) << "'" << t.pszText << "'";
        EXPECT_EQ(m.FindCompName(t.pszText), t.bName) << "'" << t.pszText << "'";
        EXPECT_EQ(m.FindCompWithCaption(t.pszText), t.pCaption) << "'" << t.pszText << "'";
        EXPECT_EQ(m.FindCompWithName(t.pszText), t.pName) << "'" << t.pszText << "'";
        EXPECT_EQ(m.FindShapeWithKey1(t.pszText), t.pKey1) << "'" << t.pszText << "'";
        EXPECT_EQ(m.FindShapeWithKey2(t.pszText), t.pKey2) << "'" << t.pszText << "'";
        EXPECT_EQ(m.FindShapeWithKey3(t.pszText), t.pKey3) << "'" << t.pszText << "'";
    }
    // The empty model finds nothing.
    CFODataModel empty;
    EXPECT_FALSE(empty.FindCompCaption("x"));
    EXPECT_EQ(empty.FindShapeWithKey1("x"), nullptr);
}

TEST(CFODataModelFind, InAllDepths)
{
    CFODrawShape* deep = NewBox("Target", "", "K1", "K2", "K3");
    CFODrawShape* twin = NewBox("Twin", "", "TK", "", "");
    CFOCompositeShape* inner = NewGroup("Inner", {deep});
    CFOCompositeShape* outer = NewGroup("Outer", {inner});
    // A composite and its child with the same name: the composite first.
    CFOCompositeShape* twins = NewGroup(" twin ", {twin});
    twins->SetKeyId1("tk");
    CFODrawShape* top = NewBox("Top", "", "", "", "");
    Model model({top, outer, twins});
    CFODataModel& m = model.m;

    EXPECT_EQ(m.FindShapeWithNameInAllDepth("target"), deep);
    EXPECT_EQ(m.FindShapeWithNameInAllDepth(" Inner "), inner);
    EXPECT_EQ(m.FindShapeWithNameInAllDepth("Outer"), outer);
    EXPECT_EQ(m.FindShapeWithNameInAllDepth("top"), top);
    EXPECT_EQ(m.FindShapeWithNameInAllDepth("TWIN"), twins);
    EXPECT_EQ(m.FindShapeWithKey1InAllDepth("TK"), twins);
    EXPECT_EQ(m.FindShapeWithKey1InAllDepth("k1"), deep);
    EXPECT_EQ(m.FindShapeWithKey2InAllDepth(" K2"), deep);
    EXPECT_EQ(m.FindShapeWithKey3InAllDepth("k3 "), deep);
    EXPECT_EQ(m.FindShapeWithNameInAllDepth("  "), nullptr);
    EXPECT_EQ(m.FindShapeWithNameInAllDepth("none"), nullptr);
    EXPECT_EQ(m.FindShapeWithKey2InAllDepth(""), nullptr);
}

TEST(CFODataModelFind, UniqueNamesCountAcrossModels)
{
    CFODataModel a, b;
    const CString strBase = a.CreateBaseName(30);
    ASSERT_FALSE(strBase.IsEmpty());
    const int n = FOPGetShapeMaxIndex(30);
    CString s1, s2, s3;
    s1.Format("%s%d", LPCSTR(strBase), n + 1);
    s2.Format("%s%d", LPCSTR(strBase), n + 2);
    s3.Format("%s%d", LPCSTR(strBase), n + 3);
    EXPECT_STREQ(a.GetUniqueName(30), s1);
    EXPECT_STREQ(a.GetUniqueName(30), s2);
    // Another model goes on with the same count.
    EXPECT_STREQ(b.GetUniqueName(30), s3);

    // Unique names off: the bare base name, and the count stays.
    b.EnableUniqueName(FALSE);
    EXPECT_STREQ(b.GetUniqueName(30), strBase);
    EXPECT_EQ(FOPGetShapeMaxIndex(30), n + 3);

    // A type without a registered name.
    gfxDefBaseName.RemoveKey(999);
    gfxMaxShapeIndex.RemoveKey(999);
    EXPECT_STREQ(a.CreateBaseName(999), "U999Custom");
    EXPECT_STREQ(a.GetUniqueName(999), "U999Custom1");
    EXPECT_STREQ(a.GetUniqueName(999), "U999Custom2");
    gfxShapeData.m_bLowerBaseName = TRUE;
    EXPECT_STREQ(a.CreateBaseName(999), "u999custom");
    EXPECT_STREQ(a.GetUniqueName(999), "u999custom3");
    gfxShapeData.m_bLowerBaseName = FALSE;

    // Captions are the type's title, not numbered.
    FOInsertShapeText(998, "Gadget", "gadget");
    EXPECT_STREQ(a.GetUniqueCaption(998), "Gadget");
    EXPECT_STREQ(a.GetUniqueCaption(998), "Gadget");
    EXPECT_STREQ(a.CreateBaseCaption(998), "Gadget");
    EXPECT_STREQ(a.GetUniqueCaption(997), "");
}

TEST(CFODataModelFind, TabOrders)
{
    struct
    {
        std::vector<int> orders;
        std::vector<bool> protect;
        int nUnique, nMax;
    } cases[] = {
        {{}, {}, 1, 0},
        {{1, 2, 4}, {false, false, false}, 3, 4},
        {{4, 2, 1}, {false, false, false}, 3, 4},
        {{0, 0}, {false, false}, 1, 0},
        {{2, 3}, {false, false}, 1, 3},
        // A protected shape blocks nothing and counts for no maximum.
        {{1, 2, 3}, {false, false, true}, 3, 2},
        {{1, 9}, {false, true}, 2, 1},
        {{-5}, {false}, 1, 0},
    };
    for (const auto& c : cases) {
        CFODataModel m;
        for (size_t i = 0; i < c.orders.size(); ++i) {
            CFODrawShape* p = NewBox("");
            p->SetTabOrder(c.orders[i]);
            p->SetTabOrderProtect(c.protect[i]);
            m.GetShapes()->AddTail(p);
        }
        EXPECT_EQ(m.GetUniqueTabOrder(), c.nUnique) << c.orders.size();
        EXPECT_EQ(m.GetMaxOrder(), c.nMax) << c.orders.size();
    }

    // Closing the gap of order 2.
    CFODataModel m;
    const int orders[] = {1, 3, 4, 3};
    const bool protect[] = {false, false, false, true};
    CFODrawShape* shapes[4];
    for (int i = 0; i < 4; ++i) {
        shapes[i] = NewBox("");
        shapes[i]->SetTabOrder(orders[i]);
        shapes[i]->SetTabOrderProtect(protect[i]);
        m.GetShapes()->AddTail(shapes[i]);
    }
    m.SetModifiedFlag(FALSE);
    m.RecalcOrder(2);
    EXPECT_EQ(shapes[0]->GetTabOrder(), 1);
    EXPECT_EQ(shapes[1]->GetTabOrder(), 2);
    EXPECT_EQ(shapes[2]->GetTabOrder(), 3);
    EXPECT_EQ(shapes[3]->GetTabOrder(), 3);
    EXPECT_TRUE(m.IsModified());
    // Set also when nothing changed.
    m.SetModifiedFlag(FALSE);
    m.RecalcOrder(100);
    EXPECT_TRUE(m.IsModified());
}

TEST(CFODataModelFind, Switches)
{
    CFODataModel m;
    EXPECT_TRUE(m.IsUpdateEnabled());
    m.EnableUpdate(FALSE);
    EXPECT_FALSE(m.IsUpdateEnabled());
    EXPECT_TRUE(m.IsEnableUniqueName());
    EXPECT_TRUE(m.IsModified());
}
