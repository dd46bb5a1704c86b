#include "init/CFOPResourceLoader.h"

CFOPResourceLoader::CFOPResourceLoader(HINSTANCE hModule) : m_hModule(hModule) {}

BOOL CFOPResourceLoader::Load(const char* lpszName, const char* lpszType)
{
    HRSRC res = ::FindResourceA(m_hModule, lpszName, lpszType);
    HGLOBAL loaded = res ? ::LoadResource(m_hModule, res) : nullptr;
    const void* data = loaded ? ::LockResource(loaded) : nullptr;
    if (!data)
        return FALSE;
    m_pData = data;
    m_dwSize = ::SizeofResource(m_hModule, res);
    return TRUE;
}

BOOL CFOPResourceLoader::Load(UINT nID, const char* lpszType)
{
    return Load(MAKEINTRESOURCEA(nID), lpszType);
}
