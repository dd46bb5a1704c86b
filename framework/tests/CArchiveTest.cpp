// Archive byte format: golden bytes for every form, and damaged input.
#include <gtest/gtest.h>

#include "framework/CArchive.h"
#include "framework/CArchiveMaking.h"
#include "framework/CException.h"
#include "framework/CMemFile.h"
#include "framework/COleDateTime.h"
#include "framework/CString.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

using Bytes = std::vector<BYTE>;

// Classes defined in the test program, registered by name like the module's.
class CArcNode : public CObject
{
    DECLARE_SERIAL(CArcNode)
public:
    int m_n = 0;
    CObject* m_pLink = nullptr;
    UINT m_nSchemaSeen = 0;
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring()) {
            ar << m_n;
            ar << m_pLink;
        } else {
            m_nSchemaSeen = ar.GetObjectSchema();
            ar >> m_n;
            ar >> m_pLink;
        }
    }
};
IMPLEMENT_SERIAL(CArcNode, CObject, 1)

class CArcLeaf : public CObject
{
    DECLARE_SERIAL(CArcLeaf)
public:
    WORD m_w = 0;
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
            ar << m_w;
        else
            ar >> m_w;
    }
};
IMPLEMENT_SERIAL(CArcLeaf, CObject, 0)

class CArcVersioned : public CObject
{
    DECLARE_SERIAL(CArcVersioned)
public:
    UINT m_nSchemaSeen = 0;
    void Serialize(CArchive& ar) override
    {
        if (ar.IsLoading())
            m_nSchemaSeen = ar.GetObjectSchema();
    }
};
IMPLEMENT_SERIAL(CArcVersioned, CObject, VERSIONABLE_SCHEMA | 2)

// Counts its live instances; owns the object it reads between its number
// and its closing word.
class CArcOwner : public CObject
{
    DECLARE_SERIAL(CArcOwner)
public:
    static inline int live = 0;
    int m_n = 0;
    CObject* m_pChild = nullptr;
    CArcOwner() { ++live; }
    ~CArcOwner() override { delete m_pChild; --live; }
    void Serialize(CArchive& ar) override
    {
        WORD end = 0;
        if (ar.IsStoring()) {
            ar << m_n << m_pChild << end;
        } else {
            ar >> m_n;
            m_pChild = ar.ReadObject(nullptr);
            ar >> end;
        }
    }
};
IMPLEMENT_SERIAL(CArcOwner, CObject, 1)

// Records whether the archive said it was made to be read; asking first for
// a base it is not derived from must not take the answer meant for it.
class CArcMadeToLoad : public CArcNode
{
    DECLARE_SERIAL(CArcMadeToLoad)
public:
    CArcMadeToLoad()
    {
        m_bInnerAsked = AfxIsMakingObjectToLoad(RUNTIME_CLASS(CArcLeaf));
        m_bToLoad = AfxIsMakingObjectToLoad(RUNTIME_CLASS(CArcNode));
        m_bAskedAgain = AfxIsMakingObjectToLoad(RUNTIME_CLASS(CArcNode));
    }
    BOOL m_bInnerAsked = FALSE;
    BOOL m_bToLoad = FALSE;
    BOOL m_bAskedAgain = FALSE;
};
IMPLEMENT_SERIAL(CArcMadeToLoad, CArcNode, 1)

class CArcDynamic : public CObject
{
    DECLARE_DYNAMIC(CArcDynamic)
};
IMPLEMENT_DYNAMIC(CArcDynamic, CObject)

namespace {

Bytes Store(const std::function<void(CArchive&)>& write, int nBufSize = 4096)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store, nBufSize);
        write(ar);
        ar.Close();
    }
    Bytes out(file.GetLength());
    file.SeekToBegin();
    if (!out.empty())
        file.Read(out.data(), (UINT)out.size());
    return out;
}

// Runs read over an archive on exactly these bytes; answers the archive
// exception's cause, or -1 when nothing was raised.
int Load(const Bytes& bytes, const std::function<void(CArchive&)>& read, int nBufSize = 4096)
{
    Bytes copy = bytes;   // exactly sized: a read past the end would show
    CMemFile file(copy.empty() ? nullptr : copy.data(), (UINT)copy.size());
    CArchive ar(&file, CArchive::load, nBufSize);
    try {
        read(ar);
    } catch (CArchiveException* e) {
        int cause = e->m_cause;
        e->Delete();
        return cause;
    }
    return -1;
}

Bytes Cat(std::initializer_list<Bytes> parts)
{
    Bytes out;
    for (const Bytes& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

Bytes Text(const char* s)
{
    return Bytes(s, s + strlen(s));
}

Bytes ClassRecord(WORD schema, const char* name)
{
    WORD n = (WORD)strlen(name);
    return Cat({{0xFF, 0xFF, BYTE(schema), BYTE(schema >> 8), BYTE(n), BYTE(n >> 8)}, Text(name)});
}

CString Repeat(int n)
{
    CString s;
    char* p = s.GetBuffer(n);
    for (int i = 0; i < n; ++i)
        p[i] = char('a' + i % 26);
    s.ReleaseBuffer(n);
    return s;
}

}

TEST(ArchiveFormat, ValuesLittleEndianWithoutPadding)
{
    Bytes got = Store([](CArchive& ar) {
        ar << (BYTE)0x12 << 'A' << (short)-2 << (WORD)0xBEEF << -3 << 0xCAFEBABEu << (LONG)-4
           << (DWORD)0x01020304 << 1.5f << -0.25;
    });
    Bytes want = {0x12, 0x41, 0xFE, 0xFF, 0xEF, 0xBE, 0xFD, 0xFF, 0xFF, 0xFF,
                  0xBE, 0xBA, 0xFE, 0xCA, 0xFC, 0xFF, 0xFF, 0xFF, 0x04, 0x03, 0x02, 0x01,
                  0x00, 0x00, 0xC0, 0x3F, 0, 0, 0, 0, 0, 0, 0xD0, 0xBF};
    EXPECT_EQ(got, want);

    EXPECT_EQ(Load(got, [](CArchive& ar) {
        BYTE b; char c; short s; WORD w; int i; unsigned u; LONG l; DWORD d; float f; double x;
        ar >> b >> c >> s >> w >> i >> u >> l >> d >> f >> x;
        EXPECT_EQ(b, 0x12);
        EXPECT_EQ(c, 'A');
        EXPECT_EQ(s, -2);
        EXPECT_EQ(w, 0xBEEF);
        EXPECT_EQ(i, -3);
        EXPECT_EQ(u, 0xCAFEBABEu);
        EXPECT_EQ(l, -4);
        EXPECT_EQ(d, 0x01020304u);
        EXPECT_EQ(f, 1.5f);
        EXPECT_EQ(x, -0.25);
    }), -1);
}

TEST(ArchiveFormat, StringLengthClasses)
{
    struct Case { int len; Bytes prefix; };
    const Case cases[] = {
        {0, {0x00}},
        {1, {0x01}},
        {254, {0xFE}},
        {255, {0xFF, 0xFF, 0x00}},
        {0xFFFD, {0xFF, 0xFD, 0xFF}},
        {0xFFFE, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
        {0x10000, {0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x01, 0x00}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.len);
        CString s = Repeat(c.len);
        Bytes got = Store([&](CArchive& ar) { ar << s; });
        ASSERT_EQ(got.size(), c.prefix.size() + c.len);
        EXPECT_EQ(Bytes(got.begin(), got.begin() + c.prefix.size()), c.prefix);
        EXPECT_EQ(memcmp(got.data() + c.prefix.size(), (LPCTSTR)s, c.len), 0);

        CString back = "unchanged";
        EXPECT_EQ(Load(got, [&](CArchive& ar) { ar >> back; }), -1);
        EXPECT_EQ(back.GetLength(), c.len);
        EXPECT_EQ(memcmp((LPCTSTR)back, (LPCTSTR)s, c.len), 0);
    }
}

TEST(ArchiveFormat, ReadsUnicodeMarkedStrings)
{
    Bytes wide256 = {0xFF, 0xFE, 0xFF, 0xFF, 0x00, 0x01};
    for (int i = 0; i < 256; ++i) {
        wide256.push_back('x');
        wide256.push_back(0);
    }
    struct Case { Bytes bytes; std::string text; };
    const Case cases[] = {
        {{0xFF, 0xFE, 0xFF, 0x03, 'a', 0, 'b', 0, 'c', 0}, "abc"},
        {{0xFF, 0xFE, 0xFF, 0x00}, ""},
        {{0xFF, 0xFE, 0xFF, 0x01, 0xE9, 0x00}, "\xE9"},   // e acute in the ANSI page
        {wide256, std::string(256, 'x')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.size());
        CString s = "unchanged";
        EXPECT_EQ(Load(c.bytes, [&](CArchive& ar) { ar >> s; }), -1);
        EXPECT_EQ(std::string((LPCTSTR)s, s.GetLength()), c.text);
    }
}

TEST(ArchiveFormat, Counts)
{
    struct Case { DWORD n; Bytes bytes; };
    const Case cases[] = {
        {0, {0x00, 0x00}},
        {0xFFFE, {0xFE, 0xFF}},
        {0xFFFF, {0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00}},
        {0x12345678, {0xFF, 0xFF, 0x78, 0x56, 0x34, 0x12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(Store([&](CArchive& ar) { ar.WriteCount(c.n); }), c.bytes);
        DWORD back = 0;
        EXPECT_EQ(Load(c.bytes, [&](CArchive& ar) { back = ar.ReadCount(); }), -1);
        EXPECT_EQ(back, c.n);
    }
}

// The width of the status is an open choice: 4 bytes, then the DATE.
TEST(ArchiveFormat, DateIsStatusLongThenDate)
{
    COleDateTime dt;
    dt.m_dt = 2.5;
    dt.m_status = COleDateTime::null;
    Bytes got = Store([&](CArchive& ar) { ar << dt; });
    EXPECT_EQ(got, (Bytes{0x02, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x04, 0x40}));

    COleDateTime back;
    EXPECT_EQ(Load(got, [&](CArchive& ar) { ar >> back; }), -1);
    EXPECT_EQ(back.m_dt, 2.5);
    EXPECT_EQ(back.m_status, COleDateTime::null);

    // A status no writer produces reads as invalid.
    EXPECT_EQ(Load({0x07, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F}, [&](CArchive& ar) { ar >> back; }),
              -1);
    EXPECT_EQ(back.m_dt, 1.0);
    EXPECT_EQ(back.m_status, COleDateTime::invalid);

    // Cut short: endOfFile, and the date keeps its value.
    got.pop_back();
    EXPECT_EQ(Load(got, [&](CArchive& ar) { ar >> back; }), CArchiveException::endOfFile);
    EXPECT_EQ(back.m_dt, 1.0);
    EXPECT_EQ(back.m_status, COleDateTime::invalid);
}

// One index space from 1: class 1, objects 2 and 3, a back reference, null,
// a known class, then a second class.
TEST(ArchiveFormat, ObjectsNewClassKnownClassBackReferenceNull)
{
    CArcNode a, b, c;
    CArcLeaf leaf1, leaf2;
    a.m_n = 7;
    a.m_pLink = &b;
    b.m_n = 8;
    b.m_pLink = &a;   // a cycle: a is mapped before its data
    c.m_n = 9;
    leaf1.m_w = 0x1111;
    leaf2.m_w = 0x2222;
    Bytes got = Store([&](CArchive& ar) {
        ar << &a << &b << (CObject*)nullptr << &c << &leaf1 << &leaf2 << &leaf1;
    });
    Bytes want = Cat({
        ClassRecord(1, "CArcNode"),               // class 1
        {0x07, 0, 0, 0},                          // a = object 2
        {0x01, 0x80, 0x08, 0, 0, 0},              // b = object 3, class 1
        {0x02, 0x00},                             // b's link: a
        {0x03, 0x00},                             // b again
        {0x00, 0x00},                             // null
        {0x01, 0x80, 0x09, 0, 0, 0, 0x00, 0x00},  // c = object 4
        ClassRecord(0, "CArcLeaf"), {0x11, 0x11}, // class 5, object 6
        {0x05, 0x80, 0x22, 0x22},                 // object 7
        {0x06, 0x00},
    });
    EXPECT_EQ(got, want);

    std::vector<CObject*> read;
    EXPECT_EQ(Load(got, [&](CArchive& ar) {
        CArcNode* pA = nullptr;
        ar >> pA;   // the typed extraction of IMPLEMENT_SERIAL
        read.push_back(pA);
        for (int i = 0; i < 6; ++i) {
            CObject* p = nullptr;
            ar >> p;
            read.push_back(p);
        }
    }), -1);
    ASSERT_EQ(read.size(), 7u);
    CArcNode* pA = dynamic_cast<CArcNode*>(read[0]);
    CArcNode* pB = dynamic_cast<CArcNode*>(read[1]);
    CArcNode* pC = dynamic_cast<CArcNode*>(read[3]);
    CArcLeaf* pL1 = dynamic_cast<CArcLeaf*>(read[4]);
    CArcLeaf* pL2 = dynamic_cast<CArcLeaf*>(read[5]);
    ASSERT_TRUE(pA && pB && pC && pL1 && pL2);
    EXPECT_EQ(pA->m_n, 7);
    EXPECT_EQ(pA->m_pLink, pB);
    EXPECT_EQ(pB->m_pLink, pA);
    EXPECT_EQ(read[2], nullptr);
    EXPECT_EQ(pC->m_n, 9);
    EXPECT_EQ(pC->m_pLink, nullptr);
    EXPECT_EQ(pL1->m_w, 0x1111);
    EXPECT_EQ(pL2->m_w, 0x2222);
    EXPECT_EQ(read[6], pL1);   // shared objects stay shared
    EXPECT_EQ(pA->m_nSchemaSeen, 1u);
    delete pA;
    delete pB;
    delete pC;
    delete pL1;
    delete pL2;
}

TEST(ArchiveFormat, ClassRecordAlone)
{
    CArcNode node;
    node.m_n = 5;
    Bytes got = Store([&](CArchive& ar) {
        ar.WriteClass(RUNTIME_CLASS(CArcNode));
        ar.SerializeClass(RUNTIME_CLASS(CArcNode));
        ar << &node;
    });
    EXPECT_EQ(got, Cat({ClassRecord(1, "CArcNode"), {0x01, 0x80},
                        {0x01, 0x80, 0x05, 0, 0, 0, 0x00, 0x00}}));

    EXPECT_EQ(Load(got, [&](CArchive& ar) {
        EXPECT_EQ(ar.ReadClass(), RUNTIME_CLASS(CArcNode));
        EXPECT_EQ(ar.GetObjectSchema(), 1u);
        EXPECT_EQ(ar.GetObjectSchema(), (UINT)-1);   // taken once
        ar.SerializeClass(RUNTIME_CLASS(CArcNode));
        CObject* p = ar.ReadObject(RUNTIME_CLASS(CObject));
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(static_cast<CArcNode*>(p)->m_n, 5);
        delete p;
    }), -1);
}

TEST(ArchiveFormat, VersionableSchemaAcceptsAnyStoredSchema)
{
    CArcVersioned v1, v2;
    EXPECT_EQ(Store([&](CArchive& ar) { ar << &v1 << &v2; }),
              Cat({ClassRecord(2, "CArcVersioned"), {0x01, 0x80}}));

    for (WORD stored : {0, 1, 2, 7}) {
        SCOPED_TRACE(stored);
        std::vector<CObject*> read;
        EXPECT_EQ(Load(Cat({ClassRecord(stored, "CArcVersioned"), {0x01, 0x80}}),
                       [&](CArchive& ar) {
                           read.push_back(ar.ReadObject(nullptr));
                           read.push_back(ar.ReadObject(nullptr));
                       }),
                  -1);
        ASSERT_EQ(read.size(), 2u);
        for (CObject* p : read) {
            EXPECT_EQ(static_cast<CArcVersioned*>(p)->m_nSchemaSeen, stored);
            delete p;
        }
    }
}

// Indices from 0x7FFF on take the big tag and a DWORD.
TEST(ArchiveFormat, BigIndices)
{
    const int nLeaves = 0x7FFE;   // objects 2 .. 0x7FFF after class 1
    std::vector<CArcLeaf> leaves(nLeaves);
    CArcNode n1, n2;
    Bytes got = Store([&](CArchive& ar) {
        for (CArcLeaf& l : leaves)
            ar << &l;
        ar << &leaves.back();   // object 0x7FFF
        ar << &n1 << &n2;       // class 0x8000, objects 0x8001, 0x8002
        ar << &n2;
    });
    Bytes tail = Cat({
        {0xFF, 0x7F, 0xFF, 0x7F, 0x00, 0x00},
        ClassRecord(1, "CArcNode"), {0, 0, 0, 0, 0, 0},
        {0xFF, 0x7F, 0x00, 0x80, 0x00, 0x80, 0, 0, 0, 0, 0, 0},
        {0xFF, 0x7F, 0x02, 0x80, 0x00, 0x00},
    });
    ASSERT_GT(got.size(), tail.size());
    EXPECT_EQ(Bytes(got.end() - tail.size(), got.end()), tail);

    std::vector<CObject*> read;
    EXPECT_EQ(Load(got, [&](CArchive& ar) {
        for (int i = 0; i < nLeaves + 4; ++i)
            read.push_back(ar.ReadObject(nullptr));
    }), -1);
    ASSERT_EQ(read.size(), (size_t)nLeaves + 4);
    EXPECT_EQ(read[nLeaves], read[nLeaves - 1]);
    EXPECT_TRUE(read[nLeaves + 2]->IsKindOf(RUNTIME_CLASS(CArcNode)));
    EXPECT_EQ(read[nLeaves + 3], read[nLeaves + 2]);
    for (int i = 0; i < nLeaves + 3; ++i)
        if (i != nLeaves)
            delete read[i];
}

// Only the object ReadObject makes, and only once, is told it is made to be
// read; a base it is not derived from, and any other object, is not.
TEST(ArchiveFormat, ObjectsMadeToBeRead)
{
    CArcMadeToLoad outside;
    EXPECT_FALSE(outside.m_bToLoad);
    EXPECT_FALSE(AfxIsMakingObjectToLoad(RUNTIME_CLASS(CObject)));

    CArcMadeToLoad first, second;
    first.m_n = 1;
    second.m_n = 2;
    first.m_pLink = &second;
    const Bytes bytes = Store([&](CArchive& ar) { ar << static_cast<CObject*>(&first); });
    CObject* pRead = nullptr;
    ASSERT_EQ(Load(bytes, [&](CArchive& ar) { pRead = ar.ReadObject(RUNTIME_CLASS(CArcMadeToLoad)); }), -1);
    ASSERT_NE(pRead, nullptr);
    auto* pFirst = static_cast<CArcMadeToLoad*>(pRead);
    auto* pSecond = static_cast<CArcMadeToLoad*>(pFirst->m_pLink);
    ASSERT_NE(pSecond, nullptr);
    for (CArcMadeToLoad* p : {pFirst, pSecond}) {
        EXPECT_TRUE(p->m_bToLoad);
        EXPECT_FALSE(p->m_bInnerAsked);
        EXPECT_FALSE(p->m_bAskedAgain);
    }
    EXPECT_EQ(pFirst->m_n, 1);
    EXPECT_EQ(pSecond->m_n, 2);
    // Nothing is left over for objects made after the read.
    EXPECT_FALSE(AfxIsMakingObjectToLoad(RUNTIME_CLASS(CObject)));
    delete pSecond;
    delete pFirst;

    // A plain node read is not a CArcMadeToLoad: nothing to take for that
    // base, and nothing left behind.
    CArcNode node;
    const Bytes plain = Store([&](CArchive& ar) { ar << static_cast<CObject*>(&node); });
    ASSERT_EQ(Load(plain, [&](CArchive& ar) { delete ar.ReadObject(nullptr); }), -1);
    EXPECT_FALSE(AfxIsMakingObjectToLoad(RUNTIME_CLASS(CObject)));
}

TEST(ArchiveErrors, DamagedObjectStreams)
{
    Bytes node = Cat({ClassRecord(1, "CArcNode"), {0, 0, 0, 0, 0, 0}});
    struct Case { const char* what; Bytes bytes; const CRuntimeClass* wanted; int cause; };
    const Case cases[] = {
        {"unknown class", ClassRecord(1, "CNoSuchClass"), nullptr, CArchiveException::badClass},
        {"zero inside the name", Cat({{0xFF, 0xFF, 1, 0, 10, 0}, Text("CArcNode"), {0, 'x'}}), nullptr, CArchiveException::badClass},
        {"class not derived from the wanted one", node, RUNTIME_CLASS(CArcLeaf), CArchiveException::badClass},
        {"schema 0 accepts only schema 0", ClassRecord(1, "CArcLeaf"), nullptr, CArchiveException::badSchema},
        {"schema 1 refuses schema 0", ClassRecord(0, "CArcNode"), nullptr, CArchiveException::badSchema},
        {"class that cannot be created", ClassRecord(0xFFFF, "CArcDynamic"), nullptr, CArchiveException::badClass},
        {"back reference before any object", {0x05, 0x00}, nullptr, CArchiveException::badIndex},
        {"known class before any class", {0x01, 0x80}, nullptr, CArchiveException::badIndex},
        {"known class tag naming an object", Cat({node, {0x02, 0x80}}), nullptr, CArchiveException::badIndex},
        {"object tag naming a class", Cat({node, {0x01, 0x00}}), nullptr, CArchiveException::badIndex},
        {"big class tag out of range", {0xFF, 0x7F, 0x09, 0x00, 0x00, 0x80}, nullptr, CArchiveException::badIndex},
        {"big object tag out of range", {0xFF, 0x7F, 0x09, 0x00, 0x00, 0x00}, nullptr, CArchiveException::badIndex},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<CObject*> read;
        int cause = Load(c.bytes, [&](CArchive& ar) {
            for (;;)
                read.push_back(ar.ReadObject(c.wanted));
        });
        EXPECT_EQ(cause, c.cause);
        for (size_t i = 0; i < read.size(); ++i)
            if (std::find(read.begin(), read.begin() + i, read[i]) == read.begin() + i)
                delete read[i];
    }
}

// An object whose data fail to read is freed and unmapped: nothing leaks
// and a later reference to its index is refused, not followed.
TEST(ArchiveErrors, ObjectWhoseDataFailIsFreedAndUnmapped)
{
    const Bytes owner = Cat({ClassRecord(1, "CArcOwner"), {7, 0, 0, 0}});
    const Bytes leaf = Cat({ClassRecord(0, "CArcLeaf"), {3, 0}});
    struct Case { const char* what; Bytes bytes; int cause; };
    const Case cases[] = {
        {"number cut short", Bytes(owner.begin(), owner.end() - 2), CArchiveException::endOfFile},
        {"child cut short", Cat({owner, Bytes(leaf.begin(), leaf.end() - 1)}), CArchiveException::endOfFile},
        {"child of an unknown class", Cat({owner, ClassRecord(1, "CNoSuchClass")}), CArchiveException::badClass},
        // The inner owner and its leaf are read whole; the outer owner's
        // closing word is missing.
        {"inner objects read whole", Cat({owner, {0x01, 0x80, 9, 0, 0, 0}, leaf, {0, 0}}), CArchiveException::endOfFile},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CArcOwner::live = 0;
        EXPECT_EQ(Load(c.bytes, [](CArchive& ar) { ar.ReadObject(nullptr); }), c.cause);
        EXPECT_EQ(CArcOwner::live, 0);
    }

    // The failed object held index 2; reading goes on after the error.
    CArcOwner::live = 0;
    int first = -1;
    EXPECT_EQ(Load(Cat({owner, ClassRecord(1, "CNoSuchClass"), {0x02, 0x00}}), [&](CArchive& ar) {
        try {
            ar.ReadObject(nullptr);
        } catch (CArchiveException* e) {
            first = e->m_cause;
            e->Delete();
        }
        ar.ReadObject(nullptr);
    }), CArchiveException::badIndex);
    EXPECT_EQ(first, CArchiveException::badClass);
    EXPECT_EQ(CArcOwner::live, 0);
}

TEST(ArchiveErrors, BackReferenceOfWrongKind)
{
    Bytes bytes = Cat({ClassRecord(1, "CArcNode"), {0, 0, 0, 0, 0, 0}, {0x02, 0x00}});
    CObject* first = nullptr;
    EXPECT_EQ(Load(bytes, [&](CArchive& ar) {
        first = ar.ReadObject(RUNTIME_CLASS(CArcNode));
        ar.ReadObject(RUNTIME_CLASS(CArcLeaf));
    }), CArchiveException::badClass);
    delete first;
}

TEST(ArchiveErrors, ReadClassRefusesObjectTags)
{
    for (Bytes tag : {Bytes{0x00, 0x00}, Bytes{0x02, 0x00}}) {
        EXPECT_EQ(Load(Cat({ClassRecord(1, "CArcNode"), tag}), [](CArchive& ar) {
            ar.ReadClass();
            ar.ReadClass();
        }), CArchiveException::badIndex);
    }
}

// Every strict prefix of a valid stream ends in endOfFile, never in a read
// past the bytes or in another error.
TEST(ArchiveErrors, TruncatedInput)
{
    CArcNode a, b;
    a.m_n = 1;
    a.m_pLink = &b;
    CString s300 = Repeat(300);
    Bytes full = Store([&](CArchive& ar) {
        ar << &a << &b;
        ar << CString("short") << s300;
        ar.WriteCount(0x10000);
        ar << 1.0;
    });
    auto read = [](CArchive& ar) {
        CObject* p1 = ar.ReadObject(nullptr);
        CObject* p2 = nullptr;
        try {
            p2 = ar.ReadObject(nullptr);
        } catch (...) {
            delete p1;
            throw;
        }
        delete p1;
        delete p2;
        CString s;
        ar >> s >> s;
        ar.ReadCount();
        double d;
        ar >> d;
    };
    ASSERT_EQ(Load(full, read), -1);
    for (size_t n = 0; n < full.size(); ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(Load(Bytes(full.begin(), full.begin() + n), read), CArchiveException::endOfFile);
    }
}

TEST(ArchiveErrors, HugeStringLengthMeetsTheEnd)
{
    for (Bytes bytes : {Bytes{0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x10, 'a'},
                        Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 'a'},
                        Bytes{0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 'a', 0}}) {
        CString s = "kept";
        EXPECT_EQ(Load(bytes, [&](CArchive& ar) { ar >> s; }), CArchiveException::endOfFile);
        EXPECT_STREQ((LPCTSTR)s, "kept");   // a failed read loses nothing
    }
}

TEST(ArchiveBuffer, ValuesStraddleBufferEnds)
{
    // 128 bytes is the smallest buffer; odd offsets put every width across an end.
    Bytes got = Store([](CArchive& ar) {
        for (int i = 0; i < 100; ++i)
            ar << (BYTE)i << (WORD)(i * 3) << (DWORD)(i * 7) << (double)i / 3;
    }, 16);
    ASSERT_EQ(got.size(), 100u * 15);
    for (int nBuf : {16, 128, 4096}) {
        SCOPED_TRACE(nBuf);
        EXPECT_EQ(Load(got, [](CArchive& ar) {
            for (int i = 0; i < 100; ++i) {
                BYTE b; WORD w; DWORD d; double x;
                ar >> b >> w >> d >> x;
                ASSERT_EQ(b, (BYTE)i);
                ASSERT_EQ(w, (WORD)(i * 3));
                ASSERT_EQ(d, (DWORD)(i * 7));
                ASSERT_EQ(x, (double)i / 3);
            }
        }, nBuf), -1);
    }
}

// The refill inline readers rely on: ask for the bytes still missing.
TEST(ArchiveBuffer, FillBufferKeepsUnreadBytes)
{
    Bytes data(300);
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = (BYTE)i;
    EXPECT_EQ(Load(data, [](CArchive& ar) {
        BYTE skip[125];
        ASSERT_EQ(ar.Read(skip, sizeof(skip)), sizeof(skip));
        ASSERT_EQ(ar.m_lpBufMax - ar.m_lpBufCur, 3);
        ar.FillBuffer(8 - (UINT)(ar.m_lpBufMax - ar.m_lpBufCur));
        ASSERT_GE(ar.m_lpBufMax - ar.m_lpBufCur, 8);
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(ar.m_lpBufCur[i], (BYTE)(125 + i));
    }, 128), -1);
}

TEST(ArchiveBuffer, ReadAndWriteOfBlocks)
{
    Bytes block(10000);
    for (size_t i = 0; i < block.size(); ++i)
        block[i] = (BYTE)(i * 31);
    Bytes got = Store([&](CArchive& ar) {
        ar << (BYTE)1;
        ar.Write(block.data(), (UINT)block.size());
        ar << (BYTE)2;
    }, 128);
    ASSERT_EQ(got.size(), block.size() + 2);
    EXPECT_EQ(Load(got, [&](CArchive& ar) {
        BYTE b;
        ar >> b;
        Bytes back(block.size() + 10);
        // The last byte and then the end: Read answers what is there.
        EXPECT_EQ(ar.Read(back.data(), (UINT)back.size()), block.size() + 1);
        EXPECT_TRUE(std::equal(block.begin(), block.end(), back.begin()));
        EXPECT_EQ(back[block.size()], 2);
        EXPECT_EQ(ar.Read(back.data(), 1), 0u);
        ar >> b;
    }, 128), CArchiveException::endOfFile);
}

TEST(ArchiveModes, FlushOnCloseAndOnDelete)
{
    struct Case { UINT mode; bool close; bool abort; DWORD length; };
    const Case cases[] = {
        {CArchive::store, true, false, 4},
        {CArchive::store, false, false, 4},                          // delete flushes
        {CArchive::store | CArchive::bNoFlushOnDelete, false, false, 0},
        {CArchive::store | CArchive::bNoFlushOnDelete, true, false, 4},
        {CArchive::store, false, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode * 100 + c.close * 10 + c.abort);
        CMemFile file;
        {
            CArchive ar(&file, c.mode);
            EXPECT_TRUE(ar.IsStoring());
            EXPECT_FALSE(ar.IsLoading());
            EXPECT_EQ(ar.GetFile(), &file);
            ar << (DWORD)0x11223344;
            if (c.close)
                ar.Close();
            if (c.abort)
                ar.Abort();
        }
        EXPECT_EQ(file.GetLength(), c.length);
    }
}

TEST(ArchiveModes, LoadCloseLeavesFileAtArchivePosition)
{
    BYTE data[10] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    CMemFile file(data, sizeof(data));
    {
        CArchive ar(&file, CArchive::load | CArchive::bNoFlushOnDelete);
        EXPECT_TRUE(ar.IsLoading());
        WORD w;
        BYTE b;
        ar >> w >> b;
        ar.Close();
        EXPECT_EQ(ar.GetFile(), nullptr);
    }
    EXPECT_EQ(file.GetPosition(), 3u);
}

TEST(ArchiveModes, WrongDirectionRaises)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        DWORD d;
        int cause = -1;
        try {
            ar >> d;
        } catch (CArchiveException* e) {
            cause = e->m_cause;
            e->Delete();
        }
        EXPECT_EQ(cause, CArchiveException::writeOnly);
    }
    EXPECT_EQ(Load({1, 2, 3, 4}, [](CArchive& ar) { ar << (DWORD)1; }), CArchiveException::readOnly);
}
