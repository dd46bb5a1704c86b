#include "geometry/FOPString.h"
#include "render/FOGlobalData.h"

#include <cctype>
#include <cstring>
#include <cstdlib>
#include <mbctype.h>
#include <mbstring.h>

namespace {

char ReadDecimalCharacter()
{
    char buf[2] = {0, 0};
    GetProfileStringA("Intl", "sDecimal", ",", buf, sizeof buf);
    return buf[0] ? buf[0] : ',';
}

// The character starting at text[i] as the multibyte runtime sees it, and
// its length in bytes.
unsigned int CharAt(const CString& text, int i, int* bytes)
{
    const int len = text.GetLength();
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (_ismbblead(c) && i + 1 < len) {
        *bytes = 2;
        return (c << 8) | static_cast<unsigned char>(text[i + 1]);
    }
    *bytes = 1;
    return c;
}

bool IsAlnumChar(char c)
{
    return IsCharAlphaNumericA(c) != 0;
}

} // namespace

char FOPString::cDecimalCharacter = ReadDecimalCharacter();

FOPString::FOPString() {}
FOPString::FOPString(const char* text) : m_strText(text) {}
FOPString::FOPString(const CString& text) : m_strText(text) {}
FOPString::FOPString(const FOPString& other) : m_strText(other.m_strText) {}

FOPString::FOPString(long value)
{
    char buf[20];
    FOP_ITOT_S(value, buf, sizeof buf, 10);
    m_strText = buf;
}

FOPString::~FOPString() {}

FOPString& FOPString::operator=(const FOPString& other)
{
    m_strText = other.m_strText;
    return *this;
}

int FOPString::GetInt() const { return atoi(m_strText); }
int FOPString::toInt() const { return atoi(m_strText); }
long FOPString::GetLongInt() const { return atol(m_strText); }
double FOPString::toDouble() const { return strtod(m_strText, nullptr); }

CString FOPString::number(int value)
{
    CString s;
    s.Format("%d", value);
    return s;
}

CString FOPString::number(double value, int decimals)
{
    CString s;
    s.Format("%.*f", decimals, value);
    return s;
}

BOOL FOPString::IsInt() const
{
    const int len = m_strText.GetLength();
    for (int i = 0, n = 0; i < len; i += n)
        if (!_ismbcdigit(CharAt(m_strText, i, &n)))
            return FALSE;
    return TRUE;
}

BOOL FOPString::IsNumber() const
{
    const int len = m_strText.GetLength();
    int i = 0, n = 0;
    auto at = [&](int k) { return k < len ? CharAt(m_strText, k, &n) : 0u; };
    auto skipDigits = [&] {
        bool any = false;
        while (i < len && _ismbcdigit(at(i))) {
            i += n;
            any = true;
        }
        return any;
    };

    while (i < len && _ismbcspace(at(i)))
        i += n;
    if (i < len && (m_strText[i] == '-' || m_strText[i] == '+'))
        ++i;
    const bool intDigits = skipDigits();
    if (i < len && m_strText[i] == cDecimalCharacter)
        ++i;
    if (!skipDigits() && !intDigits)
        return FALSE;
    if (i < len && m_strText[i] && strchr("EeDd", m_strText[i])) {
        ++i;
        if (i < len && (m_strText[i] == '-' || m_strText[i] == '+'))
            ++i;
        if (!skipDigits())
            return FALSE;
    }
    while (i < len && _ismbcspace(at(i)))
        i += n;
    return i == len;
}

BOOL FOPString::IsAlphaNumeric(const CString& text)
{
    for (int i = 0; i < text.GetLength(); ++i)
        if (!isalnum(static_cast<unsigned char>(text[i])))
            return FALSE;
    return TRUE;
}

BOOL FOPString::IsAllUpper(const CString& text)
{
    for (int i = 0; i < text.GetLength(); ++i)
        if (!isupper(static_cast<unsigned char>(text[i])))
            return FALSE;
    return TRUE;
}

BOOL FOPString::IsAllLower(const CString& text)
{
    for (int i = 0; i < text.GetLength(); ++i)
        if (!islower(static_cast<unsigned char>(text[i])))
            return FALSE;
    return TRUE;
}

BOOL FOPString::HasNumbers(const CString& text)
{
    for (int i = 0; i < text.GetLength(); ++i)
        if (isdigit(static_cast<unsigned char>(text[i])))
            return TRUE;
    return FALSE;
}

BOOL FOPString::IsWordChar(char c)
{
    return IsCharAlphaNumericA(c) || (c && strchr("'/#&!", c));
}

void FOPString::LTrim()
{
    m_strText.TrimLeft();
}

void FOPString::RTrim()
{
    const int len = m_strText.GetLength();
    int keep = 0;
    for (int i = 0, n = 0; i < len; i += n)
        if (!_ismbcspace(CharAt(m_strText, i, &n)))
            keep = i + n;
    if (keep < len)
        m_strText = m_strText.Left(keep);
}

void FOPString::XTrim()
{
    const int len = m_strText.GetLength();
    CString out;
    char* dst = out.GetBuffer(len);
    int w = 0;
    bool inRun = false;
    for (int i = 0, n = 0; i < len; i += n) {
        if (_ismbcspace(CharAt(m_strText, i, &n))) {
            if (!inRun)
                dst[w++] = ' ';
            inRun = true;
        } else {
            for (int k = 0; k < n; ++k)
                dst[w++] = m_strText[i + k];
            inRun = false;
        }
    }
    out.ReleaseBuffer(w);
    m_strText = out;
}

void FOPString::TrimAll(CString& text)
{
    text.TrimLeft();
    text.TrimRight();
}

void FOPString::BarToNull()
{
    const int len = m_strText.GetLength();
    char* p = m_strText.GetBuffer(len);
    for (int i = 0; i < len; ++i)
        if (p[i] == '|')
            p[i] = '\0';
    m_strText.ReleaseBuffer(len);
}

CString FOPString::GetLastWord(const CString& text)
{
    const int len = text.GetLength();
    if (len < 2 || IsAlnumChar(text[len - 1]))
        return CString();
    int count = 1;   // the trailing delimiter
    for (int i = len - 2; i >= 0; --i) {
        ++count;
        const char c = text[i];
        if (!IsAlnumChar(c) && c != ';')
            break;
    }
    CString word = text.Right(count);
    word = word.Left(word.GetLength() - 1);
    if (!word.IsEmpty() && !IsAlnumChar(word[0]))
        word = word.Mid(1);
    return word;
}

CString FOPString::GetWordBeforeLast(const CString& text)
{
    const int len = text.GetLength();
    if (len == 0 || IsAlnumChar(text[len - 1]))
        return CString();
    int delim = -1;
    for (int i = len - 2; i >= 0; --i)
        if (!IsAlnumChar(text[i])) {
            delim = i;
            break;
        }
    if (delim < 0)
        return CString();
    CString before = text.Left(delim + 1);
    before.TrimRight();
    const int n = before.GetLength();
    int start = n;
    while (start > 0 && IsAlnumChar(before[start - 1]))
        --start;
    return before.Mid(start);
}

int FOPString::FindNoCase(const CString& what, int start) const
{
    CString text = m_strText;
    CString key = what;
    text.MakeLower();
    key.MakeLower();
    return text.Find(key, start);
}

int FOPString::FindAllCases(const CString& what, int start, int* pCase, int* pOther) const
{
    int pos = m_strText.Find(what, start);
    int matchCase = 0;
    if (pos < 0) {
        CString text = m_strText, key = what;
        text.MakeUpper();
        key.MakeUpper();
        pos = text.Find(key, start);
        if (pos < 0) {
            text.MakeLower();
            key.MakeLower();
            pos = text.Find(key, start);
        }
        matchCase = 1;
    }
    if (pos < 0)
        return -1;
    if (pOther)
        *pOther = 0;
    if (pCase)
        *pCase = matchCase;
    return pos;
}

int FOPString::ReplaceNoCase(const CString& what, const CString& with)
{
    const int n = what.GetLength();
    if (n == 0)
        return 0;
    CString lower = with, upper = with, key = what, folded = m_strText;
    lower.MakeLower();
    upper.MakeUpper();
    key.MakeLower();
    folded.MakeLower();
    // The match is overwritten in place by the first n characters of with; a
    // shorter with replaces the match whole so nothing is read past its end.
    const int w = with.GetLength() < n ? with.GetLength() : n;
    int count = 0;
    for (int pos = folded.Find(key, 0); pos >= 0; pos = folded.Find(key, pos + w)) {
        const CString match = m_strText.Mid(pos, n);
        const CString& src = IsAllUpper(match) ? upper : IsAllLower(match) ? lower : with;
        if (w == n) {
            char* p = m_strText.GetBuffer(m_strText.GetLength());
            memcpy(p + pos, (LPCTSTR)src, n);
            m_strText.ReleaseBuffer(m_strText.GetLength());
            p = folded.GetBuffer(folded.GetLength());
            memcpy(p + pos, (LPCTSTR)lower, n);
            folded.ReleaseBuffer(folded.GetLength());
        } else {
            m_strText = m_strText.Left(pos) + src + m_strText.Mid(pos + n);
            folded = folded.Left(pos) + lower + folded.Mid(pos + n);
        }
        ++count;
    }
    return count;
}

int FOPString::ReplaceAllCases(const CString& what, const CString& with)
{
    if (what.IsEmpty())
        return 0;
    CString lowWhat = what, lowWith = with, upWhat = what, upWith = with;
    lowWhat.MakeLower();
    lowWith.MakeLower();
    upWhat.MakeUpper();
    upWith.MakeUpper();
    int count = m_strText.Replace(what, with);
    count += m_strText.Replace(lowWhat, lowWith);
    count += m_strText.Replace(upWhat, upWith);
    return count;
}

int FOPString::ReplaceEx(const CString& what, const CString& with, unsigned long flags)
{
    if (flags & 0x5)
        return 0;
    if (flags & 0x8)
        return ReplaceAllCases(what, with);
    if (flags & 0x2)
        return what.IsEmpty() ? 0 : m_strText.Replace(what, with);
    return ReplaceNoCase(what, with);
}
