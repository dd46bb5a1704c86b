// Toolbar buttons: measuring, the face and frame in the cool and classic
// looks, state overlays, separators, mouse tracking, the drop-down
// notification, the dither brush and the file trio.
#include "UiKitSupport.h"

#include "render/CFOPVisualProxy.h"
#include "render/FOGlobalData.h"
#include "uikit/CFOPBtnDrawHelper.h"
#include "uikit/CFOPItemImageManager.h"
#include "uikit/CFOPToolBar.h"
#include "uikit/CFOPToolBarButton.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include "tests/LibraryDefaults.h"

namespace {

const COLORREF kGlyph = RGB(200, 0, 0);

// One image list of 16 x 15 solid red glyphs, shared by the tests.
CImageList* GlyphList()
{
    static CImageList* list = [] {
        auto* l = new CImageList;
        l->Create(16, 15, ILC_COLOR32 | ILC_MASK, 0, 4);
        DibCanvas glyph(16, 15, kGlyph);
        CBitmap bmp;
        bmp.CreateCompatibleBitmap(glyph.DC(), 16, 15);
        CDC dc;
        dc.CreateCompatibleDC(glyph.DC());
        CBitmap* old = dc.SelectObject(&bmp);
        dc.BitBlt(0, 0, 16, 15, glyph.DC(), 0, 0, SRCCOPY);
        dc.SelectObject(old);
        l->Add(&bmp, RGB(192, 192, 192));
        return l;
    }();
    return list;
}

// A windowless bar with one button of command nID that has a glyph.
struct ButtonBench {
    CFOPToolBar bar;
    CFOPToolBarButton* button = nullptr;
    explicit ButtonBench(UINT nID, DWORD exStyle, BOOL withImage = TRUE)
    {
        StartLibrary();
        gfxData.m_bCanvasContextMenu = TRUE;
        bar.m_dwExBarStyle = exStyle;
        if (withImage) {
            FOPMenuImageStore().AddImage(nID, GlyphList(), 0, TRUE, FALSE);
            bar.GetImageManager()->AddImageData(&nID, 1);
        }
        button = bar.CreateButton(nID);
        button->SetPos(0, 0);
        bar.m_buttons.Add(button);
    }
    // Draws the button at (0, 0) of a canvas filled with white.
    void Draw(DibCanvas& canvas)
    {
        CFOPBtnDrawHelper* data = bar.GetDrawData();
        data->DoMethodB3(canvas.DC(), bar.m_nMaxButtonCx, bar.m_nMaxButtonCy, &bar);
        button->MethodTemp14(canvas.DC(), data);
        data->DoMethodB2();
    }
};

TEST(CFOPToolBarButton, ConstructedState)
{
    CFOPToolBarButton b;
    EXPECT_EQ(0u, b.m_nID);
    EXPECT_EQ(-1, b.m_nStartX);
    EXPECT_EQ(-1, b.m_nStartY);
    EXPECT_EQ(32, b.m_nWidth);
    EXPECT_EQ(32, b.m_nHeight);
    EXPECT_EQ(0, b.m_nKind);
    EXPECT_EQ(nullptr, b.m_pToolBar);
    EXPECT_TRUE(b.CanDrag());
}

TEST(CFOPToolBarButton, MeasuresFromTheBarOrAtTwentyEight)
{
    StartLibrary();
    struct Case {
        BOOL inControl;
        UINT style;
        int cx, cy;
    } cases[] = {
        {TRUE, 0, 23, 22},                // image 16 x 15 plus 7
        {FALSE, 0, 28, 28},               // start-up option clear
        {TRUE, TBBS_SEPARATOR, 8, 22},    // (16 + 8) / 3 by the button height
        {FALSE, TBBS_SEPARATOR, 8, 22},
    };
    const BOOL saved = gfxData.m_bCanvasContextMenu;
    for (const Case& c : cases) {
        gfxData.m_bCanvasContextMenu = c.inControl;
        CFOPToolBar bar;
        CFOPToolBarButton b;
        b.m_nStyle = c.style;
        b.DoInit(&bar, nullptr);
        EXPECT_EQ(c.cx, b.m_nWidth) << c.inControl << " " << c.style;
        EXPECT_EQ(c.cy, b.m_nHeight) << c.inControl << " " << c.style;
        EXPECT_EQ(c.cx, bar.m_nMaxButtonCx);
        EXPECT_EQ(c.cy, bar.m_nMaxButtonCy);
    }
    gfxData.m_bCanvasContextMenu = saved;
}

TEST(CFOPToolBarButton, LargestSizeOnlyGrows)
{
    StartLibrary();
    gfxData.m_bCanvasContextMenu = TRUE;
    CFOPToolBar bar;
    bar.m_nMaxButtonCx = 40;
    bar.m_nMaxButtonCy = 10;
    CFOPToolBarButton b;
    b.DoInit(&bar, nullptr);
    EXPECT_EQ(40, bar.m_nMaxButtonCx);
    EXPECT_EQ(22, bar.m_nMaxButtonCy);
}

TEST(CFOPToolBarButton, ClassicLookDrawsTheRaisedFrame)
{
    ButtonBench bench(31001, 0);
    DibCanvas canvas(23, 22, RGB(255, 255, 255));
    bench.Draw(canvas);
    EXPECT_EQ(gfxData.m_clrBtnHilite, canvas.Pixel(0, 0));
    EXPECT_EQ(gfxData.m_clrWindowFrame, canvas.Pixel(22, 21));
    EXPECT_EQ(gfxData.m_clrBtnShadow, canvas.Pixel(21, 20));
    // The glyph sits at ((23 - 16 - 1) / 2, (22 - 15) / 2) = (3, 3).
    EXPECT_EQ(kGlyph, canvas.Pixel(3, 3));
    EXPECT_NE(kGlyph, canvas.Pixel(2, 3));
    EXPECT_EQ(kGlyph, canvas.Pixel(18, 17));
    EXPECT_NE(kGlyph, canvas.Pixel(19, 17));
}

TEST(CFOPToolBarButton, PressedWithoutCoolLookOffsetsTheImage)
{
    ButtonBench bench(31002, 0);
    bench.button->m_nStyle |= TBBS_PRESSED;
    DibCanvas canvas(23, 22, RGB(255, 255, 255));
    bench.Draw(canvas);
    EXPECT_EQ(FOP_CLR_CHECKED_BUTTON, canvas.Pixel(0, 0));
    EXPECT_NE(kGlyph, canvas.Pixel(3, 3));
    EXPECT_EQ(kGlyph, canvas.Pixel(4, 4));
    EXPECT_EQ(kGlyph, canvas.Pixel(19, 18));
}

TEST(CFOPToolBarButton, PressedHotCoolButtonIsOrangeAndNotOffset)
{
    ButtonBench bench(31003, FOPBS_FLATBORDER);
    bench.button->m_nStyle |= TBBS_PRESSED | FOPBS_BTN_HOT;
    DibCanvas canvas(23, 22, RGB(255, 255, 255));
    bench.Draw(canvas);
    EXPECT_EQ(gfxData.m_clrHilite, canvas.Pixel(0, 0));
    EXPECT_EQ(gfxData.m_clrHilite, canvas.Pixel(22, 21));
    EXPECT_EQ(RGB(254, 128, 62), canvas.Pixel(1, 1));
    EXPECT_EQ(kGlyph, canvas.Pixel(3, 3));
    EXPECT_NE(kGlyph, canvas.Pixel(19, 18));
}

TEST(CFOPToolBarButton, HotCoolButtonLooks)
{
    const int saved = gfxData.m_bXPStyle;
    for (int xp : {1, 0}) {
        gfxData.m_bXPStyle = xp;
        ButtonBench bench(31004 + xp, FOPBS_FLATBORDER);
        bench.button->m_nStyle |= FOPBS_BTN_HOT;
        DibCanvas canvas(23, 22, RGB(255, 255, 255));
        bench.Draw(canvas);
        if (xp) {
            EXPECT_EQ(gfxData.m_clrHilite, canvas.Pixel(0, 0));
            EXPECT_EQ(gfxData.m_clrHilite, canvas.Pixel(22, 21));
            EXPECT_EQ(gfxData.m_clrThemeHot, canvas.Pixel(1, 1));
        } else {
            EXPECT_EQ(gfxData.m_clrBtnHilite, canvas.Pixel(0, 0));
            EXPECT_EQ(gfxData.m_clrBtnShadow, canvas.Pixel(22, 21));
            EXPECT_EQ(gfxData.m_clrBtnFace, canvas.Pixel(1, 1));
        }
        EXPECT_EQ(kGlyph, canvas.Pixel(3, 3));
    }
    gfxData.m_bXPStyle = saved;
}

TEST(CFOPToolBarButton, CoolButtonThatIsNotHotHasNoFrame)
{
    ButtonBench bench(31006, FOPBS_FLATBORDER);
    DibCanvas face(23, 22, RGB(255, 255, 255));
    VxDraw()->DoDrawToolBarButtonFace(face.DC(), CRect(0, 0, 23, 22), 0);
    DibCanvas canvas(23, 22, RGB(255, 255, 255));
    bench.Draw(canvas);
    EXPECT_EQ(face.Pixel(0, 0), canvas.Pixel(0, 0));
    EXPECT_EQ(face.Pixel(22, 21), canvas.Pixel(22, 21));
    EXPECT_EQ(kGlyph, canvas.Pixel(3, 3));
}

TEST(CFOPToolBarButton, CheckedFillsAroundTheGlyphAndIndeterminateChangesNothing)
{
    ButtonBench checked(31007, FOPBS_FLATBORDER);
    checked.button->m_nStyle |= TBBS_CHECKED;
    DibCanvas a(23, 22, RGB(255, 255, 255));
    checked.Draw(a);
    EXPECT_EQ(FOP_CLR_CHECKED_BUTTON, a.Pixel(0, 0));
    EXPECT_EQ(FOP_CLR_CHECKED_BUTTON, a.Pixel(2, 2));
    EXPECT_EQ(kGlyph, a.Pixel(4, 4));

    ButtonBench plain(31008, FOPBS_FLATBORDER);
    DibCanvas b(23, 22, RGB(255, 255, 255));
    plain.Draw(b);
    ButtonBench indeterminate(31009, FOPBS_FLATBORDER);
    indeterminate.button->m_nStyle |= TBBS_INDETERMINATE;
    DibCanvas c(23, 22, RGB(255, 255, 255));
    indeterminate.Draw(c);
    for (int y = 0; y < 22; ++y)
        for (int x = 0; x < 23; ++x)
            ASSERT_EQ(b.Pixel(x, y), c.Pixel(x, y)) << x << "," << y;
}

TEST(CFOPToolBarButton, DisabledShowsNoRedGlyph)
{
    mvxtest::LibraryDefaults defaults;
    ButtonBench bench(31010, FOPBS_FLATBORDER);
    bench.button->m_nStyle |= TBBS_DISABLED;
    DibCanvas canvas(23, 22, RGB(255, 255, 255));
    bench.Draw(canvas);
    EXPECT_EQ(0, canvas.Count(CRect(0, 0, 23, 22), kGlyph));
    // The glyph is engraved in grey.
    EXPECT_LT(0, canvas.Count(CRect(2, 2, 21, 20), RGB(154, 154, 154)));
}

TEST(CFOPToolBarButton, MissingImageLeavesFaceWithoutGlyph)
{
    ButtonBench bench(31011, 0, FALSE);
    DibCanvas canvas(23, 22, RGB(255, 255, 255));
    bench.Draw(canvas);
    EXPECT_EQ(0, canvas.Count(CRect(0, 0, 23, 22), kGlyph));
    EXPECT_EQ(gfxData.m_clrBtnHilite, canvas.Pixel(0, 0));
}

TEST(CFOPToolBarButton, DrawsOnlyWhereTheDcIsVisible)
{
    ButtonBench bench(31012, 0);
    bench.button->SetPos(30, 0);
    DibCanvas canvas(23, 22, RGB(255, 255, 255));
    bench.Draw(canvas);
    EXPECT_EQ(23 * 22, canvas.Count(CRect(0, 0, 23, 22), RGB(255, 255, 255)));
}

TEST(CFOPToolBarButton, SeparatorLines)
{
    struct Case {
        DWORD exStyle;
        int vert;
        UINT style;
        bool lines;
    } cases[] = {
        {FOPBS_FLATBORDER, 0, 0, true},
        {FOPBS_FLATBORDER, 0, TBBS_WRAPPED, false},
        {FOPBS_FLATBORDER, CBRS_ALIGN_LEFT, 0, true},
        {0, 0, 0, false},
    };
    const COLORREF grey = RGB(166, 166, 166);
    for (const Case& c : cases) {
        StartLibrary();
        CFOPToolBar bar;
        bar.m_dwExBarStyle = c.exStyle;
        bar.m_nVertDock = c.vert;
        CFOPToolBarButton* sep = bar.CreateSeparator(nullptr);
        sep->m_nStyle |= c.style;
        sep->SetPos(0, 0);
        sep->m_nHeight = 22;
        sep->m_nWidth = c.vert ? 22 : 8;
        DibCanvas canvas(24, 24, RGB(255, 255, 255));
        EXPECT_TRUE(sep->MethodTemp13(canvas.DC()));
        if (!c.lines)
            EXPECT_EQ(0, canvas.Count(CRect(0, 0, 24, 24), grey)) << c.style;
        else if (!c.vert) {
            EXPECT_EQ(18, canvas.Count(CRect(4, 0, 5, 24), grey));
            EXPECT_EQ(grey, canvas.Pixel(4, 2));
            EXPECT_EQ(gfxData.m_clrBtnHilite, canvas.Pixel(5, 3));
        } else {
            EXPECT_EQ(18, canvas.Count(CRect(0, 0, 24, 1), grey));
            EXPECT_EQ(grey, canvas.Pixel(2, 0));
            EXPECT_EQ(gfxData.m_clrBtnHilite, canvas.Pixel(3, 1));
        }
        delete sep;
    }
    CFOPToolBarButton plain;
    DibCanvas canvas(4, 4, RGB(255, 255, 255));
    EXPECT_FALSE(plain.MethodTemp13(canvas.DC()));
}

TEST(CFOPToolBarButton, TrackingCountsTheRightAndBottomEdgesInside)
{
    CFOPToolBarButton b;
    b.m_nID = 77;
    b.SetPos(10, 20);
    b.m_nWidth = 23;
    b.m_nHeight = 22;
    struct Case {
        CPoint point;
        UINT result;
    } cases[] = {{{10, 20}, 77}, {{33, 42}, 77}, {{34, 30}, 0}, {{20, 43}, 0}, {{9, 30}, 0}};
    for (const Case& c : cases) {
        ASSERT_TRUE(b.MethodTemp12(c.point));
        EXPECT_TRUE(b.FindStyle(TBBS_PRESSED));
        b.MethodTemp11(c.point);
        EXPECT_EQ(c.result != 0, b.FindStyle(TBBS_PRESSED)) << c.point.x << "," << c.point.y;
        EXPECT_EQ(c.result, b.MethodTemp9(c.point)) << c.point.x << "," << c.point.y;
        EXPECT_FALSE(b.FindStyle(TBBS_PRESSED));
    }
    b.m_nStyle = TBBS_PRESSED;
    b.MethodTemp10();
    EXPECT_EQ(0u, b.m_nStyle);
    b.m_nStyle = TBBS_DISABLED;
    EXPECT_FALSE(b.MethodTemp12(CPoint(12, 22)));
    EXPECT_FALSE(b.FindStyle(TBBS_PRESSED));
}

TEST(CFOPToolBarButton, CheckBoxToggleReachesEveryTwin)
{
    StartLibrary();
    CFOPToolBar bar;
    const UINT ids[] = {500, 0, 500, 501};
    bar.SetButtons(ids, 4);
    for (int i : {0, 2, 3}) {
        bar.GetBtnObject(i)->m_nStyle |= TBBS_CHECKBOX;
        bar.GetBtnObject(i)->SetPos(30 * i, 0);
    }
    bar.GetBtnObject(2)->m_nStyle |= TBBS_INDETERMINATE;
    CFOPToolBarButton* first = bar.GetBtnObject(0);
    ASSERT_TRUE(first->MethodTemp12(CPoint(5, 5)));
    EXPECT_EQ(500u, first->MethodTemp9(CPoint(5, 5)));
    EXPECT_TRUE(bar.GetBtnObject(0)->FindStyle(TBBS_CHECKED));
    EXPECT_TRUE(bar.GetBtnObject(2)->FindStyle(TBBS_CHECKED));
    EXPECT_FALSE(bar.GetBtnObject(2)->FindStyle(TBBS_INDETERMINATE));
    EXPECT_FALSE(bar.GetBtnObject(3)->FindStyle(TBBS_CHECKED));
    ASSERT_TRUE(first->MethodTemp12(CPoint(5, 5)));
    EXPECT_EQ(500u, first->MethodTemp9(CPoint(5, 5)));
    EXPECT_FALSE(bar.GetBtnObject(0)->FindStyle(TBBS_CHECKED));
    EXPECT_FALSE(bar.GetBtnObject(2)->FindStyle(TBBS_CHECKED));
    // A disabled check box is not toggled.
    first->m_nStyle |= TBBS_DISABLED;
    first->m_nStyle |= TBBS_PRESSED;
    EXPECT_EQ(500u, first->MethodTemp9(CPoint(5, 5)));
    EXPECT_FALSE(first->FindStyle(TBBS_CHECKED));
}

TEST(CFOPToolBarButton, MessageOneSetsAndClearsBits)
{
    CFOPToolBarButton b;
    b.m_nStyle = TBBS_CHECKED | TBBS_CHECKBOX;
    UINT bits[2] = {TBBS_INDETERMINATE, TBBS_CHECKED};
    b.SendMessageToButton(1, bits);
    EXPECT_EQ(UINT(TBBS_INDETERMINATE | TBBS_CHECKBOX), b.m_nStyle);
    b.SendMessageToButton(2, bits);
    b.SendMessageToButton(1, nullptr);
    EXPECT_EQ(UINT(TBBS_INDETERMINATE | TBBS_CHECKBOX), b.m_nStyle);
}

// A window that records the WM_NOTIFY records it receives.
struct NotifySink : CWnd {
    std::vector<NMTOOLBARA> records;
    std::vector<WPARAM> ids;
    BOOL locked = FALSE;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_NOTIFY) {
            records.push_back(*reinterpret_cast<NMTOOLBARA*>(lParam));
            ids.push_back(wParam);
            locked = CFOPToolBar::IsLocked();
            return 42;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

TEST(CFOPToolBarButton, DropDownPressSendsTheNotificationAndDoesNotTrack)
{
    StartLibrary();
    NotifySink sink;
    ASSERT_TRUE(sink.CreateEx(0, AfxRegisterWndClass(0), "sink", WS_POPUP, CRect(0, 0, 200, 50), nullptr, 0));
    CFOPToolBar bar;
    ASSERT_TRUE(bar.CreateEx(&sink, FOPBS_FLATBORDER, WS_CHILD | WS_VISIBLE | CBRS_TOP, 0xE805));
    const UINT ids[] = {600, 0, 601};
    bar.SetButtons(ids, 3);
    CFOPToolBarButton* drop = bar.GetBtnObject(2);
    drop->m_nStyle |= TBBS_DROPDOWN;
    EXPECT_FALSE(drop->MethodTemp12(CPoint(drop->m_nStartX + 1, drop->m_nStartY + 1)));
    EXPECT_FALSE(drop->FindStyle(TBBS_PRESSED));
    EXPECT_FALSE(CFOPToolBar::IsLocked());
    ASSERT_EQ(1u, sink.records.size());
    const NMTOOLBARA& r = sink.records[0];
    EXPECT_TRUE(sink.locked);
    EXPECT_EQ(0xE805u, sink.ids[0]);
    EXPECT_EQ(bar.GetSafeHwnd(), r.hdr.hwndFrom);
    EXPECT_EQ(0xE805u, r.hdr.idFrom);
    EXPECT_EQ(UINT(TBN_DROPDOWN), r.hdr.code);
    EXPECT_EQ(601, r.iItem);
    EXPECT_EQ(2, r.rcButton.left);
    EXPECT_EQ(0, r.rcButton.top);
    EXPECT_EQ(0, r.rcButton.right);
    EXPECT_EQ(0, r.rcButton.bottom);
    EXPECT_EQ(0, r.cchText);
    EXPECT_EQ(nullptr, r.pszText);
    EXPECT_EQ(42, drop->SendNotifyMsg(TBN_DROPDOWN, 7, 9));
    EXPECT_EQ(7, sink.records[1].rcButton.top);
    EXPECT_EQ(9, sink.records[1].rcButton.right);
    bar.DestroyWindow();
    sink.DestroyWindow();
}

TEST(CFOPToolBarButton, ToolHitTestFillsTheRecord)
{
    CFOPToolBarButton b;
    b.m_nID = 321;
    b.SetPos(4, 5);
    b.m_nWidth = 10;
    b.m_nHeight = 12;
    TOOLINFO ti = {};
    ti.uFlags = 0xFF;
    EXPECT_EQ(321, b.OnToolHitTest(CPoint(6, 6), &ti));
    EXPECT_EQ(0u, ti.uFlags);
    EXPECT_EQ(321u, ti.uId);
    EXPECT_EQ("(4, 5, 14, 17)", S(ti.rect));
    EXPECT_EQ(LPSTR_TEXTCALLBACK, ti.lpszText);
    EXPECT_EQ(321, b.OnToolHitTest(CPoint(6, 6), nullptr));
}

TEST(CFOPBtnDrawHelper, DitherBrushAlternatesFaceAndHighlight)
{
    StartLibrary();
    HBRUSH brush = CFOPBtnDrawHelper::DoMethodB1();
    ASSERT_NE(nullptr, brush);
    DibCanvas canvas(8, 8, RGB(0, 0, 0));
    RECT r = {0, 0, 8, 8};
    ::FillRect(canvas.DC()->GetSafeHdc(), &r, brush);
    ::DeleteObject(brush);
    const COLORREF face = gfxData.m_clrBtnFace, light = gfxData.m_clrBtnHilite;
    EXPECT_EQ(32, canvas.Count(CRect(0, 0, 8, 8), face));
    EXPECT_EQ(32, canvas.Count(CRect(0, 0, 8, 8), light));
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 7; ++x)
            EXPECT_NE(canvas.Pixel(x, y), canvas.Pixel(x + 1, y));
    EXPECT_NE(canvas.Pixel(0, 0), canvas.Pixel(0, 1));
}

TEST(CFOPBtnDrawHelper, PreparesBitmapsOfTheGivenSize)
{
    StartLibrary();
    CFOPBtnDrawHelper helper;
    DibCanvas canvas(4, 4, RGB(0, 0, 0));
    EXPECT_TRUE(helper.DoMethodB3(canvas.DC(), 30, 20, nullptr));
    BITMAP info = {};
    ASSERT_TRUE(helper.m_pData->m_bmpImage.GetBitmap(&info));
    EXPECT_EQ(30, info.bmWidth);
    EXPECT_EQ(20, info.bmHeight);
    ASSERT_TRUE(helper.m_pData->m_bmpMask.GetBitmap(&info));
    EXPECT_EQ(1, info.bmBitsPixel);
    helper.DoMethodB2();
    EXPECT_EQ(nullptr, helper.m_pData->m_bmpImage.GetSafeHandle());
    // A size that cannot be made still lets the bar draw.
    EXPECT_TRUE(helper.DoMethodB3(canvas.DC(), 0, 0, nullptr));
    EXPECT_EQ(nullptr, helper.m_pData->m_bmpImage.GetSafeHandle());
    CFOPImage image;
    helper.SetBitmap(&image);
    EXPECT_EQ(&image, helper.GetBitmap());
}

std::string OutPath(const char* name)
{
    char module[MAX_PATH] = {};
    ::GetModuleFileNameA(nullptr, module, MAX_PATH);
    std::string path(module);
    return path.substr(0, path.find_last_of("\\/") + 1) + name;
}

TEST(CFOPToolBarButton, FileTrioStoresAnEmptyFile)
{
    CFOPToolBarButton b;
    const std::string path = OutPath("toolbar_button.bin");
    ::DeleteFileA(path.c_str());
    EXPECT_TRUE(b.SaveDocument(path.c_str()));
    WIN32_FILE_ATTRIBUTE_DATA data = {};
    ASSERT_TRUE(::GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data));
    EXPECT_EQ(0u, data.nFileSizeLow);
    EXPECT_TRUE(b.OpenDocument(path.c_str()));
    ::DeleteFileA(path.c_str());
    EXPECT_FALSE(b.OpenDocument(path.c_str()));
    EXPECT_FALSE(b.SaveDocument(OutPath("no_such_dir\\x.bin").c_str()));
    EXPECT_EQ(nullptr, b.GetFile(path.c_str(), CFile::modeRead, nullptr));
}

TEST(CFOPToolBarButton, TransparentBltKeepsTheDestinationUnderTheKeyColour)
{
    StartLibrary();
    DibCanvas source(4, 2, RGB(255, 0, 255));
    source.DC()->FillSolidRect(0, 0, 2, 2, RGB(0, 0, 200));
    DibCanvas dest(8, 4, RGB(0, 160, 0));
    CFOPToolBarButton b;
    b.TransparentBlt(dest.DC()->GetSafeHdc(), 1, 1, 4, 2, source.DC(), 0, 0, RGB(255, 0, 255));
    EXPECT_EQ(RGB(0, 0, 200), dest.Pixel(1, 1));
    EXPECT_EQ(RGB(0, 0, 200), dest.Pixel(2, 2));
    EXPECT_EQ(RGB(0, 160, 0), dest.Pixel(3, 1));
    EXPECT_EQ(RGB(0, 160, 0), dest.Pixel(4, 2));
    EXPECT_EQ(RGB(0, 160, 0), dest.Pixel(0, 0));
    // Stretched to twice the size.
    DibCanvas big(8, 4, RGB(0, 160, 0));
    b.TransparentBlt(big.DC()->GetSafeHdc(), 0, 0, 4, 2, source.DC(), 0, 0, RGB(255, 0, 255), 8, 4);
    EXPECT_EQ(16, big.Count(CRect(0, 0, 8, 4), RGB(0, 0, 200)));
    EXPECT_EQ(16, big.Count(CRect(0, 0, 8, 4), RGB(0, 160, 0)));
}

} // namespace
