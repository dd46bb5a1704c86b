#pragma once
// Whole text files in one call: read, write and append as one string or as
// lines, with a file dialog when no name is given and the last error kept
// as a readable message. UTF-16 files are recognised by their byte-order
// mark on whole reads and delivered in the ANSI code page.

#include "framework/CString.h"
#include "framework/CObArray.h"

class CWnd;

class MVX_API CFOPTextFile
{
public:
    CFOPTextFile(const CString& strExt = CString(), const CString& strEol = CString("\r\n"));
    virtual ~CFOPTextFile();

    BOOL ReadTextFile(CString& strFile, CString& strText);
    BOOL ReadTextFile(CString& strFile, CStringArray& arLines);
    BOOL WriteTextFile(CString& strFile, const CString& strText);
    BOOL WriteTextFile(CString& strFile, const CStringArray& arLines);
    BOOL AppendFile(CString& strFile, const CString& strText);
    BOOL AppendFile(CString& strFile, const CStringArray& arLines);

    CString GetErrorMessage() const;

protected:
    void ClearError();
    BOOL ValidParam(CWnd* pWnd);
    virtual BOOL GetFilename(int bSave, CString& strFile);
    CString GetExtension() const;
    // Filter of the file dialog for the extension; empty for none.
    CString GetFilter() const;

private:
    BOOL PrepareName(int bSave, CString& strFile);

    CString m_strError;
    CString m_strExtension;
    CString m_strEol;
};

// Code-page conversions of zero-terminated text; nCodePage -1 is the
// system ANSI code page. Both answer the characters (bytes) written
// without the terminator.
MVX_API int FOPAnsiToWide(const char* src, wchar_t* dst, int* pnChars, int nCodePage);
MVX_API int FOPWideToAnsi(const wchar_t* src, char* dst, int nBytes, int nCodePage);
