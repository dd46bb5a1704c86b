// JPEG files from bitmaps, the codec wrappers and their failures. The JPEG
// files left in artifacts/ are decoded by check_jpeg_files.py with
// independent decoders.
#include <gtest/gtest.h>

#include "render/tests/ArtifactFiles.h"

#include "framework/CException.h"
#include "framework/CFile.h"
#include "framework/CMemFile.h"
#include "render/CFOBitmap.h"
#include "render/CFODrawHelper.h"
#include "render/CFOPJpeg.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <jpeglib.h>
#include <jerror.h>
#include <string>
#include <vector>

namespace {


const int kW = 24, kH = 16;


bool Exists(const std::string& path) { return ::GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// The pictures; check_jpeg_files.py knows the same formulas.
COLORREF Rgb24At(int x, int y) { return RGB(10 * x, 15 * y, 128); }
int Index8At(int x, int y) { return 8 * x + 4 * y; }
COLORREF Palette8(int i) { return RGB(i, 255 - i, 64); }

// y counts rows from the top.
void MakeRgb24(CFOBitmap& bmp)
{
    ASSERT_TRUE(bmp.InitNew(kW, kH, 24, 0));
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            bmp.SetPixelColor(x, kH - 1 - y, Rgb24At(x, y));
}

void MakePal8(CFOBitmap& bmp)
{
    ASSERT_TRUE(bmp.InitNew(kW, kH, 8, 0));
    for (int i = 0; i < 256; ++i)
    {
        const COLORREF c = Palette8(i);
        bmp.m_lpRGB[i] = RGBQUAD{GetBValue(c), GetGValue(c), GetRValue(c), 0};
    }
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            bmp.SetPixelIndex(x, kH - 1 - y, BYTE(Index8At(x, y)));
}

int MaxDiff(COLORREF a, COLORREF b)
{
    int d = std::abs(int(GetRValue(a)) - int(GetRValue(b)));
    d = std::max(d, std::abs(int(GetGValue(a)) - int(GetGValue(b))));
    return std::max(d, std::abs(int(GetBValue(a)) - int(GetBValue(b))));
}

// The JPEG decoded back through the wrappers into a BMP and read.
void ExpectDecodesTo(const std::string& jpeg, COLORREF (*want)(int, int), int tolerance)
{
    const std::string bmpPath = jpeg + ".bmp";
    CFOPJpegSaveFile source{CString(jpeg.c_str())};
    CFOPJpegToBMPFile target{CString(bmpPath.c_str())};
    CFOPJPEGCompressor codec;
    ASSERT_EQ(codec.DoDecompress(&source, &target), 0) << (LPCSTR)codec.GetWarningMessages();
    CFOBitmap back;
    ASSERT_TRUE(back.Read(bmpPath.c_str()));
    ASSERT_EQ(back.GetWidth(), kW);
    ASSERT_EQ(back.GetHeight(), kH);
    int worst = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            worst = std::max(worst, MaxDiff(back.GetPixelColor(x, kH - 1 - y), want(x, y)));
    EXPECT_LE(worst, tolerance) << jpeg;
}

COLORREF Pal8Colour(int x, int y) { return Palette8(Index8At(x, y)); }

TEST(JpegSave, ColourImagesOfEightAndTwentyFourBits)
{
    CFOBitmap rgb, pal;
    MakeRgb24(rgb);
    MakePal8(pal);
    const std::string rgbPath = Artifact("jpeg_rgb24.jpg"), palPath = Artifact("jpeg_pal8.jpg");
    ::SetLastError(1234);
    ASSERT_TRUE(rgb.SaveToJpeg(rgbPath.c_str()));
    EXPECT_EQ(::GetLastError(), 1234u);
    ASSERT_TRUE(pal.SaveToJpeg(palPath.c_str()));
    const Bytes head = ReadFileBytes(rgbPath);
    ASSERT_GT(head.size(), 4u);
    EXPECT_EQ(head[0], 0xFF);
    EXPECT_EQ(head[1], 0xD8);
    EXPECT_EQ(head[head.size() - 2], 0xFF);
    EXPECT_EQ(head[head.size() - 1], 0xD9);
    ExpectDecodesTo(rgbPath, Rgb24At, 20);
    ExpectDecodesTo(palPath, Pal8Colour, 20);
}

TEST(JpegSave, IntoCallersFileWhichStaysOpen)
{
    CFOBitmap rgb;
    MakeRgb24(rgb);
    CMemFile mem(1024);
    ASSERT_TRUE(rgb.SaveToJpeg(&mem));
    ASSERT_GT(mem.GetLength(), 100u);
    // Still usable: the caller's file is neither closed nor deleted.
    mem.SeekToBegin();
    BYTE soi[2] = {};
    ASSERT_EQ(mem.Read(soi, 2), 2u);
    EXPECT_EQ(soi[0], 0xFF);
    EXPECT_EQ(soi[1], 0xD8);
}

TEST(JpegSave, RefusedImagesLeaveTheTargetAlone)
{
    const std::string path = Artifact("jpeg_refused.jpg");
    const Bytes before = {'k', 'e', 'e', 'p'};
    for (int bits : {0, 1, 4, 16, 32})
    {
        WriteFileBytes(path, before);
        CFOBitmap bmp;
        if (bits)
        {
            ASSERT_TRUE(bmp.InitNew(4, 3, bits, 0));
        }
        EXPECT_FALSE(bmp.SaveToJpeg(path.c_str())) << bits;
        EXPECT_EQ(ReadFileBytes(path), before) << bits;
    }
}

TEST(JpegSave, FromBmpFileToJpegFile)
{
    CFOBitmap rgb;
    MakeRgb24(rgb);
    const std::string bmp = Artifact("jpeg_source.bmp"), jpg = Artifact("jpeg_from_file.jpg");
    ASSERT_TRUE(rgb.Save(bmp.c_str()));
    ASSERT_TRUE(CFOBitmap::DoJPEGCompress(bmp.c_str(), jpg.c_str()));
    ExpectDecodesTo(jpg, Rgb24At, 20);
    EXPECT_FALSE(CFOBitmap::DoJPEGCompress("artifacts/jpeg_no_such.bmp", Artifact("jpeg_never.jpg").c_str()));
    EXPECT_FALSE(Exists("artifacts/jpeg_never.jpg"));
}

// Options: quality 75 keeps the default tables, gray scale makes one
// component, both read back by the Python check.
TEST(JpegCompressor, OptionsReachTheFile)
{
    CFOBitmap rgb;
    MakeRgb24(rgb);
    struct Case { const char* name; int quality; BOOL gray; FOP_EDiscreteCosTransf dct; };
    for (const Case& c : {Case{"jpeg_q75.jpg", 75, FALSE, FOP_DCT_DEFAULT}, Case{"jpeg_gray.jpg", 80, TRUE, FOP_DCT_ISLOW},
                          Case{"jpeg_q30_float.jpg", 30, FALSE, FOP_DCT_FLOAT}})
    {
        CMemFile mem(1024);
        {
            CArchive ar(&mem, CArchive::store, 4096);
            rgb.Serialize(ar);
        }
        mem.SeekToBegin();
        CFOPJpegToBMPFile source(&mem);
        CFOPJpegSaveFile target{CString(Artifact(c.name).c_str())};
        CFOPJPEGCompressor codec;
        EXPECT_EQ(codec.GetQuality(), 75);
        codec.SetQuality(c.quality);
        codec.SetGrayScale(c.gray);
        codec.SetDisCosTranf(c.dct);
        EXPECT_EQ(codec.DoCompress(&source, &target), 0) << c.name;
    }
}

// Bytes of a 24-bit BMP of the test picture, as the archive stores it.
Bytes Rgb24Bmp()
{
    CFOBitmap rgb;
    MakeRgb24(rgb);
    CMemFile mem(1024);
    {
        CArchive ar(&mem, CArchive::store, 4096);
        rgb.Serialize(ar);
    }
    Bytes b(mem.GetLength());
    mem.SeekToBegin();
    mem.Read(b.data(), UINT(b.size()));
    return b;
}

void Put32(Bytes& b, size_t at, DWORD v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = BYTE(v >> (8 * i));
}

// Damaged BMP input: an exception with the reader's code, and no output.
TEST(JpegCompressor, DamagedBmpInputFailsCleanly)
{
    const Bytes good = Rgb24Bmp();
    struct Case { const char* what; Bytes bytes; DWORD code; };
    std::vector<Case> cases;
    Bytes b = good;
    b[0] = 'X';
    cases.push_back({"signature", b, 1007});
    b = good;
    Put32(b, 14, 100);
    cases.push_back({"header size", b, 1003});
    b = good;
    b[14 + 14] = 4;
    cases.push_back({"depth", b, 1002});
    b = good;
    b[14 + 12] = 2;
    cases.push_back({"planes", b, 1004});
    b = good;
    Put32(b, 14 + 16, 1);
    cases.push_back({"compression", b, 1006});
    b = good;
    Put32(b, 10, 20);
    cases.push_back({"pixel offset", b, 1003});
    b = good;
    Put32(b, 14 + 8, DWORD(-kH));
    cases.push_back({"top-down rows", b, 1003});
    b = good;
    b.resize(good.size() - 10);
    cases.push_back({"truncated rows", b, 0});
    b = good;
    b.resize(10);
    cases.push_back({"truncated header", b, 0});

    const std::string path = Artifact("jpeg_damaged.jpg");
    for (const Case& c : cases)
    {
        ::DeleteFileA(path.c_str());
        CMemFile mem(1024);
        mem.Write(c.bytes.data(), UINT(c.bytes.size()));
        mem.SeekToBegin();
        CFOPJpegToBMPFile source(&mem);
        CFOPJpegSaveFile target{CString(path.c_str())};
        CFOPJPEGCompressor codec;
        DWORD code = 0;
        CString text;
        try
        {
            codec.DoCompress(&source, &target);
            ADD_FAILURE() << c.what << ": no exception";
        }
        catch (CFOPJPEGException* e)
        {
            code = e->m_dwCode;
            char buf[256];
            EXPECT_TRUE(e->GetErrorMessage(buf, sizeof(buf)));
            text = buf;
            e->Delete();
        }
        if (c.code)
            EXPECT_EQ(code, c.code) << c.what;
        else
            EXPECT_NE(code, 0u) << c.what;
        EXPECT_FALSE(text.IsEmpty()) << c.what;
        EXPECT_FALSE(Exists(path)) << c.what;
        // The codec is free again: the same compressor runs a good job.
        Bytes ok = good;
        CMemFile mem2(1024);
        mem2.Write(ok.data(), UINT(ok.size()));
        mem2.SeekToBegin();
        CFOPJpegToBMPFile source2(&mem2);
        CMemFile out(1024);
        CFOPJpegSaveFile target2(&out);
        EXPECT_EQ(codec.DoCompress(&source2, &target2), 0) << c.what;
    }
}

TEST(JpegCompressor, FileErrorsBecomeCodecExceptions)
{
    CFOPJpegToBMPFile noPath;
    CFOPJpegSaveFile target{CString(Artifact("jpeg_nopath.jpg").c_str())};
    CFOPJPEGCompressor codec;
    DWORD code = 0;
    try
    {
        codec.DoCompress(&noPath, &target);
    }
    catch (CFOPJPEGException* e)
    {
        code = e->m_dwCode;
        e->Delete();
    }
    EXPECT_EQ(code, DWORD(CFileException::badPath));
    EXPECT_FALSE(Exists("artifacts/jpeg_nopath.jpg"));

    CFOPJpegToBMPFile missing{CString("artifacts/jpeg_missing_source.bmp")};
    code = 0;
    try
    {
        codec.DoCompress(&missing, &target);
    }
    catch (CFOPJPEGException* e)
    {
        code = e->m_dwCode;
        e->Delete();
    }
    EXPECT_EQ(code, DWORD(CFileException::fileNotFound));
}

// Decoding: a cut JPEG ends with a warning and a whole image, an empty or
// foreign file is an error.
TEST(JpegDecompress, TruncatedEmptyAndForeignInput)
{
    CFOBitmap rgb;
    MakeRgb24(rgb);
    CMemFile mem(1024);
    ASSERT_TRUE(rgb.SaveToJpeg(&mem));
    Bytes jpeg(mem.GetLength());
    mem.SeekToBegin();
    mem.Read(jpeg.data(), UINT(jpeg.size()));

    const std::string cut = Artifact("jpeg_cut.jpg");
    // Cut half-way through the entropy-coded data after the scan header.
    size_t sos = 0;
    for (size_t i = 0; i + 1 < jpeg.size(); ++i)
        if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xDA)
        {
            sos = i;
            break;
        }
    ASSERT_GT(sos, 0u);
    WriteFileBytes(cut, Bytes(jpeg.begin(), jpeg.begin() + sos + (jpeg.size() - sos) / 2));
    {
        CFOPJpegSaveFile source{CString(cut.c_str())};
        CFOPJpegToBMPFile target{CString((cut + ".bmp").c_str())};
        CFOPJPEGCompressor codec;
        EXPECT_EQ(codec.DoDecompress(&source, &target), 2);
        EXPECT_NE(codec.GetWarningMessages().Find("\n"), -1);
        CFOBitmap back;
        ASSERT_TRUE(back.Read((cut + ".bmp").c_str()));
        EXPECT_EQ(back.GetWidth(), kW);
        EXPECT_EQ(back.GetHeight(), kH);
    }

    struct Case { const char* name; Bytes bytes; };
    for (const Case& c : {Case{"jpeg_empty.jpg", {}}, Case{"jpeg_foreign.jpg", {'B', 'M', 1, 2, 3, 4, 5, 6}},
                          Case{"jpeg_head_only.jpg", Bytes(jpeg.begin(), jpeg.begin() + 2)}})
    {
        const std::string in = Artifact(c.name), out = in + ".bmp";
        WriteFileBytes(in, c.bytes);
        ::DeleteFileA(out.c_str());
        CFOPJpegSaveFile source{CString(in.c_str())};
        CFOPJpegToBMPFile target{CString(out.c_str())};
        CFOPJPEGCompressor codec;
        bool thrown = false;
        try
        {
            codec.DoDecompress(&source, &target);
        }
        catch (CFOPJPEGException* e)
        {
            thrown = true;
            e->Delete();
        }
        EXPECT_TRUE(thrown) << c.name;
        EXPECT_FALSE(Exists(out)) << c.name;
        EXPECT_EQ(ReadFileBytes(in), c.bytes) << c.name;
    }
}

// Runs a decompression; the codec's error code, or -1 when it decodes.
long DecodeError(const std::string& in, const std::string& out, long maxMemoryKb = 0)
{
    CFOPJpegSaveFile source{CString(in.c_str())};
    CFOPJpegToBMPFile target{CString(out.c_str())};
    CFOPJPEGCompressor codec;
    codec.SetMaxMemory(maxMemoryKb);
    try
    {
        codec.DoDecompress(&source, &target);
    }
    catch (CFOPJPEGException* e)
    {
        const long code = long(e->m_dwCode);
        e->Delete();
        return code;
    }
    return -1;
}

// Headers claiming 64913 x 65223 and 13582 x 22001 pixels are refused by
// the pixel limit before any rows are allocated.
TEST(JpegDecompress, ImagesBeyondTheLargestAreRefused)
{
    for (const char* name : {"jpeg_decode-9374.jpg", "jpeg_decode-29700.jpg"})
    {
        SCOPED_TRACE(name);
        const std::string in = TestData(name);
        std::string out = Artifact(name);
        out += ".bmp";
        ASSERT_FALSE(ReadFileBytes(in).empty());
        ::DeleteFileA(out.c_str());
        EXPECT_EQ(DecodeError(in, out), long(JERR_IMAGE_TOO_BIG));
        EXPECT_FALSE(Exists(out));
    }
}

// The memory bound applies to decompression too: rows beyond it are
// refused (there is no backing store) instead of allocated.
TEST(JpegDecompress, MemoryBoundIsKept)
{
    CFOBitmap rgb;
    MakeRgb24(rgb);
    const std::string in = Artifact("jpeg_bounded.jpg"), out = in + ".bmp";
    ASSERT_TRUE(rgb.SaveToJpeg(in.c_str()));
    EXPECT_EQ(DecodeError(in, out, 1), long(JERR_NO_BACKING_STORE));
    EXPECT_FALSE(Exists(out));
    EXPECT_EQ(DecodeError(in, out, 0), -1);
    EXPECT_EQ(DecodeError(in, out, 1000), -1);
    EXPECT_TRUE(Exists(out));
}

// An error on a codec that no compressor runs still leaves libjpeg: it is
// freed and thrown, never returned into the library.
TEST(JpegCompressor, ErrorOfAnUnregisteredCodecIsThrown)
{
    jpeg_compress_struct cinfo;
    jpeg_error_mgr jerr;
    memset(&cinfo, 0, sizeof(cinfo));
    cinfo.err = &jerr;
    CFOPJPEGCompressor::SetJPEGErrorHandling(&jerr);
    bool thrown = false;
    try
    {
        jpeg_CreateCompress(&cinfo, JPEG_LIB_VERSION + 1, sizeof(cinfo));
    }
    catch (CFOPJPEGException* e)
    {
        thrown = true;
        EXPECT_EQ(e->m_dwCode, DWORD(JERR_BAD_LIB_VERSION));
        e->Delete();
    }
    EXPECT_TRUE(thrown);
    EXPECT_EQ(cinfo.mem, nullptr);
}

TEST(JpegException, MessageCopiesAreBounded)
{
    CFOPJPEGException e(7, "abcdef");
    char buf[4] = {'x', 'x', 'x', 'x'};
    UINT help = 99;
    EXPECT_TRUE(e.GetErrorMessage(buf, 4, &help));
    EXPECT_STREQ(buf, "abc");
    EXPECT_FALSE(e.GetErrorMessage(buf, 0));
    char small[6];
    EXPECT_EQ(CFODrawHelper::sprintf(small, sizeof(small), "%d-%s", 42, "long text"), 5);
    EXPECT_STREQ(small, "42-lo");
}

}  // namespace

