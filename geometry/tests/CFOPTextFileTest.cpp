// Whole-file text reading and writing, UTF-16 recognition and the code-page
// conversions.
#include <gtest/gtest.h>

#include "framework/CWnd.h"
#include "geometry/CFOPTextFile.h"

#include <string>

namespace {

std::string Bytes(const CString& s)
{
    return std::string((LPCTSTR)s, s.GetLength());
}

class TextFiles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char tmp[MAX_PATH];
        GetTempPathA(MAX_PATH, tmp);
        folder.Format("%smvx_textfile_%lu", tmp, GetCurrentProcessId());
        CreateDirectoryA(folder, nullptr);
    }
    void TearDown() override
    {
        for (const CString& f : made)
            DeleteFileA(f);
        RemoveDirectoryA(folder);
    }
    CString Path(const char* name)
    {
        CString p = folder + "\\" + name;
        made.push_back(p);
        return p;
    }
    static void Put(const CString& path, const std::string& bytes)
    {
        HANDLE h = CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        ASSERT_NE(h, INVALID_HANDLE_VALUE);
        DWORD done = 0;
        WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &done, nullptr);
        CloseHandle(h);
    }
    static std::string Get(const CString& path)
    {
        std::string bytes;
        HANDLE h = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
        if (h == INVALID_HANDLE_VALUE)
            return "<missing>";
        char buf[4096];
        DWORD got = 0;
        while (ReadFile(h, buf, sizeof buf, &got, nullptr) && got)
            bytes.append(buf, got);
        CloseHandle(h);
        return bytes;
    }
    // UTF-16 little-endian bytes of text, with the byte-order mark.
    static std::string Utf16(const std::wstring& text)
    {
        std::string bytes("\xFF\xFE", 2);
        for (wchar_t c : text) {
            bytes += static_cast<char>(c & 0xFF);
            bytes += static_cast<char>(c >> 8);
        }
        return bytes;
    }

    CString folder;
    std::vector<CString> made;
};

TEST_F(TextFiles, WritesBytesAsTheyAre)
{
    CFOPTextFile tf;
    CString name = Path("plain.txt");
    ASSERT_TRUE(tf.WriteTextFile(name, CString("a\nb\r\nc")));
    EXPECT_EQ(Get(name), "a\nb\r\nc");   // no newline translation

    CStringArray lines;
    lines.Add("first");
    lines.Add("");
    lines.Add("second");
    ASSERT_TRUE(tf.WriteTextFile(name, lines));
    EXPECT_EQ(Get(name), "first\r\n\r\nsecond\r\n");   // truncated, then rewritten

    CFOPTextFile lf(CString(), CString("\n"));
    ASSERT_TRUE(lf.WriteTextFile(name, lines));
    EXPECT_EQ(Get(name), "first\n\nsecond\n");
    EXPECT_TRUE(tf.GetErrorMessage().IsEmpty());
}

TEST_F(TextFiles, ReadsLinesWithoutTheirEnds)
{
    CString name = Path("lines.txt");
    Put(name, "one\r\ntwo\nthree\r\r\n\nlast");

    CFOPTextFile tf;
    CStringArray lines;
    lines.Add("stale");
    ASSERT_TRUE(tf.ReadTextFile(name, lines));
    ASSERT_EQ(lines.GetSize(), 5);
    EXPECT_STREQ(lines[0], "one");
    EXPECT_STREQ(lines[1], "two");
    EXPECT_STREQ(lines[2], "three");
    EXPECT_STREQ(lines[3], "");
    EXPECT_STREQ(lines[4], "last");

    CString text = "stale";
    ASSERT_TRUE(tf.ReadTextFile(name, text));
    EXPECT_EQ(Bytes(text), "one\r\ntwo\r\nthree\r\n\r\nlast\r\n");

    CFOPTextFile bar(CString(), CString("|"));
    ASSERT_TRUE(bar.ReadTextFile(name, text));
    EXPECT_EQ(Bytes(text), "one|two|three||last|");
}

TEST_F(TextFiles, Utf16IsRecognisedOnlyOnWholeReads)
{
    ASSERT_EQ(GetACP(), 1252u) << "the expected bytes are those of the Western code page";
    CString name = Path("wide.txt");
    // e acute is in the code page; the CJK character is not and becomes #.
    Put(name, Utf16(L"caf\u00E9\r\nx\u4E2Dy\nend"));

    CFOPTextFile tf;
    CString text;
    ASSERT_TRUE(tf.ReadTextFile(name, text));
    EXPECT_EQ(Bytes(text), "caf\xE9\r\nx#y\r\nend\r\n");

    // Line by line the mark is not looked for: the raw bytes come through.
    CStringArray lines;
    ASSERT_TRUE(tf.ReadTextFile(name, lines));
    ASSERT_GT(lines.GetSize(), 0);
    EXPECT_EQ(Bytes(lines[0]).substr(0, 3), "\xFF\xFE" "c");
}

TEST_F(TextFiles, LongUtf16LinesArriveInPieces)
{
    CString name = Path("long.txt");
    Put(name, Utf16(std::wstring(5000, L'a') + L"\r\nb"));
    CFOPTextFile tf(CString(), CString("\n"));
    CString text;
    ASSERT_TRUE(tf.ReadTextFile(name, text));
    std::string want(4095, 'a');
    want.append("\n").append(905, 'a').append("\nb\n");
    EXPECT_EQ(Bytes(text), want);
}

TEST_F(TextFiles, AppendCreatesAndExtends)
{
    CFOPTextFile tf;
    CString name = Path("log.txt");
    ASSERT_TRUE(tf.AppendFile(name, CString("one")));
    EXPECT_EQ(Get(name), "one");
    ASSERT_TRUE(tf.AppendFile(name, CString("\ntwo")));
    EXPECT_EQ(Get(name), "one\ntwo");

    CStringArray lines;
    lines.Add("x");
    lines.Add("y");
    ASSERT_TRUE(tf.AppendFile(name, lines));
    EXPECT_EQ(Get(name), "one\ntwox\r\ny\r\n");

    CString fresh = Path("fresh.txt");
    ASSERT_TRUE(tf.AppendFile(fresh, lines));
    EXPECT_EQ(Get(fresh), "x\r\ny\r\n");
}

TEST_F(TextFiles, FailuresKeepAMessageAndLoseNothing)
{
    CFOPTextFile tf;
    CString missing = folder + "\\no such file.txt";
    CString text = "kept?";
    EXPECT_FALSE(tf.ReadTextFile(missing, text));
    EXPECT_TRUE(text.IsEmpty());
    const CString message = tf.GetErrorMessage();
    EXPECT_FALSE(message.IsEmpty());

    CStringArray lines;
    lines.Add("kept");
    EXPECT_FALSE(tf.ReadTextFile(missing, lines));
    ASSERT_EQ(lines.GetSize(), 1);   // a failed read leaves the array alone
    EXPECT_FALSE(tf.GetErrorMessage().IsEmpty());

    CString badFolder = folder + "\\none\\x.txt";
    EXPECT_FALSE(tf.WriteTextFile(badFolder, CString("x")));
    EXPECT_FALSE(tf.GetErrorMessage().IsEmpty());

    // Appends do not clear an earlier error; reads and writes do.
    CString name = Path("after.txt");
    ASSERT_TRUE(tf.AppendFile(name, CString("ok")));
    EXPECT_FALSE(tf.GetErrorMessage().IsEmpty());
    ASSERT_TRUE(tf.WriteTextFile(name, CString("ok")));
    EXPECT_TRUE(tf.GetErrorMessage().IsEmpty());
}

// Answers the file dialog without showing it.
class ScriptedDialog : public CFOPTextFile
{
public:
    ScriptedDialog(const CString& answer, const char* ext = "") : CFOPTextFile(CString(ext)), m_answer(answer) {}
    BOOL GetFilename(int bSave, CString& strFile) override
    {
        asked.push_back(bSave);
        if (m_answer.IsEmpty())
            return FALSE;
        strFile = m_answer;
        return TRUE;
    }
    using CFOPTextFile::GetFilter;
    using CFOPTextFile::ValidParam;
    std::vector<int> asked;

private:
    CString m_answer;
};

TEST_F(TextFiles, EmptyNameAsksTheUser)
{
    const CString chosen = Path("chosen.txt");
    ScriptedDialog dlg(chosen);
    CString name;
    ASSERT_TRUE(dlg.WriteTextFile(name, CString("hi")));
    EXPECT_STREQ(name, chosen);
    CString again;
    CString text;
    ASSERT_TRUE(dlg.ReadTextFile(again, text));
    EXPECT_EQ(Bytes(text), "hi\r\n");
    CString third;
    ASSERT_TRUE(dlg.AppendFile(third, CString("!")));
    EXPECT_EQ(Get(chosen), "hi!");
    CString named = chosen;
    ASSERT_TRUE(dlg.ReadTextFile(named, text));   // a name given: no question
    EXPECT_EQ(dlg.asked, (std::vector<int>{1, 0, 1}));

    ScriptedDialog cancel("");
    CString none;
    text = "old";
    EXPECT_FALSE(cancel.ReadTextFile(none, text));
    EXPECT_TRUE(text.IsEmpty());
    EXPECT_TRUE(none.IsEmpty());
    EXPECT_TRUE(cancel.GetErrorMessage().IsEmpty());
    CStringArray lines;
    EXPECT_FALSE(cancel.WriteTextFile(none, lines));
    EXPECT_TRUE(cancel.GetErrorMessage().IsEmpty());
}

TEST(CFOPTextFile, DialogFilterAndWindowCheck)
{
    ScriptedDialog rtf("", "rtf");
    EXPECT_STREQ(rtf.GetFilter(), "rtf-files (*.rtf)|*.rtf|All Files (*.*)|*.*||");
    ScriptedDialog none("");
    EXPECT_TRUE(none.GetFilter().IsEmpty());

    EXPECT_FALSE(none.ValidParam(nullptr));
    EXPECT_STREQ(none.GetErrorMessage(), "Bad Window handle as parameter");

    HWND hwnd = CreateWindowA("STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(hwnd, nullptr);
    CWnd wnd;
    wnd.Attach(hwnd);
    EXPECT_TRUE(none.ValidParam(&wnd));
    EXPECT_TRUE(none.GetErrorMessage().IsEmpty());
    DestroyWindow(hwnd);
    EXPECT_FALSE(none.ValidParam(&wnd));   // the handle no longer names a window
    EXPECT_STREQ(none.GetErrorMessage(), "Bad Window handle as parameter");
    wnd.Detach();
}

TEST(CodePages, AnsiAndWideConversions)
{
    wchar_t wide[8];
    int room = 8;
    EXPECT_EQ(FOPAnsiToWide(nullptr, wide, &room, -1), 0);
    EXPECT_EQ(FOPAnsiToWide("abc", nullptr, &room, -1), 0);
    wmemset(wide, L'z', 8);
    EXPECT_EQ(FOPAnsiToWide("ab\xE9", wide, &room, 1252), 3);
    EXPECT_EQ(std::wstring(wide), L"ab\u00E9");
    EXPECT_EQ(wide[7], 0);   // zeroed past the text
    room = 2;
    EXPECT_LE(FOPAnsiToWide("abc", wide, &room, -1), 0);   // does not fit

    char ansi[8];
    EXPECT_EQ(FOPWideToAnsi(nullptr, ansi, 8, -1), 0);
    EXPECT_EQ(FOPWideToAnsi(L"x", nullptr, 8, -1), 0);
    memset(ansi, 'z', sizeof ansi);
    EXPECT_EQ(FOPWideToAnsi(L"a\u4E2Db\u00E9", ansi, 8, 1252), 4);
    EXPECT_EQ(std::string(ansi, 8), std::string("a#b\xE9\0\0\0\0", 8));
    EXPECT_EQ(FOPWideToAnsi(L"abcdefgh", ansi, 4, 1252), 0);   // does not fit
    // UTF-8 takes neither flags nor a default character.
    EXPECT_EQ(FOPWideToAnsi(L"\u00E9", ansi, 8, CP_UTF8), 2);
    EXPECT_EQ(std::string(ansi), "\xC3\xA9");
}

} // namespace
