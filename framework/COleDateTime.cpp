#include "framework/COleDateTime.h"

#include <cmath>
#include <cstring>
#include <ctime>
#include <string>

namespace {

// Day numbers of 1 January 100 and 31 December 9999.
const long kMinDay = -657434;
const long kMaxDay = 2958465;
const int kSecondsPerDay = 86400;

// Day number (0 = 30 December 1899) of a proleptic Gregorian date.
long DayFromCivil(int y, int m, int d)
{
    y -= m <= 2;
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = y - era * 400;
    const int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return static_cast<long>(era) * 146097 + doe - 719468 + 25569;
}

void CivilFromDay(long day, int& y, int& m, int& d)
{
    const long z = day - 25569 + 719468;
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const long doe = z - era * 146097;
    const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

bool IsLeap(int y)
{
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int DaysInMonth(int y, int m)
{
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : days[m - 1];
}

// The date on a continuous scale: before the epoch the fraction of a DATE
// counts forwards from the start of its day.
double Linear(DATE dt)
{
    const double day = std::trunc(dt);
    return day + std::fabs(dt - day);
}

bool InRange(DATE dt)
{
    if (!std::isfinite(dt))
        return false;
    const double l = Linear(dt);
    return l >= kMinDay && l < kMaxDay + 1;
}

struct Fields
{
    int year, month, day, hour, minute, second, dayOfWeek, dayOfYear;
};

bool Split(const COleDateTime& date, Fields& f)
{
    if (date.GetStatus() != COleDateTime::valid || !InRange(date.m_dt))
        return false;
    const double l = Linear(date.m_dt);
    long day = static_cast<long>(std::floor(l));
    long secs = std::lround((l - day) * kSecondsPerDay);
    if (secs >= kSecondsPerDay) {
        // The last half second of 9999 stays in 9999.
        if (day < kMaxDay) {
            ++day;
            secs -= kSecondsPerDay;
        } else {
            secs = kSecondsPerDay - 1;
        }
    }
    CivilFromDay(day, f.year, f.month, f.day);
    f.hour = static_cast<int>(secs / 3600);
    f.minute = static_cast<int>(secs / 60 % 60);
    f.second = static_cast<int>(secs % 60);
    f.dayOfWeek = static_cast<int>(((day + 6) % 7 + 7) % 7) + 1;
    f.dayOfYear = static_cast<int>(day - DayFromCivil(f.year, 1, 1)) + 1;
    return true;
}

// Conversions the runtime's strftime knows, optionally with the '#' flag.
bool IsFormatValid(LPCSTR format)
{
    for (LPCSTR p = format; *p; ++p) {
        if (*p != '%')
            continue;
        if (*++p == '#')
            ++p;
        if (!*p || !strchr("aAbBcdHIjmMpSUwWxXyYzZ%", *p))
            return false;
    }
    return true;
}

const char kInvalidText[] = "Invalid DateTime";

} // namespace

COleDateTime COleDateTime::GetCurrentTime()
{
    SYSTEMTIME st;
    GetLocalTime(&st);
    return COleDateTime(st);
}

COleDateTime::COleDateTime() : m_dt(0), m_status(valid)
{
}

COleDateTime::COleDateTime(DATE dtSrc)
{
    *this = dtSrc;
}

COleDateTime::COleDateTime(const SYSTEMTIME& systimeSrc)
{
    *this = systimeSrc;
}

COleDateTime::COleDateTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec)
{
    SetDateTime(nYear, nMonth, nDay, nHour, nMin, nSec);
}

COleDateTime& COleDateTime::operator=(DATE dtSrc)
{
    m_dt = dtSrc;
    m_status = InRange(dtSrc) ? valid : invalid;
    return *this;
}

COleDateTime& COleDateTime::operator=(const SYSTEMTIME& systimeSrc)
{
    SetDateTime(systimeSrc.wYear, systimeSrc.wMonth, systimeSrc.wDay, systimeSrc.wHour, systimeSrc.wMinute,
                systimeSrc.wSecond);
    return *this;
}

int COleDateTime::SetDateTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec)
{
    if (nYear < 100 || nYear > 9999 || nMonth < 1 || nMonth > 12 || nDay < 1 || nDay > DaysInMonth(nYear, nMonth) ||
        nHour < 0 || nHour > 23 || nMin < 0 || nMin > 59 || nSec < 0 || nSec > 59) {
        m_dt = 0;
        m_status = invalid;
        return 1;
    }
    const long day = DayFromCivil(nYear, nMonth, nDay);
    const double time = (nHour * 3600 + nMin * 60 + nSec) / static_cast<double>(kSecondsPerDay);
    m_dt = day >= 0 ? day + time : day - time;
    m_status = valid;
    return 0;
}

int COleDateTime::SetDate(int nYear, int nMonth, int nDay)
{
    return SetDateTime(nYear, nMonth, nDay, 0, 0, 0);
}

int COleDateTime::SetTime(int nHour, int nMin, int nSec)
{
    // A time alone sits on the epoch day.
    return SetDateTime(1899, 12, 30, nHour, nMin, nSec);
}

BOOL COleDateTime::GetAsSystemTime(SYSTEMTIME& sysTime) const
{
    Fields f;
    if (!Split(*this, f))
        return FALSE;
    sysTime.wYear = static_cast<WORD>(f.year);
    sysTime.wMonth = static_cast<WORD>(f.month);
    sysTime.wDayOfWeek = static_cast<WORD>(f.dayOfWeek - 1);
    sysTime.wDay = static_cast<WORD>(f.day);
    sysTime.wHour = static_cast<WORD>(f.hour);
    sysTime.wMinute = static_cast<WORD>(f.minute);
    sysTime.wSecond = static_cast<WORD>(f.second);
    sysTime.wMilliseconds = 0;
    return TRUE;
}

int COleDateTime::GetYear() const
{
    Fields f;
    return Split(*this, f) ? f.year : -1;
}

int COleDateTime::GetMonth() const
{
    Fields f;
    return Split(*this, f) ? f.month : -1;
}

int COleDateTime::GetDay() const
{
    Fields f;
    return Split(*this, f) ? f.day : -1;
}

int COleDateTime::GetHour() const
{
    Fields f;
    return Split(*this, f) ? f.hour : -1;
}

int COleDateTime::GetMinute() const
{
    Fields f;
    return Split(*this, f) ? f.minute : -1;
}

int COleDateTime::GetSecond() const
{
    Fields f;
    return Split(*this, f) ? f.second : -1;
}

int COleDateTime::GetDayOfWeek() const
{
    Fields f;
    return Split(*this, f) ? f.dayOfWeek : -1;
}

int COleDateTime::GetDayOfYear() const
{
    Fields f;
    return Split(*this, f) ? f.dayOfYear : -1;
}

BOOL COleDateTime::operator==(const COleDateTime& date) const
{
    return m_status == date.m_status && m_dt == date.m_dt;
}

BOOL COleDateTime::operator!=(const COleDateTime& date) const
{
    return !(*this == date);
}

BOOL COleDateTime::operator<(const COleDateTime& date) const
{
    return Linear(m_dt) < Linear(date.m_dt);
}

BOOL COleDateTime::operator>(const COleDateTime& date) const
{
    return Linear(m_dt) > Linear(date.m_dt);
}

BOOL COleDateTime::operator<=(const COleDateTime& date) const
{
    return Linear(m_dt) <= Linear(date.m_dt);
}

BOOL COleDateTime::operator>=(const COleDateTime& date) const
{
    return Linear(m_dt) >= Linear(date.m_dt);
}

BOOL COleDateTime::ParseDateTime(LPCSTR lpszDate, DWORD dwFlags, LCID lcid)
{
    m_dt = 0;
    m_status = invalid;
    if (!lpszDate)
        return FALSE;
    const int n = MultiByteToWideChar(CP_ACP, 0, lpszDate, -1, nullptr, 0);
    if (n <= 0)
        return FALSE;
    std::wstring wide(static_cast<size_t>(n), L'\0');
    MultiByteToWideChar(CP_ACP, 0, lpszDate, -1, wide.data(), n);
    BSTR bstr = SysAllocString(wide.c_str());
    if (!bstr)
        return FALSE;
    DATE dt = 0;
    const HRESULT hr = VarDateFromStr(bstr, lcid, dwFlags, &dt);
    SysFreeString(bstr);
    if (FAILED(hr) || !InRange(dt))
        return FALSE;
    m_dt = dt;
    m_status = valid;
    return TRUE;
}

CString COleDateTime::Format(DWORD dwFlags, LCID lcid) const
{
    if (m_status == null)
        return CString();
    if (m_status != valid || !InRange(m_dt))
        return CString(kInvalidText);
    BSTR bstr = nullptr;
    if (FAILED(VarBstrFromDate(m_dt, lcid, dwFlags, &bstr)))
        return CString(kInvalidText);
    CString result(static_cast<LPCWSTR>(bstr));
    SysFreeString(bstr);
    return result;
}

CString COleDateTime::Format(LPCSTR lpszFormat) const
{
    if (m_status == null)
        return CString();
    Fields f;
    if (!Split(*this, f))
        return CString(kInvalidText);
    if (!lpszFormat || !*lpszFormat || !IsFormatValid(lpszFormat))
        return CString();
    tm t = {};
    t.tm_year = f.year - 1900;
    t.tm_mon = f.month - 1;
    t.tm_mday = f.day;
    t.tm_hour = f.hour;
    t.tm_min = f.minute;
    t.tm_sec = f.second;
    t.tm_wday = f.dayOfWeek - 1;
    t.tm_yday = f.dayOfYear - 1;
    t.tm_isdst = -1;
    // strftime answers 0 both for no room and for an empty result; grow a
    // few times, then give up.
    CString result;
    for (size_t size = 256; size <= 64 * 1024; size *= 4) {
        LPSTR buf = result.GetBuffer(static_cast<int>(size));
        const size_t n = strftime(buf, size, lpszFormat, &t);
        if (n > 0) {
            result.ReleaseBuffer(static_cast<int>(n));
            return result;
        }
    }
    result.ReleaseBuffer(0);
    return result;
}
