#pragma once
// Whole-file reads and writes for tests, and paths in the artifacts folder
// that the Python checks read.

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

using Bytes = std::vector<BYTE>;

inline std::string Artifact(const char* name)
{
    ::CreateDirectoryA("artifacts", nullptr);
    return std::string("artifacts/") + name;
}

inline void WriteFileBytes(const std::string& path, const Bytes& b)
{
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(b.data(), 1, b.size(), f);
    std::fclose(f);
}

// Empty when the file cannot be read.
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
