#include "ModelArchiveSupport.h"

#include "framework/CException.h"
#include "framework/CMemFile.h"

#include <cstring>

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
