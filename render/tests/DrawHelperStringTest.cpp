// String utilities of the drawing helper.
#include <gtest/gtest.h>

#include "geometry/FOPFraction.h"
#include "render/CFODrawHelper.h"

namespace {

TEST(DrawHelperString, FloatToTextWithClampedDecimals)
{
    struct Case
    {
        double value;
        int decimals;
        const char* text;
    } cases[] = {
        {3.14159, 2, "3.14"}, {3.14159, -1, "3"}, {3.14159, 0, "3"}, {-2.5, 1, "-2.5"},
        {0.125, 31, "0.1250000000000000000000000000000"},
        {0.125, 40, "0.1250000000000000000000000000000"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(CFODrawHelper::FloatToCStr(c.value, c.decimals), c.text) << c.decimals;
}

TEST(DrawHelperString, MnemonicAmpersandsGo)
{
    struct Case
    {
        const char* in;
        const char* out;
    } cases[] = {
        {"&File", "File"}, {"Save &As", "Save As"}, {"a&&b", "a&b"}, {"&&&x", "&x"},
        {"x&", "x"},       {"", ""},                {"plain", "plain"}, {"&&&&", "&&"},
    };
    for (const Case& c : cases) {
        CString s = c.in;
        CFODrawHelper::TrimMnemonics(s);
        EXPECT_STREQ(s, c.out) << c.in;
    }
}

TEST(DrawHelperString, ReplacementCascadesUntilNoneIsLeft)
{
    struct Case
    {
        const char* text;
        const char* find;
        const char* with;
        const char* out;
    } cases[] = {
        {"a-b-c", "-", "+", "a+b+c"},
        {"aab", "ab", "b", "b"},            // the replacement forms a new match
        {"xxyy", "xy", "", ""},
        {"abcabc", "abc", "", ""},
        {"hello", "z", "q", "hello"},
        {"hello", "", "q", "hello"},        // nothing to search for
        {"xax", "a", "aa", "xaax"},         // would never end: one pass
        {"aaa", "a", "ba", "bababa"},
    };
    for (const Case& c : cases) {
        CString s = c.text;
        const CString copy = CFODrawHelper::ReplaceString(s, c.find, c.with);
        EXPECT_STREQ(s, c.out) << c.text << " / " << c.find;
        EXPECT_STREQ(copy, c.out);
        CString t = c.text;
        EXPECT_STREQ(CFODrawHelper::foReplaceString(t, c.find, c.with), c.out);
    }
}

TEST(DrawHelperString, ProductStringsAreEmpty)
{
    CString a = "x", b = "y", c = "z";
    CFODrawHelper::GetProductString1(a);
    CFODrawHelper::GetProductString2(b);
    CFODrawHelper::GetProductString3(c);
    EXPECT_TRUE(a.IsEmpty() && b.IsEmpty() && c.IsEmpty());
}

int Sign(int v)
{
    return v > 0 ? 1 : v < 0 ? -1 : 0;
}

TEST(DrawHelperString, NamesCompareByTheirNumber)
{
    struct Case
    {
        const char* a;
        const char* b;
        int sign;
    } cases[] = {
        {"Shape9", "Shape10", -1},
        {"Shape10", "Shape9", 1},
        {"Shape10", "Shape10", 0},
        {"Shape10a", "Shape10b", 0},              // what follows the number is not looked at
        {"Shape007", "Shape7", 0},
        {"x99999999999", "x100000000000", -1},     // past 32 bits
        {"abc", "ABD", -1},                       // no digits: case-insensitive
        {"ABC", "abc", 0},
        {"a10", "b9", -1},                        // other prefix: whole strings
        {"ab1", "a12", 1},                        // digits at different places
        {"Item2", "item10", 1},                   // prefixes differ in case: whole strings
    };
    for (const Case& c : cases)
        EXPECT_EQ(Sign(CFODrawHelper::CompareVars(c.a, c.b)), c.sign) << c.a << " vs " << c.b;
}

TEST(DrawHelperString, TextAfterTheLastSeparator)
{
    struct Case
    {
        const char* text;
        const char* sep;
        const char* out;
    } cases[] = {
        {"a.b.c", ".", "c"},   {"abc", ",", "abc"},   {"abc,", ",", ""},   {"a::b::c", "::", "c"},
        {"aaaa", "aa", ""},    {"aaaaa", "aa", "a"},  {"", ",", ""},       {"abc", "", "abc"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(CFODrawHelper::GetStringAfterSeperator(c.text, c.sep), c.out) << c.text << " / " << c.sep;
}

TEST(DrawHelperString, FractionAsWholePercentage)
{
    struct Case
    {
        long num, den;
        int noPercent;
        const char* text;
    } cases[] = {
        {1, 3, 0, "33%"}, {-2, 3, 0, "-67%"}, {1, 3, 1, "33"}, {1, 2, 0, "50%"},
        {0, 1, 0, "0%"},  {5, 2, 0, "250%"},  {1, 200, 0, "1%"}, {2147483647, 1, 1, "214748364700"},
    };
    for (const Case& c : cases) {
        CString s = "old";
        CFODrawHelper::TakeFractionStr(FOPFraction(c.num, c.den), s, c.noPercent);
        EXPECT_STREQ(s, c.text) << c.num << "/" << c.den;
    }
}

TEST(DrawHelperString, PathPointTypesToPointFlags)
{
    const unsigned char types[] = {PT_MOVETO, PT_BEZIERTO, PT_BEZIERTO, PT_BEZIERTO, PT_LINETO,
                                   PT_BEZIERTO, PT_BEZIERTO, PT_MOVETO, PT_BEZIERTO,
                                   PT_LINETO | PT_CLOSEFIGURE, 0x7F};
    unsigned char flags[sizeof types];
    memset(flags, 9, sizeof flags);
    CFODrawHelper::ConvertToBasicFlags(types, flags, sizeof types);
    // The third-point count runs across figures; flagged close-figure and
    // unknown types keep what the caller had.
    const unsigned char want[] = {1, 2, 2, 1, 1, 2, 2, 1, 1, 9, 9};
    EXPECT_EQ(memcmp(flags, want, sizeof want), 0);

    unsigned char one = 9;
    CFODrawHelper::ConvertToBasicFlags(types, &one, 0);
    EXPECT_EQ(one, 9);
}

} // namespace
