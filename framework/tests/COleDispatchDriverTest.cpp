// Late-bound calls on the script regular-expression object.
#include "framework/COleDispatchDriver.h"
#include "framework/COleDispatchException.h"
#include "framework/CString.h"

#include <gtest/gtest.h>

namespace {

// Members of the script object.
constexpr DISPID kPattern = 10001, kIgnoreCase = 10002, kGlobal = 10003, kTest = 10005, kReplace = 10006;

class DispatchDriver : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(AfxOleInit());
        COleException error;
        ASSERT_TRUE(m_re.CreateDispatch("VBScript.RegExp", &error)) << std::hex << error.m_sc;
        ASSERT_NE(m_re.m_lpDispatch, nullptr);
    }

    BOOL Test(LPCSTR text)
    {
        BOOL result = FALSE;
        static const BYTE params[] = VTS_BSTR;
        m_re.InvokeHelper(kTest, DISPATCH_METHOD, VT_BOOL, &result, params, text);
        return result;
    }
    CString Replace(LPCSTR text, LPCSTR with)
    {
        CString result;
        static const BYTE params[] = VTS_BSTR VTS_BSTR;
        m_re.InvokeHelper(kReplace, DISPATCH_METHOD, VT_BSTR, &result, params, text, with);
        return result;
    }

    COleDispatchDriver m_re;
};

TEST_F(DispatchDriver, PropertiesGoOutAndComeBack)
{
    m_re.SetProperty(kPattern, VT_BSTR, "a+b");
    CString pattern;
    m_re.GetProperty(kPattern, VT_BSTR, &pattern);
    EXPECT_STREQ(pattern, "a+b");

    for (BOOL value : {TRUE, FALSE}) {
        m_re.SetProperty(kIgnoreCase, VT_BOOL, value);
        BOOL got = !value;
        m_re.GetProperty(kIgnoreCase, VT_BOOL, &got);
        EXPECT_EQ(got, value);
    }
    // The same property read as a number goes through the conversion.
    m_re.SetProperty(kGlobal, VT_BOOL, TRUE);
    long asNumber = 0;
    m_re.GetProperty(kGlobal, VT_I4, &asNumber);
    EXPECT_EQ(asNumber, -1);
}

TEST_F(DispatchDriver, TestAndReplaceFollowPatternCaseAndGlobal)
{
    struct Case
    {
        const char* pattern;
        BOOL ignoreCase, global;
        const char* text;
        BOOL matches;
        const char* with;
        const char* replaced;
    } cases[] = {
        {"b+", FALSE, FALSE, "abbcbb", TRUE, "-", "a-cbb"},
        {"b+", FALSE, TRUE, "abbcbb", TRUE, "-", "a-c-"},
        {"B", FALSE, TRUE, "abc", FALSE, "x", "abc"},
        {"B", TRUE, TRUE, "abc", TRUE, "x", "axc"},
        {"(\\w+) (\\w+)", FALSE, FALSE, "hello world", TRUE, "$2 $1", "world hello"},
        {"^$", FALSE, FALSE, "", TRUE, "empty", "empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        m_re.SetProperty(kPattern, VT_BSTR, c.pattern);
        m_re.SetProperty(kIgnoreCase, VT_BOOL, c.ignoreCase);
        m_re.SetProperty(kGlobal, VT_BOOL, c.global);
        EXPECT_EQ(Test(c.text), c.matches);
        EXPECT_STREQ(Replace(c.text, c.with), c.replaced);
    }
}

TEST_F(DispatchDriver, AnErrorOfTheObjectComesAsItsException)
{
    m_re.SetProperty(kPattern, VT_BSTR, "(unclosed");
    bool caught = false;
    try {
        Test("text");
    } catch (COleDispatchException* e) {
        caught = true;
        EXPECT_TRUE(FAILED(e->m_scError) || e->m_wCode != 0);
        // The object's description, else the system's text for its status.
        char text[256];
        EXPECT_TRUE(e->GetErrorMessage(text, sizeof text));
        EXPECT_NE(text[0], '\0');
        e->Delete();
    }
    EXPECT_TRUE(caught);
}

TEST_F(DispatchDriver, UnknownMembersAndArgumentsRaiseTheCallsStatus)
{
    struct Case
    {
        const char* name;
        DISPID id;
        WORD flags;
        const BYTE* params;
        HRESULT expected;
    } cases[] = {
        {"no such member", 4242, DISPATCH_METHOD, reinterpret_cast<const BYTE*>(VTS_NONE), DISP_E_MEMBERNOTFOUND},
        {"unknown argument code", kTest, DISPATCH_METHOD, reinterpret_cast<const BYTE*>("\x3F"), DISP_E_BADVARTYPE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HRESULT sc = S_OK;
        try {
            BOOL result;
            m_re.InvokeHelper(c.id, c.flags, VT_BOOL, &result, c.params, "x");
        } catch (COleException* e) {
            sc = e->m_sc;
            e->Delete();
        }
        EXPECT_EQ(sc, c.expected);
    }
}

TEST(DispatchDriverCreation, BadProgramIdFailsWithoutAnObject)
{
    ASSERT_TRUE(AfxOleInit());
    COleDispatchDriver driver;
    COleException error;
    EXPECT_FALSE(driver.CreateDispatch("Mapvex.NoSuchObject.1", &error));
    EXPECT_TRUE(FAILED(error.m_sc));
    EXPECT_EQ(driver.m_lpDispatch, nullptr);
    EXPECT_FALSE(driver.CreateDispatch("VBScript.RegExp.NotThere"));

    // A driver without an object raises instead of calling through null.
    HRESULT sc = S_OK;
    try {
        CString s;
        driver.GetProperty(kPattern, VT_BSTR, &s);
    } catch (COleException* e) {
        sc = e->m_sc;
        e->Delete();
    }
    EXPECT_EQ(sc, E_POINTER);
}

TEST(DispatchDriverCreation, CopiesShareTheObject)
{
    ASSERT_TRUE(AfxOleInit());
    COleDispatchDriver a;
    ASSERT_TRUE(a.CreateDispatch("VBScript.RegExp"));
    a.SetProperty(kPattern, VT_BSTR, "shared");
    COleDispatchDriver b(a);
    a.ReleaseDispatch();
    CString pattern;
    b.GetProperty(kPattern, VT_BSTR, &pattern);
    EXPECT_STREQ(pattern, "shared");
    LPDISPATCH p = b.DetachDispatch();
    EXPECT_EQ(b.m_lpDispatch, nullptr);
    p->Release();
}

} // namespace
