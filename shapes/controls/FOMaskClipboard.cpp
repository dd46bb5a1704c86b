#include "shapes/controls/FOMaskClipboard.h"

#include "shapes/controls/CFOMaskData.h"

#include <climits>
#include <cstring>

namespace {

const UINT g_cfMaskData = ::RegisterClipboardFormatA("FO_MASKDATA");

// Opens the clipboard for the call unless some window has it open already.
class MaskClipboardScope
{
public:
    explicit MaskClipboardScope(HWND hWnd)
    {
        if (::GetOpenClipboardWindow()) {
            m_bOpen = TRUE;
            return;
        }
        m_bOpen = ::OpenClipboard(hWnd);
        m_bOwn = m_bOpen;
    }
    ~MaskClipboardScope()
    {
        if (m_bOwn)
            ::CloseClipboard();
    }
    BOOL IsOpen() const { return m_bOpen; }

private:
    BOOL m_bOpen = FALSE;
    BOOL m_bOwn = FALSE;
};

} // namespace

UINT FOGetMaskDataFormat()
{
    return g_cfMaskData;
}

BOOL FOReadMaskClipBlock(const void* pData, size_t nBytes, CString& strRaw)
{
    if (!pData || nBytes == 0)
        return FALSE;
    const size_t nScan = nBytes > size_t(INT_MAX) ? size_t(INT_MAX) : nBytes;
    const void* pEnd = std::memchr(pData, 0, nScan);
    if (!pEnd)
        return FALSE;
    strRaw = CString(static_cast<const char*>(pData), int(static_cast<const char*>(pEnd) - static_cast<const char*>(pData)));
    return TRUE;
}

BOOL FOSetMaskClipData(const CString& strRaw)
{
    const int nLength = strRaw.GetLength();
    if (nLength == 0)
        return FALSE;
    HGLOBAL hBlock = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE | GMEM_ZEROINIT, size_t(nLength) + 1);
    if (!hBlock)
        return FALSE;
    void* p = ::GlobalLock(hBlock);
    if (!p) {
        ::GlobalFree(hBlock);
        return FALSE;
    }
    std::memcpy(p, static_cast<LPCSTR>(strRaw), size_t(nLength));
    ::GlobalUnlock(hBlock);
    if (!::SetClipboardData(g_cfMaskData, hBlock)) {
        ::GlobalFree(hBlock);
        return FALSE;
    }
    return TRUE;
}

BOOL FOGetMaskClipData(CString& strRaw)
{
    HANDLE hBlock = ::GetClipboardData(g_cfMaskData);
    if (!hBlock)
        return FALSE;
    const void* p = ::GlobalLock(hBlock);
    if (!p)
        return FALSE;
    CString strText;
    const BOOL bRead = FOReadMaskClipBlock(p, ::GlobalSize(hBlock), strText);
    ::GlobalUnlock(hBlock);
    if (bRead)
        strRaw = strText;
    return bRead;
}

BOOL FOCopyMaskData(HWND hWnd, const CFOMaskData& data, int nStart, int nEnd)
{
    CString strRaw;
    data.GetData(strRaw, nStart, nEnd, TRUE);
    if (strRaw.IsEmpty())
        return FALSE;
    MaskClipboardScope clip(hWnd);
    return clip.IsOpen() && FOSetMaskClipData(strRaw);
}

int FOPasteMaskData(HWND hWnd, CFOMaskData& data, int nPos)
{
    CString strRaw;
    {
        MaskClipboardScope clip(hWnd);
        if (!clip.IsOpen() || !FOGetMaskClipData(strRaw))
            return -1;
    }
    CStringArray arKept;
    arKept.Copy(data.m_arData);
    const int nAfter = data.SetData(strRaw, nPos, TRUE);
    if (nAfter == -1 || !data.IsValidText()) {
        data.m_arData.Copy(arKept);
        return -1;
    }
    return nAfter;
}
