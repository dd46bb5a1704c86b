#pragma once
// Object layer over the JPEG codec library: a BMP reader that feeds the
// compressor (and a BMP writer for the decompressor), source and destination
// managers over a CFile, and the compressor that runs one compression and
// turns the codec's error reporting into CFOPJPEGException.
//
// The codec's own types stay out of this header: the structures are only
// named, never used by value.

#include "framework/CException.h"
#include "framework/CMapPtrToPtr.h"
#include "framework/CObject.h"
#include "framework/CString.h"

class CFile;
struct jpeg_common_struct;
struct jpeg_compress_struct;
struct jpeg_decompress_struct;
struct jpeg_error_mgr;
struct jvirt_sarray_control;

enum FOP_EDiscreteCosTransf
{
    FOP_DCT_DEFAULT = 0,
    FOP_DCT_ISLOW = 1,  // accurate integer
    FOP_DCT_IFAST = 2,  // fast integer
    FOP_DCT_FLOAT = 3   // floating point
};

class MVX_API CFOPJPEGException : public CException
{
    DECLARE_DYNAMIC(CFOPJPEGException)
public:
    CFOPJPEGException(DWORD dwCode, LPCSTR lpszMessage);
    virtual ~CFOPJPEGException();

    BOOL GetErrorMessage(LPSTR lpszError, UINT nMaxError, PUINT pnHelpContext = nullptr) override;

    DWORD m_dwCode;       // the codec's message code, or a file error's cause
    CString m_strMessage;
};

// BMP files to and from the codec. Only 8- and 24-bit BMPs can be read.
class MVX_API CFOPJpegToBMPFile : public CObject
{
    DECLARE_DYNAMIC(CFOPJpegToBMPFile)
public:
    CFOPJpegToBMPFile();
    explicit CFOPJpegToBMPFile(CString strPath);
    explicit CFOPJpegToBMPFile(CFile* pFile);
    virtual ~CFOPJpegToBMPFile();

    virtual void Serialize(CArchive& ar);
    virtual void AssertValid() const;
    virtual void Dump(CDumpContext& dc) const;

    // Reading a BMP for the compressor.
    virtual void StartRead(jpeg_compress_struct* pCodec);
    virtual void FinishRead(jpeg_compress_struct* pCodec);
    virtual UINT GetPixelRows(jpeg_compress_struct* pCodec);
    // Writing a BMP from the decompressor.
    virtual void StartWrite(jpeg_decompress_struct* pCodec);
    virtual void FinishWrite(jpeg_decompress_struct* pCodec);
    virtual void PutPixelRows(jpeg_decompress_struct* pCodec, UINT nRows);
    virtual void InitRead(jpeg_compress_struct* pCodec);
    virtual void InitWrite(jpeg_decompress_struct* pCodec, int bIsBMP);
    virtual void OpenFile(UINT nFlags);
    virtual void AbortFile();
    virtual void CloseFile();

    CString GetFullFilePath() const { return m_strPath; }
    void SetTotalReset(int bReset) { m_bTotalReset = bReset; }
    BOOL GetOS2Format() const { return m_bOS2Format; }
    void SetOS2Format(BOOL bOS2) { m_bOS2Format = bOS2; }
    // Sample rows handed to the compressor.
    BYTE** GetRowBuffer() const { return m_pBuffer; }
    // Decompressor rows go here before PutPixelRows.
    BYTE** GetOutputBuffer() const { return m_pBuffer; }

protected:
    UINT ReadData(void* pBuf, UINT nCount);
    BOOL WriteData(const void* pBuf, UINT nCount);
    void ReleaseOwnFile(BOOL bAbort);
    UINT PreloadImage(jpeg_compress_struct* pCodec);
    UINT Get8BitRow(jpeg_compress_struct* pCodec);
    UINT Get24BitRow(jpeg_compress_struct* pCodec);
    void PutGrayRows(jpeg_decompress_struct* pCodec, UINT nRows);
    void Put24BitRows(jpeg_decompress_struct* pCodec, UINT nRows);
    void WriteColorMap(jpeg_decompress_struct* pCodec, int nColors, int nEntryBytes);

    int m_nBitsPerPixel = 0;
    UINT (CFOPJpegToBMPFile::*m_pfnGetRows)(jpeg_compress_struct*) = nullptr;
    BOOL m_bOS2Format = FALSE;
    UINT m_nDataWidth = 0;
    int m_nPadBytes = 0;
    UINT m_nCurOutputRow = 0;
    void (CFOPJpegToBMPFile::*m_pfnPutRows)(jpeg_decompress_struct*, UINT) = nullptr;
    CFile* m_pFile = nullptr;
    CString m_strPath;
    jvirt_sarray_control* m_pWholeImage = nullptr;
    UINT m_nRowWidth = 0;
    jpeg_compress_struct* m_pCodec = nullptr;
    BYTE** m_pColorMap = nullptr;
    UINT m_nSourceRow = 0;
    BYTE** m_pBuffer = nullptr;
    UINT m_nBufferHeight = 0;
    BOOL m_bTotalReset = TRUE;
    BOOL m_bOwnsFile = FALSE;
};

// JPEG data over a CFile: the codec's destination (writing) and source
// (reading) managers.
class MVX_API CFOPJpegSaveFile : public CObject
{
    DECLARE_DYNAMIC(CFOPJpegSaveFile)
public:
    CFOPJpegSaveFile();
    explicit CFOPJpegSaveFile(CString strPath);
    explicit CFOPJpegSaveFile(CFile* pFile);
    virtual ~CFOPJpegSaveFile();

    virtual void Serialize(CArchive& ar);
    virtual void AssertValid() const;
    virtual void Dump(CDumpContext& dc) const;

    virtual BOOL InitWrite(jpeg_compress_struct* pCodec, int bWriteAllTables);
    virtual BOOL StartWrite(jpeg_compress_struct* pCodec);
    virtual BOOL FinishWrite(jpeg_compress_struct* pCodec);
    virtual BOOL PutPixelRows(jpeg_compress_struct* pCodec, BYTE** pRows, UINT nRows);
    // Installs the source manager and reads the header (an image is required).
    virtual BOOL InitRead(jpeg_decompress_struct* pCodec);
    virtual BOOL StartRead(jpeg_decompress_struct* pCodec);
    virtual BOOL FinishRead(jpeg_decompress_struct* pCodec);
    virtual BOOL GetPixelRows(jpeg_decompress_struct* pCodec, BYTE** pRows, UINT nRows);
    virtual BOOL ReadCoefficients(jpeg_decompress_struct* pCodec);
    virtual BOOL CopyCriticalParams(jpeg_decompress_struct* pSrc, jpeg_compress_struct* pDst);
    virtual BOOL WriteCoefficients(jpeg_compress_struct* pCodec);
    virtual void OpenFile(UINT nFlags);
    virtual void AbortFile();
    virtual void CloseFile();

    CString GetFullFilePath() const { return m_strPath; }
    void SetTotalReset(int bReset) { m_bTotalReset = bReset; }

protected:
    UINT ReadData(void* pBuf, UINT nCount);
    BOOL WriteData(const void* pBuf, UINT nCount);
    void ReleaseOwnFile(BOOL bAbort);

    CFile* m_pFile = nullptr;
    CString m_strPath;
    BOOL m_bTotalReset = TRUE;
    BOOL m_bOwnsFile = FALSE;
    void* m_pJpegCoefs = nullptr;  // coefficient arrays of ReadCoefficients

    friend struct FOPJpegManagers;
};

// Runs one compression with its options. Codec errors leave the codec by a
// jump back into DoCompress (the codec is C code that exceptions must not
// cross) and come out of DoCompress as CFOPJPEGException.
class MVX_API CFOPJPEGCompressor : public CObject
{
    DECLARE_DYNAMIC(CFOPJPEGCompressor)
public:
    CFOPJPEGCompressor();
    virtual ~CFOPJPEGCompressor();

    virtual void Serialize(CArchive& ar);
    virtual void AssertValid() const;
    virtual void Dump(CDumpContext& dc) const;

    // 0, or 2 when warnings were collected.
    virtual int DoCompress(CFOPJpegToBMPFile* pSource, CFOPJpegSaveFile* pTarget);
    virtual void ProcessSwitches(jpeg_compress_struct* pCodec, int bFinal);
    virtual void ProcessError(jpeg_common_struct* pCodec);
    virtual void WriteMessage(jpeg_common_struct* pCodec);
    virtual void EmitMessage(jpeg_common_struct* pCodec, int nLevel);
    virtual void FormatMessage(jpeg_common_struct* pCodec, char* pBuffer);
    virtual void ResetError(jpeg_common_struct* pCodec);

    // JPEG data to a BMP, with the same error handling: 0, or 2 with warnings.
    int DoDecompress(CFOPJpegSaveFile* pSource, CFOPJpegToBMPFile* pTarget);

    CString GetWarningMessages() const { return m_strWarnings; }
    int GetQuality() const { return m_nQuality; }
    void SetQuality(int n) { m_nQuality = n; }
    BOOL GetGrayScale() const { return m_bGrayScale; }
    void SetGrayScale(BOOL b) { m_bGrayScale = b; }
    BOOL GetOptimize() const { return m_bOptimize; }
    void SetOptimize(BOOL b) { m_bOptimize = b; }
    BOOL GetProgressive() const { return m_bProgressive; }
    void SetProgressive(BOOL b) { m_bProgressive = b; }
    FOP_EDiscreteCosTransf GetDisCosTranf() const { return m_eDCT; }
    void SetDisCosTranf(FOP_EDiscreteCosTransf e) { m_eDCT = e; }
    int GetSmooth() const { return m_nSmooth; }
    void SetSmooth(int n) { m_nSmooth = n; }
    long GetMaxMemory() const { return m_lMaxMemory; }
    void SetMaxMemory(long kb) { m_lMaxMemory = kb; }
    BOOL GetBaseLine() const { return m_bBaseLine; }
    void SetBaseLine(BOOL b) { m_bBaseLine = b; }

    // Installs the routines below on a codec's error manager.
    static void SetJPEGErrorHandling(jpeg_error_mgr* pErr);
    static void ErrorExit(jpeg_common_struct* pCodec);
    static void EmitMessageProc(jpeg_common_struct* pCodec, int nLevel);
    static void OutputMessage(jpeg_common_struct* pCodec);
    static void FormatMessageProc(jpeg_common_struct* pCodec, char* pBuffer);
    static void ResetErrorMgr(jpeg_common_struct* pCodec);

    // Codec structure -> the compressor running it.
    static CMapPtrToPtr* m_RunningCodecsMap;

protected:
    CString m_strWarnings;
    int m_nQuality = 75;
    BOOL m_bGrayScale = FALSE;
    BOOL m_bOptimize = FALSE;
    BOOL m_bProgressive = FALSE;
    FOP_EDiscreteCosTransf m_eDCT = FOP_DCT_DEFAULT;
    int m_nSmooth = 0;
    long m_lMaxMemory = 0;
    BOOL m_bBaseLine = FALSE;

};
