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
#include "tests/ArchiveTestBytes.h"

#include <windows.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

// Little-endian pieces of expected records. Out of line: the compiler's
// bounds checks misread these vector appends when they are inlined.
void Put32(Bytes& b, DWORD v);
// Texts below 255 bytes, as the tests use them.
void PutText(Bytes& b, const char* s);
void PutBytes(Bytes& b, const void* p, size_t n);
void Append(Bytes& b, const Bytes& more);
// A new class in the archive's object form: tag 0xFFFF, schema 1, name.
void PutClass(Bytes& b, const char* name);
// The base record: kind id, version 7, name.
Bytes BaseRecord(int nId, const char* name);

// A path in the artifacts folder that the Python checks read.
std::string Artifact(const char* name);
void WriteFileBytes(const std::string& path, const Bytes& b);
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
