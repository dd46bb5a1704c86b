// The drawing template and its DC preparation: the steps a pass runs, the
// pen, brush, colours and font PrepareDC selects in each state, the shadow
// pass, the shared and slotted GDI objects, fonts, colour decoding, the
// tab-order badge and the renderings into bitmaps and drag images.
#include <gtest/gtest.h>

#include "framework/CImageList.h"
#include "model/CFODataModel.h"
#include "render/CFOBitmap.h"
#include "shapes/core/FOShapeGlobals.h"
#include "shapes/core/tests/DrawShapeTestSupport.h"
#include "shapes/core/tests/DrawTestSupport.h"

#include <memory>
#include <string>
#include <vector>

namespace {

const COLORREF kGreen = RGB(0, 128, 0);
const COLORREF kFill = RGB(10, 20, 30);
const COLORREF kPattern = RGB(200, 100, 50);
const COLORREF kFocusGrey = RGB(0xB4, 0xB4, 0xB4);

typedef std::vector<std::string> Steps;

// The pixel of a bitmap that no DC holds.
COLORREF BitmapPixel(CBitmap& bmp, int x, int y)
{
    CDC dc;
    dc.Attach(::CreateCompatibleDC(nullptr));
    HGDIOBJ old = ::SelectObject(dc.m_hDC, bmp.m_hObject);
    const COLORREF cr = ::GetPixel(dc.m_hDC, x, y);
    ::SelectObject(dc.m_hDC, old);
    dc.DeleteDC();
    return cr;
}

SIZE BitmapSize(CBitmap& bmp)
{
    BITMAP bm = {};
    ::GetObject(bmp.m_hObject, sizeof bm, &bm);
    return SIZE{bm.bmWidth, bm.bmHeight};
}

// A shape whose font height reads 0.
class ZeroHeightShape : public PaintShape
{
public:
    int GetPropIntValue(int& nValue, const int& nPropId) const override
    {
        if (nPropId == 1506) {
            nValue = 0;
            return 1;
        }
        return PaintShape::GetPropIntValue(nValue, nPropId);
    }
};

class CountingModel : public CFODataModel
{
public:
    int nLogged = 0;
    void DoLogShapeInView(CFODrawShape*) override { ++nLogged; }
};

} // namespace

// ---- The template

TEST(DrawTemplate, StepsOfAPassByState)
{
    struct Case
    {
        const char* name;
        void (*setup)(PaintShape&);
        Steps steps;
    };
    const Steps plain = {"PrepareDC", "OnDraw3d", "ClearDC"};
    const Steps shadowed = {"PrepareShadowDC", "OnDrawShadow", "ClearShadowDC", "PrepareDC", "OnDraw3d", "ClearDC"};
    const Case cases[] = {
        {"plain", [](PaintShape&) {}, plain},
        {"flat", [](PaintShape& s) { s.SetFlat(TRUE); }, {"PrepareDC", "OnDrawFlat", "ClearDC"}},
        {"shadow", [](PaintShape& s) { s.SetShadow(TRUE); }, shadowed},
        {"shadow, zero offsets", [](PaintShape& s) {
             s.SetShadow(TRUE);
             s.SetShadowOffsetX(0);
             s.SetShadowOffsetY(0);
         }, shadowed},
        {"invisible with shadow", [](PaintShape& s) {
             s.SetShadow(TRUE);
             s.SetVisible(FALSE);
         }, {}},
        {"text", [](PaintShape& s) { s.SetShowLabelAtFirst(TRUE); }, {"PrepareDC", "OnDraw3d", "Text", "ClearDC"}},
        {"text, label hidden", [](PaintShape& s) {
             s.SetShowLabelAtFirst(TRUE);
             s.SetWithLabelShow(FALSE);
         }, plain},
        {"text not at first", [](PaintShape& s) { s.SetWithLabelShow(TRUE); }, plain},
    };
    for (const Case& c : cases) {
        PaintShape shape;
        c.setup(shape);
        DibCanvas canvas(8, 8);
        shape.OnDraw(canvas.dc());
        EXPECT_EQ(shape.Steps(), c.steps) << c.name;
        EXPECT_EQ(shape.log.empty(), c.steps.empty()) << c.name << ": DoPreDraw runs for every drawn pass";
    }
}

TEST(DrawTemplate, SwitchesGateShadowAndText)
{
    PaintShape shape;
    shape.SetShadow(TRUE);
    shape.SetShowLabelAtFirst(TRUE);
    DibCanvas canvas(8, 8);
    {
        SwitchScope noShadows(gfxData.m_bDrawShadow, FALSE);
        SwitchScope noText(gfxShapeData.m_bDrawText, FALSE);
        shape.OnDraw(canvas.dc());
    }
    EXPECT_EQ(shape.Steps(), (Steps{"PrepareDC", "OnDraw3d", "ClearDC"}));
    shape.log.clear();
    shape.OnDraw(canvas.dc());
    EXPECT_EQ(shape.Steps(), (Steps{"PrepareShadowDC", "OnDrawShadow", "ClearShadowDC", "PrepareDC", "OnDraw3d",
                                    "Text", "ClearDC"}));
}

TEST(DrawTemplate, BlinkingShapeMissesOddSteps)
{
    for (int nState = 0; nState <= 6; nState++) {
        PaintShape shape;
        shape.SetFlash(3, nState);
        DibCanvas canvas(8, 8);
        shape.OnDraw(canvas.dc());
        EXPECT_EQ(shape.log.empty(), nState % 2 == 1) << "state " << nState;
    }
    // Without a running timer the state does not matter.
    PaintShape idle;
    idle.SetFlash(0, 3);
    DibCanvas canvas(8, 8);
    idle.OnDraw(canvas.dc());
    EXPECT_FALSE(idle.log.empty());
}

TEST(DrawTemplate, TextGoesIntoTheSnapOrTheEditBox)
{
    PaintShape shape(CRect(10, 20, 60, 40));
    shape.SetShowLabelAtFirst(TRUE);
    DibCanvas canvas(8, 8);
    shape.OnDraw(canvas.dc());
    ASSERT_EQ(shape.textRects.size(), 1u);
    EXPECT_EQ(shape.textRects[0], CRect(shape.GetSnapRect()));

    shape.m_rcEditBox = FOPRect(1, 2, 3, 4);
    shape.SetEditing(TRUE);
    shape.OnDraw(canvas.dc());
    ASSERT_EQ(shape.textRects.size(), 2u);
    EXPECT_EQ(shape.textRects[1], CRect(1, 2, 3, 4));
}

TEST(DrawTemplate, PendingValueChangeAndFirstDrawAreTakenByTheNextPaint)
{
    CountingModel model;
    PaintShape shape;
    shape.SetModel(&model);
    shape.MarkValueChanged(42);
    shape.FirstDraw() = TRUE;
    model.nLogged = 0;
    DibCanvas canvas(8, 8);
    shape.OnDraw(canvas.dc());
    EXPECT_EQ(shape.log[1], "ValueChange 42");
    EXPECT_FALSE(shape.ValueChanged());
    EXPECT_FALSE(shape.FirstDraw());
    // The update after reading ran without the model's index.
    EXPECT_EQ(model.nLogged, 0);
    EXPECT_EQ(shape.GetModel(), &model);

    shape.log.clear();
    shape.OnDraw(canvas.dc());
    EXPECT_EQ(shape.log[0], "DoPreDraw");
    EXPECT_NE(shape.log[1].rfind("ValueChange", 0), 0u);
    shape.SetModel(nullptr);
}

TEST(DrawTemplate, PixelsOfAPaintedShape)
{
    struct Case
    {
        const char* name;
        void (*setup)(PaintShape&);
        COLORREF border, inside;
    };
    const Case cases[] = {
        {"own look", [](PaintShape&) {}, kGreen, kFill},
        {"selected", [](PaintShape& s) { s.SetSelected(TRUE); }, gfxData.m_crSelectColor, kFill},
        {"in focus", [](PaintShape& s) { s.SetFocus(TRUE); }, kFocusGrey, kFill},
        {"disabled", [](PaintShape& s) { s.SetDisabled(TRUE); }, kFocusGrey, gfxData.m_clrBtnFace & 0xFFFFFF},
        {"unfilled", [](PaintShape& s) { s.SetBrushType(0); }, kGreen, kWhite},
        {"no line", [](PaintShape& s) { s.SetNullPen(TRUE); }, kFill, kFill},
    };
    for (const Case& c : cases) {
        PaintShape shape(CRect(2, 2, 14, 14));
        shape.bPaint = TRUE;
        shape.SetLineColor(kGreen);
        shape.SetBkColor(kFill);
        c.setup(shape);
        DibCanvas canvas(16, 16);
        shape.OnDraw(canvas.dc());
        EXPECT_EQ(canvas.At(2, 8), c.border) << c.name;
        EXPECT_EQ(canvas.At(8, 8), c.inside) << c.name;
        EXPECT_EQ(canvas.At(0, 0), kWhite) << c.name;
    }
}

// ---- PrepareDC and ClearDC

TEST(PrepareDC, OutlinePenByState)
{
    const COLORREF kTrack = gfxData.m_crSelectColor;
    struct Case
    {
        const char* name;
        BOOL selected, focus, disabled, nullPen, printing, bitmapRender, focusVeto;
        int style; // expected pen style
        COLORREF colour;
    };
    const Case cases[] = {
        {"own pen", 0, 0, 0, 0, 0, 0, 0, PS_SOLID, kGreen},
        {"selected: track pen", 1, 0, 0, 0, 0, 0, 0, PS_SOLID, kTrack},
        {"selected without line", 1, 0, 0, 1, 0, 0, 0, PS_NULL, 0},
        {"selected, printed", 1, 0, 0, 0, 1, 0, 0, PS_SOLID, kGreen},
        {"selected, into a bitmap", 1, 0, 0, 0, 0, 1, 0, PS_SOLID, kGreen},
        {"focus pen", 0, 1, 0, 0, 0, 0, 0, PS_SOLID, kFocusGrey},
        {"focus pen vetoed", 0, 1, 0, 0, 0, 0, 1, PS_SOLID, kGreen},
        {"focus, printed", 0, 1, 0, 0, 1, 0, 0, PS_SOLID, kGreen},
        {"focus, into a bitmap", 0, 1, 0, 0, 0, 1, 0, PS_SOLID, kGreen},
        {"focus before null pen", 0, 1, 0, 1, 0, 0, 0, PS_SOLID, kFocusGrey},
        {"null pen", 0, 0, 0, 1, 0, 0, 0, PS_NULL, 0},
        {"disabled", 0, 0, 1, 0, 0, 0, 0, PS_SOLID, kFocusGrey},
        {"disabled without line", 0, 0, 1, 1, 0, 0, 0, PS_NULL, 0},
        {"disabled, focus vetoed", 0, 1, 1, 0, 0, 0, 1, PS_SOLID, kFocusGrey},
    };
    for (const Case& c : cases) {
        PaintShape shape;
        shape.SetLineColor(kGreen);
        shape.SetSelected(c.selected);
        shape.SetFocus(c.focus);
        shape.SetNullPen(c.nullPen);
        if (c.disabled)
            shape.SetDisabled(TRUE);
        SwitchScope bitmap(gfxData.m_bBitmapRender, c.bitmapRender);
        SwitchScope veto(gfxData.m_bNoFocusPen, c.focusVeto);
        DibCanvas canvas(8, 8);
        canvas.dc()->m_bPrinting = c.printing;
        shape.PrepareDC(canvas.dc());
        const DcState s = DcState::Of(canvas.dc());
        shape.ClearDC(canvas.dc());
        EXPECT_EQ(int(s.pen.lopnStyle), c.style) << c.name;
        if (c.style != PS_NULL) {
            EXPECT_EQ(s.pen.lopnColor, c.colour) << c.name;
        }
        EXPECT_EQ(s.nBkMode, TRANSPARENT) << c.name;
    }
}

TEST(PrepareDC, FillStageByBrushType)
{
    struct Case
    {
        int type;
        UINT brushStyle;
        COLORREF brushColour; // of solid brushes
        int bkMode;
    };
    const Case cases[] = {
        {0, BS_NULL, 0, TRANSPARENT},        {1, BS_SOLID, kFill, TRANSPARENT},
        {2, BS_SOLID, kPattern, TRANSPARENT}, {3, BS_PATTERN, 0, TRANSPARENT},
        {41, BS_PATTERN, 0, TRANSPARENT},    {42, BS_NULL, 0, OPAQUE},
        {62, BS_NULL, 0, OPAQUE},            {110, BS_NULL, 0, OPAQUE},
    };
    for (const Case& c : cases) {
        PaintShape shape;
        shape.SetBkColor(kFill);
        shape.SetPatternColor(kPattern);
        shape.SetBrushType(c.type);
        DibCanvas canvas(8, 8);
        shape.PrepareDC(canvas.dc());
        const DcState s = DcState::Of(canvas.dc());
        shape.ClearDC(canvas.dc());
        EXPECT_EQ(s.brush.lbStyle, c.brushStyle) << c.type;
        if (c.brushStyle == BS_SOLID) {
            EXPECT_EQ(s.brush.lbColor, c.brushColour) << c.type;
        }
        EXPECT_EQ(s.nBkMode, c.bkMode) << c.type;
        EXPECT_EQ(s.crBk, kFill) << c.type;
        EXPECT_EQ(s.crText, kPattern) << c.type;
    }
}

TEST(PrepareDC, DisabledShapeTakesTheButtonColours)
{
    PaintShape shape;
    shape.SetBkColor(kFill);
    shape.SetPatternColor(kPattern);
    shape.SetDisabled(TRUE);
    DibCanvas canvas(8, 8);
    shape.PrepareDC(canvas.dc());
    const DcState s = DcState::Of(canvas.dc());
    EXPECT_EQ(shape.CacheBk(), gfxData.m_clrBtnFace);
    EXPECT_EQ(shape.CachePattern(), gfxData.m_clrBtnFace);
    shape.ClearDC(canvas.dc());
    EXPECT_EQ(s.crBk, gfxData.m_clrBtnFace);
    EXPECT_EQ(s.crText, gfxData.m_clrBtnShadow);
    EXPECT_EQ(s.pen.lopnColor, kFocusGrey);
}

TEST(PrepareDC, FontStageOnlyForTextAtFirst)
{
    const COLORREF kText = RGB(1, 2, 3);
    for (BOOL bAtFirst : {FALSE, TRUE}) {
        PaintShape shape;
        shape.SetFontColor(kText);
        shape.SetPatternColor(kPattern);
        shape.SetShowLabelAtFirst(bAtFirst);
        DibCanvas canvas(8, 8);
        const HGDIOBJ hOldFont = ::GetCurrentObject(canvas.dc()->m_hDC, OBJ_FONT);
        shape.PrepareDC(canvas.dc());
        const DcState s = DcState::Of(canvas.dc());
        EXPECT_EQ(shape.DrawFont() != nullptr, bAtFirst != FALSE);
        if (bAtFirst) {
            EXPECT_EQ(s.hFont, shape.DrawFont()->m_hObject);
        }
        EXPECT_EQ(s.crText, bAtFirst ? kText : kPattern);
        shape.ClearDC(canvas.dc());
        EXPECT_EQ(shape.DrawFont(), nullptr);
        EXPECT_EQ(::GetCurrentObject(canvas.dc()->m_hDC, OBJ_FONT), hOldFont);
    }
}

TEST(PrepareDC, ClearDCRestoresTheContextAndTheOpacity)
{
    SpyRenderer spy;
    PaintShape shape;
    shape.SetTransparentValue(128);
    shape.SetBrushType(50);
    DibCanvas canvas(8, 8);
    const DcState before = DcState::Of(canvas.dc());
    shape.PrepareDC(canvas.dc());
    EXPECT_TRUE(shape.CacheValid());
    shape.ClearDC(canvas.dc());
    const DcState after = DcState::Of(canvas.dc());
    EXPECT_EQ(after.hPen, before.hPen);
    EXPECT_EQ(after.hBrush, before.hBrush);
    EXPECT_EQ(after.nBkMode, before.nBkMode);
    EXPECT_EQ(after.crBk, before.crBk);
    EXPECT_FALSE(shape.CacheValid());
    EXPECT_EQ(spy->alphas, (std::vector<int>{128, 255}));

    // The next pass reads the properties again.
    shape.SetBrushType(1);
    shape.PrepareDC(canvas.dc());
    EXPECT_EQ(shape.CacheBrushType(), 1);
    shape.ClearDC(canvas.dc());
}

TEST(PrepareDC, NoPreparationSwitchSelectsNothing)
{
    SpyRenderer spy;
    PaintShape shape;
    shape.SetSelected(TRUE);
    shape.SetTransparentValue(100);
    DibCanvas canvas(8, 8);
    const DcState before = DcState::Of(canvas.dc());
    SwitchScope off(gfxData.m_bNoPrepareDC, TRUE);
    shape.PrepareDC(canvas.dc());
    const DcState s = DcState::Of(canvas.dc());
    shape.ClearDC(canvas.dc());
    EXPECT_EQ(s.hPen, before.hPen);
    EXPECT_EQ(s.hBrush, before.hBrush);
    EXPECT_EQ(s.nBkMode, before.nBkMode);
    // The transparency still reaches the renderer.
    EXPECT_EQ(spy->alphas, (std::vector<int>{100, 255}));
}

TEST(PrepareDC, ShadowPassSelection)
{
    const COLORREF kShadow = RGB(90, 90, 90), kShadowPattern = RGB(5, 6, 7);
    struct Case
    {
        const char* name;
        int dx, dy;
        BOOL show, noPrepare;
        int brushType;
        BOOL selects;
        COLORREF brushColour;
    };
    const Case cases[] = {
        {"offset", 4, 4, TRUE, FALSE, 1, TRUE, kShadow},
        {"one offset", 0, -3, TRUE, FALSE, 1, TRUE, kShadow},
        {"pattern colour", 4, 4, TRUE, FALSE, 2, TRUE, kShadowPattern},
        {"zero offsets", 0, 0, TRUE, FALSE, 1, FALSE, 0},
        {"no shadow page", 4, 4, FALSE, FALSE, 1, FALSE, 0},
        {"no preparation", 4, 4, TRUE, TRUE, 1, FALSE, 0},
    };
    for (const Case& c : cases) {
        PaintShape shape;
        shape.SetShadowColor(kShadow);
        shape.SetShadowPatternColor(kShadowPattern);
        shape.SetShadowOffsetX(c.dx);
        shape.SetShadowOffsetY(c.dy);
        shape.SetShadowBrushType(c.brushType);
        shape.ShowShadowProp(c.show);
        SwitchScope prep(gfxData.m_bNoPrepareDC, c.noPrepare);
        DibCanvas canvas(8, 8);
        const DcState before = DcState::Of(canvas.dc());
        shape.PrepareShadowDC(canvas.dc());
        const DcState s = DcState::Of(canvas.dc());
        shape.ClearShadowDC(canvas.dc());
        EXPECT_EQ(DcState::Of(canvas.dc()).hBrush, before.hBrush) << c.name;
        if (!c.selects) {
            EXPECT_EQ(s.hPen, before.hPen) << c.name;
            EXPECT_EQ(s.hBrush, before.hBrush) << c.name;
            continue;
        }
        EXPECT_EQ(int(s.pen.lopnStyle), PS_NULL) << c.name;
        EXPECT_EQ(s.brush.lbStyle, UINT(BS_SOLID)) << c.name;
        EXPECT_EQ(s.brush.lbColor, c.brushColour) << c.name;
        EXPECT_EQ(s.crBk, kShadow) << c.name;
        EXPECT_EQ(s.crText, kShadowPattern) << c.name;
    }
}

TEST(PrepareDC, ShadowPassKeepsTheCacheForTheMainPass)
{
    PaintShape shape;
    shape.SetShadow(TRUE);
    DibCanvas canvas(8, 8);
    shape.PrepareShadowDC(canvas.dc());
    shape.ClearShadowDC(canvas.dc());
    EXPECT_TRUE(shape.CacheValid());
    shape.PrepareDC(canvas.dc());
    shape.ClearDC(canvas.dc());
    EXPECT_FALSE(shape.CacheValid());
}

TEST(PrepareDC, ShadowPassDropsTheFontOnlyOutsideTheNTFamily)
{
    for (BOOL bWin9x : {FALSE, TRUE}) {
        PaintShape shape;
        shape.SetShowLabelAtFirst(TRUE);
        SwitchScope platform(gfxData.m_bIsWin9x, bWin9x);
        DibCanvas canvas(8, 8);
        shape.PrepareShadowDC(canvas.dc());
        shape.GetFont();
        shape.ClearShadowDC(canvas.dc());
        EXPECT_EQ(shape.DrawFont() == nullptr, bWin9x != FALSE) << bWin9x;
    }
}

// ---- Pens, brushes and fonts

TEST(DrawObjects, PensAreSharedAndKeptUntilReleased)
{
    CFOPenCache::DestroyInstance();
    PaintShape a, b;
    a.SetLineColor(kGreen);
    b.SetLineColor(kGreen);
    CPen* pa = a.GetPen();
    ASSERT_NE(pa, nullptr);
    EXPECT_EQ(b.GetPen(), pa);
    EXPECT_EQ(a.GetPen(), pa);
    EXPECT_EQ(a.PenObject()->GetRefCount(), 3u); // two shapes and the cache

    // A new colour shows after the release that its write makes.
    a.SetLineColor(kBlue);
    LOGPEN lp = {};
    ::GetObject(a.GetPen()->m_hObject, sizeof lp, &lp);
    EXPECT_EQ(lp.lopnColor, kBlue);
    EXPECT_EQ(b.GetPen(), pa);
}

TEST(DrawObjects, PenDescription)
{
    struct Case
    {
        int style, width;
        BOOL nullPen;
        int expectStyle;
    };
    const Case cases[] = {{PS_SOLID, 1, FALSE, PS_SOLID}, {PS_DASH, 1, FALSE, PS_DASH}, {PS_SOLID, 1, TRUE, PS_NULL},
                          {PS_NULL, 1, FALSE, PS_NULL}};
    for (const Case& c : cases) {
        PaintShape shape;
        shape.SetPenStyle(c.style);
        shape.SetLineWidth(c.width);
        shape.SetNullPen(c.nullPen);
        shape.FillCache();
        FOPenInfo info;
        shape.GetPen();
        shape.PenObject()->GetPenInfo(&info);
        EXPECT_EQ(info.m_nPenStyle, c.expectStyle) << c.style << "/" << c.nullPen;
        EXPECT_EQ(info.m_nPenWidth, c.width);
    }
}

TEST(DrawObjects, BrushColourByBrushType)
{
    struct Case
    {
        int type;
        COLORREF fill, shadow;
    };
    // Hatches and the pattern-coloured solid take the pattern colour.
    const Case cases[] = {{0, kFill, RGB(9, 9, 9)},     {1, kFill, RGB(9, 9, 9)},  {2, kPattern, RGB(1, 1, 1)},
                          {3, kPattern, RGB(1, 1, 1)},  {41, kPattern, RGB(1, 1, 1)}, {42, kFill, RGB(9, 9, 9)},
                          {110, kFill, RGB(9, 9, 9)}};
    for (const Case& c : cases) {
        PaintShape shape;
        shape.SetBkColor(kFill);
        shape.SetPatternColor(kPattern);
        shape.SetShadowColor(RGB(9, 9, 9));
        shape.SetShadowPatternColor(RGB(1, 1, 1));
        shape.SetBrushType(c.type);
        shape.SetShadowBrushType(c.type);
        shape.FillCache();
        shape.GetBrush();
        shape.GetShadowBrush();
        FOBrushInfo info, shadow;
        shape.BrushObject()->GetBrushInfo(&info);
        shape.ShadowBrushObject()->GetBrushInfo(&shadow);
        EXPECT_EQ(info.m_nBrushType, c.type);
        EXPECT_EQ(info.m_crBrush, c.fill) << c.type;
        EXPECT_EQ(shadow.m_nBrushType, c.type);
        EXPECT_EQ(shadow.m_crBrush, c.shadow) << c.type;
    }
}

TEST(DrawObjects, ShadowPenTakesThePatternColourUnlessSolid)
{
    for (int nType : {1, 0, 2, 42}) {
        PaintShape shape;
        shape.SetShadowColor(RGB(9, 9, 9));
        shape.SetShadowPatternColor(RGB(1, 1, 1));
        shape.SetShadowBrushType(nType);
        shape.FillCache();
        shape.GetShadowPen();
        FOPenInfo info;
        shape.ShadowPenObject()->GetPenInfo(&info);
        EXPECT_EQ(info.m_nPenStyle, PS_NULL);
        EXPECT_EQ(info.m_nPenWidth, 0);
        EXPECT_EQ(info.m_crPen, nType == 1 ? RGB(9, 9, 9) : RGB(1, 1, 1)) << nType;
        shape.ReleaseShadowPenObject();
        EXPECT_EQ(shape.ShadowPenObject(), nullptr);
    }
}

TEST(DrawObjects, PenOutsideAPassUsesTheCurrentProperties)
{
    // Mended: the getters used to build from whatever an earlier pass
    // left in the drawing cache.
    PaintShape shape;
    DibCanvas canvas(8, 8);
    shape.PrepareDC(canvas.dc());
    shape.ClearDC(canvas.dc());
    shape.ReleaseBrushObject();
    shape.SetBkColor(kFill);
    shape.ReleaseBrushObject();
    LOGBRUSH lb = {};
    ::GetObject(shape.GetBrush()->m_hObject, sizeof lb, &lb);
    EXPECT_EQ(lb.lbColor, kFill);
    EXPECT_FALSE(shape.CacheValid());
}

TEST(DrawObjects, NumberedSlots)
{
    PaintShape shape;
    FOPenInfo red, blue;
    red.m_crPen = kRed;
    blue.m_crPen = kBlue;
    CPen* p = shape.GetPenFromCache(5, red);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(shape.PenSlots(), 6);
    LOGPEN lp = {};
    ::GetObject(p->m_hObject, sizeof lp, &lp);
    EXPECT_EQ(lp.lopnColor, kRed);
    // A filled slot keeps its first object.
    EXPECT_EQ(shape.GetPenFromCache(5, blue), p);
    EXPECT_NE(shape.GetPenFromCache(2, blue), p);
    EXPECT_EQ(shape.PenSlots(), 6);
    EXPECT_EQ(shape.GetPenFromCache(-1, red), nullptr);

    // Another shape asking for the same description shares the pen.
    PaintShape other;
    EXPECT_EQ(other.GetPenFromCache(0, red), p);

    FOBrushInfo brush;
    brush.m_crBrush = kBlue;
    CBrush* b = shape.GetBrushFromCache(3, brush);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(shape.BrushSlots(), 4);
    EXPECT_EQ(shape.GetBrushFromCache(3, FOBrushInfo()), b);

    FOFontInfo font;
    font.m_strFaceName = "Arial";
    font.m_nHeight = 14;
    DibCanvas canvas(4, 4);
    CFont* f = shape.GetFontFromCache(1, font, canvas.dc());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(shape.GetFontFromCache(1, FOFontInfo(), canvas.dc()), f);
}

TEST(DrawObjects, FontRecordFromTheProperties)
{
    PaintShape shape;
    shape.PutPropIntValue(1506, 20);
    shape.SetWeight(700);
    shape.SetItalic(TRUE);
    shape.SetUnderline(TRUE);
    shape.SetStrikeout(TRUE);
    shape.SetFaceName("Arial");
    std::unique_ptr<CFont> font(shape.CreateFontA(nullptr));
    ASSERT_NE(font, nullptr);
    LOGFONT lf = {};
    ::GetObject(font->m_hObject, sizeof lf, &lf);
    EXPECT_EQ(lf.lfHeight, -20);
    EXPECT_EQ(lf.lfWeight, 700);
    EXPECT_EQ(lf.lfItalic, 1);
    EXPECT_EQ(lf.lfUnderline, 1);
    EXPECT_EQ(lf.lfStrikeOut, 1);
    EXPECT_EQ(lf.lfCharSet, DEFAULT_CHARSET);
    EXPECT_STREQ(lf.lfFaceName, "Arial");

    // A height below 1 comes from the point size.
    ZeroHeightShape sized;
    sized.PutPropIntValue(1505, 24);
    std::unique_ptr<CFont> fromPoints(sized.CreateFontA(nullptr));
    ASSERT_NE(fromPoints, nullptr);
    ::GetObject(fromPoints->m_hObject, sizeof lf, &lf);
    EXPECT_EQ(lf.lfHeight, -sized.GetLogFontPoint(24, nullptr, TRUE));
    EXPECT_LT(lf.lfHeight, 0);
}

TEST(DrawObjects, FontFaceLongerThanTheRecordIsCut)
{
    PaintShape shape;
    const CString strLong('F', 60);
    shape.SetFaceName(strLong);
    std::unique_ptr<CFont> font(shape.CreateFontA(nullptr));
    ASSERT_NE(font, nullptr);
    LOGFONT lf = {};
    ::GetObject(font->m_hObject, sizeof lf, &lf);
    EXPECT_EQ(std::string(lf.lfFaceName), std::string(LF_FACESIZE - 1, 'F'));
}

TEST(DrawObjects, EachGetFontMakesANewFont)
{
    PaintShape shape;
    CFont* first = shape.GetFont();
    ASSERT_NE(first, nullptr);
    const HGDIOBJ hFirst = first->m_hObject;
    CFont* second = shape.GetVirFont();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(shape.DrawFont(), second);
    // The first font is gone (its handle may have been given out again).
    EXPECT_TRUE(::GetObjectType(hFirst) == 0 || hFirst == second->m_hObject);
    shape.ReleaseFontObject();
    EXPECT_EQ(shape.DrawFont(), nullptr);
}

TEST(DrawObjects, TextBoxBackground)
{
    PaintShape shape;
    shape.SetBkColor(kFill);
    DibCanvas canvas(4, 4);
    const HBRUSH h = shape.GetTextBoxBackBrush(canvas.dc());
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(HGDIOBJ(h), shape.GetBrush()->m_hObject);
    EXPECT_EQ(::GetBkColor(canvas.dc()->m_hDC), kFill);
}

// ---- Colours

TEST(SystemColours, Decoding)
{
    PaintShape shape;
    struct Case
    {
        COLORREF in, out;
    };
    const Case cases[] = {
        {0xFE000000, ::GetSysColor(0)},  {0xEF000000, ::GetSysColor(COLOR_BTNFACE)},
        {0x41000000, ::GetSysColor(189)}, {0xEE123456, ::GetSysColor(16)},
        {0x40123456, 0x40123456},        {0xFF123456, 0xFF123456},
        {0x00123456, 0x00123456},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shape.XGetColor(c.in), c.out) << std::hex << c.in;
    EXPECT_EQ(shape.XGetColor(3, 5), ::GetSysColor(5));
    EXPECT_EQ(shape.XGetColor(2, 0x123456), 0x02123456u);
    EXPECT_EQ(shape.XGetColor(0, 0x123456), 0x123456u);
    EXPECT_EQ(shape.XGetSysColor(30), ::GetSysColor(30));
    EXPECT_EQ(shape.XGetSysColor(-1), ::GetSysColor(-1));
}

// ---- Tab-order badge

TEST(TabOrderBadge, PlacedAboveLeftAtLeastTheSnapSize)
{
    SpyRenderer spy;
    PaintShape shape;
    shape.SetTabOrder(7);
    DibCanvas canvas(40, 40);
    shape.OnDrawTabOrder(canvas.dc());
    EXPECT_EQ(spy->strTabOrder, "7");
    EXPECT_EQ(spy->crTabOrder, 0x800000u);
    EXPECT_EQ(spy->rcTabOrder.TopLeft(), CPoint(94, 74));
    EXPECT_GE(spy->rcTabOrder.Width(), 10);
    EXPECT_GE(spy->rcTabOrder.Height(), 10);

    shape.SetTabOrder(-1);
    shape.OnDrawTabOrder(canvas.dc());
    EXPECT_EQ(spy->strTabOrder, "4294967295");
}

// ---- Bitmaps

TEST(ShapeBitmaps, ScaledToFit)
{
    PaintShape shape; // 100 by 50 at (100, 80)
    shape.bPaint = TRUE;
    shape.SetBkColor(kRed);
    shape.SetShadow(TRUE);
    shape.SetSelected(TRUE);
    shape.SetLineColor(kBlack);
    CBitmap bmp;
    ASSERT_TRUE(shape.GetBitmap(bmp, 40, 40, kWhite));
    const SIZE sz = BitmapSize(bmp);
    EXPECT_EQ(sz.cx, 42);
    EXPECT_EQ(sz.cy, 22);
    BITMAP bm = {};
    ::GetObject(bmp.m_hObject, sizeof bm, &bm);
    EXPECT_EQ(bm.bmBitsPixel, 24);

    // One painting step, scaled, without shadow, in the shape's own pen.
    ASSERT_EQ(shape.painted.size(), 1u);
    EXPECT_EQ(shape.painted[0].szViewport.cx, 3883);
    EXPECT_EQ(shape.painted[0].szViewport.cy, 3883);
    EXPECT_EQ(shape.painted[0].szWindow.cx, 10000);
    EXPECT_EQ(shape.painted[0].pen.lopnColor, kBlack);
    EXPECT_TRUE(gfxData.m_bDrawShadow);
    EXPECT_FALSE(gfxData.m_bBitmapRender);

    EXPECT_EQ(BitmapPixel(bmp, 0, 0), kWhite);
    EXPECT_EQ(BitmapPixel(bmp, 20, 10), kRed);
    EXPECT_EQ(BitmapPixel(bmp, 41, 21), kWhite);
}

TEST(ShapeBitmaps, NothingToScaleLeavesTheBitmapAlone)
{
    PaintShape shape;
    CBitmap bmp;
    EXPECT_FALSE(shape.GetBitmap(bmp, 0, 40, kWhite));
    EXPECT_FALSE(shape.GetBitmap(bmp, 40, -1, kWhite));
    EXPECT_EQ(bmp.m_hObject, nullptr);
    EXPECT_TRUE(shape.painted.empty());
}

TEST(ShapeBitmaps, AtOwnSize)
{
    for (BOOL bProtected : {FALSE, TRUE}) {
        PaintShape shape; // (100, 80) - (200, 130), line width 1
        shape.bPaint = TRUE;
        shape.SetBkColor(kBlue);
        shape.SetLineColor(kRed);
        shape.SetShadow(TRUE);
        // Mended: a shape that may not move was drawn outside its bitmap.
        shape.SetXPosProtect(bProtected);
        shape.SetYPosProtect(bProtected);
        CFOBitmap bmp;
        ASSERT_TRUE(shape.GetBitmapNew(bmp));
        EXPECT_EQ(bmp.GetWidth(), 102);
        EXPECT_EQ(bmp.GetHeight(), 52);
        // The shadow pass runs here; rows count from the bottom.
        EXPECT_EQ(shape.painted.size(), 2u);
        EXPECT_EQ(bmp.GetPixelColor(51, 26), kBlue) << bProtected;
        EXPECT_EQ(bmp.GetPixelColor(1, 26), kRed) << "the outline one line width in";
        EXPECT_EQ(bmp.GetPixelColor(0, 26), kBlue) << "the background is the fill colour";
        EXPECT_EQ(CRect(shape.GetSnapRect()), CRect(100, 80, 200, 130));
    }
}

TEST(ShapeBitmaps, StateBitmap)
{
    PaintShape shape;
    shape.SetStateString("open$1@closed$2");
    CBitmap bmp;
    EXPECT_FALSE(shape.GetStateBitmap(2, bmp, 20, 20, kWhite));
    EXPECT_FALSE(shape.GetStateBitmap(-1, bmp, 20, 20, kWhite));
    EXPECT_EQ(bmp.m_hObject, nullptr);
    ASSERT_TRUE(shape.GetStateBitmap(1, bmp, 20, 20, kWhite));
    EXPECT_NE(bmp.m_hObject, nullptr);
    EXPECT_EQ(shape.GetStateType(), "closed");

    PaintShape single;
    single.SetStateString("only$1");
    CBitmap none;
    EXPECT_FALSE(single.GetStateBitmap(0, none, 20, 20, kWhite));
    EXPECT_EQ(none.m_hObject, nullptr);
    EXPECT_TRUE(single.painted.empty());
}

TEST(ShapeBitmaps, DragImage)
{
    PaintShape shape;
    shape.bPaint = TRUE;
    std::unique_ptr<CImageList> list(shape.CreateDragImage(CPoint(0, 0)));
    ASSERT_NE(list, nullptr);
    // Mended: the rendering of a 100 by 50 shape is 99 by 52 pixels, and a
    // list of 100-pixel images took no image from it.
    EXPECT_EQ(list->GetImageCount(), 1);
    int cx = 0, cy = 0;
    ::ImageList_GetIconSize(list->m_hImageList, &cx, &cy);
    EXPECT_EQ(cx, 99);
    EXPECT_EQ(cy, 52);
    list->DeleteImageList();
}
