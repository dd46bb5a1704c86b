// The settings entries through the method host: defaults of a fresh model
// and canvas, grid spacing in interface units, the toggling snap flags,
// property changes of one shape as one undo step, user data and gauges,
// and run mode refusing a paste.
#include "ScriptHostSupport.h"

#include "shapes/basic/CFORectShape.h"
#include "shapes/core/FOPHandleTable.h"

namespace {

enum : DISPID {
    kGetShowGrid = 110, kSetShowGrid = 111, kGetDesignMode = 113, kSetDesignMode = 114, kGetSnapToGrid = 115,
    kGetGlueToHandle = 117, kSetGlueToHandle = 118, kSetModifiedFlag = 208, kGetModifiedFlag = 209,
    kGetGridX = 218, kSetGridX = 219, kCanPaste = 235, kChangeSingleShapeIntProp = 249, kAddUserData = 265,
    kGetUserData = 266, kIsEnablePickNearest = 290, kEnablePickNearest = 291, kIsAngleSnapEnabled = 292,
    kGetSnapAngle = 295, kIsEnableSnapToSpot = 327, kEnableSnapToSpot = 328, kIsModified = 489,
    kIsEnableSnapDynGrid = 494, kEnableSnapDynGrid = 495, kEnableSnapAidLine = 496, kIsEnableSnapAidLine = 497,
    kGetGauge = 521, kSetGauge = 522, kLockUpdate = 529, kIsLockUpdate = 530, kUndo = 102
};

class AutoSettings : public ScriptHostFixture
{
protected:
    CFODrawShape* AddRect()
    {
        CFORectShape* shape = new CFORectShape;
        shape->Create(FOPRect(20, 20, 100, 60));
        model.AddShape(shape);
        return shape;
    }
};

TEST_F(AutoSettings, AFreshCanvasAndModelAnswerTheirDefaults)
{
    struct Case
    {
        DISPID id;
        long want;
    } cases[] = {{kGetShowGrid, 1}, {kGetSnapToGrid, 1}, {kGetDesignMode, 1}, {kGetGlueToHandle, 1},
                 {kIsAngleSnapEnabled, 1}, {kGetSnapAngle, 15}, {kIsEnableSnapToSpot, 1}, {kIsLockUpdate, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(CallLong(disp, c.id), c.want) << c.id;
}

TEST_F(AutoSettings, SettersReachWhatTheGettersRead)
{
    Call(disp, kSetShowGrid, {VLong(0)});
    EXPECT_EQ(CallLong(disp, kGetShowGrid), 0);
    Call(disp, kSetGlueToHandle, {VLong(0)});
    EXPECT_EQ(CallLong(disp, kIsEnablePickNearest), 0);
    Call(disp, kEnablePickNearest, {VLong(1)});
    EXPECT_EQ(CallLong(disp, kGetGlueToHandle), 1);
    Call(disp, kEnableSnapToSpot, {VLong(0)});
    EXPECT_EQ(CallLong(disp, kIsEnableSnapToSpot), 0);
    Call(disp, kSetModifiedFlag, {VLong(1)});
    EXPECT_EQ(CallLong(disp, kGetModifiedFlag), 1);
    EXPECT_EQ(CallLong(disp, kIsModified), 1);
    Call(disp, kLockUpdate, {VLong(1)});
    EXPECT_EQ(CallLong(disp, kIsLockUpdate), 1);
    Call(disp, kLockUpdate, {VLong(0)});
}

TEST_F(AutoSettings, GridSpacingIsSetInInterfaceUnitsAndReadInLogicalUnits)
{
    Call(disp, kSetGridX, {VLong(10)});
    EXPECT_EQ(CallLong(disp, kGetGridX), model.GetGridX());
    EXPECT_EQ(model.GetDefaultProperty()->GetGridX2(), 10.0);
}

// The dynamic-grid and aid-line entries toggle whatever they are told.
TEST_F(AutoSettings, TheSnapTogglesIgnoreTheirArgument)
{
    for (DISPID get : {kIsEnableSnapDynGrid, kIsEnableSnapAidLine}) {
        const DISPID set = get == kIsEnableSnapDynGrid ? kEnableSnapDynGrid : kEnableSnapAidLine;
        const long before = CallLong(disp, get);
        Call(disp, set, {VLong(1)});
        EXPECT_EQ(CallLong(disp, get), before ? 0 : 1) << get;
        Call(disp, set, {VLong(1)});
        EXPECT_EQ(CallLong(disp, get), before) << get;
    }
}

TEST_F(AutoSettings, AOneShapePropertyChangeIsOneUndoStep)
{
    CFODrawShape* s = AddRect();
    const long h = FOPHandleTable::HandleOf(s);
    const int before = s->GetLineWidth();
    Call(disp, kChangeSingleShapeIntProp, {VLong(h), VLong(9), VLong(1701)});
    EXPECT_EQ(s->GetLineWidth(), 9);
    Call(disp, kUndo);
    EXPECT_EQ(s->GetLineWidth(), before);
    // A dead handle changes nothing and adds no step.
    EXPECT_EQ(InvokeId(disp, kChangeSingleShapeIntProp, {VLong(0x7ffffff0), VLong(9), VLong(1701)}, nullptr),
              E_INVALIDARG);
    EXPECT_EQ(model.PeekUndo(), nullptr);
}

TEST_F(AutoSettings, UserDataAndGaugeValuesGoThroughLiveHandlesOnly)
{
    CFODrawShape* s = AddRect();
    const long h = FOPHandleTable::HandleOf(s);
    Call(disp, kAddUserData, {VLong(h), VLong(-42)});
    EXPECT_EQ(CallLong(disp, kGetUserData, {VLong(h)}), -42);
    EXPECT_EQ(CallLong(disp, kGetUserData, {VLong(0)}), 0);
    Call(disp, kSetGauge, {VLong(h), VDouble(12.5)});
    VARIANT r;
    ASSERT_EQ(InvokeId(disp, kGetGauge, {VLong(h)}, &r), S_OK);
    EXPECT_EQ(V_VT(&r), VT_R8);
    EXPECT_DOUBLE_EQ(V_R8(&r), s->GetCurrentValue());
    ASSERT_EQ(InvokeId(disp, kGetGauge, {VLong(0)}, &r), S_OK);
    EXPECT_EQ(V_R8(&r), 0.0);
}

TEST_F(AutoSettings, RunModeRefusesAPaste)
{
    Call(disp, kSetDesignMode, {VLong(0)});
    EXPECT_EQ(CallLong(disp, kGetDesignMode), 0);
    EXPECT_EQ(CallLong(disp, kCanPaste), 0);
    Call(disp, kSetDesignMode, {VLong(1)});
    EXPECT_EQ(CallLong(disp, kGetDesignMode), 1);
}

} // namespace
