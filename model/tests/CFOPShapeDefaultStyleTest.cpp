// Default shape styles: the values of a new style and its setters, its
// archive record and element form, the library-wide style set with its
// look-ups, and the style file read, written and read again.
#include "model/CFOPShapeDefaultStyle.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "model/CFODataModel.h"
#include "model/FOPXml.h"
#include "render/FOGlobalData.h"
#include "tests/ArchiveTestBytes.h"

namespace {

const char* const kBuiltInNames[] = {
    "Basic Style", "Monochrome", "Office Colors", "Median", "Concourse", "interim",
    "Currency", "Atrium", "Technology", "Metro", "Zenith", "Verve -Light",
    "Verve -Dark", "Atrium - Dark", "Atrium - Light", "Currency - Dark", "Currency - Light",
};

std::string Folder()
{
    ::CreateDirectoryA("styletest", nullptr);
    return "styletest\\";
}

std::string ArtifactFolder()
{
    ::CreateDirectoryA("artifacts", nullptr);
    ::CreateDirectoryA("artifacts\\styles", nullptr);
    return "artifacts\\styles\\";
}

void WriteText(const std::string& path, const std::string& text)
{
    FILE* fp = std::fopen(path.c_str(), "wb");
    ASSERT_NE(fp, nullptr);
    std::fwrite(text.data(), 1, text.size(), fp);
    std::fclose(fp);
}

std::string ReadText(const std::string& path)
{
    std::string out;
    if (FILE* fp = std::fopen(path.c_str(), "rb")) {
        char buf[4096];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, fp)) > 0)
            out.append(buf, n);
        std::fclose(fp);
    }
    return out;
}

std::vector<std::string> Names(CFODefStyleData& data)
{
    std::vector<std::string> names;
    CFOPShapeDefaultStyleList* pList = data.GetDefStyleList();
    for (POSITION pos = pList->GetHeadPosition(); pos;)
        names.push_back(LPCSTR(pList->GetNext(pos)->GetItemCaption()));
    return names;
}

std::vector<std::string> BuiltInNames()
{
    return std::vector<std::string>(std::begin(kBuiltInNames), std::end(kBuiltInNames));
}

// Local sets never write the program's style file: the library-wide set
// of a test program is not loaded.
class StyleSetTest : public ::testing::Test
{
protected:
    CFODefStyleData data;
};

TEST(CFOPShapeDefaultStyleTest, NewStyleHoldsTheDefaults)
{
    CFOPShapeDefaultStyle s;
    EXPECT_STREQ(LPCSTR(s.GetItemCaption()), "Basic Style");
    EXPECT_EQ(s.GetFontColor(), 0u);
    EXPECT_EQ(s.GetFaceName(), gfxData.m_strDefaultFontFaceName);
    EXPECT_EQ(s.GetPointSize(), 10);
    EXPECT_EQ(s.GetWeight(), 400);
    EXPECT_FALSE(s.GetItalic());
    EXPECT_EQ(s.GetLineWidth(), 1);
    EXPECT_EQ(s.m_nPenStyle, 0);
    EXPECT_EQ(s.GetLineColor(), gfxData.m_crDefaultLineColor);
    EXPECT_EQ(s.GetBkColor(), 0xFFFFFFu);
    EXPECT_EQ(s.GetBrushType(), 1);
    EXPECT_EQ(s.GetPatternColor(), 0xAE9990u);
    EXPECT_FALSE(s.GetShadow());
    EXPECT_EQ(s.GetShadowColor(), 16249582u);
    EXPECT_EQ(s.GetCanvasColor(), 0xFFFFFFu);
    EXPECT_EQ(s.m_crLineShapeColor, gfxData.m_crDefaultLineColor);
    EXPECT_EQ(s.m_nLineShapeWidth, 1);
    EXPECT_EQ(s.m_nStartArrow, -1);
    EXPECT_EQ(s.m_nEndArrow, -1);
}

TEST(CFOPShapeDefaultStyleTest, SettersRefuseOutOfRangeValues)
{
    struct Case
    {
        const char* what;
        std::function<void(CFOPShapeDefaultStyle&)> set;
        std::function<int(const CFOPShapeDefaultStyle&)> get;
        int expected;
    };
    const Case cases[] = {
        {"point size 1", [](auto& s) { s.SetPointSize(1); }, [](auto& s) { return s.GetPointSize(); }, 10},
        {"point size 2", [](auto& s) { s.SetPointSize(2); }, [](auto& s) { return s.GetPointSize(); }, 2},
        {"weight -1", [](auto& s) { s.SetWeight(-1); }, [](auto& s) { return s.GetWeight(); }, 400},
        {"weight 1001", [](auto& s) { s.SetWeight(1001); }, [](auto& s) { return s.GetWeight(); }, 400},
        {"weight 0", [](auto& s) { s.SetWeight(0); }, [](auto& s) { return s.GetWeight(); }, 0},
        {"weight 1000", [](auto& s) { s.SetWeight(1000); }, [](auto& s) { return s.GetWeight(); }, 1000},
        {"line width 0", [](auto& s) { s.SetLineWidth(0); }, [](auto& s) { return s.GetLineWidth(); }, 0},
        {"brush type -5", [](auto& s) { s.SetBrushType(-5); }, [](auto& s) { return s.GetBrushType(); }, -5},
    };
    for (const Case& c : cases) {
        CFOPShapeDefaultStyle s;
        c.set(s);
        EXPECT_EQ(c.get(s), c.expected) << c.what;
    }
    CFOPShapeDefaultStyle s;
    s.SetFaceName("Courier New");
    s.SetFaceName(nullptr);
    EXPECT_STREQ(LPCSTR(s.GetFaceName()), "Courier New");
}

TEST(CFOPShapeDefaultStyleTest, EqualityIgnoresThePenStyleOnly)
{
    CFOPShapeDefaultStyle a, b;
    b.m_nPenStyle = 3;
    EXPECT_TRUE(a == b);
    CFOPShapeDefaultStyle c(b);
    EXPECT_EQ(c.m_nPenStyle, 3) << "copies carry the pen style";
    c = a;
    EXPECT_EQ(c.m_nPenStyle, 0);

    std::vector<std::function<void(CFOPShapeDefaultStyle&)>> changes = {
        [](auto& s) { s.SetItemCaption("basic style"); }, [](auto& s) { s.SetFaceName("x"); },
        [](auto& s) { s.SetFontColor(1); },               [](auto& s) { s.SetPointSize(11); },
        [](auto& s) { s.SetWeight(700); },                [](auto& s) { s.SetItalic(TRUE); },
        [](auto& s) { s.SetLineWidth(2); },               [](auto& s) { s.SetLineColor(5); },
        [](auto& s) { s.SetBkColor(5); },                 [](auto& s) { s.SetBrushType(2); },
        [](auto& s) { s.SetPatternColor(5); },            [](auto& s) { s.SetShadow(TRUE); },
        [](auto& s) { s.SetShadowColor(5); },             [](auto& s) { s.SetCanvasColor(5); },
        [](auto& s) { s.m_crLineShapeColor = 5; },        [](auto& s) { s.m_nLineShapeWidth = 5; },
        [](auto& s) { s.m_nStartArrow = 2; },             [](auto& s) { s.m_nEndArrow = 2; },
    };
    for (size_t i = 0; i < changes.size(); ++i) {
        CFOPShapeDefaultStyle d;
        changes[i](d);
        EXPECT_TRUE(a != d) << "change " << i;
    }
    std::unique_ptr<CFOPShapeDefaultStyle> pCopy(b.Copy());
    EXPECT_TRUE(*pCopy == b);
    EXPECT_EQ(pCopy->m_nPenStyle, 3);
}

// Strings as the archive stores short ones: a length byte, then the bytes.
void PutString(Bytes& b, const char* s)
{
    const size_t n = std::strlen(s);
    b.push_back(BYTE(n));
    b.insert(b.end(), s, s + n);
}

void PutInt(Bytes& b, unsigned v)
{
    for (int i = 0; i < 4; ++i)
        b.push_back(BYTE(v >> (8 * i)));
}

CFOPShapeDefaultStyle DistinctStyle()
{
    CFOPShapeDefaultStyle s;
    s.SetItemCaption("Cap");
    s.SetFontColor(0x010203);
    s.SetFaceName("Face");
    s.SetPointSize(24);
    s.SetWeight(700);
    s.SetItalic(TRUE);
    s.SetBkColor(0x040506);
    s.SetLineWidth(3);
    s.SetLineColor(0x070809);
    s.SetBrushType(7);
    s.SetPatternColor(0x0A0B0C);
    s.SetShadowColor(0x0D0E0F);
    s.SetShadow(TRUE);
    s.SetCanvasColor(0x101112);
    s.m_crLineShapeColor = 0x131415;
    s.m_nLineShapeWidth = 4;
    s.m_nStartArrow = 5;
    s.m_nEndArrow = 6;
    s.m_nPenStyle = 2;
    return s;
}

TEST(CFOPShapeDefaultStyleTest, ArchiveRecordHoldsEighteenFieldsInOrder)
{
    CFOPShapeDefaultStyle s = DistinctStyle();
    Bytes golden;
    PutString(golden, "Cap");
    PutInt(golden, 0x010203);
    PutString(golden, "Face");
    for (unsigned v : {24u, 700u, 1u, 0x040506u, 3u, 0x070809u, 7u, 0x0A0B0Cu, 0x0D0E0Fu, 1u, 0x101112u, 0x131415u,
                       4u, 5u, 6u})
        PutInt(golden, v);
    EXPECT_EQ(StoredBytes([&](CArchive& ar) { s.Serialize(ar); }), golden);

    // Loading sets the point size to 12; the weight is the stored one; the
    // pen style is not stored and keeps its value.
    CFOPShapeDefaultStyle back;
    EXPECT_EQ(LoadBytes(golden, [&](CArchive& ar) { back.Serialize(ar); }), -1);
    CFOPShapeDefaultStyle expected = s;
    expected.SetPointSize(12);
    EXPECT_TRUE(back == expected);
    EXPECT_EQ(back.GetWeight(), 700);
    EXPECT_EQ(back.m_nPenStyle, 0);
}

TEST(CFOPShapeDefaultStyleTest, ShortRecordThrowsAndLeavesTheStyleAlone)
{
    const Bytes full = StoredBytes([](CArchive& ar) {
        CFOPShapeDefaultStyle s = DistinctStyle();
        s.Serialize(ar);
    });
    for (size_t cut : {size_t(0), size_t(1), size_t(10), full.size() - 1}) {
        CFOPShapeDefaultStyle s;
        const CFOPShapeDefaultStyle before = s;
        Bytes part(full.begin(), full.begin() + ptrdiff_t(cut));
        EXPECT_NE(LoadBytes(part, [&](CArchive& ar) { s.Serialize(ar); }), -1) << cut;
        EXPECT_TRUE(s == before) << cut;
        EXPECT_EQ(s.GetPointSize(), 10) << cut;
    }
}

TEST(CFOPShapeDefaultStyleTest, ElementFormHasNineteenValuesInOrder)
{
    CFOPShapeDefaultStyle s;
    CFOPXMLObj e;
    s.AsXML(&e);
    EXPECT_STREQ(LPCSTR(e.GetName()), "defaultstyle");
    const char* const names[] = {"itemcaption", "canvascolor", "fontfacename", "fontpointsize", "fontcolor",
                                 "fontitalic", "fontweight", "linewidth", "penstyle", "linecolor",
                                 "fillbackcolor1", "fillbackcolor2", "brushtype", "shadowcolor", "showshadow",
                                 "lineshapecolor", "lineshapelinewidth", "startarrow", "endarrow"};
    const CFOPXMLObj* p = e.GetFirstChild();
    for (const char* name : names) {
        ASSERT_NE(p, nullptr) << name;
        EXPECT_STREQ(LPCSTR(p->GetName()), name);
        p = p->GetNext();
    }
    EXPECT_EQ(p, nullptr);
    EXPECT_STREQ(LPCSTR(e.GetString("defaultstyle", "itemcaption")), "Basic Style");
    EXPECT_STREQ(LPCSTR(e.GetString("defaultstyle", "canvascolor")), "16777215");
    EXPECT_STREQ(LPCSTR(e.GetString("defaultstyle", "startarrow")), "-1");
    EXPECT_STREQ(LPCSTR(e.GetString("defaultstyle", "shadowcolor")), "16249582");
    EXPECT_STREQ(LPCSTR(e.GetString("defaultstyle", "fontpointsize")), "10");
    EXPECT_STREQ(LPCSTR(e.GetString("defaultstyle", "fontitalic")), "0");
}

TEST(CFOPShapeDefaultStyleTest, ReadingAnElementSetsSizeTwelveAndKeepsTheWeight)
{
    CFOPShapeDefaultStyle s = DistinctStyle();
    CFOPXMLObj e;
    s.AsXML(&e);
    CFOPShapeDefaultStyle back;
    back.SetWeight(300);
    back.m_nPenStyle = 9;
    EXPECT_TRUE(back.XMLAs(&e));
    EXPECT_EQ(back.GetPointSize(), 12);
    EXPECT_EQ(back.GetWeight(), 300);
    EXPECT_EQ(back.m_nPenStyle, 2);
    CFOPShapeDefaultStyle expected = s;
    expected.SetPointSize(12);
    expected.SetWeight(300);
    EXPECT_TRUE(back == expected);

    // Missing values read as empty texts and zeros; nonzero flags as 1.
    CFOPXMLObj sparse;
    sparse.SetName("defaultstyle");
    CFOPXMLObj* italic = new CFOPXMLObj;
    italic->SetName("fontitalic");
    italic->SetText("7");
    sparse.AddChild(italic);
    CFOPShapeDefaultStyle z;
    z.XMLAs(&sparse);
    EXPECT_EQ(z.GetItalic(), 1);
    EXPECT_TRUE(z.GetItemCaption().IsEmpty());
    EXPECT_TRUE(z.GetFaceName().IsEmpty());
    EXPECT_EQ(z.GetBrushType(), 0);
    EXPECT_EQ(z.m_nStartArrow, 0);
    EXPECT_EQ(z.GetBkColor(), 0u);
}

TEST_F(StyleSetTest, NamesCompareWithoutCaseAndBlanks)
{
    ASSERT_NE(data.AddNewDefStyle("Alpha"), nullptr);
    EXPECT_EQ(data.AddNewDefStyle(""), nullptr);
    EXPECT_EQ(data.AddNewDefStyle("alpha"), nullptr);
    EXPECT_EQ(data.AddNewDefStyle("  ALPHA "), nullptr);
    EXPECT_EQ(Names(data), std::vector<std::string>({"Alpha"}));
    EXPECT_TRUE(data.FindDefStyleWith(" alpha"));
    EXPECT_FALSE(data.FindDefStyleWith("beta"));
    CFOPShapeDefaultStyle* pBeta = data.AddNewDefStyle("Beta");
    ASSERT_NE(pBeta, nullptr);
    EXPECT_TRUE(*pBeta == [] {
        CFOPShapeDefaultStyle s;
        s.SetItemCaption("Beta");
        return s;
    }());
    EXPECT_EQ(data.GetStyle("BETA"), pBeta);
    data.RemoveStyle(pBeta);
    EXPECT_EQ(data.GetStyle("Beta"), nullptr);
    delete pBeta;
    data.RemoveStyle(nullptr);
    data.ClearAllDefStyle();
    EXPECT_TRUE(Names(data).empty());
}

TEST_F(StyleSetTest, InitDefByIndexCountsOnlyNamedStyles)
{
    for (const char* name : {"s0", "s1", "s2"})
        data.AddNewDefStyle(name)->SetLineWidth(int(name[1] - '0') + 10);
    // A style without a caption does not count.
    CFOPShapeDefaultStyle* pUnnamed = data.AddNewDefStyle("tmp");
    pUnnamed->SetItemCaption("");
    data.AddNewDefStyle("s3")->SetLineWidth(13);
    data.AddNewDefStyle("s4")->SetLineWidth(14);

    data.InitDef(3);
    EXPECT_STREQ(LPCSTR(data.GetCurDefStyle()->GetItemCaption()), "s3");
    EXPECT_EQ(data.GetCurDefStyle()->GetLineWidth(), 13);
    data.InitDef(5);
    EXPECT_STREQ(LPCSTR(data.GetCurDefStyle()->GetItemCaption()), "s3");
    data.InitDef(-1);
    EXPECT_STREQ(LPCSTR(data.GetCurDefStyle()->GetItemCaption()), "s3");

    data.InitDef(CString(" S1 "));
    EXPECT_EQ(data.GetCurDefStyle()->GetLineWidth(), 11);
    data.InitDef(CString(""));
    EXPECT_EQ(data.GetCurDefStyle()->GetLineWidth(), 11) << "the unnamed style is never made current";
    data.InitDef(CString("none"));
    EXPECT_EQ(data.GetCurDefStyle()->GetLineWidth(), 11);

    // The temporary style and the current style by object.
    data.InitDef(data.GetStyle("s4"));
    EXPECT_EQ(data.GetTempDefStyle().GetLineWidth(), 14);
    data.UpdateCurDef(data.GetStyle("s2"));
    EXPECT_EQ(data.GetCurDefStyle()->GetLineWidth(), 12);
    data.UpdateCurDef(nullptr);
    data.InitDef(static_cast<CFOPShapeDefaultStyle*>(nullptr));
    EXPECT_EQ(data.GetCurDefStyle()->GetLineWidth(), 12);
}

TEST_F(StyleSetTest, UpdateCurDefStyleMatchesTheCaptionExactly)
{
    data.AddNewDefStyle("Metro")->SetLineWidth(7);
    data.GetCurDefStyle()->SetItemCaption("metro");
    data.UpdateCurDefStyle();
    EXPECT_EQ(data.GetCurDefStyle()->GetLineWidth(), 1);
    data.GetCurDefStyle()->SetItemCaption("Metro");
    data.UpdateCurDefStyle();
    EXPECT_EQ(data.GetCurDefStyle()->GetLineWidth(), 7);
    data.UpdateAllDefStyle();
    EXPECT_EQ(Names(data), std::vector<std::string>({"Metro"}));
}

TEST_F(StyleSetTest, MissingFileGivesTheBuiltInStylesAndTheyRoundTrip)
{
    const std::string path = Folder() + "missing.xml";
    ::DeleteFileA(path.c_str());
    data.GetCurDefStyle()->SetLineWidth(5);
    EXPECT_FALSE(data.LoadData(CString(path.c_str())));
    EXPECT_EQ(Names(data), BuiltInNames());
    CFOPShapeDefaultStyle* pBasic = data.GetStyle("Basic Style");
    EXPECT_EQ(pBasic->GetLineWidth(), 5) << "Basic Style copies the current style";
    EXPECT_EQ(data.GetCurDefStyle()->GetLineWidth(), 5);
    CFOPShapeDefaultStyle* pMono = data.GetStyle("Monochrome");
    EXPECT_EQ(pMono->GetLineColor(), 0x7B7B7Bu);
    EXPECT_EQ(pMono->GetBrushType(), 43);
    EXPECT_EQ(pMono->GetPatternColor(), 0xFDFDFDu);
    CFOPShapeDefaultStyle* pVerve = data.GetStyle("Verve -Light");
    EXPECT_EQ(pVerve->GetLineColor(), 0x310079u);
    EXPECT_EQ(pVerve->GetPatternColor(), 0xAE9990u);

    const std::string saved = ArtifactFolder() + "fostyle.xml";
    ASSERT_TRUE(data.SaveData(CString(saved.c_str())));
    const std::string text = ReadText(saved);
    EXPECT_EQ(text.rfind("<styledata version=\"2.01\"><defaultstyle><itemcaption>Basic Style</itemcaption>", 0), 0u);

    CFODefStyleData again;
    EXPECT_TRUE(again.LoadData(CString(saved.c_str())));
    EXPECT_EQ(Names(again), BuiltInNames());
    EXPECT_EQ(again.GetStyle("Monochrome")->GetBrushType(), 43);
    EXPECT_EQ(again.GetStyle("Basic Style")->GetPointSize(), 12);
}

TEST_F(StyleSetTest, LoadedStylesTakeSizeTwelveAndTheWeightOfANewStyle)
{
    data.AddNewDefStyle("Big")->SetPointSize(24);
    data.GetStyle("Big")->SetWeight(700);
    const std::string path = Folder() + "big.xml";
    ASSERT_TRUE(data.SaveData(CString(path.c_str())));
    CFODefStyleData back;
    ASSERT_TRUE(back.LoadData(CString(path.c_str())));
    ASSERT_EQ(Names(back), std::vector<std::string>({"Big"}));
    EXPECT_EQ(back.GetStyle("Big")->GetPointSize(), 12);
    EXPECT_EQ(back.GetStyle("Big")->GetWeight(), CFOPShapeDefaultStyle().GetWeight());
}

TEST_F(StyleSetTest, DamagedFilesGiveTheBuiltInStylesAndKeepTheListedOnes)
{
    const std::string good = Folder() + "good.xml";
    {
        CFODefStyleData two;
        two.AddNewDefStyle("One");
        two.AddNewDefStyle("Metro")->SetLineWidth(9);
        ASSERT_TRUE(two.SaveData(CString(good.c_str())));
    }
    const std::string text = ReadText(good);
    struct Case
    {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        {"declaration first", "<?xml version=\"1.0\"?>\n" + text},
        {"cut in half", text.substr(0, text.size() / 2)},
        {"empty", ""},
        {"closing tag differs", "<styledata><defaultstyle></other></styledata>"},
    };
    for (const Case& c : cases) {
        const std::string path = Folder() + "damaged.xml";
        WriteText(path, c.bytes);
        CFODefStyleData d;
        d.AddNewDefStyle("Mine");
        d.AddNewDefStyle("metro")->SetLineWidth(4);
        d.GetCurDefStyle()->SetLineWidth(3);
        EXPECT_FALSE(d.LoadData(CString(path.c_str()))) << c.what;
        std::vector<std::string> expected = {"Mine", "metro"};
        for (const char* name : kBuiltInNames)
            if (std::string(name) != "Metro")
                expected.push_back(name);
        EXPECT_EQ(Names(d), expected) << c.what;
        EXPECT_EQ(d.GetStyle("Metro")->GetLineWidth(), 4) << c.what;
        EXPECT_EQ(d.GetCurDefStyle()->GetLineWidth(), 3) << c.what;
    }
}

TEST_F(StyleSetTest, FileWithoutStylesEmptiesTheListAndKeepsTheCurrentStyle)
{
    const std::string path = Folder() + "nostyles.xml";
    WriteText(path, "<anything version=\"junk\"><other>1</other></anything>");
    data.AddNewDefStyle("Old");
    data.GetCurDefStyle()->SetLineWidth(6);
    EXPECT_TRUE(data.LoadData(CString(path.c_str())));
    // The first child is taken whatever its name.
    EXPECT_EQ(Names(data), std::vector<std::string>({""}));
    EXPECT_EQ(data.GetCurDefStyle()->GetLineWidth(), 6);

    WriteText(path, "<styledata version=\"2.01\"></styledata>");
    CFODefStyleData empty;
    empty.GetCurDefStyle()->SetLineWidth(8);
    EXPECT_TRUE(empty.LoadData(CString(path.c_str())));
    EXPECT_TRUE(Names(empty).empty());
    EXPECT_EQ(empty.GetCurDefStyle()->GetLineWidth(), 8);
}

TEST_F(StyleSetTest, ReadingStopsAfterTheFirstChildOfAnotherName)
{
    const std::string path = Folder() + "mixed.xml";
    WriteText(path, "<styledata version=\"2.01\">"
                    "<defaultstyle><itemcaption>A</itemcaption><linewidth>4</linewidth></defaultstyle>\n"
                    "<note>x</note>"
                    "<defaultstyle><itemcaption>B</itemcaption></defaultstyle></styledata>");
    EXPECT_TRUE(data.LoadData(CString(path.c_str())));
    // The note is taken because the style before it is a "defaultstyle";
    // nothing after the note is.
    EXPECT_EQ(Names(data), std::vector<std::string>({"A", ""}));
    EXPECT_EQ(data.GetStyle("A")->GetLineWidth(), 4);

    // The element form of the set: the same root and styles in list order.
    CFOPXMLObj root;
    data.AsXML(&root);
    EXPECT_STREQ(LPCSTR(root.GetName()), "styledata");
    EXPECT_STREQ(LPCSTR(root.GetAttr("version")), "2.01");
    CFODefStyleData copy;
    EXPECT_TRUE(copy.XMLAs(&root));
    EXPECT_EQ(Names(copy), Names(data));
}

TEST_F(StyleSetTest, FailedSaveLeavesTheOldFile)
{
    const std::string path = Folder() + "kept.xml";
    WriteText(path, "old contents");
    // The file is written beside its place first: where that cannot be
    // written, the old file stays as it was.
    char temp[MAX_PATH];
    wsprintfA(temp, "%s.%lu.tmp", path.c_str(), ::GetCurrentProcessId());
    ASSERT_TRUE(::CreateDirectoryA(temp, nullptr) || ::GetLastError() == ERROR_ALREADY_EXISTS);
    data.AddNewDefStyle("New");
    EXPECT_FALSE(data.SaveData(CString(path.c_str())));
    EXPECT_EQ(ReadText(path), "old contents");
    ::RemoveDirectoryA(temp);
    EXPECT_TRUE(data.SaveData(CString(path.c_str())));
    EXPECT_NE(ReadText(path).find("<itemcaption>New</itemcaption>"), std::string::npos);

    EXPECT_FALSE(data.SaveData(CString((Folder() + "no such folder\\fostyle.xml").c_str())));
    // No temporary file stays behind.
    WIN32_FIND_DATAA fd;
    HANDLE h = ::FindFirstFileA((Folder() + "*.tmp").c_str(), &fd);
    EXPECT_EQ(h, INVALID_HANDLE_VALUE);
    if (h != INVALID_HANDLE_VALUE)
        ::FindClose(h);
}

TEST(CFOPShapeDefaultStyleTest, StyleFileLivesBesideTheProgram)
{
    char exe[MAX_PATH];
    const DWORD n = ::GetModuleFileNameA(nullptr, exe, MAX_PATH);
    ASSERT_GT(n, 0u);
    std::string expected(exe, n);
    expected = expected.substr(0, expected.find_last_of("\\/") + 1) + "fostyle.xml";
    EXPECT_STREQ(LPCSTR(CFODefStyleData::GetStyleFilePath()), expected.c_str());
}

TEST(CFOPShapeDefaultStyleTest, ModelsCopyTheCurrentStyleWhenMade)
{
    CFOPShapeDefaultStyle* pCur = gfxDefStyleData.GetCurDefStyle();
    const CFOPShapeDefaultStyle saved = *pCur;
    pCur->SetLineWidth(17);
    CFODataModel model;
    EXPECT_EQ(model.m_DefaultStyle.GetLineWidth(), 17);
    pCur->SetLineWidth(18);
    EXPECT_EQ(model.m_DefaultStyle.GetLineWidth(), 17);
    *pCur = saved;
}

} // namespace
