// Image strips: cells, loading and recolouring, building from bitmaps,
// icons and image lists, and the drawing looks, checked by pixels.
#include <gtest/gtest.h>

#include "framework/CImageList.h"
#include "render/CFODrawHelper.h"
#include "render/CFOPImageTransDrawHelper.h"
#include "render/CFOPVisualProxy.h"
#include "render/FOGlobalData.h"
#include "render/tests/DibCanvas.h"
#include "render/tests/FillTestSupport.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

const COLORREF kGreen = RGB(0, 255, 0);
const COLORREF kMagenta = RGB(255, 0, 255);
const COLORREF kNone = COLORREF(-1);
const UINT kFillWithLightGray = 28079;  // the module's own 24-bit bitmaps
const UINT kFillWithBlackAndGray = 28083;
const UINT kFillWithBlackAndWhite = 28002;

DWORD Argb(COLORREF c, BYTE a = 255)
{
    return (DWORD(a) << 24) | (DWORD(GetRValue(c)) << 16) | (DWORD(GetGValue(c)) << 8) | GetBValue(c);
}
COLORREF Rgb(DWORD p) { return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF); }
BYTE Alpha(DWORD p) { return BYTE(p >> 24); }

COLORREF Gray(COLORREF c)
{
    double h, s, l;
    FO_GLOBAL::ConvertFromRGBtoHSL(c, &h, &s, &l);
    return FO_GLOBAL::ConvertFromHLStoRGB1(h, l, 0);
}

// A top-down section of 24 or 32 bits; pixel(x, y) gives 0xAARRGGBB.
template<class Fn>
HBITMAP Section(int w, int h, int bpp, Fn pixel)
{
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = w;
    bi.bmiHeader.biHeight = -h;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = WORD(bpp);
    void* bits = nullptr;
    HBITMAP hbmp = ::CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    const int stride = ((w * bpp / 8) + 3) & ~3;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const DWORD p = pixel(x, y);
            BYTE* at = static_cast<BYTE*>(bits) + y * stride + x * (bpp / 8);
            at[0] = BYTE(p);
            at[1] = BYTE(p >> 8);
            at[2] = BYTE(p >> 16);
            if (bpp == 32)
                at[3] = BYTE(p >> 24);
        }
    return hbmp;
}

// Every pixel of a bitmap (selected into no DC), top row first.
std::vector<DWORD> Pixels(HBITMAP hbmp, int* pw = nullptr, int* ph = nullptr)
{
    BITMAP bm = {};
    ::GetObjectA(hbmp, sizeof bm, &bm);
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = bm.bmWidth;
    bi.bmiHeader.biHeight = -bm.bmHeight;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    std::vector<DWORD> px(size_t(bm.bmWidth) * bm.bmHeight);
    HDC screen = ::GetDC(nullptr);
    ::GetDIBits(screen, hbmp, 0, bm.bmHeight, px.data(), &bi, DIB_RGB_COLORS);
    ::ReleaseDC(nullptr, screen);
    if (pw)
        *pw = bm.bmWidth;
    if (ph)
        *ph = bm.bmHeight;
    return px;
}

COLORREF PixelAt(HBITMAP hbmp, int x, int y)
{
    int w = 0;
    const std::vector<DWORD> px = Pixels(hbmp, &w);
    return Rgb(px[size_t(y) * w + x]);
}

// A BMP file of 4, 24 or 32 bits; palette entries for 4 bits, pixel(x, y)
// gives 0xAARRGGBB or, for 4 bits, the palette index.
template<class Fn>
void WriteBmp(const std::string& path, int w, int h, int bpp, Fn pixel, std::vector<COLORREF> palette = {})
{
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    const int stride = ((w * bpp + 31) / 32) * 4;
    const int colours = bpp == 4 ? 16 : 0;
    BITMAPFILEHEADER fh = {};
    BITMAPINFOHEADER ih = {};
    fh.bfType = 0x4D42;
    fh.bfOffBits = DWORD(sizeof fh + sizeof ih + 4 * colours);
    fh.bfSize = fh.bfOffBits + DWORD(stride * h);
    ih.biSize = sizeof ih;
    ih.biWidth = w;
    ih.biHeight = h;
    ih.biPlanes = 1;
    ih.biBitCount = WORD(bpp);
    ih.biClrUsed = DWORD(colours);
    std::fwrite(&fh, sizeof fh, 1, f);
    std::fwrite(&ih, sizeof ih, 1, f);
    for (int i = 0; i < colours; ++i) {
        const COLORREF c = i < int(palette.size()) ? palette[i] : 0;
        const BYTE quad[4] = {GetBValue(c), GetGValue(c), GetRValue(c), 0};
        std::fwrite(quad, 4, 1, f);
    }
    std::vector<BYTE> row(stride);
    for (int y = h - 1; y >= 0; --y) {
        std::fill(row.begin(), row.end(), 0);
        for (int x = 0; x < w; ++x) {
            const DWORD p = pixel(x, y);
            if (bpp == 4) {
                row[x / 2] |= BYTE(x % 2 ? p & 0x0F : (p & 0x0F) << 4);
            } else {
                BYTE* at = &row[x * (bpp / 8)];
                at[0] = BYTE(p);
                at[1] = BYTE(p >> 8);
                at[2] = BYTE(p >> 16);
                if (bpp == 32)
                    at[3] = BYTE(p >> 24);
            }
        }
        std::fwrite(row.data(), stride, 1, f);
    }
    std::fclose(f);
}

// The protected state and helpers the checks read.
class Strip : public CFOPImageTransDrawHelper
{
public:
    using CFOPImageTransDrawHelper::m_bFromFile;
    using CFOPImageTransDrawHelper::m_bUseLight;
    using CFOPImageTransDrawHelper::m_hbmLight;
    using CFOPImageTransDrawHelper::m_lstResIds;
    using CFOPImageTransDrawHelper::m_mapFirstImage;
    using CFOPImageTransDrawHelper::m_nImageBitCount;
    using CFOPImageTransDrawHelper::m_pfAlphaBlend;
    using CFOPImageTransDrawHelper::PrepareAlpha;
};

// The library colours, flags and switches that the tests turn.
class Globals
{
public:
    Globals()
        : m_bpp(gfxData.m_nBitsPerPixel), m_face(gfxData.m_clrBtnFace), m_shadow(gfxData.m_clrBtnShadow),
          m_hilite(gfxData.m_clrBtnHilite), m_text(gfxData.m_clrBtnText), m_reverse(gfxData.m_bReverseAxisDraw),
          m_rtl(CFOPImageTransDrawHelper::IsRTL())
    {
    }
    ~Globals()
    {
        gfxData.m_nBitsPerPixel = m_bpp;
        gfxData.m_clrBtnFace = m_face;
        gfxData.m_clrBtnShadow = m_shadow;
        gfxData.m_clrBtnHilite = m_hilite;
        gfxData.m_clrBtnText = m_text;
        gfxData.m_bReverseAxisDraw = m_reverse;
        CFOPImageTransDrawHelper::EnableRTL(m_rtl);
    }

private:
    int m_bpp;
    COLORREF m_face, m_shadow, m_hilite, m_text;
    BOOL m_reverse, m_rtl;
};

class ImageStrip : public ::testing::Test
{
protected:
    void SetUp() override
    {
        VxDraw();
        gfxData.InitBitmap();
        gfxData.m_nBitsPerPixel = 32;
        face = gfxData.m_clrBtnFace;
        m_mapvex = ::GetModuleHandleA("Mapvex.dll");
        char tmp[MAX_PATH];
        ::GetTempPathA(MAX_PATH, tmp);
        m_folder = std::string(tmp) + "mvx_strips_" + std::to_string(::GetCurrentProcessId()) + "\\";
        ::CreateDirectoryA(m_folder.c_str(), nullptr);
    }
    void TearDown() override
    {
        for (const std::string& f : m_files)
            ::DeleteFileA(f.c_str());
        ::RemoveDirectoryA(m_folder.c_str());
    }
    std::string TempFile(const char* name)
    {
        m_files.push_back(m_folder + name);
        return m_files.back();
    }

    // Two 16 x 15 cells of the button face with a 4 x 4 square at (4, 4):
    // black in the first, red in the second.
    HBITMAP SquareCells(int bpp = 24, COLORREF background = kNone)
    {
        const COLORREF bg = background == kNone ? face : background;
        return Section(32, 15, bpp, [bg](int x, int y) {
            const int cx = x % 16;
            if (cx >= 4 && cx < 8 && y >= 4 && y < 8)
                return Argb(x < 16 ? kBlack : kRed);
            return Argb(bg);
        });
    }
    void AddCells(Strip& s, HBITMAP hbmp, BOOL bTakeDepth = FALSE)
    {
        ASSERT_NE(hbmp, nullptr);
        ASSERT_GE(s.AddImage(hbmp, bTakeDepth), 0);
        ::DeleteObject(hbmp);
    }
    // One pass around one draw of cell index at (x, y).
    BOOL DrawCell(Strip& s, DibCanvas& c, int x, int y, int index, BOOL dither, BOOL disabled, BOOL indeterminate,
                  BOOL shadow, CSize size = CSize(0, 0), COLORREF tint = kNone)
    {
        tagImageDraw ds;
        if (!s.PrepareDraw(ds, size))
            return FALSE;
        const BOOL bDone = s.DoDraw(c.dc(), x, y, index, tint, dither, disabled, indeterminate, shadow);
        s.EndDraw(ds);
        return bDone;
    }
    static bool InSquare(int x, int y, int x0, int y0, int side = 4)
    {
        return x >= x0 && x < x0 + side && y >= y0 && y < y0 + side;
    }

    Globals globals;
    COLORREF face = 0;
    HMODULE m_mapvex = nullptr;
    std::string m_folder;
    std::vector<std::string> m_files;
};

} // namespace

TEST_F(ImageStrip, CellCountFollowsStripWidthAndCellSize)
{
    Strip s;
    auto add = [&s](int w) {
        HBITMAP b = Section(w, 15, 24, [](int, int) { return 0u; });
        const int last = s.AddImage(b);
        ::DeleteObject(b);
        return last;
    };
    EXPECT_FALSE(s.IsValidate());
    EXPECT_EQ(s.GetImageCount(), 0);
    EXPECT_EQ(s.GetImageSize(), CSize(16, 15));
    EXPECT_EQ(add(160), 9);
    EXPECT_TRUE(s.IsValidate());
    EXPECT_EQ(s.GetImageCount(), 10);
    // Appending keeps the cells before it.
    EXPECT_EQ(add(32), 11);
    int w = 0, h = 0;
    Pixels(s.GetBitmap(), &w, &h);
    EXPECT_EQ(w, 192);
    EXPECT_EQ(h, 15);
    s.SetImageSize(CSize(20, 15));
    EXPECT_EQ(s.GetImageCount(), 9);
    s.SetImageSize(CSize(0, 15));
    EXPECT_EQ(s.GetImageCount(), 0);
    s.SetImageSize(CSize(16, 15));
    s.Empty();
    EXPECT_FALSE(s.IsValidate());
    EXPECT_EQ(s.GetImageCount(), 0);
    EXPECT_EQ(s.AddImage(nullptr), -1);
}

TEST_F(ImageStrip, ResourceStripsTakeTheLibraryButtonColours)
{
    ASSERT_NE(m_mapvex, nullptr);
    gfxData.m_clrBtnFace = RGB(1, 2, 3);
    gfxData.m_clrBtnShadow = RGB(4, 5, 6);
    gfxData.m_clrBtnText = RGB(7, 8, 9);
    gfxData.m_clrBtnHilite = RGB(10, 11, 12);
    auto raw = [this](UINT id) {
        HBITMAP b = static_cast<HBITMAP>(::LoadImageA(m_mapvex, MAKEINTRESOURCEA(id), IMAGE_BITMAP, 0, 0,
                                                      LR_CREATEDIBSECTION));
        std::vector<DWORD> px = Pixels(b);
        ::DeleteObject(b);
        return px;
    };
    auto mapped = [](DWORD p) {
        switch (Rgb(p)) {
        case RGB(0, 0, 0): return RGB(7, 8, 9);
        case RGB(128, 128, 128): return RGB(4, 5, 6);
        case RGB(192, 192, 192): return RGB(1, 2, 3);
        case RGB(255, 255, 255): return RGB(10, 11, 12);
        default: return Rgb(p);
        }
    };

    Strip s;
    ASSERT_TRUE(s.Load(kFillWithLightGray, nullptr, FALSE));  // found in the library's own module
    EXPECT_EQ(s.GetImageCount(), 1);
    ASSERT_TRUE(s.Load(kFillWithBlackAndGray, m_mapvex, TRUE));
    EXPECT_EQ(s.GetImageCount(), 2);
    int found = 0;
    s.m_mapFirstImage.Lookup(kFillWithBlackAndGray, found);
    EXPECT_EQ(found, 1);

    const std::vector<DWORD> a = raw(kFillWithLightGray), b = raw(kFillWithBlackAndGray);
    int w = 0;
    const std::vector<DWORD> strip = Pixels(s.GetBitmap(), &w);
    ASSERT_EQ(w, 32);
    int lightGray = 0, blackOrGray = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            lightGray += Rgb(a[y * 16 + x]) == RGB(192, 192, 192);
            blackOrGray += Rgb(b[y * 16 + x]) == 0 || Rgb(b[y * 16 + x]) == RGB(128, 128, 128);
            ASSERT_EQ(Rgb(strip[y * 32 + x]), mapped(a[y * 16 + x])) << x << "," << y;
            ASSERT_EQ(Rgb(strip[y * 32 + 16 + x]), mapped(b[y * 16 + x])) << x << "," << y;
        }
    EXPECT_GT(lightGray, 0);
    EXPECT_GT(blackOrGray, 0);

    // An id already loaded adds nothing; a missing one fails and keeps the strip.
    EXPECT_TRUE(s.Load(kFillWithLightGray, m_mapvex, TRUE));
    EXPECT_EQ(s.GetImageCount(), 2);
    EXPECT_EQ(s.m_lstResIds.GetCount(), 2);
    EXPECT_FALSE(s.Load(4242, m_mapvex, TRUE));
    EXPECT_FALSE(s.Load(4242, m_mapvex, FALSE));
    EXPECT_EQ(s.GetImageCount(), 2);

    // A colour change rebuilds the strip from its resources.
    gfxData.m_clrBtnFace = RGB(20, 30, 40);
    s.UpdateSysColor();
    EXPECT_EQ(s.GetImageCount(), 2);
    const std::vector<DWORD> again = Pixels(s.GetBitmap());
    for (int i = 0; i < 16 * 16; ++i) {
        if (Rgb(a[i]) == RGB(192, 192, 192)) {
            ASSERT_EQ(Rgb(again[(i / 16) * 32 + i % 16]), RGB(20, 30, 40));
        }
    }

    // Without add the strip is replaced, and still rebuilt on a colour change.
    ASSERT_TRUE(s.Load(kFillWithBlackAndWhite, m_mapvex, FALSE));
    EXPECT_EQ(s.GetImageCount(), 1);
    EXPECT_EQ(s.m_lstResIds.GetCount(), 1);
    gfxData.m_clrBtnText = RGB(50, 60, 70);
    s.UpdateSysColor();
    EXPECT_EQ(s.GetImageCount(), 1);
    const std::vector<DWORD> c = raw(kFillWithBlackAndWhite), cs = Pixels(s.GetBitmap());
    for (size_t i = 0; i < c.size(); ++i) {
        if (Rgb(c[i]) == 0) {
            ASSERT_EQ(Rgb(cs[i]), RGB(50, 60, 70));
        }
    }
}

TEST_F(ImageStrip, PrepareAlphaPremultipliesOnlyThirtyTwoBitBitmaps)
{
    const DWORD in[4] = {Argb(RGB(255, 0, 0), 128), Argb(RGB(10, 20, 30), 255), Argb(RGB(200, 100, 50), 0),
                         Argb(RGB(255, 255, 255), 51)};
    HBITMAP b32 = Section(4, 1, 32, [&](int x, int) { return in[x]; });
    EXPECT_TRUE(Strip::PrepareAlpha(b32));
    const std::vector<DWORD> out = Pixels(b32);
    EXPECT_EQ(out[0], Argb(RGB(128, 0, 0), 128));
    EXPECT_EQ(out[1], in[1]);
    EXPECT_EQ(out[2], 0u);
    EXPECT_EQ(out[3], Argb(RGB(51, 51, 51), 51));
    ::DeleteObject(b32);

    HBITMAP b24 = Section(4, 1, 24, [&](int x, int) { return in[x]; });
    EXPECT_FALSE(Strip::PrepareAlpha(b24));
    EXPECT_EQ(Rgb(Pixels(b24)[0]), RGB(255, 0, 0));
    ::DeleteObject(b24);
}

TEST_F(ImageStrip, IconsAndImageListsBecomeCells)
{
    // 16 x 15, red on the left half, transparent on the right half.
    auto makeIcon = [](bool alpha) {
        HBITMAP colour = Section(16, 15, alpha ? 32 : 24, [](int x, int) { return x < 8 ? Argb(kRed, 255) : 0u; });
        WORD rows[15];
        for (WORD& r : rows)
            r = alpha ? 0 : 0xFF00;  // bytes 00 FF: the right half transparent
        HBITMAP mask = ::CreateBitmap(16, 15, 1, 1, rows);
        ICONINFO ii = {TRUE, 0, 0, mask, colour};
        HICON icon = ::CreateIconIndirect(&ii);
        ::DeleteObject(colour);
        ::DeleteObject(mask);
        return icon;
    };

    Strip s;
    HICON icon = makeIcon(false);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(s.AddIcon(icon), 0);
    EXPECT_EQ(s.AddIcon(icon), 1);
    EXPECT_EQ(s.AddIcon(nullptr), -1);
    EXPECT_EQ(s.GetImageCount(), 2);
    EXPECT_EQ(PixelAt(s.GetBitmap(), 2, 3), kRed);
    EXPECT_EQ(PixelAt(s.GetBitmap(), 12, 3), face);  // transparent pixels on the button face
    EXPECT_EQ(PixelAt(s.GetBitmap(), 18, 3), kRed);

    CImageList list;
    ASSERT_TRUE(list.Create(16, 15, ILC_COLOR24 | ILC_MASK, 0, 2));
    list.Add(icon);
    list.Add(icon);
    list.Add(icon);
    Strip fromList;
    fromList.SetImageSize(CSize(8, 8));
    ASSERT_TRUE(fromList.AddImageList(list));
    EXPECT_EQ(fromList.GetImageSize(), CSize(16, 15));
    EXPECT_EQ(fromList.GetImageCount(), 3);
    EXPECT_EQ(PixelAt(fromList.GetBitmap(), 32 + 2, 3), kRed);
    EXPECT_EQ(PixelAt(fromList.GetBitmap(), 32 + 12, 3), face);
    // An empty list fails and keeps the strip.
    CImageList empty;
    ASSERT_TRUE(empty.Create(16, 15, ILC_COLOR24 | ILC_MASK, 0, 2));
    EXPECT_FALSE(fromList.AddImageList(empty));
    EXPECT_EQ(fromList.GetImageCount(), 3);
    ::DestroyIcon(icon);

    // With alpha the cell keeps the icon's alpha, premultiplied.
    Strip alpha;
    HICON alphaIcon = makeIcon(true);
    EXPECT_EQ(alpha.AddIcon(alphaIcon, TRUE), 0);
    ::DestroyIcon(alphaIcon);
    EXPECT_EQ(alpha.m_nImageBitCount, 32);
    const std::vector<DWORD> px = Pixels(alpha.GetBitmap());
    EXPECT_EQ(px[3 * 16 + 2], Argb(kRed, 255));
    EXPECT_EQ(Alpha(px[3 * 16 + 12]), 0);
}

TEST_F(ImageStrip, CellsOfFileStripsAreReplacedAndRemoved)
{
    const std::string path = TempFile("three.bmp");
    const COLORREF cells[3] = {kRed, kGreen, kBlue};
    WriteBmp(path, 48, 15, 24, [&](int x, int) { return Argb(cells[x / 16]); });
    HBITMAP white = Section(16, 15, 24, [](int, int) { return Argb(kWhite); });

    // Strips not loaded from a file refuse.
    Strip built;
    AddCells(built, SquareCells());
    EXPECT_FALSE(built.UpdateImage(0, white));
    EXPECT_FALSE(built.DeleteImage(0));
    Strip resource;
    ASSERT_TRUE(resource.Load(kFillWithLightGray, m_mapvex));
    EXPECT_FALSE(resource.DeleteImage(0));

    Strip s;
    ASSERT_TRUE(s.Load(path.c_str()));
    EXPECT_TRUE(s.m_bFromFile);
    ASSERT_EQ(s.GetImageCount(), 3);
    EXPECT_FALSE(s.UpdateImage(3, white));
    EXPECT_FALSE(s.UpdateImage(0, nullptr));
    EXPECT_TRUE(s.UpdateImage(1, white));
    EXPECT_EQ(PixelAt(s.GetBitmap(), 20, 5), kWhite);
    EXPECT_EQ(PixelAt(s.GetBitmap(), 10, 5), kRed);

    EXPECT_FALSE(s.DeleteImage(3));
    EXPECT_FALSE(s.DeleteImage(-1));
    EXPECT_TRUE(s.DeleteImage(0));
    ASSERT_EQ(s.GetImageCount(), 2);
    EXPECT_EQ(PixelAt(s.GetBitmap(), 5, 5), kWhite);
    EXPECT_EQ(PixelAt(s.GetBitmap(), 21, 5), kBlue);
    EXPECT_TRUE(s.DeleteImage(1));
    EXPECT_TRUE(s.DeleteImage(0));
    EXPECT_EQ(s.GetImageCount(), 0);
    EXPECT_FALSE(s.IsValidate());
    ::DeleteObject(white);
}

TEST_F(ImageStrip, ExtractedIconMasksTheTransparentColour)
{
    Strip s;
    AddCells(s, SquareCells(24, kMagenta));
    s.SetTransparentColor(kMagenta);
    EXPECT_EQ(s.ExtractIcon(2), nullptr);
    EXPECT_EQ(s.ExtractIcon(-1), nullptr);
    HICON icon = s.ExtractIcon(1);
    ASSERT_NE(icon, nullptr);
    ICONINFO ii = {};
    ASSERT_TRUE(::GetIconInfo(icon, &ii));
    BITMAP bm = {};
    ::GetObjectA(ii.hbmColor, sizeof bm, &bm);
    EXPECT_EQ(bm.bmWidth, 16);
    EXPECT_EQ(bm.bmHeight, 15);
    ::DeleteObject(ii.hbmColor);
    ::DeleteObject(ii.hbmMask);

    DibCanvas canvas(16, 15, kBlue);
    ::DrawIconEx(canvas.dc()->m_hDC, 0, 0, icon, 16, 15, 0, nullptr, DI_NORMAL);
    ::DestroyIcon(icon);
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 16; ++x)
            ASSERT_EQ(canvas.At(x, y), InSquare(x, y, 4, 4) ? kRed : kBlue) << x << "," << y;
}

TEST_F(ImageStrip, PassesNeedAStripAndAValidCell)
{
    Strip s;
    tagImageDraw ds;
    EXPECT_FALSE(s.PrepareDraw(ds));
    s.EndDraw(ds);
    DibCanvas canvas(32, 32);
    AddCells(s, SquareCells());
    EXPECT_FALSE(s.DoDraw(canvas.dc(), 0, 0, 0));  // no pass open
    ASSERT_TRUE(s.PrepareDraw(ds));
    EXPECT_EQ(s.GetImageSize(TRUE), CSize(16, 15));
    EXPECT_FALSE(s.DoDraw(canvas.dc(), 0, 0, -1));
    EXPECT_FALSE(s.DoDraw(canvas.dc(), 0, 0, 2));
    EXPECT_TRUE(s.DoDraw(canvas.dc(), 0, 0, 1));
    s.EndDraw(ds);
    EXPECT_EQ(s.GetImageSize(TRUE), CSize(0, 0));
    EXPECT_EQ(canvas.At(5, 5), kRed);
    EXPECT_EQ(canvas.At(0, 0), face);
}

TEST_F(ImageStrip, PlainTransparentAndStretchedDraws)
{
    Strip s;
    AddCells(s, SquareCells());

    // Plain: the whole cell is copied.
    DibCanvas plain(32, 32, kBlue);
    ASSERT_TRUE(DrawCell(s, plain, 3, 2, 1, FALSE, FALSE, FALSE, FALSE));
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const bool inCell = x >= 3 && x < 19 && y >= 2 && y < 17;
            ASSERT_EQ(plain.At(x, y), !inCell ? kBlue : InSquare(x, y, 7, 6) ? kRed : face) << x << "," << y;
        }

    // Stretched: twice the size, the button face standing for transparent,
    // the tint ANDed into the image.
    DibCanvas stretched(40, 40, kBlue);
    ASSERT_TRUE(DrawCell(s, stretched, 1, 1, 1, FALSE, FALSE, FALSE, FALSE, CSize(32, 30)));
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            ASSERT_EQ(stretched.At(x, y), InSquare(x, y, 9, 9, 8) ? kRed : kBlue) << x << "," << y;
    DibCanvas tinted(40, 40, kBlue);
    ASSERT_TRUE(DrawCell(s, tinted, 1, 1, 1, FALSE, FALSE, FALSE, FALSE, CSize(32, 30), RGB(128, 255, 255)));
    EXPECT_EQ(tinted.At(12, 12), RGB(128, 0, 0));

    // A transparent colour keeps the destination under it.
    Strip keyed;
    AddCells(keyed, Section(16, 15, 24, [](int x, int y) {
        return Argb(InSquare(x, y, 4, 4) ? kWhite : kMagenta);
    }));
    EXPECT_EQ(keyed.SetTransparentColor(kMagenta), kNone);
    DibCanvas transparent(24, 24, kBlue);
    ASSERT_TRUE(DrawCell(keyed, transparent, 2, 3, 0, FALSE, FALSE, FALSE, FALSE, CSize(0, 0), kGreen));
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x)
            ASSERT_EQ(transparent.At(x, y), InSquare(x, y, 6, 7) ? kGreen : kBlue) << x << "," << y;
}

TEST_F(ImageStrip, AlphaCellsBlendStretchAndFade)
{
    Strip s;
    // Premultiplied: opaque red on the left, clear on the right, one
    // half-covered red pixel at (10, 10).
    AddCells(s, Section(16, 15, 32, [](int x, int y) {
        if (x == 10 && y == 10)
            return Argb(RGB(128, 0, 0), 128);
        return x < 8 ? Argb(kRed, 255) : 0u;
    }), TRUE);
    ASSERT_EQ(s.m_nImageBitCount, 32);
    if (!s.m_pfAlphaBlend)
        GTEST_SKIP() << "no AlphaBlend";

    DibCanvas canvas(32, 32);
    ASSERT_TRUE(DrawCell(s, canvas, 0, 0, 0, FALSE, FALSE, FALSE, FALSE));
    EXPECT_EQ(canvas.At(2, 2), kRed);
    EXPECT_EQ(canvas.At(12, 2), kWhite);
    EXPECT_LE(ChannelGap(canvas.At(10, 10), RGB(255, 127, 127)), 1);
    EXPECT_EQ(canvas.At(20, 2), kWhite);

    {
        NoMsimg32 reversed;
        DibCanvas again(32, 32);
        ASSERT_TRUE(DrawCell(s, again, 0, 0, 0, FALSE, FALSE, FALSE, FALSE));
        EXPECT_TRUE(again.SameAs(canvas));
    }

    DibCanvas stretched(32, 32);
    ASSERT_TRUE(DrawCell(s, stretched, 0, 0, 0, FALSE, FALSE, FALSE, FALSE, CSize(32, 30)));
    EXPECT_EQ(stretched.At(14, 14), kRed);
    EXPECT_EQ(stretched.At(18, 2), kWhite);
    EXPECT_EQ(stretched.Count(kRed), 16 * 30);

    DibCanvas faded(32, 32);
    ASSERT_TRUE(DrawCell(s, faded, 0, 0, 0, FALSE, TRUE, FALSE, FALSE));
    EXPECT_LE(ChannelGap(faded.At(2, 2), RGB(255, 128, 128)), 2);
    EXPECT_EQ(faded.At(12, 2), kWhite);

    // No shadow silhouettes for blended cells.
    DibCanvas shadow(32, 32);
    ASSERT_TRUE(DrawCell(s, shadow, 0, 0, 0, FALSE, FALSE, FALSE, TRUE));
    EXPECT_EQ(shadow.Count(kWhite), 32 * 32);
}

TEST_F(ImageStrip, DisabledShadowAndDitheredLooks)
{
    Strip s;
    AddCells(s, SquareCells());
    s.m_nImageBitCount = 8;  // below 24 bits disabled cells are embossed
    const COLORREF hilite = gfxData.m_clrBtnHilite, shadow = gfxData.m_clrBtnShadow;
    ASSERT_NE(hilite, kBlue);
    ASSERT_NE(shadow, kBlue);

    DibCanvas embossed(24, 24, kBlue);
    ASSERT_TRUE(DrawCell(s, embossed, 0, 0, 0, FALSE, TRUE, FALSE, FALSE));
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x) {
            const COLORREF want = InSquare(x, y, 4, 4) ? shadow : InSquare(x, y, 5, 5) ? hilite : kBlue;
            ASSERT_EQ(embossed.At(x, y), want) << x << "," << y;
        }

    DibCanvas silhouette(24, 24);
    ASSERT_TRUE(DrawCell(s, silhouette, 2, 2, 1, FALSE, FALSE, FALSE, TRUE));
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x)
            ASSERT_EQ(silhouette.At(x, y), InSquare(x, y, 6, 6) ? shadow : kWhite) << x << "," << y;

    // Dither alone: the light brush over the transparent pixels, the
    // destination kept under the image's own.
    LOGBRUSH lb = {};
    ::GetObjectA(gfxData.m_brLight.m_hObject, sizeof lb, &lb);
    DibCanvas dithered(24, 24, kBlue);
    ASSERT_TRUE(DrawCell(s, dithered, 0, 0, 1, TRUE, FALSE, FALSE, FALSE));
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x) {
            const bool inCell = x < 16 && y < 15;
            const COLORREF want = inCell && !InSquare(x, y, 4, 4) ? lb.lbColor : kBlue;
            ASSERT_EQ(dithered.At(x, y), want) << x << "," << y;
        }

    // Indeterminate and dithered: the silhouette in the shadow colour under
    // the dither; a stretched pass ignores both and draws the cell.
    DibCanvas indeterminate(24, 24, kBlue);
    ASSERT_TRUE(DrawCell(s, indeterminate, 0, 0, 1, TRUE, FALSE, TRUE, FALSE));
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x) {
            const bool inCell = x < 16 && y < 15;
            const COLORREF want = InSquare(x, y, 4, 4) ? shadow : inCell ? lb.lbColor : kBlue;
            ASSERT_EQ(indeterminate.At(x, y), want) << x << "," << y;
        }
    DibCanvas stretched(40, 40, kBlue);
    ASSERT_TRUE(DrawCell(s, stretched, 0, 0, 1, TRUE, FALSE, TRUE, FALSE, CSize(32, 30)));
    EXPECT_EQ(stretched.Count(kRed), 64);
    EXPECT_EQ(stretched.Count(kBlue), 40 * 40 - 64);

    // Shadows are skipped on a 256-colour display.
    gfxData.m_nBitsPerPixel = 8;
    DibCanvas none(24, 24);
    EXPECT_TRUE(DrawCell(s, none, 0, 0, 0, FALSE, FALSE, FALSE, TRUE));
    EXPECT_EQ(none.Count(kWhite), 24 * 24);
}

TEST_F(ImageStrip, DeepDisabledCellsAreFadedTowardTheHighlight)
{
    Strip s;
    AddCells(s, SquareCells(), TRUE);
    ASSERT_EQ(s.m_nImageBitCount, 24);
    const COLORREF h = gfxData.m_clrBtnHilite;
    const COLORREF g = Gray(kRed);
    auto half = [](int c, int t) { return c + (t - c) / 2; };
    const COLORREF want = RGB(half(GetRValue(g), GetRValue(h)), half(GetGValue(g), GetGValue(h)),
                              half(GetBValue(g), GetBValue(h)));
    DibCanvas canvas(24, 24, kBlue);
    ASSERT_TRUE(DrawCell(s, canvas, 0, 0, 1, FALSE, TRUE, FALSE, FALSE));
    EXPECT_EQ(canvas.At(5, 5), want);
    EXPECT_EQ(canvas.At(1, 1), face);  // the button face stands for transparent
    EXPECT_EQ(canvas.At(20, 20), kBlue);
}

TEST_F(ImageStrip, GrayStripsAndTheirDelayOnLowColourDisplays)
{
    Strip s;
    AddCells(s, SquareCells());
    ASSERT_TRUE(s.DoGray(100));
    EXPECT_EQ(PixelAt(s.GetBitmap(), 21, 5), Gray(kRed));
    EXPECT_EQ(PixelAt(s.GetBitmap(), 1, 1), face);
    Strip bright;
    AddCells(bright, SquareCells());
    ASSERT_TRUE(bright.DoGray(0));
    EXPECT_EQ(PixelAt(bright.GetBitmap(), 21, 5), CFODrawHelper::FBPixelAlpha(Gray(kRed), 130));

    Strip alpha;
    AddCells(alpha, Section(16, 15, 32, [](int x, int) { return x < 8 ? Argb(kRed, 255) : 0u; }), TRUE);
    if (alpha.m_pfAlphaBlend) {
        ASSERT_TRUE(alpha.DoGray(100));
        const std::vector<DWORD> px = Pixels(alpha.GetBitmap());
        EXPECT_EQ(px[2], Argb(Gray(kRed), 255));
        EXPECT_EQ(px[12], 0u);
    }

    // On 256 colours the percentage waits for a colour change on a deeper display.
    const std::string path = TempFile("gray.bmp");
    WriteBmp(path, 16, 15, 24, [](int x, int y) { return Argb(InSquare(x, y, 4, 4) ? kRed : kWhite); });
    Strip later;
    ASSERT_TRUE(later.Load(path.c_str()));
    gfxData.m_nBitsPerPixel = 8;
    EXPECT_TRUE(later.DoGray(100));
    EXPECT_EQ(PixelAt(later.GetBitmap(), 5, 5), kRed);
    gfxData.m_nBitsPerPixel = 32;
    later.UpdateSysColor();
    EXPECT_EQ(PixelAt(later.GetBitmap(), 5, 5), Gray(kRed));
}

TEST_F(ImageStrip, GrayAndLightRectangles)
{
    const COLORREF h = gfxData.m_clrBtnHilite;
    const COLORREF c = RGB(90, 150, 210), key = RGB(100, 100, 100);
    auto each = [](COLORREF v, auto f) { return RGB(f(GetRValue(v), 0), f(GetGValue(v), 1), f(GetBValue(v), 2)); };
    auto ch = [](COLORREF v, int i) { return i == 0 ? GetRValue(v) : i == 1 ? GetGValue(v) : GetBValue(v); };
    auto cap = [](int v) { return v > 255 ? 255 : v; };
    Strip s;

    struct Case
    {
        const char* name;
        int percent;
        COLORREF target;
        BOOL result;
        COLORREF want;
    };
    const Case cases[] = {
        {"unchanged at 100", 100, kNone, TRUE, c},
        {"scaled", 50, kNone, TRUE, RGB(45, 75, 105)},
        {"toward highlight", -1, kNone, TRUE,
         each(c, [&](int v, int i) { return cap((ch(h, i) + 2 * v) / 3); })},
        {"toward target", 50, kWhite, TRUE, each(c, [](int v, int) { return v + ::MulDiv(255 - v, 50, 100); })},
        {"target beyond 100", 150, kWhite, FALSE, c},
    };
    for (const Case& k : cases) {
        DibCanvas canvas(8, 8, c);
        ::SetPixel(canvas.dc()->m_hDC, 0, 0, key);
        EXPECT_EQ(s.DrawLightRect(canvas.dc(), CRect(0, 0, 6, 6), k.percent, key, 0, k.target), k.result) << k.name;
        EXPECT_EQ(canvas.At(3, 3), k.want) << k.name;
        EXPECT_EQ(canvas.At(0, 0), key) << k.name;
        EXPECT_EQ(canvas.At(7, 7), c) << k.name;
    }

    // With a tolerance, colours nearKey the transparent one are left too.
    DibCanvas nearKey(4, 1, RGB(103, 100, 100));
    ::SetPixel(nearKey.dc()->m_hDC, 1, 0, RGB(105, 100, 100));
    EXPECT_TRUE(s.DrawLightRect(nearKey.dc(), CRect(0, 0, 4, 1), 50, key, 5));
    EXPECT_EQ(nearKey.At(0, 0), RGB(103, 100, 100));
    EXPECT_EQ(nearKey.At(1, 0), RGB(52, 50, 50));

    DibCanvas gray(8, 8, c);
    ::SetPixel(gray.dc()->m_hDC, 0, 0, key);
    EXPECT_TRUE(s.DrawGrayRect(gray.dc(), CRect(0, 0, 6, 6), -1, key));
    const COLORREF g = Gray(c);
    EXPECT_EQ(gray.At(3, 3), each(g, [&](int v, int i) { return v + (ch(h, i) - v) / 2; }));
    EXPECT_EQ(gray.At(0, 0), key);
    EXPECT_EQ(gray.At(7, 7), c);
    EXPECT_TRUE(s.DrawGrayRect(gray.dc(), CRect(0, 0, 6, 6), 50, key));
    EXPECT_EQ(gray.At(3, 3), CFODrawHelper::FBPixelAlpha(Gray(each(g, [&](int v, int i) {
                                                              return v + (ch(h, i) - v) / 2;
                                                          })),
                                                          50));

    // Empty rectangles change nothing; 256 colours get the light brush.
    DibCanvas empty(4, 4, c);
    EXPECT_TRUE(s.DrawGrayRect(empty.dc(), CRect(2, 2, 2, 4), 50));
    EXPECT_TRUE(s.DrawLightRect(empty.dc(), CRect(2, 2, 4, 2), 50));
    EXPECT_EQ(empty.Count(c), 16);
    gfxData.m_nBitsPerPixel = 8;
    LOGBRUSH lb = {};
    ::GetObjectA(gfxData.m_brLight.m_hObject, sizeof lb, &lb);
    EXPECT_TRUE(s.DrawLightRect(empty.dc(), CRect(0, 0, 2, 2), 50));
    EXPECT_TRUE(s.DrawGrayRect(empty.dc(), CRect(2, 2, 4, 4), 50));
    EXPECT_EQ(empty.Count(lb.lbColor), 8);
}

TEST_F(ImageStrip, RightToLeftStripsAreMirroredOnce)
{
    CFOPImageTransDrawHelper::EnableRTL(TRUE);
    ASSERT_TRUE(CFOPImageTransDrawHelper::IsRTL());
    auto marked = [](int bpp) {
        return Section(32, 15, bpp, [](int x, int) { return Argb(x % 16 == 0 ? kRed : kWhite); });
    };
    for (int bpp : {24, 32}) {
        HBITMAP source = marked(bpp);
        Strip s;
        ASSERT_EQ(s.AddImage(source), 1);
        EXPECT_EQ(PixelAt(source, 0, 0), kRed) << "the caller's bitmap stays as it was";
        ::DeleteObject(source);
        EXPECT_EQ(PixelAt(s.GetBitmap(), 15, 3), kRed) << bpp;
        EXPECT_EQ(PixelAt(s.GetBitmap(), 31, 3), kRed) << bpp;
        EXPECT_EQ(PixelAt(s.GetBitmap(), 0, 3), kWhite) << bpp;
    }

    const std::string path = TempFile("rtl.bmp");
    WriteBmp(path, 32, 15, 24, [](int x, int) { return Argb(x % 16 == 0 ? kRed : kWhite); });
    Strip file;
    ASSERT_TRUE(file.Load(path.c_str()));
    EXPECT_EQ(PixelAt(file.GetBitmap(), 15, 3), kRed);
    file.UpdateSysColor();
    EXPECT_EQ(PixelAt(file.GetBitmap(), 15, 3), kRed);
    EXPECT_EQ(PixelAt(file.GetBitmap(), 0, 3), kWhite);

    Strip resource;
    ASSERT_TRUE(resource.Load(kFillWithLightGray, m_mapvex, TRUE));
    ASSERT_TRUE(resource.Load(kFillWithBlackAndGray, m_mapvex, TRUE));
    const std::vector<DWORD> before = Pixels(resource.GetBitmap());
    resource.UpdateSysColor();
    EXPECT_EQ(Pixels(resource.GetBitmap()), before);
}

TEST_F(ImageStrip, FilesLoadBesideTheProgramOrByPath)
{
    gfxData.m_clrBtnFace = RGB(1, 2, 3);
    const std::string path = TempFile("strip24.bmp");
    WriteBmp(path, 32, 15, 24, [](int x, int) { return Argb(x < 16 ? RGB(192, 192, 192) : kRed); });
    Strip s;
    ASSERT_TRUE(s.Load(path.c_str()));
    EXPECT_EQ(s.GetImageCount(), 2);
    EXPECT_EQ(s.m_nImageBitCount, 24);
    EXPECT_EQ(PixelAt(s.GetBitmap(), 3, 3), RGB(1, 2, 3));
    EXPECT_EQ(PixelAt(s.GetBitmap(), 20, 3), kRed);

    // A failed load keeps the strip.
    EXPECT_FALSE(s.Load((m_folder + "missing.bmp").c_str()));
    EXPECT_FALSE(s.Load(""));
    EXPECT_EQ(s.GetImageCount(), 2);

    const std::string path32 = TempFile("strip32.bmp");
    WriteBmp(path32, 16, 15, 32, [](int, int) { return Argb(kRed, 128); });
    ASSERT_TRUE(s.Load(path32.c_str()));
    EXPECT_EQ(s.m_nImageBitCount, 32);
    EXPECT_EQ(Pixels(s.GetBitmap())[0], Argb(RGB(128, 0, 0), 128));

    char module[MAX_PATH];
    ::GetModuleFileNameA(nullptr, module, MAX_PATH);
    std::string beside = module;
    beside = beside.substr(0, beside.find_last_of("\\/") + 1) + "mvx_strip_beside.bmp";
    m_files.push_back(beside);
    WriteBmp(beside, 48, 15, 24, [](int, int) { return Argb(kGreen); });
    ASSERT_TRUE(s.Load("mvx_strip_beside.bmp"));
    EXPECT_EQ(s.GetImageCount(), 3);
}

// Damaged files never reach the platform's loader, whose reads follow the
// offsets and sizes in the file; the strip loaded before stays.
TEST_F(ImageStrip, DamagedFilesAreRefusedAndKeepTheStrip)
{
    const std::string good = TempFile("whole.bmp");
    WriteBmp(good, 32, 15, 24, [](int x, int) { return Argb(x < 16 ? kRed : kGreen); });
    std::vector<BYTE> whole;
    {
        FILE* f = std::fopen(good.c_str(), "rb");
        ASSERT_NE(f, nullptr);
        BYTE buf[4096];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
            whole.insert(whole.end(), buf, buf + n);
        std::fclose(f);
    }
    auto setDword = [](std::vector<BYTE>& b, size_t at, DWORD v) { std::memcpy(b.data() + at, &v, 4); };
    struct Case { const char* name; size_t at; DWORD value; size_t keep; };
    const Case cases[] = {
        {"pixel offset far beyond the file", 10, 0x00290036, 0},
        {"pixel offset inside the header", 10, 20, 0},
        {"header size beyond the file", 14, 0x10000, 0},
        {"height beyond the rows present", 22, 1500, 0},
        {"width beyond the rows present", 18, 70000, 0},
        {"rows cut short", 0, 0, 200},
        {"header cut short", 0, 0, 30},
    };
    Strip s;
    ASSERT_TRUE(s.Load(good.c_str()));
    ASSERT_EQ(s.GetImageCount(), 2);
    const std::string bad = TempFile("damaged.bmp");
    for (const Case& c : cases) {
        std::vector<BYTE> b = whole;
        if (c.keep)
            b.resize(c.keep);
        else
            setDword(b, c.at, c.value);
        FILE* f = std::fopen(bad.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(b.data(), 1, b.size(), f);
        std::fclose(f);
        EXPECT_FALSE(s.Load(bad.c_str())) << c.name;
        EXPECT_EQ(s.GetImageCount(), 2) << c.name;
        EXPECT_EQ(PixelAt(s.GetBitmap(), 20, 3), kGreen) << c.name;
    }
}

TEST_F(ImageStrip, LightCopyOfFewColourStrips)
{
    const std::string path = TempFile("strip4.bmp");
    WriteBmp(path, 16, 15, 4, [](int x, int) { return x < 8 ? 0u : 1u; }, {RGB(64, 64, 64), kMagenta});
    Strip s;
    ASSERT_TRUE(s.Load(path.c_str()));
    ASSERT_EQ(s.m_nImageBitCount, 4);
    EXPECT_EQ(s.m_hbmLight, nullptr);
    s.SetTransparentColor(kMagenta);  // rebuilds the light copy
    EXPECT_NE(s.m_hbmLight, nullptr);

    tagImageDraw ds;
    ASSERT_TRUE(s.PrepareDraw(ds, CSize(0, 0), TRUE));
    EXPECT_NE(s.m_hbmLight, nullptr);
    EXPECT_TRUE(s.m_bUseLight);
    DibCanvas light(16, 15, kBlue), normal(16, 15, kBlue);
    EXPECT_TRUE(s.DoDraw(light.dc(), 0, 0, 0, kNone, FALSE, FALSE, FALSE, FALSE, TRUE));
    EXPECT_TRUE(s.DoDraw(normal.dc(), 0, 0, 0));
    s.EndDraw(ds);
    EXPECT_FALSE(s.m_bUseLight);
    EXPECT_EQ(light.At(2, 2), RGB(83, 83, 83));
    EXPECT_EQ(light.At(12, 2), kBlue);
    EXPECT_EQ(normal.At(2, 2), RGB(64, 64, 64));
    EXPECT_EQ(normal.At(12, 2), kBlue);
}
