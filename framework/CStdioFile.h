#pragma once
// File over a C runtime stream; text mode unless typeBinary is asked for.

#include "framework/CFile.h"

#include <cstdio>

class MVX_API CStdioFile : public CFile
{
    DECLARE_DYNAMIC(CStdioFile)
public:
    CStdioFile();
    CStdioFile(LPCTSTR lpszFileName, UINT nOpenFlags);   // throws CFileException
    virtual ~CStdioFile();

    virtual BOOL Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError = NULL);

    virtual void WriteString(LPCTSTR lpsz);
    // Up to nMax - 1 characters of one line, its newline kept; NULL at the end.
    virtual LPTSTR ReadString(LPTSTR lpsz, UINT nMax);
    // One line without its newline; FALSE at the end of the file.
    virtual BOOL ReadString(CString& rString);

    virtual UINT Read(void* lpBuf, UINT nCount);
    virtual void Write(const void* lpBuf, UINT nCount);
    virtual LONG Seek(LONG lOff, UINT nFrom);
    virtual DWORD GetLength() const;
    virtual DWORD GetPosition() const;
    virtual void Flush();
    virtual void Close();
    virtual void Abort();

    FILE* m_pStream;

protected:
    void ThrowStreamError(int cause) const;
};
