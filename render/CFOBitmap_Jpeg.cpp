// JPEG files from bitmaps: the bitmap goes through its archive form (a BMP
// image in memory) into the compressor.
#include "render/CFOBitmap.h"

#include "framework/CArchive.h"
#include "framework/CMemFile.h"
#include "render/CFOPJpeg.h"

namespace
{
BOOL CompressBitmap(CFOBitmap& bmp, CFOPJpegSaveFile& target)
{
    // Only 8- and 24-bit BMPs are compressed; refuse others before the
    // target is created, so that an existing file stays as it was.
    const int bits = bmp.GetInfoHeader() ? bmp.GetInfoHeader()->biBitCount : 0;
    if (bits != 8 && bits != 24)
        return FALSE;
    try
    {
        CMemFile mem(1024);
        {
            CArchive ar(&mem, CArchive::store, 4096);
            bmp.Serialize(ar);
            ar.Close();
        }
        mem.SeekToBegin();
        CFOPJpegToBMPFile source(&mem);
        const DWORD lastError = ::GetLastError();
        const BOOL ok = CFOBitmap::DoJPEGCompress(&source, &target);
        if (ok)
            ::SetLastError(lastError);
        return ok;
    }
    catch (CException* e)
    {
        e->Delete();
        return FALSE;
    }
}
}

BOOL CFOBitmap::SaveToJpeg(LPCSTR lpszPath)
{
    if (!m_lpBMIH || !lpszPath || !*lpszPath)
        return FALSE;
    CFOPJpegSaveFile target{CString(lpszPath)};
    return CompressBitmap(*this, target);
}

BOOL CFOBitmap::SaveToJpeg(CFile* pFile)
{
    if (!m_lpBMIH || !pFile)
        return FALSE;
    CFOPJpegSaveFile target(pFile);
    return CompressBitmap(*this, target);
}

BOOL CFOBitmap::DoJPEGCompress(LPCSTR lpszSource, LPCSTR lpszTarget)
{
    CFOBitmap bmp;
    try
    {
        if (!bmp.Read(lpszSource))
            return FALSE;
    }
    catch (CException* e)
    {
        e->Delete();
        return FALSE;
    }
    return bmp.m_lpBMIH && bmp.SaveToJpeg(lpszTarget);
}

BOOL CFOBitmap::DoJPEGCompress(CFOPJpegToBMPFile* pSource, CFOPJpegSaveFile* pTarget)
{
    CFOPJPEGCompressor compressor;
    compressor.SetQuality(80);
    try
    {
        return compressor.DoCompress(pSource, pTarget) == 0;
    }
    catch (CException* e)
    {
        e->Delete();
        return FALSE;
    }
}
