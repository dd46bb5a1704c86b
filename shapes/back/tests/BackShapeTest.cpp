// The page background as an object: its layer of shapes, the history
// rings, its record inside the screen file, link reconnection after load
// and its own file.
#include "shapes/composite/tests/CompositeTestSupport.h"
#include "model/tests/ModelTestSupport.h"

#include "framework/CFile.h"
#include "framework/CWinApp.h"
#include "model/CFODataModel.h"
#include "render/FOGlobalData.h"
#include "shapes/back/CFOBackShape.h"

#include <memory>

#include <cstdio>
#include <string>

namespace {

std::string TempPath(const char* name)
{
    return std::string("back_") + name;
}

void WriteRaw(const std::string& path, const Bytes& b)
{
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    if (!b.empty())
        std::fwrite(b.data(), 1, b.size(), f);
    std::fclose(f);
}

Bytes Le32(std::initializer_list<int> values)
{
    Bytes b;
    for (int v : values)
        for (int i = 0; i < 4; i++)
            b.push_back(BYTE((unsigned(v) >> (8 * i)) & 0xFF));
    return b;
}

std::vector<CString> ListNames(CFOBackShape& back)
{
    std::vector<CString> v;
    for (long i = 0; i < back.GetCompCount(); i++)
        v.push_back(static_cast<CFODrawShape*>(back.GetCompList()->GetAt(i))->GetObjectName());
    return v;
}

// Counts the wait cursors begun and ended while it is the application.
class WaitApp : public CWinApp
{
public:
    WaitApp() : CWinApp("BackTest") {}
    void DoWaitCursor(int nCode) override { (nCode > 0 ? begun : ended)++; }
    int begun = 0, ended = 0;
};

} // namespace

TEST(BackShapeRecord, EmptyBackgroundStoresVersionAndZeroCount)
{
    CFOBackShape back;
    const Bytes bytes = StoredBytes([&](CArchive& ar) { back.Serialize(ar); });
    EXPECT_EQ(bytes, Le32({3, 0}));

    CFOBackShape loaded;
    loaded.SetEditing(TRUE);
    loaded.AddShape(NewBox(CRect(0, 0, 10, 10)));
    EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { loaded.Serialize(ar); }), -1);
    EXPECT_EQ(loaded.GetCompCount(), 0);
    EXPECT_FALSE(loaded.IsEditing());
}

TEST(BackShapeRecord, OtherStoredVersionIsKeptAndRestReadAlike)
{
    for (int nVersion : {0, 2, 3, 7}) {
        CFOBackShape back;
        EXPECT_EQ(LoadBytes(Le32({nVersion, 0}), [&](CArchive& ar) { back.Serialize(ar); }), -1) << nVersion;
        EXPECT_EQ(back.GetVersion(), nVersion);
        const Bytes again = StoredBytes([&](CArchive& ar) { back.Serialize(ar); });
        EXPECT_EQ(again, Le32({3, 0})) << "storing always writes 3";
    }
}

TEST(BackShapeRecord, ShapesRoundTripInOrder)
{
    CFOBackShape back;
    back.AddShape(NewBox(CRect(0, 0, 40, 30), "first"));
    back.AddShape(NewBox(CRect(50, 50, 90, 80), "second"));
    const Bytes bytes = StoredBytes([&](CArchive& ar) { back.Serialize(ar); });
    ASSERT_GE(bytes.size(), 8u);
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 8), Le32({3, 2}));

    CFOBackShape loaded;
    ASSERT_EQ(LoadBytes(bytes, [&](CArchive& ar) { loaded.Serialize(ar); }), -1);
    EXPECT_EQ(ListNames(loaded), (std::vector<CString>{"first", "second"}));
    EXPECT_EQ(CRect(static_cast<CFODrawShape*>(loaded.GetCompList()->GetAt(1))->GetSnapRect()),
              CRect(50, 50, 90, 80));
}

TEST(BackShapeRecord, DamagedInputFailsAndKeepsWhatWasRead)
{
    CFOBackShape back;
    back.AddShape(NewBox(CRect(0, 0, 40, 30), "first"));
    back.AddShape(NewBox(CRect(50, 50, 90, 80), "second"));
    const Bytes good = StoredBytes([&](CArchive& ar) { back.Serialize(ar); });

    struct Case
    {
        const char* what;
        Bytes bytes;
    };
    Bytes cut(good.begin(), good.end() - 3);
    Bytes huge = Le32({3, 0x7FFFFFF0});
    Bytes wrongClass = Le32({3, 1});
    {
        // An object of another class in place of a shape.
        Bytes inner = StoredBytes([&](CArchive& ar) { ar.WriteObject(&back); });
        wrongClass.insert(wrongClass.end(), inner.begin(), inner.end());
    }
    const Case cases[] = {{"cut short", cut}, {"count beyond the data", huge}, {"not a shape", wrongClass},
                          {"version only", Le32({3})}};
    for (const Case& c : cases) {
        CFOBackShape loaded;
        EXPECT_NE(LoadBytes(c.bytes, [&](CArchive& ar) { loaded.Serialize(ar); }), -1) << c.what;
        EXPECT_LE(loaded.GetCompCount(), 1) << c.what;
    }
}

TEST(BackShapeRecord, NullReferenceIsSkipped)
{
    Bytes bytes = Le32({3, 2});
    bytes.push_back(0);
    bytes.push_back(0);   // a null object reference
    CFOBackShape one;
    one.AddShape(NewBox(CRect(0, 0, 10, 10), "only"));
    const Bytes stored = StoredBytes([&](CArchive& ar) { one.Serialize(ar); });
    bytes.insert(bytes.end(), stored.begin() + 8, stored.end());
    CFOBackShape loaded;
    ASSERT_EQ(LoadBytes(bytes, [&](CArchive& ar) { loaded.Serialize(ar); }), -1);
    EXPECT_EQ(ListNames(loaded), (std::vector<CString>{"only"}));
}

TEST(BackShapeRecord, LinksAreReconnectedAfterLoad)
{
    CFODataModel model;
    CFOBackShape& back = *model.GetBackDrawComp();
    CFODrawPortsShape* a = NewNode(CRect(0, 0, 40, 40), 1, "a");
    CFODrawPortsShape* b = NewNode(CRect(100, 0, 140, 40), 1, "b");
    Hold<CFODrawPortsShape> ha(a), hb(b);
    CFOLinkShape* link = Connect(a->GetPortAt(0), b->GetPortAt(0));
    Hold<CFOLinkShape> hl(link);
    link->SetObjectName("link");
    back.AddShape(a);
    back.AddShape(b);
    back.AddShape(link);
    const Bytes bytes = StoredBytes([&](CArchive& ar) { back.Serialize(ar); });

    for (BOOL bRebuild : {TRUE, FALSE}) {
        const BOOL bSaved = gfxData.m_bWithLinkIndex;
        gfxData.m_bWithLinkIndex = bRebuild;
        CFOBackShape loaded;
        ASSERT_EQ(LoadBytes(bytes, [&](CArchive& ar) { loaded.Serialize(ar); }), -1);
        gfxData.m_bWithLinkIndex = bSaved;
        ASSERT_EQ(loaded.GetCompCount(), 3);
        CFOLinkShape* l = static_cast<CFOLinkShape*>(loaded.FindShapeWithName("link"));
        ASSERT_NE(l, nullptr);
        if (bRebuild) {
            ASSERT_NE(l->FromNode(), nullptr);
            ASSERT_NE(l->ToNode(), nullptr);
            EXPECT_EQ(l->FromNode()->GetObjectName(), "a");
            EXPECT_EQ(l->ToNode()->GetObjectName(), "b");
            EXPECT_EQ(l->FromNode(), loaded.FindShapeWithName("a"));
            CFOPortShape* pPort = static_cast<CFODrawPortsShape*>(loaded.FindShapeWithName("a"))->GetPortAt(0);
            EXPECT_TRUE(pPort->GetLinksList()->Find(l) != nullptr);
        } else {
            EXPECT_EQ(l->FromNode(), nullptr);
        }
    }
}

TEST(BackShapeRecord, ModelReadsBackgroundAsObjectReference)
{
    CFOBackShape back;
    back.AddShape(NewBox(CRect(0, 0, 10, 10), "x"));
    const Bytes bytes = StoredBytes([&](CArchive& ar) { ar << &back; });
    CFOBackShape* pLoaded = nullptr;
    ASSERT_EQ(LoadBytes(bytes, [&](CArchive& ar) { ar >> pLoaded; }), -1);
    ASSERT_NE(pLoaded, nullptr);
    EXPECT_EQ(pLoaded->GetModel(), nullptr);
    EXPECT_EQ(ListNames(*pLoaded), (std::vector<CString>{"x"}));
    delete pLoaded;
}

// ---- Own file

TEST(BackShapeFile, SaveOpenAndFailuresEndTheWaitCursor)
{
    WaitApp app;
    CFOBackShape back;
    back.AddShape(NewBox(CRect(0, 0, 10, 10), "saved"));
    const std::string path = TempPath("file.fob");
    ASSERT_TRUE(back.SaveDocument(path.c_str()));
    EXPECT_EQ(app.begun, 1);
    EXPECT_EQ(app.ended, 1);

    CFOBackShape loaded;
    loaded.AddShape(NewBox(CRect(0, 0, 10, 10), "old"));
    EXPECT_TRUE(loaded.LoadFromFile(path.c_str(), TRUE));
    EXPECT_EQ(ListNames(loaded), (std::vector<CString>{"saved"})) << "a loaded file replaces the list";

    // Damaged file: FALSE, the wait cursor still ends, the file is let go.
    const std::string bad = TempPath("bad.fob");
    WriteRaw(bad, Le32({3, 5}));
    app.begun = app.ended = 0;
    EXPECT_FALSE(loaded.OpenDocument(bad.c_str()));
    EXPECT_EQ(app.begun, app.ended);
    EXPECT_EQ(std::remove(bad.c_str()), 0) << "the file was released";

    // An empty file loads as nothing.
    const std::string empty = TempPath("empty.fob");
    WriteRaw(empty, Bytes());
    CFOBackShape fresh;
    EXPECT_TRUE(fresh.OpenDocument(empty.c_str()));
    EXPECT_EQ(fresh.GetCompCount(), 0);

    EXPECT_FALSE(back.SaveDocument("Z:\\no\\such\\folder\\x.fob"));
    EXPECT_FALSE(back.OpenDocument("no_such_file.fob"));
    EXPECT_FALSE(back.LoadFromResource(4321, "FOBACK", FALSE));
    std::remove(path.c_str());
    std::remove(empty.c_str());
}

// ---- Layer

TEST(BackShapeLayer, AddWithoutModelOnlyUpdatesAndAppends)
{
    CFODataModel other;
    CFOBackShape back;
    CFODrawShape* p = NewBox(CRect(0, 0, 10, 10));
    p->SetModel(&other);
    back.AddShape(p);
    EXPECT_EQ(p->GetModel(), &other);
    EXPECT_EQ(back.GetCompCount(), 1);
    EXPECT_EQ(p->GetRefCount(), 1u);
}

TEST(BackShapeLayer, AddWithModelClearsShapeModelAndSetsFlags)
{
    CFODataModel model;
    CFOBackShape& back = *model.GetBackDrawComp();
    EXPECT_EQ(back.GetModel(), &model);
    model.m_bNeedRedraw = model.m_bNeedRebuild = FALSE;
    CFODrawShape* p = NewBox(CRect(0, 0, 10, 10));
    p->SetModel(&model);
    back.AddShape(p);
    EXPECT_EQ(p->GetModel(), nullptr);
    EXPECT_TRUE(model.m_bNeedRedraw);
    EXPECT_TRUE(model.m_bNeedRebuild);
    back.SetModel(&model);
    EXPECT_EQ(p->GetModel(), &model);
}

TEST(BackShapeLayer, HeaderAdditionsReverseInputOrder)
{
    CFOBackShape back;
    back.AddShape(NewBox(CRect(0, 0, 10, 10), "old"));
    CFODrawShapeSet set;
    set.AddTail(NewBox(CRect(0, 0, 10, 10), "n1"));
    set.AddTail(NewBox(CRect(0, 0, 10, 10), "n2"));
    back.AddShapesAtHeader(set);
    back.AddShapeAtHeader(NewBox(CRect(0, 0, 10, 10), "front"));
    back.AddShapes(set);
    EXPECT_EQ(ListNames(back), (std::vector<CString>{"front", "n2", "n1", "old", "n1", "n2"}));
    back.AddShapeAtHeader(nullptr);
    CFODrawShapeSet none;
    back.AddShapes(none);
    EXPECT_EQ(back.GetCompCount(), 6);
}

TEST(BackShapeLayer, RemoveAndLookups)
{
    CFODataModel model;
    CFOBackShape& back = *model.GetBackDrawComp();
    CFODrawShape* a = NewBox(CRect(0, 0, 10, 10), "a");
    CFODrawShape* b = NewBox(CRect(0, 0, 10, 10), "");
    back.AddShape(a);
    back.AddShape(b);
    Hold<CFODrawShape> stranger(NewBox(CRect(0, 0, 10, 10), "s"));

    model.m_bNeedRedraw = model.m_bNeedRebuild = FALSE;
    back.RemoveShape(stranger);
    EXPECT_EQ(back.GetCompCount(), 2);
    EXPECT_TRUE(model.m_bNeedRedraw && model.m_bNeedRebuild) << "flags set even when not found";

    EXPECT_EQ(back.FindShapeWithName(""), nullptr) << "empty name finds nothing";
    EXPECT_EQ(back.FindShapeWithName("A"), a);
    EXPECT_EQ(back.FindShapeWithName("zz"), nullptr);

    EXPECT_EQ(back.GetFirstChildShape(), reinterpret_cast<LONG_PTR>(a));
    EXPECT_EQ(back.GetNextChild(0), reinterpret_cast<LONG_PTR>(b));
    EXPECT_EQ(back.GetNextChild(1), reinterpret_cast<LONG_PTR>(a)) << "wraps to the first";

    CFOTypedShapeObList<CFODrawShape*> list;
    list.AddTail(a);
    back.RemoveShapes(list);
    EXPECT_EQ(back.GetCompCount(), 1);
    back.RemoveAllShapes();
    EXPECT_EQ(back.GetCompCount(), 0);
    EXPECT_EQ(back.GetNextChild(3), 0);
    EXPECT_EQ(back.GetFirstChildShape(), 0);
    EXPECT_TRUE(CRect(back.GetBoundRect()).IsRectEmpty());
}

TEST(BackShapeLayer, HitTestReturnsEarliestAndBoundsUnite)
{
    CFOBackShape back;
    CFODrawShape* under = NewBox(CRect(0, 0, 100, 100), "under");
    CFODrawShape* over = NewBox(CRect(50, 50, 150, 150), "over");
    back.AddShape(under);
    back.AddShape(over);
    CFOCompositeShape* comp =
        NewComposite({NewBox(CRect(300, 300, 310, 310)), NewBox(CRect(380, 380, 390, 390))}, CRect(300, 300, 400, 400));
    back.AddShape(comp);
    const CRect rcComp(comp->GetBoundRect());
    ASSERT_GE(rcComp.right, 380);
    EXPECT_EQ(back.HitTestChild(CPoint(75, 75)), under);
    EXPECT_EQ(back.HitTestChild(CPoint(140, 140)), over);
    EXPECT_EQ(back.HitTestChild(CPoint(345, 345)), comp) << "a composite is hit anywhere in its rectangle";
    EXPECT_EQ(back.HitTestChild(CPoint(250, 20)), nullptr);
    const CRect rc(back.GetBoundRect());
    EXPECT_LE(rc.left, 0);
    EXPECT_EQ(rc.right, rcComp.right);
    CFOBackShape empty;
    EXPECT_EQ(empty.HitTestChild(CPoint(1, 1)), nullptr);
}

TEST(BackShapeLayer, AssignmentCopiesShapesAndDropsModel)
{
    CFODataModel model;
    CFOBackShape& source = *model.GetBackDrawComp();
    source.AddShape(NewBox(CRect(0, 0, 10, 10), "s1"));
    source.AddShape(NewBox(CRect(0, 0, 10, 10), "s2"));
    CFOBackShape target(&model);
    target.AddShape(NewBox(CRect(0, 0, 10, 10), "gone"));
    target = source;
    EXPECT_EQ(target.GetModel(), nullptr);
    EXPECT_EQ(ListNames(target), (std::vector<CString>{"s1", "s2"}));
    EXPECT_NE(target.GetCompList()->GetAt(0), source.GetCompList()->GetAt(0));
    EXPECT_EQ(static_cast<CFODrawShape*>(target.GetCompList()->GetAt(0))->GetRefCount(), 1u);
    std::unique_ptr<CFOBackShape> copy(source.Copy());
    EXPECT_EQ(copy->GetModel(), nullptr);
    EXPECT_EQ(copy->GetCompCount(), 2);
}

TEST(BackShapeLayer, ModelReplacesItsBackground)
{
    CFODataModel model;
    CFOBackShape* pNew = new CFOBackShape;
    model.SetBackDrawComp(pNew);
    EXPECT_EQ(model.GetBackDrawComp(), pNew);
    EXPECT_EQ(pNew->GetModel(), &model);
}

// ---- History rings

TEST(BackShapeRings, StartAtTwentyResizeAndEmpty)
{
    TestAction::Reset();
    const int nLive = TestAction::live;
    {
        CFOBackShape back;
        EXPECT_EQ(back.GetUndoRing()->m_nCapacity, 20);
        EXPECT_EQ(back.GetUndoRing()->GetSize(), 20);
        EXPECT_EQ(back.GetUndoRing()->m_nTop, -1);
        EXPECT_EQ(back.GetRedoRing()->m_nCount, 0);
        for (int n : {0, -5, 1, 7, 30}) {
            back.SetMaxUndoActionCount(n);
            back.SetMaxRedoActionCount(n);
            const int want = n < 1 ? 1 : n;
            EXPECT_EQ(back.GetUndoRing()->m_nCapacity, want) << n;
            EXPECT_EQ(back.GetRedoRing()->GetSize(), want) << n;
        }
        back.GetUndoRing()->Push(new TestAction(1));
        back.GetUndoRing()->Push(new TestAction(2));
        back.GetRedoRing()->Push(new TestAction(3));
        back.ResetHistory();
        EXPECT_EQ(back.GetUndoRing()->m_nCount, 0);
        EXPECT_EQ(back.GetRedoRing()->m_nCount, 0);
        EXPECT_EQ(TestAction::deleted, (std::vector<int>{2, 1, 3}));
        back.GetUndoRing()->Push(new TestAction(4));
    }
    EXPECT_EQ(TestAction::live, nLive) << "destruction deletes what the rings hold";
}
