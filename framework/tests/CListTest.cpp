// Linked lists: order under every insertion and removal, walking both
// ways, search, node reuse, and the framework's typed and plain lists.
#include "framework/CList.h"
#include "framework/CObList.h"
#include "framework/tests/ArchiveBytes.h"

#include <gtest/gtest.h>

#include "framework/tests/Tracked.h"

#include <vector>

namespace {

typedef CList<int, int> IntList;

// The elements head to tail, checked against the walk tail to head.
std::vector<int> Values(const IntList& list)
{
    std::vector<int> forward, backward;
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;)
        forward.push_back(list.GetNext(pos));
    for (POSITION pos = list.GetTailPosition(); pos != nullptr;)
        backward.insert(backward.begin(), list.GetPrev(pos));
    EXPECT_EQ(forward, backward);
    EXPECT_EQ((int)forward.size(), list.GetCount());
    return forward;
}


} // namespace

TEST(CList, InsertAndRemoveKeepOrder)
{
    struct Case { const char* what; void (*op)(IntList&); std::vector<int> result; };
    const Case cases[] = {
        { "add head and tail", [](IntList& l) { l.AddHead(9); l.AddTail(8); }, { 9, 0, 1, 2, 3, 8 } },
        { "insert before head", [](IntList& l) { l.InsertBefore(l.GetHeadPosition(), 9); }, { 9, 0, 1, 2, 3 } },
        { "insert before inner", [](IntList& l) { l.InsertBefore(l.FindIndex(2), 9); }, { 0, 1, 9, 2, 3 } },
        { "insert before null is head", [](IntList& l) { l.InsertBefore(nullptr, 9); }, { 9, 0, 1, 2, 3 } },
        { "insert after tail", [](IntList& l) { l.InsertAfter(l.GetTailPosition(), 9); }, { 0, 1, 2, 3, 9 } },
        { "insert after inner", [](IntList& l) { l.InsertAfter(l.FindIndex(1), 9); }, { 0, 1, 9, 2, 3 } },
        { "insert after null is tail", [](IntList& l) { l.InsertAfter(nullptr, 9); }, { 0, 1, 2, 3, 9 } },
        { "remove head", [](IntList& l) { l.RemoveAt(l.GetHeadPosition()); }, { 1, 2, 3 } },
        { "remove inner", [](IntList& l) { l.RemoveAt(l.FindIndex(2)); }, { 0, 1, 3 } },
        { "remove tail", [](IntList& l) { l.RemoveAt(l.GetTailPosition()); }, { 0, 1, 2 } },
        { "remove head and tail", [](IntList& l) { EXPECT_EQ(l.RemoveHead(), 0); EXPECT_EQ(l.RemoveTail(), 3); },
          { 1, 2 } },
        { "remove to empty and reuse",
          [](IntList& l) { while (!l.IsEmpty()) l.RemoveHead(); l.AddTail(5); l.AddHead(4); }, { 4, 5 } },
        { "remove from empty", [](IntList& l) { l.RemoveAll(); EXPECT_EQ(l.RemoveHead(), 0); EXPECT_EQ(l.RemoveTail(), 0); },
          {} },
        { "set at", [](IntList& l) { l.SetAt(l.FindIndex(3), 9); l.GetAt(l.FindIndex(0)) = 8; }, { 8, 1, 2, 9 } },
        { "head and tail refs", [](IntList& l) { l.GetHead() = 7; l.GetTail() += 5; }, { 7, 1, 2, 8 } },
        { "add list at tail", [](IntList& l) { IntList o; o.AddTail(5); o.AddTail(6); l.AddTail(&o); },
          { 0, 1, 2, 3, 5, 6 } },
        { "add list at head", [](IntList& l) { IntList o; o.AddTail(5); o.AddTail(6); l.AddHead(&o); },
          { 5, 6, 0, 1, 2, 3 } },
        { "add self at tail", [](IntList& l) { l.AddTail(&l); }, { 0, 1, 2, 3, 0, 1, 2, 3 } },
        { "add self at head", [](IntList& l) { l.AddHead(&l); }, { 0, 1, 2, 3, 0, 1, 2, 3 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        IntList l;
        for (int i = 0; i < 4; ++i)
            l.AddTail(i);
        c.op(l);
        EXPECT_EQ(Values(l), c.result);
    }
}

TEST(CList, FindAndFindIndex)
{
    IntList l;
    for (int v : { 4, 7, 4, 9 })
        l.AddTail(v);
    const POSITION first = l.Find(4);
    ASSERT_EQ(first, l.GetHeadPosition());
    const POSITION second = l.Find(4, first);
    EXPECT_EQ(second, l.FindIndex(2));
    EXPECT_EQ(l.Find(4, second), nullptr);
    EXPECT_EQ(l.Find(5), nullptr);
    EXPECT_EQ(l.Find(9), l.GetTailPosition());
    EXPECT_EQ(l.FindIndex(-1), nullptr);
    EXPECT_EQ(l.FindIndex(4), nullptr);
    EXPECT_EQ(l.GetAt(l.FindIndex(3)), 9);
    EXPECT_EQ(l.GetSize(), 4);
}

TEST(CList, NodesAreReusedAndElementsLiveExactlyWhileHeld)
{
    Tracked::live = 0;
    {
        CList<Tracked> l(3);
        for (int i = 0; i < 7; ++i)
            l.AddTail(Tracked(i));
        EXPECT_EQ(Tracked::live, 7);
        // Freed nodes come back before a new block is taken.
        const POSITION gone = l.FindIndex(2);
        l.RemoveAt(gone);
        EXPECT_EQ(l.InsertAfter(l.GetHeadPosition(), Tracked(20)), gone);
        EXPECT_EQ(l.RemoveHead().v, 0);
        EXPECT_EQ(l.RemoveTail().v, 6);
        EXPECT_EQ(Tracked::live, 5);
        EXPECT_NE(l.Find(Tracked(20)), nullptr);
        l.RemoveAll();
        EXPECT_EQ(Tracked::live, 0);
        for (int i = 0; i < 4; ++i)
            l.AddHead(Tracked(i));
        EXPECT_EQ(l.GetHead().v, 3);
    }
    EXPECT_EQ(Tracked::live, 0);
}

TEST(FrameworkLists, TypedPointerListOverObjectAndPointerLists)
{
    struct Item : CObject { int id; explicit Item(int i) : id(i) {} };
    Item a(1), b(2), c(3);
    CTypedPtrList<CObList, Item*> items;
    items.AddTail(&a);
    items.AddHead(&b);
    items.InsertAfter(items.GetHeadPosition(), &c);
    EXPECT_EQ(items.GetHead(), &b);
    EXPECT_EQ(items.GetTail()->id, 1);
    std::vector<int> ids;
    for (POSITION pos = items.GetHeadPosition(); pos != nullptr;)
        ids.push_back(items.GetNext(pos)->id);
    EXPECT_EQ(ids, (std::vector<int>{ 2, 3, 1 }));
    EXPECT_EQ(items.Find(&c), items.FindIndex(1));

    CTypedPtrList<CObList, Item*> more;
    more.AddTail(&items);
    more.AddHead(&items);
    EXPECT_EQ(more.GetCount(), 6);
    EXPECT_EQ(more.RemoveTail(), &a);
    EXPECT_EQ(more.RemoveHead(), &b);

    CTypedPtrList<CPtrList, int*> ptrs;
    int x = 1, y = 2;
    ptrs.AddTail(&x);
    ptrs.AddTail(&y);
    POSITION pos = ptrs.GetTailPosition();
    EXPECT_EQ(*ptrs.GetPrev(pos), 2);
    EXPECT_EQ(*ptrs.GetAt(pos), 1);
}

TEST(FrameworkLists, StringListAndRuntimeClasses)
{
    CStringList names;
    names.AddTail("b");
    names.AddHead(CString("a"));
    names.AddTail("c");
    EXPECT_EQ(names.Find("b"), names.FindIndex(1));
    EXPECT_EQ(names.Find("B"), nullptr);
    EXPECT_STREQ(names.RemoveHead(), "a");
    EXPECT_STREQ(names.GetHead(), "b");

    CObList ob;
    CPtrList ptr;
    EXPECT_EQ(names.GetRuntimeClass(), RUNTIME_CLASS(CStringList));
    EXPECT_EQ(ob.GetRuntimeClass(), RUNTIME_CLASS(CObList));
    EXPECT_EQ(ptr.GetRuntimeClass(), RUNTIME_CLASS(CPtrList));
    EXPECT_NE(RUNTIME_CLASS(CObList)->m_wSchema, 0xFFFFu);
    EXPECT_NE(RUNTIME_CLASS(CStringList)->m_wSchema, 0xFFFFu);
    EXPECT_EQ(RUNTIME_CLASS(CPtrList)->m_wSchema, 0xFFFFu);
}

IMPLEMENT_SERIAL(ArchivedItem, CObject, 0)

// Archive forms: the count, then the elements; objects with their class
// record once and back references after; loading appends.
TEST(ListArchive, ObjectListGoldenBytesAndAppendingLoad)
{
    ArchivedItem a(5), b(6);
    CObList items;
    items.AddTail(&a);
    items.AddTail(&b);
    items.AddTail(&a);
    const Bytes golden{ 3, 0,
                        0xFF, 0xFF, 0, 0, 12, 0, 'A', 'r', 'c', 'h', 'i', 'v', 'e', 'd', 'I', 't', 'e', 'm',
                        5, 0, 0, 0,
                        0x01, 0x80, 6, 0, 0, 0,
                        2, 0 };
    EXPECT_EQ(StoredBytes([&](CArchive& ar) { items.Serialize(ar); }), golden);

    ArchivedItem old(1);
    CTypedPtrList<CObList, ArchivedItem*> back;
    back.AddTail(&old);
    EXPECT_EQ(LoadBytes(golden, [&](CArchive& ar) { back.Serialize(ar); }), -1);
    ASSERT_EQ(back.GetCount(), 4);
    POSITION pos = back.GetHeadPosition();
    ArchivedItem* got[4];
    for (ArchivedItem*& p : got)
        p = back.GetNext(pos);
    EXPECT_EQ(got[0], &old);
    EXPECT_EQ(got[1]->value, 5);
    EXPECT_EQ(got[2]->value, 6);
    EXPECT_EQ(got[3], got[1]); // shared objects stay shared
    delete got[1];
    delete got[2];
}

TEST(ListArchive, ValueListsGoldenBytes)
{
    CStringList names;
    names.AddTail("x");
    names.AddTail("yz");
    const Bytes nameBytes{ 2, 0, 1, 'x', 2, 'y', 'z' };
    EXPECT_EQ(StoredBytes([&](CArchive& ar) { names.Serialize(ar); }), nameBytes);
    CStringList names2;
    names2.AddTail("w");
    EXPECT_EQ(LoadBytes(nameBytes, [&](CArchive& ar) { names2.Serialize(ar); }), -1);
    ASSERT_EQ(names2.GetCount(), 3);
    EXPECT_STREQ(names2.GetTail(), "yz");

    CList<int, int> ints;
    ints.AddTail(1);
    ints.AddTail(-1);
    const Bytes intBytes{ 2, 0, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF };
    EXPECT_EQ(StoredBytes([&](CArchive& ar) { ints.Serialize(ar); }), intBytes);
    CList<int, int> ints2;
    EXPECT_EQ(LoadBytes(intBytes, [&](CArchive& ar) { ints2.Serialize(ar); }), -1);
    EXPECT_EQ(ints2.GetHead(), 1);
    EXPECT_EQ(ints2.GetTail(), -1);
}

// A short list keeps what was read, so the caller can release it.
TEST(ListArchive, DamagedInputKeepsWhatWasRead)
{
    const Bytes shortList{ 2, 0,
                           0xFF, 0xFF, 0, 0, 12, 0, 'A', 'r', 'c', 'h', 'i', 'v', 'e', 'd', 'I', 't', 'e', 'm',
                           5, 0, 0, 0 };
    CObList items;
    EXPECT_EQ(LoadBytes(shortList, [&](CArchive& ar) { items.Serialize(ar); }), CArchiveException::endOfFile);
    ASSERT_EQ(items.GetCount(), 1);
    delete items.GetHead();

    CList<int, int> ints;
    EXPECT_EQ(LoadBytes({ 2, 0, 1, 0, 0, 0, 2, 0 }, [&](CArchive& ar) { ints.Serialize(ar); }),
              CArchiveException::endOfFile);
    EXPECT_EQ(ints.GetCount(), 1);
}
