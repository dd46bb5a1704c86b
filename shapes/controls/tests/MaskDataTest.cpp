#include <gtest/gtest.h>

#include "shapes/controls/CFOMaskData.h"
#include "shapes/controls/FOMaskClipboard.h"

#include <climits>
#include <cstring>
#include <memory>

namespace {

const char kPhone[] = "(###) ###-####";

// The literal flags as a row of '1' and '0'.
CString LiteralRow(const CFOMaskData& d)
{
    CString row;
    for (int i = 0; i < int(d.m_arLiteral.GetSize()); i++)
        row += d.m_arLiteral[i] ? '1' : '0';
    return row;
}

CString Show(const CFOMaskData& d)
{
    CString s;
    d.GetShowText(s, 0, -1);
    return s;
}

void Masked(CFOMaskData& d, const char* mask, const char* shown = nullptr)
{
    d.SetMask(mask);
    d.ClearData();
    if (shown) {
        ASSERT_GE(d.SetShowText(shown, 0, FALSE), 0) << shown;
    }
}

TEST(MaskData, StartsAsFreeText)
{
    CFOMaskData d;
    EXPECT_TRUE(d.IsKindOf(RUNTIME_CLASS(CFOMaskData)));
    std::unique_ptr<CObject> made(RUNTIME_CLASS(CFOMaskData)->CreateObject());
    ASSERT_TRUE(made);
    EXPECT_TRUE(made->IsKindOf(RUNTIME_CLASS(CFOMaskData)));
    EXPECT_EQ(d.m_strPrompt, "_");
    EXPECT_EQ(d.SetMaxLength(), 0x7FFFFFFF);
    EXPECT_TRUE(d.IsEmptyMask());
    EXPECT_EQ(d.GetTextLength(), 0);
    EXPECT_EQ(CFOMaskData::m_bDBCSEnabled, ::GetSystemMetrics(SM_DBCSENABLED) ? 1 : 0);
}

TEST(MaskData, MaskPositions)
{
    struct Case { const char* mask; const char* literals; const char* cleared; };
    const Case cases[] = {
        {kPhone, "10001100010000", "(___) ___-____"},
        {"\\#A", "10", "#_"},
        {"#&?ALU", "000000", "______"},
        {"alu", "111", "alu"},
        {"ab\\", "11", "ab"},
        {"\\\\#", "10", "\\_"},
        {"\\L\\U", "11", "LU"},
        {"##/##/####", "0010010000", "__/__/____"},
        {"\\", "", ""},
    };
    for (const Case& c : cases) {
        CFOMaskData d;
        d.SetMask(c.mask);
        d.ClearData();
        EXPECT_EQ(LiteralRow(d), c.literals) << c.mask;
        EXPECT_EQ(Show(d), c.cleared) << c.mask;
        EXPECT_EQ(d.m_arData.GetSize(), d.m_arMask.GetSize()) << c.mask;
        EXPECT_TRUE(d.IsValidText()) << c.mask;
    }
}

TEST(MaskData, PhoneMaskCounts)
{
    CFOMaskData d;
    Masked(d, kPhone);
    EXPECT_EQ(d.m_arMask.GetSize(), 14);
    int nInput = 0;
    for (int i = 0; i < 14; i++)
        nInput += d.IsBestPos(i) ? 0 : 1;
    EXPECT_EQ(nInput, 10);
    EXPECT_FALSE(d.IsEmptyMask());
    EXPECT_EQ(d.GetTextLength(), 14);
}

TEST(MaskData, MaskChars)
{
    CFOMaskData d;
    for (int c = 1; c < 256; c++)
        EXPECT_EQ(d.IsMaskChar(char(c)), std::strchr("#&?ALU", c) != nullptr) << c;
}

TEST(MaskData, CharRules)
{
    // Mask "#&?ALUx": one position per rule and a literal at 6.
    struct Case { int pos; const char* in; BOOL valid; const char* out; };
    const Case cases[] = {
        {0, "5", TRUE, "5"},  {0, "a", FALSE, "a"}, {0, "-", FALSE, "-"},
        {1, "%", TRUE, "%"},  {1, "z", TRUE, "z"},  {1, "9", TRUE, "9"},
        {2, "x", TRUE, "x"},  {2, "X", TRUE, "X"},  {2, "1", FALSE, "1"},
        {3, "1", TRUE, "1"},  {3, "z", TRUE, "z"},  {3, "-", FALSE, "-"},
        {4, "Q", TRUE, "q"},  {4, "q", TRUE, "q"},  {4, "1", FALSE, "1"},
        {5, "q", TRUE, "Q"},  {5, "Q", TRUE, "Q"},  {5, "#", FALSE, "#"},
        {0, " ", TRUE, "_"},  {4, "_", TRUE, "_"},  {6, "x", FALSE, "x"},
        {-1, "1", FALSE, "1"}, {7, "1", FALSE, "1"}, {0, "", FALSE, ""},
        {1, "ab", FALSE, "ab"},
    };
    CFOMaskData d;
    Masked(d, "#&?ALUx");
    for (const Case& c : cases) {
        CString ch = c.in;
        EXPECT_EQ(d.IsCharValid(c.pos, ch), c.valid) << c.pos << " '" << c.in << "'";
        EXPECT_EQ(ch, c.out) << c.pos << " '" << c.in << "'";
    }
}

TEST(MaskData, SetDataSkipsLiterals)
{
    struct Case { const char* mask; const char* text; int pos; BOOL insert; const char* shown; int result; };
    const Case cases[] = {
        {kPhone, "1234567890", -1, FALSE, "(123) 456-7890", 14},
        {kPhone, "123", -1, FALSE, "(123) ___-____", 4},
        {kPhone, "12a45", -1, FALSE, "(12_) ___-____", 3},
        {kPhone, "123456789012", -1, FALSE, "(123) 456-7890", 14},
        {kPhone, "", -1, FALSE, "(___) ___-____", 1},
        {kPhone, "55", 6, FALSE, "(___) 55_-____", 8},
        {kPhone, "9", 4, FALSE, "(___) 9__-____", 7},
        {kPhone, "9", 14, FALSE, "(___) ___-____", -1},
        {kPhone, "9", -2, FALSE, "(___) ___-____", -1},
        {"LLU", "abc", -1, FALSE, "abC", 3},
        {"##", "1 ", -1, FALSE, "1_", 2},
        {"&&", "", -1, FALSE, "__", 0},
        {"#-", "1", 1, FALSE, "_-", -1},
    };
    for (const Case& c : cases) {
        CFOMaskData d;
        Masked(d, c.mask);
        EXPECT_EQ(d.SetData(c.text, c.pos, c.insert), c.result) << c.mask << " " << c.text;
        EXPECT_EQ(Show(d), c.shown) << c.mask << " " << c.text;
        EXPECT_EQ(d.GetTextLength(), int(d.m_arMask.GetSize()));
    }
}

TEST(MaskData, SetDataInsertPushesRight)
{
    CFOMaskData d;
    Masked(d, kPhone, "(123) 4__-____");
    EXPECT_EQ(d.SetData("98", 1, TRUE), 3);
    EXPECT_EQ(Show(d), "(981) 234-____");
    // A full field stops the insertion where it is.
    Masked(d, "##-##", "12-3_");
    EXPECT_EQ(d.SetData("789", 0, TRUE), 1);
    EXPECT_EQ(Show(d), "71-23");
}

TEST(MaskData, SetShowTextChecksLiterals)
{
    struct Case { const char* mask; const char* text; BOOL insert; int result; const char* shown; };
    const Case cases[] = {
        {kPhone, "(123) 456-7890", FALSE, 14, "(123) 456-7890"},
        {kPhone, "(12", FALSE, 3, "(12_) ___-____"},
        {kPhone, "(123) 456-78901", FALSE, 14, "(123) 456-7890"},
        {kPhone, "[123) 456-7890", FALSE, -1, "(___) ___-____"},
        {kPhone, "(12x", FALSE, -1, "(12_) ___-____"},
        {kPhone, "(1 3", FALSE, 4, "(1_3) ___-____"},
        {"##/##", "1", FALSE, 1, "1_/__"},
        {"##/##", "12/34", TRUE, 5, "12/34"},
        {"U?", "aB", FALSE, 2, "AB"},
    };
    for (const Case& c : cases) {
        CFOMaskData d;
        Masked(d, c.mask);
        EXPECT_EQ(d.SetShowText(c.text, -1, c.insert), c.result) << c.text;
        EXPECT_EQ(Show(d), c.shown) << c.text;
    }
}

TEST(MaskData, SpaceEmptiesAPosition)
{
    CFOMaskData d;
    Masked(d, kPhone, "(123) 456-7890");
    CString ch = " ";
    ASSERT_TRUE(d.IsCharValid(2, ch));
    EXPECT_EQ(d.SetShowText(ch, 2, FALSE), 3);
    EXPECT_EQ(Show(d), "(1_3) 456-7890");
    EXPECT_TRUE(d.IsValidText());
}

TEST(MaskData, PushIntoFullFieldChangesNothing)
{
    CFOMaskData d;
    Masked(d, kPhone, "(123) 456-___9");
    int nNext = -7;
    EXPECT_FALSE(d.PushChar(1, "5", nNext));
    EXPECT_EQ(nNext, -7);
    EXPECT_EQ(Show(d), "(123) 456-___9");

    Masked(d, kPhone, "(123) 456-____");
    EXPECT_TRUE(d.PushChar(0, "7", nNext));
    EXPECT_EQ(Show(d), "(712) 345-6___");
    EXPECT_EQ(nNext, 2);
    // At the last input position the next one is past it.
    Masked(d, "#-#", "_-_");
    EXPECT_TRUE(d.PushChar(2, "4", nNext));
    EXPECT_EQ(Show(d), "_-4");
    EXPECT_EQ(nNext, 3);
    struct Bad { int pos; };
    for (Bad b : {Bad{-1}, Bad{4}, Bad{3}}) {
        EXPECT_FALSE(d.PushChar(b.pos, "1", nNext)) << b.pos;
        EXPECT_EQ(Show(d), "_-4");
    }
    CFOMaskData lit;
    Masked(lit, "ab");
    EXPECT_FALSE(lit.PushChar(0, "1", nNext));
    EXPECT_EQ(Show(lit), "ab");
}

TEST(MaskData, PullKeepsLiterals)
{
    struct Case { const char* shown; int end; int start; const char* after; };
    const Case cases[] = {
        {"(123) 456-7890", 7, 3, "(125) 678-90__"},
        {"(123) 456-7890", 2, 1, "(234) 567-890_"},
        {"(123) 456-7890", 14, 10, "(123) 456-____"},
        {"(123) 456-7890", 14, 0, "(___) ___-____"},
        {"(123) 456-7890", 5, 5, "(123) 456-7890"},
        {"(123) 456-7890", 15, 1, "(123) 456-7890"},
        {"(123) 456-7890", -1, 0, "(123) 456-7890"},
        {"(123) 456-7890", 3, 5, "(123) 456-7890"},
    };
    for (const Case& c : cases) {
        CFOMaskData d;
        Masked(d, kPhone, c.shown);
        d.PullChar(c.end, c.start);
        EXPECT_EQ(Show(d), c.after) << c.end << "," << c.start;
    }
}

TEST(MaskData, GetDataTurnsPromptsIntoSpaces)
{
    CFOMaskData d;
    Masked(d, kPhone, "(1_3) 4__-____");
    CString s;
    d.GetData(s, 0, -1, FALSE);
    EXPECT_EQ(s, "1 34      ");
    d.GetData(s, 0, -1, TRUE);
    EXPECT_EQ(s, "1 34");
    d.GetData(s, 2, 6, FALSE);
    EXPECT_EQ(s, " 34");
    d.GetData(s, 6, 100, TRUE);
    EXPECT_EQ(s, "4");
    d.GetShowText(s, 3, 5);
    EXPECT_EQ(s, "3) ");
    d.GetShowText(s, 20, -1);
    EXPECT_EQ(s, "");
}

TEST(MaskData, FreeText)
{
    CFOMaskData d;
    d.SetMaxLength(5);
    EXPECT_EQ(d.SetMaxLength(), 5);
    int nNext = 0;
    for (int i = 0; i < 5; i++)
        ASSERT_TRUE(d.PushChar(i, CString(char('a' + i)), nNext));
    EXPECT_EQ(nNext, 5);
    EXPECT_FALSE(d.PushChar(5, "f", nNext));
    EXPECT_EQ(Show(d), "abcde");
    CString ch = "?";
    EXPECT_TRUE(d.IsCharValid(99, ch));
    EXPECT_FALSE(d.IsBestPos(0));
    EXPECT_TRUE(d.IsValidText());
    EXPECT_EQ(d.FindNeeded(3), 3);
    EXPECT_EQ(d.FindNeeded(9), 5);
    d.PullChar(3, 1);
    EXPECT_EQ(Show(d), "ade");
    CString raw;
    d.GetData(raw, 0, -1, TRUE);
    EXPECT_EQ(raw, "ade");
    // A display text is cut to the maximum length.
    EXPECT_EQ(d.SetShowText("0123456789", -1, FALSE), 10);
    EXPECT_EQ(Show(d), "01234");
    EXPECT_EQ(d.SetData("xy", 1, FALSE), 3);
    EXPECT_EQ(Show(d), "0xy");
    // No start past the text.
    EXPECT_EQ(d.SetShowText("z", 9, FALSE), -1);
    EXPECT_EQ(Show(d), "0xy");
    EXPECT_EQ(d.SetShowText("zzz", 0, TRUE), -1);
    d.SetMaxLength(-4);
    EXPECT_EQ(d.SetMaxLength(), 0);
    // A mask again, then none: back to free text with no limit.
    d.SetMask("##");
    EXPECT_FALSE(d.IsEmptyMask());
    d.SetMask(nullptr);
    EXPECT_EQ(d.SetMaxLength(), 0x7FFFFFFF);
    d.ClearData();
    EXPECT_EQ(d.GetTextLength(), 0);
}

TEST(MaskData, LongDocumentTextInAShortFreeField)
{
    CFOMaskData d;
    d.SetMaxLength(5);
    const CString text('x', 1000000);
    EXPECT_EQ(d.SetShowText(text, -1, FALSE), 1000000);
    EXPECT_EQ(d.GetTextLength(), 5);
    EXPECT_EQ(Show(d), "xxxxx");
    EXPECT_EQ(d.SetData(text, 2, FALSE), 1000002);
    EXPECT_EQ(d.GetTextLength(), 5);
    EXPECT_TRUE(d.IsValidText());
}

TEST(MaskData, LongField)
{
    const CString mask('#', 5000);
    const CString digits('7', 5001);
    CFOMaskData d;
    Masked(d, mask);
    EXPECT_EQ(d.SetData(digits, -1, FALSE), 5000);
    EXPECT_EQ(Show(d), digits.Left(5000));
    int nNext = 0;
    EXPECT_FALSE(d.PushChar(0, "1", nNext));
    d.PullChar(1, 0);
    EXPECT_TRUE(d.PushChar(4999, "1", nNext));
    EXPECT_EQ(nNext, 5000);
    CString raw;
    d.GetData(raw, 4998, -1, TRUE);
    EXPECT_EQ(raw, "71");
    EXPECT_TRUE(d.IsValidText());
}

TEST(MaskData, Navigation)
{
    // "#-##-#" with "1-2_-_": inputs at 0, 2, 3, 5.
    CFOMaskData d;
    Masked(d, "#-##-#", "1-2_-_");
    struct Case { int pos; int next; int prev; int needed; };
    const Case cases[] = {
        {-1, 0, -1, 0}, {0, 2, -1, 0}, {1, 2, 0, 1}, {2, 3, 0, 2}, {3, 5, 2, 3},
        {4, 5, 3, 3}, {5, -1, 3, 3}, {6, 6, 5, 3}, {9, 9, 5, 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(d.GetNextIndex(c.pos), c.next) << c.pos;
        EXPECT_EQ(d.GetPrevIndex(c.pos), c.prev) << c.pos;
        EXPECT_EQ(d.FindNeeded(c.pos), c.needed) << c.pos;
    }
    // An empty field puts the caret at its first input position; a full
    // one keeps it where it is, and at the end.
    Masked(d, "(##)");
    EXPECT_EQ(d.FindNeeded(3), 1);
    EXPECT_EQ(d.FindNeeded(4), 1);
    Masked(d, "(##)", "(12)");
    EXPECT_EQ(d.FindNeeded(4), 3);
    EXPECT_EQ(d.FindNeeded(2), 2);
    Masked(d, "##", "1_");
    EXPECT_EQ(d.FindNeeded(2), 1);
    EXPECT_EQ(d.GetPrevIndex(INT_MIN), -1);
    EXPECT_EQ(d.GetNextIndex(INT_MIN), 0);
    CFOMaskData none;
    none.m_bFreeText = 0;
    EXPECT_EQ(none.GetNextIndex(3), 3);
    EXPECT_EQ(none.GetPrevIndex(3), 3);
    EXPECT_EQ(none.SetData("1", -1, FALSE), -1);
}

TEST(MaskData, EditPositions)
{
    CFOMaskData d;
    Masked(d, "##", "12");
    const int saved = CFOMaskData::m_bDBCSEnabled;
    CFOMaskData::m_bDBCSEnabled = 0;
    EXPECT_EQ(d.GetEditPos(2), 2);
    EXPECT_EQ(d.GetCharPos(2), 2);
    CFOMaskData::m_bDBCSEnabled = 1;
    // Entries of two bytes, as a double-byte character leaves them.
    d.m_arData.SetAt(0, CString("\x82\xa0", 2));
    struct Case { int pos; int edit; };
    for (Case c : {Case{0, 0}, Case{1, 2}, Case{2, 3}, Case{7, 3}}) {
        EXPECT_EQ(d.GetEditPos(c.pos), c.edit) << c.pos;
        if (c.pos <= 2) {
            EXPECT_EQ(d.GetCharPos(c.edit), c.pos) << c.edit;
        }
    }
    EXPECT_EQ(d.GetCharPos(1), 1);
    EXPECT_EQ(d.GetCharPos(50), 2);
    EXPECT_EQ(d.GetEditPos(-1), -1);
    EXPECT_EQ(d.GetCharPos(-1), -1);
    CFOMaskData::m_bDBCSEnabled = saved;
}

TEST(MaskData, Prompt)
{
    CFOMaskData d;
    Masked(d, "#-#", "1-_");
    EXPECT_FALSE(d.SetBackChar("***", TRUE));
    EXPECT_FALSE(d.SetBackChar("ab", TRUE));
    EXPECT_EQ(d.m_strPrompt, "_");
    EXPECT_EQ(Show(d), "1-_");
    EXPECT_TRUE(d.SetBackChar("*", FALSE));
    EXPECT_EQ(Show(d), "1-_");
    EXPECT_FALSE(d.IsValidText());
    EXPECT_TRUE(d.SetBackChar("", FALSE));
    EXPECT_EQ(d.m_strPrompt, "_");
    EXPECT_TRUE(d.IsValidText());
    EXPECT_TRUE(d.SetBackChar("*", TRUE));
    EXPECT_EQ(Show(d), "1-*");
    CString raw;
    d.GetData(raw, 0, -1, FALSE);
    EXPECT_EQ(raw, "1 ");
    // Two bytes only as one double-byte character of the code page.
    const CString wide("\x82\xa0", 2);
    EXPECT_EQ(d.SetBackChar(wide, FALSE), ::IsDBCSLeadByte(0x82) ? TRUE : FALSE);
    // Free text has no empty positions: a typed prompt character stays.
    CFOMaskData free;
    free.SetShowText("a_", -1, FALSE);
    EXPECT_TRUE(free.SetBackChar("*", TRUE));
    EXPECT_EQ(Show(free), "a_");
}

TEST(MaskData, ValidText)
{
    CFOMaskData d;
    Masked(d, "#-U", "1-Q");
    EXPECT_TRUE(d.IsValidText());
    d.m_arData.SetAt(1, "+");
    EXPECT_FALSE(d.IsValidText());
    d.m_arData.SetAt(1, "-");
    d.m_arData.SetAt(0, "x");
    EXPECT_FALSE(d.IsValidText());
    d.m_arData.SetAt(0, "1");
    d.m_arData.SetSize(2);
    EXPECT_FALSE(d.IsValidText());
    // A new mask without ClearData: edits settle the data to the mask first.
    d.SetMask("##-##");
    EXPECT_EQ(d.SetData("9", 3, FALSE), 4);
    EXPECT_EQ(Show(d), "1--9_");
    EXPECT_EQ(d.GetTextLength(), 5);
    d.Empty();
    EXPECT_TRUE(d.IsEmptyMask());
    EXPECT_EQ(d.GetTextLength(), 5);
}

// A message-only window owns the clipboard while a test writes to it.
class MaskClipboard : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_hWnd = ::CreateWindowExA(0, "STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
        ASSERT_TRUE(m_hWnd);
        ASSERT_TRUE(::OpenClipboard(m_hWnd));
        ::EmptyClipboard();
        ::CloseClipboard();
    }
    void TearDown() override
    {
        if (::OpenClipboard(m_hWnd)) {
            ::EmptyClipboard();
            ::CloseClipboard();
        }
        ::DestroyWindow(m_hWnd);
    }
    // Puts one block of the given bytes in the form.
    void PutBlock(const void* p, size_t n)
    {
        ASSERT_TRUE(::OpenClipboard(m_hWnd));
        ::EmptyClipboard();
        HGLOBAL h = ::GlobalAlloc(GMEM_MOVEABLE, n);
        ASSERT_TRUE(h);
        std::memcpy(::GlobalLock(h), p, n);
        ::GlobalUnlock(h);
        m_nBlockSize = ::GlobalSize(h);
        EXPECT_TRUE(::SetClipboardData(FOGetMaskDataFormat(), h));
        ::CloseClipboard();
    }
    HWND m_hWnd = nullptr;
    size_t m_nBlockSize = 0;
};

TEST_F(MaskClipboard, FormatRegisteredByName)
{
    EXPECT_GE(FOGetMaskDataFormat(), 0xC000u);
    EXPECT_EQ(FOGetMaskDataFormat(), ::RegisterClipboardFormatA("FO_MASKDATA"));
}

TEST_F(MaskClipboard, RoundTripKeepsTypedCharacters)
{
    CFOMaskData from;
    Masked(from, kPhone, "(123) 4_6-____");
    ASSERT_TRUE(FOCopyMaskData(m_hWnd, from, 0, 8));
    EXPECT_TRUE(::IsClipboardFormatAvailable(FOGetMaskDataFormat()));
    // The raw block: typed characters and the inner empty one, no literals.
    ASSERT_TRUE(::OpenClipboard(m_hWnd));
    HANDLE h = ::GetClipboardData(FOGetMaskDataFormat());
    ASSERT_TRUE(h);
    EXPECT_STREQ(static_cast<const char*>(::GlobalLock(h)), "1234 6");
    ::GlobalUnlock(h);
    ::CloseClipboard();

    CFOMaskData to;
    Masked(to, "##.##.##");
    EXPECT_EQ(FOPasteMaskData(m_hWnd, to, 0), 8);
    EXPECT_EQ(Show(to), "12.34._6");
    EXPECT_TRUE(to.IsValidText());

    // Inserted into free text as it stands.
    CFOMaskData free;
    free.SetShowText("ab", -1, FALSE);
    EXPECT_EQ(FOPasteMaskData(m_hWnd, free, 1), 7);
    EXPECT_EQ(Show(free), "a1234 6b");
}

TEST_F(MaskClipboard, NothingToCopy)
{
    CFOMaskData d;
    Masked(d, kPhone);
    EXPECT_FALSE(FOCopyMaskData(m_hWnd, d, 0, -1));
    EXPECT_FALSE(::IsClipboardFormatAvailable(FOGetMaskDataFormat()));
    EXPECT_EQ(FOPasteMaskData(m_hWnd, d, 0), -1);
    EXPECT_EQ(Show(d), "(___) ___-____");
}

TEST_F(MaskClipboard, DamagedDataRefusedWithoutChange)
{
    CFOMaskData d;
    Masked(d, "##-##", "1_-__");
    // No terminating zero anywhere in the block.
    const char unterminated[] = {'2', '3', '4', '5'};
    PutBlock(unterminated, sizeof(unterminated));
    if (m_nBlockSize == sizeof(unterminated)) {
        EXPECT_EQ(FOPasteMaskData(m_hWnd, d, 1), -1);
        EXPECT_EQ(Show(d), "1_-__");
    }
    // Too much for the field: the field takes what fits, stays valid.
    PutBlock("23456789", 9);
    EXPECT_EQ(FOPasteMaskData(m_hWnd, d, 1), 5);
    EXPECT_EQ(Show(d), "12-34");
    // A full field takes nothing and keeps its content.
    EXPECT_EQ(FOPasteMaskData(m_hWnd, d, 0), 0);
    EXPECT_EQ(Show(d), "12-34");
    // A start outside the field.
    Masked(d, "##-##", "1_-__");
    EXPECT_EQ(FOPasteMaskData(m_hWnd, d, 9), -1);
    EXPECT_EQ(Show(d), "1_-__");
}

TEST(MaskClipBlock, Reading)
{
    struct Case { const char* bytes; size_t n; BOOL ok; const char* text; };
    const Case cases[] = {
        {"12\0", 3, TRUE, "12"},   {"\0", 1, TRUE, ""},     {"ab\0cd", 5, TRUE, "ab"},
        {"abc", 3, FALSE, ""},     {"", 0, FALSE, ""},      {nullptr, 4, FALSE, ""},
    };
    for (const Case& c : cases) {
        CString s = "";
        EXPECT_EQ(FOReadMaskClipBlock(c.bytes, c.n, s), c.ok) << c.n;
        EXPECT_EQ(s, c.text) << c.n;
    }
}

} // namespace
