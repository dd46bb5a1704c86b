// Tagged values: construction, assignment of the tagged field only,
// equality by the left tag, and both stored forms.
#include <gtest/gtest.h>

#include "shapes/core/FO_VALUE.h"
#include "shapes/core/tests/ShapeTestSupport.h"

#include <cmath>
#include <windows.h>

namespace {

FO_VALUE Tagged(int tag)
{
    FO_VALUE v;
    v.m_nValueType = tag;
    return v;
}

TEST(FO_VALUETest, NewValuesAndAssignment)
{
    FO_VALUE v;
    EXPECT_EQ(v.m_nValueType, FO_VALUE::FO_TYPE_BOOL);
    EXPECT_EQ(v.m_bValue, TRUE);
    EXPECT_EQ(v.m_dtValue.GetStatus(), COleDateTime::valid);
    EXPECT_GT(v.m_dtValue.m_dt, 40000.0);   // some day after 2009
    EXPECT_EQ(v.m_bDefaultFound, FALSE);

    FO_VALUE text(CString("abc"));
    EXPECT_EQ(text.m_nValueType, FO_VALUE::FO_TYPE_STRING);
    FO_VALUE five = Tagged(FO_VALUE::FO_TYPE_INT);
    five.m_nValue = 5;
    five.m_bDefaultFound = TRUE;
    text = five;
    EXPECT_EQ(text.m_nValueType, FO_VALUE::FO_TYPE_INT);
    EXPECT_EQ(text.m_nValue, 5);
    EXPECT_EQ(text.m_strValue, CString("abc"));   // kept, without meaning
    EXPECT_EQ(text.m_bDefaultFound, FALSE);

    // A copy starts from an empty text and a zero date.
    FO_VALUE copy(five);
    EXPECT_EQ(copy.m_strValue, CString(""));
    EXPECT_EQ(copy.m_dtValue.m_dt, 0.0);
}

// The default date is the local time of the moment, to the second, also for
// values made in quick succession and after a second has passed.
TEST(FO_VALUETest, DefaultDateIsTheLocalTimeNow)
{
    auto localNow = [] {
        SYSTEMTIME st;
        ::GetLocalTime(&st);
        return COleDateTime(st).m_dt;
    };
    const double dOneSecond = 1.0 / 86400.0;
    for (int nRound = 0; nRound < 2; nRound++) {
        for (int i = 0; i < 1000; i++) {
            const double dBefore = localNow();
            FO_VALUE v;
            const double dAfter = localNow();
            ASSERT_EQ(v.m_dtValue.GetStatus(), COleDateTime::valid);
            // At most one second behind: the tick count that ends a second
            // runs a few milliseconds apart from the wall clock.
            ASSERT_GE(v.m_dtValue.m_dt, dBefore - dOneSecond * 1.5) << i;
            ASSERT_LE(v.m_dtValue.m_dt, dAfter + dOneSecond / 2) << i;
        }
        ::Sleep(1100);
    }
    FO_VALUE text(CString("t"));
    EXPECT_NEAR(text.m_dtValue.m_dt, localNow(), 1.5 * dOneSecond);
}

TEST(FO_VALUETest, EqualityIsDecidedByTheLeftTag)
{
    struct Case
    {
        const char* what;
        FO_VALUE left, right;
        bool equal;
    };
    std::vector<Case> cases;
    auto add = [&](const char* what, FO_VALUE l, FO_VALUE r, bool eq) { cases.push_back({what, l, r, eq}); };

    FO_VALUE a = Tagged(FO_VALUE::FO_TYPE_FLOAT), b = Tagged(FO_VALUE::FO_TYPE_FLOAT);
    a.m_fValue = 1.5f;
    b.m_fValue = 1.5f;
    add("equal floats", a, b, true);
    b.m_fValue = std::nextafter(1.5f, 2.0f);
    add("next float up", a, b, false);

    FO_VALUE t1 = Tagged(FO_VALUE::FO_TYPE_BOOL), t2 = Tagged(FO_VALUE::FO_TYPE_BOOL);
    t1.m_bValue = 1;
    t2.m_bValue = 2;
    add("TRUE as 1 and as 2", t1, t2, false);

    FO_VALUE s = Tagged(FO_VALUE::FO_TYPE_STRING), i = Tagged(FO_VALUE::FO_TYPE_INT);
    i.m_nValue = 77;
    add("empty text against an Int with empty text", s, i, true);
    FO_VALUE upper(CString("ABC")), lower(CString("abc"));
    add("texts are case-sensitive", upper, lower, false);

    FO_VALUE d1 = Tagged(FO_VALUE::FO_TYPE_DATETIME), d2 = Tagged(FO_VALUE::FO_TYPE_DATETIME);
    d1.m_dtValue = COleDateTime(DATE(45000.25));
    d2.m_dtValue = COleDateTime(DATE(45000.25));
    add("equal dates", d1, d2, true);
    d2.m_dtValue.SetStatus(COleDateTime::invalid);
    add("same date, other status", d1, d2, false);

    FO_VALUE c1 = Tagged(FO_VALUE::FO_TYPE_COLOR), c2 = Tagged(FO_VALUE::FO_TYPE_COLOR);
    c1.m_crValue = c2.m_crValue = RGB(1, 2, 3);
    add("equal colours", c1, c2, true);
    FO_VALUE w1 = Tagged(FO_VALUE::FO_TYPE_DWORD), w2 = Tagged(FO_VALUE::FO_TYPE_DWORD);
    w1.m_dwValue = 0xFFFFFFFF;
    w2.m_dwValue = 0xFFFFFFFE;
    add("other dwords", w1, w2, false);
    add("tag 9 against itself", Tagged(9), Tagged(9), false);

    for (Case& c : cases) {
        EXPECT_EQ(bool(c.left.IsEqual(&c.right)), c.equal) << c.what;
        EXPECT_EQ(bool(c.left == c.right), c.equal) << c.what;
        EXPECT_EQ(bool(c.left != c.right), !c.equal) << c.what;
    }
}

TEST(FO_VALUETest, CurrentFormStoresTheTagAndTheTaggedField)
{
    struct Case
    {
        int tag;
        Bytes field;
    };
    FO_VALUE v;
    v.m_bValue = 3;
    v.m_strValue = "hi";
    v.m_nValue = -2;
    v.m_fValue = 1.5f;
    v.m_dValue = 0.25;
    v.m_dwValue = 0xA1B2C3D4;
    v.m_dtValue = COleDateTime(DATE(2.5));
    v.m_dtValue.SetStatus(COleDateTime::null);
    v.m_crValue = 0x00112233;
    const double date = 2.5;
    Bytes dt;
    Put32(dt, 2);
    PutBytes(dt, &date, 8);
    const Case cases[] = {
        {0, {3, 0, 0, 0}},
        {1, {2, 'h', 'i'}},
        {2, {0xFE, 0xFF, 0xFF, 0xFF}},
        {3, {0x00, 0x00, 0xC0, 0x3F}},
        {4, {0, 0, 0, 0, 0, 0, 0xD0, 0x3F}},
        {5, {0xD4, 0xC3, 0xB2, 0xA1}},
        {6, dt},
        {7, {0x33, 0x22, 0x11, 0x00}},
        {9, {}},
    };
    for (const Case& c : cases) {
        v.m_nValueType = c.tag;
        Bytes want;
        Put32(want, DWORD(c.tag));
        Append(want, c.field);
        EXPECT_EQ(StoredBytes([&](CArchive& ar) { v.SerializeNew(ar); }), want) << "tag " << c.tag;
        WriteFileBytes(Artifact(("value_new_" + std::to_string(c.tag) + ".bin").c_str()), want);

        // Read into a value holding other data: only tag and field change.
        FO_VALUE back(CString("other"));
        back.m_nValue = 99;
        UINT used = 0;
        EXPECT_EQ(LoadBytes(want, [&](CArchive& ar) { back.SerializeNew(ar); }, &used), -1);
        EXPECT_EQ(used, want.size());
        EXPECT_EQ(back.m_nValueType, c.tag);
        if (c.tag != 1) {
            EXPECT_EQ(back.m_strValue, CString("other"));
        }
        if (c.tag != 2) {
            EXPECT_EQ(back.m_nValue, 99);
        }
        if (c.tag <= 7) {
            EXPECT_TRUE(back == v) << "tag " << c.tag;
        }
    }
    // The date comes back with its status.
    v.m_nValueType = 6;
    FO_VALUE back;
    LoadBytes(StoredBytes([&](CArchive& ar) { v.SerializeNew(ar); }), [&](CArchive& ar) { back.SerializeNew(ar); });
    EXPECT_EQ(back.m_dtValue.GetStatus(), COleDateTime::null);
    EXPECT_EQ(back.m_dtValue.m_dt, 2.5);

    // A value cut after its tag is an archive error, not a read past the end.
    Bytes cut;
    Put32(cut, 4);
    cut.push_back(0);
    EXPECT_EQ(LoadBytes(cut, [&](CArchive& ar) { back.SerializeNew(ar); }), CArchiveException::endOfFile);
}

TEST(FO_VALUETest, OlderFormStoresEveryField)
{
    FO_VALUE v;
    v.m_bValue = 0;
    v.m_strValue = "ab";
    v.m_nValue = 7;
    v.m_fValue = 2.0f;
    v.m_dValue = 1.0;
    v.m_dwValue = 9;
    v.m_dtValue = COleDateTime(DATE(3.0));
    v.m_crValue = 0xFF;
    v.m_nValueType = FO_VALUE::FO_TYPE_DWORD;
    Bytes want;
    Put32(want, 0);
    PutText(want, "ab");
    Put32(want, 7);
    const float f = 2.0f;
    const double d = 1.0, date = 3.0;
    PutBytes(want, &f, 4);
    PutBytes(want, &d, 8);
    Put32(want, 9);
    Put32(want, 0);
    PutBytes(want, &date, 8);
    Put32(want, 0xFF);
    Put32(want, 5);
    EXPECT_EQ(StoredBytes([&](CArchive& ar) { v.SerializeData(ar); }), want);
    WriteFileBytes(Artifact("value_data.bin"), want);

    FO_VALUE back(CString("zz"));
    EXPECT_EQ(LoadBytes(want, [&](CArchive& ar) { back.SerializeData(ar); }), -1);
    EXPECT_EQ(back.m_strValue, CString("ab"));
    EXPECT_EQ(back.m_fValue, 2.0f);
    EXPECT_EQ(back.m_dtValue.m_dt, 3.0);
    EXPECT_EQ(back.m_nValueType, 5);
    EXPECT_EQ(back.m_dwValue, 9u);
}

} // namespace
