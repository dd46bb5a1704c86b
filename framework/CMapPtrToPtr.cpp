#include "framework/CMapPtrToPtr.h"

IMPLEMENT_DYNAMIC(CMapPtrToPtr, CObject)
IMPLEMENT_DYNAMIC(CMapStringToPtr, CObject)
IMPLEMENT_SERIAL(CMapStringToOb, CObject, 0)
IMPLEMENT_SERIAL(CMapStringToString, CObject, 0)
IMPLEMENT_DYNAMIC(CMapWordToPtr, CObject)

CMapPtrToPtr::CMapPtrToPtr(int nBlockSize) : CMap(nBlockSize) {}
CMapPtrToPtr::~CMapPtrToPtr() = default;

void CMapPtrToPtr::Serialize(CArchive& ar)
{
    CObject::Serialize(ar);
}

CMapStringToPtr::CMapStringToPtr(int nBlockSize) : CMap(nBlockSize) {}
CMapStringToPtr::~CMapStringToPtr() = default;

void CMapStringToPtr::Serialize(CArchive& ar)
{
    CObject::Serialize(ar);
}

CMapStringToOb::CMapStringToOb(int nBlockSize) : CMap(nBlockSize) {}
CMapStringToOb::~CMapStringToOb() = default;

void CMapStringToOb::Serialize(CArchive& ar)
{
    CObject::Serialize(ar);
    if (ar.IsStoring()) {
        ar.WriteCount(m_nCount);
        if (m_pHashTable == nullptr)
            return;
        for (UINT b = 0; b < m_nHashTableSize; ++b) {
            for (CAssoc* a = m_pHashTable[b]; a != nullptr; a = a->pNext) {
                ar << a->key;
                ar.WriteObject(a->value);
            }
        }
        return;
    }
    for (DWORD_PTR n = ar.ReadCount(); n > 0; --n) {
        CString key;
        ar >> key;
        CObject* value = ar.ReadObject(nullptr);
        SetAt(key, value);
    }
}

CMapStringToString::CMapStringToString(int nBlockSize) : CMap(nBlockSize) {}
CMapStringToString::~CMapStringToString() = default;

CMapWordToPtr::CMapWordToPtr(int nBlockSize) : CMap(nBlockSize) {}
CMapWordToPtr::~CMapWordToPtr() = default;

void CMapWordToPtr::Serialize(CArchive& ar)
{
    CObject::Serialize(ar);
}
