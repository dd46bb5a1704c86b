#pragma once
// Binary file over a Win32 handle. Failures of an open file raise
// CFileException; Open itself answers FALSE and fills the exception given.

#include "framework/CObject.h"
#include "framework/CString.h"

class CFileException;

// What GetStatus reports. Times are seconds since 1970-01-01 UTC (0 when the
// file system does not keep that time).
struct MVX_API CFileStatus
{
    __time64_t m_ctime;     // creation
    __time64_t m_mtime;     // last write
    __time64_t m_atime;     // last access
    ULONGLONG m_size;       // bytes
    BYTE m_attribute;       // CFile::Attribute bits
    char m_szFullName[MAX_PATH];
};

class MVX_API CFile : public CObject
{
    DECLARE_DYNAMIC(CFile)
public:
    // The values are those stored callers pass as plain numbers.
    enum OpenFlags {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        shareCompat = 0x0000,
        shareExclusive = 0x0010,
        shareDenyWrite = 0x0020,
        shareDenyRead = 0x0030,
        shareDenyNone = 0x0040,
        modeNoInherit = 0x0080,
        modeCreate = 0x1000,
        modeNoTruncate = 0x2000,
        typeText = 0x4000,
        typeBinary = (int)0x8000
    };
    enum Attribute {
        normal = 0x00,
        readOnly = 0x01,
        hidden = 0x02,
        system = 0x04,
        volume = 0x08,
        directory = 0x10,
        archive = 0x20
    };
    enum SeekPosition { begin = 0, current = 1, end = 2 };

    CFile();
    CFile(LPCTSTR lpszFileName, UINT nOpenFlags); // throws CFileException
    virtual ~CFile();

    virtual BOOL Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError = NULL);
    virtual UINT Read(void* lpBuf, UINT nCount);
    virtual void Write(const void* lpBuf, UINT nCount);
    virtual LONG Seek(LONG lOff, UINT nFrom);
    void SeekToBegin() { Seek(0, begin); }
    DWORD SeekToEnd() { return (DWORD)Seek(0, end); }
    virtual DWORD GetLength() const;
    virtual void SetLength(DWORD dwNewLen);
    virtual DWORD GetPosition() const;
    virtual void Flush();
    virtual void Close();
    virtual void Abort();   // closes without raising anything

    BOOL GetStatus(CFileStatus& rStatus) const;
    static BOOL PASCAL GetStatus(LPCTSTR lpszFileName, CFileStatus& rStatus);
    static void PASCAL Rename(LPCTSTR lpszOldName, LPCTSTR lpszNewName);
    static void PASCAL Remove(LPCTSTR lpszFileName);

    virtual CString GetFileName() const;   // the name without its folder
    virtual CString GetFilePath() const;   // the full path as opened

    HANDLE m_hFile;          // INVALID_HANDLE_VALUE when closed
    BOOL m_bCloseOnDelete;
    CString m_strFileName;   // full path

protected:
    BOOL IsOpen() const { return m_hFile != INVALID_HANDLE_VALUE; }
    // Raises the file exception for the thread's last OS error.
    void ThrowLastError() const;

private:
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;
};
