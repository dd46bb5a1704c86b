#pragma once
// Month calendar control.

#include "framework/CWnd.h"

class MVX_API CMonthCalCtrl : public CWnd
{
    DECLARE_DYNAMIC(CMonthCalCtrl)
public:
    CMonthCalCtrl() = default;
    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
    {
        return CWnd::Create(MONTHCAL_CLASSA, nullptr, dwStyle, rect, pParentWnd, nID);
    }

    BOOL GetCurSel(LPSYSTEMTIME pDateTime) const { return static_cast<BOOL>(SendMessage(MCM_GETCURSEL, 0, reinterpret_cast<LPARAM>(pDateTime))); }
    BOOL SetCurSel(const SYSTEMTIME* pDateTime) { return static_cast<BOOL>(SendMessage(MCM_SETCURSEL, 0, reinterpret_cast<LPARAM>(pDateTime))); }
    BOOL GetSelRange(LPSYSTEMTIME pMinRange, LPSYSTEMTIME pMaxRange) const
    {
        SYSTEMTIME range[2];
        BOOL ok = static_cast<BOOL>(SendMessage(MCM_GETSELRANGE, 0, reinterpret_cast<LPARAM>(range)));
        *pMinRange = range[0];
        *pMaxRange = range[1];
        return ok;
    }
    BOOL SetSelRange(const SYSTEMTIME* pMinRange, const SYSTEMTIME* pMaxRange)
    {
        SYSTEMTIME range[2] = {*pMinRange, *pMaxRange};
        return static_cast<BOOL>(SendMessage(MCM_SETSELRANGE, 0, reinterpret_cast<LPARAM>(range)));
    }
    BOOL GetToday(LPSYSTEMTIME pDateTime) const { return static_cast<BOOL>(SendMessage(MCM_GETTODAY, 0, reinterpret_cast<LPARAM>(pDateTime))); }
    void SetToday(const SYSTEMTIME* pDateTime) { SendMessage(MCM_SETTODAY, 0, reinterpret_cast<LPARAM>(pDateTime)); }
    BOOL GetMinReqRect(LPRECT pRect) const { return static_cast<BOOL>(SendMessage(MCM_GETMINREQRECT, 0, reinterpret_cast<LPARAM>(pRect))); }
    int GetFirstDayOfWeek(BOOL* pbLocal = nullptr) const
    {
        DWORD r = static_cast<DWORD>(SendMessage(MCM_GETFIRSTDAYOFWEEK));
        if (pbLocal)
            *pbLocal = HIWORD(r);
        return LOWORD(r);
    }
    COLORREF SetColor(int nRegion, COLORREF ref) { return static_cast<COLORREF>(SendMessage(MCM_SETCOLOR, nRegion, ref)); }
    BOOL SetDayState(int nMonths, LPMONTHDAYSTATE pStates) { return static_cast<BOOL>(SendMessage(MCM_SETDAYSTATE, nMonths, reinterpret_cast<LPARAM>(pStates))); }
    int GetMonthRange(LPSYSTEMTIME pMinRange, LPSYSTEMTIME pMaxRange, DWORD dwFlags) const
    {
        SYSTEMTIME range[2];
        int n = static_cast<int>(SendMessage(MCM_GETMONTHRANGE, dwFlags, reinterpret_cast<LPARAM>(range)));
        *pMinRange = range[0];
        *pMaxRange = range[1];
        return n;
    }
};
