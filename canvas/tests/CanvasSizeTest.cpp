// Canvas size, paper data and the map mode of the whole drawing; the
// printer measure and the default printer's context.
#include <gtest/gtest.h>

#include "CanvasTestSupport.h"
#include "framework/CDC.h"
#include "framework/CWinApp.h"
#include "framework/tests/FakeSpooler.h"
#include "model/CFOFormProperties.h"
#include "render/FOGlobalData.h"

#include <vector>

namespace {

class SizeModel : public PagedModel
{
public:
    void SetPage(long l, long t, long r, long b)
    {
        m_rcPage = FOPRect(l, t, r, b);
        m_dPageWidth = r - l;
        m_dPageHeight = b - t;
    }
};

struct Fixture
{
    SizeModel model;
    RecordingCanvas c;
    Fixture()
    {
        model.SetPage(0, 0, 1000, 800);
        c.SetCurrentModel(&model);
    }
    ~Fixture() { c.ChangeMapMode(MM_ANISOTROPIC); }
};

} // namespace

TEST(CanvasSize, SetCanvasSizeTakesPointsInFixedModes)
{
    {
        Fixture f;
        f.c.SetCanvasSize(CSize(100, 100));
        EXPECT_EQ(CSize(100, 100), f.c.GetCanvasSize());
        EXPECT_EQ(CSize(100, 100), f.c.GetVirtualSize());
        EXPECT_EQ(CSize(100, 100), f.c.GetLogExtents());
        EXPECT_EQ(CSize(100, 100), f.c.GetViewExtents());
    }
    {
        Fixture f;
        f.c.ChangeMapMode(MM_LOMETRIC);
        f.c.SetCanvasSize(CSize(100, 100));
        // 100 points are 35.28 mm: 352 tenths of a millimetre.
        double d = 100.0;
        f.model.ConvertToMapLog(FieldUnit(8), d, FALSE);
        EXPECT_EQ(352, long(d));
        const CSize sz = f.c.GetCanvasSize();
        EXPECT_EQ(352, sz.cx);
        EXPECT_EQ(352, std::labs(sz.cy));
    }
    {
        Fixture f;
        f.model.SetPrintPage(300, 200);
        f.c.SetCanvasSizeWithPages(3, 2);
        EXPECT_EQ(CSize(f.model.GetPrintPosition().Width() * 3, f.model.GetPrintPosition().Height() * 2),
                  f.c.GetCanvasSize());
    }
}

TEST(CanvasSize, ChangeMapModeConvertsThePointDistancesOnce)
{
    Fixture f;
    CDC* pShared = gfxData.m_pCanvasDC;
    f.c.ChangeMapMode(MM_ANISOTROPIC);
    EXPECT_EQ(pShared, gfxData.m_pCanvasDC);
    EXPECT_EQ(500, f.c.RulerOverhang);

    f.c.ChangeMapMode(MM_LOMETRIC);
    EXPECT_EQ(MM_LOMETRIC, f.c.GetCurMapMode());
    EXPECT_EQ(MM_LOMETRIC, gfxData.m_nCanvasMapMode);
    EXPECT_NE(nullptr, gfxData.m_pCanvasDC);
    // 500 points truncated, the others rounded: 1763.9, 59.97, 141.1, 176.4.
    EXPECT_EQ(1763, f.c.RulerOverhang);
    EXPECT_EQ(60, f.c.RulerDistance1);
    EXPECT_EQ(141, f.c.RulerDistance2);
    EXPECT_EQ(176, f.c.RulerDistance3);
    EXPECT_EQ(35, gfxData.m_nTenPointLength);
    EXPECT_EQ(28, f.model.GetEightPointLength());

    // Back in mode 8 the converted values stay; the point lengths are
    // screen pixels at 96 dots per inch: 13.3 and 10.7.
    f.c.ChangeMapMode(MM_ANISOTROPIC);
    EXPECT_EQ(MM_ANISOTROPIC, gfxData.m_nCanvasMapMode);
    EXPECT_EQ(1763, f.c.RulerOverhang);
    EXPECT_EQ(13, gfxData.m_nTenPointLength);
    EXPECT_EQ(10, f.model.GetEightPointLength());
}

TEST(CanvasSize, DeviceSizesAndPaperData)
{
    RecordingCanvas lone;
    EXPECT_EQ(CSize(100, 100), lone.GetDevSize());
    EXPECT_EQ(CSize(100, 100), lone.GetDevSize2());

    Fixture f;
    EXPECT_EQ(CSize(1000, 800), f.c.GetDevSize2());
    EXPECT_EQ(CSize(1000, 800) + f.c.GetCanvasOriginOffset(), f.c.GetDevSize());

    struct Case
    {
        BOOL bForm;
        UINT nType;
        double zy;
        CRect margins;
    };
    const Case cases[] = {{FALSE, 0, 1.0, {8, 8, 8, 8}},
                          {TRUE, 0, 1.0, {14, 14, 14, 14}},
                          {TRUE, 102, 1.0, {14, 35, 14, 14}},
                          {TRUE, 102, 2.0, {14, 17, 14, 7}}};
    for (const Case& k : cases) {
        f.model.SetFormMode(k.bForm);
        f.model.GetDefaultProperty()->SetType(k.nType);
        f.c.m_dZoomYScale = k.zy;
        CSize szDevice(-1, -1), szForm, szPaper;
        CRect rcMargins, rcForm;
        f.c.GetPaperData(szDevice, rcMargins, rcForm, szForm, szPaper);
        EXPECT_EQ(k.margins, rcMargins) << k.nType << " " << k.zy;
        EXPECT_EQ(CSize(0, 0), szDevice);
        EXPECT_EQ(CSize(11898, long(16819 / k.zy)), szPaper);
        EXPECT_EQ(CSize(1000, long(800 / k.zy)), szForm);
    }
    f.c.m_dZoomYScale = 1.0;
}

TEST(CanvasSize, MaxPositionIsTheUnionOfPreviousRectangles)
{
    Fixture f;
    EXPECT_TRUE(f.c.GetMaxPosition().IsRectEmpty());
    CFORectShape* a = AddCanvasRect(f.model, 10, 10, 50, 40);
    CFORectShape* b = AddCanvasRect(f.model, 100, 20, 130, 90);
    a->SetPrevRect(FOPRect(0, 5, 20, 30));
    b->SetPrevRect(FOPRect(90, 20, 140, 60));
    f.c.AddToSelection(a);
    f.c.AddToSelection(b);
    EXPECT_EQ(CRect(0, 5, 140, 60), f.c.GetMaxPosition());
    f.c.RemoveAllFromSelection(FALSE, FALSE, FALSE);
}

TEST(CanvasSize, PrinterMeasureAndPrinterContext)
{
    FakeSpooler spooler;
    Fixture f;
    f.c.ChangePrinterMeasure(1);
    EXPECT_EQ(1, f.c.m_nPrinterMetric);
    EXPECT_EQ(DWORD(8), f.model.GetUnit());
    f.c.ChangePrinterMeasure(0);
    EXPECT_EQ(DWORD(PSD_INTHOUSANDTHSOFINCHES), f.model.GetUnit());
    {
        CWinApp app("CanvasSizeTest");
        CDC* pDC = f.c.CreatePrinterDC();
        ASSERT_NE(nullptr, pDC);
        EXPECT_TRUE(pDC->IsPrinting());
        EXPECT_EQ(1, spooler.LiveContexts());
        spooler.DeleteDC(pDC->m_hDC);
    }
    spooler.hasPrinter = false;
    CWinApp none("CanvasSizeNoPrinter");
    EXPECT_EQ(nullptr, f.c.CreatePrinterDC());
}

namespace {

class CentreCanvas : public RecordingCanvas
{
public:
    std::vector<CPoint> moves;
    void DoMoveView(CPoint pt) override { moves.push_back(pt); }
};

} // namespace

TEST(CanvasSize, MoveToCenterMovesByHalfTheSpareRoomEitherWay)
{
    struct Case
    {
        int cx, cy;
    };
    for (const Case& k : {Case{400, 300}, Case{2000, 1500}}) {
        SizeModel model;
        model.SetPage(0, 0, 1000, 800);
        CentreCanvas c;
        c.SetCurrentModel(&model);
        c.SetContainerSize(k.cx, k.cy);
        CSize off = c.GetCanvasOriginOffset();
        c.FODPtoLP(&off);
        const CSize ls = c.GetLogSize(), vs = c.GetVirtualSize();
        const CSize d(off.cx + vs.cx - ls.cx, off.cy + vs.cy - ls.cy);
        c.MoveToCenter();
        ASSERT_EQ(1u, c.moves.size()) << k.cx;
        // At 100 % a logical unit is a pixel; the sign of the room stays.
        EXPECT_EQ(CPoint(long(d.cx * 0.5), long(d.cy * 0.5)), c.moves[0]) << k.cx;
        EXPECT_EQ(k.cx > 1000, c.moves[0].x < 0) << k.cx;
    }
}
