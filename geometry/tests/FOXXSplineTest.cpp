// FOXXSpline: the chord-weighted interpolating spline, open and closed.
#include <gtest/gtest.h>
#include "tests/TopDownDib.h"

#include <cstdlib>

#include "framework/CDC.h"
#include "geometry/FOXXSpline.h"

namespace {

void SetControls(FOXXSpline& s, std::initializer_list<CPoint> pts)
{
    s.m_aControlPts.RemoveAll();
    for (const CPoint& p : pts)
        s.m_aControlPts.Add(p);
}

} // namespace

TEST(FOXXSpline, SegmentDivisionsFollowTheLargerChordComponent)
{
    struct Case
    {
        CPoint a, b;
        int fitted;  // start point plus max(1, trunc(max(|dx|, |dy|) / 4))
    };
    const Case cases[] = {
        {CPoint(0, 0), CPoint(3, 2), 2},  // 0 divisions count as 1
        {CPoint(0, 0), CPoint(40, 0), 11},
        {CPoint(5, 5), CPoint(5, -38), 11},
        {CPoint(0, 0), CPoint(-7, 9), 3},
    };
    for (const Case& c : cases) {
        FOXXSpline s;
        SetControls(s, {c.a, c.b});
        s.Generate();
        ASSERT_EQ(s.m_aFitPts.GetSize(), c.fitted) << c.b.x << "," << c.b.y;
        EXPECT_EQ(s.m_aFitPts[0], c.a);
        // Two points give the straight chord, up to the truncation of a
        // relaxation that stops after ten sweeps.
        const CPoint last = s.m_aFitPts[c.fitted - 1];
        EXPECT_LE(std::abs(last.x - c.b.x), 1);
        EXPECT_LE(std::abs(last.y - c.b.y), 1);
        // Work arrays are gone after a generation.
        EXPECT_EQ(s.Ax.GetSize(), 0);
        EXPECT_EQ(s.k, nullptr);
        EXPECT_EQ(s.GetFitPointCount(), 0);
    }
}

TEST(FOXXSpline, OpenCurvePassesThroughItsPointsSymmetrically)
{
    FOXXSpline s;
    SetControls(s, {CPoint(0, 0), CPoint(40, 40), CPoint(80, 0)});
    s.Generate();
    ASSERT_EQ(s.m_aFitPts.GetSize(), 22);
    EXPECT_EQ(s.m_aFitPts[0], CPoint(0, 0));
    EXPECT_EQ(s.m_aFitPts[11], CPoint(40, 40));
    // The second segment mirrors the first about x = 40.
    for (int j = 1; j <= 10; ++j) {
        CPoint left = s.m_aFitPts[j], right = s.m_aFitPts[11 + 10 - j];
        EXPECT_LE(std::abs((80 - right.x) - left.x), 1) << j;
        EXPECT_LE(std::abs(right.y - left.y), 1) << j;
        EXPECT_GT(left.y, 0) << j;  // above the chord: the curve arches
    }

    FOXXSpline few;
    SetControls(few, {CPoint(3, 3)});
    few.Generate();
    EXPECT_EQ(few.m_aFitPts.GetSize(), 0);
}

TEST(FOXXSpline, ClosedCurveBulgesOutOfTheSquareAndDrawsItsClosingSegment)
{
    FOXXSpline s;
    SetControls(s, {CPoint(10, 10), CPoint(40, 10), CPoint(40, 40), CPoint(10, 40)});
    s.GenerateClosed();
    // The fitted points cover the three open segments, 7 divisions each.
    ASSERT_EQ(s.m_aFitPts.GetSize(), 24);
    int outside = 0;
    for (int j = 1; j < 8; ++j) {
        EXPECT_LE(s.m_aFitPts[j].y, 10) << j;
        outside += s.m_aFitPts[j].y < 10;
    }
    EXPECT_GT(outside, 0);

    BITMAPINFO bi = TopDownDib32(50, 50);
    void* bits = nullptr;
    HBITMAP bmp = ::CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    ASSERT_NE(bmp, nullptr);
    HDC dc = ::CreateCompatibleDC(nullptr);
    HGDIOBJ old = ::SelectObject(dc, bmp);
    ::PatBlt(dc, 0, 0, 50, 50, WHITENESS);
    s.drawClosed(dc);
    ::GdiFlush();
    const DWORD* px = static_cast<const DWORD*>(bits);
    // The closing segment from (10, 40) back to (10, 10) bulges left of x = 10.
    int left = 0;
    for (int y = 15; y < 36; ++y)
        for (int x = 0; x < 10; ++x)
            left += (px[y * 50 + x] & 0xFFFFFF) == 0;
    EXPECT_GT(left, 0);
    EXPECT_EQ(s.Ax.GetSize(), 0);  // drawing leaves no coefficients behind
    ::SelectObject(dc, old);
    ::DeleteDC(dc);
    ::DeleteObject(bmp);
}

TEST(FOXXSpline, HitTests)
{
    FOXXSpline s;
    SetControls(s, {CPoint(0, 0), CPoint(40, 40), CPoint(80, 0)});
    s.Generate();

    EXPECT_EQ(s.IsInsideControlPoint(POINT{42, 43}), 1);   // distance 3.6
    EXPECT_EQ(s.IsInsideControlPoint(POINT{43, 44}), -1);  // distance 5
    EXPECT_DOUBLE_EQ(s.Distance(POINT{1, 2}, POINT{4, -2}), 5.0);

    // The band is the fitted points moved by (-5, 5) and, back along the
    // curve, by (5, -5).
    EXPECT_TRUE(s.FindObject(s.m_aFitPts[5]));
    EXPECT_TRUE(s.FindObject(s.m_aFitPts[11]));
    EXPECT_TRUE(s.FindObject(s.m_aFitPts[3] + CPoint(2, -2)));
    EXPECT_FALSE(s.FindObject(CPoint(40, 10)));
    EXPECT_FALSE(s.FindObject(CPoint(40, 60)));

    EXPECT_TRUE(s.FindObject(CRect(0, 0, 81, 41)));
    EXPECT_FALSE(s.FindObject(CRect(0, 0, 80, 41)));  // right edge excluded
    EXPECT_FALSE(s.FindObject(CRect(1, 0, 81, 41)));

    FOXXSpline empty;
    EXPECT_TRUE(empty.FindObject(CRect(0, 0, 1, 1)));
    EXPECT_FALSE(empty.FindObject(CPoint(0, 0)));
}
