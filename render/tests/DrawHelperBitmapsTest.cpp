// Bitmaps, icons, screenshots and OLE pictures of the drawing helper,
// checked pixel by pixel on small bitmaps.
#include <gtest/gtest.h>
#include "tests/TopDownDib.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "framework/CGdiObject.h"
#include "framework/CImageList.h"
#include "framework/COleVariant.h"
#include "framework/CWinApp.h"
#include "framework/CWnd.h"
#include "render/CFODrawHelper.h"
#include "render/tests/DibCanvas.h"

namespace {
const COLORREF kGreen = RGB(0, 255, 0);

// A top-down 32-bit DIB section from rows of colours.
HBITMAP MakeBitmap(int w, int h, const std::vector<COLORREF>& pixels)
{
    BITMAPINFO bi = TopDownDib32(w, h);
    void* bits = nullptr;
    HBITMAP b = ::CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    DWORD* p = static_cast<DWORD*>(bits);
    for (int i = 0; i < w * h; i++) {
        const COLORREF c = pixels[size_t(i) % pixels.size()];
        p[i] = (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
    }
    return b;
}

COLORREF PixelOf(HBITMAP b, int x, int y)
{
    HDC dc = ::CreateCompatibleDC(nullptr);
    HGDIOBJ old = ::SelectObject(dc, b);
    const COLORREF c = ::GetPixel(dc, x, y);
    ::SelectObject(dc, old);
    ::DeleteDC(dc);
    return c;
}

// 32-bit words of a bitmap, top row first.
std::vector<DWORD> WordsOf(HBITMAP b, int w, int h)
{
    std::vector<DWORD> out(size_t(w) * h);
    BITMAPINFO bi = TopDownDib32(w, h);
    HDC dc = ::CreateCompatibleDC(nullptr);
    ::GetDIBits(dc, b, 0, UINT(h), out.data(), &bi, DIB_RGB_COLORS);
    ::DeleteDC(dc);
    return out;
}

COLORREF Sys(int index) { return ::GetSysColor(index); }

LRESULT CALLBACK RedPainter(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp)
{
    if (msg == WM_PRINTCLIENT) {
        RECT r;
        ::GetClientRect(hwnd, &r);
        HBRUSH red = ::CreateSolidBrush(kRed);
        ::FillRect(HDC(wp), &r, red);
        ::DeleteObject(red);
        return 0;
    }
    return ::DefWindowProcA(hwnd, msg, wp, lp);
}

HWND MakeRedWindow(int w, int h)
{
    static ATOM atom = [] {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = RedPainter;
        wc.hInstance = ::GetModuleHandleA(nullptr);
        wc.lpszClassName = "MvxRedPainter";
        return ::RegisterClassA(&wc);
    }();
    (void)atom;
    return ::CreateWindowExA(0, "MvxRedPainter", "", WS_POPUP, 0, 0, w, h, nullptr, nullptr,
                             ::GetModuleHandleA(nullptr), nullptr);
}

// A packed DIB of a bottom-up 32-bit picture in one colour.
HGLOBAL SolidPackedDib(int w, int h, COLORREF c)
{
    HGLOBAL g = ::GlobalAlloc(GHND, 40 + size_t(w) * h * 4);
    BITMAPINFOHEADER* bi = static_cast<BITMAPINFOHEADER*>(::GlobalLock(g));
    bi->biSize = 40;
    bi->biWidth = w;
    bi->biHeight = h;
    bi->biPlanes = 1;
    bi->biBitCount = 32;
    DWORD* p = reinterpret_cast<DWORD*>(bi + 1);
    for (int i = 0; i < w * h; i++)
        p[i] = (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
    ::GlobalUnlock(g);
    return g;
}

// The bounding box of the pixels of colour c.
CRect BoxOf(const DibCanvas& canvas, int w, int h, COLORREF c)
{
    CRect box(w, h, 0, 0);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++)
            if (canvas.At(x, y) == c) {
                box.left = x < box.left ? x : box.left;
                box.top = y < box.top ? y : box.top;
                box.right = x + 1 > box.right ? x + 1 : box.right;
                box.bottom = y + 1 > box.bottom ? y + 1 : box.bottom;
            }
    return box;
}

COleVariant ByteArray(const std::vector<BYTE>& bytes)
{
    VARIANT v;
    ::VariantInit(&v);
    v.vt = VT_ARRAY | VT_UI1;
    v.parray = ::SafeArrayCreateVector(VT_UI1, 0, ULONG(bytes.size()));
    void* data = nullptr;
    ::SafeArrayAccessData(v.parray, &data);
    if (!bytes.empty())
        std::memcpy(data, bytes.data(), bytes.size());
    ::SafeArrayUnaccessData(v.parray);
    COleVariant out(v);
    ::VariantClear(&v);
    return out;
}
}

TEST(Screenshot, NeedsAWindow)
{
    CBitmap bitmap;
    bitmap.Attach(MakeBitmap(2, 2, {kRed}));
    ASSERT_EQ(AfxGetApp(), nullptr);
    EXPECT_FALSE(CFODrawHelper::DoGenScreenshot(bitmap));
    EXPECT_EQ(bitmap.m_hObject, nullptr);

    CWinApp app;
    EXPECT_FALSE(CFODrawHelper::DoGenScreenshot(bitmap));
    CWnd none;
    EXPECT_FALSE(CFODrawHelper::DoGenScreenshot(bitmap, &none));
    EXPECT_EQ(bitmap.m_hObject, nullptr);

    // The main window when none is given.
    CWnd main;
    main.Attach(MakeRedWindow(6, 4));
    app.m_pMainWnd = &main;
    ASSERT_TRUE(CFODrawHelper::DoGenScreenshot(bitmap));
    app.m_pMainWnd = nullptr;
    BITMAP bm = {};
    ::GetObjectA(bitmap.m_hObject, sizeof bm, &bm);
    EXPECT_EQ(bm.bmWidth, 6);
    EXPECT_EQ(bm.bmHeight, 4);
    EXPECT_EQ(bm.bmBitsPixel, 32);
    ::DestroyWindow(main.Detach());
}

TEST(Screenshot, CapturesTheWholeWindowOpaque)
{
    CWnd wnd;
    wnd.Attach(MakeRedWindow(20, 10));
    CBitmap bitmap;
    ASSERT_TRUE(CFODrawHelper::DoGenScreenshot(bitmap, &wnd));
    const std::vector<DWORD> words = WordsOf(HBITMAP(bitmap.m_hObject), 20, 10);
    for (size_t i = 0; i < words.size(); i++)
        ASSERT_EQ(words[i], 0xFFFF0000u) << "pixel " << i;
    ::DestroyWindow(wnd.Detach());
}

TEST(BitmapPrint, DrawsTheBitmapStretchedAtAnyDepth)
{
    HBITMAP b = MakeBitmap(2, 1, {kRed, kBlue});
    const struct {
        UINT depth;
        COLORREF left, right;
    } cases[] = {
        {32, kRed, kBlue}, {24, kRed, kBlue}, {8, kRed, kBlue}, {4, kRed, kBlue}, {1, kBlack, kBlack},
    };
    for (const auto& c : cases) {
        DibCanvas canvas(16, 16, kGreen);
        CFODrawHelper::FOBitmapPrint(canvas.dc(), b, c.depth, 2, 4, 8, 6);
        EXPECT_EQ(canvas.Count(c.left, RECT{2, 4, 6, 10}), 24) << c.depth;
        EXPECT_EQ(canvas.Count(c.right, RECT{6, 4, 10, 10}), 24) << c.depth;
        EXPECT_EQ(canvas.Count(kGreen), 256 - 48) << c.depth;
    }
    // A depth GDI cannot give draws nothing.
    DibCanvas canvas(16, 16, kGreen);
    CFODrawHelper::FOBitmapPrint(canvas.dc(), b, 3, 0, 0, 16, 16);
    CFODrawHelper::FOBitmapPrint(canvas.dc(), nullptr, 24, 0, 0, 16, 16);
    EXPECT_EQ(canvas.Count(kGreen), 256);
    ::DeleteObject(b);
}

TEST(ImageListBitmap, IconDrawnAtTheRequestedSize)
{
    CImageList list;
    ASSERT_TRUE(list.Create(16, 16, ILC_COLOR32 | ILC_MASK, 1, 1));
    HICON icon = CFODrawHelper::GenerateColorIcon(kBlue);
    ASSERT_EQ(list.Add(icon), 0);
    ::DestroyIcon(icon);

    DibCanvas canvas;
    CBitmap bitmap;
    EXPECT_TRUE(CFODrawHelper::GetBitmapFromImageList(canvas.dc(), CSize(8, 4), &list, 0, bitmap));
    BITMAP bm = {};
    ::GetObjectA(bitmap.m_hObject, sizeof bm, &bm);
    EXPECT_EQ(bm.bmWidth, 8);
    EXPECT_EQ(bm.bmHeight, 4);
    for (int y = 0; y < 4; y++)
        for (int x = 0; x < 8; x++)
            ASSERT_EQ(PixelOf(HBITMAP(bitmap.m_hObject), x, y), kBlue) << x << "," << y;
}

TEST(DitherBlt, EmbossesTheDarkPixels)
{
    // 6 x 6 white with a black 2 x 2 block at (2, 2).
    std::vector<COLORREF> px(36, kWhite);
    for (int y = 2; y < 4; y++)
        for (int x = 2; x < 4; x++)
            px[size_t(y) * 6 + x] = kBlack;
    HBITMAP b = MakeBitmap(6, 6, px);
    DibCanvas canvas(16, 16, kGreen);
    CFODrawHelper::DitherBlt(canvas.dc()->m_hDC, 4, 5, 6, 6, b, 0, 0, COLOR_BTNFACE);
    const struct {
        int x, y;
        COLORREF c;
    } expect[] = {
        {4, 5, Sys(COLOR_BTNFACE)}, {9, 10, Sys(COLOR_BTNFACE)},
        {6, 7, Sys(COLOR_BTNSHADOW)}, {7, 8, Sys(COLOR_BTNSHADOW)},
        {8, 9, Sys(COLOR_BTNHIGHLIGHT)}, {8, 8, Sys(COLOR_BTNHIGHLIGHT)},
        {3, 5, kGreen}, {4, 4, kGreen}, {10, 5, kGreen},
    };
    for (const auto& e : expect)
        EXPECT_EQ(canvas.At(e.x, e.y), e.c) << e.x << "," << e.y;
    EXPECT_EQ(PixelOf(b, 2, 2), kBlack);
    ::DeleteObject(b);
}

TEST(DitherBlt, SecondFormLeavesItsImageInTheBitmap)
{
    // Button face with a black 2 x 2 block at (1, 1) and a highlight pixel at (4, 4).
    std::vector<COLORREF> px(36, Sys(COLOR_BTNFACE));
    for (int y = 1; y < 3; y++)
        for (int x = 1; x < 3; x++)
            px[size_t(y) * 6 + x] = kBlack;
    px[4 * 6 + 4] = Sys(COLOR_BTNHIGHLIGHT);
    CBitmap bitmap;
    bitmap.Attach(MakeBitmap(6, 6, px));
    DibCanvas canvas(16, 16, kGreen);
    CFODrawHelper::DitherBlt2(canvas.dc(), 3, 3, 6, 6, bitmap, 0, 0, kBlue);
    const struct {
        int x, y;
        COLORREF c;
    } expect[] = {
        {1, 1, Sys(COLOR_BTNSHADOW)}, {2, 2, Sys(COLOR_BTNSHADOW)},
        {3, 3, Sys(COLOR_BTNHIGHLIGHT)}, {3, 2, Sys(COLOR_BTNHIGHLIGHT)},
        {0, 0, kBlue}, {4, 4, kBlue}, {5, 5, kBlue},
    };
    for (const auto& e : expect) {
        EXPECT_EQ(PixelOf(HBITMAP(bitmap.m_hObject), e.x, e.y), e.c) << e.x << "," << e.y;
        EXPECT_EQ(canvas.At(3 + e.x, 3 + e.y), e.c) << e.x << "," << e.y;
    }
    // The first copy shows only beyond the last one.
    EXPECT_EQ(canvas.At(9, 9), kBlue);
    EXPECT_EQ(canvas.At(2, 2), kGreen);
}

TEST(TransparentBitmaps, MaskAndTwoMaskDrawing)
{
    HBITMAP b = MakeBitmap(3, 2, {kRed, kBlue, kRed});
    HBITMAP mask = CFODrawHelper::CreateBitmapMask(b, 3, 2, kBlue);
    ASSERT_NE(mask, nullptr);
    BITMAP bm = {};
    ::GetObjectA(mask, sizeof bm, &bm);
    EXPECT_EQ(bm.bmBitsPixel, 1);
    EXPECT_EQ(PixelOf(mask, 0, 0), kBlack);
    EXPECT_EQ(PixelOf(mask, 1, 0), kWhite);
    EXPECT_EQ(PixelOf(mask, 1, 1), kWhite);
    EXPECT_EQ(PixelOf(b, 1, 0), kBlack) << "the key colour turns black in the source";
    EXPECT_EQ(PixelOf(b, 2, 0), kRed);
    ::DeleteObject(mask);
    EXPECT_EQ(CFODrawHelper::CreateBitmapMask(nullptr, 3, 2, kBlue), nullptr);
    ::DeleteObject(b);

    CBitmap bitmap;
    bitmap.Attach(MakeBitmap(3, 2, {kRed, kBlue, kRed}));
    DibCanvas canvas(8, 8, kGreen);
    CFODrawHelper::DrawTransparentBitmap(canvas.dc(), &bitmap, 2, 3, kBlue);
    for (int y = 0; y < 8; y++)
        for (int x = 0; x < 8; x++) {
            const bool inside = x >= 2 && x < 5 && y >= 3 && y < 5;
            const COLORREF want = inside && x != 3 ? kRed : kGreen;
            ASSERT_EQ(canvas.At(x, y), want) << x << "," << y;
        }
    EXPECT_EQ(PixelOf(HBITMAP(bitmap.m_hObject), 1, 0), kBlue) << "the bitmap is restored";
}

TEST(Icons, GreyscaleKeepsAlphaAndEmptyPixels)
{
    // White, clear black, red, opaque black.
    BITMAPINFO bi = TopDownDib32(4, 1);
    void* bits = nullptr;
    HBITMAP colour = ::CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    const DWORD in[4] = {0xFFFFFFFF, 0x00000000, 0xFFFF0000, 0xFF000000};
    std::memcpy(bits, in, sizeof in);
    HBITMAP mask = ::CreateBitmap(4, 1, 1, 1, nullptr);
    ICONINFO ii = {TRUE, 0, 0, mask, colour};
    HICON icon = ::CreateIconIndirect(&ii);
    ASSERT_NE(icon, nullptr);

    HICON grey = CFODrawHelper::CreateGrayscaleIcon(icon);
    ASSERT_NE(grey, nullptr);
    ICONINFO gi = {};
    ASSERT_TRUE(::GetIconInfo(grey, &gi));
    EXPECT_TRUE(gi.fIcon);
    const std::vector<DWORD> out = WordsOf(gi.hbmColor, 4, 1);
    EXPECT_EQ(out[0] & 0xFFFFFF, 0xFEFEFEu);
    EXPECT_EQ(out[1], 0u);
    EXPECT_EQ(out[2] & 0xFFFFFF, 0x555555u);
    EXPECT_EQ(out[3] & 0xFFFFFF, 0u);
    ::DeleteObject(gi.hbmColor);
    ::DeleteObject(gi.hbmMask);
    ::DestroyIcon(grey);
    ::DestroyIcon(icon);
    ::DeleteObject(colour);
    ::DeleteObject(mask);
    EXPECT_EQ(CFODrawHelper::CreateGrayscaleIcon(nullptr), nullptr);
}

TEST(Icons, ColourIconAndIconFiles)
{
    HICON icon = CFODrawHelper::GenerateColorIcon(RGB(10, 200, 30));
    ASSERT_NE(icon, nullptr);
    DibCanvas canvas(20, 20, kWhite);
    ::DrawIconEx(canvas.dc()->m_hDC, 2, 2, icon, 16, 16, 0, nullptr, DI_NORMAL);
    EXPECT_EQ(canvas.Count(RGB(10, 200, 30)), 256);
    EXPECT_EQ(canvas.Count(RGB(10, 200, 30), RECT{2, 2, 18, 18}), 256);
    ::DestroyIcon(icon);

    EXPECT_EQ(CFODrawHelper::LoadIconFromFile("", 0), nullptr);
    EXPECT_EQ(CFODrawHelper::LoadIconFromFile("no-such-file.ico", 0), nullptr);
    const char* text = "not-an-icon.txt";
    FILE* f = std::fopen(text, "wb");
    ASSERT_NE(f, nullptr);
    std::fputs("plain text", f);
    std::fclose(f);
    EXPECT_EQ(CFODrawHelper::LoadIconFromFile(text, 0), nullptr) << "no icons is no icon";
    std::remove(text);
}

TEST(Checkerboard, AlternatesButtonColours)
{
    HBITMAP b = CFODrawHelper::GenLBDIB();
    ASSERT_NE(b, nullptr);
    BITMAP bm = {};
    ::GetObjectA(b, sizeof bm, &bm);
    EXPECT_EQ(bm.bmWidth, 16);
    EXPECT_EQ(bm.bmHeight, 16);
    for (int y = 0; y < 16; y++)
        for (int x = 0; x < 16; x++)
            ASSERT_EQ(PixelOf(b, x, y), (x + y) % 2 ? Sys(COLOR_BTNHIGHLIGHT) : Sys(COLOR_BTNFACE)) << x << "," << y;
    ::DeleteObject(b);
}

TEST(SysColorBitmap, MissingResourceLeavesTheBitmapEmpty)
{
    CBitmap bitmap;
    EXPECT_FALSE(CFODrawHelper::LoadSysColorBitmap(bitmap, "NO_SUCH_BITMAP"));
    EXPECT_EQ(bitmap.m_hObject, nullptr);
}

TEST(OleBitmap, FindsTheBitmapInTheBytes)
{
    std::vector<BYTE> bytes = {'x', 'B', 'y', 'B', 'M', 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    const COleVariant v = ByteArray(bytes);
    HGLOBAL packed = CFODrawHelper::LoadOleBitmap(v, FALSE);
    ASSERT_NE(packed, nullptr);
    ASSERT_EQ(::GlobalSize(packed), 4u);  // 18 bytes from "BM" less the 14 of the file header
    EXPECT_EQ(std::memcmp(::GlobalLock(packed), "\x0D\x0E\x0F\x10", 4), 0);
    ::GlobalUnlock(packed);
    ::GlobalFree(packed);

    HGLOBAL file = CFODrawHelper::LoadOleBitmap(v, TRUE);
    ASSERT_NE(file, nullptr);
    ASSERT_EQ(::GlobalSize(file), 18u);
    EXPECT_EQ(std::memcmp(::GlobalLock(file), "BM\x01\x02", 4), 0);
    ::GlobalUnlock(file);
    ::GlobalFree(file);

    EXPECT_EQ(CFODrawHelper::LoadOleBitmap(ByteArray({'x', 'B', 'y', 'M'}), TRUE), nullptr);
    EXPECT_EQ(CFODrawHelper::LoadOleBitmap(ByteArray({}), TRUE), nullptr);
    EXPECT_EQ(CFODrawHelper::LoadOleBitmap(COleVariant(long(5)), TRUE), nullptr);
    EXPECT_EQ(CFODrawHelper::LoadOleBitmap(COleVariant("BMBMBMBMBMBMBMBM"), TRUE), nullptr);
    // "BM" with less than a file header after it holds no picture.
    EXPECT_EQ(CFODrawHelper::LoadOleBitmap(ByteArray({'B', 'M', 1, 2}), FALSE), nullptr);
}

TEST(OleBitmap, DrawModesPlaceThePicture)
{
    const struct {
        int pw, ph;
        RECT dest;
        int mode;
        UINT align;
        RECT drawn;
    } cases[] = {
        {20, 10, {0, 0, 10, 10}, 2, 0x4, {0, 2, 10, 7}},     // fitted: 10 x 5, 2 down (12/2 rounded down)
        {20, 10, {2, 2, 22, 22}, 2, 0x4, {2, 7, 22, 17}},
        {20, 10, {2, 2, 22, 22}, 2, 0x8, {2, 12, 22, 22}},
        {10, 20, {0, 0, 20, 20}, 2, 0x1, {5, 0, 15, 20}},
        {10, 20, {0, 0, 20, 20}, 2, 0x2, {10, 0, 20, 20}},
        {6, 4, {0, 0, 20, 20}, 1, 0, {0, 0, 20, 20}},        // stretched
        {6, 4, {2, 2, 22, 22}, 0, 0, {2, 2, 8, 6}},          // natural size at the top left
        {6, 4, {2, 2, 22, 22}, 0, 0x1 | 0x4, {9, 10, 15, 14}},
        {6, 4, {2, 2, 22, 22}, 0, 0x2 | 0x8, {16, 18, 22, 22}},
        {30, 30, {2, 2, 12, 12}, 0, 0, {2, 2, 12, 12}},      // cut to the rectangle
        {6, 4, {1, 1, 9, 9}, 7, 0, {1, 1, 9, 9}},            // other modes draw into the rectangle
    };
    for (const auto& c : cases) {
        HGLOBAL dib = SolidPackedDib(c.pw, c.ph, kRed);
        DibCanvas canvas(24, 24, kWhite);
        RECT dest = c.dest;
        CFODrawHelper::DrawOleBitmap(canvas.dc(), dib, &dest, c.mode, c.align);
        const CRect drawn(c.drawn);
        EXPECT_EQ(BoxOf(canvas, 24, 24, kRed), drawn) << c.pw << "x" << c.ph << " mode " << c.mode << " align " << c.align;
        EXPECT_EQ(canvas.Count(kRed), drawn.Width() * drawn.Height());
        ::GlobalFree(dib);
    }
}

TEST(OleBitmap, SourceRectangleAndDamagedPictures)
{
    // Bottom-up 2 x 2: the first stored row (the bottom one) red, the top blue.
    HGLOBAL dib = SolidPackedDib(2, 2, kBlue);
    BITMAPINFOHEADER* bi = static_cast<BITMAPINFOHEADER*>(::GlobalLock(dib));
    DWORD* p = reinterpret_cast<DWORD*>(bi + 1);
    p[0] = p[1] = 0xFF0000;
    ::GlobalUnlock(dib);
    DibCanvas canvas(8, 8, kWhite);
    RECT dest = {0, 0, 8, 8};
    RECT top = {0, 1, 2, 2};
    CFODrawHelper::DrawOleBitmap(canvas.dc(), dib, &dest, 1, 0, &top);
    EXPECT_EQ(canvas.Count(kBlue), 64);

    // A header that claims more pixels than the block holds draws nothing.
    bi = static_cast<BITMAPINFOHEADER*>(::GlobalLock(dib));
    bi->biHeight = 4000;
    ::GlobalUnlock(dib);
    canvas.Fill(kWhite);
    CFODrawHelper::DrawOleBitmap(canvas.dc(), dib, &dest, 1, 0);
    bi = static_cast<BITMAPINFOHEADER*>(::GlobalLock(dib));
    bi->biHeight = 2;
    bi->biSize = 108;
    ::GlobalUnlock(dib);
    CFODrawHelper::DrawOleBitmap(canvas.dc(), dib, &dest, 1, 0);
    EXPECT_EQ(canvas.Count(kWhite), 64);
    ::GlobalFree(dib);

    HGLOBAL tiny = ::GlobalAlloc(GHND, 8);
    CFODrawHelper::DrawOleBitmap(canvas.dc(), tiny, &dest, 1, 0);
    EXPECT_EQ(canvas.Count(kWhite), 64);
    ::GlobalFree(tiny);
}

TEST(SysColorBitmap, TableColoursBecomeButtonColours)
{
    // A 16-colour bitmap of the system's own resources, with greys in its table.
    HMODULE user32 = ::GetModuleHandleA("user32.dll");
    const char* name = MAKEINTRESOURCEA(32754);
    HRSRC res = ::FindResourceA(user32, name, MAKEINTRESOURCEA(2));
    if (!res)
        GTEST_SKIP() << "no 16-colour bitmap resource to read";
    const BITMAPINFOHEADER* h = static_cast<const BITMAPINFOHEADER*>(::LockResource(::LoadResource(user32, res)));
    ASSERT_EQ(h->biBitCount, 4);
    const int w = h->biWidth, ht = h->biHeight;
    DibCanvas original(w, ht);
    ::StretchDIBits(original.dc()->m_hDC, 0, 0, w, ht, 0, 0, w, ht, reinterpret_cast<const BYTE*>(h) + 40 + 64,
                    reinterpret_cast<const BITMAPINFO*>(h), DIB_RGB_COLORS, SRCCOPY);

    HINSTANCE previous = AfxGetResourceHandle();
    AfxSetResourceHandle(user32);
    CBitmap bitmap;
    const BOOL ok = CFODrawHelper::LoadSysColorBitmap(bitmap, name);
    AfxSetResourceHandle(previous);
    ASSERT_TRUE(ok);
    BITMAP bm = {};
    ::GetObjectA(bitmap.m_hObject, sizeof bm, &bm);
    ASSERT_EQ(bm.bmWidth, w);
    ASSERT_EQ(bm.bmHeight, ht);

    const struct {
        COLORREF from;
        int to;
    } map[] = {{kBlack, COLOR_BTNTEXT}, {RGB(128, 128, 128), COLOR_BTNSHADOW},
               {RGB(192, 192, 192), COLOR_BTNFACE}, {kWhite, COLOR_BTNHIGHLIGHT}};
    int mapped = 0;
    for (int y = 0; y < ht; y++)
        for (int x = 0; x < w; x++) {
            COLORREF want = original.At(x, y);
            for (const auto& m : map)
                if (want == m.from) {
                    want = Sys(m.to);
                    mapped += m.from == RGB(128, 128, 128) || m.from == RGB(192, 192, 192);
                    break;
                }
            ASSERT_EQ(PixelOf(HBITMAP(bitmap.m_hObject), x, y), want) << x << "," << y;
        }
    EXPECT_GT(mapped, 0);
}

namespace {

// A one-image 16 x 16 icon file of 32-bit pixels, all of one colour.
std::vector<BYTE> SolidIconFile(COLORREF c)
{
    std::vector<BYTE> f;
    auto put = [&](const void* p, size_t n) { f.insert(f.end(), (const BYTE*)p, (const BYTE*)p + n); };
    const WORD dir[3] = {0, 1, 1};
    put(dir, sizeof dir);
    const DWORD image = 40 + 16 * 16 * 4 + 16 * 4, offset = 22;
    const BYTE entry[8] = {16, 16, 0, 0, 1, 0, 32, 0};
    put(entry, sizeof entry);
    put(&image, 4);
    put(&offset, 4);
    BITMAPINFOHEADER h = {};
    h.biSize = sizeof h;
    h.biWidth = 16;
    h.biHeight = 32;
    h.biPlanes = 1;
    h.biBitCount = 32;
    put(&h, sizeof h);
    const DWORD pixel = 0xFF000000u | (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
    for (int i = 0; i < 16 * 16; i++)
        put(&pixel, 4);
    f.insert(f.end(), 16 * 4, 0);
    return f;
}

void Poke(std::vector<BYTE>& f, size_t at, DWORD v) { std::memcpy(f.data() + at, &v, 4); }

} // namespace

// Icon files go to the platform's reader only when their directory and
// image headers are consistent: a damaged one is no icon, never a crash.
TEST(Icons, DamagedIconFilesAreNoIcon)
{
    const char* path = "icon-from-file.ico";
    struct Case { const char* name; size_t at; DWORD value; };
    const Case cases[] = {
        {"sound", 0, 0},
        {"image bytes past the end", 14, 0x7FFFFFF0},
        {"image offset past the end", 18, 5000},
        {"rows the image does not hold", 22 + 8, 2000},
        {"header longer than the image", 22, 0x10000},
        {"no images", 4, 0},
    };
    for (const Case& c : cases)
    {
        std::vector<BYTE> f = SolidIconFile(RGB(200, 10, 40));
        if (c.at)
        {
            if (c.at == 4)
                f[4] = f[5] = 0;
            else
                Poke(f, c.at, c.value);
        }
        FILE* out = std::fopen(path, "wb");
        ASSERT_NE(out, nullptr);
        std::fwrite(f.data(), 1, f.size(), out);
        std::fclose(out);
        HICON icon = CFODrawHelper::LoadIconFromFile(path, 0);
        if (c.at == 0)
        {
            ASSERT_NE(icon, nullptr);
            DibCanvas canvas(20, 20, kWhite);
            ::DrawIconEx(canvas.dc()->m_hDC, 2, 2, icon, 16, 16, 0, nullptr, DI_NORMAL);
            EXPECT_EQ(canvas.Count(RGB(200, 10, 40), RECT{2, 2, 18, 18}), 256);
        }
        else
            EXPECT_EQ(icon, nullptr) << c.name;
        if (icon)
            ::DestroyIcon(icon);
    }
    std::remove(path);
}
