// Hash maps: the iteration order stored tables depend on, lookup, update and
// removal, and the framework's pointer, word and string maps.
#include "framework/CMap.h"
#include "framework/CMapPtrToPtr.h"
#include "framework/tests/ArchiveBytes.h"

#include <gtest/gtest.h>

#include "framework/tests/Tracked.h"

#include <string>
#include <utility>
#include <vector>

namespace {

typedef CMap<int, int, int, int> IntMap;

std::vector<int> Keys(const IntMap& map)
{
    std::vector<int> keys;
    POSITION pos = map.GetStartPosition();
    while (pos != nullptr) {
        int key = 0, value = 0;
        map.GetNextAssoc(pos, key, value);
        keys.push_back(key);
    }
    EXPECT_EQ((int)keys.size(), map.GetCount());
    return keys;
}

std::vector<std::string> Keys(const CMapStringToString& map)
{
    std::vector<std::string> keys;
    POSITION pos = map.GetStartPosition();
    while (pos != nullptr) {
        CString key, value;
        map.GetNextAssoc(pos, key, value);
        keys.push_back((LPCTSTR)key);
    }
    return keys;
}

const int kKeys[] = { 1, 272, 16, 2, -16, 5000, 300, 17, 4352 };


} // namespace

// Buckets are (key >> 4) mod the table size, walked from 0 up, newest entry
// first in each.
TEST(CMap, IterationOrderOfIntegerKeys)
{
    IntMap map;
    for (int k : kKeys)
        map.SetAt(k, k * 10);
    EXPECT_EQ(Keys(map), (std::vector<int>{ 4352, 2, 272, 1, 17, 300, 16, 5000, -16 }));

    // Replacing a value keeps the entry where it is; removing and adding
    // again puts it at the head of its bucket.
    map[272] = 1;
    map.SetAt(2, 3);
    EXPECT_EQ(Keys(map), (std::vector<int>{ 4352, 2, 272, 1, 17, 300, 16, 5000, -16 }));
    EXPECT_TRUE(map.RemoveKey(272));
    map[272] = 5;
    EXPECT_EQ(Keys(map), (std::vector<int>{ 272, 4352, 2, 1, 17, 300, 16, 5000, -16 }));

    IntMap wide;
    wide.InitHashTable(257);
    for (int k : kKeys)
        wide[k] = k;
    const std::vector<int> wideOrder{ 2, 1, 17, 16, 4352, 272, 300, 5000, -16 };
    EXPECT_EQ(Keys(wide), wideOrder);
    // The table size outlives the entries.
    wide.RemoveAll();
    EXPECT_TRUE(wide.IsEmpty());
    EXPECT_EQ(wide.GetStartPosition(), nullptr);
    for (int k : kKeys)
        wide[k] = k;
    EXPECT_EQ(Keys(wide), wideOrder);
    // Not while entries are in it: they would be lost to the new table.
    wide.InitHashTable(17);
    EXPECT_EQ(Keys(wide), wideOrder);
}

// Text hashes as h = h * 33 + byte over its bytes, bytes as signed chars.
TEST(CMap, IterationOrderOfStringKeys)
{
    CMapStringToString map;
    for (const char* k : { "Click", "DblClick", "KeyDown", "KeyUp", "MouseMove", "Change", "a", "b" })
        map.SetAt(k, "script");
    EXPECT_EQ(Keys(map), (std::vector<std::string>{ "MouseMove", "KeyUp", "DblClick", "KeyDown", "Click", "a", "b",
                                                     "Change" }));

    CMapStringToString dbcs;
    for (const char* k : { "Click", "\xB5\xE3\xBB\xF7", "\xC4\xE3\xBA\xC3" })
        dbcs.SetAt(k, "");
    EXPECT_EQ(Keys(dbcs), (std::vector<std::string>{ "Click", "\xB5\xE3\xBB\xF7", "\xC4\xE3\xBA\xC3" }));
}

TEST(CMap, LookupUpdateAndRemove)
{
    IntMap map;
    int value = -1;
    EXPECT_FALSE(map.Lookup(1, value));
    EXPECT_FALSE(map.RemoveKey(1));
    EXPECT_EQ(map.GetStartPosition(), nullptr);
    EXPECT_EQ(map[7], 0); // a new key starts zeroed
    EXPECT_EQ(map.GetCount(), 1);
    for (int k : kKeys)
        map[k] = k + 1;
    // Removal from the head, the middle and the end of one bucket's chain.
    for (int k : { 4352, 272, 7 }) {
        SCOPED_TRACE(k);
        EXPECT_TRUE(map.RemoveKey(k));
        EXPECT_FALSE(map.Lookup(k, value));
        EXPECT_FALSE(map.RemoveKey(k));
    }
    EXPECT_TRUE(map.Lookup(2, value));
    EXPECT_EQ(value, 3);
    EXPECT_EQ(Keys(map), (std::vector<int>{ 2, 1, 17, 300, 16, 5000, -16 }));
    for (int k : { 2, 1, 17, 300, 16, 5000, -16 })
        EXPECT_TRUE(map.RemoveKey(k));
    EXPECT_TRUE(map.IsEmpty());
    map[3] = 4;
    EXPECT_EQ(Keys(map), (std::vector<int>{ 3 }));
}

TEST(CMap, EntriesLiveExactlyWhileHeld)
{
    Tracked::live = 0;
    {
        CMap<int, int, Tracked, const Tracked&> map(4);
        for (int i = 0; i < 30; ++i)
            map.SetAt(i * 16, Tracked(i));
        EXPECT_EQ(Tracked::live, 30);
        for (int i = 0; i < 30; i += 2)
            map.RemoveKey(i * 16);
        EXPECT_EQ(Tracked::live, 15);
        Tracked t;
        EXPECT_TRUE(map.Lookup(16, t));
        EXPECT_EQ(t.v, 1);
        map.RemoveAll();
        EXPECT_EQ(Tracked::live, 1);
        map[5].v = 2;
    }
    EXPECT_EQ(Tracked::live, 0);
}

TEST(FrameworkMaps, PointerWordAndStringMaps)
{
    // Pointer keys hash by address >> 4 like integers.
    int cells[64];
    CMapPtrToPtr ptrs;
    void* const a = &cells[0];
    void* const b = &cells[8];  // 32 bytes on: the next bucket
    void* const c = &cells[16];
    ptrs.SetAt(c, a);
    ptrs.SetAt(a, b);
    ptrs.SetAt(b, c);
    void* v = nullptr;
    EXPECT_TRUE(ptrs.Lookup(a, v));
    EXPECT_EQ(v, b);
    EXPECT_EQ(ptrs.GetCount(), 3);

    CMapWordToPtr words;
    words[0xFFFF] = a;
    words.SetAt(3, b);
    EXPECT_TRUE(words.Lookup(0xFFFF, v));
    EXPECT_EQ(v, a);
    EXPECT_FALSE(words.Lookup(0xFFFE, v));

    // Keys are copied and compared as text, not by address.
    CMapStringToPtr names;
    char key[] = "alpha";
    names.SetAt(key, a);
    key[0] = 'A';
    EXPECT_TRUE(names.Lookup(CString("alpha"), v));
    EXPECT_FALSE(names.Lookup("Alpha", v));
    EXPECT_TRUE(names.RemoveKey("alpha"));

    struct Item : CObject { int id; explicit Item(int i) : id(i) {} };
    Item one(1), two(2);
    CTypedPtrMap<CMapStringToOb, CString, Item*> items;
    items.SetAt("one", &one);
    items["two"] = &two;
    Item* found = nullptr;
    EXPECT_TRUE(items.Lookup("two", found));
    EXPECT_EQ(found->id, 2);
    std::vector<std::pair<std::string, int>> entries;
    POSITION pos = items.GetStartPosition();
    while (pos != nullptr) {
        CString k;
        Item* item = nullptr;
        items.GetNextAssoc(pos, k, item);
        entries.emplace_back((LPCTSTR)k, item->id);
    }
    EXPECT_EQ(entries.size(), 2u);
    EXPECT_TRUE(items.RemoveKey("one"));
    EXPECT_FALSE(items.Lookup("one", found));

    CTypedPtrMap<CMapPtrToPtr, void*, int*> typed;
    typed[a] = &cells[1];
    int* p = nullptr;
    EXPECT_TRUE(typed.Lookup(a, p));
    EXPECT_EQ(p, &cells[1]);

    CMapStringToString text;
    text["k"] = "v";
    CString s;
    EXPECT_TRUE(text.Lookup("k", s));
    EXPECT_STREQ(s, "v");

    struct Row { const CObject* map; const CRuntimeClass* cls; bool serial; };
    const Row rows[] = {
        { &ptrs, RUNTIME_CLASS(CMapPtrToPtr), false },
        { &words, RUNTIME_CLASS(CMapWordToPtr), false },
        { &names, RUNTIME_CLASS(CMapStringToPtr), false },
        { &items, RUNTIME_CLASS(CMapStringToOb), true },
        { &text, RUNTIME_CLASS(CMapStringToString), true },
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.cls->m_lpszClassName);
        EXPECT_EQ(r.map->GetRuntimeClass(), r.cls);
        EXPECT_EQ(r.cls->m_wSchema != 0xFFFF, r.serial);
    }
}

// Archive forms: the count, then key and value of each entry in iteration
// order; loading adds to the map, a later key replacing an earlier one.
TEST(MapArchive, GoldenBytesInIterationOrder)
{
    IntMap ints;
    ints[1] = 10;
    ints[272] = 20;
    ints[16] = 30;
    const Bytes intBytes{ 3, 0, 0x10, 1, 0, 0, 20, 0, 0, 0, 1, 0, 0, 0, 10, 0, 0, 0, 16, 0, 0, 0, 30, 0, 0, 0 };
    EXPECT_EQ(StoredBytes([&](CArchive& ar) { ints.Serialize(ar); }), intBytes);
    IntMap ints2;
    ints2[1] = 99;
    ints2[2] = 98;
    EXPECT_EQ(LoadBytes(intBytes, [&](CArchive& ar) { ints2.Serialize(ar); }), -1);
    EXPECT_EQ(Keys(ints2), (std::vector<int>{ 272, 2, 1, 16 }));
    EXPECT_EQ(ints2[1], 10);

    CMapStringToString text;
    text["Click"] = "a";
    text["DblClick"] = "b";
    const Bytes textBytes{ 2, 0, 8, 'D', 'b', 'l', 'C', 'l', 'i', 'c', 'k', 1, 'b', 5, 'C', 'l', 'i', 'c', 'k', 1, 'a' };
    EXPECT_EQ(StoredBytes([&](CArchive& ar) { text.Serialize(ar); }), textBytes);
    CMapStringToString text2;
    EXPECT_EQ(LoadBytes(textBytes, [&](CArchive& ar) { text2.Serialize(ar); }), -1);
    EXPECT_EQ(Keys(text2), (std::vector<std::string>{ "DblClick", "Click" }));
    CString s;
    EXPECT_TRUE(text2.Lookup("Click", s));
    EXPECT_STREQ(s, "a");

    EXPECT_EQ(LoadBytes({ 2, 0, 1, 'k', 1, 'v' }, [&](CArchive& ar) { text2.Serialize(ar); }),
              CArchiveException::endOfFile);
    EXPECT_TRUE(text2.Lookup("k", s)); // the entry read before the end stays
}

TEST(MapArchive, ObjectValuesStayShared)
{
    ArchivedItem shared(7);
    CMapStringToOb items;
    items["one"] = &shared;
    items["two"] = &shared;
    items["none"] = nullptr;
    const Bytes bytes = StoredBytes([&](CArchive& ar) { items.Serialize(ar); });
    CTypedPtrMap<CMapStringToOb, CString, ArchivedItem*> back;
    EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); }), -1);
    ArchivedItem* one = nullptr;
    ArchivedItem* two = nullptr;
    ArchivedItem* none = &shared;
    EXPECT_TRUE(back.Lookup("one", one));
    EXPECT_TRUE(back.Lookup("two", two));
    EXPECT_TRUE(back.Lookup("none", none));
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->value, 7);
    EXPECT_EQ(one, two);
    EXPECT_EQ(none, nullptr);
    delete one;
}
