// Check marks, radio buttons, focus and XOR rectangles, shade fill, drop-down
// arrow, embossed images, watermark text and multi-column list rows.
#include <gtest/gtest.h>

#include "framework/CGdiObject.h"
#include "framework/CImageList.h"
#include "geometry/FOPRect.h"
#include "render/CFODrawHelper.h"
#include "render/FOGlobalData.h"
#include "render/tests/DibCanvas.h"
#include "tests/LibraryDefaults.h"

namespace {
typedef CFODrawHelper H;
const COLORREF kGreen = RGB(0, 255, 0);

// Bounding box of the pixels that are not the background.
CRect Painted(const DibCanvas& c, int w, int h, COLORREF background)
{
    CRect box(w, h, -1, -1);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (c.At(x, y) != background) {
                box.left = x < box.left ? x : box.left;
                box.top = y < box.top ? y : box.top;
                box.right = x + 1 > box.right ? x + 1 : box.right;
                box.bottom = y + 1 > box.bottom ? y + 1 : box.bottom;
            }
    return box;
}

// A memory DC that records the fonts selected into it.
class FontSpyDC : public CDC
{
public:
    FontSpyDC()
    {
        CreateCompatibleDC(nullptr);
        m_bitmap.Attach(CFODrawHelper::Create32Bitmap(CSize(64, 64), nullptr));
        m_old = ::SelectObject(m_hDC, m_bitmap.m_hObject);
    }
    ~FontSpyDC()
    {
        ::SelectObject(m_hDC, m_old);
        DeleteDC();
    }
    CFont* SelectObject(CFont* font) override
    {
        LOGFONT lf = {};
        if (font && font->GetLogFont(&lf) && ++m_count == 1)
            m_first = lf;
        return CDC::SelectObject(font);
    }
    int m_count = 0;
    LOGFONT m_first = {};

private:
    CBitmap m_bitmap;
    HGDIOBJ m_old;
};
}

TEST(ControlParts, CheckMarkAndRadioDots)
{
    DibCanvas c(24, 24, kWhite);
    H::DrawCheckMark(c.dc(), 2, 3, kBlue);
    const int tops[7] = {2, 3, 4, 3, 2, 1, 0};
    for (int i = 0; i < 7; ++i) {
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(c.At(2 + i, 3 + tops[i] + k), kBlue) << i << "," << k;
        EXPECT_EQ(c.At(2 + i, 3 + tops[i] + 3), kWhite) << i;
    }
    EXPECT_EQ(c.Count(kBlue), 21);

    c.Fill(kWhite);
    H::DrawRadioDot(c.dc(), 4, 5, kBlue);
    EXPECT_EQ(Painted(c, 24, 24, kWhite), CRect(4, 5, 10, 11));
    EXPECT_EQ(c.Count(kBlue), c.Count(kBlue, RECT{4, 5, 10, 11}));

    // The menu forms pick the dot for a radio bitmap, else the check mark.
    CBitmap radio;
    radio.CreateBitmap(1, 1, 1, 1, nullptr);
    const COLORREF text = ::GetSysColor(COLOR_MENUTEXT);
    const CRect r(0, 0, 16, 16);
    // (4, 7) lies on the check mark at (4, 4) only; (7, 4) on the dot at (5, 4) only.
    c.Fill(kGreen);
    EXPECT_TRUE(H::Draw3DCheckmark(c.dc(), r, 1, nullptr));
    EXPECT_EQ(c.At(4, 7), text);
    EXPECT_EQ(c.At(12, 12), ::GetSysColor(COLOR_MENU));
    c.Fill(kGreen);
    EXPECT_TRUE(H::Draw3DCheckmark(c.dc(), r, 0, HBITMAP(radio.m_hObject)));
    EXPECT_EQ(c.At(7, 4), text);
    EXPECT_EQ(c.At(4, 7), ::GetSysColor(COLOR_3DLIGHT));

    COLORREF frame = RGB(0, 0, 200);
    c.Fill(kGreen);
    EXPECT_TRUE(H::DrawXPCheckmark(c.dc(), r, nullptr, frame));
    EXPECT_EQ(c.At(0, 0), frame);
    EXPECT_EQ(c.At(15, 15), frame);
    EXPECT_EQ(c.At(14, 14), RGB(216, 216, 246));
    EXPECT_EQ(c.At(5, 6), text);
}

TEST(ControlParts, RadioButtons)
{
    mvxtest::LibraryDefaults defaults;
    // 20 x 30 at the origin with the side 12: the circle in (3, 9, 15, 21).
    for (int on : {0, 1}) {
        DibCanvas c(24, 34, kGreen);
        H::DrawRadio(c.dc(), CRect(0, 0, 20, 30), on, 0);
        EXPECT_EQ(Painted(c, 24, 34, kGreen), CRect(3, 9, 15, 21));
        EXPECT_EQ(c.At(9, 9), kBlack);
        EXPECT_EQ(c.At(9, 15), on ? kBlack : kWhite) << on;
        EXPECT_EQ(c.At(4, 15), kWhite);
    }
    // The side comes from the settings object.
    const int side = gfxData.m_nRadioBoxSize;
    gfxData.m_nRadioBoxSize = 16;
    DibCanvas c(24, 34, kGreen);
    H::DrawRadio(c.dc(), CRect(0, 0, 20, 30), 0, 0);
    EXPECT_EQ(Painted(c, 24, 34, kGreen), CRect(4, 7, 20, 23));
    gfxData.m_nRadioBoxSize = side;

    // The library's own look: a 15 x 15 button one unit down, a green dot
    // when checked.
    DibCanvas t(24, 24, kWhite);
    H::DrawRadio(t.dc(), CRect(2, 2, 22, 22), 1, 1);
    EXPECT_EQ(Painted(t, 24, 24, kWhite), CRect(2, 3, 17, 18));
    EXPECT_EQ(t.At(9, 10), RGB(0, 0xB3, 0));
    t.Fill(kWhite);
    H::DrawRadio(t.dc(), CRect(2, 2, 22, 22), 0, 1);
    EXPECT_EQ(t.Count(RGB(0, 0xB3, 0)), 0);
    // Inside the ring the grey gradient of fill type 57, darkest at the centre.
    const COLORREF top = t.At(9, 6), bottom = t.At(9, 14);
    EXPECT_EQ(GetRValue(top), GetBValue(top));
    EXPECT_GE(GetRValue(top), 0xE8);
    EXPECT_LE(GetRValue(top), 0xFB);
    EXPECT_GT(GetRValue(top), GetRValue(t.At(9, 10)));
    EXPECT_GE(GetRValue(bottom), 0xE8);
}

TEST(ControlParts, FocusAndXorRectangles)
{
    DibCanvas c(30, 30, kWhite);
    EXPECT_FALSE(H::FocusRect(c.dc(), CRect(0, 0, 0, 0), 1, kRed, PS_SOLID, 1, 0));
    EXPECT_FALSE(H::FocusRect(nullptr, CRect(1, 1, 9, 9), 1, kRed, PS_SOLID, 1, 0));
    EXPECT_EQ(c.Count(kWhite), 900);

    // Three units high: drawn from bottom - 5 (+ 1) to top + 5.
    EXPECT_TRUE(H::FocusRect(c.dc(), CRect(2, 10, 20, 13), 1, kRed, PS_SOLID, 1, 0));
    EXPECT_EQ(Painted(c, 30, 30, kWhite), CRect(2, 9, 20, 16));
    EXPECT_EQ(c.At(10, 15), kRed);
    EXPECT_EQ(c.At(10, 9), kRed);
    EXPECT_EQ(c.At(10, 12), kWhite);
    // Without a pen the outline inverts and the raster mode comes back.
    c.Fill(kWhite);
    c.dc()->SetROP2(R2_COPYPEN);
    EXPECT_TRUE(H::FocusRect(c.dc(), CRect(4, 4, 20, 20), 0, kRed, PS_SOLID, 1, 0));
    EXPECT_EQ(c.At(10, 4), kBlack);
    EXPECT_EQ(c.At(19, 10), kBlack);
    EXPECT_EQ(c.At(10, 21), kBlack);
    EXPECT_EQ(c.dc()->GetROP2(), R2_COPYPEN);
    // Narrow rectangles widen by 5 on each side.
    c.Fill(kWhite);
    EXPECT_TRUE(H::FocusRect(c.dc(), CRect(10, 5, 12, 20), 1, kRed, PS_SOLID, 1, 0));
    EXPECT_EQ(Painted(c, 30, 30, kWhite), CRect(5, 5, 17, 22));

    // XOR twice restores every pixel.
    c.Fill(RGB(10, 200, 30));
    CRect x(3, 3, 25, 20);
    H::DrawXorRect(c.dc(), x);
    EXPECT_EQ(c.At(3, 10), RGB(245, 55, 225));
    EXPECT_EQ(c.At(10, 10), RGB(10, 200, 30));
    H::DrawXorRect(c.dc(), x);
    EXPECT_EQ(c.Count(RGB(10, 200, 30)), 900);
    EXPECT_EQ(c.dc()->GetROP2(), R2_COPYPEN);
}

TEST(ControlParts, ShadeFillArrowAndEmbossedImage)
{
    const COLORREF face = gfxData.m_clrBtnFace, hilite = gfxData.m_clrBtnHilite;
    ASSERT_NE(face, hilite);
    DibCanvas c(20, 20, kGreen);
    const COLORREF bk = c.dc()->GetBkColor(), text = c.dc()->GetTextColor();
    CRect r(2, 2, 18, 18);
    H::DrawShadeRect(c.dc(), r);
    EXPECT_EQ(c.Count(face) + c.Count(hilite), 256);
    EXPECT_EQ(c.Count(face), 128);
    for (int y = 2; y < 17; ++y)
        for (int x = 2; x < 17; ++x) {
            EXPECT_NE(c.At(x, y), c.At(x + 1, y));
            EXPECT_EQ(c.At(x, y), c.At(x + 1, y + 1));
        }
    EXPECT_EQ(c.dc()->GetBkColor(), bk);
    EXPECT_EQ(c.dc()->GetTextColor(), text);

    // Drop-down arrow of a 12 x 12 button: (4, 4), (8, 4), (6, 6).
    const struct { FOPRect rect; int pressed; CRect box; } arrows[] = {
        {FOPRect(0, 0, 12, 12), 0, CRect(4, 4, 9, 7)},
        {FOPRect(0, 0, 12, 12), 1, CRect(5, 5, 10, 8)},
        {FOPRect(3, 2, 18, 10), 0, CRect(8, 4, 15, 8)},
    };
    for (const auto& a : arrows) {
        DibCanvas d(20, 20, kWhite);
        d.dc()->SelectStockObject(BLACK_BRUSH);
        d.dc()->SelectStockObject(BLACK_PEN);
        H::DoDrawArrow(d.dc(), a.rect, a.pressed);
        EXPECT_EQ(Painted(d, 20, 20, kWhite), a.box);
    }

    // A dark 4 x 4 image: highlight one pixel down and right, shadow over it.
    CImageList images;
    ASSERT_TRUE(images.Create(4, 4, ILC_COLOR24, 1, 1));
    CBitmap dark;
    dark.Attach(CFODrawHelper::Create32Bitmap(CSize(4, 4), nullptr));
    images.Add(&dark, COLORREF(CLR_NONE));
    for (int mask : {0, 1}) {
        DibCanvas e(12, 12, kGreen);
        H::DrawEmbossed(e.dc(), images, 0, CPoint(2, 3), mask);
        EXPECT_EQ(e.At(2, 3), gfxData.m_clrBtnShadow) << mask;
        EXPECT_EQ(e.At(5, 6), gfxData.m_clrBtnShadow) << mask;
        EXPECT_EQ(e.At(6, 7), hilite) << mask;
        EXPECT_EQ(e.At(6, 3), kGreen) << mask;
        EXPECT_EQ(Painted(e, 12, 12, kGreen), CRect(2, 3, 7, 8)) << mask;
    }
}

TEST(ControlParts, WatermarkFont)
{
    const struct { CRect rect; int height; } cases[] = {
        {CRect(0, 0, 100, 100), 6}, {CRect(0, 0, 1000, 1000), 40}, {CRect(0, 0, 300, 300), 36},
        {CRect(0, 0, 50, 20), 6}, {CRect(0, 0, 100000, 100000), 40},
    };
    for (const auto& k : cases) {
        FontSpyDC dc;
        HGDIOBJ before = ::GetCurrentObject(dc.m_hDC, OBJ_FONT);
        H::DrawLogo(&dc, k.rect, "Mapvex");
        EXPECT_EQ(dc.m_first.lfHeight, k.height) << k.rect.Width();
        EXPECT_EQ(dc.m_first.lfEscapement, 200);
        EXPECT_EQ(dc.m_first.lfOrientation, 200);
        EXPECT_EQ(dc.m_first.lfPitchAndFamily, 0x12);
        EXPECT_EQ(::GetCurrentObject(dc.m_hDC, OBJ_FONT), before);
        EXPECT_EQ(dc.GetTextColor(), RGB(0xA6, 0xA6, 0xA6));
    }
    FontSpyDC empty;
    H::DrawLogo(&empty, CRect(0, 0, 100, 100), "");
    EXPECT_EQ(empty.m_count, 0);
}

TEST(ControlParts, MultiColumnRows)
{
    DibCanvas c(120, 22, kWhite);
    // A fixed bitmap font: widths add up and text pixels are exact.
    c.dc()->SelectStockObject(ANSI_FIXED_FONT);
    const CSize one = c.dc()->GetTextExtent("W", 1);
    int widths[3] = {0, 0, 5 * one.cx};
    H::GetMaxColWidth(c.dc(), "WW\tW\tWW", 3, widths);
    EXPECT_EQ(widths[0], 2 * one.cx);
    EXPECT_EQ(widths[1], one.cx);
    EXPECT_EQ(widths[2], 5 * one.cx); // only ever raised
    H::GetMaxColWidth(c.dc(), "WWWW", 3, widths);
    EXPECT_EQ(widths[0], 4 * one.cx);
    EXPECT_EQ(widths[1], one.cx);
    H::GetMaxColWidth(c.dc(), nullptr, 3, widths);

    const struct { UINT in; int single, columns; UINT out; } heights[] = {
        {30, 0, 2, 30}, {15, 0, 2, 22}, {15, 0, -1, 15}, {15, 1, -1, 22}, {0, 0, 0, 22},
    };
    for (const auto& k : heights) {
        UINT h = k.in;
        H::MeasureHeight("a\tb", h, k.single, 0, k.columns);
        EXPECT_EQ(h, k.out) << k.in << " " << k.single << " " << k.columns;
    }

    // Two columns ending at 40 and 80: separators at 38 and 78, text in
    // each cell, the background filled.
    const COLORREF line = RGB(200, 0, 0), back = RGB(250, 250, 200), ink = kBlack;
    int rights[2] = {40, 80};
    auto inked = [&](int from, int to) { return c.Count(ink, RECT{from, 0, to, 22}); };
    c.Fill(kWhite);
    H::DrawItem(c.dc(), CRect(0, 0, 120, 22), "A\tB\tC", 0, 0, 2, rights, line, back, ink);
    EXPECT_EQ(c.Count(line, RECT{38, 0, 39, 22}), 22);
    EXPECT_EQ(c.Count(line, RECT{78, 0, 79, 22}), 22);
    EXPECT_EQ(c.Count(line), 44);
    EXPECT_EQ(c.Count(kWhite), 0);
    EXPECT_GT(inked(0, 38), 0);
    EXPECT_GT(inked(40, 78), 0);
    EXPECT_GT(inked(80, 120), 0);
    // Skipping the first column moves the text one cell left; a row with
    // fewer columns leaves the last cells empty.
    H::DrawItem(c.dc(), CRect(0, 0, 120, 22), "A\tB", 0, 1, 2, rights, line, back, ink);
    EXPECT_GT(inked(0, 38), 0);
    EXPECT_EQ(inked(40, 120), 0);
    H::DrawItem(c.dc(), CRect(0, 0, 120, 22), "A", 0, 1, 2, rights, line, back, ink);
    EXPECT_EQ(inked(0, 120), 0);
    // Single: one cell over the whole row, no separators, text to the tab.
    H::DrawItem(c.dc(), CRect(0, 0, 120, 22), "WWWWWWWW\tB", 1, 0, 2, rights, line, back, ink);
    EXPECT_EQ(c.Count(line), 0);
    EXPECT_GT(inked(0, 38), 0);
    EXPECT_GT(inked(40, 78), 0);
    const int singleInk = inked(0, 120);
    H::DrawItem(c.dc(), CRect(0, 0, 120, 22), "WWWWWWWW", 1, 0, 2, rights, line, back, ink);
    EXPECT_EQ(inked(0, 120), singleInk);
}
