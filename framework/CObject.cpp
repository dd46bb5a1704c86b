#include "framework/CObject.h"

#include "framework/CException.h"

#include <cstdio>
#include <cstring>

CRuntimeClass CObject::classCObject = {"CObject", sizeof(CObject), 0xFFFF, nullptr, nullptr, nullptr};

namespace {
// Classes of every module of the process, newest first. Modules register
// while they load, lookups may come from any thread.
CRuntimeClass* g_firstClass = nullptr;
SRWLOCK g_classLock = SRWLOCK_INIT;
}

CObject* CRuntimeClass::CreateObject()
{
    if (!m_pfnCreateObject) {
        TRACE("CreateObject: %s is not dynamically creatable\n", m_lpszClassName);
        return nullptr;
    }
    try {
        return m_pfnCreateObject();
    } catch (const std::bad_alloc&) {
        return nullptr;
    } catch (CMemoryException* e) {
        e->Delete();
        return nullptr;
    }
}

BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* pBaseClass) const
{
    for (const CRuntimeClass* c = this; c; c = c->m_pBaseClass)
        if (c == pBaseClass)
            return TRUE;
    return FALSE;
}

CRuntimeClass* CRuntimeClass::FromName(LPCSTR lpszClassName)
{
    if (!lpszClassName)
        return nullptr;
    CRuntimeClass* found = nullptr;
    AcquireSRWLockShared(&g_classLock);
    for (CRuntimeClass* c = g_firstClass; c; c = c->m_pNextClass)
        if (strcmp(c->m_lpszClassName, lpszClassName) == 0) {
            found = c;
            break;
        }
    ReleaseSRWLockShared(&g_classLock);
    return found;
}

void AfxClassInit(CRuntimeClass* pNewClass)
{
    if (!pNewClass)
        return;
    AcquireSRWLockExclusive(&g_classLock);
    bool listed = false;
    for (CRuntimeClass* c = g_firstClass; c && !listed; c = c->m_pNextClass)
        listed = c == pNewClass;
    if (!listed) {
        pNewClass->m_pNextClass = g_firstClass;
        g_firstClass = pNewClass;
    }
    ReleaseSRWLockExclusive(&g_classLock);
}

AFX_CLASSINIT::AFX_CLASSINIT(CRuntimeClass* pNewClass) : m_pClass(pNewClass)
{
    AfxClassInit(pNewClass);
}

AFX_CLASSINIT::~AFX_CLASSINIT()
{
    AcquireSRWLockExclusive(&g_classLock);
    for (CRuntimeClass** link = &g_firstClass; *link; link = &(*link)->m_pNextClass)
        if (*link == m_pClass) {
            *link = m_pClass->m_pNextClass;
            m_pClass->m_pNextClass = nullptr;
            break;
        }
    ReleaseSRWLockExclusive(&g_classLock);
}

CRuntimeClass* CObject::GetRuntimeClass() const
{
    return RUNTIME_CLASS(CObject);
}

void CObject::Serialize(CArchive&)
{
}

void CObject::AssertValid() const
{
}

void CObject::Dump(CDumpContext& dc) const
{
    dc << "a " << GetRuntimeClass()->m_lpszClassName << " at " << static_cast<const void*>(this) << "\n";
}

BOOL CObject::IsKindOf(const CRuntimeClass* pClass) const
{
    return GetRuntimeClass()->IsDerivedFrom(pClass);
}

BOOL CObject::IsSerializable() const
{
    return GetRuntimeClass()->m_wSchema != 0xFFFF;
}

CDumpContext& CDumpContext::operator<<(LPCSTR lpsz)
{
    OutputDebugStringA(lpsz ? lpsz : "(null)");
    return *this;
}

CDumpContext& CDumpContext::operator<<(const void* p)
{
    char buf[32];
    snprintf(buf, sizeof buf, "$%p", p);
    return *this << buf;
}

CDumpContext& CDumpContext::operator<<(int n)
{
    return *this << static_cast<long>(n);
}

CDumpContext& CDumpContext::operator<<(unsigned int n)
{
    return *this << static_cast<unsigned long>(n);
}

CDumpContext& CDumpContext::operator<<(long n)
{
    char buf[16];
    snprintf(buf, sizeof buf, "%ld", n);
    return *this << buf;
}

CDumpContext& CDumpContext::operator<<(unsigned long n)
{
    char buf[16];
    snprintf(buf, sizeof buf, "%lu", n);
    return *this << buf;
}

CDumpContext& CDumpContext::operator<<(double d)
{
    char buf[32];
    snprintf(buf, sizeof buf, "%g", d);
    return *this << buf;
}

CDumpContext& CDumpContext::operator<<(const CObject* pOb)
{
    if (!pOb)
        return *this << "NULL";
    pOb->Dump(*this);
    return *this;
}

CDumpContext& CDumpContext::operator<<(const CObject& ob)
{
    return *this << &ob;
}
