#include "render/CFODrawHelper.h"
#include "geometry/FOPFraction.h"

#include <cstdlib>
#include <cstring>
#include <mbstring.h>

CString CFODrawHelper::FloatToCStr(double value, int decimals)
{
    const int digits = decimals < 0 ? 0 : decimals > 31 ? 31 : decimals;
    char format[8];
    wsprintfA(format, "%%.%df", digits);
    CString s;
    s.Format(format, value);
    return s;
}

void CFODrawHelper::TrimMnemonics(CString& text)
{
    // The character that moves into a deleted ampersand's place is kept, so
    // "&&" leaves one ampersand.
    for (int i = 0; i < text.GetLength(); ++i)
        if (text[i] == '&')
            text.Delete(i, 1);
}

namespace {

// Cap on the replacements of one call: a find and replacement whose
// cascade never ends would otherwise grow the text without bound.
const int kMaxReplacements = 1 << 20;

} // namespace

CString CFODrawHelper::ReplaceString(CString& text, CString find, CString replacement)
{
    const int n = find.GetLength();
    if (n == 0)
        return text;
    // A replacement holding the search text would be found again at once:
    // such a pair is replaced in one pass from left to right.
    if (replacement.Find(find) >= 0) {
        text.Replace(find, replacement);
        return text;
    }
    // Everything before the first occurrence holds none, so a new one can
    // only start within n - 1 characters before the replaced place.
    int pos = text.Find(find);
    for (int count = 0; pos >= 0 && count < kMaxReplacements; ++count) {
        text = text.Left(pos) + replacement + text.Mid(pos + n);
        pos = text.Find(find, pos > n - 1 ? pos - (n - 1) : 0);
    }
    return text;
}

CString CFODrawHelper::foReplaceString(CString& text, CString find, CString replacement)
{
    return ReplaceString(text, find, replacement);
}

void CFODrawHelper::GetProductString1(CString& text)
{
    text.Empty();
}

void CFODrawHelper::GetProductString2(CString& text)
{
    text.Empty();
}

void CFODrawHelper::GetProductString3(CString& text)
{
    text.Empty();
}

namespace {

// Compares two runs of decimal digits as numbers of any length.
int CompareDigits(const char* a, const char* b)
{
    while (*a == '0' && isdigit(static_cast<unsigned char>(a[1])))
        ++a;
    while (*b == '0' && isdigit(static_cast<unsigned char>(b[1])))
        ++b;
    size_t na = 0, nb = 0;
    while (isdigit(static_cast<unsigned char>(a[na])))
        ++na;
    while (isdigit(static_cast<unsigned char>(b[nb])))
        ++nb;
    if (na != nb)
        return na > nb ? 1 : -1;
    const int c = strncmp(a, b, na);
    return c > 0 ? 1 : c < 0 ? -1 : 0;
}

} // namespace

int CFODrawHelper::CompareVars(CString first, CString second)
{
    const int a = first.FindOneOf("0123456789");
    const int b = second.FindOneOf("0123456789");
    if (a >= 0 && a == b && strncmp(first, second, a) == 0)
        return CompareDigits((LPCTSTR)first + a, (LPCTSTR)second + b);
    return lstrcmpiA(first, second);
}

CString CFODrawHelper::GetStringAfterSeperator(CString text, CString separator)
{
    if (separator.IsEmpty())
        return text;
    const unsigned char* base = reinterpret_cast<const unsigned char*>((LPCTSTR)text);
    const unsigned char* sep = reinterpret_cast<const unsigned char*>((LPCTSTR)separator);
    const int n = separator.GetLength();
    int after = -1;
    for (const unsigned char* p = _mbsstr(base, sep); p; p = _mbsstr(p + n, sep))
        after = static_cast<int>(p - base) + n;
    return after < 0 ? text : text.Mid(after);
}

void CFODrawHelper::TakeFractionStr(const FOPFraction& fraction, CString& text, int noPercentSign)
{
    const long long num = fraction.GetNumerator();
    const long long den = fraction.GetDenominator();
    text.Empty();
    if (den == 0)
        return;
    const long long an = num < 0 ? -num : num, ad = den < 0 ? -den : den;
    char digits[24];
    _i64toa((an * 100 + ad / 2) / ad, digits, 10);
    if ((num < 0) != (den < 0))
        text = "-";
    text += digits;
    if (!noPercentSign)
        text += "%";
}

void CFODrawHelper::ConvertToBasicFlags(const unsigned char* types, unsigned char* flags, int count)
{
    if (!types || !flags)
        return;
    int inCurve = 0;
    for (int i = 0; i < count; ++i) {
        switch (types[i]) {
        case PT_LINETO:
        case PT_MOVETO:
            flags[i] = 1;
            break;
        case PT_BEZIERTO:
            // Control, control, end: the end of each cubic is a plain point.
            if (++inCurve == 3) {
                flags[i] = 1;
                inCurve = 0;
            } else {
                flags[i] = 2;
            }
            break;
        default:
            break;
        }
    }
}
