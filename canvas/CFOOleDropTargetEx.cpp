#include "canvas/CFOOleDropTargetEx.h"

#include "canvas/CFODragDropHelper.h"
#include "canvas/CFOPCanvasCore.h"
#include "framework/CFile.h"
#include "framework/COleDataObject.h"
#include "framework/CScrollBar.h"
#include "framework/CWnd.h"
#include "render/CFOWndDC.h"
#include "ui/windows/CFOToolBoxPageWnd.h"

#include <cstring>
#include <new>

IMPLEMENT_DYNAMIC(CFOOleDropTargetEx, COleDropTarget)

BEGIN_INTERFACE_MAP(CFOOleDropTargetEx, COleDropTarget)
    INTERFACE_PART(CFOOleDropTargetEx, IID_IDropTarget, DropTargetEx)
END_INTERFACE_MAP()

namespace {

LPDATAOBJECT DataOf(COleDataObject* p)
{
    return p ? p->GetIDataObject(FALSE) : nullptr;
}

HWND HwndOf(CWnd* pWnd)
{
    return pWnd ? pWnd->GetSafeHwnd() : nullptr;
}

POINT ScreenPoint(CWnd* pWnd, CPoint point)
{
    POINT pt = {point.x, point.y};
    if (HWND h = HwndOf(pWnd))
        ::ClientToScreen(h, &pt);
    return pt;
}

LRESULT SendDragMessage(CWnd* pWnd, UINT nMsg, COleDataObject* pData, FOP_DRAGDROP_RECORD* pRecord)
{
    HWND h = HwndOf(pWnd);
    return h ? ::SendMessageA(h, nMsg, reinterpret_cast<WPARAM>(pData), reinterpret_cast<LPARAM>(pRecord)) : 0;
}

// A global block of the format in the caller's hands, with its size; null
// when absent.
HGLOBAL ReadGlobal(COleDataObject* pData, CLIPFORMAT cf, SIZE_T& nSize)
{
    nSize = 0;
    if (!pData || !cf)
        return nullptr;
    HGLOBAL h = pData->GetGlobalData(cf);
    if (h)
        nSize = ::GlobalSize(h);
    return h;
}

} // namespace

CFOOleDropTargetEx::CFOOleDropTargetEx()
{
    if (FAILED(::CoCreateInstance(CLSID_DragDropHelper, nullptr, CLSCTX_INPROC_SERVER, IID_IDropTargetHelper,
                                  reinterpret_cast<void**>(&m_pDropTargetHelper))))
        m_pDropTargetHelper = nullptr;
    m_bCanShowDescription = m_pDropTargetHelper != nullptr;
    ClearStateFlags();
}

CFOOleDropTargetEx::~CFOOleDropTargetEx()
{
    if (m_pDropTargetHelper)
        m_pDropTargetHelper->Release();
    m_pDropTargetHelper = nullptr;
}

BOOL CFOOleDropTargetEx::SetRegWnd(CObject* pOwner)
{
    m_pRegOwner = pOwner;
    m_pRegCanvas = nullptr;
    m_dwDropFlags[0] = m_dwDropFlags[1] = 0;
    return TRUE;
}

BOOL CFOOleDropTargetEx::SetRegWnd(CFOPCanvasCore* pCanvas)
{
    m_pRegOwner = nullptr;
    m_pRegCanvas = pCanvas;
    m_dwDropFlags[0] = m_dwDropFlags[1] = 0;
    return TRUE;
}

void CFOOleDropTargetEx::ClearStateFlags()
{
    m_bOver = false;
    m_bEntered = false;
    m_bSourceShowsImage = false;
    m_bTextAllowed = false;
    m_dwPreferredEffect = 0;
}

DROPEFFECT CFOOleDropTargetEx::FilterDropEffect(DROPEFFECT dropEffect) const
{
    const DROPEFFECT scroll = dropEffect & DROPEFFECT_SCROLL;
    DROPEFFECT e = dropEffect & ~DROPEFFECT_SCROLL;
    if (!e)
        return dropEffect;
    DROPEFFECT cand = e & m_dwDropEffects;
    if (cand & m_dwPreferredEffect)
        cand &= m_dwPreferredEffect;
    else if (!cand) {
        cand = m_dwPreferredEffect & m_dwDropEffects;
        if (!cand)
            cand = m_dwDropEffects;
    }
    if (cand & DROPEFFECT_MOVE)
        cand = DROPEFFECT_MOVE;
    else if (cand & DROPEFFECT_COPY)
        cand = DROPEFFECT_COPY;
    else if (cand & DROPEFFECT_LINK)
        cand = DROPEFFECT_LINK;
    return cand | scroll;
}

DROPEFFECT CFOOleDropTargetEx::GetDropEffect(DWORD dwKeyState, DROPEFFECT dwDefault) const
{
    const BOOL bCtrl = (dwKeyState & MK_CONTROL) != 0, bShift = (dwKeyState & MK_SHIFT) != 0,
               bAlt = (dwKeyState & MK_ALT) != 0;
    if ((m_dwDropEffects & DROPEFFECT_LINK) && bCtrl && bShift)
        return DROPEFFECT_LINK;
    if ((m_dwDropEffects & DROPEFFECT_MOVE) && (bAlt || bShift))
        return DROPEFFECT_MOVE;
    if (bCtrl)
        return FilterDropEffect(dwDefault == DROPEFFECT_COPY ? DROPEFFECT_MOVE : DROPEFFECT_COPY);
    return FilterDropEffect(dwDefault == DROPEFFECT_NONE ? DROPEFFECT_MOVE : dwDefault);
}

void CFOOleDropTargetEx::SetScrollPos(const CWnd* pWnd, int nDelta, int nBar) const
{
    CScrollBar* pBar = pWnd ? pWnd->GetScrollBarCtrl(nBar) : nullptr;
    HWND hBar = pBar ? pBar->GetSafeHwnd() : nullptr;
    char szClass[16] = {};
    if (!hBar || !::GetClassNameA(hBar, szClass, sizeof(szClass)) || ::lstrcmpiA(szClass, "ScrollBar") != 0)
        return;
    ::SetScrollPos(hBar, SB_CTL, ::GetScrollPos(hBar, SB_CTL) + nDelta, TRUE);
}

DROPEFFECT CFOOleDropTargetEx::OnDragEnter(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point)
{
    ClearStateFlags();
    LPDATAOBJECT pData = DataOf(pDataObject);
    m_bSourceShowsImage = CFODragDropHelper::GetGlobalDataDWord(pData, "DragWindow") != 0;
    if (m_bSourceShowsImage && m_pDropTargetHelper)
        m_bTextAllowed = CFODragDropHelper::GetGlobalDataDWord(pData, "DragSourceHelperFlags") == 1;
    m_dwPreferredEffect = CFODragDropHelper::GetGlobalDataDWord(pData, "Preferred DropEffect");

    DROPEFFECT e;
    if (m_pOnDragEnter) {
        e = m_pOnDragEnter(pWnd, pDataObject, dwKeyState, point);
    } else if (m_bUseMsg) {
        FOP_DRAGDROP_RECORD r = {dwKeyState, point.x, point.y, 0, 0};
        e = static_cast<DROPEFFECT>(SendDragMessage(pWnd, FOP_WM_DRAGENTER, pDataObject, &r));
    } else {
        e = COleDropTarget::OnDragEnter(pWnd, pDataObject, dwKeyState, point);
    }
    if (CFOToolBoxPageWnd* pPage = dynamic_cast<CFOToolBoxPageWnd*>(m_pRegOwner))
        e = pPage->OnDragEnter(pDataObject, dwKeyState, point);
    e = FilterDropEffect(e);
    if (m_pDropTargetHelper && pData) {
        POINT pt = ScreenPoint(pWnd, point);
        m_pDropTargetHelper->DragEnter(HwndOf(pWnd), pData, &pt, e);
    }
    m_bEntered = true;
    return e;
}

DROPEFFECT CFOOleDropTargetEx::OnDragOver(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point)
{
    m_bOver = false;
    DROPEFFECT e;
    if (m_pOnDragOver) {
        e = m_pOnDragOver(pWnd, pDataObject, dwKeyState, point);
    } else if (m_bUseMsg) {
        FOP_DRAGDROP_RECORD r = {dwKeyState, point.x, point.y, 0, 0};
        e = static_cast<DROPEFFECT>(SendDragMessage(pWnd, FOP_WM_DRAGOVER, pDataObject, &r));
    } else {
        e = COleDropTarget::OnDragOver(pWnd, pDataObject, dwKeyState, point);
    }
    if (CFOToolBoxPageWnd* pPage = dynamic_cast<CFOToolBoxPageWnd*>(m_pRegOwner))
        e = pPage->OnDragOver(pDataObject, dwKeyState, point);
    e = FilterDropEffect(e);
    if (m_pDropTargetHelper) {
        POINT pt = ScreenPoint(pWnd, point);
        m_pDropTargetHelper->DragOver(&pt, e);
    }
    return e;
}

void CFOOleDropTargetEx::OnDragLeave(CWnd* pWnd)
{
    if (m_pOnDragLeave)
        m_pOnDragLeave(pWnd);
    else if (m_bUseMsg)
        SendDragMessage(pWnd, FOP_WM_DRAGLEAVE, nullptr, nullptr);
    else
        COleDropTarget::OnDragLeave(pWnd);
    if (CFOToolBoxPageWnd* pPage = dynamic_cast<CFOToolBoxPageWnd*>(m_pRegOwner))
        pPage->OnDragLeave();
    if (m_pDropTargetHelper)
        m_pDropTargetHelper->DragLeave();
    ClearStateFlags();
}

DROPEFFECT CFOOleDropTargetEx::OnDropEx(CWnd* pWnd, COleDataObject* pDataObject, DROPEFFECT dropDefault,
                                        DROPEFFECT dropList, CPoint point)
{
    DROPEFFECT e;
    if (m_pOnDropEx) {
        e = m_pOnDropEx(pWnd, pDataObject, dropDefault, dropList, point);
    } else if (m_bUseMsg) {
        FOP_DRAGDROP_RECORD r = {0, point.x, point.y, dropDefault, dropList};
        e = static_cast<DROPEFFECT>(SendDragMessage(pWnd, FOP_WM_DROPEX, pDataObject, &r));
    } else {
        e = COleDropTarget::OnDropEx(pWnd, pDataObject, dropDefault, dropList, point);
    }
    if (CFOToolBoxPageWnd* pPage = dynamic_cast<CFOToolBoxPageWnd*>(m_pRegOwner))
        e = pPage->OnDrop(pDataObject, dropDefault, point) ? dropDefault : DROPEFFECT_NONE;
    if (e != static_cast<DROPEFFECT>(-1))
        OnPostDrop(pDataObject, e, point);
    return e;
}

BOOL CFOOleDropTargetEx::OnDrop(CWnd* pWnd, COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point)
{
    BOOL bResult;
    if (m_pOnDrop) {
        bResult = m_pOnDrop(pWnd, pDataObject, dropEffect, point);
    } else if (m_bUseMsg) {
        FOP_DRAGDROP_RECORD r = {0, point.x, point.y, dropEffect, 0};
        bResult = static_cast<BOOL>(SendDragMessage(pWnd, FOP_WM_DROP, pDataObject, &r));
    } else {
        bResult = COleDropTarget::OnDrop(pWnd, pDataObject, dropEffect, point);
    }
    if (CFOToolBoxPageWnd* pPage = dynamic_cast<CFOToolBoxPageWnd*>(m_pRegOwner)) {
        pPage->OnDrop(pDataObject, dropEffect, point);
    } else if (m_pRegCanvas) {
        m_pRegCanvas->OnFOPDrop(pDataObject, dropEffect, point);
        if (m_pRegCanvas->StopAutoTimer()) {
            if (m_pRegCanvas->CanvasWnd() && ::IsWindow(m_pRegCanvas->CanvasWnd()->GetSafeHwnd())) {
                CFOWndDC dc(m_pRegCanvas, 1);
                m_pRegCanvas->DoClearTracking(&dc);
            }
            if (m_pRegCanvas->DragScrolled)
                m_pRegCanvas->FOPInvalidate(FALSE, FALSE, TRUE);
            m_dwDropFlags[0] = m_dwDropFlags[1] = 0;
        }
    }
    OnPostDrop(pDataObject, bResult ? dropEffect : DROPEFFECT_NONE, point);
    return bResult;
}

void CFOOleDropTargetEx::OnPostDrop(COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point)
{
    LPDATAOBJECT pData = DataOf(pDataObject);
    if (m_dwPreferredEffect && pData) {
        FORMATETC f;
        STGMEDIUM m;
        if (CFODragDropHelper::GetGlobalData(pData, "Performed DropEffect", f, m))
            ::ReleaseStgMedium(&m);
        else
            CFODragDropHelper::SetGlobalDataDWord(pData, "Performed DropEffect", dropEffect, TRUE);
    }
    if (m_pDropTargetHelper && pData) {
        POINT pt = ScreenPoint(m_hWnd ? CWnd::FromHandle(m_hWnd) : nullptr, point);
        m_pDropTargetHelper->Drop(pData, &pt, dropEffect);
    }
    ClearStateFlags();
}

DROPEFFECT CFOOleDropTargetEx::OnDragScroll(CWnd* pWnd, DWORD dwKeyState, CPoint point)
{
    const BOOL bDefault = (m_dwScrollMode & 0xFFFF) != 0;
    if (m_dwScrollMode & 0x10000)
        return bDefault ? DoDefaultScroll(pWnd, dwKeyState, point) : DROPEFFECT_NONE;
    DROPEFFECT e;
    if (m_pOnDragScroll) {
        e = m_pOnDragScroll(pWnd, dwKeyState, point);
    } else if (m_bUseMsg) {
        HWND h = HwndOf(pWnd);
        e = h ? static_cast<DROPEFFECT>(::SendMessageA(h, FOP_WM_DRAGSCROLL, dwKeyState, MAKELPARAM(point.x, point.y)))
              : DROPEFFECT_NONE;
    } else {
        e = COleDropTarget::OnDragScroll(pWnd, dwKeyState, point);
    }
    if (e == DROPEFFECT_SCROLL && bDefault)
        e = DoDefaultScroll(pWnd, dwKeyState, point);
    if ((e & DROPEFFECT_SCROLL) && m_pDropTargetHelper) {
        const DROPEFFECT f = FilterDropEffect(e & ~DROPEFFECT_SCROLL);
        POINT pt = ScreenPoint(pWnd, point);
        if (m_bEntered)
            m_pDropTargetHelper->DragOver(&pt, f);
        else if (m_lpDataObject)
            m_pDropTargetHelper->DragEnter(HwndOf(pWnd), m_lpDataObject, &pt, f);
        return f | DROPEFFECT_SCROLL;
    }
    return e;
}

// ---- Text

CLIPFORMAT CFOOleDropTargetEx::GetBestTextFormat(COleDataObject* pDataObject)
{
    if (!pDataObject)
        return 0;
    for (CLIPFORMAT cf : {CLIPFORMAT(CF_TEXT), CLIPFORMAT(CF_UNICODETEXT), CLIPFORMAT(CF_OEMTEXT)})
        if (pDataObject->IsDataAvailable(cf))
            return cf;
    return 0;
}

UINT CFOOleDropTargetEx::GetCodePage(COleDataObject* pDataObject, CLIPFORMAT cfFormat)
{
    if (cfFormat == CF_UNICODETEXT)
        return 1200;
    LCID lcid = 0x0800;
    SIZE_T n = 0;
    if (HGLOBAL h = ReadGlobal(pDataObject, CF_LOCALE, n)) {
        if (n >= sizeof(LCID)) {
            if (const LCID* p = static_cast<const LCID*>(::GlobalLock(h))) {
                lcid = *p;
                ::GlobalUnlock(h);
            }
        }
        ::GlobalFree(h);
    }
    return CFODragDropHelper::GetCodePage(lcid, cfFormat == CF_OEMTEXT);
}

LPSTR CFOOleDropTargetEx::GetString(CLIPFORMAT cfFormat, COleDataObject* pDataObject, UINT nCP)
{
    SIZE_T nSize = 0;
    HGLOBAL h = ReadGlobal(pDataObject, cfFormat, nSize);
    if (!h)
        return nullptr;
    const char* p = static_cast<const char*>(::GlobalLock(h));
    LPSTR pResult = nullptr;
    if (p) {
        if (cfFormat == CF_UNICODETEXT || nCP == 1200) {
            const size_t nLen = CFODragDropHelper::GetWideLength(reinterpret_cast<LPCWSTR>(p), nSize);
            pResult = nLen ? CFODragDropHelper::WideCharToMultiByte(reinterpret_cast<LPCWSTR>(p), int(nLen),
                                                                    CP_THREAD_ACP)
                           : new (std::nothrow) char[1]{0};
        } else {
            const size_t nLen = CFODragDropHelper::GetMultiByteLength(p, nSize);
            if (!nCP)
                nCP = GetCodePage(pDataObject, cfFormat);
            if (nCP && nLen && !CFODragDropHelper::CompareCodePages(nCP, CP_THREAD_ACP)) {
                pResult = CFODragDropHelper::MultiByteToMultiByte(p, int(nLen), nCP, CP_THREAD_ACP);
            } else {
                pResult = new (std::nothrow) char[nLen + 1];
                if (pResult) {
                    memcpy(pResult, p, nLen);
                    pResult[nLen] = 0;
                }
            }
        }
        ::GlobalUnlock(h);
    }
    ::GlobalFree(h);
    return pResult;
}

LPSTR CFOOleDropTargetEx::GetText(COleDataObject* pDataObject)
{
    const CLIPFORMAT cf = GetBestTextFormat(pDataObject);
    return cf ? GetString(cf, pDataObject, 0) : nullptr;
}

size_t CFOOleDropTargetEx::GetCharCount(COleDataObject* pDataObject, unsigned* pnLines)
{
    const CLIPFORMAT cf = GetBestTextFormat(pDataObject);
    if (pnLines)
        *pnLines = 0;
    return cf ? GetCharCount(cf, pDataObject, pnLines, 0) : 0;
}

size_t CFOOleDropTargetEx::GetCharCount(CLIPFORMAT cfFormat, COleDataObject* pDataObject, unsigned* pnLines, UINT nCP)
{
    if (pnLines)
        *pnLines = 0;
    SIZE_T nSize = 0;
    HGLOBAL h = ReadGlobal(pDataObject, cfFormat, nSize);
    if (!h)
        return 0;
    size_t nCount = 0;
    unsigned nLines = 0;
    if (const char* p = static_cast<const char*>(::GlobalLock(h))) {
        if (cfFormat == CF_UNICODETEXT) {
            const LPCWSTR w = reinterpret_cast<LPCWSTR>(p);
            nCount = CFODragDropHelper::GetWideLength(w, nSize);
            for (size_t i = 0; i < nCount; ++i)
                nLines += w[i] == L'\n';
        } else {
            nCount = CFODragDropHelper::GetMultiByteLength(p, nSize);
            for (size_t i = 0; i < nCount; ++i)
                nLines += p[i] == '\n';
            if (!nCP)
                nCP = GetCodePage(pDataObject, cfFormat);
            CPINFO info = {};
            if (nCount && nCP && ::GetCPInfo(nCP, &info) && info.MaxCharSize > 1)
                nCount = size_t(::MultiByteToWideChar(nCP, 0, p, int(nCount), nullptr, 0));
        }
        ::GlobalUnlock(h);
    }
    ::GlobalFree(h);
    if (nCount)
        ++nLines;
    if (pnLines)
        *pnLines = nLines;
    return nCount;
}

LPBYTE CFOOleDropTargetEx::GetHtmlData(COleDataObject* pDataObject, size_t* pnSize)
{
    size_t n = 0;
    LPBYTE p = GetData(pDataObject, CFODragDropHelper::RegisterFormat("HTML Format"), n);
    if (pnSize)
        *pnSize = n;
    return p;
}

// ---- File names

BOOL CFOOleDropTargetEx::ParseFileList(const void* pData, size_t nSize, std::vector<CString>& names)
{
    names.clear();
    if (!pData || nSize < sizeof(DROPFILES))
        return FALSE;
    DROPFILES df;
    memcpy(&df, pData, sizeof(df));
    const BYTE* pBytes = static_cast<const BYTE*>(pData);
    if (df.pFiles < sizeof(DROPFILES) || df.pFiles >= nSize)
        return FALSE;
    size_t i = df.pFiles;
    if (df.fWide) {
        // Two bytes a character; a name runs to its terminator, which must
        // lie inside the block, and the list ends with an empty name.
        for (;;) {
            if (i + 2 > nSize)
                return FALSE;
            size_t j = i;
            while (j + 2 <= nSize && (pBytes[j] || pBytes[j + 1]))
                j += 2;
            if (j + 2 > nSize)
                return FALSE;
            if (j == i)
                return TRUE;
            const size_t nChars = (j - i) / 2;
            std::vector<WCHAR> w(nChars);
            memcpy(w.data(), pBytes + i, nChars * 2);
            LPSTR p = CFODragDropHelper::WideCharToMultiByte(w.data(), int(nChars), CP_ACP);
            names.push_back(p ? CString(p) : CString());
            delete[] p;
            i = j + 2;
        }
    }
    for (;;) {
        if (i >= nSize)
            return FALSE;
        const void* pEnd = memchr(pBytes + i, 0, nSize - i);
        if (!pEnd)
            return FALSE;
        const size_t j = size_t(static_cast<const BYTE*>(pEnd) - pBytes);
        if (j == i)
            return TRUE;
        names.push_back(CString(reinterpret_cast<const char*>(pBytes + i), int(j - i)));
        i = j + 1;
    }
}

namespace {

// The names of the drop list; empty when it is absent or damaged.
std::vector<CString> DroppedFiles(COleDataObject* pDataObject)
{
    std::vector<CString> names;
    SIZE_T nSize = 0;
    HGLOBAL h = ReadGlobal(pDataObject, CF_HDROP, nSize);
    if (!h)
        return names;
    if (const void* p = ::GlobalLock(h)) {
        if (!CFOOleDropTargetEx::ParseFileList(p, nSize, names))
            names.clear();
        ::GlobalUnlock(h);
    }
    ::GlobalFree(h);
    return names;
}

} // namespace

unsigned CFOOleDropTargetEx::GetFileNameCount(COleDataObject* pDataObject)
{
    return unsigned(DroppedFiles(pDataObject).size());
}

CString CFOOleDropTargetEx::GetSingleFileName(COleDataObject* pDataObject)
{
    std::vector<CString> names = DroppedFiles(pDataObject);
    if (names.empty())
        return CString();
    CString str = names.front();
    return str.GetLength() > MAX_PATH ? str.Left(MAX_PATH) : str;
}

size_t CFOOleDropTargetEx::GetFileListAsTextLength(COleDataObject* pDataObject, unsigned* pnCount)
{
    std::vector<CString> names = DroppedFiles(pDataObject);
    size_t n = 0;
    for (const CString& s : names)
        n += size_t(s.GetLength());
    if (names.size() > 1)
        n += 2 * (names.size() - 1);
    if (pnCount)
        *pnCount = unsigned(names.size());
    return n;
}

LPSTR CFOOleDropTargetEx::GetFileListAsText(COleDataObject* pDataObject)
{
    std::vector<CString> names = DroppedFiles(pDataObject);
    if (names.empty())
        return nullptr;
    CString all;
    for (size_t i = 0; i < names.size(); ++i) {
        if (i)
            all += "\r\n";
        all += names[i];
    }
    LPSTR p = new (std::nothrow) char[size_t(all.GetLength()) + 1];
    if (p)
        memcpy(p, static_cast<LPCSTR>(all), size_t(all.GetLength()) + 1);
    return p;
}

// ---- Pictures

HBITMAP CFOOleDropTargetEx::BitmapFromPackedDib(const void* pData, size_t nSize)
{
    if (!pData || nSize < sizeof(BITMAPINFOHEADER))
        return nullptr;
    BITMAPINFOHEADER bih;
    memcpy(&bih, pData, sizeof(bih));
    if (bih.biSize < sizeof(BITMAPINFOHEADER) || bih.biSize > nSize || bih.biWidth <= 0 || bih.biHeight == 0 ||
        bih.biPlanes != 1 || bih.biWidth > 32767 || bih.biHeight > 32767 || bih.biHeight < -32767)
        return nullptr;
    const WORD nBits = bih.biBitCount;
    if (nBits != 1 && nBits != 4 && nBits != 8 && nBits != 16 && nBits != 24 && nBits != 32)
        return nullptr;
    if (bih.biCompression != BI_RGB && bih.biCompression != BI_BITFIELDS)
        return nullptr;
    if (bih.biCompression == BI_BITFIELDS && nBits != 16 && nBits != 32)
        return nullptr;
    size_t nColors;
    if (nBits >= 9)
        nColors = bih.biCompression == BI_BITFIELDS ? 12 : size_t(bih.biClrUsed) * 4;
    else
        nColors = (bih.biClrUsed ? size_t(bih.biClrUsed) : (size_t(1) << nBits)) * 4;
    if (nBits <= 8 && nColors > (size_t(4) << nBits))
        return nullptr;
    if (nColors > 1024 || size_t(bih.biSize) + nColors > nSize)
        return nullptr;
    const size_t nStride = ((size_t(nBits) * size_t(bih.biWidth) + 31) / 32) * 4;
    const size_t nRows = size_t(bih.biHeight < 0 ? -bih.biHeight : bih.biHeight);
    const size_t nPixels = nStride * nRows;
    const BYTE* pBytes = static_cast<const BYTE*>(pData);
    const size_t nOffset = size_t(bih.biSize) + nColors;
    if (nPixels > nSize - nOffset)
        return nullptr;
    // A longer header is cut to the plain one the bitmap info holds.
    std::vector<BYTE> info(sizeof(BITMAPINFOHEADER) + nColors);
    bih.biSize = sizeof(BITMAPINFOHEADER);
    memcpy(info.data(), &bih, sizeof(bih));
    if (nColors)
        memcpy(info.data() + sizeof(bih), pBytes + nOffset - nColors, nColors);
    HDC hScreen = ::GetDC(nullptr);
    HBITMAP h = ::CreateDIBitmap(hScreen, &bih, CBM_INIT, pBytes + nOffset,
                                 reinterpret_cast<const BITMAPINFO*>(info.data()), DIB_RGB_COLORS);
    ::ReleaseDC(nullptr, hScreen);
    return h;
}

HBITMAP CFOOleDropTargetEx::GetBitmapFromDIB(COleDataObject* pDataObject)
{
    SIZE_T nSize = 0;
    HGLOBAL h = ReadGlobal(pDataObject, CF_DIB, nSize);
    if (!h)
        return nullptr;
    HBITMAP hBmp = nullptr;
    if (const void* p = ::GlobalLock(h)) {
        hBmp = BitmapFromPackedDib(p, nSize);
        ::GlobalUnlock(h);
    }
    ::GlobalFree(h);
    return hBmp;
}

namespace {

HGDIOBJ GdiData(COleDataObject* pDataObject, CLIPFORMAT cf)
{
    if (!pDataObject)
        return nullptr;
    FORMATETC f = {cf, nullptr, DVASPECT_CONTENT, -1, TYMED_GDI};
    STGMEDIUM m;
    if (!pDataObject->GetData(cf, &m, &f))
        return nullptr;
    if (m.tymed != TYMED_GDI) {
        ::ReleaseStgMedium(&m);
        return nullptr;
    }
    HGDIOBJ h = m.hBitmap;
    if (m.pUnkForRelease) {
        h = ::OleDuplicateData(m.hBitmap, cf, 0);
        ::ReleaseStgMedium(&m);
    }
    return h;
}

} // namespace

HBITMAP CFOOleDropTargetEx::GetBitmapFromDDB(COleDataObject* pDataObject)
{
    return static_cast<HBITMAP>(GdiData(pDataObject, CF_BITMAP));
}

HPALETTE CFOOleDropTargetEx::GetPalette(COleDataObject* pDataObject)
{
    return static_cast<HPALETTE>(GdiData(pDataObject, CF_PALETTE));
}

HBITMAP CFOOleDropTargetEx::GetBitmapFromImage(COleDataObject* pDataObject)
{
    // No image decoder is known here: every image format gives no bitmap.
    return nullptr;
}

HBITMAP CFOOleDropTargetEx::GetBitmap(COleDataObject* pDataObject)
{
    HBITMAP h = GetBitmapFromDIB(pDataObject);
    if (!h)
        h = GetBitmapFromDDB(pDataObject);
    if (!h)
        h = GetBitmapFromImage(pDataObject);
    return h;
}

HBITMAP CFOOleDropTargetEx::BitmapFromDragImageBits(const void* pData, size_t nSize)
{
    if (!pData || nSize < 24)
        return nullptr;
    LONG size[2];
    memcpy(size, pData, sizeof(size));
    const LONG cx = size[0], cy = size[1];
    if (cx <= 0 || cy <= 0 || cx > 4096 || cy > 4096)
        return nullptr;
    HDC hScreen = ::GetDC(nullptr);
    const int nBits = ::GetDeviceCaps(hScreen, BITSPIXEL) * ::GetDeviceCaps(hScreen, PLANES);
    const size_t nStride = ((size_t(nBits) * size_t(cx) + 31) / 32) * 4;
    const size_t nImage = nStride * size_t(cy);
    const size_t nOffset = nSize == nImage + 32 ? 32 : 24;
    HBITMAP h = nullptr;
    if (nOffset <= nSize && nImage <= nSize - nOffset) {
        std::vector<BYTE> info(sizeof(BITMAPINFOHEADER) + (nBits <= 8 ? (size_t(4) << nBits) : 0));
        BITMAPINFO* bi = reinterpret_cast<BITMAPINFO*>(info.data());
        bi->bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        bi->bmiHeader.biWidth = cx;
        bi->bmiHeader.biHeight = cy;
        bi->bmiHeader.biPlanes = 1;
        bi->bmiHeader.biBitCount = WORD(nBits);
        bi->bmiHeader.biCompression = BI_RGB;
        bi->bmiHeader.biSizeImage = DWORD(nImage);
        if (nBits <= 8) {
            std::vector<PALETTEENTRY> pe(size_t(1) << nBits);
            ::GetSystemPaletteEntries(hScreen, 0, UINT(pe.size()), pe.data());
            for (size_t i = 0; i < pe.size(); ++i)
                bi->bmiColors[i] = {pe[i].peBlue, pe[i].peGreen, pe[i].peRed, 0};
        }
        h = ::CreateCompatibleBitmap(hScreen, cx, cy);
        if (h && !::SetDIBits(hScreen, h, 0, UINT(cy), static_cast<const BYTE*>(pData) + nOffset, bi, DIB_RGB_COLORS)) {
            ::DeleteObject(h);
            h = nullptr;
        }
    }
    ::ReleaseDC(nullptr, hScreen);
    return h;
}

HBITMAP CFOOleDropTargetEx::GetDragImageBitmap(COleDataObject* pDataObject)
{
    SIZE_T nSize = 0;
    HGLOBAL h = ReadGlobal(pDataObject, CFODragDropHelper::RegisterFormat("DragImageBits"), nSize);
    if (!h)
        return nullptr;
    HBITMAP hBmp = nullptr;
    if (const void* p = ::GlobalLock(h)) {
        hBmp = BitmapFromDragImageBits(p, nSize);
        ::GlobalUnlock(h);
    }
    ::GlobalFree(h);
    return hBmp;
}

// ---- Raw data

LPBYTE CFOOleDropTargetEx::GetData(COleDataObject* pDataObject, CLIPFORMAT cfFormat, size_t& nSize,
                                   LPFORMATETC lpFormatEtc)
{
    nSize = 0;
    if (!pDataObject || !cfFormat)
        return nullptr;
    CFile* pFile = pDataObject->GetFileData(cfFormat, lpFormatEtc);
    if (!pFile)
        return nullptr;
    LPBYTE p = nullptr;
    const DWORD nLen = pFile->GetLength();
    if (nLen && nLen < 0x7FFFFFFF) {
        p = new (std::nothrow) BYTE[size_t(nLen)];
        if (p) {
            size_t nRead = 0;
            while (nRead < nLen) {
                const UINT n = pFile->Read(p + nRead, UINT(nLen - nRead));
                if (!n)
                    break;
                nRead += n;
            }
            nSize = nRead;
        }
    }
    delete pFile;
    if (p && !nSize) {
        delete[] p;
        p = nullptr;
    }
    return p;
}

HGLOBAL CFOOleDropTargetEx::GetDataAsGlobal(COleDataObject* pDataObject, CLIPFORMAT cfFormat, size_t& nSize,
                                            LPFORMATETC lpFormatEtc)
{
    nSize = 0;
    if (!pDataObject || !cfFormat)
        return nullptr;
    FORMATETC f = {cfFormat, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL | TYMED_FILE | TYMED_ISTREAM};
    if (lpFormatEtc) {
        f = *lpFormatEtc;
        f.cfFormat = cfFormat;
        f.tymed &= TYMED_HGLOBAL | TYMED_FILE | TYMED_ISTREAM;
    }
    if (!f.tymed)
        return nullptr;
    STGMEDIUM m;
    if (!pDataObject->GetData(cfFormat, &m, &f))
        return nullptr;
    HGLOBAL hResult = nullptr;
    switch (m.tymed) {
    case TYMED_HGLOBAL:
        if (!m.pUnkForRelease) {
            nSize = ::GlobalSize(m.hGlobal);
            return m.hGlobal;
        }
        hResult = CFODragDropHelper::CopyGlobalMemory(nullptr, m.hGlobal);
        if (hResult)
            nSize = ::GlobalSize(hResult);
        break;
    case TYMED_FILE:
    case TYMED_ISTREAM: {
        CFile* pFile = pDataObject->GetFileData(cfFormat, &f);
        if (pFile) {
            const DWORD nLen = pFile->GetLength();
            if (nLen && nLen < 0x7FFFFFFF && (hResult = ::GlobalAlloc(GMEM_MOVEABLE, SIZE_T(nLen))) != nullptr) {
                BYTE* p = static_cast<BYTE*>(::GlobalLock(hResult));
                const UINT n = p ? pFile->Read(p, UINT(nLen)) : 0;
                if (p)
                    ::GlobalUnlock(hResult);
                if (n != nLen) {
                    ::GlobalFree(hResult);
                    hResult = nullptr;
                } else {
                    nSize = size_t(nLen);
                }
            }
            delete pFile;
        }
        break;
    }
    default:
        break;
    }
    ::ReleaseStgMedium(&m);
    return hResult;
}

// ---- The nested interface

HRESULT CFOOleDropTargetEx::XDropTargetEx::QueryInterface(REFIID riid, void** ppv)
{
    METHOD_PROLOGUE(CFOOleDropTargetEx, DropTargetEx)
    return pThis->ExternalQueryInterface(&riid, ppv);
}

ULONG CFOOleDropTargetEx::XDropTargetEx::AddRef()
{
    METHOD_PROLOGUE(CFOOleDropTargetEx, DropTargetEx)
    return pThis->ExternalAddRef();
}

ULONG CFOOleDropTargetEx::XDropTargetEx::Release()
{
    METHOD_PROLOGUE(CFOOleDropTargetEx, DropTargetEx)
    return pThis->ExternalRelease();
}

HRESULT CFOOleDropTargetEx::XDropTargetEx::DragEnter(IDataObject* pDataObj, DWORD grfKeyState, POINTL pt,
                                                    DWORD* pdwEffect)
{
    METHOD_PROLOGUE(CFOOleDropTargetEx, DropTargetEx)
    if (pdwEffect)
        pThis->m_dwDropEffects = *pdwEffect;
    return pThis->m_xDropTarget.DragEnter(pDataObj, grfKeyState, pt, pdwEffect);
}

HRESULT CFOOleDropTargetEx::XDropTargetEx::DragOver(DWORD grfKeyState, POINTL pt, DWORD* pdwEffect)
{
    METHOD_PROLOGUE(CFOOleDropTargetEx, DropTargetEx)
    if (pdwEffect)
        pThis->m_dwDropEffects = *pdwEffect;
    return pThis->m_xDropTarget.DragOver(grfKeyState, pt, pdwEffect);
}

HRESULT CFOOleDropTargetEx::XDropTargetEx::DragLeave()
{
    METHOD_PROLOGUE(CFOOleDropTargetEx, DropTargetEx)
    return pThis->m_xDropTarget.DragLeave();
}

HRESULT CFOOleDropTargetEx::XDropTargetEx::Drop(IDataObject* pDataObj, DWORD grfKeyState, POINTL pt, DWORD* pdwEffect)
{
    METHOD_PROLOGUE(CFOOleDropTargetEx, DropTargetEx)
    return pThis->m_xDropTarget.Drop(pDataObj, grfKeyState, pt, pdwEffect);
}
