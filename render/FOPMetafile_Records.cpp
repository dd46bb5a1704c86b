// The record walk of enhanced metafiles that come from outside. The
// platform's player reads every record by the counts and offsets it holds,
// so each record must keep them inside itself before it is played.

#include "render/FOPMetafile.h"

#include <cstring>
#include <vector>

namespace {

// Not in every set of platform headers.
const DWORD kSmallTextOut = 108;
const DWORD kNoRect = 0x100, kSmallChars = 0x200;

DWORD At(const BYTE* r, DWORD offset)
{
    DWORD v;
    std::memcpy(&v, r + offset, sizeof v);
    return v;
}

// a + b * c <= limit without overflow.
bool Fits(unsigned long long a, unsigned long long b, unsigned long long c, unsigned long long limit)
{
    return b <= 0xFFFFFFFFull && c <= 0xFFFFFFFFull && a + b * c <= limit;
}

// Fixed part of each record type the player knows; 0 for types it skips.
DWORD MinimumSize(DWORD type)
{
    static const WORD sizes[] = {
        0,   88,  28,  28,  28,  28,  28,  32,  32,  16,  // 0 .. 9
        16,  16,  16,  16,  20,  20,  12,  12,  12,  12,  // 10 .. 19
        12,  12,  12,  32,  12,  12,  16,  16,  8,   24,  // 20 .. 29
        24,  24,  24,  8,   12,  32,  36,  12,  28,  24,  // 30 .. 39
        12,  28,  24,  24,  32,  40,  40,  40,  12,  20,  // 40 .. 49
        20,  16,  8,   24,  16,  40,  28,  12,  12,  8,   // 50 .. 59
        8,   8,   24,  24,  24,  8,   8,   12,  8,   0,   // 60 .. 69
        12,  32,  40,  28,  28,  16,  100, 108, 132, 140, // 70 .. 79
        76,  80,  104, 76,  76,  28,  28,  28,  28,  28,  // 80 .. 89
        32,  32,  28,  32,  32,  52,  40,  40,  12,  12,  // 90 .. 99
        12,  12,  12,  28,  48,  12,  12,  0,   36,  8,   // 100 .. 109
        12,  24,  20,  20,  108, 12,  108, 0,   36,  8,   // 110 .. 119
        16,  24,  12};                                    // 120 .. 122
    return type < sizeof sizes / sizeof sizes[0] ? sizes[type] : 0;
}

// A bitmap header at offBmi (cbBmi bytes) with its pixels at offBits
// (cbBits bytes), all inside the record, the pixels as many as the header
// claims. Nothing given is sound.
bool SoundBitmap(const BYTE* r, DWORD size, DWORD offBmi, DWORD cbBmi, DWORD offBits, DWORD cbBits)
{
    if (cbBmi == 0 && cbBits == 0)
        return true;
    if (!Fits(offBmi, cbBmi, 1, size) || !Fits(offBits, cbBits, 1, size) || offBmi < 8 || cbBmi < 12)
        return false;
    const BYTE* bmi = r + offBmi;
    const DWORD headerSize = At(bmi, 0);
    if (headerSize < 12 || headerSize > cbBmi)
        return false;
    unsigned long long width, height, bits, compression = BI_RGB, used = 0, image = 0;
    if (headerSize == 12)
    {
        WORD w, h, b;
        std::memcpy(&w, bmi + 4, 2);
        std::memcpy(&h, bmi + 6, 2);
        std::memcpy(&b, bmi + 10, 2);
        width = w;
        height = h;
        bits = b;
    }
    else
    {
        if (headerSize < sizeof(BITMAPINFOHEADER))
            return false;
        BITMAPINFOHEADER h;
        std::memcpy(&h, bmi, sizeof h);
        if (h.biWidth < 0 || h.biHeight == LONG(0x80000000))
            return false;
        width = DWORD(h.biWidth);
        height = DWORD(h.biHeight < 0 ? -h.biHeight : h.biHeight);
        bits = h.biBitCount;
        compression = h.biCompression;
        used = h.biClrUsed;
        image = h.biSizeImage;
    }
    if (bits > 32)
        return false;
    unsigned long long entries = bits <= 8 ? (used && used < (1ull << bits) ? used : 1ull << bits) : used;
    if (entries > 256 && bits <= 8)
        return false;
    const unsigned long long masks = compression == BI_BITFIELDS && headerSize == sizeof(BITMAPINFOHEADER) ? 12 : 0;
    const unsigned long long entrySize = headerSize == 12 ? 3 : 4;
    if (headerSize + masks + entries * entrySize > cbBmi)
        return false;
    if (compression == BI_RGB || compression == BI_BITFIELDS)
    {
        const unsigned long long row = (width * bits + 31) / 32 * 4;
        return row * height <= cbBits;
    }
    if (compression == BI_RLE8 || compression == BI_RLE4 || compression == BI_JPEG || compression == BI_PNG)
        return image <= cbBits;
    return false;
}

// An RGNDATA of cb bytes at offset.
bool SoundRegion(const BYTE* r, DWORD size, DWORD offset, DWORD cb)
{
    if (!Fits(offset, cb, 1, size))
        return false;
    if (cb == 0)
        return true;
    if (cb < sizeof(RGNDATAHEADER))
        return false;
    const DWORD headerSize = At(r, offset), count = At(r, offset + 8);
    return headerSize >= sizeof(RGNDATAHEADER) && Fits(headerSize, count, sizeof(RECT), cb);
}

// An EMRTEXT at offset: its string and spacing inside the record.
bool SoundText(const BYTE* r, DWORD size, DWORD offset, DWORD charBytes)
{
    if (offset + 40 > size)
        return false;
    const DWORD chars = At(r, offset + 8), offString = At(r, offset + 12), options = At(r, offset + 16);
    const DWORD offDx = At(r, offset + 36);
    if (chars == 0)
        return true;
    if (!Fits(offString, chars, charBytes, size))
        return false;
    return offDx == 0 || Fits(offDx, chars, options & ETO_PDY ? 8 : 4, size);
}

bool SoundPolyCounts(const BYTE* r, DWORD size, DWORD pointBytes)
{
    const DWORD polys = At(r, 24), points = At(r, 28);
    if (!Fits(32, polys, 4, size) || !Fits(32ull + 4ull * polys, points, pointBytes, size))
        return false;
    unsigned long long sum = 0;
    for (DWORD i = 0; i < polys; ++i)
        sum += At(r, 32 + 4 * i);
    return sum <= points;
}

bool SoundGradient(const BYTE* r, DWORD size)
{
    const DWORD vertices = At(r, 24), pieces = At(r, 28), mode = At(r, 32);
    const DWORD pieceBytes = mode == GRADIENT_FILL_TRIANGLE ? 12 : 8;
    if (!Fits(36, vertices, 16, size) || !Fits(36ull + 16ull * vertices, pieces, pieceBytes, size))
        return false;
    const DWORD first = 36 + 16 * vertices;
    for (DWORD i = 0; i < pieces * (pieceBytes / 4); ++i)
        if (At(r, first + 4 * i) >= vertices)
            return false;
    return true;
}

bool SoundHandle(DWORD index, DWORD handles, bool stockAllowed)
{
    if (stockAllowed && (index & 0x80000000))
        return true;
    return index != 0 && index < handles;
}

bool SoundRecord(const BYTE* r, DWORD type, DWORD size, DWORD handles)
{
    if (size < MinimumSize(type))
        return false;
    switch (type)
    {
    case EMR_POLYBEZIER: case EMR_POLYGON: case EMR_POLYLINE: case EMR_POLYBEZIERTO: case EMR_POLYLINETO:
        return Fits(28, At(r, 24), 8, size);
    case EMR_POLYBEZIER16: case EMR_POLYGON16: case EMR_POLYLINE16: case EMR_POLYBEZIERTO16:
    case EMR_POLYLINETO16:
        return Fits(28, At(r, 24), 4, size);
    case EMR_POLYDRAW:
        return Fits(28, At(r, 24), 9, size);
    case EMR_POLYDRAW16:
        return Fits(28, At(r, 24), 5, size);
    case EMR_POLYPOLYLINE: case EMR_POLYPOLYGON:
        return SoundPolyCounts(r, size, 8);
    case EMR_POLYPOLYLINE16: case EMR_POLYPOLYGON16:
        return SoundPolyCounts(r, size, 4);
    case EMR_EXTTEXTOUTA:
        return SoundText(r, size, 36, 1);
    case EMR_EXTTEXTOUTW:
        return SoundText(r, size, 36, 2);
    case EMR_POLYTEXTOUTA: case EMR_POLYTEXTOUTW:
    {
        const DWORD strings = At(r, 36);
        if (!Fits(40, strings, 40, size))
            return false;
        for (DWORD i = 0; i < strings; ++i)
            if (!SoundText(r, size, 40 + 40 * i, type == EMR_POLYTEXTOUTW ? 2 : 1))
                return false;
        return true;
    }
    case kSmallTextOut:
    {
        const DWORD chars = At(r, 16), options = At(r, 20);
        const DWORD textAt = options & kNoRect ? 36 : 52;
        return Fits(textAt, chars, options & kSmallChars ? 1 : 2, size);
    }
    case EMR_BITBLT: case EMR_STRETCHBLT: case EMR_ALPHABLEND: case EMR_TRANSPARENTBLT:
        return SoundBitmap(r, size, At(r, 84), At(r, 88), At(r, 92), At(r, 96));
    case EMR_MASKBLT:
        return SoundBitmap(r, size, At(r, 84), At(r, 88), At(r, 92), At(r, 96)) &&
               SoundBitmap(r, size, At(r, 116), At(r, 120), At(r, 124), At(r, 128));
    case EMR_PLGBLT:
        return SoundBitmap(r, size, At(r, 96), At(r, 100), At(r, 104), At(r, 108)) &&
               SoundBitmap(r, size, At(r, 124), At(r, 128), At(r, 132), At(r, 136));
    case EMR_SETDIBITSTODEVICE: case EMR_STRETCHDIBITS:
        return SoundBitmap(r, size, At(r, 48), At(r, 52), At(r, 56), At(r, 60));
    case EMR_CREATEMONOBRUSH: case EMR_CREATEDIBPATTERNBRUSHPT:
        return SoundHandle(At(r, 8), handles, false) && At(r, 20) != 0 &&
               SoundBitmap(r, size, At(r, 16), At(r, 20), At(r, 24), At(r, 28));
    case EMR_EXTCREATEPEN:
        return SoundHandle(At(r, 8), handles, false) && Fits(52, At(r, 48), 4, size) &&
               SoundBitmap(r, size, At(r, 12), At(r, 16), At(r, 20), At(r, 24));
    case EMR_CREATEPEN: case EMR_CREATEBRUSHINDIRECT: case EMR_EXTCREATEFONTINDIRECTW:
    case EMR_CREATECOLORSPACE: case EMR_CREATECOLORSPACEW:
        return SoundHandle(At(r, 8), handles, false);
    case EMR_CREATEPALETTE:
    {
        WORD entries;
        std::memcpy(&entries, r + 14, 2);
        return SoundHandle(At(r, 8), handles, false) && Fits(16, entries, 4, size);
    }
    case EMR_SETPALETTEENTRIES:
        return SoundHandle(At(r, 8), handles, false) && Fits(20, At(r, 16), 4, size);
    case EMR_RESIZEPALETTE: case EMR_DELETEOBJECT: case EMR_DELETECOLORSPACE:
        return SoundHandle(At(r, 8), handles, false);
    case EMR_SELECTOBJECT: case EMR_SELECTPALETTE: case EMR_SETCOLORSPACE:
        return SoundHandle(At(r, 8), handles, true);
    case EMR_FILLRGN:
        return SoundHandle(At(r, 28), handles, true) && SoundRegion(r, size, 32, At(r, 24));
    case EMR_FRAMERGN:
        return SoundHandle(At(r, 28), handles, true) && SoundRegion(r, size, 40, At(r, 24));
    case EMR_INVERTRGN: case EMR_PAINTRGN:
        return SoundRegion(r, size, 28, At(r, 24));
    case EMR_EXTSELECTCLIPRGN:
        return SoundRegion(r, size, 16, At(r, 8));
    case EMR_GDICOMMENT:
        return Fits(12, At(r, 8), 1, size);
    case EMR_GRADIENTFILL:
        return SoundGradient(r, size);
    case EMR_EOF:
        return Fits(At(r, 12), At(r, 8), 4, size) || At(r, 8) == 0;
    default:
        return true;
    }
}

} // namespace

BOOL FOPMetafile::IsSoundEnhMetafile(HENHMETAFILE hEnh)
{
    const UINT size = hEnh ? ::GetEnhMetaFileBits(hEnh, 0, nullptr) : 0;
    if (!size)
        return FALSE;
    std::vector<BYTE> bits(size);
    return ::GetEnhMetaFileBits(hEnh, size, bits.data()) == size && IsSoundEnhMetafile(bits.data(), size);
}

BOOL FOPMetafile::IsSoundEnhMetafile(const BYTE* pBits, UINT nSize)
{
    if (!pBits || nSize < 88 || At(pBits, 0) != EMR_HEADER || At(pBits, 40) != ENHMETA_SIGNATURE)
        return FALSE;
    const DWORD headerSize = At(pBits, 4), total = At(pBits, 48), records = At(pBits, 52);
    WORD handles;
    std::memcpy(&handles, pBits + 56, 2);
    if (headerSize < 88 || headerSize > total || total > nSize || handles == 0)
        return FALSE;
    const DWORD descChars = At(pBits, 60), descAt = At(pBits, 64);
    if (descChars && !Fits(descAt, descChars, 2, headerSize))
        return FALSE;
    DWORD at = 0, count = 0, type = 0;
    while (at < total)
    {
        if (total - at < 8)
            return FALSE;
        const BYTE* r = pBits + at;
        type = At(r, 0);
        const DWORD size = At(r, 4);
        if (size < 8 || size % 4 || size > total - at || (at != 0 && type == EMR_HEADER))
            return FALSE;
        if (at != 0 && !SoundRecord(r, type, size, handles))
            return FALSE;
        at += size;
        ++count;
        if (type == EMR_EOF)
            break;
    }
    return type == EMR_EOF && at == total && count == records;
}
