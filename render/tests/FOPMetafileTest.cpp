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

namespace {

// Text, a polyline and a brush of its own, so that the damage below has
// records with strings, counts and object indices to reach.
Bytes RecordEmfWithRecords()
{
    HDC rec = ::CreateEnhMetaFileA(nullptr, nullptr, nullptr, nullptr);
    HBRUSH brush = ::CreateSolidBrush(RGB(0, 0, 255));
    HGDIOBJ old = ::SelectObject(rec, brush);
    ::Rectangle(rec, 0, 0, 30, 20);
    ::SelectObject(rec, old);
    ::DeleteObject(brush);
    POINT line[] = {{0, 0}, {10, 30}, {20, 5}};
    ::Polyline(rec, line, 3);
    ::TextOutW(rec, 2, 2, L"Mapvex", 6);
    HENHMETAFILE h = ::CloseEnhMetaFile(rec);
    Bytes b(::GetEnhMetaFileBits(h, 0, nullptr));
    ::GetEnhMetaFileBits(h, UINT(b.size()), b.data());
    ::DeleteEnhMetaFile(h);
    return b;
}

DWORD Dword(const Bytes& b, size_t at)
{
    DWORD v;
    std::memcpy(&v, b.data() + at, 4);
    return v;
}

// Offset of the first record of one of the types; 0 when there is none.
size_t FindRecord(const Bytes& b, std::initializer_list<DWORD> types)
{
    for (size_t at = 0; at + 8 <= b.size() && Dword(b, at + 4) >= 8; at += Dword(b, at + 4))
        for (DWORD t : types)
            if (Dword(b, at) == t)
                return at;
    return 0;
}

Bytes ArchiveOf(const Bytes& emf)
{
    Bytes a(4 + 100 + emf.size());
    SetDword(a, 0, DWORD(emf.size()));
    std::copy(emf.begin(), emf.begin() + 100, a.begin() + 4);
    std::copy(emf.begin(), emf.end(), a.begin() + 104);
    return a;
}

} // namespace

// Enhanced metafiles from outside are walked before the platform plays
// them: a record whose string, points or object index lie outside it, or
// a walk that does not end on the end record, is refused by every road.
TEST(FOPMetafile, DamagedEnhancedRecordsAreRefused)
{
    const Bytes sound = RecordEmfWithRecords();
    ASSERT_TRUE(FOPMetafile::IsSoundEnhMetafile(sound.data(), UINT(sound.size())));
    const size_t text = FindRecord(sound, {EMR_EXTTEXTOUTW});
    const size_t poly = FindRecord(sound, {EMR_POLYLINE16, EMR_POLYLINE});
    const size_t select = FindRecord(sound, {EMR_SELECTOBJECT});
    const size_t eof = FindRecord(sound, {EMR_EOF});
    ASSERT_NE(text, 0u);
    ASSERT_NE(poly, 0u);
    ASSERT_NE(select, 0u);
    ASSERT_NE(eof, 0u);

    struct Case { const char* name; size_t at; DWORD value; };
    const Case cases[] = {
        {"string outside its record", text + 48, Dword(sound, text + 4)},
        {"character count beyond the record", text + 44, 0x40000000},
        {"points beyond the record", poly + 24, 0x10000000},
        {"record size zero", Dword(sound, 4) + 4, 0},
        {"record size past the end", Dword(sound, 4) + 4, 0x7FFFFFF0},
        {"object index beyond the handle table", select + 8, 200},
        {"no end record", eof, EMR_GDICOMMENT},
        {"header counts other records", 52, Dword(sound, 52) + 1},
    };
    const std::string path = Artifact("emf_damaged.emf");
    for (const Case& c : cases)
    {
        Bytes bad = sound;
        SetDword(bad, c.at, c.value);
        if (std::string(c.name) == "no end record")
            SetDword(bad, eof + 8, 0);  // a comment of no bytes
        EXPECT_FALSE(FOPMetafile::IsSoundEnhMetafile(bad.data(), UINT(bad.size()))) << c.name;

        HENHMETAFILE kept = RecordEmfSquare();
        FOPMetafile holder(kept);
        ::DeleteEnhMetaFile(kept);
        const LONG size = holder.GetSize();
        EXPECT_FALSE(Load(holder, ArchiveOf(bad))) << c.name;
        EXPECT_EQ(holder.GetSize(), size) << c.name;

        WriteFileBytes(path, bad);
        FOPMetafile fromFile;
        EXPECT_FALSE(fromFile.LoadMetafile(path.c_str())) << c.name;
        CFOBitmap bmp;
        EXPECT_FALSE(bmp.ReadMetaFile(path.c_str())) << c.name;
    }

    // The sound metafile goes every road.
    FOPMetafile back;
    EXPECT_TRUE(Load(back, ArchiveOf(sound)));
    EXPECT_EQ(back.GetSize(), LONG(sound.size()));
    WriteFileBytes(path, sound);
    FOPMetafile fromFile;
    EXPECT_TRUE(fromFile.LoadMetafile(path.c_str()));
    CFOBitmap bmp;
    EXPECT_TRUE(bmp.ReadMetaFile(path.c_str()));
}

namespace {

// A 40 x 40 pixel frame with a red square, then what draw records with
// no brush.
template <class Draw> HENHMETAFILE RecordEmfWith(Draw draw)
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
    ::SelectObject(rec, ::GetStockObject(NULL_BRUSH));   // outlines leave the square seen
    draw(rec);
    return ::CloseEnhMetaFile(rec);
}

} // namespace

// The platform's player takes minutes over a curve a few million device
// units across: such a record stops the play, and the picture is refused
// where it would be drawn, by whatever mapping it gets that size.
// Rectangles cost nothing to clip and are left alone. Text stops at a
// font cell too large to draw.
TEST(FOPMetafile, RecordsTooLargeToDrawStopThePlay)
{
    struct Case { const char* name; void (*draw)(HDC); bool drawn; };
    const Case cases[] = {
        {"ellipse of 16 million units", [](HDC dc) { ::Ellipse(dc, 10, 10, -16777177, 0); }, false},
        {"arc of 100 million units", [](HDC dc) { ::Arc(dc, 0, 0, 100000000, 100000000, 0, 0, 5, 5); }, false},
        {"chord just beyond the bound", [](HDC dc) { ::Chord(dc, -33000, 0, 33000, 10, 0, 0, 5, 5); }, false},
        {"angle arc of a huge radius", [](HDC dc) { ::AngleArc(dc, 5, 5, 0x7FFFFFF0u, 0.0f, 90.0f); }, false},
        {"small ellipse scaled up by the mapping",
         [](HDC dc) {
             ::SetMapMode(dc, MM_ANISOTROPIC);
             ::SetWindowExtEx(dc, 1, 1, nullptr);
             ::SetViewportExtEx(dc, 100000, 100000, nullptr);
             ::Ellipse(dc, 0, 0, 2, 2);
         },
         false},
        {"large ellipse within the bound", [](HDC dc) { ::Ellipse(dc, -15000, -15000, 15000, 15000); }, true},
        {"text scaled up by the mapping",
         [](HDC dc) {
             ::SetMapMode(dc, MM_ANISOTROPIC);
             ::SetWindowExtEx(dc, 1, 1, nullptr);
             ::SetViewportExtEx(dc, 2000, 2000, nullptr);
             ::TextOutA(dc, 0, 0, "Mv", 2);
         },
         false},
        {"text of a large font", [](HDC dc) {
             HFONT big = ::CreateFontA(-5000, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
             HGDIOBJ old = ::SelectObject(dc, big);
             ::TextOutA(dc, 0, 0, "Mv", 2);
             ::SelectObject(dc, old);
             ::DeleteObject(big);
         },
         false},
        {"text of the picture's size", [](HDC dc) { ::TextOutA(dc, 30, 30, "Mv", 2); }, true},
        {"rectangle of any size", [](HDC dc) { ::Rectangle(dc, -100000000, 0, 100000000, 10); }, true},
        {"pie and round rectangle of the picture's size",
         [](HDC dc) {
             ::Pie(dc, 0, 0, 40, 40, 40, 20, 20, 0);
             ::RoundRect(dc, 2, 2, 38, 38, 6, 6);
         },
         true},
    };
    const std::string path = Artifact("emf_large_curve.emf");
    for (const Case& c : cases)
    {
        HENHMETAFILE h = RecordEmfWith(c.draw);
        ASSERT_NE(h, nullptr) << c.name;
        FOPMetafile m(h);
        ASSERT_GT(m.GetSize(), 0) << c.name;
        const ULONGLONG t0 = ::GetTickCount64();
        DibCanvas canvas(40, 40);
        EXPECT_EQ(m.Draw(canvas.dc(), CRect(0, 0, 40, 40)), BOOL(c.drawn)) << c.name;
        // What comes before the record is drawn either way.
        EXPECT_EQ(canvas.At(12, 12), kRed) << c.name;

        Bytes bits(::GetEnhMetaFileBits(h, 0, nullptr));
        ::GetEnhMetaFileBits(h, UINT(bits.size()), bits.data());
        ::DeleteEnhMetaFile(h);
        WriteFileBytes(path, bits);
        CFOBitmap bmp;
        EXPECT_EQ(bmp.ReadMetaFile(path.c_str()), BOOL(c.drawn)) << c.name;
        EXPECT_LT(::GetTickCount64() - t0, 10000u) << c.name;
    }
}

// A frame too large for any bitmap is refused before a bitmap is made.
TEST(FOPMetafile, FramesBeyondTheImageLimitAreRefused)
{
    HDC screen = ::GetDC(nullptr);
    const RECT frame = {0, 0, 2000000000, 2000000000};
    HDC rec = ::CreateEnhMetaFileA(screen, nullptr, &frame, nullptr);
    ::ReleaseDC(nullptr, screen);
    ::Rectangle(rec, 0, 0, 10, 10);
    HENHMETAFILE h = ::CloseEnhMetaFile(rec);
    Bytes bits(::GetEnhMetaFileBits(h, 0, nullptr));
    ::GetEnhMetaFileBits(h, UINT(bits.size()), bits.data());
    ::DeleteEnhMetaFile(h);
    const std::string path = Artifact("emf_huge_frame.emf");
    WriteFileBytes(path, bits);
    CFOBitmap bmp;
    EXPECT_FALSE(bmp.ReadMetaFile(path.c_str()));
    EXPECT_FALSE(bmp.IsValidate());
}

namespace {

// Offset of the first Windows metafile record of the function in a
// placeable file; 0 when there is none.
size_t FindWmfRecord(const Bytes& file, WORD function)
{
    for (size_t at = 22 + 18; at + 6 <= file.size() && Dword(file, at) >= 3; at += 2 * size_t(Dword(file, at)))
    {
        WORD f;
        std::memcpy(&f, file.data() + at + 4, 2);
        if (f == function)
            return at;
    }
    return 0;
}

void SetWord(Bytes& b, size_t at, WORD v) { std::memcpy(b.data() + at, &v, 2); }

} // namespace

// Records whose counts, strings or object indices reach past themselves
// are refused before the platform's player reads them.
TEST(FOPMetafile, DamagedWindowsRecordContentsAreRefused)
{
    HDC rec = ::CreateMetaFileA(nullptr);
    HBRUSH brush = ::CreateSolidBrush(RGB(0, 0, 255));
    ::SelectObject(rec, brush);
    const RECT box = {0, 0, 40, 10};
    ::ExtTextOutA(rec, 2, 2, ETO_OPAQUE, &box, "Mapvex", 6, nullptr);
    const POINT line[] = {{0, 0}, {10, 30}, {20, 5}};
    ::Polyline(rec, line, 3);
    HMETAFILE wmf = ::CloseMetaFile(rec);
    ::DeleteObject(brush);
    const Bytes file = PlaceableFile(wmf, 0x9AC6CDD7, 0);
    ::DeleteMetaFile(wmf);
    const size_t text = FindWmfRecord(file, 0x0A32), poly = FindWmfRecord(file, 0x0325);
    const size_t select = FindWmfRecord(file, 0x012D);
    ASSERT_NE(text, 0u);
    ASSERT_NE(poly, 0u);
    ASSERT_NE(select, 0u);

    const std::string path = Artifact("wmf_damaged_record.wmf");
    WriteFileBytes(path, file);
    FOP_PMFILEHEADER header = {};
    HMETAFILE sound = FOPMetafile::GetMetafile(path.c_str(), header);
    EXPECT_NE(sound, nullptr);
    ::DeleteMetaFile(sound);

    struct Case { const char* name; size_t at; WORD value; };
    const Case cases[] = {
        {"text longer than its record", text + 6 + 4, 200},
        {"rectangle promised, none stored", text + 6 + 6, ETO_OPAQUE},
        {"points beyond the record", poly + 6, 500},
        {"object beyond the table", select + 6, 40},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Bytes bad = file;
        SetWord(bad, c.at, c.value);
        if (std::string(c.name) == "rectangle promised, none stored")
        {
            // The same text without its rectangle.
            const DWORD words = Dword(bad, text);
            bad.erase(bad.begin() + text + 6 + 8, bad.begin() + text + 6 + 16);
            SetDword(bad, text, words - 4);
            SetDword(bad, 22 + 6, DWORD(bad.size() - 22) / 2);
        }
        WriteFileBytes(path, bad);
        EXPECT_EQ(FOPMetafile::GetMetafile(path.c_str(), header), nullptr);
        FOPMetafile m;
        EXPECT_FALSE(m.LoadMetafile(path.c_str()));
        CFOBitmap bmp;
        EXPECT_FALSE(bmp.ReadMetaFile(path.c_str()));
    }

    // A text record without the rectangle its options promise once sent the
    // player out of bounds.
    const std::string found = TestData("metafile_placeable-2814.wmf");
    ASSERT_FALSE(ReadFileBytes(found).empty());
    EXPECT_EQ(FOPMetafile::GetMetafile(found.c_str(), header), nullptr);
    FOPMetafile m;
    EXPECT_FALSE(m.LoadMetafile(found.c_str()));
}

// Enhanced metafile files are read and walked before the platform sees
// them; anything else gives no handle.
TEST(FOPMetafile, EnhancedFilesAreReadAndWalkedFirst)
{
    const Bytes sound = RecordEmfWithRecords();
    Bytes longer = sound;
    SetDword(longer, 48, Dword(sound, 48) + 400);   // the header claims bytes the file lacks
    Bytes damaged = sound;
    SetDword(damaged, FindRecord(sound, {EMR_SELECTOBJECT}) + 8, 200);
    HMETAFILE wmf = RecordWmfSquare();
    const Bytes placeable = PlaceableFile(wmf, 0x9AC6CDD7, 0);
    ::DeleteMetaFile(wmf);
    struct Case { const char* name; Bytes bytes; bool read; };
    const Case cases[] = {
        {"sound", sound, true},
        {"size beyond the file", longer, false},
        {"damaged record", damaged, false},
        {"header only", Bytes(sound.begin(), sound.begin() + 88), false},
        {"placeable Windows metafile", placeable, false},
        {"empty", Bytes(), false},
    };
    const std::string path = Artifact("emf_read_first.emf");
    for (const Case& c : cases)
    {
        WriteFileBytes(path, c.bytes);
        HENHMETAFILE h = FOPMetafile::ReadEnhMetafile(path.c_str());
        EXPECT_EQ(h != nullptr, c.read) << c.name;
        if (h)
        {
            EXPECT_EQ(::GetEnhMetaFileBits(h, 0, nullptr), UINT(sound.size())) << c.name;
            ::DeleteEnhMetaFile(h);
        }
    }
    EXPECT_EQ(FOPMetafile::ReadEnhMetafile("artifacts/emf_missing.emf"), nullptr);
}
