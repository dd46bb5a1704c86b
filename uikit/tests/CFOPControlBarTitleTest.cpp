// The title strip of a docked bar: where its buttons go, how they paint in
// both looks, what a click on them does, and their tooltips.
#include "UiKitSupport.h"

#include "render/FOGlobalData.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

constexpr DWORD kTitle = FOPBS_FLATBORDER | FOPBS_GRIPPER | FOPBS_CLOSEBOX | FOPBS_EXPANDBOX;

// Switches the look for one test and restores it.
class Look
{
public:
    Look(int xp, int gradient) : m_xp(gfxData.m_bXPStyle), m_grad(gfxData.m_bGradientBar)
    {
        gfxData.m_bXPStyle = xp;
        gfxData.m_bGradientBar = gradient;
    }
    ~Look()
    {
        gfxData.m_bXPStyle = m_xp;
        gfxData.m_bGradientBar = m_grad;
    }

private:
    int m_xp, m_grad;
};

class TitleStrip : public KitFrameTest
{
protected:
    // Paints the bar into a white image of its client size.
    void Paint(CFOPControlBar& bar, DibCanvas*& canvas)
    {
        CRect client;
        bar.GetClientRect(&client);
        canvas = new DibCanvas(client.Width(), client.Height(), RGB(255, 255, 255));
        bar.DoPaint(canvas->DC());
    }
    static std::string Tip(CFOPControlBar& bar, CPoint pt, INT_PTR* id = nullptr)
    {
        TOOLINFO ti{};
        ti.cbSize = sizeof ti;
        const INT_PTR hit = bar.OnToolHitTest(pt, &ti);
        if (id)
            *id = hit;
        std::string text = ti.lpszText && ti.lpszText != LPSTR_TEXTCALLBACKA ? ti.lpszText : "";
        if (ti.lpszText && ti.lpszText != LPSTR_TEXTCALLBACKA)
            std::free(ti.lpszText);
        return text;
    }
};

TEST_F(TitleStrip, ButtonsSitAtTheStartOfTheStrip)
{
    struct Case {
        const char* name;
        DWORD align;
        const char* close;
        const char* expand;
    } cases[] = {
        // Docked bars have all four borders: the strip runs from (2, 5)
        // to (19, height - 5).
        {"top edge", CBRS_TOP, "(4, 5, 15, 16)", "(4, 18, 15, 29)"},
        {"bottom edge", CBRS_BOTTOM, "(4, 5, 15, 16)", "(4, 18, 15, 29)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Look look(0, 0);
        CFOPControlBar bar;
        MakeBar(bar, 0xE950, "Pane", kTitle, c.align);
        DibCanvas* canvas = nullptr;
        Paint(bar, canvas);
        EXPECT_EQ(DWORD(CBRS_BORDER_ANY), bar.m_dwStyle & CBRS_BORDER_ANY);
        EXPECT_EQ(c.close, S(bar.GetBarState()->m_rcClose));
        EXPECT_EQ(c.expand, S(bar.GetBarState()->m_rcExpand));
        EXPECT_TRUE(bar.GetBarState()->m_bHorzTitle);
        delete canvas;
        frame->ShowControlBar(&bar, FALSE, FALSE);
    }
}

TEST_F(TitleStrip, VerticalBarHasItsButtonsAtTheRightOfATopStrip)
{
    Look look(0, 0);
    CFOPControlBar bar;
    MakeBar(bar, 0xE951, "Pane", kTitle, CBRS_LEFT);
    ASSERT_EQ(Dock(AFX_IDW_DOCKBAR_LEFT), bar.m_pDockBar);
    DibCanvas* canvas = nullptr;
    Paint(bar, canvas);
    CRect client;
    bar.GetClientRect(&client);
    const int w = client.Width();
    // All four borders: strip from (5, 2) to (w - 5, 19).
    EXPECT_EQ(DWORD(CBRS_BORDER_ANY), bar.m_dwStyle & CBRS_BORDER_ANY);
    EXPECT_EQ(S(CRect(w - 16, 4, w - 5, 15)), S(bar.GetBarState()->m_rcClose));
    EXPECT_EQ(S(CRect(w - 29, 4, w - 18, 15)), S(bar.GetBarState()->m_rcExpand));
    EXPECT_FALSE(bar.GetBarState()->m_bHorzTitle);
    delete canvas;
}

TEST_F(TitleStrip, ButtonsPaintInBothLooks)
{
    CFOPControlBar bar, other;
    MakeBar(bar, 0xE952, "Pane", kTitle);
    CFOPDockBar* dock = Dock(AFX_IDW_DOCKBAR_TOP);
    ASSERT_NE(nullptr, dock);
    {
        // Classic: framed buttons on the white image.
        Look look(0, 0);
        DibCanvas* canvas = nullptr;
        Paint(bar, canvas);
        const CRect close = bar.GetBarState()->m_rcClose;
        EXPECT_LT(canvas->Count(close, RGB(255, 255, 255)), close.Width() * close.Height() / 2);
        EXPECT_GT(canvas->Count(close, gfxData.m_clrBtnFace), 0);
        // Alone in its row: the expand button is drawn inactive.
        EXPECT_FALSE(bar.GetBarState()->m_bExpandEnabled);
        CRect expand = bar.GetBarState()->m_rcExpand;
        expand.left -= 1;
        expand.top -= 1;
        std::string inactive;
        for (int y = expand.top; y < expand.bottom; ++y)
            for (int x = expand.left; x < expand.right; ++x)
                inactive += char(canvas->Pixel(x, y) & 0xFF);
        delete canvas;

        // Sharing the row enables it: the glyph changes.
        MakeBar(other, 0xE953, "Other", kTitle);
        dock->m_arrBars.RemoveAll();
        for (void* e : {static_cast<void*>(nullptr), static_cast<void*>(&bar), static_cast<void*>(&other),
                        static_cast<void*>(nullptr)})
            dock->m_arrBars.Add(e);
        other.m_pDockBar = dock;
        Paint(bar, canvas);
        EXPECT_TRUE(bar.GetBarState()->m_bExpandEnabled);
        std::string active;
        for (int y = expand.top; y < expand.bottom; ++y)
            for (int x = expand.left; x < expand.right; ++x)
                active += char(canvas->Pixel(x, y) & 0xFF);
        EXPECT_NE(inactive, active);
        delete canvas;
    }
    {
        // Themed: black glyphs on the white image, no frame face.
        Look look(1, 0);
        DibCanvas* canvas = nullptr;
        Paint(bar, canvas);
        const CRect close = bar.GetBarState()->m_rcClose;
        EXPECT_GT(canvas->Count(close, RGB(0, 0, 0)), 4);
        EXPECT_GT(canvas->Count(close, RGB(255, 255, 255)), 0);
        delete canvas;
    }
}

TEST_F(TitleStrip, FloatingBarPaintsNoStripAndAnswersNoButtonTips)
{
    Look look(0, 0);
    CFOPControlBar bar;
    MakeBar(bar, 0xE954, "Pane", kTitle);
    DibCanvas* canvas = nullptr;
    Paint(bar, canvas);
    delete canvas;
    const CPoint onClose = CRect(bar.GetBarState()->m_rcClose).CenterPoint();
    EXPECT_EQ("Hide float window", Tip(bar, onClose));

    bar.m_dwStyle |= CBRS_FLOATING;
    bar.GetBarState()->m_rcClose = CRect(0, 0, 0, 0);
    Paint(bar, canvas);
    EXPECT_EQ("(0, 0, 0, 0)", S(bar.GetBarState()->m_rcClose));
    CRect client;
    bar.GetClientRect(&client);
    EXPECT_EQ(client.Width() * client.Height(), canvas->Count(client, RGB(255, 255, 255)));
    delete canvas;
    INT_PTR id = 0;
    EXPECT_EQ("", Tip(bar, onClose, &id));
    EXPECT_EQ(-1, id);
    bar.m_dwStyle &= ~CBRS_FLOATING;
}

TEST_F(TitleStrip, ClickOnCloseHidesTheBarOnlyWhenReleasedOnIt)
{
    Look look(1, 1);
    CFOPControlBar bar;
    MakeBar(bar, 0xE955, "Pane", kTitle);
    DibCanvas* canvas = nullptr;
    Paint(bar, canvas);
    delete canvas;
    const CRect close = bar.GetBarState()->m_rcClose;
    ASSERT_FALSE(close.IsRectEmpty());
    const CPoint on = close.CenterPoint();

    PostMouse(&bar, WM_LBUTTONDOWN, on);
    EXPECT_TRUE(bar.GetBarState()->m_bClosePressed);
    EXPECT_EQ(bar.m_hWnd, ::GetCapture());
    PostMouse(&bar, WM_LBUTTONUP, CPoint(close.right + 40, on.y));
    EXPECT_FALSE(bar.GetBarState()->m_bClosePressed);
    EXPECT_EQ(nullptr, ::GetCapture());
    EXPECT_TRUE(bar.IsWindowVisible()) << "released outside: the bar stays";

    PostMouse(&bar, WM_LBUTTONDOWN, on);
    PostMouse(&bar, WM_LBUTTONUP, on);
    EXPECT_FALSE(bar.GetBarState()->m_bClosePressed);
    EXPECT_FALSE(bar.IsWindowVisible());
    EXPECT_EQ(Dock(AFX_IDW_DOCKBAR_TOP), bar.m_pDockBar) << "hidden, still docked";
}

TEST_F(TitleStrip, ExpandMaximisesInTheRowAndCombinesAgain)
{
    Look look(0, 0);
    CFOPControlBar a, b;
    MakeBar(a, 0xE956, "A", kTitle);
    MakeBar(b, 0xE957, "B", kTitle);
    CFOPDockBar* dock = Dock(AFX_IDW_DOCKBAR_TOP);
    ASSERT_NE(nullptr, dock);
    dock->m_arrBars.RemoveAll();
    for (void* e : {static_cast<void*>(nullptr), static_cast<void*>(&a), static_cast<void*>(&b),
                    static_cast<void*>(nullptr)})
        dock->m_arrBars.Add(e);
    a.m_dRowRatio = b.m_dRowRatio = 0.5;

    DibCanvas* canvas = nullptr;
    Paint(a, canvas);
    delete canvas;
    const CPoint on = CRect(a.GetBarState()->m_rcExpand).CenterPoint();
    EXPECT_TRUE(a.GetBarState()->m_bCanMaximize);
    EXPECT_EQ("Expand float window", Tip(a, on));

    PostMouse(&a, WM_LBUTTONDOWN, on);
    EXPECT_TRUE(a.GetBarState()->m_bExpandPressed);
    PostMouse(&a, WM_LBUTTONUP, on);
    EXPECT_FALSE(a.GetBarState()->m_bExpandPressed);
    EXPECT_TRUE(dock->DoMethod25(&a));
    EXPECT_NEAR(dock->m_dMinRatio, b.m_dRowRatio, 1e-9);

    Paint(a, canvas);
    delete canvas;
    EXPECT_FALSE(a.GetBarState()->m_bCanMaximize);
    INT_PTR id = 0;
    EXPECT_EQ("Combine window", Tip(a, on, &id));
    EXPECT_EQ(512, id);

    PostMouse(&a, WM_LBUTTONDOWN, on);
    PostMouse(&a, WM_LBUTTONUP, on);
    EXPECT_NEAR(0.5, a.m_dRowRatio, 1e-9);
    EXPECT_NEAR(0.5, b.m_dRowRatio, 1e-9);
}

TEST_F(TitleStrip, DoubleClickOnAButtonDoesNotToggleDocking)
{
    Look look(0, 0);
    CFOPControlBar bar;
    MakeBar(bar, 0xE958, "Pane", kTitle);
    DibCanvas* canvas = nullptr;
    Paint(bar, canvas);
    delete canvas;
    CFOPDockBar* dock = Dock(AFX_IDW_DOCKBAR_TOP);
    for (const CRect& r : {CRect(bar.GetBarState()->m_rcClose), CRect(bar.GetBarState()->m_rcExpand)}) {
        PostMouse(&bar, WM_LBUTTONDBLCLK, r.CenterPoint());
        EXPECT_EQ(dock, bar.m_pDockBar);
        EXPECT_FALSE(bar.IsFloating());
    }
}

TEST_F(TitleStrip, TipsNeedTheTooltipStyle)
{
    Look look(0, 0);
    CFOPControlBar bar;
    MakeBar(bar, 0xE959, "Pane", kTitle);
    DibCanvas* canvas = nullptr;
    Paint(bar, canvas);
    delete canvas;
    const CPoint onClose = CRect(bar.GetBarState()->m_rcClose).CenterPoint();
    INT_PTR id = 0;
    EXPECT_EQ("Hide float window", Tip(bar, onClose, &id));
    EXPECT_EQ(256, id);
    EXPECT_EQ("", Tip(bar, CPoint(100, 10), &id));
    EXPECT_EQ(-1, id);
    bar.m_dwStyle &= ~CBRS_TOOLTIPS;
    EXPECT_EQ("", Tip(bar, onClose, &id));
    EXPECT_EQ(-1, id);
}

} // namespace
