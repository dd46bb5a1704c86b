// Pixel checks of the end objects drawn into a small DIB section in the
// owner's pen, and of their tracking outlines.
#include <gtest/gtest.h>

#include "framework/CGdiObject.h"
#include "shapes/lines/CFOBaseEndObject.h"
#include "shapes/lines/CFORectEndObjects.h"
#include "shapes/lines/CFORoundEndObjects.h"
#include "tests/DibSurface.h"

#include <memory>

namespace {

const COLORREF kRed = RGB(255, 0, 0);
const COLORREF kWhite = RGB(255, 255, 255);

std::unique_ptr<CFOBaseEndObject> Placed(int nStyle, CPoint ptTip, CPoint ptFrom, int nLength, int nWidth)
{
    std::unique_ptr<CFOBaseEndObject> obj(FOCreateEndObject(nStyle));
    obj->SetArrowLength(nLength);
    obj->SetArrowWidth(nWidth);
    obj->SetLineColor(RGB(0, 0, 255));
    obj->SetLineEndPoints(ptTip, ptFrom);
    return obj;
}

// Draws as an owner does: its own pen selected, then OnDrawLine (or the
// tracking outline).
void Draw(DibSurface& s, CFOBaseEndObject& obj, bool bTrack = false)
{
    CPen pen;
    pen.CreatePen(PS_SOLID, 1, kRed);
    CPen* pOld = s.dc.SelectObject(&pen);
    if (bTrack)
        obj.OnDrawTrack(&s.dc);
    else
        obj.OnDrawLine(&s.dc);
    s.dc.SelectObject(pOld);
}

} // namespace

TEST(EndObjectDraw, FilledKindsFillAndStrokeKindsDoNot)
{
    // Tip (40, 32) arriving from the left, L = 20, W = 10.
    struct Case
    {
        int nStyle;
        CPoint ptInside;
        bool bFilled;
    } cases[] = {
        {2, {30, 32}, false},  {3, {30, 32}, true},   {4, {30, 32}, false}, {5, {30, 32}, true},
        {6, {30, 32}, false},  {7, {30, 32}, true},   {8, {30, 27}, false}, {9, {30, 27}, true},
        {12, {30, 29}, false}, {13, {30, 29}, true},  {30, {35, 30}, false}, {31, {35, 30}, true},
        {34, {25, 29}, false}, {36, {28, 32}, false},
    };
    for (const Case& c : cases) {
        DibSurface s;
        auto obj = Placed(c.nStyle, CPoint(40, 32), CPoint(0, 32), 20, 10);
        Draw(s, *obj);
        EXPECT_GT(s.Count(kRed), 0) << c.nStyle;
        EXPECT_EQ(c.bFilled ? kRed : kWhite, s.At(c.ptInside.x, c.ptInside.y)) << c.nStyle;
        // Nothing but the owner's pen colour and white.
        EXPECT_EQ(DibSurface::kSide * DibSurface::kSide, s.Count(kRed) + s.Count(kWhite)) << c.nStyle;
    }
}

TEST(EndObjectDraw, EveryKindDrawsAndTracksNearItsTip)
{
    for (int nStyle = 1; nStyle <= 39; nStyle++) {
        for (bool bTrack : {false, true}) {
            DibSurface s;
            auto obj = Placed(nStyle, CPoint(44, 32), CPoint(0, 32), 10, 5);
            Draw(s, *obj, bTrack);
            EXPECT_GT(s.Count(kRed), 0) << nStyle << (bTrack ? " track" : "");
            // The marks reach at most 2 L behind the tip and L about it.
            EXPECT_EQ(s.Count(kRed), s.Count(kRed, CRect(23, 21, 56, 44))) << nStyle;
        }
    }
}

TEST(EndObjectDraw, TheOwnersPenColoursTheMark)
{
    DibSurface s;
    auto obj = Placed(5, CPoint(50, 32), CPoint(0, 32), 30, 12);
    EXPECT_EQ(RGB(0, 0, 255), obj->GetLineColor());
    Draw(s, *obj);
    EXPECT_EQ(kRed, obj->GetLineColor());
    EXPECT_EQ(kRed, obj->GetPatternColor());
    EXPECT_EQ(0, s.Count(RGB(0, 0, 255)));
    EXPECT_EQ(kRed, s.At(30, 32));
}

TEST(EndObjectDraw, TheDeviceContextIsRestored)
{
    DibSurface s;
    auto obj = Placed(11, CPoint(32, 32), CPoint(0, 32), 10, 5);
    obj->SetTransparent(TRUE);
    obj->SetBkColor(RGB(1, 2, 3));
    HGDIOBJ hBrush = ::GetCurrentObject(s.dc.m_hDC, OBJ_BRUSH);
    const int nMode = ::GetBkMode(s.dc.m_hDC);
    const COLORREF crBack = ::GetBkColor(s.dc.m_hDC);
    Draw(s, *obj);
    EXPECT_EQ(hBrush, ::GetCurrentObject(s.dc.m_hDC, OBJ_BRUSH));
    EXPECT_EQ(nMode, ::GetBkMode(s.dc.m_hDC));
    EXPECT_EQ(crBack, ::GetBkColor(s.dc.m_hDC));
}

TEST(EndObjectDraw, RingsStayHollowAndDiscsFill)
{
    struct Case
    {
        int nStyle;
        int nLength, nWidth;
        int nRing;      // distance of the circle's edge from the tip
        bool bFilled;
    } cases[] = {
        {10, 12, 4, 12, false}, {11, 12, 4, 12, true}, {22, 12, 4, 12, false}, {26, 12, 4, 12, true},
        {23, 12, 4, 12, false}, {27, 12, 4, 12, true}, {24, 12, 4, 12, false}, {28, 12, 4, 12, true},
        // Sized apart, L/2 and W differ.
        {25, 10, 3, 5, false},  {29, 10, 3, 3, true},  {36, 10, 3, 5, false}, {37, 10, 3, 3, true},
        {34, 10, 3, 3, false},  {35, 10, 3, 3, true},
    };
    for (const Case& c : cases) {
        DibSurface s;
        auto obj = Placed(c.nStyle, CPoint(32, 32), CPoint(0, 32), c.nLength, c.nWidth);
        Draw(s, *obj);
        // In front of the tip only the circle is drawn.
        const int x = 32;
        EXPECT_GT(s.Inked(CRect(x + c.nRing - 1, 31, x + c.nRing + 2, 34)), 0) << c.nStyle;
        EXPECT_EQ(0, s.Inked(CRect(x + c.nRing + 2, 20, x + c.nRing + 8, 44))) << c.nStyle;
        if (c.nRing > 2) {
            EXPECT_EQ(c.bFilled ? kRed : kWhite, s.At(x + c.nRing / 2, 32)) << c.nStyle;
        }
    }
}

TEST(EndObjectDraw, TrackingOutlinesDoNotFill)
{
    for (int nStyle : {3, 5, 7, 9, 13, 11, 26, 31}) {
        DibSurface s;
        auto obj = Placed(nStyle, CPoint(44, 32), CPoint(0, 32), 16, 8);
        Draw(s, *obj, true);
        EXPECT_GT(s.Count(kRed), 0) << nStyle;
        // The point 6 behind the tip lies inside each of these marks.
        EXPECT_EQ(kWhite, s.At(38, 32)) << nStyle;
    }
}

TEST(EndObjectDraw, SolidRectangleHasNoOutlinePen)
{
    // Filled with a null pen: GDI leaves the right and bottom edge out.
    DibSurface s;
    auto obj = Placed(9, CPoint(40, 32), CPoint(0, 32), 20, 8);
    Draw(s, *obj);
    EXPECT_EQ(kRed, s.At(30, 32));
    EXPECT_EQ(kWhite, s.At(40, 32));
    EXPECT_EQ(kWhite, s.At(30, 40));
}

TEST(EndObjectDraw, StoredPointsDrawUntilPlacedAgain)
{
    // A kind-5 triangle loaded with points away from its line.
    DibSurface s;
    auto obj = Placed(5, CPoint(60, 32), CPoint(0, 32), 10, 5);
    POINT pts[3] = {{10, 10}, {20, 10}, {10, 20}};
    obj->SetPoints(pts, 3);
    Draw(s, *obj);
    EXPECT_EQ(kRed, s.At(12, 12));
    EXPECT_EQ(kWhite, s.At(55, 32));
}
