// The composite's defaults, its child list and the queries over it.
#include "CompositeTestSupport.h"

#include "shapes/special/CFOStaticShape.h"

TEST(CompositeDefaults, NewComposite)
{
    Hold<CFOCompositeShape> c(new CFOCompositeShape);
    EXPECT_EQ(34u, c->GetType());
    EXPECT_EQ(0, c->GetCompCount());
    EXPECT_TRUE(c->IsPolyObject());
    EXPECT_FALSE(c->IsTextWrap());
    EXPECT_EQ(100, c->GetTimerSpeed());
    EXPECT_TRUE(c->IsHitLabelLocked());
    FO_VALUE v;
    ASSERT_TRUE(c->GetAddiValue(v, 63001));
    EXPECT_EQ(0, v.m_nValue);
    EXPECT_EQ(CString("Link Bound"), c->GetAddiName(63001));
    EXPECT_TRUE(c->IsAllowLabelSelect());
    EXPECT_TRUE(c->IsHitLabelVisible());
    EXPECT_TRUE(c->IsAllowHitChild());
    EXPECT_FALSE(c->IsModified());
    EXPECT_FALSE(c->IsCenterLabel());
}
