#pragma once
// A packed device-independent bitmap (header, colour table and pixels in
// one block) with its BITMAP description, whose bits pointer is the block.
// Converts to and from device bitmaps, draws plain, stretched, tiled and in
// printer bands, rotates, blits with a key colour and makes regions.

#include "framework/Framework.h"
#include "framework/CRect.h"
#include "framework/CString.h"

class CArchive;
class CDC;
class FOPMetafile;

class MVX_API CFOPNewBitmap
{
public:
    CFOPNewBitmap();
    // Copies a packed DIB; a block too short for its own header leaves the
    // holder empty.
    CFOPNewBitmap(const BYTE* lpDib, DWORD dwSize);
    CFOPNewBitmap(const CFOPNewBitmap& src);
    virtual ~CFOPNewBitmap();
    // A damaged record raises CArchiveException and leaves the holder as it was.
    virtual void Serialize(CArchive& ar);

    CFOPNewBitmap& operator=(const CFOPNewBitmap& src);

    BOOL LoadBitmap(LPCSTR lpszPath);
    BOOL LoadBitmap(UINT nID);
    BOOL CreateFromBitmap(HBITMAP hBitmap);
    BOOL Load(const CString& strPath);
    BOOL LoadMetaFile(const CString& strPath);
    BOOL DoLoadMetaFile(CDC* pDC, FOPMetafile* pMetafile, long cx, long cy, COLORREF background);
    // A new device bitmap of the block; the caller owns it.
    HBITMAP CreateDDB(CDC* pDC);
    DWORD GetPixelsOffset() const;
    DWORD GetSize() const;
    BOOL IsMonocrome() const;
    void GetBitmap(BITMAP* pBitmap) const;
    BOOL Clear();
    void SetMonoColors(COLORREF foreground, COLORREF background);
    BOOL ConvertTo(long bits);
    BOOL ConvertToFormat(long bits, long planes);
    // File errors raise CFileException.
    BOOL SaveAsDIB(LPCSTR lpszPath);
    // width/height -1: the bitmap's own.
    BOOL DrawBitmap(CDC* pDC, long x, long y, long srcX, long srcY, long width, long height, DWORD unused = 0);
    BOOL StretchBitmap(CDC* pDC, const RECT& rect, DWORD dwRop);
    BOOL DrawImage(CDC* pDC, CRect rect, long rop);
    BOOL DrawTileBitmap(CDC* pDC, float scale, const RECT& rect, DWORD dwRop);
    BOOL Print(CDC* pDC, CRect rect, int rop);
    // A new rotated packed DIB (angle in degrees) in fixed global memory that
    // the caller frees with GlobalFree; null when refused.
    BYTE* RotateBitmapX(long angle, DWORD background, BYTE** ppOut, DWORD* pOutSize);
    BOOL RotateBitmapX1(long angle, DWORD background, BYTE** ppOut, DWORD* pOutSize);

    static BOOL TransparentBlt(HDC hdc, int x, int y, int width, int height, HBITMAP hBitmap, int srcX, int srcY,
                               COLORREF transparent, HPALETTE hPalette);
    // Regions (caller owns) of the pixels inside (1) or outside (2) the range
    // colour .. colour + tolerance, per channel.
    static HRGN RegionHelper1(HDC hdc, HBITMAP hBitmap, COLORREF colour, COLORREF tolerance);
    static HRGN RegionHelper2(HDC hdc, HBITMAP hBitmap, COLORREF colour, COLORREF tolerance);

    const BYTE* GetBits() const { return static_cast<const BYTE*>(m_bm.bmBits); }

protected:
    // Makes a packed DIB of a device bitmap; records the size and, for 24
    // bits, the row bytes. Null on failure.
    BYTE* ConvertBitmapToDib(HBITMAP hBitmap, long bits, HPALETTE hPalette);
    static HBITMAP ConvertDibToBitmap(const BYTE* lpDib, HDC hdc, HPALETTE hPalette);
    static DWORD DibNumColors(const BYTE* lpDib);
    static DWORD PaletteSize(const BYTE* lpDib);
    // The size a conversion to `bits` needs (no target), or fills the target.
    static DWORD Convert(const BYTE* lpSrc, BYTE* lpTarget, long bits);
    static HRGN RegionHelper(HDC hdc, HBITMAP hBitmap, COLORREF colour, COLORREF tolerance, bool inside);
    void FreeBlock();

    DWORD m_dwSize;
    BITMAP m_bm;
};
