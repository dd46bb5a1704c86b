// BMP files, metafile rendering, the archive form and single-object files
// of CFOBitmap. Outside files are checked against their own length before
// anything is allocated from the numbers they hold.
#include "render/CFOBitmap.h"

#include "geometry/FOPDocFile.h"

#include "framework/CArchive.h"
#include "framework/CDC.h"
#include "framework/CException.h"
#include "framework/CFile.h"
#include "framework/CGdiObject.h"
#include "framework/CWinApp.h"
#include "render/CFOBitmapBlocks.h"
#include "render/CFOPVisualProxy.h"
#include "render/FOPMetafile.h"

#include <cstring>

using fobmp::AllocBlock;
using fobmp::BlockSize;
using fobmp::FreeBlock;
using fobmp::ScreenDC;
using fobmp::TableEntries;
using fobmp::kMaxImageBytes;

namespace {

const WORD kSignature = 0x4D42;   // "BM"
// Room behind the stored header bytes for a full colour table.
const DWORD kTableRoom = 1010;
// Archived headers above this are taken for damage (ours hold at most 1090).
const DWORD kMaxArchivedHeader = 0x10000;

// Header and table bytes written behind the file header: the 40-byte
// header, the colour table, and the three masks of bit-field images.
DWORD StoredHeaderBytes(const BITMAPINFOHEADER* h)
{
    DWORD n = 40 + 4 * TableEntries(h->biBitCount);
    if (h->biCompression == BI_BITFIELDS)
        n += 12;
    return n;
}

// Checks an information header read into a block of `avail` bytes (the
// bytes between the file header and the pixel rows) and brings a longer
// header to the 40-byte form the bitmap keeps, its colour table (or masks)
// right behind it. Answers the padded row bytes times the height, or 0 when
// the header describes nothing this bitmap can hold.
double CheckInfoHeader(BITMAPINFOHEADER* h, DWORD avail)
{
    if (avail < 40 || h->biSize < 40 || h->biSize > avail)
        return 0;
    if (h->biWidth <= 0 || h->biHeight <= 0)
        return 0;   // top-down and empty images are refused
    if (!FOImageSizeAllowed(h->biWidth, h->biHeight))
        return 0;
    const int bits = h->biBitCount;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
        return 0;
    const bool fields = h->biCompression == BI_BITFIELDS;
    if (h->biCompression != BI_RGB && !(fields && (bits == 16 || bits == 32)))
        return 0;
    DWORD tableBytes = 0;
    if (bits <= 8)
    {
        const DWORD full = DWORD(1) << bits;
        if (h->biClrUsed > full)
            return 0;
        tableBytes = 4 * (h->biClrUsed ? h->biClrUsed : full);
    }
    // Masks of a longer header stand inside it at offset 40.
    const DWORD masksOutside = (fields && h->biSize == 40) ? 12 : 0;
    if (h->biSize + masksOutside + tableBytes > avail)
        return 0;
    if (h->biSize > 40)
    {
        BYTE* base = reinterpret_cast<BYTE*>(h);
        if (fields)
            std::memset(base + 52, 0, h->biSize - 40 > 12 ? h->biSize - 52 : 0);
        else
            std::memmove(base + 40, base + h->biSize, tableBytes);
        h->biSize = 40;
    }
    const double rows = double(CFOBitmap::GetLineBytes(bits, h->biWidth)) * h->biHeight;
    if (rows > kMaxImageBytes)
        return 0;
    return rows;
}

// Reads exactly n bytes or raises the archive's end-of-file error.
void ReadExact(CArchive& ar, void* p, UINT n)
{
    if (ar.Read(p, n) != n)
        AfxThrowArchiveException(CArchiveException::endOfFile);
}

} // namespace

BOOL CFOBitmap::LoadImageData(CFile* pFile)
{
    const DWORD start = pFile->GetPosition();
    const DWORD length = pFile->GetLength();
    const DWORD remaining = length > start ? length - start : 0;

    BITMAPFILEHEADER fh;
    if (pFile->Read(&fh, sizeof(fh)) != sizeof(fh) || fh.bfType != kSignature)
        return FALSE;
    if (fh.bfOffBits < sizeof(fh) + 40 || fh.bfOffBits > remaining)
        return FALSE;

    const DWORD headBytes = fh.bfOffBits - sizeof(fh);
    m_lpBMIH = static_cast<BITMAPINFOHEADER*>(AllocBlock(SIZE_T(fh.bfOffBits) + kTableRoom));
    if (!m_lpBMIH)
        return FALSE;
    double rows = 0;
    if (pFile->Read(m_lpBMIH, headBytes) == headBytes)
        rows = CheckInfoHeader(m_lpBMIH, headBytes);
    // The rows must all be in the file.
    if (rows <= 0 || rows > double(remaining - fh.bfOffBits))
    {
        FreeBlock(m_lpBMIH);
        return FALSE;
    }

    m_bPadded = TRUE;
    m_nWidth = m_lpBMIH->biWidth;
    m_nByteWidth = CorrectValue(m_nWidth);
    m_nHeight = m_lpBMIH->biHeight;
    m_nBitCount = m_lpBMIH->biBitCount;
    m_lXPelsPerMeter = m_lYPelsPerMeter = 0;
    m_nColors = TableEntries(m_nBitCount);
    m_lpRGB = reinterpret_cast<RGBQUAD*>(reinterpret_cast<BYTE*>(m_lpBMIH) + 40);

    const DWORD pixelBytes = DWORD(rows);
    m_lpBits = static_cast<BYTE*>(AllocBlock(pixelBytes));
    if (!m_lpBits || pFile->Read(m_lpBits, pixelBytes) != pixelBytes)
    {
        FreeBlock(m_lpBits);
        FreeBlock(m_lpBMIH);
        m_lpRGB = nullptr;
        return FALSE;
    }
    m_dwImageSize = pixelBytes;
    return TRUE;
}

BOOL CFOBitmap::EndLoad()
{
    CreatePalette();
    m_nByteWidth = CorrectValue(m_nWidth);
    HasBeenLoad();
    if (m_nScreenBitCount && m_nScreenBitCount != m_nBitCount)
        m_bHalftone = TRUE;
    if (!m_lpBMIH)
    {
        m_lpBMIH = static_cast<BITMAPINFOHEADER*>(AllocBlock(40 + 4 * m_nColors));
        if (!m_lpBMIH)
            return FALSE;
        m_lpBMIH->biSize = 40;
        m_lpBMIH->biWidth = m_nWidth;
        m_lpBMIH->biHeight = m_nHeight;
        m_lpBMIH->biPlanes = static_cast<WORD>(m_nScreenPlanes);
        m_lpBMIH->biBitCount = static_cast<WORD>(m_nBitCount);
        m_lpBMIH->biCompression = BI_RGB;
        const DWORD bitsWide = DWORD(m_nBitCount) * DWORD(m_nWidth);
        m_lpBMIH->biSizeImage = (bitsWide % 32) ? (bitsWide / 32 * 4 + 4) * m_nHeight : (bitsWide / 8) * m_nHeight;
        m_lpRGB = reinterpret_cast<RGBQUAD*>(reinterpret_cast<BYTE*>(m_lpBMIH) + 40);
    }
    return TRUE;
}

BOOL CFOBitmap::OKEnd()
{
    m_bPadded = TRUE;
    return EndLoad();
}

BOOL CFOBitmap::Read(CString strFile)
{
    CString ext = strFile.Right(4);
    ext.MakeLower();
    if (ext == ".emf" || ext == ".wmf")
        return ReadMetaFile(strFile);

    if (m_pCurFile)
    {
        CFileException fe;
        if (!m_pCurFile->Open(strFile, CFile::modeRead, &fe))
            AfxThrowFileException(fe.m_cause, fe.m_lOsError, strFile);
    }
    else
    {
        CFile* file = new CFile(strFile, CFile::modeRead);   // raises when it cannot open
        m_listObjects.AddTail(file);
        m_pCurFile = file;
    }

    CFOBitmap* backup = nullptr;
    if (m_lpBits && m_nWidth > 0 && m_nHeight > 0 && m_lpBMIH)
    {
        backup = new CFOBitmap;
        backup->BuildImage(this);
    }
    FreeBlock(m_lpBMIH);
    FreeBlock(m_lpBits);
    m_lpRGB = nullptr;
    delete m_pPalette;
    m_pPalette = nullptr;
    m_nWidth = m_nHeight = 0;
    m_lXPelsPerMeter = m_lYPelsPerMeter = 0;
    m_nByteWidth = 0;
    m_nBitCount = 0;
    m_nColors = 0;
    m_bPadded = FALSE;

    BOOL ok = FALSE;
    try
    {
        ok = LoadImageData(m_pCurFile) && EndLoad();
    }
    catch (CException* e)
    {
        // A read error in the middle of the file counts as a failed read.
        e->Delete();
        ok = FALSE;
    }
    m_pCurFile->Abort();
    if (ok)
    {
        delete backup;
        return TRUE;
    }
    FreeBlock(m_lpBMIH);
    FreeBlock(m_lpBits);
    m_lpRGB = nullptr;
    delete m_pPalette;
    m_pPalette = nullptr;
    m_nWidth = m_nHeight = 0;
    if (backup)
    {
        BuildImage(backup);
        delete backup;
    }
    return FALSE;
}

BOOL CFOBitmap::Save(CString strFile)
{
    if (!m_lpBMIH || !m_lpBits)
        return FALSE;
    HasBeenLoad();
    const int bits = m_lpBMIH->biBitCount;
    const DWORD rowBytes = DWORD(GetLineBytes(bits, m_nWidth));
    const DWORD pixelBytes = rowBytes * DWORD(m_nHeight);
    if (BlockSize(m_lpBits) < pixelBytes)
        return FALSE;

    if (m_pCurFile)
    {
        if (!m_pCurFile->Open(strFile, CFile::modeCreate | CFile::modeWrite))
            return FALSE;
    }
    else
    {
        CFile* file = new CFile(strFile, CFile::modeCreate | CFile::modeWrite);
        m_listObjects.AddTail(file);
        m_pCurFile = file;
    }

    const DWORD headBytes = StoredHeaderBytes(m_lpBMIH);
    BITMAPFILEHEADER fh = {};
    fh.bfType = kSignature;
    fh.bfOffBits = headBytes + sizeof(fh);
    // The true length, also for 1- and 4-bit rows.
    fh.bfSize = fh.bfOffBits + pixelBytes;
    try
    {
        m_pCurFile->Write(&fh, sizeof(fh));
        m_pCurFile->Write(m_lpBMIH, headBytes);
        m_pCurFile->Write(m_lpBits, pixelBytes);
        m_pCurFile->Close();
    }
    catch (CException*)
    {
        m_pCurFile->Abort();
        throw;
    }
    return TRUE;
}

void CFOBitmap::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        BITMAPFILEHEADER fh = {};
        if (!m_lpBMIH || !m_lpBits)
        {
            // An empty bitmap stores a file header without signature, which
            // loading skips, so that the archive stays readable.
            ar.Write(&fh, sizeof(fh));
            return;
        }
        HasBeenLoad();
        const int bits = m_lpBMIH->biBitCount;
        const DWORD entries = TableEntries(bits);
        const DWORD headBytes = StoredHeaderBytes(m_lpBMIH);
        const DWORD rowBytes = DWORD(GetLineBytes(bits, m_nWidth));
        fh.bfType = kSignature;
        // Stored files carry this count, which leaves out the rows of 1- and
        // 4-bit images; readers use only the signature and the offset.
        fh.bfSize = 40 + DWORD(CorrectValue((bits / 8) * m_nWidth)) * m_nHeight + 4 * entries + sizeof(fh);
        fh.bfOffBits = headBytes + sizeof(fh);
        ar.Write(&fh, sizeof(fh));
        ar.Write(m_lpBMIH, headBytes);
        ar.Write(m_lpBits, rowBytes * m_nHeight);
        return;
    }

    BITMAPFILEHEADER fh;
    ReadExact(ar, &fh, sizeof(fh));
    if (fh.bfType != kSignature)
        return;
    if (fh.bfOffBits < sizeof(fh) + 40 || fh.bfOffBits - sizeof(fh) > kMaxArchivedHeader)
        AfxThrowArchiveException(CArchiveException::generic);
    const DWORD headBytes = fh.bfOffBits - sizeof(fh);
    BITMAPINFOHEADER* head = static_cast<BITMAPINFOHEADER*>(AllocBlock(SIZE_T(fh.bfOffBits) + kTableRoom));
    if (!head)
        AfxThrowMemoryException();
    BYTE* pixels = nullptr;
    try
    {
        ReadExact(ar, head, headBytes);
        const double rows = CheckInfoHeader(head, headBytes);
        if (rows <= 0)
            AfxThrowArchiveException(CArchiveException::generic);
        pixels = static_cast<BYTE*>(AllocBlock(SIZE_T(rows)));
        if (!pixels)
            AfxThrowMemoryException();
        ReadExact(ar, pixels, UINT(rows));
        m_dwImageSize = DWORD(rows);
    }
    catch (CException*)
    {
        FreeBlock(pixels);
        FreeBlock(head);
        throw;
    }

    // Everything is read: only now does the old image go.
    FreeBlock(m_lpBits);
    FreeBlock(m_lpBMIH);
    m_lpBits = pixels;
    m_lpBMIH = head;
    m_bPadded = TRUE;
    m_nWidth = head->biWidth;
    m_nByteWidth = CorrectValue(m_nWidth);
    m_nHeight = head->biHeight;
    m_lXPelsPerMeter = head->biXPelsPerMeter;
    m_lYPelsPerMeter = head->biYPelsPerMeter;
    m_nBitCount = head->biBitCount;
    m_nColors = TableEntries(m_nBitCount);
    m_lpRGB = reinterpret_cast<RGBQUAD*>(reinterpret_cast<BYTE*>(m_lpBMIH) + 40);
    // The old palette belonged to the old colours.
    delete m_pPalette;
    m_pPalette = nullptr;
    CreatePalette();
}

CFile* CFOBitmap::GetFile(LPCSTR lpszPath, UINT nFlags, CFileException* pError)
{
    return FOPDocFile::Open(lpszPath, nFlags, pError);
}

void CFOBitmap::ReleaseFile(CFile* pFile, BOOL bAbort)
{
    if (!pFile)
        return;
    if (bAbort)
        pFile->Abort();
    else
    {
        try
        {
            pFile->Close();
        }
        catch (CException* e)
        {
            e->Delete();
            pFile->Abort();
        }
    }
    delete pFile;
}

BOOL CFOBitmap::OpenDocument(LPCSTR lpszPathName)
{
    return FOPDocFile::Run(*this, lpszPathName, TRUE, FALSE);
}

BOOL CFOBitmap::SaveDocument(LPCSTR lpszPathName)
{
    return FOPDocFile::Run(*this, lpszPathName, FALSE, FALSE);
}

BOOL CFOBitmap::ReadMetaFile(CString strFile)
{
    HENHMETAFILE hEnh = ::GetEnhMetaFileA(strFile);
    if (!hEnh)
    {
        FOP_PMFILEHEADER placeable;
        HMETAFILE wmf = FOPMetafile::GetMetafile(strFile, placeable);
        if (!wmf)
            return FALSE;
        hEnh = FOPMetafile::ConvertWMFtoEMF(wmf, placeable);
        ::DeleteMetaFile(wmf);
        if (!hEnh)
            return FALSE;
    }
    ENHMETAHEADER eh = {};
    ::GetEnhMetaFileHeader(hEnh, sizeof(eh), &eh);

    ScreenDC screen;
    const int hs = ::GetDeviceCaps(screen, HORZSIZE), vs = ::GetDeviceCaps(screen, VERTSIZE);
    BOOL ok = FALSE;
    if (hs > 0 && vs > 0)
    {
        POINT size;
        size.x = (LONG(eh.rclFrame.right - eh.rclFrame.left) * ::GetDeviceCaps(screen, HORZRES) + 50 * hs) / (100 * hs);
        size.y = (LONG(eh.rclFrame.bottom - eh.rclFrame.top) * ::GetDeviceCaps(screen, VERTRES) + 50 * vs) / (100 * vs);
        ::DPtoLP(screen, &size, 1);
        const int w = size.x < 0 ? -size.x : size.x, h = size.y < 0 ? -size.y : size.y;

        HDC mem = ::CreateCompatibleDC(screen);
        HBITMAP hbmp = (mem && w > 0 && h > 0) ? ::CreateCompatibleBitmap(screen, w, h) : nullptr;
        if (hbmp)
        {
            HGDIOBJ old = ::SelectObject(mem, hbmp);
            RECT r = {0, 0, w, h};
            CBrush white(RGB(255, 255, 255));
            VxDraw()->GDIFillRect(CDC::FromHandle(mem), &r, &white);
            ::PlayEnhMetaFile(mem, hEnh, &r);
            ::SelectObject(mem, old);
            CBitmap bmp;
            bmp.Attach(hbmp);
            ok = MakeNewBitmap(CDC::FromHandle(screen), &bmp);
        }
        if (mem)
            ::DeleteDC(mem);
    }
    ::DeleteEnhMetaFile(hEnh);
    return ok;
}

BOOL CFOBitmap::LoadMetaFile(const CString& strPath)
{
    FOPMetafile metafile;
    if (!metafile.LoadMetafile(strPath))
        return FALSE;
    ScreenDC screen;
    DoLoadMetaFile(CDC::FromHandle(screen), &metafile, metafile.GetWidth(), metafile.GetHeight(),
                   RGB(255, 255, 255));
    return TRUE;
}

void CFOBitmap::DoLoadMetaFile(CDC* pDC, FOPMetafile* pMetafile, int cx, int cy, COLORREF background)
{
    if (!pDC || !pMetafile || cx <= 0 || cy <= 0)
        return;
    CDC mem;
    if (!mem.CreateCompatibleDC(pDC))
        return;
    CBitmap bmp;
    if (!bmp.CreateCompatibleBitmap(pDC, cx, cy))
        return;
    CBitmap* old = mem.SelectObject(&bmp);
    CRect r(0, 0, cx, cy);
    CBrush brush(background);
    VxDraw()->GDIFillRect(&mem, &r, &brush);
    pMetafile->Draw(&mem, r);
    mem.SelectObject(old);
    ScreenDC screen;
    MakeNewBitmap(CDC::FromHandle(screen), &bmp);
}
