#pragma once
// OLE start-up and the types shared by the data transfer classes.

#include "framework/Framework.h"

#include <ole2.h>

// What a drop does to the data: none, copy, move, link, and the scroll bit.
typedef DWORD DROPEFFECT;

// Initialises OLE for the calling thread (single-threaded apartment) once;
// further calls on the same thread answer TRUE without stacking another
// initialisation. FALSE when the thread is in another apartment already.
MVX_API BOOL AfxOleInit();
// TRUE once AfxOleInit succeeded on the calling thread.
MVX_API BOOL AfxOleIsInitialized();

// The request for cfFormat: the caller's FORMATETC with its format replaced,
// or a content request on the media in tymed.
inline FORMATETC AfxFormatEtc(CLIPFORMAT cfFormat, LPFORMATETC lpFormatEtc, DWORD tymed)
{
    FORMATETC f = {cfFormat, nullptr, DVASPECT_CONTENT, -1, tymed};
    if (lpFormatEtc) {
        f = *lpFormatEtc;
        f.cfFormat = cfFormat;
    }
    return f;
}
