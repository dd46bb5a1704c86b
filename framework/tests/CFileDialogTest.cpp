// File dialogs without showing them: filters, names and multi-selection.
#include "framework/CFileDialog.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// The double-NUL list as text with '|' for each NUL, up to the final pair.
std::string FilterText(LPCSTR p)
{
    std::string s;
    while (*p) {
        s += p;
        s += '|';
        p += std::strlen(p) + 1;
    }
    return s;
}

} // namespace

TEST(CFileDialog, FiltersBecomeNulSeparated)
{
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"All Image Files|*.bmp;*.wmf|All Files (*.*)|*.*||", "All Image Files|*.bmp;*.wmf|All Files (*.*)|*.*|"},
        {"Text|*.txt||", "Text|*.txt|"},
        {"Text|*.txt", "Text|*.txt|"},  // without the closing bars
        {"", ""},
    };
    for (const Case& c : cases) {
        CFileDialog dlg(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, c.in);
        ASSERT_NE(dlg.m_ofn.lpstrFilter, nullptr) << c.in;
        EXPECT_EQ(FilterText(dlg.m_ofn.lpstrFilter), c.out) << c.in;
    }
    CFileDialog none(FALSE);
    EXPECT_EQ(none.m_ofn.lpstrFilter, nullptr);
    EXPECT_EQ(none.m_ofn.Flags & (OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_EXPLORER),
              static_cast<DWORD>(OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_EXPLORER));
}

TEST(CFileDialog, DefaultsReachTheStructure)
{
    CFileDialog dlg(FALSE, "vxg", "drawing.vxg", OFN_OVERWRITEPROMPT, "Screens|*.vxg||");
    EXPECT_STREQ(dlg.m_ofn.lpstrDefExt, "vxg");
    EXPECT_STREQ(dlg.m_ofn.lpstrFile, "drawing.vxg");
    EXPECT_EQ(dlg.m_ofn.nMaxFile, static_cast<DWORD>(MAX_PATH));
    EXPECT_EQ(dlg.m_ofn.lStructSize, sizeof(OPENFILENAMEA));
}

TEST(CFileDialog, NameParts)
{
    struct Case {
        const char* path;
        const char* name;
        const char* ext;
        const char* title;
    } cases[] = {
        {"C:\\maps\\plant.tar.vxg", "plant.tar.vxg", "vxg", "plant.tar"},
        {"C:\\dir.x\\noext", "noext", "", "noext"},
        {"C:file.sid", "file.sid", "sid", "file"},
        {"plain.trs", "plain.trs", "trs", "plain"},
        {"", "", "", ""},
    };
    for (const Case& c : cases) {
        CFileDialog dlg(TRUE, nullptr, c.path);
        EXPECT_EQ(dlg.GetPathName(), c.path);
        EXPECT_EQ(dlg.GetFileName(), c.name) << c.path;
        EXPECT_EQ(dlg.GetFileExt(), c.ext) << c.path;
        EXPECT_EQ(dlg.GetFileTitle(), c.title) << c.path;
    }
}

TEST(CFileDialog, WalkChosenFiles)
{
    struct Case {
        DWORD flags;
        const char* buffer;  // as the dialog leaves it, NULs written as '|'
        std::vector<std::string> paths;
    } cases[] = {
        {OFN_ALLOWMULTISELECT, "C:\\maps|a.vxg|b.vxg||", {"C:\\maps\\a.vxg", "C:\\maps\\b.vxg"}},
        {OFN_ALLOWMULTISELECT, "C:\\|a.vxg|b.vxg||", {"C:\\a.vxg", "C:\\b.vxg"}},
        {OFN_ALLOWMULTISELECT, "C:\\maps\\one.vxg||", {"C:\\maps\\one.vxg"}},
        {0, "C:\\maps\\one.vxg||", {"C:\\maps\\one.vxg"}},
        {OFN_ALLOWMULTISELECT, "||", {}},
    };
    for (const Case& c : cases) {
        CFileDialog dlg(TRUE, nullptr, nullptr, c.flags);
        char buf[256] = {};
        std::string raw = c.buffer;
        for (size_t i = 0; i < raw.size(); ++i)
            buf[i] = raw[i] == '|' ? 0 : raw[i];
        dlg.m_ofn.lpstrFile = buf;
        dlg.m_ofn.nMaxFile = sizeof buf;

        std::vector<std::string> got;
        for (POSITION pos = dlg.GetStartPosition(); pos;)
            got.push_back(static_cast<LPCTSTR>(dlg.GetNextPathName(pos)));
        EXPECT_EQ(got, c.paths) << c.buffer;
    }
}
