// Text helpers of the kernel and the resource-handle guard.
#include <gtest/gtest.h>

#include "geometry/CFOSmartHRes.h"
#include "geometry/FOPString.h"

#include <string>

namespace {

std::string Bytes(const CString& s)
{
    return std::string((LPCTSTR)s, s.GetLength());
}

CString TextOf(const FOPString& s)
{
    return static_cast<const CString&>(s);
}

// Runs a number test with a given decimal character and restores the one
// read from the user's settings.
class DecimalCharacter : public ::testing::Test
{
protected:
    void SetUp() override { saved = FOPString::cDecimalCharacter; }
    void TearDown() override { FOPString::cDecimalCharacter = saved; }
    char saved = 0;
};

TEST_F(DecimalCharacter, NumberTestFollowsTheGrammar)
{
    struct Case
    {
        const char* text;
        bool point, comma;
    } cases[] = {
        {"  -12.5e+3  ", true, false},
        {".5", true, false},
        {"5.", true, false},
        {"+7", true, true},
        {"12", true, true},
        {"1,5", false, true},
        {"3D-2", true, true},
        {"3d2", true, true},
        {"2E5", true, true},
        {"-", false, false},
        {".", false, false},
        {"1e", false, false},
        {"1e+", false, false},
        {"12a", false, false},
        {"1 2", false, false},
        {"--1", false, false},
        {"", false, false},
        {"   ", false, false},
        {"\t42\r\n", true, true},
    };
    for (const Case& c : cases) {
        FOPString::cDecimalCharacter = '.';
        EXPECT_EQ(FOPString(c.text).IsNumber() != FALSE, c.point) << '"' << c.text << "\" with a point";
        FOPString::cDecimalCharacter = ',';
        EXPECT_EQ(FOPString(c.text).IsNumber() != FALSE, c.comma) << '"' << c.text << "\" with a comma";
    }
}

TEST(FOPString, CharacterClassTests)
{
    EXPECT_TRUE(FOPString("").IsInt());
    EXPECT_TRUE(FOPString("0123").IsInt());
    EXPECT_FALSE(FOPString("-1").IsInt());
    EXPECT_FALSE(FOPString("1 ").IsInt());

    EXPECT_FALSE(FOPString::HasNumbers(""));
    EXPECT_TRUE(FOPString::HasNumbers("ab3c"));
    EXPECT_FALSE(FOPString::HasNumbers("abc"));

    EXPECT_TRUE(FOPString::IsAlphaNumeric(""));
    EXPECT_TRUE(FOPString::IsAlphaNumeric("ab12"));
    EXPECT_FALSE(FOPString::IsAlphaNumeric("ab 12"));

    EXPECT_TRUE(FOPString::IsAllUpper(""));
    EXPECT_TRUE(FOPString::IsAllUpper("ABC"));
    EXPECT_FALSE(FOPString::IsAllUpper("AbC"));
    EXPECT_FALSE(FOPString::IsAllUpper("A1"));
    EXPECT_TRUE(FOPString::IsAllLower("abc"));
    EXPECT_FALSE(FOPString::IsAllLower("abC"));

    for (char c : {'a', 'Z', '5', '\'', '/', '#', '&', '!'})
        EXPECT_TRUE(FOPString::IsWordChar(c)) << c;
    for (char c : {' ', '.', '-', ';', '\0'})
        EXPECT_FALSE(FOPString::IsWordChar(c)) << int(c);
}

TEST(FOPString, ConversionsAndFormatting)
{
    EXPECT_STREQ(TextOf(FOPString(-42L)), "-42");
    EXPECT_STREQ(TextOf(FOPString(2147483647L)), "2147483647");
    EXPECT_EQ(FOPString("  17xyz").GetInt(), 17);
    EXPECT_EQ(FOPString("-8").toInt(), -8);
    EXPECT_EQ(FOPString("123456789").GetLongInt(), 123456789L);
    EXPECT_EQ(FOPString("abc").GetInt(), 0);
    EXPECT_DOUBLE_EQ(FOPString("2.5e2").toDouble(), 250.0);
    EXPECT_DOUBLE_EQ(FOPString("x").toDouble(), 0.0);

    EXPECT_STREQ(FOPString::number(7), "7");
    EXPECT_STREQ(FOPString::number(-7), "-7");
    EXPECT_STREQ(FOPString::number(3.14159, 2), "3.14");
    EXPECT_STREQ(FOPString::number(2.5, 0), "3");
    EXPECT_STREQ(FOPString::number(-1.0, 3), "-1.000");

    FOPString a("one"), b;
    b = a;
    EXPECT_STREQ(TextOf(b), "one");
    EXPECT_STREQ(TextOf(FOPString(CString("two"))), "two");
}

TEST(FOPString, TrimmingWhiteSpace)
{
    struct Case
    {
        const char* in;
        const char* left;
        const char* right;
        const char* collapsed;
    } cases[] = {
        {"  a   b  ", "a   b  ", "  a   b", " a b "},
        {"\t\r\nx\n", "x\n", "\t\r\nx", " x "},
        {"", "", "", ""},
        {"   ", "", "", " "},
        {"ab", "ab", "ab", "ab"},
    };
    for (const Case& c : cases) {
        FOPString l(c.in), r(c.in), x(c.in);
        l.LTrim();
        r.RTrim();
        x.XTrim();
        EXPECT_STREQ(TextOf(l), c.left) << '"' << c.in << '"';
        EXPECT_STREQ(TextOf(r), c.right) << '"' << c.in << '"';
        EXPECT_STREQ(TextOf(x), c.collapsed) << '"' << c.in << '"';
    }
    CString t = " \tboth ends\t ";
    FOPString::TrimAll(t);
    EXPECT_STREQ(t, "both ends");
}

TEST(FOPString, BarsBecomeNulsAndTheLengthStays)
{
    FOPString f("Text|*.txt|");
    f.BarToNull();
    const CString s = TextOf(f);
    ASSERT_EQ(s.GetLength(), 11);
    EXPECT_EQ(Bytes(s), std::string("Text\0*.txt\0", 11));
}

TEST(FOPString, LastWordAndWordBeforeIt)
{
    struct Case
    {
        const char* text;
        const char* last;
        const char* beforeLast;
    } cases[] = {
        {"hello world.", "world", "hello"},
        {"abc;d ", "abc;d", ""},
        {"the quick brown.", "brown", "quick"},
        {"word", "", ""},
        {"", "", ""},
        {".", "", ""},
        {"x.", "x", ""},
        {"a b  c!", "c", "b"},
        {"one, two;three ", "two;three", ""},   // ; ends the word before
        {"one, two three ", "three", "two"},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(FOPString::GetLastWord(c.text), c.last) << '"' << c.text << '"';
        EXPECT_STREQ(FOPString::GetWordBeforeLast(c.text), c.beforeLast) << '"' << c.text << '"';
    }
}

TEST(FOPString, SearchIgnoringCase)
{
    const FOPString s("Hello World hello");
    EXPECT_EQ(s.FindNoCase("WORLD", 0), 6);
    EXPECT_EQ(s.FindNoCase("hello", 1), 12);
    EXPECT_EQ(s.FindNoCase("xyz", 0), -1);

    struct Case
    {
        const char* what;
        int start, pos, matchCase;
    } cases[] = {
        {"World", 0, 6, 0},
        {"WORLD", 0, 6, 1},
        {"world", 0, 6, 1},
        {"hello", 0, 12, 0},
        {"HELLO", 1, 12, 1},
    };
    for (const Case& c : cases) {
        int matchCase = -5, other = -5;
        EXPECT_EQ(s.FindAllCases(c.what, c.start, &matchCase, &other), c.pos) << c.what;
        EXPECT_EQ(matchCase, c.matchCase) << c.what;
        EXPECT_EQ(other, 0) << c.what;
    }
    int matchCase = -5, other = -5;
    EXPECT_EQ(s.FindAllCases("nowhere", 0, &matchCase, &other), -1);
    EXPECT_EQ(matchCase, -5);
    EXPECT_EQ(other, -5);
    EXPECT_EQ(s.FindAllCases("World", 0, nullptr, nullptr), 6);
}

TEST(FOPString, ReplacementsKeepTheCaseOfEachMatch)
{
    FOPString s("ABC abc Abc");
    EXPECT_EQ(s.ReplaceNoCase("abc", "xyz"), 3);
    EXPECT_STREQ(TextOf(s), "XYZ xyz xyz");

    // Each match is passed once, even when the replacement matches again.
    FOPString again("abc aBc ABC");
    EXPECT_EQ(again.ReplaceNoCase("abc", "ABC"), 3);
    EXPECT_STREQ(TextOf(again), "abc ABC ABC");

    // Only as many characters as the match are written.
    FOPString longer("a cat sat");
    EXPECT_EQ(longer.ReplaceNoCase("cat", "doggy"), 1);
    EXPECT_STREQ(TextOf(longer), "a dog sat");

    // A shorter replacement takes the match's place whole.
    FOPString shorter("one TWO two");
    EXPECT_EQ(shorter.ReplaceNoCase("two", "2b"), 2);
    EXPECT_STREQ(TextOf(shorter), "one 2B 2b");

    FOPString none("text");
    EXPECT_EQ(none.ReplaceNoCase("", "x"), 0);
    EXPECT_STREQ(TextOf(none), "text");

    FOPString all("ab AB Ab");
    EXPECT_EQ(all.ReplaceAllCases("ab", "cd"), 2);
    EXPECT_STREQ(TextOf(all), "cd CD Ab");
}

TEST(FOPString, ReplaceExChoosesByFlags)
{
    struct Case
    {
        unsigned long flags;
        int count;
        const char* result;
    } cases[] = {
        {0x1, 0, "Ab ab AB"},        {0x4, 0, "Ab ab AB"},       {0x5, 0, "Ab ab AB"},
        {0x1 | 0x8, 0, "Ab ab AB"},  {0x2, 1, "Ab xy AB"},       {0x8, 2, "Ab xy XY"},
        {0x0, 3, "xy xy XY"},        {0x8 | 0x2, 2, "Ab xy XY"},
    };
    for (const Case& c : cases) {
        FOPString s("Ab ab AB");
        EXPECT_EQ(s.ReplaceEx("ab", "xy", c.flags), c.count) << std::hex << c.flags;
        EXPECT_STREQ(TextOf(s), c.result) << std::hex << c.flags;
    }
}

TEST(CFOSmartHRes, SwitchesTheResourceHandleForItsScope)
{
    const HINSTANCE before = AfxGetResourceHandle();
    const HINSTANCE other = GetModuleHandleA(nullptr);
    ASSERT_NE(before, other);
    {
        CFOSmartHRes guard(other);
        EXPECT_EQ(AfxGetResourceHandle(), other);
        {
            CFOSmartHRes same(other);   // already current: nothing to restore
            EXPECT_EQ(AfxGetResourceHandle(), other);
        }
        EXPECT_EQ(AfxGetResourceHandle(), other);
    }
    EXPECT_EQ(AfxGetResourceHandle(), before);
}

} // namespace
