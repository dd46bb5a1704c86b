// Resizing by frame handles: each handle against its fixed opposite, with
// and without the aspect ratio, on turned shapes, into the track copy, and
// the cases that leave the shape alone.
#include <gtest/gtest.h>

#include "GeometryShapeSupport.h"

#include <cmath>

namespace
{
class SizeShape : public GeoShape
{
public:
    using GeoShape::GeoShape;
    CPoint Canvas(int i) const { return m_lpShapePoints[i]; }
    CPoint Track(int i) const { return m_lpTrackPoints[i]; }
};

double Length(const CPoint& a, const CPoint& b)
{
    return std::hypot(double(b.x - a.x), double(b.y - a.y));
}

// A 100 x 50 rectangle at (100, 100).
SizeShape Wide()
{
    return SizeShape({{100, 100}, {200, 100}, {200, 150}, {100, 150}});
}
} // namespace

TEST(DrawShapeResize, FrameHandlesOnAnUnturnedShape)
{
    struct Case
    {
        int nHandle;
        BOOL bAspect;
        CPoint delta;
        FOPRect expected;
    } cases[] = {
        {25, FALSE, {10, 5}, {100, 100, 210, 155}},
        {25, TRUE, {0, 10}, {100, 100, 220, 160}},
        {21, FALSE, {-10, -20}, {90, 80, 200, 150}},
        {21, TRUE, {-10, 0}, {90, 95, 200, 150}},
        {22, FALSE, {7, -10}, {100, 90, 200, 150}},
        // Raising the top by 10 widens the shape by 20, 10 on each side.
        {22, TRUE, {0, -10}, {90, 90, 210, 150}},
        {23, FALSE, {10, -10}, {100, 90, 210, 150}},
        {23, TRUE, {0, -10}, {100, 90, 220, 150}},
        {24, FALSE, {10, 7}, {100, 100, 210, 150}},
        {24, TRUE, {10, 0}, {100, 98, 210, 152}},
        {26, FALSE, {5, 10}, {100, 100, 200, 160}},
        {26, TRUE, {0, 10}, {90, 100, 210, 160}},
        {27, FALSE, {-10, 10}, {90, 100, 200, 160}},
        {27, TRUE, {0, 10}, {80, 100, 200, 160}},
        {28, FALSE, {-10, 3}, {90, 100, 200, 150}},
        {28, TRUE, {-10, 0}, {90, 98, 200, 152}},
        // Other numbers drag the top-left corner.
        {0, FALSE, {-10, -20}, {90, 80, 200, 150}},
    };
    for (const Case& c : cases) {
        SizeShape s = Wide();
        s.SetAspectRatio(c.bAspect);
        s.ScaleVisioShape(s.GetVisioHandleRect(), s.GetMatrixData(), c.delta, c.nHandle);
        const FOPRect r = s.GetSnapRect();
        EXPECT_TRUE(r == c.expected) << c.nHandle << (c.bAspect ? " aspect: " : ": ") << r.left << "," << r.top
                                     << "," << r.right << "," << r.bottom;
        // The track copy is brought up to date.
        EXPECT_EQ(s.Track(2), s.Canvas(2)) << c.nHandle;
    }
}

TEST(DrawShapeResize, TurnedShapeResizesAlongItsOwnAxes)
{
    SizeShape s({{0, 0}, {100, 0}, {100, 50}, {0, 50}});
    CFOMatrix m;
    m.Rotate(300);
    m.Move(200, 200);
    s.Turn(m);
    s.ValidatePoints();
    const FOPRect r0 = s.GetVisioHandleRect();
    const CPoint ptFixed = s.GetVisioHandle(r0, 28);
    // 20 units outwards along the shape's x axis.
    const CPoint delta(17, 10);
    s.ScaleVisioShape(r0, s.GetMatrixData(), delta, 24);

    const FOPRect r = s.GetVisioHandleRect();
    EXPECT_TRUE(r == r0);
    const CPoint ptLeft = s.GetVisioHandle(r, 28);
    EXPECT_LE(std::abs(ptLeft.x - ptFixed.x), 1);
    EXPECT_LE(std::abs(ptLeft.y - ptFixed.y), 1);
    EXPECT_NEAR(Length(s.Canvas(0), s.Canvas(1)), 120.0, 1.5);
    EXPECT_NEAR(Length(s.Canvas(1), s.Canvas(2)), 50.0, 1.5);
    EXPECT_NEAR(s.GetValidateMatrix()->GetSimpleRotateValue(), 300.0, 10.0);
}

TEST(DrawShapeResize, TrackVariantLeavesTheShape)
{
    SizeShape shown = Wide(), sized = Wide();
    CFOMatrix m;
    m.Rotate(-450);
    shown.Turn(m);
    sized.Turn(m);
    shown.ValidatePoints();
    sized.ValidatePoints();
    const CFOMatrix before = *shown.GetMatrixData();
    const CPoint canvasBefore = shown.Canvas(2);

    shown.ScaleVisioTrackShape(shown.GetVisioHandleRect(), shown.GetMatrixData(), CPoint(12, -7), 23);
    sized.ScaleVisioShape(sized.GetVisioHandleRect(), sized.GetMatrixData(), CPoint(12, -7), 23);
    EXPECT_TRUE(*shown.GetMatrixData() == before);
    EXPECT_EQ(shown.Canvas(2), canvasBefore);
    for (int i = 0; i < 4; i++)
        EXPECT_EQ(shown.Track(i), sized.Canvas(i)) << i;
    EXPECT_TRUE(shown.TrackMatrix() == *sized.GetMatrixData());
}

TEST(DrawShapeResize, AnchorsThatFollowTheResize)
{
    SizeShape s = Wide();
    s.LocalAnchor() = FOPFloat(120, 100);
    s.LocalCentre() = FOPFloat(150, 125);
    s.LocalText() = FOPFloat(110, 110);
    s.ValidatePoints();
    s.ScaleVisioShape(s.GetVisioHandleRect(), s.GetMatrixData(), CPoint(10, 5), 25);
    EXPECT_EQ(s.CanvasAnchor(), CPoint(122, 100));
    // The rotation centre and the Text anchor keep their canvas positions
    // until the next full refresh.
    EXPECT_EQ(s.CentreAnchor(), CPoint(150, 125));
    EXPECT_EQ(s.CanvasText(), CPoint(110, 110));
    EXPECT_DOUBLE_EQ(s.LocalCentre().x, 150.0);
}

TEST(DrawShapeResize, CasesThatChangeNothing)
{
    // A rectangle less than 2 wide: no resize, but the track is shown.
    SizeShape thin = Wide();
    CFOMatrix* pBefore = thin.GetMatrixData();
    const FOPRect rcThin(100, 100, 101, 150);
    thin.ScaleVisioShape(rcThin, thin.GetMatrixData(), CPoint(10, 0), 24);
    EXPECT_EQ(thin.GetMatrixData(), pBefore);
    EXPECT_EQ(thin.Canvas(1), CPoint(200, 100));
    thin.ScaleVisioTrackShape(rcThin, thin.GetMatrixData(), CPoint(10, 0), 24);
    EXPECT_NE(thin.Track(1), CPoint(200, 100));

    // A locked shape ignores both.
    SizeShape locked = Wide();
    locked.LockComp(TRUE);
    locked.TrackUpdatePoints();
    pBefore = locked.GetMatrixData();
    locked.ScaleVisioShape(locked.GetVisioHandleRect(), locked.GetMatrixData(), CPoint(10, 5), 25);
    locked.ScaleVisioTrackShape(locked.GetVisioHandleRect(), locked.GetMatrixData(), CPoint(10, 5), 25);
    EXPECT_EQ(locked.GetMatrixData(), pBefore);
    EXPECT_EQ(locked.Canvas(2), CPoint(200, 150));
    EXPECT_EQ(locked.Track(2), CPoint(200, 150));
}

TEST(DrawShapeResize, WithoutAStartMatrix)
{
    // No start matrix given: the shape's own is the start.
    SizeShape given = Wide(), none = Wide();
    given.ScaleVisioShape(given.GetVisioHandleRect(), given.GetMatrixData(), CPoint(10, 5), 25);
    none.ScaleVisioShape(none.GetVisioHandleRect(), nullptr, CPoint(10, 5), 25);
    EXPECT_TRUE(*none.GetMatrixData() == *given.GetMatrixData());
    none.ScaleVisioTrackShape(none.GetVisioHandleRect(), nullptr, CPoint(-10, 0), 28);
    EXPECT_EQ(none.Track(0), CPoint(90, 100));
}
