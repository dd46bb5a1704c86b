#include "render/CFODrawHelper.h"
#include "framework/CDC.h"

#include <cstdlib>

namespace {

struct PaperEntry
{
    const char* name;
    long width, height;   // twips, portrait
};

const PaperEntry kPapers[FO_PAPER_COUNT] = {
    {"A0", 47678, 67407},        {"A1", 33675, 47678},      {"A2", 23811, 33675},
    {"A3", 16837, 23811},        {"A4", 11905, 16837},      {"A5", 8390, 11905},
    {"B4(ISO)", 14173, 20012},   {"B5(ISO)", 9977, 14173},  {"Letter", 12240, 15840},
    {"Legal", 12240, 20163},     {"Tabloid", 15850, 24450}, {"Custom", 0, 0},
    {"B6(ISO)", 7086, 9977},     {"C4", 12983, 18368},      {"C5", 9184, 12983},
    {"C6", 6463, 9184},          {"C65", 6463, 12870},      {"DL", 6236, 12472},
    {"Dia", 10206, 15309},       {"Screen", 11905, 15874},  {"A", 12240, 15840},
    {"B", 15840, 24480},         {"C", 24480, 31680},       {"D", 31680, 48960},
    {"E", 48960, 63360},         {"Executive", 10440, 15120}, {"Legal", 12240, 18720},
    {"Monarch", 5580, 10800},    {"Env. 6", 5220, 9360},    {"Env. 9", 5580, 12780},
    {"Env. 10", 5940, 13680},    {"Env. 11", 6480, 14940},  {"Env. 12", 6840, 15840},
    {"16 kai", 10433, 14742},    {"32 kai", 7371, 10433},   {"32 kai big", 7938, 11510},
    {"B4(JIS)", 14570, 20636},   {"B5(JIS)", 10318, 14570}, {"B6(JIS)", 7256, 10318},
};

// Paper formats in 1/100 mm; the last one is user-defined.
const long kFormats[9][2] = {
    {29700, 42000}, {21000, 29700}, {14800, 21000}, {25000, 35300}, {17600, 25000},
    {21590, 27940}, {21590, 35570}, {27960, 43130}, {0, 0},
};

// A unit counts denominator / numerator per inch.
const long kUnitNum[FOP_UNIT_COUNT] = {1, 1, 5, 50, 1, 1, 1, 1, 1, 1, 1};
const long kUnitDen[FOP_UNIT_COUNT] = {2540, 254, 127, 127, 1000, 100, 10, 1, 72, 1440, 1};

const long kFallbackResolution = 600;

bool ValidPaper(FO_PAPER paper)
{
    return paper >= 0 && paper < FO_PAPER_COUNT;
}

} // namespace

CSize CFODrawHelper::GetPaperSize(FO_PAPER paper, FOP_UNIT unit)
{
    if (!ValidPaper(paper))
        return CSize(0, 0);
    CSize size(kPapers[paper].width, kPapers[paper].height);
    if (unit == FOP_UNIT_100TH_MM)
        ConvertTo100sMM(size);
    return size;
}

CString CFODrawHelper::GetPaperName(FO_PAPER paper)
{
    return ValidPaper(paper) ? CString(kPapers[paper].name) : CString();
}

unsigned short CFODrawHelper::GetPaperFormat(long width, long height)
{
    for (unsigned short i = 0; i < 9; ++i)
        if (kFormats[i][0] == width && kFormats[i][1] == height)
            return i;
    for (unsigned short i = 0; i < 9; ++i)
        if (labs(kFormats[i][0] - width) < 50 && labs(kFormats[i][1] - height) < 50)
            return i;
    return 8;
}

CSize& CFODrawHelper::Swap(CSize& size)
{
    const LONG cx = size.cx;
    size.cx = size.cy;
    size.cy = cx;
    return size;
}

CSize& CFODrawHelper::LandscapeSwap(CSize& size)
{
    return size.cy > size.cx ? Swap(size) : size;
}

long CFODrawHelper::TwipsTo100sMM(long twips)
{
    long v = LogicToLogic(twips, FOP_UNIT_TWIP, FOP_UNIT_100TH_MM);
    const long r = v % 10;
    if (r != 0)
        v += 10 - r;
    return v;
}

CSize CFODrawHelper::ConvertTo100sMM(CSize& size)
{
    size.cx = TwipsTo100sMM(size.cx);
    size.cy = TwipsTo100sMM(size.cy);
    return size;
}

long CFODrawHelper::LogicToLogic(long value, FOP_UNIT from, FOP_UNIT to)
{
    if (from == to)
        return value;
    if (from < 0 || from >= FOP_UNIT_COUNT || to < 0 || to >= FOP_UNIT_COUNT)
        return 0;
    long long mul = static_cast<long long>(kUnitDen[to]) * kUnitNum[from];
    long long div = static_cast<long long>(kUnitNum[to]) * kUnitDen[from];
    if (from == FOP_UNIT_72TH_INCH)
        div *= 72;
    else if (to == FOP_UNIT_72TH_INCH)
        mul *= 72;
    if (value == 0 || mul == 0 || div == 0)
        return 0;
    // Formed in 64 bits so that products beyond 32 bits still divide right.
    const long long product = value * mul;
    const long long half = div / 2;
    long long sum = product;
    if (product >= 0) {
        if (product <= 2147483647LL - half)
            sum += half;
    } else if (product >= -2147483648LL + half) {
        sum -= half;
    }
    return static_cast<long>(sum / div);
}

int CFODrawHelper::GetLogPoint(const int& points, CDC*, int)
{
    return abs(points * 90 / 72);
}

int CFODrawHelper::GetPointFromLog(const int& logical, CDC* pDC, int vertical)
{
    long resX, resY;
    POINT pts[2] = {{logical, logical}, {0, 0}};
    if (pDC) {
        GetResolution(pDC, resX, resY);
        pDC->LPtoDP(pts, 2);
    } else {
        HDC dc = CreateCompatibleDC(nullptr);
        GetCorrectDeviceCap(dc, resX, resY);
        LPtoDP(dc, pts, 2);
        DeleteDC(dc);
    }
    const long dx = labs(pts[0].x - pts[1].x);
    const long dy = labs(pts[0].y - pts[1].y);
    if (!vertical)
        return static_cast<int>(dx * 72 / resX);
    return static_cast<int>(dy * (resY - 30) / resY);
}

int FOGetPointFromLog(const int& nLogical, CDC* pDC, int nVertical)
{
    return CFODrawHelper::GetPointFromLog(nLogical, pDC, nVertical);
}

void CFODrawHelper::GetResolution(CDC* pDC, long& x, long& y)
{
    GetCorrectDeviceCap(pDC ? pDC->m_hAttribDC : nullptr, x, y);
}

void CFODrawHelper::GetCorrectDeviceCap(HDC hDC, long& x, long& y)
{
    x = hDC ? GetDeviceCaps(hDC, LOGPIXELSX) : 0;
    y = hDC ? GetDeviceCaps(hDC, LOGPIXELSY) : 0;
    if (x == 0 || y == 0)
        x = y = kFallbackResolution;
}

int CFODrawHelper::IsAxisInvert(const CDC& dc)
{
    SIZE view = {0, 0}, window = {0, 0};
    GetViewportExtEx(dc.m_hAttribDC, &view);
    GetWindowExtEx(dc.m_hAttribDC, &window);
    return (view.cy < 0 && window.cy > 0) || (window.cy < 0 && view.cy > 0);
}
