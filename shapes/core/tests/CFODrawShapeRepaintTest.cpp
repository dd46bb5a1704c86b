// Repainting a shape through its canvas or window, the canvas's notice of a
// moved bound rectangle, the label box of line-like shapes, the walk up the
// chain of main shapes and the rotation as text.
#include <gtest/gtest.h>

#include "framework/CWnd.h"
#include "model/CFODataModel.h"
#include "shapes/core/tests/DrawShapeTestSupport.h"
#include "shapes/core/tests/DrawTestSupport.h"

#include <vector>

namespace {

// A canvas scrolled by (10, 20) that records what it is asked to repaint.
class RepaintCanvas : public RecordingCanvas
{
public:
    struct Rect
    {
        CRect rc;
        BOOL bErase, bFlag;
    };
    std::vector<Rect> rects;
    std::vector<std::vector<BOOL>> wholes;
    std::vector<CFODrawShape*> moved;

    void DocToClient(CRect& rc) override { rc.OffsetRect(-10, -20); }
    void FOPInvalidateRect(const CRect& rc, BOOL bErase, BOOL bFlag) override { rects.push_back({rc, bErase, bFlag}); }
    void FOPInvalidate(const BOOL& bErase, const BOOL& bFlag, const BOOL& bAll) override
    {
        wholes.push_back({bErase, bFlag, bAll});
    }
    void OnShapePositionChange(CFODrawShape* pShape) override { moved.push_back(pShape); }
};

// A shape that counts the layouts its children ask of it.
class MainShape : public PaintShape
{
public:
    std::vector<int> layouts;
    void LayoutChildren(const int& bValidate) override
    {
        layouts.push_back(bValidate);
        PaintShape::LayoutChildren(bValidate);
    }
};

// A shape whose points are the given canvas points.
class LineShape : public CFODrawShape
{
public:
    LineShape(CPoint a, CPoint b)
    {
        FOPSimplePolygon poly;
        poly.SetPointCount(2);
        poly[0] = FOPPoint(a.x, a.y);
        poly[1] = FOPPoint(b.x, b.y);
        Create(poly);
    }
};

} // namespace

TEST(Repaint, ThroughTheModelsCanvas)
{
    RepaintCanvas canvas;
    CFODataModel model;
    model.AttachObserver(&canvas);
    PaintShape shape;
    shape.SetModel(&model);

    shape.InvalRect(CRect(100, 80, 200, 130));
    ASSERT_EQ(canvas.rects.size(), 1u);
    EXPECT_EQ(canvas.rects[0].rc, CRect(88, 58, 192, 112));
    EXPECT_TRUE(canvas.rects[0].bErase);
    EXPECT_FALSE(canvas.rects[0].bFlag);

    shape.Invalidate(FALSE);
    shape.Invalidate();
    EXPECT_EQ(canvas.wholes, (std::vector<std::vector<BOOL>>{{FALSE, 0, TRUE}, {TRUE, 0, TRUE}}));

    // The canvas stays with the shape once found.
    model.DetachObserver(&canvas);
    shape.InvalRect(CRect(0, 0, 1, 1));
    EXPECT_EQ(canvas.rects.size(), 2u);
    shape.SetModel(nullptr);
}

TEST(Repaint, ThroughItsOwnWindowOrNowhere)
{
    PaintShape alone;
    alone.InvalRect(CRect(0, 0, 10, 10));
    alone.Invalidate();

    CWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, AfxRegisterWndClass(0), "shape", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100, nullptr, nullptr));
    ::ValidateRect(wnd.GetSafeHwnd(), nullptr);
    PaintShape shape;
    shape.SetWindow(&wnd);
    shape.InvalRect(CRect(10, 20, 30, 40));
    CRect rcUpdate;
    ASSERT_TRUE(::GetUpdateRect(wnd.GetSafeHwnd(), &rcUpdate, FALSE));
    EXPECT_EQ(rcUpdate, CRect(10, 20, 30, 40));

    ::ValidateRect(wnd.GetSafeHwnd(), nullptr);
    shape.Invalidate(FALSE);
    ASSERT_TRUE(::GetUpdateRect(wnd.GetSafeHwnd(), &rcUpdate, FALSE));
    EXPECT_EQ(rcUpdate, CRect(0, 0, 100, 100));
    shape.SetWindow(nullptr);
    wnd.DestroyWindow();
}

TEST(Repaint, CanvasIsToldWhenTheBoundsMove)
{
    RepaintCanvas canvas;
    CFODataModel model;
    model.AttachObserver(&canvas);
    PaintShape shape;
    shape.SetModel(&model);
    shape.UpdateHardWay();
    canvas.moved.clear();

    shape.MoveShape(10, 0);
    ASSERT_EQ(canvas.moved.size(), 1u);
    EXPECT_EQ(canvas.moved[0], &shape);
    // The same bounds again: no notice.
    shape.UpdateHardWay();
    EXPECT_EQ(canvas.moved.size(), 1u);
    shape.SetModel(nullptr);
}

TEST(LabelBox, TurnsWithTheLine)
{
    struct Case
    {
        const char* name;
        CPoint a, b;
        BOOL rotating;
        int angle;
        CRect bounds;
    };
    const Case cases[] = {
        {"level", {0, 0}, {100, 0}, TRUE, 0, {40, 45, 60, 55}},
        {"upright", {0, 0}, {0, 100}, TRUE, 900, {45, 40, 55, 60}},
        {"upright, not turning", {0, 0}, {0, 100}, FALSE, 0, {40, 45, 60, 55}},
        {"backwards", {100, 0}, {0, 0}, TRUE, 1800, {40, 45, 60, 55}},
    };
    for (const Case& c : cases) {
        LineShape line(c.a, c.b);
        line.SetWithLabelRotating(c.rotating);
        EXPECT_EQ(line.GetRotateAngleNew(c.a, c.b), c.angle) << c.name;
        CFOArea area;
        line.AddGeometryUpdated(&area, CPoint(50, 50), CSize(20, 10));
        ASSERT_TRUE(area.IsValid()) << c.name;
        EXPECT_EQ(CRect(area.GetBoundingRect()), c.bounds) << c.name;
    }
}

TEST(LabelBox, AnglesAreTruncatedAndBoxesAdded)
{
    LineShape line(CPoint(0, 0), CPoint(100, 0));
    // 26.565 degrees.
    EXPECT_EQ(line.GetRotateAngleNew(CPoint(0, 0), CPoint(20, 10)), 266);
    EXPECT_EQ(line.GetRotateAngleNew(CPoint(0, 0), CPoint(10, 10)), 450);
    CFOArea area;
    line.AddGeometryUpdated(&area, CPoint(10, 10), CSize(4, 4));
    line.AddGeometryUpdated(&area, CPoint(50, 50), CSize(4, 4));
    EXPECT_EQ(CRect(area.GetBoundingRect()), CRect(8, 8, 52, 52));
    line.AddGeometryUpdated(nullptr, CPoint(0, 0), CSize(1, 1));

    CFODrawShape empty;
    CFOArea none;
    empty.AddGeometryUpdated(&none, CPoint(5, 5), CSize(4, 2));
    EXPECT_EQ(CRect(none.GetBoundingRect()), CRect(3, 4, 7, 6));
}

TEST(MainShapes, ChildrenLayOutTheWholeChain)
{
    MainShape top, main;
    PaintShape child;
    main.SetMainShape(&top);
    child.SetMainShape(&main);
    child.UpdateMainArea();
    EXPECT_EQ(main.layouts, (std::vector<int>{FALSE}));
    EXPECT_EQ(top.layouts, (std::vector<int>{FALSE}));
    top.UpdateMainArea();
    EXPECT_EQ(top.layouts.size(), 1u);
}

TEST(AngleText, TenthsOfADegree)
{
    PaintShape shape;
    EXPECT_EQ(shape.GetAngleStr(), "0");
    const CRect rc(shape.GetSnapRect());
    shape.RotateShape(-450, rc.CenterPoint().x, rc.CenterPoint().y);
    EXPECT_EQ(shape.GetAngleStr(), "-450");
    shape.SetWithLabelRotating(TRUE);
    EXPECT_EQ(shape.GetAngleStr(), "-450");
    shape.SetWithLabelRotating(FALSE);
    EXPECT_EQ(shape.GetAngleStr(), "0");

    struct Case
    {
        double x1, y1, x2, y2, angle;
    };
    const Case cases[] = {{0, 0, 10, 0, 0},      {0, 0, 0, 10, 900},      {0, 0, -10, 0, 1800},
                          {0, 0, 0, -10, -900},  {0, 0, -10, -10, 2250},  {1.5, 1.5, 2.5, 2.5, 450},
                          {0, 0, 10, 1, 57}};
    for (const Case& c : cases)
        EXPECT_EQ(CFODrawShape::XGetSimpleRotateAngle(c.x1, c.y1, c.x2, c.y2), c.angle)
            << c.x2 << "," << c.y2;
}
