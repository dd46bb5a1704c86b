#pragma once
// Finds, loads and locks a resource of a module. The data belongs to the
// module: the loader frees nothing.

#include "framework/Framework.h"

class MVX_API CFOPResourceLoader
{
public:
    explicit CFOPResourceLoader(HINSTANCE hModule);

    // FALSE when any step fails; the last good load stays.
    BOOL Load(const char* lpszName, const char* lpszType);
    BOOL Load(UINT nID, const char* lpszType);

    DWORD GetSize() const { return m_dwSize; }
    const void* GetData() const { return m_pData; }

protected:
    HINSTANCE m_hModule;
    DWORD m_dwSize = 0;
    const void* m_pData = nullptr;
};
