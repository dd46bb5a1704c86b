// The drawing view's text-format commands and font accessors: the selected
// table cells, the rich-edit text selection and the selection's
// properties; the font-size steps, the update handlers, the snap and
// free-form switches, find and the template commands.
#include "DrawViewToolHost.h"

#include "canvas/FOShapePropIds.h"
#include "render/CFODrawHelper.h"
#include "shapes/controls/CFOPRichEditShape.h"
#include "shapes/table/FOTableKinds.h"

#include <vector>

using namespace fopid;

namespace {

class CountingNewTable : public FOXNewTableShape
{
public:
    int nUpdates = 0;
    void UpdateControl() override
    {
        ++nUpdates;
        FOXNewTableShape::UpdateControl();
    }
};

// A shape whose bag answers nothing for the point size.
class NoSizeRect : public CFORectShape
{
public:
    int GetPropValue(FO_VALUE& value, const int& nPropId) const override
    {
        return nPropId == P_ID_FONT_POINTSIZE ? 0 : CFORectShape::GetPropValue(value, nPropId);
    }
};

int IntProp(CFODrawShape* p, int nId)
{
    int n = -1;
    p->GetPropIntValue(n, nId);
    return n;
}

int BoolProp(CFODrawShape* p, int nId)
{
    int b = -1;
    p->GetPropBoolValue(b, nId);
    return b;
}

class DrawViewTableCells : public DrawViewTools
{
protected:
    CountingNewTable* table = nullptr;
    void SetUp() override
    {
        DrawViewTools::SetUp();
        table = new CountingNewTable;
        table->AddRef();
        CRect rc(100, 100, 300, 190);
        table->Create(rc, 3, 4, "t");
        model.AddShape(table);
        table->Release();
        // The least table makes its cells on the first hit test.
        table->HitTestGrid(CPoint(110, 110));
        ASSERT_NE(nullptr, table->cell(2, 3));
        table->ResetAllSelection();
        Select(table);
    }
    CFOPNewTableCell* Cell(int nRow, int nCol) { return table->cell(nRow, nCol); }
};

} // namespace

TEST_F(DrawViewTableCells, CellCommandsChangeTheSelectedCellsOnlyWithoutUndo)
{
    Cell(0, 1)->SetSelected(TRUE);
    Cell(2, 3)->SetSelected(TRUE);
    Cell(0, 1)->SetWeight(400);
    Cell(2, 3)->SetWeight(650);
    const int nOtherWeight = Cell(1, 1)->GetWeight();
    model.SetModifiedFlag(FALSE);
    const int nUndo = model.GetUndoActionCount();

    view->OnFoFontStyleBold();
    EXPECT_EQ(700, Cell(0, 1)->GetWeight());
    EXPECT_EQ(500, Cell(2, 3)->GetWeight());
    view->OnFoFontStyleBold();
    EXPECT_EQ(500, Cell(0, 1)->GetWeight());
    EXPECT_EQ(700, Cell(2, 3)->GetWeight());

    // Italic and underline switch each cell like bold does.
    view->OnFoFontStyleItalic();
    view->OnFoFontStyleUnderline();
    EXPECT_TRUE(Cell(0, 1)->GetItalic());
    EXPECT_TRUE(Cell(2, 3)->GetUnderline());
    view->OnFoFontStyleItalic();
    EXPECT_FALSE(Cell(0, 1)->GetItalic());
    EXPECT_TRUE(Cell(0, 1)->GetUnderline());

    struct
    {
        void (CFODrawView::*pfn)();
        UINT nHorz, nVert;
    } const steps[] = {
        {&CFODrawView::OnFoFontStyleRight, 2, 1},  {&CFODrawView::OnFoFontStyleMiddle, 1, 1},
        {&CFODrawView::OnFoFontStyleLeft, 0, 1},   {&CFODrawView::OnFoFontStyleBottom, 0, 2},
        {&CFODrawView::OnFoFontStyleTop, 0, 0},    {&CFODrawView::OnFoFontStyleCenter, 0, 1},
    };
    for (const auto& s : steps) {
        (view->*s.pfn)();
        EXPECT_EQ(s.nHorz, Cell(2, 3)->GetTextHorzAlignment());
        EXPECT_EQ(s.nVert, Cell(2, 3)->GetTextVertAlignment());
    }

    view->SetFOPFontFaceName("Courier New");
    view->SetFOPFontPointSize(19);
    view->SetFOPFontTextColor(RGB(1, 2, 3));
    EXPECT_EQ(CString("Courier New"), Cell(0, 1)->GetFaceName());
    EXPECT_EQ(19, Cell(2, 3)->GetPointSize());
    EXPECT_EQ(RGB(1, 2, 3), Cell(2, 3)->GetFontColor());
    EXPECT_EQ(19, view->GetFOPFontPointSize());

    EXPECT_EQ(nOtherWeight, Cell(1, 1)->GetWeight()) << "untouched cell";
    EXPECT_FALSE(Cell(1, 1)->GetItalic());
    EXPECT_NE(CString("Courier New"), Cell(1, 1)->GetFaceName());
    EXPECT_EQ(RGB(0, 0, 0), Cell(1, 1)->GetFontColor());

    EXPECT_EQ(nUndo, model.GetUndoActionCount());
    EXPECT_FALSE(model.IsModified());
    EXPECT_EQ(14, table->nUpdates) << "one refresh per command";
}

TEST_F(DrawViewTableCells, WithoutSelectedCellsTheTableIsAShapeLikeAnyOther)
{
    const int nUndo = model.GetUndoActionCount();
    view->OnFoFontStyleBold();
    EXPECT_EQ(700, IntProp(table, P_ID_FONT_WEIGHT));
    EXPECT_EQ(nUndo + 1, model.GetUndoActionCount());
    EXPECT_TRUE(model.IsModified());
    EXPECT_EQ(0, table->nUpdates);
    EXPECT_EQ(500, Cell(0, 0)->GetWeight()) << "cells keep their own font";
}

TEST_F(DrawViewTools, StyleCommandsSetThePrimaryShapesNegationOnAll)
{
    CFORectShape* a = AddCanvasRect(model, 10, 10, 60, 40);
    CFORectShape* b = AddCanvasRect(model, 70, 10, 120, 40);
    Select(a);
    Select(b);
    // The primary shape decides; the second one's values do not count.
    b->SetWeight(800);
    b->SetItalic(TRUE);

    struct
    {
        void (CFODrawView::*pfn)();
        int nId;
        int nExpected;
    } const steps[] = {
        {&CFODrawView::OnFoFontStyleBold, P_ID_FONT_WEIGHT, 700},
        {&CFODrawView::OnFoFontStyleBold, P_ID_FONT_WEIGHT, 500},
        {&CFODrawView::OnFoFontStyleItalic, P_ID_FONT_ITALIC, TRUE},
        {&CFODrawView::OnFoFontStyleItalic, P_ID_FONT_ITALIC, FALSE},
        {&CFODrawView::OnFoFontStyleUnderline, P_ID_FONT_UNDERLINE, TRUE},
        {&CFODrawView::OnFoFontStyleRight, P_ID_TEXT_HORZ, 2},
        {&CFODrawView::OnFoFontStyleMiddle, P_ID_TEXT_HORZ, 1},
        {&CFODrawView::OnFoFontStyleLeft, P_ID_TEXT_HORZ, 0},
        {&CFODrawView::OnFoFontStyleBottom, P_ID_TEXT_VERT, 2},
        {&CFODrawView::OnFoFontStyleTop, P_ID_TEXT_VERT, 0},
        {&CFODrawView::OnFoFontStyleCenter, P_ID_TEXT_VERT, 1},
    };
    for (const auto& s : steps) {
        const int nUndo = model.GetUndoActionCount();
        model.SetModifiedFlag(FALSE);
        (view->*s.pfn)();
        for (CFODrawShape* p : {static_cast<CFODrawShape*>(a), static_cast<CFODrawShape*>(b)}) {
            const int nValue = s.nId == P_ID_FONT_ITALIC || s.nId == P_ID_FONT_UNDERLINE ? BoolProp(p, s.nId)
                                                                                           : IntProp(p, s.nId);
            EXPECT_EQ(s.nExpected, nValue) << "property " << s.nId;
        }
        EXPECT_EQ(nUndo + 1, model.GetUndoActionCount()) << "one undo step";
        EXPECT_TRUE(model.IsModified());
    }
    model.Undo();
    EXPECT_EQ(0, IntProp(b, P_ID_TEXT_VERT));
}

TEST_F(DrawViewTools, SettersRejectAnEmptyNameAndSizesBelowOne)
{
    CFORectShape* a = AddCanvasRect(model, 10, 10, 60, 40);
    Select(a);
    const CString strFace = view->GetFOPFontFaceName();
    const int nUndo = model.GetUndoActionCount();
    view->SetFOPFontFaceName("");
    view->SetFOPFontPointSize(0);
    view->SetFOPFontPointSize(-3);
    EXPECT_EQ(nUndo, model.GetUndoActionCount());
    EXPECT_EQ(strFace, view->GetFOPFontFaceName());

    view->SetFOPFontFaceName("Arial");
    view->SetFOPFontPointSize(1);
    view->SetFOPFontTextColor(RGB(200, 0, 0));
    EXPECT_EQ(nUndo + 3, model.GetUndoActionCount());
    EXPECT_EQ(CString("Arial"), view->GetFOPFontFaceName());
    EXPECT_EQ(1, view->GetFOPFontPointSize());
    EXPECT_EQ(RGB(200, 0, 0), view->GetFOPFontTextColor());
}

TEST_F(DrawViewTools, BiggerAndSmallerStepThroughTheSizeTable)
{
    CFORectShape* a = AddCanvasRect(model, 10, 10, 60, 40);
    Select(a);
    struct
    {
        int nFrom;
        BOOL bBigger;
        int nTo;
    } const cases[] = {
        {12, TRUE, 14},   {72, TRUE, 80},   {624, TRUE, 624},  {700, TRUE, 624},  {5, TRUE, 8},
        {13, TRUE, 14},   {12, FALSE, 11},  {8, FALSE, 8},     {3, FALSE, 8},     {1000, FALSE, 624},
        {624, FALSE, 524}, {15, FALSE, 14}, {9, FALSE, 8},
    };
    for (const auto& t : cases) {
        view->SetFOPFontPointSize(t.nFrom);
        if (t.bBigger)
            view->OnFoFontStyleBiger();
        else
            view->OnFoFontStyleSmall();
        EXPECT_EQ(t.nTo, view->GetFOPFontPointSize()) << t.nFrom << (t.bBigger ? " bigger" : " smaller");
    }
}

TEST_F(DrawViewTools, BiggerWithoutSelectionChangesNothing)
{
    const int nUndo = model.GetUndoActionCount();
    view->OnFoFontStyleBiger();
    view->OnFoFontStyleSmall();
    EXPECT_EQ(nUndo, model.GetUndoActionCount());
}

TEST_F(DrawViewTools, GettersFallBackOnTheDefaultsAndOnTwelve)
{
    gfxData.m_crDefaultFontColor = RGB(9, 8, 7);
    EXPECT_EQ(gfxData.m_strDefaultFontFaceName, view->GetFOPFontFaceName());
    EXPECT_EQ(CFODrawHelper::GetPointFromLog(gfxData.m_nDefaultFontSize, nullptr, 0), view->GetFOPFontPointSize());
    EXPECT_EQ(RGB(9, 8, 7), view->GetFOPFontTextColor());

    NoSizeRect* p = new NoSizeRect;
    p->AddRef();
    p->Create(FOPRect(10, 10, 50, 50));
    model.AddShape(p);
    p->Release();
    p->SetFontColor(RGB(4, 5, 6));
    Select(p);
    EXPECT_EQ(12, view->GetFOPFontPointSize());
    EXPECT_EQ(RGB(4, 5, 6), view->GetFOPFontTextColor());
    EXPECT_EQ(p->GetFaceName(), view->GetFOPFontFaceName());
}

TEST_F(DrawViewTools, RichEditSelectionTakesTheFormatOnItsTextAndTheBagChangesToo)
{
    CFOPRichEditShape* rich = new CFOPRichEditShape;
    rich->AddRef();
    CRect rc(10, 10, 110, 60);
    rich->Create(rc, view, "text");
    model.AddShape(rich);
    rich->Release();
    CFORectShape* other = AddCanvasRect(model, 200, 10, 260, 40);
    Select(rich);
    Select(other);

    view->OnFoFontStyleBold();
    EXPECT_EQ(1, rich->GetEffect(1));
    EXPECT_EQ(700, IntProp(rich, P_ID_FONT_WEIGHT));
    EXPECT_EQ(700, IntProp(other, P_ID_FONT_WEIGHT));
    EXPECT_EQ(1, Update(&CFODrawView::OnUpdateFoFontStyleBold).nChecked);
    view->OnFoFontStyleBold();
    EXPECT_EQ(0, rich->GetEffect(1));
    EXPECT_EQ(0, Update(&CFODrawView::OnUpdateFoFontStyleBold).nChecked);

    view->OnFoFontStyleUnderline();
    EXPECT_EQ(1, rich->GetEffect(4));
    EXPECT_EQ(0, rich->GetEffect(2));
    EXPECT_EQ(1, Update(&CFODrawView::OnUpdateFoFontStyleUnderline).nChecked);

    view->OnFoFontStyleMiddle();
    EXPECT_EQ(3, rich->GetAlignment());
    EXPECT_EQ(1, IntProp(other, P_ID_TEXT_HORZ));
    EXPECT_EQ(1, Update(&CFODrawView::OnUpdateFoFontStyleMiddle).nChecked);
    EXPECT_EQ(0, Update(&CFODrawView::OnUpdateFoFontStyleLeft).nChecked);
    view->OnFoFontStyleRight();
    EXPECT_EQ(2, rich->GetAlignment());

    view->SetFOPFontFaceName("Arial");
    view->SetFOPFontPointSize(30);
    view->SetFOPFontTextColor(RGB(0, 0, 200));
    EXPECT_EQ(CString("Arial"), rich->GetCurrentFontName());
    EXPECT_EQ(30, rich->GetCurrentFontSize());
    EXPECT_EQ(RGB(0, 0, 200), rich->GetCurrentFontColor());
    EXPECT_EQ(30, IntProp(other, P_ID_FONT_POINTSIZE));
    EXPECT_EQ(30, view->GetFOPFontPointSize());
    EXPECT_EQ(RGB(0, 0, 200), view->GetFOPFontTextColor());
    EXPECT_EQ(CString("Arial"), view->GetFOPFontFaceName());
}

TEST_F(DrawViewTools, FormatUpdatesFollowTheDefaultsThePrimaryShapeAndTheMode)
{
    using Upd = void (CFODrawView::*)(CCmdUI*);
    const Upd horz[6] = {&CFODrawView::OnUpdateFoFontStyleBold,   &CFODrawView::OnUpdateFoFontStyleItalic,
                         &CFODrawView::OnUpdateFoFontStyleUnderline, &CFODrawView::OnUpdateFoFontStyleLeft,
                         &CFODrawView::OnUpdateFoFontStyleMiddle, &CFODrawView::OnUpdateFoFontStyleRight};
    gfxData.m_nDefaultFontWeight = 400;
    const int nEmpty[6] = {0, 0, 0, 1, 0, 0};
    for (int i = 0; i < 6; ++i) {
        const StateCmdUI ui = Update(horz[i]);
        EXPECT_EQ(nEmpty[i], ui.nChecked) << i;
        EXPECT_EQ(-1, ui.nEnabled) << i;
    }
    gfxData.m_nDefaultFontWeight = 600;
    EXPECT_EQ(1, Update(horz[0]).nChecked);

    CFORectShape* a = AddCanvasRect(model, 10, 10, 60, 40);
    a->SetWeight(700);
    a->SetUnderline(TRUE);
    a->SetTextHorzAlignment(2);
    a->SetTextVertAlignment(2);
    Select(a);
    const int nShape[6] = {1, 0, 1, 0, 0, 1};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(nShape[i], Update(horz[i]).nChecked) << i;
    EXPECT_EQ(0, Update(&CFODrawView::OnUpdateFoFontStyleTop).nChecked);
    EXPECT_EQ(1, Update(&CFODrawView::OnUpdateFoFontStyleBottom).nChecked);

    view->RemoveAllFromSelection(FALSE, FALSE, FALSE);
    StateCmdUI top = Update(&CFODrawView::OnUpdateFoFontStyleTop);
    EXPECT_EQ(1, top.nEnabled);
    EXPECT_EQ(-1, top.nChecked);
    EXPECT_EQ(1, Update(&CFODrawView::OnUpdateFoFontStyleBiger).nEnabled);

    Select(a);
    model.SetDesignMode(FALSE);
    const Upd all[11] = {horz[0], horz[1], horz[2], horz[3], horz[4], horz[5],
                         &CFODrawView::OnUpdateFoFontStyleTop, &CFODrawView::OnUpdateFoFontStyleCenter,
                         &CFODrawView::OnUpdateFoFontStyleBottom, &CFODrawView::OnUpdateFoFontStyleBiger,
                         &CFODrawView::OnUpdateFoFontStyleSmall};
    for (int i = 0; i < 11; ++i) {
        const StateCmdUI ui = Update(all[i]);
        EXPECT_EQ(0, ui.nEnabled) << i;
        EXPECT_EQ(-1, ui.nChecked) << i;
    }
    EXPECT_EQ(0, Update(&CFODrawView::OnUpdateFoDrawFontwork).nEnabled);
}

TEST_F(DrawViewTools, SnapAndFreeFormSwitchesFlipInAnyModeAndShowInDesignMode)
{
    struct
    {
        void (CFODrawView::*pfn)();
        void (CFODrawView::*pfnUpdate)(CCmdUI*);
        std::function<BOOL()> state;
    } const switches[] = {
        {&CFODrawView::OnFoGlueToAidLine, &CFODrawView::OnUpdateFoGlueToAidLine,
         [&] { return model.IsEnableSnapAidLine(); }},
        {&CFODrawView::OnFoGlueToNewsnapLine, &CFODrawView::OnUpdateFoGlueToNewsnapLine,
         [&] { return model.IsEnableSnapDynGrid(); }},
        {&CFODrawView::OnFoFreeformDrawing, &CFODrawView::OnUpdateFoFreeformDrawing,
         [&] { return view->IsFreeFormDrawing(); }},
    };
    for (const auto& s : switches) {
        model.SetDesignMode(TRUE);
        const BOOL bBefore = s.state();
        (view->*s.pfn)();
        EXPECT_EQ(bBefore ? 0 : 1, s.state() ? 1 : 0);
        EXPECT_EQ(s.state() ? 1 : 0, Update(s.pfnUpdate).nChecked);
        model.SetDesignMode(FALSE);
        (view->*s.pfn)();
        EXPECT_EQ(bBefore ? 1 : 0, s.state() ? 1 : 0) << "flips outside design mode too";
        const StateCmdUI ui = Update(s.pfnUpdate);
        EXPECT_EQ(0, ui.nEnabled);
        EXPECT_EQ(-1, ui.nChecked);
    }
}

TEST_F(DrawViewTools, FindStartsAtTheFocusedShapeOrKeepsThePosition)
{
    AddCanvasRect(model, 10, 10, 60, 40);
    CFORectShape* b = AddCanvasRect(model, 70, 10, 120, 40);
    view->FindPosition = 7;
    view->OnFoEditFind();
    EXPECT_EQ(1, view->nFindOnly);
    EXPECT_EQ(7, view->nFindPositionSeen);
    Select(b);
    view->OnFoEditFindReplace();
    EXPECT_EQ(1, view->nFindReplace);
    EXPECT_EQ(1, view->nFindPositionSeen);
}

TEST_F(DrawViewTools, TemplateCommandsGoToTheCanvas)
{
    EXPECT_EQ(0, Update(&CFODrawView::OnUpdateFoSaveasTemplate).nEnabled);
    Select(AddCanvasRect(model, 10, 10, 60, 40));
    EXPECT_EQ(1, Update(&CFODrawView::OnUpdateFoSaveasTemplate).nEnabled);
    view->OnFoSaveasTemplate();
    view->OnFoOpenTemplate();
    EXPECT_EQ(1, view->nSaveTemplate);
    EXPECT_EQ(1, view->nOpenTemplate);

    EXPECT_EQ(0, Update(&CFODrawView::OnUpdateFoDrawSymbol).nChecked);
    view->OnFoDrawSymbol();
    EXPECT_EQ(1, view->nLoadTemplate);
    EXPECT_EQ(1, Update(&CFODrawView::OnUpdateFoDrawSymbol).nChecked);
    view->ActionState = 145;
    EXPECT_EQ(1, Update(&CFODrawView::OnUpdateFoDrawSymbol).nChecked);
    view->ActionState = 146;
    EXPECT_EQ(0, Update(&CFODrawView::OnUpdateFoDrawSymbol).nChecked);
    model.SetDesignMode(FALSE);
    EXPECT_EQ(0, Update(&CFODrawView::OnUpdateFoDrawSymbol).nEnabled);

    const StateCmdUI open = Update(&CFODrawView::OnUpdateFoOpenTemplate);
    EXPECT_EQ(-1, open.nEnabled);
    EXPECT_EQ(-1, open.nChecked);
}

TEST_F(DrawViewTools, TextFormatCommandsArriveThroughTheViewsMap)
{
    CFORectShape* a = AddCanvasRect(model, 10, 10, 60, 40);
    Select(a);
    view->SendMessage(WM_COMMAND, MAKEWPARAM(41310, 0), 0);
    EXPECT_EQ(700, IntProp(a, P_ID_FONT_WEIGHT));
    view->SendMessage(WM_COMMAND, MAKEWPARAM(41318, 0), 0);
    EXPECT_EQ(2, IntProp(a, P_ID_TEXT_VERT));
    view->SetFOPFontPointSize(12);
    view->SendMessage(WM_COMMAND, MAKEWPARAM(41319, 0), 0);
    EXPECT_EQ(14, view->GetFOPFontPointSize());
    view->SendMessage(WM_COMMAND, MAKEWPARAM(41347, 0), 0);
    EXPECT_EQ(1, view->nFindOnly);
    view->SendMessage(WM_COMMAND, MAKEWPARAM(41351, 0), 0);
    EXPECT_EQ(1, view->nLoadTemplate);
}
