// The colours of the library's own look and the gripper brushes.
#include "render/FOGlobalData.h"

void FO_GLOBAL::UpdateThemeColours()
{
    const COLORREF face = m_clrBtnFace;
    m_clrThemeHot = RGB(GetRValue(face) * 730 / 1000, GetGValue(face) * 760 / 1000, GetBValue(face) * 890 / 1000);
    double hue, saturation, lightness;
    ConvertFromRGBtoHSL(face, &hue, &saturation, &lightness);
    m_clrThemeBarFace = lightness <= 0.9 ? ConvertFromHLStoRGB1(hue, lightness * 1.03, saturation) : face;
    m_clrThemeBack1 = FixColor(face, face, 0.93, 2, 1);
    m_clrThemeBack = FixColor(face, ::GetSysColor(COLOR_WINDOW), 1.03, 1, 1);
    m_clrThemeBack2 = m_clrThemeBack;
    m_clrThemeLight = 0xFCFAF7;
    m_clrScheme2 = 0xF6ECEC;
    m_clrScheme3 = 0xF4F5F6;
    m_clrScheme4 = 0xA6A6A6;
    m_clrThemeDark = 0x8E8E8E;
    InitGUIType(m_nGUIType);
}

void FO_GLOBAL::InitGUIType(const FO_GUI_TYPE& nType)
{
    struct Look
    {
        COLORREF hot, mixLight, mixWindow, scheme[5];
    };
    static const Look kLooks[4] = {
        {0xFFFFFF, 0xE8E8E8, 0xFBFBFB, {0xEBEBEB, 0xEBEBEB, 0xFFFFFF, 0xB7AFAC, 0xB7AFAC}},
        {0x8DCEFF, 0xFFEEE2, 0xFFEEE2, {0xFCFAF7, 0xFFEEE2, 0xFFDBBF, 0xFFC69A, 0xD99D6F}},
        {0x8DCEFF, 0xE0D8D3, 0xFBFBFB, {0xFCFAF7, 0xF7EEEE, 0xF7EEE9, 0xB7AFAC, 0xB7AFAC}},
        {0xDBCBCB, 0xECE2E1, 0xECE2E1, {0xFCFAF7, 0xECE2E1, 0xEBDFD8, 0x998277, 0x947C7C}},
    };
    m_nGUIType = nType;
    if (nType < 0 || nType > 3)
        return;
    const Look& look = kLooks[nType];
    m_clrThemeHot = look.hot;
    m_clrThemeBack1 = look.mixLight;
    m_clrThemeBack = m_clrThemeBack2 = look.mixWindow;
    m_clrThemeLight = look.scheme[0];
    m_clrScheme2 = look.scheme[1];
    m_clrScheme3 = look.scheme[2];
    m_clrScheme4 = look.scheme[3];
    m_clrThemeDark = look.scheme[4];
}

void FO_GLOBAL::CreateValidateBrush()
{
    // Monochrome bitmap rows are word aligned.
    static const WORD kRows[8] = {0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00};
    static const WORD kColumns[8] = {0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA};
    auto remake = [](CBrush& brush, const WORD* rows) {
        brush.DeleteObject();
        CBitmap bmp;
        if (bmp.CreateBitmap(8, 8, 1, 1, rows))
            brush.CreatePatternBrush(&bmp);   // the brush keeps its own copy
    };
    remake(m_brValidate, kRows);
    remake(m_brValidateColumns, kColumns);
}
