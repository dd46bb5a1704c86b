// The packed-DIB bitmap: conversion from device bitmaps, the archive
// record, drawing, tiling, depth conversion, rotation, key-colour blits,
// colour-range regions and DIB files.
#include <gtest/gtest.h>

#include "framework/CArchive.h"
#include "framework/CException.h"
#include "framework/CMemFile.h"
#include "render/CFOBitmap.h"
#include "render/CFOPNewBitmap.h"
#include "render/tests/DibCanvas.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<BYTE>;

// A device bitmap w x h: red left half, blue right half, one green pixel at (0, 0).
HBITMAP MakeDevice(int w, int h)
{
    CFOBitmap b;
    b.InitNew(w, h, 24, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            b.SetPixelColor(x, h - 1 - y, x == 0 && y == 0 ? RGB(0, 255, 0) : x < w / 2 ? kRed : kBlue);
    std::unique_ptr<CBitmap> ddb(b.GetBitmap());
    return static_cast<HBITMAP>(ddb->Detach());
}

void MakeHalves(CFOPNewBitmap& nb, int w = 8, int h = 4)
{
    HBITMAP h1 = MakeDevice(w, h);
    ASSERT_TRUE(nb.CreateFromBitmap(h1));
    ::DeleteObject(h1);
}

// Stretching draws in halftone mode, which blends neighbours: colours are
// compared by their dominant channel.
bool Reddish(COLORREF c) { return GetRValue(c) > 160 && GetGValue(c) < 100 && GetBValue(c) < 100; }
bool Bluish(COLORREF c) { return GetBValue(c) > 160 && GetRValue(c) < 100 && GetGValue(c) < 100; }

Bytes Store(CFOPNewBitmap& nb)
{
    CMemFile mem;
    {
        CArchive ar(&mem, CArchive::store);
        nb.Serialize(ar);
        ar.Close();
    }
    Bytes b(mem.GetLength());
    mem.SeekToBegin();
    mem.Read(b.data(), UINT(b.size()));
    return b;
}

BOOL Load(CFOPNewBitmap& nb, Bytes b)
{
    CMemFile mem(b.data(), UINT(b.size()));
    try
    {
        CArchive ar(&mem, CArchive::load);
        nb.Serialize(ar);
        ar.Close();
    }
    catch (CException* e)
    {
        e->Delete();
        return FALSE;
    }
    return TRUE;
}

TEST(CFOPNewBitmap, FromDeviceBitmapAndDescription)
{
    CFOPNewBitmap nb;
    EXPECT_EQ(nb.GetSize(), 0u);
    EXPECT_EQ(nb.GetPixelsOffset(), 0u);
    EXPECT_FALSE(nb.CreateFromBitmap(nullptr));
    MakeHalves(nb);
    BITMAP bm;
    nb.GetBitmap(&bm);
    EXPECT_EQ(bm.bmWidth, 8);
    EXPECT_EQ(bm.bmHeight, 4);
    EXPECT_EQ(bm.bmBits, nullptr);
    const BITMAPINFOHEADER* h = reinterpret_cast<const BITMAPINFOHEADER*>(nb.GetBits());
    EXPECT_EQ(h->biSize, 40u);
    EXPECT_EQ(h->biBitCount, bm.bmPlanes * bm.bmBitsPixel);
    EXPECT_EQ(nb.GetPixelsOffset(), 40u + (h->biBitCount <= 8 ? 4u << h->biBitCount : 0u));
    EXPECT_EQ(nb.GetSize(), nb.GetPixelsOffset() + h->biSizeImage);
    EXPECT_FALSE(nb.IsMonocrome());

    DibCanvas canvas(10, 6);
    EXPECT_TRUE(nb.DrawBitmap(canvas.dc(), 1, 1, 0, 0, -1, -1));
    EXPECT_EQ(canvas.At(1, 1), RGB(0, 255, 0));
    EXPECT_EQ(canvas.At(2, 1), kRed);
    EXPECT_EQ(canvas.At(8, 4), kBlue);
    EXPECT_EQ(canvas.At(9, 5), kWhite);
    EXPECT_EQ(canvas.At(0, 0), kWhite);

    struct Refusal
    {
        long x, y, sx, sy, w, h;
    } refused[] = {{-1, 0, 0, 0, -1, -1}, {0, -1, 0, 0, -1, -1}, {0, 0, -1, 0, -1, -1},
                   {0, 0, 0, -1, -1, -1}, {0, 0, 0, 0, -2, 4}, {0, 0, 0, 0, 4, -2}};
    for (const Refusal& r : refused)
        EXPECT_FALSE(nb.DrawBitmap(canvas.dc(), r.x, r.y, r.sx, r.sy, r.w, r.h));
    CFOPNewBitmap empty;
    EXPECT_FALSE(empty.DrawBitmap(canvas.dc(), 0, 0, 0, 0, -1, -1));
    EXPECT_FALSE(nb.DrawBitmap(nullptr, 0, 0, 0, 0, -1, -1));
}

TEST(CFOPNewBitmap, CopiesAndPackedConstructor)
{
    CFOPNewBitmap nb;
    MakeHalves(nb);
    CFOPNewBitmap copy(nb), assigned;
    assigned = nb;
    CFOPNewBitmap& self = assigned;
    assigned = self;
    for (CFOPNewBitmap* p : {&copy, &assigned})
    {
        EXPECT_NE(p->GetBits(), nb.GetBits());
        ASSERT_EQ(p->GetSize(), nb.GetSize());
        EXPECT_EQ(Bytes(p->GetBits(), p->GetBits() + p->GetSize()), Bytes(nb.GetBits(), nb.GetBits() + nb.GetSize()));
    }
    CFOPNewBitmap packed(nb.GetBits(), nb.GetSize());
    BITMAP bm;
    packed.GetBitmap(&bm);
    EXPECT_EQ(bm.bmWidth, 8);
    EXPECT_EQ(bm.bmWidthBytes, 24);   // width x 3, to a multiple of 4
    EXPECT_EQ(bm.bmType, 0);
    EXPECT_EQ(packed.GetSize(), nb.GetSize());

    // A block too short for what its header says stays out.
    CFOPNewBitmap cut(nb.GetBits(), nb.GetSize() - 1);
    EXPECT_EQ(cut.GetSize(), 0u);
    EXPECT_EQ(cut.GetBits(), nullptr);
    CFOPNewBitmap tiny(nb.GetBits(), 20);
    EXPECT_EQ(tiny.GetBits(), nullptr);

    EXPECT_TRUE(assigned.Clear());
    EXPECT_EQ(assigned.GetBits(), nullptr);
    EXPECT_EQ(assigned.GetSize(), 0u);
}

TEST(CFOPNewBitmap, ArchiveRecordGoldenBytesAndDamage)
{
    CFOPNewBitmap empty;
    const Bytes e = Store(empty);
    EXPECT_EQ(e, Bytes(24, 0));

    CFOPNewBitmap nb;
    MakeHalves(nb);
    ASSERT_TRUE(nb.ConvertTo(24));
    BITMAP bm;
    nb.GetBitmap(&bm);
    const Bytes b = Store(nb);
    const DWORD size = nb.GetSize();
    ASSERT_EQ(size, 40u + 24 * 4);
    ASSERT_EQ(b.size(), 24u + size);
    auto le32 = [](DWORD v) { return Bytes{BYTE(v), BYTE(v >> 8), BYTE(v >> 16), BYTE(v >> 24)}; };
    Bytes head = le32(size);
    for (DWORD v : {DWORD(bm.bmType), DWORD(8), DWORD(4), DWORD(bm.bmWidthBytes)})
    {
        const Bytes p = le32(v);
        head.insert(head.end(), p.begin(), p.end());
    }
    head.insert(head.end(), {BYTE(bm.bmPlanes), 0, 24, 0});
    EXPECT_EQ(Bytes(b.begin(), b.begin() + 24), head);
    EXPECT_EQ(Bytes(b.begin() + 24, b.end()), Bytes(nb.GetBits(), nb.GetBits() + size));

    CFOPNewBitmap back;
    ASSERT_TRUE(Load(back, b));
    EXPECT_EQ(back.GetSize(), size);
    DibCanvas canvas(8, 4);
    EXPECT_TRUE(back.DrawBitmap(canvas.dc(), 0, 0, 0, 0, -1, -1));
    EXPECT_EQ(canvas.At(0, 0), RGB(0, 255, 0));
    EXPECT_EQ(canvas.At(7, 3), kBlue);

    Bytes cut(b.begin(), b.end() - 1);
    Bytes huge = b;
    huge[3] = 0x7F;
    Bytes badHeader = b;
    badHeader[24] = 12;   // the packed header's own size
    for (const Bytes* bad : {&cut, &huge, &badHeader})
    {
        EXPECT_FALSE(Load(back, *bad));
        EXPECT_EQ(back.GetSize(), size);
    }
    EXPECT_TRUE(Load(back, e));
    EXPECT_EQ(back.GetBits(), nullptr);
}

TEST(CFOPNewBitmap, StretchImageAndTiles)
{
    CFOPNewBitmap nb;
    MakeHalves(nb, 4, 2);
    DibCanvas canvas(12, 8);
    EXPECT_TRUE(nb.StretchBitmap(canvas.dc(), RECT{0, 0, 8, 4}, SRCCOPY));
    EXPECT_TRUE(Reddish(canvas.At(2, 3)));
    EXPECT_TRUE(Bluish(canvas.At(6, 1)));
    EXPECT_TRUE(Bluish(canvas.At(7, 3)));
    EXPECT_EQ(canvas.At(9, 0), kWhite);
    EXPECT_EQ(canvas.At(0, 5), kWhite);

    canvas.Fill(kWhite);
    EXPECT_TRUE(nb.DrawImage(canvas.dc(), CRect(2, 2, 10, 6), SRCCOPY));
    EXPECT_TRUE(Reddish(canvas.At(4, 5)));
    EXPECT_TRUE(Bluish(canvas.At(9, 5)));
    EXPECT_EQ(canvas.At(1, 1), kWhite);
    EXPECT_EQ(canvas.At(10, 6), kWhite);

    // Tiles of 4 x 2 at scale 1 over 10 x 5: three columns and three rows, cut.
    canvas.Fill(kBlack);
    EXPECT_TRUE(nb.DrawTileBitmap(canvas.dc(), 1.0f, RECT{1, 1, 11, 6}, SRCCOPY));
    for (auto [x, y] : {std::pair{1, 1}, {5, 1}, {9, 1}, {1, 3}, {5, 5}})
        EXPECT_EQ(canvas.At(x, y), RGB(0, 255, 0)) << x << "," << y;
    EXPECT_EQ(canvas.At(3, 2), kBlue);
    EXPECT_EQ(canvas.At(10, 5), kRed);
    EXPECT_EQ(canvas.Count(kBlack, RECT{1, 1, 11, 6}), 0);
    EXPECT_EQ(canvas.At(11, 6), kBlack);
    // Scaled to half: tiles of 2 x 1.
    canvas.Fill(kBlack);
    EXPECT_TRUE(nb.DrawTileBitmap(canvas.dc(), 0.5f, RECT{0, 0, 4, 2}, SRCCOPY));
    EXPECT_EQ(canvas.Count(kBlack, RECT{0, 0, 4, 2}), 0);
    EXPECT_FALSE(nb.DrawTileBitmap(canvas.dc(), 0.1f, RECT{0, 0, 4, 2}, SRCCOPY));
    EXPECT_FALSE(nb.DrawTileBitmap(canvas.dc(), 1.0f, RECT{4, 4, 4, 8}, SRCCOPY));

    canvas.Fill(kWhite);
    EXPECT_TRUE(nb.Print(canvas.dc(), CRect(0, 0, 12, 8), SRCCOPY));
    EXPECT_TRUE(Reddish(canvas.At(2, 6)));
    EXPECT_TRUE(Bluish(canvas.At(10, 6)));
}

TEST(CFOPNewBitmap, DepthConversion)
{
    CFOPNewBitmap nb;
    MakeHalves(nb);
    ASSERT_TRUE(nb.ConvertTo(24));
    const BYTE* block = nb.GetBits();
    EXPECT_TRUE(nb.ConvertTo(24));
    EXPECT_EQ(nb.GetBits(), block);   // the same depth leaves the block alone
    EXPECT_FALSE(nb.ConvertTo(7));

    for (long bits : {32L, 16L, 8L, 4L, 1L})
    {
        SCOPED_TRACE(bits);
        CFOPNewBitmap c(nb);
        ASSERT_TRUE(c.ConvertTo(bits));
        BITMAP bm;
        c.GetBitmap(&bm);
        EXPECT_EQ(bm.bmBitsPixel, bits);
        const BITMAPINFOHEADER* h = reinterpret_cast<const BITMAPINFOHEADER*>(c.GetBits());
        EXPECT_EQ(h->biBitCount, bits);
        EXPECT_EQ(c.GetSize(), 40 + (bits <= 8 ? 4u << bits : 0u) + h->biSizeImage);
        if (bits >= 4)
        {
            DibCanvas canvas(8, 4);
            EXPECT_TRUE(c.DrawBitmap(canvas.dc(), 0, 0, 0, 0, -1, -1));
            EXPECT_EQ(canvas.At(2, 2), kRed);
            EXPECT_EQ(canvas.At(6, 2), kBlue);
            EXPECT_EQ(canvas.At(0, 0), RGB(0, 255, 0));
        }
    }

    CFOPNewBitmap mono(nb);
    ASSERT_TRUE(mono.ConvertToFormat(1, 1));
    EXPECT_TRUE(mono.IsMonocrome());
    mono.SetMonoColors(kRed, kBlue);
    DibCanvas canvas(8, 4);
    EXPECT_TRUE(mono.DrawBitmap(canvas.dc(), 0, 0, 0, 0, -1, -1));
    EXPECT_EQ(canvas.Count(kRed) + canvas.Count(kBlue), 32);
    EXPECT_FALSE(mono.ConvertToFormat(0, 1));
    EXPECT_FALSE(mono.ConvertToFormat(1, 5));
}

TEST(CFOPNewBitmap, RotatedCopies)
{
    CFOPNewBitmap nb;
    MakeHalves(nb, 10, 20);
    ASSERT_TRUE(nb.ConvertTo(24));
    BYTE* out = nullptr;
    DWORD outSize = 0;

    BYTE* same = nb.RotateBitmapX(0, 0xFFFFFF, &out, &outSize);
    ASSERT_NE(same, nullptr);
    EXPECT_EQ(out, same);
    EXPECT_EQ(outSize, nb.GetSize());
    EXPECT_EQ(Bytes(same, same + outSize), Bytes(nb.GetBits(), nb.GetBits() + nb.GetSize()));
    ::GlobalFree(same);

    BYTE* turned = nb.RotateBitmapX(90, 0xFFFFFF, &out, &outSize);
    ASSERT_NE(turned, nullptr);
    const BITMAPINFOHEADER* h = reinterpret_cast<const BITMAPINFOHEADER*>(turned);
    EXPECT_NEAR(h->biWidth, 20, 1);
    EXPECT_NEAR(h->biHeight, 10, 1);
    EXPECT_EQ(outSize, 40 + h->biSizeImage);
    CFOPNewBitmap rotated(turned, outSize);
    ::GlobalFree(turned);
    DibCanvas canvas(20, 10);
    EXPECT_TRUE(rotated.DrawBitmap(canvas.dc(), 0, 0, 0, 0, -1, -1));
    // A quarter turn leaves the two halves one above the other.
    const COLORREF top = canvas.At(10, 2), bottom = canvas.At(10, 7);
    EXPECT_NE(top, bottom);
    EXPECT_TRUE((top == kRed && bottom == kBlue) || (top == kBlue && bottom == kRed));
    EXPECT_TRUE(nb.RotateBitmapX1(45, 0xFFFFFF, &out, &outSize));
    ::GlobalFree(out);

    // A top-down block is refused.
    Bytes topDown(nb.GetBits(), nb.GetBits() + nb.GetSize());
    reinterpret_cast<BITMAPINFOHEADER*>(topDown.data())->biHeight = -20;
    CFOPNewBitmap td(topDown.data(), DWORD(topDown.size()));
    ASSERT_NE(td.GetBits(), nullptr);
    EXPECT_EQ(td.RotateBitmapX(90, 0, &out, &outSize), nullptr);
    EXPECT_EQ(out, nullptr);
    EXPECT_FALSE(td.RotateBitmapX1(90, 0, &out, &outSize));
}

TEST(CFOPNewBitmap, KeyColourBlitAndColourRangeRegions)
{
    HBITMAP src = MakeDevice(6, 2);   // red left, blue right, green (0, 0)
    DibCanvas canvas(8, 4);
    EXPECT_TRUE(CFOPNewBitmap::TransparentBlt(canvas.dc()->m_hDC, 1, 1, 6, 2, src, 0, 0, kRed, nullptr));
    EXPECT_EQ(canvas.At(1, 1), RGB(0, 255, 0));
    EXPECT_EQ(canvas.At(2, 1), kWhite);   // red was the key
    EXPECT_EQ(canvas.At(3, 2), kWhite);
    EXPECT_EQ(canvas.At(5, 2), kBlue);
    EXPECT_EQ(canvas.At(0, 0), kWhite);

    HDC hdc = canvas.dc()->m_hDC;
    HRGN inside = CFOPNewBitmap::RegionHelper1(hdc, src, RGB(250, 0, 0), RGB(5, 0, 0));
    ASSERT_NE(inside, nullptr);
    EXPECT_TRUE(::PtInRegion(inside, 1, 0));
    EXPECT_TRUE(::PtInRegion(inside, 2, 1));
    EXPECT_FALSE(::PtInRegion(inside, 0, 0));   // green
    EXPECT_FALSE(::PtInRegion(inside, 3, 0));
    RECT box;
    ::GetRgnBox(inside, &box);
    EXPECT_EQ(box.left, 0);
    EXPECT_EQ(box.right, 3);
    EXPECT_EQ(box.bottom, 2);
    ::DeleteObject(inside);
    HRGN outside = CFOPNewBitmap::RegionHelper2(hdc, src, RGB(250, 0, 0), RGB(5, 0, 0));
    EXPECT_TRUE(::PtInRegion(outside, 0, 0));
    EXPECT_TRUE(::PtInRegion(outside, 4, 1));
    EXPECT_FALSE(::PtInRegion(outside, 1, 1));
    ::DeleteObject(outside);
    ::DeleteObject(src);

    // One colour equal to the range start: all inside, nothing outside.
    CFOBitmap plain;
    ASSERT_TRUE(plain.InitNew(5, 3, 24, 0));
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            plain.SetPixelColor(x, y, RGB(9, 8, 7));
    std::unique_ptr<CBitmap> ddb(plain.GetBitmap());
    HRGN all = CFOPNewBitmap::RegionHelper1(hdc, *ddb, RGB(9, 8, 7), 0);
    EXPECT_EQ(::GetRgnBox(all, &box), SIMPLEREGION);
    EXPECT_EQ(box.right, 5);
    EXPECT_EQ(box.bottom, 3);
    HRGN none = CFOPNewBitmap::RegionHelper2(hdc, *ddb, RGB(9, 8, 7), 0);
    EXPECT_EQ(::GetRgnBox(none, &box), NULLREGION);
    ::DeleteObject(all);
    ::DeleteObject(none);
    EXPECT_EQ(CFOPNewBitmap::RegionHelper1(hdc, nullptr, 0, 0), nullptr);
}

TEST(CFOPNewBitmap, DibFilesAndLoading)
{
    ::CreateDirectoryA("artifacts", nullptr);
    CFOPNewBitmap nb;
    MakeHalves(nb);
    ASSERT_TRUE(nb.ConvertTo(24));
    ASSERT_TRUE(nb.SaveAsDIB("artifacts/bmp_packed.bmp"));
    CFOBitmap read;
    ASSERT_TRUE(read.Read("artifacts/bmp_packed.bmp"));
    EXPECT_EQ(read.GetPixelColor(0, 3), RGB(0, 255, 0));
    EXPECT_EQ(read.GetPixelColor(7, 0), kBlue);

    CFOPNewBitmap viaFile, viaLoad;
    ASSERT_TRUE(viaFile.LoadBitmap("artifacts/bmp_packed.bmp"));
    ASSERT_TRUE(viaLoad.Load("artifacts/bmp_packed.bmp"));
    for (CFOPNewBitmap* p : {&viaFile, &viaLoad})
    {
        DibCanvas canvas(8, 4);
        EXPECT_TRUE(p->DrawBitmap(canvas.dc(), 0, 0, 0, 0, -1, -1));
        EXPECT_EQ(canvas.At(0, 0), RGB(0, 255, 0));
        EXPECT_EQ(canvas.At(7, 3), kBlue);
    }
    EXPECT_FALSE(viaLoad.Load("artifacts/bmp_packed_missing.bmp"));
    EXPECT_FALSE(viaLoad.LoadBitmap("artifacts/bmp_packed_missing.bmp"));

    bool raised = false;
    try
    {
        nb.SaveAsDIB("artifacts/no_such_folder/x.bmp");
    }
    catch (CFileException* e)
    {
        raised = true;
        e->Delete();
    }
    EXPECT_TRUE(raised);
    CFOPNewBitmap empty;
    EXPECT_FALSE(empty.SaveAsDIB("artifacts/bmp_packed_empty.bmp"));

    // A device bitmap of the block, made for the screen.
    HBITMAP ddb = nb.CreateDDB(nullptr);
    ASSERT_NE(ddb, nullptr);
    CFOPNewBitmap again;
    EXPECT_TRUE(again.CreateFromBitmap(ddb));
    ::DeleteObject(ddb);
}

// A packed 8-bit DIB with a grey table: header, 256 entries, then `rows`
// (RLE8 codes or plain rows), padded with zeros to `blockSize` when given.
Bytes PackedDib(DWORD compression, WORD bits, LONG w, LONG h, DWORD sizeImage, const Bytes& rows, DWORD blockSize = 0,
                DWORD clrUsed = 0)
{
    BITMAPINFOHEADER bi = {};
    bi.biSize = sizeof(bi);
    bi.biWidth = w;
    bi.biHeight = h;
    bi.biPlanes = 1;
    bi.biBitCount = bits;
    bi.biCompression = compression;
    bi.biSizeImage = sizeImage;
    bi.biClrUsed = clrUsed;
    Bytes b(reinterpret_cast<const BYTE*>(&bi), reinterpret_cast<const BYTE*>(&bi) + sizeof(bi));
    const DWORD entries = clrUsed ? clrUsed : bits <= 8 ? 1u << bits : 0;
    for (DWORD i = 0; i < entries; ++i)
        b.insert(b.end(), {BYTE(i), BYTE(i), BYTE(i), 0});
    b.insert(b.end(), rows.begin(), rows.end());
    if (b.size() < blockSize)
        b.resize(blockSize, 0);
    return b;
}

// Whether a record holding the block loads.
BOOL LoadsAsRecord(const Bytes& dib)
{
    CMemFile mem;
    {
        CArchive ar(&mem, CArchive::store);
        const BITMAPINFOHEADER* bi = reinterpret_cast<const BITMAPINFOHEADER*>(dib.data());
        ar << DWORD(dib.size()) << LONG(0) << LONG(bi->biWidth) << LONG(bi->biHeight) << LONG(0) << WORD(1)
           << WORD(bi->biBitCount);
        ar.Write(dib.data(), UINT(dib.size()));
        ar.Close();
    }
    Bytes b(mem.GetLength());
    mem.SeekToBegin();
    mem.Read(b.data(), UINT(b.size()));
    CFOPNewBitmap nb;
    return Load(nb, b) && nb.GetBits() != nullptr;
}

// Blocks whose header claims more than the block holds stay out, through
// the constructor and the archive record alike; sound compressed and
// bit-field blocks come in and draw.
TEST(CFOPNewBitmap, PackedBlocksAreCheckedForEveryCompression)
{
    // Two rows of 4 pixels: grey 200 below, grey 50 above.
    const Bytes rle = {4, 200, 0, 0, 4, 50, 0, 1};
    const Bytes masks = {0, 0, 0xFF, 0, 0, 0xFF, 0, 0, 0xFF, 0, 0, 0};
    Bytes fieldRows(masks);
    for (int i = 0; i < 8; ++i)
        fieldRows.insert(fieldRows.end(), {0, 0, 0xFF, 0});   // red in every pixel

    struct Case
    {
        const char* what;
        Bytes dib;
        bool sound;
    } cases[] = {
        {"RLE8 of its stated size", PackedDib(BI_RLE8, 8, 4, 2, DWORD(rle.size()), rle), true},
        // 65,000 rows and 16.7 MB of codes claimed in a 4 MB block.
        {"RLE8 beyond the block", PackedDib(BI_RLE8, 8, 256, 65000, 16700000, rle, 4u << 20), false},
        {"RLE8 without its size", PackedDib(BI_RLE8, 8, 4, 2, 0, rle), false},
        {"RLE8 top-down", PackedDib(BI_RLE8, 8, 4, -2, DWORD(rle.size()), rle), false},
        {"RLE8 of 4-bit pixels", PackedDib(BI_RLE8, 4, 4, 2, DWORD(rle.size()), rle), false},
        {"unknown compression", PackedDib(0x8329, 8, 4, 2, DWORD(rle.size()), rle), false},
        {"bit fields with their masks", PackedDib(BI_BITFIELDS, 32, 4, 2, 0, fieldRows), true},
        {"bit fields without room for the masks",
         PackedDib(BI_BITFIELDS, 32, 4, 2, 0, Bytes(fieldRows.begin() + 12, fieldRows.end())), false},
        {"plain rows with an overstated image size", PackedDib(BI_RGB, 8, 4, 2, 4096, Bytes(8, 7)), false},
        {"no pixel depth", PackedDib(BI_RGB, 0, 4, 2, 0, Bytes(8, 7)), false},
        {"beyond the largest image", PackedDib(BI_RLE8, 8, 8193, 8192, DWORD(rle.size()), rle), false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        CFOPNewBitmap nb(c.dib.data(), DWORD(c.dib.size()));
        EXPECT_EQ(nb.GetBits() != nullptr, c.sound);
        EXPECT_EQ(LoadsAsRecord(c.dib), BOOL(c.sound));
        if (!c.sound)
            continue;
        DibCanvas canvas(4, 2);
        ASSERT_TRUE(nb.DrawBitmap(canvas.dc(), 0, 0, 0, 0, -1, -1));
        if (c.dib[16] == BI_RLE8)
        {
            EXPECT_EQ(canvas.At(0, 0), RGB(50, 50, 50));
            EXPECT_EQ(canvas.At(3, 1), RGB(200, 200, 200));
        }
        else
            EXPECT_EQ(canvas.At(2, 1), kRed);
        HBITMAP ddb = nb.CreateDDB(nullptr);
        EXPECT_NE(ddb, nullptr);
        ::DeleteObject(ddb);
    }
}

} // namespace
