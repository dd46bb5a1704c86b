// Page setup: the print position from the printable area, pages locked to
// whole print pages, form mode, the print font, the shape lists printing
// uses and the header and footer fields.
#include "model/CFODataModel.h"

#include <gtest/gtest.h>

#include "ModelPrinterDouble.h"
#include "framework/CDC.h"
#include "framework/CWinApp.h"
#include "shapes/core/CFODrawShape.h"

#include <regex>
#include <string>
#include <vector>

namespace {

class ReportingModel : public CFODataModel
{
public:
    std::vector<int> reported;
    void OnModelPropertyChange(const int& nPropId, CFOBaseProperties*) override { reported.push_back(nPropId); }
};

class OpenModel : public CFODataModel
{
public:
    void SetFontFields(int nPoints, int nHeight)
    {
        m_nPrintPointSize = nPoints;
        m_nPrintHeight = nHeight;
    }
};

class SwitchShape : public CFODrawShape
{
public:
    int nMode = -1;
    void DoModelSwitch(const int& nMode2) override { nMode = nMode2; }
};

CFODrawShape* NewShape(long l, long t, long r, long b)
{
    CFODrawShape* p = new CFODrawShape;
    p->Create(FOPRect(l, t, r, b));
    return p;
}

// Paper, units 4, with the page-setup margins, on a printer without
// unprintable margins.
void UseSheet(CFODataModel& m, ModelPrinterDouble& printer, POINT paper, LONG margin)
{
    printer.caps[PHYSICALOFFSETX] = printer.caps[PHYSICALOFFSETY] = 0;
    printer.caps[HORZRES] = printer.caps[PHYSICALWIDTH];
    printer.caps[VERTRES] = printer.caps[PHYSICALHEIGHT];
    PAGESETUPDLGA psd = m.GetPageSetDlg();
    m.GetPageSetupDlg(psd);
    psd.Flags = (psd.Flags & ~DWORD(PSD_INHUNDREDTHSOFMILLIMETERS)) | PSD_INTHOUSANDTHSOFINCHES;
    psd.ptPaperSize = paper;
    psd.rtMargin = {margin, margin, margin, margin};
    m.SetPageSetupDlg(psd);
    ::GlobalFree(psd.hDevNames);
    ::GlobalFree(psd.hDevMode);
}

std::string Str(const CString& s)
{
    return std::string(LPCSTR(s));
}

} // namespace

TEST(CFODataModelPageSetup, HeaderAndFooterFields)
{
    CFODataModel m;
    m.SetCurrentPrintPages(2);
    m.SetTotalPrintPages(5);
    struct Case
    {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"Page &p of &P", "Page 2 of Total 5"},
        {"&x1", "x1"},
        {"A&&B", "A&B"},
        {"&n", "Page 2"},
        {"&f.&e", "File.File Extension"},
        {"no codes", "no codes"},
        {"", ""},
        {"ends in &", "ends in &"},
        {"&&&p", "&2"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Str(m.ComputeType(c.text)), c.expected) << c.text;
    EXPECT_EQ(Str(m.ComputeFileNameAndExt()), "File and Ext");
    EXPECT_TRUE(std::regex_match(Str(m.ComputeType("&t")), std::regex("[0-9]{1,2}:[0-9]{1,2}:[0-9]{1,2}")));
    EXPECT_TRUE(std::regex_match(Str(m.ComputeType("&d")), std::regex("[0-9]{4}/[0-9]{1,2}/[0-9]{1,2}")));
    EXPECT_EQ(Str(m.ComputeType("&D")).size(), Str(m.ComputeType("&d")).size());
}

TEST(CFODataModelPageSetup, ADocumentThatKnowsItsFileNamesIt)
{
    class FileModel : public CFODataModel
    {
    public:
        CString ComputeFileName() override { return "plan"; }
        CString ComputeFileExtension() override { return "vxg"; }
    };
    FileModel m;
    EXPECT_EQ(Str(m.ComputeType("&f.&e, &&f")), "plan.vxg, &f");
}

TEST(CFODataModelPageSetup, PrintPositionIsScaled)
{
    CFODataModel m;
    struct Case
    {
        float sx, sy;
        CRect area, expected;
    };
    const Case cases[] = {
        {1.5f, 1.0f, CRect(0, 0, 100, 200), CRect(0, 0, 150, 200)},
        {1.5f, 1.0f, CRect(10, 10, 110, 210), CRect(0, 0, 150, 200)},
        {0.333f, 2.5f, CRect(0, 0, 100, 101), CRect(0, 0, 33, 252)},
    };
    for (const Case& c : cases) {
        m.SetPrintXScale(c.sx);
        m.SetPrintYScale(c.sy);
        m.SetPrintPosition(c.area);
        EXPECT_EQ(m.GetPrintPosition(), c.expected);
    }
}

TEST(CFODataModelPageSetup, WithoutAPrinterTheDefaultPage)
{
    ModelPrinterDouble printer;
    printer.hasPrinter = false;
    for (BOOL bApp : {FALSE, TRUE}) {
        CWinApp* pApp = bApp ? new CWinApp("PageSetupTest") : nullptr;
        CFODataModel m;
        m.SetPrinterPaperSize(CSize(1, 1));
        EXPECT_EQ(m.GetPrintPageSize(), CRect(0, 0, 767, 1059));
        EXPECT_EQ(m.GetPrinterPaperSize(), CSize(12240, 15840));
        m.ReCalPrintPosition();
        EXPECT_EQ(m.GetPrintPosition(), CRect(0, 0, 767, 1059));
        EXPECT_EQ(m.GetPageSetDlg().rtMargin.left, 500);
        // The document's margins survive the repairs that follow.
        m.SetPrinterPageMargin(CRect(700, 600, 500, 400));
        m.SetPrintOrientation(DMORIENT_LANDSCAPE);
        m.SetPrintNumCopies(2);
        m.ReCalPrintPosition();
        EXPECT_EQ(m.GetPrinterMargin(), CRect(700, 600, 500, 400));
        delete pApp;
    }
}

TEST(CFODataModelPageSetup, PrintableAreaOfThePrinter)
{
    ModelPrinterDouble printer;
    CWinApp app("PageSetupTest");
    CFODataModel m;
    m.SetMapMode(MM_LOENGLISH);
    PAGESETUPDLGA psd = m.GetPageSetDlg();
    m.GetPageSetupDlg(psd);
    psd.Flags |= PSD_INTHOUSANDTHSOFINCHES;
    psd.ptPaperSize = {8500, 11000};
    psd.rtMargin = {500, 500, 500, 500};
    m.SetPageSetupDlg(psd);
    ::GlobalFree(psd.hDevNames);
    ::GlobalFree(psd.hDevMode);
    // Unprintable margins 100, 200, 100 and 300 thousandths.
    EXPECT_EQ(m.GetPrintPageSize(), CRect(0, 0, 730, 950));
    EXPECT_EQ(m.GetCurPhyMargin(), CRect(60, 70, 60, 80));
    EXPECT_EQ(m.GetPrinterPaperSize(), CSize(12240, 15840)) << "the sheet in twips";

    // The same printer in hundredths of a millimetre.
    psd = m.GetPageSetDlg();
    m.GetPageSetupDlg(psd);
    psd.Flags = (psd.Flags & ~DWORD(PSD_INTHOUSANDTHSOFINCHES)) | PSD_INHUNDREDTHSOFMILLIMETERS;
    psd.ptPaperSize = {21000, 29700};
    psd.rtMargin = {1000, 1000, 1000, 1000};
    m.SetPageSetupDlg(psd);
    ::GlobalFree(psd.hDevNames);
    ::GlobalFree(psd.hDevMode);
    EXPECT_EQ(m.GetPrintPageSize(), CRect(0, 0, 728, 1041));
    EXPECT_EQ(m.GetCurPhyMargin(), CRect(49, 59, 49, 69));

    // Margins that eat the sheet.
    psd = m.GetPageSetDlg();
    m.GetPageSetupDlg(psd);
    psd.Flags = (psd.Flags & ~DWORD(PSD_INHUNDREDTHSOFMILLIMETERS)) | PSD_INTHOUSANDTHSOFINCHES;
    psd.ptPaperSize = {8500, 11000};
    psd.rtMargin = {5000, 500, 5000, 500};
    m.SetPageSetupDlg(psd);
    ::GlobalFree(psd.hDevNames);
    ::GlobalFree(psd.hDevMode);
    EXPECT_EQ(m.GetPrintPageSize(), CRect(0, 0, 767, 1059));
    EXPECT_EQ(printer.LiveContexts(), 0);
}

TEST(CFODataModelPageSetup, PagesLockedToPrintPages)
{
    ModelPrinterDouble printer;
    CWinApp app("PageSetupTest");
    CFODataModel m;
    m.SetMapMode(MM_LOENGLISH);
    UseSheet(m, printer, {9000, 11000}, 500);
    m.SetLockWithPages(TRUE);
    m.SetPageWidthWithPrintPages(2);
    m.SetPageHeightWithPrintPages(3);
    m.ReCalPrintPosition();
    EXPECT_EQ(m.GetPrintPosition(), CRect(0, 0, 800, 1000));
    EXPECT_EQ(m.GetCanvasSize(), CSize(1600, 3000));
    EXPECT_EQ(m.GetPageWidthWithPrintPages(), 2);
    EXPECT_EQ(m.GetPageHeightWithPrintPages(), 3);

    m.SetPageOrigin(10, 20);
    m.ChangePositionWithPages(1, 2);
    EXPECT_EQ(m.GetPagePosition(), FOPRect(10, 20, 810, 2020));
    EXPECT_TRUE(m.IsLockWithPages());

    // Form mode leaves the page alone.
    m.SetFormMode(TRUE);
    m.SetPageWidthWithPrintPages(4);
    m.ReCalPrintPosition();
    EXPECT_EQ(m.GetPagePosition(), FOPRect(10, 20, 810, 2020));

    // Pages counted from the page: whole pages, at least one.
    m.SetPagePositionNew(CRect(0, 0, 2500, 900));
    EXPECT_EQ(m.GetPageWidthWithPrintPages(), 3);
    EXPECT_EQ(m.GetPageHeightWithPrintPages(), 1);
    m.SetPrintPosition(CRect(0, 0, 0, 0));
    EXPECT_EQ(m.GetPageWidthWithPrintPages(), 3) << "no print width keeps the count";
}

TEST(CFODataModelPageSetup, FormModeReportsEachChangeInOrder)
{
    ReportingModel m;
    m.ShowGrid(TRUE);
    m.Set3DBorder(TRUE);
    m.ShowMargin(TRUE);
    m.reported.clear();
    m.SetFormMode(TRUE);
    EXPECT_TRUE(m.IsFormMode());
    EXPECT_EQ(m.reported, (std::vector<int>{2001, 2002, 2007, 2006, 2012, 2008, 2051}));
    EXPECT_FALSE(m.IsGrid());
    EXPECT_FALSE(m.Has3DBorder());
    EXPECT_FALSE(m.HasMargin());
    EXPECT_EQ(m.GetPageBkColor(), COLORREF(0xAE9990));

    m.ShowGrid(TRUE);
    m.ShowTitleBar(TRUE);
    m.reported.clear();
    m.SetFormMode(FALSE);
    EXPECT_EQ(m.reported, (std::vector<int>{2001, 2002, 2007, 2006, 2008, 2051}));
    EXPECT_TRUE(m.IsGrid()) << "leaving form mode keeps the grid";
    EXPECT_FALSE(m.HasTitleBar());

    m.SetFormFreeSize(TRUE);
    EXPECT_TRUE(m.IsFormFreeSize());
}

TEST(CFODataModelPageSetup, DesignModeSwitchesTheShapes)
{
    CFODataModel m;
    SwitchShape* p = new SwitchShape;
    p->Create(FOPRect(0, 0, 10, 10));
    m.AddShape(p);
    m.SetDesignMode(FALSE);
    EXPECT_FALSE(m.IsDesignMode());
    EXPECT_EQ(p->nMode, 0);
    m.SetDesignMode(TRUE);
    EXPECT_EQ(p->nMode, 1);
}

TEST(CFODataModelPageSetup, PrintFont)
{
    CFODataModel m;
    m.SetPrintPointSize(1, nullptr);
    EXPECT_EQ(m.GetPrintPointSize(), 10) << "below 2 points is ignored";
    m.SetPrintPointSize(12, nullptr);
    EXPECT_EQ(m.GetPrintPointSize(), 12);
    EXPECT_EQ(m.GetPrintHeight(), 15);
    m.SetPrintWeight(1001);
    m.SetPrintWeight(-1);
    EXPECT_EQ(m.GetPrintWeight(), 400);
    m.SetPrintWeight(700);
    m.SetPrintFaceName(nullptr);
    EXPECT_EQ(m.GetPrintFaceName(), CString("Times New Roman"));
    m.SetPrintFaceName("Arial");
    m.SetPrintItalic(TRUE);

    CFont* pFont = m.GetPrintFont(nullptr);
    ASSERT_NE(pFont, nullptr);
    EXPECT_EQ(m.GetPrintFont(nullptr), pFont) << "made once";
    LOGFONT lf = {};
    pFont->GetLogFont(&lf);
    EXPECT_EQ(lf.lfHeight, -15);
    EXPECT_EQ(lf.lfWeight, 700);
    EXPECT_EQ(lf.lfItalic, 1);
    EXPECT_EQ(lf.lfCharSet, DEFAULT_CHARSET);
    EXPECT_STREQ(lf.lfFaceName, "Arial");

    m.SetPrintFontColor(RGB(1, 2, 3));
    EXPECT_EQ(m.GetPrintFontColor(), RGB(1, 2, 3));
    m.SetPrintHeight(30, nullptr);
    EXPECT_EQ(m.GetPrintHeight(), 30);
    m.ReleasePrintFontObject();

    // A stored height below 1 is made from the point size.
    OpenModel o;
    o.SetFontFields(12, 0);
    CFont* pOwn = o.CreatePrintFont(nullptr);
    ASSERT_NE(pOwn, nullptr);
    pOwn->GetLogFont(&lf);
    EXPECT_EQ(lf.lfHeight, -15);
    delete pOwn;
}

TEST(CFODataModelPageSetup, ShapeListsForPrintingDeletingAndTabOrder)
{
    CFODataModel m;
    CFODrawShape* a = NewShape(0, 0, 10, 10);
    CFODrawShape* b = NewShape(20, 0, 30, 10);
    CFODrawShape* c = NewShape(40, 0, 50, 10);
    for (CFODrawShape* p : {a, b, c}) {
        p->SetPrintProtect(p == a);
        p->SetDeleteProtect(p == b);
        p->SetTabOrderProtect(p == c);
    }
    m.AddShape(a);
    m.AddShape(b);
    m.AddShape(c);
    struct Case
    {
        const char* what;
        void (CFODataModel::*get)(CFOTypedShapeObList<CFODrawShape*>*);
        std::vector<CFODrawShape*> expected;
    };
    const Case cases[] = {
        {"printable", &CFODataModel::GetPrintableShapes, {b, c}},
        {"deleting", &CFODataModel::GetDeletingShapes, {a, c}},
        {"tab order", &CFODataModel::GetTabOrderShapes, {a, b}},
    };
    for (const Case& cs : cases) {
        CFOTypedShapeObList<CFODrawShape*> list;
        (m.*cs.get)(&list);
        std::vector<CFODrawShape*> got;
        for (POSITION pos = list.GetHeadPosition(); pos;)
            got.push_back(list.GetNext(pos));
        EXPECT_EQ(got, cs.expected) << cs.what;
    }
    m.GetPrintableShapes(nullptr);
}
