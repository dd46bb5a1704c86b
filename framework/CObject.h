#pragma once
// Root of the object model: CObject, its runtime class record, and the
// macros that give a class run-time type information, creation by class
// and archive serialisation.

#include "framework/Framework.h"

#include <new>

class CObject;
class CArchive;

// The schema word of classes that cannot be serialised; serialisable
// classes carry their version, optionally or-ed with VERSIONABLE_SCHEMA.
#define VERSIONABLE_SCHEMA (0x80000000)

// One record per class. The layout is shared by everything that reads or
// builds these records; keep it a plain aggregate.
struct MVX_API CRuntimeClass
{
    LPCSTR m_lpszClassName;
    int m_nObjectSize;
    UINT m_wSchema;
    CObject* (*m_pfnCreateObject)();
    CRuntimeClass* m_pBaseClass;
    CRuntimeClass* m_pNextClass;

    // A new object of the class; null when the class cannot be created or
    // memory is exhausted.
    CObject* CreateObject();
    BOOL IsDerivedFrom(const CRuntimeClass* pBaseClass) const;

    // A class registered at module load (IMPLEMENT_SERIAL or AfxClassInit)
    // in this process, found by its name; null when there is none.
    static CRuntimeClass* FromName(LPCSTR lpszClassName);

    // The class record of an archive (written with the archive).
    void Store(CArchive& ar) const;
    static CRuntimeClass* Load(CArchive& ar, UINT* pwSchemaNum);
};

// Adds a class to the process-wide list that FromName searches. A class
// already in the list is not added twice.
MVX_API void AfxClassInit(CRuntimeClass* pNewClass);

// Registers a class for the lifetime of the module that defines it; the
// class leaves the list again when that module unloads.
struct MVX_API AFX_CLASSINIT
{
    explicit AFX_CLASSINIT(CRuntimeClass* pNewClass);
    ~AFX_CLASSINIT();
    AFX_CLASSINIT(const AFX_CLASSINIT&) = delete;
    AFX_CLASSINIT& operator=(const AFX_CLASSINIT&) = delete;

    CRuntimeClass* m_pClass;
};

// Diagnostic output of Dump, sent to the debugger.
class MVX_API CDumpContext
{
public:
    CDumpContext& operator<<(LPCSTR lpsz);
    CDumpContext& operator<<(const void* p);
    CDumpContext& operator<<(int n);
    CDumpContext& operator<<(unsigned int n);
    CDumpContext& operator<<(long n);
    CDumpContext& operator<<(unsigned long n);
    CDumpContext& operator<<(double d);
    CDumpContext& operator<<(const CObject* pOb);
    CDumpContext& operator<<(const CObject& ob);
};

class MVX_API CObject
{
public:
    // Slot order is part of the interface: GetRuntimeClass, destructor,
    // Serialize, AssertValid, Dump.
    virtual CRuntimeClass* GetRuntimeClass() const;
    virtual ~CObject() = default;
    virtual void Serialize(CArchive& ar);
    virtual void AssertValid() const;
    virtual void Dump(CDumpContext& dc) const;

    BOOL IsKindOf(const CRuntimeClass* pClass) const;
    BOOL IsSerializable() const;

    static CRuntimeClass classCObject;

protected:
    CObject() = default;
    CObject(const CObject&) = default;
    CObject& operator=(const CObject&) = default;
};

#define RUNTIME_CLASS(class_name) (&class_name::class##class_name)

#define DECLARE_DYNAMIC(class_name) \
public: \
    static CRuntimeClass class##class_name; \
    CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(class_name) \
    DECLARE_DYNAMIC(class_name) \
    static CObject* CreateObject();

#define DECLARE_SERIAL(class_name) \
    DECLARE_DYNCREATE(class_name) \
    friend CArchive& operator>>(CArchive& ar, class_name*& pOb);

// The record of a class in a test or client program points at a base
// record imported from the module: it is then initialised at program start,
// before the registration that follows it in the same unit.
#define IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, wSchema, pfnNew) \
    CRuntimeClass class_name::class##class_name = { \
        #class_name, sizeof(class_name), (wSchema), (pfnNew), \
        RUNTIME_CLASS(base_class_name), nullptr}; \
    CRuntimeClass* class_name::GetRuntimeClass() const { return RUNTIME_CLASS(class_name); }

#define IMPLEMENT_DYNAMIC(class_name, base_class_name) \
    IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, nullptr)

#define MVX_IMPLEMENT_CREATE(class_name) \
    CObject* class_name::CreateObject() \
    { \
        try { \
            return new class_name; \
        } catch (const std::bad_alloc&) { \
            return nullptr; \
        } \
    }

#define IMPLEMENT_DYNCREATE(class_name, base_class_name) \
    MVX_IMPLEMENT_CREATE(class_name) \
    IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, class_name::CreateObject)

// The extraction operator of a class in the module is exported with it;
// programs call it through the import library.
#if defined(MVX_BUILD)
#define MVX_SERIAL_API __declspec(dllexport)
#else
#define MVX_SERIAL_API
#endif

// The unit that expands IMPLEMENT_SERIAL includes framework/CArchive.h.
#define IMPLEMENT_SERIAL(class_name, base_class_name, wSchema) \
    MVX_IMPLEMENT_CREATE(class_name) \
    IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, wSchema, class_name::CreateObject) \
    static AFX_CLASSINIT classInit_##class_name(RUNTIME_CLASS(class_name)); \
    MVX_SERIAL_API CArchive& operator>>(CArchive& ar, class_name*& pOb) \
    { \
        pOb = static_cast<class_name*>(ar.ReadObject(RUNTIME_CLASS(class_name))); \
        return ar; \
    }
