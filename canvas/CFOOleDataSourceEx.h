#pragma once
// The data source of the library's drags: the framework's cache extended
// with a shell drag image, the record of how the last drag ended, text and
// pictures cached in several formats, rendering through a callback of the
// owner window, and a SetData that keeps the values the shell's drag-image
// helper stores during a drag.
//
// The shell's helper is optional: where it cannot be made every drag-image
// member answers FALSE and the drag runs without an image.

#include "framework/COleDataSource.h"
#include "framework/CRect.h"
#include "framework/CString.h"

#include <shlobj.h>

class CWnd;
class CDC;
class CBitmap;
class CPalette;
class CFOToolBoxItem;
class CFOOleDataSourceEx;

typedef BOOL (*FOPRenderDataFunc)(CWnd* pWnd, CFOOleDataSourceEx* pSource, LPFORMATETC lpFormatEtc,
                                  LPSTGMEDIUM lpStgMedium);

class MVX_API CFOOleDataSourceEx : public COleDataSource
{
    DECLARE_DYNAMIC(CFOOleDataSourceEx)
public:
    // The drag result bits.
    enum
    {
        DragResStarted = 1,
        DragResCancelled = 2,
        DragResReleased = 4,
        DragResDropped = 8
    };

    explicit CFOOleDataSourceEx(CWnd* pWnd = nullptr, FOPRenderDataFunc pRender = nullptr);
    ~CFOOleDataSourceEx() override;

    // Runs the drag with a CFOOleDropSourceEx and records how it ended.
    DROPEFFECT DoDragDropEx(DROPEFFECT dwEffects, LPCRECT lpRectStartDrag = nullptr);
    DWORD GetDragResult() const { return m_nDragResult; }
    BOOL WasDragStarted() const { return (m_nDragResult & DragResStarted) != 0; }
    IDragSourceHelper* GetDragSourceHelper() const { return m_pDragSourceHelper; }
    IDragSourceHelper2* GetDragSourceHelper2() const { return m_pDragSourceHelper2; }

    BOOL AllowFO_DROPDESCRIPTIONText();
    BOOL SetDragImageWindow(HWND hWnd, const POINT* pPoint = nullptr);
    // The bitmap belongs to the helper afterwards or is deleted.
    BOOL SetDragImage(HBITMAP hBitmap, const CPoint* pPoint = nullptr, COLORREF clr = CLR_NONE);
    BOOL SetDragImage(CBitmap& Bitmap, const CPoint* pPoint = nullptr, COLORREF clr = CLR_NONE);
    BOOL InitDragImage(UINT nResBM, const CPoint* pPoint = nullptr, COLORREF clr = CLR_NONE);
    BOOL InitDragImage(HBITMAP hBitmap, int nScale, const CPoint* pPoint = nullptr, COLORREF clr = CLR_NONE);
    BOOL InitDrawImageExt(CWnd* pWnd, CFOToolBoxItem* pItem, const CPoint* pPoint = nullptr, COLORREF clr = CLR_NONE);
    BOOL InitDragImage(CWnd* pWnd, LPCRECT lpRect, int nScale, const CPoint* pPoint = nullptr,
                       COLORREF clr = CLR_NONE);
    BOOL InitDragImage(CWnd* pWnd, LPCSTR lpszText, const CPoint* pPoint = nullptr, BOOL bHilite = FALSE);
    BOOL InitDragImage(LPCSTR lpszExt, int nIndex, const CPoint* pPoint, int nFlags);

    // Caching; each answers whether the format went into the cache.
    BOOL CacheString(LPCSTR lpszFormat, LPCSTR lpszText, DWORD tymed = TYMED_HGLOBAL);
    BOOL CacheString(CLIPFORMAT cfFormat, LPCSTR lpszText, DWORD tymed = TYMED_HGLOBAL);
    BOOL CacheMultiByte(LPCSTR lpszFormat, LPCWSTR lpszWideText, UINT nCP = CP_ACP, DWORD tymed = TYMED_HGLOBAL);
    BOOL CacheMultiByte(CLIPFORMAT cfFormat, LPCWSTR lpszWideText, UINT nCP = CP_ACP, DWORD tymed = TYMED_HGLOBAL);
    BOOL CacheText(LPCSTR lpszText, BOOL bTextOnly = FALSE, BOOL bOEM = TRUE, DWORD tymed = TYMED_HGLOBAL);
    BOOL CacheUnicode(CLIPFORMAT cfFormat, LPCSTR lpszText, DWORD tymed = TYMED_HGLOBAL);
    BOOL CacheLocale(LCID nLCID = 0);
    BOOL CacheDdb(HBITMAP hBitmap, HPALETTE hPal, BOOL bDuplicate);
    BOOL CacheDib(HBITMAP hBitmap, BOOL bV5, DWORD tymed = TYMED_HGLOBAL);
    BOOL CacheBitmap(HBITMAP hBitmap, BOOL bDibOnly, HPALETTE hPal = nullptr, DWORD tymed = TYMED_HGLOBAL);
    BOOL CacheImage(LPCSTR lpszFormat, HBITMAP hBitmap, DWORD tymed = TYMED_HGLOBAL);
    BOOL CacheImage(CLIPFORMAT cfFormat, HBITMAP hBitmap, DWORD tymed = TYMED_HGLOBAL);
    BOOL CacheBitmapFromText(LPCSTR lpszText, CWnd* pWnd);
    BOOL CacheSingleFileAsHdrop(LPCSTR lpszFileName);
    BOOL CacheBitmapAsFile(HBITMAP hBitmap, LPCSTR lpszFileName);
    BOOL CacheHtml(LPCSTR lpszHtml, DWORD tymed = TYMED_HGLOBAL) { return TRUE; }
    BOOL CacheRtfFromText(LPCSTR lpszText, DWORD tymed = TYMED_HGLOBAL) { return TRUE; }
    BOOL CacheRtf(LPCSTR lpszRtf, DWORD tymed = TYMED_HGLOBAL) { return CacheString("Rich Text Format", lpszRtf, tymed); }
    BOOL CacheCsv(LPCSTR lpszCsv, DWORD tymed = TYMED_HGLOBAL) { return CacheString("CSV", lpszCsv, tymed); }
    BOOL CacheMimeBmp(HBITMAP hBitmap, DWORD tymed = TYMED_HGLOBAL) { return CacheImage("image/bmp", hBitmap, tymed); }
    BOOL CacheMimePng(HBITMAP hBitmap, DWORD tymed = TYMED_HGLOBAL) { return CacheImage("image/png", hBitmap, tymed); }
    BOOL CacheMimeJpeg(HBITMAP hBitmap, DWORD tymed = TYMED_HGLOBAL) { return CacheImage("image/jpeg", hBitmap, tymed); }
    BOOL CacheMimeGif(HBITMAP hBitmap, DWORD tymed = TYMED_HGLOBAL) { return CacheImage("image/gif", hBitmap, tymed); }
    BOOL CacheTiff(HBITMAP hBitmap, DWORD tymed = TYMED_HGLOBAL) { return CacheImage(CLIPFORMAT(CF_TIFF), hBitmap, tymed); }

    // Rendering into a medium: one the caller supplied is written into,
    // otherwise one of the FORMATETC's types is made.
    BOOL RenderFromBuffer(LPCVOID lpData, size_t nSize, LPCVOID lpPrefix, size_t nPrefixSize,
                          LPFORMATETC lpFormatEtc, LPSTGMEDIUM lpStgMedium);
    // Takes the block in every case.
    BOOL RenderFromGlobal(HGLOBAL hGlobal, size_t nSize, LPFORMATETC lpFormatEtc, LPSTGMEDIUM lpStgMedium);
    BOOL RenderText(CLIPFORMAT cfFormat, LPCSTR lpszText, LPFORMATETC lpFormatEtc, LPSTGMEDIUM lpStgMedium);
    BOOL RenderMultiByte(LPCSTR lpszText, LPFORMATETC lpFormatEtc, LPSTGMEDIUM lpStgMedium, UINT nCP);
    BOOL RenderUnicode(LPCSTR lpszText, LPFORMATETC lpFormatEtc, LPSTGMEDIUM lpStgMedium);
    BOOL RenderHtml(LPCSTR lpszText, LPFORMATETC lpFormatEtc, LPSTGMEDIUM lpStgMedium, CWnd* pWnd);
    BOOL RenderBitmap(HBITMAP hBitmap, LPFORMATETC lpFormatEtc, LPSTGMEDIUM lpStgMedium);
    BOOL RenderDdb(HBITMAP hBitmap, LPFORMATETC lpFormatEtc, LPSTGMEDIUM lpStgMedium);
    BOOL RenderDib(HBITMAP hBitmap, LPFORMATETC lpFormatEtc, LPSTGMEDIUM lpStgMedium);
    int RenderImage(HBITMAP hBitmap, LPFORMATETC lpFormatEtc, LPSTGMEDIUM lpStgMedium);
    int RenderImage(HBITMAP hBitmap, const CLSID& clsidEncoder, LPFORMATETC lpFormatEtc, LPSTGMEDIUM lpStgMedium);

    // Bitmap helpers.
    static HBITMAP ReplaceBlack(HBITMAP hBitmap);
    static DWORD GetLowestColorBit(DWORD dwMask) { return dwMask & (~dwMask + 1); }
    static int ScaleSize(int nScale, CSize& size, CDC* pDC = nullptr);
    static BOOL BitmapFromText(CBitmap& Bitmap, CWnd* pWnd, LPCSTR lpszText);
    static BOOL BitmapFromWnd(CWnd* pWnd, CBitmap& Bitmap, CPalette* pPalette, LPCRECT lpRect,
                              COLORREF* pBkClr, int nScale);
    static BOOL BitmapFromWnd(CWnd* pWnd, CBitmap& Bitmap);
    static BOOL PrintWndToBitmap(CWnd* pWnd, CBitmap& Bitmap, BOOL bClient);
    static UINT GetDibColorTable(HBITMAP hBitmap, UINT nCount, RGBQUAD* pColors);
    static CString CreateTempFileName(LPCSTR lpszExt = nullptr);
    // No wide string is made in this system: null.
    static LPOLESTR CreateOleString(LPCSTR lpszText) { return nullptr; }

    BOOL OnRenderData(LPFORMATETC lpFormatEtc, LPSTGMEDIUM lpStgMedium) override;

    DWORD m_nDragResult = 0;
    IDragSourceHelper* m_pDragSourceHelper = nullptr;
    IDragSourceHelper2* m_pDragSourceHelper2 = nullptr;
    CWnd* m_pWnd = nullptr;
    FOPRenderDataFunc m_pRenderFunc = nullptr;

protected:
    BOOL CacheFromBuffer(CLIPFORMAT cfFormat, LPCVOID lpData, size_t nSize, LPFORMATETC lpFormatEtc, DWORD tymed);
    BOOL CacheFromGlobal(CLIPFORMAT cfFormat, HGLOBAL hGlobal, size_t nSize, LPFORMATETC lpFormatEtc, DWORD tymed);
    LPDATAOBJECT ThisDataObject();

    // IDataObject answered by this object: everything but SetData goes to
    // the framework's interface.
    BEGIN_INTERFACE_PART(DataObjectEx, IDataObject)
        HRESULT STDMETHODCALLTYPE GetData(FORMATETC* pformatetcIn, STGMEDIUM* pmedium) override;
        HRESULT STDMETHODCALLTYPE GetDataHere(FORMATETC* pformatetc, STGMEDIUM* pmedium) override;
        HRESULT STDMETHODCALLTYPE QueryGetData(FORMATETC* pformatetc) override;
        HRESULT STDMETHODCALLTYPE GetCanonicalFormatEtc(FORMATETC* pformatectIn, FORMATETC* pformatetcOut) override;
        HRESULT STDMETHODCALLTYPE SetData(FORMATETC* pformatetc, STGMEDIUM* pmedium, BOOL fRelease) override;
        HRESULT STDMETHODCALLTYPE EnumFormatEtc(DWORD dwDirection, IEnumFORMATETC** ppenumFormatEtc) override;
        HRESULT STDMETHODCALLTYPE DAdvise(FORMATETC* pformatetc, DWORD advf, IAdviseSink* pAdvSink, DWORD* pdwConnection) override;
        HRESULT STDMETHODCALLTYPE DUnadvise(DWORD dwConnection) override;
        HRESULT STDMETHODCALLTYPE EnumDAdvise(IEnumSTATDATA** ppenumAdvise) override;
    END_INTERFACE_PART(DataObjectEx)
    DECLARE_INTERFACE_MAP()
};
