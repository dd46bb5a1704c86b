#include "framework/CObArray.h"

IMPLEMENT_SERIAL(CObArray, CObject, 0)
IMPLEMENT_DYNAMIC(CPtrArray, CObject)
IMPLEMENT_SERIAL(CStringArray, CObject, 0)
IMPLEMENT_SERIAL(CDWordArray, CObject, 0)
IMPLEMENT_SERIAL(CByteArray, CObject, 0)
IMPLEMENT_SERIAL(CWordArray, CObject, 0)
IMPLEMENT_DYNAMIC(CUIntArray, CObject)

CObArray::CObArray() = default;
CObArray::~CObArray() = default;

void CObArray::Serialize(CArchive& ar)
{
    CObject::Serialize(ar);
    if (ar.IsStoring()) {
        ar.WriteCount(m_nSize);
        for (int i = 0; i < m_nSize; ++i)
            ar.WriteObject(m_pData[i]);
        return;
    }
    // Grow while the objects arrive, so that a damaged count fails on the
    // data rather than on one huge block.
    const int nCount = MvxContainer::CountFromArchive(ar.ReadCount());
    SetSize(0);
    for (int i = 0; i < nCount; ++i)
        Add(ar.ReadObject(nullptr));
}

CPtrArray::CPtrArray() = default;
CPtrArray::~CPtrArray() = default;

void CPtrArray::Serialize(CArchive& ar)
{
    CObject::Serialize(ar);
}

CStringArray::CStringArray() = default;
CStringArray::~CStringArray() = default;

CDWordArray::CDWordArray() = default;
CDWordArray::~CDWordArray() = default;

CByteArray::CByteArray() = default;
CByteArray::~CByteArray() = default;

CWordArray::CWordArray() = default;
CWordArray::~CWordArray() = default;

CUIntArray::CUIntArray() = default;
CUIntArray::~CUIntArray() = default;

void CUIntArray::Serialize(CArchive& ar)
{
    CObject::Serialize(ar);
}
