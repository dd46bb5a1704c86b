// The record walk of enhanced metafiles that come from outside. The
// platform's player reads every record by the counts and offsets it holds,
// so each record must keep them inside itself before it is played.

#include "render/FOPMetafile.h"

#include <cmath>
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

// A packed DIB of cb bytes at offset: header, colour table, then pixels.
bool SoundPackedDib(const BYTE* r, DWORD size, DWORD offset, DWORD cb)
{
    if (!Fits(offset, cb, 1, size) || cb < 12)
        return false;
    const BYTE* bmi = r + offset;
    const DWORD headerSize = At(bmi, 0);
    if (headerSize != 12 && headerSize < sizeof(BITMAPINFOHEADER))
        return false;
    unsigned long long bits, compression = BI_RGB, used = 0;
    if (headerSize == 12)
    {
        WORD b;
        std::memcpy(&b, bmi + 10, 2);
        bits = b;
    }
    else
    {
        if (headerSize > cb)
            return false;
        WORD b;
        std::memcpy(&b, bmi + 14, 2);
        bits = b;
        compression = At(bmi, 16);
        used = At(bmi, 32);
    }
    if (bits > 32)
        return false;
    const unsigned long long entries = bits <= 8 ? (used && used < (1ull << bits) ? used : 1ull << bits) : used;
    const unsigned long long masks = compression == BI_BITFIELDS && headerSize == sizeof(BITMAPINFOHEADER) ? 12 : 0;
    const unsigned long long head = headerSize + masks + entries * (headerSize == 12 ? 3 : 4);
    if (head > cb)
        return false;
    return SoundBitmap(r, size, offset, DWORD(head), offset + DWORD(head), cb - DWORD(head));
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

// The box a curve record draws in, in its logical units; false for other
// records.
bool RecordBox(const ENHMETARECORD* rec, double box[4])
{
    const BYTE* r = reinterpret_cast<const BYTE*>(rec);
    switch (rec->iType)
    {
    case EMR_ELLIPSE: case EMR_ROUNDRECT: case EMR_ARC: case EMR_ARCTO: case EMR_CHORD:
    case EMR_PIE:
        if (rec->nSize < 24)
            return false;
        for (int i = 0; i < 4; ++i)
            box[i] = double(LONG(At(r, 8 + 4 * i)));
        return true;
    case EMR_ANGLEARC:
    {
        if (rec->nSize < 20)
            return false;
        const double x = double(LONG(At(r, 8))), y = double(LONG(At(r, 12))), radius = double(At(r, 16));
        box[0] = x - radius;
        box[1] = y - radius;
        box[2] = x + radius;
        box[3] = y + radius;
        return true;
    }
    default:
        return false;
    }
}

struct BoundedPlay
{
    bool stopped = false;
};

// The size in device units of a box w x h logical units wide and high at
// the DC's current logical-to-device mapping, taken from three points a
// thousand units apart so that rounding does not hide a scale.
bool DeviceSize(HDC hdc, double w, double h, double& dx, double& dy)
{
    POINT p[3] = {{0, 0}, {1000, 0}, {0, 1000}};
    if (!::LPtoDP(hdc, p, 3))
        return false;
    const double ax = (p[1].x - p[0].x) / 1000.0, ay = (p[1].y - p[0].y) / 1000.0;
    const double bx = (p[2].x - p[0].x) / 1000.0, by = (p[2].y - p[0].y) / 1000.0;
    dx = std::fabs(ax * w) + std::fabs(bx * h);
    dy = std::fabs(ay * w) + std::fabs(by * h);
    return true;
}

bool IsTextRecord(DWORD type)
{
    return type == EMR_EXTTEXTOUTA || type == EMR_EXTTEXTOUTW || type == EMR_POLYTEXTOUTA ||
           type == EMR_POLYTEXTOUTW || type == kSmallTextOut;
}

int CALLBACK PlayBoundedRecord(HDC hdc, HANDLETABLE* table, const ENHMETARECORD* rec, int handles, LPARAM data)
{
    double box[4], dx = 0, dy = 0, limit = FOPMetafile::kMaxPlayedExtent;
    bool check = false;
    if (RecordBox(rec, box))
    {
        if (!DeviceSize(hdc, box[2] - box[0], box[3] - box[1], dx, dy))
            return 0;
        check = true;
    }
    else if (IsTextRecord(rec->iType))
    {
        // The selected font's cell; a height of 0 asks for the usual size.
        LOGFONTA lf = {};
        HGDIOBJ font = ::GetCurrentObject(hdc, OBJ_FONT);
        if (font && ::GetObjectA(font, sizeof lf, &lf))
        {
            const double h = lf.lfHeight ? std::fabs(double(lf.lfHeight)) : 16.0;
            if (!DeviceSize(hdc, std::fabs(double(lf.lfWidth)), h, dx, dy))
                return 0;
            limit = FOPMetafile::kMaxPlayedTextSize;
            check = true;
        }
    }
    if (check && (dx > limit || dy > limit))
    {
        reinterpret_cast<BoundedPlay*>(data)->stopped = true;
        return 0;
    }
    ::PlayEnhMetaFileRecord(hdc, table, rec, UINT(handles));
    return 1;
}

} // namespace

namespace {

WORD Word(const BYTE* r, DWORD word) { WORD v; std::memcpy(&v, r + 2 * word, 2); return v; }

// Parameter words that a Windows metafile record of the function needs at
// least; 0 for functions whose records hold no parameters or are skipped.
DWORD WindowsMinimumWords(WORD function)
{
    switch (function)
    {
    case 0x0102: case 0x0103: case 0x0104: case 0x0105: case 0x0106: case 0x0107: case 0x0108: case 0x0127:
    case 0x012E: case 0x0139: case 0x012D: case 0x01F0: case 0x0234: case 0x012C: case 0x012A: case 0x012B:
        return 1;
    case 0x0201: case 0x0209: case 0x020A: case 0x020B: case 0x020C: case 0x020D: case 0x020E: case 0x020F:
    case 0x0211: case 0x0213: case 0x0214: case 0x0220: case 0x0231: case 0x0149: case 0x0228:
        return 2;
    case 0x041B: case 0x0418: case 0x041F: case 0x0410: case 0x0412: case 0x0415: case 0x0416: case 0x0419:
    case 0x0429: case 0x02FC:
        return 4;
    case 0x0548: case 0x02FA:
        return 5;
    case 0x061C: case 0x061D:
        return 6;
    case 0x0817: case 0x081A: case 0x0830:
        return 8;
    case 0x02FB:
        return 9;
    default:
        return 0;
    }
}

} // namespace

bool FOPMetafile::IsSoundWindowsRecord(const BYTE* r, DWORD words, WORD objects)
{
    if (words < 3)
        return false;
    const WORD function = Word(r, 2);
    const DWORD params = words - 3;
    const DWORD bytes = 2 * words;
    const BYTE* p = r + 6;   // the parameters
    auto word = [&](DWORD i) { return Word(p, i); };
    if (params < WindowsMinimumWords(function))
        return false;
    switch (function)
    {
    case 0x012D: case 0x01F0: case 0x0234: case 0x012C: case 0x012A: case 0x012B:   // select, delete, regions
        return word(0) < objects;
    case 0x0228:   // fill region: region, brush
        return word(0) < objects && word(1) < objects;
    case 0x0429:   // frame region
        return word(0) < objects && word(1) < objects;
    case 0x0521:   // text out: count, string, y, x
        return params >= 1 && 1ull + (word(0) + 1ull) / 2 + 2 <= params;
    case 0x0A32:   // extended text out: y, x, count, options, [rectangle], string, [spacing]
    {
        if (params < 4)
            return false;
        const DWORD count = word(2), options = word(3);
        const DWORD rect = options & (ETO_OPAQUE | ETO_CLIPPED) ? 4 : 0;
        return 4ull + rect + (count + 1ull) / 2 <= params;
    }
    case 0x0324: case 0x0325:   // polygon, polyline
        return params >= 1 && 1ull + 2ull * word(0) <= params;
    case 0x0538:   // poly-polygon: counts, then points
    {
        if (params < 1)
            return false;
        const DWORD polys = word(0);
        if (1ull + polys > params)
            return false;
        unsigned long long points = 0;
        for (DWORD i = 0; i < polys; ++i)
            points += word(1 + i);
        return 1ull + polys + 2 * points <= params;
    }
    case 0x00F7:   // create palette: version, count, entries
    case 0x0037: case 0x0436:   // set and animate palette entries: start, count, entries
        return params >= 2 && 2ull + 2ull * word(1) <= params;
    case 0x0626:   // escape: function, count, data
        return params >= 2 && 2ull + (word(1) + 1ull) / 2 <= params;
    case 0x0940:   // bit block transfer of a DIB: 8 words, then the DIB
        return params == 9 || (params > 8 && SoundPackedDib(r, bytes, 6 + 16, bytes - 22));
    case 0x0B41:   // stretched transfer of a DIB: 10 words, then the DIB
        return params == 11 || (params > 10 && SoundPackedDib(r, bytes, 6 + 20, bytes - 26));
    case 0x0F43:   // stretch DIB: 11 words, then the DIB
        return params > 11 && SoundPackedDib(r, bytes, 6 + 22, bytes - 28);
    case 0x0D33:   // DIB to device: 9 words, then the DIB
        return params > 9 && SoundPackedDib(r, bytes, 6 + 18, bytes - 24);
    case 0x0142:   // pattern brush of a DIB: style, usage, then the DIB
        return params > 2 && SoundPackedDib(r, bytes, 6 + 4, bytes - 10);
    case 0x0922: case 0x0B23: case 0x01F9: case 0x06FF: case 0x00F8:
        // Device-dependent bitmaps, regions and objects of the oldest form:
        // no writer of ours makes them and the player's reading of them is
        // not bounded by the record.
        return false;
    default:
        return true;
    }
}

BOOL FOPMetafile::PlayBounded(HDC hDC, HENHMETAFILE hEnh, const RECT* pRect)
{
    if (!hDC || !hEnh)
        return FALSE;
    BoundedPlay play;
    const BOOL done = ::EnumEnhMetaFile(hDC, hEnh, PlayBoundedRecord, &play, pRect);
    return done && !play.stopped;
}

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
