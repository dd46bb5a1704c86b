// Packed DIBs from bitmaps and BMP files from packed DIBs. The files go to
// artifacts/, where check_dib_files.py reads them with an independent
// reader.
#include <gtest/gtest.h>

#include "ArtifactFiles.h"
#include "render/FOGlobalData.h"

#include <vector>

namespace {

const int kW = 7, kH = 5;

// The colour of pixel (x, y) of the test pictures; check_dib_files.py has
// the same rule.
COLORREF Expected(int bits, int x, int y)
{
    if (bits == 1)
        return (x + y) % 2 ? RGB(255, 255, 255) : RGB(0, 0, 0);
    if (bits > 8)
        return RGB(x * 30, y * 40, 200 - x * 10);
    const int n = 1 << bits;
    const int i = (x + 3 * y) % n;
    return RGB(i * 255 / (n - 1), 255 - i * 255 / (n - 1), (i * 7) & 0xFF);
}

// A bitmap of the test picture at the depth: a DDB of the screen for 24,
// a monochrome DDB for 1, a palette DIB section for 4 and 8.
HBITMAP MakePicture(int bits)
{
    HDC screen = ::GetDC(nullptr);
    HDC mem = ::CreateCompatibleDC(screen);
    HBITMAP bmp = nullptr;
    if (bits == 1) {
        bmp = ::CreateBitmap(kW, kH, 1, 1, nullptr);
    } else if (bits > 8) {
        bmp = ::CreateCompatibleBitmap(screen, kW, kH);
    } else {
        struct
        {
            BITMAPINFOHEADER h;
            RGBQUAD table[256];
        } bi = {};
        const int n = 1 << bits;
        bi.h = {sizeof(BITMAPINFOHEADER), kW, kH, 1, WORD(bits), BI_RGB, 0, 0, 0, DWORD(n), 0};
        for (int i = 0; i < n; ++i) {
            const COLORREF c = RGB(i * 255 / (n - 1), 255 - i * 255 / (n - 1), (i * 7) & 0xFF);
            bi.table[i] = {GetBValue(c), GetGValue(c), GetRValue(c), 0};
        }
        void* p = nullptr;
        bmp = ::CreateDIBSection(screen, reinterpret_cast<BITMAPINFO*>(&bi), DIB_RGB_COLORS, &p, nullptr, 0);
        // Palette indexes straight into the rows (bottom-up).
        BYTE* rows = static_cast<BYTE*>(p);
        const int stride = ((kW * bits + 31) / 32) * 4;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                const int i = (x + 3 * y) % n;
                BYTE* row = rows + (kH - 1 - y) * stride;
                if (bits == 8)
                    row[x] = BYTE(i);
                else
                    row[x / 2] |= BYTE(x % 2 ? i : i << 4);
            }
        ::ReleaseDC(nullptr, screen);
        ::DeleteDC(mem);
        return bmp;
    }
    HGDIOBJ old = ::SelectObject(mem, bmp);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            ::SetPixel(mem, x, y, Expected(bits, x, y));
    ::SelectObject(mem, old);
    ::DeleteDC(mem);
    ::ReleaseDC(nullptr, screen);
    return bmp;
}

COLORREF DibPixel(const BITMAPINFOHEADER* h, int x, int y)
{
    const BYTE* bits = FODIBFindBits(h);
    const int stride = ((h->biWidth * h->biBitCount + 31) / 32) * 4;
    const BYTE* row = bits + (h->biHeight - 1 - y) * stride;
    const RGBQUAD* table = reinterpret_cast<const RGBQUAD*>(reinterpret_cast<const BYTE*>(h) + h->biSize);
    int index;
    switch (h->biBitCount) {
    case 24: return RGB(row[3 * x + 2], row[3 * x + 1], row[3 * x]);
    case 8: index = row[x]; break;
    case 4: index = x % 2 ? row[x / 2] & 0x0F : row[x / 2] >> 4; break;
    default: index = (row[x / 8] >> (7 - x % 8)) & 1; break;
    }
    return RGB(table[index].rgbRed, table[index].rgbGreen, table[index].rgbBlue);
}

TEST(FOGlobalDataDib, BitmapsBecomePackedDibsAndBmpFiles)
{
    const struct
    {
        int bits;
        WORD want;
        DWORD table;
    } depths[] = {{1, 1, 8}, {4, 4, 64}, {8, 8, 1024}, {24, 24, 0}};
    for (const auto& d : depths) {
        SCOPED_TRACE(d.bits);
        HBITMAP bmp = MakePicture(d.bits);
        ASSERT_NE(bmp, nullptr);
        HANDLE dib = FOBitmapToDIB(bmp, nullptr);
        ::DeleteObject(bmp);
        ASSERT_NE(dib, nullptr);
        const BITMAPINFOHEADER* h = static_cast<const BITMAPINFOHEADER*>(::GlobalLock(dib));
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(h->biSize, 40u);
        EXPECT_EQ(h->biWidth, kW);
        EXPECT_EQ(h->biHeight, kH);
        EXPECT_EQ(h->biBitCount, d.want);
        EXPECT_EQ(FODIBPaletteSize(h), d.table);
        const DWORD image = DWORD(((kW * d.want + 31) / 32) * 4 * kH);
        EXPECT_EQ(h->biSizeImage, image);
        EXPECT_EQ(::GlobalSize(dib), SIZE_T(40 + d.table + image));
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                EXPECT_EQ(DibPixel(h, x, y), Expected(d.bits, x, y)) << x << "," << y;
        ::GlobalUnlock(dib);

        char name[32];
        wsprintfA(name, "dib_%d.bmp", d.bits);
        const std::string path = Artifact(name);
        ASSERT_TRUE(FODIB2BmpFile(dib, path.c_str()));
        const Bytes file = ReadFileBytes(path);
        ASSERT_EQ(file.size(), size_t(54 + d.table + image));
        EXPECT_EQ(file[0], 'B');
        EXPECT_EQ(file[1], 'M');
        EXPECT_EQ(*reinterpret_cast<const DWORD*>(&file[2]), DWORD(file.size()));
        EXPECT_EQ(*reinterpret_cast<const DWORD*>(&file[10]), DWORD(54 + d.table));
        EXPECT_EQ(::GetFileAttributesA(path.c_str()) & FILE_ATTRIBUTE_ARCHIVE, DWORD(FILE_ATTRIBUTE_ARCHIVE));
        ::GlobalFree(dib);
    }
}

TEST(FOGlobalDataDib, NullAndFailingInputs)
{
    EXPECT_EQ(FOBitmapToDIB(nullptr, nullptr), nullptr);
    EXPECT_EQ(FOBitmapToDIB(HBITMAP(INT_PTR(0x7777)), nullptr), nullptr);

    const std::string none = Artifact("dib_null.bmp");
    ::DeleteFileA(none.c_str());
    EXPECT_FALSE(FODIB2BmpFile(nullptr, none.c_str()));
    EXPECT_EQ(::GetFileAttributesA(none.c_str()), INVALID_FILE_ATTRIBUTES);

    HBITMAP bmp = MakePicture(24);
    HANDLE dib = FOBitmapToDIB(bmp, nullptr);
    ::DeleteObject(bmp);
    ASSERT_NE(dib, nullptr);
    EXPECT_FALSE(FODIB2BmpFile(dib, Artifact("no_such_folder/x.bmp").c_str()));
    // An existing file is replaced whole.
    const std::string again = Artifact("dib_replaced.bmp");
    WriteFileBytes(again, Bytes(5000, 0x55));
    EXPECT_TRUE(FODIB2BmpFile(dib, again.c_str()));
    EXPECT_EQ(ReadFileBytes(again).size(), size_t(54 + ((kW * 24 + 31) / 32) * 4 * kH));
    ::GlobalFree(dib);

    // A header that claims more pixels than the block holds writes nothing.
    HGLOBAL shortDib = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, 40 + 16);
    auto* h = static_cast<BITMAPINFOHEADER*>(::GlobalLock(shortDib));
    *h = {sizeof(BITMAPINFOHEADER), 100, 100, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
    ::GlobalUnlock(shortDib);
    const std::string shortPath = Artifact("dib_short.bmp");
    ::DeleteFileA(shortPath.c_str());
    EXPECT_FALSE(FODIB2BmpFile(shortDib, shortPath.c_str()));
    EXPECT_EQ(::GetFileAttributesA(shortPath.c_str()), INVALID_FILE_ATTRIBUTES);
    ::GlobalFree(shortDib);
}

TEST(FOGlobalDataDib, CoreHeaderDibKeepsItsOwnLayout)
{
    // 3 x 2 pixels, 8 bits, a 256-entry table of three-byte colours.
    const int w = 3, h = 2, stride = 4;
    const SIZE_T size = sizeof(BITMAPCOREHEADER) + 256 * sizeof(RGBTRIPLE) + stride * h;
    HGLOBAL dib = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size);
    BYTE* p = static_cast<BYTE*>(::GlobalLock(dib));
    *reinterpret_cast<BITMAPCOREHEADER*>(p) = {sizeof(BITMAPCOREHEADER), w, h, 1, 8};
    RGBTRIPLE* table = reinterpret_cast<RGBTRIPLE*>(p + sizeof(BITMAPCOREHEADER));
    table[1] = {0, 0, 255};   // red
    table[2] = {0, 255, 0};   // green
    table[3] = {255, 0, 0};   // blue
    BYTE* rows = p + sizeof(BITMAPCOREHEADER) + 256 * sizeof(RGBTRIPLE);
    // Bottom row first: red green blue, then blue green red.
    rows[0] = 1, rows[1] = 2, rows[2] = 3;
    rows[4] = 3, rows[5] = 2, rows[6] = 1;
    EXPECT_EQ(FODIBNumColors(p), 256);
    EXPECT_EQ(FODIBPaletteSize(p), 768);
    EXPECT_EQ(FODIBFindBits(p), rows);
    ::GlobalUnlock(dib);
    const std::string path = Artifact("dib_core.bmp");
    ASSERT_TRUE(FODIB2BmpFile(dib, path.c_str()));
    const Bytes file = ReadFileBytes(path);
    ASSERT_EQ(file.size(), size_t(14 + size));
    EXPECT_EQ(*reinterpret_cast<const DWORD*>(&file[10]), DWORD(14 + 12 + 768));
    EXPECT_EQ(file[14], 12);
    ::GlobalFree(dib);
}

TEST(FOGlobalDataDib, HeaderQueries)
{
    const struct
    {
        WORD bits;
        DWORD used;
        WORD colours;
    } cases[] = {{1, 0, 2}, {4, 0, 16}, {8, 0, 256}, {8, 5, 5}, {16, 0, 0}, {24, 0, 0}, {24, 12, 12}, {32, 0, 0}};
    for (const auto& c : cases) {
        const BITMAPINFOHEADER h = {sizeof(BITMAPINFOHEADER), 4, 4, 1, c.bits, BI_RGB, 0, 0, 0, c.used, 0};
        EXPECT_EQ(FODIBNumColors(&h), c.colours) << c.bits << "/" << c.used;
        EXPECT_EQ(FODIBPaletteSize(&h), c.colours * 4) << c.bits << "/" << c.used;
        EXPECT_EQ(FODIBFindBits(&h), reinterpret_cast<const BYTE*>(&h) + 40 + c.colours * 4);
    }
    const BITMAPCOREHEADER core = {sizeof(BITMAPCOREHEADER), 4, 4, 1, 4};
    EXPECT_EQ(FODIBNumColors(&core), 16);
    EXPECT_EQ(FODIBPaletteSize(&core), 48);
}

} // namespace
