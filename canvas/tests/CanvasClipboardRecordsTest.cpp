// The caller-format clipboard records through the real clipboard and back,
// damaged records, the table cell records of Copy and Cut, emptying cells
// on Cut and Delete, the links the deletion set takes along, and joining
// and closing lines by dragging a line end.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "DragHost.h"
#include "framework/CArchive.h"
#include "framework/CException.h"
#include "framework/CMemFile.h"
#include "model/FOSizeActions.h"
#include "shapes/basic/CFORectShape.h"
#include "shapes/core/CFODrawShapeSet.h"
#include "shapes/core/CFOPPropertyCache.h"
#include "shapes/lines/CFOPathShape.h"
#include "shapes/links/CFOLinkShape.h"
#include "shapes/links/CFOTurnCornerLinkShape.h"
#include "shapes/ports/CFOPortShape.h"
#include "shapes/table/FOTableKinds.h"

namespace {

WORD TestFormat()
{
    return WORD(::RegisterClipboardFormatA("Mapvex Test Records"));
}

std::vector<BYTE> ClipboardBytes(UINT nFormat)
{
    std::vector<BYTE> bytes;
    if (!::OpenClipboard(nullptr))
        return bytes;
    if (HGLOBAL h = ::GetClipboardData(nFormat)) {
        const BYTE* p = static_cast<const BYTE*>(::GlobalLock(h));
        bytes.assign(p, p + ::GlobalSize(h));
        ::GlobalUnlock(h);
    }
    ::CloseClipboard();
    return bytes;
}

void PutBytes(UINT nFormat, const std::vector<BYTE>& bytes)
{
    ASSERT_TRUE(::OpenClipboard(nullptr));
    ::EmptyClipboard();
    HGLOBAL h = ::GlobalAlloc(GMEM_MOVEABLE, bytes.empty() ? 1 : bytes.size());
    if (!bytes.empty())
        std::memcpy(::GlobalLock(h), bytes.data(), bytes.size());
    ::GlobalUnlock(h);
    ::SetClipboardData(nFormat, h);
    ::CloseClipboard();
}

BOOL Available(UINT nFormat)
{
    if (!::OpenClipboard(nullptr))
        return FALSE;
    const BOOL b = ::IsClipboardFormatAvailable(nFormat);
    ::CloseClipboard();
    return b;
}

void DeleteModels(CFOPCanvasCore::CFODataModelList& list)
{
    while (!list.IsEmpty())
        delete list.RemoveHead();
}

CFOPathShape* AddOpenPath(CFODataModel& model, std::vector<CPoint> pts)
{
    CFOPathShape* path = new CFOPathShape;
    path->AddRef();
    CArray<CPoint, CPoint> arr;
    for (const CPoint& p : pts)
        arr.Add(p);
    path->Create(arr, FALSE, CString(), 0);
    model.AddShape(path);
    path->Release();
    return path;
}

template <class Table> struct TableScene : DragHost
{
    Table* table = nullptr;
    TableScene()
    {
        table = new Table;
        table->AddRef();
        CRect rc(100, 100, 300, 190);
        table->Create(rc, 3, 4, "t");
        model.AddShape(table);
        table->Release();
        Select(table);
    }
    // The cell at row, column (50 by 30 each from the table's corner).
    template <class Cell> Cell* CellAt(int nRow, int nCol)
    {
        return dynamic_cast<Cell*>(table->HitTestGrid(CPoint(100 + nCol * 50 + 25, 100 + nRow * 30 + 15)));
    }
};

} // namespace

TEST(CanvasClipboardRecords, ShapesAndModelsGoThroughTheClipboardAndBack)
{
    DragHost h;
    CFORectShape* a = AddCanvasRect(h.model, 10, 10, 60, 40);
    a->SetObjectCaption("alpha");
    CFORectShape* b = AddCanvasRect(h.model, 70, 10, 120, 40);
    b->SetObjectCaption("beta");
    CFODrawShapeSet set;
    set.AddTail(a);
    set.AddTail(b);
    CFOPCanvasCore::CFODataModelList models;
    CFODataModel* pExtra = new CFODataModel;
    AddCanvasRect(*pExtra, 5, 5, 25, 25)->SetObjectCaption("inside");
    models.AddTail(pExtra);
    WORD wFormat = TestFormat();
    h.c.DoSerializeComplexData(&set, &models, wFormat);
    DeleteModels(models);
    ASSERT_TRUE(Available(wFormat));
    EXPECT_FALSE(Available(CF_ENHMETAFILE)) << "no picture beside this record";

    CFOCanvasShapeList shapes;
    CFOPCanvasCore::CFODataModelList read;
    h.c.DoLoadComplexData(shapes, read, wFormat);
    ASSERT_EQ(2, shapes.GetCount());
    EXPECT_STREQ("alpha", LPCSTR(shapes.GetHead()->GetObjectCaption()));
    EXPECT_STREQ("beta", LPCSTR(shapes.GetTail()->GetObjectCaption()));
    EXPECT_EQ(SnapOf(a), SnapOf(shapes.GetHead()));
    ASSERT_EQ(1, int(read.GetCount()));
    ASSERT_EQ(1, read.GetHead()->GetCompsCount());
    EXPECT_TRUE(gfxCache.GetPropSet()->IsEmpty()) << "the reader leaves the cache empty";
    DeleteModels(read);

    // An empty set writes nothing: the record stays as it was.
    PutBytes(wFormat, {1, 2, 3});
    CFODrawShapeSet none;
    h.c.DoSerializeComplexData(&none, nullptr, wFormat);
    const std::vector<BYTE> after = ClipboardBytes(wFormat);
    ASSERT_GE(after.size(), 3u);
    EXPECT_EQ((std::vector<BYTE>{1, 2, 3}), std::vector<BYTE>(after.begin(), after.begin() + 3));
}

TEST(CanvasClipboardRecords, OneShapeWithOrWithoutItsModel)
{
    for (BOOL bModel : {FALSE, TRUE}) {
        SCOPED_TRACE(bModel ? "with model" : "without model");
        DragHost h;
        CFORectShape* a = AddCanvasRect(h.model, 10, 10, 60, 40);
        a->SetObjectCaption("one");
        CFODataModel source;
        AddCanvasRect(source, 1, 1, 9, 9);
        AddCanvasRect(source, 11, 1, 19, 9);
        WORD wFormat = TestFormat();
        h.c.DoSerializeSpecData(a, bModel ? &source : nullptr, wFormat);
        CFOCanvasShapeList shapes;
        CFODataModel target;
        EXPECT_EQ(&target, h.c.DoLoadSpecData(shapes, &target, wFormat));
        ASSERT_EQ(1, shapes.GetCount());
        EXPECT_STREQ("one", LPCSTR(shapes.GetHead()->GetObjectCaption()));
        EXPECT_EQ(bModel ? 2 : 0, target.GetCompsCount());
    }
    // Nothing under the format: null, nothing read.
    DragHost h;
    PutBytes(CF_TEXT, {'x', 0});
    WORD wFormat = TestFormat();
    CFOCanvasShapeList shapes;
    CFODataModel target;
    EXPECT_EQ(nullptr, h.c.DoLoadSpecData(shapes, &target, wFormat));
    EXPECT_EQ(0, shapes.GetCount());
}

TEST(CanvasClipboardRecords, DamagedRecordsRaiseAnArchiveErrorAndKeepWhatWasRead)
{
    DragHost h;
    CFORectShape* a = AddCanvasRect(h.model, 10, 10, 60, 40);
    CFORectShape* b = AddCanvasRect(h.model, 70, 10, 120, 40);
    CFODrawShapeSet set;
    set.AddTail(a);
    set.AddTail(b);
    WORD wFormat = TestFormat();
    h.c.DoSerializeComplexData(&set, nullptr, wFormat);
    const std::vector<BYTE> good = ClipboardBytes(wFormat);
    ASSERT_GT(good.size(), 16u);

    struct Case
    {
        const char* name;
        std::vector<BYTE> bytes;
    };
    // The clipboard's block is larger than the record: cut the record.
    size_t nRecord = 0;
    {
        CMemFile file;
        CArchive ar(&file, CArchive::store);
        CFOPCanvasCore::StoreComplexRecord(ar, set, nullptr);
        ar.Close();
        nRecord = size_t(file.GetLength());
    }
    ASSERT_LE(nRecord, good.size());
    std::vector<BYTE> cut(good.begin(), good.begin() + nRecord / 2);
    std::vector<BYTE> huge;
    {
        // An empty cache, then a count far beyond the bytes that follow.
        CMemFile file;
        CArchive ar(&file, CArchive::store);
        CFOPPropertyCache empty;
        empty.Serialize(ar);
        ar << int(0x7FFFFFFF);
        ar.Close();
        huge.resize(size_t(file.GetLength()));
        file.SeekToBegin();
        file.Read(huge.data(), UINT(huge.size()));
    }
    const Case cases[] = {{"cut short", cut}, {"a count beyond the data", huge},
                          {"no record at all", std::vector<BYTE>(64, 0xFF)}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        PutBytes(wFormat, k.bytes);
        CFOCanvasShapeList shapes;
        CFOPCanvasCore::CFODataModelList models;
        BOOL bRaised = FALSE;
        try {
            h.c.DoLoadComplexData(shapes, models, wFormat);
        } catch (CArchiveException* e) {
            bRaised = TRUE;
            e->Delete();
        } catch (CFileException* e) {
            bRaised = TRUE;
            e->Delete();
        }
        EXPECT_TRUE(bRaised);
        EXPECT_LE(shapes.GetCount(), 2);
        EXPECT_TRUE(gfxCache.GetPropSet()->IsEmpty());
        DeleteModels(models);
    }
}

TEST(CanvasClipboardRecords, CopyOfSelectedCellsPutsOnlyTheCellRecord)
{
    TableScene<CFOPTableShape> s;
    s.CellAt<CFOPTableCell>(0, 1)->SetObjectCaption("b1");
    s.CellAt<CFOPTableCell>(0, 1)->SetSelected(TRUE);
    s.CellAt<CFOPTableCell>(2, 3)->SetObjectCaption("d3");
    s.CellAt<CFOPTableCell>(2, 3)->SetSelected(TRUE);
    PutBytes(CF_TEXT, {'x', 0});
    s.c.OnFOPEditCopy();
    EXPECT_FALSE(Available(s.c.GetVxClipboardFormat()));
    EXPECT_FALSE(Available(CF_ENHMETAFILE));
    const std::vector<BYTE> bytes = ClipboardBytes(s.c.GetVxClipboardTable());
    ASSERT_FALSE(bytes.empty());
    CMemFile file(const_cast<BYTE*>(bytes.data()), UINT(bytes.size()));
    CArchive ar(&file, CArchive::load);
    int n = 0;
    ar >> n;
    ASSERT_EQ(2, n);
    std::vector<std::string> texts;
    for (int i = 0; i < n; i++) {
        CObject* p = ar.ReadObject(RUNTIME_CLASS(CFOPTableCell));
        CFOPTableCell* pCell = dynamic_cast<CFOPTableCell*>(p);
        ASSERT_NE(nullptr, pCell);
        texts.push_back(LPCSTR(pCell->GetObjectCaption()));
        EXPECT_EQ(i == 0 ? 0 : 2, pCell->FirstRow());
        delete pCell;
    }
    ar.Close();
    EXPECT_EQ((std::vector<std::string>{"b1", "d3"}), texts);
    EXPECT_EQ(0, s.model.GetUndoActionCount());

    // Without selected cells the table is copied as a shape.
    s.CellAt<CFOPTableCell>(0, 1)->SetSelected(FALSE);
    s.CellAt<CFOPTableCell>(2, 3)->SetSelected(FALSE);
    s.c.OnFOPEditCopy();
    EXPECT_TRUE(Available(s.c.GetVxClipboardFormat()));
    EXPECT_FALSE(Available(s.c.GetVxClipboardTable()));
}

TEST(CanvasClipboardRecords, TheNewTableRecordStartsWithItsMarkedRange)
{
    TableScene<FOXNewTableShape> s;
    s.CellAt<CFOPNewTableCell>(1, 1)->SetSelected(TRUE);
    s.CellAt<CFOPNewTableCell>(1, 2)->SetObjectCaption("c");
    s.CellAt<CFOPNewTableCell>(1, 2)->SetSelected(TRUE);
    s.CellAt<CFOPNewTableCell>(2, 2)->SetSelected(TRUE);
    s.c.OnFOPEditCopy();
    EXPECT_FALSE(Available(s.c.GetVxClipboardFormat()));
    const std::vector<BYTE> bytes = ClipboardBytes(s.c.GetVxClipboardSdrTable());
    ASSERT_FALSE(bytes.empty());
    CMemFile file(const_cast<BYTE*>(bytes.data()), UINT(bytes.size()));
    CArchive ar(&file, CArchive::load);
    int r1 = 0, c1 = 0, r2 = 0, c2 = 0, n = 0;
    ar >> r1 >> c1 >> r2 >> c2 >> n;
    EXPECT_EQ(1, r1);
    EXPECT_EQ(1, c1);
    EXPECT_EQ(2, r2);
    EXPECT_EQ(2, c2);
    ASSERT_EQ(3, n);
    std::vector<std::string> texts;
    for (int i = 0; i < n; i++) {
        CFOPNewTableCell cell;
        cell.Serialize(ar);
        texts.push_back(LPCSTR(cell.GetObjectCaption()));
    }
    ar.Close();
    EXPECT_EQ((std::vector<std::string>{"", "c", ""}), texts);
}

TEST(CanvasClipboardRecords, CutAndDeleteEmptyTheSelectedCellsAsOneStep)
{
    struct Case
    {
        const char* name;
        BOOL bCut;
        std::vector<std::string> texts;
        int nUndo;
    };
    const Case cases[] = {
        {"cut of one empty cell changes nothing", TRUE, {""}, 0},
        {"cut of one cell", TRUE, {"x"}, 1},
        {"cut of two empty cells is still a step", TRUE, {"", ""}, 1},
        {"delete of one empty cell changes nothing", FALSE, {""}, 0},
        {"delete of two cells", FALSE, {"x", "y"}, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        TableScene<CFOPTableShape> s;
        for (size_t i = 0; i < k.texts.size(); i++) {
            CFOPTableCell* p = s.CellAt<CFOPTableCell>(1, int(i));
            p->SetObjectCaption(k.texts[i].c_str());
            p->SetSelected(TRUE);
        }
        PutBytes(CF_TEXT, {'x', 0});
        if (k.bCut)
            s.c.OnFOPEditCut();
        else
            s.c.OnFOPEditClear();
        EXPECT_EQ(k.bCut, Available(s.c.GetVxClipboardTable()));
        EXPECT_TRUE(s.model.FindShape(s.table)) << "the table itself stays";
        EXPECT_EQ(k.nUndo, s.model.GetUndoActionCount());
        for (size_t i = 0; i < k.texts.size(); i++)
            EXPECT_STREQ("", LPCSTR(s.CellAt<CFOPTableCell>(1, int(i))->GetObjectCaption()));
        if (k.nUndo) {
            s.model.Undo();
            for (size_t i = 0; i < k.texts.size(); i++)
                EXPECT_STREQ(k.texts[i].c_str(), LPCSTR(s.CellAt<CFOPTableCell>(1, int(i))->GetObjectCaption()));
        }
    }
    // The newer table empties its cells the same way.
    TableScene<FOXNewTableShape> s;
    s.CellAt<CFOPNewTableCell>(0, 0)->SetObjectCaption("n");
    s.CellAt<CFOPNewTableCell>(0, 0)->SetSelected(TRUE);
    s.c.OnFOPEditClear();
    EXPECT_STREQ("", LPCSTR(s.CellAt<CFOPNewTableCell>(0, 0)->GetObjectCaption()));
    ASSERT_EQ(1, s.model.GetUndoActionCount());
    s.model.Undo();
    EXPECT_STREQ("n", LPCSTR(s.CellAt<CFOPNewTableCell>(0, 0)->GetObjectCaption()));
}

namespace {

// Two rectangles with a port each; links between them made by kind.
struct LinkScene : DragHost
{
    CFORectShape* a = nullptr;
    CFORectShape* b = nullptr;
    CFOPortShape* pa = nullptr;
    CFOPortShape* pb = nullptr;
    LinkScene()
    {
        a = AddCanvasRect(model, 40, 40, 80, 80);
        b = AddCanvasRect(model, 400, 400, 440, 440);
        pa = a->CreateDefaultPort(1.0, 0.5);
        pb = b->CreateDefaultPort(0.0, 0.5);
    }
    template <class Link> Link* Connect(CFOPortShape* pFrom, CPoint from, CFOPortShape* pTo, CPoint to)
    {
        Link* link = new Link;
        link->AddRef();
        CArray<CPoint, CPoint> ar;
        ar.Add(pFrom ? pFrom->GetLinkPoint() : from);
        ar.Add(pTo ? pTo->GetLinkPoint() : to);
        link->Create(&ar, pFrom, pTo);
        model.AddShape(link);
        link->Release();
        return link;
    }
};

} // namespace

TEST(CanvasDeleteSet, TurnCornerLinksOfADeletedShapeGoWithIt)
{
    LinkScene s;
    CFOTurnCornerLinkShape* turn = s.Connect<CFOTurnCornerLinkShape>(s.pa, CPoint(), s.pb, CPoint());
    CFOLinkShape* plain = s.Connect<CFOLinkShape>(nullptr, CPoint(200, 300), s.pb, CPoint());
    s.Select(s.b);
    s.c.OnFOPEditClear();
    EXPECT_FALSE(s.model.FindShape(s.b));
    EXPECT_FALSE(s.model.FindShape(turn));
    EXPECT_TRUE(s.model.FindShape(plain)) << "a plain link stays with a free end";
    EXPECT_EQ(nullptr, plain->GetToPort());
    EXPECT_EQ(0, s.pa->GetLinkCount());
    ASSERT_EQ(1, s.model.GetUndoActionCount());
    s.model.Undo();
    EXPECT_TRUE(s.model.FindShape(turn));
    EXPECT_EQ(s.pa, turn->GetFromPort());
    EXPECT_EQ(s.pb, turn->GetToPort());
}

TEST(CanvasDeleteSet, LinksLaidOnALinkEndingOnTheShapeGoWithIt)
{
    LinkScene s;
    CFOLinkShape* main = s.Connect<CFOLinkShape>(s.pa, CPoint(), s.pb, CPoint());
    // A second link ends at the main link's start port, laid on it.
    CFOLinkShape* on = s.Connect<CFOLinkShape>(nullptr, CPoint(60, 300), s.pa, CPoint());
    on->SetThirdPort(s.pb, main);
    CFOLinkShape* other = s.Connect<CFOLinkShape>(nullptr, CPoint(60, 350), s.pa, CPoint());
    s.Select(s.b);
    s.c.OnFOPEditClear();
    EXPECT_FALSE(s.model.FindShape(s.b));
    EXPECT_FALSE(s.model.FindShape(on));
    EXPECT_TRUE(s.model.FindShape(main));
    EXPECT_TRUE(s.model.FindShape(other)) << "not laid on the link";
    ASSERT_EQ(1, s.model.GetUndoActionCount());
    s.model.Undo();
    EXPECT_TRUE(s.model.FindShape(on));
    EXPECT_EQ(s.pa, on->GetToPort());
}

TEST(CanvasPointActions, DraggingALineEndOntoAnotherLineJoinsThem)
{
    DragHost h;
    h.c.EnableFreeFormDrawing(TRUE);
    CFOPathShape* s = AddOpenPath(h.model, {{100, 100}, {200, 100}});
    CFOPathShape* t = AddOpenPath(h.model, {{300, 100}, {300, 200}});
    h.Select(s);
    h.c.EditSpotShape = s;
    s->AddRef();
    h.c.m_bEditSpotMode = FALSE;
    EXPECT_EQ(nullptr, h.c.DoSizeSpotAction(1, CPoint(100, 0))) << "a join runs in a bracket";
    EXPECT_FALSE(h.model.FindShape(s)) << "the dragged line went into the other";
    EXPECT_TRUE(h.model.FindShape(t));
    EXPECT_TRUE(h.c.m_bEditSpotMode);
    bool bReached = false;
    const FOPSimpleCompositePolygon& comp = t->GetCompositePoly();
    for (int p = 0; p < comp.Count(); p++)
        for (int i = 0; i < comp[p].GetPointCount(); i++)
            bReached = bReached || CPoint(comp[p][i]) == CPoint(100, 100);
    EXPECT_TRUE(bReached);
    ASSERT_EQ(1, h.model.GetUndoActionCount());
    CString text;
    h.model.PeekUndo()->Sprint(text);
    EXPECT_STREQ("Connect lines", LPCSTR(text));
    h.model.Undo();
    EXPECT_TRUE(h.model.FindShape(s));
    EXPECT_EQ(CPoint(200, 100), s->GetPointAt(1)) << "the trial move was taken back";
    EXPECT_EQ(2, t->GetCompositePoly()[0].GetPointCount());
    h.c.EditSpotShape = nullptr;
    s->Release();

    // Without free-form drawing the point only moves.
    DragHost g;
    g.c.EnableFreeFormDrawing(FALSE);
    CFOPathShape* s2 = AddOpenPath(g.model, {{100, 100}, {200, 100}});
    AddOpenPath(g.model, {{300, 100}, {300, 200}});
    g.c.EditSpotShape = s2;
    CFOSizeSpotAction* pMoved = g.c.DoSizeSpotAction(1, CPoint(100, 0));
    ASSERT_NE(nullptr, pMoved) << "a plain move answers its action";
    EXPECT_EQ(static_cast<CFOBaseAction*>(pMoved), g.model.PeekUndo());
    EXPECT_TRUE(g.model.FindShape(s2));
    EXPECT_EQ(CPoint(300, 100), s2->GetPointAt(1));
    EXPECT_EQ(1, g.model.GetUndoActionCount());
    g.c.EditSpotShape = nullptr;
}

TEST(CanvasPointActions, DraggingTheLastPointOntoTheFirstClosesALoneShape)
{
    for (int nSelected : {1, 2}) {
        SCOPED_TRACE(nSelected);
        DragHost h;
        h.c.EnableFreeFormDrawing(TRUE);
        CFOPathShape* p = AddOpenPath(h.model, {{100, 100}, {200, 100}, {200, 200}});
        h.Select(p);
        if (nSelected == 2)
            h.c.AddToSelection(AddCanvasRect(h.model, 400, 400, 450, 450));
        h.c.EditSpotShape = p;
        EXPECT_EQ(nullptr, h.c.DoSizeSpotAction(2, CPoint(-100, -100))) << "a close answers null";
        // Closing replaces the open path by a closed one.
        EXPECT_EQ(nSelected != 1, h.model.FindShape(p) != 0);
        CFOPathShape* pNow = dynamic_cast<CFOPathShape*>(static_cast<CFODrawShape*>(h.model.GetShapes()->GetAt(0)));
        ASSERT_NE(nullptr, pNow);
        EXPECT_EQ(nSelected == 1, pNow->IsClosedKind() != 0);
        EXPECT_EQ(nSelected == 1 ? 2 : 1, h.model.GetUndoActionCount());
        h.c.EditSpotShape = nullptr;
    }
}

TEST(CanvasPointActions, MarkedPathPointsMoveAsOneStep)
{
    DragHost h;
    CFOPathShape* p = AddOpenPath(h.model, {{100, 100}, {200, 100}, {200, 200}});
    h.Select(p);
    h.c.EditSpotShape = p;
    h.c.m_listPathMarks.InsertEntry(CFOPMark(0, 1, p));
    h.c.m_listPathMarks.InsertEntry(CFOPMark(0, 2, p));
    h.c.DoSizePathAction(CPoint(10, 20));
    const FOPSimplePolygon& poly = p->GetCompositePoly()[0];
    EXPECT_EQ(CPoint(100, 100), CPoint(poly[0]));
    EXPECT_EQ(CPoint(210, 120), CPoint(poly[1]));
    EXPECT_EQ(CPoint(210, 220), CPoint(poly[2]));
    ASSERT_EQ(1, h.model.GetUndoActionCount());
    h.model.Undo();
    EXPECT_EQ(CPoint(200, 100), CPoint(p->GetCompositePoly()[0][1]));
    // A zero offset or no marks: nothing.
    h.c.DoSizePathAction(CPoint(0, 0));
    h.c.m_listPathMarks.Clear();
    h.c.DoSizePathAction(CPoint(5, 5));
    EXPECT_EQ(0, h.model.GetUndoActionCount());
    h.c.EditSpotShape = nullptr;
}
