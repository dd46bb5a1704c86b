// User properties and additional values of a shape.
#include <gtest/gtest.h>

#include "DrawShapeTestSupport.h"
#include "ShapeTestSupport.h"
#include "shapes/core/FOShapeGlobals.h"

TEST(ShapeUserProps, AddingByIdAndSharing)
{
    CleanPool();
    {
        CountedShape s;
        EXPECT_TRUE(s.AddIntUserProperty(10005, 7, "seven"));
        FO_VALUE v;
        EXPECT_EQ(s.GetPropValue(v, 10005), 1);
        EXPECT_EQ(v.m_nValueType, FO_VALUE::FO_TYPE_INT);
        EXPECT_EQ(v.m_nValue, 7);
        EXPECT_FALSE(s.AddIntUserProperty(10005, 9, "nine"));
        s.GetPropValue(v, 10005);
        EXPECT_EQ(v.m_nValue, 7);
        EXPECT_FALSE(s.AddStringUserProperty(1000, "x", "name"));   // the shape's name

        // Negative ids answer for nothing; the second one is the same kind.
        EXPECT_TRUE(s.AddBoolUserProperty(-1, TRUE, "a"));
        const int count = s.GetPropCount();
        EXPECT_TRUE(s.AddBoolUserProperty(-1, FALSE, "b"));
        EXPECT_EQ(s.GetPropCount(), count);

        CountedShape a, b;
        a.AddDoubleUserProperty(10006, 2.5, "d");
        b.AddDoubleUserProperty(10006, 2.5, "d");
        EXPECT_EQ(a.FindProperty(10006), b.FindProperty(10006));
    }
    EXPECT_EQ(CountedShape::live, 0);
    CleanPool();
    EXPECT_EQ(CFOPPropertyExtCache::GetInstance()->GetPropSet()->GetCount(), 0);
}

TEST(ShapeUserProps, AdditionalValues)
{
    RecordingCanvas canvas;
    CountedShape s;
    s.SetParentWnd(&canvas);
    FO_VALUE v;
    v.m_nValueType = FO_VALUE::FO_TYPE_INT;
    v.m_nValue = 1;
    EXPECT_FALSE(s.PutAddiValue(3, v, "three"));   // added
    v.m_nValue = 2;
    EXPECT_TRUE(s.PutAddiValue(3, v, "other"));    // replaced, name kept
    EXPECT_EQ(s.GetAddiName(3), "three");
    EXPECT_EQ(canvas.addiIds, (std::vector<int>{3, 3}));
    EXPECT_EQ(canvas.lastAddiValue.m_nValue, 1);   // the notice carries the old value
    FO_VALUE got;
    EXPECT_TRUE(s.GetAddiValue(got, 3));
    EXPECT_EQ(got.m_nValue, 2);
    EXPECT_FALSE(s.GetAddiValue(got, 99));
    EXPECT_EQ(got.m_nValueType, FOPGetDefValue(99).m_nValueType);
    EXPECT_TRUE(s.FindAddiId(3));
    EXPECT_FALSE(s.FindAddiId(4));
    EXPECT_EQ(s.GetAddiName(4), "");
    EXPECT_FALSE(s.ChangeAddiName(4, "x"));
    EXPECT_TRUE(s.ChangeAddiName(3, "renamed"));
    ASSERT_NE(s.GetAddiField(0), nullptr);
    EXPECT_EQ(s.GetAddiField(0)->m_strName, "renamed");
    EXPECT_EQ(s.GetAddiField(1), nullptr);
    s.RemoveAllAddi();
    EXPECT_EQ(s.GetAddiCount(), 0);
}
