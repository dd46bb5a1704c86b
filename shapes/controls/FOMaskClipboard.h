#pragma once
// The "FO_MASKDATA" clipboard form: the raw input characters of a masked
// field (no literals, empty positions as spaces) as a zero-terminated text
// in a shared global block. Pasting it inserts only typed characters, so a
// copy between fields with other literals keeps what was typed.

#include "framework/CString.h"

#include <windows.h>

#include <cstddef>

class CFOMaskData;

// Registered by name when the module loads.
MVX_API UINT FOGetMaskDataFormat();

// The text of one block; false for a block that holds no terminating zero.
MVX_API BOOL FOReadMaskClipBlock(const void* pData, size_t nBytes, CString& strRaw);

// On a clipboard the caller has open: puts a non-empty text in the form,
// and reads it back (false when the clipboard holds none or a damaged one).
MVX_API BOOL FOSetMaskClipData(const CString& strRaw);
MVX_API BOOL FOGetMaskClipData(CString& strRaw);

// Opens the clipboard on hWnd (unless some window has it open already):
// the raw characters of positions nStart to nEnd go on it, or the form's
// text is inserted at nPos. A paste that the data cannot take, or after
// which the field no longer validates, leaves the data as it was and
// answers -1; otherwise it answers the position after the inserted text.
MVX_API BOOL FOCopyMaskData(HWND hWnd, const CFOMaskData& data, int nStart, int nEnd);
MVX_API int FOPasteMaskData(HWND hWnd, CFOMaskData& data, int nPos);
