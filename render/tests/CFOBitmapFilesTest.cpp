// CFOBitmap's BMP files, archive form, single-object files and metafile
// rendering. The BMP files left in artifacts/ are read back by
// check_bmp_files.py with an independent reader.
#include <gtest/gtest.h>

#include "render/tests/ArtifactFiles.h"

#include "framework/CArchive.h"
#include "framework/CException.h"
#include "framework/CFile.h"
#include "framework/CMemFile.h"
#include "render/CFOBitmap.h"
#include "render/FOPMetafile.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {



void Put16(Bytes& b, unsigned v) { b.push_back(BYTE(v)); b.push_back(BYTE(v >> 8)); }
void Put32(Bytes& b, unsigned v) { Put16(b, v & 0xFFFF); Put16(b, v >> 16); }
DWORD Get32(const Bytes& b, size_t at) { return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | DWORD(b[at + 3]) << 24; }

// A BMP file as other programs write it.
Bytes MakeBmp(int w, int h, int bits, DWORD colours, const Bytes& table, const Bytes& rows, DWORD offset = 0,
              DWORD infoSize = 40)
{
    Bytes b;
    if (!offset)
        offset = 14 + infoSize + DWORD(table.size());
    Put16(b, 0x4D42);
    Put32(b, DWORD(offset + rows.size()));
    Put32(b, 0);
    Put32(b, offset);
    Put32(b, infoSize);
    Put32(b, DWORD(w));
    Put32(b, DWORD(h));
    Put16(b, 1);
    Put16(b, unsigned(bits));
    Put32(b, 0);
    Put32(b, DWORD(rows.size()));
    Put32(b, 2835);
    Put32(b, 2835);
    Put32(b, colours);
    Put32(b, 0);
    b.resize(14 + infoSize, 0);
    b.insert(b.end(), table.begin(), table.end());
    b.resize(offset, 0);
    b.insert(b.end(), rows.begin(), rows.end());
    return b;
}

// 24-bit image 5 x 3 whose pixel (x, y from the top) is (40x, 100y, 7).
void Make5x3(CFOBitmap& bmp)
{
    ASSERT_TRUE(bmp.InitNew(5, 3, 24, 0));
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            bmp.SetPixelColor(x, 2 - y, RGB(40 * x, 100 * y, 7));
}

Bytes Store(CFOBitmap& bmp)
{
    CMemFile mem;
    {
        CArchive ar(&mem, CArchive::store);
        bmp.Serialize(ar);
        ar.Close();
    }
    Bytes b(mem.GetLength());
    mem.SeekToBegin();
    mem.Read(b.data(), UINT(b.size()));
    return b;
}

// Loads the bytes into bmp; FALSE when the archive raised an exception.
BOOL Load(CFOBitmap& bmp, Bytes b)
{
    CMemFile mem(b.data(), UINT(b.size()));
    BOOL ok = TRUE;
    try
    {
        CArchive ar(&mem, CArchive::load);
        bmp.Serialize(ar);
        ar.Close();
    }
    catch (CException* e)
    {
        e->Delete();
        ok = FALSE;
    }
    return ok;
}

TEST(CFOBitmapFiles, SaveWritesTheBmpLayout)
{
    CFOBitmap bmp;
    Make5x3(bmp);
    const std::string path = Artifact("bmp_save_24.bmp");
    ASSERT_TRUE(bmp.Save(path.c_str()));
    const Bytes f = ReadFileBytes(path);
    ASSERT_EQ(f.size(), 14u + 40 + 48);
    const Bytes head(f.begin(), f.begin() + 14);
    EXPECT_EQ(head, (Bytes{'B', 'M', 102, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0}));
    EXPECT_EQ(Get32(f, 14), 40u);
    EXPECT_EQ(Get32(f, 18), 5u);
    EXPECT_EQ(Get32(f, 22), 3u);
    // Bottom row first: y = 2 from the top, pixel 1 = (40, 200, 7) as blue, green, red.
    EXPECT_EQ(f[54 + 3], 7);
    EXPECT_EQ(f[54 + 4], 200);
    EXPECT_EQ(f[54 + 5], 40);
    EXPECT_EQ(f[54 + 15], 0);   // padding

    // A 1-bit image of 33 pixels has 8-byte rows, and its file size says so.
    CFOBitmap mono;
    ASSERT_TRUE(mono.InitNew(33, 2, 1, 0));
    mono.GetColorTable()[1] = RGBQUAD{255, 255, 255, 0};
    mono.SetPixelIndex(32, 0, 1);
    const std::string monoPath = Artifact("bmp_save_1.bmp");
    ASSERT_TRUE(mono.Save(monoPath.c_str()));
    const Bytes m = ReadFileBytes(monoPath);
    ASSERT_EQ(m.size(), 14u + 40 + 8 + 16);
    EXPECT_EQ(Get32(m, 2), DWORD(m.size()));
    EXPECT_EQ(Get32(m, 10), 62u);
    EXPECT_EQ(m[62 + 4], 0x80);

    CFOBitmap empty;
    EXPECT_FALSE(empty.Save(Artifact("bmp_never.bmp").c_str()));
}

// Images for the independent reader: each depth with a known pattern.
TEST(CFOBitmapFiles, SaveEveryDepthForTheCrossCheck)
{
    struct Case { const char* name; int bits; } cases[] = {
        {"bmp_cross_1.bmp", 1}, {"bmp_cross_4.bmp", 4}, {"bmp_cross_8.bmp", 8},
        {"bmp_cross_24.bmp", 24}, {"bmp_cross_32.bmp", 32},
    };
    const int w = 7, h = 5;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CFOBitmap bmp;
        ASSERT_TRUE(bmp.InitNew(w, h, c.bits, 0));
        if (c.bits <= 8)
        {
            const int n = bmp.GetNumClrEntries();
            for (int i = 0; i < n; ++i)
                bmp.GetColorTable()[i] = RGBQUAD{BYTE(i * 255 / (n - 1)), BYTE(255 - i * 255 / (n - 1)), BYTE(i * 7), 0};
        }
        // Pixel (x, y from the top) = index (x + 2y) mod entries, or an RGB of x and y.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
            {
                if (c.bits <= 8)
                    bmp.SetPixelIndex(x, h - 1 - y, BYTE((x + 2 * y) % bmp.GetNumClrEntries()));
                else
                    bmp.SetPixelColor(x, h - 1 - y, RGB(30 * x, 50 * y, 200));
            }
        ASSERT_TRUE(bmp.Save(Artifact(c.name).c_str()));
    }
}

TEST(CFOBitmapFiles, ReadBackKeepsPixelsAndZeroesResolutions)
{
    CFOBitmap bmp;
    Make5x3(bmp);
    bmp.m_lXPelsPerMeter = 7560;
    const std::string path = Artifact("bmp_roundtrip.bmp");
    ASSERT_TRUE(bmp.Save(path.c_str()));
    CFOBitmap back;
    ASSERT_TRUE(back.Read(path.c_str()));
    EXPECT_EQ(back.GetWidth(), 5);
    EXPECT_EQ(back.GetHeight(), 3);
    EXPECT_EQ(back.GetBitCount(), 24);
    EXPECT_EQ(back.m_lXPelsPerMeter, 0);
    EXPECT_EQ(back.GetWidthExt(), 5);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(back.GetPixelColor(x, y), bmp.GetPixelColor(x, y));
    // The same object reads again through its kept file object.
    ASSERT_TRUE(back.Read(path.c_str()));
    EXPECT_EQ(back.GetPixelColor(4, 0), bmp.GetPixelColor(4, 0));
}

TEST(CFOBitmapFiles, ReadsFilesOfOtherWriters)
{
    // 8-bit, 3 x 2, a table of 3 colours and a gap before the rows.
    Bytes table = {0, 0, 255, 0, 0, 255, 0, 0, 255, 0, 0, 0};
    Bytes rows = {0, 1, 2, 0, 2, 2, 1, 0};
    const std::string path = Artifact("bmp_other_8.bmp");
    WriteFileBytes(path, MakeBmp(3, 2, 8, 3, table, rows, 14 + 40 + 12 + 20));
    CFOBitmap bmp;
    ASSERT_TRUE(bmp.Read(path.c_str()));
    EXPECT_EQ(bmp.GetPixelColor(0, 0), RGB(255, 0, 0));
    EXPECT_EQ(bmp.GetPixelColor(1, 0), RGB(0, 255, 0));
    EXPECT_EQ(bmp.GetPixelColor(2, 1), RGB(0, 255, 0));

    // A longer (V5-sized) information header: its table sits behind 124 bytes.
    WriteFileBytes(path, MakeBmp(3, 2, 8, 3, table, rows, 0, 124));
    CFOBitmap v5;
    ASSERT_TRUE(v5.Read(path.c_str()));
    EXPECT_EQ(v5.GetInfoHeader()->biSize, 40u);
    EXPECT_EQ(v5.GetPixelColor(0, 1), RGB(0, 0, 255));
    EXPECT_EQ(v5.GetPixelColor(1, 0), RGB(0, 255, 0));
}

TEST(CFOBitmapFiles, DamagedFilesFailAndKeepThePicture)
{
    const Bytes table8(4 * 256, 0);
    const Bytes rows8(4 * 2, 1);
    struct Case
    {
        const char* what;
        Bytes file;
    } cases[] = {
        {"not a bmp", Bytes{0xFF, 0xD8, 0xFF, 0xE0, 0, 16, 'J', 'F', 'I', 'F', 0, 1, 1, 0, 0, 1}},
        {"shorter than its file header", Bytes{'B', 'M', 0, 0}},
        {"rows cut short", [&] { Bytes b = MakeBmp(3, 2, 8, 0, table8, rows8); b.resize(b.size() - 3); return b; }()},
        {"offset beyond the file", [&] { Bytes b = MakeBmp(3, 2, 8, 0, table8, rows8); b[12] = 1; return b; }()},
        {"core header", MakeBmp(3, 2, 8, 0, table8, rows8, 14 + 12 + 1024, 12)},
        {"too many colours", MakeBmp(3, 2, 8, 257, table8, rows8)},
        {"table past the offset", MakeBmp(3, 2, 8, 0, Bytes(16, 0), rows8)},
        {"top-down rows", MakeBmp(3, -2, 8, 0, table8, rows8)},
        {"no width", MakeBmp(0, 2, 8, 0, table8, rows8)},
        {"huge width", MakeBmp(0x7FFFFFF, 2, 24, 0, Bytes(), rows8)},
        {"width whose rows overflow", MakeBmp(0x7FFFFFF0, 2, 32, 0, Bytes(), rows8)},
        {"odd depth", MakeBmp(3, 2, 7, 0, table8, rows8)},
    };
    // An RLE-compressed file is refused too: its rows are not plain rows.
    Bytes rle = MakeBmp(3, 2, 8, 0, table8, rows8);
    rle[30] = BI_RLE8;

    CFOBitmap bmp;
    Make5x3(bmp);
    const COLORREF before = bmp.GetPixelColor(3, 1);
    const std::string path = Artifact("bmp_damaged.bmp");
    auto check = [&](const char* what, const Bytes& file) {
        SCOPED_TRACE(what);
        WriteFileBytes(path, file);
        EXPECT_FALSE(bmp.Read(path.c_str()));
        EXPECT_EQ(bmp.GetWidth(), 5);
        EXPECT_EQ(bmp.GetHeight(), 3);
        EXPECT_EQ(bmp.GetBitCount(), 24);
        EXPECT_EQ(bmp.GetPixelColor(3, 1), before);
    };
    for (const Case& c : cases)
        check(c.what, c.file);
    check("rle", rle);
}

TEST(CFOBitmapFiles, MissingFileRaisesAndKeepsThePicture)
{
    CFOBitmap bmp;
    Make5x3(bmp);
    bool raised = false;
    try
    {
        bmp.Read("artifacts/bmp_no_such_file.bmp");
    }
    catch (CFileException* e)
    {
        raised = true;
        e->Delete();
    }
    EXPECT_TRUE(raised);
    EXPECT_EQ(bmp.GetWidth(), 5);
    EXPECT_EQ(bmp.ConvertToBitmap("artifacts/bmp_no_such_file.bmp"), nullptr);
    EXPECT_EQ(bmp.GetWidth(), 5);
}

TEST(CFOBitmapFiles, ArchiveFormGoldenBytes)
{
    CFOBitmap bmp;
    Make5x3(bmp);
    bmp.m_lXPelsPerMeter = 1234;   // the archive keeps what the header holds
    const Bytes b = Store(bmp);
    ASSERT_EQ(b.size(), 14u + 40 + 48);
    EXPECT_EQ(Bytes(b.begin(), b.begin() + 14), (Bytes{'B', 'M', 102, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0}));
    const Bytes header(b.begin() + 14, b.begin() + 54);
    EXPECT_EQ(header, (Bytes{40, 0, 0, 0, 5, 0, 0, 0, 3, 0, 0, 0, 1, 0, 24, 0, 0, 0, 0, 0, 48, 0, 0, 0,
                             0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    // First stored pixel: bottom row (y = 2 from the top), x = 0.
    EXPECT_EQ(b[54], 7);
    EXPECT_EQ(b[55], 200);
    EXPECT_EQ(b[56], 0);

    // A 1-bit image counts no pixel bytes in the stored size, yet its rows follow.
    CFOBitmap mono;
    ASSERT_TRUE(mono.InitNew(10, 2, 1, 0));
    mono.SetPixelIndex(0, 1, 1);
    const Bytes m = Store(mono);
    ASSERT_EQ(m.size(), 14u + 40 + 8 + 8);
    EXPECT_EQ(Get32(m, 2), 62u);
    EXPECT_EQ(Get32(m, 10), 62u);
    EXPECT_EQ(m[62 + 4], 0x80);

    CFOBitmap back;
    ASSERT_TRUE(Load(back, b));
    EXPECT_EQ(back.GetWidth(), 5);
    EXPECT_EQ(back.GetBitCount(), 24);
    EXPECT_EQ(back.m_lXPelsPerMeter, 0);   // the header held 0, not the record's 1234
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(back.GetPixelColor(x, y), bmp.GetPixelColor(x, y));
}

TEST(CFOBitmapFiles, ArchiveObjectRoundTripAndDamage)
{
    CFOBitmap bmp;
    Make5x3(bmp);
    CMemFile mem;
    {
        CArchive ar(&mem, CArchive::store);
        ar << static_cast<CObject*>(&bmp);
        ar << 77;
        ar.Close();
    }
    mem.SeekToBegin();
    {
        CArchive ar(&mem, CArchive::load);
        CFOBitmap* p = nullptr;
        ar >> p;
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->GetPixelColor(4, 2), bmp.GetPixelColor(4, 2));
        int tail = 0;
        ar >> tail;
        EXPECT_EQ(tail, 77);
        delete p;
    }

    const Bytes good = Store(bmp);
    CFOBitmap target;
    Make5x3(target);
    target.SetPixelColor(0, 0, RGB(1, 2, 3));
    auto untouched = [&] {
        EXPECT_EQ(target.GetWidth(), 5);
        EXPECT_EQ(target.GetPixelColor(0, 0), RGB(1, 2, 3));
    };
    // No signature: skipped, bitmap unchanged, no error.
    Bytes noSig = good;
    noSig[0] = 'X';
    EXPECT_TRUE(Load(target, noSig));
    untouched();
    // Cut short, or a header that cannot be: an archive error, bitmap unchanged.
    Bytes cut(good.begin(), good.end() - 5);
    EXPECT_FALSE(Load(target, cut));
    untouched();
    Bytes badBits = good;
    badBits[14 + 14] = 3;
    EXPECT_FALSE(Load(target, badBits));
    untouched();
    Bytes hugeOffset = good;
    hugeOffset[10] = 0xFF; hugeOffset[11] = 0xFF; hugeOffset[12] = 0xFF; hugeOffset[13] = 0x7F;
    EXPECT_FALSE(Load(target, hugeOffset));
    untouched();

    // An empty bitmap stores a header that loading skips.
    CFOBitmap empty;
    EXPECT_EQ(Store(empty), Bytes(14, 0));
}

TEST(CFOBitmapFiles, DocumentFiles)
{
    CFOBitmap bmp;
    Make5x3(bmp);
    const std::string path = Artifact("bmp_document.fob");
    ASSERT_TRUE(bmp.SaveDocument(path.c_str()));
    EXPECT_EQ(ReadFileBytes(path), Store(bmp));
    CFOBitmap back;
    ASSERT_TRUE(back.OpenDocument(path.c_str()));
    EXPECT_EQ(back.GetPixelColor(2, 1), bmp.GetPixelColor(2, 1));

    EXPECT_FALSE(back.OpenDocument("artifacts/bmp_no_such_document.fob"));
    Bytes cut = Store(bmp);
    cut.resize(60);
    WriteFileBytes(path, cut);
    EXPECT_FALSE(back.OpenDocument(path.c_str()));
    EXPECT_EQ(back.GetPixelColor(2, 1), bmp.GetPixelColor(2, 1));
}

// An enhanced metafile of a red square in the middle of a white frame of
// 40 x 40 device pixels.
HENHMETAFILE RecordSquare()
{
    HDC screen = ::GetDC(nullptr);
    const int hs = ::GetDeviceCaps(screen, HORZSIZE), hr = ::GetDeviceCaps(screen, HORZRES);
    const int vs = ::GetDeviceCaps(screen, VERTSIZE), vr = ::GetDeviceCaps(screen, VERTRES);
    RECT frame = {0, 0, 40 * hs * 100 / hr, 40 * vs * 100 / vr};
    HDC rec = ::CreateEnhMetaFileA(screen, nullptr, &frame, nullptr);
    ::ReleaseDC(nullptr, screen);
    HBRUSH red = ::CreateSolidBrush(RGB(255, 0, 0));
    RECT sq = {10, 10, 30, 30};
    ::FillRect(rec, &sq, red);
    ::DeleteObject(red);
    return ::CloseEnhMetaFile(rec);
}

TEST(CFOBitmapFiles, ReadRendersEnhancedMetafiles)
{
    HENHMETAFILE h = RecordSquare();
    ASSERT_NE(h, nullptr);
    const std::string path = Artifact("bmp_square.EMF");   // the extension test ignores case
    ::DeleteFileA(path.c_str());
    HENHMETAFILE copy = ::CopyEnhMetaFileA(h, path.c_str());
    ASSERT_NE(copy, nullptr);
    ::DeleteEnhMetaFile(copy);
    ::DeleteEnhMetaFile(h);

    CFOBitmap bmp;
    ASSERT_TRUE(bmp.Read(path.c_str()));
    EXPECT_GE(bmp.GetWidth(), 38);
    EXPECT_LE(bmp.GetWidth(), 42);
    EXPECT_EQ(bmp.GetBitCount(), 24);
    const int w = bmp.GetWidth(), hgt = bmp.GetHeight();
    EXPECT_EQ(bmp.GetPixelColor(w / 2, hgt / 2), RGB(255, 0, 0));
    EXPECT_EQ(bmp.GetPixelColor(1, 1), RGB(255, 255, 255));
    EXPECT_EQ(bmp.GetPixelColor(w - 2, hgt - 2), RGB(255, 255, 255));

    CFOBitmap viaHolder;
    ASSERT_TRUE(viaHolder.LoadMetaFile(path.c_str()));
    EXPECT_EQ(viaHolder.GetPixelColor(viaHolder.GetWidth() / 2, viaHolder.GetHeight() / 2), RGB(255, 0, 0));
    EXPECT_EQ(viaHolder.GetPixelColor(0, 0), RGB(255, 255, 255));

    CFOBitmap none;
    EXPECT_FALSE(none.Read("artifacts/bmp_no_such.emf"));
}

} // namespace
