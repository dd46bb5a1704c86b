// The renderer's life: the one installed object, its replacement, the
// optional system libraries it draws with, the theme wrappers and the
// hooks that a subclass overrides.
#include "render/CFOPVisualProxy.h"

#include <cmath>
#include <cstdlib>
#include <new>

#include "framework/CDC.h"
#include "framework/CException.h"
#include "framework/CWinApp.h"
#include "framework/CWnd.h"
#include "geometry/CFOPCachePtrList.h"
#include "render/CFOPBitmapData.h"
#include "render/CFODrawHelper.h"

IMPLEMENT_DYNCREATE(CFOPVisualProxy, CObject)

CFOPVisualProxy* CFOPVisualProxy::m_pVisProxy = nullptr;
// Registered while the module loads; the shape base registers the first
// name too, and the system answers the same format for it.
WORD CFOPVisualProxy::m_foCfDraw = WORD(::RegisterClipboardFormatA("Ornivo Enterprise Shape"));
WORD CFOPVisualProxy::m_foCfTable = WORD(::RegisterClipboardFormatA("Ornivo Table Cells"));
WORD CFOPVisualProxy::m_foCfSdrTable = WORD(::RegisterClipboardFormatA("Ornivo SdrTable Cells"));
double CFOPVisualProxy::m_foSIN[360];
double CFOPVisualProxy::m_foCOS[360];
CDC* CFOPVisualProxy::pDCGlyphs = nullptr;
FARPROC CFOPVisualProxy::m_pfAlphaBlend = nullptr;

static BOOL g_bSinCosReady = FALSE;

namespace {
typedef HANDLE(WINAPI* GetWindowThemeFn)(HWND);
typedef HANDLE(WINAPI* OpenThemeDataFn)(HWND, LPCWSTR);
typedef HRESULT(WINAPI* DrawThemeBackgroundFn)(HANDLE, HDC, int, int, const RECT*, const RECT*);
typedef HRESULT(WINAPI* DrawThemeTextFn)(HANDLE, HDC, int, int, LPCWSTR, int, DWORD, DWORD, const RECT*);
typedef COLORREF(WINAPI* GetThemeSysColorFn)(HANDLE, int);

template <class Fn> Fn Entry(HMODULE mod, LPCSTR name)
{
    return mod ? reinterpret_cast<Fn>(reinterpret_cast<void*>(::GetProcAddress(mod, name))) : nullptr;
}

// An ANSI text as UTF-16, on the stack while it is short.
class WideText
{
public:
    // nCount < 0: up to the terminating zero.
    WideText(LPCSTR text, int nCount) : m_p(m_buf), m_nLen(0)
    {
        if (!text)
            text = "";
        const int n = ::MultiByteToWideChar(CP_ACP, 0, text, nCount, nullptr, 0);
        if (n > 0 && n >= int(sizeof m_buf / sizeof m_buf[0])) {
            m_p = new (std::nothrow) WCHAR[size_t(n) + 1];
            if (!m_p)
                AfxThrowOleException(E_OUTOFMEMORY);
        }
        if (n > 0)
            ::MultiByteToWideChar(CP_ACP, 0, text, nCount, m_p, n);
        m_nLen = n > 0 ? n : 0;
        m_p[m_nLen] = 0;
        // A zero-terminated conversion counts its zero.
        if (nCount < 0 && m_nLen > 0)
            --m_nLen;
    }
    ~WideText()
    {
        if (m_p != m_buf)
            delete[] m_p;
    }
    WideText(const WideText&) = delete;
    WideText& operator=(const WideText&) = delete;

    LPCWSTR Text() const { return m_p; }
    int Length() const { return m_nLen; }

private:
    WCHAR m_buf[128];
    WCHAR* m_p;
    int m_nLen;
};

HWND MainWindow()
{
    CWinApp* app = AfxGetApp();
    return app && app->m_pMainWnd ? app->m_pMainWnd->GetSafeHwnd() : nullptr;
}
}

CFOPVisualProxy::CFOPVisualProxy()
{
    if (!m_pVisProxy)
        m_pVisProxy = this;
    m_pBitmapList = new CFOPCachePtrList;
    m_pImageListList = new CFOPCachePtrList;
    if (!g_bSinCosReady) {
        for (int i = 0; i < 360; i++) {
            m_foCOS[i] = cos(i * 3.141592653589793 / 180.0);
            m_foSIN[i] = sin(i * 3.141592653589793 / 180.0);
        }
        g_bSinCosReady = TRUE;
    }
}

CFOPVisualProxy::~CFOPVisualProxy()
{
    // Only the installed renderer (or one destroyed while none is) gives
    // up the process-wide state: an extra object going away must not leave
    // the library without the application's renderer.
    const bool bShared = m_pVisProxy == this || !m_pVisProxy;
    if (bShared) {
        m_pVisProxy = nullptr;
        delete pDCGlyphs;
        pDCGlyphs = nullptr;
    }

    free(m_pDashArray);
    m_pDashArray = nullptr;
    m_nDashCount = 0;

    if (m_pBitmapList) {
        for (int i = 0; i < m_pBitmapList->GetCapacity(); i++)
            delete static_cast<CFOPBitmapData*>(m_pBitmapList->GetPtr(i));
        delete m_pBitmapList;
        m_pBitmapList = nullptr;
    }
    if (m_pImageListList) {
        for (int i = 0; i < m_pImageListList->GetCapacity(); i++)
            delete static_cast<CFOPImageListData*>(m_pImageListList->GetPtr(i));
        delete m_pImageListList;
        m_pImageListList = nullptr;
    }

    // The theme handles are not closed: the last renderer goes at module
    // unload, when UxTheme may already have been told to detach.
    m_hThemeButton = m_hThemeWindow = m_hThemeComboBox = m_hThemeTrackBar = nullptr;
    if (m_hMsimg32) {
        if (bShared)
            m_pfAlphaBlend = nullptr;
        ::FreeLibrary(m_hMsimg32);
        m_hMsimg32 = nullptr;
    }
    if (m_hUxTheme) {
        ::FreeLibrary(m_hUxTheme);
        m_hUxTheme = nullptr;
    }
    m_pfnTransparentBlt = m_pfnGradientFill = nullptr;
    m_pfnDrawThemeParentBackground = m_pfnDrawThemeTextEx = m_pfnDrawThemeIcon = nullptr;
    m_pfnOpenThemeData = m_pfnCloseThemeData = nullptr;
}

void CFOPVisualProxy::Serialize(CArchive&) {}

void CFOPVisualProxy::AssertValid() const {}

void CFOPVisualProxy::Dump(CDumpContext&) const {}

CFOPVisualProxy* CFOPVisualProxy::GetInstance()
{
    if (!m_pVisProxy) {
        m_pVisProxy = new CFOPVisualProxy;
        m_pVisProxy->Rebuild();
    }
    return m_pVisProxy;
}

BOOL CFOPVisualProxy::ChangeVisualProxy(CRuntimeClass* pClass)
{
    if (!pClass || !pClass->IsDerivedFrom(RUNTIME_CLASS(CFOPVisualProxy)))
        return FALSE;
    DestroyInstance();
    CObject* pObject = pClass->CreateObject();
    if (!pObject)
        return FALSE;
    m_pVisProxy = static_cast<CFOPVisualProxy*>(pObject);
    m_pVisProxy->Rebuild();
    return TRUE;
}

void CFOPVisualProxy::DestroyInstance()
{
    delete m_pVisProxy;
    m_pVisProxy = nullptr;
}

CFOPVisualProxy* VxDraw() { return CFOPVisualProxy::GetInstance(); }

HMODULE CFOPVisualProxy::LoadSystemLibrary(LPCSTR lpszName)
{
    // Never through the search path: a module of the same name in the
    // current or the host's folder must not be picked up.
    char path[MAX_PATH];
    const UINT n = ::GetSystemDirectoryA(path, MAX_PATH);
    const size_t nName = lpszName ? strlen(lpszName) : 0;
    if (n == 0 || nName == 0 || n + 1 + nName >= MAX_PATH)
        return nullptr;
    path[n] = '\\';
    memcpy(path + n + 1, lpszName, nName + 1);
    return ::LoadLibraryExA(path, nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
}

void CFOPVisualProxy::Rebuild()
{
    if (m_bRebuilt)
        return;
    if (m_hMsimg32)
        ::FreeLibrary(m_hMsimg32);
    m_hMsimg32 = LoadSystemLibrary("msimg32.dll");
    if (m_hMsimg32) {
        m_pfnGradientFill = ::GetProcAddress(m_hMsimg32, "GradientFill");
        m_pfnTransparentBlt = ::GetProcAddress(m_hMsimg32, "TransparentBlt");
        m_pfAlphaBlend = ::GetProcAddress(m_hMsimg32, "AlphaBlend");
    }

    if (m_hUxTheme)
        ::FreeLibrary(m_hUxTheme);
    m_hUxTheme = LoadSystemLibrary("UxTheme.dll");
    if (m_hUxTheme) {
        delete pDCGlyphs;
        pDCGlyphs = new CDC;
        if (!pDCGlyphs->CreateCompatibleDC(nullptr)) {
            delete pDCGlyphs;
            pDCGlyphs = nullptr;
        }
        m_pfnOpenThemeData = ::GetProcAddress(m_hUxTheme, "OpenThemeData");
        m_pfnCloseThemeData = ::GetProcAddress(m_hUxTheme, "CloseThemeData");
        m_pfnDrawThemeParentBackground = ::GetProcAddress(m_hUxTheme, "DrawThemeParentBackground");
        m_pfnDrawThemeTextEx = ::GetProcAddress(m_hUxTheme, "DrawThemeTextEx");
        m_pfnDrawThemeIcon = ::GetProcAddress(m_hUxTheme, "DrawThemeIcon");
        if (m_pfnOpenThemeData && m_pfnDrawThemeParentBackground) {
            OpenThemeDataFn open = reinterpret_cast<OpenThemeDataFn>(reinterpret_cast<void*>(m_pfnOpenThemeData));
            const HWND hWnd = MainWindow();
            m_hThemeButton = open(hWnd, L"BUTTON");
            m_hThemeWindow = open(hWnd, L"WINDOW");
            m_hThemeComboBox = open(hWnd, L"COMBOBOX");
            m_hThemeTrackBar = open(hWnd, L"TRACKBAR");
        }
    } else {
        m_pfnOpenThemeData = m_pfnCloseThemeData = nullptr;
        m_pfnDrawThemeParentBackground = m_pfnDrawThemeTextEx = m_pfnDrawThemeIcon = nullptr;
        m_hThemeButton = m_hThemeWindow = m_hThemeComboBox = m_hThemeTrackBar = nullptr;
    }
    m_bRebuilt = TRUE;
}

BOOL CFOPVisualProxy::IsUxThemeLoaded() { return m_hUxTheme != nullptr; }

HANDLE CFOPVisualProxy::GetWindowTheme(HWND hWnd)
{
    GetWindowThemeFn fn = Entry<GetWindowThemeFn>(m_hUxTheme, "GetWindowTheme");
    return fn ? fn(hWnd) : nullptr;
}

HANDLE CFOPVisualProxy::OpenThemeData(HWND hWnd, LPCSTR lpszClassList)
{
    OpenThemeDataFn fn = Entry<OpenThemeDataFn>(m_hUxTheme, "OpenThemeData");
    if (!fn)
        return nullptr;
    WideText classes(lpszClassList, -1);
    return fn(hWnd, classes.Text());
}

BOOL CFOPVisualProxy::DrawThemeBackground(HANDLE hTheme, HDC hDC, int nPartId, int nStateId, const RECT* pRect,
                                          const RECT* pClipRect)
{
    DrawThemeBackgroundFn fn = Entry<DrawThemeBackgroundFn>(m_hUxTheme, "DrawThemeBackground");
    return fn && fn(hTheme, hDC, nPartId, nStateId, pRect, pClipRect) == S_OK;
}

BOOL CFOPVisualProxy::DrawThemeText(HANDLE hTheme, HDC hDC, int nPartId, int nStateId, LPCSTR lpszText, int nCount,
                                    DWORD dwTextFlags, DWORD dwTextFlags2, const RECT* pRect)
{
    DrawThemeTextFn fn = Entry<DrawThemeTextFn>(m_hUxTheme, "DrawThemeText");
    if (!fn)
        return FALSE;
    // The count is of the converted characters: a double-byte character
    // becomes one.
    WideText text(lpszText, nCount < 0 ? -1 : nCount);
    return fn(hTheme, hDC, nPartId, nStateId, text.Text(), nCount < 0 ? -1 : text.Length(), dwTextFlags,
              dwTextFlags2, pRect) == S_OK;
}

DWORD CFOPVisualProxy::GetThemeSysColor(HANDLE hTheme, int nColorId)
{
    GetThemeSysColorFn fn = Entry<GetThemeSysColorFn>(m_hUxTheme, "GetThemeSysColor");
    return fn ? fn(hTheme, nColorId) : 0;
}

void CFOPVisualProxy::PrepareTransparent(const BYTE&) {}

void CFOPVisualProxy::PrepareTransX(const BYTE&) {}

void CFOPVisualProxy::PrepareGradient(const FOPGradient& gradient) { m_gradient = gradient; }

BOOL CFOPVisualProxy::IsGDIPlus() { return FALSE; }

void CFOPVisualProxy::Create(const int&) {}

void CFOPVisualProxy::AttachDC(CDC* pDC) { m_pAttachedDC = pDC; }

void CFOPVisualProxy::ReleaseC() {}

int CFOPVisualProxy::GetGDIPlus() { return 0; }

void CFOPVisualProxy::FillGradientWithType(CDC* pDC, CRect rcFill, COLORREF crStart, COLORREF crEnd, int nType)
{
    CFODrawHelper::FillGradientWithType(pDC, rcFill, crStart, crEnd, nType, nullptr);
}

void CFOPVisualProxy::DoDrawCustomTrackPort(CDC*, const CPoint&, const int&, const int&) {}

void CFOPVisualProxy::DoResignPageName(int, CString&) {}
void CFOPVisualProxy::DoResignArrowTipName(int, CString&) {}
void CFOPVisualProxy::DoResignColorTipName(int, CString&) {}
void CFOPVisualProxy::DoResignLineTypeTipName(int, CString&) {}
void CFOPVisualProxy::DoResignLineWidthTipName(int, CString&) {}
void CFOPVisualProxy::DoResignShadowTipName(int, CString&) {}
void CFOPVisualProxy::DoResignFillCellTipName(int, CString&) {}
void CFOPVisualProxy::DoResignGradientCellTipName(int, CString&) {}
void CFOPVisualProxy::DoResignTextureCellTipName(int, CString&) {}
void CFOPVisualProxy::DoExeBtnHelp(UINT) {}

void CFOPVisualProxy::GetDefaultState(CString&, const CString&, int) {}

void CFOPVisualProxy::DoCustomMenuImageId(int&, const int&) {}

void CFOPVisualProxy::DoPageSetupHelp(UINT) {}

BOOL CFOPVisualProxy::GetBestIntersectPoint(const CPoint&, const CPoint&, CPoint&, CArray<CPoint, CPoint>*)
{
    return FALSE;
}

BOOL CFOPVisualProxy::CorrectTwoRects(const CRect&, const CRect&) { return FALSE; }

void CFOPVisualProxy::DoDrawTableCell(CDC*, const CRect&, const int&, const int&) {}

void CFOPVisualProxy::DoDrawCustomSignMark(CDC*, const CRect&, const int&, const int&) {}

void CFOPVisualProxy::DoInitDefaultProp(CArray<FOP_CUST_PROP, FOP_CUST_PROP>&) {}

void CFOPVisualProxy::GetCurrentState(CString&, const CString&) {}

void CFOPVisualProxy::DoCloneShape(CFODrawShape*, const int&, const CString&, const CString&, const CString&) {}

BOOL CFOPVisualProxy::DisableAuto(CFODrawShape*) { return FALSE; }

CFODrawShape* CFOPVisualProxy::DoGenPathShape(UINT, CArray<CPoint, CPoint>*, int) { return nullptr; }

BOOL CFOPVisualProxy::IsShapeSupportAround(const UINT&) { return FALSE; }

BOOL CFOPVisualProxy::HandleOwnPortStart(CFOPortShape*) { return FALSE; }

CPoint CFOPVisualProxy::DoGenerateNearestLinkPointStart(CFOPortShape*) { return CPoint(0, 0); }

BOOL CFOPVisualProxy::HandleOwnPortEnd(CFOPortShape*) { return FALSE; }

CPoint CFOPVisualProxy::DoGenerateNearestLinkPointEnd(CFOPortShape*) { return CPoint(0, 0); }

WORD CFOPVisualProxy::GetVxClipboardFormatNew() const { return m_foCfDraw; }

WORD CFOPVisualProxy::GetVxClipboardTableCell() const { return m_foCfTable; }

WORD CFOPVisualProxy::GetVxClipboardSdrTableCell() const { return m_foCfSdrTable; }

void CFOPVisualProxy::DrawAlpha(CDC* dest, const CRect& destRect, CDC* src, const CRect& srcRect, unsigned char alpha)
{
    typedef BOOL(WINAPI * AlphaBlendFn)(HDC, int, int, int, int, HDC, int, int, int, int, BLENDFUNCTION);
    // The entry comes with the renderer's Rebuild.
    GetInstance();
    AlphaBlendFn alphaBlend = reinterpret_cast<AlphaBlendFn>(reinterpret_cast<void*>(m_pfAlphaBlend));
    if (!alphaBlend || !dest || !src)
        return;
    BLENDFUNCTION bf = {AC_SRC_OVER, 0, alpha, AC_SRC_ALPHA};
    alphaBlend(dest->m_hDC, destRect.left, destRect.top, destRect.Width(), destRect.Height(), src->m_hDC,
               srcRect.left, srcRect.top, srcRect.Width(), srcRect.Height(), bf);
}
