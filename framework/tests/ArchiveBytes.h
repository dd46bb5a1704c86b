#pragma once
// Test helpers for archive forms: the bytes an archive stores, loading given
// bytes, and a small serialisable object.
#include "framework/CArchive.h"
#include "framework/CException.h"
#include "framework/CMemFile.h"
#include "framework/CObject.h"

#include <vector>

typedef std::vector<BYTE> Bytes;

template<class Store>
Bytes StoredBytes(Store store)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    store(ar);
    ar.Close();
    Bytes bytes((size_t)file.GetLength());
    file.SeekToBegin();
    file.Read(bytes.data(), (UINT)bytes.size());
    return bytes;
}

// The cause of the archive exception the load raised, -1 for none.
template<class Load>
int LoadBytes(const Bytes& bytes, Load load)
{
    Bytes data(bytes);
    CMemFile file(data.data(), (UINT)data.size());
    CArchive ar(&file, CArchive::load);
    try {
        load(ar);
    } catch (CArchiveException* e) {
        const int cause = e->m_cause;
        e->Delete();
        ar.Abort();
        return cause;
    }
    ar.Close();
    return -1;
}

class ArchivedItem : public CObject
{
    DECLARE_SERIAL(ArchivedItem)
public:
    ArchivedItem() = default;
    explicit ArchivedItem(int v) : value(v) {}
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
            ar << value;
        else
            ar >> value;
    }
    int value = 0;
};
