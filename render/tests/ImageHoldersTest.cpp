// Image holders, their cache and archive record, and the icon bitmap's
// resource, icon group and icon file loaders.
#include <gtest/gtest.h>

#include "render/tests/ArtifactFiles.h"

#include "framework/CArchive.h"
#include "framework/CException.h"
#include "framework/CGdiObject.h"
#include "framework/CMemFile.h"
#include "render/CFODrawImage.h"
#include "render/CFOImageData.h"
#include "render/CFOImageIcon.h"

#include <cstring>
#include <iterator>
#include <string>

namespace {

void Put16(Bytes& b, unsigned v) { b.push_back(BYTE(v)); b.push_back(BYTE(v >> 8)); }
void Put32(Bytes& b, unsigned v) { Put16(b, v & 0xFFFF); Put16(b, v >> 16); }
void Set32(Bytes& b, size_t at, DWORD v) { for (int i = 0; i < 4; ++i) b[at + i] = BYTE(v >> (8 * i)); }

// A holder that counts its destruction.
class Probe : public CFODrawImage
{
public:
    Probe(UINT id, const char* key, int* deaths) : m_pDeaths(deaths)
    {
        m_nImageID = id;
        m_strImageKey = key;
    }
    ~Probe() override { ++*m_pDeaths; }
    int* m_pDeaths;
};


template <class T> Bytes Store(T& obj)
{
    CMemFile mem;
    {
        CArchive ar(&mem, CArchive::store);
        obj.Serialize(ar);
        ar.Close();
    }
    Bytes b(mem.GetLength());
    mem.SeekToBegin();
    mem.Read(b.data(), UINT(b.size()));
    return b;
}

// FALSE when the archive raised an exception.
template <class T> BOOL Load(T& obj, Bytes b)
{
    CMemFile mem(b.data(), UINT(b.size()));
    BOOL ok = TRUE;
    try
    {
        CArchive ar(&mem, CArchive::load);
        obj.Serialize(ar);
        ar.Close();
    }
    catch (CArchiveException* e)
    {
        e->Delete();
        ok = FALSE;
    }
    return ok;
}

// An icon file of one 4 x 4 image at 24 bits: colour (40x, 60y, 200) for
// pixel (x, y from the top), the top-left pixel masked out (black, mask 1).
Bytes MakeIconFile(WORD type = 1)
{
    Bytes image;
    Put32(image, 40);
    Put32(image, 4);
    Put32(image, 8);   // colour and mask
    Put16(image, 1);
    Put16(image, 24);
    for (int i = 0; i < 6; ++i)
        Put32(image, 0);
    for (int row = 3; row >= 0; --row)
        for (int x = 0; x < 4; ++x)
        {
            const bool masked = row == 0 && x == 0;
            image.push_back(masked ? 0 : 200);
            image.push_back(masked ? 0 : BYTE(60 * row));
            image.push_back(masked ? 0 : BYTE(40 * x));
        }
    for (int row = 3; row >= 0; --row)
        Put32(image, row == 0 ? 0x80 : 0);

    Bytes b;
    Put16(b, 0);
    Put16(b, type);
    Put16(b, 1);
    b.insert(b.end(), {4, 4, 0, 0});
    Put16(b, 1);
    Put16(b, 24);
    Put32(b, DWORD(image.size()));
    Put32(b, 22);
    b.insert(b.end(), image.begin(), image.end());
    return b;
}

// Icon directory head at 0, entry at 6, image header at 22.
const size_t kEntry = 6, kImage = 22;

void Fill(CFOBitmap& bmp, int w, int h, COLORREF c)
{
    ASSERT_TRUE(bmp.InitNew(w, h, 24, 0));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            bmp.SetPixelColor(x, y, c);
}

} // namespace

TEST(ImageHolders, EqualityByIdOrKey)
{
    struct Case { UINT id; const char* key; UINT otherId; const char* otherKey; BOOL equal; };
    const Case cases[] = {
        {5, "a", 5, "b", TRUE},    // same id, keys differ
        {0, "k", 0, "k", TRUE},    // same key
        {5, "k", 6, "k", TRUE},    // ids differ, keys agree
        {0, "k", 7, "k", TRUE},
        {0, "", 0, "", FALSE},     // nothing to compare by
        {0, "k", 0, "K", FALSE},   // keys are case-sensitive
        {5, "", 6, "", FALSE},
        {0, "", 5, "", FALSE},
        {5, "", 0, "", FALSE},
        {0, "k", 0, "", FALSE},
    };
    for (const Case& c : cases)
    {
        CFODrawImage a, b;
        a.m_nImageID = c.id;
        a.m_strImageKey = c.key;
        b.m_nImageID = c.otherId;
        b.m_strImageKey = c.otherKey;
        EXPECT_EQ(a == b, c.equal) << c.id << "/" << c.key << " vs " << c.otherId << "/" << c.otherKey;
    }
}

TEST(ImageHolders, OneFrameAtTheOrigin)
{
    CFODrawImage img;
    EXPECT_EQ(img.GetRefCount(), 0u);
    EXPECT_EQ(img.m_nImageID, 0u);
    EXPECT_TRUE(img.m_strImageKey.IsEmpty());
    EXPECT_FALSE(img.GetBitmap()->IsValidate());
    EXPECT_EQ(img.GetBitmap(), &img.m_image);
    EXPECT_EQ(img.GetFrameImage(3), &img.m_image);
    EXPECT_EQ(img.GetFrameCount(), 1);
    EXPECT_EQ(img.GetFrameTime(2), 0u);
    EXPECT_EQ(img.GetLeft(2), 0);
    EXPECT_EQ(img.GetTop(2), 0);
    EXPECT_TRUE(img.IsKindOf(RUNTIME_CLASS(FOIUnknown)));
    EXPECT_TRUE(img.m_image.IsKindOf(RUNTIME_CLASS(CFOBitmap)));
}

TEST(ImageHolders, CacheSharesEqualHoldersAndDropsUnusedOnes)
{
    int deaths = 0;
    CFOSmartPtr<CFODrawImage> first = new Probe(5, "", &deaths);
    {
        CFOImageData cache;
        // Miss: the holder itself comes back, now also held by the cache.
        CFOSmartPtr<CFODrawImage>& got = cache.FindImage(first);
        EXPECT_EQ(&got, &first);
        EXPECT_EQ(cache.GetCount(), 1);
        EXPECT_EQ(first->GetRefCount(), 2u);

        // Hit: the cached holder, the cache unchanged; the shape keeps it.
        CFOSmartPtr<CFODrawImage> second = new Probe(5, "other key", &deaths);
        CFOSmartPtr<CFODrawImage>& hit = cache.FindImage(second);
        EXPECT_EQ(hit.GetPointer(), first.GetPointer());
        EXPECT_EQ(cache.GetCount(), 1);
        EXPECT_EQ(second->GetRefCount(), 1u);
        second = hit;
        EXPECT_EQ(deaths, 1);   // the unshared second holder went
        EXPECT_EQ(first->GetRefCount(), 3u);

        // Holders with neither id nor key are never equal: each is cached.
        CFOSmartPtr<CFODrawImage> plain1 = new Probe(0, "", &deaths);
        CFOSmartPtr<CFODrawImage> plain2 = new Probe(0, "", &deaths);
        EXPECT_EQ(&cache.FindImage(plain1), &plain1);
        EXPECT_EQ(&cache.FindImage(plain2), &plain2);
        EXPECT_EQ(cache.GetCount(), 3);
        // Asking again with a cached holder finds it rather than caching it twice.
        EXPECT_EQ(cache.FindImage(plain1).GetPointer(), plain1.GetPointer());
        EXPECT_EQ(cache.GetCount(), 3);
        EXPECT_EQ(plain1->GetRefCount(), 2u);

        // Once only the cache holds a holder, the next miss drops it.
        first = nullptr;
        second = nullptr;
        plain2 = nullptr;
        EXPECT_EQ(deaths, 1);
        CFOSmartPtr<CFODrawImage> next = new Probe(0, "next", &deaths);
        EXPECT_EQ(&cache.FindImage(next), &next);
        EXPECT_EQ(deaths, 3);
        ASSERT_EQ(cache.GetCount(), 2);
        EXPECT_EQ(cache.GetHead().GetPointer(), plain1.GetPointer());
        EXPECT_EQ(cache.GetTail().GetPointer(), next.GetPointer());
        EXPECT_EQ(next->GetRefCount(), 2u);

        // A null holder is neither looked up nor cached.
        CFOSmartPtr<CFODrawImage> none;
        EXPECT_EQ(&cache.FindImage(none), &none);
        EXPECT_EQ(cache.GetCount(), 2);

        // RemoveData keeps what others hold.
        cache.RemoveData();
        EXPECT_EQ(cache.GetCount(), 2);
        first = plain1;
        plain1 = nullptr;
        // The destructor lets every entry go.
        next = nullptr;
        EXPECT_EQ(deaths, 3);
    }
    EXPECT_EQ(deaths, 4);   // "next", held by the cache alone
    EXPECT_EQ(first->GetRefCount(), 1u);
    first = nullptr;
    EXPECT_EQ(deaths, 5);
}

TEST(ImageHolders, ArchiveRecordGoldenBytesAndRoundTrip)
{
    CFODrawImage img;
    img.m_nImageID = 7;
    img.m_strImageKey = "Ab";
    Fill(img.m_image, 1, 1, RGB(10, 20, 30));
    const Bytes b = Store(img);
    const Bytes expected = {
        7, 0, 0, 0, 2, 'A', 'b',                                           // id, key
        'B', 'M', 58, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0,                    // file header
        40, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 24, 0, 0, 0, 0, 0,      // info header
        4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
        30, 20, 10, 0,                                                     // the pixel row
    };
    EXPECT_EQ(b, expected);
    // The picture part is the bitmap's own record.
    EXPECT_EQ(Bytes(b.begin() + 7, b.end()), Store(img.m_image));

    CFODrawImage back;
    ASSERT_TRUE(Load(back, b));
    EXPECT_EQ(back.m_nImageID, 7u);
    EXPECT_EQ(back.m_strImageKey, CString("Ab"));
    EXPECT_EQ(back.m_image.GetPixelColor(0, 0), RGB(10, 20, 30));
    EXPECT_EQ(back.GetRefCount(), 0u);

    // Through the archive's object form, with something behind it.
    CMemFile mem;
    {
        CArchive ar(&mem, CArchive::store);
        ar << static_cast<CObject*>(&img);
        ar << 99;
        ar.Close();
    }
    mem.SeekToBegin();
    {
        CArchive ar(&mem, CArchive::load);
        CObject* p = nullptr;
        ar >> p;
        ASSERT_NE(p, nullptr);
        ASSERT_TRUE(p->IsKindOf(RUNTIME_CLASS(CFODrawImage)));
        CFODrawImage* q = static_cast<CFODrawImage*>(p);
        EXPECT_EQ(q->m_nImageID, 7u);
        EXPECT_EQ(q->m_image.GetPixelColor(0, 0), RGB(10, 20, 30));
        int tail = 0;
        ar >> tail;
        EXPECT_EQ(tail, 99);
        delete q;
    }

    // An empty holder stores an empty picture record and loads back empty.
    CFODrawImage empty;
    Bytes e = Store(empty);
    EXPECT_EQ(e.size(), 4u + 1 + 14);
    CFODrawImage emptyBack;
    ASSERT_TRUE(Load(emptyBack, e));
    EXPECT_FALSE(emptyBack.m_image.IsValidate());
}

TEST(ImageHolders, DamagedRecordRaisesAndLosesNothing)
{
    CFODrawImage src;
    src.m_nImageID = 7;
    src.m_strImageKey = "Ab";
    Fill(src.m_image, 2, 2, RGB(10, 20, 30));
    const Bytes good = Store(src);

    CFODrawImage target;
    target.m_nImageID = 3;
    target.m_strImageKey = "kept";
    Fill(target.m_image, 3, 1, RGB(1, 2, 3));

    Bytes badDepth = good;
    badDepth[7 + 14 + 14] = 3;
    Bytes longKey = good;
    longKey[4] = 200;   // the key runs past the record
    const Bytes cases[] = {
        Bytes(good.begin(), good.begin() + 3),     // inside the id
        Bytes(good.begin(), good.begin() + 6),     // inside the key
        Bytes(good.begin(), good.begin() + 30),    // inside the picture header
        Bytes(good.begin(), good.end() - 1),       // a pixel byte short
        badDepth,
        Bytes(longKey.begin(), longKey.begin() + 40),
    };
    for (size_t i = 0; i < std::size(cases); ++i)
    {
        EXPECT_FALSE(Load(target, cases[i])) << i;
        EXPECT_EQ(target.m_nImageID, 3u) << i;
        EXPECT_EQ(target.m_strImageKey, CString("kept")) << i;
        EXPECT_EQ(target.m_image.GetWidth(), 3) << i;
        EXPECT_EQ(target.m_image.GetPixelColor(2, 0), RGB(1, 2, 3)) << i;
    }
}

TEST(ImageHolders, DocumentFilesOfTheHolder)
{
    CFODrawImage img;
    img.m_nImageID = 12;
    img.m_strImageKey = "doc";
    Fill(img.m_image, 2, 3, RGB(90, 80, 70));
    const std::string path = Artifact("image_holder.fod");
    ASSERT_TRUE(img.SaveDocument(path.c_str()));
    EXPECT_EQ(ReadFileBytes(path), Store(img));

    CFODrawImage back;
    ASSERT_TRUE(back.OpenDocument(path.c_str()));
    EXPECT_EQ(back.m_nImageID, 12u);
    EXPECT_EQ(back.m_strImageKey, CString("doc"));
    EXPECT_EQ(back.m_image.GetPixelColor(1, 2), RGB(90, 80, 70));

    // An empty file loads as nothing; a missing or cut one fails.
    WriteFileBytes(path, Bytes());
    EXPECT_TRUE(back.OpenDocument(path.c_str()));
    EXPECT_EQ(back.m_nImageID, 12u);
    EXPECT_FALSE(back.OpenDocument("artifacts/no_such_holder.fod"));
    Bytes cut = Store(img);
    cut.resize(cut.size() - 2);
    WriteFileBytes(path, cut);
    EXPECT_FALSE(back.OpenDocument(path.c_str()));
    EXPECT_EQ(back.m_image.GetPixelColor(1, 2), RGB(90, 80, 70));
}

TEST(ImageIcon, ReadsABitmapResource)
{
    // Fill bitmap 28000 of the module: 16 x 16 at 24 bits, 2835 pixels a metre.
    CFOImageIcon icon;
    ASSERT_TRUE(icon.Read(28000u));
    EXPECT_EQ(icon.GetWidth(), 16);
    EXPECT_EQ(icon.GetHeight(), 16);
    EXPECT_EQ(icon.GetBitCount(), 24);
    EXPECT_TRUE(icon.IsPadded());
    EXPECT_EQ(icon.m_lXPelsPerMeter, 2835);
    EXPECT_EQ(icon.m_lYPelsPerMeter, 2835);

    // The same pixels as the platform's own reading of the resource.
    CFOBitmap platform;
    ASSERT_TRUE(platform.LoadBitmap(28000u));
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            ASSERT_EQ(icon.GetPixelColor(x, y), platform.GetPixelColor(x, y)) << x << "," << y;

    // A missing resource keeps the picture.
    EXPECT_FALSE(icon.Read(27999u));
    EXPECT_EQ(icon.GetWidth(), 16);
    EXPECT_EQ(icon.GetPixelColor(3, 3), platform.GetPixelColor(3, 3));
}

TEST(ImageIcon, ReadsPalettedBitmapsOfAnotherModule)
{
    HMODULE user32 = ::GetModuleHandleA("user32.dll");
    const UINT kClose = 32754;
    HRSRC res = ::FindResourceA(user32, MAKEINTRESOURCEA(kClose), RT_BITMAP);
    if (!res)
        GTEST_SKIP() << "no system bitmap to read";
    const BITMAPINFOHEADER* h = static_cast<const BITMAPINFOHEADER*>(::LockResource(::LoadResource(user32, res)));

    HINSTANCE previous = AfxGetResourceHandle();
    AfxSetResourceHandle(user32);
    CFOImageIcon icon;
    const BOOL ok = icon.Read(kClose);
    AfxSetResourceHandle(previous);
    ASSERT_TRUE(ok);
    EXPECT_EQ(icon.GetWidth(), h->biWidth);
    EXPECT_EQ(icon.GetHeight(), h->biHeight);
    EXPECT_EQ(icon.GetBitCount(), h->biBitCount);

    HBITMAP hb = static_cast<HBITMAP>(
        ::LoadImageA(user32, MAKEINTRESOURCEA(kClose), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    ASSERT_NE(hb, nullptr);
    CBitmap bmp;
    bmp.Attach(hb);
    CFOBitmap platform;
    ASSERT_TRUE(platform.CreateFromBitmap(&bmp));
    ASSERT_EQ(platform.GetBitCount(), icon.GetBitCount());
    for (int y = 0; y < icon.GetHeight(); ++y)
        for (int x = 0; x < icon.GetWidth(); ++x)
            if (icon.GetBitCount() == 1)
                ASSERT_EQ(icon.GetPixelIndex(x, y), platform.GetPixelIndex(x, y)) << x << "," << y;
            else
                ASSERT_EQ(icon.GetPixelColor(x, y), platform.GetPixelColor(x, y)) << x << "," << y;
}

TEST(ImageIcon, LoadsTheFirstImageOfAnIconGroupOnTheBackground)
{
    // Icon 29200 of the module: 16 x 16 red with a white cross, corners transparent.
    CFOImageIcon icon;
    const COLORREF back = RGB(0, 0, 255);
    ASSERT_TRUE(icon.LoadIconID(29200, back));
    ASSERT_EQ(icon.GetWidth(), 16);
    ASSERT_EQ(icon.GetHeight(), 16);
    EXPECT_EQ(icon.GetBitCount(), 24);
    struct Probe { int x, yTop; COLORREF c; };
    const Probe probes[] = {{0, 0, back}, {15, 0, back}, {0, 15, back}, {15, 15, back},
                            {1, 1, RGB(200, 0, 0)}, {8, 5, RGB(255, 255, 255)}, {4, 8, RGB(255, 255, 255)},
                            {14, 14, RGB(200, 0, 0)}};
    for (const Probe& p : probes)
        EXPECT_EQ(icon.GetPixelColor(p.x, 15 - p.yTop), p.c) << p.x << "," << p.yTop;

    // A missing group keeps the picture.
    EXPECT_FALSE(icon.LoadIconID(1, back));
    EXPECT_EQ(icon.GetWidth(), 16);
    EXPECT_EQ(icon.GetPixelColor(1, 14), RGB(200, 0, 0));
}

TEST(ImageIcon, LoadsAnIconFile)
{
    const std::string path = Artifact("icon_good.ico");
    WriteFileBytes(path, MakeIconFile());
    CFOImageIcon icon;
    const COLORREF back = RGB(0, 255, 0);
    ASSERT_TRUE(icon.LoadIconFile(path.c_str(), back));
    ASSERT_EQ(icon.GetWidth(), 4);
    ASSERT_EQ(icon.GetHeight(), 4);
    for (int row = 0; row < 4; ++row)
        for (int x = 0; x < 4; ++x)
        {
            const COLORREF want = (row == 0 && x == 0) ? back : RGB(40 * x, 60 * row, 200);
            EXPECT_EQ(icon.GetPixelColor(x, 3 - row), want) << x << "," << row;
        }

    // A second image stored as PNG is no damage: only the first is drawn.
    Bytes two = MakeIconFile();
    const Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13};
    two[4] = 2;
    Bytes entry(two.begin() + kEntry, two.begin() + kEntry + 16);
    Set32(entry, 8, DWORD(png.size()));
    Set32(entry, 12, DWORD(two.size() + 16));
    two.insert(two.begin() + kEntry + 16, entry.begin(), entry.end());
    Set32(two, kEntry + 12, 38);   // the first image moved behind the second entry
    two.insert(two.end(), png.begin(), png.end());
    WriteFileBytes(path, two);
    CFOImageIcon second;
    ASSERT_TRUE(second.LoadIconFile(path.c_str(), back));
    EXPECT_EQ(second.GetWidth(), 4);
    EXPECT_EQ(second.GetPixelColor(3, 0), RGB(120, 180, 200));
}

TEST(ImageIcon, DamagedIconFilesFailAndKeepThePicture)
{
    const Bytes good = MakeIconFile();
    auto with = [&](size_t at, DWORD v) { Bytes b = good; Set32(b, at, v); return b; };
    auto with16 = [&](size_t at, WORD v) { Bytes b = good; b[at] = BYTE(v); b[at + 1] = BYTE(v >> 8); return b; };
    struct Case { const char* what; Bytes bytes; };
    const Case cases[] = {
        {"cursor file", MakeIconFile(2)},
        {"reserved not 0", with16(0, 1)},
        {"no entries", with16(4, 0)},
        {"more entries than the file holds", with16(4, 2)},
        {"entry count past 65535 entries' room", with16(4, 0xFFFF)},
        {"image offset past the end", with(kEntry + 12, 5000)},
        {"image size past the end", with(kEntry + 8, DWORD(good.size()))},
        {"image size huge", with(kEntry + 8, 0xFFFFFFF0u)},
        {"image size 0", with(kEntry + 8, 0)},
        {"header size past the image", with(kImage, 500)},
        {"header size short", with(kImage, 12)},
        {"height past the image", with(kImage + 8, 0x7FFFFFFE)},
        {"width past the image", with(kImage + 4, 0x40000000)},
        {"width whose rows overflow", with(kImage + 4, 0x7FFFFFF0)},
        {"negative width", with(kImage + 4, DWORD(-4))},
        {"bad depth", with16(kImage + 14, 3)},
        {"colours beyond the table", with(kImage + 32, 1000)},
        {"truncated", Bytes(good.begin(), good.end() - 10)},
        {"directory only", Bytes(good.begin(), good.begin() + 22)},
        {"head only", Bytes(good.begin(), good.begin() + 6)},
        {"short head", Bytes(good.begin(), good.begin() + 3)},
        {"empty", Bytes()},
    };
    CFOImageIcon icon;
    Fill(icon, 3, 2, RGB(7, 8, 9));
    const std::string path = Artifact("icon_damaged.ico");
    for (const Case& c : cases)
    {
        WriteFileBytes(path, c.bytes);
        EXPECT_FALSE(icon.LoadIconFile(path.c_str(), RGB(0, 0, 0))) << c.what;
        EXPECT_EQ(icon.GetWidth(), 3) << c.what;
        EXPECT_EQ(icon.GetPixelColor(2, 1), RGB(7, 8, 9)) << c.what;
    }
    EXPECT_FALSE(icon.LoadIconFile("artifacts/no_such_icon.ico", RGB(0, 0, 0)));
    EXPECT_EQ(icon.GetWidth(), 3);
}
