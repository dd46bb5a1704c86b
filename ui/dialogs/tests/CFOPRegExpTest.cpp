// The regular-expression adapter over the script object, for real.
#include <gtest/gtest.h>

#include "framework/AfxOle.h"
#include "framework/COleDispatchException.h"
#include "framework/CException.h"
#include "ui/dialogs/CFOPRegExp.h"

namespace {

class RegExpAdapter : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(AfxOleInit());
        ASSERT_TRUE(re.DoInit());
    }
    CFOPRegExp re;
};

} // namespace

TEST_F(RegExpAdapter, InitOnceWithGlobalAndCaseOff)
{
    EXPECT_TRUE(re.IsReady());
    EXPECT_TRUE(re.DoInit()) << "a second call keeps the object";
    EXPECT_FALSE(re.GetNoCase());
    EXPECT_TRUE(re.CanNoCase());
    re.SetData("a+b");
    EXPECT_STREQ(re.GetData(), "a+b");
    re.SetNoCase(TRUE);
    EXPECT_TRUE(re.GetNoCase());
}

TEST_F(RegExpAdapter, FirstMatchOnly)
{
    struct Case
    {
        const char* pattern;
        BOOL noCase;
        const char* text;
        BOOL found;
        int start, length;
        const char* value;
    } cases[] = {
        {"b+", FALSE, "abbcbbb", TRUE, 1, 2, "bb"},
        {"B+", FALSE, "abbc", FALSE, 0, 0, ""},
        {"B+", TRUE, "abbc", TRUE, 1, 2, "bb"},
        {"^", FALSE, "xyz", TRUE, 0, 0, ""},
        {"", FALSE, "anything", FALSE, 0, 0, ""},
        {"\\d{3}", FALSE, "id 12 and 4567", TRUE, 10, 3, "456"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        re.SetData(c.pattern);
        re.SetNoCase(c.noCase);
        int nStart = -1, nLength = -1;
        CString strMatch = "unchanged";
        EXPECT_EQ(c.found, re.GetMatch(c.text, nStart, nLength, strMatch));
        if (!c.found)
            continue;
        EXPECT_EQ(c.start, nStart);
        EXPECT_EQ(c.length, nLength);
        EXPECT_STREQ(c.value, strMatch);
        int s3 = -1, l3 = -1;
        EXPECT_TRUE(re.GetMatch(c.text, s3, l3));
        EXPECT_EQ(c.start, s3);
    }
}

TEST_F(RegExpAdapter, ReplaceFirstOrAllAndGlobalStaysOff)
{
    struct Case
    {
        const char* pattern;
        const char* text;
        const char* with;
        BOOL all;
        BOOL changed;
        const char* result;
    } cases[] = {
        {"o", "foo boo", "0", FALSE, TRUE, "f0o boo"},
        {"o", "foo boo", "0", TRUE, TRUE, "f00 b00"},
        {"x", "foo", "y", TRUE, FALSE, "foo"},
        {"(\\w+)@(\\w+)", "me@home", "$2 of $1", FALSE, TRUE, "home of me"},
        {"o", "foo", "o", TRUE, FALSE, "foo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        re.SetData(c.pattern);
        CString str = c.text;
        EXPECT_EQ(c.changed, re.Replace(str, c.with, c.all));
        EXPECT_STREQ(c.result, str);
    }
    // After a replace-all, matching still reports the first match only.
    re.SetData("o");
    CString str = "oxo";
    re.Replace(str, "o", TRUE);
    int nStart = -1, nLength = -1;
    CString strMatch;
    ASSERT_TRUE(re.GetMatch("xoxo", nStart, nLength, strMatch));
    EXPECT_EQ(1, nStart);
    CString strOnce = "oo";
    EXPECT_TRUE(re.Replace(strOnce, "a", FALSE));
    EXPECT_STREQ("ao", strOnce);
}

TEST_F(RegExpAdapter, AnInvalidPatternRaisesTheObjectsError)
{
    for (int nCall = 0; nCall < 2; ++nCall) {
        SCOPED_TRACE(nCall);
        re.SetData("(unclosed");
        bool caught = false;
        try {
            if (nCall == 0) {
                int s = 0, l = 0;
                re.GetMatch("text (unclosed", s, l);
            } else {
                CString str = "text";
                re.Replace(str, "x", TRUE);
            }
        } catch (CException* e) {
            caught = true;
            char sz[256] = "";
            EXPECT_TRUE(e->GetErrorMessage(sz, sizeof sz));
            EXPECT_NE('\0', sz[0]);
            e->Delete();
        }
        EXPECT_TRUE(caught);
    }
    // The object is still usable, and Global went back off.
    re.SetData("a");
    CString str = "aa";
    EXPECT_TRUE(re.Replace(str, "b", FALSE));
    EXPECT_STREQ("ba", str);
}

TEST(RegExpAdapterAlone, CallsBeforeInitAreTheCallersFault)
{
    CFOPRegExp re;
    EXPECT_FALSE(re.IsReady());
    EXPECT_TRUE(re.CanNoCase());
}
