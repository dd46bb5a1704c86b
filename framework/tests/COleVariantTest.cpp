// The VARIANT wrapper owns its value: construction, copies, conversion and
// the hand-over of ownership.
#include "framework/COleVariant.h"

#include "framework/CException.h"
#include "framework/COleDateTime.h"

#include <gtest/gtest.h>

TEST(COleVariant, ConstructsTheVariantTypes)
{
    EXPECT_EQ(COleVariant().vt, VT_EMPTY);
    EXPECT_EQ(COleVariant(BYTE(200)).bVal, 200);
    EXPECT_EQ(COleVariant(short(-3)).iVal, -3);
    EXPECT_EQ(COleVariant(short(5), VT_BOOL).boolVal, VARIANT_TRUE);
    EXPECT_EQ(COleVariant(0L, VT_BOOL).boolVal, VARIANT_FALSE);
    EXPECT_EQ(COleVariant(-70000L).lVal, -70000);
    EXPECT_EQ(COleVariant(static_cast<long>(DISP_E_PARAMNOTFOUND), VT_ERROR).scode, DISP_E_PARAMNOTFOUND);
    EXPECT_EQ(COleVariant(12).lVal, 12);
    EXPECT_EQ(COleVariant(1.5f).fltVal, 1.5f);
    EXPECT_EQ(COleVariant(2.25).dblVal, 2.25);
    EXPECT_EQ(COleVariant(COleDateTime(2024, 3, 5, 12, 0, 0)).date, 45356.5);

    const struct
    {
        COleVariant v;
        VARTYPE vt;
    } types[] = {
        {BYTE(1), VT_UI1},
        {short(1), VT_I2},
        {COleVariant(short(1), VT_BOOL), VT_BOOL},
        {1L, VT_I4},
        {COleVariant(1L, VT_ERROR), VT_ERROR},
        {COleVariant(1L, VT_BOOL), VT_BOOL},
        {1, VT_I4},
        {1.0f, VT_R4},
        {1.0, VT_R8},
        {COleDateTime(), VT_DATE},
        {"x", VT_BSTR},
        {CString("x"), VT_BSTR},
    };
    for (size_t i = 0; i < sizeof types / sizeof types[0]; ++i)
        EXPECT_EQ(types[i].v.vt, types[i].vt) << i;

    // Text goes through the ANSI code page; a null text is the empty BSTR.
    COleVariant text("Hallo \xE4");
    ASSERT_EQ(text.vt, VT_BSTR);
    EXPECT_STREQ(text.bstrVal, L"Hallo \x00E4");
    COleVariant empty(static_cast<LPCSTR>(nullptr));
    ASSERT_EQ(empty.vt, VT_BSTR);
    EXPECT_EQ(SysStringLen(empty.bstrVal), 0u);
}

TEST(COleVariant, CopiesOwnTheirValue)
{
    COleVariant a("shared?");
    COleVariant b(a);
    ASSERT_EQ(b.vt, VT_BSTR);
    EXPECT_NE(a.bstrVal, b.bstrVal);
    EXPECT_STREQ(a.bstrVal, b.bstrVal);

    b = 3.0;
    EXPECT_EQ(b.vt, VT_R8);
    EXPECT_STREQ(a.bstrVal, L"shared?");

    a = a;
    EXPECT_STREQ(a.bstrVal, L"shared?");
    b = static_cast<const VARIANT*>(a);
    EXPECT_STREQ(b.bstrVal, L"shared?");

    a.Clear();
    EXPECT_EQ(a.vt, VT_EMPTY);
    EXPECT_STREQ(b.bstrVal, L"shared?");

    // Usable where the system wants a VARIANT pointer.
    VARIANT copy;
    VariantInit(&copy);
    ASSERT_EQ(VariantCopy(&copy, static_cast<LPVARIANT>(b)), S_OK);
    EXPECT_STREQ(copy.bstrVal, L"shared?");
    VariantClear(&copy);
}

TEST(COleVariant, ChangeTypeConvertsOrThrows)
{
    COleVariant n(42L);
    n.ChangeType(VT_BSTR);
    ASSERT_EQ(n.vt, VT_BSTR);
    EXPECT_STREQ(n.bstrVal, L"42");

    COleVariant text("17");
    COleVariant target;
    target.ChangeType(VT_I4, text);
    EXPECT_EQ(target.vt, VT_I4);
    EXPECT_EQ(target.lVal, 17);
    EXPECT_EQ(text.vt, VT_BSTR);

    COleVariant bad("twelve");
    SCODE sc = S_OK;
    try {
        bad.ChangeType(VT_I4);
    } catch (COleException* e) {
        sc = e->m_sc;
        e->Delete();
    }
    EXPECT_EQ(sc, DISP_E_TYPEMISMATCH);
    ASSERT_EQ(bad.vt, VT_BSTR);
    EXPECT_STREQ(bad.bstrVal, L"twelve");
}

TEST(COleVariant, AttachAndDetachHandOverOwnership)
{
    VARIANT raw;
    VariantInit(&raw);
    raw.vt = VT_BSTR;
    raw.bstrVal = SysAllocString(L"owned");
    const BSTR original = raw.bstrVal;

    COleVariant v(1.0);
    v.Attach(raw);
    EXPECT_EQ(raw.vt, VT_EMPTY);
    ASSERT_EQ(v.vt, VT_BSTR);
    EXPECT_EQ(v.bstrVal, original);

    VARIANT out = v.Detach();
    EXPECT_EQ(v.vt, VT_EMPTY);
    EXPECT_EQ(out.bstrVal, original);
    VariantClear(&out);
}
