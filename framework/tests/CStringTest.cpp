#include "framework/CString.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Last: it defines macros that clash with names in the standard headers.
#include <mbctype.h>

namespace {

std::string Str(const CString& s)
{
    return std::string(static_cast<LPCTSTR>(s), s.GetLength());
}

} // namespace

TEST(CString, ObjectIsOnePointerAndCopiesShareTheBuffer)
{
    EXPECT_EQ(sizeof(void*), sizeof(CString));

    CString a("shared text");
    CString b(a);
    CString c;
    c = b;
    EXPECT_EQ((LPCTSTR)a, (LPCTSTR)b);
    EXPECT_EQ((LPCTSTR)a, (LPCTSTR)c);

    // Every way of writing to one copy leaves the others alone.
    b.SetAt(0, 'S');
    c += "!";
    CString d(a);
    d.GetBuffer(0)[1] = 'H';
    d.ReleaseBuffer();
    CString e(a);
    e.MakeUpper();
    CString f(a);
    f.Replace('t', 'T');
    CString g(a);
    g.Delete(0, 7);
    CString h(a);
    h.TrimRight("xt");
    CString i(a);
    i.MakeReverse();
    EXPECT_EQ("shared text", Str(a));
    EXPECT_EQ("Shared text", Str(b));
    EXPECT_EQ("shared text!", Str(c));
    EXPECT_EQ("sHared text", Str(d));
    EXPECT_EQ("SHARED TEXT", Str(e));
    EXPECT_EQ("shared TexT", Str(f));
    EXPECT_EQ("text", Str(g));
    EXPECT_EQ("shared te", Str(h));
    EXPECT_EQ("txet derahs", Str(i));
}

TEST(CString, ConstructionAndConcatenation)
{
    EXPECT_EQ("", Str(CString()));
    EXPECT_TRUE(CString().IsEmpty());
    EXPECT_EQ("", Str(CString(static_cast<LPCSTR>(nullptr))));
    EXPECT_EQ("xxx", Str(CString('x', 3)));
    EXPECT_EQ("", Str(CString('x', 0)));
    EXPECT_EQ("ab", Str(CString("abcdef", 2)));
    EXPECT_EQ("", Str(CString("abc", -1)));
    EXPECT_EQ("wide", Str(CString(L"wide")));
    EXPECT_EQ("uc", Str(CString(reinterpret_cast<const unsigned char*>("uc"))));

    CString s("ab");
    EXPECT_EQ("abcd", Str(s + "cd"));
    EXPECT_EQ("cdab", Str("cd" + s));
    EXPECT_EQ("ab!", Str(s + '!'));
    EXPECT_EQ("!ab", Str('!' + s));
    EXPECT_EQ("abab", Str(s + s));
    EXPECT_EQ("ab", Str(s + static_cast<LPCSTR>(nullptr)));

    // Appending to itself, through the object and through its own text.
    s += s;
    EXPECT_EQ("abab", Str(s));
    s += (LPCTSTR)s + 2;
    EXPECT_EQ("ababab", Str(s));
    s = (LPCTSTR)s + 4;
    EXPECT_EQ("ab", Str(s));
    s += 'c';
    s = 'z';
    EXPECT_EQ("z", Str(s));

    // Many small appends: the result stays right while the buffer grows.
    CString big;
    std::string expect;
    for (int k = 0; k < 2000; ++k) {
        big += static_cast<TCHAR>('a' + k % 26);
        expect += static_cast<char>('a' + k % 26);
    }
    EXPECT_EQ(expect, Str(big));

    CString moved(std::move(big));
    EXPECT_EQ(2000, moved.GetLength());
    EXPECT_TRUE(big.IsEmpty());
    s.Empty();
    EXPECT_TRUE(s.IsEmpty());
    EXPECT_STREQ("", (LPCTSTR)s);
}

TEST(CString, ElementAccessOutOfRangeIsHarmless)
{
    CString s("abc");
    EXPECT_EQ('a', s.GetAt(0));
    EXPECT_EQ('c', s[2]);
    EXPECT_EQ(0, s.GetAt(3));
    EXPECT_EQ(0, s.GetAt(-1));
    s.SetAt(1, 'X');
    s.SetAt(3, 'Y');
    s.SetAt(-1, 'Y');
    EXPECT_EQ("aXc", Str(s));
}

TEST(CString, ComparisonOperatorsAndCase)
{
    CString abc("abc"), abd("abd");
    EXPECT_TRUE(abc == "abc");
    EXPECT_TRUE("abc" == abc);
    EXPECT_TRUE(abc != abd);
    EXPECT_TRUE(abc < abd && abd > abc && abc <= abc && abc >= abc);
    EXPECT_TRUE("abd" > abc && abc < "abd" && "abb" <= abc && "abd" >= abc);
    EXPECT_FALSE(abc == CString("ab"));

    struct Case
    {
        const char *a, *b;
        int compare, noCase;
    } cases[] = {
        {"abc", "abc", 0, 0}, {"abc", "ABC", 1, 0},  {"ab", "abc", -1, -1}, {"", "", 0, 0},
        {"a", "", 1, 1},      {"", "a", -1, -1},     {"Zeta", "alpha", -1, 1},
        // Case folding goes to lower case: '_' sorts before the letters.
        {"_", "A", 1, -1},
    };
    for (const Case& c : cases) {
        CString s(c.a);
        auto sign = [](int v) { return v < 0 ? -1 : v > 0 ? 1 : 0; };
        EXPECT_EQ(c.compare, sign(s.Compare(c.b))) << c.a << " vs " << c.b;
        EXPECT_EQ(c.noCase, sign(s.CompareNoCase(c.b))) << c.a << " vs " << c.b;
    }
    EXPECT_EQ(0, CString("Same").Collate("Same"));
    EXPECT_LT(CString("apple").Collate("Banana"), 0);

    CString mixed("MiXeD 123 _z");
    mixed.MakeLower();
    EXPECT_EQ("mixed 123 _z", Str(mixed));
    mixed.MakeUpper();
    EXPECT_EQ("MIXED 123 _Z", Str(mixed));
    if (GetACP() == 1252) {
        // Letters of the code page change case; a letter whose other case is
        // not in the code page (micro sign, sharp s) stays as it is.
        CString latin("\xE9\xC9\xB5\xDF\xFF");
        latin.MakeUpper();
        EXPECT_EQ("\xC9\xC9\xB5\xDF\x9F", Str(latin));
        latin.MakeLower();
        EXPECT_EQ("\xE9\xE9\xB5\xDF\xFF", Str(latin));
        EXPECT_EQ(0, CString("\xE9t\xE9").CompareNoCase("\xC9T\xC9"));
    }
}

TEST(CString, LeftMidRightClamp)
{
    CString s("abcdef");
    struct Case
    {
        int first, count;
        const char* mid;
    } mids[] = {
        {0, 3, "abc"}, {2, 2, "cd"}, {4, 10, "ef"}, {6, 1, ""},      {7, 1, ""},
        {-2, 3, "abc"}, {1, -1, ""}, {0, 6, "abcdef"}, {3, 0, ""},
    };
    for (const Case& c : mids)
        EXPECT_EQ(c.mid, Str(s.Mid(c.first, c.count))) << c.first << "," << c.count;
    EXPECT_EQ("def", Str(s.Mid(3)));
    EXPECT_EQ("", Str(s.Mid(9)));
    EXPECT_EQ("abcdef", Str(s.Mid(-1)));

    struct Side
    {
        int count;
        const char *left, *right;
    } sides[] = {{0, "", ""}, {2, "ab", "ef"}, {6, "abcdef", "abcdef"}, {9, "abcdef", "abcdef"}, {-1, "", ""}};
    for (const Side& c : sides) {
        EXPECT_EQ(c.left, Str(s.Left(c.count))) << c.count;
        EXPECT_EQ(c.right, Str(s.Right(c.count))) << c.count;
    }
    EXPECT_EQ("12", Str(CString("12-34").SpanIncluding("0123456789")));
    EXPECT_EQ("", Str(CString("x12").SpanIncluding("0123456789")));
    EXPECT_EQ("key", Str(CString("key=value").SpanExcluding("=;")));
    EXPECT_EQ("plain", Str(CString("plain").SpanExcluding("=;")));
}

TEST(CString, Find)
{
    CString s("a.b.c..d");
    EXPECT_EQ(1, s.Find('.'));
    EXPECT_EQ(3, s.Find('.', 2));
    EXPECT_EQ(3, s.Find('.', 3));
    EXPECT_EQ(-1, s.Find('.', 8));
    EXPECT_EQ(-1, s.Find('.', 100));
    EXPECT_EQ(1, s.Find('.', -5));
    EXPECT_EQ(-1, s.Find('x'));
    EXPECT_EQ(5, s.Find(".."));
    EXPECT_EQ(4, s.Find("c.", 2));
    EXPECT_EQ(-1, s.Find("c.", 5));
    EXPECT_EQ(-1, s.Find("d.."));
    EXPECT_EQ(0, s.Find(""));
    EXPECT_EQ(8, s.Find("", 8));
    EXPECT_EQ(-1, s.Find("", 9));
    EXPECT_EQ(6, s.ReverseFind('.'));
    EXPECT_EQ(-1, s.ReverseFind('x'));
    EXPECT_EQ(2, s.FindOneOf("cb"));
    EXPECT_EQ(-1, s.FindOneOf("xyz"));
    EXPECT_EQ(-1, s.FindOneOf(""));
    EXPECT_EQ(-1, CString().Find('a'));
}

TEST(CString, EditingReturnsCounts)
{
    struct ReplaceCase
    {
        const char *text, *from, *to, *result;
        int count;
    } replaces[] = {
        {"a-b-c", "-", "+", "a+b+c", 2},
        {"a-b-c", "-", "--", "a--b--c", 2},
        {"a--b", "--", "", "ab", 1},
        {"aaaa", "aa", "b", "bb", 2}, // non-overlapping, left to right
        {"aaa", "aa", "aaaa", "aaaaa", 1},
        {"abc", "x", "y", "abc", 0},
        {"abc", "", "y", "abc", 0},
        {"", "a", "b", "", 0},
        {"abc", "abc", "", "", 1},
    };
    for (const ReplaceCase& c : replaces) {
        CString s(c.text);
        EXPECT_EQ(c.count, s.Replace(c.from, c.to)) << c.text << " " << c.from;
        EXPECT_EQ(c.result, Str(s)) << c.text << " " << c.from;
    }
    CString s("x.y.z");
    EXPECT_EQ(2, s.Replace('.', '/'));
    EXPECT_EQ("x/y/z", Str(s));
    EXPECT_EQ(0, s.Replace('.', '/'));
    EXPECT_EQ(0, s.Replace('/', '/'));
    EXPECT_EQ(2, s.Replace("/", static_cast<LPCSTR>(nullptr)));
    EXPECT_EQ("xyz", Str(s));

    // Arguments taken from the string itself.
    CString self("abab");
    CString part = self.Left(2);
    EXPECT_EQ(1, self.Replace(self, part));
    EXPECT_EQ("ab", Str(self));

    CString r("banana");
    EXPECT_EQ(3, r.Remove('a'));
    EXPECT_EQ("bnn", Str(r));
    EXPECT_EQ(0, r.Remove('a'));

    struct InsertCase
    {
        int index;
        const char *ins, *result;
    } inserts[] = {{0, "<", "<abc"}, {3, ">", "abc>"}, {9, ">", "abc>"}, {-4, "<", "<abc"}, {1, "--", "a--bc"},
                   {1, "", "abc"}};
    for (const InsertCase& c : inserts) {
        CString t("abc");
        EXPECT_EQ(static_cast<int>(strlen(c.result)), t.Insert(c.index, c.ins));
        EXPECT_EQ(c.result, Str(t)) << c.index << c.ins;
    }
    CString t("abc");
    EXPECT_EQ(4, t.Insert(1, '_'));
    EXPECT_EQ(6, t.Insert(2, (LPCTSTR)t + 2));
    EXPECT_EQ("a_bcbc", Str(t));

    struct DeleteCase
    {
        int index, count;
        const char* result;
    } deletes[] = {{0, 1, "bcdef"}, {2, 2, "abef"}, {4, 9, "abcd"}, {6, 1, "abcdef"},
                   {-1, 2, "cdef"}, {1, 0, "abcdef"}, {1, -3, "abcdef"}};
    for (const DeleteCase& c : deletes) {
        CString u("abcdef");
        EXPECT_EQ(static_cast<int>(strlen(c.result)), u.Delete(c.index, c.count));
        EXPECT_EQ(c.result, Str(u)) << c.index << "," << c.count;
    }
}

TEST(CString, Trim)
{
    struct Case
    {
        const char *text, *left, *right;
    } cases[] = {
        {"  a b \t\r\n", "a b \t\r\n", "  a b"},
        {"\v\fx", "x", "\v\fx"},
        {"   ", "", ""},
        {"", "", ""},
        {"ab", "ab", "ab"},
    };
    for (const Case& c : cases) {
        CString l(c.text), r(c.text);
        l.TrimLeft();
        r.TrimRight();
        EXPECT_EQ(c.left, Str(l)) << c.text;
        EXPECT_EQ(c.right, Str(r)) << c.text;
    }
    CString s("xxyabcyx");
    s.TrimLeft('x');
    EXPECT_EQ("yabcyx", Str(s));
    s.TrimRight("xy");
    EXPECT_EQ("yabc", Str(s));
    s.TrimLeft("zy");
    EXPECT_EQ("abc", Str(s));
    s.TrimRight('c');
    EXPECT_EQ("ab", Str(s));
}

TEST(CString, FormatPrintsLikeThePlatformRuntime)
{
    auto fmt = [](LPCTSTR format, auto... args) {
        CString s;
        s.Format(format, args...);
        return Str(s);
    };
    // Exponents have three digits; the rest are the codes the library uses.
    EXPECT_EQ("1.234568e+004", fmt("%e", 12345.678));
    EXPECT_EQ("1.50e+000", fmt("%5.2e", 1.5));
    EXPECT_EQ("-2.50E-010", fmt("%.2E", -2.5e-10));
    EXPECT_EQ("1e-005", fmt("%g", 0.00001));
    EXPECT_EQ("1e+020", fmt("%g", 1e20));
    EXPECT_EQ("42 -7 4294967295", fmt("%d %i %u", 42, -7, -1));
    EXPECT_EQ("123456 -5", fmt("%li %ld", 123456L, -5L));
    EXPECT_EQ("3.14 2.7183 3 1.000000", fmt("%.2f %.4f %.0f %lf", 3.14159, 2.718281828, 2.6, 1.0));
    EXPECT_EQ("0.1250000000000000000000000000000", fmt("%.31f", 0.125));
    EXPECT_EQ("1.23", fmt("%.*f", 2, 1.2345));
    EXPECT_EQ("0A ff 07 ABCD", fmt("%02X %x %02d %04hX", 10, 255, 7, 0xABCD));
    EXPECT_EQ("A|  x|", fmt("%c|%*c|", 'A', 3, 'x'));
    EXPECT_EQ("name=value", fmt("%s=%s", "name", "value"));
    EXPECT_EQ("100%", fmt("%d%%", 100));
    EXPECT_EQ("", fmt(""));

    // Past the stack buffer, and with the string's own text as argument.
    std::string longText(3000, 'q');
    EXPECT_EQ("<" + longText + ">", fmt("<%s>", longText.c_str()));
    CString self("ab");
    self.Format("%s%s", (LPCTSTR)self, (LPCTSTR)self);
    EXPECT_EQ("abab", Str(self));
    CString longSelf(longText.c_str());
    longSelf.Format("%s-%s", (LPCTSTR)longSelf, (LPCTSTR)longSelf);
    EXPECT_EQ(longText + "-" + longText, Str(longSelf));
}

TEST(CString, FormatMessageInserts)
{
    CString s;
    s.FormatMessage("%1 has %2!d! items, %3!s!.", "list", 12, "done");
    EXPECT_EQ("list has 12 items, done.", Str(s));
    s.FormatMessage("%1!04X!", 0x2A);
    EXPECT_EQ("002A", Str(s));
}

TEST(CString, DirectBufferAccess)
{
    CString s("abc");
    LPTSTR p = s.GetBuffer(11);
    strcpy(p, "longer text");
    s.ReleaseBuffer();
    EXPECT_EQ("longer text", Str(s));

    p = s.GetBuffer(0);
    p[3] = 0;
    s.ReleaseBuffer();
    EXPECT_EQ("lon", Str(s));

    // An explicit length keeps embedded bytes; a too-long one is clamped.
    p = s.GetBuffer(4);
    memcpy(p, "a\0bc", 4);
    s.ReleaseBuffer(4);
    EXPECT_EQ(std::string("a\0bc", 4), Str(s));
    CString clamped;
    memcpy(clamped.GetBuffer(3), "xyz", 3);
    clamped.ReleaseBuffer(1000);
    EXPECT_EQ("xyz", Str(clamped));

    CString t;
    p = t.GetBufferSetLength(5);
    memcpy(p, "12345", 5);
    EXPECT_EQ(5, t.GetLength());
    EXPECT_EQ("12345", Str(t));
    EXPECT_EQ(0, p[5]);
    t.FreeExtra();
    EXPECT_EQ("12345", Str(t));

    CString empty;
    empty.ReleaseBuffer();
    EXPECT_TRUE(empty.IsEmpty());
}

TEST(CString, LockedBufferIsNotShared)
{
    CString s("locked");
    LPTSTR p = s.LockBuffer();
    CString copy(s);
    CString assigned;
    assigned = s;
    EXPECT_NE((LPCTSTR)copy, (LPCTSTR)s);
    EXPECT_NE((LPCTSTR)assigned, (LPCTSTR)s);
    p[0] = 'L';
    EXPECT_EQ("Locked", Str(s));
    EXPECT_EQ("locked", Str(copy));
    // Assigning to a locked string writes into its buffer.
    s = "other";
    EXPECT_EQ(p, (LPCTSTR)s);
    s.UnlockBuffer();
    CString shared(s);
    EXPECT_EQ((LPCTSTR)shared, (LPCTSTR)s);
}

TEST(CString, SysStringConversion)
{
    CString s("text");
    BSTR b = s.AllocSysString();
    ASSERT_NE(nullptr, b);
    EXPECT_EQ(4u, SysStringLen(b));
    EXPECT_STREQ(L"text", b);
    CString("longer text").SetSysString(&b);
    EXPECT_EQ(11u, SysStringLen(b));
    EXPECT_STREQ(L"longer text", b);
    CString().SetSysString(&b);
    EXPECT_EQ(0u, SysStringLen(b));
    SysFreeString(b);

    BSTR e = CString().AllocSysString();
    ASSERT_NE(nullptr, e);
    EXPECT_EQ(0u, SysStringLen(e));
    SysFreeString(e);

    EXPECT_EQ("", Str(CString(static_cast<LPCWSTR>(nullptr))));
    CString w;
    w = L"assigned";
    EXPECT_EQ("assigned", Str(w));
    if (GetACP() == 1252) {
        BSTR accented = CString("caf\xE9").AllocSysString();
        EXPECT_STREQ(L"caf\u00E9", accented);
        SysFreeString(accented);
        EXPECT_EQ("caf\xE9", Str(CString(L"caf\u00E9")));
    }
}

// ---- string resources ----

namespace {

// A copy of this program with a string table written into it, loaded as
// data and made the resource module.
class StringResources : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char exe[MAX_PATH], dir[MAX_PATH];
        GetModuleFileNameA(nullptr, exe, MAX_PATH);
        GetTempPathA(MAX_PATH, dir);
        GetTempFileNameA(dir, "mvs", 0, path_);
        ASSERT_TRUE(CopyFileA(exe, path_, FALSE));
        HANDLE update = BeginUpdateResourceA(path_, FALSE);
        ASSERT_NE(nullptr, update);
        // Ids 16..31 form block 2: a length-prefixed UTF-16 entry for each.
        std::vector<WCHAR> block;
        const wchar_t* texts[16] = {L"", L"Hello", L"%d items of %s", L"%1 and %2", L"caf\u00E9"};
        for (const wchar_t* t : texts) {
            std::wstring w = t ? t : L"";
            block.push_back(static_cast<WCHAR>(w.size()));
            block.insert(block.end(), w.begin(), w.end());
        }
        std::wstring huge(1000, L'h');
        block[block.size() - 1] = static_cast<WCHAR>(huge.size());
        block.insert(block.end(), huge.begin(), huge.end());
        ASSERT_TRUE(UpdateResourceA(update, RT_STRING, MAKEINTRESOURCEA(2), MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL),
                                    block.data(), static_cast<DWORD>(block.size() * sizeof(WCHAR))));
        ASSERT_TRUE(EndUpdateResourceA(update, FALSE));
        module_ = LoadLibraryExA(path_, nullptr, LOAD_LIBRARY_AS_DATAFILE);
        ASSERT_NE(nullptr, module_);
        AfxSetResourceHandle(module_);
    }
    void TearDown() override
    {
        AfxSetResourceHandle(nullptr);
        if (module_)
            FreeLibrary(module_);
        DeleteFileA(path_);
    }

    char path_[MAX_PATH] = {};
    HMODULE module_ = nullptr;
};

} // namespace

TEST_F(StringResources, LoadStringFromTheResourceModule)
{
    CString s("old");
    EXPECT_TRUE(s.LoadString(17));
    EXPECT_EQ("Hello", Str(s));
    EXPECT_TRUE(s.LoadString(31));
    EXPECT_EQ(std::string(1000, 'h'), Str(s));
    // Absent and empty entries answer FALSE and leave the string empty.
    EXPECT_FALSE(s.LoadString(16));
    EXPECT_TRUE(s.IsEmpty());
    s = "old";
    EXPECT_FALSE(s.LoadString(5000));
    EXPECT_TRUE(s.IsEmpty());

    EXPECT_EQ("Hello", Str(CString(MAKEINTRESOURCEA(17))));
    s.Format(18U, 3, "ten");
    EXPECT_EQ("3 items of ten", Str(s));
    s.FormatMessage(19U, "this", "that");
    EXPECT_EQ("this and that", Str(s));
    if (GetACP() == 1252) {
        EXPECT_TRUE(s.LoadString(20));
        EXPECT_EQ("caf\xE9", Str(s));
    }
}

// ---- double-byte text ----

// Strings follow the runtime's multibyte code page (the ANSI code page
// unless changed); these run under Shift-JIS whatever the system's is.
class CStringDoubleByte : public ::testing::Test
{
protected:
    void SetUp() override
    {
        saved_ = _getmbcp();
        ASSERT_EQ(0, _setmbcp(932));
    }
    void TearDown() override { _setmbcp(saved_); }

    int saved_ = 0;
};

// 0x95 0x5C and 0x83 0x5C end in a backslash byte, 0x83 0x41 in 'A', 0x82 0x61
// in a lower-case letter byte: byte searches must not stop inside them.
#define DB_HYO "\x95\x5C"
#define DB_SO "\x83\x5C"
#define DB_A "\x83\x41"
#define DB_FB "\x82\x61"

TEST_F(CStringDoubleByte, CharactersStayWhole)
{
    CString s(DB_HYO "\\" DB_A "A");
    EXPECT_EQ(6, s.GetLength());
    EXPECT_EQ(2, s.Find('\\'));
    EXPECT_EQ(5, s.Find('A'));
    EXPECT_EQ(2, s.ReverseFind('\\'));
    EXPECT_EQ(2, s.FindOneOf("\\A"));
    EXPECT_EQ(3, s.FindOneOf(DB_A));
    EXPECT_EQ(-1, s.Find("\x5C\x5C"));
    EXPECT_EQ(2, s.Find("\x5C\x83"));
    EXPECT_EQ(1, CString("a" DB_SO "b").Find(DB_SO));
    EXPECT_EQ(DB_HYO "\\", Str(s.SpanIncluding(DB_HYO "\\")));
    EXPECT_EQ(DB_HYO, Str(s.SpanExcluding("\\")));

    CString r(s);
    EXPECT_EQ(1, r.Replace('\\', '/'));
    EXPECT_EQ(DB_HYO "/" DB_A "A", Str(r));
    EXPECT_EQ(1, r.Remove('A'));
    EXPECT_EQ(DB_HYO "/" DB_A, Str(r));
    EXPECT_EQ(0, CString(DB_HYO "x").Replace("\x5Cx", "y"));

    CString t(DB_SO "\\\\");
    t.TrimRight('\\');
    EXPECT_EQ(DB_SO, Str(t));
    t.TrimRight("\\");
    EXPECT_EQ(DB_SO, Str(t));
    CString l(DB_HYO DB_HYO "x");
    l.TrimLeft(DB_HYO);
    EXPECT_EQ("x", Str(l));

    CString c("a" DB_FB DB_A "b");
    c.MakeUpper();
    EXPECT_EQ("A" DB_FB DB_A "B", Str(c));
    c.MakeLower();
    EXPECT_EQ("a" DB_FB DB_A "b", Str(c));
    c.MakeReverse();
    EXPECT_EQ("b" DB_A DB_FB "a", Str(c));
    EXPECT_EQ(0, CString("A" DB_A).CompareNoCase("a" DB_A));
    EXPECT_NE(0, CString(DB_A).CompareNoCase("\x83\x61"));

    BSTR b = CString("x" DB_HYO).AllocSysString();
    EXPECT_EQ(2u, SysStringLen(b));
    EXPECT_STREQ(L"x\u8868", b);
    SysFreeString(b);
    EXPECT_EQ("x" DB_HYO, Str(CString(L"x\u8868")));
}
