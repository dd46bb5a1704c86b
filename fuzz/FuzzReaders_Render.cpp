// Readers of the renderer: bitmaps (archive form, BMP files, documents),
// icons, packed DIBs, metafiles, JPEG data, byte sources, OLE pictures,
// image strips, line descriptions and file version records. What a reader
// takes is drawn once, so that the pixels it accepted are read too.

#include "fuzz/FuzzSupport.h"

#include "framework/CException.h"
#include "framework/COleVariant.h"
#include "framework/CRect.h"
#include "init/FOVERSION.h"
#include "render/CFOBitmap.h"
#include "render/CFODataRead.h"
#include "render/CFODrawHelper.h"
#include "render/CFODrawImage.h"
#include "render/CFOImageIcon.h"
#include "render/CFOPImageTransDrawHelper.h"
#include "render/CFOPJpeg.h"
#include "render/CFOPNewBitmap.h"
#include "render/FOPLineInfo.h"
#include "render/FOGlobalData.h"
#include "render/FOPMetafile.h"

#include <cstring>
#include <memory>

namespace {

// ---- sample pictures of every depth

struct Size { int w, h; };
const int kDepths[] = {1, 4, 8, 24, 32};
const Size kSizes[] = {{5, 3}, {17, 9}};

void Paint(CFOBitmap& b, int bits, Size s)
{
    b.InitNew(s.w, s.h, bits, 0);
    if (bits <= 8)
        for (int i = 0; i < (1 << bits); ++i)
            b.m_lpRGB[i] = RGBQUAD{BYTE(i * 7), BYTE(255 - i), BYTE(i * 3), 0};
    for (int y = 0; y < s.h; ++y)
        for (int x = 0; x < s.w; ++x)
        {
            if (bits <= 8)
                b.SetPixelIndex(x, y, BYTE((x + 2 * y) % (1 << bits)));
            else
                b.SetPixelColor(x, y, RGB(x * 13, y * 21, 200));
        }
}

template <class Each> void ForEachSample(Each each)
{
    for (int bits : kDepths)
        for (Size s : kSizes)
        {
            CFOBitmap b;
            Paint(b, bits, s);
            each(b, bits);
        }
}

void Show(CFOBitmap& b)
{
    if (!b.IsValidate())
        return;
    FuzzCanvas canvas;
    b.DrawSimple(canvas.DC(), CRect(0, 0, 40, 40), CRect(0, 0, b.GetWidth(), b.GetHeight()));
}

// ---- bitmaps

void BitmapArchiveSeeds(std::vector<FuzzBytes>& out)
{
    ForEachSample([&](CFOBitmap& b, int) { out.push_back(StoredBytes(b)); });
}

FuzzOutcome BitmapArchiveRun(const FuzzBytes& input)
{
    CFOBitmap b;
    LoadArchive(input, [&](CArchive& ar) { b.Serialize(ar); });
    Show(b);
    return FuzzAccepted;
}

void BmpFileSeeds(std::vector<FuzzBytes>& out)
{
    ForEachSample([&](CFOBitmap& b, int) {
        const std::string path = FuzzInputFile(FuzzBytes(), ".bmp");
        if (b.Save(path.c_str()))
            out.push_back(FuzzReadFile(path));
    });
}

FuzzOutcome BmpFileRun(const FuzzBytes& input)
{
    CFOBitmap b;
    if (!b.Read(FuzzInputFile(input, ".bmp").c_str()))
        return FuzzRefused;
    Show(b);
    return FuzzAccepted;
}

void BitmapDocumentSeeds(std::vector<FuzzBytes>& out)
{
    ForEachSample([&](CFOBitmap& b, int bits) {
        const std::string path = FuzzInputFile(FuzzBytes(), ".fob");
        if (bits >= 8 && b.SaveDocument(path.c_str()))
            out.push_back(FuzzReadFile(path));
    });
}

FuzzOutcome BitmapDocumentRun(const FuzzBytes& input)
{
    CFOBitmap b;
    if (!b.OpenDocument(FuzzInputFile(input, ".fob").c_str()))
        return FuzzRefused;
    Show(b);
    return FuzzAccepted;
}

void DrawImageSeeds(std::vector<FuzzBytes>& out)
{
    for (int bits : {4, 24})
    {
        CFODrawImage image;
        image.m_nImageID = UINT(bits);
        image.m_strImageKey = "picture";
        Paint(image.m_image, bits, kSizes[1]);
        out.push_back(StoredBytes(image));
    }
}

FuzzOutcome DrawImageRun(const FuzzBytes& input)
{
    CFODrawImage image;
    LoadArchive(input, [&](CArchive& ar) { image.Serialize(ar); });
    Show(image.m_image);
    return FuzzAccepted;
}

// ---- icons: one-image icon files of the sample pictures

FuzzBytes IconFile(const CFOBitmap& b)
{
    const BITMAPINFOHEADER* h = b.GetInfoHeader();
    const DWORD table = h->biBitCount <= 8 ? 4u << h->biBitCount : 0;
    const DWORD xorBytes = DWORD(CFOBitmap::GetLineBytes(h->biBitCount, b.GetWidth())) * b.GetHeight();
    const DWORD andBytes = DWORD(CFOBitmap::GetLineBytes(1, b.GetWidth())) * b.GetHeight();
    BITMAPINFOHEADER head = *h;
    head.biHeight = 2 * b.GetHeight();
    head.biSizeImage = 0;
    const DWORD imageBytes = sizeof head + table + xorBytes + andBytes;
    FuzzBytes f;
    auto put = [&](const void* p, size_t n) { f.insert(f.end(), (const BYTE*)p, (const BYTE*)p + n); };
    const WORD dir[3] = {0, 1, 1};
    put(dir, sizeof dir);
    const BYTE entry[4] = {BYTE(b.GetWidth()), BYTE(b.GetHeight()), BYTE(h->biBitCount <= 8 ? 1 << h->biBitCount : 0),
                           0};
    put(entry, 4);
    const WORD planes = 1, bits = h->biBitCount;
    put(&planes, 2);
    put(&bits, 2);
    const DWORD offset = 22;
    put(&imageBytes, 4);
    put(&offset, 4);
    put(&head, sizeof head);
    put(b.GetColorTable(), table);
    put(b.GetPixels(), xorBytes);
    f.insert(f.end(), andBytes, 0);
    return f;
}

void IconSeeds(std::vector<FuzzBytes>& out)
{
    ForEachSample([&](CFOBitmap& b, int) { out.push_back(IconFile(b)); });
}

FuzzOutcome IconFileRun(const FuzzBytes& input)
{
    CFOImageIcon icon;
    if (!icon.LoadIconFile(FuzzInputFile(input, ".ico").c_str(), RGB(0, 128, 255)))
        return FuzzRefused;
    Show(icon);
    return FuzzAccepted;
}

FuzzOutcome IconExtractRun(const FuzzBytes& input)
{
    HICON icon = CFODrawHelper::LoadIconFromFile(FuzzInputFile(input, ".ico").c_str(), 0);
    if (!icon)
        return FuzzRefused;
    FuzzCanvas canvas;
    ::DrawIconEx(canvas.DC()->m_hDC, 0, 0, icon, 0, 0, 0, nullptr, DI_NORMAL);
    ::DestroyIcon(icon);
    return FuzzAccepted;
}

// ---- packed DIBs

void PackedDibSeeds(std::vector<FuzzBytes>& out)
{
    ForEachSample([&](CFOBitmap& b, int bits) {
        std::unique_ptr<CBitmap> ddb(b.GetBitmap());
        CFOPNewBitmap packed;
        if (ddb && packed.CreateFromBitmap(HBITMAP(ddb->GetSafeHandle())) && packed.ConvertTo(bits))
            out.push_back(FuzzBytes(packed.GetBits(), packed.GetBits() + packed.GetSize()));
    });
}

FuzzOutcome ShowPacked(CFOPNewBitmap& packed)
{
    if (!packed.GetSize())
        return FuzzRefused;
    FuzzCanvas canvas;
    HBITMAP ddb = packed.CreateDDB(canvas.DC());
    if (ddb)
        ::DeleteObject(ddb);
    packed.DrawBitmap(canvas.DC(), 0, 0, 0, 0, -1, -1);
    return Took(ddb != nullptr);
}

FuzzOutcome PackedDibRun(const FuzzBytes& input)
{
    CFOPNewBitmap packed(input.data(), DWORD(input.size()));
    return ShowPacked(packed);
}

void PackedDibArchiveSeeds(std::vector<FuzzBytes>& out)
{
    std::vector<FuzzBytes> blocks;
    PackedDibSeeds(blocks);
    for (const FuzzBytes& block : blocks)
    {
        CFOPNewBitmap packed(block.data(), DWORD(block.size()));
        out.push_back(StoredBytes(packed));
    }
}

FuzzOutcome PackedDibArchiveRun(const FuzzBytes& input)
{
    CFOPNewBitmap packed;
    LoadArchive(input, [&](CArchive& ar) { packed.Serialize(ar); });
    ShowPacked(packed);
    return FuzzAccepted;
}

// A packed DIB handed over in global memory (as from the clipboard) written
// as a BMP file.
FuzzOutcome DibBmpFileRun(const FuzzBytes& input)
{
    HGLOBAL dib = ::GlobalAlloc(GMEM_MOVEABLE, input.empty() ? 1 : input.size());
    if (!dib)
        return FuzzRefused;
    if (void* p = ::GlobalLock(dib)) {
        if (!input.empty())
            std::memcpy(p, input.data(), input.size());
        ::GlobalUnlock(dib);
    }
    const std::string path = FuzzInputFile(FuzzBytes(), "_dib.bmp");
    const BOOL ok = FODIB2BmpFile(dib, path.c_str());
    ::GlobalFree(dib);
    return Took(ok && FuzzReadFile(path).size() >= 14 + 12);
}

// The file version record the library start-up defines.
void FileVersionSeeds(std::vector<FuzzBytes>& out)
{
    FOVERSION version;
    out.push_back(StoredBytes(version));
    version.m_nVersion = -1;
    version.m_fRevision = 1e30f;
    out.push_back(StoredBytes(version));
}

// ---- metafiles

HENHMETAFILE RecordEnhanced()
{
    HDC dc = ::CreateEnhMetaFileA(nullptr, nullptr, nullptr, nullptr);
    ::Rectangle(dc, 0, 0, 50, 30);
    ::Ellipse(dc, 10, 10, 40, 25);
    ::MoveToEx(dc, 0, 0, nullptr);
    ::LineTo(dc, 60, 60);
    ::TextOutA(dc, 2, 2, "Mv", 2);
    return ::CloseEnhMetaFile(dc);
}

FuzzBytes WindowsMetafileBits()
{
    HDC dc = ::CreateMetaFileA(nullptr);
    ::Rectangle(dc, 0, 0, 50, 30);
    ::Ellipse(dc, 10, 10, 40, 25);
    ::TextOutA(dc, 2, 2, "Mv", 2);
    HMETAFILE mf = ::CloseMetaFile(dc);
    FuzzBytes bits(::GetMetaFileBitsEx(mf, 0, nullptr));
    ::GetMetaFileBitsEx(mf, UINT(bits.size()), bits.data());
    ::DeleteMetaFile(mf);
    return bits;
}

FuzzBytes PlaceableFile()
{
    FOP_PMFILEHEADER h = {};
    h.key = 0x9AC6CDD7;
    h.right = 1000;
    h.bottom = 600;
    h.inch = 1440;
    const WORD* w = reinterpret_cast<const WORD*>(&h);
    for (int i = 0; i < 10; ++i)
        h.checksum ^= w[i];
    FuzzBytes f((const BYTE*)&h, (const BYTE*)&h + sizeof h);
    const FuzzBytes bits = WindowsMetafileBits();
    f.insert(f.end(), bits.begin(), bits.end());
    return f;
}

FuzzBytes EnhancedFile()
{
    HENHMETAFILE emf = RecordEnhanced();
    FuzzBytes bits(::GetEnhMetaFileBits(emf, 0, nullptr));
    ::GetEnhMetaFileBits(emf, UINT(bits.size()), bits.data());
    ::DeleteEnhMetaFile(emf);
    return bits;
}

void MetafileArchiveSeeds(std::vector<FuzzBytes>& out)
{
    FOPMetafile empty, picture(RecordEnhanced());
    out.push_back(StoredBytes(empty));
    out.push_back(StoredBytes(picture));
}

FuzzOutcome ShowMetafile(FOPMetafile& m, BOOL loaded)
{
    if (!loaded)
        return FuzzRefused;
    FuzzCanvas canvas;
    m.Draw(canvas.DC(), CRect(0, 0, 64, 64));
    return FuzzAccepted;
}

FuzzOutcome MetafileArchiveRun(const FuzzBytes& input)
{
    FOPMetafile m;
    LoadArchive(input, [&](CArchive& ar) { m.Serialize(ar); });
    return ShowMetafile(m, TRUE);
}

void EnhancedFileSeeds(std::vector<FuzzBytes>& out) { out.push_back(EnhancedFile()); }
void PlaceableFileSeeds(std::vector<FuzzBytes>& out) { out.push_back(PlaceableFile()); }

FuzzOutcome MetafileFileRun(const FuzzBytes& input)
{
    FOPMetafile m;
    return ShowMetafile(m, m.LoadMetafile(FuzzInputFile(input, ".wmf").c_str()));
}

FuzzOutcome PlaceableRun(const FuzzBytes& input)
{
    FOP_PMFILEHEADER header;
    HMETAFILE mf = FOPMetafile::GetMetafile(FuzzInputFile(input, ".wmf").c_str(), header);
    if (!mf)
        return FuzzRefused;
    HENHMETAFILE emf = FOPMetafile::ConvertWMFtoEMF(mf, header);
    ::DeleteMetaFile(mf);
    if (emf)
    {
        FuzzCanvas canvas;
        RECT r = {0, 0, 64, 64};
        FOPMetafile::PlayBounded(canvas.DC()->m_hDC, emf, &r);
        ::DeleteEnhMetaFile(emf);
    }
    return FuzzAccepted;
}

void BitmapMetafileSeeds(std::vector<FuzzBytes>& out)
{
    out.push_back(EnhancedFile());
    out.push_back(PlaceableFile());
}

FuzzOutcome BitmapMetafileRun(const FuzzBytes& input)
{
    const bool enhanced = input.size() >= 4 && input[0] == 1 && input[1] == 0 && input[2] == 0 && input[3] == 0;
    CFOBitmap b;
    if (!b.ReadMetaFile(FuzzInputFile(input, enhanced ? ".emf" : ".wmf").c_str()))
        return FuzzRefused;
    Show(b);
    return FuzzAccepted;
}

// ---- JPEG

FuzzBytes MemBytes(CMemFile& mem)
{
    FuzzBytes b(mem.GetLength());
    mem.SeekToBegin();
    mem.Read(b.data(), UINT(b.size()));
    return b;
}

// BMP data of the sample pictures that the JPEG compressor reads.
void BmpSourceSeeds(std::vector<FuzzBytes>& out)
{
    ForEachSample([&](CFOBitmap& b, int bits) {
        if (bits == 8 || bits == 24)
            out.push_back(StoredBytes(b));
    });
}

void JpegSeeds(std::vector<FuzzBytes>& out)
{
    std::vector<FuzzBytes> sources;
    BmpSourceSeeds(sources);
    int variant = 0;
    for (FuzzBytes& bmp : sources)
    {
        CMemFile in(bmp.data(), UINT(bmp.size())), mem(4096);
        CFOPJpegToBMPFile source(&in);
        CFOPJpegSaveFile target(&mem);
        CFOPJPEGCompressor codec;
        codec.SetProgressive(variant % 2);
        codec.SetGrayScale(variant % 3 == 2);
        codec.SetOptimize(variant % 4 == 1);
        ++variant;
        try
        {
            if (codec.DoCompress(&source, &target) == 0)
                out.push_back(MemBytes(mem));
        }
        catch (CFOPJPEGException* e)
        {
            e->Delete();
        }
    }
}

FuzzOutcome JpegDecodeRun(const FuzzBytes& input)
{
    FuzzBytes data(input);
    unsigned char none = 0;
    CMemFile in(data.empty() ? &none : data.data(), UINT(data.size())), out(1 << 16);
    CFOPJpegSaveFile source(&in);
    CFOPJpegToBMPFile target(&out);
    CFOPJPEGCompressor codec;
    try
    {
        codec.DoDecompress(&source, &target);
    }
    catch (CFOPJPEGException* e)
    {
        e->Delete();
        return FuzzRefused;
    }
    return FuzzAccepted;
}

FuzzOutcome BmpSourceRun(const FuzzBytes& input)
{
    FuzzBytes data(input);
    unsigned char none = 0;
    CMemFile in(data.empty() ? &none : data.data(), UINT(data.size())), out(4096);
    CFOPJpegToBMPFile source(&in);
    CFOPJpegSaveFile target(&out);
    CFOPJPEGCompressor codec;
    try
    {
        codec.DoCompress(&source, &target);
    }
    catch (CFOPJPEGException* e)
    {
        e->Delete();
        return FuzzRefused;
    }
    return FuzzAccepted;
}

// ---- byte sources, driven by the bytes they hold: each four-byte value
// read picks a seek, a read and a step.

void ByteSourceSeeds(std::vector<FuzzBytes>& out)
{
    BmpFileSeeds(out);
    JpegSeeds(out);
    out.resize(std::min<size_t>(out.size(), 6));
}

void DriveSource(CFODataReadBase& src)
{
    const long size = src.GetSize();
    BYTE buf[300];
    for (int step = 0; step < 48 && !src.Eof(); ++step)
    {
        long v = 0;
        if (!src.ExtRead(v))
            break;
        const long span = 2 * size + 3;
        src.Seek(long(((unsigned long)v % (unsigned long)span)) - size - 1, int(v & 3));
        src.ReadDatas(buf, UINT((v >> 8) & 0xFF) + (v & 0x10000 ? 40 : 0));
        src.SetCurPos(int(short(v >> 16)));
        src.ReadData();
        src.GetCurrentPos();
        if ((v & 0xF00000) == 0)
            src.Reset();
    }
}

FuzzOutcome BufferSourceRun(const FuzzBytes& input)
{
    FuzzBytes data(input);
    CFODataBufferRead src;
    if (!src.Open(data.data(), UINT(data.size())))
        return FuzzRefused;
    DriveSource(src);
    return FuzzAccepted;
}

FuzzOutcome FileSourceRun(const FuzzBytes& input)
{
    CFODataFileRead src;
    if (!src.Open(FuzzInputFile(input, ".bin").c_str()))
        return FuzzRefused;
    DriveSource(src);
    return FuzzAccepted;
}

// ---- OLE pictures: a byte array holding a BMP file somewhere

void OleBitmapSeeds(std::vector<FuzzBytes>& out)
{
    std::vector<FuzzBytes> files;
    BmpFileSeeds(files);
    for (size_t i = 0; i < files.size(); ++i)
    {
        FuzzBytes b(i % 3, 0x42);  // bytes before the file
        b.insert(b.end(), files[i].begin(), files[i].end());
        out.push_back(b);
    }
}

FuzzOutcome OleBitmapRun(const FuzzBytes& input)
{
    COleVariant data;
    SAFEARRAY* array = ::SafeArrayCreateVector(VT_UI1, 0, ULONG(input.size()));
    if (!array)
        return FuzzRefused;
    void* raw = nullptr;
    ::SafeArrayAccessData(array, &raw);
    if (!input.empty())
        std::memcpy(raw, input.data(), input.size());
    ::SafeArrayUnaccessData(array);
    data.vt = VT_ARRAY | VT_UI1;
    data.parray = array;
    int drawn = 0;
    for (BOOL keep : {FALSE, TRUE})
    {
        HGLOBAL dib = CFODrawHelper::LoadOleBitmap(data, keep);
        if (!dib)
            continue;
        FuzzCanvas canvas;
        RECT dest = {0, 0, 48, 48};
        for (int mode : {0, 1, 2})
            CFODrawHelper::DrawOleBitmap(canvas.DC(), dib, &dest, mode, 0);
        ::GlobalFree(dib);
        ++drawn;
    }
    return Took(drawn != 0);
}

// ---- image strips from BMP files

FuzzOutcome ImageStripRun(const FuzzBytes& input)
{
    CFOPImageTransDrawHelper strip;
    const std::string path = ".\\" + FuzzInputFile(input, ".bmp");
    return Took(strip.Load(path.c_str()));
}

// ---- line descriptions

void LineInfoSeeds(std::vector<FuzzBytes>& out)
{
    FOPLineInfo plain, dashed;
    dashed.m_nDots = 3;
    dashed.m_nDashes = 2;
    dashed.m_nLineWidth = 7;
    out.push_back(StoredBytes(plain));
    out.push_back(StoredBytes(dashed));
}

const FuzzReader kReaders[] = {
    {"bitmap_archive", BitmapArchiveSeeds, BitmapArchiveRun, nullptr},
    {"bmp_file", BmpFileSeeds, BmpFileRun, nullptr},
    {"bitmap_document", BitmapDocumentSeeds, BitmapDocumentRun, nullptr},
    {"draw_image", DrawImageSeeds, DrawImageRun, nullptr},
    {"icon_file", IconSeeds, IconFileRun, nullptr},
    {"icon_extract", IconSeeds, IconExtractRun, nullptr},
    {"packed_dib", PackedDibSeeds, PackedDibRun, nullptr},
    {"packed_dib_archive", PackedDibArchiveSeeds, PackedDibArchiveRun, nullptr},
    {"dib_bmp_file", PackedDibSeeds, DibBmpFileRun, nullptr},
    {"metafile_archive", MetafileArchiveSeeds, MetafileArchiveRun, nullptr},
    {"metafile_emf_file", EnhancedFileSeeds, MetafileFileRun, nullptr},
    {"metafile_wmf_file", PlaceableFileSeeds, MetafileFileRun, nullptr},
    {"metafile_placeable", PlaceableFileSeeds, PlaceableRun, nullptr},
    {"bitmap_metafile", BitmapMetafileSeeds, BitmapMetafileRun, nullptr},
    {"jpeg_decode", JpegSeeds, JpegDecodeRun, nullptr},
    {"jpeg_bmp_source", BmpSourceSeeds, BmpSourceRun, nullptr},
    {"byte_source_buffer", ByteSourceSeeds, BufferSourceRun, nullptr},
    {"byte_source_file", ByteSourceSeeds, FileSourceRun, nullptr},
    {"ole_bitmap", OleBitmapSeeds, OleBitmapRun, "BM"},
    {"image_strip", BmpFileSeeds, ImageStripRun, nullptr},
    {"line_info", LineInfoSeeds, LoadSerial<FOPLineInfo>, nullptr},
    {"file_version", FileVersionSeeds, LoadSerial<FOVERSION>, nullptr},
};

} // namespace

FuzzReaderTable RenderFuzzReaders() { return {kReaders, sizeof kReaders / sizeof kReaders[0]}; }
