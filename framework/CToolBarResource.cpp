#include "framework/CToolBarResource.h"

#include <cstring>

CToolBarResource::CToolBarResource() : m_wVersion(0), m_sizeImage(0, 0) {}

BOOL CToolBarResource::Read(const void* pData, DWORD cbData)
{
    m_wVersion = 0;
    m_sizeImage = CSize(0, 0);
    m_arrIDs.RemoveAll();
    if (!pData || cbData < 4 * sizeof(WORD))
        return FALSE;
    // The words may lie on any boundary.
    const BYTE* bytes = static_cast<const BYTE*>(pData);
    auto word = [bytes](DWORD i) {
        WORD w;
        std::memcpy(&w, bytes + i * sizeof(WORD), sizeof w);
        return w;
    };
    const WORD version = word(0), cx = word(1), cy = word(2), count = word(3);
    if (version != 1 || cx == 0 || cy == 0)
        return FALSE;
    if ((4 + static_cast<DWORD>(count)) * sizeof(WORD) > cbData)
        return FALSE;
    m_arrIDs.SetSize(count);
    for (DWORD i = 0; i < count; ++i)
        m_arrIDs[static_cast<int>(i)] = word(4 + i);
    m_wVersion = version;
    m_sizeImage = CSize(cx, cy);
    return TRUE;
}

BOOL CToolBarResource::Load(LPCTSTR lpszResourceName)
{
    m_wVersion = 0;
    m_sizeImage = CSize(0, 0);
    m_arrIDs.RemoveAll();
    if (!lpszResourceName)
        return FALSE;
    HINSTANCE inst = AfxFindResourceHandle(lpszResourceName, RT_TOOLBAR);
    HRSRC res = ::FindResourceA(inst, lpszResourceName, RT_TOOLBAR);
    if (!res)
        return FALSE;
    HGLOBAL global = ::LoadResource(inst, res);
    const void* data = global ? ::LockResource(global) : nullptr;
    if (!data)
        return FALSE;
    return Read(data, ::SizeofResource(inst, res));
}
