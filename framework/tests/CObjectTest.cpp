// Runtime classes of the object model: classes defined in this program on
// top of the module's classes, their registration, lookup by name and
// creation.
#include "framework/CObject.h"

#include "framework/CArchive.h"
#include "framework/CException.h"
#include "framework/CMapPtrToPtr.h"
#include "framework/CMemFile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

// Program-side classes; their base records are imported from the module.
class CTestShape : public CObject
{
    DECLARE_SERIAL(CTestShape)
public:
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
            ar << m_nValue;
        else
            ar >> m_nValue;
    }
    int m_nValue = 7;
};

// Serialisable, but no shape.
class CTestOther : public CObject
{
    DECLARE_SERIAL(CTestOther)
};

class CTestSubShape : public CTestShape
{
    DECLARE_DYNCREATE(CTestSubShape)
};

class CTestNoCreate : public CException
{
    DECLARE_DYNAMIC(CTestNoCreate)
};

// Allocation of this one always fails.
class CTestHuge : public CObject
{
    DECLARE_DYNCREATE(CTestHuge)
public:
    static void* operator new(size_t) { throw std::bad_alloc(); }
    static void operator delete(void* p) { ::operator delete(p); }
};

// The constructor of this one runs out of memory the framework's way.
class CTestGreedy : public CObject
{
    DECLARE_DYNCREATE(CTestGreedy)
public:
    CTestGreedy() { AfxThrowMemoryException(); }
};

IMPLEMENT_SERIAL(CTestShape, CObject, VERSIONABLE_SCHEMA | 2)
IMPLEMENT_SERIAL(CTestOther, CObject, 0)
IMPLEMENT_DYNCREATE(CTestSubShape, CTestShape)
IMPLEMENT_DYNAMIC(CTestNoCreate, CException)
IMPLEMENT_DYNCREATE(CTestHuge, CObject)
IMPLEMENT_DYNCREATE(CTestGreedy, CObject)

// Dynamic classes are found by name once registered.
static AFX_CLASSINIT classInit_CTestSubShape(RUNTIME_CLASS(CTestSubShape));

TEST(CRuntimeClass, ProgramClassIsFoundByNameAndCreated)
{
    CRuntimeClass* c = CRuntimeClass::FromName("CTestShape");
    ASSERT_EQ(c, RUNTIME_CLASS(CTestShape));
    EXPECT_STREQ(c->m_lpszClassName, "CTestShape");
    EXPECT_EQ(c->m_nObjectSize, static_cast<int>(sizeof(CTestShape)));
    EXPECT_EQ(c->m_wSchema, 0x80000002u);
    EXPECT_EQ(c->m_pBaseClass, RUNTIME_CLASS(CObject));

    CObject* ob = c->CreateObject();
    ASSERT_NE(ob, nullptr);
    EXPECT_EQ(ob->GetRuntimeClass(), c);
    EXPECT_EQ(static_cast<CTestShape*>(ob)->m_nValue, 7);
    EXPECT_TRUE(ob->IsSerializable());
    delete ob;

    CObject* sub = CRuntimeClass::FromName("CTestSubShape")->CreateObject();
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->GetRuntimeClass(), RUNTIME_CLASS(CTestSubShape));
    EXPECT_FALSE(sub->IsSerializable());
    delete sub;

    // Classes the module registered are in the same list.
    EXPECT_EQ(CRuntimeClass::FromName("CMapStringToString"), RUNTIME_CLASS(CMapStringToString));

    for (const char* unknown : {"CTestshape", "", "CTestShapeX", "CObject", "CTestHuge"})
        EXPECT_EQ(CRuntimeClass::FromName(unknown), nullptr) << unknown;
    EXPECT_EQ(CRuntimeClass::FromName(nullptr), nullptr);
}

TEST(CRuntimeClass, DerivationCrossesTheModuleBoundary)
{
    CTestSubShape sub;
    CTestNoCreate ex;
    CFileException file;
    const struct
    {
        const CObject* ob;
        CRuntimeClass* c;
        bool kind;
    } cases[] = {
        {&sub, RUNTIME_CLASS(CTestSubShape), true},
        {&sub, RUNTIME_CLASS(CTestShape), true},
        {&sub, RUNTIME_CLASS(CObject), true},
        {&sub, RUNTIME_CLASS(CException), false},
        {&ex, RUNTIME_CLASS(CException), true},
        {&ex, RUNTIME_CLASS(CObject), true},
        {&ex, RUNTIME_CLASS(CFileException), false},
        {&file, RUNTIME_CLASS(CException), true},
        {&file, RUNTIME_CLASS(CArchiveException), false},
        {&file, RUNTIME_CLASS(CTestNoCreate), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.ob->IsKindOf(c.c), c.kind) << c.ob->GetRuntimeClass()->m_lpszClassName << " / "
                                               << c.c->m_lpszClassName;
        EXPECT_EQ(c.ob->GetRuntimeClass()->IsDerivedFrom(c.c), c.kind);
    }
    EXPECT_FALSE(RUNTIME_CLASS(CTestShape)->IsDerivedFrom(RUNTIME_CLASS(CTestSubShape)));
    EXPECT_FALSE(RUNTIME_CLASS(CTestShape)->IsDerivedFrom(nullptr));

    // Classes without a schema are not serialisable; the exceptions are such.
    EXPECT_EQ(RUNTIME_CLASS(CException)->m_wSchema, 0xFFFFu);
    EXPECT_FALSE(file.IsSerializable());
    EXPECT_EQ(RUNTIME_CLASS(CObject)->m_pBaseClass, nullptr);
}

TEST(CRuntimeClass, CreateObjectAnswersNullWhenItCannotCreate)
{
    CRuntimeClass* cannot[] = {RUNTIME_CLASS(CTestNoCreate), RUNTIME_CLASS(CObject), RUNTIME_CLASS(CTestHuge),
                               RUNTIME_CLASS(CTestGreedy)};
    for (CRuntimeClass* c : cannot)
        EXPECT_EQ(c->CreateObject(), nullptr) << c->m_lpszClassName;
    // The class's own creation function answers null as well.
    EXPECT_EQ(CTestHuge::CreateObject(), nullptr);
}

TEST(CRuntimeClass, RegistrationIsOnceAndEndsWithItsOwner)
{
    static CRuntimeClass local = {"CTestLocal", 8, 1, nullptr, RUNTIME_CLASS(CObject), nullptr};
    {
        AFX_CLASSINIT init(&local);
        AfxClassInit(&local);
        AfxClassInit(&local);
        EXPECT_EQ(CRuntimeClass::FromName("CTestLocal"), &local);
        // Still a list: names registered before are reached behind it.
        EXPECT_EQ(CRuntimeClass::FromName("CTestShape"), RUNTIME_CLASS(CTestShape));
    }
    EXPECT_EQ(CRuntimeClass::FromName("CTestLocal"), nullptr);
    EXPECT_EQ(CRuntimeClass::FromName("CTestShape"), RUNTIME_CLASS(CTestShape));
    EXPECT_EQ(CRuntimeClass::FromName("CTestSubShape"), RUNTIME_CLASS(CTestSubShape));
}

namespace {

std::vector<BYTE> Store(const CObject* ob)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        ar << ob;
        ar.Close();
    }
    std::vector<BYTE> bytes(file.GetLength());
    file.SeekToBegin();
    file.Read(bytes.data(), static_cast<UINT>(bytes.size()));
    return bytes;
}

} // namespace

TEST(CRuntimeClass, SerialClassReadsBackThroughItsOwnExtractor)
{
    CTestShape shape;
    shape.m_nValue = 0x01020304;
    std::vector<BYTE> bytes = Store(&shape);
    // New class: tag, low word of the schema, name; then the object's data.
    const BYTE golden[] = {0xFF, 0xFF, 0x02, 0x00, 0x0A, 0x00, 'C', 'T', 'e', 's', 't', 'S',
                           'h',  'a',  'p',  'e',  0x04, 0x03, 0x02, 0x01};
    ASSERT_EQ(bytes, std::vector<BYTE>(golden, golden + sizeof golden));

    CMemFile in(bytes.data(), static_cast<UINT>(bytes.size()));
    CArchive ar(&in, CArchive::load);
    CTestShape* read = nullptr;
    ar >> read;
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetRuntimeClass(), RUNTIME_CLASS(CTestShape));
    EXPECT_EQ(read->m_nValue, 0x01020304);
    delete read;

    // The extractor of a module class is reached from the program.
    CMapStringToString map;
    map[_T("key")] = _T("value");
    std::vector<BYTE> mapBytes = Store(&map);
    CMemFile mapIn(mapBytes.data(), static_cast<UINT>(mapBytes.size()));
    CArchive mapAr(&mapIn, CArchive::load);
    CMapStringToString* readMap = nullptr;
    mapAr >> readMap;
    ASSERT_NE(readMap, nullptr);
    CString value;
    EXPECT_TRUE(readMap->Lookup(_T("key"), value));
    EXPECT_STREQ(value, "value");
    delete readMap;

    // The extractor asks for its own class: anything else is refused.
    CTestOther other;
    std::vector<BYTE> otherBytes = Store(&other);
    CMemFile otherIn(otherBytes.data(), static_cast<UINT>(otherBytes.size()));
    CArchive otherAr(&otherIn, CArchive::load);
    int cause = CArchiveException::none;
    try {
        CTestShape* wrong = nullptr;
        otherAr >> wrong;
        delete wrong;
    } catch (CArchiveException* e) {
        cause = e->m_cause;
        e->Delete();
    }
    EXPECT_EQ(cause, CArchiveException::badClass);
}
