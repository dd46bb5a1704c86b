// The table quick actions that ask through a dialog (fill, text, borders and
// the newer table's split), answered through the canvas's dialog seam: OK
// with a change edits the marked cells as one undo step, Cancel or an
// unchanged OK records nothing.
#include <gtest/gtest.h>

#include "CanvasHostSupport.h"
#include "model/FOTableActions.h"
#include "shapes/table/FOTableKinds.h"
#include "ui/dialogs/CFOFillEffectDlg.h"
#include "ui/dialogs/CFOPTableLineSetDlg.h"
#include "ui/dialogs/CFOPTableSplitDlg.h"
#include "ui/dialogs/CFOPropTextDlg.h"

#include <functional>
#include <string>
#include <vector>

namespace {

class SpyNewTableShape : public FOXNewTableShape
{
public:
    std::vector<std::string> log;
    void UpdateHardWay() override { log.push_back("hard"); }
    void UpdateControl() override { log.push_back("control"); }
};

// A 3 by 4 table over (0, 0, 200, 90) with the cells (1, 2) and (2, 3)
// marked.
template <class Table> struct DialogFixture
{
    PagedModel model;
    RecordingCanvas c;
    Table* table;
    int nAsked = 0;
    DialogFixture()
    {
        c.SetCurrentModel(&model);
        table = new Table;
        table->AddRef();
        CRect rc(0, 0, 200, 90);
        table->Create(rc, 3, 4, "t");
        model.AddShape(table);
        table->Release();
        c.AddToSelection(table);
    }
    ~DialogFixture() { c.RemoveAllFromSelection(FALSE, FALSE, FALSE); }
    FOTableCellFormat* Cell(int nRow, int nCol)
    {
        CObject* p = table->HitTestGrid(CPoint(nCol * 50 + 25, nRow * 30 + 15));
        if (CFOPTableCell* pCell = dynamic_cast<CFOPTableCell*>(p))
            return pCell;
        return dynamic_cast<CFOPNewTableCell*>(p);
    }
    void Mark(int nRow, int nCol)
    {
        CObject* p = table->HitTestGrid(CPoint(nCol * 50 + 25, nRow * 30 + 15));
        if (CFOPTableCell* pCell = dynamic_cast<CFOPTableCell*>(p))
            pCell->SetSelected(TRUE);
        else if (CFOPNewTableCell* pNew = dynamic_cast<CFOPNewTableCell*>(p))
            pNew->SetSelected(TRUE);
    }
    void MarkTwo()
    {
        Mark(1, 2);
        Mark(2, 3);
    }
    // Runs the command with the answer given to its dialog.
    void Run(UINT nId, std::function<INT_PTR(CDialog*)> answer)
    {
        c.answerTableDialog = [this, answer](CDialog* pDlg) {
            ++nAsked;
            return answer(pDlg);
        };
        c.m_nAddiCmdId = nId;
        c.DoWhenClickAddi();
    }
};

// What a command's dialog is answered with and what the marked cells show
// afterwards.
struct DialogCase
{
    const char* name;
    UINT id;
    std::function<INT_PTR(CDialog*)> answer;
    std::function<bool(FOTableCellFormat*)> changed;
};

INT_PTR FillOk(CDialog* p)
{
    CFOFillEffectDlg* pDlg = dynamic_cast<CFOFillEffectDlg*>(p);
    if (!pDlg)
        return IDCANCEL;
    pDlg->m_crFill = RGB(200, 10, 10);
    pDlg->m_nBrushType = 5;
    pDlg->m_bModified = TRUE;
    return IDOK;
}

INT_PTR TextOk(CDialog* p)
{
    CFOPropTextDlg* pDlg = dynamic_cast<CFOPropTextDlg*>(p);
    if (!pDlg)
        return IDCANCEL;
    pDlg->m_strFaceName = "Courier New";
    pDlg->m_nPointSize = 20;
    pDlg->m_nWeight = 700;
    pDlg->m_bItalic = TRUE;
    pDlg->m_crText = RGB(0, 0, 255);
    pDlg->m_strCaption = "Done";
    pDlg->m_nHorzAlign = 2;
    pDlg->m_nModified = 1;
    return IDOK;
}

INT_PTR BordersOk(CDialog* p)
{
    CFOPTableLineSetDlg* pDlg = dynamic_cast<CFOPTableLineSetDlg*>(p);
    if (!pDlg)
        return IDCANCEL;
    pDlg->m_nLeftStyle = 2;
    pDlg->m_nBottomWidth = 4;
    pDlg->m_strImageFile = "pic.bmp";
    pDlg->m_bModified = TRUE;
    return IDOK;
}

const DialogCase kCases[] = {
    {"fill", 31013, FillOk,
     [](FOTableCellFormat* p) { return p->GetBkColor() == RGB(200, 10, 10) && p->GetBrushType() == 5; }},
    {"text", 31014, TextOk,
     [](FOTableCellFormat* p) {
         return p->GetFaceName() == "Courier New" && p->GetPointSize() == 20 && p->GetWeight() == 700 &&
                p->GetItalic() && p->GetFontColor() == RGB(0, 0, 255) && p->GetTextHorzAlignment() == 2;
     }},
    {"borders", 31020, BordersOk,
     [](FOTableCellFormat* p) {
         return p->GetFrame(0)->GetLeftBorder().GetGDILineStyle() == 2 &&
                p->GetFrame(0)->GetBottomBorder().GetPenWidth() == 4 && p->GetImageFile() == "pic.bmp";
     }},
};

template <class Table, class Action> void CheckDialogCommands()
{
    for (const DialogCase& k : kCases) {
        DialogFixture<Table> f;
        f.MarkTwo();
        f.Run(k.id, k.answer);
        EXPECT_EQ(1, f.nAsked) << k.name;
        EXPECT_TRUE(k.changed(f.Cell(1, 2))) << k.name;
        EXPECT_TRUE(k.changed(f.Cell(2, 3))) << k.name;
        EXPECT_FALSE(k.changed(f.Cell(0, 0))) << k.name;
        Action* pAction = dynamic_cast<Action*>(f.model.PeekUndo());
        ASSERT_NE(nullptr, pAction) << k.name;
        CRect rcUpdate(f.table->GetBoundRect());
        rcUpdate.bottom += 22;
        EXPECT_EQ(rcUpdate, pAction->GetSaveUpdateRect()) << k.name;
        // Undo restores the cells, redo makes the change again.
        f.model.Undo();
        EXPECT_FALSE(k.changed(f.Cell(1, 2))) << k.name;
        EXPECT_FALSE(k.changed(f.Cell(2, 3))) << k.name;
        f.model.Redo();
        EXPECT_TRUE(k.changed(f.Cell(1, 2))) << k.name;
        EXPECT_TRUE(k.changed(f.Cell(2, 3))) << k.name;
    }
}

template <class Table> void CheckCancelRecordsNothing()
{
    for (const DialogCase& k : kCases) {
        for (const bool bCancel : {true, false}) {
            DialogFixture<Table> f;
            f.MarkTwo();
            // Cancel, or OK with nothing changed.
            f.Run(k.id, [&](CDialog* p) { return bCancel ? IDCANCEL : IDOK; });
            EXPECT_EQ(1, f.nAsked) << k.name;
            EXPECT_FALSE(k.changed(f.Cell(1, 2))) << k.name;
            EXPECT_EQ(nullptr, f.model.PeekUndo()) << k.name << bCancel;
        }
        // No marked cell: no dialog at all.
        DialogFixture<Table> f;
        f.Run(k.id, k.answer);
        EXPECT_EQ(0, f.nAsked) << k.name;
        EXPECT_EQ(nullptr, f.model.PeekUndo()) << k.name;
    }
}

} // namespace

TEST(CanvasTableDialogCommands, PlainTableCellsChangeAndUndo)
{
    CheckDialogCommands<CFOPTableShape, CFOPTableKeyDataAction>();
}

TEST(CanvasTableDialogCommands, NewTableCellsChangeAndUndo)
{
    CheckDialogCommands<SpyNewTableShape, CFOPSdrTableGeoAction>();
}

TEST(CanvasTableDialogCommands, CancelRecordsNothing)
{
    CheckCancelRecordsNothing<CFOPTableShape>();
    CheckCancelRecordsNothing<SpyNewTableShape>();
}

TEST(CanvasTableDialogCommands, DialogsStartFromTheFirstMarkedCell)
{
    DialogFixture<SpyNewTableShape> f;
    FOTableCellFormat* pRef = f.Cell(1, 2);
    pRef->SetBkColor(RGB(1, 2, 3));
    pRef->SetPatternColor(RGB(4, 5, 6));
    pRef->SetBrushType(7);
    pRef->SetPointSize(300);
    pRef->SetWeight(600);
    pRef->SetWithLabelEditing(FALSE);
    CFOPTableCellBorder border = pRef->GetFrame(0)->GetTopBorder();
    border.SetGDILineStyle(3);
    border.SetPenWidth(2);
    pRef->GetFrame(0)->SetTopBorder(border);
    dynamic_cast<CFOPNewTableCell*>(f.table->HitTestGrid(CPoint(125, 45)))->SetSlantLine(TRUE);
    f.MarkTwo();
    f.c.SetCanvasAxisDirection(-1);
    f.Run(31013, [](CDialog* p) {
        CFOFillEffectDlg* pDlg = dynamic_cast<CFOFillEffectDlg*>(p);
        EXPECT_NE(nullptr, pDlg);
        if (pDlg) {
            EXPECT_EQ(RGB(1, 2, 3), pDlg->m_crFill);
            EXPECT_EQ(RGB(1, 2, 3), pDlg->m_crLoadFill);
            EXPECT_EQ(RGB(4, 5, 6), pDlg->m_crPattern);
            EXPECT_EQ(7, pDlg->m_nBrushType);
            EXPECT_EQ(7, pDlg->m_nLoadBrushType);
            EXPECT_TRUE(pDlg->m_bHideTransparent);
            EXPECT_TRUE(pDlg->m_bGradientPrintMode);
        }
        return IDCANCEL;
    });
    f.Run(31014, [](CDialog* p) {
        CFOPropTextDlg* pDlg = dynamic_cast<CFOPropTextDlg*>(p);
        EXPECT_NE(nullptr, pDlg);
        if (pDlg) {
            // 300 points show as 200.
            EXPECT_EQ(200, pDlg->m_nPointSize);
            EXPECT_EQ(600, pDlg->m_nWeight);
            EXPECT_TRUE(pDlg->m_bLock);
            EXPECT_TRUE(pDlg->m_bFlat);
            EXPECT_TRUE(pDlg->m_bVisible);
            EXPECT_EQ(pDlg->m_strCaption, pDlg->m_strName);
        }
        return IDCANCEL;
    });
    f.Run(31020, [](CDialog* p) {
        CFOPTableLineSetDlg* pDlg = dynamic_cast<CFOPTableLineSetDlg*>(p);
        EXPECT_NE(nullptr, pDlg);
        if (pDlg) {
            EXPECT_EQ(3, pDlg->m_nTopStyle);
            EXPECT_EQ(2, pDlg->m_nTopWidth);
            EXPECT_EQ(3, pDlg->m_nLoadTopStyle);
            EXPECT_EQ(0, pDlg->m_nLeftStyle);
            EXPECT_TRUE(pDlg->m_bSlantLine);
            EXPECT_TRUE(pDlg->m_bLoadSlantLine);
        }
        return IDCANCEL;
    });
    EXPECT_EQ(3, f.nAsked);
    // The fill, text and border edits leave the table's layout alone.
    EXPECT_TRUE(f.table->log.empty());
}

TEST(CanvasTableDialogCommands, TextWritesOnlyWhatChanged)
{
    struct Case
    {
        const char* name;
        std::function<void(CFOPropTextDlg*)> edit;
        int nPointSize;  // 0: the cells' own
        const char* pszCaption;
        BOOL bLabelEditing;
    };
    // The reference cell (1, 2) has 12 points, the other marked cell 16;
    // both have the caption "c".
    const Case cases[] = {
        // Only the name: no caption change; the point sizes stay as they were.
        {"name only", [](CFOPropTextDlg* d) { d->m_strName = "other"; }, 0, "c", TRUE},
        {"caption", [](CFOPropTextDlg* d) { d->m_strCaption = "new"; }, 0, "new", TRUE},
        {"point size", [](CFOPropTextDlg* d) { d->m_nPointSize = 14; }, 14, "c", TRUE},
        {"lock", [](CFOPropTextDlg* d) { d->m_bLock = TRUE; }, 0, "c", FALSE},
    };
    for (const Case& k : cases) {
        DialogFixture<CFOPTableShape> f;
        const std::pair<int, int> marked[2] = {{1, 2}, {2, 3}};
        const int nOwn[2] = {12, 16};
        for (int i = 0; i < 2; ++i) {
            CFOPTableCell* pCell = static_cast<CFOPTableCell*>(
                f.table->HitTestGrid(CPoint(marked[i].second * 50 + 25, marked[i].first * 30 + 15)));
            pCell->SetObjectCaption("c");
            pCell->SetPointSize(nOwn[i]);
        }
        f.MarkTwo();
        int nShown = 0;
        f.Run(31014, [&](CDialog* p) {
            CFOPropTextDlg* pDlg = dynamic_cast<CFOPropTextDlg*>(p);
            nShown = pDlg->m_nPointSize;
            k.edit(pDlg);
            pDlg->m_nModified = 1;
            return IDOK;
        });
        EXPECT_EQ(12, nShown) << k.name;
        for (int i = 0; i < 2; ++i) {
            CFOPTableCell* pCell = static_cast<CFOPTableCell*>(
                f.table->HitTestGrid(CPoint(marked[i].second * 50 + 25, marked[i].first * 30 + 15)));
            EXPECT_EQ(k.nPointSize ? k.nPointSize : nOwn[i], pCell->GetPointSize()) << k.name;
            EXPECT_EQ(CString(k.pszCaption), pCell->GetObjectCaption()) << k.name;
            EXPECT_EQ(k.bLabelEditing, pCell->GetWithLabelEditing()) << k.name;
        }
        EXPECT_NE(nullptr, f.model.PeekUndo()) << k.name;
    }
}

TEST(CanvasTableDialogCommands, NewTableSplitAsksAndRecords)
{
    struct Case
    {
        int nNumber, nDirection;
        int nRows, nCols;
        bool bRecorded;
    };
    // Cells (1, 2) and (2, 3) marked: the range covers rows 1-2, columns 2-3.
    const Case cases[] = {
        {3, 0, 7, 4, true},  // horizontal: each of the two rows into three
        {2, 1, 3, 6, true},  // vertical: each of the two columns into two
        {1, 0, 3, 4, false}, // one part is no split
    };
    for (const Case& k : cases) {
        DialogFixture<SpyNewTableShape> f;
        f.MarkTwo();
        f.Cell(1, 2)->SetBkColor(RGB(9, 9, 9));
        f.Run(31012, [&](CDialog* p) {
            CFOPTableSplitDlg* pDlg = dynamic_cast<CFOPTableSplitDlg*>(p);
            EXPECT_NE(nullptr, pDlg);
            if (!pDlg)
                return IDCANCEL;
            EXPECT_EQ(2, pDlg->m_nSplitNumber);
            EXPECT_EQ(1, pDlg->m_nDirection);
            pDlg->m_nSplitNumber = k.nNumber;
            pDlg->m_nDirection = k.nDirection;
            return IDOK;
        });
        EXPECT_EQ(k.nRows, f.table->GetRowCount()) << k.nNumber << k.nDirection;
        EXPECT_EQ(k.nCols, f.table->GetColCount()) << k.nNumber << k.nDirection;
        CFOPSdrTableGeoAction* pAction = dynamic_cast<CFOPSdrTableGeoAction*>(f.model.PeekUndo());
        EXPECT_EQ(k.bRecorded, pAction != nullptr) << k.nNumber << k.nDirection;
        if (!pAction)
            continue;
        EXPECT_TRUE(pAction->GetResetSelectState());
        EXPECT_EQ((std::vector<std::string>{"hard", "control"}), f.table->log);
        // The split range is marked; the copies keep the cell's fill.
        int nMarked = 0;
        FOTablePtrList<CFOPNewTableCell> marked;
        f.table->GetSelectCells(marked);
        for (POSITION pos = marked.GetHeadPosition(); pos;) {
            marked.GetNext(pos);
            ++nMarked;
        }
        EXPECT_EQ(2 * 2 * k.nNumber, nMarked);
        EXPECT_EQ(RGB(9, 9, 9), marked.GetHead()->GetBkColor());
        f.model.Undo();
        EXPECT_EQ(3, f.table->GetRowCount());
        EXPECT_EQ(4, f.table->GetColCount());
        EXPECT_EQ(RGB(9, 9, 9), f.Cell(1, 2)->GetBkColor());
    }
    {
        // Cancel: nothing.
        DialogFixture<SpyNewTableShape> f;
        f.MarkTwo();
        f.Run(31012, [](CDialog*) { return IDCANCEL; });
        EXPECT_EQ(3, f.table->GetRowCount());
        EXPECT_EQ(nullptr, f.model.PeekUndo());
        EXPECT_TRUE(f.table->log.empty());
    }
}
