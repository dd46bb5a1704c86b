#include "shapes/core/FO_VALUE.h"

#include "framework/CArchive.h"

#include <cstring>
#include <windows.h>

namespace {

// The current local time to the second, as a date holds it. Values are made
// by the thousand in every property read and write, so the system is asked
// once per second of the tick count instead of once per value.
struct DateCache
{
    ULONGLONG nTickEnd = 0;
    DATE dt = 0;
};

// The first thread that asks keeps its cache in plain storage: the
// runtime's emulated thread-local storage costs more than the rest of a
// value's construction. A thread id is only reused once its thread is gone.
DateCache& ThreadDateCache()
{
    static const DWORD s_dwOwner = ::GetCurrentThreadId();
    static DateCache s_owner;
    if (::GetCurrentThreadId() == s_dwOwner)
        return s_owner;
    thread_local DateCache t_cache;
    return t_cache;
}

DATE CurrentLocalDate()
{
    DateCache& c = ThreadDateCache();
    const ULONGLONG nTick = ::GetTickCount64();
    if (nTick >= c.nTickEnd) {
        SYSTEMTIME st;
        ::GetLocalTime(&st);
        c.dt = COleDateTime(st).m_dt;
        // Up to the start of the next second.
        c.nTickEnd = nTick + 1000 - (st.wMilliseconds < 1000 ? st.wMilliseconds : 999);
    }
    return c.dt;
}

} // namespace

FO_VALUE::FO_VALUE()
    : m_bValue(TRUE), m_nValue(0), m_fValue(0), m_dValue(0), m_dwValue(0), m_dtValue(CurrentLocalDate()),
      m_crValue(0), m_nValueType(FO_TYPE_BOOL), m_bDefaultFound(FALSE)
{
}

FO_VALUE::FO_VALUE(const CString& strValue) : FO_VALUE()
{
    m_nValueType = FO_TYPE_STRING;
    m_strValue = strValue;
}

FO_VALUE::FO_VALUE(const FO_VALUE& other)
    : m_bValue(TRUE), m_nValue(0), m_fValue(0), m_dValue(0), m_dwValue(0), m_dtValue(DATE(0)), m_crValue(0),
      m_nValueType(FO_TYPE_BOOL), m_bDefaultFound(FALSE)
{
    *this = other;
}

FO_VALUE& FO_VALUE::operator=(const FO_VALUE& other)
{
    if (this == &other)
        return *this;
    m_nValueType = other.m_nValueType;
    switch (m_nValueType) {
    case FO_TYPE_BOOL: m_bValue = other.m_bValue; break;
    case FO_TYPE_STRING: m_strValue = other.m_strValue; break;
    case FO_TYPE_INT: m_nValue = other.m_nValue; break;
    case FO_TYPE_FLOAT: m_fValue = other.m_fValue; break;
    case FO_TYPE_DOUBLE: m_dValue = other.m_dValue; break;
    case FO_TYPE_DWORD: m_dwValue = other.m_dwValue; break;
    case FO_TYPE_DATETIME: m_dtValue = other.m_dtValue; break;
    case FO_TYPE_COLOR: m_crValue = other.m_crValue; break;
    default: break;
    }
    return *this;
}

BOOL FO_VALUE::IsEqual(FO_VALUE* pOther)
{
    if (!pOther)
        return FALSE;
    const FO_VALUE& o = *pOther;
    switch (m_nValueType) {
    case FO_TYPE_BOOL: return m_bValue == o.m_bValue;
    case FO_TYPE_STRING: return m_strValue == o.m_strValue;
    case FO_TYPE_INT: return m_nValue == o.m_nValue;
    case FO_TYPE_FLOAT: return m_fValue == o.m_fValue;
    case FO_TYPE_DOUBLE: return m_dValue == o.m_dValue;
    case FO_TYPE_DWORD: return m_dwValue == o.m_dwValue;
    case FO_TYPE_DATETIME:
        return m_dtValue.GetStatus() == o.m_dtValue.GetStatus() && m_dtValue.m_dt == o.m_dtValue.m_dt;
    case FO_TYPE_COLOR: return m_crValue == o.m_crValue;
    default: return FALSE;
    }
}

BOOL FO_VALUE::operator==(const FO_VALUE& other) const
{
    FO_VALUE right(other);
    return const_cast<FO_VALUE*>(this)->IsEqual(&right);
}

void FO_VALUE::SerializeNew(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << m_nValueType;
        switch (m_nValueType) {
        case FO_TYPE_BOOL: ar << m_bValue; break;
        case FO_TYPE_STRING: ar << m_strValue; break;
        case FO_TYPE_INT: ar << m_nValue; break;
        case FO_TYPE_FLOAT: ar << m_fValue; break;
        case FO_TYPE_DOUBLE: ar << m_dValue; break;
        case FO_TYPE_DWORD: ar << m_dwValue; break;
        case FO_TYPE_DATETIME: ar << m_dtValue; break;
        case FO_TYPE_COLOR: ar << m_crValue; break;
        default: break;
        }
    } else {
        ar >> m_nValueType;
        switch (m_nValueType) {
        case FO_TYPE_BOOL: ar >> m_bValue; break;
        case FO_TYPE_STRING: ar >> m_strValue; break;
        case FO_TYPE_INT: ar >> m_nValue; break;
        case FO_TYPE_FLOAT: ar >> m_fValue; break;
        case FO_TYPE_DOUBLE: ar >> m_dValue; break;
        case FO_TYPE_DWORD: ar >> m_dwValue; break;
        case FO_TYPE_DATETIME: ar >> m_dtValue; break;
        case FO_TYPE_COLOR: ar >> m_crValue; break;
        default: break;
        }
    }
}

void FO_VALUE::SerializeData(CArchive& ar)
{
    if (ar.IsStoring())
        ar << m_bValue << m_strValue << m_nValue << m_fValue << m_dValue << m_dwValue << m_dtValue << m_crValue
           << m_nValueType;
    else
        ar >> m_bValue >> m_strValue >> m_nValue >> m_fValue >> m_dValue >> m_dwValue >> m_dtValue >> m_crValue >>
            m_nValueType;
}
