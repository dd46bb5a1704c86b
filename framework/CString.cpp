#include "framework/CString.h"
#include "framework/CException.h"

#include <atomic>
#include <climits>
#include <cstdarg>
#include <cstring>
#include <new>
#include <utility>
#include <vector>

// Last: it defines macros that clash with names in the standard headers.
#include <mbctype.h>

namespace {

struct EmptyBuffer
{
    CStringData header;
    TCHAR terminator;
};
EmptyBuffer g_empty = {{-1, 0, 0}, 0};

inline CStringData* EmptyData() { return &g_empty.header; }

// Byte classes of the multibyte code page, which the C runtime starts at
// the ANSI code page (_setmbcp changes it, as for the runtime's own
// multibyte functions): which bytes start a double-byte character, and the
// case mapping of single-byte characters.
struct CodePageTables
{
    int mbcp; // as _getmbcp answers it; 0 = single-byte only
    UINT cp; // for conversions to and from wide text
    bool lead[256];
    unsigned char upper[256];
    unsigned char lower[256];

    explicit CodePageTables(int mbcp_) : mbcp(mbcp_), cp(mbcp_ > 0 ? static_cast<UINT>(mbcp_) : GetACP())
    {
        CPINFO info = {};
        if (!GetCPInfo(cp, &info))
            cp = GetACP();
        for (int i = 0; i < 256; ++i) {
            lead[i] = false;
            upper[i] = lower[i] = static_cast<unsigned char>(i);
        }
        if (mbcp > 0)
            for (int r = 0; r + 1 < MAX_LEADBYTES && info.LeadByte[r]; r += 2)
                for (int b = info.LeadByte[r]; b <= info.LeadByte[r + 1]; ++b)
                    lead[b] = true;
        unsigned char u[256], l[256];
        for (int i = 0; i < 256; ++i) {
            u[i] = l[i] = static_cast<unsigned char>(i);
            if (!i || lead[i])
                continue;
            char c = static_cast<char>(i);
            WCHAR w[2] = {};
            if (MultiByteToWideChar(cp, MB_ERR_INVALID_CHARS, &c, 1, w, 1) != 1)
                continue;
            WCHAR wu = w[0], wl = w[0];
            CharUpperBuffW(&wu, 1);
            CharLowerBuffW(&wl, 1);
            char cu = c, cl = c;
            BOOL lossy = FALSE;
            if (WideCharToMultiByte(cp, 0, &wu, 1, &cu, 1, nullptr, &lossy) != 1 || lossy)
                cu = c;
            lossy = FALSE;
            if (WideCharToMultiByte(cp, 0, &wl, 1, &cl, 1, nullptr, &lossy) != 1 || lossy)
                cl = c;
            u[i] = static_cast<unsigned char>(cu);
            l[i] = static_cast<unsigned char>(cl);
        }
        // Only pairs that map back onto each other: a letter whose other
        // case is missing from the code page would come back as another
        // character, and one mapped into a lead byte would break the text.
        for (int i = 1; i < 256; ++i) {
            if (lead[i])
                continue;
            if (!lead[u[i]] && l[u[i]] == i)
                upper[i] = u[i];
            if (!lead[l[i]] && u[l[i]] == i)
                lower[i] = l[i];
        }
    }
};

// Tables are built once per code page and never freed: callers hold
// references, and strings stay usable in destructors run at unload.
const CodePageTables& TablesFor(int mbcp, std::atomic<const CodePageTables*>& current)
{
    static SRWLOCK lock = SRWLOCK_INIT;
    static auto* built = new std::vector<const CodePageTables*>();
    AcquireSRWLockExclusive(&lock);
    const CodePageTables* found = nullptr;
    for (const CodePageTables* t : *built)
        if (t->mbcp == mbcp)
            found = t;
    if (!found) {
        found = new CodePageTables(mbcp);
        built->push_back(found);
    }
    current.store(found, std::memory_order_release);
    ReleaseSRWLockExclusive(&lock);
    return *found;
}

const CodePageTables& Tables()
{
    static std::atomic<const CodePageTables*> current{nullptr};
    int mbcp = _getmbcp();
    const CodePageTables* t = current.load(std::memory_order_acquire);
    return t && t->mbcp == mbcp ? *t : TablesFor(mbcp, current);
}

// Length in bytes of the character at p: 2 for a lead byte followed by a
// trail byte, else 1 (a lead byte before the terminator stands alone).
inline int CharLen(const CodePageTables& t, const TCHAR* p)
{
    return t.lead[static_cast<unsigned char>(*p)] && p[1] ? 2 : 1;
}

// Whether the character at p (of clen bytes) occurs among the characters of set.
bool CharInSet(const CodePageTables& t, const TCHAR* p, int clen, LPCTSTR set)
{
    if (!set)
        return false;
    while (*set) {
        int n = CharLen(t, set);
        if (n == clen && memcmp(p, set, n) == 0)
            return true;
        set += n;
    }
    return false;
}

inline bool IsWhite(TCHAR c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

inline int SafeLen(LPCTSTR psz)
{
    return psz ? static_cast<int>(strlen(psz)) : 0;
}

// The C runtime's own formatter, so numbers print as that runtime prints
// them (three-digit exponents), whatever stdio the compiler would pick.
using VsnprintfFn = int(__cdecl*)(char*, size_t, const char*, va_list);
using VscprintfFn = int(__cdecl*)(const char*, va_list);

struct RuntimeFormatter
{
    VsnprintfFn vsnprintf = nullptr;
    VscprintfFn vscprintf = nullptr;

    RuntimeFormatter()
    {
        HMODULE crt = GetModuleHandleA("msvcrt.dll");
        if (!crt)
            crt = LoadLibraryA("msvcrt.dll");
        if (crt) {
            vsnprintf = reinterpret_cast<VsnprintfFn>(reinterpret_cast<void*>(GetProcAddress(crt, "_vsnprintf")));
            vscprintf = reinterpret_cast<VscprintfFn>(reinterpret_cast<void*>(GetProcAddress(crt, "_vscprintf")));
        }
    }
};

const RuntimeFormatter& Formatter()
{
    static const RuntimeFormatter formatter;
    return formatter;
}

CStringData* AllocData(int nLen)
{
    if (nLen < 0 || nLen > INT_MAX - static_cast<int>(sizeof(CStringData)) - 1)
        AfxThrowMemoryException();
    auto* d = static_cast<CStringData*>(::operator new(sizeof(CStringData) + nLen + 1));
    d->nRefs = 1;
    d->nDataLength = nLen;
    d->nAllocLength = nLen;
    d->data()[nLen] = 0;
    return d;
}

void ReleaseData(CStringData* d)
{
    if (d == EmptyData())
        return;
    if (d->nRefs < 0 || InterlockedDecrement(&d->nRefs) <= 0)
        ::operator delete(d);
}

inline bool IsLocked(const CStringData* d)
{
    return d->nRefs < 0 && d != &g_empty.header;
}

} // namespace

// ---- buffer management ----

void CString::Release()
{
    ReleaseData(GetData());
    m_pchData = EmptyData()->data();
}

void CString::AllocBuffer(int nLen)
{
    m_pchData = nLen == 0 ? EmptyData()->data() : AllocData(nLen)->data();
}

// Makes the buffer this object's own with room for nLen bytes, keeping the
// first nKeep bytes. With grow, a new buffer gets headroom for appends.
void CString::Reserve(int nLen, int nKeep, bool grow)
{
    CStringData* d = GetData();
    bool own = d != EmptyData() && d->nRefs <= 1;
    if (own && nLen <= d->nAllocLength)
        return;
    int alloc = nLen;
    if (grow && d->nAllocLength > 0) {
        int more = d->nAllocLength + d->nAllocLength / 2;
        if (more > alloc && more < INT_MAX / 2)
            alloc = more;
    }
    CStringData* n = AllocData(alloc);
    n->nDataLength = nKeep;
    memcpy(n->data(), d->data(), nKeep);
    n->data()[nKeep] = 0;
    if (IsLocked(d))
        n->nRefs = -1;
    ReleaseData(d);
    m_pchData = n->data();
}

void CString::SetLength(int nLen)
{
    GetData()->nDataLength = nLen;
    m_pchData[nLen] = 0;
}

void CString::CopyBeforeWrite()
{
    if (GetData()->nRefs > 1)
        Reserve(GetLength(), GetLength(), false);
}

void CString::AssignCopy(const TCHAR* pch, int nLen)
{
    if (nLen <= 0) {
        Empty();
        return;
    }
    // The source may lie inside this buffer.
    ptrdiff_t off = pch - m_pchData;
    bool inside = off >= 0 && off < GetLength();
    Reserve(nLen, inside ? GetLength() : 0, false);
    if (inside)
        pch = m_pchData + off;
    memmove(m_pchData, pch, nLen);
    SetLength(nLen);
}

void CString::AppendCopy(const TCHAR* pch, int nLen)
{
    if (nLen <= 0)
        return;
    int len = GetLength();
    if (nLen > INT_MAX - len - static_cast<int>(sizeof(CStringData)) - 1)
        AfxThrowMemoryException();
    ptrdiff_t off = pch - m_pchData;
    bool inside = off >= 0 && off < len;
    Reserve(len + nLen, len, true);
    if (inside)
        pch = m_pchData + off;
    memmove(m_pchData + len, pch, nLen);
    SetLength(len + nLen);
}

void CString::ConcatInit(const TCHAR* a, int na, const TCHAR* b, int nb)
{
    if (na + nb == 0)
        return;
    if (na > INT_MAX / 2 || nb > INT_MAX / 2)
        AfxThrowMemoryException();
    AllocBuffer(na + nb);
    memcpy(m_pchData, a, na);
    memcpy(m_pchData + na, b, nb);
}

void CString::TakeOver(CString& built)
{
    if (IsLocked(GetData()))
        AssignCopy(built.m_pchData, built.GetLength());
    else
        std::swap(m_pchData, built.m_pchData);
}

// ---- construction and assignment ----

CString::CString() : m_pchData(EmptyData()->data()) {}

CString::CString(const CString& src) : m_pchData(EmptyData()->data())
{
    CStringData* d = src.GetData();
    if (d->nRefs >= 0) {
        InterlockedIncrement(&d->nRefs);
        m_pchData = src.m_pchData;
    } else {
        AssignCopy(src.m_pchData, d->nDataLength);
    }
}

CString::CString(CString&& src) noexcept : m_pchData(EmptyData()->data())
{
    if (IsLocked(src.GetData()))
        AssignCopy(src.m_pchData, src.GetLength());
    else
        std::swap(m_pchData, src.m_pchData);
}

CString::CString(TCHAR ch, int nRepeat) : m_pchData(EmptyData()->data())
{
    if (nRepeat > 0) {
        AllocBuffer(nRepeat);
        memset(m_pchData, static_cast<unsigned char>(ch), nRepeat);
    }
}

CString::CString(LPCSTR psz) : m_pchData(EmptyData()->data())
{
    if (psz && IS_INTRESOURCE(psz))
        LoadString(LOWORD(reinterpret_cast<ULONG_PTR>(psz)));
    else
        AssignCopy(psz, SafeLen(psz));
}

CString::CString(LPCSTR pch, int nLength) : m_pchData(EmptyData()->data())
{
    if (pch)
        AssignCopy(pch, nLength);
}

CString::CString(LPCWSTR psz) : m_pchData(EmptyData()->data())
{
    *this = psz;
}

CString::CString(const unsigned char* psz) : CString(reinterpret_cast<LPCSTR>(psz)) {}

CString::~CString()
{
    ReleaseData(GetData());
}

void CString::Empty()
{
    CStringData* d = GetData();
    if (IsLocked(d))
        SetLength(0);
    else
        Release();
}

const CString& CString::operator=(const CString& src)
{
    if (m_pchData == src.m_pchData)
        return *this;
    CStringData* d = src.GetData();
    if (IsLocked(GetData()) || d->nRefs < 0) {
        AssignCopy(src.m_pchData, d->nDataLength);
    } else {
        InterlockedIncrement(&d->nRefs);
        Release();
        m_pchData = src.m_pchData;
    }
    return *this;
}

const CString& CString::operator=(CString&& src) noexcept
{
    if (this != &src) {
        if (IsLocked(GetData()) || IsLocked(src.GetData())) {
            AssignCopy(src.m_pchData, src.GetLength());
        } else {
            Release();
            std::swap(m_pchData, src.m_pchData);
        }
    }
    return *this;
}

const CString& CString::operator=(TCHAR ch)
{
    AssignCopy(&ch, 1);
    return *this;
}

const CString& CString::operator=(LPCSTR psz)
{
    AssignCopy(psz, SafeLen(psz));
    return *this;
}

const CString& CString::operator=(LPCWSTR psz)
{
    int wlen = psz ? static_cast<int>(wcslen(psz)) : 0;
    int n = wlen ? WideCharToMultiByte(Tables().cp, 0, psz, wlen, nullptr, 0, nullptr, nullptr) : 0;
    if (n <= 0) {
        Empty();
        return *this;
    }
    Reserve(n, 0, false);
    WideCharToMultiByte(Tables().cp, 0, psz, wlen, m_pchData, n, nullptr, nullptr);
    SetLength(n);
    return *this;
}

const CString& CString::operator=(const unsigned char* psz)
{
    return *this = reinterpret_cast<LPCSTR>(psz);
}

const CString& CString::operator+=(const CString& str)
{
    if (IsEmpty() && !IsLocked(GetData()))
        return *this = str;
    AppendCopy(str.m_pchData, str.GetLength());
    return *this;
}

const CString& CString::operator+=(TCHAR ch)
{
    AppendCopy(&ch, 1);
    return *this;
}

const CString& CString::operator+=(LPCTSTR psz)
{
    AppendCopy(psz, SafeLen(psz));
    return *this;
}

CString operator+(const CString& a, const CString& b)
{
    CString r;
    r.ConcatInit(a.m_pchData, a.GetLength(), b.m_pchData, b.GetLength());
    return r;
}

CString operator+(const CString& a, TCHAR ch)
{
    CString r;
    r.ConcatInit(a.m_pchData, a.GetLength(), &ch, 1);
    return r;
}

CString operator+(TCHAR ch, const CString& b)
{
    CString r;
    r.ConcatInit(&ch, 1, b.m_pchData, b.GetLength());
    return r;
}

CString operator+(const CString& a, LPCTSTR psz)
{
    CString r;
    r.ConcatInit(a.m_pchData, a.GetLength(), psz, SafeLen(psz));
    return r;
}

CString operator+(LPCTSTR psz, const CString& b)
{
    CString r;
    r.ConcatInit(psz, SafeLen(psz), b.m_pchData, b.GetLength());
    return r;
}

void CString::SetAt(int nIndex, TCHAR ch)
{
    if (nIndex < 0 || nIndex >= GetLength())
        return;
    CopyBeforeWrite();
    m_pchData[nIndex] = ch;
}

// ---- comparison ----

int CString::Compare(LPCTSTR psz) const
{
    return strcmp(m_pchData, psz ? psz : "");
}

int CString::CompareNoCase(LPCTSTR psz) const
{
    const CodePageTables& t = Tables();
    auto a = reinterpret_cast<const unsigned char*>(m_pchData);
    auto b = reinterpret_cast<const unsigned char*>(psz ? psz : "");
    // Trail bytes compare as they stand; only single-byte characters fold.
    bool trail = false;
    for (;; ++a, ++b) {
        unsigned ca = *a, cb = *b;
        if (!trail) {
            if (t.lead[ca] && t.lead[cb] && ca == cb) {
                trail = true;
                continue;
            }
            ca = t.lead[ca] ? ca : t.lower[ca];
            cb = t.lead[cb] ? cb : t.lower[cb];
        } else {
            trail = false;
        }
        if (ca != cb)
            return ca < cb ? -1 : 1;
        if (ca == 0)
            return 0;
    }
}

int CString::Collate(LPCTSTR psz) const
{
    int r = CompareStringA(GetThreadLocale(), 0, m_pchData, -1, psz ? psz : "", -1);
    return r == 0 ? Compare(psz) : r - CSTR_EQUAL;
}

// ---- extraction ----

CString CString::Mid(int nFirst) const
{
    return Mid(nFirst, GetLength());
}

CString CString::Mid(int nFirst, int nCount) const
{
    int len = GetLength();
    if (nFirst < 0)
        nFirst = 0;
    if (nFirst > len)
        nFirst = len;
    if (nCount < 0)
        nCount = 0;
    if (nCount > len - nFirst)
        nCount = len - nFirst;
    if (nFirst == 0 && nCount == len)
        return *this;
    return CString(m_pchData + nFirst, nCount);
}

CString CString::Left(int nCount) const
{
    return Mid(0, nCount);
}

CString CString::Right(int nCount) const
{
    int len = GetLength();
    if (nCount < 0)
        nCount = 0;
    if (nCount > len)
        nCount = len;
    return Mid(len - nCount, nCount);
}

CString CString::SpanIncluding(LPCTSTR pszCharSet) const
{
    const CodePageTables& t = Tables();
    int i = 0;
    while (m_pchData[i]) {
        int n = CharLen(t, m_pchData + i);
        if (!CharInSet(t, m_pchData + i, n, pszCharSet))
            break;
        i += n;
    }
    return Left(i);
}

CString CString::SpanExcluding(LPCTSTR pszCharSet) const
{
    int stop = FindOneOf(pszCharSet);
    return Left(stop < 0 ? GetLength() : stop);
}

// ---- case and order ----

// Maps the single-byte characters of text through map; double-byte
// characters stay as they are.
static void MapSingleBytes(const CodePageTables& t, const unsigned char* map, TCHAR* text)
{
    for (TCHAR* p = text; *p;) {
        int n = CharLen(t, p);
        if (n == 1)
            *p = static_cast<TCHAR>(map[static_cast<unsigned char>(*p)]);
        p += n;
    }
}

void CString::MakeUpper()
{
    const CodePageTables& t = Tables();
    CopyBeforeWrite();
    MapSingleBytes(t, t.upper, m_pchData);
}

void CString::MakeLower()
{
    const CodePageTables& t = Tables();
    CopyBeforeWrite();
    MapSingleBytes(t, t.lower, m_pchData);
}

void CString::MakeReverse()
{
    const CodePageTables& t = Tables();
    CopyBeforeWrite();
    int len = GetLength();
    // Swap the bytes of each double-byte character first, so reversing the
    // whole puts them back in order.
    for (int i = 0; i < len;) {
        int n = CharLen(t, m_pchData + i);
        if (n == 2)
            std::swap(m_pchData[i], m_pchData[i + 1]);
        i += n;
    }
    for (int i = 0, j = len - 1; i < j; ++i, --j)
        std::swap(m_pchData[i], m_pchData[j]);
}

// ---- editing ----

int CString::Replace(TCHAR chOld, TCHAR chNew)
{
    if (chOld == chNew)
        return 0;
    const CodePageTables& t = Tables();
    int count = 0;
    for (int i = 0; m_pchData[i];) {
        int n = CharLen(t, m_pchData + i);
        if (n == 1 && m_pchData[i] == chOld) {
            if (count++ == 0)
                CopyBeforeWrite();
            m_pchData[i] = chNew;
        }
        i += n;
    }
    return count;
}

int CString::Replace(LPCTSTR pszOld, LPCTSTR pszNew)
{
    int nOld = SafeLen(pszOld);
    if (nOld == 0)
        return 0;
    int nNew = SafeLen(pszNew);
    int len = GetLength();
    int count = 0;
    for (int i = Find(pszOld); i >= 0; i = Find(pszOld, i + nOld))
        ++count;
    if (count == 0)
        return 0;
    long long total = len + static_cast<long long>(count) * (nNew - nOld);
    if (total > INT_MAX / 2)
        AfxThrowMemoryException();
    // Built apart: the arguments may point into this string.
    CString built;
    built.AllocBuffer(static_cast<int>(total));
    TCHAR* out = built.m_pchData;
    int from = 0;
    for (int i = Find(pszOld); i >= 0; i = Find(pszOld, i + nOld)) {
        memcpy(out, m_pchData + from, i - from);
        out += i - from;
        memcpy(out, pszNew, nNew);
        out += nNew;
        from = i + nOld;
    }
    memcpy(out, m_pchData + from, len - from);
    TakeOver(built);
    return count;
}

int CString::Remove(TCHAR ch)
{
    const CodePageTables& t = Tables();
    if (Find(ch) < 0)
        return 0;
    CopyBeforeWrite();
    int len = GetLength(), out = 0;
    for (int i = 0; i < len;) {
        int n = CharLen(t, m_pchData + i);
        if (!(n == 1 && m_pchData[i] == ch)) {
            memmove(m_pchData + out, m_pchData + i, n);
            out += n;
        }
        i += n;
    }
    SetLength(out);
    return len - out;
}

int CString::Insert(int nIndex, TCHAR ch)
{
    return Insert(nIndex, CString(ch, 1));
}

int CString::Insert(int nIndex, LPCTSTR psz)
{
    int n = SafeLen(psz);
    int len = GetLength();
    if (n == 0)
        return len;
    if (n > INT_MAX / 2 - len)
        AfxThrowMemoryException();
    if (nIndex < 0)
        nIndex = 0;
    if (nIndex > len)
        nIndex = len;
    // The text may lie inside this buffer, which the move below changes.
    ptrdiff_t off = psz - m_pchData;
    if (off >= 0 && off < len)
        return Insert(nIndex, CString(psz, n));
    Reserve(len + n, len, true);
    memmove(m_pchData + nIndex + n, m_pchData + nIndex, len - nIndex);
    memcpy(m_pchData + nIndex, psz, n);
    SetLength(len + n);
    return len + n;
}

int CString::Delete(int nIndex, int nCount)
{
    int len = GetLength();
    if (nIndex < 0)
        nIndex = 0;
    if (nCount <= 0 || nIndex >= len)
        return len;
    if (nCount > len - nIndex)
        nCount = len - nIndex;
    CopyBeforeWrite();
    memmove(m_pchData + nIndex, m_pchData + nIndex + nCount, len - nIndex - nCount);
    SetLength(len - nCount);
    return len - nCount;
}

// ---- formatting ----

void CString::Format(LPCTSTR pszFormat, ...)
{
    va_list args;
    va_start(args, pszFormat);
    FormatV(pszFormat, args);
    va_end(args);
}

void CString::Format(UINT nFormatID, ...)
{
    CString format;
    format.LoadString(nFormatID);
    va_list args;
    va_start(args, nFormatID);
    FormatV(format, args);
    va_end(args);
}

void CString::FormatV(LPCTSTR pszFormat, va_list argList)
{
    const RuntimeFormatter& f = Formatter();
    if (!pszFormat || !f.vsnprintf) {
        Empty();
        return;
    }
    // Most results fit on the stack: one allocation for the string.
    char buf[512];
    va_list args;
    va_copy(args, argList);
    int n = f.vsnprintf(buf, sizeof buf, pszFormat, args);
    va_end(args);
    if (n >= 0 && n < static_cast<int>(sizeof buf)) {
        AssignCopy(buf, n);
        return;
    }
    va_copy(args, argList);
    n = f.vscprintf ? f.vscprintf(pszFormat, args) : -1;
    va_end(args);
    if (n < 0) {
        Empty();
        return;
    }
    // Formatted apart: an argument may be this string's own text.
    CString built;
    built.AllocBuffer(n);
    va_copy(args, argList);
    f.vsnprintf(built.m_pchData, n + 1, pszFormat, args);
    va_end(args);
    built.m_pchData[n] = 0;
    TakeOver(built);
}

namespace {
// FormatMessageA allocates the result; this owns it until copied.
struct LocalText
{
    LPSTR p = nullptr;
    ~LocalText() { if (p) LocalFree(p); }
};
} // namespace

void CString::FormatMessage(LPCTSTR pszFormat, ...)
{
    va_list args;
    va_start(args, pszFormat);
    LocalText text;
    DWORD n = pszFormat ? ::FormatMessageA(FORMAT_MESSAGE_FROM_STRING | FORMAT_MESSAGE_ALLOCATE_BUFFER, pszFormat, 0, 0,
                                           reinterpret_cast<LPSTR>(&text.p), 0, &args)
                        : 0;
    va_end(args);
    AssignCopy(text.p, static_cast<int>(n));
}

void CString::FormatMessage(UINT nFormatID, ...)
{
    CString format;
    format.LoadString(nFormatID);
    va_list args;
    va_start(args, nFormatID);
    LocalText text;
    DWORD n = format.IsEmpty() ? 0
                               : ::FormatMessageA(FORMAT_MESSAGE_FROM_STRING | FORMAT_MESSAGE_ALLOCATE_BUFFER, format, 0, 0,
                                                  reinterpret_cast<LPSTR>(&text.p), 0, &args);
    va_end(args);
    AssignCopy(text.p, static_cast<int>(n));
}

// ---- trimming ----

void CString::TrimRight()
{
    const CodePageTables& t = Tables();
    // Walk forward: a trail byte may look like a white-space or target byte.
    int keep = 0;
    for (int i = 0; m_pchData[i];) {
        int n = CharLen(t, m_pchData + i);
        if (!(n == 1 && IsWhite(m_pchData[i])))
            keep = i + n;
        i += n;
    }
    if (keep < GetLength()) {
        CopyBeforeWrite();
        SetLength(keep);
    }
}

void CString::TrimRight(TCHAR chTarget)
{
    TCHAR set[2] = {chTarget, 0};
    TrimRight(set);
}

void CString::TrimRight(LPCTSTR pszTargets)
{
    const CodePageTables& t = Tables();
    int keep = 0;
    for (int i = 0; m_pchData[i];) {
        int n = CharLen(t, m_pchData + i);
        if (!CharInSet(t, m_pchData + i, n, pszTargets))
            keep = i + n;
        i += n;
    }
    if (keep < GetLength()) {
        CopyBeforeWrite();
        SetLength(keep);
    }
}

void CString::TrimLeft()
{
    int i = 0;
    while (IsWhite(m_pchData[i]))
        ++i;
    Delete(0, i);
}

void CString::TrimLeft(TCHAR chTarget)
{
    TCHAR set[2] = {chTarget, 0};
    TrimLeft(set);
}

void CString::TrimLeft(LPCTSTR pszTargets)
{
    const CodePageTables& t = Tables();
    int i = 0;
    while (m_pchData[i]) {
        int n = CharLen(t, m_pchData + i);
        if (!CharInSet(t, m_pchData + i, n, pszTargets))
            break;
        i += n;
    }
    Delete(0, i);
}

// ---- searching ----

int CString::Find(TCHAR ch) const
{
    return Find(ch, 0);
}

int CString::Find(TCHAR ch, int nStart) const
{
    const CodePageTables& t = Tables();
    if (nStart < 0)
        nStart = 0;
    int len = GetLength();
    for (int i = nStart; i < len;) {
        int n = CharLen(t, m_pchData + i);
        if (n == 1 && m_pchData[i] == ch)
            return i;
        i += n;
    }
    return -1;
}

int CString::Find(LPCTSTR pszSub) const
{
    return Find(pszSub, 0);
}

int CString::Find(LPCTSTR pszSub, int nStart) const
{
    const CodePageTables& t = Tables();
    int len = GetLength();
    if (nStart < 0)
        nStart = 0;
    if (nStart > len)
        return -1;
    int nSub = SafeLen(pszSub);
    if (nSub == 0)
        return nStart;
    // Matches start on character boundaries only.
    for (int i = nStart; i + nSub <= len; i += CharLen(t, m_pchData + i))
        if (memcmp(m_pchData + i, pszSub, nSub) == 0)
            return i;
    return -1;
}

int CString::ReverseFind(TCHAR ch) const
{
    const CodePageTables& t = Tables();
    int found = -1;
    for (int i = 0; m_pchData[i];) {
        int n = CharLen(t, m_pchData + i);
        if (n == 1 && m_pchData[i] == ch)
            found = i;
        i += n;
    }
    return found;
}

int CString::FindOneOf(LPCTSTR pszCharSet) const
{
    const CodePageTables& t = Tables();
    for (int i = 0; m_pchData[i];) {
        int n = CharLen(t, m_pchData + i);
        if (CharInSet(t, m_pchData + i, n, pszCharSet))
            return i;
        i += n;
    }
    return -1;
}

// ---- direct buffer access ----

LPTSTR CString::GetBuffer(int nMinBufLength)
{
    int len = GetLength();
    Reserve(nMinBufLength > len ? nMinBufLength : len, len, false);
    return m_pchData;
}

void CString::ReleaseBuffer(int nNewLength)
{
    CStringData* d = GetData();
    if (d == EmptyData())
        return;
    CopyBeforeWrite();
    d = GetData();
    if (nNewLength < 0)
        nNewLength = static_cast<int>(strnlen(m_pchData, d->nAllocLength));
    if (nNewLength > d->nAllocLength)
        nNewLength = d->nAllocLength;
    SetLength(nNewLength);
}

LPTSTR CString::GetBufferSetLength(int nNewLength)
{
    if (nNewLength < 0)
        nNewLength = 0;
    GetBuffer(nNewLength);
    if (GetData() != EmptyData())
        SetLength(nNewLength);
    return m_pchData;
}

void CString::FreeExtra()
{
    CStringData* d = GetData();
    if (d == EmptyData() || d->nRefs > 1 || IsLocked(d) || d->nDataLength == d->nAllocLength)
        return;
    CStringData* n = AllocData(d->nDataLength);
    memcpy(n->data(), d->data(), d->nDataLength);
    n->nRefs = d->nRefs;
    ::operator delete(d);
    m_pchData = n->data();
}

LPTSTR CString::LockBuffer()
{
    LPTSTR p = GetBuffer(0);
    if (GetData() == EmptyData()) {
        Reserve(1, 0, false);
        p = m_pchData;
    }
    GetData()->nRefs = -1;
    return p;
}

void CString::UnlockBuffer()
{
    if (IsLocked(GetData()))
        GetData()->nRefs = 1;
}

// ---- wide strings and resources ----

BSTR CString::AllocSysString() const
{
    int len = GetLength();
    int n = len ? MultiByteToWideChar(Tables().cp, 0, m_pchData, len, nullptr, 0) : 0;
    BSTR b = SysAllocStringLen(nullptr, n);
    if (b && n)
        MultiByteToWideChar(Tables().cp, 0, m_pchData, len, b, n);
    return b;
}

BSTR CString::SetSysString(BSTR* pbstr) const
{
    if (!pbstr)
        return nullptr;
    int len = GetLength();
    int n = len ? MultiByteToWideChar(Tables().cp, 0, m_pchData, len, nullptr, 0) : 0;
    if (!SysReAllocStringLen(pbstr, nullptr, n))
        return nullptr;
    if (n)
        MultiByteToWideChar(Tables().cp, 0, m_pchData, len, *pbstr, n);
    return *pbstr;
}

BOOL CString::LoadString(UINT nID)
{
    // String tables hold blocks of 16 strings; block n + 1 holds ids 16n..16n+15.
    HINSTANCE inst = AfxFindResourceHandle(MAKEINTRESOURCEA((nID >> 4) + 1), RT_STRING);
    LPCWSTR text = nullptr;
    // A zero buffer size asks for a pointer to the text in the resource.
    int wlen = LoadStringW(inst, nID, reinterpret_cast<LPWSTR>(&text), 0);
    if (wlen <= 0 || !text) {
        Empty();
        return FALSE;
    }
    int n = WideCharToMultiByte(Tables().cp, 0, text, wlen, nullptr, 0, nullptr, nullptr);
    if (n <= 0) {
        Empty();
        return FALSE;
    }
    CString built;
    built.AllocBuffer(n);
    WideCharToMultiByte(Tables().cp, 0, text, wlen, built.m_pchData, n, nullptr, nullptr);
    TakeOver(built);
    return TRUE;
}
