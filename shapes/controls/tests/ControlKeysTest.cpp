#include <gtest/gtest.h>

#include "shapes/controls/CFOControlBase.h"

namespace {

TEST(ControlKeys, LocalEditKeys)
{
    struct Case { int key; BOOL local; };
    const Case cases[] = {
        {VK_TAB, FALSE}, {VK_ESCAPE, FALSE}, {VK_PRIOR, FALSE}, {VK_NEXT, FALSE}, {VK_F1, FALSE},
        {VK_F12, FALSE}, {VK_F24, FALSE}, {VK_F24 + 1, TRUE}, {VK_F1 - 1, TRUE}, {VK_RETURN, TRUE},
        {VK_LEFT, TRUE}, {VK_HOME, TRUE}, {VK_END, TRUE}, {VK_DELETE, TRUE}, {'A', TRUE}, {VK_BACK, TRUE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsLocalEditKey(c.key), c.local) << c.key;
}

TEST(ControlKeys, ListKeys)
{
    // -1 marks "left as the caller set it".
    struct Case { int key; int leaves; int moves; };
    const Case cases[] = {
        {VK_TAB, 1, 0}, {VK_RETURN, 1, 0}, {VK_ESCAPE, 1, 0}, {VK_LEFT, 1, 0}, {VK_RIGHT, 1, 0},
        {VK_DELETE, 1, 0}, {VK_F1, 1, 0}, {VK_F24, 1, 0}, {VK_END, 0, 1}, {VK_HOME, 0, 1},
        {VK_UP, 0, 1}, {VK_DOWN, 0, 1}, {'A', -1, -1}, {VK_PRIOR, -1, -1}, {VK_SPACE, -1, -1},
    };
    for (const Case& c : cases) {
        int bLeaves = -1, bMoves = -1;
        ClassifyListKey(c.key, bLeaves, bMoves);
        EXPECT_EQ(bLeaves, c.leaves) << c.key;
        EXPECT_EQ(bMoves, c.moves) << c.key;
    }
}

TEST(ControlKeys, TakeFirstLine)
{
    struct Case { const char* text; const char* line; const char* rest; int result; };
    const Case cases[] = {
        {"", "", "", -1},
        {"one", "one", "", -1},
        {"a\rb", "a", "b", 1},
        {"a\nb", "a", "b", 1},
        {"ab\r\ncd", "ab", "cd", 3},
        {"ab\n\rcd", "ab", "\rcd", 2},
        {"\r\n", "", "", 1},
        {"x\r\n\r\ny", "x", "\r\ny", 2},
        {"end\r", "end", "", 3},
    };
    for (const Case& c : cases) {
        CString text(c.text), line("old");
        EXPECT_EQ(TakeFirstLine(text, line), c.result) << c.text;
        EXPECT_STREQ(line, c.line) << c.text;
        EXPECT_STREQ(text, c.rest) << c.text;
    }
}

// Lead bytes of the code page in use decide; the test finds one, or runs
// with single bytes only under a single-byte code page.
int FindLeadByte()
{
    for (int b = 0x81; b < 0xFF; b++)
        if (::IsDBCSLeadByte(BYTE(b)))
            return b;
    return -1;
}

TEST(ControlKeys, AccumulateSingleBytes)
{
    int pending = 0;
    char lead = 0;
    CString out;
    for (char c : {'a', ' ', '\b', 'Z'}) {
        if (::IsDBCSLeadByte(BYTE(c)))
            continue;
        EXPECT_FALSE(AccumulateDBCSChar(c, out, pending, lead));
        EXPECT_EQ(out.GetLength(), 1);
        EXPECT_EQ(out[0], c);
        EXPECT_EQ(pending, 0);
    }
}

TEST(ControlKeys, AccumulatePendingPair)
{
    // A pending lead byte joins whatever byte follows, lead byte or not.
    int pending = 1;
    char lead = char(0x93);
    CString out("x");
    EXPECT_TRUE(AccumulateDBCSChar('a', out, pending, lead));
    EXPECT_EQ(pending, 0);
    ASSERT_EQ(out.GetLength(), 2);
    EXPECT_EQ(BYTE(out[0]), 0x93);
    EXPECT_EQ(out[1], 'a');
}

TEST(ControlKeys, AccumulateLeadByte)
{
    const int b = FindLeadByte();
    if (b < 0)
        GTEST_SKIP() << "single-byte code page";
    int pending = 0;
    char lead = 0;
    CString out("x");
    EXPECT_TRUE(AccumulateDBCSChar(char(b), out, pending, lead));
    EXPECT_TRUE(out.IsEmpty());
    EXPECT_EQ(pending, 1);
    EXPECT_EQ(BYTE(lead), b);
    EXPECT_TRUE(AccumulateDBCSChar(char(0x40), out, pending, lead));
    EXPECT_EQ(out.GetLength(), 2);
    EXPECT_EQ(pending, 0);
}

} // namespace
