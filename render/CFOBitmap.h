#pragma once
// The library's device-independent bitmap: an information header with its
// colour table and a separate block of pixel rows, bottom row first, each
// row padded to 4 bytes. Both blocks are locked movable global memory.
// Pixel operations check no ranges: callers stay inside the image.

#include "framework/CObject.h"
#include "framework/CObList.h"
#include "framework/CRect.h"
#include "framework/CString.h"
#include "geometry/CFOArray.h"

#include <climits>

class CDC;
class CBitmap;
class CPalette;
class CFile;
class CFileException;
class CWnd;
class FOPMetafile;
class CFOPJpegToBMPFile;
class CFOPJpegSaveFile;

class MVX_API CFOBitmap : public CObject
{
    DECLARE_SERIAL(CFOBitmap)
public:
    CFOBitmap();
    virtual ~CFOBitmap();

    virtual void Serialize(CArchive& ar);
    virtual void AssertValid() const;
    virtual void Dump(CDumpContext& dc) const;
    // A file of its own holding one archived bitmap; FALSE on any failure.
    virtual BOOL SaveDocument(LPCSTR lpszPathName);
    virtual BOOL OpenDocument(LPCSTR lpszPathName);
    virtual void ReleaseFile(CFile* pFile, BOOL bAbort);
    // BMP files, or .emf/.wmf rendered on white. A failed read keeps the
    // previous picture; a path that cannot be opened raises CFileException.
    virtual BOOL Read(CString strFile);
    virtual BOOL ReadMetaFile(CString strFile);
    virtual BOOL Save(CString strFile);
    // StretchDIBits of the source rectangle; 0 without a header.
    virtual int Stretch(CDC* pDC, int x, int y, int cx, int cy, int sx, int sy, int scx, int scy,
                        DWORD dwRop);
    // Draws through the renderer's DoDrawBitmap; the raster operation is not passed.
    virtual int ExtStretch(CDC* pDC, int x, int y, int cx, int cy, int sx, int sy, int scx, int scy,
                           DWORD dwRop);

protected:
    virtual BOOL LoadImageData(CFile* pFile);
    virtual BOOL EndLoad();
    virtual BOOL CreatePalette();

public:
    // Creation, ownership and copying.
    void DeleteObject();
    void Reset();
    BOOL IsValidate() const { return m_lpBMIH != nullptr; }
    BOOL InitNew(int width, int height, int bits, int normalise);
    BOOL Backup(CFOBitmap* pSrc);
    BOOL BuildImage(CFOBitmap* pSrc);
    BOOL MakeNewBitmap(CDC* pDC, CBitmap* pBitmap);
    BOOL CreateFromBitmap(CBitmap* pBitmap);
    BOOL LoadBitmap(LPCSTR lpszPath);
    BOOL LoadBitmap(UINT nID);
    // New device-dependent bitmaps; the caller owns them.
    CBitmap* CreateDDB(CDC* pDC);
    CBitmap* GetBitmap();
    CBitmap* ConvertToBitmap(LPCSTR lpszPath);
    static BOOL PreAlpha(HBITMAP hBitmap, int checkFirst);
    BOOL CopyWndToClipboard(CWnd* pWnd);

    // Queries.
    int GetWidth() const { return m_nWidth; }
    int GetHeight() const { return m_nHeight; }
    int GetBitCount() const;
    RGBQUAD* GetColorTable() { return m_lpRGB; }
    const RGBQUAD* GetColorTable() const { return m_lpRGB; }
    int GetNumClrEntries() const;
    DWORD GetSizeBytes() const;
    int GetWidthExt() const;
    int GetHeightExt() const;
    // One pointer per row, top row first.
    void GetLineArray(CFOArray<BYTE*>& lines);
    void GetLineArray(CFOArray<const BYTE*>& lines) const;
    BYTE* GetPixels() { return m_lpBits; }
    const BYTE* GetPixels() const { return m_lpBits; }
    const BITMAPINFOHEADER* GetInfoHeader() const { return m_lpBMIH; }
    BOOL IsPadded() const { return m_bPadded; }

    // Row rule.
    // Padded bytes of a row; widths whose rows would not fit an int give
    // INT_MAX, so that size checks of outside headers refuse them.
    static int GetLineBytes(int bits, int width)
    {
        const long long n = ((long long)width * bits + 31) / 32 * 4;
        return n > INT_MAX ? INT_MAX : int(n);
    }
    static int CalcExtLine(int bits, int width) { return GetLineBytes(bits, width) - PackedLineBytes(bits, width); }
    static int CorrectValue(int n) { return ((8 * n + 31) & ~31) / 8; }
    static int PackedLineBytes(int bits, int width) { return (width * bits + 7) / 8; }

    // Pixels; y counts rows from the bottom.
    BYTE GetPixelIndex(int x, int y) const;
    void SetPixelIndex(int x, int y, BYTE index);
    COLORREF GetPixelColor(int x, int y) const;
    void SetPixelColor(int x, int y, COLORREF color);
    BYTE GetNearestIndex(RGBQUAD c) const;

    // Padding of rows that a filler left packed.
    void DoPadBits();
    void HasBeenLoad() { DoPadBits(); }
    void ReloadPadBits();

    // Drawing.
    BOOL DrawSimple(CDC* pDC, const CRect& rcDest, const CRect& rcSrc);
    // flags: 1 tiles vertically, 2 horizontally.
    BOOL DrawTile(CDC* pDC, const CRect& rcDest, const CRect& rcSrc, UINT flags);

    // Regions and colours; the caller owns what comes back.
    HRGN CreateRgnFromBitmap(CDC* pDC, COLORREF transparent);
    static HBITMAP ReplaceColor(HBITMAP hBitmap, COLORREF from, COLORREF to, HDC hdc);

    // Files and metafiles.
    BOOL LoadMetaFile(const CString& strPath);
    void DoLoadMetaFile(CDC* pDC, FOPMetafile* pMetafile, int cx, int cy, COLORREF background);
    BOOL OKEnd();
    CFile* GetFile(LPCSTR lpszPath, UINT nFlags, CFileException* pError);

    // JPEG files (quality 80) from 8- and 24-bit images; FALSE on any failure
    // and when the codec warned.
    BOOL SaveToJpeg(LPCSTR lpszPath);
    BOOL SaveToJpeg(CFile* pFile);
    static BOOL DoJPEGCompress(LPCSTR lpszSource, LPCSTR lpszTarget);
    static BOOL DoJPEGCompress(CFOPJpegToBMPFile* pSource, CFOPJpegSaveFile* pTarget);

    // Colour adjustments and geometry, in place.
    int Adjust(short brightness, short contrast, short red, short green, short blue, double gamma,
               int invert);
    int ContrastImage(short direction);
    int Invert();
    int MakeMono(BYTE threshold);
    int ReplaceColorNew(const COLORREF& newColor, const COLORREF& oldColor);
    int ConvertTo24Bits();
    int Mirror(DWORD flags);
    int FlipH();
    int FlipV();
    int Rotate90(const int& clockwise);
    int Rotate270();
    // Tenths of a degree.
    int Rotate(long angle, const COLORREF& background);
    // left/top: first column and row from the top-left; right/bottom: width and height.
    int Crop(const CRect& area);

protected:
    void InitImage();
    RGBQUAD* GetDataBits() { return m_lpRGB; }
    // Swaps in a new pixel block of the given geometry and frees the old one.
    void TakePixels(BYTE* lpBits, int width, int height);
    // Calls f(red, green, blue) on every colour-table entry (4 and 8 bits,
    // then rebuilds the palette) or every pixel (24 and 32 bits).
    template <class F> void ForEachColour(F f);

public:
    BYTE* m_lpBits;                  // pixel rows
    BITMAPINFOHEADER* m_lpBMIH;      // header and colour table
    CPalette* m_pPalette;
    RGBQUAD* m_lpRGB;                // m_lpBMIH + 40 when the header exists
    LONG m_lXPelsPerMeter;
    LONG m_lYPelsPerMeter;
    BOOL m_bAlpha;                   // premultiplied alpha (PNG decoder)
    CBitmap* m_pAlphaBitmap;         // its 32-bit section
    BOOL m_bHalftone;
    int m_nBitCount;
    CPtrList m_listObjects;          // file objects of Read and Save
    int m_nWidth;
    int m_nHeight;
    int m_nScreenBitCount;
    BOOL m_bPadded;
    int m_nByteWidth;
    CFile* m_pCurFile;
    WORD m_nColors;
    WORD m_nScreenColors;
    int m_nScreenPlanes;
    DWORD m_dwImageSize;

private:
    CFOBitmap(const CFOBitmap&) = delete;
    CFOBitmap& operator=(const CFOBitmap&) = delete;
};
