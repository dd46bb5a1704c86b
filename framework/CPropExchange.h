#pragma once
// A property exchange: one pass of a control's DoPropExchange, loading or
// saving its properties in one persistence format (stream, property bag,
// or the defaults alone).

#include "framework/Framework.h"

#include <wtypes.h>

class MVX_API CPropExchange
{
public:
    virtual ~CPropExchange() = default;

    BOOL IsLoading() const { return m_bLoading; }
    // The version the stored properties were written with (after
    // ExchangeVersion); the control's own version when saving.
    DWORD GetVersion() const { return m_dwVersion; }

    // Loading: reads the stored version (the default when none is stored);
    // FALSE for a newer one unless bConvert. Saving: writes the default.
    virtual BOOL ExchangeVersion(DWORD& dwVersionLoaded, DWORD dwVersionDefault, BOOL bConvert);
    // One property: saved from or loaded into *pvProp (a long for VT_I4, a
    // short for VT_I2);
    // when loading finds nothing, the default (if given) is taken and the
    // result is FALSE.
    virtual BOOL ExchangeProp(LPCTSTR pszPropName, VARTYPE vtProp, void* pvProp, const void* pvDefault) = 0;

protected:
    CPropExchange() = default;
    virtual BOOL ReadVersion(DWORD& dwVersion) = 0;
    virtual BOOL WriteVersion(DWORD dwVersion) = 0;

    BOOL m_bLoading = FALSE;
    DWORD m_dwVersion = 0;
};

MVX_API BOOL PX_Long(CPropExchange* pPX, LPCTSTR pszPropName, long& lValue);
MVX_API BOOL PX_Long(CPropExchange* pPX, LPCTSTR pszPropName, long& lValue, long lDefault);
MVX_API BOOL PX_Short(CPropExchange* pPX, LPCTSTR pszPropName, short& sValue);
MVX_API BOOL PX_Short(CPropExchange* pPX, LPCTSTR pszPropName, short& sValue, short sDefault);
