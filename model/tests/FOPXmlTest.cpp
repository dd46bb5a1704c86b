// The small element tree: what its reader takes and refuses, the tree it
// builds, the look-ups and the cursor over children, and the bytes its
// writer makes.
#include "model/FOPXml.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <string>

namespace {

std::string TestFolder()
{
    ::CreateDirectoryA("xmltest", nullptr);
    return "xmltest\\";
}

void WriteBytes(const std::string& path, const std::string& bytes)
{
    FILE* fp = std::fopen(path.c_str(), "wb");
    ASSERT_NE(fp, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), fp);
    std::fclose(fp);
}

std::string ReadBytes(const std::string& path)
{
    std::string out;
    FILE* fp = std::fopen(path.c_str(), "rb");
    if (!fp)
        return out;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, fp)) > 0)
        out.append(buf, n);
    std::fclose(fp);
    return out;
}

// Parses the text through a file, as the style file is read.
BOOL Parse(const std::string& text, CFOPXMLFile& root)
{
    const std::string path = TestFolder() + "parse.xml";
    WriteBytes(path, text);
    return root.Read(CString(path.c_str()));
}

// What the writer makes of a tree, with the line ends the text-mode file
// gives them.
std::string Written(const CFOPXMLFile& root)
{
    const std::string path = TestFolder() + "written.xml";
    EXPECT_TRUE(root.Write(CString(path.c_str())));
    std::string bytes = ReadBytes(path);
    std::string lf;
    for (size_t i = 0; i < bytes.size(); ++i)
        if (!(bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n'))
            lf += bytes[i];
    return lf;
}

std::string Nested(int nDepth)
{
    std::string s;
    for (int i = 0; i < nDepth; ++i)
        s += "<e>";
    s += "x";
    for (int i = 0; i < nDepth; ++i)
        s += "</e>";
    return s;
}

struct ParseCase
{
    const char* what;
    std::string text;
    bool ok;
};

TEST(FOPXmlTest, ReaderTakesTheSubsetAndRefusesTheRest)
{
    const ParseCase cases[] = {
        {"nested elements on one line", "<a><b>1</b><c>2</c></a>", true},
        {"empty element with attributes", "<a x=\"1\" y=\"two\"/>", true},
        {"empty element, blank before the slash", "<a />", true},
        {"blank before the end of the start tag", "<a b=\"1\" >x</a>", true},
        {"blanks and line ends around the root", "\n  <a>x</a>\n", true},
        {"an unquoted attribute value is skipped", "<a b=1>x</a>", true},
        {"entity references are plain text", "<a>&amp;</a>", true},
        {"digits in names", "<a1><b2>z</b2></a1>", true},
        {"XML declaration first", "<?xml version=\"1.0\"?><a/>", false},
        {"comment before the root", "<!-- c --><a/>", false},
        {"closing name differs", "<a></b>", false},
        {"crossed nesting", "<a><b></a></b>", false},
        {"name with a hyphen", "<a-b/>", false},
        {"name with an underscore", "<a_b></a_b>", false},
        {"input ends inside the text", "<a>text", false},
        {"input ends inside a child", "<a><b>", false},
        {"byte 0xFF ends the input", "<a>x\xFF</a>", false},
        {"empty file", "", false},
        {"only text", "hello", false},
        {"slash without '>'", "<a/ >", false},
        {"deep but allowed nesting", Nested(200), true},
        {"nesting past the limit", Nested(CFOPXMLObj::MaxReadDepth + 2), false},
    };
    for (const ParseCase& c : cases) {
        CFOPXMLFile root;
        EXPECT_EQ(Parse(c.text, root) != FALSE, c.ok) << c.what;
    }
}

TEST(FOPXmlTest, OneLineTreeReadsIntoElementsAndWritesOnePerLine)
{
    CFOPXMLFile root;
    ASSERT_TRUE(Parse("<a><b>1</b><c>2</c></a>", root));
    EXPECT_STREQ(LPCSTR(root.GetName()), "a");
    EXPECT_TRUE(root.GetText().IsEmpty());
    CFOPXMLObj* b = root.GetFirstChild();
    ASSERT_NE(b, nullptr);
    EXPECT_STREQ(LPCSTR(b->GetName()), "b");
    EXPECT_STREQ(LPCSTR(b->GetText()), "1");
    CFOPXMLObj* c = b->GetNext();
    ASSERT_NE(c, nullptr);
    EXPECT_STREQ(LPCSTR(c->GetName()), "c");
    EXPECT_STREQ(LPCSTR(c->GetText()), "2");
    EXPECT_EQ(c->GetNext(), nullptr);
    EXPECT_EQ(Written(root), "<a><b>1</b>\n\n<c>2</c>\n\n</a>\n");
}

TEST(FOPXmlTest, SiblingsGetAnEmptyLineBetweenAndOneMoreLineEndEachAtTheEnd)
{
    CFOPXMLFile root;
    root.SetName("r");
    root.AddAttr("version", "2.01");
    for (const char* name : {"x", "y", "z"}) {
        CFOPXMLObj* p = new CFOPXMLObj;
        p->SetName(name);
        p->SetText("t");
        root.AddChild(p);
    }
    EXPECT_EQ(Written(root), "<r version=\"2.01\"><x>t</x>\n\n<y>t</y>\n\n<z>t</z>\n\n\n</r>\n");
}

TEST(FOPXmlTest, AnElementWithTextWritesNoChildrenAndNothingIsEscaped)
{
    CFOPXMLFile root;
    root.SetName("a");
    root.SetText("1 < 2 & \"q\"");
    CFOPXMLObj* p = new CFOPXMLObj;
    p->SetName("hidden");
    root.AddChild(p);
    EXPECT_EQ(Written(root), "<a>1 < 2 & \"q\"</a>\n");
}

TEST(FOPXmlTest, AttributesKeepFileOrderAndNamesCompareExactly)
{
    CFOPXMLFile root;
    ASSERT_TRUE(Parse("<a x=\"1\" Y=\"two words\"/>", root));
    ASSERT_EQ(root.GetAttrs().GetSize(), 2);
    EXPECT_STREQ(LPCSTR(root.GetAttrs()[0].m_strName), "x");
    EXPECT_STREQ(LPCSTR(root.GetAttr("Y")), "two words");
    EXPECT_STREQ(LPCSTR(root.GetAttr("y")), "");
    EXPECT_STREQ(LPCSTR(root.GetAttr("x")), "1");
    EXPECT_EQ(root.GetFirstChild(), nullptr);
    EXPECT_TRUE(root.GetText().IsEmpty());
}

TEST(FOPXmlTest, TextRunsJoinLeadingBlanksGoTrailingStay)
{
    CFOPXMLFile root;
    ASSERT_TRUE(Parse("<a>  x <b/> y\n</a>", root));
    EXPECT_STREQ(LPCSTR(root.GetText()), "x y\n");
    CFOPXMLFile amp;
    ASSERT_TRUE(Parse("<a>&amp;</a>", amp));
    EXPECT_STREQ(LPCSTR(amp.GetText()), "&amp;");
}

TEST(FOPXmlTest, FailedReadKeepsWhatWasBuilt)
{
    CFOPXMLFile root;
    ASSERT_FALSE(Parse("<a><b>1</b><c>2</d></a>", root));
    ASSERT_NE(root.GetFirstChild(), nullptr);
    EXPECT_STREQ(LPCSTR(root.GetFirstChild()->GetText()), "1");
    ASSERT_NE(root.GetFirstChild()->GetNext(), nullptr);
}

TEST(FOPXmlTest, LookUpsByParentAndChildName)
{
    CFOPXMLFile root;
    ASSERT_TRUE(Parse("<r><s><n>0x10</n><o>010</o><d>2.5</d><e></e><w>abc</w><m>-1</m></s><s><n>99</n></s></r>",
                      root));
    struct IntCase
    {
        const char* parent;
        const char* child;
        int value;
    };
    const IntCase ints[] = {
        {"s", "n", 16}, {"s", "o", 8}, {"s", "e", 0}, {"s", "missing", 0},
        {"s", "w", 0},  {"s", "m", -1}, {"nope", "n", 0},
    };
    for (const IntCase& c : ints)
        EXPECT_EQ(root.GetInteger(c.parent, c.child), c.value) << c.parent << "/" << c.child;
    EXPECT_DOUBLE_EQ(root.GetDouble("s", "d"), 2.5);
    EXPECT_DOUBLE_EQ(root.GetDouble("s", "w"), 0.0);
    EXPECT_STREQ(LPCSTR(root.GetString("s", "w")), "abc");
    EXPECT_STREQ(LPCSTR(root.GetString("s", "missing")), "");

    // An element bearing the parent name searches its own children.
    CFOPXMLObj* s = root.GetFirstChild();
    EXPECT_EQ(s->GetInteger("s", "n"), 16);
    EXPECT_EQ(root.GetXMLObj("r", "s"), s);
    EXPECT_EQ(root.GetXMLObj("s", "n"), s->GetFirstChild());
    EXPECT_EQ(root.GetXMLObj("r", "n"), nullptr);
}

TEST(FOPXmlTest, ChildCursorWalksWhileThePreviousChildBearsTheName)
{
    CFOPXMLFile root;
    ASSERT_TRUE(Parse("<r><other>0</other><k>1</k><k>2</k><x>3</x><k>4</k></r>", root));
    std::string seen;
    CFOPXMLObj* p = nullptr;
    // The first child is taken whatever its name; "other" then ends it.
    while (root.GetChild("other", p))
        seen += std::string(LPCSTR(p->GetText()));
    EXPECT_EQ(seen, "01");

    seen.clear();
    p = root.GetFirstChild()->GetNext();
    seen += std::string(LPCSTR(p->GetText()));
    while (root.GetChild("k", p))
        seen += std::string(LPCSTR(p->GetText()));
    EXPECT_EQ(seen, "123");

    // A cursor that is not one of the children moves nowhere.
    CFOPXMLObj stranger;
    stranger.SetName("k");
    CFOPXMLObj* q = &stranger;
    EXPECT_FALSE(root.GetChild("k", q));
    EXPECT_EQ(q, &stranger);

    CFOPXMLObj empty;
    CFOPXMLObj* r = nullptr;
    EXPECT_FALSE(empty.GetChild("k", r));
    EXPECT_EQ(r, nullptr);
}

TEST(FOPXmlTest, LongSiblingChainsAreWalkedAndFreedWithoutRecursion)
{
    const int n = 200000;
    std::string text = "<r>";
    for (int i = 0; i < n; ++i)
        text += "<k/>";
    text += "</r>";
    CFOPXMLFile* pRoot = new CFOPXMLFile;
    ASSERT_TRUE(Parse(text, *pRoot));
    int count = 0;
    CFOPXMLObj* p = nullptr;
    while (pRoot->GetChild("k", p))
        ++count;
    EXPECT_EQ(count, n);
    delete pRoot;
}

TEST(FOPXmlTest, FilesThatDoNotOpenFail)
{
    CFOPXMLFile root;
    EXPECT_FALSE(root.Read(CString((TestFolder() + "no such file.xml").c_str())));
    root.SetName("a");
    EXPECT_FALSE(root.Write(CString((TestFolder() + "no such folder\\a.xml").c_str())));
    EXPECT_FALSE(root.CFOPXMLObj::Read(nullptr, 0));
    EXPECT_FALSE(root.CFOPXMLObj::Write(nullptr));
}

TEST(FOPXmlTest, WrittenTreesReadBackTheSame)
{
    CFOPXMLFile root;
    root.SetName("styledata");
    root.AddAttr("version", "2.01");
    for (int i = 0; i < 3; ++i) {
        CFOPXMLObj* s = new CFOPXMLObj;
        s->SetName("defaultstyle");
        CFOPXMLObj* v = new CFOPXMLObj;
        v->SetName("value");
        CString t;
        t.Format("%d", i * 7);
        v->SetText(t);
        s->AddChild(v);
        root.AddChild(s);
    }
    const std::string path = TestFolder() + "roundtrip.xml";
    ASSERT_TRUE(root.Write(CString(path.c_str())));
    CFOPXMLFile back;
    ASSERT_TRUE(back.Read(CString(path.c_str())));
    EXPECT_STREQ(LPCSTR(back.GetAttr("version")), "2.01");
    int i = 0;
    CFOPXMLObj* p = nullptr;
    while (back.GetChild("defaultstyle", p)) {
        EXPECT_EQ(p->GetInteger("defaultstyle", "value"), i * 7);
        ++i;
    }
    EXPECT_EQ(i, 3);
    // The line ends between children are no text: written again, the
    // children come out again.
    EXPECT_TRUE(back.GetText().IsEmpty());
}

} // namespace
