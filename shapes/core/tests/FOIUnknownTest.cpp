// The persistent root: reference counts, holders, single-object files and
// the observer interface.
#include <gtest/gtest.h>

#include "framework/CRect.h"
#include "shapes/core/CFOObserver.h"
#include "shapes/core/CFOSmartPtr.h"
#include "shapes/core/FOIUnknown.h"
#include "shapes/core/tests/ShapeTestSupport.h"

namespace {

class CountedRoot : public FOIUnknown
{
public:
    static inline int live = 0;
    CountedRoot() { ++live; }
    ~CountedRoot() override { --live; }
};

class PlainObserver : public CFOObserver
{
public:
    BOOL UpdateObserver(CObject*, LONG, CObject*) override { return FALSE; }
};

TEST(FOIUnknownTest, CountsAndDestroysOnTheLastRelease)
{
    CountedRoot::live = 0;
    CountedRoot* p = new CountedRoot;
    EXPECT_EQ(p->GetRefCount(), 0u);
    EXPECT_EQ(p->AddRef(), 1u);
    EXPECT_EQ(p->AddRef(), 2u);
    EXPECT_EQ(p->Release(), 1u);
    EXPECT_EQ(CountedRoot::live, 1);
    EXPECT_EQ(p->Release(), 0u);
    EXPECT_EQ(CountedRoot::live, 0);

    // SetRefCount only overwrites; JustDeleteMe ignores the count.
    p = new CountedRoot;
    p->SetRefCount(5);
    EXPECT_EQ(p->GetRefCount(), 5u);
    EXPECT_EQ(CountedRoot::live, 1);
    p->JustDeleteMe();
    EXPECT_EQ(CountedRoot::live, 0);

    // A count already at 0 deletes rather than wrapping around and leaking.
    p = new CountedRoot;
    EXPECT_EQ(p->Release(), 0u);
    EXPECT_EQ(CountedRoot::live, 0);
}

TEST(FOIUnknownTest, HoldersTakeOverOrShareReferences)
{
    CountedFill::live = 0;
    {
        // A property object comes with its creator's reference: adopted, the
        // holder is its only owner.
        CFOSmartPtr<CFOFillProperties> a = FOAdopt<CFOFillProperties>(new CountedFill);
        EXPECT_EQ(a->GetRefCount(), 1u);
        CFOSmartPtr<CFOFillProperties> b = a;
        EXPECT_EQ(a->GetRefCount(), 2u);
        b = nullptr;
        EXPECT_EQ(a->GetRefCount(), 1u);
        CFOFillProperties* raw = a.Detach();
        EXPECT_TRUE(a.IsNull());
        EXPECT_EQ(raw->GetRefCount(), 1u);
        a.Attach(raw);
        EXPECT_EQ(CountedFill::live, 1);
        // Attaching another object lets the old one go.
        a.Attach(new CountedFill);
        EXPECT_EQ(CountedFill::live, 1);
    }
    EXPECT_EQ(CountedFill::live, 0);
}

TEST(FOIUnknownTest, SingleObjectFilesHoldOnlyTheRecord)
{
    const std::string path = Artifact("fill_document.bin");
    CFOFillProperties fill;
    fill.SetPropName("Doc");
    fill.SetBkColor(RGB(1, 2, 3));
    fill.SetTransparent(FALSE);
    fill.SetPatternColor(RGB(4, 5, 6));
    fill.SetBrushType(7);
    fill.SetBrushHatch(2);
    ASSERT_TRUE(fill.SaveDocument(path.c_str()));

    Bytes want = BaseRecord(5001, "Doc");
    for (DWORD v : {DWORD(RGB(1, 2, 3)), DWORD(0), DWORD(RGB(4, 5, 6)), DWORD(7), DWORD(2)})
        Put32(want, v);
    EXPECT_EQ(ReadFileBytes(path), want);

    CFOFillProperties back;
    ASSERT_TRUE(back.OpenDocument(path.c_str()));
    EXPECT_TRUE(back == fill);
    EXPECT_EQ(back.GetPropName(), CString("Doc"));
    EXPECT_EQ(back.GetPropVersion(), 7);
}

TEST(FOIUnknownTest, FilesThatCannotBeReadLeaveTheObjectOrWhatWasRead)
{
    const std::string empty = Artifact("empty_document.bin");
    WriteFileBytes(empty, Bytes());
    CFOFillProperties fill;
    fill.SetPropName("Kept");
    fill.SetBrushType(9);
    EXPECT_TRUE(fill.OpenDocument(empty.c_str()));
    EXPECT_EQ(fill.GetPropName(), CString("Kept"));
    EXPECT_EQ(fill.GetBrushType(), 9);

    EXPECT_FALSE(fill.OpenDocument(Artifact("no_such_document.bin").c_str()));
    EXPECT_EQ(fill.GetPropName(), CString("Kept"));

    // Cut inside the fields: FALSE, and what was read before stays.
    Bytes cut = BaseRecord(5001, "Cut");
    Put32(cut, RGB(9, 9, 9));
    cut.push_back(1);
    const std::string truncated = Artifact("truncated_document.bin");
    WriteFileBytes(truncated, cut);
    EXPECT_FALSE(fill.OpenDocument(truncated.c_str()));
    EXPECT_EQ(fill.GetPropName(), CString("Cut"));
    EXPECT_EQ(fill.GetBkColor(), COLORREF(RGB(9, 9, 9)));

    // A name whose length runs far past the end of the file.
    Bytes hostile;
    Put32(hostile, 5001);
    Put32(hostile, 7);
    hostile.push_back(0xFF);
    hostile.push_back(0xFF);
    hostile.push_back(0xFF);
    Put32(hostile, 0x7FFFFFF0);
    const std::string huge = Artifact("hostile_document.bin");
    WriteFileBytes(huge, hostile);
    EXPECT_FALSE(fill.OpenDocument(huge.c_str()));

    // A file another writer holds open cannot be saved to.
    const std::string locked = Artifact("locked_document.bin");
    HANDLE h = ::CreateFileA(locked.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    EXPECT_FALSE(fill.SaveDocument(locked.c_str()));
    ::CloseHandle(h);
}

TEST(FOIUnknownTest, PlainObserverHasNoMargins)
{
    PlainObserver observer;
    CRect margins(1, 2, 3, 4);
    observer.GetMargins(margins);
    EXPECT_EQ(margins, CRect(0, 0, 0, 0));
}

} // namespace
