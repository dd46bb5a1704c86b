// Pixels of the page background drawn into DIB sections: paper frame and
// shadow, fill, printable-area outline, margins and page breaks, the grid
// styles and limits, the form look, the passes and the background shapes.
#include "shapes/composite/tests/CompositeTestSupport.h"

#include "model/CFODataModel.h"
#include "model/CFOFormProperties.h"
#include "render/FOGlobalData.h"
#include "render/tests/DibCanvas.h"
#include "shapes/back/CFOBackShape.h"

namespace {

const COLORREF kCanvas = RGB(1, 2, 3);
const COLORREF kFill = RGB(200, 220, 240);
const COLORREF kOutline = 0xB8B0A9;
const COLORREF kBreak = 0xC47246;
const COLORREF kShadow = 0xF9F9F9;
const COLORREF kGrid = 0x656565;
const COLORREF kNavy = 0x800000;

// A model with 20-unit physical margins and a 10-unit grid (screen pixels
// are logical units here).
class BackModel : public CFODataModel
{
public:
    BackModel()
    {
        m_rcCurPhyMargin = CRect(20, 20, 20, 20);
        SetUIUnit(FUNIT_PIXEL);
        SetGridX(10);
        SetGridY(10);
    }
};

// Page (50, 50, 250, 200) on one printed page with 20-unit physical
// margins, so the paper surround reaches (30, 30, 270, 220).
struct Page
{
    BackModel model;
    CFOBackShape* back;
    CFOFormProperties* form;
    DibCanvas canvas{400, 300, kCanvas};
    CRect clip{0, 0, 400, 300};

    Page()
    {
        model.SetPagePositionNew(CRect(50, 50, 250, 200));
        model.m_rcVisibleBound = FOPRect(0, 0, 400, 300);
        back = model.GetBackDrawComp();
        form = model.GetDefaultProperty();
        form->SetBkColor(kFill);
        form->ShowMargin(FALSE);
    }
    void Draw() { model.OnDrawBack(canvas.dc(), clip); }
    COLORREF At(int x, int y) const { return canvas.At(x, y); }
    int Count(COLORREF c, const CRect& rc) const { return canvas.Count(c, rc); }
};

// Paints its snap rectangle red.
class RedBox : public CFODrawShape
{
public:
    explicit RedBox(const CRect& rc)
    {
        CFODrawShape::Create(RectPoly(rc));
        UpdateComp();
    }
    void OnDraw(CDC* pDC) override
    {
        CRect rc(GetSnapRect());
        ::SetBkColor(pDC->m_hDC, RGB(255, 0, 0));
        ::ExtTextOutA(pDC->m_hDC, 0, 0, ETO_OPAQUE, &rc, nullptr, 0, nullptr);
    }
};

class BackProbe : public CFOBackShape
{
public:
    using CFOBackShape::CFOBackShape;
    using CFOBackShape::FindTotalGrid;
};

// Restores a library switch at the end of a test.
class Keep
{
public:
    explicit Keep(BOOL& r) : m_r(r), m_v(r) {}
    ~Keep() { m_r = m_v; }
    Keep(const Keep&) = delete;
    Keep& operator=(const Keep&) = delete;

private:
    BOOL& m_r;
    BOOL m_v;
};

} // namespace

TEST(BackDraw, PaperShadowSurroundOutlineAndFill)
{
    Page p;
    p.form->ShowGrid(FALSE);
    p.Draw();
    // The shadow strips are clipped to the surround, whose bands cover them.
    EXPECT_EQ(p.At(274, 100), kCanvas) << "nothing beyond the surround";
    EXPECT_EQ(p.At(100, 224), kCanvas);
    EXPECT_EQ(p.At(40, 100), RGB(255, 255, 255)) << "left surround band";
    EXPECT_EQ(p.At(100, 40), RGB(255, 255, 255)) << "top surround band";
    EXPECT_EQ(p.At(30, 100), kOutline) << "paper outline on the surround's left side";
    EXPECT_EQ(p.At(100, 50), kOutline) << "printable-area outline on the page's top side";
    EXPECT_EQ(p.At(150, 120), kFill);
    EXPECT_EQ(p.At(10, 10), kCanvas) << "nothing outside the surround";
    EXPECT_EQ(p.At(290, 100), kCanvas);
}

TEST(BackDraw, SwitchesChangeThePaper)
{
    struct Case
    {
        const char* what;
        BOOL bForm, bBorder, bCad, bPlain;
        COLORREF bandLeft, outline;
    };
    const Case cases[] = {
        {"paper", FALSE, TRUE, FALSE, FALSE, RGB(255, 255, 255), kOutline},
        {"form mode: no frame", TRUE, TRUE, FALSE, FALSE, kCanvas, kCanvas},
        {"border hidden", FALSE, FALSE, FALSE, FALSE, kCanvas, kCanvas},
        {"CAD drawing: the surround hugs the page", FALSE, TRUE, TRUE, FALSE, kCanvas, kCanvas},
        {"plain drawing", FALSE, TRUE, FALSE, TRUE, RGB(255, 255, 255), kOutline},
    };
    for (const Case& c : cases) {
        Keep k1(gfxData.m_bCADDrawing), k2(gfxData.m_bPlainDrawing);
        gfxData.m_bCADDrawing = c.bCad;
        gfxData.m_bPlainDrawing = c.bPlain;
        Page p;
        p.form->ShowGrid(FALSE);
        // Leaving form mode would measure the (absent) printer's margins.
        if (c.bForm)
            p.model.SetFormMode(TRUE);
        p.model.SetBorderShow(c.bBorder);
        p.Draw();
        EXPECT_EQ(p.At(40, 100), c.bandLeft) << c.what;
        EXPECT_EQ(p.At(30, 100), c.outline) << c.what;
        if (!c.bForm) {
            EXPECT_EQ(p.At(150, 120), kFill) << c.what;
        }
    }
    {
        Keep k(gfxData.m_bCADDrawing);
        gfxData.m_bCADDrawing = TRUE;
        Page p;
        p.form->ShowGrid(FALSE);
        p.Draw();
        EXPECT_EQ(p.At(251, 100), kCanvas) << "nothing outside the page";
        EXPECT_EQ(p.At(249, 100), kFill) << "the fill covers the strips inside the page";
        EXPECT_NE(p.At(249, 100), kOutline) << "no paper outline";
    }
}

TEST(BackDraw, SurroundIs35WithMoreThanOnePrintedPage)
{
    Page p;
    p.form->ShowGrid(FALSE);
    // The 200-unit page spans two printed pages across.
    p.model.SetPrintPosition(CRect(0, 0, 100, 150));
    p.Draw();
    EXPECT_EQ(p.At(15, 100), kOutline) << "outline at 50 - 35";
    EXPECT_EQ(p.At(25, 100), RGB(255, 255, 255));
}

TEST(BackDraw, FillOnlyInsideClipAndVisibleArea)
{
    Page p;
    p.form->ShowGrid(FALSE);
    p.model.m_rcVisibleBound = FOPRect(0, 0, 120, 300);
    p.clip = CRect(0, 0, 400, 150);
    p.Draw();
    EXPECT_EQ(p.At(100, 120), kFill);
    EXPECT_EQ(p.At(200, 120), kCanvas) << "right of the visible area";
    EXPECT_EQ(p.At(100, 170), kCanvas) << "below the clip";
}

TEST(BackDraw, GradientFillCoversThePage)
{
    Page p;
    p.form->ShowGrid(FALSE);
    p.form->SetBrushType(42);
    p.form->SetBkColor(RGB(255, 0, 0));
    p.form->SetPatternColor(RGB(0, 0, 255));
    p.Draw();
    const COLORREF left = p.At(52, 120), right = p.At(247, 120);
    const COLORREF top = p.At(150, 52), bottom = p.At(150, 197);
    EXPECT_TRUE(left != right || top != bottom) << "a gradient, not a plain fill";
    EXPECT_EQ(p.At(40, 120), RGB(255, 255, 255)) << "clipped to the page";
}

TEST(BackDraw, MarginsAndPageBreaks)
{
    struct Case
    {
        const char* what;
        BOOL bMargin, bForm, bLock;
        int printW;
        BOOL bBreak, bMarginRect;
    };
    const Case cases[] = {
        {"breaks every 60", TRUE, FALSE, FALSE, 60, TRUE, FALSE},
        {"no margin switch: no breaks either", FALSE, FALSE, FALSE, 60, FALSE, FALSE},
        {"locked to one page", TRUE, FALSE, TRUE, 200, FALSE, FALSE},
        {"form mode draws the margin rectangle", TRUE, TRUE, FALSE, 60, FALSE, TRUE},
    };
    for (const Case& c : cases) {
        Page p;
        p.form->ShowGrid(FALSE);
        // Form mode switches the margin off: shown or not afterwards.
        p.model.SetFormMode(c.bForm);
        p.form->ShowMargin(c.bMargin);
        p.model.SetLockWithPages(c.bLock);
        p.model.SetPrintPosition(CRect(0, 0, c.printW, c.printW));
        p.Draw();
        // Lines at 50 + 60 = 110 and 170 across and down, never on 50.
        const int nBreak = p.Count(kBreak, CRect(110, 72, 111, 100));
        EXPECT_EQ(nBreak > 0, bool(c.bBreak)) << c.what;
        EXPECT_EQ(p.Count(kBreak, CRect(50, 60, 51, 100)), 0) << c.what;
        if (c.bBreak) {
            EXPECT_GT(p.Count(kBreak, CRect(60, 170, 100, 171)), 0) << c.what;
        }
        // 14 points are 18 units: the margin rectangle's left side at 68.
        EXPECT_EQ(p.Count(kBreak, CRect(68, 112, 69, 168)) > 0, bool(c.bMarginRect)) << c.what;
    }
}

TEST(BackDraw, GridStylesAndOrigin)
{
    struct Case
    {
        int style;
        CPoint on[3];
        CPoint off[3];
    };
    // Spacing 10 from the page origin (50, 50).
    const Case cases[] = {
        {0, {{60, 60}, {59, 60}, {60, 59}}, {{61, 61}, {61, 60}, {55, 55}}},
        {1, {{60, 60}, {70, 90}, {240, 190}}, {{61, 60}, {65, 65}, {60, 61}}},
        {3, {{70, 70}, {90, 70}, {70, 90}}, {{75, 75}, {85, 85}, {95, 95}}},
    };
    for (const Case& c : cases) {
        Page p;
        p.form->SetGridLineType(c.style);
        p.Draw();
        for (CPoint pt : c.on)
            EXPECT_EQ(p.At(pt.x, pt.y), kGrid) << "style " << c.style << " at " << pt.x << "," << pt.y;
        for (CPoint pt : c.off)
            EXPECT_EQ(p.At(pt.x, pt.y), kFill) << "style " << c.style << " at " << pt.x << "," << pt.y;
    }
    {
        // Style 3: no dots on the rows and columns of the major lines (80 is
        // the 8th position), which are drawn lighter.
        Page p;
        p.form->SetGridLineType(3);
        p.Draw();
        const COLORREF major = p.At(80, 75);
        EXPECT_NE(major, kFill);
        EXPECT_NE(major, kGrid);
        EXPECT_EQ(p.At(80, 70), major) << "the major column has no dot";
    }
    {
        // Style 2: solid major lines at multiples of 8 steps, dotted minor
        // lines at even steps, nothing at odd ones.
        Page p;
        p.form->SetGridLineType(2);
        p.Draw();
        // Between the rows 80 and 100 no horizontal line crosses.
        EXPECT_NE(p.At(160, 85), kFill) << "x = 160: major";
        EXPECT_EQ(p.Count(p.At(160, 85), CRect(160, 81, 161, 100)), 19) << "solid";
        EXPECT_EQ(p.Count(kFill, CRect(90, 81, 91, 100)), 19) << "x = 90: odd step, no line";
        const int nMinor = 19 - p.Count(kFill, CRect(100, 81, 101, 100));
        EXPECT_GT(nMinor, 3) << "x = 100: dotted";
        EXPECT_LT(nMinor, 17);
    }
    {
        // An origin off the clip still aligns the first point.
        Page p;
        p.form->SetGridLineType(1);
        p.clip = CRect(63, 63, 100, 100);
        p.Draw();
        EXPECT_EQ(p.At(70, 70), kGrid);
        EXPECT_EQ(p.At(63, 63), kFill);
    }
}

TEST(BackDraw, GridLimitsInDeviceUnits)
{
    struct Case
    {
        double spacing;
        BOOL bShown;
    };
    const Case cases[] = {{5, FALSE}, {6, TRUE}, {520, TRUE}, {521, FALSE}};
    for (const Case& c : cases) {
        Page p;
        p.model.SetPagePositionNew(CRect(0, 0, 390, 290));
        p.model.SetGridX(c.spacing);
        p.model.SetGridY(c.spacing);
        p.Draw();
        const int s = int(c.spacing);
        if (s < 290) {
            EXPECT_EQ(p.At(s, s) == kGrid, bool(c.bShown)) << c.spacing;
        }
        EXPECT_EQ(p.At(0, 0) == kGrid, bool(c.bShown)) << c.spacing;
    }
    {
        Keep k(gfxData.m_bPlainDrawing);
        gfxData.m_bPlainDrawing = TRUE;
        Page p;
        p.Draw();
        EXPECT_EQ(p.At(60, 60), kFill) << "plain drawing shows no grid";
    }
    {
        Page p;
        p.form->SetDesignMode(FALSE);
        p.Draw();
        EXPECT_EQ(p.At(60, 60), kFill) << "run mode shows no grid";
    }
}

TEST(BackDraw, FindTotalGridRoundsUpTo21)
{
    const struct
    {
        double step;
        int want;
    } cases[] = {{7, 21}, {8, 24}, {0, 21}, {1, 21}, {21, 21}, {30, 30}};
    for (const auto& c : cases) {
        CFODataModel model;
        model.SetGridY(c.step);
        BackProbe probe(&model);
        EXPECT_EQ(probe.FindTotalGrid(), c.want) << c.step;
    }
}

TEST(BackDraw, FormFrameTitleBarAndButtons)
{
    struct Case
    {
        const char* what;
        BOOL bClose, bMax, bMin, bHelp;
        int nButtons;
    };
    const Case cases[] = {
        {"all", TRUE, TRUE, TRUE, FALSE, 3},         {"close and max", TRUE, TRUE, FALSE, FALSE, 3},
        {"close and help", TRUE, FALSE, FALSE, TRUE, 2}, {"close alone", TRUE, FALSE, FALSE, FALSE, 1},
        {"max alone", FALSE, TRUE, FALSE, FALSE, 3},  {"help alone", FALSE, FALSE, FALSE, TRUE, 0},
    };
    for (BOOL b3d : {FALSE, TRUE})
        for (const Case& c : cases) {
            Page p;
            p.form->ShowGrid(FALSE);
            p.model.SetFormMode(TRUE);
            p.form->ShowTitleBar(TRUE);
            p.form->Set3DBorder(b3d);
            p.form->SetCloseButton(c.bClose);
            p.form->SetMaxButton(c.bMax);
            p.form->SetMinButton(c.bMin);
            p.form->SetHelpButton(c.bHelp);
            p.Draw();
            const int in = b3d ? 2 : 0;
            // Title bar (P.left + 1, P.top + 1, P.right - 1, P.top + 19).
            const CRect t(51 + in, 51 + in, 249 - in, 69 + in);
            EXPECT_EQ(p.At(t.left + 60, t.top + 3), gfxData.m_clrInactiveCaption) << c.what;
            EXPECT_NE(p.At(t.left - 1 + (b3d ? 0 : 0), t.top + 3), gfxData.m_clrInactiveCaption) << c.what;
            int nDrawn = 0;
            for (int i = 0; i < 3; i++) {
                const int right = t.right - 2 - (i == 0 ? 0 : (i == 1 ? 18 : 34));
                const CRect box(right - 16, t.top + 2, right, t.top + 16);
                const int nOther = box.Width() * box.Height() - p.Count(gfxData.m_clrInactiveCaption, box);
                nDrawn += nOther > 20;
            }
            EXPECT_EQ(nDrawn, c.nButtons) << c.what << (b3d ? " 3-D" : "");
            EXPECT_EQ(p.At(50, 120), b3d ? gfxData.m_clrBtnFace : RGB(0, 0, 0)) << c.what;
        }
}

TEST(BackDraw, ResizeFrameOfSelectedFreeForm)
{
    Page p;
    p.form->ShowGrid(FALSE);
    p.model.SetFormMode(TRUE);
    p.model.SetFormFreeSize(TRUE);
    p.model.SelectForm(TRUE);
    p.Draw();
    // Band from 44 to 256 across and 44 to 206 down.
    EXPECT_EQ(p.At(253, 125), kNavy) << "right handle";
    EXPECT_EQ(p.At(150, 203), kNavy) << "bottom handle";
    EXPECT_EQ(p.At(253, 203), kNavy) << "corner handle";
    EXPECT_EQ(p.At(47, 45), RGB(255, 255, 255)) << "band between handles";
    EXPECT_EQ(p.At(50, 46), kNavy) << "hatch dot";
    Page q;
    q.model.SetFormMode(TRUE);
    q.model.SetFormFreeSize(TRUE);
    q.Draw();
    EXPECT_EQ(q.At(253, 125), kCanvas) << "an unselected form has none";
}

TEST(BackDraw, PassesAndBackgroundShapes)
{
    Page p;
    p.form->ShowGrid(FALSE);
    CFODrawShape* box = new RedBox(CRect(120, 100, 160, 140));
    p.back->AddShape(box);
    p.Draw();
    EXPECT_EQ(box->GetModel(), &p.model) << "drawing attaches the model";
    const int nDrawn = 1600 - p.Count(kFill, CRect(120, 100, 160, 140));
    EXPECT_GT(nDrawn, 0);

    Page s;
    s.form->ShowGrid(FALSE);
    s.back->AddShape(new RedBox(CRect(120, 100, 160, 140)));
    s.back->OnDrawSimple(s.canvas.dc(), s.clip);
    EXPECT_EQ(s.At(140, 120), kCanvas) << "no fill and no shapes";
    EXPECT_EQ(s.At(40, 100), RGB(255, 255, 255)) << "but the paper frame";
    EXPECT_EQ(s.At(100, 50), RGB(255, 255, 255)) << "and no printable-area outline over the band";

    Page o;
    gfxData.m_bSmoothDraw = TRUE;
    o.back->OnDrawOut(o.canvas.dc(), o.clip);
    EXPECT_FALSE(gfxData.m_bSmoothDraw) << "the overlay leaves smooth drawing off";
    EXPECT_EQ(o.At(60, 60), kGrid);
    EXPECT_EQ(o.At(100, 50), kOutline);
    EXPECT_EQ(o.At(150, 121), kCanvas);
}

TEST(BackDraw, PrintingSkipsFrameAndProtectedShapes)
{
    Page p;
    p.form->ShowGrid(FALSE);
    CFODrawShape* kept = new RedBox(CRect(60, 60, 100, 100));
    CFODrawShape* guarded = new RedBox(CRect(150, 60, 190, 100));
    guarded->SetPrintProtect(TRUE);
    p.back->AddShape(kept);
    p.back->AddShape(guarded);
    p.canvas.dc()->m_bPrinting = TRUE;
    p.Draw();
    p.canvas.dc()->m_bPrinting = FALSE;
    EXPECT_EQ(p.At(40, 100), kCanvas) << "no paper frame on paper";
    EXPECT_LT(p.Count(kFill, CRect(60, 60, 100, 100)), 1600);
    EXPECT_EQ(p.Count(kFill, CRect(150, 60, 190, 100)), 1600) << "print-protected shape skipped";
}

TEST(BackDraw, PassLeavesTheDeviceContextAsFound)
{
    Page p;
    p.model.SetFormMode(TRUE);
    p.form->ShowTitleBar(TRUE);
    HDC h = p.canvas.dc()->m_hDC;
    const HGDIOBJ pen = ::GetCurrentObject(h, OBJ_PEN), brush = ::GetCurrentObject(h, OBJ_BRUSH);
    const HGDIOBJ font = ::GetCurrentObject(h, OBJ_FONT);
    const int mode = ::GetBkMode(h);
    const COLORREF text = ::GetTextColor(h);
    p.Draw();
    EXPECT_EQ(::GetCurrentObject(h, OBJ_PEN), pen);
    EXPECT_EQ(::GetCurrentObject(h, OBJ_BRUSH), brush);
    EXPECT_EQ(::GetCurrentObject(h, OBJ_FONT), font);
    EXPECT_EQ(::GetBkMode(h), mode);
    EXPECT_EQ(::GetTextColor(h), text);
}

TEST(BackDraw, NoFormPropertiesDrawsWithoutFailing)
{
    BackModel model;
    model.ClearAllProp();
    model.SetPagePositionNew(CRect(50, 50, 250, 200));
    DibCanvas canvas(400, 300, kCanvas);
    model.OnDrawBack(canvas.dc(), CRect(0, 0, 400, 300));
    EXPECT_EQ(canvas.At(40, 100), RGB(255, 255, 255)) << "the paper still shows";
    EXPECT_EQ(canvas.At(150, 120), kCanvas) << "no fill";
}

TEST(BackDraw, ClipToCanvasTable)
{
    struct Case
    {
        const char* what;
        CRect in;
        BOOL bBorder, bPrinting;
        CRect visible;
        CRect want;
    };
    const Case cases[] = {
        {"inside the page", CRect(60, 60, 100, 100), FALSE, FALSE, CRect(0, 0, 400, 300), CRect(60, 60, 100, 100)},
        {"cut to the page", CRect(0, 0, 100, 100), FALSE, FALSE, CRect(0, 0, 400, 300), CRect(50, 50, 100, 100)},
        {"cut to the surround", CRect(0, 0, 100, 100), TRUE, FALSE, CRect(0, 0, 400, 300), CRect(30, 30, 100, 100)},
        {"off the page", CRect(300, 250, 350, 290), FALSE, FALSE, CRect(0, 0, 400, 300), CRect(0, 0, 0, 0)},
        {"cut to the visible area", CRect(0, 0, 400, 300), FALSE, FALSE, CRect(0, 0, 120, 90), CRect(50, 50, 120, 90)},
        {"visible area elsewhere", CRect(60, 60, 100, 100), FALSE, FALSE, CRect(300, 250, 390, 290),
         CRect(60, 60, 100, 100)},
        {"printing gives the page", CRect(0, 0, 10, 10), TRUE, TRUE, CRect(0, 0, 400, 300), CRect(50, 50, 250, 200)},
    };
    for (const Case& c : cases) {
        Page p;
        p.model.m_rcVisibleBound = FOPRect(c.visible);
        p.back->m_bPrinting = c.bPrinting;
        CRect rc(c.in);
        p.back->ClipToCanvas(rc, p.canvas.dc(), c.bBorder);
        EXPECT_EQ(rc, c.want) << c.what;
    }
}

TEST(BackDraw, GridWhenPrintingOnlyIfPrintable)
{
    for (BOOL bPrintable : {FALSE, TRUE}) {
        Page p;
        p.model.SetGridPrintable(bPrintable);
        p.canvas.dc()->m_bPrinting = TRUE;
        p.Draw();
        p.canvas.dc()->m_bPrinting = FALSE;
        EXPECT_EQ(p.At(60, 60) == kGrid, bool(bPrintable)) << bPrintable;
    }
    Page d;
    d.model.m_bDragSnapshot = TRUE;
    d.Draw();
    EXPECT_EQ(d.At(60, 60), kFill) << "no grid in the drag snapshot";
}
