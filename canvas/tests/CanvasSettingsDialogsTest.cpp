// The settings dialogs of the drawing, answered without a window: form and
// page settings as one undoable step (nothing without a change, a refused
// step still marks the model), the grid settings straight into the model
// with their property reports, and the print header and footer with the
// page setup made inside the dialog standing after Cancel.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "CanvasTestSupport.h"
#include "framework/CCmdUI.h"
#include "model/CFOFormProperties.h"
#include "ui/dialogs/CFOFormPropDlg.h"
#include "ui/dialogs/CFOGridPropDlg.h"
#include "ui/dialogs/CFOPrintHeaderFooterDlg.h"

namespace {

class SettingsModel : public PagedModel
{
public:
    std::vector<int> reports;
    BOOL bRefuse = FALSE;
    void OnModelPropertyChange(const int& nPropId, CFOBaseProperties* pProp) override { reports.push_back(nPropId); }
    int Do(CFOBaseAction* pAction, int nFlag) override
    {
        return bRefuse ? FALSE : PagedModel::Do(pAction, nFlag);
    }
};

class SettingsCanvas : public RecordingCanvas
{
public:
    std::function<INT_PTR(CFOFormPropDlg&)> formAnswer;
    std::function<INT_PTR(CFOPagePropDlg&)> pageAnswer;
    std::function<INT_PTR(CFOGridPropDlg&)> gridAnswer;
    std::function<INT_PTR(CFOPrintHeaderFooterDlg&)> headerAnswer;
    int nForm = 0, nPage = 0;
    int nEndDrag = 0;
    INT_PTR DoModalFormPropDialog(CFOFormPropDlg* p) override
    {
        ++nForm;
        return formAnswer ? formAnswer(*p) : CFOPCanvasCore::DoModalFormPropDialog(p);
    }
    INT_PTR DoModalPagePropDialog(CFOPagePropDlg* p) override
    {
        ++nPage;
        return pageAnswer ? pageAnswer(*p) : CFOPCanvasCore::DoModalPagePropDialog(p);
    }
    INT_PTR DoModalGridPropDialog(CFOGridPropDlg* p) override
    {
        return gridAnswer ? gridAnswer(*p) : CFOPCanvasCore::DoModalGridPropDialog(p);
    }
    INT_PTR DoModalHeaderFooterDialog(CFOPrintHeaderFooterDlg* p) override
    {
        return headerAnswer ? headerAnswer(*p) : CFOPCanvasCore::DoModalHeaderFooterDialog(p);
    }
    void EndDrag(const int& bRedraw) override
    {
        ++nEndDrag;
        CFOPCanvasCore::EndDrag(bRedraw);
    }
};

struct Fixture
{
    SettingsModel model;
    SettingsCanvas c;
    Fixture()
    {
        c.SetCurrentModel(&model);
        model.SetModifiedFlag(FALSE);
    }
    CFOFormProperties& Form() { return *model.GetDefaultProperty(); }
};

// A top-level window of the test thread that hears the view update.
class ViewUpdateListener
{
public:
    ViewUpdateListener()
    {
        static bool registered = false;
        if (!registered) {
            WNDCLASSA wc = {};
            wc.lpfnWndProc = &ViewUpdateListener::Proc;
            wc.hInstance = ::GetModuleHandleA(nullptr);
            wc.lpszClassName = "MvxViewUpdateListener";
            ::RegisterClassA(&wc);
            registered = true;
        }
        Heard().clear();
        m_h = ::CreateWindowA("MvxViewUpdateListener", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                              ::GetModuleHandleA(nullptr), nullptr);
    }
    ~ViewUpdateListener() { ::DestroyWindow(m_h); }
    static std::vector<std::pair<WPARAM, LPARAM>>& Heard()
    {
        static std::vector<std::pair<WPARAM, LPARAM>> v;
        return v;
    }

private:
    HWND m_h;
    static LRESULT CALLBACK Proc(HWND h, UINT msg, WPARAM wp, LPARAM lp)
    {
        if (msg == FOPGetViewUpdateMessage()) {
            Heard().emplace_back(wp, lp);
            return 0;
        }
        return ::DefWindowProcA(h, msg, wp, lp);
    }
};

} // namespace

namespace {

class StateCmdUI : public CCmdUI
{
public:
    int nEnabled = -1;
    void Enable(BOOL bOn) override { nEnabled = bOn ? 1 : 0; }
};

} // namespace

TEST(CanvasSettingsDialogs, CommandsAreAlwaysEnabledAndTheFormCommandPicksTheDialogByMode)
{
    Fixture f;
    // Run mode too: the update handlers leave the commands as they are.
    f.model.SetDesignMode(FALSE);
    for (void (CFOPCanvasCore::*update)(CCmdUI*) :
         {&CFOPCanvasCore::OnFOPUpdateFoFormSetting, &CFOPCanvasCore::OnFOPUpdateFoGridProp,
          &CFOPCanvasCore::OnFOPUpdateFoPrintHeaderFooter}) {
        StateCmdUI ui;
        (f.c.*update)(&ui);
        EXPECT_EQ(-1, ui.nEnabled);
    }
    f.model.SetDesignMode(TRUE);
    f.model.SetFormMode(TRUE);
    f.c.OnFOPFoFormSetting();
    f.model.SetFormMode(FALSE);
    f.c.OnFOPFoFormSetting();
    EXPECT_EQ(1, f.c.nForm);
    EXPECT_EQ(1, f.c.nPage);
    // The least dialogs answer OK unchanged: no step, the model unmarked.
    EXPECT_FALSE(f.model.CanUndo());
    EXPECT_FALSE(f.model.IsModified());
}

TEST(CanvasSettingsDialogs, FormDialogFillsFromTheModelAndRecordsOneUndoableStep)
{
    Fixture f;
    f.model.SetFormMode(TRUE);
    f.c.SetCanvasAxisDirection(-1);
    CFOFormProperties& fp = f.Form();
    fp.SetCloseButton(TRUE);
    fp.SetBkColor(RGB(1, 2, 3));
    const COLORREF crFont = fp.GetFontColor();
    const CString strFace = f.model.GetFaceName();
    const CString strCaption = f.model.GetObjectCaption();
    f.c.formAnswer = [&](CFOFormPropDlg& d) {
        tagFO_FONT font;
        d.GetFontInfo(&font);
        EXPECT_EQ(strFace, font.m_strFaceName);
        EXPECT_EQ(1, d.m_bCloseButton);
        EXPECT_EQ(RGB(1, 2, 3), d.m_crBkColor);
        EXPECT_EQ(1, d.m_bAxisFlag);
        d.BeginEdit();
        font.m_strFaceName = "Courier New";
        font.m_bItalic = 1;
        d.SetFontInfo(&font);
        d.m_bCloseButton = 0;
        d.m_strCaption = "Boiler room";
        d.m_crBkColor = RGB(9, 8, 7);
        d.m_nBrushType = 3;
        d.OnOK();
        EXPECT_EQ(1, d.m_bModified);
        return IDOK;
    };
    const int nEnd = f.c.nEndDrag;
    f.c.OnFOPFoFormSetting();
    EXPECT_EQ(CString("Courier New"), f.model.GetFaceName());
    EXPECT_TRUE(fp.GetItalic());
    EXPECT_FALSE(fp.HasCloseButton());
    EXPECT_EQ(CString("Boiler room"), f.model.GetObjectCaption());
    EXPECT_EQ(RGB(9, 8, 7), fp.GetBkColor());
    EXPECT_EQ(3, fp.GetBrushType());
    EXPECT_EQ(crFont, fp.GetFontColor());
    EXPECT_TRUE(f.model.IsModified());
    EXPECT_EQ(nEnd + 1, f.c.nEndDrag);

    // One step takes every change back, and forward again.
    ASSERT_TRUE(f.model.CanUndo());
    f.model.Undo();
    EXPECT_FALSE(f.model.CanUndo());
    EXPECT_EQ(strFace, f.model.GetFaceName());
    EXPECT_FALSE(fp.GetItalic());
    EXPECT_TRUE(fp.HasCloseButton());
    EXPECT_EQ(strCaption, f.model.GetObjectCaption());
    EXPECT_EQ(RGB(1, 2, 3), fp.GetBkColor());
    f.model.Redo();
    EXPECT_EQ(CString("Boiler room"), f.model.GetObjectCaption());
    EXPECT_FALSE(fp.HasCloseButton());
}

TEST(CanvasSettingsDialogs, PageDialogCancelUnchangedAndRefusedSteps)
{
    struct Case
    {
        INT_PTR answer;
        BOOL bChange;
        BOOL bRefuse;
        BOOL bStep;
        BOOL bDirty;
        COLORREF crPage;
    };
    const COLORREF crNew = RGB(200, 100, 50);
    for (const Case& k : {Case{IDCANCEL, TRUE, FALSE, FALSE, FALSE, 0}, Case{IDOK, FALSE, FALSE, FALSE, FALSE, 0},
                          Case{IDOK, TRUE, FALSE, TRUE, TRUE, crNew}, Case{IDOK, TRUE, TRUE, FALSE, TRUE, 0}}) {
        Fixture f;
        f.model.SetFormMode(FALSE);
        f.model.bRefuse = k.bRefuse;
        const COLORREF crOld = f.Form().GetPageBkColor();
        f.c.pageAnswer = [&](CFOPagePropDlg& d) {
            EXPECT_EQ(0, d.m_bAxisFlag);
            d.BeginEdit();
            if (k.bChange)
                d.m_crPageBkColor = crNew;
            d.OnOK();
            return k.answer;
        };
        const int nEnd = f.c.nEndDrag;
        f.c.OnFOPFoFormSetting();
        EXPECT_EQ(k.bStep, f.model.CanUndo()) << k.answer << k.bChange << k.bRefuse;
        EXPECT_EQ(k.bDirty, f.model.IsModified()) << k.answer << k.bChange << k.bRefuse;
        EXPECT_EQ(k.crPage ? k.crPage : crOld, f.Form().GetPageBkColor());
        EXPECT_EQ(nEnd + (k.bDirty ? 1 : 0), f.c.nEndDrag);
    }
}

TEST(CanvasSettingsDialogs, GridDialogWritesEveryValueWithoutAnUndoStep)
{
    Fixture f;
    CFOFormProperties& fp = f.Form();
    fp.ShowGrid(TRUE);
    fp.SetGridX(0.25);
    f.model.EnableSnapToSpot(FALSE);
    f.c.gridAnswer = [&](CFOGridPropDlg& d) {
        EXPECT_EQ(1, d.m_bShowGrid);
        EXPECT_EQ(0.25, d.m_dGridX);
        return IDCANCEL;
    };
    f.c.OnFOPFoGridProp();
    EXPECT_TRUE(f.model.reports.empty());
    EXPECT_FALSE(f.model.IsModified());

    f.c.gridAnswer = [&](CFOGridPropDlg& d) {
        d.m_bShowGrid = 0;
        d.m_dGridX = 0.5;
        d.m_dGridY = 0.75;
        d.m_crGridColor = RGB(10, 20, 30);
        d.m_bSnapToGrid = 0;
        d.m_bSnapToSpot = 1;
        d.m_bSnapToHelpLine = 1;
        return IDOK;
    };
    const int nAll = f.c.nInvalidateAll;
    f.c.OnFOPFoGridProp();
    EXPECT_EQ((std::vector<int>{2012, 2009, 2010, 2011, 2013}), f.model.reports);
    EXPECT_FALSE(fp.IsGrid());
    EXPECT_EQ(0.5, f.model.GetGridX2());
    EXPECT_EQ(0.75, f.model.GetGridY2());
    EXPECT_EQ(RGB(10, 20, 30), fp.GetGridColor());
    EXPECT_FALSE(fp.IsSnapToGrid());
    EXPECT_TRUE(f.model.IsEnableSnapToSpot());
    EXPECT_TRUE(f.model.IsEnableSnapToHelpLine());
    EXPECT_FALSE(f.model.CanUndo());
    EXPECT_TRUE(f.model.IsModified());
    EXPECT_EQ(nAll + 1, f.c.nInvalidateAll);

    // Without a change the values are written and the model marked all the
    // same.
    f.model.SetModifiedFlag(FALSE);
    f.model.reports.clear();
    f.c.gridAnswer = nullptr;
    f.c.OnFOPFoGridProp();
    EXPECT_EQ(5u, f.model.reports.size());
    EXPECT_TRUE(f.model.IsModified());
    EXPECT_EQ(0.5, f.model.GetGridX2());
}

TEST(CanvasSettingsDialogs, HeaderFooterDialogWritesFontAndTexts)
{
    Fixture f;
    f.model.SetHeaderLeftText("old left");
    f.c.headerAnswer = [&](CFOPrintHeaderFooterDlg& d) {
        EXPECT_EQ(&f.model, d.GetCurrentModel());
        EXPECT_EQ(CString("old left"), d.m_strHeaderLeft);
        tagFO_FONT font;
        d.GetFontInfo(&font);
        font.m_strFaceName = "Arial";
        font.m_nWeight = 700;
        font.m_bUnderline = 1;
        font.m_crColor = RGB(0, 0, 255);
        d.SetFontInfo(&font);
        d.m_strHeaderLeft = "Plant A";
        d.m_strFooterRight = "&p";
        return IDOK;
    };
    ViewUpdateListener listen;
    f.c.OnFOPPrintHeaderFooter();
    EXPECT_EQ(CString("Plant A"), f.model.GetHeaderLeftText());
    EXPECT_EQ(CString("&p"), f.model.GetFooterRightText());
    EXPECT_EQ(CString("Arial"), f.model.GetPrintFaceName());
    EXPECT_EQ(700, f.model.GetPrintWeight());
    EXPECT_TRUE(f.model.GetPrintUnderline());
    EXPECT_EQ(RGB(0, 0, 255), f.model.GetPrintFontColor());
    EXPECT_TRUE(f.model.IsModified());
    EXPECT_EQ(0, f.c.PageLayoutChanged);
    EXPECT_TRUE(ViewUpdateListener::Heard().empty());
    EXPECT_FALSE(f.c.invalidated.empty());
}

TEST(CanvasSettingsDialogs, PageSetupInsideTheHeaderDialogStandsAfterCancel)
{
    struct Case
    {
        INT_PTR answer;
        BOOL bLocked;
        CString strLeft;
    };
    for (const Case& k : {Case{IDCANCEL, FALSE, "old"}, Case{IDOK, FALSE, "new"}, Case{IDCANCEL, TRUE, "old"}}) {
        Fixture f;
        f.model.SetHeaderLeftText("old");
        f.c.headerAnswer = [&](CFOPrintHeaderFooterDlg& d) {
            d.m_strHeaderLeft = "new";
            d.m_bPageSetupChanged = 1;
            return k.answer;
        };
        f.c.LockUpdate(k.bLocked);
        ViewUpdateListener listen;
        const int nAll = f.c.nInvalidateAll;
        f.c.OnFOPPrintHeaderFooter();
        EXPECT_EQ(k.strLeft, f.model.GetHeaderLeftText());
        EXPECT_EQ(1, f.c.PageLayoutChanged);
        EXPECT_EQ(nAll + 1, f.c.nInvalidateAll);
        if (k.bLocked) {
            EXPECT_TRUE(ViewUpdateListener::Heard().empty());
        } else {
            ASSERT_EQ(1u, ViewUpdateListener::Heard().size());
            EXPECT_EQ(WPARAM(static_cast<CFOPCanvasCore*>(&f.c)), ViewUpdateListener::Heard()[0].first);
            EXPECT_EQ(100, ViewUpdateListener::Heard()[0].second);
        }
        f.c.LockUpdate(FALSE);
    }
}

TEST(CanvasSettingsDialogs, MeasureCodesMapToPageSetupUnits)
{
    for (int n = -1; n <= 7; n++)
        EXPECT_EQ(n >= 2 && n <= 5 ? DWORD(PSD_INHUNDREDTHSOFMILLIMETERS) : DWORD(PSD_INTHOUSANDTHSOFINCHES),
                  FOPMeasureToPageSetupUnit(n))
            << n;
}
