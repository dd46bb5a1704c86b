// The metafile holder: enhanced metafiles, placeable Windows metafile
// files, drawing, copying and the archive record. bmp_meta.wmf and its
// rendering are compared with an independent metafile renderer by
// check_bmp_files.py.
#include <gtest/gtest.h>

#include "render/tests/ArtifactFiles.h"

#include "framework/CArchive.h"
#include "framework/CException.h"
#include "framework/CMemFile.h"
#include "render/CFOBitmap.h"
#include "render/FOPMetafile.h"
#include "render/tests/DibCanvas.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// A red square (20..80) on a blue 100 x 100 window, as a Windows metafile.
// The blue covers the whole window so that renderers which size the picture
// by what it draws agree with those that use the placeable box.
HMETAFILE RecordWmfSquare()
{
    HDC rec = ::CreateMetaFileA(nullptr);
    ::SetMapMode(rec, MM_ANISOTROPIC);
    ::SetWindowOrgEx(rec, 0, 0, nullptr);
    ::SetWindowExtEx(rec, 100, 100, nullptr);
    HBRUSH blue = ::CreateSolidBrush(RGB(0, 0, 255));
    HBRUSH red = ::CreateSolidBrush(RGB(255, 0, 0));
    ::SelectObject(rec, ::GetStockObject(NULL_PEN));
    ::SelectObject(rec, blue);
    ::Rectangle(rec, 0, 0, 101, 101);
    ::SelectObject(rec, red);
    ::Rectangle(rec, 20, 20, 81, 81);
    ::SelectObject(rec, ::GetStockObject(WHITE_BRUSH));
    ::DeleteObject(red);
    ::DeleteObject(blue);
    return ::CloseMetaFile(rec);
}

// The placeable file of a Windows metafile; key and checksum as given, or
// computed when zero.
Bytes PlaceableFile(HMETAFILE wmf, DWORD key, WORD checksum, short right = 100, short bottom = 100)
{
    const UINT size = ::GetMetaFileBitsEx(wmf, 0, nullptr);
    Bytes body(size);
    ::GetMetaFileBitsEx(wmf, size, body.data());
    FOP_PMFILEHEADER h = {};
    h.key = key;
    h.right = right;
    h.bottom = bottom;
    h.inch = 96;
    if (!checksum)
    {
        const WORD* w = reinterpret_cast<const WORD*>(&h);
        for (int i = 0; i < 10; ++i)
            checksum = WORD(checksum ^ w[i]);
    }
    h.checksum = checksum;
    Bytes file(sizeof(h) + body.size());
    std::memcpy(file.data(), &h, sizeof(h));
    std::copy(body.begin(), body.end(), file.begin() + sizeof(h));
    return file;
}

void SetDword(Bytes& b, size_t at, DWORD v)
{
    std::memcpy(b.data() + at, &v, sizeof(v));
}

// A red square (10..30) in a frame of 40 x 40 screen pixels.
HENHMETAFILE RecordEmfSquare()
{
    HDC screen = ::GetDC(nullptr);
    RECT frame = {0, 0, 40 * ::GetDeviceCaps(screen, HORZSIZE) * 100 / ::GetDeviceCaps(screen, HORZRES),
                  40 * ::GetDeviceCaps(screen, VERTSIZE) * 100 / ::GetDeviceCaps(screen, VERTRES)};
    HDC rec = ::CreateEnhMetaFileA(screen, nullptr, &frame, nullptr);
    ::ReleaseDC(nullptr, screen);
    HBRUSH red = ::CreateSolidBrush(RGB(255, 0, 0));
    RECT sq = {10, 10, 30, 30};
    ::FillRect(rec, &sq, red);
    ::DeleteObject(red);
    return ::CloseEnhMetaFile(rec);
}

Bytes Store(FOPMetafile& m)
{
    CMemFile mem;
    {
        CArchive ar(&mem, CArchive::store);
        m.Serialize(ar);
        ar.Close();
    }
    Bytes b(mem.GetLength());
    mem.SeekToBegin();
    mem.Read(b.data(), UINT(b.size()));
    return b;
}

BOOL Load(FOPMetafile& m, Bytes b)
{
    CMemFile mem(b.data(), UINT(b.size()));
    try
    {
        CArchive ar(&mem, CArchive::load);
        m.Serialize(ar);
        ar.Close();
    }
    catch (CException* e)
    {
        e->Delete();
        return FALSE;
    }
    return TRUE;
}

TEST(FOPMetafile, HoldsDrawsAndCopies)
{
    HENHMETAFILE h = RecordEmfSquare();
    FOPMetafile m(h);
    ::DeleteEnhMetaFile(h);
    ASSERT_GT(m.GetSize(), 100);
    EXPECT_EQ(m.GetWidth(), 19);   // bounds of what was drawn: right - left of inclusive edges
    EXPECT_EQ(m.GetHeight(), 19);

    DibCanvas canvas(40, 40);
    EXPECT_TRUE(m.Draw(canvas.dc(), CRect(0, 0, 40, 40)));
    EXPECT_EQ(canvas.At(20, 20), kRed);
    EXPECT_EQ(canvas.At(11, 11), kRed);
    EXPECT_EQ(canvas.At(3, 3), kWhite);
    EXPECT_EQ(canvas.At(36, 36), kWhite);
    EXPECT_FALSE(m.Draw(nullptr, CRect(0, 0, 30, 30)));

    FOPMetafile copy(m), assigned;
    assigned = m;
    for (FOPMetafile* p : {&copy, &assigned})
    {
        EXPECT_NE(p->GetBits(), m.GetBits());
        EXPECT_EQ(p->GetSize(), m.GetSize());
        EXPECT_EQ(p->GetWidth(), 19);
        EXPECT_EQ(Bytes(p->GetBits(), p->GetBits() + p->GetSize()), Bytes(m.GetBits(), m.GetBits() + m.GetSize()));
    }
    FOPMetafile& self = assigned;
    assigned = self;
    EXPECT_EQ(assigned.GetWidth(), 19);
    HENHMETAFILE again = assigned.CreateMetafile();
    EXPECT_NE(again, nullptr);
    ::DeleteEnhMetaFile(again);

    EXPECT_TRUE(assigned.RemoveData());
    EXPECT_EQ(assigned.GetBits(), nullptr);
    EXPECT_EQ(assigned.GetWidth(), 0);
    EXPECT_FALSE(assigned.Draw(canvas.dc(), CRect(0, 0, 30, 30)));
    EXPECT_EQ(assigned.CreateMetafile(), nullptr);
}

TEST(FOPMetafile, ArchiveRecordGoldenBytesAndDamage)
{
    FOPMetafile empty;
    Bytes e = Store(empty);
    ASSERT_EQ(e.size(), 104u);
    EXPECT_EQ(e, Bytes(104, 0));

    HENHMETAFILE h = RecordEmfSquare();
    FOPMetafile m(h);
    ::DeleteEnhMetaFile(h);
    const Bytes b = Store(m);
    const LONG size = m.GetSize();
    ASSERT_EQ(b.size(), size_t(4 + 100 + size));
    EXPECT_EQ(Bytes(b.begin(), b.begin() + 4), (Bytes{BYTE(size), BYTE(size >> 8), BYTE(size >> 16), BYTE(size >> 24)}));
    // The header is the start of the metafile itself: its header record.
    EXPECT_EQ(Bytes(b.begin() + 4, b.begin() + 104), Bytes(m.GetBits(), m.GetBits() + 100));
    EXPECT_EQ(Bytes(b.begin() + 104, b.end()), Bytes(m.GetBits(), m.GetBits() + size));

    FOPMetafile back;
    ASSERT_TRUE(Load(back, b));
    EXPECT_EQ(back.GetSize(), size);
    EXPECT_EQ(back.GetWidth(), 19);
    DibCanvas canvas(40, 40);
    EXPECT_TRUE(back.Draw(canvas.dc(), CRect(0, 0, 40, 40)));
    EXPECT_EQ(canvas.At(20, 20), kRed);
    EXPECT_EQ(canvas.At(3, 3), kWhite);

    Bytes cut(b.begin(), b.end() - 1);
    Bytes negative = b;
    negative[3] = 0x80;
    Bytes huge = b;
    huge[3] = 0x7F;
    for (const Bytes* bad : {&cut, &negative, &huge})
    {
        EXPECT_FALSE(Load(back, *bad));
        EXPECT_EQ(back.GetSize(), size);
        EXPECT_EQ(back.GetWidth(), 19);
    }
}

TEST(FOPMetafile, PlaceableWindowsMetafileFiles)
{
    HMETAFILE wmf = RecordWmfSquare();
    ASSERT_NE(wmf, nullptr);
    const std::string good = Artifact("bmp_meta.wmf");
    WriteFileBytes(good, PlaceableFile(wmf, 0x9AC6CDD7, 0));
    // Key and checksum are not examined.
    const std::string odd = Artifact("bmp_meta_oddkey.bmp.wmf");
    WriteFileBytes(odd, PlaceableFile(wmf, 0x12345678, 0x4321));

    FOP_PMFILEHEADER header = {};
    HMETAFILE read = FOPMetafile::GetMetafile(odd.c_str(), header);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(header.key, 0x12345678u);
    EXPECT_EQ(header.right, 100);
    EXPECT_EQ(::GetMetaFileBitsEx(read, 0, nullptr), ::GetMetaFileBitsEx(wmf, 0, nullptr));
    ::DeleteMetaFile(read);

    FOPMetafile m;
    EXPECT_TRUE(m.LoadMetafile(odd.c_str()));
    EXPECT_GT(m.GetSize(), 0);
    FOPMetafile fromHandle(wmf);
    EXPECT_GT(fromHandle.GetSize(), 0);

    // CFOBitmap renders it on white; a .bmp.wmf name is a metafile too.
    CFOBitmap bmp;
    ASSERT_TRUE(bmp.Read(odd.c_str()));
    const int w = bmp.GetWidth(), h = bmp.GetHeight();
    // 100 units at 96 per inch, on the screen.
    HDC screen = ::GetDC(nullptr);
    const int dpi = ::GetDeviceCaps(screen, LOGPIXELSX);
    ::ReleaseDC(nullptr, screen);
    EXPECT_NEAR(w, 100 * dpi / 96, 3);
    EXPECT_NEAR(h, 100 * dpi / 96, 3);
    ASSERT_GT(w, 10);
    EXPECT_EQ(bmp.GetPixelColor(w / 2, h / 2), kRed);
    EXPECT_EQ(bmp.GetPixelColor(w / 10, h / 10), kBlue);
    EXPECT_EQ(bmp.GetPixelColor(w - 1 - w / 10, h - 1 - h / 10), kBlue);
    EXPECT_EQ(bmp.GetPixelColor(w * 3 / 10, h / 2), kRed);
    EXPECT_EQ(bmp.GetPixelColor(w / 10, h / 2), kBlue);
    EXPECT_TRUE(bmp.Save(Artifact("bmp_meta_render.bmp").c_str()));

    // Damaged files: no metafile, nothing allocated from their numbers.
    Bytes file = PlaceableFile(wmf, 0x9AC6CDD7, 0);
    struct Case
    {
        const char* what;
        Bytes bytes;
    } cases[] = {
        {"shorter than both headers", Bytes(file.begin(), file.begin() + 30)},
        {"size beyond the file", [&] { Bytes b = file; b[22 + 6] = 0xFF; b[22 + 7] = 0xFF; b[22 + 8] = 0xFF; return b; }()},
        {"cut short", Bytes(file.begin(), file.end() - 4)},
        {"wrong header size", [&] { Bytes b = file; b[22 + 2] = 5; return b; }()},
        {"a record of no size", [&] { Bytes b = file; SetDword(b, 22 + 18, 0); return b; }()},
        {"a record of two words", [&] { Bytes b = file; SetDword(b, 22 + 18, 2); return b; }()},
        {"a record past the end", [&] { Bytes b = file; SetDword(b, 22 + 18, 0x80000000); return b; }()},
        {"no end-of-file record",
         [&] {
             Bytes b(file.begin(), file.end() - 6);
             SetDword(b, 22 + 6, DWORD(b.size() - 22) / 2);
             return b;
         }()},
        {"size short of the records", [&] { Bytes b = file; SetDword(b, 22 + 6, DWORD(b.size() - 22) / 2 - 3); return b; }()},
        {"largest record understated", [&] { Bytes b = file; SetDword(b, 22 + 12, 3); return b; }()},
        {"largest record beyond the whole", [&] { Bytes b = file; SetDword(b, 22 + 12, 0xFFFFFFF9); return b; }()},
    };
    const std::string bad = Artifact("bmp_meta_bad.wmf");
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        WriteFileBytes(bad, c.bytes);
        EXPECT_EQ(FOPMetafile::GetMetafile(bad.c_str(), header), nullptr);
        FOPMetafile kept(m);
        EXPECT_FALSE(kept.LoadMetafile(bad.c_str()));
        EXPECT_EQ(kept.GetSize(), m.GetSize());
        CFOBitmap still;
        ASSERT_TRUE(still.InitNew(3, 3, 24, 0));
        EXPECT_FALSE(still.Read(bad.c_str()));
        EXPECT_EQ(still.GetWidth(), 3);
    }
    EXPECT_EQ(FOPMetafile::GetMetafile("artifacts/bmp_meta_missing.wmf", header), nullptr);
    EXPECT_EQ(FOPMetafile::ConvertWMFtoEMF(nullptr), nullptr);
    ::DeleteMetaFile(wmf);
}

// Files whose record sizes once sent the platform's player out of bounds
// or into an endless loop.
TEST(FOPMetafile, DamagedRecordSizesAreRefused)
{
    for (const char* name : {"metafile_wmf-2051.wmf", "metafile_wmf-5090.wmf", "metafile_wmf-19161.wmf"})
    {
        SCOPED_TRACE(name);
        const std::string path = TestData(name);
        ASSERT_FALSE(ReadFileBytes(path).empty());
        FOP_PMFILEHEADER header = {};
        EXPECT_EQ(FOPMetafile::GetMetafile(path.c_str(), header), nullptr);
        FOPMetafile m;
        EXPECT_FALSE(m.LoadMetafile(path.c_str()));
        EXPECT_EQ(m.GetSize(), 0);
        CFOBitmap bmp;
        EXPECT_FALSE(bmp.ReadMetaFile(path.c_str()));
    }
}

} // namespace
