// The property manager and table column commands with their update
// handlers, tool arming, the plain return to select mode, toolbox
// insertion, and the advanced link tool with its preview path ends.
#include <gtest/gtest.h>

#include "CanvasHostSupport.h"
#include "framework/CCmdUI.h"
#include "model/FOTableActions.h"
#include "model/tests/ModelLinkFixtures.h"
#include "render/FOGlobalData.h"
#include "shapes/composite/CFOGroupShape.h"
#include "shapes/table/FOTableKinds.h"
#include "ui/dialogs/CFOAdvLinkDlg.h"
#include "ui/dialogs/CFOPPropSettingDlg.h"
#include "ui/windows/CFOToolBoxItem.h"

#include <vector>

namespace {

class EnableCmdUI : public CCmdUI
{
public:
    int nEnabled = -1;
    void Enable(BOOL bOn) override { nEnabled = bOn ? 1 : 0; }
};

class LoggingTable : public CFOPTableShape
{
public:
    std::vector<int>* deleted = nullptr;
    void DeleteColumn(int nCol, int bUpdate) override
    {
        deleted->push_back(nCol);
        CFOPTableShape::DeleteColumn(nCol, bUpdate);
    }
};

struct CommandCanvas : RecordingCanvas
{
    using CFOPCanvasCore::HoldPort;
    int nPropDialogs = 0;
    CFODrawShape* pDialogShape = nullptr;
    INT_PTR nAdvResult = IDCANCEL;
    int nAdvRow = 0;
    int nAdvShownRow = -1;
    UINT nCursor = 0;
    std::vector<CString> systemCursors;
    INT_PTR RunPropSettingDialog(CFOPPropSettingDlg& dlg) override
    {
        ++nPropDialogs;
        pDialogShape = dlg.GetShape();
        return IDOK;
    }
    INT_PTR RunAdvLinkDialog(CFOAdvLinkDlg& dlg) override
    {
        nAdvShownRow = dlg.m_nSelectIndex;
        if (nAdvResult == IDOK) {
            dlg.m_nSelectIndex = nAdvRow;
            dlg.m_nLinkType = CFOAdvLinkDlg::GetRowType(nAdvRow);
        }
        return nAdvResult;
    }
    void FOSetCursor(UINT nId) override { nCursor = nId; }
    void FOSetSystemCursor(LPCSTR lpsz) override
    {
        systemCursors.push_back(IS_INTRESOURCE(lpsz) ? CString("#") + char('0' + (UINT_PTR(lpsz) % 10))
                                                     : CString(lpsz));
    }
};

struct CommandFixture
{
    PagedModel model;
    CommandCanvas c;
    CommandFixture() { c.SetCurrentModel(&model); }
    ~CommandFixture() { c.RemoveAllFromSelection(FALSE, FALSE, FALSE); }
};

} // namespace

TEST(CanvasToolCommands, ThePropertyManagerNeedsOneSelectedShapeInDesignMode)
{
    CommandFixture f;
    CFODrawShape* p1 = AddCanvasRect(f.model, 0, 0, 10, 10);
    CFODrawShape* p2 = AddCanvasRect(f.model, 20, 0, 30, 10);
    struct Case
    {
        std::vector<CFODrawShape*> selected;
        BOOL bDesign;
        int nEnabled;
        int nDialogs;
    } cases[] = {
        {{}, TRUE, 0, 0},
        {{p1}, TRUE, 1, 1},
        {{p1, p2}, TRUE, 0, 0},
        {{p2}, FALSE, 0, 1},
    };
    for (const Case& k : cases) {
        f.c.RemoveAllFromSelection(FALSE, FALSE, FALSE);
        for (CFODrawShape* p : k.selected)
            f.c.AddToSelection(p);
        f.model.SetDesignMode(k.bDesign);
        f.model.SetModifiedFlag(FALSE);
        EnableCmdUI ui;
        f.c.OnUpdateFOPFoPropManager(&ui);
        EXPECT_EQ(k.nEnabled, ui.nEnabled);
        f.c.nPropDialogs = 0;
        f.c.OnFOPFoPropManager();
        EXPECT_EQ(k.nDialogs, f.c.nPropDialogs);
        if (k.nDialogs) {
            EXPECT_EQ(k.selected[0], f.c.pDialogShape);
            EXPECT_TRUE(f.model.IsModified());
        }
        EXPECT_EQ(k.selected.empty() ? 1 : 0, f.c.HasSelection());
    }
    f.model.SetDesignMode(TRUE);
}

TEST(CanvasToolCommands, DeletingSelectedColumnsGoesFromTheLastAndUndoes)
{
    CommandFixture f;
    std::vector<int> deleted;
    LoggingTable* t = new LoggingTable;
    t->deleted = &deleted;
    t->AddRef();
    CRect rc(0, 0, 200, 90);
    t->Create(rc, 3, 4, "t");
    f.model.AddShape(t);
    t->Release();
    CFODrawShape* pRect = AddCanvasRect(f.model, 300, 0, 340, 40);
    f.c.AddToSelection(pRect);
    EnableCmdUI ui;
    f.c.OnUpdateFoTableCellFill(&ui);
    EXPECT_EQ(0, ui.nEnabled) << "no table selected";
    f.c.OnFOPFoTableCellDelCol();
    EXPECT_EQ(nullptr, f.model.PeekUndo());
    f.c.RemoveAllFromSelection(FALSE, FALSE, FALSE);
    f.c.AddToSelection(t);
    // No selected cell: the action runs with the same data before and after.
    f.c.OnFOPFoTableCellDelCol();
    EXPECT_TRUE(deleted.empty());
    EXPECT_NE(nullptr, dynamic_cast<CFOPTableKeyDataAction*>(f.model.PeekUndo()));
    EXPECT_EQ(4, t->GetColCount());

    for (int nCol : {1, 3})
        if (CFOPTableCell* pCell = dynamic_cast<CFOPTableCell*>(t->HitTestGrid(CPoint(nCol * 50 + 25, 45))))
            pCell->SetSelected(TRUE);
    f.c.OnUpdateFoTableCellFill(&ui);
    EXPECT_EQ(1, ui.nEnabled);
    f.c.OnFOPFoTableCellDelCol();
    EXPECT_EQ((std::vector<int>{3, 1}), deleted);
    EXPECT_EQ(2, t->GetColCount());
    CFOPTableKeyDataAction* pAction = dynamic_cast<CFOPTableKeyDataAction*>(f.model.PeekUndo());
    ASSERT_NE(nullptr, pAction);
    EXPECT_TRUE(pAction->GetResetSelectState());
    f.model.Undo();
    EXPECT_EQ(4, t->GetColCount());

    f.model.SetDesignMode(FALSE);
    f.c.OnUpdateFoTableCellFill(&ui);
    EXPECT_EQ(0, ui.nEnabled) << "run mode";
    f.model.SetDesignMode(TRUE);
}

TEST(CanvasToolCommands, DrawActionArmsTheBoxToolWithTheModesCursor)
{
    CommandFixture f;
    const BOOL bOld = gfxData.m_bCADDrawing;
    for (BOOL bCad : {FALSE, TRUE}) {
        gfxData.m_bCADDrawing = bCad;
        f.c.ConstrainDrawing = 1;
        f.c.DoDrawAction(123);
        EXPECT_EQ(23, f.c.ActionState);
        EXPECT_EQ(123, f.c.CurrentDrawType);
        EXPECT_EQ(0, f.c.ConstrainDrawing);
        EXPECT_EQ(bCad ? 29442u : 28293u, f.c.nCursor);
    }
    gfxData.m_bCADDrawing = bOld;
}

TEST(CanvasToolCommands, SwitchToSelectDropsTheTemplateOutlineAndToolState)
{
    CommandFixture f;
    CFOGroupShape* pOutline = new CFOGroupShape;
    pOutline->SetRefCount(1);
    pOutline->AddRef();
    f.c.DropFeedbackShape = pOutline;
    f.c.ActionState = 144;
    f.c.CurrentDrawType = 347;
    f.c.m_bMultiSelectionMode = TRUE;
    f.c.m_bDragDropAllow = TRUE;
    f.c.ConstrainDrawing = 1;
    f.c.GlueSpotMark = CPoint(5, 5);
    f.c.SwitchToSelect();
    EXPECT_EQ(nullptr, f.c.DropFeedbackShape);
    EXPECT_EQ(1, pOutline->GetRefCount()) << "the canvas gave its reference back";
    pOutline->Release();
    EXPECT_EQ(0, f.c.ActionState);
    EXPECT_EQ(0, f.c.CurrentDrawType);
    EXPECT_FALSE(f.c.m_bMultiSelectionMode);
    EXPECT_FALSE(f.c.m_bDragDropAllow);
    EXPECT_EQ(0, f.c.ConstrainDrawing);
    EXPECT_EQ(CPoint(-3421, -3421), f.c.GlueSpotMark);
    ASSERT_EQ(1u, f.c.systemCursors.size());
}

TEST(CanvasToolCommands, AToolboxShapeGoesToTheCentreOfTheVisibleArea)
{
    CanvasHost h(300, 200);
    h.model.SetPrintPage(3000, 3000);
    CFOToolBoxItem item;
    item.SetType(399);
    h.c.DoInertToolBoxShape(nullptr);
    CFOToolBoxItem bad;
    bad.SetType(0xFFFE);
    h.c.DoInertToolBoxShape(&bad);
    EXPECT_EQ(0, h.model.GetShapes()->GetCount());

    for (CPoint origin : {CPoint(0, 0), CPoint(400, 300)}) {
        SCOPED_TRACE(origin.x);
        h.c.SetNewScrollBarPos(origin, FALSE);
        h.model.SetModifiedFlag(FALSE);
        const long nBefore = h.model.GetShapes()->GetCount();
        h.c.DoInertToolBoxShape(&item);
        ASSERT_EQ(nBefore + 1, h.model.GetShapes()->GetCount());
        CFODrawShape* p = static_cast<CFODrawShape*>(h.model.GetShapes()->GetTail());
        CRect rc;
        h.c.GetTrueClientRectangle(rc);
        CPoint c = rc.CenterPoint();
        h.c.FODPtoLP(&c, 1);
        const CRect rcShape(p->GetSnapRect());
        EXPECT_NEAR(c.x, rcShape.CenterPoint().x, 1);
        EXPECT_NEAR(c.y, rcShape.CenterPoint().y, 1);
        EXPECT_EQ(h.model.GetUniqueCaption(p->GetType()), p->GetObjectCaption());
        EXPECT_FALSE(p->GetObjectName().IsEmpty());
        EXPECT_TRUE(h.model.IsModified());
        EXPECT_NE(nullptr, h.model.PeekUndo()) << "an undoable insertion";
    }
    CFODrawShape* a = static_cast<CFODrawShape*>(h.model.GetShapes()->GetAt(0));
    CFODrawShape* b = static_cast<CFODrawShape*>(h.model.GetShapes()->GetAt(1));
    EXPECT_NE(a->GetObjectName(), b->GetObjectName());
    EXPECT_NE(CRect(a->GetSnapRect()).CenterPoint(), CRect(b->GetSnapRect()).CenterPoint()) << "the scroll position counts";
}

TEST(CanvasToolCommands, TheAdvancedLinkCommandArmsTheLinkToolForTheChosenKind)
{
    CommandFixture f;
    const int nOldType = gfxData.m_nCurrentLinkType, nOldIndex = gfxData.m_nAdvLinkIndex;
    gfxData.m_nAdvLinkIndex = 4;
    f.c.ActionState = 0;
    f.c.nAdvResult = IDCANCEL;
    f.c.OnFOPFoDrawAdvlink();
    EXPECT_EQ(4, f.c.nAdvShownRow);
    EXPECT_EQ(0, f.c.ActionState) << "cancel changes nothing";
    EXPECT_EQ(4, gfxData.m_nAdvLinkIndex);
    EXPECT_EQ(nOldType, gfxData.m_nCurrentLinkType);
    EXPECT_EQ(nullptr, f.c.GetTrackLinkShape());

    f.c.nAdvResult = IDOK;
    f.c.nAdvRow = 15;
    f.c.ClickPoints.Add(CPoint(1, 1));
    f.c.OnFOPFoDrawAdvlink();
    EXPECT_EQ(268, gfxData.m_nCurrentLinkType) << "Pipe Link";
    EXPECT_EQ(15, gfxData.m_nAdvLinkIndex);
    EXPECT_EQ(0, gfxData.m_nLinkConstrain);
    EXPECT_EQ(109, f.c.ActionState);
    EXPECT_EQ(268, f.c.CurrentDrawType);
    EXPECT_EQ(28510u, f.c.nCursor);
    EXPECT_EQ(0, f.c.ClickPoints.GetSize());
    CFOLinkShape* pFirst = f.c.GetTrackLinkShape();
    ASSERT_NE(nullptr, pFirst);
    EXPECT_EQ(1, pFirst->GetRefCount()) << "the canvas holds the one reference";

    // The next use shows the row chosen last and replaces the tracked link.
    f.c.nAdvRow = 23;
    f.c.OnFOPFoDrawAdvlink();
    EXPECT_EQ(15, f.c.nAdvShownRow);
    EXPECT_EQ(91, f.c.CurrentDrawType);
    EXPECT_NE(nullptr, f.c.GetTrackLinkShape());
    gfxData.m_nCurrentLinkType = nOldType;
    gfxData.m_nAdvLinkIndex = nOldIndex;
    f.c.ResetToSelectMode();
}

TEST(CanvasToolCommands, TrackSimpleLayoutPinsThePathEndsToThePorts)
{
    CommandFixture f;
    CFODrawPortsShape* n1 = NewPortsNode(CRect(0, 0, 40, 40), {CPoint(40, 20)});
    CFODrawPortsShape* n2 = NewPortsNode(CRect(200, 0, 240, 40), {CPoint(200, 20)});
    PutShapes(f.model, {n1, n2});

    // One point, or none: unchanged, 0.
    CArray<CPoint, CPoint> one;
    one.Add(CPoint(7, 7));
    EXPECT_EQ(0, f.c.TrackSimpleLayout(one));
    EXPECT_EQ(CPoint(7, 7), one[0]);

    CArray<CPoint, CPoint> path;
    path.Add(CPoint(50, 50));
    path.Add(CPoint(120, 60));
    path.Add(CPoint(190, 50));
    f.c.HoldPort(f.c.TrackStartPort, n1->GetPortAt(0));
    f.c.HoldPort(f.c.TrackEndPort, n2->GetPortAt(0));
    EXPECT_EQ(1, f.c.TrackSimpleLayout(path));
    EXPECT_EQ(n1->GetPortAt(0)->GetFromLinkPoint(nullptr), path[0]);
    EXPECT_EQ(n2->GetPortAt(0)->GetToLinkPoint(nullptr), path[2]);
    EXPECT_EQ(CPoint(120, 60), path[1]);
    f.c.HoldPort(f.c.TrackStartPort, nullptr);
    f.c.HoldPort(f.c.TrackEndPort, nullptr);
}
