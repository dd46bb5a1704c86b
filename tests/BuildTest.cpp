// The module loads, exports its interface, and GDI draws as expected.
#include <gtest/gtest.h>
#include "tests/TopDownDib.h"
#include <windows.h>

TEST(Module, LoadsAndExports)
{
    HMODULE mod = LoadLibraryA("Mapvex.dll");
    ASSERT_NE(mod, nullptr) << "error " << GetLastError();
    auto base = reinterpret_cast<const BYTE*>(mod);
    auto dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    auto nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& dir = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT];
    ASSERT_GT(dir.Size, 0u);
    auto exp = reinterpret_cast<const IMAGE_EXPORT_DIRECTORY*>(base + dir.VirtualAddress);
    EXPECT_STREQ(reinterpret_cast<const char*>(base + exp->Name), "Mapvex.dll");
    EXPECT_GT(exp->NumberOfNames, 0u);
    auto names = reinterpret_cast<const DWORD*>(base + exp->AddressOfNames);
    bool found = false;
    for (DWORD i = 0; i < exp->NumberOfNames; ++i)
        if (strstr(reinterpret_cast<const char*>(base + names[i]), "AfxTrace"))
            found = true;
    EXPECT_TRUE(found);
    FreeLibrary(mod);
}

// 32-bit top-down DIB section: fill, draw a line and a polygon, read pixels back.
TEST(Gdi, DrawsIntoDibSection)
{
    BITMAPINFO bi = TopDownDib32(16, 16);
    void* bits = nullptr;
    HBITMAP bmp = CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    ASSERT_NE(bmp, nullptr);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, bmp);

    RECT all = {0, 0, 16, 16};
    HBRUSH white = CreateSolidBrush(RGB(255, 255, 255));
    FillRect(dc, &all, white);
    HPEN red = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
    HGDIOBJ oldPen = SelectObject(dc, red);
    MoveToEx(dc, 0, 2, nullptr);
    LineTo(dc, 16, 2);
    HBRUSH blue = CreateSolidBrush(RGB(0, 0, 255));
    HGDIOBJ oldBrush = SelectObject(dc, blue);
    SelectObject(dc, GetStockObject(NULL_PEN));
    POINT tri[3] = {{4, 6}, {12, 6}, {8, 14}};
    Polygon(dc, tri, 3);
    GdiFlush();

    auto px = [&](int x, int y) { return static_cast<const DWORD*>(bits)[y * 16 + x] & 0xFFFFFF; };
    EXPECT_EQ(px(0, 0), 0xFFFFFFu);
    EXPECT_EQ(px(5, 2), 0xFF0000u);   // BGRX in memory: red is the high byte
    EXPECT_EQ(px(8, 8), 0x0000FFu);
    EXPECT_EQ(px(1, 12), 0xFFFFFFu);

    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    SelectObject(dc, old);
    DeleteObject(blue);
    DeleteObject(red);
    DeleteObject(white);
    DeleteObject(bmp);
    DeleteDC(dc);
}
