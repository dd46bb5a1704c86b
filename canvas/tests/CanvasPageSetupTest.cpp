// The page setup command: what the dialog's pages hold after OK is applied
// to the model (orientation, unit with its grid and rulers, drawing size,
// printing and drawing scales, grid printing), nothing without OK and a
// change, and the view messages go to the library's canvas windows only.
#include <gtest/gtest.h>

#include "CanvasMessageCatcher.h"
#include "CanvasTestSupport.h"
#include "framework/CWinApp.h"
#include "framework/CWnd.h"
#include "model/CFOFormProperties.h"
#include "ui/dialogs/CFOPPageSetupMainDlg.h"
#include "ui/windows/CFOPanWnd.h"

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

// Records the form notices and orientations it is given; its printable
// area stays the one a test sets.
class SetupModel : public PagedModel
{
public:
    std::vector<int> notices;
    std::vector<short> orientations;
    void OnModelPropertyChange(const int& nPropId, CFOBaseProperties*) override { notices.push_back(nPropId); }
    BOOL SetPrintOrientation(short nOrientation) override
    {
        orientations.push_back(nOrientation);
        return TRUE;
    }
    void ReCalPrintPosition() override { printer.push_back("recalc"); }
    int ValidatePrinter() override
    {
        printer.push_back("validate");
        return 1;
    }
    void UpdatePrinter() override { printer.push_back("update"); }
    std::vector<std::string> printer;
};

class SetupCanvas : public RecordingCanvas
{
public:
    // Fills the loaded dialog and answers; unset: Cancel.
    std::function<INT_PTR(CFOPPageSetupMainDlg&)> answer;
    int nAsked = 0;
    std::vector<FieldUnit> rulerUnits;
    INT_PTR DoModalPageSetupDialog(CFOPPageSetupMainDlg* pDlg) override
    {
        ++nAsked;
        // The least dialog loads its pages from the model.
        pDlg->DoModal();
        return answer ? answer(*pDlg) : IDCANCEL;
    }
    void ChangeRulerUnit(const FieldUnit& nUnit) override
    {
        rulerUnits.push_back(nUnit);
        RecordingCanvas::ChangeRulerUnit(nUnit);
    }
};

class InfoApp : public CWinApp
{
public:
    InfoApp() : CWinApp("PageSetup") {}
    std::vector<CString> shown;
    int DoMessageBox(LPCTSTR lpszPrompt, UINT, UINT) override
    {
        shown.push_back(lpszPrompt);
        return IDOK;
    }
};

struct SetupFixture
{
    SetupModel model;
    SetupCanvas c;
    CFOFormProperties* fp;
    SetupFixture()
    {
        model.SetUIUnit(FUNIT_MM);
        model.SetPrintPage(1000, 1400);
        c.SetCurrentModel(&model);
        fp = model.GetDefaultProperty();
        fp->SetGridX(1.0);
        fp->SetGridY(1.0);
        fp->SetPrintXScale(1.0f);
        fp->SetPrintYScale(1.0f);
    }
    // OK with the change the edit makes, the changed flag set.
    int Run(std::function<void(CFOPPageSetupMainDlg&)> edit)
    {
        c.answer = [edit](CFOPPageSetupMainDlg& d) {
            edit(d);
            d.m_bChanged = TRUE;
            return INT_PTR(IDOK);
        };
        return c.OnFOPPageSetup();
    }
    int Count(int nId) const
    {
        int n = 0;
        for (int k : model.notices)
            n += k == nId;
        return n;
    }
};

TEST(CanvasPageSetup, CancelOrUnchangedOkLeavesTheModel)
{
    struct Case
    {
        const char* name;
        INT_PTR nResult;
        BOOL bChanged;
        int nBoxes;
    };
    const Case cases[] = {
        {"cancel", IDCANCEL, TRUE, 0},
        {"ok without a change", IDOK, FALSE, 0},
        {"neither: no printers", IDABORT, TRUE, 1},
    };
    for (const Case& k : cases) {
        InfoApp app;
        SetupFixture f;
        f.c.answer = [&](CFOPPageSetupMainDlg& d) {
            d.m_page1.m_nUnitSel = FUNIT_CM;
            d.m_page0.m_dScale = 3.0;
            d.m_bChanged = k.bChanged;
            return k.nResult;
        };
        EXPECT_FALSE(f.c.OnFOPPageSetup()) << k.name;
        EXPECT_EQ(1, f.c.nAsked) << k.name;
        EXPECT_EQ(FUNIT_MM, f.model.GetUIUnit()) << k.name;
        EXPECT_FLOAT_EQ(1.0f, f.fp->GetPrintXScale()) << k.name;
        EXPECT_TRUE(f.model.notices.empty()) << k.name;
        ASSERT_EQ(size_t(k.nBoxes), app.shown.size()) << k.name;
        if (k.nBoxes) {
            EXPECT_EQ(CString("There are no printers installed."), app.shown[0]);
        }
    }
}

TEST(CanvasPageSetup, TheDialogOpensWithTheModelsValues)
{
    SetupFixture f;
    f.fp->SetPrintXScale(1.5f);
    f.fp->SetPrintYScale(2.5f);
    f.model.SetGridPrintable(TRUE);
    f.model.SetLockWithPages(TRUE);
    f.model.SetUIScale(FOPFraction(3, 7));
    // Two printer pages across, one down.
    f.model.SetPagePosition(2000.0, 1400.0);
    CFOPPageSetupMainDlg seen;
    f.c.answer = [&](CFOPPageSetupMainDlg& d) {
        seen.m_page0 = d.m_page0;
        seen.m_page1 = d.m_page1;
        seen.m_page2 = d.m_page2;
        seen.m_pModel = d.m_pModel;
        return INT_PTR(IDCANCEL);
    };
    f.c.OnFOPPageSetup();
    EXPECT_EQ(&f.model, seen.m_pModel);
    EXPECT_DOUBLE_EQ(1.5, seen.m_page0.m_dScale);
    EXPECT_DOUBLE_EQ(1.5, seen.m_page0.m_dPrevScaleX);
    EXPECT_DOUBLE_EQ(2.5, seen.m_page0.m_dPrevScaleY);
    EXPECT_TRUE(seen.m_page0.m_bPrintGrid);
    EXPECT_TRUE(seen.m_page1.m_bFitToPages);
    EXPECT_EQ(FUNIT_MM, seen.m_page1.m_nUnitSel);
    EXPECT_EQ(2, seen.m_page1.m_nPagesAcross);
    EXPECT_EQ(1, seen.m_page1.m_nPagesDown);
    double w = 2000.0, h = 1400.0;
    f.model.ConvertMapLogTo(FUNIT_MM, w, FALSE);
    f.model.ConvertMapLogTo(FUNIT_MM, h, TRUE);
    EXPECT_DOUBLE_EQ(w, seen.m_page1.m_dWidth);
    EXPECT_DOUBLE_EQ(h, seen.m_page1.m_dHeight);
    EXPECT_EQ(0, seen.m_page0.m_nLandscape);
    EXPECT_EQ(3, seen.m_page2.m_nNumerator);
    EXPECT_EQ(7, seen.m_page2.m_nDenominator);
}

TEST(CanvasPageSetup, AChangedUnitBringsItsGridAndRulers)
{
    struct Case
    {
        FieldUnit nChosen;
        double dGrid;
        FieldUnit nUnit; // UI and ruler unit afterwards
    };
    const Case cases[] = {
        {FUNIT_INCH, 0.125, FUNIT_INCH},   {FUNIT_FOOT, 0.0125, FUNIT_FOOT}, {FUNIT_CM, 0.25, FUNIT_CM},
        {FUNIT_M, 0.0025, FUNIT_M},        {FUNIT_KM, 0.0025, FUNIT_M},      {FUNIT_YARD, 0.125, FUNIT_INCH},
        {FUNIT_MILE, 0.125, FUNIT_INCH},   {FUNIT_TWIP, 0.125, FUNIT_INCH},  {FUNIT_POINT, 10.0, FUNIT_POINT},
        {FUNIT_PIXEL, 10.0, FUNIT_PIXEL},
    };
    for (const Case& k : cases) {
        SetupFixture f;
        EXPECT_TRUE(f.Run([&](CFOPPageSetupMainDlg& d) { d.m_page1.m_nUnitSel = k.nChosen; })) << k.nChosen;
        EXPECT_EQ(k.nUnit, f.model.GetUIUnit()) << k.nChosen;
        EXPECT_DOUBLE_EQ(k.dGrid, f.fp->GetGridX2()) << k.nChosen;
        EXPECT_DOUBLE_EQ(k.dGrid, f.fp->GetGridY2()) << k.nChosen;
        EXPECT_EQ(std::vector<FieldUnit>{k.nUnit}, f.c.rulerUnits) << k.nChosen;
        EXPECT_EQ(1, f.Count(P_ID_FORM_GRIDX)) << k.nChosen;
        EXPECT_EQ(1, f.Count(P_ID_FORM_GRIDY)) << k.nChosen;
    }
    // The unit kept: grid and rulers stay as they are.
    SetupFixture f;
    EXPECT_TRUE(f.Run([](CFOPPageSetupMainDlg&) {}));
    EXPECT_EQ(FUNIT_MM, f.model.GetUIUnit());
    EXPECT_DOUBLE_EQ(1.0, f.fp->GetGridX2());
    EXPECT_TRUE(f.c.rulerUnits.empty());
    EXPECT_EQ(0, f.Count(P_ID_FORM_GRIDX));
}

TEST(CanvasPageSetup, PrintingScaleGivenOrFittedToPages)
{
    struct Case
    {
        const char* name;
        int nMode;
        double dScale;
        int nWide, nHigh;
        long nPageW, nPageH;
        float fX, fY;
        int nNotices;
    };
    // Printable area 1000 x 1400; current scales 1 and 1.
    const Case cases[] = {
        {"given 2.5", 0, 2.5, 1, 1, 2000, 1400, 2.5f, 2.5f, 2},
        {"given within 0.001", 0, 1.0005, 1, 1, 2000, 1400, 1.0f, 1.0f, 0},
        {"given just outside", 0, 1.0015, 1, 1, 2000, 1400, 1.0015f, 1.0015f, 2},
        {"fit two across", 1, 1.0, 2, 1, 2000, 1400, 1.01f, 1.01f, 2},
        {"fit one page of two", 1, 1.0, 1, 1, 2000, 1400, 2.01f, 1.01f, 2},
        {"fit half a page down", 1, 1.0, 1, 2, 1000, 1400, 1.01f, 0.51f, 2},
    };
    for (const Case& k : cases) {
        SetupFixture f;
        f.model.SetPagePosition(double(k.nPageW), double(k.nPageH));
        EXPECT_TRUE(f.Run([&](CFOPPageSetupMainDlg& d) {
            d.m_page0.m_nScaleMode = k.nMode;
            d.m_page0.m_dScale = k.dScale;
            d.m_page0.m_nPagesWide = k.nWide;
            d.m_page0.m_nPagesHigh = k.nHigh;
        })) << k.name;
        EXPECT_NEAR(k.fX, f.fp->GetPrintXScale(), 1e-6) << k.name;
        EXPECT_NEAR(k.fY, f.fp->GetPrintYScale(), 1e-6) << k.name;
        EXPECT_EQ(k.nNotices, f.Count(2013)) << k.name;
    }
}

TEST(CanvasPageSetup, FittingWithoutAPrintableAreaKeepsTheScale)
{
    SetupFixture f;
    f.model.SetPrintPage(0, 0);
    EXPECT_TRUE(f.Run([](CFOPPageSetupMainDlg& d) { d.m_page0.m_nScaleMode = 1; }));
    EXPECT_FLOAT_EQ(1.0f, f.fp->GetPrintXScale());
    EXPECT_TRUE(std::isfinite(f.fp->GetPrintYScale()));
    EXPECT_EQ(0, f.Count(2013));
}

TEST(CanvasPageSetup, DrawingSizeAndScale)
{
    {
        // A custom size in the unit chosen.
        SetupFixture f;
        EXPECT_TRUE(f.Run([](CFOPPageSetupMainDlg& d) {
            d.m_page1.m_bFitToPages = FALSE;
            d.m_page1.m_dWidth = 100.0;
            d.m_page1.m_dHeight = 50.0;
        }));
        double w = 100.0, h = 50.0;
        f.model.UIToLog(w, FALSE);
        f.model.UIToLog(h, TRUE);
        const FOPRect rc = f.model.GetPagePosition();
        EXPECT_EQ(std::lround(w), rc.right - rc.left);
        EXPECT_EQ(std::lround(h), rc.bottom - rc.top);
        EXPECT_FALSE(f.model.IsLockWithPages());
        // The canvas follows the page.
        EXPECT_EQ(CSize(rc.right - rc.left, rc.bottom - rc.top), f.c.GetVirtualSize());
        EXPECT_TRUE(f.c.m_bZoomChanged);
    }
    {
        // Whole printer pages: the custom size is ignored.
        SetupFixture f;
        EXPECT_TRUE(f.Run([](CFOPPageSetupMainDlg& d) {
            d.m_page1.m_bFitToPages = TRUE;
            d.m_page1.m_nPagesAcross = 2;
            d.m_page1.m_nPagesDown = 3;
            d.m_page1.m_dWidth = 5.0;
            d.m_page1.m_dHeight = 5.0;
        }));
        const CRect rcPrint = f.model.GetPrintPosition();
        const FOPRect rc = f.model.GetPagePosition();
        EXPECT_TRUE(f.model.IsLockWithPages());
        EXPECT_EQ(2 * rcPrint.Width(), rc.right - rc.left);
        EXPECT_EQ(3 * rcPrint.Height(), rc.bottom - rc.top);
    }
    struct ScaleCase
    {
        const char* name;
        long nOldNum, nOldDen;
        int nKind, nNum, nDen;
        long nNum2, nDen2;
    };
    const ScaleCase scales[] = {
        {"none resets", 1, 4, 0, 9, 9, 1, 1},
        {"custom", 1, 1, 2, 1, 4, 1, 4},
        {"custom kept", 1, 4, 2, 1, 4, 1, 4},
        {"predefined changes nothing", 1, 4, 1, 5, 6, 1, 4},
    };
    for (const ScaleCase& k : scales) {
        SetupFixture f;
        f.model.SetUIScale(FOPFraction(k.nOldNum, k.nOldDen));
        EXPECT_TRUE(f.Run([&](CFOPPageSetupMainDlg& d) {
            d.m_page2.m_nScaleKind = k.nKind;
            d.m_page2.m_nNumerator = k.nNum;
            d.m_page2.m_nDenominator = k.nDen;
        })) << k.name;
        EXPECT_EQ(k.nNum2, f.model.GetUIScale()->GetNumerator()) << k.name;
        EXPECT_EQ(k.nDen2, f.model.GetUIScale()->GetDenominator()) << k.name;
    }
}

TEST(CanvasPageSetup, OrientationAndGridPrinting)
{
    SetupFixture f;
    EXPECT_TRUE(f.Run([](CFOPPageSetupMainDlg& d) {
        d.m_page0.m_bPrintGrid = TRUE;
        d.m_page0.m_nLandscape = 1;
    }));
    EXPECT_TRUE(f.model.IsGridPrintable());
    EXPECT_TRUE(f.Run([](CFOPPageSetupMainDlg& d) {
        EXPECT_TRUE(d.m_page0.m_bPrintGrid);
        d.m_page0.m_bPrintGrid = FALSE;
        d.m_page0.m_nLandscape = 0;
    }));
    EXPECT_FALSE(f.model.IsGridPrintable());
    // Landscape is 2 to the printer, portrait 1.
    EXPECT_EQ((std::vector<short>{2, 1}), f.model.orientations);
    // Nothing of page setup is an undo step.
    EXPECT_EQ(nullptr, f.model.PeekUndo());
}

TEST(CanvasPageSetup, AnotherPaperRenewsThePrinter)
{
    using Log = std::vector<std::string>;
    SetupFixture f;
    EXPECT_TRUE(f.Run([](CFOPPageSetupMainDlg&) {}));
    // The paper kept: the printer settings are only applied.
    EXPECT_EQ(Log{"update"}, f.model.printer);
    f.model.printer.clear();
    EXPECT_TRUE(f.Run([](CFOPPageSetupMainDlg& d) { d.m_page0.m_strChosenPaper = "Other paper"; }));
    EXPECT_EQ((Log{"validate", "recalc", "update", "update"}), f.model.printer);
}

// A window of the library's canvas that logs the view messages it is sent.
class CanvasWindowLog
{
public:
    CanvasWindowLog()
    {
        static const bool registered = [] {
            WNDCLASSA wc = {};
            wc.lpfnWndProc = &CanvasWindowLog::Proc;
            wc.hInstance = ::GetModuleHandleA(nullptr);
            wc.lpszClassName = "MvxPageSetupCanvasWnd";
            return ::RegisterClassA(&wc) != 0;
        }();
        (void)registered;
        hParent = ::CreateWindowA("STATIC", "", WS_POPUP, 0, 0, 300, 300, nullptr, nullptr,
                                  ::GetModuleHandleA(nullptr), nullptr);
        // A child, as a view inside a container's frame is.
        wnd.Attach(::CreateWindowA("MvxPageSetupCanvasWnd", "", WS_CHILD, 0, 0, 200, 200, hParent, nullptr,
                                   ::GetModuleHandleA(nullptr), nullptr));
    }
    ~CanvasWindowLog()
    {
        ::DestroyWindow(wnd.Detach());
        ::DestroyWindow(hParent);
    }
    CanvasWindowLog(const CanvasWindowLog&) = delete;
    CanvasWindowLog& operator=(const CanvasWindowLog&) = delete;

    struct Heard
    {
        HWND hWnd;
        UINT msg;
        WPARAM wp;
        LPARAM lp;
    };
    static std::vector<Heard>& Log()
    {
        static std::vector<Heard> log;
        return log;
    }
    std::vector<Heard> Mine() const
    {
        std::vector<Heard> v;
        for (const Heard& h : Log())
            if (h.hWnd == wnd.GetSafeHwnd())
                v.push_back(h);
        return v;
    }

    HWND hParent = nullptr;
    CWnd wnd;

private:
    static LRESULT CALLBACK Proc(HWND h, UINT msg, WPARAM wp, LPARAM lp)
    {
        if (msg == FOPGetViewUpdateMessage() || msg == FOPGetViewValidMessage()) {
            Log().push_back({h, msg, wp, lp});
            return 0;
        }
        return ::DefWindowProcA(h, msg, wp, lp);
    }
};

// Logs the view messages with lParam 100 that a window (a pan window) hears.
class PanTap
{
public:
    static std::vector<UINT>& Heard()
    {
        static std::vector<UINT> v;
        return v;
    }
    static void Install(HWND h)
    {
        Heard().clear();
        Old() = WNDPROC(::SetWindowLongPtrA(h, GWLP_WNDPROC, LONG_PTR(&PanTap::Proc)));
    }
    static void Remove(HWND h) { ::SetWindowLongPtrA(h, GWLP_WNDPROC, LONG_PTR(Old())); }

private:
    static WNDPROC& Old()
    {
        static WNDPROC p = nullptr;
        return p;
    }
    static LRESULT CALLBACK Proc(HWND h, UINT msg, WPARAM wp, LPARAM lp)
    {
        if ((msg == FOPGetViewUpdateMessage() || msg == FOPGetViewValidMessage()) && lp == 100)
            Heard().push_back(msg);
        return ::CallWindowProcA(Old(), h, msg, wp, lp);
    }
};

TEST(CanvasPageSetup, ViewMessagesReachTheCanvasWindowsOnly)
{
    CanvasWindowLog::Log().clear();
    ViewMessageCatcher foreign;
    CanvasWindowLog own, other;
    SetupFixture f;
    f.c.SetCanvasWnd(&own.wnd);
    RecordingCanvas second;
    second.SetCanvasWnd(&other.wnd);
    // A canvas without a window hears nothing and breaks nothing.
    RecordingCanvas windowless;
    EXPECT_TRUE(f.Run([](CFOPPageSetupMainDlg&) {}));
    for (const CanvasWindowLog* p : {&own, &other}) {
        const std::vector<CanvasWindowLog::Heard> heard = p->Mine();
        ASSERT_EQ(2u, heard.size());
        EXPECT_EQ(FOPGetViewValidMessage(), heard[0].msg);
        EXPECT_EQ(FOPGetViewUpdateMessage(), heard[1].msg);
        for (const CanvasWindowLog::Heard& h : heard) {
            EXPECT_EQ(WPARAM(&own.wnd), h.wp);
            EXPECT_EQ(100, h.lp);
        }
    }
    // Top-level windows that are not the library's hear none of them (the
    // view moves that recentre the page send their own notice, lParam 0).
    EXPECT_EQ(0, foreign.Count(FOPGetViewValidMessage()));
    for (const ViewMessageCatcher::Heard& h : ViewMessageCatcher::Log())
        EXPECT_NE(100, h.lp);

    // Locked: the settings apply, no message goes out.
    CanvasWindowLog::Log().clear();
    f.c.LockUpdate(TRUE);
    EXPECT_TRUE(f.Run([](CFOPPageSetupMainDlg& d) { d.m_page1.m_nUnitSel = FUNIT_CM; }));
    EXPECT_EQ(FUNIT_CM, f.model.GetUIUnit());
    EXPECT_TRUE(CanvasWindowLog::Log().empty());
    f.c.LockUpdate(FALSE);

    // The canvas's pan window hears them too.
    CanvasWindowLog::Log().clear();
    ASSERT_TRUE(f.c.ShowPanWnd(0, 0, 60, 60));
    const HWND hPan = f.c.GetPanWnd()->GetSafeHwnd();
    PanTap::Install(hPan);
    EXPECT_TRUE(f.Run([](CFOPPageSetupMainDlg&) {}));
    PanTap::Remove(hPan);
    f.c.HidePanWnd();
    EXPECT_EQ((std::vector<UINT>{FOPGetViewValidMessage(), FOPGetViewUpdateMessage()}), PanTap::Heard());

    // A destroyed canvas leaves the list.
    CanvasWindowLog::Log().clear();
    {
        CanvasWindowLog third;
        RecordingCanvas gone;
        gone.SetCanvasWnd(&third.wnd);
    }
    EXPECT_TRUE(f.Run([](CFOPPageSetupMainDlg&) {}));
    EXPECT_EQ(4u, CanvasWindowLog::Log().size());
    f.c.SetCanvasWnd(nullptr);
    second.SetCanvasWnd(nullptr);
}

} // namespace
