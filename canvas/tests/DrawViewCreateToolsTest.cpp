// The drawing view's creation commands: fontwork text at the window's
// centre, tables from the insert-table dialog and from the table picker,
// and the two path tools.
#include "DrawViewToolHost.h"

#include "canvas/FOShapePropIds.h"
#include "framework/CDC.h"
#include "geometry/FOPSimpleCompositePolygon.h"
#include "render/CFODrawHelper.h"
#include "shapes/area/CFOPFontworkShape.h"
#include "shapes/core/CFODrawShapeSet.h"
#include "shapes/table/FOTableKinds.h"

namespace {

template <class T> T* LastShapeOf(CFODataModel& model)
{
    return dynamic_cast<T*>(model.GetShapes()->GetTail());
}

class DrawViewTables : public DrawViewTools
{
protected:
    void SetUp() override
    {
        DrawViewTools::SetUp();
        model.bPointsAreLogical = TRUE;
    }
    // Moves the logical y of device point (50, 50) to y0.
    void PutTopAt(long y0)
    {
        view->nShiftLogicalY = 0;
        CPoint pt(50, 50);
        view->FODPtoLP(&pt, 1);
        view->nShiftLogicalY = y0 - pt.y;
    }
    void AnswerTableDialog(int nRows, int nCols)
    {
        view->answerTableSet = [nRows, nCols](CFOTableSetDlg* pDlg) {
            pDlg->m_nRows = nRows;
            pDlg->m_nCols = nCols;
            return INT_PTR(IDOK);
        };
    }
};

} // namespace

TEST_F(DrawViewTables, DialogTableIsSizedFromItsCellsAndLimitedToTwentyColumns)
{
    struct
    {
        int nRows, nCols;
        long y0;
        CRect rc;
    } const cases[] = {
        {3, 5, 60, CRect(50, 60, 450, 144)},
        {3, 40, 60, CRect(50, 60, 1650, 144)},
        {1, 1, 200, CRect(50, 200, 130, 228)},
        // Above the top the table comes down to start at 50.
        {2, 2, 20, CRect(50, 50, 210, 106)},
        {2, 2, -100, CRect(50, 50, 210, 106)},
    };
    for (const auto& t : cases) {
        PutTopAt(t.y0);
        AnswerTableDialog(t.nRows, t.nCols);
        const int nBefore = int(model.GetShapes()->GetCount());
        view->OnFoDrawTableShape();
        ASSERT_EQ(nBefore + 1, int(model.GetShapes()->GetCount()));
        FOXNewTableShape* pTable = LastShapeOf<FOXNewTableShape>(model);
        ASSERT_NE(nullptr, pTable);
        EXPECT_EQ(t.rc, CRect(pTable->GetSnapRect())) << t.nRows << "x" << t.nCols << " at " << t.y0;
        EXPECT_EQ(t.nRows, pTable->GetRows());
        EXPECT_EQ(t.nCols, pTable->GetColumns());
        int nWidth = 0;
        EXPECT_TRUE(pTable->GetPropIntValue(nWidth, fopid::P_ID_LINE_WIDTH));
        EXPECT_EQ(1, nWidth);
    }
    FOXNewTableShape* pFirst = dynamic_cast<FOXNewTableShape*>(model.GetShapes()->GetHead());
    FOXNewTableShape* pLast = LastShapeOf<FOXNewTableShape>(model);
    EXPECT_FALSE(pFirst->GetObjectName().IsEmpty());
    EXPECT_NE(pFirst->GetObjectName(), pLast->GetObjectName()) << "unique names";
    EXPECT_EQ(model.GetUniqueCaption(pLast->GetType()), pLast->GetObjectCaption());
    EXPECT_EQ(5, view->nTableDialogs);
}

TEST_F(DrawViewTables, CancelledDialogMakesNoTable)
{
    const int nUndo = model.GetUndoActionCount();
    view->OnFoDrawTableShape();
    EXPECT_EQ(1, view->nTableDialogs);
    EXPECT_TRUE(model.GetShapes()->IsEmpty());
    EXPECT_EQ(nUndo, model.GetUndoActionCount());
}

TEST_F(DrawViewTables, PickedTableTakesThePickedGridAndStaysWhereItIs)
{
    struct
    {
        WPARAM nCols;
        LPARAM nRows;
        long y0;
        CRect rc;
    } const cases[] = {
        {4, 2, 60, CRect(30, 60, 670, 100)},
        {15, 1, 60, CRect(30, 60, 1630, 80)},
        {2, 3, 20, CRect(30, 20, 350, 80)},
    };
    for (const auto& t : cases) {
        PutTopAt(t.y0);
        EXPECT_EQ(0, view->OnTableSelectOK(t.nCols, t.nRows));
        FOXNewTableShape* pTable = LastShapeOf<FOXNewTableShape>(model);
        ASSERT_NE(nullptr, pTable);
        EXPECT_EQ(t.rc, CRect(pTable->GetSnapRect())) << t.nCols << "x" << t.nRows;
        EXPECT_EQ(int(t.nCols), pTable->GetColumns());
        EXPECT_EQ(int(t.nRows), pTable->GetRows());
    }
    EXPECT_EQ(0, view->nTableDialogs);
}

TEST_F(DrawViewTables, PickerMessageArrivesThroughTheMapAndEmptyPicksMakeNothing)
{
    PutTopAt(60);
    EXPECT_EQ(0, view->SendMessage(0x8216, 0, 3));
    EXPECT_EQ(0, view->SendMessage(0x8216, 3, 0));
    EXPECT_TRUE(model.GetShapes()->IsEmpty());
    EXPECT_EQ(0, view->SendMessage(0x8216, 4, 2));
    FOXNewTableShape* pTable = LastShapeOf<FOXNewTableShape>(model);
    ASSERT_NE(nullptr, pTable);
    EXPECT_EQ(CRect(30, 60, 670, 100), CRect(pTable->GetSnapRect()));
}

TEST_F(DrawViewTools, FontworkIsCentredOnTheWindowWithTheDialogsFont)
{
    view->answerFontwork = [](CFOPFontworkDlg* pDlg) {
        pDlg->m_strLabel = "Mv";
        pDlg->m_strFaceName = "Arial";
        pDlg->m_nFontSize = 48;
        pDlg->m_bBold = TRUE;
        pDlg->m_bItalic = FALSE;
        return INT_PTR(IDOK);
    };
    FOPSimpleCompositePolygon outline(16, 16);
    {
        CClientDC dc(view);
        CFODrawHelper::GetOutline(&dc, "Mv", outline, 48, "Arial", TRUE, FALSE);
    }
    const FOPRect rcOutline = outline.GetBoundRect();
    ASSERT_GT(rcOutline.right - rcOutline.left, 0);
    CRect rcClient;
    view->GetClientRect(&rcClient);
    CPoint ptCentre((rcClient.left + rcClient.right) / 2, (rcClient.top + rcClient.bottom) / 2);
    view->FODPtoLP(&ptCentre, 1);
    const CPoint ptAt(ptCentre.x + int(double(rcOutline.right - rcOutline.left) * -0.5), ptCentre.y);

    view->OnFoDrawFontwork();
    CFOPFontworkShape* pShape = LastShapeOf<CFOPFontworkShape>(model);
    ASSERT_NE(nullptr, pShape);
    EXPECT_EQ(ptAt, view->PastePoint);
    CRect rcExpected(rcOutline);
    rcExpected.OffsetRect(ptAt);
    EXPECT_EQ(rcExpected, CRect(pShape->GetSnapRect()));
    CFOFontworkExtProp* pProp = pShape->GetFontworkProperty();
    EXPECT_EQ(CString("Mv"), pProp->GetLabel());
    EXPECT_EQ(CString("Arial"), pProp->GetFaceName());
    EXPECT_EQ(48, pProp->GetFontSize());
    EXPECT_TRUE(pProp->GetBold());
    EXPECT_FALSE(pProp->GetItalic());
}

TEST_F(DrawViewTools, FontworkCancelledOrWithoutOutlineMakesNothing)
{
    view->OnFoDrawFontwork();
    EXPECT_EQ(1, view->nFontworkDialogs);
    view->answerFontwork = [](CFOPFontworkDlg* pDlg) {
        pDlg->m_strLabel = "";
        pDlg->m_strFaceName = "Arial";
        return INT_PTR(IDOK);
    };
    view->OnFoDrawFontwork();
    EXPECT_EQ(2, view->nFontworkDialogs);
    EXPECT_TRUE(model.GetShapes()->IsEmpty());
}

TEST_F(DrawViewTools, PathToolsShareTheirTypeAndDifferInStateAndCursor)
{
    struct
    {
        void (CFODrawView::*pfn)();
        int nState;
        BOOL bCad;
        UINT nCursor;
    } const cases[] = {
        {&CFODrawView::OnFoDrawPathline, 94, FALSE, 28346},
        {&CFODrawView::OnFoDrawPathPolygon, 97, FALSE, 28342},
        {&CFODrawView::OnFoDrawPathline, 94, TRUE, 29442},
        {&CFODrawView::OnFoDrawPathPolygon, 97, TRUE, 29442},
    };
    for (const auto& t : cases) {
        gfxData.m_bCADDrawing = t.bCad;
        view->CurrentDrawType = 21;
        view->ActionState = 60;
        view->ClickPoints.Add(CPoint(1, 1));
        view->m_bEditSpotMode = FALSE;
        (view->*t.pfn)();
        EXPECT_EQ(360, view->CurrentDrawType);
        EXPECT_EQ(t.nState, view->ActionState);
        EXPECT_EQ(t.nCursor, view->m_nDrawingCursorId);
        EXPECT_EQ(0, int(view->ClickPoints.GetSize()));
        EXPECT_TRUE(view->IsEditSpotMode());
        const BOOL bLine = t.nState == 94;
        EXPECT_EQ(bLine ? 1 : 0, Update(&CFODrawView::OnUpdateFoDrawPathline).nChecked);
        EXPECT_EQ(bLine ? 0 : 1, Update(&CFODrawView::OnUpdateFoDrawPathPolygon).nChecked);
    }
    view->ActionState = 95;
    EXPECT_EQ(0, Update(&CFODrawView::OnUpdateFoDrawPathline).nChecked);
    model.SetDesignMode(FALSE);
    EXPECT_EQ(0, Update(&CFODrawView::OnUpdateFoDrawPathline).nEnabled);
    EXPECT_EQ(0, Update(&CFODrawView::OnUpdateFoDrawPathPolygon).nEnabled);
}

TEST_F(DrawViewTools, CreationCommandsArriveThroughTheViewsMap)
{
    view->SendMessage(WM_COMMAND, MAKEWPARAM(41322, 0), 0);
    EXPECT_EQ(97, view->ActionState);
    view->SendMessage(WM_COMMAND, MAKEWPARAM(41289, 0), 0);
    EXPECT_EQ(1, view->nTableDialogs);
    view->SendMessage(WM_COMMAND, MAKEWPARAM(41270, 0), 0);
    EXPECT_EQ(1, view->nFontworkDialogs);
    StateCmdUI ui;
    ui.m_nID = 41270;
    ui.DoUpdate(view, TRUE);
    EXPECT_EQ(1, ui.nEnabled);
}
