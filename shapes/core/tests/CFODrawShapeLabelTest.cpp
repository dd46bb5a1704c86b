// Labels of the drawing shape: text, centre and box, the hit area, the
// background and tracking outline, the switches, and places along the path.
#include <gtest/gtest.h>

#include "render/CFODrawHelper.h"
#include "render/FOGlobalData.h"
#include "shapes/core/FOShapeGlobals.h"
#include "shapes/core/tests/TextShapeSupport.h"

#include <vector>

namespace {

TEST(ShapeLabel, TextAlignmentAndCentre)
{
    TextShape s(CRect(50, 25, 150, 75), "Caption");
    EXPECT_EQ(s.GenEditingLabel(), CString("Caption"));
    s.SetTextHorzAlignment(2);
    EXPECT_EQ(s.GenLabelAlign(), 2u);
    EXPECT_EQ(s.GenLabelCenter(), CPoint(100, 50));
    // While the label is edited the editor's box gives the centre.
    s.m_rcEditBox = FOPRect(0, 0, 11, 21);
    s.LabelEditing() = TRUE;
    EXPECT_EQ(s.GenLabelCenter(), CPoint(5, 10));
}

TEST(ShapeLabel, LabelBoxIsTheTextSizeAndFourAboutTheCentre)
{
    TextShape s(CRect(50, 25, 150, 75), "Caption");
    s.bFixedSize = true;
    s.szFixed = CSize(40, 16);
    TextCanvas c;
    int nAlign = 7;
    EXPECT_EQ(s.CalcLabelPosition(c.dc(), nAlign), CRect(78, 40, 122, 60));
    EXPECT_EQ(nAlign, 0);
    EXPECT_EQ(s.LabelSize(), CPoint(40, 16));
    // Odd sizes: halves truncate, the box keeps its full size.
    s.szFixed = CSize(41, 17);
    EXPECT_EQ(s.CalcLabelPosition(c.dc(), nAlign), CRect(78, 40, 123, 61));
}

TEST(ShapeLabel, LabelBoxMeasuresInTheShapesFont)
{
    TextShape s(CRect(0, 0, 400, 100), "WWWW");
    TextCanvas c;
    DibCanvas plain(10, 10);
    int nAlign = 0;
    const CRect rc = s.CalcLabelPosition(plain.dc(), nAlign);
    EXPECT_EQ(rc.Width(), 4 * c.cw + 4);
    EXPECT_EQ(rc.Height(), c.Height("W") + 4);
}

TEST(ShapeLabel, PlacingMarksTheRectanglesOnly)
{
    TextShape s;
    s.LabelDirty() = TRUE;
    s.RectsDirty() = FALSE;
    s.UpdateLabelPosition(nullptr, CRect(1, 2, 3, 4), 2);
    EXPECT_FALSE(s.LabelDirty());
    EXPECT_TRUE(s.RectsDirty());
}

TEST(ShapeLabel, HitAreaNeedsTextSwitchAndFlag)
{
    struct Case
    {
        const char* caption;
        BOOL bShow, bFirst;
        bool bArea;
    } cases[] = {
        {"Label", TRUE, TRUE, true},
        {"", TRUE, TRUE, false},
        {"Label", FALSE, TRUE, false},
        {"Label", TRUE, FALSE, false},
    };
    for (const Case& k : cases) {
        TextShape s(CRect(50, 25, 150, 75), k.caption);
        s.bFixedSize = true;
        s.szFixed = CSize(40, 16);
        s.SetWithLabelShow(k.bShow);
        s.SetShowLabelAtFirst(k.bFirst);
        s.LabelDirty() = TRUE;
        CFOArea area;
        s.GeometryLabel(&area);
        EXPECT_EQ(!CRect(area.GetBoundingRect()).IsRectEmpty(), k.bArea) << k.caption << k.bShow << k.bFirst;
        s.LabelArea() = area;
        EXPECT_EQ(s.HitLabelTextPos(CPoint(100, 50)) != 0, k.bArea) << k.caption << k.bShow << k.bFirst;
    }
}

TEST(ShapeLabel, DirtyLabelIsMeasuredAndExtendsTheBounds)
{
    TextShape s(CRect(50, 25, 150, 75), "Label");
    s.bFixedSize = true;
    s.szFixed = CSize(140, 16);
    s.SetShowLabelAtFirst(TRUE);
    s.LabelDirty() = TRUE;
    s.RectsDirty() = FALSE;
    s.Position() = FOPRect(50, 25, 150, 75);
    CFOArea area;
    s.GeometryLabel(&area);
    EXPECT_FALSE(s.LabelDirty());
    EXPECT_TRUE(s.RectsDirty());
    EXPECT_EQ(CRect(area.GetBoundingRect()), CRect(28, 40, 172, 60));
    EXPECT_EQ(CRect(s.Position()), CRect(28, 25, 172, 75));
    EXPECT_EQ(gfxShapeData.m_nShowSelection, 1);

    // Hits inside the label's polygon only.
    s.LabelArea() = area;
    EXPECT_TRUE(s.HitLabelTextPos(CPoint(30, 50)));
    EXPECT_TRUE(s.HitLabelTextPos(CPoint(170, 58)));
    EXPECT_FALSE(s.HitLabelTextPos(CPoint(26, 50)));
    EXPECT_FALSE(s.HitLabelTextPos(CPoint(100, 62)));
}

TEST(ShapeLabel, CleanLabelUsesTheRecordedTextRectangle)
{
    TextShape s(CRect(50, 25, 150, 75), "Label");
    s.SetShowLabelAtFirst(TRUE);
    s.LabelDirty() = FALSE;
    CFOArea area;
    // Never drawn: the recorded rectangle is empty and so is the area.
    s.GeometryLabel(&area);
    EXPECT_TRUE(CRect(area.GetBoundingRect()).IsRectEmpty());

    s.TextRect() = FOPRect(60, 30, 90, 45);
    s.GeometryLabel(&area);
    EXPECT_EQ(CRect(area.GetBoundingRect()), CRect(60, 30, 90, 45));
}

TEST(ShapeLabel, TurnedShapeTurnsTheHitArea)
{
    TextShape s(CRect(0, 0, 100, 100), "Label");
    s.SetShowLabelAtFirst(TRUE);
    s.RotateShape(900, 50, 50);
    s.LabelDirty() = FALSE;
    s.TextRect() = FOPRect(30, 45, 70, 55);
    CFOArea area;
    s.GeometryLabel(&area);
    EXPECT_EQ(CRect(area.GetBoundingRect()), CRect(45, 30, 55, 70));
}

TEST(ShapeLabel, BackgroundIsTheRectangleWidenedByThree)
{
    TextShape s;
    s.SetShowLabelAtFirst(TRUE);
    s.CacheValid() = TRUE;
    s.CacheLabelShow() = TRUE;
    s.CacheBk() = RGB(1, 2, 3);
    s.CachePattern() = RGB(4, 5, 6);
    s.CacheBrush() = 7;
    s.DrawLabel(nullptr, CPoint(30, 20), "AB", CRect(10, 10, 50, 30));
    EXPECT_TRUE(s.fills.empty()); // no context, nothing drawn
    TextCanvas c;
    s.DrawLabel(c.dc(), CPoint(30, 20), "AB", CRect(10, 10, 50, 30));
    ASSERT_EQ(s.fills.size(), 1u);
    EXPECT_EQ(s.fills[0].pts, (std::vector<CPoint>{{7, 10}, {53, 10}, {53, 30}, {7, 30}}));
    EXPECT_EQ(s.fills[0].crFill, RGB(1, 2, 3));
    EXPECT_EQ(s.fills[0].crPattern, RGB(4, 5, 6));
    EXPECT_EQ(s.fills[0].nBrush, 7u);

    // No text, label switched off, or flag off: no background.
    s.fills.clear();
    s.DrawLabel(c.dc(), CPoint(30, 20), "", CRect(10, 10, 50, 30));
    s.CacheLabelShow() = FALSE;
    s.DrawLabel(c.dc(), CPoint(30, 20), "AB", CRect(10, 10, 50, 30));
    s.CacheLabelShow() = TRUE;
    s.SetShowLabelAtFirst(FALSE);
    s.DrawLabel(c.dc(), CPoint(30, 20), "AB", CRect(10, 10, 50, 30));
    EXPECT_TRUE(s.fills.empty());
}

TEST(ShapeLabel, TrackingOutlineIsAClosedRectangle)
{
    RecordingProxy proxy;
    TextShape s;
    TextCanvas c;
    s.SetWithLabelRotating(FALSE);
    s.DrawTrackLabel(c.dc(), CPoint(50, 50), CSize(21, 11));
    ASSERT_EQ(proxy.polylines.size(), 1u);
    EXPECT_EQ(proxy.polylines[0], (std::vector<CPoint>{{40, 45}, {61, 45}, {61, 56}, {40, 56}, {40, 45}}));
}

TEST(ShapeLabel, TrackingOutlineTurnsFromFirstToLastTrackPoint)
{
    // The test rectangle's first and last points form its upright left
    // edge: the box turns a quarter about its centre.
    RecordingProxy proxy;
    TextShape s;
    TextCanvas c;
    s.DrawTrackLabel(c.dc(), CPoint(50, 50), CSize(21, 11));
    ASSERT_EQ(proxy.polylines.size(), 1u);
    EXPECT_EQ(proxy.polylines[0], (std::vector<CPoint>{{55, 40}, {55, 61}, {44, 61}, {44, 40}, {55, 40}}));
}

TEST(ShapeLabel, StartingToEditRecordsBoxAndText)
{
    TextShape s(CRect(10, 20, 110, 70), "Edit me");
    s.EditUseRect() = TRUE;
    s.EditUseHeight() = TRUE;
    EXPECT_EQ(s.DoHitEditLabel(CPoint(-500, -500)), 1);
    EXPECT_EQ(CRect(s.m_rcEditBox), CRect(10, 20, 110, 70));
    EXPECT_EQ(s.m_strEditText, CString("Edit me"));
    EXPECT_TRUE(s.LabelEditing());
    EXPECT_FALSE(s.EditUseRect());
    EXPECT_FALSE(s.EditUseHeight());
}

TEST(ShapeLabel, Switches)
{
    TextShape s;
    EXPECT_TRUE(s.GetWithLabelShow());
    EXPECT_TRUE(s.GetWithPanShow());
    s.SetWithPanShow(FALSE);
    s.SetWithLabelShow(FALSE);
    EXPECT_FALSE(s.GetWithPanShow());
    EXPECT_FALSE(s.GetWithLabelShow());
    FO_VALUE v;
    ASSERT_TRUE(s.GetPropValueExt(v, 1734));
    EXPECT_FALSE(v.m_bValue);
    s.SetWithPanShow(TRUE);
    EXPECT_TRUE(s.GetWithPanShow());

    s.SetShowLabelAtFirst(TRUE);
    EXPECT_TRUE(s.GetShowLabelAtFirst());
    EXPECT_TRUE(s.FontPropShown());
    s.SetShowLabelAtFirst(FALSE);
    EXPECT_FALSE(s.FontPropShown());
}

// ---- Places along the path

class PathShape : public TextShape
{
public:
    explicit PathShape(const std::vector<CPoint>& pts)
    {
        SetPoints(const_cast<CPoint*>(pts.data()), int(pts.size()));
    }
};

TEST(ShapeLabelPath, SegmentLengths)
{
    const POINT pts[] = {{0, 0}, {3, 4}, {3, 14}, {0, 0}};
    EXPECT_EQ(CFODrawShape::FOXCalcLineLength001(nullptr, 2), 0.0);
    EXPECT_EQ(CFODrawShape::FOXCalcLineLength001(pts, 0), 0.0);
    EXPECT_EQ(CFODrawShape::FOXCalcLineLength001(pts, 1), 5.0);
    EXPECT_EQ(CFODrawShape::FOXCalcLineLength001(pts, 2), 15.0);
}

TEST(ShapeLabelPath, LocatingALength)
{
    CArray<CPoint, CPoint> path;
    path.Add(CPoint(0, 0));
    path.Add(CPoint(10, 0));
    path.Add(CPoint(10, 20));
    CPoint a, b;
    double r = -1;
    CFODrawShape::FOGetLabelPoint001(&path, a, b, r, 25);
    EXPECT_EQ(a, CPoint(10, 0));
    EXPECT_EQ(b, CPoint(10, 20));
    EXPECT_DOUBLE_EQ(r, 15);
    CFODrawShape::FOGetLabelPoint001(&path, a, b, r, 10);
    EXPECT_EQ(b, CPoint(10, 0));
    EXPECT_DOUBLE_EQ(r, 10);
    // Beyond the path: the last segment, the remaining length untouched.
    r = -7;
    CFODrawShape::FOGetLabelPoint001(&path, a, b, r, 31);
    EXPECT_EQ(a, CPoint(10, 0));
    EXPECT_EQ(b, CPoint(10, 20));
    EXPECT_EQ(r, -7);
}

TEST(ShapeLabelPath, PointAtALength)
{
    struct Case
    {
        std::vector<CPoint> path;
        double dPercent;
        CPoint expected;
    } cases[] = {
        // Up a vertical segment: the point moves upwards.
        {{{5, 100}, {5, 0}}, 25, {5, 75}},
        {{{5, 0}, {5, 100}}, 25, {5, 25}},
        // Slanted: x rounds, y follows by integer division.
        {{{0, 0}, {30, 40}}, 50, {15, 20}},
        {{{0, 0}, {3, 7}}, 50, {2, 4}},
        {{{0, 0}, {-30, 40}}, 10, {-3, 4}},
        // 100 percent of a length of 7 lands past the end in doubles: the
        // point is the path's end all the same.
        {{{0, 0}, {3, 0}, {3, 4}}, 100, {3, 4}},
    };
    for (const Case& k : cases) {
        CArray<CPoint, CPoint> path;
        for (const CPoint& p : k.path)
            path.Add(p);
        const double dScale = CFODrawHelper::CalcLineLength2(&path) * 0.01;
        CPoint out(-1, -1);
        CFODrawShape::FOCountCenter001(&path, dScale, out, k.dPercent);
        EXPECT_EQ(out, k.expected) << k.dPercent;
    }
}

TEST(ShapeLabelPath, PercentOfAPointAndPointOfAPercent)
{
    PathShape s({{0, 0}, {100, 0}, {100, 100}});
    EXPECT_DOUBLE_EQ(s.GetPointPercent(CPoint(50, 50)), 50.0); // on no segment
    EXPECT_DOUBLE_EQ(s.GetPointPercent(CPoint(100, 0)), 50.0); // the joint
    EXPECT_DOUBLE_EQ(s.GetPointPercent(CPoint(50, 0)), 25.0);
    EXPECT_DOUBLE_EQ(s.GetPointPercent(CPoint(100, 50)), 75.0);

    EXPECT_EQ(s.CalcNewCenter(50), CPoint(100, 0));
    EXPECT_EQ(s.CalcNewCenter(75), CPoint(100, 50));
    EXPECT_EQ(s.CalcNewCenter(0), CPoint(0, 0));
    EXPECT_EQ(s.CalcNewCenter(100), CPoint(100, 100));
    EXPECT_EQ(s.CalcNewCenter(150), CPoint(0, 0));
}

} // namespace
