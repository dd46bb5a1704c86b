// The form properties: defaults, the published values, the caches that
// value changes drop, the brushes they make, and the stored record in all
// its versions.
#include "model/CFOFormProperties.h"

#include <gtest/gtest.h>

#include "ModelArchiveSupport.h"
#include "framework/CDC.h"
#include "framework/CGdiObject.h"
#include "render/FOGlobalData.h"

#include <memory>

namespace {

struct PropRelease
{
    void operator()(CFOBaseProperties* p) const { p->Release(); }
};
typedef std::unique_ptr<CFOFormProperties, PropRelease> FormHolder;

FormHolder NewForm()
{
    return FormHolder(new CFOFormProperties);
}

FO_VALUE Bool(BOOL b)
{
    FO_VALUE v;
    v.m_nValueType = FO_VALUE::FO_TYPE_BOOL;
    v.m_bValue = b;
    return v;
}
FO_VALUE Int(int n)
{
    FO_VALUE v;
    v.m_nValueType = FO_VALUE::FO_TYPE_INT;
    v.m_nValue = n;
    return v;
}
FO_VALUE Double(double d)
{
    FO_VALUE v;
    v.m_nValueType = FO_VALUE::FO_TYPE_DOUBLE;
    v.m_dValue = d;
    return v;
}
FO_VALUE Float(float f)
{
    FO_VALUE v;
    v.m_nValueType = FO_VALUE::FO_TYPE_FLOAT;
    v.m_fValue = f;
    return v;
}
FO_VALUE Colour(COLORREF cr)
{
    FO_VALUE v;
    v.m_nValueType = FO_VALUE::FO_TYPE_COLOR;
    v.m_crValue = cr;
    return v;
}
FO_VALUE Text(const char* s)
{
    FO_VALUE v{CString(s)};
    v.m_nValueType = FO_VALUE::FO_TYPE_STRING;
    return v;
}

} // namespace

TEST(CFOFormPropertiesTest, DefaultsArePublishedWithTheirKinds)
{
    FormHolder fp = NewForm();
    EXPECT_EQ(fp->GetPropId(), 5020);
    const struct
    {
        int id;
        FO_VALUE want;
    } cases[] = {
        {2001, Bool(0)},        {2002, Bool(0)},        {2003, Bool(0)},          {2004, Bool(0)},
        {2005, Bool(0)},        {2006, Bool(0)},        {2007, Bool(0)},          {2008, Bool(1)},
        {2009, Double(0.1)},    {2010, Double(0.1)},    {2011, Colour(0x4F4F4F)}, {2012, Bool(1)},
        {2013, Bool(1)},        {2014, Int(1)},         {2015, Int(14)},          {2016, Int(14)},
        {2017, Int(14)},        {2018, Int(14)},        {2019, Text("")},         {2020, Text("")},
        {2021, Int(102)},       {2022, Bool(1)},        {2023, Bool(0)},          {2024, Bool(1)},
        {2034, Int(10)},        {2037, Int(400)},       {2038, Bool(0)},          {2039, Bool(0)},
        {2040, Bool(0)},        {2050, Colour(0xFFFFFF)}, {2051, Colour(0xF9F9F9)}, {2052, Int(1)},
        {2053, Colour(0)},      {2054, Float(1.0f)},    {2055, Float(1.0f)},
    };
    for (const auto& c : cases) {
        FO_VALUE got;
        got.m_nValueType = -1;
        ASSERT_TRUE(fp->GetValue(got, c.id)) << c.id;
        EXPECT_EQ(got.m_nValueType, c.want.m_nValueType) << c.id;
        EXPECT_TRUE(got == c.want) << c.id;
    }
    // The screen-dependent defaults.
    FO_VALUE v;
    ASSERT_TRUE(fp->GetValue(v, 2033));
    EXPECT_EQ(v.m_nValueType, FO_VALUE::FO_TYPE_STRING);
    EXPECT_FALSE(v.m_strValue.IsEmpty());
    ASSERT_TRUE(fp->GetValue(v, 2035));
    EXPECT_GT(v.m_nValue, 0);
    ASSERT_TRUE(fp->GetValue(v, 2036));
    EXPECT_EQ(v.m_crValue, ::GetSysColor(COLOR_INACTIVECAPTIONTEXT));
}

TEST(CFOFormPropertiesTest, PutValueStoresPublishedIdsAndRefusesOthers)
{
    const struct
    {
        int id;
        FO_VALUE put;
        FO_VALUE want;
    } cases[] = {
        {2001, Bool(1), Bool(1)},
        {2008, Bool(0), Bool(0)},
        {2009, Double(0.25), Double(0.25)},
        {2011, Colour(0x123456), Colour(0x123456)},
        {2014, Int(3), Int(3)},
        {2018, Int(-5), Int(-5)},
        {2019, Text("Form1"), Text("Form1")},
        {2020, Text("My form"), Text("My form")},
        {2021, Int(7), Int(7)},
        {2024, Bool(0), Bool(0)},
        {2033, Text("Arial"), Text("Arial")},
        {2037, Int(700), Int(700)},
        {2040, Bool(1), Bool(1)},
        {2051, Colour(0x010203), Colour(0x010203)},
        {2052, Int(5), Int(5)},
        // A print scale of exactly 0 stands for 1.
        {2054, Float(0.0f), Float(1.0f)},
        {2054, Float(0.5f), Float(0.5f)},
        {2055, Float(0.0f), Float(1.0f)},
        {2055, Float(2.5f), Float(2.5f)},
    };
    for (const auto& c : cases) {
        FormHolder fp = NewForm();
        ASSERT_TRUE(fp->PutValue(c.id, c.put)) << c.id;
        FO_VALUE got;
        ASSERT_TRUE(fp->GetValue(got, c.id));
        EXPECT_TRUE(got == c.want) << c.id;
    }
    FormHolder fp = NewForm();
    FormHolder before(static_cast<CFOFormProperties*>(fp->Copy()));
    for (int id : {0, 2000, 2025, 2032, 2041, 2049, 2056, 5020}) {
        FO_VALUE v = Int(99);
        EXPECT_FALSE(fp->PutValue(id, v)) << id;
        EXPECT_FALSE(fp->GetValue(v, id)) << id;
        EXPECT_EQ(v.m_nValue, 99) << "untouched for " << id;
    }
    EXPECT_TRUE(*fp == *before);
}

TEST(CFOFormPropertiesTest, PublishedIdsAndNames)
{
    FormHolder fp = NewForm();
    CArray<int, int> ids;
    fp->TakeItemValue(ids);
    ASSERT_EQ(ids.GetSize(), 38);
    std::vector<int> want;
    for (int id = 2001; id <= 2024; ++id)
        want.push_back(id);
    for (int id = 2033; id <= 2040; ++id)
        want.push_back(id);
    for (int id = 2050; id <= 2055; ++id)
        want.push_back(id);
    for (int i = 0; i < ids.GetSize(); ++i) {
        EXPECT_EQ(ids[i], want[size_t(i)]) << i;
        // Every published id can be read and has a name.
        FO_VALUE v;
        EXPECT_TRUE(fp->GetValue(v, ids[i])) << ids[i];
        CString name;
        fp->TakeItemName(ids[i], name);
        EXPECT_FALSE(name.IsEmpty()) << ids[i];
    }

    const struct
    {
        int id;
        const char* name;
    } names[] = {{2001, "3D Border"},       {2007, "With Titlebar"},         {2011, "With Grid Color"},
                 {2019, "Name"},            {2024, "With Allow Hole"},       {2033, "Font face name"},
                 {2050, "Back color"},      {2055, "Printing y scale value"}, {2030, ""}};
    for (const auto& n : names) {
        CString name = "x";
        fp->TakeItemName(n.id, name);
        EXPECT_STREQ(LPCSTR(name), n.name);
        // The object's own name follows, the form's name does not.
        EXPECT_STREQ(LPCSTR(fp->GetPropName()), n.name);
        EXPECT_TRUE(fp->GetObjectName().IsEmpty());
    }
}

TEST(CFOFormPropertiesTest, SettersIgnoreValuesOutOfRange)
{
    FormHolder fp = NewForm();
    const int nHeight = fp->GetHeight();
    fp->SetWeight(1001);
    fp->SetWeight(-1);
    EXPECT_EQ(fp->GetWeight(), 400);
    fp->SetWeight(1000);
    EXPECT_EQ(fp->GetWeight(), 1000);
    fp->SetPointSize(1, nullptr);
    EXPECT_EQ(fp->GetPointSize(), 10);
    EXPECT_EQ(fp->GetHeight(), nHeight);
    fp->SetFaceName(nullptr);
    EXPECT_FALSE(fp->GetFaceName().IsEmpty());

    // Point size and height follow each other on the device.
    CWindowDC dc(nullptr);
    const int nDpi = dc.GetDeviceCaps(LOGPIXELSY);
    EXPECT_EQ(nHeight, MulDiv(10, nDpi, 72));
    fp->SetPointSize(20, &dc);
    EXPECT_EQ(fp->GetPointSize(), 20);
    EXPECT_EQ(fp->GetHeight(), MulDiv(20, nDpi, 72));
    fp->SetHeight(2 * nDpi, &dc);
    EXPECT_EQ(fp->GetPointSize(), 144);
}

TEST(CFOFormPropertiesTest, ValueChangesDropTheCachedDrawingObjects)
{
    FormHolder fp = NewForm();
    CWindowDC dc(nullptr);
    EXPECT_TRUE(fp->IsGridPenNull());
    CPen* pPen = fp->GetGridPen(&dc);
    ASSERT_NE(pPen, nullptr);
    EXPECT_FALSE(fp->IsGridPenNull());
    EXPECT_EQ(fp->GetGridPen(&dc), pPen) << "kept while nothing changes";
    fp->SetGridColor(0x0000FF);
    EXPECT_TRUE(fp->IsGridPenNull());
    pPen = fp->GetGridPen(&dc);
    LOGPEN lp;
    ASSERT_TRUE(::GetObject(pPen->m_hObject, sizeof lp, &lp));
    EXPECT_EQ(lp.lopnColor, COLORREF(0x0000FF));
    EXPECT_EQ(lp.lopnStyle, UINT(PS_SOLID));

    // The put path drops the same caches.
    fp->PutValue(2011, Colour(0x00FF00));
    EXPECT_TRUE(fp->IsGridPenNull());

    CBrush* pBrush = fp->GetBrush(&dc);
    ASSERT_NE(pBrush, nullptr);
    LOGBRUSH lb;
    ASSERT_TRUE(::GetObject(pBrush->m_hObject, sizeof lb, &lb));
    EXPECT_EQ(lb.lbColor, COLORREF(0xFFFFFF));
    fp->SetBkColor(0x102030);
    pBrush = fp->GetBrush(&dc);
    ASSERT_TRUE(::GetObject(pBrush->m_hObject, sizeof lb, &lb));
    EXPECT_EQ(lb.lbColor, COLORREF(0x102030)) << "a new brush for the new colour";

    CFont* pFont = fp->GetFont(&dc);
    ASSERT_NE(pFont, nullptr);
    LOGFONT lf;
    ASSERT_TRUE(::GetObject(pFont->m_hObject, sizeof lf, &lf));
    EXPECT_EQ(lf.lfWeight, 400);
    fp->SetWeight(700);
    pFont = fp->GetFont(&dc);
    ASSERT_TRUE(::GetObject(pFont->m_hObject, sizeof lf, &lf));
    EXPECT_EQ(lf.lfWeight, 700);
}

TEST(CFOFormPropertiesTest, CreateBrushFollowsTheBrushType)
{
    FormHolder fp = NewForm();
    fp->SetBkColor(0x0000FF);
    fp->SetPatternColor(0x00FF00);
    const struct
    {
        int type;
        UINT style;
        COLORREF colour;
    } cases[] = {
        {0, BS_NULL, 0x0000FF}, {1, BS_SOLID, 0x0000FF}, {2, BS_SOLID, 0x00FF00},
        {3, BS_PATTERN, 0},     {41, BS_PATTERN, 0},     {42, BS_NULL, 0},
        {45, BS_NULL, 0},
    };
    for (const auto& c : cases) {
        fp->SetBrushType(c.type);
        std::unique_ptr<CBrush> brush(fp->CreateBrush(nullptr));
        ASSERT_NE(brush, nullptr);
        LOGBRUSH lb;
        ASSERT_TRUE(::GetObject(brush->m_hObject, sizeof lb, &lb)) << c.type;
        EXPECT_EQ(lb.lbStyle, c.style) << c.type;
        if (c.style == BS_SOLID) {
            EXPECT_EQ(lb.lbColor, c.colour) << c.type;
        }
        if (c.type >= 42) {
            EXPECT_EQ(brush->m_hObject, ::GetStockObject(NULL_BRUSH)) << c.type;
        }
    }
}

TEST(CFOFormPropertiesTest, CreateFontUsesTheHeightOrThePointSize)
{
    FormHolder fp = NewForm();
    fp->SetFaceName("Arial");
    fp->SetHeight(25, nullptr);
    fp->SetItalic(TRUE);
    fp->SetStrikeout(TRUE);
    std::unique_ptr<CFont> font(fp->CreateFontA(nullptr));
    LOGFONT lf;
    ASSERT_TRUE(::GetObject(font->m_hObject, sizeof lf, &lf));
    EXPECT_EQ(lf.lfHeight, -25);
    EXPECT_EQ(lf.lfItalic, 1);
    EXPECT_EQ(lf.lfStrikeOut, 1);
    EXPECT_EQ(lf.lfUnderline, 0);
    EXPECT_EQ(lf.lfCharSet, DEFAULT_CHARSET);
    EXPECT_STREQ(lf.lfFaceName, "Arial");

    // A height below 1 falls back to the point size on the device.
    FO_VALUE v = Int(0);
    fp->PutValue(2035, v);
    CWindowDC dc(nullptr);
    font.reset(fp->CreateFontA(&dc));
    ASSERT_TRUE(::GetObject(font->m_hObject, sizeof lf, &lf));
    EXPECT_EQ(lf.lfHeight, -MulDiv(fp->GetPointSize(), dc.GetDeviceCaps(LOGPIXELSY), 72));
}

TEST(CFOFormPropertiesTest, CopiesAndEquality)
{
    FormHolder a = NewForm();
    a->SetObjectCaption("Form");
    a->SetGridX(0.5);
    a->SetPrintYScale(2.0f);
    FormHolder b(static_cast<CFOFormProperties*>(a->Copy()));
    EXPECT_TRUE(*a == *b);
    EXPECT_TRUE(a->IsEqual(b.get()));
    EXPECT_FALSE(a->IsEqual(nullptr));
    b->SetObjectCaption("form");
    EXPECT_FALSE(*a == *b) << "texts compare byte-wise";
    b->DoBackUp(a.get());
    EXPECT_TRUE(*a == *b);
    b->SetPropId(5021);
    EXPECT_FALSE(a->IsEqual(b.get())) << "another id";
    b->SetPropId(5020);
    b->ShowIcon(TRUE);
    EXPECT_FALSE(a->IsEqual(b.get()));
}

namespace {

// The record of a form with a value in every field, as version 7 writes it.
FormHolder SampleForm()
{
    FormHolder fp = NewForm();
    fp->SetPropName("F");
    fp->SetObjectName("N");
    fp->SetObjectCaption("C");
    fp->SetType(103);
    fp->SetDesignMode(FALSE);
    fp->LockComp(TRUE);
    fp->SetBkColor(0x000001);
    fp->SetPageBkColor(0x000002);
    fp->SetFaceName("Arial");
    fp->PutValue(2034, Int(12));
    fp->SetFontColor(0x000003);
    fp->PutValue(2035, Int(16));
    fp->SetWeight(700);
    fp->SetItalic(TRUE);
    fp->SetUnderline(FALSE);
    fp->SetStrikeout(TRUE);
    fp->SetGridX(0.5);
    fp->SetGridY(0.75);
    fp->SetGridColor(0x000004);
    fp->SetMarginXStart(1);
    fp->SetMarginYStart(2);
    fp->SetMarginXEnd(3);
    fp->SetMarginYEnd(4);
    fp->ShowGrid(FALSE);
    fp->ShowMargin(FALSE);
    fp->SetCloseButton(TRUE);
    fp->SetMinButton(FALSE);
    fp->SetMaxButton(TRUE);
    fp->SetHelpButton(FALSE);
    fp->ShowIcon(TRUE);
    fp->ShowTitleBar(FALSE);
    fp->Set3DBorder(TRUE);
    fp->SetBrushType(5);
    fp->SetPatternColor(0x000005);
    fp->SetAllowHoleLink(FALSE);
    fp->SetSnapToGrid(FALSE);
    fp->SetGridLineType(2);
    fp->SetPrintXScale(1.5f);
    fp->SetPrintYScale(0.25f);
    return fp;
}

// The record of the sample at a version; the window switches and the print
// scales only where that version has them, two ints for the grid before 4.
ModelBytes SampleRecord(int nVersion)
{
    ModelBytes b;
    PutInt(b, 5020);
    PutInt(b, DWORD(nVersion));
    if (nVersion >= 7)
        PutString(b, "F");
    PutString(b, "N");
    PutString(b, "C");
    for (DWORD v : {103u, 0u, 1u, 1u, 2u})
        PutInt(b, v);
    PutString(b, "Arial");
    for (DWORD v : {12u, 3u, 16u, 700u, 1u, 0u, 1u})
        PutInt(b, v);
    if (nVersion >= 4) {
        PutDouble(b, 0.5);
        PutDouble(b, 0.75);
    } else {
        PutInt(b, 8);
        PutInt(b, 9);
    }
    for (DWORD v : {4u, 1u, 2u, 3u, 4u, 0u, 0u})
        PutInt(b, v);
    if (nVersion != 5)
        for (DWORD v : {1u, 0u, 1u, 0u, 1u, 0u, 1u})
            PutInt(b, v);
    for (DWORD v : {5u, 5u, 0u, 0u, 2u})
        PutInt(b, v);
    if (nVersion >= 5) {
        PutFloat(b, 1.5f);
        PutFloat(b, 0.25f);
    }
    return b;
}

} // namespace

TEST(CFOFormPropertiesTest, RecordGoldenBytesAndRoundTrip)
{
    FormHolder fp = SampleForm();
    const ModelBytes want = SampleRecord(7);
    EXPECT_EQ(StoredBytes([&](CArchive& ar) { fp->Serialize(ar); }), want);

    FormHolder back = NewForm();
    UINT used = 0;
    ASSERT_EQ(LoadBytes(want, [&](CArchive& ar) { back->Serialize(ar); }, &used), -1);
    EXPECT_EQ(used, UINT(want.size()));
    EXPECT_TRUE(*back == *fp);
    EXPECT_STREQ(LPCSTR(back->GetPropName()), "F");

    // Every cut short record is refused by the archive.
    for (size_t n = 0; n < want.size(); n += 7) {
        ModelBytes cut(want.begin(), want.begin() + ptrdiff_t(n));
        FormHolder victim = NewForm();
        EXPECT_EQ(LoadBytes(cut, [&](CArchive& ar) { victim->Serialize(ar); }), CArchiveException::endOfFile)
            << n;
    }
}

TEST(CFOFormPropertiesTest, OlderRecordsLoadByTheirVersion)
{
    const FormHolder sample = SampleForm();
    for (int nVersion : {3, 4, 5, 6}) {
        FormHolder fp = NewForm();
        // Window switches the loaded object already has.
        fp->SetMinButton(TRUE);
        fp->ShowTitleBar(TRUE);
        fp->SetCloseButton(FALSE);
        const ModelBytes rec = SampleRecord(nVersion);
        UINT used = 0;
        ASSERT_EQ(LoadBytes(rec, [&](CArchive& ar) { fp->Serialize(ar); }, &used), -1) << nVersion;
        EXPECT_EQ(used, UINT(rec.size())) << nVersion;
        EXPECT_TRUE(fp->GetPropName().IsEmpty()) << "no name before version 7";
        EXPECT_EQ(fp->GetGridLineType(), 2);
        EXPECT_EQ(fp->GetPatternColor(), COLORREF(5));
        if (nVersion < 4) {
            EXPECT_EQ(fp->GetGridX2(), 0.125);
            EXPECT_EQ(fp->GetGridY2(), 0.125);
        } else {
            EXPECT_EQ(fp->GetGridX2(), 0.5);
            EXPECT_EQ(fp->GetGridY2(), 0.75);
        }
        if (nVersion == 5) {
            EXPECT_TRUE(fp->HasMinButton()) << "kept";
            EXPECT_TRUE(fp->HasTitleBar()) << "kept";
            EXPECT_FALSE(fp->HasCloseButton()) << "kept";
        } else {
            EXPECT_EQ(fp->HasMinButton(), sample->HasMinButton()) << nVersion;
            EXPECT_EQ(fp->HasTitleBar(), sample->HasTitleBar()) << nVersion;
            EXPECT_EQ(fp->HasCloseButton(), sample->HasCloseButton()) << nVersion;
        }
        if (nVersion < 5) {
            EXPECT_EQ(fp->GetPrintXScale(), 1.0f) << "absent, default kept";
            EXPECT_EQ(fp->GetPrintYScale(), 1.0f);
        } else {
            EXPECT_EQ(fp->GetPrintXScale(), 1.5f);
            EXPECT_EQ(fp->GetPrintYScale(), 0.25f);
        }
    }
}

TEST(CFOFormPropertiesTest, PageBackColourZeroLoadsAsTheLibraryColour)
{
    FormHolder fp = SampleForm();
    fp->SetPageBkColor(0);
    const ModelBytes rec = StoredBytes([&](CArchive& ar) { fp->Serialize(ar); });
    FormHolder back = NewForm();
    ASSERT_EQ(LoadBytes(rec, [&](CArchive& ar) { back->Serialize(ar); }), -1);
    EXPECT_EQ(back->GetPageBkColor(), COLORREF(0xAE9990));
}

TEST(CFOFormPropertiesTest, ObjectsMadeThroughTheClassRecordCarryTheFormId)
{
    CRuntimeClass* pClass = RUNTIME_CLASS(CFOFormProperties);
    ASSERT_NE(pClass, nullptr);
    EXPECT_STREQ(pClass->m_lpszClassName, "CFOFormProperties");
    CObject* pObject = pClass->CreateObject();
    CFOFormProperties* fp = dynamic_cast<CFOFormProperties*>(pObject);
    ASSERT_NE(fp, nullptr);
    EXPECT_EQ(fp->GetPropId(), 5020);
    fp->Release();
}
