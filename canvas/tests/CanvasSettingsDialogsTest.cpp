// The settings dialogs of the drawing, answered without a window: form and
// page settings as one undoable step (nothing without a change, a refused
// step still marks the model), the grid settings straight into the model
// with their property reports, and the print header and footer with the
// page setup made inside the dialog standing after Cancel.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "CanvasTestSupport.h"
#include "ViewUpdateListener.h"
#include "framework/CCmdUI.h"
#include "model/CFOFormProperties.h"
#include "model/FOPropActions.h"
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
        EXPECT_EQ(n >= 2 && n <= 5 ? int(PSD_INHUNDREDTHSOFMILLIMETERS) : int(PSD_INTHOUSANDTHSOFINCHES),
                  FOPMeasureToPageSetupUnit(n))
            << n;
}

namespace {

// The entries the settings handler puts into the model's property action,
// in order: kind letter and property id.
typedef std::vector<std::pair<char, int>> Entries;

class RecordingPropAction : public CFOMultiModelPropAction
{
public:
    RecordingPropAction(CFODataModel* pModel, Entries& log) : CFOMultiModelPropAction(pModel), m_log(log) {}
    void AddBool(const int& b, const int& nId) override
    {
        m_log.emplace_back('b', nId);
        CFOMultiModelPropAction::AddBool(b, nId);
    }
    void AddInt(const int& n, const int& nId) override
    {
        m_log.emplace_back('i', nId);
        CFOMultiModelPropAction::AddInt(n, nId);
    }
    void AddString(const CString& s, const int& nId) override
    {
        m_log.emplace_back('s', nId);
        CFOMultiModelPropAction::AddString(s, nId);
    }
    void AddColor(const unsigned long& cr, const int& nId) override
    {
        m_log.emplace_back('c', nId);
        CFOMultiModelPropAction::AddColor(cr, nId);
    }

private:
    Entries& m_log;
};

class EntryModel : public SettingsModel
{
public:
    Entries entries;
    CFOMultiModelPropAction* GetModelPropAction() override { return new RecordingPropAction(this, entries); }
};

} // namespace

TEST(CanvasSettingsDialogs, ChangedSettingsAreRecordedInTheirOrderAndTheFontWhole)
{
    // The font always goes in whole (face, size, italic, strikeout,
    // underline, weight, height), its colour only when it changed; the
    // other values only when they changed. The form and the page dialog
    // put the brush type and the page colour in opposite order.
    struct Case
    {
        const char* name;
        BOOL bForm;
        std::function<void(CFOPagePropDlg&)> change;
        Entries want;
    };
    const Entries font = {{'s', 2033}, {'i', 2034}, {'b', 2038}, {'b', 2040}, {'b', 2039}};
    auto join = [](std::initializer_list<Entries> parts) {
        Entries all;
        for (const Entries& p : parts)
            all.insert(all.end(), p.begin(), p.end());
        return all;
    };
    const Entries weightHeight = {{'i', 2037}, {'i', 2035}};
    const Case cases[] = {
        {"form: boxes, caption and colours", TRUE,
         [](CFOPagePropDlg& d) {
             CFOFormPropDlg& f = static_cast<CFOFormPropDlg&>(d);
             f.m_bCloseButton = !f.m_bCloseButton;
             f.m_bIcon = !f.m_bIcon;
             f.m_b3DBorder = !f.m_b3DBorder;
             d.m_strCaption = "Hall";
             d.m_crPatternColor = RGB(1, 1, 1);
             d.m_nBrushType = d.m_nBrushType + 1;
             d.m_crPageBkColor = RGB(2, 2, 2);
         },
         join({font, weightHeight,
               {{'b', 2002}, {'b', 2001}, {'b', 2006}, {'s', 2020}, {'c', 2053}, {'i', 2052}, {'c', 2051}}})},
        {"form: the font colour alone", TRUE,
         [](CFOPagePropDlg& d) {
             CFOFormPropDlg& f = static_cast<CFOFormPropDlg&>(d);
             f.m_font.m_crColor = RGB(250, 0, 0);
         },
         join({font, {{'c', 2036}}, weightHeight})},
        {"form: every window box", TRUE,
         [](CFOPagePropDlg& d) {
             CFOFormPropDlg& f = static_cast<CFOFormPropDlg&>(d);
             for (int* p : {&f.m_bCloseButton, &f.m_bHelpButton, &f.m_bMaxButton, &f.m_bMinButton, &f.m_bTitleBar})
                 *p = !*p;
         },
         join({font, weightHeight, {{'b', 2002}, {'b', 2005}, {'b', 2004}, {'b', 2003}, {'b', 2007}}})},
        {"page: everything", FALSE,
         [](CFOPagePropDlg& d) {
             d.m_strCaption = "Yard";
             d.m_crBkColor = RGB(3, 3, 3);
             d.m_crPatternColor = RGB(4, 4, 4);
             d.m_crPageBkColor = RGB(5, 5, 5);
             d.m_nBrushType = d.m_nBrushType + 2;
         },
         {{'s', 2020}, {'c', 2050}, {'c', 2053}, {'c', 2051}, {'i', 2052}}},
    };
    for (const Case& k : cases) {
        EntryModel model;
        SettingsCanvas c;
        c.SetCurrentModel(&model);
        model.SetFormMode(k.bForm);
        auto answer = [&](CFOPagePropDlg& d) {
            d.BeginEdit();
            k.change(d);
            d.OnOK();
            return INT_PTR(IDOK);
        };
        c.formAnswer = answer;
        c.pageAnswer = answer;
        c.OnFOPFoFormSetting();
        EXPECT_EQ(k.want, model.entries) << k.name;
        EXPECT_TRUE(model.CanUndo()) << k.name;
        c.SetCurrentModel(nullptr);
    }
}
