#include "framework/CObList.h"

IMPLEMENT_SERIAL(CObList, CObject, 0)
IMPLEMENT_DYNAMIC(CPtrList, CObject)
IMPLEMENT_SERIAL(CStringList, CObject, 0)

CObList::CObList(int nBlockSize) : CList(nBlockSize) {}
CObList::~CObList() = default;

void CObList::Serialize(CArchive& ar)
{
    CObject::Serialize(ar);
    if (ar.IsStoring()) {
        ar.WriteCount(m_nCount);
        for (CNode* node = m_pNodeHead; node != nullptr; node = node->pNext)
            ar.WriteObject(node->data);
        return;
    }
    for (DWORD_PTR n = ar.ReadCount(); n > 0; --n)
        AddTail(ar.ReadObject(nullptr));
}

CPtrList::CPtrList(int nBlockSize) : CList(nBlockSize) {}
CPtrList::~CPtrList() = default;

void CPtrList::Serialize(CArchive& ar)
{
    CObject::Serialize(ar);
}

CStringList::CStringList(int nBlockSize) : CList(nBlockSize) {}
CStringList::~CStringList() = default;
