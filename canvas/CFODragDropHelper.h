#pragma once
// Static helpers of OLE data transfer shared by the drag sources and the
// drop targets: format tests, global-memory copies, single 32-bit values
// kept under a registered format in a data object, and text conversion
// between code pages. Returned strings and buffers come from new[] and
// are the caller's; a failed allocation gives null.

#include "framework/AfxOle.h"

class MVX_API CFODragDropHelper
{
public:
    static unsigned PopCount(DWORD dw);
    static CLIPFORMAT RegisterFormat(LPCSTR lpszFormat);
    // FALSE for the standard formats (below 0xC000); with bRegister the
    // name's registered number is compared, otherwise the format's own name
    // without regard to case.
    static BOOL IsRegisteredFormat(CLIPFORMAT cfFormat, LPCSTR lpszFormat, BOOL bRegister = FALSE);
    // nSize 0 copies the whole source; a null destination is allocated, one
    // smaller than nSize gives null.
    static HGLOBAL CopyGlobalMemory(HGLOBAL hDst, HGLOBAL hSrc, SIZE_T nSize = 0);
    // TRUE only when the data came in global memory (the caller releases
    // the medium).
    static BOOL GetGlobalData(LPDATAOBJECT pIDataObj, LPCSTR lpszFormat, FORMATETC& FormatEtc,
                              STGMEDIUM& StgMedium);
    static DWORD GetGlobalDataDWord(LPDATAOBJECT pIDataObj, LPCSTR lpszFormat);
    static BOOL SetGlobalDataDWord(LPDATAOBJECT pIDataObj, LPCSTR lpszFormat, DWORD dwData, BOOL bForce = FALSE);

    static size_t GetWideLength(LPCWSTR lpszText, size_t nSize);
    static size_t GetMultiByteLength(LPCSTR lpszText, size_t nSize);
    // A negative nLen means up to the terminator.
    static LPWSTR MultiByteToWideChar(LPCSTR lpszAnsi, int nLen = -1, UINT nCP = CP_THREAD_ACP);
    static LPSTR WideCharToMultiByte(LPCWSTR lpszWide, int nLen = -1, UINT nCP = CP_THREAD_ACP);
    static LPSTR MultiByteToMultiByte(LPCSTR lpszAnsi, int nLen, UINT nCP, UINT nOutCP);
    // 0 when the locale has none; an LCID whose language is 0 means the
    // thread's locale.
    static UINT GetCodePage(LCID nLCID, BOOL bOEM = FALSE);
    static BOOL CompareCodePages(UINT nCP1, UINT nCP2);
};
