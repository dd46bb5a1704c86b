// Unit factors, pixel conversions, mapping-mode unit sizes and paper
// formats.
//
// The factors are single-precision values widened to double: stored sizes
// and the rulers were computed with them, so 8.5 in is 215.89999675750732
// mm here, not 215.9.
#include "model/CFOScaleUint.h"

#include "render/CFODrawHelper.h"
#include "render/CFOPVisualProxy.h"
#include "render/FOGlobalData.h"

#include <cmath>
#include <cstring>

BOOL FOIsMetric(const FieldUnit& unit)
{
    return unit >= FUNIT_MM && unit <= FUNIT_KM;
}

namespace {

// Rows: inch, foot, yard, mile, mm, cm, m, km, point. Columns: the units
// inch to point in FieldUnit order.
enum Row { kInch, kFoot, kYard, kMile, kMM, kCM, kM, kKM, kPoint };

const float kFactors[9][9] = {
    // inch        foot           mm          cm           m              km            yard           mile           point
    {1.0f, 0.0833333f, 25.4f, 2.54f, 0.0254f, 2.54e-5f, 0.0277777f, 1.5782829e-5f, 72.0f},
    {12.0f, 1.0f, 304.8f, 30.48f, 0.3048f, 0.0003048f, 0.3333333f, 0.00018939393f, 864.0f},
    {36.0f, 3.0f, 914.4f, 91.44f, 0.9144f, 0.0009144f, 1.0f, 0.000568181f, 2592.0f},
    {63360.0f, 5280.0f, 1609344.0f, 160934.4f, 1609.344f, 1.609344f, 1760.0f, 1.0f, 4561920.0f},
    {0.03937008f, 0.0032808399f, 1.0f, 0.1f, 0.001f, 1e-6f, 0.0010936133f, 6.213712e-7f, 2.8346457f},
    {0.39370078f, 0.0328084f, 10.0f, 1.0f, 0.01f, 1e-5f, 0.010936133f, 6.213712e-6f, 28.346457f},
    {39.37008f, 3.28084f, 1000.0f, 100.0f, 1.0f, 0.001f, 1.0936133f, 0.0006213712f, 2834.6458f},
    {39370.08f, 3280.8398f, 1e6f, 1e5f, 1000.0f, 1.0f, 1093.6133f, 0.6213712f, 2834645.8f},
    {0.013888889f, 0.0011574074f, 0.35277778f, 0.035277776f, 0.00035277777f, 3.527778e-7f, 0.00038580247f,
     2.1920594e-7f, 1.0f},
};

// The screen resolution, copied from the library globals on first use.
double CachedDpi(BOOL bVertical)
{
    static int s_nX = 0, s_nY = 0;
    if (!s_nX) {
        s_nX = gfxData.m_nLogPixelsX > 0 ? gfxData.m_nLogPixelsX : 1;
        s_nY = gfxData.m_nLogPixelsY > 0 ? gfxData.m_nLogPixelsY : 1;
    }
    return double(bVertical ? s_nY : s_nX);
}

double Convert(Row row, const FieldUnit& to, double v)
{
    if (to < FUNIT_INCH || to > FUNIT_PIXEL)
        return 0.0;
    if (to <= FUNIT_POINT)
        return v * double(kFactors[row][to]);
    const double dPoints = double(kFactors[row][FUNIT_POINT]);
    if (to == FUNIT_TWIP)
        return v * (dPoints * 20.0);
    const double dpi = CachedDpi(FALSE);
    if (row == kInch)
        return v * dpi;
    if (row == kPoint)
        return v * dpi / 72.0;
    return v * dPoints * dpi / 72.0;
}

struct PaperFormat
{
    const char* pszName;
    double dWidth, dHeight;
};

const PaperFormat kPapers[31] = {
    {"Custom", 0, 0},        {"Letter", 215.9, 279.4}, {"Legal", 215.9, 355.6}, {"Executive", 190.5, 254},
    {"A0", 841, 1189},       {"A1", 594, 841},         {"A2", 420, 594},        {"A3", 297, 420},
    {"A4", 210, 297},        {"A5", 148, 210},         {"A6", 105, 148},        {"A7", 74, 105},
    {"A8", 52, 74},          {"A9", 37, 52},           {"B0", 1000, 1414},      {"B1", 707, 1000},
    {"B2", 500, 707},        {"B3", 353, 500},         {"B4", 250, 353},        {"B5", 176, 250},
    {"B6", 125, 176},        {"B7", 88, 125},          {"B8", 62, 88},          {"B9", 44, 62},
    {"B10", 31, 44},         {"C5E", 163, 229},        {"Comm10E", 105, 241},   {"DLE", 110, 220},
    {"Folio", 210, 330},     {"Tabloid", 279, 432},    {"NPageSize", 0, 0},
};

} // namespace

double CFOScaleUint::ConvertInchsTo(const FieldUnit& to, double v) { return Convert(kInch, to, v); }
double CFOScaleUint::ConvertFeetTo(const FieldUnit& to, double v) { return Convert(kFoot, to, v); }
double CFOScaleUint::ConvertYardsTo(const FieldUnit& to, double v) { return Convert(kYard, to, v); }
double CFOScaleUint::ConvertMilesTo(const FieldUnit& to, double v) { return Convert(kMile, to, v); }
double CFOScaleUint::ConvertMMTo(const FieldUnit& to, double v) { return Convert(kMM, to, v); }
double CFOScaleUint::ConvertCMTo(const FieldUnit& to, double v) { return Convert(kCM, to, v); }
double CFOScaleUint::ConvertMetersTo(const FieldUnit& to, double v) { return Convert(kM, to, v); }
double CFOScaleUint::ConvertKMTo(const FieldUnit& to, double v) { return Convert(kKM, to, v); }
double CFOScaleUint::ConvertPointsTo(const FieldUnit& to, double v) { return Convert(kPoint, to, v); }

double CFOScaleUint::ConvertFromTo(const FieldUnit& from, const FieldUnit& to, double v)
{
    switch (from) {
    case FUNIT_NONE: return v;
    case FUNIT_INCH: return ConvertInchsTo(to, v);
    case FUNIT_FOOT: return ConvertFeetTo(to, v);
    case FUNIT_MM: return ConvertMMTo(to, v);
    case FUNIT_CM: return ConvertCMTo(to, v);
    case FUNIT_M: return ConvertMetersTo(to, v);
    case FUNIT_KM: return ConvertKMTo(to, v);
    case FUNIT_YARD: return ConvertYardsTo(to, v);
    case FUNIT_MILE: return ConvertMilesTo(to, v);
    case FUNIT_POINT: return ConvertPointsTo(to, v);
    case FUNIT_TWIP: return ConvertPointsTo(to, v * 0.05);
    case FUNIT_PIXEL: return ConvertLogPointToX(to, v);
    }
    return 0.0;
}

double CFOScaleUint::ConvertLogPointToX(const FieldUnit& to, double v)
{
    const double dpi = gfxData.m_nLogPixelsX > 0 ? double(gfxData.m_nLogPixelsX) : 1.0;
    if (to == FUNIT_PIXEL)
        return v;
    if (to == FUNIT_TWIP)
        return v * (72.0 / dpi) * 20.0;
    if (to < FUNIT_INCH || to > FUNIT_POINT)
        return 0.0;
    return v * (double(kFactors[kPoint][to]) * 72.0 / dpi);
}

double CFOScaleUint::ConvertLogPointTo(const FieldUnit& to, int v, int bVertical)
{
    const double dpi = CachedDpi(bVertical);
    switch (to) {
    case FUNIT_INCH: return double(v) / dpi;
    case FUNIT_POINT: return double(v) * 72.0 / dpi;
    case FUNIT_TWIP: return double(v) * 72.0 / dpi * 20.0;
    case FUNIT_PIXEL: return double(v);
    case FUNIT_NONE: return 0.0;
    default:
        if (to > FUNIT_PIXEL)
            return 0.0;
        return ConvertInchsTo(to, double(v) / dpi);
    }
}

double CFOScaleUint::ConvertToLogPointExt(const FieldUnit& from, double v, int bVertical)
{
    const double dpi = CachedDpi(bVertical);
    switch (from) {
    case FUNIT_INCH: return v * dpi;
    case FUNIT_POINT: return v * dpi / 72.0;
    case FUNIT_TWIP: return v * dpi / 72.0 / 20.0;
    case FUNIT_PIXEL: return v;
    case FUNIT_NONE: return 0.0;
    default:
        if (from > FUNIT_PIXEL)
            return 0.0;
        return ConvertFromTo(from, FUNIT_INCH, v) * dpi;
    }
}

int CFOScaleUint::ConvertToLogPoint(const FieldUnit& from, double v, int bVertical)
{
    return CFODrawHelper::RoundValue(ConvertToLogPointExt(from, v, bVertical));
}

void CFOScaleUint::ConvertToMAPLog(int nMapMode, const CSize& szWindowExt, const CSize& szViewportExt,
                                   FieldUnit& unitX, double& dSizeX, FieldUnit& unitY, double& dSizeY)
{
    switch (nMapMode) {
    case MM_TEXT:
        unitX = unitY = FUNIT_INCH;
        dSizeX = 1.0 / CachedDpi(FALSE);
        dSizeY = 1.0 / CachedDpi(TRUE);
        break;
    case MM_LOMETRIC:
        unitX = unitY = FUNIT_MM;
        dSizeX = dSizeY = double(0.1f);
        break;
    case MM_HIMETRIC:
        unitX = unitY = FUNIT_MM;
        dSizeX = dSizeY = double(0.01f);
        break;
    case MM_LOENGLISH:
        unitX = unitY = FUNIT_INCH;
        dSizeX = dSizeY = double(0.01f);
        break;
    case MM_HIENGLISH:
        unitX = unitY = FUNIT_INCH;
        dSizeX = dSizeY = double(0.001f);
        break;
    case MM_TWIPS:
        unitX = unitY = FUNIT_INCH;
        dSizeX = dSizeY = 1.0 / 1440.0;
        break;
    case MM_ISOTROPIC:
    case MM_ANISOTROPIC: {
        double dx = double(szViewportExt.cx), dy = double(szViewportExt.cy);
        if (szWindowExt.cx != 0)
            dx /= double(szWindowExt.cx);
        if (szWindowExt.cy != 0)
            dy /= double(szWindowExt.cy);
        unitX = unitY = FUNIT_INCH;
        dSizeX = dx / CachedDpi(FALSE);
        dSizeY = dy / CachedDpi(TRUE);
        break;
    }
    default:
        break;
    }
}

void CFOScaleUint::GetPaperFormatToSize(FOP_PaperFormat nFormat, double& dWidth, double& dHeight)
{
    if (nFormat < PAPER_CUSTOM || nFormat > PAPER_NPAGESIZE)
        return;
    dWidth = kPapers[nFormat].dWidth;
    dHeight = kPapers[nFormat].dHeight;
}

CFOScaleUint::FOP_PaperFormat CFOScaleUint::GetPaperSizeToFormat(double& dWidth, double& dHeight)
{
    dWidth = std::trunc(dWidth);
    dHeight = std::trunc(dHeight);
    for (int i = PAPER_CUSTOM; i <= PAPER_NPAGESIZE; i++) {
        const double w = std::trunc(kPapers[i].dWidth), h = std::trunc(kPapers[i].dHeight);
        if ((std::fabs(w - dWidth) < 0.0001 && std::fabs(h - dHeight) < 0.0001) ||
            (std::fabs(h - dWidth) < 0.0001 && std::fabs(w - dHeight) < 0.0001))
            return FOP_PaperFormat(i);
    }
    return PAPER_CUSTOM;
}

CString CFOScaleUint::ConvertPaperFormatToString(FOP_PaperFormat nFormat)
{
    if (nFormat < PAPER_CUSTOM || nFormat > PAPER_NPAGESIZE)
        return CString();
    return CString(kPapers[nFormat].pszName);
}

CFOScaleUint::FOP_PaperFormat CFOScaleUint::ConvertStringToPaperFormat(const CString& strName)
{
    CString strLower = strName;
    strLower.MakeLower();
    for (int i = PAPER_CUSTOM; i <= PAPER_NPAGESIZE; i++) {
        CString strPaper(kPapers[i].pszName);
        strPaper.MakeLower();
        if (strPaper == strLower)
            return FOP_PaperFormat(i);
    }
    return PAPER_CUSTOM;
}

void CFOScaleUint::TakeUnitStr(const FieldUnit& unit, CString& strUnit)
{
    if (CFOPVisualProxy* pProxy = VxDraw())
        pProxy->TakeUnitStr(unit, strUnit);
    else
        strUnit.Empty();
}
