// Scoped pen, brush and font holders: what they select, what they paint,
// and that they put the previous objects back.
#include <gtest/gtest.h>

#include "render/FOGlobalData.h"
#include "render/FOPBrush.h"
#include "render/FOPFont.h"
#include "render/FOPPen.h"
#include "render/tests/DibCanvas.h"

namespace {
HGDIOBJ Current(CDC* dc, UINT type) { return ::GetCurrentObject(dc->m_hDC, type); }

LOGBRUSH CurrentBrush(CDC* dc)
{
    LOGBRUSH lb = {};
    ::GetObjectA(Current(dc, OBJ_BRUSH), sizeof lb, &lb);
    return lb;
}
}

TEST(FOPPen, SelectsForItsScopeAndRestores)
{
    DibCanvas canvas;
    CDC* dc = canvas.dc();
    HGDIOBJ before = Current(dc, OBJ_PEN);
    {
        FOPPen pen(dc, PS_SOLID, 1, kRed);
        EXPECT_NE(Current(dc, OBJ_PEN), before);
        ::MoveToEx(dc->m_hDC, 0, 0, nullptr);
        ::LineTo(dc->m_hDC, 5, 0);
        {
            CPen blue;
            blue.CreatePen(PS_SOLID, 1, kBlue);
            FOPPen inner(dc, &blue);
            EXPECT_EQ(Current(dc, OBJ_PEN), blue.m_hObject);
            FOPPen none(dc, static_cast<CPen*>(nullptr));
            EXPECT_EQ(Current(dc, OBJ_PEN), blue.m_hObject);
        }
        EXPECT_NE(Current(dc, OBJ_PEN), before);
    }
    EXPECT_EQ(Current(dc, OBJ_PEN), before);
    EXPECT_EQ(canvas.Count(kRed), 5);
}

TEST(FOPBrush, TypesSelectHollowSolidPatternOrNull)
{
    DibCanvas canvas;
    CDC* dc = canvas.dc();
    HGDIOBJ before = Current(dc, OBJ_BRUSH);
    {
        FOPBrush hollow(dc, 0, kRed);
        EXPECT_EQ(CurrentBrush(dc).lbStyle, UINT(BS_HOLLOW));
    }
    EXPECT_EQ(Current(dc, OBJ_BRUSH), before);
    const int nullTypes[] = {42, 100, -1};
    for (int type : nullTypes) {
        FOPBrush b(dc, type, kRed);
        EXPECT_EQ(Current(dc, OBJ_BRUSH), ::GetStockObject(NULL_BRUSH)) << type;
    }
    EXPECT_EQ(Current(dc, OBJ_BRUSH), before);
    const int solidTypes[] = {1, 2};
    for (int type : solidTypes) {
        FOPBrush b(dc, type, kBlue);
        LOGBRUSH lb = CurrentBrush(dc);
        EXPECT_EQ(lb.lbStyle, UINT(BS_SOLID)) << type;
        EXPECT_EQ(lb.lbColor, kBlue) << type;
    }
    {
        FOPBrush b(dc, kRed);
        ::PatBlt(dc->m_hDC, 0, 0, 2, 2, PATCOPY);
    }
    EXPECT_EQ(canvas.Count(kRed), 4);
    EXPECT_EQ(Current(dc, OBJ_BRUSH), before);
}

TEST(FOPBrush, PatternTypesPaintInTextAndBackgroundColours)
{
    DibCanvas canvas(8, 8);
    CDC* dc = canvas.dc();
    ::SetTextColor(dc->m_hDC, kRed);
    ::SetBkColor(dc->m_hDC, kBlue);
    // Type 3 is pattern 0: clear bits take the text colour, set bits the
    // background colour, row by row.
    BITMAP bm = {};
    gfxData.GetPatternBitmap(0)->GetBitmap(&bm);
    ASSERT_EQ(bm.bmWidth, 8);
    ASSERT_EQ(bm.bmBitsPixel, 1);
    BYTE rows[16] = {};
    gfxData.GetPatternBitmap(0)->GetBitmapBits(sizeof rows, rows);
    {
        FOPBrush b(dc, 3, kBlack);
        EXPECT_EQ(CurrentBrush(dc).lbStyle, UINT(BS_PATTERN));
        ::PatBlt(dc->m_hDC, 0, 0, 8, 8, PATCOPY);
    }
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            bool set = (rows[y * 2] >> (7 - x)) & 1;
            EXPECT_EQ(canvas.At(x, y), set ? kBlue : kRed) << x << "," << y;
        }
    EXPECT_EQ(canvas.Count(kBlack), 0);
}

TEST(FOPFont, DefaultCreatedAndRestored)
{
    DibCanvas canvas;
    CDC* dc = canvas.dc();
    HGDIOBJ before = Current(dc, OBJ_FONT);
    {
        FOPFont f(dc, static_cast<CFont*>(nullptr));
        ASSERT_NE(gfxData.m_fontRegular.m_hObject, nullptr);
        EXPECT_EQ(Current(dc, OBJ_FONT), gfxData.m_fontRegular.m_hObject);
    }
    EXPECT_EQ(Current(dc, OBJ_FONT), before);

    // Point sizes go through the screen's resolution.
    HDC screen = ::GetDC(nullptr);
    int dpi = ::GetDeviceCaps(screen, LOGPIXELSY);
    ::ReleaseDC(nullptr, screen);
    {
        FOPFont f(dc, 120, "Arial");
        LOGFONTA lf = {};
        ::GetObjectA(Current(dc, OBJ_FONT), sizeof lf, &lf);
        EXPECT_NEAR(std::abs(lf.lfHeight), MulDiv(120, dpi, 720), 1);
        EXPECT_STREQ(lf.lfFaceName, "Arial");
    }
    {
        LOGFONTA in = {};
        in.lfHeight = 100;  // tenths of a point
        lstrcpyA(in.lfFaceName, "Courier New");
        FOPFont f(dc, &in);
        LOGFONTA lf = {};
        ::GetObjectA(Current(dc, OBJ_FONT), sizeof lf, &lf);
        EXPECT_NEAR(std::abs(lf.lfHeight), MulDiv(100, dpi, 720), 1);
        EXPECT_STREQ(lf.lfFaceName, "Courier New");
    }
    EXPECT_EQ(Current(dc, OBJ_FONT), before);
}
