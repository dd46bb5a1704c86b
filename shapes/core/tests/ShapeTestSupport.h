#pragma once
// Helpers of the shape-base tests: archive bytes of a store or a load,
// files in the artifacts folder, and a fill object that counts its live
// instances (copies made by the caches included), so that leaks and
// double deletions show.

#include <gtest/gtest.h>

#include "framework/CArchive.h"
#include "framework/CException.h"
#include "framework/CMemFile.h"
#include "shapes/core/CFOFillProperties.h"

#include <windows.h>

#include <cstdio>
#include <string>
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

// The cause of the archive exception the load raised, -1 for none; with
// pConsumed, the number of bytes the load took.
template <class Load> int LoadBytes(const Bytes& bytes, Load load, UINT* pConsumed = nullptr)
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

// Little-endian pieces of expected records.
inline void Put32(Bytes& b, DWORD v)
{
    for (int i = 0; i < 4; ++i)
        b.push_back(BYTE(v >> (8 * i)));
}
inline void PutText(Bytes& b, const char* s)
{
    const size_t n = strlen(s);
    b.push_back(BYTE(n));   // the tests keep texts below 255 bytes
    b.insert(b.end(), s, s + n);
}
inline void PutBytes(Bytes& b, const void* p, size_t n)
{
    const BYTE* q = static_cast<const BYTE*>(p);
    b.insert(b.end(), q, q + n);
}
// The base record: kind id, version 7, name.
inline Bytes BaseRecord(int nId, const char* name)
{
    Bytes b;
    Put32(b, DWORD(nId));
    Put32(b, 7);
    PutText(b, name);
    return b;
}

inline std::string Artifact(const char* name)
{
    ::CreateDirectoryA("artifacts", nullptr);
    return std::string("artifacts/") + name;
}

inline void WriteFileBytes(const std::string& path, const Bytes& b)
{
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    if (!b.empty())
        std::fwrite(b.data(), 1, b.size(), f);
    std::fclose(f);
}

inline Bytes ReadFileBytes(const std::string& path)
{
    Bytes b;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f)
        return b;
    int c;
    while ((c = std::fgetc(f)) != EOF)
        b.push_back(BYTE(c));
    std::fclose(f);
    return b;
}

class CountedFill : public CFOFillProperties
{
    DECLARE_SERIAL(CountedFill)

public:
    static inline int live = 0;
    CountedFill() { ++live; }
    CountedFill(const CountedFill& o) : CFOFillProperties(o) { ++live; }
    ~CountedFill() override { --live; }
    CFOBaseProperties* Copy() override { return new CountedFill(*this); }
};
