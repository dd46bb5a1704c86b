// The library's maps by shape type and the default value look-up.
#include <gtest/gtest.h>

#include "shapes/core/FOShapeGlobals.h"

namespace {

TEST(FOShapeGlobalsTest, DefaultValuesNamesAndIndices)
{
    EXPECT_EQ(FOPGetDefValue(123456).m_nValueType, -1);
    FO_VALUE width;
    width.m_nValueType = FO_VALUE::FO_TYPE_INT;
    width.m_nValue = 3;
    gfxDefValues.SetAt(123456, width);
    const FO_VALUE got = FOPGetDefValue(123456);
    EXPECT_EQ(got.m_nValueType, FO_VALUE::FO_TYPE_INT);
    EXPECT_EQ(got.m_nValue, 3);
    gfxDefValues.RemoveKey(123456);

    gfxDefBaseName.SetAt(900, CString("Rect"));
    gfxDefBaseTitle.SetAt(900, CString("Rectangle"));
    EXPECT_EQ(FOPGetBaseName(900), CString("Rect"));
    // A type without a name, or with an empty one, gets one that is kept.
    gfxDefBaseName.SetAt(902, CString(""));
    for (int type : {901, 902}) {
        CString want;
        want.Format("U%dCustom", type);
        EXPECT_EQ(FOPGetBaseName(type), want);
        CString stored;
        EXPECT_TRUE(gfxDefBaseName.Lookup(UINT(type), stored));
        EXPECT_EQ(stored, want);
    }
    EXPECT_EQ(FOPGetBaseTitle(900), CString("Rectangle"));
    EXPECT_EQ(FOPGetBaseTitle(901), CString(""));
    FOPUpdateShapeIndex(900, 4);
    FOPUpdateShapeIndex(900, 2);   // only raises
    EXPECT_EQ(FOPGetShapeMaxIndex(900), 4);
    EXPECT_EQ(FOPGetShapeMaxIndex(901), 0);

    FOResetShapeIndex();
    EXPECT_EQ(gfxDefBaseName.GetCount(), 0);
    EXPECT_EQ(gfxDefBaseTitle.GetCount(), 0);
    EXPECT_EQ(FOPGetShapeMaxIndex(900), 0);
}

} // namespace
