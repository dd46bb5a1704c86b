#include "ModelArchiveSupport.h"

#include "framework/CException.h"
#include "framework/CMemFile.h"

#include <cstring>

ModelBytes StoreToBytes(const std::function<void(CArchive&)>& store)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        store(ar);
        ar.Close();
    }
    ModelBytes bytes((size_t)file.GetLength());
    file.SeekToBegin();
    if (!bytes.empty())
        file.Read(bytes.data(), (UINT)bytes.size());
    return bytes;
}

int LoadFromBytes(const ModelBytes& bytes, const std::function<void(CArchive&)>& load, UINT* pConsumed)
{
    ModelBytes data(bytes);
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

static void PutRaw(ModelBytes& b, const void* p, size_t n)
{
    const BYTE* q = static_cast<const BYTE*>(p);
    b.insert(b.end(), q, q + n);
}

void PutInt(ModelBytes& b, DWORD v)
{
    for (int i = 0; i < 4; ++i)
        b.push_back(BYTE(v >> (8 * i)));
}

void PutFloat(ModelBytes& b, float f)
{
    PutRaw(b, &f, sizeof f);
}

void PutDouble(ModelBytes& b, double d)
{
    PutRaw(b, &d, sizeof d);
}

void PutString(ModelBytes& b, const char* s)
{
    const size_t n = strlen(s);
    b.push_back(BYTE(n));
    PutRaw(b, s, n);
}
