#include "shapes/core/FOArchiveCount.h"

#include "framework/CArchive.h"
#include "framework/CException.h"
#include "framework/CFile.h"

ULONGLONG FOArchiveBytesLeft(CArchive& ar)
{
    CFile* pFile = ar.GetFile();
    ULONGLONG nLeft = ULONGLONG(ar.m_lpBufMax - ar.m_lpBufCur);
    if (!pFile)
        return nLeft;
    try {
        const ULONGLONG nLength = pFile->GetLength();
        const ULONGLONG nPos = pFile->GetPosition();
        if (nLength > nPos)
            nLeft += nLength - nPos;
    } catch (CException* e) {
        e->Delete();
        return ~ULONGLONG(0);
    }
    return nLeft;
}

DWORD FOReadRecordCount(CArchive& ar, UINT nMinRecordBytes)
{
    DWORD nCount = 0;
    ar >> nCount;
    if (ULONGLONG(nCount) * nMinRecordBytes > FOArchiveBytesLeft(ar)) {
        CFile* pFile = ar.GetFile();
        AfxThrowArchiveException(CArchiveException::endOfFile, pFile ? (LPCSTR)pFile->GetFilePath() : nullptr);
    }
    return nCount;
}

void FOThrowRepeatedObject(CArchive& ar)
{
    CFile* pFile = ar.GetFile();
    AfxThrowArchiveException(CArchiveException::badIndex, pFile ? (LPCSTR)pFile->GetFilePath() : nullptr);
}
