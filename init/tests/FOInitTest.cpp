// FOInit: the GUI type, the renderer class, the shared objects, the toolbox
// icons and the base names and titles of the shape types.
#include <gtest/gtest.h>

#include "init/FOInit.h"
#include "model/CFOPShapeDefaultStyle.h"
#include "render/CFOPVisualProxy.h"
#include "render/FOGlobalData.h"
#include "shapes/core/FOShapeGlobals.h"

namespace {

class TestProxy : public CFOPVisualProxy
{
    DECLARE_DYNCREATE(TestProxy)
};
IMPLEMENT_DYNCREATE(TestProxy, CFOPVisualProxy)

TEST(FOInit, GuiTypeOneKeepsTheTypeChosenBefore)
{
    const FO_GUI_TYPE saved = gfxData.m_nGUIType;
    gfxData.InitGUIType(3);
    FOInit(nullptr, 1);
    EXPECT_EQ(gfxData.m_nGUIType, 3);
    EXPECT_EQ(gfxData.m_clrThemeHot, COLORREF(0xDBCBCB));
    // Type 0 puts its own scheme colours in place.
    FOInit(nullptr, 0);
    EXPECT_EQ(gfxData.m_nGUIType, 0);
    EXPECT_EQ(gfxData.m_clrThemeLight, COLORREF(0xEBEBEB));
    EXPECT_EQ(gfxData.m_clrScheme3, COLORREF(0xFFFFFF));
    EXPECT_EQ(gfxData.m_clrThemeDark, COLORREF(0xB7AFAC));
    gfxData.InitGUIType(saved);
}

TEST(FOInit, RendererClassReplacesTheRendererAndNullKeepsIt)
{
    CFOPVisualProxy* before = VxDraw();
    FOInit(nullptr, 1);
    EXPECT_EQ(VxDraw(), before);
    FOInit(RUNTIME_CLASS(TestProxy), 1);
    EXPECT_TRUE(VxDraw()->IsKindOf(RUNTIME_CLASS(TestProxy)));
    // The tips come from the renderer that was in place when they were made.
    EXPECT_GT(g_aPropDesc.GetSize(), 0);
    CFOPVisualProxy::ChangeVisualProxy(RUNTIME_CLASS(CFOPVisualProxy));
    EXPECT_FALSE(VxDraw()->IsKindOf(RUNTIME_CLASS(TestProxy)));
}

TEST(FOInit, SharedObjectsAndIconsSurviveASecondCall)
{
    FOInit(nullptr, 1);
    ASSERT_TRUE(gfxData.m_bFillBitmapsLoaded);
    ASSERT_NE(gfxData.m_hToolboxIcon1, nullptr);
    ASSERT_NE(gfxData.m_hToolboxIcon2, nullptr);
    ICONINFO info = {};
    ASSERT_TRUE(::GetIconInfo(gfxData.m_hToolboxIcon1, &info));
    ::DeleteObject(info.hbmColor);
    ::DeleteObject(info.hbmMask);
    const HGDIOBJ general = gfxData.m_bmpGeneral.m_hObject;
    FOInit(nullptr, 1);
    EXPECT_EQ(gfxData.m_bmpGeneral.m_hObject, general);
    EXPECT_NE(gfxData.m_hToolboxIcon1, nullptr);
}

TEST(FOInit, FillsTheTypeNamesAndTitles)
{
    FOInit(nullptr, 1);
    const struct
    {
        int type;
        const char* base;
        const char* title;
    } cases[] = {
        {0, "xcustom", ""},
        {1, "StaticRect", ""},
        {2, "Text", "Static"},
        {25, "xcustom", ""},
        {26, "polyline", ""},
        {34, "symbol", ""},
        {41, "dim", "Dimension Line"},
        {89, "group", ""},
        {90, "port", ""},
        {92, "uprighlink", "Up Right Link"},
        {211, "RichEdit", "Static"},
        {231, "extcornerlinnk", "Corner Link"},
        {287, "polybtn", "Button"},
        {367, "ring", ""},
        {368, "xcustom", ""},
        {370, "xcustom", ""},
        {399, "xcustom", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FOPGetBaseName(c.type), CString(c.base)) << c.type;
        EXPECT_EQ(FOPGetBaseTitle(c.type), CString(c.title)) << c.type;
    }
    // Every id below 400 has a base name; 46 of them have a title.
    int titles = 0;
    for (int id = 0; id < 400; ++id) {
        CString text;
        EXPECT_TRUE(gfxDefBaseName.Lookup(UINT(id), text) && !text.IsEmpty()) << id;
        if (gfxDefBaseTitle.Lookup(UINT(id), text)) {
            EXPECT_FALSE(text.IsEmpty()) << id;
            EXPECT_EQ(text.Find('%'), -1) << id;
            ++titles;
        }
    }
    EXPECT_EQ(titles, 46);
    // Ids from 400 up are not filled; asking names one and keeps it.
    CString stored;
    gfxDefBaseName.RemoveKey(500);
    EXPECT_FALSE(gfxDefBaseName.Lookup(400, stored));
    EXPECT_EQ(FOPGetBaseName(500), CString("U500Custom"));
    ASSERT_TRUE(gfxDefBaseName.Lookup(500, stored));
    EXPECT_EQ(stored, CString("U500Custom"));
    EXPECT_FALSE(gfxDefBaseTitle.Lookup(400, stored));
    gfxDefBaseName.RemoveKey(500);
}

TEST(FOInit, ShapeTextsAndIndices)
{
    FOInsertShapeText(777, "Widget", "wid");
    EXPECT_EQ(FOPGetBaseName(777), CString("wid"));
    EXPECT_EQ(FOPGetBaseTitle(777), CString("Widget"));
    FOInsertShapeText(777, "Gadget", "gad");   // replaces both
    EXPECT_EQ(FOPGetBaseName(777), CString("gad"));
    EXPECT_EQ(FOPGetBaseTitle(777), CString("Gadget"));
    gfxDefBaseName.RemoveKey(777);
    gfxDefBaseTitle.RemoveKey(777);

    EXPECT_EQ(FOPGetShapeMaxIndex(778), 0);
    FOPUpdateShapeIndex(778, 3);
    FOPUpdateShapeIndex(778, 2);
    EXPECT_EQ(FOPGetShapeMaxIndex(778), 3);
    FOPUpdateShapeIndex(778, 9);
    EXPECT_EQ(FOPGetShapeMaxIndex(778), 9);
    gfxMaxShapeIndex.RemoveKey(778);

    EXPECT_EQ(FOPGetDefValue(98765).m_nValueType, -1);
}

TEST(FOInit, DefaultStyleSettersLeaveAnUnknownStyleAlone)
{
    CFOPShapeDefaultStyle before = *gfxDefStyleData.GetCurDefStyle();
    FOSetDefaultStyle("no such style");
    FOSetDefaultStyle2(99);
    EXPECT_EQ(*gfxDefStyleData.GetCurDefStyle(), before);
}

TEST(FOInit, DefaultStyleSettersPickListedStylesByNameAndIndex)
{
    FOInit(nullptr, 1);
    CFOPShapeDefaultStyle before = *gfxDefStyleData.GetCurDefStyle();
    FOSetDefaultStyle(" metro ");
    EXPECT_STREQ(LPCSTR(gfxDefStyleData.GetCurDefStyle()->GetItemCaption()), "Metro");
    EXPECT_EQ(gfxDefStyleData.GetCurDefStyle()->GetLineColor(), 0x6F5B4Eu);
    FOSetDefaultStyle2(1);
    EXPECT_STREQ(LPCSTR(gfxDefStyleData.GetCurDefStyle()->GetItemCaption()), "Monochrome");
    *gfxDefStyleData.GetCurDefStyle() = before;
}

} // namespace
