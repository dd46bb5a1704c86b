// The GDI objects that fill, line, shadow and font objects create, and the
// setters that ignore values out of range.
#include <gtest/gtest.h>

#include "framework/CGdiObject.h"
#include "render/CFOBitmap.h"
#include "render/CFODrawHelper.h"
#include "render/FOGlobalData.h"
#include "shapes/core/CFOFillProperties.h"
#include "shapes/core/CFOFontProperties.h"
#include "shapes/core/CFOFontworkExtProp.h"
#include "shapes/core/CFOImageExtProp.h"
#include "shapes/core/CFOLineProperties.h"
#include "shapes/core/CFOShadowProperties.h"
#include "shapes/core/tests/ShapeTestSupport.h"

#include <memory>

namespace {

// Reaches the stored fields that the setters guard.
class OpenFont : public CFOFontProperties
{
public:
    void ForceHeight(int n) { m_nHeight = n; }
    void ForceWeight(int n) { m_nWeight = n; }
};

// What a brush is, and the stock null brush told apart.
struct BrushFacts
{
    UINT style;
    COLORREF colour;
    bool stockNull;
    HBITMAP pattern;
};

BrushFacts Facts(CBrush* pBrush)
{
    LOGBRUSH lb = {};
    EXPECT_NE(pBrush->m_hObject, nullptr);
    ::GetObjectA(pBrush->m_hObject, sizeof lb, &lb);
    return {lb.lbStyle, lb.lbColor, pBrush->m_hObject == ::GetStockObject(NULL_BRUSH), (HBITMAP)lb.lbHatch};
}

TEST(DrawingObjectsTest, FillBrushByType)
{
    CFOFillProperties fill;
    EXPECT_TRUE(fill.GetTransparent());
    EXPECT_EQ(fill.GetBrushType(), 1);
    EXPECT_EQ(fill.GetBrushHatch(), 3);
    EXPECT_EQ(fill.GetBkColor(), gfxData.m_clrBtnFace);
    EXPECT_EQ(fill.GetPatternColor(), COLORREF(0xAE9990));
    fill.SetBkColor(RGB(10, 20, 30));
    fill.SetPatternColor(RGB(40, 50, 60));

    // A hollow brush may come back as the stock one (-1: either).
    struct Case
    {
        int type;
        UINT style;
        COLORREF colour;
        int stockNull;
    };
    const Case cases[] = {
        {0, BS_HOLLOW, RGB(10, 20, 30), -1},
        {1, BS_SOLID, RGB(10, 20, 30), 0},
        {2, BS_SOLID, RGB(40, 50, 60), 0},
        {3, BS_PATTERN, 0, 0},
        {41, BS_PATTERN, 0, 0},
        {42, BS_HOLLOW, 0, 1},
        {-1, BS_HOLLOW, 0, 1},
        {92, BS_SOLID, RGB(10, 20, 30), 0},   // no pattern bitmap: the fill colour
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        fill.SetBrushType(c.type);
        std::unique_ptr<CBrush> brush(fill.CreateBrush(nullptr));
        const BrushFacts facts = Facts(brush.get());
        if (c.stockNull >= 0) {
            EXPECT_EQ(facts.stockNull, c.stockNull == 1);
        }
        EXPECT_EQ(facts.style, c.style);
        if (c.style == BS_SOLID) {
            EXPECT_EQ(facts.colour, c.colour);
        }
        EXPECT_EQ(fill.GetBrush(nullptr), nullptr);   // nothing is held
    }

    // Type 41 is built-in pattern 38: the brush paints that pattern.
    fill.SetBrushType(41);
    std::unique_ptr<CBrush> brush(fill.CreateBrush(nullptr));
    HDC dc = ::CreateCompatibleDC(nullptr);
    BITMAPINFO bi = {};
    bi.bmiHeader = {sizeof(BITMAPINFOHEADER), 8, -8, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HBITMAP dib = ::CreateDIBSection(dc, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = ::SelectObject(dc, dib);
    RECT r = {0, 0, 8, 8};
    ::SetTextColor(dc, RGB(0, 0, 0));
    ::SetBkColor(dc, RGB(255, 255, 255));
    ::FillRect(dc, &r, (HBRUSH)brush->m_hObject);
    ::GdiFlush();
    BYTE want[8];
    BITMAP bm = {};
    ::GetObjectA(gfxData.GetPatternBitmap(38)->m_hObject, sizeof bm, &bm);
    ASSERT_EQ(bm.bmWidth, 8);
    WORD rows[8] = {};
    ::GetBitmapBits((HBITMAP)gfxData.GetPatternBitmap(38)->m_hObject, sizeof rows, rows);
    for (int y = 0; y < 8; ++y)
        want[y] = BYTE(rows[y]);
    const DWORD* px = static_cast<const DWORD*>(bits);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            const bool set = (want[y] >> (7 - x)) & 1;
            EXPECT_EQ(px[y * 8 + x] & 0xFFFFFF, set ? 0xFFFFFFu : 0u) << x << "," << y;
        }
    ::SelectObject(dc, old);
    ::DeleteObject(dib);
    ::DeleteDC(dc);
}

TEST(DrawingObjectsTest, FillPatternBitmapBrush)
{
    // A 2 x 2 bitmap of the library's image class as the custom pattern.
    CFOBitmap image;
    ASSERT_TRUE(image.InitNew(8, 8, 24, FALSE));

    CFOFillProperties fill;
    fill.SetPatBitmap(nullptr);   // ignored
    EXPECT_EQ(fill.GetPatBitmap(), nullptr);
    fill.SetPatBitmap(&image);
    fill.SetBrushType(92);
    std::unique_ptr<CBrush> brush(fill.CreateBrush(nullptr));
    EXPECT_EQ(Facts(brush.get()).style, UINT(BS_PATTERN));
    // Made again for each brush; the object keeps and frees the last one.
    std::unique_ptr<CBrush> again(fill.CreateBrush(nullptr));
    EXPECT_EQ(Facts(again.get()).style, UINT(BS_PATTERN));

    // The borrowed bitmap is copied by copy construction, not compared.
    CFOFillProperties copy(fill);
    EXPECT_EQ(copy.GetPatBitmap(), &image);
    CFOFillProperties plain;
    plain = fill;
    EXPECT_EQ(plain.GetPatBitmap(), nullptr);
    EXPECT_TRUE(plain == fill);
}

TEST(DrawingObjectsTest, HatchesOutsideZeroToFiveAreIgnored)
{
    CFOFillProperties fill;
    CFOShadowProperties shadow;
    for (int hatch : {6, -1, 100}) {
        fill.SetBrushHatch(hatch);
        shadow.SetShadowBrushHatch(hatch);
    }
    EXPECT_EQ(fill.GetBrushHatch(), 3);
    EXPECT_EQ(shadow.GetShadowBrushHatch(), 3);
    FO_VALUE six;
    six.m_nValue = 6;
    EXPECT_TRUE(fill.PutValue(1716, six));   // the id is the fill's, the value ignored
    EXPECT_EQ(fill.GetBrushHatch(), 3);
    fill.SetBrushHatch(0);
    EXPECT_EQ(fill.GetBrushHatch(), 0);
}

TEST(DrawingObjectsTest, ShadowBrushAndPen)
{
    CFOShadowProperties shadow;
    EXPECT_EQ(shadow.GetShadowColor(), COLORREF(0xC0C0C0));
    EXPECT_EQ(shadow.GetShadowPatternColor(), COLORREF(0));
    EXPECT_EQ(shadow.GetShadowBrushType(), 1u);
    shadow.SetShadowColor(RGB(1, 1, 1));
    shadow.SetShadowPatternColor(RGB(2, 2, 2));
    struct Case
    {
        UINT type;
        UINT style;
        COLORREF colour;
        int stockNull;   // -1: either
    };
    const Case cases[] = {
        {0, BS_HOLLOW, RGB(1, 1, 1), -1}, {1, BS_SOLID, RGB(1, 1, 1), 0}, {2, BS_SOLID, RGB(2, 2, 2), 0},
        {3, BS_PATTERN, 0, 0},            {42, BS_HOLLOW, 0, 1},           {92, BS_HOLLOW, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        shadow.SetShadowBrushType(c.type);
        std::unique_ptr<CBrush> brush(shadow.CreateShadowBrush(nullptr));
        const BrushFacts facts = Facts(brush.get());
        if (c.stockNull >= 0) {
            EXPECT_EQ(facts.stockNull, c.stockNull == 1);
        }
        EXPECT_EQ(facts.style, c.style);
        if (c.style == BS_SOLID) {
            EXPECT_EQ(facts.colour, c.colour);
        }
        std::unique_ptr<CPen> pen(shadow.CreateShadowPen(nullptr));
        // A null pen carries no colour the platform reports.
        LOGPEN lp = {};
        ::GetObjectA(pen->m_hObject, sizeof lp, &lp);
        EXPECT_EQ(lp.lopnStyle, UINT(PS_NULL));
    }
    EXPECT_EQ(shadow.GetShadowBrush(nullptr), nullptr);
    EXPECT_EQ(shadow.GetShadowPen(nullptr), nullptr);
}

TEST(DrawingObjectsTest, LinePenByStyleAndWidth)
{
    CFOLineProperties line;
    EXPECT_EQ(line.GetLineWidth(), 1);
    EXPECT_EQ(line.GetLineColor(), COLORREF(0));
    EXPECT_EQ(line.GetPenStyle(), 0);
    EXPECT_FALSE(line.IsNullPen());
    line.SetLineColor(RGB(200, 0, 0));

    // Geometric pens carry the drawing helper's dash lengths for the width.
    struct Case
    {
        int width, style;
        BOOL nullPen;
        DWORD wantStyle;
        int wantWidth;   // -1 for a null pen, whose width the platform drops
        bool dashed;
    };
    const Case cases[] = {
        {-1, PS_SOLID, FALSE, PS_SOLID, 1, false},
        {3, PS_SOLID, FALSE, PS_SOLID, 3, false},
        {2, PS_DASH, TRUE, PS_NULL, -1, false},
        {1, PS_DASH, FALSE, PS_DASH, 0, false},
        {2, PS_DASH, FALSE, PS_GEOMETRIC | PS_ENDCAP_SQUARE | PS_USERSTYLE, 2, true},
        {3, PS_DASHDOTDOT, FALSE, PS_GEOMETRIC | PS_ENDCAP_SQUARE | PS_USERSTYLE, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "/" << c.style);
        line.SetLineWidth(c.width);
        line.SetPenStyle(c.style);
        line.SetNullPen(c.nullPen);
        std::unique_ptr<CPen> pen(line.CreatePen(nullptr));
        ASSERT_NE(pen->m_hObject, nullptr);
        BYTE buffer[sizeof(EXTLOGPEN) + 16 * sizeof(DWORD)] = {};
        EXTLOGPEN* ext = reinterpret_cast<EXTLOGPEN*>(buffer);
        if (c.dashed) {
            ASSERT_GT(::GetObjectA(pen->m_hObject, sizeof buffer, buffer), 0);
            EXPECT_EQ(ext->elpPenStyle, c.wantStyle);
            EXPECT_EQ(int(ext->elpWidth), c.wantWidth);
            EXPECT_EQ(ext->elpColor, COLORREF(RGB(200, 0, 0)));
            unsigned long lengths[6] = {};
            int n = 0;
            CFODrawHelper::GenerateLineStyle(c.width, c.style, lengths, n);
            ASSERT_EQ(int(ext->elpNumEntries), n);
            for (int i = 0; i < n; ++i)
                EXPECT_EQ(ext->elpStyleEntry[i], lengths[i]) << i;
        } else {
            LOGPEN lp = {};
            ASSERT_GT(::GetObjectA(pen->m_hObject, sizeof lp, &lp), 0);
            EXPECT_EQ(lp.lopnStyle, c.wantStyle);
            if (c.wantWidth >= 0) {
                EXPECT_EQ(int(lp.lopnWidth.x), c.wantWidth);
            }
        }
        EXPECT_EQ(line.GetPen(nullptr), nullptr);
    }
}

TEST(DrawingObjectsTest, FontSizesWeightsAndFaces)
{
    CFOFontProperties font;
    EXPECT_EQ(font.GetFaceName(), gfxData.m_strDefaultFontFaceName);
    EXPECT_EQ(font.GetHeight(), gfxData.m_nDefaultFontSize);
    EXPECT_EQ(font.GetWeight(), 400);
    font.SetPointSize(12);
    EXPECT_EQ(font.GetHeight(), 15);
    font.SetPointSize(1);
    EXPECT_EQ(font.GetPointSize(), 12);
    EXPECT_EQ(font.GetHeight(), 15);
    font.SetWeight(1200);
    font.SetWeight(-1);
    EXPECT_EQ(font.GetWeight(), 400);
    font.SetFaceName(nullptr);
    EXPECT_EQ(font.GetFaceName(), gfxData.m_strDefaultFontFaceName);

    // Height 0 takes the height of the point size; the face is cut to 31.
    const char* face40 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmn";
    OpenFont open;
    open.SetFaceName(face40);
    open.SetPointSize(12);
    open.ForceHeight(0);
    open.SetWeight(700);
    open.SetItalic(TRUE);
    std::unique_ptr<CFont> created(open.CreateFontA(nullptr));
    LOGFONTA lf = {};
    ASSERT_GT(::GetObjectA(created->m_hObject, sizeof lf, &lf), 0);
    EXPECT_EQ(lf.lfHeight, -15);
    EXPECT_EQ(lf.lfWeight, 700);
    EXPECT_EQ(lf.lfItalic, 1);
    EXPECT_EQ(lf.lfCharSet, DEFAULT_CHARSET);
    EXPECT_EQ(std::string(lf.lfFaceName), std::string(face40, 31));

    // Assignment keeps the target's weight when the source's is out of
    // range, and takes the source's point size as it stands.
    OpenFont source;
    source.SetHeight(40);
    source.ForceWeight(1200);
    const int sourcePoints = source.GetPointSize();
    CFOFontProperties target;
    target.SetWeight(300);
    target = static_cast<const CFOFontProperties&>(source);
    EXPECT_EQ(target.GetWeight(), 300);
    EXPECT_EQ(target.GetHeight(), 40);
    EXPECT_EQ(target.GetPointSize(), sourcePoints);
}

TEST(DrawingObjectsTest, FontIsHeldOnlyWhileFontsAreNotShared)
{
    const BOOL saved = gfxData.m_bShareFonts;
    CFOFontProperties font;
    gfxData.m_bShareFonts = TRUE;
    EXPECT_EQ(font.GetFont(nullptr), nullptr);
    gfxData.m_bShareFonts = FALSE;
    CFont* held = font.GetFont(nullptr);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(font.GetFont(nullptr), held);
    // Switching sharing on later neither leaks nor drops the font made.
    gfxData.m_bShareFonts = TRUE;
    EXPECT_EQ(font.GetFont(nullptr), held);
    font.SetItalic(TRUE);   // releases
    EXPECT_EQ(font.GetFont(nullptr), nullptr);
    gfxData.m_bShareFonts = saved;
}

TEST(DrawingObjectsTest, FontRecordAndSmallDefaults)
{
    CFOFontProperties font;
    font.SetFaceName("Arial");
    font.SetHeight(20);
    font.SetPointSize(12);
    font.SetFontColor(RGB(0, 0, 255));
    font.SetWeight(700);
    font.SetUnderline(TRUE);
    font.SetPropName("F");
    Bytes want = BaseRecord(5008, "F");
    PutText(want, "Arial");
    for (DWORD v : {DWORD(12), DWORD(RGB(0, 0, 255)), DWORD(15), DWORD(700), DWORD(0), DWORD(1), DWORD(0)})
        Put32(want, v);
    EXPECT_EQ(StoredBytes([&](CArchive& ar) { font.Serialize(ar); }), want);
    WriteFileBytes(Artifact("record_CFOFontProperties.bin"), want);
    CFOFontProperties back;
    EXPECT_EQ(LoadBytes(want, [&](CArchive& ar) { back.Serialize(ar); }), -1);
    EXPECT_TRUE(back == font);

    CFOImageExtProp image;
    EXPECT_EQ(image.GetGamma(), 10.0f);
    FO_VALUE gamma;
    EXPECT_TRUE(image.GetValue(gamma, 1605));
    EXPECT_EQ(gamma.m_nValueType, FO_VALUE::FO_TYPE_FLOAT);
    CFOFontworkExtProp fontwork;
    EXPECT_TRUE(fontwork.GetBold());
    EXPECT_TRUE(fontwork.GetItalic());
}

} // namespace
