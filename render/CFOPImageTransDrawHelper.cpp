#include "render/CFOPImageTransDrawHelper.h"

#include "framework/CException.h"
#include "framework/CImageList.h"
#include "render/CFOBitmap.h"
#include "render/CFODrawHelper.h"
#include "render/CFOPVisualProxy.h"
#include "render/FOGlobalData.h"

#include <commctrl.h>

#include <cstring>
#include <vector>

HDC CFOPImageTransDrawHelper::m_hDCImage = nullptr;
HDC CFOPImageTransDrawHelper::m_hDCMask = nullptr;
HINSTANCE CFOPImageTransDrawHelper::m_hDllMSI = nullptr;
CFOPImageTransDrawHelper::ALPHABLENDFN CFOPImageTransDrawHelper::m_pfAlphaBlend = nullptr;
BOOL CFOPImageTransDrawHelper::m_bIsRTL = FALSE;
BOOL CFOPImageTransDrawHelper::m_bInitialized = FALSE;

namespace {

const COLORREF kNone = COLORREF(-1);
// Raster operations of the embossed and dithered looks: the brush where
// the mask is black (0xB8074A) or white (0xE20746), the destination
// elsewhere.
const DWORD kBrushOnBlack = 0x00B8074A;
const DWORD kBrushOnWhite = 0x00E20746;

// Pixels of 32-bit sections are blue, green, red, alpha from the low byte.
inline COLORREF PixelColor(DWORD p) { return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF); }
inline DWORD MakePixel(COLORREF c, DWORD alpha)
{
    return (alpha << 24) | (DWORD(GetRValue(c)) << 16) | (DWORD(GetGValue(c)) << 8) | GetBValue(c);
}
inline int Cap255(int v) { return v > 255 ? 255 : v; }

HBITMAP CreateSection32(int cx, int cy, DWORD** ppBits = nullptr)
{
    if (cx <= 0 || cy <= 0)
        return nullptr;
    void* bits = nullptr;
    HBITMAP hbmp = CFODrawHelper::Create32Bitmap(CSize(cx, -cy), &bits);
    if (ppBits)
        *ppBits = static_cast<DWORD*>(bits);
    return hbmp;
}

HBITMAP CreateScreenBitmap(int cx, int cy)
{
    if (cx <= 0 || cy <= 0)
        return nullptr;
    HDC screen = ::GetDC(nullptr);
    HBITMAP hbmp = ::CreateCompatibleBitmap(screen, cx, cy);
    ::ReleaseDC(nullptr, screen);
    return hbmp;
}

BOOL GetBitmapInfo(HBITMAP hbmp, BITMAP& bm)
{
    return hbmp && ::GetObjectA(hbmp, sizeof bm, &bm) == int(sizeof bm);
}

// The pixels of a 32-bit section that can be changed in place, or null.
DWORD* SectionBits32(HBITMAP hbmp, BITMAP& bm)
{
    DIBSECTION ds = {};
    if (!hbmp || ::GetObjectA(hbmp, sizeof ds, &ds) != int(sizeof ds))
        return nullptr;
    bm = ds.dsBm;
    if (bm.bmBitsPixel != 32 || !bm.bmBits)
        return nullptr;
    ::GdiFlush();
    return static_cast<DWORD*>(bm.bmBits);
}

BOOL IsSection32(HBITMAP hbmp)
{
    BITMAP bm;
    return SectionBits32(hbmp, bm) != nullptr;
}

// A new bitmap for a strip: a 32-bit section where alpha must survive,
// else one compatible with the screen.
HBITMAP CreateStripBitmap(int cx, int cy, BOOL b32)
{
    return b32 ? CreateSection32(cx, cy) : CreateScreenBitmap(cx, cy);
}

BITMAPINFO TopDown32Info(int cx, int cy)
{
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = cx;
    bi.bmiHeader.biHeight = -cy;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    return bi;
}

// Top-down 32-bit rows of a bitmap that is selected into no DC.
BOOL ReadPixels(HBITMAP hbmp, int cx, int cy, std::vector<DWORD>& pixels)
{
    BITMAPINFO bi = TopDown32Info(cx, cy);
    pixels.assign(size_t(cx) * size_t(cy), 0);
    HDC screen = ::GetDC(nullptr);
    const int n = ::GetDIBits(screen, hbmp, 0, UINT(cy), pixels.data(), &bi, DIB_RGB_COLORS);
    ::ReleaseDC(nullptr, screen);
    return n == cy;
}

BOOL WritePixels(HBITMAP hbmp, int cx, int cy, const std::vector<DWORD>& pixels)
{
    BITMAPINFO bi = TopDown32Info(cx, cy);
    HDC screen = ::GetDC(nullptr);
    const int n = ::SetDIBits(screen, hbmp, 0, UINT(cy), pixels.data(), &bi, DIB_RGB_COLORS);
    ::ReleaseDC(nullptr, screen);
    return n == cy;
}

// A memory DC with one bitmap selected for its lifetime.
class MemDC
{
public:
    explicit MemDC(HBITMAP hbmp)
    {
        if (m_dc.CreateCompatibleDC(nullptr) && hbmp)
            m_hOld = ::SelectObject(m_dc.m_hDC, hbmp);
    }
    ~MemDC()
    {
        if (m_hOld)
            ::SelectObject(m_dc.m_hDC, m_hOld);
    }
    BOOL IsOK() const { return m_hOld != nullptr; }
    HDC Hdc() const { return m_dc.m_hDC; }
    CDC* Dc() { return &m_dc; }

private:
    CDC m_dc;
    HGDIOBJ m_hOld = nullptr;
};

// A copy of a bitmap as a 32-bit section, alpha kept.
HBITMAP CopyToSection32(HBITMAP hbmp)
{
    BITMAP bm;
    if (!GetBitmapInfo(hbmp, bm))
        return nullptr;
    DWORD* bits = nullptr;
    HBITMAP copy = CreateSection32(bm.bmWidth, bm.bmHeight, &bits);
    if (!copy)
        return nullptr;
    std::vector<DWORD> pixels;
    if (!ReadPixels(hbmp, bm.bmWidth, bm.bmHeight, pixels)) {
        ::DeleteObject(copy);
        return nullptr;
    }
    std::memcpy(bits, pixels.data(), pixels.size() * sizeof(DWORD));
    return copy;
}

// A copy of the same kind (32-bit sections stay sections).
HBITMAP CopyBitmap(HBITMAP hbmp)
{
    if (IsSection32(hbmp))
        return CopyToSection32(hbmp);
    BITMAP bm;
    if (!GetBitmapInfo(hbmp, bm))
        return nullptr;
    HBITMAP copy = CreateScreenBitmap(bm.bmWidth, bm.bmHeight);
    if (!copy)
        return nullptr;
    MemDC src(hbmp), dst(copy);
    ::BitBlt(dst.Hdc(), 0, 0, bm.bmWidth, bm.bmHeight, src.Hdc(), 0, 0, SRCCOPY);
    return copy;
}

COLORREF GrayOf(COLORREF c)
{
    double h = 0, s = 0, l = 0;
    FO_GLOBAL::ConvertFromRGBtoHSL(c, &h, &s, &l);
    return FO_GLOBAL::ConvertFromHLStoRGB1(h, l, 0);
}

COLORREF Premultiply(COLORREF c, DWORD alpha)
{
    return RGB(GetRValue(c) * alpha / 255, GetGValue(c) * alpha / 255, GetBValue(c) * alpha / 255);
}

// A rectangle of a DC copied into a 32-bit section and, on Put, back.
class RectPixels
{
public:
    RectPixels(CDC* pDC, const CRect& rect)
        : m_pDC(pDC), m_rect(rect), m_section(CreateSection32(rect.Width(), rect.Height(), &m_bits)),
          m_mem(m_section.h)
    {
        if (m_mem.IsOK())
            ::BitBlt(m_mem.Hdc(), 0, 0, rect.Width(), rect.Height(), pDC->m_hDC, rect.left, rect.top, SRCCOPY);
        ::GdiFlush();
    }
    BOOL IsOK() const { return m_mem.IsOK() && m_bits; }
    DWORD* Bits() { return m_bits; }
    int Count() const { return m_rect.Width() * m_rect.Height(); }
    void Put()
    {
        ::GdiFlush();
        ::BitBlt(m_pDC->m_hDC, m_rect.left, m_rect.top, m_rect.Width(), m_rect.Height(), m_mem.Hdc(), 0, 0,
                 SRCCOPY);
    }

private:
    struct Owned
    {
        HBITMAP h;
        ~Owned()
        {
            if (h)
                ::DeleteObject(h);
        }
    };
    CDC* m_pDC;
    CRect m_rect;
    DWORD* m_bits = nullptr;
    Owned m_section;  // outlives the DC it is selected into
    MemDC m_mem;
};

// The low-colour stand-in for the pixel effects.
void FillFaceHighlight(CDC* pDC, const CRect& rect)
{
    CRect r = rect;
    VxDraw()->GDIFillRect(pDC, &r, &gfxData.m_brLight);
}

BOOL IsNTPlatform() { return !gfxData.m_bIsWin9x; }

} // namespace

CFOPImageTransDrawHelper::CFOPImageTransDrawHelper()
    : m_sizeImage(16, 15), m_sizeDraw(0, 0), m_hbmImage(nullptr), m_hbmLight(nullptr), m_bFromFile(FALSE),
      m_pOldBmpMem(nullptr), m_clrTransparent(kNone), m_nGrayPercent(0), m_nCount(0),
      m_clrMaskText(gfxData.m_clrBtnShadow), m_bUseLight(FALSE), m_nImageBitCount(0), m_bGray(FALSE),
      m_bStretch(FALSE)
{
    m_mapFirstImage.InitHashTable(17);
    if (!m_bInitialized) {
        m_hDCImage = ::CreateCompatibleDC(nullptr);
        m_hDCMask = ::CreateCompatibleDC(nullptr);
        if (!m_hDCImage || !m_hDCMask) {
            if (m_hDCImage)
                ::DeleteDC(m_hDCImage);
            if (m_hDCMask)
                ::DeleteDC(m_hDCMask);
            m_hDCImage = m_hDCMask = nullptr;
            AfxThrowResourceException();
        }
        OSVERSIONINFOA version = {};
        version.dwOSVersionInfoSize = sizeof version;
        ::GetVersionExA(&version);
        const BOOL bNT = version.dwPlatformId == VER_PLATFORM_WIN32_NT;
        if (version.dwMajorVersion >= 5 || (!bNT && version.dwMajorVersion == 4 && version.dwMinorVersion > 0)) {
            m_hDllMSI = CFOPVisualProxy::LoadSystemLibrary("msimg32.dll");
            if (m_hDllMSI)
                m_pfAlphaBlend = reinterpret_cast<ALPHABLENDFN>(
                    reinterpret_cast<void*>(::GetProcAddress(m_hDllMSI, "AlphaBlend")));
        }
        m_bInitialized = TRUE;
    }
    UpdateSysColor();
}

CFOPImageTransDrawHelper::~CFOPImageTransDrawHelper()
{
    ReplaceStrip(nullptr, 0);
    DropLight();
    FreeMemDC();
}

void CFOPImageTransDrawHelper::CleanUp()
{
    if (m_hDCImage)
        ::DeleteDC(m_hDCImage);
    if (m_hDCMask)
        ::DeleteDC(m_hDCMask);
    m_hDCImage = m_hDCMask = nullptr;
    if (m_hDllMSI)
        ::FreeLibrary(m_hDllMSI);
    m_hDllMSI = nullptr;
    m_pfAlphaBlend = nullptr;
    m_bInitialized = FALSE;
}

// ---- Loading

namespace {

// A bitmap resource and its depth, or null.
HBITMAP LoadStripResource(HINSTANCE hinst, UINT uiResID, int& nDepth)
{
    HBITMAP hbmp = static_cast<HBITMAP>(::LoadImageA(hinst, MAKEINTRESOURCEA(uiResID), IMAGE_BITMAP, 0, 0,
                                                     LR_CREATEDIBSECTION | LR_LOADMAP3DCOLORS));
    if (!hbmp)
        return nullptr;
    BITMAP bm;
    if (!GetBitmapInfo(hbmp, bm)) {
        ::DeleteObject(hbmp);
        return nullptr;
    }
    nDepth = bm.bmBitsPixel;
    return hbmp;
}

bool IsWholeBmpFile(const CString& strPath)
{
    // The reader takes metafiles too by their extension.
    CString ext = strPath.Right(4);
    ext.MakeLower();
    if (ext == ".emf" || ext == ".wmf")
        return false;
    CFOBitmap probe;
    try {
        return probe.Read(strPath) != FALSE;
    } catch (CException* e) {
        e->Delete();  // a file that cannot be opened
        return false;
    }
}

} // namespace

BOOL CFOPImageTransDrawHelper::Load(UINT uiResID, HINSTANCE hinstRes, BOOL bAdd)
{
    if (bAdd && m_lstResIds.Find(uiResID))
        return TRUE;
    if (!hinstRes)
        hinstRes = AfxFindResourceHandle(MAKEINTRESOURCEA(uiResID), RT_BITMAP);
    int nDepth = 0;
    HBITMAP hbmp = LoadStripResource(hinstRes, uiResID, nDepth);
    if (!hbmp)
        return FALSE;
    if (nDepth == 32)
        PrepareAlpha(hbmp);
    else if (nDepth > 8)
        MapBmpColor(hbmp, 0, kNone, kNone);

    if (!bAdd) {
        // The new strip replaces everything, its depth included; it is kept
        // in the lists so that a colour change can rebuild it.
        if (m_bIsRTL)
            MirrorImages(hbmp, m_sizeImage.cx);
        ReplaceStrip(hbmp, nDepth);
        m_bFromFile = FALSE;
        m_strFileName.Empty();
        m_mapFirstImage[uiResID] = 0;
    } else {
        if (nDepth > m_nImageBitCount)
            m_nImageBitCount = nDepth;
        m_mapFirstImage[uiResID] = m_nCount;
        const int nLast = AppendBitmap(hbmp, m_bIsRTL);
        ::DeleteObject(hbmp);
        if (nLast < 0) {
            m_mapFirstImage.RemoveKey(uiResID);
            return FALSE;
        }
    }
    m_lstResIds.AddTail(uiResID);
    m_lstInstances.AddTail(hinstRes);
    ReCalcImages();
    DropLight();
    return TRUE;
}

BOOL CFOPImageTransDrawHelper::Load(const char* lpszBmpFileName) { return LoadFromFile(lpszBmpFileName, m_bIsRTL); }

BOOL CFOPImageTransDrawHelper::LoadFromFile(const char* lpszBmpFileName, BOOL bMirror)
{
    if (!lpszBmpFileName || !*lpszBmpFileName)
        return FALSE;
    CString strPath = lpszBmpFileName;
    if (!std::strpbrk(lpszBmpFileName, "\\/:")) {
        char module[MAX_PATH];
        const DWORD n = ::GetModuleFileNameA(nullptr, module, MAX_PATH);
        if (n == 0 || n >= MAX_PATH)
            return FALSE;
        char* cut = module + n;
        while (cut > module && cut[-1] != '\\' && cut[-1] != '/' && cut[-1] != ':')
            --cut;
        *cut = 0;
        strPath = CString(module) + lpszBmpFileName;
    }
    // The platform's loader trusts the offsets and sizes in the file; it
    // gets only files that the library's own BMP reader finds whole.
    if (!IsWholeBmpFile(strPath))
        return FALSE;
    HBITMAP hbmp = static_cast<HBITMAP>(::LoadImageA(nullptr, strPath, IMAGE_BITMAP, 0, 0,
                                                     LR_LOADFROMFILE | LR_LOADMAP3DCOLORS | LR_CREATEDIBSECTION));
    BITMAP bm;
    if (!hbmp)
        return FALSE;
    if (!GetBitmapInfo(hbmp, bm)) {
        ::DeleteObject(hbmp);
        return FALSE;
    }
    const int nDepth = bm.bmBitsPixel;
    if (nDepth == 32)
        PrepareAlpha(hbmp);
    else if (nDepth > 8)
        MapBmpColor(hbmp, 0, kNone, kNone);
    if (bMirror)
        MirrorImages(hbmp, m_sizeImage.cx);

    ReplaceStrip(hbmp, nDepth);
    m_bFromFile = TRUE;
    m_strFileName = lpszBmpFileName;
    ReCalcImages();
    DropLight();
    return TRUE;
}

// The cells of earlier resources are gone with the old strip.
void CFOPImageTransDrawHelper::ReplaceStrip(HBITMAP hbmp, int nDepth)
{
    if (m_hbmImage)
        ::DeleteObject(m_hbmImage);
    m_lstResIds.RemoveAll();
    m_lstInstances.RemoveAll();
    m_mapFirstImage.RemoveAll();
    m_hbmImage = hbmp;
    m_nImageBitCount = nDepth;
}

void CFOPImageTransDrawHelper::DropLight()
{
    if (m_hbmLight) {
        ::DeleteObject(m_hbmLight);
        m_hbmLight = nullptr;
    }
}

// ---- Building the strip

int CFOPImageTransDrawHelper::AddImage(HBITMAP hbmp, BOOL bSetBitPerPixel)
{
    BITMAP bm;
    if (!GetBitmapInfo(hbmp, bm))
        return -1;
    if (bSetBitPerPixel)
        m_nImageBitCount = bm.bmBitsPixel;
    return AppendBitmap(hbmp, m_bIsRTL);
}

int CFOPImageTransDrawHelper::AppendBitmap(HBITMAP hbmp, BOOL bMirror)
{
    HBITMAP hbmpAdd = hbmp;
    if (bMirror) {
        hbmpAdd = CopyBitmap(hbmp);
        if (!hbmpAdd || !MirrorImages(hbmpAdd, m_sizeImage.cx)) {
            if (hbmpAdd)
                ::DeleteObject(hbmpAdd);
            return -1;
        }
    }
    BITMAP bmNew, bmOld = {};
    BOOL bOK = GetBitmapInfo(hbmpAdd, bmNew);
    if (bOK && m_hbmImage)
        bOK = GetBitmapInfo(m_hbmImage, bmOld);
    HBITMAP hbmpStrip = nullptr;
    if (bOK) {
        const int cx = bmOld.bmWidth + bmNew.bmWidth;
        const int cy = m_hbmImage ? bmOld.bmHeight : bmNew.bmHeight;
        hbmpStrip = CreateStripBitmap(cx, cy, bmOld.bmBitsPixel == 32 || bmNew.bmBitsPixel == 32);
    }
    if (hbmpStrip) {
        MemDC dst(hbmpStrip);
        if (m_hbmImage) {
            MemDC src(m_hbmImage);
            ::BitBlt(dst.Hdc(), 0, 0, bmOld.bmWidth, bmOld.bmHeight, src.Hdc(), 0, 0, SRCCOPY);
        }
        MemDC src(hbmpAdd);
        ::BitBlt(dst.Hdc(), bmOld.bmWidth, 0, bmNew.bmWidth, bmNew.bmHeight, src.Hdc(), 0, 0, SRCCOPY);
    }
    if (hbmpAdd != hbmp)
        ::DeleteObject(hbmpAdd);
    if (!hbmpStrip)
        return -1;
    if (m_hbmImage)
        ::DeleteObject(m_hbmImage);
    m_hbmImage = hbmpStrip;
    ReCalcImages();
    DropLight();
    return m_nCount - 1;
}

int CFOPImageTransDrawHelper::AddIcon(HICON hIcon, BOOL bAlpha)
{
    const int cx = m_sizeImage.cx, cy = m_sizeImage.cy;
    if (!hIcon || cx <= 0 || cy <= 0)
        return -1;
    HBITMAP hbmp = bAlpha ? CreateSection32(cx, cy) : CreateScreenBitmap(cx, cy);
    if (!hbmp)
        return -1;
    {
        MemDC mem(hbmp);
        if (!bAlpha) {
            CRect r(0, 0, cx, cy);
            VxDraw()->GDIFillRect(mem.Dc(), &r, &gfxData.m_brBtnFace);
        }
        ::DrawStateA(mem.Hdc(), nullptr, nullptr, LPARAM(hIcon), 0, 0, 0, cx, cy, DST_ICON);
    }
    if (bAlpha) {
        m_nImageBitCount = 32;
        PrepareAlpha(hbmp);
    }
    const int nIndex = AddImage(hbmp, FALSE);
    ::DeleteObject(hbmp);
    return nIndex;
}

BOOL CFOPImageTransDrawHelper::AddImageList(const CImageList& imageList)
{
    HIMAGELIST hList = imageList.m_hImageList;
    const int n = hList ? ::ImageList_GetImageCount(hList) : 0;
    IMAGEINFO info = {};
    if (n <= 0 || !::ImageList_GetImageInfo(hList, 0, &info))
        return FALSE;
    Empty();
    m_sizeImage = CSize(info.rcImage.right - info.rcImage.left, info.rcImage.bottom - info.rcImage.top);
    BOOL bOK = TRUE;
    for (int i = 0; i < n; i++) {
        HICON hIcon = ::ImageList_GetIcon(hList, i, ILD_NORMAL);
        if (!hIcon || AddIcon(hIcon, FALSE) < 0)
            bOK = FALSE;
        if (hIcon)
            ::DestroyIcon(hIcon);
    }
    return bOK;
}

BOOL CFOPImageTransDrawHelper::UpdateImage(const int& nIndex, HBITMAP hbmp)
{
    if (!m_bFromFile || !m_hbmImage || !hbmp || nIndex < 0 || nIndex >= m_nCount)
        return FALSE;
    {
        MemDC dst(m_hbmImage), src(hbmp);
        if (!dst.IsOK() || !src.IsOK())
            return FALSE;
        ::BitBlt(dst.Hdc(), nIndex * m_sizeImage.cx, 0, m_sizeImage.cx, m_sizeImage.cy, src.Hdc(), 0, 0, SRCCOPY);
    }
    DropLight();
    return TRUE;
}

BOOL CFOPImageTransDrawHelper::DeleteImage(const int& nIndex)
{
    BITMAP bm;
    if (!m_bFromFile || nIndex < 0 || nIndex >= m_nCount || !GetBitmapInfo(m_hbmImage, bm))
        return FALSE;
    const int cx = m_sizeImage.cx;
    const int nWidth = bm.bmWidth - cx;
    HBITMAP hbmpNew = nullptr;
    if (nWidth > 0) {
        hbmpNew = CreateStripBitmap(nWidth, bm.bmHeight, IsSection32(m_hbmImage));
        if (!hbmpNew)
            return FALSE;
        MemDC dst(hbmpNew), src(m_hbmImage);
        const int nLeft = nIndex * cx;
        ::BitBlt(dst.Hdc(), 0, 0, nLeft, bm.bmHeight, src.Hdc(), 0, 0, SRCCOPY);
        ::BitBlt(dst.Hdc(), nLeft, 0, nWidth - nLeft, bm.bmHeight, src.Hdc(), nLeft + cx, 0, SRCCOPY);
    }
    ::DeleteObject(m_hbmImage);
    m_hbmImage = hbmpNew;
    ReCalcImages();
    RefreshLight();
    return TRUE;
}

HICON CFOPImageTransDrawHelper::ExtractIcon(const int& nIndex)
{
    if (!m_hbmImage || nIndex < 0 || nIndex >= m_nCount)
        return nullptr;
    CImageList list;
    const UINT nColour = m_nImageBitCount == 32 ? ILC_COLOR32 : ILC_COLOR24;
    if (!list.Create(m_sizeImage.cx, m_sizeImage.cy, ILC_MASK | nColour, 0, 1))
        return nullptr;
    // Adding with a mask colour blacks out the masked pixels of the bitmap.
    HBITMAP hbmpCopy = CopyBitmap(m_hbmImage);
    if (!hbmpCopy)
        return nullptr;
    const int nFirst = ::ImageList_AddMasked(list.m_hImageList, hbmpCopy, m_clrTransparent);
    ::DeleteObject(hbmpCopy);
    if (nFirst < 0)
        return nullptr;
    return ::ImageList_GetIcon(list.m_hImageList, nIndex, ILD_NORMAL);
}

void CFOPImageTransDrawHelper::Empty()
{
    ReplaceStrip(nullptr, 0);
    DropLight();
    m_bFromFile = FALSE;
    m_nCount = 0;
    m_bGray = FALSE;
    m_nGrayPercent = 0;
}

void CFOPImageTransDrawHelper::SetImageSize(const CSize& size)
{
    m_sizeImage = size;
    ReCalcImages();
}

COLORREF CFOPImageTransDrawHelper::SetTransparentColor(const COLORREF& clrTransparent)
{
    const COLORREF clrOld = m_clrTransparent;
    m_clrTransparent = clrTransparent;
    if (clrOld != clrTransparent)
        RefreshLight();
    return clrOld;
}

void CFOPImageTransDrawHelper::ReCalcImages()
{
    BITMAP bm;
    m_nCount = m_sizeImage.cx > 0 && GetBitmapInfo(m_hbmImage, bm) ? bm.bmWidth / m_sizeImage.cx : 0;
}

// ---- Colours

void CFOPImageTransDrawHelper::UpdateSysColor()
{
    if (m_hbmImage) {
        // Reloaded unmirrored; the whole strip is mirrored once below.
        BOOL bReloaded = FALSE;
        if (m_bFromFile) {
            const CString strFile = m_strFileName;
            bReloaded = LoadFromFile(strFile, FALSE);
        } else if (!m_lstResIds.IsEmpty()) {
            HBITMAP hbmpOld = m_hbmImage;
            m_hbmImage = nullptr;
            POSITION posInst = m_lstInstances.GetHeadPosition();
            for (POSITION pos = m_lstResIds.GetHeadPosition(); pos;) {
                const UINT uiResID = m_lstResIds.GetNext(pos);
                HINSTANCE hinst = posInst ? m_lstInstances.GetNext(posInst) : nullptr;
                int nDepth = 0;
                HBITMAP hbmp = LoadStripResource(hinst, uiResID, nDepth);
                if (!hbmp)
                    continue;
                if (nDepth == 32)
                    PrepareAlpha(hbmp);
                else if (nDepth > 8)
                    MapBmpColor(hbmp, 0, kNone, kNone);
                AppendBitmap(hbmp, FALSE);
                ::DeleteObject(hbmp);
            }
            // Nothing could be reloaded: keep the strip as it was.
            bReloaded = m_hbmImage != nullptr;
            if (bReloaded)
                ::DeleteObject(hbmpOld);
            else
                m_hbmImage = hbmpOld;
        }
        ReCalcImages();
        if (bReloaded) {
            if (m_bIsRTL)
                MirrorImages(m_hbmImage, m_sizeImage.cx);
            DropLight();
            if (m_bGray)
                DoGray(m_nGrayPercent);
        }
    }
    m_clrMaskText = gfxData.m_clrBtnShadow;
}

BOOL CFOPImageTransDrawHelper::DoMapColor(int nSwap, COLORREF clrFrom, COLORREF clrTo)
{
    if (!m_hbmImage || !MapBmpColor(m_hbmImage, nSwap, clrFrom, clrTo))
        return FALSE;
    DropLight();
    return TRUE;
}

BOOL CFOPImageTransDrawHelper::MapBmpColor(HBITMAP& hbmp, int nSwap, COLORREF clrFrom, COLORREF clrTo)
{
    BITMAP bm;
    if (!GetBitmapInfo(hbmp, bm) || (clrFrom != kNone && clrTo == kNone))
        return FALSE;
    HBITMAP hbmpNew = bm.bmBitsPixel == 32 ? CopyToSection32(hbmp) : CopyBitmap(hbmp);
    std::vector<DWORD> pixels;
    if (!hbmpNew || !ReadPixels(hbmpNew, bm.bmWidth, bm.bmHeight, pixels)) {
        if (hbmpNew)
            ::DeleteObject(hbmpNew);
        return FALSE;
    }
    struct Entry
    {
        COLORREF clr;
        int nIndex;
    };
    static const Entry kTable[] = {{RGB(0, 0, 0), COLOR_BTNTEXT},
                                   {RGB(128, 128, 128), COLOR_BTNSHADOW},
                                   {RGB(192, 192, 192), COLOR_BTNFACE},
                                   {RGB(255, 255, 255), COLOR_BTNHIGHLIGHT}};
    COLORREF clrMapped[4];
    for (int i = 0; i < 4; i++) {
        const COLORREF c = gfxData.GetColor(kTable[i].nIndex);
        clrMapped[i] = nSwap ? RGB(GetBValue(c), GetGValue(c), GetRValue(c)) : c;
    }
    for (DWORD& p : pixels) {
        const COLORREF c = PixelColor(p);
        if (clrFrom == kNone) {
            for (int i = 0; i < 4; i++)
                if (c == kTable[i].clr) {
                    p = MakePixel(clrMapped[i], p >> 24);
                    break;
                }
        } else if (c == clrFrom) {
            p = MakePixel(clrTo, p >> 24);
        }
    }
    WritePixels(hbmpNew, bm.bmWidth, bm.bmHeight, pixels);
    ::DeleteObject(hbmp);
    hbmp = hbmpNew;
    return TRUE;
}

BOOL CFOPImageTransDrawHelper::PrepareAlpha(HBITMAP hbmp)
{
    BITMAP bm;
    if (!GetBitmapInfo(hbmp, bm) || bm.bmBitsPixel != 32)
        return FALSE;
    auto premultiply = [](DWORD* p, size_t n) {
        for (size_t i = 0; i < n; i++) {
            const DWORD a = p[i] >> 24;
            p[i] = MakePixel(Premultiply(PixelColor(p[i]), a), a);
        }
    };
    BITMAP ds;
    if (DWORD* bits = SectionBits32(hbmp, ds)) {
        premultiply(bits, size_t(ds.bmWidthBytes / 4) * size_t(ds.bmHeight < 0 ? -ds.bmHeight : ds.bmHeight));
        return TRUE;
    }
    std::vector<DWORD> pixels;
    if (!ReadPixels(hbmp, bm.bmWidth, bm.bmHeight, pixels))
        return FALSE;
    premultiply(pixels.data(), pixels.size());
    return WritePixels(hbmp, bm.bmWidth, bm.bmHeight, pixels);
}

BOOL CFOPImageTransDrawHelper::MirrorImages(HBITMAP& hbmp, int nCellWidth)
{
    BITMAP bm;
    if (nCellWidth <= 0 || !GetBitmapInfo(hbmp, bm))
        return FALSE;
    auto mirror = [nCellWidth](DWORD* rows, int nStride, int cx, int cy) {
        for (int y = 0; y < cy; y++) {
            DWORD* row = rows + size_t(y) * size_t(nStride);
            for (int left = 0; left + nCellWidth <= cx; left += nCellWidth)
                for (int i = 0, j = nCellWidth - 1; i < j; i++, j--) {
                    const DWORD t = row[left + i];
                    row[left + i] = row[left + j];
                    row[left + j] = t;
                }
        }
    };
    BITMAP ds;
    if (DWORD* bits = SectionBits32(hbmp, ds)) {
        mirror(bits, ds.bmWidthBytes / 4, ds.bmWidth, ds.bmHeight < 0 ? -ds.bmHeight : ds.bmHeight);
        return TRUE;
    }
    std::vector<DWORD> pixels;
    HBITMAP hbmpNew = CreateScreenBitmap(bm.bmWidth, bm.bmHeight);
    if (!hbmpNew || !ReadPixels(hbmp, bm.bmWidth, bm.bmHeight, pixels)) {
        if (hbmpNew)
            ::DeleteObject(hbmpNew);
        return FALSE;
    }
    mirror(pixels.data(), bm.bmWidth, bm.bmWidth, bm.bmHeight);
    WritePixels(hbmpNew, bm.bmWidth, bm.bmHeight, pixels);
    ::DeleteObject(hbmp);
    hbmp = hbmpNew;
    return TRUE;
}

BOOL CFOPImageTransDrawHelper::DoGray(int nPercent)
{
    m_nGrayPercent = nPercent;
    m_bGray = TRUE;
    BITMAP bm;
    if (!GetBitmapInfo(m_hbmImage, bm) || gfxData.m_nBitsPerPixel <= 8 || !IsNTPlatform())
        return TRUE;
    HBITMAP hbmpGray = CopyToSection32(m_hbmImage);
    if (!hbmpGray)
        return FALSE;
    const int p = nPercent > 0 ? nPercent : 130;
    BITMAP ds;
    DWORD* bits = SectionBits32(hbmpGray, ds);
    if (AlphaEnabled() && bits) {
        for (int i = 0; i < bm.bmWidth * bm.bmHeight; i++) {
            const DWORD a = bits[i] >> 24;
            const COLORREF c = CFODrawHelper::FBPixelAlpha(GrayOf(PixelColor(bits[i])), p);
            bits[i] = MakePixel(Premultiply(c, a), a);
        }
    } else {
        MemDC mem(hbmpGray);
        DrawGrayRect(mem.Dc(), CRect(0, 0, bm.bmWidth, bm.bmHeight), p,
                     m_clrTransparent == kNone ? gfxData.m_clrBtnFace : m_clrTransparent);
    }
    ::DeleteObject(m_hbmImage);
    m_hbmImage = hbmpGray;
    DropLight();
    return TRUE;
}

BOOL CFOPImageTransDrawHelper::DrawGrayRect(CDC* pDC, CRect rect, int nPercent, COLORREF clrTransparent)
{
    if (!pDC || !pDC->m_hDC)
        return FALSE;
    if (rect.IsRectEmpty())
        return TRUE;
    if (gfxData.m_nBitsPerPixel <= 8) {
        FillFaceHighlight(pDC, rect);
        return TRUE;
    }
    RectPixels px(pDC, rect);
    if (!px.IsOK())
        return FALSE;
    const COLORREF h = gfxData.m_clrBtnHilite;
    DWORD* bits = px.Bits();
    for (int i = 0; i < px.Count(); i++) {
        const COLORREF c = PixelColor(bits[i]);
        if (c == clrTransparent)
            continue;
        COLORREF g = GrayOf(c);
        if (nPercent == -1) {
            auto half = [](int v, int t) { return Cap255(v + (t - v) / 2); };
            g = RGB(half(GetRValue(g), GetRValue(h)), half(GetGValue(g), GetGValue(h)),
                    half(GetBValue(g), GetBValue(h)));
        } else {
            g = CFODrawHelper::FBPixelAlpha(g, nPercent);
        }
        bits[i] = MakePixel(g, bits[i] >> 24);
    }
    px.Put();
    return TRUE;
}

BOOL CFOPImageTransDrawHelper::DrawLightRect(CDC* pDC, CRect rect, int nPercent, COLORREF clrTransparent,
                                             int nTolerance, COLORREF clrTarget)
{
    if (!pDC || !pDC->m_hDC)
        return FALSE;
    if (nPercent == 100 || rect.IsRectEmpty())
        return TRUE;
    if (gfxData.m_nBitsPerPixel <= 8) {
        FillFaceHighlight(pDC, rect);
        return TRUE;
    }
    if (clrTarget != kNone && nPercent > 100)
        return FALSE;
    RectPixels px(pDC, rect);
    if (!px.IsOK())
        return FALSE;
    const COLORREF h = gfxData.m_clrBtnHilite;
    auto differs = [clrTransparent, nTolerance](COLORREF c) {
        if (nTolerance < 1)
            return c != clrTransparent;
        if (clrTransparent == kNone)
            return true;
        return abs(int(GetRValue(c)) - int(GetRValue(clrTransparent))) >= nTolerance ||
               abs(int(GetGValue(c)) - int(GetGValue(clrTransparent))) >= nTolerance ||
               abs(int(GetBValue(c)) - int(GetBValue(clrTransparent))) >= nTolerance;
    };
    DWORD* bits = px.Bits();
    for (int i = 0; i < px.Count(); i++) {
        const COLORREF c = PixelColor(bits[i]);
        if (!differs(c))
            continue;
        COLORREF r;
        if (nPercent == -1) {
            auto third = [](int v, int t) { return Cap255((t + 2 * v) / 3); };
            r = RGB(third(GetRValue(c), GetRValue(h)), third(GetGValue(c), GetGValue(h)),
                    third(GetBValue(c), GetBValue(h)));
        } else if (clrTarget == kNone) {
            r = CFODrawHelper::FBPixelAlpha(c, nPercent);
        } else {
            auto toward = [nPercent](int v, int t) { return Cap255(v + ::MulDiv(t - v, nPercent, 100)); };
            r = RGB(toward(GetRValue(c), GetRValue(clrTarget)), toward(GetGValue(c), GetGValue(clrTarget)),
                    toward(GetBValue(c), GetBValue(clrTarget)));
        }
        bits[i] = MakePixel(r, bits[i] >> 24);
    }
    px.Put();
    return TRUE;
}

void CFOPImageTransDrawHelper::RefreshLight()
{
    if (m_nImageBitCount < 1 || m_nImageBitCount > 4)
        return;
    DropLight();
    BITMAP bm;
    if (!GetBitmapInfo(m_hbmImage, bm) || gfxData.m_nBitsPerPixel <= 8 || !IsNTPlatform())
        return;
    HBITMAP hbmpLight = CopyToSection32(m_hbmImage);
    if (!hbmpLight)
        return;
    {
        MemDC mem(hbmpLight);
        DrawLightRect(mem.Dc(), CRect(0, 0, bm.bmWidth, bm.bmHeight), 130,
                      m_clrTransparent == kNone ? gfxData.m_clrBtnFace : m_clrTransparent, 0, kNone);
    }
    m_hbmLight = hbmpLight;
}

// ---- Drawing

void CFOPImageTransDrawHelper::GenMaskBmp(const int& nIndex, BOOL bHilite, BOOL bWiden)
{
    const int cx = m_sizeImage.cx, cy = m_sizeImage.cy;
    ::PatBlt(m_hDCMask, 0, 0, cx + 2, cy + 2, WHITENESS);
    const COLORREF clrKey = m_clrTransparent == kNone || AlphaEnabled() ? gfxData.m_clrBtnFace : m_clrTransparent;
    const COLORREF clrOldBk = ::SetBkColor(m_hDCImage, clrKey);
    ::BitBlt(m_hDCMask, 0, 0, cx, cy, m_hDCImage, nIndex * cx, 0, SRCCOPY);
    if (bHilite) {
        ::SetBkColor(m_hDCImage, gfxData.m_clrBtnHilite);
        ::BitBlt(m_hDCMask, 0, 0, cx, cy, m_hDCImage, nIndex * cx, 0, SRCPAINT);
        if (bWiden)
            ::BitBlt(m_hDCMask, 1, 1, cx + 1, cy + 1, m_hDCMask, 0, 0, SRCAND);
    }
    ::SetBkColor(m_hDCImage, clrOldBk);
}

void CFOPImageTransDrawHelper::DrawTransparent(HDC hdcDest, int nXDest, int nYDest, int nWidth, int nHeight,
                                               CDC* pSourceDC, int nXSrc, int nYSrc, COLORREF clrTransparent,
                                               COLORREF clrTint, int nWidthDest, int nHeightDest)
{
    const int cx = nWidthDest == -1 ? nWidth : nWidthDest;
    const int cy = nHeightDest == -1 ? nHeight : nHeightDest;
    if (!hdcDest || !pSourceDC || cx <= 0 || cy <= 0)
        return;
    HBITMAP hbmpColour = ::CreateCompatibleBitmap(hdcDest, cx, cy);
    if (!hbmpColour)
        hbmpColour = CreateScreenBitmap(cx, cy);
    HBITMAP hbmpMask = ::CreateBitmap(cx, cy, 1, 1, nullptr);
    if (hbmpColour && hbmpMask) {
        MemDC colour(hbmpColour), mask(hbmpMask);
        if (cx == nWidth && cy == nHeight) {
            ::BitBlt(colour.Hdc(), 0, 0, cx, cy, pSourceDC->m_hDC, nXSrc, nYSrc, SRCCOPY);
        } else {
            // Blended colours would no longer match the transparent one.
            ::SetStretchBltMode(colour.Hdc(), COLORONCOLOR);
            ::StretchBlt(colour.Hdc(), 0, 0, cx, cy, pSourceDC->m_hDC, nXSrc, nYSrc, nWidth, nHeight, SRCCOPY);
        }
        ::SetBkColor(colour.Hdc(), clrTransparent);
        ::BitBlt(mask.Hdc(), 0, 0, cx, cy, colour.Hdc(), 0, 0, SRCCOPY);

        ::SetBkColor(colour.Hdc(), RGB(0, 0, 0));
        ::SetTextColor(colour.Hdc(), clrTint == kNone ? RGB(255, 255, 255) : clrTint);
        ::BitBlt(colour.Hdc(), 0, 0, cx, cy, mask.Hdc(), 0, 0, SRCAND);

        const COLORREF clrOldBk = ::SetBkColor(hdcDest, RGB(255, 255, 255));
        const COLORREF clrOldText = ::SetTextColor(hdcDest, RGB(0, 0, 0));
        ::BitBlt(hdcDest, nXDest, nYDest, cx, cy, mask.Hdc(), 0, 0, SRCAND);
        ::BitBlt(hdcDest, nXDest, nYDest, cx, cy, colour.Hdc(), 0, 0, SRCPAINT);
        ::SetBkColor(hdcDest, clrOldBk);
        ::SetTextColor(hdcDest, clrOldText);
    }
    if (hbmpColour)
        ::DeleteObject(hbmpColour);
    if (hbmpMask)
        ::DeleteObject(hbmpMask);
}

void CFOPImageTransDrawHelper::ReleasePass(tagImageDraw& ds)
{
    if (ds.hbmOldMask)
        ::SelectObject(m_hDCMask, ds.hbmOldMask);
    if (ds.hbmOldImage)
        ::SelectObject(m_hDCImage, ds.hbmOldImage);
    if (ds.hbmMask)
        ::DeleteObject(ds.hbmMask);
    ds = tagImageDraw();
    FreeMemDC();
}

void CFOPImageTransDrawHelper::FreeMemDC()
{
    if (m_dcMem.m_hDC) {
        if (m_pOldBmpMem)
            m_dcMem.SelectObject(m_pOldBmpMem);
        m_dcMem.DeleteDC();
    }
    m_pOldBmpMem = nullptr;
    m_bmpMem.DeleteObject();
}

BOOL CFOPImageTransDrawHelper::PrepareDraw(tagImageDraw& ds, const CSize& sizeImageDest, BOOL bLight)
{
    ds = tagImageDraw();
    if (!m_hbmImage || !m_hDCImage || !m_hDCMask || m_sizeImage.cx <= 0 || m_sizeImage.cy <= 0)
        return FALSE;
    if (bLight && m_nImageBitCount < 32 && !m_hbmLight)
        RefreshLight();
    m_bStretch = FALSE;
    m_bUseLight = bLight && m_hbmLight && m_nImageBitCount >= 1 && m_nImageBitCount <= 4;

    HBITMAP hbmpSelect = m_bUseLight && m_nImageBitCount < 32 ? m_hbmLight : m_hbmImage;
    ds.hbmOldImage = static_cast<HBITMAP>(::SelectObject(m_hDCImage, hbmpSelect));
    if (ds.hbmOldImage) {
        ds.hbmMask = ::CreateBitmap(m_sizeImage.cx + 2, m_sizeImage.cy + 2, 1, 1, nullptr);
        if (ds.hbmMask)
            ds.hbmOldMask = static_cast<HBITMAP>(::SelectObject(m_hDCMask, ds.hbmMask));
    }
    if (!ds.hbmOldImage || !ds.hbmOldMask) {
        ReleasePass(ds);
        m_bUseLight = FALSE;
        return FALSE;
    }

    m_sizeDraw = sizeImageDest.cx > 0 && sizeImageDest.cy > 0 ? CSize(sizeImageDest) : m_sizeImage;
    const COLORREF clrTransparent = AlphaEnabled() ? kNone : m_clrTransparent;
    if (m_sizeDraw == m_sizeImage && clrTransparent == kNone)
        return TRUE;

    m_bStretch = m_sizeDraw != m_sizeImage;
    FreeMemDC();
    HBITMAP hbmpMem = CreateScreenBitmap(m_sizeImage.cx + 2, m_sizeImage.cy + 2);
    if (hbmpMem)
        m_bmpMem.Attach(hbmpMem);
    if (!hbmpMem || !m_dcMem.CreateCompatibleDC(nullptr) || !(m_pOldBmpMem = m_dcMem.SelectObject(&m_bmpMem))) {
        ReleasePass(ds);
        m_sizeDraw = CSize(0, 0);
        m_bUseLight = m_bStretch = FALSE;
        return FALSE;
    }
    return TRUE;
}

void CFOPImageTransDrawHelper::EndDraw(tagImageDraw& ds)
{
    ReleasePass(ds);
    m_sizeDraw = CSize(0, 0);
    m_bUseLight = FALSE;
}

BOOL CFOPImageTransDrawHelper::DoDraw(CDC* pDC, int x, int y, int nImage, COLORREF clrTint, BOOL bDither,
                                      BOOL bDisabled, BOOL bIndeterminate, BOOL bShadow, BOOL bLight)
{
    if (!pDC || !pDC->m_hDC || nImage < 0 || nImage >= m_nCount || m_sizeDraw.cx <= 0 || m_sizeDraw.cy <= 0)
        return FALSE;
    if (bShadow && gfxData.m_nBitsPerPixel <= 8)
        return TRUE;
    const BOOL bAlpha = AlphaEnabled();
    if (bShadow && bAlpha)
        return TRUE;

    const int cx = m_sizeImage.cx, cy = m_sizeImage.cy;
    const BOOL bStretchSaved = m_bStretch;
    if (m_bStretch)
        bDither = bIndeterminate = FALSE;
    HGDIOBJ hOldSelect = nullptr;
    if (!bLight && m_bUseLight && m_nImageBitCount < 32)
        hOldSelect = ::SelectObject(m_hDCImage, m_hbmImage);

    // AlphaBlend stretches by itself.
    const BOOL bAlphaStretch = bAlpha && m_bStretch;
    if (bAlphaStretch)
        m_bStretch = FALSE;
    const COLORREF clrTransparent = bAlpha ? kNone : m_clrTransparent;
    const COLORREF clrFace = gfxData.m_clrBtnFace;

    const BOOL bMem = (m_bStretch || clrTransparent != kNone) && m_dcMem.m_hDC;
    HDC hdc = bMem ? m_dcMem.m_hDC : pDC->m_hDC;
    const int xDraw = bMem ? 0 : x, yDraw = bMem ? 0 : y;
    COLORREF clrFadeKey = clrTransparent;
    if (bMem) {
        CRect r(0, 0, cx, cy);
        if (clrTransparent == kNone || clrTransparent == clrFace) {
            VxDraw()->GDIFillRect(&m_dcMem, &r, &gfxData.m_brBtnFace);
        } else {
            CBrush brush;
            brush.CreateSolidBrush(clrTransparent);
            VxDraw()->GDIFillRect(&m_dcMem, &r, &brush);
        }
        if (bDisabled && gfxData.m_nBitsPerPixel == 16)
            clrFadeKey = ::GetPixel(m_dcMem.m_hDC, 0, 0);
    }

    const BOOL bFade = bDisabled && m_nImageBitCount >= 24;
    if (bFade)
        bDisabled = FALSE;

    if (!bDither && !bDisabled && !bShadow) {
        BOOL bDone = FALSE;
        if (bAlpha) {
            BLENDFUNCTION bf = {AC_SRC_OVER, 0, BYTE(bFade ? 127 : 255), AC_SRC_ALPHA};
            const int cxDest = bAlphaStretch ? m_sizeDraw.cx : cx;
            const int cyDest = bAlphaStretch ? m_sizeDraw.cy : cy;
            if (gfxData.m_bReverseAxisDraw) {
                DWORD* bits = nullptr;
                HBITMAP hbmpCell = CreateSection32(cx, cy, &bits);
                if (hbmpCell) {
                    {
                        MemDC cell(hbmpCell);
                        CRect r(0, 0, cx, cy);
                        VxDraw()->GDIFillRect(cell.Dc(), &r, &gfxData.m_brBtnFace);
                        ::BitBlt(cell.Hdc(), 0, 0, cx, cy, m_hDCImage, nImage * cx, 0, SRCCOPY);
                        bDone = m_pfAlphaBlend(hdc, xDraw, yDraw, cxDest, cyDest, cell.Hdc(), 0, 0, cx, cy, bf);
                    }
                    ::DeleteObject(hbmpCell);
                }
            } else {
                bDone = m_pfAlphaBlend(hdc, xDraw, yDraw, cxDest, cyDest, m_hDCImage, nImage * cx, 0, cx, cy, bf);
            }
        }
        if (!bDone) {
            ::BitBlt(hdc, xDraw, yDraw, cx, cy, m_hDCImage, nImage * cx, 0, SRCCOPY);
            if (bFade)
                DrawGrayRect(CDC::FromHandle(hdc), CRect(xDraw, yDraw, xDraw + cx + 2, yDraw + cy + 2), -1,
                             clrFadeKey == kNone ? clrFace : clrFadeKey);
        }
    }

    if (bDisabled || bShadow || (bDither && bIndeterminate)) {
        GenMaskBmp(nImage, TRUE, FALSE);
        const COLORREF clrOldText = ::SetTextColor(hdc, bShadow ? m_clrMaskText : RGB(0, 0, 0));
        const COLORREF clrOldBk = ::SetBkColor(hdc, RGB(255, 255, 255));
        auto paint = [&](HBRUSH hbr, COLORREF clr, int dx) {
            CBrush own;
            if (!hbr && own.CreateSolidBrush(clr))
                hbr = HBRUSH(own.m_hObject);
            HGDIOBJ hOldBrush = ::SelectObject(hdc, hbr);
            ::BitBlt(hdc, xDraw + dx, yDraw + dx, cx + 2, cy + 2, m_hDCMask, 0, 0, kBrushOnBlack);
            ::SelectObject(hdc, hOldBrush);
        };
        if (bDisabled)
            paint(gfxData.m_hbrBtnHilite, gfxData.m_clrBtnHilite, 1);
        paint(gfxData.m_hbrBtnShadow, gfxData.m_clrBtnShadow, 0);
        ::SetTextColor(hdc, clrOldText);
        ::SetBkColor(hdc, clrOldBk);
    }

    if (bDither || bIndeterminate) {
        GenMaskBmp(nImage, !bIndeterminate, bDisabled);
        const COLORREF clrOldText = ::SetTextColor(hdc, RGB(0, 0, 0));
        const COLORREF clrOldBk = ::SetBkColor(hdc, RGB(255, 255, 255));
        HGDIOBJ hOldBrush = ::SelectObject(hdc, gfxData.m_brLight.m_hObject);
        ::BitBlt(hdc, xDraw, yDraw, cx, cy, m_hDCMask, 0, 0, kBrushOnWhite);
        ::SelectObject(hdc, hOldBrush);
        ::SetTextColor(hdc, clrOldText);
        ::SetBkColor(hdc, clrOldBk);
    }

    if (bMem) {
        if (m_bStretch)
            DrawTransparent(pDC->m_hDC, x, y, cx, cy, &m_dcMem, 0, 0,
                            clrTransparent == kNone ? clrFace : clrTransparent, clrTint, m_sizeDraw.cx,
                            m_sizeDraw.cy);
        else
            DrawTransparent(pDC->m_hDC, x, y, cx, cy, &m_dcMem, 0, 0, clrTransparent, clrTint);
    }

    if (hOldSelect)
        ::SelectObject(m_hDCImage, m_hbmLight);
    m_bStretch = bStretchSaved;
    return TRUE;
}
