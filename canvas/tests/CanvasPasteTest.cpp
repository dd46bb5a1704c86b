// Paste through the real clipboard: a copy pasted back at stepped offsets
// and at the paste anchor with fresh ids and names, text, a metafile and a
// bitmap put there by the test, damaged shape records that change nothing,
// the editor's paste and the update handler.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "DragHost.h"
#include "framework/CArchive.h"
#include "framework/CCmdUI.h"
#include "framework/COleDataObject.h"
#include "framework/CMemFile.h"
#include "framework/CSharedFile.h"
#include "model/FOAddRemoveActions.h"
#include "shapes/basic/CFORectShape.h"
#include "shapes/composite/FOCompositeGlobals.h"
#include "shapes/core/CFODrawShapeSet.h"
#include "shapes/core/CFOPPropertyCache.h"
#include "shapes/special/CFOEMFShape.h"
#include "shapes/special/CFOImageShape.h"
#include "shapes/special/CFOStaticShape.h"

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
    std::vector<BYTE> good, one;
    {
        PasteScene s;
        good = RecordOf({s.a, s.b}, 2);
        one = RecordOf({s.a}, 1);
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
