#include <gtest/gtest.h>

#include <cstdlib>

#include "render/CFODrawHelper.h"
#include "render/FOGlobalData.h"
#include "shapes/controls/CFOButtonControl.h"
#include "shapes/controls/CFOChildItem.h"
#include "shapes/controls/tests/ControlTestSupport.h"
#include "tests/DibSurface.h"

namespace {

// Whether each channel of c lies between those of a and b (one step of
// rounding allowed).
bool Between(COLORREF c, COLORREF a, COLORREF b)
{
    auto in = [](int v, int x, int y) { return v >= std::min(x, y) - 2 && v <= std::max(x, y) + 2; };
    return in(GetRValue(c), GetRValue(a), GetRValue(b)) && in(GetGValue(c), GetGValue(a), GetGValue(b)) &&
           in(GetBValue(c), GetBValue(a), GetBValue(b));
}

TEST(ButtonDraw, FaceIsTheLightenedBackground)
{
    RecordingShape* pShape = NewRecordingShape(4, 4, 44, 24);
    pShape->SetBkColor(RGB(0, 0, 200));
    {
        CFOButtonControl c(pShape);
        c.Init();
        DibSurface s;
        c.DoDraw(&s.dc);
        const COLORREF face = CFODrawHelper::MakeLighter(RGB(0, 0, 200), 0.2);
        // The face covers the item rectangle from (3, 3) to (44, 24): less 2
        // on the right and bottom, then one more on the left and top and two
        // more on the right and bottom.
        EXPECT_EQ(s.At(20, 14), face);
        EXPECT_EQ(s.At(4, 4), face);
        EXPECT_EQ(s.At(50, 14), RGB(255, 255, 255));
        EXPECT_EQ(s.At(20, 30), RGB(255, 255, 255));
    }
    pShape->Release();
}

TEST(ButtonDraw, PressedGradientFollowsTheTextColour)
{
    struct Case { COLORREF text; COLORREF start; };
    const Case cases[] = {{RGB(255, 255, 255), 0x0072C4}, {RGB(0, 0, 0), 0x6CD9FF}, {RGB(255, 0, 0), 0x6CD9FF}};
    for (const Case& k : cases) {
        RecordingShape* pShape = NewRecordingShape(4, 4, 44, 24);
        pShape->SetFontColor(k.text);
        {
            CFOButtonControl c(pShape);
            c.Init();
            c.DoLButtonDown(0, CPoint(20, 14), 0);
            DibSurface s;
            c.DoDraw(&s.dc);
            const COLORREF end = CFODrawHelper::MakeLighter(k.start, 0.2);
            int nIn = 0;
            for (int y = 6; y < 22; y++)
                for (int x = 6; x < 40; x++)
                    nIn += Between(s.At(x, y), k.start, end);
            EXPECT_EQ(nIn, 16 * 34) << std::hex << k.text;
            // Released, the face is back.
            c.DoLButtonUp(0, CPoint(100, 100), 0);
            DibSurface s2;
            c.DoDraw(&s2.dc);
            EXPECT_EQ(s2.At(20, 14), CFODrawHelper::MakeLighter(pShape->GetBkColor(), 0.2));
        }
        pShape->Release();
    }
}

TEST(ButtonDraw, CaptionIsDrawn)
{
    RecordingShape* pShape = NewRecordingShape(2, 2, 62, 30);
    {
        CFOButtonControl c(pShape);
        c.Init();
        c.GetButton()->SetText("OK");
        DibSurface s;
        s.dc.SetTextColor(RGB(0, 0, 0));
        c.DoDraw(&s.dc);
        EXPECT_GT(s.Count(RGB(0, 0, 0), CRect(2, 2, 62, 30)), 10);
    }
    pShape->Release();
}

TEST(ComboItemDraw, TriangleBesideTheRightEdge)
{
    CFOControlBase c(nullptr);
    CFOComboBoxItem* p = new CFOComboBoxItem(&c);
    p->SetRect(FOPRect(10, 10, 40, 30));
    c.AddNewItem(p);
    DibSurface s;
    p->DoDraw(&s.dc, TRUE);
    // Corners (26, 18), (29, 21), (32, 18); the middle of its top edge.
    EXPECT_EQ(s.At(29, 18), RGB(0, 0, 0));
    EXPECT_EQ(s.At(29, 19), RGB(0, 0, 0));
    EXPECT_NE(s.At(20, 14), RGB(0, 0, 0));
    EXPECT_EQ(s.At(20, 14), gfxData.m_clrBtnFace);
    EXPECT_EQ(s.Count(RGB(0, 0, 0), CRect(10, 10, 24, 30)), 0);
}

struct ArrowCase
{
    bool up;
    CRect item;
    // Black rows: y, first x, width.
    int rows[4][3];
    int nRows;
};

TEST(ArrowDraw, GlyphRows)
{
    const ArrowCase cases[] = {
        // Height 10, width 11: four rows from (2, 2).
        {true, CRect(0, 0, 11, 10), {{2, 5, 1}, {3, 4, 3}, {4, 3, 5}, {5, 2, 7}}, 4},
        {false, CRect(0, 0, 11, 10), {{3, 2, 7}, {4, 3, 5}, {5, 4, 3}, {6, 5, 1}}, 4},
        // Height 6, width 9: three rows.
        {true, CRect(20, 20, 29, 26), {{21, 25, 1}, {22, 24, 3}, {23, 23, 5}}, 3},
        {false, CRect(20, 20, 29, 26), {{22, 22, 7}, {23, 23, 5}, {24, 24, 3}}, 3},
    };
    for (const ArrowCase& k : cases) {
        CFOControlBase c(nullptr);
        CFOArrowBase* p = k.up ? static_cast<CFOArrowBase*>(new CFOUpArrowItem(&c))
                               : static_cast<CFOArrowBase*>(new CFODownArrowItem(&c));
        p->SetRect(FOPRect(k.item));
        c.AddNewItem(p);
        DibSurface s;
        p->DoDraw(&s.dc, TRUE);
        int nExpected = 0;
        for (int i = 0; i < k.nRows; i++) {
            nExpected += k.rows[i][2];
            for (int x = 0; x < k.rows[i][2]; x++)
                EXPECT_EQ(s.At(k.rows[i][1] + x, k.rows[i][0]), RGB(0, 0, 0))
                    << k.up << " row " << i << " x " << x;
        }
        EXPECT_EQ(s.Count(RGB(0, 0, 0)), nExpected) << k.up;
    }
}

TEST(ArrowDraw, LowItemShowsItsBackgroundOnly)
{
    CFOControlBase c(nullptr);
    CFODownArrowItem* p = new CFODownArrowItem(&c);
    p->SetRect(FOPRect(0, 0, 20, 4));
    c.AddNewItem(p);
    DibSurface s;
    p->DoDraw(&s.dc, TRUE);
    EXPECT_EQ(s.Count(RGB(0, 0, 0)), 0);
    EXPECT_EQ(s.At(5, 2), gfxData.m_clrBtnFace);
    // Without the draw state nothing at all.
    DibSurface s2;
    p->DoDraw(&s2.dc, FALSE);
    EXPECT_EQ(s2.Inked(CRect(0, 0, 64, 64)), 0);
}

TEST(ArrowDraw, PressedDownArrowIsOrange)
{
    CFOControlBase c(nullptr);
    CFODownArrowItem* p = new CFODownArrowItem(&c);
    p->SetRect(FOPRect(0, 0, 20, 12));
    c.AddNewItem(p);
    c.DoLButtonDown(0, CPoint(5, 5), 0);
    DibSurface s;
    p->DoDraw(&s.dc, TRUE);
    EXPECT_EQ(s.At(2, 1), RGB(255, 130, 14));
    // The glyph moves one pixel right and down: first row at y 5 from x 7.
    EXPECT_EQ(s.At(7, 5), RGB(0, 0, 0));
    EXPECT_EQ(s.At(6, 5), RGB(255, 130, 14));
}

} // namespace

namespace {

TEST(DateTimeItemDraw, IconAtTheTopLeft)
{
    CFOControlBase c(nullptr);
    CFODateTimeButtonItem* p = new CFODateTimeButtonItem(&c);
    p->SetRect(FOPRect(10, 10, 40, 40));
    c.AddNewItem(p);
    DibSurface s;
    p->DoDraw(&s.dc, TRUE);
    // The icon's red title band lies two pixels in from the item's corner.
    EXPECT_GT(s.Count(RGB(192, 0, 0), CRect(12, 12, 28, 28)), 10);
    EXPECT_EQ(s.Count(RGB(192, 0, 0), CRect(30, 10, 40, 40)), 0);
}

} // namespace

namespace {

// A packed 32-bit bottom-up DIB of 4 by 4 pixels: the top two rows in one
// colour, the bottom two in another.
HANDLE MakeDib(COLORREF top, COLORREF bottom)
{
    const SIZE_T n = sizeof(BITMAPINFOHEADER) + 16 * 4;
    HGLOBAL h = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, n);
    BITMAPINFOHEADER* p = static_cast<BITMAPINFOHEADER*>(::GlobalLock(h));
    p->biSize = sizeof(BITMAPINFOHEADER);
    p->biWidth = 4;
    p->biHeight = 4;
    p->biPlanes = 1;
    p->biBitCount = 32;
    DWORD* bits = reinterpret_cast<DWORD*>(p + 1);
    auto quad = [](COLORREF c) { return DWORD(GetBValue(c) | (GetGValue(c) << 8) | (GetRValue(c) << 16)); };
    // Rows are stored from the bottom.
    for (int y = 0; y < 4; y++)
        for (int x = 0; x < 4; x++)
            bits[y * 4 + x] = quad(y < 2 ? bottom : top);
    ::GlobalUnlock(h);
    return h;
}

class TestBitmapItem : public CFOBitmapButtonItem
{
public:
    using CFOBitmapButtonItem::CFOBitmapButtonItem;
    void Set(HANDLE hNormal, HANDLE hSelected)
    {
        FreeAllResource();
        m_hNormal = hNormal;
        m_hSelected = hSelected;
    }
};

TEST(BitmapItemDraw, TopRowsOfTheChosenBitmap)
{
    CFOControlBase c(nullptr);
    TestBitmapItem* p = new TestBitmapItem(&c);
    c.AddNewItem(p);
    p->Set(MakeDib(RGB(255, 0, 0), RGB(0, 0, 255)), MakeDib(RGB(0, 255, 0), RGB(0, 255, 0)));
    EXPECT_EQ(p->GetBmpSize(), CSize(4, 4));
    p->SetRect(FOPRect(10, 10, 30, 12));
    DibSurface s;
    p->DoDraw(&s.dc, TRUE);
    // Two rows high: the image's top rows, cut to the item.
    EXPECT_EQ(s.Count(RGB(255, 0, 0), CRect(10, 10, 14, 12)), 8);
    EXPECT_EQ(s.Count(RGB(0, 0, 255)), 0);
    EXPECT_EQ(s.At(14, 10), RGB(255, 255, 255));

    // Pressed, the selected bitmap shows.
    c.DoLButtonDown(0, CPoint(11, 11), 0);
    DibSurface s2;
    p->DoDraw(&s2.dc, TRUE);
    EXPECT_EQ(s2.Count(RGB(0, 255, 0), CRect(10, 10, 14, 12)), 8);
}

} // namespace
