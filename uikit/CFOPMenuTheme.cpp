#include "uikit/CFOPMenuTheme.h"

#include "framework/CWnd.h"

CFOPMenuTheme::CFOPMenuTheme(int nType) : m_nType(nType), m_hWnd(nullptr) {}

CFOPMenuTheme::~CFOPMenuTheme() = default;

BOOL CFOPMenuTheme::InstallWnd(CWnd* pWnd)
{
    if (!pWnd || !pWnd->m_hWnd)
        return FALSE;
    m_hWnd = pWnd->m_hWnd;
    return TRUE;
}

BOOL CFOPMenuTheme::InsertToolBarRes(UINT nID, BOOL bAdd)
{
    LPCSTR name = MAKEINTRESOURCEA(nID);
    HINSTANCE inst = AfxFindResourceHandle(name, MAKEINTRESOURCEA(241));
    if (!inst || !::FindResourceA(inst, name, MAKEINTRESOURCEA(241)))
        return FALSE;
    for (int i = 0; i < m_arrToolBarRes.GetSize(); ++i)
        if (m_arrToolBarRes[i] == nID) {
            if (!bAdd)
                m_arrToolBarRes.RemoveAt(i);
            return TRUE;
        }
    if (bAdd)
        m_arrToolBarRes.Add(nID);
    return TRUE;
}
