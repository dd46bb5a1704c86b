#pragma once
// Memory file in a global memory block, for clipboard and drag-and-drop data.

#include "framework/CMemFile.h"

class MVX_API CSharedFile : public CMemFile
{
    DECLARE_DYNAMIC(CSharedFile)
public:
    explicit CSharedFile(UINT nAllocFlags = GMEM_DDESHARE | GMEM_MOVEABLE,
                         UINT nGrowBytes = 4096);
    virtual ~CSharedFile();

    // Hands the block out unlocked; the file is left empty. The block may be
    // larger than the file's length (it grows in whole steps).
    HGLOBAL Detach();
    // Takes over a block: the file is its GlobalSize bytes, and the block is
    // freed with the file unless detached again.
    void SetHandle(HGLOBAL hGlobalMemory, BOOL bAllowGrow = TRUE);

    virtual void Close();

protected:
    virtual BYTE* Alloc(DWORD nBytes);
    virtual BYTE* Realloc(BYTE* lpMem, DWORD nBytes);
    virtual void Free(BYTE* lpMem);

    UINT m_nAllocFlags;
    HGLOBAL m_hGlobalMemory;
    BOOL m_bAllowGrow;
};
