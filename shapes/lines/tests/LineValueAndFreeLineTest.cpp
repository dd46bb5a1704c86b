// The line's value drag and the free line's own rules.
#include "shapes/lines/tests/LineTestSupport.h"

#include "canvas/CFOPCanvasCore.h"
#include "render/FOGlobalData.h"
#include "shapes/lines/CFOFreeLineShape.h"
#include "shapes/lines/CFOLineShape.h"
#include "shapes/lines/FOLineSupport.h"
#include "shapes/special/CFOPSubGraphShape.h"

#include <vector>

namespace {

class ValueCanvas : public CFOPCanvasCore
{
public:
    void DoEventDragSlider(CFODrawShape*, const double& dValue) override { m_values.push_back(dValue); }
    void InvalidateRectExtend(const CRect&) override
    {
        m_nInvalidates++;
        m_bLockSeen = IsLockUpdate();
    }
    std::vector<double> m_values;
    int m_nInvalidates = 0;
    BOOL m_bLockSeen = TRUE;
};

// Answers a fixed value at every point; shows the rotation angle.
class ValueLine : public CFOLineShape
{
public:
    double GetValueAtPoint(FOPFloat) override { return m_dAt; }
    int Angle() const { return m_nRotateAngle; }
    double m_dAt = 0.0;
};

struct RunMode
{
    BOOL m_bOld = gfxData.m_bRunMode;
    explicit RunMode(BOOL b) { gfxData.m_bRunMode = b; }
    ~RunMode() { gfxData.m_bRunMode = m_bOld; }
};

// The two value-rotation ids are user properties: no table entry names them.
void MakeDial(ValueLine& line, int nRange, BOOL bRotate = TRUE)
{
    const POINT pts[] = {{0, 0}, {100, 0}};
    line.Create(pts, 2);
    line.AddBoolUserProperty(P_ID_VALUE_ROTATE, bRotate, "rotate by value");
    line.AddIntUserProperty(P_ID_VALUE_ROTATE_RANGE, nRange, "rotation range");
    line.PutPropDoubleValue(1105, 0.0);
    line.PutPropDoubleValue(1106, 100.0);
}

} // namespace

TEST(LineValue, ADragOnTheLineTurnsItInProportion)
{
    RunMode run(TRUE);
    ValueCanvas canvas;
    canvas.LockUpdate(TRUE);
    Hold<ValueLine> line;
    MakeDial(*line.p, 3600);
    line->SetParentWnd(&canvas);
    line->OnLButtonDown(0, CPoint(50, 6));
    ASSERT_TRUE(line->m_nDragFlag);

    line->m_dAt = 25.0;
    line->OnMouseMove(0, CPoint(50, 6));
    EXPECT_EQ(25.0, line->GetCurrentValue());
    EXPECT_EQ(900, line->Angle());
    ASSERT_EQ(1u, canvas.m_values.size());
    EXPECT_EQ(25.0, canvas.m_values[0]);
    EXPECT_EQ(1, canvas.m_nInvalidates);
    EXPECT_FALSE(canvas.m_bLockSeen);
    EXPECT_TRUE(canvas.IsLockUpdate());

    // Beyond the range: clamped to max by the value at the point.
    line->m_dAt = 150.0;
    line->OnMouseMove(0, CPoint(50, 6));
    EXPECT_EQ(100.0, line->GetCurrentValue());
    EXPECT_EQ(3600, line->Angle());

    // The release ends the drag and sets the value without turning.
    line->m_dAt = 10.0;
    line->OnLButtonUp(0, CPoint(50, 6));
    EXPECT_FALSE(line->m_nDragFlag);
    EXPECT_EQ(10.0, line->GetCurrentValue());
    EXPECT_EQ(3600, line->Angle());
}

TEST(LineValue, AValueAboveTheRangeIsStoredButTurnsOnlyToMax)
{
    ValueCanvas canvas;
    Hold<ValueLine> line;
    MakeDial(*line.p, 3600);
    line->SetParentWnd(&canvas);
    line->m_nDragFlag = TRUE;
    line->SetSimpleValue(150.0);
    EXPECT_EQ(150.0, line->GetCurrentValue());
    EXPECT_EQ(3600, line->Angle());
    // The same value again does nothing.
    line->SetSimpleValue(150.0);
    EXPECT_EQ(1u, canvas.m_values.size());

    // With min equal to max the factor is the range itself.
    Hold<ValueLine> flat;
    MakeDial(*flat.p, 10);
    flat->PutPropDoubleValue(1105, 3.0);
    flat->PutPropDoubleValue(1106, 3.0);
    flat->SetParentWnd(&canvas);
    flat->m_nDragFlag = TRUE;
    flat->SetSimpleValue(7.0);
    EXPECT_EQ(30, flat->Angle());
}

TEST(LineValue, WithoutACanvasTheValueIsStoredOnly)
{
    Hold<ValueLine> line;
    MakeDial(*line.p, 3600);
    line->m_nDragFlag = TRUE;
    line->SetSimpleValue(40.0);
    EXPECT_EQ(40.0, line->GetCurrentValue());
    EXPECT_EQ(0, line->Angle());
}

TEST(LineValue, ValuesAreClampedAndStepped)
{
    RunMode run(TRUE);
    ValueCanvas canvas;
    struct Case
    {
        double dAt;
        BOOL bStep;
        double dStep, dExpected;
    } cases[] = {
        {37.0, TRUE, 10.0, 30.0},
        {-5.0, TRUE, 10.0, 0.0},
        {37.5, FALSE, 10.0, 37.5},
        {37.0, TRUE, 0.0, 37.0},
        {250.0, TRUE, 7.0, 100.0},
    };
    for (const Case& c : cases) {
        Hold<ValueLine> line;
        MakeDial(*line.p, 0);
        line->PutPropBoolValue(1531, c.bStep);
        line->PutPropDoubleValue(1532, c.dStep);
        line->SetParentWnd(&canvas);
        line->OnLButtonDown(0, CPoint(10, 0));
        line->m_dAt = c.dAt;
        line->OnMouseMove(0, CPoint(10, 0));
        EXPECT_EQ(c.dExpected, line->GetCurrentValue()) << c.dAt;
        // Range 0: nothing turns.
        EXPECT_EQ(0, line->Angle());
    }
}

TEST(LineValue, NoDragAwayFromTheLineOrOutsideRunMode)
{
    struct Case
    {
        BOOL bRun, bRotate, bEnable;
        CPoint at;
        BOOL bDrag;
    } cases[] = {
        {TRUE, TRUE, TRUE, CPoint(50, 9), TRUE},
        {TRUE, TRUE, TRUE, CPoint(50, 30), FALSE},
        {FALSE, TRUE, TRUE, CPoint(50, 0), FALSE},
        {TRUE, FALSE, TRUE, CPoint(50, 0), FALSE},
        {TRUE, TRUE, FALSE, CPoint(50, 0), FALSE},
    };
    for (const Case& c : cases) {
        RunMode run(c.bRun);
        Hold<ValueLine> line;
        MakeDial(*line.p, 3600, c.bRotate);
        line->PutPropBoolValue(1539, c.bEnable);
        line->OnLButtonDown(0, c.at);
        EXPECT_EQ(c.bDrag, line->m_nDragFlag != 0) << c.at.y;
        line->OnCancelMode();
        EXPECT_FALSE(line->m_nDragFlag);
    }
}

// ---- Free line

TEST(FreeLine, DefaultsAndRectangleForm)
{
    Hold<CFOFreeLineShape> line;
    EXPECT_EQ(37u, line->GetType());
    EXPECT_TRUE(line->IsEditPointAllowed());
    EXPECT_TRUE(line->IsPolyObject());
    EXPECT_FALSE(line->IsShapeClosed());
    FO_VALUE v;
    EXPECT_TRUE(line->DoGetInitPropValue(v, P_ID_LINE_UPRIGHT_MODE));
    line->Create(FOPRect(0, 0, 100, 50));
    EXPECT_EQ("(0,0)(100,0)(100,50)(0,50)", PointsText(Outline(*line.p)));

    Hold<CFOFreeLineShape> routed;
    routed->SetUpRightMode(TRUE);
    // The route runs between the first and the last of the four corners.
    routed->Create(FOPRect(0, 0, 100, 40));
    EXPECT_EQ("(0,0)(0,40)", PointsText(Outline(*routed.p)));
}

TEST(FreeLine, OrthogonalPointListsTurnUpRightModeOn)
{
    struct Case
    {
        std::vector<CPoint> pts;
        BOOL bUpRight;
    } cases[] = {
        {{CPoint(0, 0), CPoint(0, 40), CPoint(30, 40)}, TRUE},
        {{CPoint(0, 0), CPoint(10, 5)}, FALSE},
    };
    for (const Case& c : cases) {
        Hold<CFOFreeLineShape> line;
        line->Create(reinterpret_cast<const POINT*>(c.pts.data()), int(c.pts.size()));
        EXPECT_EQ(c.bUpRight, line->IsUpRightMode());
        // Not re-routed.
        EXPECT_EQ(PointsText(c.pts), PointsText(Outline(*line.p)));
    }
}

TEST(FreeLine, VertexMovesAsTheLine)
{
    const POINT pts[] = {{0, 0}, {50, 0}, {50, 40}, {100, 40}};
    Hold<CFOFreeLineShape> line;
    line->Create(pts, 4);
    ASSERT_TRUE(line->IsUpRightMode());
    EXPECT_TRUE(line->OffsetPoint(2, CPoint(5, 7)));
    EXPECT_EQ("(0,0)(55,0)(55,40)(100,40)", PointsText(Outline(*line.p)));
    EXPECT_FALSE(line->OffsetPoint(4, CPoint(5, 7)));
}

TEST(FreeLine, RecordIsTheLineRecordAndKeepsTheMarks)
{
    const POINT pts[] = {{0, 0}, {30, 10}};
    Hold<CFOFreeLineShape> fl;
    Hold<CFOLineShape> line;
    fl->Create(pts, 2);
    line->Create(pts, 2);
    fl->SetLineStartObject(new SquareMark);
    fl->SetLineEndObject(new BlankMark);
    const Bytes bytes = ShapeBytes(*fl.p);

    Hold<CFOFreeLineShape> back;
    ASSERT_EQ(-1, LoadShape(*back.p, bytes));
    EXPECT_EQ("SquareMark", ClassOf(back->GetLineStartObject()));
    EXPECT_EQ("BlankMark", ClassOf(back->GetLineEndObject()));
    EXPECT_EQ(bytes, ShapeBytes(*back.p));

    // The same tail as a line's: the base record, then the marks.
    Hold<CFODrawShape> base;
    *base.p = *fl.p;
    const Bytes head = ShapeBytes(*base.p);
    ASSERT_LT(head.size(), bytes.size());
    EXPECT_TRUE(std::equal(head.begin(), head.end(), bytes.begin()));

    // A copy never shares them.
    CFODrawShape* pCopy = fl->Copy();
    pCopy->AddRef();
    EXPECT_EQ("CFOFreeLineShape", ClassOf(pCopy));
    EXPECT_NE(fl->GetLineStartObject(), pCopy->GetLineStartObject());
    pCopy->Release();
}

// ---- Areas inside groups

TEST(LineArea, InsideAPlainGroupLongLinesTakeTheirRectangle)
{
    const POINT five[] = {{0, 0}, {60, 0}, {60, 40}, {10, 40}, {10, 10}};
    const POINT two[] = {{0, 0}, {60, 40}};
    struct Case
    {
        bool bFree;
        int n;
        int nMain;  // 0 none, 1 plain group, 2 sub-graph
        BOOL bInside;
    } cases[] = {
        {false, 5, 1, TRUE},  {false, 4, 1, FALSE}, {false, 5, 2, FALSE}, {false, 5, 0, FALSE},
        {true, 2, 1, TRUE},   {true, 5, 2, FALSE},  {true, 5, 0, FALSE},
    };
    for (const Case& c : cases) {
        CFODrawShape* p = c.bFree ? static_cast<CFODrawShape*>(new CFOFreeLineShape)
                                  : static_cast<CFODrawShape*>(new CFOLineShape);
        p->AddRef();
        if (c.bFree)
            static_cast<CFOFreeLineShape*>(p)->Create(c.n == 2 ? two : five, c.n);
        else
            static_cast<CFOLineShape*>(p)->Create(five, c.n);
        Hold<CFODrawShape> group;
        Hold<CFOPSubGraphShape> sub;
        if (c.nMain == 1)
            p->SetMainShape(group.p);
        if (c.nMain == 2)
            p->SetMainShape(sub.p);
        CFOArea area;
        p->GeometryUpdated(&area);
        // A point off every segment, inside the outline's rectangle.
        EXPECT_EQ(c.bInside, area.PickInArea(CPoint(35, 20), 0)) << c.bFree << " " << c.n << " " << c.nMain;
        p->SetMainShape(nullptr);
        p->Release();
    }
}
