#pragma once
// Whole-file reads and writes for tests, paths in the artifacts folder
// that the Python checks read, and the stored inputs of render/tests/data.

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

using Bytes = std::vector<BYTE>;

inline std::string Artifact(const char* name)
{
    ::CreateDirectoryA("artifacts", nullptr);
    std::string path("artifacts/");
    path += name;
    return path;
}

// The build copies render/tests/data into data/render beside the test
// program, so the path holds whatever the working folder.
inline std::string TestData(const char* name)
{
    char path[MAX_PATH];
    const DWORD n = ::GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string dir(path, n < MAX_PATH ? n : 0);
    dir.erase(dir.find_last_of("\\/") + 1);
    dir += "data/render/";
    dir += name;
    return dir;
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
