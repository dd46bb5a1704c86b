#pragma once
// A strip of equally sized images (one bitmap, cells side by side) drawn
// cell by cell in the looks of toolbar buttons: plain, transparent,
// stretched, alpha-blended, embossed as disabled, as a silhouette, dithered
// or lighter. A drawing pass is PrepareDraw, any number of DoDraw, EndDraw;
// the device contexts of a pass are shared by all strips of the process, so
// only one pass may be open at a time. User-interface thread only.

#include "framework/CDC.h"
#include "framework/CGdiObject.h"
#include "framework/CList.h"
#include "framework/CMap.h"
#include "framework/CRect.h"
#include "framework/CString.h"

class CImageList;

// What PrepareDraw selected and EndDraw gives back.
struct tagImageDraw
{
    HBITMAP hbmMask = nullptr;      // monochrome, cell size plus 2
    HBITMAP hbmOldMask = nullptr;   // previously selected into the mask DC
    HBITMAP hbmOldImage = nullptr;  // previously selected into the image DC
};

class MVX_API CFOPImageTransDrawHelper
{
public:
    typedef BOOL(WINAPI* ALPHABLENDFN)(HDC, int, int, int, int, HDC, int, int, int, int, BLENDFUNCTION);

    // Throws the framework's resource exception when the shared device
    // contexts cannot be made.
    CFOPImageTransDrawHelper();
    virtual ~CFOPImageTransDrawHelper();

    // Frees the shared device contexts and msimg32; the next constructor
    // sets them up again.
    static void CleanUp();

    // A bitmap resource (module null: found through AfxFindResourceHandle);
    // with bAdd its cells are appended, and an id already loaded is kept.
    BOOL Load(UINT uiResID, HINSTANCE hinstRes = nullptr, BOOL bAdd = FALSE);
    // A bitmap file as the whole strip; a bare name is looked for beside
    // the running program.
    BOOL Load(const char* lpszBmpFileName);

    // Index of the last cell, or -1.
    int AddImage(HBITMAP hbmp, BOOL bSetBitPerPixel = FALSE);
    // Index of the new cell, or -1.
    int AddIcon(HICON hIcon, BOOL bAlpha = FALSE);
    BOOL AddImageList(const CImageList& imageList);
    // Only strips loaded from a file can be changed cell by cell.
    BOOL UpdateImage(const int& nIndex, HBITMAP hbmp);
    BOOL DeleteImage(const int& nIndex);
    // A new icon the caller destroys, or null.
    HICON ExtractIcon(const int& nIndex);

    void Empty();
    BOOL IsValidate() const { return m_hbmImage != nullptr; }
    int GetImageCount() const { return m_nCount; }
    HBITMAP GetBitmap() const { return m_hbmImage; }

    void SetImageSize(const CSize& size);
    // The size of the open pass (bDraw non-zero) or the cell size.
    CSize GetImageSize(int bDraw = FALSE) const { return bDraw ? m_sizeDraw : m_sizeImage; }

    // Returns the previous colour; -1 is none.
    COLORREF SetTransparentColor(const COLORREF& clrTransparent);

    // Reloads and recolours the strip for the current system colours.
    void UpdateSysColor();
    // from -1: the system colour table; otherwise pixels of from become to.
    BOOL DoMapColor(int nSwap, COLORREF clrFrom, COLORREF clrTo);
    // percent 0 or less: 130.
    BOOL DoGray(int nPercent = 0);

    // percent -1: half-way toward the button highlight.
    BOOL DrawGrayRect(CDC* pDC, CRect rect, int nPercent, COLORREF clrTransparent = (COLORREF)-1);
    // percent -1: a third of the way toward the button highlight; with a
    // target each channel moves percent of the way to it.
    BOOL DrawLightRect(CDC* pDC, CRect rect, int nPercent, COLORREF clrTransparent = (COLORREF)-1,
                       int nTolerance = 0, COLORREF clrTarget = (COLORREF)-1);

    BOOL PrepareDraw(tagImageDraw& ds, const CSize& sizeImageDest = CSize(0, 0), BOOL bLight = FALSE);
    // tint -1 or white keeps the colours of transparent and stretched draws.
    BOOL DoDraw(CDC* pDC, int x, int y, int nImage, COLORREF clrTint = (COLORREF)-1, BOOL bDither = FALSE,
                BOOL bDisabled = FALSE, BOOL bIndeterminate = FALSE, BOOL bShadow = FALSE, BOOL bLight = FALSE);
    void EndDraw(tagImageDraw& ds);

    static void EnableRTL(BOOL bIsRTL = TRUE) { m_bIsRTL = bIsRTL; }
    static BOOL IsRTL() { return m_bIsRTL; }

protected:
    // The mask of one cell in the mask DC: transparent pixels set.
    void GenMaskBmp(const int& nIndex, BOOL bHilite, BOOL bWiden);
    // nWidthDest and nHeightDest -1: nWidth and nHeight.
    static void DrawTransparent(HDC hdcDest, int nXDest, int nYDest, int nWidth, int nHeight, CDC* pSourceDC,
                                int nXSrc, int nYSrc, COLORREF clrTransparent, COLORREF clrTint,
                                int nWidthDest = -1, int nHeightDest = -1);
    static BOOL MapBmpColor(HBITMAP& hbmp, int nSwap, COLORREF clrFrom, COLORREF clrTo);
    // Premultiplies a 32-bit bitmap by its alpha; FALSE for other depths.
    static BOOL PrepareAlpha(HBITMAP hbmp);
    static BOOL MirrorImages(HBITMAP& hbmp, int nCellWidth);
    void RefreshLight();
    void ReCalcImages();

    // Appends cells to the strip, mirrored when bMirror.
    int AppendBitmap(HBITMAP hbmp, BOOL bMirror);
    BOOL AlphaEnabled() const { return m_nImageBitCount == 32 && m_pfAlphaBlend; }
    BOOL LoadFromFile(const char* lpszBmpFileName, BOOL bMirror);
    // hbmp becomes the whole strip; the resource records are emptied.
    void ReplaceStrip(HBITMAP hbmp, int nDepth);
    void DropLight();
    void ReleasePass(tagImageDraw& ds);
    void FreeMemDC();

    static HDC m_hDCImage;
    static HDC m_hDCMask;
    static HINSTANCE m_hDllMSI;
    static ALPHABLENDFN m_pfAlphaBlend;
    static BOOL m_bIsRTL;
    static BOOL m_bInitialized;

    CList<UINT, UINT> m_lstResIds;
    CList<HINSTANCE, HINSTANCE> m_lstInstances;
    CMap<UINT, UINT, int, int> m_mapFirstImage;
    CSize m_sizeImage;
    CSize m_sizeDraw;
    HBITMAP m_hbmImage;
    HBITMAP m_hbmLight;
    BOOL m_bFromFile;
    CDC m_dcMem;
    CBitmap m_bmpMem;
    CBitmap* m_pOldBmpMem;
    COLORREF m_clrTransparent;
    int m_nGrayPercent;
    CString m_strFileName;
    int m_nCount;
    COLORREF m_clrMaskText;
    BOOL m_bUseLight;
    int m_nImageBitCount;
    BOOL m_bGray;
    BOOL m_bStretch;

private:
    CFOPImageTransDrawHelper(const CFOPImageTransDrawHelper&) = delete;
    CFOPImageTransDrawHelper& operator=(const CFOPImageTransDrawHelper&) = delete;
};
