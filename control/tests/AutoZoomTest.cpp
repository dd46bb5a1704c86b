// The zoom, ruler and scroll-bar entries through the method host, and the
// control's entries for a toolbox and bars it does not host.
#include "ScriptHostSupport.h"

#include "control/CMapvexCtrl.h"

namespace {

enum : DISPID {
    kGetZoomPercent = 123, kSetZoomPercent = 124, kZoomIn = 125, kZoomOut = 126, kIsRulerVisible = 344,
    kShowRulers = 345, kSetRulerUnit = 346, kIsPanWndShow = 288, kShowScrollBar = 525
};

class AutoZoom : public ScriptHostFixture
{
};

// The entries read and set the canvas's own zoom figures: the percent the
// canvas reports is its scale of logical units per pixel, times 100.
TEST_F(AutoZoom, ZoomPercentInAndOutReachTheCanvas)
{
    Call(disp, kSetZoomPercent, {VLong(150)});
    EXPECT_EQ(CallLong(disp, kGetZoomPercent), view->GetZoomPercent());
    EXPECT_EQ(view->GetZoomPercent(), 100 * 100 / 150);
    const long before = CallLong(disp, kGetZoomPercent);
    Call(disp, kZoomIn);
    const long in = CallLong(disp, kGetZoomPercent);
    EXPECT_NE(in, before);
    Call(disp, kZoomOut);
    EXPECT_NE(CallLong(disp, kGetZoomPercent), in);
}

TEST_F(AutoZoom, RulersAndTheirUnitReachCanvasAndModel)
{
    // A view made without rulers has none to show.
    Call(disp, kShowRulers, {VLong(1)});
    EXPECT_EQ(CallLong(disp, kIsRulerVisible), 0);
    Call(disp, kSetRulerUnit, {VShort(static_cast<short>(FUNIT_CM))});
    EXPECT_EQ(model.GetUIUnit(), FUNIT_CM);
    EXPECT_EQ(CallLong(disp, kIsPanWndShow), 0);
}

TEST_F(AutoZoom, ScrollBarsHideOnlyWhenBothAreTurnedOff)
{
    Call(disp, kShowScrollBar, {VLong(1), VLong(0)});
    EXPECT_FALSE(view->IsHideScrollBars());
    Call(disp, kShowScrollBar, {VLong(0), VLong(0)});
    EXPECT_TRUE(view->IsHideScrollBars());
}

// The control answers the toolbox and bar entries without effect, window or not.
TEST(AutoZoomControl, ToolboxAndBarEntriesAnswerEmpty)
{
    CMapvexCtrl* ctrl = new CMapvexCtrl;
    IDispatch* disp = ctrl->GetIDispatch(FALSE);
    for (DISPID id : {375, 378, 547, 548, 549, 550, 551, 552, 553, 554, 555, 40, 263})
        EXPECT_EQ(CallLong(disp, id), 0) << id;
    Call(disp, 377, {VLong(0)});
    for (DISPID id : {376, 537, 538, 539, 540, 541, 542, 543, 544, 545})
        Call(disp, id, {VLong(1)});
    for (DISPID id : {41, 48})
        EXPECT_EQ(InvokeId(disp, id, id == 41 ? std::initializer_list<VARIANT>{VLong(150)}
                                              : std::initializer_list<VARIANT>{VLong(0), VLong(0), VLong(9), VLong(9)},
                           nullptr),
                  S_OK);
    ctrl->ExternalRelease();
}

} // namespace
