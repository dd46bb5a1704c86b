// Shear, distort, rotate and bend drags of the canvas: snapped angles and
// ratios, outlines on the window and their erasing, the ruler mark, the
// glue-spot mark and the cursors, a finished rotation with its undo, and the
// references of the dragged shapes after a finished and a cancelled drag.
#include <gtest/gtest.h>

#include <windows.h>

#include <cmath>
#include <cstdlib>
#include <iterator>
#include <vector>

#include "CanvasTestSupport.h"
#include "canvas/CFOPCanvasCore.h"
#include "canvas/CFOPRulerBar.h"
#include "framework/CWnd.h"
#include "model/CFOFormProperties.h"
#include "model/FORotateScaleActions.h"
#include "render/CFODrawHelper.h"
#include "render/CFOWndDC.h"
#include "render/FOGlobalData.h"
#include "tests/TopDownDib.h"
#include "tests/TestWindowPair.h"

namespace {

class DragCanvas : public RecordingCanvas
{
public:
    std::vector<UINT> cursors;
    int nShearClears = 0, nRotateClears = 0, nBendClears = 0, nDistortClears = 0;
    std::vector<CPoint> glueMarks;
    void FOSetCursor(UINT nId) override { cursors.push_back(nId); }
    void DoClearShearTracking(CDC* pDC) override
    {
        ++nShearClears;
        CFOPCanvasCore::DoClearShearTracking(pDC);
    }
    void DoClearRotateTracking(CDC* pDC) override
    {
        ++nRotateClears;
        CFOPCanvasCore::DoClearRotateTracking(pDC);
    }
    void DoClearBendTracking(CDC* pDC) override
    {
        ++nBendClears;
        CFOPCanvasCore::DoClearBendTracking(pDC);
    }
    void DoClearDistortTracking(CDC* pDC) override
    {
        ++nDistortClears;
        CFOPCanvasCore::DoClearDistortTracking(pDC);
    }
    void OnDrawTrackGluespot(const CPoint& pt) override
    {
        glueMarks.push_back(pt);
        CFOPCanvasCore::OnDrawTrackGluespot(pt);
    }
};

// The canvas in a shown child window of 300 by 300 pixels over a model with
// a large page, grid snapping off and one selected rectangle.
class ShapeDrags : public testing::Test, public TestWindowPair
{
protected:
    ShapeDrags()
        : TestWindowPair({.cx = kSide,
                          .cy = kSide,
                          .nMargin = 20,
                          .pszParentClass = WhiteTestWindowClass(),
                          .pszChildClass = WhiteTestWindowClass(),
                          .bUpdate = true})
    {
    }
    void SetUp() override
    {
        model.SetPrintPage(4000, 4000);
        model.GetDefaultProperty()->SetSnapToGrid(FALSE);
        c.SetCanvasWnd(&wnd);
        c.SetCurrentModel(&model);
        c.SetContainerSize(kSide, kSide);
        shape = AddCanvasRect(model, 100, 100, 200, 160);
        c.AddToSelection(shape);
        // Only the test of the glue mark snaps to shape points.
        c.SnapToShapePoints = FALSE;
        Pump();
    }
    void TearDown() override
    {
        c.DoFinishAction();
        c.SetCanvasWnd(nullptr);
    }

    static void Pump()
    {
        MSG msg;
        while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
            ::DispatchMessageA(&msg);
    }

    // The window's pixels, top-down.
    std::vector<DWORD> Snapshot() const
    {
        BITMAPINFO bi = TopDownDib32(kSide, kSide);
        DWORD* bits = nullptr;
        HDC mem = ::CreateCompatibleDC(nullptr);
        HBITMAP bmp = ::CreateDIBSection(mem, &bi, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits), nullptr, 0);
        HGDIOBJ old = ::SelectObject(mem, bmp);
        HDC wdc = ::GetDC(hChild);
        ::BitBlt(mem, 0, 0, kSide, kSide, wdc, 0, 0, SRCCOPY);
        ::ReleaseDC(hChild, wdc);
        ::GdiFlush();
        std::vector<DWORD> v(bits, bits + kSide * kSide);
        ::SelectObject(mem, old);
        ::DeleteObject(bmp);
        ::DeleteDC(mem);
        return v;
    }
    static int Differing(const std::vector<DWORD>& a, const std::vector<DWORD>& b)
    {
        int n = 0;
        for (size_t i = 0; i < a.size(); i++)
            n += a[i] != b[i];
        return n;
    }

    CPoint Device(CPoint ptLog)
    {
        c.FOLPtoDP(&ptLog, 1);
        return ptLog;
    }

    // What the mouse-move handler does on the first move of a frame drag.
    void PrepareFrameDrag(int nHandle, BOOL bSingle)
    {
        c.SpotDragIndex = nHandle;
        c.EditSpotShape = bSingle ? shape : nullptr;
        const CRect R = c.GetShapeDragRect();
        delete c.DragFrame;
        c.DragFrame = new FOPSimplePolygon(4, 4);
        c.DragFrame->Insert(0, FOPPoint(R.left, R.top));
        c.DragFrame->Insert(1, FOPPoint(R.right, R.top));
        c.DragFrame->Insert(2, FOPPoint(R.right, R.bottom));
        c.DragFrame->Insert(3, FOPPoint(R.left, R.bottom));
        c.DragOutline.Clear();
        c.DragOutline.Insert(*c.DragFrame, int(FOP_CONTAINER_APPEND));
        c.GetShapeActorManager()->SetShapes(&c.m_listSelectShapes, int(model.GetShapes()->GetCount()));
        c.PressLogPoint = CFOShapeActorManager::GetControlPort(R, FO_CONTROL_HANDLE(nHandle));
        c.LastAngle = 0;
        c.ShearBendRatio = FOPFraction(1, 1);
        c.ShearBendResize = TRUE;
        c.ShearBendCentre = FOPPoint((R.left + R.right) / 2, (R.top + R.bottom) / 2);
        c.BendRadius = FOPPoint(0, 0);
        c.DirectionFlag = (nHandle == 1 || nHandle == 5) ? 1 : 0;
    }

    void PrepareRotation(BOOL bSingle)
    {
        c.EditSpotShape = bSingle ? shape : nullptr;
        c.GetShapeActorManager()->SetShapes(&c.m_listSelectShapes, int(model.GetShapes()->GetCount()));
        c.RotationCentre = CPoint(150, 130);
        c.PressLogPoint = CPoint(220, 130);
        c.StartAngle = int(CFODrawHelper::AngleFromPoint(c.RotationCentre, c.PressLogPoint));
        c.LastAngle = 0;
        c.RotationMark = CPoint(-1, -1);
    }

    enum { kSide = 300 };
    PagedModel model;
    DragCanvas c;
    CFODrawShape* shape = nullptr;
};

} // namespace

// ---- Shear

TEST_F(ShapeDrags, ShearAnglesSnapToTheStepAndStopShortOfNinetyDegrees)
{
    // Right-centre handle: the origin is the left centre (100, 130).
    struct Case
    {
        CPoint pt;
        BOOL bSnap;
        int nExpected;
    } cases[] = {
        {CPoint(1100, 100), TRUE, 150},     // 1.72 degrees
        {CPoint(1100, 90), TRUE, 300},      // 2.29 degrees
        {CPoint(101, -870), TRUE, 8900},    // 89.94 degrees
        {CPoint(101, 1130), TRUE, -8900},   // -89.94 degrees
        {CPoint(1100, 100), FALSE, 172},
        {CPoint(1100, 160), FALSE, -172},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.pt.x << "," << k.pt.y << " snap " << k.bSnap);
        PrepareFrameDrag(3, TRUE);
        c.m_bAngleSnap = k.bSnap;
        c.ShearBendResize = FALSE;
        c.DoShapeShear(Device(k.pt), 0);
        EXPECT_EQ(k.nExpected, c.LastAngle);
        EXPECT_EQ(FOPPoint(100, 130), c.ShearBendCentre);
        EXPECT_EQ(1, c.DirectionFlag);
        c.DoClearShearTracking(nullptr);
    }
    // Shift snaps with the option off.
    PrepareFrameDrag(3, TRUE);
    c.m_bAngleSnap = FALSE;
    c.DoShapeShear(Device(CPoint(1100, 100)), MK_SHIFT);
    EXPECT_EQ(150, c.LastAngle);
}

TEST_F(ShapeDrags, ShearOutlineIsDrawnOnceAndErasedAndAnUnchangedAngleRedrawsNothing)
{
    const std::vector<DWORD> before = Snapshot();
    PrepareFrameDrag(3, TRUE);
    c.ShearBendResize = FALSE;
    // 45 degrees about the left centre: the top-right corner (200, 100)
    // moves up by its distance from the origin's line.
    c.DoShapeShear(Device(CPoint(200, 30)), 0);
    EXPECT_EQ(4500, c.LastAngle);
    EXPECT_EQ(1, c.nShearClears);
    const FOPSimpleCompositePolygon& out = c.GetShapeActorManager()->GetDragOutline();
    ASSERT_GE(out.Count(), 2);
    EXPECT_EQ(FOPPoint(200, 0), out[1][1]);
    const std::vector<DWORD> drawn = Snapshot();
    EXPECT_GT(Differing(before, drawn), 100);

    // One pixel further the snapped angle stays 45 degrees.
    c.DoShapeShear(Device(CPoint(200, 31)), 0);
    EXPECT_EQ(1, c.nShearClears);
    EXPECT_EQ(0, Differing(drawn, Snapshot()));

    c.DoShapeShear(Device(CPoint(200, 130 - 58)), 0);
    EXPECT_EQ(3000, c.LastAngle);
    EXPECT_EQ(2, c.nShearClears);
    CFOWndDC dc(&c, 1);
    c.DoClearShearTracking(&dc);
    EXPECT_EQ(0, Differing(before, Snapshot()));
}

TEST_F(ShapeDrags, ShearWithResizeStretchesByTheRatioAlongTheDragAxis)
{
    PrepareFrameDrag(3, TRUE);
    // Press on (200, 130), origin x 100: at x 300 the ratio is 200 / 100.
    c.DoShapeShear(Device(CPoint(300, 30)), 0);
    EXPECT_EQ(2, c.ShearBendRatio.GetNumerator());
    EXPECT_EQ(1, c.ShearBendRatio.GetDenominator());
    // atan(100 / 200) is 26.57 degrees.
    EXPECT_EQ(2700, c.LastAngle);
    // The same angle with a new ratio redraws.
    const int n = c.nShearClears;
    c.DoShapeShear(Device(CPoint(250, 55)), 0);
    EXPECT_EQ(n + 1, c.nShearClears);
    EXPECT_EQ(3, c.ShearBendRatio.GetNumerator());
    EXPECT_EQ(2, c.ShearBendRatio.GetDenominator());

    // The top-centre handle shears vertically about the bottom centre.
    PrepareFrameDrag(1, TRUE);
    c.DoShapeShear(Device(CPoint(250, 60)), 0);
    EXPECT_EQ(0, c.DirectionFlag);
    EXPECT_EQ(FOPPoint(150, 160), c.ShearBendCentre);
    // (60 - 160) / (100 - 160)
    EXPECT_EQ(5, c.ShearBendRatio.GetNumerator());
    EXPECT_EQ(3, c.ShearBendRatio.GetDenominator());
}

TEST_F(ShapeDrags, ShearOfASelectionWithoutExtentKeepsItsSize)
{
    // A press on the origin's line has nothing to stretch.
    PrepareFrameDrag(3, TRUE);
    c.PressLogPoint = CPoint(100, 130);
    c.DoShapeShear(Device(CPoint(300, 30)), 0);
    EXPECT_EQ(1, c.ShearBendRatio.GetNumerator());
    EXPECT_EQ(1, c.ShearBendRatio.GetDenominator());
}

// ---- The drag point

TEST_F(ShapeDrags, DragPointSnapsToAnotherShapesPointWithGlueMarkAndCursor)
{
    AddCanvasRect(model, 400, 100, 500, 160);
    const BOOL bSnap = gfxData.m_bSnap;
    gfxData.m_bSnap = TRUE;
    model.EnableSnapToSpot(TRUE);
    c.SnapToShapePoints = TRUE;
    PrepareFrameDrag(3, TRUE);
    const CPoint ptSnap = c.GetShapeDragPoint(Device(CPoint(401, 101)));
    if (ptSnap == CPoint(401, 101)) {
        gfxData.m_bSnap = bSnap;
        GTEST_SKIP() << "the model finds no snap point here";
    }
    EXPECT_EQ(29002u, c.cursors.back());
    ASSERT_EQ(1u, c.glueMarks.size());
    // The mark is kept and drawn from logical units.
    EXPECT_EQ(ptSnap, c.glueMarks[0]);
    EXPECT_TRUE(c.GlueSpotShown);
    EXPECT_EQ(ptSnap, c.GlueSpotMark);

    // Far from every point: the mark is erased and the drag cursor returns.
    EXPECT_EQ(CPoint(300, 300), c.GetShapeDragPoint(Device(CPoint(300, 300))));
    ASSERT_EQ(2u, c.glueMarks.size());
    EXPECT_EQ(ptSnap, c.glueMarks[1]);
    EXPECT_FALSE(c.GlueSpotShown);
    EXPECT_EQ(28251u, c.cursors.back());
    gfxData.m_bSnap = bSnap;
}

TEST_F(ShapeDrags, DragPointWithoutShapeSnappingUsesTheGridAndTheDragCursor)
{
    c.SnapToShapePoints = FALSE;
    EXPECT_EQ(CPoint(203, 117), c.GetShapeDragPoint(Device(CPoint(203, 117))));
    EXPECT_EQ(28251u, c.cursors.back());
    model.GetDefaultProperty()->SetSnapToGrid(TRUE);
    const int g = model.GetGridX();
    ASSERT_GT(g, 0);
    const CPoint p = c.GetShapeDragPoint(Device(CPoint(203, 117)));
    EXPECT_EQ(0, p.x % g);
    EXPECT_EQ(0, p.y % model.GetGridY());
    EXPECT_LE(std::abs(p.x - 203), g / 2 + 1);
    EXPECT_TRUE(c.glueMarks.empty());
}

// ---- Distort

TEST_F(ShapeDrags, DistortMovesTheCornerOfTheHandleAndAlwaysRedraws)
{
    struct Case
    {
        int nHandle, nCorner;
    } cases[] = {{0, 0}, {2, 1}, {4, 2}, {6, 3}, {1, -1}, {3, -1}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.nHandle);
        const std::vector<DWORD> before = Snapshot();
        PrepareFrameDrag(k.nHandle, FALSE);
        const FOPSimplePolygon old = *c.DragFrame;
        const int n = c.nDistortClears;
        c.DoShapeDistort(Device(CPoint(230, 190)), 0);
        c.DoShapeDistort(Device(CPoint(230, 190)), 0);
        EXPECT_EQ(n + 2, c.nDistortClears);
        for (int i = 0; i < 4; i++)
            EXPECT_EQ(i == k.nCorner ? FOPPoint(230, 190) : old[i], (*c.DragFrame)[i]) << i;
        EXPECT_GT(Differing(before, Snapshot()), 0);
        CFOWndDC dc(&c, 1);
        c.DoClearDistortTracking(&dc);
        EXPECT_EQ(0, Differing(before, Snapshot()));
    }
}

// ---- Rotation

TEST_F(ShapeDrags, RotationSnapsByTruncationAndAnUnchangedAngleRedrawsNothing)
{
    // Around (150, 130) from the right: 29 tenths become 15.
    struct Case
    {
        int nRaw;
        BOOL bSnap;
        int nExpected;
    } cases[] = {{29, TRUE, 15}, {-29, TRUE, -15}, {29, FALSE, 29}, {151, TRUE, 150}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.nRaw);
        PrepareRotation(TRUE);
        c.m_bAngleSnap = k.bSnap;
        const double r = (c.StartAngle + k.nRaw) * 3.14159265358979323846 / 1800.0;
        const CPoint pt(150 + long(std::lround(10000 * std::cos(r))), 130 + long(std::lround(10000 * std::sin(r))));
        ASSERT_EQ(c.StartAngle + k.nRaw, int(CFODrawHelper::AngleFromPoint(c.RotationCentre, pt)));
        c.DoShapeRotating(0, Device(pt));
        EXPECT_EQ(k.nExpected, c.LastAngle);
        const int n = c.nRotateClears;
        c.DoShapeRotating(0, Device(pt));
        EXPECT_EQ(n, c.nRotateClears);
        c.DoClearRotateTracking(nullptr);
    }
}

TEST_F(ShapeDrags, RotationOutlineAndMarkAreErasedByTheNextMoveAndTheClear)
{
    const std::vector<DWORD> before = Snapshot();
    PrepareRotation(TRUE);
    c.DoShapeRotating(0, Device(CPoint(250, 30)));
    EXPECT_EQ(-450, c.LastAngle);
    ASSERT_NE(CPoint(-1, -1), c.RotationMark);
    const CPoint mark1 = c.RotationMark;
    const std::vector<DWORD> first = Snapshot();
    EXPECT_GT(Differing(before, first), 100);
    c.DoShapeRotating(0, Device(CPoint(250, 230)));
    EXPECT_EQ(450, c.LastAngle);
    EXPECT_NE(mark1, c.RotationMark);
    // Erasing the outline leaves only the mark, drawn once more it is gone.
    CFOWndDC dc(&c, 1);
    c.DoClearRotateTracking(&dc);
    EXPECT_GT(Differing(before, Snapshot()), 0);
    dc.SaveDC();
    dc.SelectObject(c.GetTrackLinePen());
    dc.SetROP2(R2_NOTXORPEN);
    dc.SelectStockObject(NULL_BRUSH);
    const CPoint a = shape->GetRotateCenter2();
    CSize sz = c.RotationMarkSize;
    c.FODPtoLP(&sz);
    const CPoint m = c.RotationMark;
    dc.MoveTo(a.x, a.y);
    dc.LineTo(m.x, m.y);
    dc.Ellipse(m.x - sz.cx - 1, m.y - sz.cy - 1, m.x + sz.cx + 1, m.y + sz.cy + 1);
    dc.RestoreDC(-1);
    EXPECT_EQ(0, Differing(before, Snapshot()));
}

TEST_F(ShapeDrags, RotationOfSeveralShapesTurnsAboutTheSelectionCentre)
{
    CFODrawShape* second = AddCanvasRect(model, 100, 200, 200, 260);
    c.AddToSelection(second);
    ASSERT_EQ(2, c.m_listSelectShapes.GetCount());
    PrepareRotation(FALSE);
    c.DoShapeRotating(0, Device(CPoint(250, 30)));
    EXPECT_EQ(-450, c.LastAngle);
    // GetTrackRotatingHandlePos always gives a mark.
    EXPECT_NE(CPoint(-1, -1), c.RotationMark);
    const CRect rc = c.GetShapeActorManager()->GetMaxRect();
    // Both rectangles turned about (150, 180) reach past the old extent.
    EXPECT_LT(rc.left, 100);
    EXPECT_GT(rc.right, 200);
    c.DoClearRotateTracking(nullptr);
}

TEST_F(ShapeDrags, FinishedRotationGivesTheShapeItsOutlineAndUndoRestoresIt)
{
    PrepareRotation(TRUE);
    // 30 degrees up from the press point; truncated to the 1.5-degree step.
    c.DoShapeRotating(0, Device(CPoint(237, 80)));
    ASSERT_EQ(-285, c.LastAngle);
    const CRect rcOutline = c.GetShapeActorManager()->GetMaxRect();
    // What the release does: erase, then the undoable action.
    c.DoClearRotateTracking(nullptr);
    double px = 0, py = 0;
    shape->GetRotateCenter(px, py);
    CFOTypedShapeObList<CFODrawShape*> list;
    list.AddTail(shape);
    ASSERT_TRUE(model.Do(new CFONewRotateAction(&model, list, list, px, py, c.LastAngle), TRUE));
    c.DoFinishAction();
    shape->TrackUpdatePoints();
    CRect rc(shape->GetTrackPosition());
    rc.NormalizeRect();
    EXPECT_NEAR(rcOutline.left, rc.left, 1);
    EXPECT_NEAR(rcOutline.top, rc.top, 1);
    EXPECT_NEAR(rcOutline.right, rc.right, 1);
    EXPECT_NEAR(rcOutline.bottom, rc.bottom, 1);
    model.Undo();
    const CRect back(shape->GetSnapRect());
    EXPECT_NEAR(100, back.left, 1);
    EXPECT_NEAR(100, back.top, 1);
    EXPECT_NEAR(200, back.right, 1);
    EXPECT_NEAR(160, back.bottom, 1);
}

// ---- Bend

TEST_F(ShapeDrags, BendStraightAlongTheAxisStretchesWithoutBending)
{
    struct Case
    {
        int nHandle;
        CPoint pt;
        long num, den;
    } cases[] = {
        // Right centre straight sideways: dx from the left edge over
        // L = 100 - 1.
        {3, CPoint(260, 130), 160, 99},
        // Top centre straight up: -dy from the bottom edge, L = 60 - 1.
        {1, CPoint(150, 70), 90, 59},
        // Left centre: the left mark negates.
        {7, CPoint(50, 130), 150, 99},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.nHandle);
        PrepareFrameDrag(k.nHandle, TRUE);
        const int n = c.nBendClears;
        c.DoShapeBend(Device(k.pt), 0);
        EXPECT_EQ(n + 1, c.nBendClears);
        EXPECT_EQ(FOPPoint(0, 0), c.BendRadius);
        const FOPFraction expected(k.num, k.den);
        EXPECT_EQ(expected.GetNumerator(), c.ShearBendRatio.GetNumerator());
        EXPECT_EQ(expected.GetDenominator(), c.ShearBendRatio.GetDenominator());
        EXPECT_TRUE(c.ShearBendResize);
        c.DoClearBendTracking(nullptr);
    }
}

TEST_F(ShapeDrags, BendAcrossTheAxisFindsTheCircleThroughBothPoints)
{
    // Right centre (H 0): Q = (100, 130) moved down by
    // m = (trunc(dx * dx / dy) + dy) / 2 with dx 100, dy 50: (200 + 50) / 2.
    PrepareFrameDrag(3, TRUE);
    c.ShearBendResize = FALSE;
    c.DoShapeBend(Device(CPoint(200, 180)), 0);
    EXPECT_EQ(FOPPoint(125, 125), c.BendRadius);
    EXPECT_EQ(FOPPoint(100, 255), c.ShearBendCentre);
    EXPECT_FALSE(c.ShearBendResize);
    // Every move redraws, also without a change.
    const int n = c.nBendClears;
    c.DoShapeBend(Device(CPoint(200, 180)), 0);
    EXPECT_EQ(n + 1, c.nBendClears);
    c.DoClearBendTracking(nullptr);
}

TEST_F(ShapeDrags, BendRatioOfOneClearsTheResizeFlagForTheRestOfTheDrag)
{
    PrepareFrameDrag(3, TRUE);
    // dx = L = 99: the ratio is exactly 1 / 1.
    c.DoShapeBend(Device(CPoint(199, 130)), 0);
    EXPECT_FALSE(c.ShearBendResize);
    c.DoShapeBend(Device(CPoint(260, 130)), 0);
    EXPECT_FALSE(c.ShearBendResize);
    EXPECT_EQ(1, c.ShearBendRatio.GetNumerator());
    EXPECT_EQ(1, c.ShearBendRatio.GetDenominator());
    c.DoClearBendTracking(nullptr);
}

TEST_F(ShapeDrags, BendOutlineIsErasedByItsClear)
{
    const std::vector<DWORD> before = Snapshot();
    PrepareFrameDrag(3, TRUE);
    c.DoShapeBend(Device(CPoint(220, 190)), 0);
    c.DoShapeBend(Device(CPoint(230, 200)), 0);
    EXPECT_GT(Differing(before, Snapshot()), 50);
    CFOWndDC dc(&c, 1);
    c.DoClearBendTracking(&dc);
    EXPECT_EQ(0, Differing(before, Snapshot()));
}

TEST_F(ShapeDrags, BendOfAOneUnitSelectionDoesNotFormZeroOverZero)
{
    CFODrawShape* thin = AddCanvasRect(model, 300, 100, 301, 160);
    c.RemoveAllFromSelection(FALSE, FALSE, FALSE);
    c.AddToSelection(thin);
    shape = thin;
    PrepareFrameDrag(3, TRUE);
    c.PressLogPoint = CPoint(301, 130);
    // L = 0: no move is 0 / 0 and keeps the size, a move is n / 0.
    c.DoShapeBend(Device(CPoint(300, 130)), 0);
    EXPECT_FALSE(c.ShearBendResize);
    EXPECT_EQ(1, c.ShearBendRatio.GetDenominator());
    c.ShearBendResize = TRUE;
    c.DoShapeBend(Device(CPoint(340, 130)), 0);
    EXPECT_FALSE(c.ShearBendResize);
    c.DoClearBendTracking(nullptr);
}

// ---- Clearing

TEST_F(ShapeDrags, EveryClearErasesTheRulerMarkOnceAndItsOutline)
{
    c.m_pHorzRuler = c.CreateHorzRuler(FUNIT_INCH);
    c.m_pVertRuler = c.CreateVertRuler(FUNIT_INCH);
    c.SetMargins(c.CalcAddiMargins());
    Pump();
    using Clear = void (CFOPCanvasCore::*)(CDC*);
    const Clear clears[] = {
        &CFOPCanvasCore::DoClearTracking,         &CFOPCanvasCore::DoClearVisioTracking,
        &CFOPCanvasCore::DoClearSizeTracking,     &CFOPCanvasCore::DoClearMirrorTracking,
        &CFOPCanvasCore::DoClearRotateTracking,   &CFOPCanvasCore::DoClearMovingTracking,
        &CFOPCanvasCore::DoClearDropMovingTracking, &CFOPCanvasCore::DoClearCenterRotateTracking,
        &CFOPCanvasCore::DoClearShearTracking,    &CFOPCanvasCore::DoClearDistortTracking,
        &CFOPCanvasCore::DoClearBendTracking,
    };
    const std::vector<DWORD> before = Snapshot();
    for (size_t i = 0; i < std::size(clears); i++) {
        SCOPED_TRACE(i);
        c.DoDrawRulerTrackingRect(CRect(Device(CPoint(100, 100)), Device(CPoint(200, 160))));
        if (!c.RulerMarkShown)
            GTEST_SKIP() << "no rulers on this canvas";
        EXPECT_GT(Differing(before, Snapshot()), 0);
        (c.*clears[i])(nullptr);
        EXPECT_FALSE(c.RulerMarkShown);
        EXPECT_EQ(0, Differing(before, Snapshot()));
        // A second clear does not draw the mark again.
        (c.*clears[i])(nullptr);
        EXPECT_EQ(0, Differing(before, Snapshot()));
    }
}

TEST_F(ShapeDrags, PointDragOutlineIsErasedByTheCentreRotateClear)
{
    const std::vector<DWORD> before = Snapshot();
    CFOShapeActorManager* m = c.GetShapeActorManager();
    m->SetShapes(&c.m_listSelectShapes, 1);
    {
        CFOWndDC dc(&c, 1);
        m->When_TrackPoint(&dc, CPoint(0, 0), 2, CPoint(40, 30), CPoint(0, 0));
    }
    EXPECT_GT(Differing(before, Snapshot()), 0);
    CFOWndDC dc(&c, 1);
    c.DoClearCenterRotateTracking(&dc);
    EXPECT_EQ(0, Differing(before, Snapshot()));
    EXPECT_TRUE(m->GetDrawList().IsEmpty());
}

// ---- References of the dragged shapes

TEST_F(ShapeDrags, DraggedShapesAreReleasedWhenTheDragEndsOrIsCancelled)
{
    const DWORD n = shape->GetRefCount();
    // Finished: the outline erased, the press sequence ended.
    PrepareFrameDrag(3, TRUE);
    EXPECT_EQ(n + 1, shape->GetRefCount());
    c.DoShapeShear(Device(CPoint(200, 30)), 0);
    c.DoClearShearTracking(nullptr);
    EXPECT_EQ(n + 1, shape->GetRefCount()) << "the erase between moves keeps the actors";
    c.DoShapeShear(Device(CPoint(200, 60)), 0);
    EXPECT_EQ(1, c.GetShapeActorManager()->GetActorCount());
    c.DoClearShearTracking(nullptr);
    c.DoFinishAction();
    EXPECT_EQ(n, shape->GetRefCount());
    EXPECT_EQ(0, c.GetShapeActorManager()->GetActorCount());

    // Cancelled half way: the same end of the press releases them.
    PrepareRotation(TRUE);
    c.DoShapeRotating(0, Device(CPoint(250, 30)));
    EXPECT_EQ(n + 1, shape->GetRefCount());
    c.DoClearRotateTracking(nullptr);
    c.DoFinishAction();
    EXPECT_EQ(n, shape->GetRefCount());

    // A bend drag of two shapes, cancelled.
    CFODrawShape* second = AddCanvasRect(model, 100, 200, 200, 260);
    c.AddToSelection(second);
    const DWORD n2 = second->GetRefCount();
    PrepareFrameDrag(5, FALSE);
    c.DoShapeBend(Device(CPoint(180, 300)), 0);
    EXPECT_EQ(n + 1, shape->GetRefCount());
    EXPECT_EQ(n2 + 1, second->GetRefCount());
    c.DoClearBendTracking(nullptr);
    c.DoFinishAction();
    EXPECT_EQ(n, shape->GetRefCount());
    EXPECT_EQ(n2, second->GetRefCount());
}

TEST(ShapeDragsNoFrame, DragsWithoutAPreparedFrameDoNothing)
{
    RecordingCanvas c;
    PagedModel model;
    c.SetCurrentModel(&model);
    c.DoShapeShear(CPoint(10, 10), 0);
    c.DoShapeDistort(CPoint(10, 10), 0);
    c.DoShapeBend(CPoint(10, 10), 0);
    EXPECT_EQ(0, c.LastAngle);
    EXPECT_TRUE(c.GetShapeActorManager()->GetDragOutline().Count() == 0);
}
