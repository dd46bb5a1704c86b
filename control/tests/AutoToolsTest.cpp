// The tool-mode entries through the method host: the draw type and tool
// state each arms, the toggles, and the flags they read.
#include "ScriptHostSupport.h"

namespace {

enum : DISPID {
    kGetCommandState = 232, kDoZoomWithinRect = 133, kDoDrawSelect = 143, kDoDrawLine = 144, kDoDrawCrossLine = 146,
    kDoDrawPolygon = 152, kDoDrawEllipse = 153, kDoDrawRectangle = 154, kDrawCustomRect = 162, kDoDrawLinkNormal = 163,
    kDoDrawCornerLink = 165, kGetDrawType = 280, kDoDrawCustomShapeID = 281, kDoDrawCustomShapeFile = 282,
    kDoDrawPie = 287, kDoDrawMultiSelect = 299, kIsMultiSelectMode = 302, kDoEllipseSelect = 360,
    kIsEllipseSelectMode = 383, kDoDrawImageNode = 472, kDoDrawEllipse2 = 485, kEnableFreeForm = 492,
    kIsFreeForm = 493, kDoDrawCurveLink = 499
};

class AutoTools : public ScriptHostFixture
{
};

TEST_F(AutoTools, EachToolArmsItsDrawTypeAndState)
{
    struct Case
    {
        DISPID id;
        long drawType;
        long state;
    } cases[] = {
        {kDoDrawLine, 24, 54},      {kDoDrawCrossLine, 39, 54}, {kDoDrawPolygon, 27, 157},
        {kDoDrawEllipse, 23, 18},   {kDoDrawRectangle, 30, 23}, {kDoDrawPie, 48, 73},
        {kDoDrawSelect, 0, 0},      {kDoDrawLinkNormal, -1, 109}, {kDoDrawCornerLink, -1, 109},
        {kDoDrawCurveLink, 243, 109},
    };
    for (const Case& c : cases) {
        Call(disp, c.id);
        if (c.drawType >= 0) {
            EXPECT_EQ(CallLong(disp, kGetDrawType), c.drawType) << c.id;
        }
        EXPECT_EQ(CallLong(disp, kGetCommandState), c.state) << c.id;
    }
}

TEST_F(AutoTools, CustomRectangleAndCustomShapeToolsTakeTheirTypes)
{
    Call(disp, kDrawCustomRect, {VLong(77)});
    EXPECT_EQ(CallLong(disp, kGetDrawType), 77);
    EXPECT_EQ(CallLong(disp, kGetCommandState), 23);
    Call(disp, kDoDrawCustomShapeID, {VLong(5000)});
    EXPECT_EQ(CallLong(disp, kGetDrawType), 34);
    EXPECT_EQ(CallLong(disp, kGetCommandState), 51);
    VARIANT file;
    V_VT(&file) = VT_BSTR;
    V_BSTR(&file) = SysAllocString(L"no such file.sid");
    Call(disp, kDoDrawCustomShapeFile, {file});
    VariantClear(&file);
    EXPECT_EQ(CallLong(disp, kGetDrawType), 34);
    // The second ellipse tool keeps the armed type and takes the ellipse state.
    Call(disp, kDoDrawEllipse2);
    EXPECT_EQ(CallLong(disp, kGetDrawType), 34);
    EXPECT_EQ(CallLong(disp, kGetCommandState), 18);
}

TEST_F(AutoTools, ZoomRectangleAndMultipleSelectionToggle)
{
    Call(disp, kDoZoomWithinRect);
    EXPECT_EQ(CallLong(disp, kGetCommandState), 3);
    Call(disp, kDoZoomWithinRect);
    EXPECT_EQ(CallLong(disp, kGetCommandState), 0);
    const long before = CallLong(disp, kIsMultiSelectMode);
    Call(disp, kDoDrawMultiSelect);
    EXPECT_NE(CallLong(disp, kIsMultiSelectMode), before);
    Call(disp, kDoDrawMultiSelect);
    EXPECT_EQ(CallLong(disp, kIsMultiSelectMode), before);
}

TEST_F(AutoTools, EllipseSelectionCountsOnlyWithoutAnArmedTool)
{
    Call(disp, kDoEllipseSelect);
    EXPECT_EQ(CallLong(disp, kIsEllipseSelectMode), 1);
    Call(disp, kDoDrawLine);
    EXPECT_EQ(CallLong(disp, kIsEllipseSelectMode), 0);
}

TEST_F(AutoTools, FreeFormFlagAndThePictureNodeEntry)
{
    Call(disp, kEnableFreeForm, {VLong(0)});
    EXPECT_EQ(CallLong(disp, kIsFreeForm), 0);
    Call(disp, kEnableFreeForm, {VLong(1)});
    EXPECT_EQ(CallLong(disp, kIsFreeForm), 1);
    // Any picture, or none: nothing changes.
    Call(disp, kDoDrawLine);
    VARIANT none;
    V_VT(&none) = VT_DISPATCH;
    V_DISPATCH(&none) = nullptr;
    Call(disp, kDoDrawImageNode, {none});
    EXPECT_EQ(CallLong(disp, kGetDrawType), 24);
    EXPECT_EQ(CallLong(disp, kGetCommandState), 54);
}

} // namespace
