// Line dash descriptions: value semantics, the 48-byte archive record and
// the named dash list.
#include <gtest/gtest.h>

#include "framework/tests/ArchiveBytes.h"
#include "render/FOPLineInfo.h"

namespace {

FOPLineInfo Sample()
{
    FOPLineInfo li(FOP_DASH_RELATIVE, 0xFFFF, -7, 2, 0x01020304, 9);
    li.SetLineWidth(12);
    li.SetLineColor(0x00112233);
    li.SetFillColor(0x00445566);
    li.SetPenWidth(3);
    li.SetPenStyle(99);
    li.SetPatternColor(0x00778899);
    li.SetFillType(42);
    li.SetDrawType(5);
    return li;
}

} // namespace

TEST(FOPLineInfo, DefaultsCopiesAndCompare)
{
    FOPLineInfo def;
    EXPECT_TRUE(def == FOPLineInfo(FOP_DASH_ABSOLUTE, 1, 20, 1, 20, 20));
    EXPECT_EQ(def.GetLineWidth(), 1);
    EXPECT_EQ(def.GetFillColor(), 0xFFFFFFu);
    EXPECT_EQ(def.GetFillType(), 1);
    EXPECT_TRUE(def.m_bFirstEdge);

    FOPLineInfo other;
    other.SetDrawType(1);
    EXPECT_TRUE(def != other);

    // Copies take every field but not the end-edge record.
    FOPLineInfo src = Sample();
    src.m_ptEdge[0] = FOPPoint(5, 6);
    src.m_bFirstEdge = FALSE;
    FOPLineInfo copy(src);
    EXPECT_TRUE(copy == src);
    EXPECT_EQ(copy.m_ptEdge[0].x, 0);
    EXPECT_TRUE(copy.m_bFirstEdge);
    FOPLineInfo* dup = src.Copy();
    EXPECT_TRUE(*dup == src);
    delete dup;

    // Creatable by class.
    CObject* made = RUNTIME_CLASS(FOPLineInfo)->CreateObject();
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(*static_cast<FOPLineInfo*>(made) == def);
    delete made;
}

TEST(FOPLineInfo, ArchiveRecordGoldenBytes)
{
    const FOPLineInfo li = Sample();
    Bytes bytes = StoredBytes([&](CArchive& ar) { const_cast<FOPLineInfo&>(li).Serialize(ar); });
    const Bytes golden = {
        0x01, 0x00, 0x00, 0x00,  // dash style
        0xFF, 0xFF,              // dots
        0xF9, 0xFF, 0xFF, 0xFF,  // dot length
        0x02, 0x00,              // dashes
        0x04, 0x03, 0x02, 0x01,  // dash length
        0x09, 0x00, 0x00, 0x00,  // distance
        0x0C, 0x00, 0x00, 0x00,  // line width
        0x33, 0x22, 0x11, 0x00,  // line colour
        0x66, 0x55, 0x44, 0x00,  // fill colour
        0x03, 0x00, 0x00, 0x00,  // pen width
        0x63, 0x00, 0x00, 0x00,  // pen style
        0x99, 0x88, 0x77, 0x00,  // pattern colour
        0x2A, 0x00, 0x00, 0x00,  // fill type
    };
    EXPECT_EQ(bytes, golden);

    // Loading gives back every stored field and keeps the draw type.
    FOPLineInfo back;
    back.SetDrawType(2);
    EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); }), -1);
    FOPLineInfo expect = li;
    expect.SetDrawType(2);
    EXPECT_TRUE(back == expect);
    EXPECT_EQ(back.GetDots(), 0xFFFF);
}

TEST(FOPLineInfo, TruncatedRecordRaisesAndKeepsTheDescription)
{
    Bytes bytes = StoredBytes([](CArchive& ar) { Sample().Serialize(ar); });
    for (size_t cut : {size_t(0), size_t(3), size_t(30), size_t(47)}) {
        SCOPED_TRACE(cut);
        Bytes shortRecord(bytes.begin(), bytes.begin() + cut);
        FOPLineInfo target;
        target.SetLineWidth(-4);
        const FOPLineInfo before = target;
        EXPECT_EQ(LoadBytes(shortRecord, [&](CArchive& ar) { target.Serialize(ar); }),
                  int(CArchiveException::endOfFile));
        EXPECT_TRUE(target == before);
    }
}

namespace {

// A list whose storage never loads, as the list sees it before its file
// exists.
class EmptyStoreList : public FOPDashEntryList
{
public:
    EmptyStoreList() : FOPDashEntryList("dashes.dat") {}
    int Load() override { ++loads; return 0; }
    int Save() override { return 0; }
    int loads = 0;
};

} // namespace

TEST(FOPDashEntryList, DefaultEntriesAndLookups)
{
    EmptyStoreList list;
    EXPECT_EQ(list.IsDirty(), 1);
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list.loads, 1);
    EXPECT_EQ(list.Get(0L)->GetName(), CString("First"));
    EXPECT_TRUE(list.Get(1L)->GetDash() == FOPLineInfo(FOP_DASH_ABSOLUTE, 1, 500, 1, 500, 500));
    EXPECT_TRUE(list.Get(2L)->GetDash() == FOPLineInfo(FOP_DASH_ABSOLUTE, 2, 50, 3, 250, 120));
    EXPECT_EQ(list.Get(CString("Second")), 1);
    EXPECT_EQ(list.Get(CString("second")), -1);
    EXPECT_EQ(list.Get(3L), nullptr);
    EXPECT_EQ(list.Get(-1L), nullptr);

    // A list that stays dirty does not gain the defaults again.
    EXPECT_EQ(list.Count(), 3);

    list.SetName("Mine");
    list.SetName("");
    EXPECT_EQ(list.GetName(), CString("Mine"));
}

TEST(FOPDashEntryList, InsertReplaceRemoveOwnership)
{
    EmptyStoreList list;
    list.SetDirty(0);
    list.Create();
    list.Insert(new FOPLineDashEntry(FOPLineInfo(), "Tail"), 100);
    list.Insert(new FOPLineDashEntry(FOPLineInfo(), "Head"), 0);
    ASSERT_EQ(list.Count(), 5);
    EXPECT_EQ(list.Get(0L)->GetName(), CString("Head"));
    EXPECT_EQ(list.Get(4L)->GetName(), CString("Tail"));

    FOPLineDashEntry* fresh = new FOPLineDashEntry(FOPLineInfo(), "New");
    EXPECT_EQ(list.Replace(fresh, 5), nullptr);   // out of range: not stored
    EXPECT_EQ(list.Count(), 5);
    FOPLineDashEntry* old = list.Replace(fresh, 1);
    ASSERT_NE(old, nullptr);
    EXPECT_EQ(old->GetName(), CString("First"));
    delete old;
    EXPECT_EQ(list.Get(1L), fresh);

    FOPLineDashEntry* taken = list.Remove(0L);
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(taken->GetName(), CString("Head"));
    delete taken;
    EXPECT_EQ(list.Remove(10L), nullptr);
    EXPECT_EQ(list.Count(), 4);

    // Copies own their own entries.
    EmptyStoreList copy;
    copy.SetDirty(0);
    static_cast<FOPDashEntryList&>(copy) = list;
    EXPECT_EQ(copy.Count(), 4);
    EXPECT_NE(copy.Get(0L), list.Get(0L));
    EXPECT_EQ(copy.Get(0L)->GetName(), list.Get(0L)->GetName());
}
