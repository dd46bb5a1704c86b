// Readers of dragged data from other programs: the canvas's shape record,
// file drop lists, packed DIBs and the shell's drag-image record, and the
// text of a dropped data object.

#include "fuzz/FuzzSupport.h"

#include "canvas/CFOOleDropTargetEx.h"
#include "canvas/CFOPCanvasCore.h"
#include "framework/COleDataObject.h"
#include "framework/COleDataSource.h"
#include "framework/CSharedFile.h"
#include "shapes/basic/CFORectShape.h"
#include "shapes/core/CFOPPropertyCache.h"
#include "shapes/core/CFOPPropertyExtCache.h"

#include <algorithm>
#include <cstring>

namespace {

FuzzBytes Bytes(const void* p, size_t n)
{
    const unsigned char* b = static_cast<const unsigned char*>(p);
    return FuzzBytes(b, b + n);
}

// ---- the canvas's shape record of a drag

void ShapesSeeds(std::vector<FuzzBytes>& out)
{
    for (int n = 0; n < 3; ++n) {
        CSharedFile file(GMEM_MOVEABLE, 4096);
        {
            CArchive ar(&file, CArchive::store, 4096);
            gfxCache.Serialize(ar);
            gfxCache.ClearAll();
            ar << n;
            for (int i = 0; i < n; ++i) {
                CFORectShape r;
                r.Create(FOPRect(10 * i, 0, 10 * i + 30, 20), CString("r"));
                ar << static_cast<CObject*>(&r);
            }
            ar.Close();
        }
        // The whole block, as a drop hands it over; past the record it is
        // zeros, not what the heap left there.
        const size_t used = size_t(file.GetLength());
        HGLOBAL h = file.Detach();
        FuzzBytes b = Bytes(::GlobalLock(h), ::GlobalSize(h));
        ::GlobalUnlock(h);
        std::fill(b.begin() + std::min(used, b.size()), b.end(), 0);
        out.push_back(b);
        ::GlobalFree(h);
    }
}

FuzzOutcome ShapesRun(const FuzzBytes& input)
{
    FuzzBytes data(input);
    unsigned char none = 0;
    CMemFile file(data.empty() ? &none : data.data(), UINT(data.size()));
    CFOCanvasShapeList list;
    const int n = CFOPCanvasCore::LoadDropShapes(&file, nullptr, list);
    for (POSITION pos = list.GetHeadPosition(); pos;)
        list.GetNext(pos)->Release();
    // As a closing model would: property records loaded for shapes that are
    // gone again leave the shared table, so no input sees an earlier one's.
    gfxExtCache.ClearLoad();
    return Took(n >= 0);
}

// ---- file drop lists

FuzzBytes FileListBytes(std::initializer_list<const char*> names, BOOL bWide)
{
    FuzzBytes b(sizeof(DROPFILES), 0);
    DROPFILES df = {};
    df.pFiles = sizeof(DROPFILES);
    df.fWide = bWide;
    memcpy(b.data(), &df, sizeof(df));
    for (const char* s : names) {
        for (; *s; ++s) {
            b.push_back(static_cast<unsigned char>(*s));
            if (bWide)
                b.push_back(0);
        }
        b.push_back(0);
        if (bWide)
            b.push_back(0);
    }
    b.push_back(0);
    if (bWide)
        b.push_back(0);
    return b;
}

void FileListSeeds(std::vector<FuzzBytes>& out)
{
    out.push_back(FileListBytes({"C:\\a.txt"}, FALSE));
    out.push_back(FileListBytes({"a", "bc", "C:\\dir\\d.vxg"}, FALSE));
    out.push_back(FileListBytes({"C:\\w.png", "x"}, TRUE));
}

FuzzOutcome FileListRun(const FuzzBytes& input)
{
    std::vector<CString> names;
    return Took(CFOOleDropTargetEx::ParseFileList(input.data(), input.size(), names));
}

// ---- pictures

void DibSeeds(std::vector<FuzzBytes>& out)
{
    for (WORD nBits : {WORD(1), WORD(8), WORD(24), WORD(32)}) {
        BITMAPINFOHEADER bih = {};
        bih.biSize = sizeof(BITMAPINFOHEADER);
        bih.biWidth = 3;
        bih.biHeight = 2;
        bih.biPlanes = 1;
        bih.biBitCount = nBits;
        const size_t nColors = nBits <= 8 ? (size_t(4) << nBits) : 0;
        const size_t nStride = ((size_t(nBits) * 3 + 31) / 32) * 4;
        FuzzBytes b(sizeof(bih) + nColors + nStride * 2, 0x55);
        memcpy(b.data(), &bih, sizeof(bih));
        out.push_back(b);
    }
}

FuzzOutcome DibRun(const FuzzBytes& input)
{
    HBITMAP h = CFOOleDropTargetEx::BitmapFromPackedDib(input.data(), input.size());
    if (h)
        ::DeleteObject(h);
    return Took(h != nullptr);
}

void DragImageSeeds(std::vector<FuzzBytes>& out)
{
    for (LONG n : {1, 2, 5}) {
        FuzzBytes b(24 + size_t(n) * size_t(n) * 4, 0x33);
        LONG size[2] = {n, n};
        memcpy(b.data(), size, sizeof(size));
        out.push_back(b);
    }
}

FuzzOutcome DragImageRun(const FuzzBytes& input)
{
    HBITMAP h = CFOOleDropTargetEx::BitmapFromDragImageBits(input.data(), input.size());
    if (h)
        ::DeleteObject(h);
    return Took(h != nullptr);
}

// ---- text of a dropped data object, under each text format

void TextSeeds(std::vector<FuzzBytes>& out)
{
    const char* texts[] = {"hello", "two\r\nlines", ""};
    for (const char* t : texts)
        out.push_back(Bytes(t, strlen(t) + 1));
    const WCHAR w[] = L"wide";
    out.push_back(Bytes(w, sizeof(w)));
}

FuzzOutcome TextRun(const FuzzBytes& input)
{
    BOOL bAny = FALSE;
    for (CLIPFORMAT cf : {CLIPFORMAT(CF_TEXT), CLIPFORMAT(CF_UNICODETEXT), CLIPFORMAT(CF_OEMTEXT)}) {
        COleDataSource src;
        HGLOBAL h = ::GlobalAlloc(GMEM_MOVEABLE, input.empty() ? 1 : input.size());
        if (!input.empty()) {
            memcpy(::GlobalLock(h), input.data(), input.size());
            ::GlobalUnlock(h);
        }
        src.CacheGlobalData(cf, h);
        COleDataObject data;
        data.Attach(static_cast<LPDATAOBJECT>(src.GetInterface(&IID_IDataObject)), FALSE);
        LPSTR p = CFOOleDropTargetEx::GetText(&data);
        unsigned nLines = 0;
        CFOOleDropTargetEx::GetCharCount(&data, &nLines);
        bAny |= p != nullptr;
        delete[] p;
    }
    return Took(bAny);
}

const FuzzReader kReaders[] = {
    {"drop_shapes", ShapesSeeds, ShapesRun, nullptr},
    {"drop_file_list", FileListSeeds, FileListRun, nullptr},
    {"drop_packed_dib", DibSeeds, DibRun, nullptr},
    {"drop_image_bits", DragImageSeeds, DragImageRun, nullptr},
    {"drop_text", TextSeeds, TextRun, nullptr},
};

} // namespace

FuzzReaderTable DropFuzzReaders()
{
    return {kReaders, sizeof(kReaders) / sizeof(kReaders[0])};
}
