#pragma once
// The bytes an archive stores, and loading given bytes, in memory: the
// archive helpers every test program shares.

#include "framework/CArchive.h"
#include "framework/CException.h"
#include "framework/CMemFile.h"

#include <windows.h>

#include <functional>
#include <vector>

typedef std::vector<BYTE> Bytes;

template <class Store> Bytes StoredBytes(Store store)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        store(ar);
        ar.Close();
    }
    Bytes bytes((size_t)file.GetLength());
    file.SeekToBegin();
    if (!bytes.empty())
        file.Read(bytes.data(), (UINT)bytes.size());
    return bytes;
}

// The load over a private copy of the bytes. Never inlined: inlined into
// each test, the copy's release is misread by the compiler's allocation
// checks.
__attribute__((noinline)) inline int LoadBytesWith(const Bytes& bytes, const std::function<void(CArchive&)>& load,
                                                   UINT* pConsumed)
{
    Bytes data(bytes);
    CMemFile file(data.empty() ? nullptr : data.data(), (UINT)data.size());
    CArchive ar(&file, CArchive::load);
    try {
        load(ar);
    } catch (CArchiveException* e) {
        const int cause = e->m_cause;
        e->Delete();
        ar.Abort();
        return cause;
    }
    if (pConsumed)
        *pConsumed = UINT(file.GetPosition() - (ar.m_lpBufMax - ar.m_lpBufCur));
    ar.Close();
    return -1;
}

// The cause of the archive exception the load raised, -1 for none; with
// pConsumed, the number of bytes the load took.
template <class Load> int LoadBytes(const Bytes& bytes, Load load, UINT* pConsumed = nullptr)
{
    return LoadBytesWith(bytes, std::function<void(CArchive&)>(load), pConsumed);
}
