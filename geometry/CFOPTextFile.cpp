#include "geometry/CFOPTextFile.h"

#include "framework/CException.h"
#include "framework/CFile.h"
#include "framework/CStdioFile.h"
#include "framework/CFileDialog.h"
#include "framework/CWnd.h"

#include <cstdio>
#include <io.h>

int FOPAnsiToWide(const char* src, wchar_t* dst, int* pnChars, int nCodePage)
{
    if (!src || !dst || !pnChars)
        return 0;
    const UINT cp = nCodePage == -1 ? CP_ACP : static_cast<UINT>(nCodePage);
    memset(dst, 0, *pnChars * sizeof(wchar_t));
    const int n = MultiByteToWideChar(cp, MB_PRECOMPOSED, src, -1, dst, *pnChars);
    return n > 0 ? n - 1 : n;
}

int FOPWideToAnsi(const wchar_t* src, char* dst, int nBytes, int nCodePage)
{
    if (!src || !dst)
        return 0;
    const UINT cp = nCodePage == -1 ? CP_ACP : static_cast<UINT>(nCodePage);
    memset(dst, 0, nBytes);
    // UTF-7 and UTF-8 accept neither the flags nor a default character:
    // with them every conversion would fail.
    const bool utf = cp == CP_UTF7 || cp == CP_UTF8;
    const int n = WideCharToMultiByte(cp, utf ? 0 : WC_COMPOSITECHECK | WC_SEPCHARS, src, -1, dst, nBytes,
                                      utf ? nullptr : "#", nullptr);
    return n > 0 ? n - 1 : 0;
}

namespace {

const UINT kText = 0x4000, kBinary = 0x8000, kCreate = 0x1000, kWrite = 0x0001;
const int kMaxUnits = 4095;

BOOL FOPIsUnicodeFile(LPCTSTR name)
{
    CFile file;
    if (!file.Open(name, CFile::modeRead | CFile::typeBinary))
        return FALSE;
    BYTE mark[2] = {0, 0};
    UINT got = 0;
    try {
        got = file.Read(mark, 2);
    } catch (CException* e) {
        e->Delete();
    }
    file.Abort();
    return got == 2 && mark[0] == 0xFF && mark[1] == 0xFE;
}

// Stdio text file that reads UTF-16 little-endian files (with their mark)
// into ANSI lines and writes bytes untranslated.
class CFOPUnicodeStdioFile : public CStdioFile
{
public:
    BOOL Open(LPCTSTR name, UINT flags, CFileException* pError = nullptr) override
    {
        m_bUnicode = false;
        if ((flags & kText) && !(flags & (kCreate | kWrite)) && FOPIsUnicodeFile(name)) {
            m_bUnicode = true;
            flags = (flags & ~kText) | kBinary;
        }
        m_nOpenFlags = flags;
        return CStdioFile::Open(name, flags, pError);
    }

    using CStdioFile::ReadString;
    BOOL ReadString(CString& s) override
    {
        BOOL read;
        if (m_bUnicode) {
            if (ftell(m_pStream) == 0) {
                WCHAR mark;
                fread(&mark, sizeof mark, 1, m_pStream);
            }
            read = ReadWideLine(s);
        } else {
            read = CStdioFile::ReadString(s);
        }
        if (!read)
            return FALSE;
        const int len = s.GetLength();
        if (len > 1 && s[len - 2] == '\r' && s[len - 1] == '\n')
            s = s.Left(len - 2);
        else if (len > 0 && (s[len - 1] == '\r' || s[len - 1] == '\n'))
            s = s.Left(len - 1);
        return TRUE;
    }

    void WriteString(LPCTSTR s) override
    {
        fflush(m_pStream);
        HANDLE h = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(m_pStream)));
        const DWORD len = static_cast<DWORD>(strlen(s));
        DWORD done = 0;
        if (len && (!WriteFile(h, s, len, &done, nullptr) || done != len))
            CFileException::ThrowOsError(static_cast<LONG>(GetLastError()), m_strFileName);
    }

private:
    // Up to kMaxUnits units through the next line feed.
    BOOL ReadWideLine(CString& s)
    {
        WCHAR line[kMaxUnits + 1];
        int n = 0;
        while (n < kMaxUnits && fread(&line[n], sizeof(WCHAR), 1, m_pStream) == 1)
            if (line[n++] == L'\n')
                break;
        if (n == 0)
            return FALSE;
        line[n] = 0;
        char buf[4096];
        if (FOPWideToAnsi(line, buf, sizeof buf, -1) > 0) {
            s = buf;
        } else {
            // The ANSI form outgrew the buffer: convert at its full size.
            const int need = WideCharToMultiByte(CP_ACP, 0, line, -1, nullptr, 0, "#", nullptr);
            s.Empty();
            if (need > 1) {
                WideCharToMultiByte(CP_ACP, 0, line, -1, s.GetBuffer(need), need, "#", nullptr);
                s.ReleaseBuffer(need - 1);
            }
        }
        return TRUE;
    }

    bool m_bUnicode = false;
    UINT m_nOpenFlags = 0;
};

// Messages are kept to 255 characters.
void StoreMessage(CException* e, CString& error)
{
    char buf[256] = "";
    e->GetErrorMessage(buf, sizeof buf);
    error = buf;
}

} // namespace

CFOPTextFile::CFOPTextFile(const CString& strExt, const CString& strEol)
    : m_strExtension(strExt), m_strEol(strEol)
{
}

CFOPTextFile::~CFOPTextFile() {}

CString CFOPTextFile::GetErrorMessage() const
{
    return m_strError;
}

void CFOPTextFile::ClearError()
{
    m_strError.Empty();
}

CString CFOPTextFile::GetExtension() const
{
    return m_strExtension;
}

BOOL CFOPTextFile::ValidParam(CWnd* pWnd)
{
    ClearError();
    if (!pWnd || !::IsWindow(pWnd->GetSafeHwnd())) {
        m_strError = "Bad Window handle as parameter";
        return FALSE;
    }
    return TRUE;
}

CString CFOPTextFile::GetFilter() const
{
    CString filter;
    if (!m_strExtension.IsEmpty()) {
        const CString& e = m_strExtension;
        filter = e + "-files (*." + e + ")|*." + e + "|All Files (*.*)|*.*||";
    }
    return filter;
}

BOOL CFOPTextFile::GetFilename(int bSave, CString& strFile)
{
    const CString filter = GetFilter();
    CFileDialog dlg(!bSave, m_strExtension.IsEmpty() ? nullptr : (LPCTSTR)m_strExtension, nullptr,
                    OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, filter.IsEmpty() ? nullptr : (LPCTSTR)filter,
                    nullptr);
    if (dlg.DoModal() != IDOK)
        return FALSE;
    strFile = dlg.GetPathName();
    return TRUE;
}

BOOL CFOPTextFile::PrepareName(int bSave, CString& strFile)
{
    return !strFile.IsEmpty() || GetFilename(bSave, strFile);
}

BOOL CFOPTextFile::ReadTextFile(CString& strFile, CString& strText)
{
    ClearError();
    strText.Empty();
    if (!PrepareName(FALSE, strFile))
        return FALSE;
    CFOPUnicodeStdioFile file;
    CFileException fe;
    if (!file.Open(strFile, CFile::modeRead | CFile::typeText, &fe)) {
        StoreMessage(&fe, m_strError);
        return FALSE;
    }
    try {
        CString line;
        while (file.ReadString(line))
            strText += line + m_strEol;
        file.Close();
    } catch (CException* e) {
        StoreMessage(e, m_strError);
        e->Delete();
        return FALSE;
    }
    return TRUE;
}

BOOL CFOPTextFile::ReadTextFile(CString& strFile, CStringArray& arLines)
{
    ClearError();
    if (!PrepareName(FALSE, strFile))
        return FALSE;
    CFOPUnicodeStdioFile file;
    CFileException fe;
    if (!file.Open(strFile, CFile::modeRead, &fe)) {
        StoreMessage(&fe, m_strError);
        return FALSE;
    }
    try {
        arLines.RemoveAll();
        CString line;
        while (file.ReadString(line))
            arLines.Add(line);
        file.Close();
    } catch (CException* e) {
        StoreMessage(e, m_strError);
        e->Delete();
        return FALSE;
    }
    return TRUE;
}

namespace {

// Opens name with flags through the stdio file, runs body on it and keeps
// the message of any failure in error.
template <class Body>
BOOL WriteThrough(const CString& name, UINT flags, CString& error, Body body)
{
    CFOPUnicodeStdioFile file;
    CFileException fe;
    if (!file.Open(name, flags, &fe)) {
        StoreMessage(&fe, error);
        return FALSE;
    }
    try {
        body(file);
        file.Close();
    } catch (CException* e) {
        StoreMessage(e, error);
        e->Delete();
        return FALSE;
    }
    return TRUE;
}

} // namespace

BOOL CFOPTextFile::WriteTextFile(CString& strFile, const CString& strText)
{
    ClearError();
    if (!PrepareName(TRUE, strFile))
        return FALSE;
    return WriteThrough(strFile, CFile::modeCreate | CFile::modeWrite, m_strError,
                        [&](CFOPUnicodeStdioFile& f) { f.WriteString(strText); });
}

BOOL CFOPTextFile::WriteTextFile(CString& strFile, const CStringArray& arLines)
{
    ClearError();
    if (!PrepareName(TRUE, strFile))
        return FALSE;
    return WriteThrough(strFile, CFile::modeCreate | CFile::modeWrite, m_strError, [&](CFOPUnicodeStdioFile& f) {
        for (int i = 0; i < arLines.GetSize(); ++i) {
            f.WriteString(arLines[i]);
            f.WriteString(m_strEol);
        }
    });
}

BOOL CFOPTextFile::AppendFile(CString& strFile, const CString& strText)
{
    if (!PrepareName(TRUE, strFile))
        return FALSE;
    CFile file;
    CFileException fe;
    if (!file.Open(strFile, CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite, &fe)) {
        StoreMessage(&fe, m_strError);
        return FALSE;
    }
    try {
        file.SeekToEnd();
        file.Write((LPCTSTR)strText, strText.GetLength());
        file.Close();
    } catch (CException* e) {
        StoreMessage(e, m_strError);
        e->Delete();
        file.Abort();
        return FALSE;
    }
    return TRUE;
}

BOOL CFOPTextFile::AppendFile(CString& strFile, const CStringArray& arLines)
{
    if (!PrepareName(TRUE, strFile))
        return FALSE;
    return WriteThrough(strFile, CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite, m_strError,
                        [&](CFOPUnicodeStdioFile& f) {
                            f.SeekToEnd();
                            for (int i = 0; i < arLines.GetSize(); ++i) {
                                f.WriteString(arLines[i]);
                                f.WriteString(m_strEol);
                            }
                        });
}
