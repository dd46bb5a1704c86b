#include "shapes/core/tests/ShapeTestSupport.h"

IMPLEMENT_SERIAL(CountedFill, CFOFillProperties, VERSIONABLE_SCHEMA | 1)

void Put32(Bytes& b, DWORD v)
{
    for (int i = 0; i < 4; ++i)
        b.push_back(BYTE(v >> (8 * i)));
}

void PutText(Bytes& b, const char* s)
{
    const size_t n = strlen(s);
    b.push_back(BYTE(n));
    for (size_t i = 0; i < n; ++i)
        b.push_back(BYTE(s[i]));
}

void PutBytes(Bytes& b, const void* p, size_t n)
{
    const BYTE* q = static_cast<const BYTE*>(p);
    for (size_t i = 0; i < n; ++i)
        b.push_back(q[i]);
}

void Append(Bytes& b, const Bytes& more)
{
    for (BYTE c : more)
        b.push_back(c);
}

Bytes BaseRecord(int nId, const char* name)
{
    Bytes b;
    Put32(b, DWORD(nId));
    Put32(b, 7);
    PutText(b, name);
    return b;
}

std::string Artifact(const char* name)
{
    ::CreateDirectoryA("artifacts", nullptr);
    std::string path("artifacts/");
    path.append(name);
    return path;
}

void WriteFileBytes(const std::string& path, const Bytes& b)
{
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    if (!b.empty())
        std::fwrite(b.data(), 1, b.size(), f);
    std::fclose(f);
}

void PutClass(Bytes& b, const char* name)
{
    Append(b, Bytes{0xFF, 0xFF, 0x01, 0x00, BYTE(strlen(name)), 0x00});
    PutBytes(b, name, strlen(name));
}
