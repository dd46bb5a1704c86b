// Paste through the real clipboard: a copy pasted back at stepped offsets
// and at the paste anchor with fresh ids and names, text, a metafile and a
// bitmap put there by the test, damaged shape records that change nothing,
// the editor's paste and the update handler.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "DragHost.h"
#include "framework/CArchive.h"
#include "framework/CCmdUI.h"
#include "framework/COleDataObject.h"
#include "framework/COleDataSource.h"
#include "framework/CMemFile.h"
#include "framework/CSharedFile.h"
#include "model/FOAddRemoveActions.h"
#include "shapes/basic/CFORectShape.h"
#include "shapes/composite/CFOCompositeShape.h"
#include "shapes/composite/CFOGroupShape.h"
#include "shapes/composite/FOCompositeGlobals.h"
#include "shapes/core/CFODrawShapeSet.h"
#include "shapes/core/CFOPPropertyCache.h"
#include "shapes/special/CFOEMFShape.h"
#include "shapes/special/CFOImageShape.h"
#include "shapes/special/CFOStaticShape.h"
#include "shapes/table/FOTableKinds.h"
#include "ui/windows/CFOToolBoxItem.h"
#include "shapes/ports/CFOPortShape.h"

namespace {

class PasteCmdUI : public CCmdUI
{
public:
    int nEnable = -1;
    void Enable(BOOL bOn = TRUE) override { nEnable = bOn ? 1 : 0; }
};

void ClearClipboard()
{
    ASSERT_TRUE(::OpenClipboard(nullptr));
    ::EmptyClipboard();
    ::CloseClipboard();
}

// Formats put on the clipboard together; the clipboard takes the handles.
void PutOnClipboard(const std::vector<std::pair<UINT, HANDLE>>& items)
{
    ASSERT_TRUE(::OpenClipboard(nullptr));
    ::EmptyClipboard();
    for (const auto& it : items)
        ::SetClipboardData(it.first, it.second);
    ::CloseClipboard();
}

HANDLE Block(const void* p, size_t n)
{
    HGLOBAL h = ::GlobalAlloc(GMEM_MOVEABLE, n ? n : 1);
    if (n)
        memcpy(::GlobalLock(h), p, n);
    else
        static_cast<char*>(::GlobalLock(h))[0] = 0;
    ::GlobalUnlock(h);
    return h;
}

HANDLE TextBlock(const std::string& s)
{
    return Block(s.c_str(), s.size() + 1);
}

// A small metafile with one filled rectangle.
HENHMETAFILE MakeMetafile()
{
    HDC h = ::CreateEnhMetaFileA(nullptr, nullptr, nullptr, nullptr);
    ::Rectangle(h, 0, 0, 40, 20);
    return ::CloseEnhMetaFile(h);
}

HBITMAP MakeBitmap(int cx, int cy)
{
    HDC hScreen = ::GetDC(nullptr);
    HBITMAP h = ::CreateCompatibleBitmap(hScreen, cx, cy);
    ::ReleaseDC(nullptr, hScreen);
    return h;
}

struct PasteScene : DragHost
{
    CFORectShape* a = nullptr;
    CFORectShape* b = nullptr;
    PasteScene()
    {
        a = AddCanvasRect(model, 100, 100, 200, 150);
        b = AddCanvasRect(model, 250, 120, 300, 200);
        a->SetObjectCaption("first");
        b->SetObjectCaption("second");
        c.AddToSelection(a);
        c.AddToSelection(b);
    }
    // The shapes added after the first n, in drawing order.
    std::vector<CFODrawShape*> After(long n)
    {
        std::vector<CFODrawShape*> v;
        for (long i = n; i < model.GetCompsCount(); i++)
            v.push_back(model.GetShapeAt(i));
        return v;
    }
    std::set<long> Ids()
    {
        std::set<long> ids;
        for (long i = 0; i < model.GetCompsCount(); i++)
            ids.insert(model.GetShapeAt(i)->GetShapeID());
        return ids;
    }
};

} // namespace

TEST(CanvasPaste, CopyThenPasteStepsAwayWithFreshIdsAndNames)
{
    PasteScene s;
    s.c.OnFOPEditCopy();
    const CSize step = s.c.GenPasteOffsetPoint();
    ASSERT_GT(step.cx, 0);
    for (int n = 1; n <= 2; n++) {
        SCOPED_TRACE(n);
        const long nBefore = s.model.GetCompsCount();
        const int nUndo = s.model.GetUndoActionCount();
        s.c.OnFOPEditPaste();
        ASSERT_EQ(nBefore + 2, s.model.GetCompsCount());
        EXPECT_EQ(nUndo + 1, s.model.GetUndoActionCount());
        const std::vector<CFODrawShape*> pasted = s.After(nBefore);
        const CRect want[] = {SnapOf(s.a) + CPoint(n * step.cx, n * step.cy),
                              SnapOf(s.b) + CPoint(n * step.cx, n * step.cy)};
        for (size_t i = 0; i < 2; i++) {
            EXPECT_EQ(want[i], SnapOf(pasted[i]));
            EXPECT_NE(s.a->GetObjectName(), pasted[i]->GetObjectName());
            EXPECT_NE(s.b->GetObjectName(), pasted[i]->GetObjectName());
        }
        EXPECT_EQ(CString("first"), pasted[0]->GetObjectCaption());
        EXPECT_NE(pasted[0]->GetObjectName(), pasted[1]->GetObjectName());
        // Every id of the model is its own.
        EXPECT_EQ(size_t(s.model.GetCompsCount()), s.Ids().size());
    }
    EXPECT_EQ(CSize(3 * step.cx, 3 * step.cy), s.c.PasteOffset);
    s.model.Undo();
    EXPECT_EQ(4, s.model.GetCompsCount());
    s.model.Redo();
    EXPECT_EQ(6, s.model.GetCompsCount());
}

TEST(CanvasPaste, PastedIdsNeverMeetIdsInUse)
{
    PasteScene s;
    s.c.OnFOPEditCopy();
    // Ids as large as the random ones and one just above the counter.
    s.a->SetShapeID(1000000000);
    s.b->SetShapeID(s.model.m_nLastShapeID + 1);
    s.c.OnFOPEditPaste();
    s.c.OnFOPEditPaste();
    ASSERT_EQ(6, s.model.GetCompsCount());
    EXPECT_EQ(6u, s.Ids().size());
    for (CFODrawShape* p : s.After(2))
        EXPECT_GT(p->GetShapeID(), 1000000000);
}

TEST(CanvasPaste, ThePressAnchorPlacesTheTopLeftCorner)
{
    PasteScene s;
    // A page that holds the pasted shapes wherever they land.
    s.model.SetPagePositionNew(CRect(0, 0, 4000, 3000));
    s.c.OnFOPEditCopy();
    // As a press leaves them.
    s.c.PasteAnchor = CPoint(400, 300);
    s.c.PasteOffset = CSize(0, 0);
    // The bounds of the shapes as read, before they belong to the model.
    CRect R;
    {
        COleDataObject data;
        ASSERT_TRUE(data.AttachClipboard());
        CFOCanvasShapeList read;
        CObList models;
        s.c.DoSerializeLoadData(data, read, models);
        ASSERT_EQ(2, read.GetCount());
        R = s.model.GetMaxBoundsRect(read, TRUE);
    }
    const CSize d = CPoint(400, 300) - R.TopLeft();
    s.c.OnFOPEditPaste();
    CFOCanvasShapeList pasted;
    for (CFODrawShape* p : s.After(2))
        pasted.AddTail(p);
    ASSERT_EQ(2, pasted.GetCount());
    EXPECT_EQ(SnapOf(s.a) + d, SnapOf(pasted.GetHead()));
    EXPECT_EQ(SnapOf(s.b) + d, SnapOf(pasted.GetTail()));
    EXPECT_EQ(400, SnapOf(pasted.GetHead()).left);
    // The next one steps away from there.
    s.c.OnFOPEditPaste();
    const CSize step = s.c.GenPasteOffsetPoint();
    EXPECT_EQ(SnapOf(pasted.GetHead()) + CPoint(step.cx, step.cy), SnapOf(s.After(4)[0]));
}

TEST(CanvasPaste, TextBecomesOneTextShape)
{
    struct Case
    {
        const char* name;
        std::string text;
        int nShapes;
        BOOL bMulti;
    };
    const Case cases[] = {
        {"short", "hello", 1, FALSE},
        {"149 characters", std::string(149, 'x'), 1, FALSE},
        {"150 characters", std::string(150, 'x'), 1, TRUE},
        {"two lines", "one\r\ntwo", 1, TRUE},
        {"tab", "a\tb", 1, FALSE},
        {"empty", "", 0, FALSE},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        PasteScene s;
        // Empty text does not fall back to the picture beside it.
        PutOnClipboard({{CF_TEXT, TextBlock(k.text)}, {CF_BITMAP, MakeBitmap(8, 8)}});
        s.c.OnFOPEditPaste();
        ASSERT_EQ(2 + k.nShapes, s.model.GetCompsCount());
        EXPECT_EQ(k.nShapes, s.model.GetUndoActionCount());
        if (!k.nShapes)
            continue;
        CFOStaticShape* p = dynamic_cast<CFOStaticShape*>(s.model.GetShapeAt(2));
        ASSERT_NE(nullptr, p);
        std::string want = k.text;
        for (char& ch : want)
            if (ch == '\t')
                ch = ' ';
        EXPECT_EQ(CString(want.c_str()), p->GetObjectCaption());
        EXPECT_EQ(k.bMulti, p->IsMultiLine());
        EXPECT_FALSE(p->GetObjectName().IsEmpty());
    }
}

TEST(CanvasPaste, AMetafileWinsOverABitmap)
{
    PasteScene s;
    PutOnClipboard({{CF_ENHMETAFILE, MakeMetafile()}, {CF_BITMAP, MakeBitmap(8, 8)}});
    s.c.OnFOPEditPaste();
    ASSERT_EQ(3, s.model.GetCompsCount());
    CFOEMFShape* p = dynamic_cast<CFOEMFShape*>(s.model.GetShapeAt(2));
    ASSERT_NE(nullptr, p);
    EXPECT_GT(p->GetMetafile().GetSize(), 0);
    EXPECT_EQ(CSize(150, 23), SnapOf(p).Size());
    EXPECT_EQ(s.model.GetUniqueCaption(p->GetType()), p->GetObjectCaption());
    EXPECT_FALSE(p->GetObjectName().IsEmpty());
}

TEST(CanvasPaste, ABitmapIsFittedIntoThePageWidth)
{
    struct Case
    {
        const char* name;
        long nPageWidth;
        CSize want;
    };
    // 150 x 23 at first; a page of 100 scales it to 100 x 15.
    const Case cases[] = {{"wide page", 4000, CSize(150, 23)}, {"narrow page", 100, CSize(100, 15)}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        PasteScene s;
        s.model.SetPagePositionNew(CRect(0, 0, k.nPageWidth, 3000));
        PutOnClipboard({{CF_BITMAP, MakeBitmap(30, 20)}});
        s.c.OnFOPEditPaste();
        ASSERT_EQ(3, s.model.GetCompsCount());
        CFOImageShape* p = dynamic_cast<CFOImageShape*>(s.model.GetShapeAt(2));
        ASSERT_NE(nullptr, p);
        ASSERT_NE(nullptr, p->GetPtr());
        EXPECT_EQ(30, p->GetPtr()->GetWidth());
        EXPECT_EQ(k.want, SnapOf(p).Size());
    }
}

// The shape set record as the copy writes it: the property table, the
// count and the shapes.
std::vector<BYTE> RecordOf(std::initializer_list<CFODrawShape*> shapes, int nCount)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        const BOOL bShare = gfxCompData.m_bShareMode;
        gfxCompData.m_bShareMode = FALSE;
        gfxCache.Serialize(ar);
        gfxCache.ClearAll();
        ar << nCount;
        for (CFODrawShape* p : shapes)
            ar << static_cast<CObject*>(p);
        gfxCompData.m_bShareMode = bShare;
        ar.Close();
    }
    std::vector<BYTE> bytes(size_t(file.GetLength()));
    file.SeekToBegin();
    file.Read(bytes.data(), UINT(bytes.size()));
    return bytes;
}

TEST(CanvasPaste, ADamagedShapeRecordChangesNothing)
{
    std::vector<BYTE> good, one, twice, partAgain;
    {
        PasteScene s;
        good = RecordOf({s.a, s.b}, 2);
        one = RecordOf({s.a}, 1);
        twice = RecordOf({s.a, s.a}, 2);
        CFORectShape* part = new CFORectShape;
        part->AddRef();
        part->Create(FOPRect(0, 0, 20, 20));
        CFOShapeList parts;
        parts.AddTail(part);
        CFOGroupShape* g = new CFOGroupShape;
        g->AddRef();
        g->Create(FOPRect(0, 0, 20, 20), CString());
        g->AddShapes(&parts);
        partAgain = RecordOf({g, part}, 2);
        g->Release();
        part->Release();
    }
    ASSERT_GT(good.size(), one.size());
    std::vector<BYTE> negative(8, 0);
    negative[4] = negative[5] = negative[6] = negative[7] = 0xFF;
    std::vector<BYTE> huge(8, 0);
    huge[4] = huge[5] = huge[6] = 0xFF;
    huge[7] = 0x7F;
    struct Case
    {
        const char* name;
        std::vector<BYTE> bytes;
    };
    const Case cases[] = {
        {"empty", {}},
        {"table count cut", std::vector<BYTE>(good.begin(), good.begin() + 3)},
        {"no count", std::vector<BYTE>(good.begin(), good.begin() + 4)},
        {"count without shapes", std::vector<BYTE>(good.begin(), good.begin() + 8)},
        {"class tag cut", std::vector<BYTE>(good.begin(), good.begin() + 11)},
        {"second shape missing", std::vector<BYTE>(good.begin(), good.begin() + one.size())},
        {"second shape cut", std::vector<BYTE>(good.begin(), good.end() - 1)},
        {"negative count", negative},
        {"huge count", huge},
        {"not an archive", std::vector<BYTE>(64, 0xEE)},
        {"one shape twice", twice},
        {"a part named again", partAgain},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        PasteScene s;
        PutOnClipboard({{s.c.GetVxClipboardFormat(), Block(k.bytes.data(), k.bytes.size())},
                        {CF_TEXT, TextBlock("beside")}});
        const CSize offset = s.c.PasteOffset;
        const std::set<long> ids = s.Ids();
        BOOL bThrown = FALSE;
        try {
            s.c.OnFOPEditPaste();
        } catch (CArchiveException* e) {
            bThrown = TRUE;
            e->Delete();
        }
        // A clear failure: the archive's exception, and neither the shapes
        // read before it nor the text beside it pasted.
        EXPECT_TRUE(bThrown);
        EXPECT_EQ(2, s.model.GetCompsCount());
        EXPECT_EQ(0, s.model.GetUndoActionCount());
        EXPECT_EQ(ids, s.Ids());
        EXPECT_EQ(offset, s.c.PasteOffset);
        EXPECT_FALSE(gfxCompData.m_bShareMode);
        EXPECT_EQ(0, gfxCache.GetPropSet()->GetCount());
    }
}

TEST(CanvasPaste, ARecordOfNoShapesLeavesTheTextToPaste)
{
    PasteScene s;
    const std::vector<BYTE> none = RecordOf({}, 0);
    ASSERT_EQ(8u, none.size());
    PutOnClipboard({{s.c.GetVxClipboardFormat(), Block(none.data(), none.size())}, {CF_TEXT, TextBlock("beside")}});
    s.c.OnFOPEditPaste();
    ASSERT_EQ(3, s.model.GetCompsCount());
    EXPECT_EQ(CString("beside"), s.model.GetShapeAt(2)->GetObjectCaption());
}

TEST(CanvasPaste, AWholeRecordWrittenByTheTestPastes)
{
    PasteScene s;
    const std::vector<BYTE> good = RecordOf({s.a, s.b}, 2);
    PutOnClipboard({{s.c.GetVxClipboardFormat(), Block(good.data(), good.size())}});
    s.c.OnFOPEditPaste();
    ASSERT_EQ(4, s.model.GetCompsCount());
    EXPECT_EQ(CString("first"), s.model.GetShapeAt(2)->GetObjectCaption());
    EXPECT_EQ(CString("second"), s.model.GetShapeAt(3)->GetObjectCaption());
}

TEST(CanvasPaste, TheEditorTakesThePasteFirst)
{
    PasteScene s;
    HWND hEdit = ::CreateWindowA("EDIT", "", WS_CHILD | WS_VISIBLE | ES_MULTILINE, 10, 10, 200, 60, s.hChild,
                                 nullptr, ::GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(nullptr, hEdit);
    s.c.m_hEditWnd = hEdit;
    s.c.m_pEditShape = s.a;
    s.a->SetMultiLine(FALSE);
    PutOnClipboard({{CF_TEXT, TextBlock("x\r\ny")}});
    s.c.OnFOPEditPaste();
    char text[64] = {};
    ::GetWindowTextA(hEdit, text, sizeof(text));
    EXPECT_NE(nullptr, strstr(text, "x\r\ny"));
    EXPECT_NE(nullptr, strchr(text, ' '));  // the space an empty box got
    EXPECT_EQ(1, s.c.PastingIntoTextBox);
    EXPECT_TRUE(s.a->IsMultiLine());
    EXPECT_EQ(2, s.model.GetCompsCount());
    s.c.m_hEditWnd = nullptr;
    s.c.m_pEditShape = nullptr;
    ::DestroyWindow(hEdit);
}

TEST(CanvasPaste, RunModeOrAnEmptyClipboardPastesNoShapes)
{
    PasteScene s;
    PasteCmdUI ui;
    ClearClipboard();
    s.c.OnFOPUpdateEditPaste(&ui);
    EXPECT_EQ(0, ui.nEnable);
    s.c.OnFOPEditPaste();
    EXPECT_EQ(2, s.model.GetCompsCount());
    PutOnClipboard({{CF_TEXT, TextBlock("text")}});
    s.c.OnFOPUpdateEditPaste(&ui);
    EXPECT_EQ(1, ui.nEnable);
    s.model.GetDefaultProperty()->SetDesignMode(FALSE);
    s.c.OnFOPUpdateEditPaste(&ui);
    EXPECT_EQ(0, ui.nEnable);
    s.c.OnFOPEditPaste();
    EXPECT_EQ(2, s.model.GetCompsCount());
    s.model.GetDefaultProperty()->SetDesignMode(TRUE);
}

TEST(CanvasPaste, DroppedTextBecomesADropShape)
{
    PasteScene s;
    CFODrawShape* p = s.c.DoCreateFromText("a\tb");
    ASSERT_NE(nullptr, p);
    EXPECT_EQ(CString("a  b"), p->GetObjectCaption());
    EXPECT_EQ(1, s.c.m_listDropShapes.GetCount());
    EXPECT_EQ(2, s.model.GetCompsCount());
    s.c.ClearDropShapesList();
    // Nothing can be read from toolbox data yet: no shape.
    COleDataObject data;
    EXPECT_EQ(nullptr, s.c.GetOleDataObject(&data));
}

namespace {

// A 3 x 4 table selected alone, cells 50 by 30 from (100, 100).
template <class Table> struct CellScene : DragHost
{
    Table* table = nullptr;
    CellScene()
    {
        table = new Table;
        table->AddRef();
        CRect rc(100, 100, 300, 190);
        table->Create(rc, 3, 4, "t");
        model.AddShape(table);
        table->Release();
        Select(table);
    }
    template <class Cell> Cell* At(int nRow, int nCol)
    {
        return dynamic_cast<Cell*>(table->HitTestGrid(CPoint(100 + nCol * 50 + 25, 100 + nRow * 30 + 15)));
    }
    std::string Text(int nRow, int nCol)
    {
        CObject* p = table->HitTestGrid(CPoint(100 + nCol * 50 + 25, 100 + nRow * 30 + 15));
        if (CFOPNewTableCell* n = dynamic_cast<CFOPNewTableCell*>(p))
            return LPCSTR(n->GetObjectCaption());
        return LPCSTR(dynamic_cast<CFOPTableCell*>(p)->GetObjectCaption());
    }
};

template <class Store> std::vector<BYTE> Record(Store store)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        store(ar);
        ar.Close();
    }
    std::vector<BYTE> bytes(size_t(file.GetLength()));
    file.SeekToBegin();
    file.Read(bytes.data(), UINT(bytes.size()));
    return bytes;
}

struct SourceCell
{
    int nRow, nCol;
    const char* text;
};

// The older table's record: a count and the cells as objects.
std::vector<BYTE> OldCellRecord(const std::vector<SourceCell>& cells)
{
    // All alive while they are written: a new cell at a freed one's
    // address would be stored as a reference to it.
    std::vector<std::unique_ptr<CFOPTableCell>> keep;
    return Record([&](CArchive& ar) {
        ar << int(cells.size());
        for (const SourceCell& k : cells) {
            keep.emplace_back(new CFOPTableCell);
            CFOPTableCell* p = keep.back().get();
            p->SetObjectCaption(k.text);
            p->SetGridPos(k.nRow, k.nCol);
            p->SetBkColor(RGB(200, 10, 10));
            p->SetFaceName("Courier New");
            p->SetWeight(700);
            ar << static_cast<const CObject*>(p);
        }
    });
}

// The newer table's record: the copied range, a count and the cells.
std::vector<BYTE> NewCellRecord(int fr, int fc, int lr, int lc, const std::vector<const char*>& texts)
{
    return Record([&](CArchive& ar) {
        ar << fr << fc << lr << lc << int(texts.size());
        for (const char* t : texts) {
            CFOPNewTableCell cell;
            cell.SetObjectCaption(t);
            cell.SetMultiLine(FALSE);
            cell.Serialize(ar);
        }
    });
}

} // namespace

TEST(CanvasPasteCells, OldTableCellsLandAtTheSameOffsetsAsOneStep)
{
    CellScene<CFOPTableShape> s;
    s.At<CFOPTableCell>(1, 1)->SetSelected(TRUE);
    s.At<CFOPTableCell>(1, 2)->SetSelected(TRUE);
    s.At<CFOPTableCell>(2, 1)->SetSelected(TRUE);
    s.At<CFOPTableCell>(2, 2)->SetObjectCaption("keep");
    s.At<CFOPTableCell>(2, 2)->SetSelected(TRUE);
    s.At<CFOPTableCell>(0, 0)->SetObjectCaption("outside");
    // Copied from (0, 0), (0, 1) and (1, 0); nothing was copied at (1, 1).
    const std::vector<BYTE> rec = OldCellRecord({{0, 0, "a"}, {0, 1, "b"}, {1, 0, "c"}});
    PutOnClipboard({{s.c.GetVxClipboardTable(), Block(rec.data(), rec.size())}, {CF_TEXT, TextBlock("t")}});
    s.c.OnFOPEditPaste();
    EXPECT_EQ(1, s.model.GetCompsCount());
    ASSERT_EQ(1, s.model.GetUndoActionCount());
    EXPECT_EQ("a", s.Text(1, 1));
    EXPECT_EQ("b", s.Text(1, 2));
    EXPECT_EQ("c", s.Text(2, 1));
    EXPECT_EQ("keep", s.Text(2, 2));
    EXPECT_EQ("outside", s.Text(0, 0));
    CFOPTableCell* p = s.At<CFOPTableCell>(1, 1);
    EXPECT_EQ(RGB(200, 10, 10), p->GetBkColor());
    EXPECT_STREQ("Courier New", LPCSTR(p->GetFaceName()));
    EXPECT_EQ(700, p->GetWeight());
    s.model.Undo();
    EXPECT_EQ("", s.Text(1, 1));
    EXPECT_EQ("", s.Text(2, 1));
    EXPECT_EQ(RGB(255, 255, 255), s.At<CFOPTableCell>(1, 1)->GetBkColor());
    s.model.Redo();
    EXPECT_EQ("b", s.Text(1, 2));
}

TEST(CanvasPasteCells, AnOldTableWithSelectedCellsNeverTakesShapes)
{
    CellScene<CFOPTableShape> s;
    s.At<CFOPTableCell>(0, 0)->SetObjectCaption("x");
    s.At<CFOPTableCell>(0, 0)->SetSelected(TRUE);
    PutOnClipboard({{CF_TEXT, TextBlock("text")}});
    s.c.OnFOPEditPaste();
    // A step that changes nothing, and no text shape.
    EXPECT_EQ(1, s.model.GetCompsCount());
    EXPECT_EQ(1, s.model.GetUndoActionCount());
    EXPECT_EQ("x", s.Text(0, 0));
    // Without selected cells the text is pasted as a shape.
    s.At<CFOPTableCell>(0, 0)->SetSelected(FALSE);
    s.c.OnFOPEditPaste();
    EXPECT_EQ(2, s.model.GetCompsCount());
}

TEST(CanvasPasteCells, NewTableCellsFillTheBlockClippedToTheTable)
{
    struct Case
    {
        const char* name;
        int nRow, nCol;  // the first selected cell
        int lr, lc;      // the copied range's last row and column (from 0, 0)
        int nCells;      // cells in the record
        BOOL bMergeSecond;
        // Target cell texts expected, row by row over the whole table.
        std::vector<std::string> want;
    };
    const Case cases[] = {
        {"inside", 1, 1, 1, 1, 4, FALSE, {"", "", "", "", "", "p", "q", "", "", "r", "s", ""}},
        {"clipped at the right and the bottom", 2, 3, 1, 1, 4, FALSE,
         {"", "", "", "", "", "", "", "", "", "", "", "p"}},
        {"a merged cell keeps its content but uses its source", 1, 1, 1, 1, 4, TRUE,
         {"", "", "", "", "", "p", "m", "", "", "r", "s", ""}},
        {"a range larger than the cells read", 0, 0, 9, 9, 2, FALSE,
         {"p", "q", "", "", "", "", "", "", "", "", "", ""}},
        {"an upside-down range", 0, 0, -5, 1, 4, FALSE, std::vector<std::string>(12, "")},
    };
    const std::vector<const char*> texts = {"p", "q", "r", "s"};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        CellScene<FOXNewTableShape> s;
        for (int r = 0; r < 3; r++)
            for (int c = 0; c < 4; c++)
                s.At<CFOPNewTableCell>(r, c);
        s.At<CFOPNewTableCell>(k.nRow, k.nCol)->SetSelected(TRUE);
        if (k.bMergeSecond) {
            FOPCell* m = s.table->cell(k.nRow, k.nCol + 1);
            ASSERT_NE(nullptr, m);
            m->SetObjectCaption("m");
            m->setMerged(TRUE);
        }
        const std::vector<BYTE> rec =
            NewCellRecord(0, 0, k.lr, k.lc, std::vector<const char*>(texts.begin(), texts.begin() + k.nCells));
        PutOnClipboard({{s.c.GetVxClipboardSdrTable(), Block(rec.data(), rec.size())}});
        s.c.OnFOPEditPaste();
        EXPECT_EQ(1, s.model.GetCompsCount());
        EXPECT_EQ(1, s.model.GetUndoActionCount());
        for (int i = 0; i < 12; i++)
            EXPECT_EQ(k.want[size_t(i)], s.Text(i / 4, i % 4)) << "cell " << i;
        if (k.nRow == 1 && k.nCol == 1 && !k.bMergeSecond) {
            EXPECT_FALSE(s.table->cell(1, 1)->IsMultiLine());
            s.model.Undo();
            EXPECT_EQ("", s.Text(1, 1));
            EXPECT_TRUE(s.table->cell(1, 1)->IsMultiLine());
        }
    }
}

TEST(CanvasPasteCells, ANewTableWithoutCellsOnTheClipboardTakesShapes)
{
    struct Case
    {
        const char* name;
        BOOL bEmptyRecord;
    };
    for (const Case& k : {Case{"no cell record", FALSE}, Case{"a record of no cells", TRUE}}) {
        SCOPED_TRACE(k.name);
        CellScene<FOXNewTableShape> s;
        s.At<CFOPNewTableCell>(0, 0)->SetSelected(TRUE);
        std::vector<std::pair<UINT, HANDLE>> items = {{CF_TEXT, TextBlock("beside")}};
        const std::vector<BYTE> rec = NewCellRecord(0, 0, 0, 0, {});
        if (k.bEmptyRecord)
            items.push_back({s.c.GetVxClipboardSdrTable(), Block(rec.data(), rec.size())});
        PutOnClipboard(items);
        s.c.OnFOPEditPaste();
        ASSERT_EQ(2, s.model.GetCompsCount());
        EXPECT_STREQ("beside", LPCSTR(s.model.GetShapeAt(1)->GetObjectCaption()));
    }
}

TEST(CanvasPasteCells, DamagedCellRecordsChangeNoCell)
{
    const std::vector<BYTE> oldGood = OldCellRecord({{0, 0, "a"}, {0, 1, "b"}});
    const std::vector<BYTE> newGood = NewCellRecord(0, 0, 0, 1, {"p", "q"});
    std::vector<BYTE> huge(4, 0xFF);
    struct Case
    {
        const char* name;
        BOOL bNew;
        std::vector<BYTE> bytes;
    };
    const Case cases[] = {
        {"old: cut in the second cell", FALSE, std::vector<BYTE>(oldGood.begin(), oldGood.end() - 3)},
        {"old: huge count", FALSE, huge},
        {"old: no count", FALSE, {}},
        {"new: cut in the header", TRUE, std::vector<BYTE>(newGood.begin(), newGood.begin() + 10)},
        {"new: cut in the second cell", TRUE, std::vector<BYTE>(newGood.begin(), newGood.end() - 2)},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        auto run = [&](auto& s, auto* pCell, UINT nFormat) {
            pCell->SetObjectCaption("x");
            pCell->SetSelected(TRUE);
            PutOnClipboard({{nFormat, Block(k.bytes.data(), k.bytes.size())}});
            BOOL bThrown = FALSE;
            try {
                s.c.OnFOPEditPaste();
            } catch (CArchiveException* e) {
                bThrown = TRUE;
                e->Delete();
            }
            EXPECT_TRUE(bThrown);
            EXPECT_EQ(0, s.model.GetUndoActionCount());
            EXPECT_EQ(1, s.model.GetCompsCount());
            EXPECT_STREQ("x", LPCSTR(pCell->GetObjectCaption()));
        };
        if (k.bNew) {
            CellScene<FOXNewTableShape> s;
            run(s, s.At<CFOPNewTableCell>(0, 0), s.c.GetVxClipboardSdrTable());
        } else {
            CellScene<CFOPTableShape> s;
            run(s, s.At<CFOPTableCell>(0, 0), s.c.GetVxClipboardTable());
        }
    }
}

TEST(CanvasPaste, AToolBoxItemsPortsReplaceTheShapesOwn)
{
    PasteScene s;
    CFOToolBoxItem item;
    item.SetType(s.a->GetType());
    item.SetCompositeSplit(TRUE);
    const double at[][2] = {{0.0, 0.5}, {1.0, 0.5}, {0.5, 1.0}};
    for (const auto& p : at) {
        CFOToolBoxItem::PortRecord r;
        r.dRelX = p[0];
        r.dRelY = p[1];
        item.GetPortRecords().push_back(r);
    }
    struct Restore
    {
        int w = gfxData.m_nDefPortWidth, t = gfxData.m_nDefPortType, h = gfxData.m_nDefPortHeight;
        ~Restore()
        {
            gfxData.m_nDefPortWidth = w;
            gfxData.m_nDefPortType = t;
            gfxData.m_nDefPortHeight = h;
        }
    } restore;
    gfxData.m_nDefPortWidth = 7;
    gfxData.m_nDefPortType = 2;
    gfxData.m_nDefPortHeight = 5;
    for (BOOL bIndex : {TRUE, FALSE}) {
        SCOPED_TRACE(bIndex);
        gfxData.m_bWithLinkIndex = bIndex;
        CFODrawShape* pShape = s.c.ShapeFromToolBoxItem(&item);
        gfxData.m_bWithLinkIndex = TRUE;
        ASSERT_NE(nullptr, pShape);
        EXPECT_EQ(1, s.c.CompositeSplitDrop);
        CFODrawPortsShape* pPorts = dynamic_cast<CFODrawPortsShape*>(pShape);
        ASSERT_NE(nullptr, pPorts);
        if (bIndex) {
            ASSERT_EQ(3, pPorts->GetPortsList()->GetCount());
            for (POSITION pos = pPorts->GetPortsList()->GetHeadPosition(); pos;) {
                CFOPortShape* pPort = pPorts->GetPortsList()->GetNext(pos);
                EXPECT_EQ(7, pPort->GetPortWidth());
                EXPECT_EQ(2, pPort->GetPortType());
                EXPECT_EQ(5, pPort->GetPortHeight());
            }
        } else {
            // The shape keeps the ports it was made with.
            EXPECT_NE(3, pPorts->GetPortsList()->GetCount());
        }
        pShape->Release();
    }
}

TEST(CanvasPaste, InRunModeTheOpenControlTakesThePaste)
{
    PasteScene s;
    HWND hEdit = ::CreateWindowA("EDIT", "", WS_CHILD | WS_VISIBLE, 10, 10, 200, 24, s.hChild, nullptr,
                                 ::GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(nullptr, hEdit);
    s.c.SetFocusShape(s.a);
    s.c.m_hComboWnd = hEdit;
    s.model.GetDefaultProperty()->SetDesignMode(FALSE);
    PasteCmdUI ui;
    ClearClipboard();
    s.c.OnFOPUpdateEditPaste(&ui);
    EXPECT_EQ(0, ui.nEnable);
    PutOnClipboard({{CF_TEXT, TextBlock("typed")}});
    s.c.OnFOPUpdateEditPaste(&ui);
    EXPECT_EQ(1, ui.nEnable);
    s.c.OnFOPEditPaste();
    char text[64] = {};
    ::GetWindowTextA(hEdit, text, sizeof(text));
    // The empty box got its space first.
    EXPECT_NE(nullptr, strstr(text, "typed"));
    EXPECT_NE(nullptr, strchr(text, ' '));
    EXPECT_EQ(2, s.model.GetCompsCount());
    EXPECT_EQ(0, s.model.GetUndoActionCount());
    s.model.GetDefaultProperty()->SetDesignMode(TRUE);
    s.c.m_hComboWnd = nullptr;
    s.c.SetFocusShape(nullptr);
    ::DestroyWindow(hEdit);
}

TEST(CanvasPaste, TheTextOfADataObjectPrefersCfTextAndStaysInItsBlock)
{
    struct Case
    {
        const char* name;
        std::vector<std::pair<CLIPFORMAT, std::string>> blocks;  // bytes as stored, no terminator added
        const char* want;
        BOOL bEnable;
    };
    const Case cases[] = {
        {"text", {{CF_TEXT, std::string("abc\0", 4)}}, "abc", TRUE},
        {"OEM text only", {{CF_OEMTEXT, std::string("oem\0", 4)}}, "oem", TRUE},
        {"text wins over OEM text", {{CF_OEMTEXT, std::string("oem\0", 4)}, {CF_TEXT, std::string("ansi\0", 5)}},
         "ansi", TRUE},
        {"no terminator", {{CF_TEXT, std::string("xyz")}}, "xyz", TRUE},
        {"up to the first zero", {{CF_TEXT, std::string("ab\0cd\0", 6)}}, "ab", TRUE},
        {"nothing", {}, "", FALSE},
    };
    PasteScene s;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        COleDataSource src;
        for (const auto& b : k.blocks)
            src.CacheGlobalData(b.first, Block(b.second.data(), b.second.size()));
        COleDataObject data;
        data.Attach(static_cast<LPDATAOBJECT>(src.GetInterface(&IID_IDataObject)), FALSE);
        EXPECT_STREQ(k.want, LPCSTR(s.c.GetOleDataString(data)));
        EXPECT_EQ(k.bEnable, s.c.EnableOleDataPaste(data));
    }
}

TEST(CanvasPaste, ACompositeToolBoxItemBecomesANamedComposite)
{
    struct Case
    {
        const char* name;
        BOOL bSplit;
        BOOL bUnique;
    };
    const Case cases[] = {
        {"whole, unique names", FALSE, TRUE},
        {"whole, stored names", FALSE, FALSE},
        {"split", TRUE, TRUE},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        PasteScene s;
        s.model.EnableUniqueName(k.bUnique);
        CFOToolBoxItem item;
        CFOCompositeShape* pTemplate = item.GetShape();
        pTemplate->Create(FOPRect(0, 0, 40, 20), CString());
        CFORectShape* part = new CFORectShape;
        part->AddRef();
        part->Create(FOPRect(0, 0, 40, 20));
        CFOShapeList parts;
        parts.AddTail(part);
        pTemplate->AddShapes(&parts);
        part->Release();
        pTemplate->SetObjectCaption("Pump");
        item.SetType(pTemplate->GetType());
        item.SetCompositeSplit(k.bSplit);
        CFODrawShape* pShape = s.c.ShapeFromToolBoxItem(&item);
        ASSERT_NE(nullptr, pShape);
        CFOCompositeShape* pComp = dynamic_cast<CFOCompositeShape*>(pShape);
        ASSERT_NE(nullptr, pComp);
        EXPECT_EQ(1, pComp->GetCompCount());
        EXPECT_EQ(k.bSplit, s.c.CompositeSplitDrop);
        EXPECT_STREQ("Pump", LPCSTR(pComp->GetObjectCaption()));
        if (!k.bSplit) {
            if (k.bUnique)
                EXPECT_STRNE("Pump", LPCSTR(pComp->GetObjectName()));
            else
                EXPECT_STREQ("Pump", LPCSTR(pComp->GetObjectName()));
        }
        pShape->Release();
    }
}
