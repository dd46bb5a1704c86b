#pragma once
// A toolbar resource (type RT_TOOLBAR): the size of the button images and
// the command ids of the buttons in order, 0 standing for a separator. The
// bitmap of the same name holds one image per non-zero id, side by side.

#include "framework/CObArray.h"
#include "framework/CRect.h"

#ifndef RT_TOOLBAR
#define RT_TOOLBAR MAKEINTRESOURCEA(241)
#endif

class MVX_API CToolBarResource
{
public:
    CToolBarResource();

    // The bytes of a resource: WORD version (1), image width and height,
    // item count, then that many WORD ids. FALSE, keeping nothing, when
    // they are short, of another version or of an empty image size.
    BOOL Read(const void* pData, DWORD cbData);
    // The resource of that name in the module that has one.
    BOOL Load(LPCTSTR lpszResourceName);
    BOOL Load(UINT nIDResource) { return Load(MAKEINTRESOURCEA(nIDResource)); }

    WORD m_wVersion;
    CSize m_sizeImage;
    CUIntArray m_arrIDs;
};
