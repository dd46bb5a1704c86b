// The JPEG codec wrappers. Codec errors end in CFOPJPEGCompressor::ProcessError,
// which frees the codec and jumps back to the frame that started it; only
// there is the exception thrown, so that no C++ exception crosses the codec.
#include "render/CFOPJpeg.h"

#include "framework/CFile.h"
#include "framework/CStdioFile.h"
#include "render/CFODrawHelper.h"
#include "render/FOImageLimits.h"

#include <cstdio>
#include <cstring>

// The codec's boolean is the platform's unsigned char.
extern "C" {
#include <jpeglib.h>
#include <jerror.h>
}
typedef boolean jbool;

namespace
{
// Message codes of the BMP reader and writer.
enum
{
    kBmpBadCmap = 1001,
    kBmpBadDepth = 1002,
    kBmpBadHeader = 1003,
    kBmpBadPlanes = 1004,
    kBmpColorSpace = 1005,
    kBmpCompressed = 1006,
    kBmpNot = 1007,
    kBmpTrace = 1008,
    kBmpTrace8 = 1009,
    kBmpOs2Trace = 1010,
    kBmpOs2Trace8 = 1011,
    kBmpTooManyColors = 1039
};

const UINT kIoBufferSize = 4096;
const long kMaxSide = 65500;

[[noreturn]] void Fail(j_common_ptr cinfo, int code)
{
    cinfo->err->msg_code = code;
    (*cinfo->err->error_exit)(cinfo);
    // error_exit never comes back with our handler installed.
    abort();
}
template <class T> [[noreturn]] void Fail(T* cinfo, int code) { Fail(reinterpret_cast<j_common_ptr>(cinfo), code); }

// Images beyond the library's largest are refused before their rows are
// allocated; the message names the limit in pixels.
template <class T> [[noreturn]] void FailTooManyPixels(T* cinfo)
{
    cinfo->err->msg_parm.i[0] = int(kFOMaxImagePixels);
    Fail(cinfo, JERR_IMAGE_TOO_BIG);
}

WORD Word(const BYTE* p) { return WORD(p[0] | (p[1] << 8)); }
DWORD DWord(const BYTE* p) { return DWORD(p[0]) | (DWORD(p[1]) << 8) | (DWORD(p[2]) << 16) | (DWORD(p[3]) << 24); }
void PutWord(BYTE* p, DWORD v) { p[0] = BYTE(v); p[1] = BYTE(v >> 8); }
void PutDWord(BYTE* p, DWORD v) { p[0] = BYTE(v); p[1] = BYTE(v >> 8); p[2] = BYTE(v >> 16); p[3] = BYTE(v >> 24); }

struct CodecsMapHolder
{
    CodecsMapHolder() { CFOPJPEGCompressor::m_RunningCodecsMap = new CMapPtrToPtr(10); }
    ~CodecsMapHolder()
    {
        delete CFOPJPEGCompressor::m_RunningCodecsMap;
        CFOPJPEGCompressor::m_RunningCodecsMap = nullptr;
    }
};
}

CMapPtrToPtr* CFOPJPEGCompressor::m_RunningCodecsMap = nullptr;
static CodecsMapHolder s_codecsMap;

//////////////////////////////////////////////////////////////////////////
// CFOPJPEGException

IMPLEMENT_DYNAMIC(CFOPJPEGException, CException)

CFOPJPEGException::CFOPJPEGException(DWORD dwCode, LPCSTR lpszMessage) : m_dwCode(dwCode), m_strMessage(lpszMessage ? lpszMessage : "")
{
}

CFOPJPEGException::~CFOPJPEGException() {}

BOOL CFOPJPEGException::GetErrorMessage(LPSTR lpszError, UINT nMaxError, PUINT pnHelpContext)
{
    if (pnHelpContext)
        *pnHelpContext = 0;
    if (!lpszError || nMaxError == 0)
        return FALSE;
    const UINT n = UINT(m_strMessage.GetLength()) < nMaxError - 1 ? UINT(m_strMessage.GetLength()) : nMaxError - 1;
    memcpy(lpszError, (LPCSTR)m_strMessage, n);
    lpszError[n] = '\0';
    return TRUE;
}

//////////////////////////////////////////////////////////////////////////
// Managers of CFOPJpegSaveFile

struct FOPJpegSource
{
    jpeg_source_mgr pub;
    CFOPJpegSaveFile* owner;
    JOCTET* buffer;
    jbool startOfFile;
};

struct FOPJpegDest
{
    jpeg_destination_mgr pub;
    CFOPJpegSaveFile* owner;
    JOCTET* buffer;
};

struct FOPJpegManagers
{
    static void InitSource(j_decompress_ptr cinfo)
    {
        reinterpret_cast<FOPJpegSource*>(cinfo->src)->startOfFile = TRUE;
    }
    static jbool FillInputBuffer(j_decompress_ptr cinfo)
    {
        FOPJpegSource* src = reinterpret_cast<FOPJpegSource*>(cinfo->src);
        size_t n = src->owner->ReadData(src->buffer, kIoBufferSize);
        if (n == 0)
        {
            if (src->startOfFile)
                Fail(cinfo, JERR_INPUT_EMPTY);
            WARNMS(cinfo, JWRN_JPEG_EOF);
            src->buffer[0] = 0xFF;
            src->buffer[1] = JPEG_EOI;
            n = 2;
        }
        src->pub.next_input_byte = src->buffer;
        src->pub.bytes_in_buffer = n;
        src->startOfFile = FALSE;
        return TRUE;
    }
    static void SkipInputData(j_decompress_ptr cinfo, long count)
    {
        jpeg_source_mgr* src = cinfo->src;
        if (count <= 0)
            return;
        while (count > long(src->bytes_in_buffer))
        {
            count -= long(src->bytes_in_buffer);
            FillInputBuffer(cinfo);
        }
        src->next_input_byte += count;
        src->bytes_in_buffer -= size_t(count);
    }
    static void TermSource(j_decompress_ptr) {}

    static void InitDestination(j_compress_ptr cinfo)
    {
        FOPJpegDest* dest = reinterpret_cast<FOPJpegDest*>(cinfo->dest);
        dest->buffer = static_cast<JOCTET*>((*cinfo->mem->alloc_small)(reinterpret_cast<j_common_ptr>(cinfo), JPOOL_IMAGE, kIoBufferSize));
        dest->pub.next_output_byte = dest->buffer;
        dest->pub.free_in_buffer = kIoBufferSize;
    }
    static jbool EmptyOutputBuffer(j_compress_ptr cinfo)
    {
        FOPJpegDest* dest = reinterpret_cast<FOPJpegDest*>(cinfo->dest);
        if (!dest->owner->WriteData(dest->buffer, kIoBufferSize))
            Fail(cinfo, JERR_FILE_WRITE);
        dest->pub.next_output_byte = dest->buffer;
        dest->pub.free_in_buffer = kIoBufferSize;
        return TRUE;
    }
    static void TermDestination(j_compress_ptr cinfo)
    {
        FOPJpegDest* dest = reinterpret_cast<FOPJpegDest*>(cinfo->dest);
        const UINT n = UINT(kIoBufferSize - dest->pub.free_in_buffer);
        if (n > 0 && !dest->owner->WriteData(dest->buffer, n))
            Fail(cinfo, JERR_FILE_WRITE);
    }
};

//////////////////////////////////////////////////////////////////////////
// CFOPJpegSaveFile

IMPLEMENT_DYNAMIC(CFOPJpegSaveFile, CObject)

CFOPJpegSaveFile::CFOPJpegSaveFile() {}
CFOPJpegSaveFile::CFOPJpegSaveFile(CString strPath) : m_strPath(strPath) {}
CFOPJpegSaveFile::CFOPJpegSaveFile(CFile* pFile) : m_pFile(pFile) {}

CFOPJpegSaveFile::~CFOPJpegSaveFile()
{
    try
    {
        AbortFile();
    }
    catch (CException* e)
    {
        e->Delete();
    }
}

void CFOPJpegSaveFile::Serialize(CArchive&) {}
void CFOPJpegSaveFile::AssertValid() const { CObject::AssertValid(); }
void CFOPJpegSaveFile::Dump(CDumpContext& dc) const { CObject::Dump(dc); }

void CFOPJpegSaveFile::OpenFile(UINT nFlags)
{
    if (m_pFile)
        return;
    if (m_strPath.IsEmpty())
        AfxThrowFileException(CFileException::badPath, -1);
    m_pFile = new CStdioFile((LPCSTR)m_strPath, (nFlags & ~UINT(CFile::typeText)) | CFile::typeBinary);
    m_bOwnsFile = TRUE;
}

void CFOPJpegSaveFile::ReleaseOwnFile(BOOL bAbort)
{
    if (!m_pFile)
        return;
    if (!m_bOwnsFile)
    {
        if (m_bTotalReset)
            m_pFile = nullptr;
        return;
    }
    CFile* pFile = m_pFile;
    m_pFile = nullptr;
    m_bOwnsFile = FALSE;
    try
    {
        if (bAbort)
            pFile->Abort();
        else
            pFile->Close();
    }
    catch (CException*)
    {
        delete pFile;
        throw;
    }
    delete pFile;
}

void CFOPJpegSaveFile::CloseFile() { ReleaseOwnFile(FALSE); }
void CFOPJpegSaveFile::AbortFile() { ReleaseOwnFile(FALSE); }

UINT CFOPJpegSaveFile::ReadData(void* pBuf, UINT nCount)
{
    if (!m_pFile)
        return 0;
    try
    {
        return m_pFile->Read(pBuf, nCount);
    }
    catch (CFileException* e)
    {
        e->Delete();
        return 0;
    }
}

BOOL CFOPJpegSaveFile::WriteData(const void* pBuf, UINT nCount)
{
    if (!m_pFile)
        return FALSE;
    try
    {
        m_pFile->Write(pBuf, nCount);
        return TRUE;
    }
    catch (CFileException* e)
    {
        e->Delete();
        return FALSE;
    }
}

BOOL CFOPJpegSaveFile::InitWrite(jpeg_compress_struct* cinfo, int)
{
    if (!cinfo->dest)
        cinfo->dest = static_cast<jpeg_destination_mgr*>(
            (*cinfo->mem->alloc_small)(reinterpret_cast<j_common_ptr>(cinfo), JPOOL_PERMANENT, sizeof(FOPJpegDest)));
    FOPJpegDest* dest = reinterpret_cast<FOPJpegDest*>(cinfo->dest);
    dest->pub.init_destination = FOPJpegManagers::InitDestination;
    dest->pub.empty_output_buffer = FOPJpegManagers::EmptyOutputBuffer;
    dest->pub.term_destination = FOPJpegManagers::TermDestination;
    dest->owner = this;
    dest->buffer = nullptr;
    return TRUE;
}

BOOL CFOPJpegSaveFile::StartWrite(jpeg_compress_struct* cinfo)
{
    jpeg_start_compress(cinfo, TRUE);
    return TRUE;
}

BOOL CFOPJpegSaveFile::FinishWrite(jpeg_compress_struct* cinfo)
{
    jpeg_finish_compress(cinfo);
    return TRUE;
}

BOOL CFOPJpegSaveFile::PutPixelRows(jpeg_compress_struct* cinfo, BYTE** pRows, UINT nRows)
{
    jpeg_write_scanlines(cinfo, pRows, nRows);
    return TRUE;
}

BOOL CFOPJpegSaveFile::InitRead(jpeg_decompress_struct* cinfo)
{
    if (!cinfo->src)
    {
        FOPJpegSource* src = static_cast<FOPJpegSource*>(
            (*cinfo->mem->alloc_small)(reinterpret_cast<j_common_ptr>(cinfo), JPOOL_PERMANENT, sizeof(FOPJpegSource)));
        src->buffer = static_cast<JOCTET*>(
            (*cinfo->mem->alloc_small)(reinterpret_cast<j_common_ptr>(cinfo), JPOOL_PERMANENT, kIoBufferSize));
        cinfo->src = &src->pub;
    }
    FOPJpegSource* src = reinterpret_cast<FOPJpegSource*>(cinfo->src);
    src->pub.init_source = FOPJpegManagers::InitSource;
    src->pub.fill_input_buffer = FOPJpegManagers::FillInputBuffer;
    src->pub.skip_input_data = FOPJpegManagers::SkipInputData;
    src->pub.resync_to_restart = jpeg_resync_to_restart;
    src->pub.term_source = FOPJpegManagers::TermSource;
    src->pub.bytes_in_buffer = 0;
    src->pub.next_input_byte = nullptr;
    src->owner = this;
    jpeg_read_header(cinfo, TRUE);
    return TRUE;
}

BOOL CFOPJpegSaveFile::StartRead(jpeg_decompress_struct* cinfo)
{
    jpeg_start_decompress(cinfo);
    return TRUE;
}

BOOL CFOPJpegSaveFile::FinishRead(jpeg_decompress_struct* cinfo)
{
    jpeg_finish_decompress(cinfo);
    return TRUE;
}

BOOL CFOPJpegSaveFile::GetPixelRows(jpeg_decompress_struct* cinfo, BYTE** pRows, UINT nRows)
{
    jpeg_read_scanlines(cinfo, pRows, nRows);
    return TRUE;
}

BOOL CFOPJpegSaveFile::ReadCoefficients(jpeg_decompress_struct* cinfo)
{
    m_pJpegCoefs = jpeg_read_coefficients(cinfo);
    return TRUE;
}

BOOL CFOPJpegSaveFile::CopyCriticalParams(jpeg_decompress_struct* pSrc, jpeg_compress_struct* pDst)
{
    jpeg_copy_critical_parameters(pSrc, pDst);
    return TRUE;
}

BOOL CFOPJpegSaveFile::WriteCoefficients(jpeg_compress_struct* cinfo)
{
    jpeg_write_coefficients(cinfo, static_cast<jvirt_barray_ptr*>(m_pJpegCoefs));
    return TRUE;
}

//////////////////////////////////////////////////////////////////////////
// CFOPJpegToBMPFile

IMPLEMENT_DYNAMIC(CFOPJpegToBMPFile, CObject)

CFOPJpegToBMPFile::CFOPJpegToBMPFile() {}
CFOPJpegToBMPFile::CFOPJpegToBMPFile(CString strPath) : m_strPath(strPath) {}
CFOPJpegToBMPFile::CFOPJpegToBMPFile(CFile* pFile) : m_pFile(pFile) {}

CFOPJpegToBMPFile::~CFOPJpegToBMPFile()
{
    try
    {
        CloseFile();
    }
    catch (CException* e)
    {
        e->Delete();
    }
}

void CFOPJpegToBMPFile::Serialize(CArchive&) {}
void CFOPJpegToBMPFile::AssertValid() const { CObject::AssertValid(); }
void CFOPJpegToBMPFile::Dump(CDumpContext& dc) const { CObject::Dump(dc); }

void CFOPJpegToBMPFile::OpenFile(UINT nFlags)
{
    if (m_pFile)
        return;
    if (m_strPath.IsEmpty())
        AfxThrowFileException(CFileException::badPath, -1);
    m_pFile = new CStdioFile((LPCSTR)m_strPath, (nFlags & ~UINT(CFile::typeText)) | CFile::typeBinary);
    m_bOwnsFile = TRUE;
}

void CFOPJpegToBMPFile::ReleaseOwnFile(BOOL bAbort)
{
    if (!m_pFile)
        return;
    if (!m_bOwnsFile)
    {
        if (m_bTotalReset)
            m_pFile = nullptr;
        return;
    }
    CFile* pFile = m_pFile;
    m_pFile = nullptr;
    m_bOwnsFile = FALSE;
    try
    {
        if (bAbort)
            pFile->Abort();
        else
            pFile->Close();
    }
    catch (CException*)
    {
        delete pFile;
        throw;
    }
    delete pFile;
}

void CFOPJpegToBMPFile::CloseFile() { ReleaseOwnFile(FALSE); }
void CFOPJpegToBMPFile::AbortFile() { ReleaseOwnFile(TRUE); }

UINT CFOPJpegToBMPFile::ReadData(void* pBuf, UINT nCount)
{
    if (!m_pFile)
        return 0;
    try
    {
        return m_pFile->Read(pBuf, nCount);
    }
    catch (CFileException* e)
    {
        e->Delete();
        return 0;
    }
}

BOOL CFOPJpegToBMPFile::WriteData(const void* pBuf, UINT nCount)
{
    if (!m_pFile)
        return FALSE;
    try
    {
        m_pFile->Write(pBuf, nCount);
        return TRUE;
    }
    catch (CFileException* e)
    {
        e->Delete();
        return FALSE;
    }
}

void CFOPJpegToBMPFile::InitRead(jpeg_compress_struct* cinfo)
{
    m_pCodec = cinfo;
    m_pfnGetRows = &CFOPJpegToBMPFile::PreloadImage;
    m_pWholeImage = nullptr;
    m_pColorMap = nullptr;
    m_pBuffer = nullptr;
    m_nBufferHeight = 0;
    m_nSourceRow = 0;
}

void CFOPJpegToBMPFile::StartRead(jpeg_compress_struct* cinfo)
{
    j_common_ptr common = reinterpret_cast<j_common_ptr>(cinfo);
    BYTE fh[14];
    BYTE ih[64];
    if (ReadData(fh, 14) != 14)
        Fail(cinfo, JERR_INPUT_EOF);
    if (fh[0] != 'B' || fh[1] != 'M')
        Fail(cinfo, kBmpNot);
    const DWORD offBits = DWord(fh + 10);
    if (ReadData(ih, 4) != 4)
        Fail(cinfo, JERR_INPUT_EOF);
    const DWORD headerSize = DWord(ih);
    if (headerSize < 12 || headerSize > 64)
        Fail(cinfo, kBmpBadHeader);
    if (ReadData(ih + 4, headerSize - 4) != headerSize - 4)
        Fail(cinfo, JERR_INPUT_EOF);

    long width = 0, height = 0;
    int planes = 0, entryBytes = 0;
    DWORD colorsUsed = 0;
    if (headerSize == 12)
    {
        width = Word(ih + 4);
        height = Word(ih + 6);
        planes = Word(ih + 8);
        m_nBitsPerPixel = Word(ih + 10);
        switch (m_nBitsPerPixel)
        {
        case 8:
            entryBytes = 3;
            TRACEMS2(cinfo, 1, kBmpOs2Trace8, int(width), int(height));
            break;
        case 24:
            TRACEMS2(cinfo, 1, kBmpOs2Trace, int(width), int(height));
            break;
        default:
            Fail(cinfo, kBmpBadDepth);
        }
        if (planes != 1)
            Fail(cinfo, kBmpBadPlanes);
    }
    else if (headerSize == 40 || headerSize == 64)
    {
        width = LONG(DWord(ih + 4));
        height = LONG(DWord(ih + 8));
        planes = Word(ih + 12);
        m_nBitsPerPixel = Word(ih + 14);
        const DWORD compression = DWord(ih + 16);
        const LONG xPels = LONG(DWord(ih + 24));
        const LONG yPels = LONG(DWord(ih + 28));
        colorsUsed = DWord(ih + 32);
        switch (m_nBitsPerPixel)
        {
        case 8:
            entryBytes = 4;
            TRACEMS2(cinfo, 1, kBmpTrace8, int(width), int(height));
            break;
        case 24:
            TRACEMS2(cinfo, 1, kBmpTrace, int(width), int(height));
            break;
        default:
            Fail(cinfo, kBmpBadDepth);
        }
        if (planes != 1)
            Fail(cinfo, kBmpBadPlanes);
        if (compression != 0)
            Fail(cinfo, kBmpCompressed);
        if (xPels > 0 && yPels > 0)
        {
            cinfo->density_unit = 2;
            cinfo->X_density = UINT16(xPels / 100);
            cinfo->Y_density = UINT16(yPels / 100);
        }
    }
    else
        Fail(cinfo, kBmpBadHeader);
    // Top-down rows (negative height) and empty images are not BMPs this
    // reader can deliver.
    if (width <= 0 || height <= 0)
        Fail(cinfo, kBmpBadHeader);
    if (width > kMaxSide || height > kMaxSide)
    {
        cinfo->err->msg_parm.i[0] = int(kMaxSide);
        Fail(cinfo, JERR_IMAGE_TOO_BIG);
    }
    if (!FOImageSizeAllowed(width, height))
        FailTooManyPixels(cinfo);

    DWORD mapEntries = 0;
    if (entryBytes)
    {
        mapEntries = LONG(colorsUsed) <= 0 ? 256 : colorsUsed;
        if (mapEntries > 256)
            Fail(cinfo, kBmpBadCmap);
        m_pColorMap = (*cinfo->mem->alloc_sarray)(common, JPOOL_IMAGE, 256, 3);
        for (int c = 0; c < 3; ++c)
            memset(m_pColorMap[c], 0, 256);
        for (DWORD i = 0; i < mapEntries; ++i)
        {
            BYTE e[4];
            if (ReadData(e, UINT(entryBytes)) != UINT(entryBytes))
                Fail(cinfo, JERR_INPUT_EOF);
            m_pColorMap[2][i] = e[0];
            m_pColorMap[1][i] = e[1];
            m_pColorMap[0][i] = e[2];
        }
    }

    const DWORD pos = 14 + headerSize + mapEntries * DWORD(entryBytes);
    if (offBits < pos)
        Fail(cinfo, kBmpBadHeader);
    for (DWORD skip = offBits - pos; skip > 0;)
    {
        BYTE junk[256];
        const UINT n = skip < sizeof(junk) ? UINT(skip) : UINT(sizeof(junk));
        if (ReadData(junk, n) != n)
            Fail(cinfo, JERR_INPUT_EOF);
        skip -= n;
    }

    const UINT w = UINT(width), h = UINT(height);
    m_nRowWidth = ((m_nBitsPerPixel == 24 ? w * 3 : w) + 3) & ~3u;
    m_pWholeImage = (*cinfo->mem->request_virt_sarray)(common, JPOOL_IMAGE, FALSE, m_nRowWidth, h, 1);
    m_pBuffer = (*cinfo->mem->alloc_sarray)(common, JPOOL_IMAGE, w * 3, 1);
    m_nBufferHeight = 1;
    m_nSourceRow = 0;
    cinfo->in_color_space = JCS_RGB;
    cinfo->input_components = 3;
    cinfo->data_precision = 8;
    cinfo->image_width = w;
    cinfo->image_height = h;
}

UINT CFOPJpegToBMPFile::GetPixelRows(jpeg_compress_struct* cinfo) { return (this->*m_pfnGetRows)(cinfo); }

UINT CFOPJpegToBMPFile::PreloadImage(jpeg_compress_struct* cinfo)
{
    j_common_ptr common = reinterpret_cast<j_common_ptr>(cinfo);
    // File rows come bottom first; the array is filled in file order (it
    // must be written front to back) and delivered from its end.
    for (UINT row = 0; row < cinfo->image_height; ++row)
    {
        JSAMPARRAY line = (*cinfo->mem->access_virt_sarray)(common, m_pWholeImage, row, 1, TRUE);
        if (ReadData(line[0], m_nRowWidth) != m_nRowWidth)
            Fail(cinfo, JERR_INPUT_EOF);
    }
    m_nSourceRow = 0;
    m_pfnGetRows = m_nBitsPerPixel == 24 ? &CFOPJpegToBMPFile::Get24BitRow : &CFOPJpegToBMPFile::Get8BitRow;
    return (this->*m_pfnGetRows)(cinfo);
}

UINT CFOPJpegToBMPFile::Get24BitRow(jpeg_compress_struct* cinfo)
{
    JSAMPARRAY line = (*cinfo->mem->access_virt_sarray)(reinterpret_cast<j_common_ptr>(cinfo), m_pWholeImage, cinfo->image_height - 1 - m_nSourceRow++, 1, FALSE);
    const BYTE* in = line[0];
    BYTE* out = m_pBuffer[0];
    for (UINT x = 0; x < cinfo->image_width; ++x, in += 3, out += 3)
    {
        out[0] = in[2];
        out[1] = in[1];
        out[2] = in[0];
    }
    return 1;
}

UINT CFOPJpegToBMPFile::Get8BitRow(jpeg_compress_struct* cinfo)
{
    JSAMPARRAY line = (*cinfo->mem->access_virt_sarray)(reinterpret_cast<j_common_ptr>(cinfo), m_pWholeImage, cinfo->image_height - 1 - m_nSourceRow++, 1, FALSE);
    const BYTE* in = line[0];
    BYTE* out = m_pBuffer[0];
    for (UINT x = 0; x < cinfo->image_width; ++x, out += 3)
    {
        const BYTE i = in[x];
        out[0] = m_pColorMap[0][i];
        out[1] = m_pColorMap[1][i];
        out[2] = m_pColorMap[2][i];
    }
    return 1;
}

void CFOPJpegToBMPFile::FinishRead(jpeg_compress_struct*) {}

void CFOPJpegToBMPFile::InitWrite(jpeg_decompress_struct* cinfo, int)
{
    if (cinfo->out_color_space == JCS_GRAYSCALE)
        m_pfnPutRows = &CFOPJpegToBMPFile::PutGrayRows;
    else if (cinfo->out_color_space == JCS_RGB)
        m_pfnPutRows = cinfo->quantize_colors ? &CFOPJpegToBMPFile::PutGrayRows : &CFOPJpegToBMPFile::Put24BitRows;
    else
        Fail(cinfo, kBmpColorSpace);
    jpeg_calc_output_dimensions(cinfo);
    if (!FOImageSizeAllowed(cinfo->output_width, cinfo->output_height))
        FailTooManyPixels(cinfo);
    const UINT components = m_pfnPutRows == &CFOPJpegToBMPFile::Put24BitRows ? 3 : 1;
    m_nDataWidth = cinfo->output_width * components;
    m_nRowWidth = (m_nDataWidth + 3) & ~3u;
    m_nPadBytes = int(m_nRowWidth - m_nDataWidth);
    m_pWholeImage = (*cinfo->mem->request_virt_sarray)(reinterpret_cast<j_common_ptr>(cinfo), JPOOL_IMAGE, TRUE, m_nRowWidth,
                                                       cinfo->output_height, 1);
    m_pBuffer = (*cinfo->mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(cinfo), JPOOL_IMAGE,
                                            cinfo->output_width * UINT(cinfo->output_components), 1);
    m_nBufferHeight = 1;
    m_nCurOutputRow = 0;
}

void CFOPJpegToBMPFile::StartWrite(jpeg_decompress_struct*) {}

void CFOPJpegToBMPFile::PutPixelRows(jpeg_decompress_struct* cinfo, UINT nRows) { (this->*m_pfnPutRows)(cinfo, nRows); }

void CFOPJpegToBMPFile::Put24BitRows(jpeg_decompress_struct* cinfo, UINT nRows)
{
    for (UINT r = 0; r < nRows && m_nCurOutputRow < cinfo->output_height; ++r)
    {
        JSAMPARRAY line = (*cinfo->mem->access_virt_sarray)(reinterpret_cast<j_common_ptr>(cinfo), m_pWholeImage, m_nCurOutputRow++, 1, TRUE);
        const BYTE* in = m_pBuffer[r];
        BYTE* out = line[0];
        for (UINT x = 0; x < cinfo->output_width; ++x, in += 3, out += 3)
        {
            out[0] = in[2];
            out[1] = in[1];
            out[2] = in[0];
        }
        memset(out, 0, size_t(m_nPadBytes));
    }
}

void CFOPJpegToBMPFile::PutGrayRows(jpeg_decompress_struct* cinfo, UINT nRows)
{
    for (UINT r = 0; r < nRows && m_nCurOutputRow < cinfo->output_height; ++r)
    {
        JSAMPARRAY line = (*cinfo->mem->access_virt_sarray)(reinterpret_cast<j_common_ptr>(cinfo), m_pWholeImage, m_nCurOutputRow++, 1, TRUE);
        memcpy(line[0], m_pBuffer[r], m_nDataWidth);
        memset(line[0] + m_nDataWidth, 0, size_t(m_nPadBytes));
    }
}

void CFOPJpegToBMPFile::WriteColorMap(jpeg_decompress_struct* cinfo, int nColors, int nEntryBytes)
{
    JSAMPARRAY map = cinfo->colormap;
    const int used = cinfo->actual_number_of_colors;
    BYTE e[4] = {};
    int i = 0;
    if (cinfo->quantize_colors && map)
    {
        if (used > nColors)
            Fail(cinfo, kBmpTooManyColors);
        for (; i < used; ++i)
        {
            if (cinfo->out_color_components == 3)
            {
                e[0] = map[2][i];
                e[1] = map[1][i];
                e[2] = map[0][i];
            }
            else
                e[0] = e[1] = e[2] = map[0][i];
            if (!WriteData(e, UINT(nEntryBytes)))
                Fail(cinfo, JERR_FILE_WRITE);
        }
    }
    else
    {
        for (; i < 256 && i < nColors; ++i)
        {
            e[0] = e[1] = e[2] = BYTE(i);
            if (!WriteData(e, UINT(nEntryBytes)))
                Fail(cinfo, JERR_FILE_WRITE);
        }
    }
    e[0] = e[1] = e[2] = e[3] = 0;
    for (; i < nColors; ++i)
        if (!WriteData(e, UINT(nEntryBytes)))
            Fail(cinfo, JERR_FILE_WRITE);
}

void CFOPJpegToBMPFile::FinishWrite(jpeg_decompress_struct* cinfo)
{
    const bool indexed = m_pfnPutRows != &CFOPJpegToBMPFile::Put24BitRows;
    const DWORD entries = indexed ? 256 : 0;
    const DWORD rows = DWORD(m_nRowWidth) * cinfo->output_height;
    BYTE fh[14] = {};
    BYTE ih[40] = {};
    fh[0] = 'B';
    fh[1] = 'M';
    UINT infoSize = 40;
    int entryBytes = 4;
    if (m_bOS2Format)
    {
        infoSize = 12;
        entryBytes = 3;
        PutDWord(ih, 12);
        PutWord(ih + 4, cinfo->output_width);
        PutWord(ih + 6, cinfo->output_height);
        PutWord(ih + 8, 1);
        PutWord(ih + 10, indexed ? 8 : 24);
    }
    else
    {
        PutDWord(ih, 40);
        PutDWord(ih + 4, cinfo->output_width);
        PutDWord(ih + 8, cinfo->output_height);
        PutWord(ih + 12, 1);
        PutWord(ih + 14, indexed ? 8 : 24);
        if (cinfo->density_unit == 2)
        {
            PutDWord(ih + 24, DWORD(cinfo->X_density) * 100);
            PutDWord(ih + 28, DWORD(cinfo->Y_density) * 100);
        }
        PutDWord(ih + 32, entries);
    }
    const DWORD offBits = 14 + infoSize + DWORD(entryBytes) * entries;
    PutDWord(fh + 2, rows + offBits);
    PutDWord(fh + 10, offBits);
    if (!WriteData(fh, 14) || !WriteData(ih, infoSize))
        Fail(cinfo, JERR_FILE_WRITE);
    if (entries)
        WriteColorMap(cinfo, int(entries), entryBytes);
    for (UINT row = cinfo->output_height; row-- > 0;)
    {
        JSAMPARRAY line = (*cinfo->mem->access_virt_sarray)(reinterpret_cast<j_common_ptr>(cinfo), m_pWholeImage, row, 1, FALSE);
        if (!WriteData(line[0], m_nRowWidth))
            Fail(cinfo, JERR_FILE_WRITE);
    }
}

//////////////////////////////////////////////////////////////////////////
// CFOPJPEGCompressor

IMPLEMENT_DYNAMIC(CFOPJPEGCompressor, CObject)

CFOPJPEGCompressor::CFOPJPEGCompressor() {}
CFOPJPEGCompressor::~CFOPJPEGCompressor() {}

void CFOPJPEGCompressor::Serialize(CArchive&) {}
void CFOPJPEGCompressor::AssertValid() const { CObject::AssertValid(); }
void CFOPJPEGCompressor::Dump(CDumpContext& dc) const { CObject::Dump(dc); }

namespace
{
CFOPJPEGCompressor* RunnerOf(j_common_ptr cinfo)
{
    void* p = nullptr;
    if (!CFOPJPEGCompressor::m_RunningCodecsMap || !CFOPJPEGCompressor::m_RunningCodecsMap->Lookup(cinfo, p))
        return nullptr;
    return static_cast<CFOPJPEGCompressor*>(p);
}

// A file error while opening or closing: both files aborted, the error
// handed on as a codec exception.
[[noreturn]] void ThrowFileError(CException* e, void (*abortBoth)(void*, void*), void* a, void* b)
{
    DWORD cause = 0;
    if (e->IsKindOf(RUNTIME_CLASS(CFileException)))
        cause = DWORD(static_cast<CFileException*>(e)->m_cause);
    else if (e->IsKindOf(RUNTIME_CLASS(CFOPJPEGException)))
        cause = static_cast<CFOPJPEGException*>(e)->m_dwCode;
    char text[256] = {};
    e->GetErrorMessage(text, 256);
    e->Delete();
    abortBoth(a, b);
    throw new CFOPJPEGException(cause, text);
}

template <class S, class T> void AbortBoth(void* a, void* b)
{
    try
    {
        static_cast<S*>(a)->AbortFile();
    }
    catch (CException* e)
    {
        e->Delete();
    }
    try
    {
        static_cast<T*>(b)->AbortFile();
    }
    catch (CException* e)
    {
        e->Delete();
    }
}

// Output of a failed run is no use to anybody: the file is removed when it
// is ours.
void DropPartialOutput(const CString& path)
{
    if (!path.IsEmpty())
        ::DeleteFileA((LPCSTR)path);
}
}

void CFOPJPEGCompressor::SetJPEGErrorHandling(jpeg_error_mgr* pErr)
{
    jpeg_std_error(pErr);
    pErr->addon_message_table = nullptr;
    pErr->first_addon_message = 0;
    pErr->last_addon_message = 0;
    pErr->trace_level = 0;
    pErr->num_warnings = 0;
    pErr->msg_code = 0;
    pErr->error_exit = ErrorExit;
    pErr->emit_message = EmitMessageProc;
    pErr->output_message = OutputMessage;
    pErr->format_message = FormatMessageProc;
    pErr->reset_error_mgr = ResetErrorMgr;
}

void CFOPJPEGCompressor::ErrorExit(jpeg_common_struct* cinfo)
{
    if (CFOPJPEGCompressor* p = RunnerOf(cinfo))
        p->ProcessError(cinfo);
    // libjpeg must never get control back from its error exit: a codec
    // nobody runs is freed and the error thrown all the same.
    const DWORD code = DWORD(cinfo->err->msg_code);
    jpeg_destroy(cinfo);
    throw new CFOPJPEGException(code, "JPEG codec error");
}

void CFOPJPEGCompressor::EmitMessageProc(jpeg_common_struct* cinfo, int nLevel)
{
    if (CFOPJPEGCompressor* p = RunnerOf(cinfo))
        p->EmitMessage(cinfo, nLevel);
}

void CFOPJPEGCompressor::OutputMessage(jpeg_common_struct* cinfo)
{
    if (CFOPJPEGCompressor* p = RunnerOf(cinfo))
        p->WriteMessage(cinfo);
}

void CFOPJPEGCompressor::FormatMessageProc(jpeg_common_struct* cinfo, char* pBuffer)
{
    if (CFOPJPEGCompressor* p = RunnerOf(cinfo))
        p->FormatMessage(cinfo, pBuffer);
}

void CFOPJPEGCompressor::ResetErrorMgr(jpeg_common_struct* cinfo)
{
    if (CFOPJPEGCompressor* p = RunnerOf(cinfo))
        p->ResetError(cinfo);
}

void CFOPJPEGCompressor::ProcessError(jpeg_common_struct* cinfo)
{
    char text[JMSG_LENGTH_MAX];
    FormatMessage(cinfo, text);
    const DWORD code = DWORD(cinfo->err->msg_code);
    if (m_RunningCodecsMap)
        m_RunningCodecsMap->RemoveKey(cinfo);
    jpeg_destroy(cinfo);
    // The library is built with unwind tables, so the exception passes
    // through its frames back to the run that started it.
    throw new CFOPJPEGException(code, text);
}

void CFOPJPEGCompressor::EmitMessage(jpeg_common_struct* cinfo, int nLevel)
{
    jpeg_error_mgr* err = cinfo->err;
    if (nLevel < 0)
    {
        if (err->num_warnings == 0 || err->trace_level >= 3)
            WriteMessage(cinfo);
        err->num_warnings++;
    }
    else if (err->trace_level >= nLevel)
        WriteMessage(cinfo);
}

void CFOPJPEGCompressor::WriteMessage(jpeg_common_struct* cinfo)
{
    char text[JMSG_LENGTH_MAX];
    FormatMessage(cinfo, text);
    m_strWarnings += text;
    m_strWarnings += "\n";
}

void CFOPJPEGCompressor::FormatMessage(jpeg_common_struct* cinfo, char* pBuffer)
{
    jpeg_error_mgr* err = cinfo->err;
    const int code = err->msg_code;
    const char* fmt = nullptr;
    if (code > 0 && code <= err->last_jpeg_message)
        fmt = err->jpeg_message_table[code];
    else if (err->addon_message_table && code >= err->first_addon_message && code <= err->last_addon_message)
        fmt = err->addon_message_table[code - err->first_addon_message];
    if (!fmt)
    {
        err->msg_parm.i[0] = code;
        fmt = err->jpeg_message_table[0];
    }
    bool isString = false;
    for (const char* s = fmt; *s; ++s)
        if (s[0] == '%' && s[1] == 's')
        {
            isString = true;
            break;
        }
    if (isString)
    {
        char parm[JMSG_STR_PARM_MAX + 1];
        memcpy(parm, err->msg_parm.s, JMSG_STR_PARM_MAX);
        parm[JMSG_STR_PARM_MAX] = '\0';
        CFODrawHelper::sprintf(pBuffer, JMSG_LENGTH_MAX, fmt, parm);
    }
    else
    {
        const int* i = err->msg_parm.i;
        CFODrawHelper::sprintf(pBuffer, JMSG_LENGTH_MAX, fmt, i[0], i[1], i[2], i[3], i[4], i[5], i[6], i[7]);
    }
}

void CFOPJPEGCompressor::ResetError(jpeg_common_struct* cinfo)
{
    cinfo->err->num_warnings = 0;
    cinfo->err->msg_code = 0;
    m_strWarnings.Empty();
}

void CFOPJPEGCompressor::ProcessSwitches(jpeg_compress_struct* cinfo, int bFinal)
{
    cinfo->err->trace_level = 0;
    switch (m_eDCT)
    {
    case FOP_DCT_ISLOW: cinfo->dct_method = JDCT_ISLOW; break;
    case FOP_DCT_IFAST: cinfo->dct_method = JDCT_IFAST; break;
    case FOP_DCT_FLOAT: cinfo->dct_method = JDCT_FLOAT; break;
    default: break;
    }
    if (m_bGrayScale)
        jpeg_set_colorspace(cinfo, JCS_GRAYSCALE);
    if (m_lMaxMemory != 0)
        cinfo->mem->max_memory_to_use = m_lMaxMemory * 1000L;
    if (m_nSmooth != 0)
        cinfo->smoothing_factor = m_nSmooth;
    if (bFinal && m_nQuality != 75)
        jpeg_set_quality(cinfo, m_nQuality, m_bBaseLine);
}

int CFOPJPEGCompressor::DoCompress(CFOPJpegToBMPFile* pSource, CFOPJpegSaveFile* pTarget)
{
    m_strWarnings.Empty();
    try
    {
        pSource->OpenFile(CFile::modeRead | CFile::shareDenyWrite);
        pTarget->OpenFile(CFile::modeCreate | CFile::modeWrite);
    }
    catch (CException* e)
    {
        ThrowFileError(e, AbortBoth<CFOPJpegToBMPFile, CFOPJpegSaveFile>, pSource, pTarget);
    }

    jpeg_compress_struct cinfo;
    jpeg_error_mgr jerr;
    memset(&cinfo, 0, sizeof(cinfo));
    cinfo.err = &jerr;
    SetJPEGErrorHandling(&jerr);
    j_common_ptr common = reinterpret_cast<j_common_ptr>(&cinfo);
    m_RunningCodecsMap->SetAt(common, this);
    try
    {
        jpeg_create_compress(&cinfo);
        cinfo.in_color_space = JCS_RGB;
        jpeg_set_defaults(&cinfo);
        ProcessSwitches(&cinfo, FALSE);
        pSource->InitRead(&cinfo);
        pSource->StartRead(&cinfo);
        jpeg_default_colorspace(&cinfo);
        ProcessSwitches(&cinfo, TRUE);
        pTarget->InitWrite(&cinfo, TRUE);
        pTarget->StartWrite(&cinfo);
        while (cinfo.next_scanline < cinfo.image_height)
        {
            const UINT rows = pSource->GetPixelRows(&cinfo);
            pTarget->PutPixelRows(&cinfo, pSource->GetRowBuffer(), rows);
        }
        pSource->FinishRead(&cinfo);
        pTarget->FinishWrite(&cinfo);
        jpeg_destroy_compress(&cinfo);
        m_RunningCodecsMap->RemoveKey(common);
    }
    catch (CException*)
    {
        // A codec error has freed the codec already; destroying twice is harmless.
        m_RunningCodecsMap->RemoveKey(common);
        jpeg_destroy_compress(&cinfo);
        const CString path = pTarget->GetFullFilePath();
        AbortBoth<CFOPJpegToBMPFile, CFOPJpegSaveFile>(pSource, pTarget);
        DropPartialOutput(path);
        throw;
    }

    try
    {
        pSource->CloseFile();
        pTarget->CloseFile();
    }
    catch (CException* e)
    {
        ThrowFileError(e, AbortBoth<CFOPJpegToBMPFile, CFOPJpegSaveFile>, pSource, pTarget);
    }
    return m_strWarnings.IsEmpty() ? 0 : 2;
}

int CFOPJPEGCompressor::DoDecompress(CFOPJpegSaveFile* pSource, CFOPJpegToBMPFile* pTarget)
{
    m_strWarnings.Empty();
    try
    {
        pSource->OpenFile(CFile::modeRead | CFile::shareDenyWrite);
        pTarget->OpenFile(CFile::modeCreate | CFile::modeWrite);
    }
    catch (CException* e)
    {
        ThrowFileError(e, AbortBoth<CFOPJpegSaveFile, CFOPJpegToBMPFile>, pSource, pTarget);
    }

    jpeg_decompress_struct cinfo;
    jpeg_error_mgr jerr;
    memset(&cinfo, 0, sizeof(cinfo));
    cinfo.err = &jerr;
    SetJPEGErrorHandling(&jerr);
    j_common_ptr common = reinterpret_cast<j_common_ptr>(&cinfo);
    m_RunningCodecsMap->SetAt(common, this);
    try
    {
        jpeg_create_decompress(&cinfo);
        // The same bound as for compression; the whole-image rows are then
        // refused rather than allocated past it.
        if (m_lMaxMemory != 0)
            cinfo.mem->max_memory_to_use = m_lMaxMemory * 1000L;
        pSource->InitRead(&cinfo);
        pTarget->InitWrite(&cinfo, TRUE);
        pSource->StartRead(&cinfo);
        pTarget->StartWrite(&cinfo);
        while (cinfo.output_scanline < cinfo.output_height)
        {
            const UINT before = cinfo.output_scanline;
            pSource->GetPixelRows(&cinfo, pTarget->GetOutputBuffer(), 1);
            pTarget->PutPixelRows(&cinfo, cinfo.output_scanline - before);
        }
        pTarget->FinishWrite(&cinfo);
        pSource->FinishRead(&cinfo);
        jpeg_destroy_decompress(&cinfo);
        m_RunningCodecsMap->RemoveKey(common);
    }
    catch (CException*)
    {
        m_RunningCodecsMap->RemoveKey(common);
        jpeg_destroy_decompress(&cinfo);
        const CString path = pTarget->GetFullFilePath();
        AbortBoth<CFOPJpegSaveFile, CFOPJpegToBMPFile>(pSource, pTarget);
        DropPartialOutput(path);
        throw;
    }

    try
    {
        pSource->CloseFile();
        pTarget->CloseFile();
    }
    catch (CException* e)
    {
        ThrowFileError(e, AbortBoth<CFOPJpegSaveFile, CFOPJpegToBMPFile>, pSource, pTarget);
    }
    return m_strWarnings.IsEmpty() ? 0 : 2;
}
