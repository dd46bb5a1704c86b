// Bitmap resources, icon group resources and icon files into a CFOBitmap.
// Icon files and resources come from outside: every count, offset and size
// is checked against the bytes that hold it before anything is read or
// allocated from it.
#include "render/CFOImageIcon.h"

#include "framework/CDC.h"
#include "framework/CException.h"
#include "framework/CFile.h"
#include "framework/CGdiObject.h"
#include "render/CFOBitmapBlocks.h"
#include "render/CFOPVisualProxy.h"

#include <cstring>
#include <new>
#include <vector>

using fobmp::AllocBlock;
using fobmp::FreeBlock;
using fobmp::kMaxImageBytes;
using fobmp::ScreenDC;
using fobmp::TableEntries;

IMPLEMENT_SERIAL(CFOImageIcon, CFOBitmap, VERSIONABLE_SCHEMA | 1)

namespace {

// One image of an icon: a copy of its bytes (information header, colour
// table, colour rows, mask rows) and what was derived from them. Images
// stored as PNG have no header; their size comes from the directory.
struct IconEntry
{
    int width = 0;
    int height = 0;   // of the colour part: half the header's height
    int depth = 0;
    std::vector<BYTE> data;
    const BITMAPINFOHEADER* header = nullptr;
    const BYTE* colorBits = nullptr;
    const BYTE* maskBits = nullptr;
};

struct IconDirectory
{
    CString source;
    CString second;
    std::vector<IconEntry> entries;
};

// The part of a directory entry that files and group resources share.
#pragma pack(push, 1)
struct IconDirEntry
{
    BYTE width;
    BYTE height;
    BYTE colorCount;
    BYTE reserved;
    WORD planes;
    WORD bitCount;
    DWORD bytesInRes;
};
#pragma pack(pop)

const DWORD kFileEntrySize = 16;
const DWORD kGroupEntrySize = 14;

bool IsPng(const std::vector<BYTE>& d)
{
    static const BYTE sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    return d.size() >= 8 && std::memcmp(d.data(), sig, 8) == 0;
}

// Derives the entry's fields from its bytes; false when the bytes cannot
// hold what their header claims.
bool DeriveEntry(IconEntry& e, const IconDirEntry& dir)
{
    const size_t size = e.data.size();
    if (IsPng(e.data))
    {
        e.width = dir.width ? dir.width : 256;
        e.height = dir.height ? dir.height : 256;
        e.depth = dir.planes * dir.bitCount;
        return true;
    }
    if (size < sizeof(BITMAPINFOHEADER))
        return false;
    const BITMAPINFOHEADER* h = reinterpret_cast<const BITMAPINFOHEADER*>(e.data.data());
    if (h->biSize < sizeof(BITMAPINFOHEADER) || h->biSize > size || h->biCompression != BI_RGB)
        return false;
    const int bits = h->biBitCount;
    if (h->biPlanes != 1 || (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32))
        return false;
    if (h->biWidth <= 0 || h->biHeight < 2)
        return false;
    const DWORD colours = h->biClrUsed ? h->biClrUsed : TableEntries(bits);
    if (colours > 256 || (bits <= 8 && colours > (DWORD(1) << bits)))
        return false;
    const int half = h->biHeight / 2;
    if (!FOImageSizeAllowed(h->biWidth, half))
        return false;
    const double colourAt = double(h->biSize) + 4.0 * colours;
    const double colourRows = double(CFOBitmap::GetLineBytes(bits, h->biWidth)) * half;
    const double maskRows = double(CFOBitmap::GetLineBytes(1, h->biWidth)) * half;
    if (colourAt + colourRows + maskRows > double(size))
        return false;
    e.width = h->biWidth;
    e.height = half;
    e.depth = h->biPlanes * bits;
    e.header = h;
    e.colorBits = e.data.data() + size_t(colourAt);
    e.maskBits = e.colorBits + size_t(colourRows);
    return true;
}

// Reads exactly n bytes at the file's position.
bool ReadAll(CFile& file, void* p, UINT n)
{
    return file.Read(p, n) == n;
}

// False, with no directory, for anything but a whole, consistent icon file.
bool ReadIconFile(const CString& path, IconDirectory& dir)
{
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite))
        return false;
    bool ok = false;
    try
    {
        const DWORD length = file.GetLength();
        WORD head[3];
        if (ReadAll(file, head, sizeof(head)) && head[0] == 0 && head[1] == 1 && head[2] != 0 &&
            sizeof(head) + DWORD(head[2]) * kFileEntrySize <= length)
        {
            std::vector<BYTE> table(size_t(head[2]) * kFileEntrySize);
            ok = ReadAll(file, table.data(), UINT(table.size()));
            dir.source = path.Left(MAX_PATH);
            dir.entries.resize(head[2]);
            for (WORD i = 0; ok && i < head[2]; ++i)
            {
                IconDirEntry de;
                std::memcpy(&de, &table[size_t(i) * kFileEntrySize], sizeof(de));
                DWORD offset;
                std::memcpy(&offset, &table[size_t(i) * kFileEntrySize + 12], sizeof(offset));
                IconEntry& e = dir.entries[i];
                ok = de.bytesInRes != 0 && offset <= length && de.bytesInRes <= length - offset;
                if (ok)
                {
                    e.data.resize(de.bytesInRes);
                    file.Seek(LONG(offset), CFile::begin);
                    ok = ReadAll(file, e.data.data(), de.bytesInRes) && DeriveEntry(e, de);
                }
            }
        }
    }
    catch (CException* ex)
    {
        ex->Delete();
        ok = false;
    }
    catch (const std::bad_alloc&)
    {
        ok = false;
    }
    file.Abort();
    if (!ok)
        dir.entries.clear();
    return ok;
}

// The bytes and size of a resource, or null.
const BYTE* ResourceBytes(HINSTANCE hInst, LPCSTR name, LPCSTR type, DWORD& size)
{
    HRSRC hRes = ::FindResourceA(hInst, name, type);
    HGLOBAL hData = hRes ? ::LoadResource(hInst, hRes) : nullptr;
    const BYTE* p = hData ? static_cast<const BYTE*>(::LockResource(hData)) : nullptr;
    size = p ? ::SizeofResource(hInst, hRes) : 0;
    return size ? p : nullptr;
}

bool ReadIconGroup(UINT nID, IconDirectory& dir)
{
    LPCSTR name = MAKEINTRESOURCEA(nID);
    HINSTANCE hInst = AfxFindResourceHandle(name, RT_GROUP_ICON);
    DWORD size = 0;
    const BYTE* group = ResourceBytes(hInst, name, RT_GROUP_ICON, size);
    if (!group || size < 6)
        return false;
    WORD head[3];
    std::memcpy(head, group, sizeof(head));
    if (head[0] != 0 || head[1] != 1 || head[2] == 0 || 6 + DWORD(head[2]) * kGroupEntrySize > size)
        return false;
    bool ok = true;
    try
    {
        dir.entries.resize(head[2]);
        for (WORD i = 0; ok && i < head[2]; ++i)
        {
            const BYTE* at = group + 6 + size_t(i) * kGroupEntrySize;
            IconDirEntry de;
            std::memcpy(&de, at, sizeof(de));
            WORD imageID;
            std::memcpy(&imageID, at + 12, sizeof(imageID));
            DWORD imageSize = 0;
            const BYTE* image = ResourceBytes(hInst, MAKEINTRESOURCEA(imageID), RT_ICON, imageSize);
            ok = image != nullptr;
            if (ok)
            {
                IconEntry& e = dir.entries[i];
                e.data.assign(image, image + imageSize);
                ok = DeriveEntry(e, de);
            }
        }
    }
    catch (const std::bad_alloc&)
    {
        ok = false;
    }
    if (!ok)
        dir.entries.clear();
    return ok;
}

} // namespace

BOOL CFOImageIcon::Read(CString strFile)
{
    return CFOBitmap::Read(strFile);
}

BOOL CFOImageIcon::Read(UINT nID)
{
    LPCSTR name = MAKEINTRESOURCEA(nID);
    DWORD size = 0;
    const BYTE* res = ResourceBytes(AfxFindResourceHandle(name, RT_BITMAP), name, RT_BITMAP, size);
    if (!res || size < sizeof(BITMAPINFOHEADER))
        return FALSE;

    // The resource must hold the header, its table and every row it claims.
    BITMAPINFOHEADER h;
    std::memcpy(&h, res, sizeof(h));
    const int bits = h.biBitCount;
    if (h.biSize < sizeof(h) || h.biSize > size || h.biWidth <= 0 || h.biHeight <= 0)
        return FALSE;
    if (!FOImageSizeAllowed(h.biWidth, h.biHeight))
        return FALSE;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
        return FALSE;
    const bool fields = h.biCompression == BI_BITFIELDS && (bits == 16 || bits == 32);
    if (h.biCompression != BI_RGB && !fields)
        return FALSE;
    const WORD colours = TableEntries(bits);
    const DWORD stored = h.biClrUsed ? h.biClrUsed : colours;
    if (stored > colours)
        return FALSE;
    // Masks stand behind a 40-byte header, inside a longer one.
    const DWORD masks = fields ? 12 : 0;
    const DWORD tableAt = h.biSize + (h.biSize == sizeof(h) ? masks : 0);
    const double pixelsAt = double(tableAt) + 4.0 * stored;
    const double rows = double(GetLineBytes(bits, h.biWidth)) * h.biHeight;
    if (rows > kMaxImageBytes || pixelsAt + rows > double(size))
        return FALSE;

    // A short table is filled up so that the bitmap always holds a whole one.
    const DWORD headBytes = sizeof(h) + masks + 4 * colours;
    const DWORD pixelBytes = size - DWORD(pixelsAt);
    BITMAPINFOHEADER* head = static_cast<BITMAPINFOHEADER*>(AllocBlock(headBytes));
    BYTE* pixels = static_cast<BYTE*>(AllocBlock(pixelBytes));
    if (!head || !pixels)
    {
        FreeBlock(head);
        FreeBlock(pixels);
        return FALSE;
    }
    BYTE* dst = reinterpret_cast<BYTE*>(head);
    std::memcpy(dst, &h, sizeof(h));
    if (masks)
        std::memcpy(dst + sizeof(h), res + sizeof(h), masks);
    std::memcpy(dst + sizeof(h) + masks, res + tableAt, 4 * stored);
    std::memcpy(pixels, res + DWORD(pixelsAt), pixelBytes);
    head->biSize = sizeof(h);
    head->biClrUsed = 0;

    FreeBlock(m_lpBMIH);
    FreeBlock(m_lpBits);
    delete m_pPalette;
    m_pPalette = nullptr;
    m_lpBMIH = head;
    m_lpBits = pixels;
    m_bPadded = TRUE;
    m_nWidth = h.biWidth;
    m_nByteWidth = CorrectValue(m_nWidth);
    m_nHeight = h.biHeight;
    m_nBitCount = bits;
    m_nColors = colours;
    m_lpRGB = reinterpret_cast<RGBQUAD*>(dst + sizeof(h));
    m_lXPelsPerMeter = h.biXPelsPerMeter;
    m_lYPelsPerMeter = h.biYPelsPerMeter;
    m_dwImageSize = DWORD(rows);
    return EndLoad();
}

namespace {

// The directory's first image drawn on crBack, taken into bmp.
BOOL EntryToBitmap(IconDirectory& dir, CFOBitmap& bmp, COLORREF crBack)
{
    if (dir.entries.empty())
        return FALSE;
    IconEntry& e = dir.entries[0];
    const DWORD size = DWORD(e.data.size());
    HICON icon = ::CreateIconFromResourceEx(e.data.data(), size, TRUE, 0x00030000, e.width, e.height,
                                            LR_DEFAULTCOLOR);
    if (!icon && e.depth != 16)
        icon = ::CreateIconFromResource(e.data.data(), size, TRUE, 0x00030000);
    dir.entries.clear();
    if (!icon)
        return FALSE;

    BOOL ok = FALSE;
    ICONINFO info = {};
    if (::GetIconInfo(icon, &info))
    {
        BITMAP bm = {};
        if (info.fIcon && info.hbmColor && ::GetObjectA(info.hbmColor, sizeof(bm), &bm) && bm.bmWidth > 0 &&
            bm.bmHeight > 0)
        {
            ScreenDC screen;
            HDC mem = ::CreateCompatibleDC(screen);
            bm.bmBits = nullptr;
            HBITMAP canvas = mem ? ::CreateBitmapIndirect(&bm) : nullptr;
            HGDIOBJ old = canvas ? ::SelectObject(mem, canvas) : nullptr;
            if (old)
            {
                RECT r = {0, 0, bm.bmWidth, bm.bmHeight};
                CBrush brush(crBack);
                VxDraw()->GDIFillRect(CDC::FromHandle(mem), &r, &brush);
                ::DrawIconEx(mem, 0, 0, icon, bm.bmWidth, bm.bmHeight, 0, nullptr, DI_NORMAL);
                ::SelectObject(mem, old);
                CBitmap picture;
                picture.Attach(canvas);
                canvas = nullptr;
                ok = bmp.MakeNewBitmap(CDC::FromHandle(screen), &picture);
            }
            if (canvas)
                ::DeleteObject(canvas);
            if (mem)
                ::DeleteDC(mem);
        }
        if (info.hbmMask)
            ::DeleteObject(info.hbmMask);
        if (info.hbmColor)
            ::DeleteObject(info.hbmColor);
    }
    ::DestroyIcon(icon);
    return ok;
}

} // namespace

BOOL CFOImageIcon::LoadIconID(UINT nID, COLORREF crBack)
{
    IconDirectory dir;
    return ReadIconGroup(nID, dir) && EntryToBitmap(dir, *this, crBack);
}

BOOL CFOImageIcon::LoadIconFile(CString strPath, COLORREF crBack)
{
    IconDirectory dir;
    return ReadIconFile(strPath, dir) && EntryToBitmap(dir, *this, crBack);
}
