// Growable arrays: growth, element lifetime, insertion and removal, and the
// framework's typed and plain arrays.
#include "framework/CArray.h"
#include "framework/CObArray.h"
#include "framework/CRect.h"
#include "framework/tests/ArchiveBytes.h"

#include <gtest/gtest.h>

#include "framework/tests/Tracked.h"

#include <vector>

namespace {

// Exposes the capacity, which decides when the block moves.
template<class T, class A = const T&>
struct ProbeArray : CArray<T, A>
{
    int Capacity() const { return this->m_nMaxSize; }
};

std::vector<int> Values(const CArray<int, int>& a)
{
    return std::vector<int>(a.GetData(), a.GetData() + a.GetSize());
}


std::vector<int> Values(const CArray<Tracked>& a)
{
    std::vector<int> out;
    for (int i = 0; i < a.GetSize(); ++i)
        out.push_back(a[i].v);
    return out;
}

} // namespace

TEST(CArray, GrowsLikeTheFramework)
{
    // Step 0: an eighth of the size, at least 4 and at most 1024; a first
    // block is exactly the size asked for.
    struct Step { int setSize; int growBy; int adds; int size; int capacity; };
    const Step steps[] = {
        { -1, -1, 1, 1, 1 },
        { -1, -1, 1, 2, 5 },
        { -1, -1, 3, 5, 5 },
        { -1, -1, 1, 6, 9 },
        { 100, -1, 0, 100, 100 },
        { -1, -1, 1, 101, 112 },
        { 10000, -1, 0, 10000, 10000 },
        { -1, -1, 1, 10001, 11024 },
        { 50000, -1, 0, 50000, 50000 },
        { -1, -1, 1, 50001, 51024 },
        { 10, -1, 0, 10, 51024 },
        { 0, 3, 0, 0, 0 },
        { -1, -1, 2, 2, 4 },
        { 5, -1, 0, 5, 7 },
        { 20, -1, 0, 20, 20 },
        { -1, -1, 1, 21, 23 },
    };
    ProbeArray<int, int> a;
    int n = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(n++);
        if (s.setSize >= 0)
            a.SetSize(s.setSize, s.growBy);
        for (int i = 0; i < s.adds; ++i) {
            const int index = a.Add(i);
            EXPECT_EQ(index, a.GetSize() - 1);
        }
        EXPECT_EQ(a.GetSize(), s.size);
        EXPECT_EQ(a.GetCount(), s.size);
        EXPECT_EQ(a.GetUpperBound(), s.size - 1);
        EXPECT_EQ(a.Capacity(), s.capacity);
    }
    a.FreeExtra();
    EXPECT_EQ(a.Capacity(), 21);
    a.RemoveAll();
    EXPECT_TRUE(a.IsEmpty());
    EXPECT_EQ(a.GetData(), nullptr);
    EXPECT_EQ(a.Capacity(), 0);
}

TEST(CArray, DataIsContiguousAndNewElementsAreZero)
{
    // A default constructor that leaves its fields alone still gives zeros.
    struct Pt { long x, y; Pt() {} Pt(long a, long b) : x(a), y(b) {} };
    static_assert(sizeof(Pt) == 8);
    CArray<Pt> a;
    a.Add(Pt(1, 2));
    a.SetSize(3);
    a.SetAtGrow(5, Pt(7, 8));
    ASSERT_EQ(a.GetSize(), 6);
    const long expected[] = { 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 7, 8 };
    EXPECT_EQ(0, memcmp(a.GetData(), expected, sizeof expected));
    a.ElementAt(2).x = 5;
    a[2].y = 6;
    EXPECT_EQ(a.GetAt(2).x, 5);
    EXPECT_EQ(a.GetData()[2].y, 6);

    // What GDI polygon calls are handed.
    CArray<CPoint, CPoint> pts;
    pts.Add(CPoint(1, -2));
    pts.InsertAt(0, CPoint(3, 4));
    const POINT* raw = pts.GetData();
    const LONG packed[] = { 3, 4, 1, -2 };
    EXPECT_EQ(0, memcmp(raw, packed, sizeof packed));
}

TEST(CArray, InsertAndRemove)
{
    struct Case { const char* what; void (*op)(CArray<int, int>&); std::vector<int> result; };
    const Case cases[] = {
        { "insert run inside", [](CArray<int, int>& a) { a.InsertAt(2, 9, 2); }, { 0, 1, 9, 9, 2, 3, 4 } },
        { "insert at front", [](CArray<int, int>& a) { a.InsertAt(0, 9); }, { 9, 0, 1, 2, 3, 4 } },
        { "insert at end", [](CArray<int, int>& a) { a.InsertAt(5, 9); }, { 0, 1, 2, 3, 4, 9 } },
        { "insert past end fills zeros", [](CArray<int, int>& a) { a.InsertAt(7, 9, 2); }, { 0, 1, 2, 3, 4, 0, 0, 9, 9 } },
        { "insert count 0", [](CArray<int, int>& a) { a.InsertAt(1, 9, 0); }, { 0, 1, 2, 3, 4 } },
        { "remove inside", [](CArray<int, int>& a) { a.RemoveAt(1, 2); }, { 0, 3, 4 } },
        { "remove last", [](CArray<int, int>& a) { a.RemoveAt(4); }, { 0, 1, 2, 3 } },
        { "remove run past end is cut", [](CArray<int, int>& a) { a.RemoveAt(3, 10); }, { 0, 1, 2 } },
        { "remove outside", [](CArray<int, int>& a) { a.RemoveAt(5); a.RemoveAt(-1); }, { 0, 1, 2, 3, 4 } },
        { "remove all one by one", [](CArray<int, int>& a) { while (!a.IsEmpty()) a.RemoveAt(0); }, {} },
        { "set at grow", [](CArray<int, int>& a) { a.SetAtGrow(1, 8); a.SetAtGrow(6, 9); }, { 0, 8, 2, 3, 4, 0, 9 } },
        { "insert array", [](CArray<int, int>& a) { CArray<int, int> b; b.Add(7); b.Add(8); a.InsertAt(1, &b); },
          { 0, 7, 8, 1, 2, 3, 4 } },
        { "insert array past end", [](CArray<int, int>& a) { CArray<int, int> b; b.Add(7); a.InsertAt(6, &b); },
          { 0, 1, 2, 3, 4, 0, 7 } },
        { "insert self", [](CArray<int, int>& a) { a.InsertAt(2, &a); }, { 0, 1, 0, 1, 2, 3, 4, 2, 3, 4 } },
        { "append self", [](CArray<int, int>& a) { EXPECT_EQ(a.Append(a), 5); }, { 0, 1, 2, 3, 4, 0, 1, 2, 3, 4 } },
        { "copy self", [](CArray<int, int>& a) { a.Copy(a); }, { 0, 1, 2, 3, 4 } },
        { "copy", [](CArray<int, int>& a) { CArray<int, int> b; b.Add(5); a.Copy(b); }, { 5 } },
        { "append", [](CArray<int, int>& a) { CArray<int, int> b; b.Add(5); EXPECT_EQ(a.Append(b), 5); },
          { 0, 1, 2, 3, 4, 5 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CArray<int, int> a;
        for (int i = 0; i < 5; ++i)
            a.Add(i);
        c.op(a);
        EXPECT_EQ(Values(a), c.result);
    }
}

TEST(CArray, ElementsLiveExactlyWhileHeld)
{
    Tracked::live = 0;
    {
        CArray<Tracked> a;
        for (int i = 0; i < 20; ++i)
            a.Add(Tracked(i));
        EXPECT_EQ(Tracked::live, 20);
        a.InsertAt(3, Tracked(100), 4);
        a.RemoveAt(0, 2);
        a.SetSize(30);
        a.FreeExtra();
        EXPECT_EQ(Tracked::live, 30);
        a.SetSize(10);
        EXPECT_EQ(Tracked::live, 10);
        EXPECT_EQ(Values(a), (std::vector<int>{ 2, 100, 100, 100, 100, 3, 4, 5, 6, 7 }));
        CArray<Tracked> b;
        b.Copy(a);
        b.Append(a);
        EXPECT_EQ(Tracked::live, 30);
        b.RemoveAll();
        EXPECT_EQ(Tracked::live, 10);
    }
    EXPECT_EQ(Tracked::live, 0);
}

TEST(CArray, ArgumentThatIsOwnElementSurvivesGrowthAndShift)
{
    ProbeArray<Tracked> a;
    a.Add(Tracked(1));
    ASSERT_EQ(a.Capacity(), a.GetSize());
    a.Add(a[0]); // the block moves under the argument
    a.SetSize(5);
    a.FreeExtra();
    a[4] = Tracked(4);
    a.SetAtGrow(5, a[4]);
    a.InsertAt(0, a[5], 2); // the shift moves the element the argument names
    a.InsertAt(3, a[0]);
    EXPECT_EQ(Values(a), (std::vector<int>{ 4, 4, 1, 4, 1, 0, 0, 4, 4 }));
}

TEST(FrameworkArrays, TypedPointerArrayOverObjectAndPointerArrays)
{
    struct Item : CObject { int id; explicit Item(int i) : id(i) {} };
    Item a(1), b(2), c(3);
    CTypedPtrArray<CObArray, Item*> items;
    EXPECT_EQ(items.Add(&a), 0);
    items.InsertAt(0, &b, 2);
    items.SetAtGrow(4, &c);
    ASSERT_EQ(items.GetSize(), 5);
    EXPECT_EQ(items[0], &b);
    EXPECT_EQ(items.GetAt(2), &a);
    EXPECT_EQ(items[3], nullptr);
    EXPECT_EQ(items[4]->id, 3);
    items.ElementAt(3) = &c;
    CTypedPtrArray<CObArray, Item*> copy;
    copy.Copy(items);
    copy.Append(items);
    copy.RemoveAt(0, 5);
    EXPECT_EQ(copy.GetSize(), 5);
    EXPECT_EQ(copy[3], &c);

    CTypedPtrArray<CPtrArray, int*> ptrs;
    int x = 5;
    ptrs.Add(&x);
    *ptrs[0] += 1;
    EXPECT_EQ(x, 6);
}

TEST(FrameworkArrays, RuntimeClasses)
{
    CObArray ob;
    CPtrArray ptr;
    CStringArray str;
    CDWordArray dw;
    CByteArray by;
    CWordArray wd;
    CUIntArray ui;
    struct Row { const CObject* array; const CRuntimeClass* cls; const char* name; bool serial; };
    const Row rows[] = {
        { &ob, RUNTIME_CLASS(CObArray), "CObArray", true },
        { &ptr, RUNTIME_CLASS(CPtrArray), "CPtrArray", false },
        { &str, RUNTIME_CLASS(CStringArray), "CStringArray", true },
        { &dw, RUNTIME_CLASS(CDWordArray), "CDWordArray", true },
        { &by, RUNTIME_CLASS(CByteArray), "CByteArray", true },
        { &wd, RUNTIME_CLASS(CWordArray), "CWordArray", true },
        { &ui, RUNTIME_CLASS(CUIntArray), "CUIntArray", false },
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(r.array->GetRuntimeClass(), r.cls);
        EXPECT_STREQ(r.cls->m_lpszClassName, r.name);
        EXPECT_TRUE(r.array->IsKindOf(RUNTIME_CLASS(CObject)));
        EXPECT_EQ(r.cls->m_wSchema != 0xFFFF, r.serial);
    }
}

TEST(FrameworkArrays, StringArrayHoldsCopies)
{
    CStringArray a;
    char text[] = "first";
    a.Add(text);
    text[0] = 'F';
    a.InsertAt(0, CString("zero"));
    a.SetAtGrow(3, "three");
    a.Add(a[0]);
    ASSERT_EQ(a.GetSize(), 5);
    EXPECT_STREQ(a[0], "zero");
    EXPECT_STREQ(a[1], "first");
    EXPECT_TRUE(a[2].IsEmpty());
    EXPECT_STREQ(a[3], "three");
    EXPECT_STREQ(a[4], "zero");
    a.RemoveAt(0, 2);
    EXPECT_STREQ(a.GetAt(1), "three");
}

// Archive forms: the count (WORD, or 0xFFFF and a DWORD), then the elements.
TEST(ArrayArchive, GoldenBytesAndRoundTrips)
{
    CArray<CPoint, CPoint> pts;
    pts.Add(CPoint(1, -2));
    pts.Add(CPoint(3, 4));
    CDWordArray dw;
    dw.Add(1);
    dw.Add(0xA0B0C0D0);
    CWordArray wd;
    wd.Add(0x1234);
    CByteArray by;
    by.Add(7);
    by.Add(8);
    CStringArray str;
    str.Add("ab");
    str.Add("");
    CDWordArray empty;
    struct Case { const char* what; CObject* array; Bytes golden; };
    const Case cases[] = {
        { "points", &pts, { 2, 0, 1, 0, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF, 3, 0, 0, 0, 4, 0, 0, 0 } },
        { "dwords", &dw, { 2, 0, 1, 0, 0, 0, 0xD0, 0xC0, 0xB0, 0xA0 } },
        { "words", &wd, { 1, 0, 0x34, 0x12 } },
        { "bytes", &by, { 2, 0, 7, 8 } },
        { "strings", &str, { 2, 0, 2, 'a', 'b', 0 } },
        { "empty", &empty, { 0, 0 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(StoredBytes([&](CArchive& ar) { c.array->Serialize(ar); }), c.golden);
    }

    // Loading replaces what the array held.
    CArray<CPoint, CPoint> pts2;
    pts2.Add(CPoint(9, 9));
    EXPECT_EQ(LoadBytes(cases[0].golden, [&](CArchive& ar) { pts2.Serialize(ar); }), -1);
    ASSERT_EQ(pts2.GetSize(), 2);
    EXPECT_EQ(pts2[1], CPoint(3, 4));
    CStringArray str2;
    str2.Add("old");
    EXPECT_EQ(LoadBytes(cases[4].golden, [&](CArchive& ar) { str2.Serialize(ar); }), -1);
    ASSERT_EQ(str2.GetSize(), 2);
    EXPECT_STREQ(str2[0], "ab");
    EXPECT_TRUE(str2[1].IsEmpty());
    CDWordArray dw2;
    EXPECT_EQ(LoadBytes(cases[1].golden, [&](CArchive& ar) { dw2.Serialize(ar); }), -1);
    ASSERT_EQ(dw2.GetSize(), 2);
    EXPECT_EQ(dw2[1], 0xA0B0C0D0u);
}

TEST(ArrayArchive, LongCountForm)
{
    CByteArray big;
    big.SetSize(0x10000);
    for (int i = 0; i < big.GetSize(); ++i)
        big[i] = (BYTE)(i * 7);
    const Bytes bytes = StoredBytes([&](CArchive& ar) { big.Serialize(ar); });
    ASSERT_EQ(bytes.size(), 6u + 0x10000);
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 7), (Bytes{ 0xFF, 0xFF, 0x00, 0x00, 0x01, 0x00, 0 }));
    CByteArray back;
    EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); }), -1);
    ASSERT_EQ(back.GetSize(), 0x10000);
    EXPECT_EQ(0, memcmp(back.GetData(), big.GetData(), 0x10000));
}

// Short or damaged data ends in endOfFile, never in a read past the input
// or a block sized by a damaged count.
TEST(ArrayArchive, DamagedInput)
{
    struct Case { const char* what; bool strings; Bytes bytes; };
    const Case cases[] = {
        { "no count", false, {} },
        { "half a count", false, { 3 } },
        { "fewer elements than counted", false, { 3, 0, 1, 0, 0, 0, 2, 0, 0, 0 } },
        { "part of an element", false, { 1, 0, 1, 0 } },
        { "huge count", false, { 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x3F, 1, 0, 0, 0 } },
        { "count past int", false, { 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0 } },
        { "fewer strings than counted", true, { 2, 0, 1, 'a' } },
        { "part of a string", true, { 1, 0, 3, 'a', 'b' } },
        { "huge string count", true, { 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x3F, 1, 'a', 0 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CDWordArray dw;
        CStringArray str;
        CObject& a = c.strings ? static_cast<CObject&>(str) : dw;
        EXPECT_EQ(LoadBytes(c.bytes, [&](CArchive& ar) { a.Serialize(ar); }), CArchiveException::endOfFile);
    }
}

TEST(ArrayArchive, ObjectArrayStoresObjects)
{
    ArchivedItem a(5), b(6);
    CObArray items;
    items.Add(&a);
    items.Add(&b);
    items.Add(nullptr);
    items.Add(&a);
    const Bytes golden{ 4, 0,
                        0xFF, 0xFF, 0, 0, 12, 0, 'A', 'r', 'c', 'h', 'i', 'v', 'e', 'd', 'I', 't', 'e', 'm',
                        5, 0, 0, 0,
                        0x01, 0x80, 6, 0, 0, 0,
                        0, 0,
                        2, 0 };
    EXPECT_EQ(StoredBytes([&](CArchive& ar) { items.Serialize(ar); }), golden);
    CTypedPtrArray<CObArray, ArchivedItem*> back;
    EXPECT_EQ(LoadBytes(golden, [&](CArchive& ar) { back.Serialize(ar); }), -1);
    ASSERT_EQ(back.GetSize(), 4);
    EXPECT_EQ(back[0]->value, 5);
    EXPECT_EQ(back[1]->value, 6);
    EXPECT_EQ(back[2], nullptr);
    EXPECT_EQ(back[3], back[0]);
    delete back[0];
    delete back[1];
}
