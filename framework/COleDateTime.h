#pragma once
// An OLE Automation date (days since 30 December 1899, the time of day as
// the fraction) with a status. Dates before the epoch count the day
// backwards and the time forwards: -1.25 is 29 December 1899, 06:00.

#include "framework/CString.h"
#include "framework/Framework.h"

#include <oleauto.h>

// winbase.h makes GetCurrentTime a macro for GetTickCount.
#ifdef GetCurrentTime
#undef GetCurrentTime
#endif

class MVX_API COleDateTime
{
public:
    enum DateTimeStatus { valid = 0, invalid = 1, null = 2 };

    // The local date and time, to the second.
    static COleDateTime GetCurrentTime();

    COleDateTime();
    COleDateTime(DATE dtSrc);
    COleDateTime(const SYSTEMTIME& systimeSrc);
    COleDateTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec);

    COleDateTime& operator=(DATE dtSrc);
    COleDateTime& operator=(const SYSTEMTIME& systimeSrc);

    DateTimeStatus GetStatus() const { return m_status; }
    void SetStatus(DateTimeStatus status) { m_status = status; }
    operator DATE() const { return m_dt; }

    // Years 100 to 9999 and fields within their ranges; anything else makes
    // the date invalid (value 0). Answers 0 on success, 1 when invalid.
    int SetDateTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec);
    int SetDate(int nYear, int nMonth, int nDay);
    int SetTime(int nHour, int nMin, int nSec);

    BOOL GetAsSystemTime(SYSTEMTIME& sysTime) const;

    // Fields of a valid date, rounded to the second; -1 otherwise.
    // GetDayOfWeek counts from 1 for Sunday.
    int GetYear() const;
    int GetMonth() const;
    int GetDay() const;
    int GetHour() const;
    int GetMinute() const;
    int GetSecond() const;
    int GetDayOfWeek() const;
    int GetDayOfYear() const;

    // Equality takes the status into account; ordering compares the points
    // in time alone.
    BOOL operator==(const COleDateTime& date) const;
    BOOL operator!=(const COleDateTime& date) const;
    BOOL operator<(const COleDateTime& date) const;
    BOOL operator>(const COleDateTime& date) const;
    BOOL operator<=(const COleDateTime& date) const;
    BOOL operator>=(const COleDateTime& date) const;

    // Parses with the system's date parser (VAR_DATEVALUEONLY and the other
    // VarDateFromStr flags); a text that does not parse makes the date
    // invalid and answers FALSE.
    BOOL ParseDateTime(LPCSTR lpszDate, DWORD dwFlags = 0, LCID lcid = LANG_USER_DEFAULT);

    // The system's text for the date in the locale; strftime codes
    // ("%m/%d/%Y"). A null date formats as "", an invalid one as
    // "Invalid DateTime"; a format with an unknown code gives "".
    CString Format(DWORD dwFlags = 0, LCID lcid = LANG_USER_DEFAULT) const;
    CString Format(LPCSTR lpszFormat) const;

    DATE m_dt;
    DateTimeStatus m_status;
};
