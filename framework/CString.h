#pragma once
// Text string of the multibyte code page (single- or double-byte): the
// ANSI code page unless the C runtime's _setmbcp changed it. Lengths and
// indices count bytes; searches, case changes and trimming never split a
// double-byte character. The object is one pointer into a shared,
// reference-counted buffer: copies are cheap and a writer copies first.

#include "framework/Framework.h"

#include <oleauto.h>

// The header that precedes the characters of every buffer.
// nRefs: holders; -1 marks the shared empty buffer and a locked buffer,
// which are never shared by copies.
struct CStringData
{
    long nRefs;
    int nDataLength; // bytes, without the terminator
    int nAllocLength; // bytes available, without the terminator
    TCHAR* data() { return reinterpret_cast<TCHAR*>(this + 1); }
};

class MVX_API CString
{
public:
    CString();
    CString(const CString& src);
    CString(CString&& src) noexcept;
    CString(TCHAR ch, int nRepeat = 1);
    // A pointer whose high word is zero is a string resource id (MAKEINTRESOURCE).
    CString(LPCSTR psz);
    CString(LPCSTR pch, int nLength);
    CString(LPCWSTR psz);
    CString(const unsigned char* psz);
    ~CString();

    int GetLength() const { return GetData()->nDataLength; }
    BOOL IsEmpty() const { return GetData()->nDataLength == 0; }
    void Empty();

    // Out-of-range indices read as 0 and writes to them are ignored.
    TCHAR GetAt(int nIndex) const
    {
        return nIndex >= 0 && nIndex < GetLength() ? m_pchData[nIndex] : TCHAR(0);
    }
    TCHAR operator[](int nIndex) const { return GetAt(nIndex); }
    void SetAt(int nIndex, TCHAR ch);
    operator LPCTSTR() const { return m_pchData; }

    const CString& operator=(const CString& src);
    const CString& operator=(CString&& src) noexcept;
    const CString& operator=(TCHAR ch);
    const CString& operator=(LPCSTR psz);
    const CString& operator=(LPCWSTR psz);
    const CString& operator=(const unsigned char* psz);

    const CString& operator+=(const CString& str);
    const CString& operator+=(TCHAR ch);
    const CString& operator+=(LPCTSTR psz);

    friend MVX_API CString operator+(const CString& a, const CString& b);
    friend MVX_API CString operator+(const CString& a, TCHAR ch);
    friend MVX_API CString operator+(TCHAR ch, const CString& b);
    friend MVX_API CString operator+(const CString& a, LPCTSTR psz);
    friend MVX_API CString operator+(LPCTSTR psz, const CString& b);

    // <0, 0, >0 as strcmp; NoCase folds case of single-byte characters;
    // Collate orders by the user's locale.
    int Compare(LPCTSTR psz) const;
    int CompareNoCase(LPCTSTR psz) const;
    int Collate(LPCTSTR psz) const;

    // Start and count are clamped to the string.
    CString Mid(int nFirst) const;
    CString Mid(int nFirst, int nCount) const;
    CString Left(int nCount) const;
    CString Right(int nCount) const;
    // The leading part made only of (not of) the given characters.
    CString SpanIncluding(LPCTSTR pszCharSet) const;
    CString SpanExcluding(LPCTSTR pszCharSet) const;

    // Case changes and reversal keep double-byte characters whole.
    void MakeUpper();
    void MakeLower();
    void MakeReverse();

    // Each returns the number of replaced or removed characters, or the new length.
    int Replace(TCHAR chOld, TCHAR chNew);
    int Replace(LPCTSTR pszOld, LPCTSTR pszNew);
    int Remove(TCHAR ch);
    int Insert(int nIndex, TCHAR ch);
    int Insert(int nIndex, LPCTSTR psz);
    int Delete(int nIndex, int nCount = 1);

    // printf codes as the C runtime of the platform prints them.
    void Format(LPCTSTR pszFormat, ...);
    void Format(UINT nFormatID, ...);
    void FormatV(LPCTSTR pszFormat, va_list argList);
    // %1, %2!d! ... inserts of the system's message formatter.
    void FormatMessage(LPCTSTR pszFormat, ...);
    void FormatMessage(UINT nFormatID, ...);

    // Without an argument white space is trimmed.
    void TrimRight();
    void TrimRight(TCHAR chTarget);
    void TrimRight(LPCTSTR pszTargets);
    void TrimLeft();
    void TrimLeft(TCHAR chTarget);
    void TrimLeft(LPCTSTR pszTargets);

    // Byte index of the first match at or after nStart, -1 if none.
    int Find(TCHAR ch) const;
    int Find(TCHAR ch, int nStart) const;
    int Find(LPCTSTR pszSub) const;
    int Find(LPCTSTR pszSub, int nStart) const;
    int ReverseFind(TCHAR ch) const;
    int FindOneOf(LPCTSTR pszCharSet) const;

    // Direct access: the buffer holds at least nMinBufLength bytes plus a
    // terminator; ReleaseBuffer(-1) takes the length up to the first 0.
    LPTSTR GetBuffer(int nMinBufLength);
    void ReleaseBuffer(int nNewLength = -1);
    LPTSTR GetBufferSetLength(int nNewLength);
    void FreeExtra();
    // A locked buffer is not shared by copies until unlocked.
    LPTSTR LockBuffer();
    void UnlockBuffer();

    // Wide-character conversion through the same code page.
    BSTR AllocSysString() const;
    BSTR SetSysString(BSTR* pbstr) const;

    // From the string table of the module's resources; FALSE when absent.
    BOOL LoadString(UINT nID);

private:
    CStringData* GetData() const { return reinterpret_cast<CStringData*>(m_pchData) - 1; }
    void Release();
    void AllocBuffer(int nLen);
    void AssignCopy(const TCHAR* pch, int nLen);
    void AppendCopy(const TCHAR* pch, int nLen);
    void Reserve(int nLen, int nKeep, bool grow);
    void SetLength(int nLen);
    void CopyBeforeWrite();
    void ConcatInit(const TCHAR* a, int na, const TCHAR* b, int nb);
    void TakeOver(CString& built);

    LPTSTR m_pchData;
};

inline bool operator==(const CString& a, const CString& b) { return a.Compare(b) == 0; }
inline bool operator==(const CString& a, LPCTSTR b) { return a.Compare(b) == 0; }
inline bool operator==(LPCTSTR a, const CString& b) { return b.Compare(a) == 0; }
inline bool operator!=(const CString& a, const CString& b) { return a.Compare(b) != 0; }
inline bool operator!=(const CString& a, LPCTSTR b) { return a.Compare(b) != 0; }
inline bool operator!=(LPCTSTR a, const CString& b) { return b.Compare(a) != 0; }
inline bool operator<(const CString& a, const CString& b) { return a.Compare(b) < 0; }
inline bool operator<(const CString& a, LPCTSTR b) { return a.Compare(b) < 0; }
inline bool operator<(LPCTSTR a, const CString& b) { return b.Compare(a) > 0; }
inline bool operator>(const CString& a, const CString& b) { return a.Compare(b) > 0; }
inline bool operator>(const CString& a, LPCTSTR b) { return a.Compare(b) > 0; }
inline bool operator>(LPCTSTR a, const CString& b) { return b.Compare(a) < 0; }
inline bool operator<=(const CString& a, const CString& b) { return a.Compare(b) <= 0; }
inline bool operator<=(const CString& a, LPCTSTR b) { return a.Compare(b) <= 0; }
inline bool operator<=(LPCTSTR a, const CString& b) { return b.Compare(a) >= 0; }
inline bool operator>=(const CString& a, const CString& b) { return a.Compare(b) >= 0; }
inline bool operator>=(const CString& a, LPCTSTR b) { return a.Compare(b) >= 0; }
inline bool operator>=(LPCTSTR a, const CString& b) { return b.Compare(a) <= 0; }
