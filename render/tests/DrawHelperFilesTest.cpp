// Paths, folders, list files, positions and system chores of the drawing
// helper.
#include <gtest/gtest.h>

#include "framework/CListBox.h"
#include "framework/CObList.h"
#include "framework/CObArray.h"
#include "framework/CWinApp.h"
#include "framework/CWnd.h"
#include "geometry/FOPRect.h"
#include "render/CFODrawHelper.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

TEST(DrawHelperFiles, PathPieces)
{
    struct Case
    {
        const char* path;
        const char* folder;       // XGetPath, drive kept
        const char* folderNoDrive;
        const char* name;
        const char* ext;
        const char* base;
        const char* anyExt;       // FindExtension
    } cases[] = {
        {"C:\\docs\\file.txt", "C:\\docs\\", "\\docs\\", "file.txt", "txt", "file", "txt"},
        {"C:\\my.dir\\file", "C:\\my.dir\\", "\\my.dir\\", "file", "", "file", "dir\\file"},
        {"a/b\\c/d.e.f", "a/b\\c/", "a/b\\c/", "d.e.f", "f", "d.e", "f"},
        {"name.", "", "", "name.", "", "name", ""},
        {"plain", "", "", "plain", "", "plain", ""},
        {"C:file.bmp", "", "", "C:file.bmp", "bmp", "C:file", "bmp"},
        {"\\\\server\\share\\x.png", "\\\\server\\share\\", "\\\\server\\share\\", "x.png", "png", "x", "png"},
        {"", "", "", "", "", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(CFODrawHelper::XGetPath(c.path, 1), c.folder) << c.path;
        EXPECT_STREQ(CFODrawHelper::XGetPath(c.path, 0), c.folderNoDrive) << c.path;
        EXPECT_STREQ(CFODrawHelper::XGetFileName(c.path), c.name) << c.path;
        EXPECT_STREQ(CFODrawHelper::XGetExtension(c.path), c.ext) << c.path;
        EXPECT_STREQ(CFODrawHelper::XGetBaseFileName(c.path), c.base) << c.path;
        EXPECT_STREQ(CFODrawHelper::FindExtension(c.path), c.anyExt) << c.path;
    }
}

TEST(DrawHelperFiles, SplitPathPrefersTheBackslash)
{
    struct Case
    {
        const char* path;
        const char* folder;
        const char* name;
    } cases[] = {
        {"a/b\\c", "a/b", "c"},
        {"a\\b/c", "a", "b/c"},
        {"a/b/c", "a/b", "c"},
        {"file", "", "file"},
        {"\\root", "", "root"},
    };
    for (const Case& c : cases) {
        CString folder = "x", name = "y";
        CFODrawHelper::SplitPath(c.path, folder, name);
        EXPECT_STREQ(folder, c.folder) << c.path;
        EXPECT_STREQ(name, c.name) << c.path;
    }
}

TEST(DrawHelperFiles, ImageTypeByExactExtension)
{
    struct Case
    {
        const char* ext;
        FO_IMAGETYPE type;
    } cases[] = {
        {"bmp", FO_IMAGE_BMP}, {"dib", FO_IMAGE_BMP}, {"jpg", FO_IMAGE_JPG}, {"jpeg", FO_IMAGE_JPG},
        {"gif", FO_IMAGE_GIF}, {"png", FO_IMAGE_PNG}, {"mng", FO_IMAGE_MNG}, {"ico", FO_IMAGE_ICO},
        {"icon", FO_IMAGE_ICO}, {"tga", FO_IMAGE_TGA}, {"pcx", FO_IMAGE_PCX}, {"wmf", FO_IMAGE_WMF},
        {"emf", FO_IMAGE_EMF}, {"BMP", FO_IMAGE_UNKNOWN}, {"tif", FO_IMAGE_UNKNOWN}, {"", FO_IMAGE_UNKNOWN},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CFODrawHelper::FindType(c.ext), c.type) << c.ext;
    EXPECT_EQ(FO_IMAGE_UNKNOWN, 10);
}

TEST(DrawHelperFiles, UniqueIdAdvancesTheLastCharacter)
{
    struct Case
    {
        const char* in;
        const char* out;
    } cases[] = {
        {"A9", "AA"}, {"AZ", "Aa"}, {"Az", "A00"}, {"Ab", "Ac"}, {"0", "1"}, {"", ""}, {"z", "00"},
    };
    for (const Case& c : cases) {
        CString id = c.in;
        const CString copy = CFODrawHelper::CalcUniqueId(id);
        EXPECT_STREQ(id, c.out) << c.in;
        EXPECT_STREQ(copy, c.out) << c.in;
    }
}

TEST(DrawHelperFiles, RandomStringIsTheProductOfThreeDraws)
{
    srand(99);
    unsigned int product = rand();
    product *= rand();
    product *= rand();
    srand(99);
    CString want;
    want.Format("%d", static_cast<int>(product));
    EXPECT_STREQ(CFODrawHelper::RandomString(1, 2), want);
}

class Folder : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char tmp[MAX_PATH];
        GetTempPathA(MAX_PATH, tmp);
        root.Format("%smvx_files_%lu", tmp, GetCurrentProcessId());
        CreateDirectoryA(root, nullptr);
    }
    void TearDown() override
    {
        CString r = root;
        CFODrawHelper::EmptyDirectory(r);
        RemoveDirectoryA(root);
    }
    CString At(const char* rel) const { return root + "\\" + rel; }
    void Put(const char* rel, const std::string& bytes = "x")
    {
        HANDLE h = CreateFileA(At(rel), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        ASSERT_NE(h, INVALID_HANDLE_VALUE) << rel;
        DWORD done = 0;
        WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &done, nullptr);
        CloseHandle(h);
    }
    std::string Get(const CString& path) const
    {
        std::string bytes;
        HANDLE h = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
        if (h == INVALID_HANDLE_VALUE)
            return "<missing>";
        char buf[1024];
        DWORD got = 0;
        while (ReadFile(h, buf, sizeof buf, &got, nullptr) && got)
            bytes.append(buf, got);
        CloseHandle(h);
        return bytes;
    }
    static std::vector<std::string> Sorted(const CStringArray& a)
    {
        std::vector<std::string> v;
        for (int i = 0; i < a.GetSize(); ++i)
            v.push_back((LPCTSTR)a[i]);
        std::sort(v.begin(), v.end());
        return v;
    }

    CString root;
};

TEST_F(Folder, MakeTestAndRemove)
{
    EXPECT_TRUE(CFODrawHelper::DirectoryExists(root));
    EXPECT_TRUE(CFODrawHelper::FODirectoryExists(root));
    EXPECT_FALSE(CFODrawHelper::DirectoryExists(At("none")));

    EXPECT_TRUE(CFODrawHelper::FOMakePath(At("a\\b\\c")));
    EXPECT_TRUE(CFODrawHelper::DirectoryExists(At("a\\b\\c")));
    EXPECT_FALSE(CFODrawHelper::FOMakePath(At("a\\b\\c\\")));   // the last folder exists
    EXPECT_FALSE(CFODrawHelper::FOMakePath(""));

    EXPECT_FALSE(CFODrawHelper::XFOPMakeDirectory(At("a")));
    EXPECT_TRUE(CFODrawHelper::XFOPMakeDirectory(At("d")));
    EXPECT_FALSE(CFODrawHelper::FOMakeDirectory(At("d")));

    Put("f.txt");
    EXPECT_TRUE(CFODrawHelper::XFileExists(At("f.txt")));
    EXPECT_TRUE(CFODrawHelper::XFileExists(At("a")));   // folders count
    EXPECT_FALSE(CFODrawHelper::DirectoryExists(At("f.txt")));
    EXPECT_FALSE(CFODrawHelper::XFileExists(At("g.txt")));

    EXPECT_TRUE(CFODrawHelper::XDeleteFile(At("f.txt")));
    EXPECT_FALSE(CFODrawHelper::XFileExists(At("f.txt")));
    EXPECT_FALSE(CFODrawHelper::XDeleteFile(At("f.txt")));
}

TEST_F(Folder, RenameRefusesToOverwrite)
{
    Put("one.txt", "1");
    Put("two.txt", "2");
    EXPECT_FALSE(CFODrawHelper::RenameFile(At("one.txt"), At("one.txt")));
    EXPECT_FALSE(CFODrawHelper::RenameFile(At("none.txt"), At("three.txt")));
    EXPECT_FALSE(CFODrawHelper::RenameFile(At("one.txt"), At("two.txt")));
    EXPECT_EQ(Get(At("one.txt")), "1");
    EXPECT_EQ(Get(At("two.txt")), "2");
    EXPECT_FALSE(CFODrawHelper::RenameFile(At("one.txt"), At("no folder\\x.txt")));
    EXPECT_EQ(Get(At("one.txt")), "1");

    EXPECT_TRUE(CFODrawHelper::RenameFile(At("one.txt"), At("three.txt")));
    EXPECT_EQ(Get(At("three.txt")), "1");
    EXPECT_FALSE(CFODrawHelper::XFileExists(At("one.txt")));
}

TEST_F(Folder, ListsCopiesAndEmptiesTrees)
{
    CFODrawHelper::FOMakePath(At("src\\sub\\deep"));
    Put("src\\a.txt", "A");
    Put("src\\b.OBJ", "skipped");
    Put("src\\c.pdb", "skipped");
    Put("src\\sub\\d.txt", "D");
    Put("src\\sub\\deep\\e.cpp", "E");

    CStringArray files, folders;
    CFODrawHelper::GetFileFolders(At("src\\\\"), &files, TRUE);
    CFODrawHelper::GetFileFolders(At("src"), &folders, FALSE);
    const std::string src = (LPCTSTR)At("src");
    EXPECT_EQ(Sorted(files), (std::vector<std::string>{src + "\\a.txt", src + "\\b.OBJ", src + "\\c.pdb"}));
    EXPECT_EQ(Sorted(folders), (std::vector<std::string>{src + "\\sub"}));
    CFODrawHelper::GetFileFolders(At("src"), nullptr, TRUE);

    CStringList found;
    found.AddTail("stale");
    CFODrawHelper::GetFilesByType(found, At("src\\*.txt"));
    ASSERT_EQ(found.GetCount(), 1);
    EXPECT_STREQ(found.GetHead(), At("src\\a.txt"));

    CreateDirectoryA(At("dst"), nullptr);
    EXPECT_TRUE(CFODrawHelper::CopyDirAndFiles(At("src"), At("dst")));
    EXPECT_EQ(Get(At("dst\\a.txt")), "A");
    EXPECT_EQ(Get(At("dst\\sub\\d.txt")), "D");
    EXPECT_EQ(Get(At("dst\\sub\\deep\\e.cpp")), "E");
    EXPECT_FALSE(CFODrawHelper::XFileExists(At("dst\\b.OBJ")));
    EXPECT_FALSE(CFODrawHelper::XFileExists(At("dst\\c.pdb")));

    CString dst = At("dst");
    EXPECT_TRUE(CFODrawHelper::EmptyDirectory(dst));
    EXPECT_TRUE(CFODrawHelper::DirectoryExists(dst));
    EXPECT_FALSE(CFODrawHelper::XFileExists(At("dst\\sub")));
    EXPECT_FALSE(CFODrawHelper::XFileExists(At("dst\\a.txt")));
    CString missing = At("missing");
    EXPECT_FALSE(CFODrawHelper::EmptyDirectory(missing));
}

class ListFile : public Folder
{
protected:
    void SetUp() override
    {
        Folder::SetUp();
        wnd = CreateWindowA("LISTBOX", "", WS_POPUP | LBS_HASSTRINGS, 0, 0, 100, 100, nullptr, nullptr,
                            GetModuleHandleA(nullptr), nullptr);
        ASSERT_NE(wnd, nullptr);
        list.Attach(wnd);
    }
    void TearDown() override
    {
        list.Detach();
        DestroyWindow(wnd);
        Folder::TearDown();
    }
    void Fill(std::initializer_list<const char*> items)
    {
        SendMessageA(wnd, LB_RESETCONTENT, 0, 0);
        for (const char* s : items)
            list.AddString(s);
    }
    std::vector<std::string> Items()
    {
        std::vector<std::string> v;
        for (int i = 0; i < list.GetCount(); ++i) {
            CString s;
            list.GetText(i, s);
            v.push_back((LPCTSTR)s);
        }
        return v;
    }
    HWND wnd = nullptr;
    CListBox list;
};

TEST_F(ListFile, SavesFixedSizeRecords)
{
    const CString name = At("items.lst");
    Fill({"abc", "toolongtext!", "hi"});
    CFODrawHelper::SaveList(list, name, 0, 8);
    // A text longer than its record is cut there; the last record ends with
    // its text.
    EXPECT_EQ(Get(name), std::string("abc\0\0\0\0\0" "toolongt" "hi", 18));

    Fill({"a", "b"});
    CFODrawHelper::SaveList(list, name, 0, 0);   // 30 bytes a record
    std::string two("a");
    two.append(29, '\0').append("b");
    EXPECT_EQ(Get(name), two);

    Fill({});
    CFODrawHelper::SaveList(list, name, 0, 8);
    EXPECT_EQ(Get(name), "");

    Fill({"x"});
    CFODrawHelper::SaveList(list, At("no folder\\items.lst"), 0, 8);   // cannot open: nothing happens
}

TEST_F(ListFile, LoadsUntilABlankRecord)
{
    const CString name = At("items.lst");
    Put("items.lst", std::string("abc\0\0\0\0\0" "toolongt" "hi", 18));
    Fill({"kept"});
    CFODrawHelper::LoadList(list, name, 0, 8);
    EXPECT_EQ(Items(), (std::vector<std::string>{"kept", "abc", "toolongt", "hi"}));

    Fill({});
    CFODrawHelper::LoadList(list, name, 2, 8);
    EXPECT_EQ(Items(), (std::vector<std::string>{"abc", "toolongt"}));

    Put("blank.lst", std::string("ab \t\0\0\0\0" "   \0\0\0\0\0" "cd", 18));
    Fill({});
    CFODrawHelper::LoadList(list, At("blank.lst"), 10, 8);
    EXPECT_EQ(Items(), (std::vector<std::string>{"ab"}));

    std::string thirty("one");
    thirty.append(27, '\0').append("two");
    Put("thirty.lst", thirty);
    Fill({});
    CFODrawHelper::LoadList(list, At("thirty.lst"), 0, 0);
    EXPECT_EQ(Items(), (std::vector<std::string>{"one", "two"}));

    Fill({});
    CFODrawHelper::LoadList(list, At("missing.lst"), 0, 0);
    EXPECT_TRUE(Items().empty());
}

TEST_F(ListFile, RoundTrip)
{
    const CString name = At("round.lst");
    Fill({"first item", "second", "third one"});
    CFODrawHelper::SaveList(list, name, 0, 12);
    Fill({});
    CFODrawHelper::LoadList(list, name, 0, 12);
    EXPECT_EQ(Items(), (std::vector<std::string>{"first item", "second", "third one"}));
}

TEST(DrawHelperFiles, SortsAndFindsPositions)
{
    CStringArray a;
    for (const char* s : {"pear", "Apple", "apple", "fig", "", "banana"})
        a.Add(s);
    CFODrawHelper::SortStringArray(a, FALSE);
    const char* up[] = {"", "Apple", "apple", "banana", "fig", "pear"};
    ASSERT_EQ(a.GetSize(), 6);
    for (int i = 0; i < 6; ++i)
        EXPECT_STREQ(a[i], up[i]) << i;
    CFODrawHelper::SortStringArray(a, TRUE);
    for (int i = 0; i < 6; ++i)
        EXPECT_STREQ(a[i], up[5 - i]) << i;

    struct Item : CObject
    {
    } x, y, z;
    CObList list;
    EXPECT_EQ(CFODrawHelper::GetObjectIndex(list, &x), -1);
    list.AddTail(&x);
    list.AddTail(&y);
    EXPECT_EQ(CFODrawHelper::GetObjectIndex(list, &x), 1);
    EXPECT_EQ(CFODrawHelper::GetObjectIndex(list, &y), 2);
    EXPECT_EQ(CFODrawHelper::GetObjectIndex(list, &z), -1);
    EXPECT_EQ(CFODrawHelper::GetObjectIndex(list, nullptr), -1);
}

TEST(DrawHelperFiles, DashPatterns)
{
    struct Case
    {
        int width, style;
        std::vector<unsigned long> pattern;
    } cases[] = {
        {2, 3, {6, 12, 1, 12}},
        {5, 1, {10, 20}},
        {0, 0, {10, 0}},
        {8, 0, {10, 0}},
        {4, 2, {1, 12}},
        {3, 4, {6, 9, 1, 9, 1, 9}},
        {2, 5, {30, 15, 60}},   // the renderer's pattern, at the adjusted width
        {6, -1, {60, 30, 120}},
    };
    for (const Case& c : cases) {
        unsigned long pattern[8] = {};
        int count = -1;
        CFODrawHelper::GenerateLineStyle(c.width, c.style, pattern, count);
        EXPECT_EQ(std::vector<unsigned long>(pattern, pattern + std::max(count, 0)), c.pattern)
            << c.width << " / " << c.style;
    }
}

TEST(DrawHelperFiles, ShearDirectionOfHandles)
{
    const int want[] = {-1, 1, -1, 0, -1, 1, -1, 0, -1, -1};
    for (int h = 0; h < 10; ++h)
        EXPECT_EQ(CFODrawHelper::BeShearDir(h), want[h]) << h;
}

TEST(DrawHelperFiles, PointsKeptInsideAnArea)
{
    const CRect area(0, 0, 100, 50);
    struct Case
    {
        CPoint in, out;
        BOOL moved;
    } cases[] = {
        {{100, 25}, {100, 25}, FALSE},   // edges belong to the area
        {{0, 50}, {0, 50}, FALSE},
        {{-5, 60}, {0, 50}, TRUE},
        {{150, -1}, {100, 0}, TRUE},
    };
    for (const Case& c : cases) {
        CPoint p = c.in;
        EXPECT_EQ(CFODrawHelper::LimitToWorkArea(p, area), c.moved);
        EXPECT_EQ(p, c.out);
    }
    CPoint p(500, 500);
    EXPECT_FALSE(CFODrawHelper::LimitToWorkArea(p, CRect(10, 10, 10, 20)));
    EXPECT_EQ(p, CPoint(500, 500));
}

TEST(DrawHelperFiles, InsertPositionsSnapIntoTheArea)
{
    struct Case
    {
        CPoint in;
        CSize size;
        CPoint out;
    } cases[] = {
        {{50, 50}, {20, 20}, {50, 50}},     // inside already
        {{5, 50}, {20, 20}, {10, 50}},      // left edge
        {{95, 50}, {20, 20}, {90, 50}},     // right edge
        {{50, 2}, {20, 10}, {50, 5}},       // top edge
        {{50, 99}, {20, 10}, {50, 95}},     // bottom edge
        {{50, 50}, {300, 300}, {50, 50}},   // covers the area: stays
        {{50, 50}, {150, 20}, {50, 50}},    // wider than the area: both moves from the first rectangle
        {{0, 0}, {21, 21}, {10, 10}},       // odd size, halves truncated
    };
    const CRect area(0, 0, 100, 100);
    for (const Case& c : cases) {
        CPoint p = c.in;
        CFODrawHelper::SnapInsertPos(p, c.size, area);
        EXPECT_EQ(p, c.out) << c.in.x << "," << c.in.y << " size " << c.size.cx;
        FOPPoint q(c.in.x, c.in.y);
        CFODrawHelper::DoCheckInsertPos(q, FOPSize(c.size.cx, c.size.cy), FOPRect(0, 0, 100, 100));
        EXPECT_EQ(q.x, c.out.x);
        EXPECT_EQ(q.y, c.out.y);
    }
    CPoint p(-50, -50);
    CFODrawHelper::SnapInsertPos(p, CSize(10, 10), CRect(0, 0, 0, 100));
    EXPECT_EQ(p, CPoint(-50, -50));
    FOPPoint q(-50, -50);
    CFODrawHelper::DoCheckInsertPos(q, FOPSize(10, 10), FOPRect());
    EXPECT_EQ(q.x, -50);
}

TEST(DrawHelperFiles, MonitorAreasAgree)
{
    RECT full = {}, work = {};
    CFODrawHelper::GetMonitorWorkArea(1, &full, nullptr);
    CFODrawHelper::GetMonitorWorkArea(0, &work, nullptr);
    EXPECT_EQ(CRect(full), CFODrawHelper::GetMonitorRectangle());
    EXPECT_TRUE(CRect(full).PtInRect(CPoint(work.left, work.top)));
    EXPECT_LE(work.right, full.right);
    EXPECT_LE(work.bottom, full.bottom);
    EXPECT_EQ(CFODrawHelper::GetMonitorWorkRect(CPoint(0, 0)), CRect(work));
    EXPECT_EQ(CFODrawHelper::GetDesktopRect(GetDesktopWindow()), CRect(work));

    RECT nearFull = {};
    const RECT probe = {10, 10, 20, 20};
    CFODrawHelper::GetMonitorWorkArea(1, &nearFull, &probe);
    EXPECT_EQ(CRect(nearFull), CRect(full));
    CFODrawHelper::GetMonitorWorkArea(1, nullptr, nullptr);
}

// Reaches the registry read of the wheel setting.
struct Wheel : CFODrawHelper
{
    using CFODrawHelper::ReadWheelScrollLines;
};

// The current user's hive redirected to a scratch key for the test.
class ScratchUserHive : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\MapvexTests\\Hive", 0, nullptr, 0, KEY_ALL_ACCESS,
                                  nullptr, &hive, nullptr),
                  ERROR_SUCCESS);
        ASSERT_EQ(RegOverridePredefKey(HKEY_CURRENT_USER, hive), ERROR_SUCCESS);
    }
    void TearDown() override
    {
        RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
        RegCloseKey(hive);
        RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\MapvexTests");
    }
    void SetValue(const char* value)
    {
        HKEY desk;
        ASSERT_EQ(RegCreateKeyExA(hive, "Control Panel\\Desktop", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &desk,
                                  nullptr),
                  ERROR_SUCCESS);
        RegSetValueExA(desk, "WheelScrollLines", 0, REG_SZ, reinterpret_cast<const BYTE*>(value),
                       static_cast<DWORD>(strlen(value) + 1));
        RegCloseKey(desk);
    }
    HKEY hive = nullptr;
};

TEST_F(ScratchUserHive, WheelLinesFromTheRegistryOrThree)
{
    EXPECT_EQ(Wheel::ReadWheelScrollLines(), 3u);   // no key
    SetValue("7");
    EXPECT_EQ(Wheel::ReadWheelScrollLines(), 7u);
    SetValue("12 lines");
    EXPECT_EQ(Wheel::ReadWheelScrollLines(), 12u);
    std::string longValue(200, '9');
    SetValue(longValue.c_str());   // longer than the read allows: not taken
    EXPECT_EQ(Wheel::ReadWheelScrollLines(), 3u);
}

LRESULT CALLBACK Counting(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp)
{
    if (msg == WM_APP)
        ++*reinterpret_cast<int*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
    return DefWindowProcA(hwnd, msg, wp, lp);
}

TEST(DrawHelperFiles, DelayKeepsMessagesFlowingAndLeavesQuitAlone)
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = Counting;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "MvxDelayProbe";
    RegisterClassA(&wc);
    HWND wnd = CreateWindowA("MvxDelayProbe", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, wc.hInstance, nullptr);
    ASSERT_NE(wnd, nullptr);
    int seen = 0;
    SetWindowLongPtrA(wnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&seen));

    PostMessageA(wnd, WM_APP, 0, 0);
    PostMessageA(wnd, WM_APP, 0, 0);
    LARGE_INTEGER freq, t0, t1;
    QueryPerformanceFrequency(&freq);
    QueryPerformanceCounter(&t0);
    CFODrawHelper::DelayMinSeconds(30);
    QueryPerformanceCounter(&t1);
    EXPECT_EQ(seen, 2);
    EXPECT_GE((t1.QuadPart - t0.QuadPart) * 1000 / freq.QuadPart, 29);

    PostQuitMessage(5);
    CFODrawHelper::DelayMinSeconds(10);
    MSG msg;
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 5u);
    DestroyWindow(wnd);
}

TEST(DrawHelperFiles, ExecuteStartsProgramsAndWaits)
{
    EXPECT_EQ(CFODrawHelper::Execute("C:\\no such program.exe", "", "", 1), 0xFFFFFFFFul);
    char sys[MAX_PATH];
    GetSystemDirectoryA(sys, MAX_PATH);
    const CString cmd = CString(sys) + "\\cmd.exe";
    EXPECT_EQ(CFODrawHelper::Execute(cmd, "/c exit 3", sys, 1), 0ul);   // the wait's result
    const unsigned long pid = CFODrawHelper::Execute(cmd, "/c exit 0", "", 0);
    EXPECT_NE(pid, 0xFFFFFFFFul);
    EXPECT_NE(pid, 0ul);
}

TEST(DrawHelperFiles, QuietWithoutTextOrMainWindow)
{
    CFODrawHelper::MessageBoxExt("", MB_OK);   // shows nothing, returns at once
    EXPECT_FALSE(CFODrawHelper::IsOutsideApplication(CPoint(-10000, -10000)));
}

TEST(DrawHelperFiles, OutsideTheMainWindowsClientArea)
{
    CWinApp app("MvxOutsideTest");
    EXPECT_FALSE(CFODrawHelper::IsOutsideApplication(CPoint(-10000, -10000)));   // no main window

    HWND hwnd = CreateWindowA("STATIC", "", WS_POPUP, 100, 100, 200, 100, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(hwnd, nullptr);
    CWnd wnd;
    wnd.Attach(hwnd);
    app.m_pMainWnd = &wnd;
    struct Case
    {
        CPoint screen;
        BOOL outside;
    } cases[] = {{{150, 150}, FALSE}, {{100, 100}, FALSE}, {{299, 199}, FALSE},
                 {{300, 150}, TRUE},  {{150, 200}, TRUE},  {{50, 50}, TRUE}};
    for (const Case& c : cases)
        EXPECT_EQ(CFODrawHelper::IsOutsideApplication(c.screen), c.outside) << c.screen.x << "," << c.screen.y;
    app.m_pMainWnd = nullptr;
    wnd.Detach();
    DestroyWindow(hwnd);
}

} // namespace
