#pragma once
// A drawing view in a hidden popup over a model in design mode, with the
// dialogs, file commands and device-to-logical conversion of the view's own
// commands under the test's control.

#include <gtest/gtest.h>

#include <functional>

#include "CanvasTestSupport.h"
#include "canvas/CFODrawView.h"
#include "framework/CCmdUI.h"
#include "framework/CWinApp.h"
#include "render/FOGlobalData.h"
#include "ui/dialogs/CFOPFontworkDlg.h"
#include "ui/dialogs/CFOTableSetDlg.h"

// Points are the logical unit when asked: the table sizes then read as
// their base values.
class PointsModel : public PagedModel
{
public:
    BOOL bPointsAreLogical = FALSE;
    void ConvertToMapLog(const FieldUnit& nUnit, double& dValue, BOOL bVertical) const override
    {
        if (bPointsAreLogical && nUnit == FUNIT_POINT)
            return;
        PagedModel::ConvertToMapLog(nUnit, dValue, bVertical);
    }
};

class ToolDrawView : public CFODrawView
{
public:
    using CFOPCanvasCore::ClickPoints;
    // Added to every converted y once set (a scrolled or flipped view).
    long nShiftLogicalY = 0;
    std::function<INT_PTR(CFOPFontworkDlg*)> answerFontwork;
    std::function<INT_PTR(CFOTableSetDlg*)> answerTableSet;
    int nFontworkDialogs = 0, nTableDialogs = 0;
    int nFindOnly = 0, nFindReplace = 0;
    int nFindPositionSeen = -100;
    int nSaveTemplate = 0, nOpenTemplate = 0, nLoadTemplate = 0;

    void FODPtoLP(LPPOINT pts, int nCount) override
    {
        CFODrawView::FODPtoLP(pts, nCount);
        for (int i = 0; i < nCount; ++i)
            pts[i].y += nShiftLogicalY;
    }
    using CFODrawView::FODPtoLP;
    INT_PTR DoModalFontworkDialog(CFOPFontworkDlg* pDlg) override
    {
        ++nFontworkDialogs;
        return answerFontwork ? answerFontwork(pDlg) : IDCANCEL;
    }
    INT_PTR DoModalTableSetDialog(CFOTableSetDlg* pDlg) override
    {
        ++nTableDialogs;
        return answerTableSet ? answerTableSet(pDlg) : IDCANCEL;
    }
    void DoFindReplace(int bFindOnly) override
    {
        ++(bFindOnly ? nFindOnly : nFindReplace);
        nFindPositionSeen = FindPosition;
    }
    void DoSaveNewTemplateFile() override { ++nSaveTemplate; }
    void DoOpenTemplateFile() override { ++nOpenTemplate; }
    void DoLoadTemplateFile() override
    {
        ++nLoadTemplate;
        CurrentDrawType = 347;
        ActionState = 144;
    }
};

// What an update handler did to its item: -1 untouched.
class StateCmdUI : public CCmdUI
{
public:
    int nEnabled = -1;
    int nChecked = -1;
    void Enable(BOOL bOn) override { nEnabled = bOn ? 1 : 0; }
    void SetCheck(int nCheck) override { nChecked = nCheck; }
};

class DrawViewToolApp : public CWinApp
{
public:
    DrawViewToolApp() : CWinApp("DrawViewToolTests") {}
};

class DrawViewTools : public ::testing::Test
{
protected:
    DrawViewToolApp app;
    PointsModel model;
    CWnd parent;
    ToolDrawView* view = nullptr;
    BOOL bCad = FALSE;
    int nDefWeight = 0;
    COLORREF crDefFont = 0;

    void SetUp() override
    {
        bCad = gfxData.m_bCADDrawing;
        gfxData.m_bCADDrawing = FALSE;
        nDefWeight = gfxData.m_nDefaultFontWeight;
        crDefFont = gfxData.m_crDefaultFontColor;
        model.SetPrintPage(2000, 1500);
        model.SetDesignMode(TRUE);
        ASSERT_TRUE(
            parent.CreateEx(0, nullptr, "host", WS_POPUP | WS_VISIBLE, 100, 100, 420, 320, nullptr, nullptr));
        view = new ToolDrawView;
        ASSERT_TRUE(view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), &parent, 1));
        view->SetCurrentModel(&model);
        view->OnInitialUpdate();
    }
    void TearDown() override
    {
        view->FinishAllBox(0, CPoint(0, 0));
        view->RemoveAllFromSelection(FALSE, FALSE, FALSE);
        // The view deletes itself with its window.
        parent.DestroyWindow();
        gfxData.m_bCADDrawing = bCad;
        gfxData.m_nDefaultFontWeight = nDefWeight;
        gfxData.m_crDefaultFontColor = crDefFont;
    }
    void Select(CFODrawShape* pShape) { view->AddToSelection(pShape); }
    StateCmdUI Update(void (CFODrawView::*pfnUpdate)(CCmdUI*))
    {
        StateCmdUI ui;
        (view->*pfnUpdate)(&ui);
        return ui;
    }
};
